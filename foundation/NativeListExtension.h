// Removal of the last item, reversal, insertion and comparer search on native lists.
#pragma once

#include <cstring>

#include "foundation/Format.h"
#include "foundation/Log.h"
#include "foundation/NativeCollections.h"

namespace Orvo {

// Adds stack-like removal, reordering, insertion and search to NativeList through static templates
// that use its public interface. The changing ones work on the caller's list in place, and
// insertion may replace its buffer. The searches run linearly from the front with a comparer
// supplied by the caller.
class NativeListExtension {
public:
    // The list must not be empty.
    template <typename T>
    static T PopLast(NativeList<T>& list)
    {
        // Copied out first, because RemoveAt takes the item out of the list.
        T last = list[list.Length() - 1];
        list.RemoveAt(list.Length() - 1);
        return last;
    }
    template <typename T>
    static void Reverse(NativeList<T>& list)
    {
        // The indexes meet in the middle, so the middle item of an odd length stays put, and an
        // empty list, with j = -1, is left as it is.
        for (int i = 0, j = list.Length() - 1; i < j; ++i, --j) std::swap(list[i], list[j]);
    }
    // The capacity doubles first when exactly one slot is free; an index outside 0 .. length is logged.
    template <typename T>
    static bool Insert(NativeList<T>& list, int index, const T& item)
    {
        const int n = list.Length();
        if (list.Capacity() == n + 1) list.SetCapacity(2 * list.Capacity());
        if (index == n) {
            list.Add(item);
            return true;
        }
        if (index < 0 || index > n) {
            Log::Error(Format("NativeListExtension.Insert: index {0} is out of range (length {1})", index, n));
            return false;
        }
        list.Add(T{});
        // The buffer pointer is taken after Add, which may have moved the buffer. Inserting 9 at
        // index 1 of [1, 2, 3] passes through [1, 2, 3, 0] and [1, 2, 2, 3] to [1, 9, 2, 3].
        std::memmove(list.GetUnsafePtr() + index + 1, list.GetUnsafePtr() + index, sizeof(T) * std::size_t(n - index));
        list[index] = item;
        return true;
    }
    // The comparer gets the item first and the sought value second, so U may differ from T. The
    // first match wins, and -1 means none.
    template <typename T, typename U, typename Comparer>
    static int IndexOf(const T* first, int length, const U& value, Comparer comparer)
    {
        for (int i = 0; i < length; ++i)
            if (comparer.Equals(first[i], value)) return i;
        return -1;
    }
    template <typename T, typename U, typename Comparer>
    static int IndexOf(const NativeList<T>& list, const U& value, Comparer comparer)
    {
        return IndexOf(list.GetUnsafePtr(), list.Length(), value, comparer);
    }
    template <typename T, typename U, typename Comparer>
    static bool Contains(const NativeList<T>& list, const U& value, Comparer comparer)
    {
        return IndexOf(list, value, comparer) != -1;
    }
};

}  // namespace Orvo
