// Enumeration metadata without reflection: one registration per enumeration gives its member names, values,
// flag-set marker and optional markers per member.
//
//   enum class EColor : std::int32_t { None = -1, Red = 0, Green = 1 };
//   ORVO_ENUM(EColor, None, Red, Green)            // in the enumeration's own namespace
//   ORVO_FLAGS_ENUM(ETag, None, Space, Plant)      // a set of bit flags
#pragma once

#include <algorithm>
#include <any>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvo {

template <typename E>
struct EnumTable {
    std::string TypeName;
    bool IsFlags = false;
    // Ascending by the value read as unsigned 32 bits (negative values last); equal values keep declaration order.
    std::vector<std::string> Names;
    std::vector<E> Values;
    // Markers per member name, in the order they were added.
    mutable std::map<std::string, std::vector<std::any>, std::less<>> Markers;
};

namespace detail {
std::vector<std::string> SplitEnumNames(std::string_view names);
std::string ShortTypeName(std::string_view qualified);

template <typename E>
EnumTable<E> BuildEnumTable(const char* typeName, bool flags, const char* names, std::initializer_list<E> values)
{
    EnumTable<E> table;
    table.TypeName = ShortTypeName(typeName);
    table.IsFlags = flags;
    std::vector<std::string> split = SplitEnumNames(names);
    std::vector<std::pair<E, std::string>> members;
    std::size_t i = 0;
    for (E v : values) {
        members.emplace_back(v, i < split.size() ? split[i] : std::string());
        ++i;
    }
    std::stable_sort(members.begin(), members.end(), [](const auto& a, const auto& b) {
        return static_cast<std::uint32_t>(static_cast<std::int32_t>(a.first)) <
               static_cast<std::uint32_t>(static_cast<std::int32_t>(b.first));
    });
    for (auto& m : members) {
        table.Values.push_back(m.first);
        table.Names.push_back(std::move(m.second));
    }
    return table;
}
}  // namespace detail

template <typename E>
class EnumInfo {
public:
    static std::int32_t ConvertToInt(E value) { return static_cast<std::int32_t>(value); }
    static int Count() { return static_cast<int>(Table().Values.size()); }
    static const std::vector<std::string>& Names() { return Table().Names; }
    static const std::vector<E>& Values() { return Table().Values; }
    static bool IsFlags() { return Table().IsFlags; }
    static const std::string& TypeName() { return Table().TypeName; }

    static bool IsDefined(E value)
    {
        for (E v : Values())
            if (v == value) return true;
        return false;
    }
    // The name of the first member with that value; the number as text when none has it.
    static std::string GetName(E value)
    {
        const auto& values = Values();
        for (std::size_t i = 0; i < values.size(); ++i)
            if (values[i] == value) return Names()[i];
        return std::to_string(ConvertToInt(value));
    }
    // The member of that exact (case-sensitive) name.
    static std::optional<E> Parse(std::string_view name)
    {
        const auto& names = Names();
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == name) return Values()[i];
        return std::nullopt;
    }

    // Attaches a marker record to a member (registered explicitly at start-up).
    template <typename M>
    static void AddMarker(E value, M marker)
    {
        Table().Markers[GetName(value)].emplace_back(std::move(marker));
    }
    // The first marker of kind M on the member, or null.
    template <typename M>
    static const M* GetMarker(E value)
    {
        auto it = Table().Markers.find(GetName(value));
        if (it == Table().Markers.end()) return nullptr;
        for (const std::any& a : it->second)
            if (const M* m = std::any_cast<M>(&a)) return m;
        return nullptr;
    }

    static const EnumTable<E>& Table() { return OrvoEnumTable(static_cast<E*>(nullptr)); }
};

}  // namespace Orvo

#define ORVO_ENUM_TABLE_IMPL(E, FLAGS, ...)                                            \
    [[maybe_unused]] inline const ::Orvo::EnumTable<E>& OrvoEnumTable(E*)              \
    {                                                                                  \
        using enum E;                                                                  \
        static const ::Orvo::EnumTable<E> table =                                      \
            ::Orvo::detail::BuildEnumTable<E>(#E, FLAGS, #__VA_ARGS__, {__VA_ARGS__}); \
        return table;                                                                  \
    }

// Registers an enumeration; place it in the enumeration's innermost enclosing namespace.
#define ORVO_ENUM(E, ...) ORVO_ENUM_TABLE_IMPL(E, false, __VA_ARGS__)
// Registers an enumeration declared as a set of bit flags.
#define ORVO_FLAGS_ENUM(E, ...) ORVO_ENUM_TABLE_IMPL(E, true, __VA_ARGS__)

// Bitwise operators for a flag enumeration.
#define ORVO_ENUM_FLAG_OPERATORS(E)                                                         \
    inline constexpr E operator|(E a, E b) { return E(std::int32_t(a) | std::int32_t(b)); } \
    inline constexpr E operator&(E a, E b) { return E(std::int32_t(a) & std::int32_t(b)); } \
    inline constexpr E operator^(E a, E b) { return E(std::int32_t(a) ^ std::int32_t(b)); } \
    inline constexpr E operator~(E a) { return E(~std::int32_t(a)); }                       \
    inline constexpr E& operator|=(E& a, E b) { return a = a | b; }                         \
    inline constexpr E& operator&=(E& a, E b) { return a = a & b; }                         \
    inline constexpr E& operator^=(E& a, E b) { return a = a ^ b; }
