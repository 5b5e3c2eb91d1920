// Equality, hash and ordering of enumeration values by their integer, without boxing.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Orvo {

template <typename TEnum>
struct FastEnumIntComparer {
    static std::int32_t ToInt(TEnum en) { return static_cast<std::int32_t>(en); }
    bool Equals(TEnum a, TEnum b) const { return ToInt(a) == ToInt(b); }
    int GetHashCode(TEnum a) const { return ToInt(a); }
    int Compare(TEnum x, TEnum y) const { return ToInt(x) < ToInt(y) ? -1 : (ToInt(x) > ToInt(y) ? 1 : 0); }
    // Standard-library hash and key-equality forms.
    std::size_t operator()(TEnum a) const { return static_cast<std::size_t>(static_cast<std::uint32_t>(ToInt(a))); }
    bool operator()(TEnum a, TEnum b) const { return Equals(a, b); }
};

}  // namespace Orvo
