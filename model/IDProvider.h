// Unique non-negative ids within named categories, and the repair of a list of items whose ids collide.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "foundation/Log.h"

struct IntListWrapper {
    std::vector<int> List;
};

class IDProvider {
public:
    // Category name to its taken ids, ascending. Ordered by name so that listings are stable.
    std::map<std::string, IntListWrapper> m_ids;

    // False for a negative id or one already taken.
    bool TakeID(const std::string& aObjectName, int aId);
    bool IsIDTaken(const std::string& aObjectName, int aId) const;
    void AddID(const std::string& aObjectName, int aId);
    void FreeID(const std::string& aObjectName, int aId);
    void FreeAllID(const std::string& aObjectName);
    // Takes and returns the lowest id not taken.
    int GetFreeID(const std::string& aObjectName);
    void Clear() { m_ids.clear(); }

    // The lowest id missing from an ascending list.
    static int GetNextFreeID(const std::vector<int>& aList);

    // Inserts the item so that the ascending list stays ascending; equal items go after the last equal one.
    template <typename T>
    static void AddSorted(std::vector<T>& aList, const T& aItem)
    {
        if (aList.empty() || !(aItem < aList.back())) {
            aList.push_back(aItem);
            return;
        }
        if (!(aList.front() < aItem)) {
            aList.insert(aList.begin(), aItem);
            return;
        }
        // A binary search: at an equal item when there is one, else at the first greater item.
        auto lower = std::lower_bound(aList.begin(), aList.end(), aItem);
        aList.insert(lower, aItem);
    }

    // Makes the ids of the items unique and non-negative in the category: the first holder of an id keeps it,
    // the others receive the free ids from 0 upward.
    template <typename T>
    void Validate(const std::string& aCategory, std::vector<T>& aItems,
                  const std::function<int(const T&)>& aGetCurrentIdFunc,
                  const std::function<void(T&, int)>& aSetIdAction)
    {
        if (!aGetCurrentIdFunc) {
            Orvo::Log::Error("IDProvider::Validate - aGetCurrentIdFunc is null");
            return;
        }
        FreeAllID(aCategory);
        std::vector<T*> invalid;
        for (T& item : aItems) {
            if (!TakeID(aCategory, aGetCurrentIdFunc(item))) {
                invalid.push_back(&item);
            }
        }
        if (invalid.empty()) {
            return;
        }
        if (!aSetIdAction) {
            Orvo::Log::Error("IDProvide::Validate - Some items have invalids id but aSetIdAction is null");
            return;
        }
        for (T* item : invalid) {
            aSetIdAction(*item, GetFreeID(aCategory));
        }
    }
};
