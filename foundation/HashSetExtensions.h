// Free operations on sets: unions from other containers and replacement with a report of the difference.
#pragma once

#include <vector>

#include "foundation/AHashSet.h"

namespace Orvo {

class HashSetExtensions {
public:
    // Adds the items from first up to last.
    template <typename Set, typename It>
    static void UnionWith(Set& set, It first, It last)
    {
        for (; first != last; ++first) set.Add(*first);
    }
    template <typename Set, typename Range>
    static void UnionWith(Set& set, const Range& range)
    {
        UnionWith(set, range.begin(), range.end());
    }
    template <typename Set, typename Range>
    static void UnionWithNoAlloc(Set& set, const Range& range)
    {
        UnionWith(set, range.begin(), range.end());
    }

    // Makes the set hold exactly the replacer's items. outRemoved gets the former members the replacer
    // lacks, outAdded the new items; neither output is cleared first.
    template <typename T, typename H, typename E, typename Range>
    static void ReplaceWith(AHashSet<T, H, E>& set, const Range& replacer, AHashSet<T, H, E>& outRemoved,
                            std::vector<T>& outAdded)
    {
        for (const T& member : set) outRemoved.Add(member);
        for (const auto& x : replacer) {
            if (!outRemoved.Remove(x)) outAdded.push_back(x);
        }
        for (const T& gone : outRemoved) set.Remove(gone);
        for (const T& added : outAdded) set.Add(added);
    }
};

}  // namespace Orvo
