// The framework's free operations on fixed-length arrays (a std::vector stands for an array).
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "foundation/Format.h"
#include "foundation/Log.h"

namespace Orvo {

// Each Sort overload fills in the missing range or comparer and ends in the one that takes both,
// which runs QuickSort. A comparer for Sort needs Compare, returning a negative, zero or positive
// number, while Contains asks its comparer for Equals.
class ArrayExtensions {
public:
    template <typename T>
    struct DefaultComparer {
        // Uses nothing but operator<, so two items count as equal when neither is less than the
        // other.
        int Compare(const T& x, const T& y) const { return x < y ? -1 : (y < x ? 1 : 0); }
    };
    template <typename T>
    struct FunctionComparer {
        std::function<int(const T&, const T&)> m_comparison;
        explicit FunctionComparer(std::function<int(const T&, const T&)> comparison)
            : m_comparison(std::move(comparison))
        {}
        int Compare(const T& x, const T& y) const { return m_comparison(x, y); }
    };

    template <typename T>
    static void Add(std::vector<T>& array, const T& value)
    {
        // value may refer to an item of array itself, because array stays untouched until the swap
        // and the copy is made by then.
        std::vector<T> longer;
        longer.reserve(array.size() + 1);
        longer.insert(longer.end(), array.begin(), array.end());
        longer.push_back(value);
        array.swap(longer);
    }
    // Index past the end removes the last item; an empty array or a negative index is logged and changes nothing.
    template <typename T>
    static void RemoveAt(std::vector<T>& array, int index)
    {
        if (array.empty() || index < 0) {
            Log::Error(Format("ArrayExtensions.RemoveAt: index {0} is out of range (length {1})", index, array.size()));
            return;
        }
        // Later items move down one place and the leftover last one is dropped: {1, 2, 3} with
        // index 1 becomes {1, 3, 3}, then {1, 3}. For an index past the end the loop does not run,
        // so just the pop takes effect.
        for (std::size_t i = std::size_t(index); i + 1 < array.size(); ++i) array[i] = array[i + 1];
        array.pop_back();
        // pop_back keeps the old capacity; swapping with a fresh copy lets the spare memory go.
        std::vector<T>(array).swap(array);
    }
    template <typename T>
    static bool Contains(const std::vector<T>& array, const T& element)
    {
        for (const T& item : array)
            if (item == element) return true;
        return false;
    }
    template <typename T, typename Comparer>
    static bool Contains(const std::vector<T>& array, const T& element, Comparer comparer)
    {
        for (const T& item : array)
            if (comparer.Equals(item, element)) return true;
        return false;
    }
    template <typename A, typename T>
    static void Populate(A& array, const T& value)
    {
        for (auto& slot : array) slot = value;
    }

    template <typename T>
    static void Sort(std::vector<T>& array)
    {
        // An empty array gives an end of -1, which the range overload turns away.
        Sort(array, 0, int(array.size()) - 1, DefaultComparer<T>{});
    }
    template <typename T>
    static void Sort(std::vector<T>& array, std::function<int(const T&, const T&)> comparison)
    {
        Sort(array, 0, int(array.size()) - 1, FunctionComparer<T>(std::move(comparison)));
    }
    template <typename T, typename Comparer>
    requires requires(Comparer c, T a) { c.Compare(a, a); }
    static void Sort(std::vector<T>& array, Comparer comparer) { Sort(array, 0, int(array.size()) - 1, comparer); }
    template <typename T>
    static void Sort(std::vector<T>& array, int start, int end)
    {
        Sort(array, start, end, DefaultComparer<T>{});
    }
    template <typename T>
    static void Sort(std::vector<T>& array, int start, int end, std::function<int(const T&, const T&)> comparison)
    {
        Sort(array, start, end, FunctionComparer<T>(std::move(comparison)));
    }
    // Sorts start through end, both included.
    template <typename T, typename Comparer>
    requires requires(Comparer c, T a) { c.Compare(a, a); }
    static void Sort(std::vector<T>& array, int start, int end, Comparer comparer)
    {
        // The caller keeps start and end inside the array; this test just ends the cases with
        // nothing to sort.
        if (end <= start || array.size() < 2) return;
        QuickSort(array, start, end, comparer);
    }

private:
    // Partition around the range's first item; not stable.
    template <typename T, typename Comparer>
    static void QuickSort(std::vector<T>& array, int left, int right, Comparer comparer)
    {
        // A copy, because the swaps below can move the item it came from.
        const T pivot = array[std::size_t(left)];
        int i = left, j = right;
        // {3, 1, 2} has pivot 3: the ends swap to {2, 1, 3}, i runs on to 2 while j stays at 1,
        // and only 0 to 1 is sorted further. The indexes are signed because j can end at -1.
        while (i <= j) {
            while (comparer.Compare(array[std::size_t(i)], pivot) < 0) ++i;
            while (comparer.Compare(array[std::size_t(j)], pivot) > 0) --j;
            if (i <= j) {
                std::swap(array[std::size_t(i)], array[std::size_t(j)]);
                ++i;
                --j;
            }
        }
        if (left < j) QuickSort(array, left, j, comparer);
        if (i < right) QuickSort(array, i, right, comparer);
    }
};

}  // namespace Orvo
