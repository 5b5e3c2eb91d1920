// Search and comparison on any read-only indexable list.
#pragma once

#include <memory>
#include <type_traits>

namespace QVD {

// Scans an indexable list front to back and compares entries with ==, for membership, first
// position or whole-list equality. Only Contains treats null specially; the other two compare null
// entries like any other value.
class ReadOnlyListExtensions {
public:
    // Missing (null) entries are skipped, so a missing value is never found.
    template <typename L, typename V>
    static bool Contains(const L& list, const V& elementToFind)
    {
        for (const auto& entry : list) {
            // Decided at compile time: entries such as int cannot be compared with nullptr, so the
            // null tests drop out for them.
            if constexpr (requires { entry == nullptr; }) {
                if (entry == nullptr) continue;
                if constexpr (requires { elementToFind == nullptr; }) {
                    if (elementToFind == nullptr) continue;
                }
            }
            if (entry == elementToFind) return true;
        }
        return false;
    }
    template <typename L, typename V>
    static int IndexOf(const L& list, const V& elementToFind)
    {
        const int n = static_cast<int>(std::size(list));
        for (int i = 0; i < n; ++i)
            if (list[i] == elementToFind) return i;
        return -1;
    }
    template <typename L1, typename L2>
    static bool IsEqualTo(const L1& list, const L2& other)
    {
        const int n = static_cast<int>(std::size(list));
        // Checked first so that other[i] stays in range below.
        if (n != static_cast<int>(std::size(other))) return false;
        for (int i = 0; i < n; ++i)
            if (!(list[i] == other[i])) return false;
        return true;
    }
};

}  // namespace QVD
