// A plain key-value value with a readable text form; and a compile-time check for plain value types.
#pragma once

#include <string>
#include <type_traits>

#include "foundation/EnumerableExtensions.h"
#include "foundation/Format.h"

namespace Orvo {

template <typename TKey, typename TValue>
struct Pair {
    TKey key{};
    TValue value{};
    Pair() = default;
    Pair(TKey k, TValue v) : key(std::move(k)), value(std::move(v)) {}
    std::string ToString() const
    {
        return Format("{0} = {1}", EnumerableExtensions::ItemText(key), EnumerableExtensions::ItemText(value));
    }
    bool operator==(const Pair&) const = default;
};

class Memory {
public:
    template <typename T>
    static void CheckUnmanaged()
    {
        static_assert(std::is_trivially_copyable_v<T> && std::is_standard_layout_v<T>, "an unmanaged value type");
    }
};

}  // namespace Orvo
