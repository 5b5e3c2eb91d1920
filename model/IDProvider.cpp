/*
 * Keeps, per category name, an ascending list of taken ids, which the lookups search by bisection.
 * TakeID claims a given id after checking it, while GetFreeID picks the lowest gap and records it.
 * Both insert through AddID, which checks nothing itself.
 */
#include "model/IDProvider.h"

bool IDProvider::TakeID(const std::string& aObjectName, int aId)
{
    if (aId < 0 || IsIDTaken(aObjectName, aId)) {
        return false;
    }
    AddID(aObjectName, aId);
    return true;
}

bool IDProvider::IsIDTaken(const std::string& aObjectName, int aId) const
{
    const auto it = m_ids.find(aObjectName);
    if (it == m_ids.end()) {
        return false;
    }
    return std::binary_search(it->second.List.begin(), it->second.List.end(), aId);
}

void IDProvider::AddID(const std::string& aObjectName, int aId) { AddSorted(m_ids[aObjectName].List, aId); }

void IDProvider::FreeID(const std::string& aObjectName, int aId)
{
    const auto it = m_ids.find(aObjectName);
    if (it == m_ids.end()) {
        return;
    }
    // The list is held by reference, so the erase changes the stored category and not a copy.
    auto& list = it->second.List;
    const auto found = std::lower_bound(list.begin(), list.end(), aId);
    if (found != list.end() && *found == aId) {
        list.erase(found);
    }
}

void IDProvider::FreeAllID(const std::string& aObjectName)
{
    const auto it = m_ids.find(aObjectName);
    if (it != m_ids.end()) {
        it->second.List.clear();
    }
}

int IDProvider::GetNextFreeID(const std::vector<int>& aList)
{
    // An empty list, or one that starts above 0, leaves 0 free.
    if (aList.empty() || aList.front() != 0) {
        return 0;
    }
    for (std::size_t i = 1; i < aList.size(); ++i) {
        // The first gap wins: for 0, 1, 4 the step from 1 to 4 is 3, so 2 is returned; 0, 1, 2 has
        // no gap and gives 3.
        if (aList[i] - aList[i - 1] > 1) {
            return aList[i - 1] + 1;
        }
    }
    return aList.back() + 1;
}

int IDProvider::GetFreeID(const std::string& aObjectName)
{
    const auto it = m_ids.find(aObjectName);
    const int id = it == m_ids.end() ? 0 : GetNextFreeID(it->second.List);
    AddID(aObjectName, id);
    return id;
}
