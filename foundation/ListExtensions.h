// The framework's free operations on growable lists and indexable lists.
#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <vector>

#include "foundation/AList.h"
#include "foundation/Format.h"
#include "foundation/GlobalRandom.h"
#include "foundation/Log.h"
#include "foundation/NativeCollections.h"
#include "foundation/IReadHashSet.h"
#include "foundation/IReadList.h"
#include "foundation/PoolManager.h"

namespace Orvo {

class ListExtensions {
public:
    // Orders by the items' own ordering.
    template <typename T>
    struct SortComparer {
        int Compare(const T& x, const T& y) const { return x < y ? -1 : (y < x ? 1 : 0); }
    };

    // Capacity becomes max(2 x current, capacity) when below; a list of capacity 0 gets exactly capacity.
    template <typename T>
    static void EnsureCapacity(std::vector<T>& list, int capacity)
    {
        const std::size_t current = list.capacity();
        if (current >= static_cast<std::size_t>(capacity)) return;
        list.reserve(current == 0 ? std::size_t(capacity) : std::max(current * 2, std::size_t(capacity)));
    }

    template <typename T>
    static void AddRange(std::vector<T>& list, const IReadList<T>& source)
    {
        EnsureCapacity(list, static_cast<int>(list.size()) + source.Count());
        for (const T& item : source) list.push_back(item);
    }
    template <typename T>
    static void AddRange(std::vector<T>& list, const IReadHashSet<T>& source)
    {
        EnsureCapacity(list, static_cast<int>(list.size()) + source.Count());
        for (const T& item : source) list.push_back(item);
    }
    template <typename T, typename Source>
    static void AddRangeNoAlloc(std::vector<T>& list, const Source& source)
    {
        EnsureCapacity(list, static_cast<int>(list.size() + source.size()));
        for (const auto& item : source) list.push_back(item);
    }

    // Appends the native list's items by index; its length is read again before each item.
    template <typename T>
    static void AddNativeRange(std::vector<T>& list, const NativeList<T>& source)
    {
        EnsureCapacity(list, static_cast<int>(list.size()) + source.Length());
        for (int i = 0; i < source.Length(); ++i) list.push_back(source[i]);
    }

    // Removes the item at index by moving the last item into its place; the order is not kept. A one-item
    // list loses its item whatever the index; an empty list or an index outside a longer one is logged.
    template <typename T>
    static void RemoveAtSwapBack(std::vector<T>& list, int index)
    {
        if (list.empty() || (list.size() >= 2 && (index < 0 || std::size_t(index) >= list.size()))) {
            Log::Error(Format("RemoveAtSwapBack: index {0} is out of range (count {1})", index, list.size()));
            return;
        }
        if (list.size() >= 2) list[std::size_t(index)] = std::move(list.back());
        list.pop_back();
    }

    template <typename T>
    static void Resize(std::vector<T>& list, int size, const T& element = T{})
    {
        if (size < 0) {
            Log::Error(Format("Resize: the size {0} is negative", size));
            return;
        }
        const std::size_t n = std::size_t(size);
        if (n < list.size()) {
            list.erase(list.begin() + size, list.end());
        } else if (n > list.size()) {
            EnsureCapacity(list, size);
            while (list.size() < n) list.push_back(element);
        }
    }

    // Indexes outside the list are logged and change nothing.
    template <typename L>
    static void Swap(L& list, int indexA, int indexB)
    {
        const int n = static_cast<int>(list.size());
        if (indexA < 0 || indexB < 0 || indexA >= n || indexB >= n) {
            Log::Error(Format("Swap: index {0} or {1} is out of range (count {2})", indexA, indexB, n));
            return;
        }
        auto kept = list[indexA];
        list[indexA] = list[indexB];
        list[indexB] = kept;
    }

    // A random cyclic permutation: position n exchanges with a position drawn in [0, n).
    template <typename L>
    static void Shuffle(L& list)
    {
        int n = static_cast<int>(list.size());
        if (n < 2) return;
        do {
            --n;
            const int k = Random().Range(0, n);
            Swap(list, n, k);
        } while (n > 1);
    }

    template <typename L1, typename L2>
    static bool IsEqualTo(
        const L1& first, const L2& second,
        const std::function<bool(const typename L1::value_type&, const typename L1::value_type&)>& comparer = {})
    {
        if (first.size() != second.size()) return false;
        auto a = first.begin();
        auto b = second.begin();
        for (; a != first.end(); ++a, ++b) {
            if (comparer ? !comparer(*a, *b) : !(*a == *b)) return false;
        }
        return true;
    }

    // The first item with comparer(item, valueToFind); the default value when none.
    template <typename L, typename Comparer, typename V>
    static typename L::value_type Find(const L& list, Comparer comparer, const V& valueToFind)
    {
        for (const auto& item : list)
            if (comparer(item, valueToFind)) return item;
        return typename L::value_type{};
    }

    // Unstable in-place sort by the items' own ordering.
    template <typename T>
    static void SortNoAlloc(std::vector<T>& list)
    {
        SortComparer<T> c;
        std::sort(list.begin(), list.end(), [&](const T& a, const T& b) { return c.Compare(a, b) < 0; });
    }

    // Stable in-place merge sort; the temporary halves are borrowed from the pools.
    template <typename T, typename Comparison>
    static void MergeSort(std::vector<T>& list, Comparison comparison)
    {
        const int n = static_cast<int>(list.size());
        if (n < 2) return;
        const int h = n / 2;
        AList<T>* left = PoolManager::AcquireListWithCapacity<T>(h, SearchMode::DEFAULT);
        AList<T>* right = PoolManager::AcquireListWithCapacity<T>(n - h, SearchMode::DEFAULT);
        for (int i = 0; i < h; ++i) left->push_back(list[std::size_t(i)]);
        for (int i = h; i < n; ++i) right->push_back(list[std::size_t(i)]);
        MergeSort(static_cast<std::vector<T>&>(*left), comparison);
        MergeSort(static_cast<std::vector<T>&>(*right), comparison);
        MergeSortMerge(list, *left, *right, comparison);
        left->Release();
        right->Release();
    }

    static RandomGenerator& Random()
    {
        static RandomGenerator s_random;
        return s_random;
    }

private:
    template <typename T, typename Comparison>
    static void MergeSortMerge(std::vector<T>& list, const std::vector<T>& left, const std::vector<T>& right,
                               Comparison& comparison)
    {
        std::size_t i = 0, j = 0, k = 0;
        while (i < left.size() && j < right.size()) {
            if (comparison(left[i], right[j]) > 0) list[k] = right[j++];
            else list[k] = left[i++];
            ++k;
        }
        while (i < left.size()) list[k++] = left[i++];
        while (j < right.size()) list[k++] = right[j++];
    }
};

}  // namespace Orvo
