// The game's operations on 32-bit masks and on enumeration values taken as masks.
#pragma once

#include <bit>
#include <optional>
#include <typeindex>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "foundation/EnumInfo.h"

namespace QVD {

// Marks an integer field that authors edit as a mask over an enumeration's members.
class BitMaskAttribute {
public:
    BitMaskAttribute() = default;
    // Keeps the type only when it is an enumeration.
    template <typename T>
    static BitMaskAttribute For()
    {
        BitMaskAttribute a;
        a.SetEnumType<T>();
        return a;
    }
    const std::optional<std::type_index>& EnumType() const { return m_EnumType; }
    template <typename T>
    void SetEnumType()
    {
        if constexpr (std::is_enum_v<T>) m_EnumType = std::type_index(typeid(T));
    }

private:
    std::optional<std::type_index> m_EnumType;
};

class BitMaskHelper {
public:
    static constexpr const char* UNDEFINED_FLAG_NAME = "<undefined>";

    template <typename A>
    static constexpr std::int32_t AsInt(A v)
    {
        return static_cast<std::int32_t>(v);
    }

    // Every bit of aFlagsToCheck is set in aValue (true when it is 0).
    template <typename A, typename B>
    requires((std::is_enum_v<A> ||
              std::is_integral_v<A>)&&(std::is_enum_v<B> ||
                                       std::is_integral_v<B>)) static bool HasFlags(A aValue, B aFlagsToCheck)
    {
        return (AsInt(aFlagsToCheck) & ~AsInt(aValue)) == 0;
    }
    template <typename A>
    static int GetBinaryValueAmount(A aValue)
    {
        return std::popcount(static_cast<std::uint32_t>(AsInt(aValue)));
    }
    template <typename A>
    static bool IsSingleFlag(A aValue)
    {
        return GetBinaryValueAmount(aValue) == 1;
    }

    static void AddOffsetFlag(std::int32_t& aBitMask, int aOffset)
    {
        aBitMask = static_cast<std::int32_t>(static_cast<std::uint32_t>(aBitMask) | (1u << (aOffset & 31)));
    }
    static void RemoveOffsetFlag(std::int32_t& aBitMask, int aOffset)
    {
        aBitMask = static_cast<std::int32_t>(static_cast<std::uint32_t>(aBitMask) & ~(1u << (aOffset & 31)));
    }
    template <typename A, typename B>
    static bool HasOffsetFlag(A aBitMask, B aOffset)
    {
        return (static_cast<std::uint32_t>(AsInt(aBitMask)) & (1u << (AsInt(aOffset) & 31))) != 0;
    }
    template <typename A, typename B>
    static bool HasAnyOffsetFlag(A aBitMask, B aMaxOffset)
    {
        return HasOffsetFlag(aBitMask, aMaxOffset);
    }

    // The last-listed single-bit member (members are listed ascending as unsigned); 0 when none.
    template <typename TEnum>
    static std::int32_t GetMaxFlagInt()
    {
        const auto& values = Orvo::EnumInfo<TEnum>::Values();
        for (auto it = values.rbegin(); it != values.rend(); ++it) {
            const std::int32_t v = AsInt(*it);
            if (v != 0 && IsSingleFlag(v)) return v;
        }
        return 0;
    }

    // Calls aAction with each declared single-bit member set in the mask, in ascending bit order.
    template <typename TEnum, typename Action>
    static void ForEachValidFlags(std::int32_t aBitMask, Action aAction)
    {
        const std::int32_t max = GetMaxFlagInt<TEnum>();
        if (max <= 0) return;
        for (int k = 0; k <= 30 && (std::int64_t(1) << k) <= max; ++k) {
            const std::int32_t bit = std::int32_t(1) << k;
            if ((aBitMask & bit) == 0) continue;
            if (Orvo::EnumInfo<TEnum>::IsDefined(static_cast<TEnum>(bit))) aAction(static_cast<TEnum>(bit));
        }
    }

    // Captions of the bit positions: each member's name at its bit, "<undefined>" at unoccupied lower bits.
    template <typename TEnum>
    static std::vector<std::string> GetMaskDisplayNames()
    {
        std::vector<std::string> captions;
        std::uint32_t sum = 0;
        const auto& values = Orvo::EnumInfo<TEnum>::Values();
        const auto& names = Orvo::EnumInfo<TEnum>::Names();
        for (std::size_t i = 0; i < values.size(); ++i) {
            const std::int32_t v = AsInt(values[i]);
            if (v == 0 || !IsSingleFlag(v)) continue;
            sum += static_cast<std::uint32_t>(v);
            while (captions.size() < 32 && ((sum >> captions.size()) & 1u) == 0)
                captions.emplace_back(UNDEFINED_FLAG_NAME);
            captions.push_back(names[i]);
        }
        return captions;
    }
};

}  // namespace QVD
