// Member names of the model's enumerations over the foundation's enumeration tables, for content and log texts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "foundation/EnumInfo.h"

// An enumeration registered with ORVO_ENUM or ORVO_FLAGS_ENUM.
template <typename E>
concept NamedEnum = requires
{
    OrvoEnumTable(static_cast<E*>(nullptr));
};

// The NamedEnum constraint turns a call with an unregistered enumeration into a compile error.
template <NamedEnum E>
bool IsFlagsEnum()
{
    return Orvo::EnumInfo<E>::IsFlags();
}

template <NamedEnum E>
const std::string& EnumTypeName()
{
    return Orvo::EnumInfo<E>::TypeName();
}

// Tests the whole value, not its bits: EnumName depends on an unlisted flag combination failing
// here so that it can go on to split it.
template <NamedEnum E>
bool IsEnumDefined(E value)
{
    return Orvo::EnumInfo<E>::IsDefined(value);
}

// The member's name; for a flag combination the single-bit names joined by ", "; else the number.
template <NamedEnum E>
std::string EnumName(E value)
{
    if (IsEnumDefined(value)) return Orvo::EnumInfo<E>::GetName(value);
    if (IsFlagsEnum<E>()) {
        // Going through uint32 keeps the bit pattern of negative values and makes the masking
        // below unsigned.
        auto bits = static_cast<std::uint32_t>(static_cast<std::int32_t>(value));
        std::string text;
        for (E member : Orvo::EnumInfo<E>::Values()) {
            auto v = static_cast<std::uint32_t>(static_cast<std::int32_t>(member));
            // Accepts single-bit members only. v & (v - 1) clears the lowest set bit: 4 & 3 is 0,
            // but 3 & 2 is 2, so a combined member is skipped, as is zero.
            if (v != 0 && (v & (v - 1)) == 0 && (bits & v) == v) {
                if (!text.empty()) text += ", ";
                text += Orvo::EnumInfo<E>::GetName(member);
                // Taking the bit out leaves only unexplained bits for the check after the loop.
                // EGlobalEffect 5 loses 1 for Temperature and 4 for Ocean, ending at 0.
                bits &= ~v;
            }
        }
        // One unknown bit rejects the whole list, so no partial name is shown: EGlobalEffect 513
        // is 512 + 1 and prints as "513", not "Temperature".
        if (bits == 0 && !text.empty()) return text;
    }
    return std::to_string(static_cast<std::int32_t>(value));
}

// On failure out keeps its previous value, so a caller can preset a default and ignore the result.
template <NamedEnum E>
bool TryParseEnum(std::string_view name, E& out)
{
    if (auto value = Orvo::EnumInfo<E>::Parse(name)) {
        out = *value;
        return true;
    }
    return false;
}

// Bitwise operators of a flag set.
#define SOLWEND_FLAG_OPERATORS(E)                                                                                     \
    inline constexpr E operator|(E a, E b) { return E(std::underlying_type_t<E>(a) | std::underlying_type_t<E>(b)); } \
    inline constexpr E operator&(E a, E b) { return E(std::underlying_type_t<E>(a) & std::underlying_type_t<E>(b)); } \
    inline constexpr E operator~(E a) { return E(~std::underlying_type_t<E>(a)); }                                    \
    inline constexpr E& operator|=(E& a, E b) { return a = a | b; }                                                   \
    inline constexpr E& operator&=(E& a, E b) { return a = a & b; }                                                   \
    inline constexpr bool HasAnyFlag(E value, E flags) { return std::underlying_type_t<E>(value & flags) != 0; }
