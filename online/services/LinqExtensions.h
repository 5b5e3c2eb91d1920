// Symmetric difference of two sequences: first's distinct elements that second lacks, then second's that first lacks.
#pragma once

#include <functional>
#include <vector>

namespace CorvaneNet::Utils {

// Searches linearly with the caller's equality, so T needs no hash or ordering, but the cost grows
// with the product of the lengths. Eq receives its arguments in both orders and must be symmetric.
struct LinqExtensions {
    template <typename T, typename Eq = std::equal_to<T>>
    static std::vector<T> Diff(const std::vector<T>& first, const std::vector<T>& second, Eq eq = Eq())
    {
        std::vector<T> out;
        auto contains = [&eq](const std::vector<T>& list, const T& item) {
            for (const auto& x : list)
                if (eq(x, item)) return true;
            return false;
        };
        std::vector<T> fromFirst, fromSecond;
        // For {1, 1, 2, 3} and {3, 4} this keeps {1, 2}; the next loop adds 4.
        for (const auto& x : first)
            if (!contains(second, x) && !contains(fromFirst, x)) fromFirst.push_back(x);
        for (const auto& x : second)
            if (!contains(first, x) && !contains(fromSecond, x)) fromSecond.push_back(x);
        out = fromFirst;
        out.insert(out.end(), fromSecond.begin(), fromSecond.end());
        return out;
    }
};

}  // namespace CorvaneNet::Utils
