// The standard conversion of texts to typed values and back, with English number formats. Enumerations
// (registered with ORVO_ENUM) convert by member name, letter case ignored.
#pragma once

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "foundation/EnumInfo.h"
#include "foundation/Format.h"

namespace Orvo::TextConversion {

namespace detail {
// Folds ASCII letters only; the bytes of other UTF-8 characters must match exactly.
inline bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = char(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = char(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}
// Returns a view into the caller's text, so it must not outlive that text. Line breaks are not
// stripped, and a number followed by one does not convert.
inline std::string_view Trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}
// Holds for an enumeration that has an OrvoEnumTable overload for its pointer type. The call is
// only checked for validity, never run, so the null pointer does no harm.
template <typename E>
concept RegisteredEnum = std::is_enum_v<E> && requires
{
    OrvoEnumTable(static_cast<E*>(nullptr));
};
}  // namespace detail

// Whether text converts to T; the value is stored only on success.
template <typename T>
bool TryParse(std::string_view text, T& out)
{
    // Texts are taken whole, with their outer blanks.
    if constexpr (std::is_same_v<T, std::string>) {
        out = std::string(text);
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        std::string_view t = detail::Trim(text);
        if (detail::EqualsIgnoreCase(t, "true")) out = true;
        else if (detail::EqualsIgnoreCase(t, "false")) out = false;
        else return false;
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        // An enumeration without a table converts from no text. Names and Values run in parallel,
        // so the index of the matching name picks the value. Unlike numbers and booleans, the name
        // is not trimmed: " Red" does not match "Red".
        if constexpr (detail::RegisteredEnum<T>) {
            const auto& names = EnumInfo<T>::Names();
            for (std::size_t i = 0; i < names.size(); ++i)
                if (detail::EqualsIgnoreCase(names[i], text)) {
                    out = EnumInfo<T>::Values()[i];
                    return true;
                }
        }
        return false;
    } else if constexpr (std::is_integral_v<T>) {
        std::string_view t = detail::Trim(text);
        // from_chars accepts a leading minus for signed types but no plus, so a plus is dropped
        // first.
        if (!t.empty() && t.front() == '+') t.remove_prefix(1);
        T v{};
        auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
        // The whole text must be used up: "12a" stops at the 'a' and is refused. A number too
        // large for T, such as 300 for an unsigned 8-bit type, sets ec and leaves out untouched.
        if (t.empty() || ec != std::errc() || p != t.data() + t.size()) return false;
        out = v;
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        std::string_view t = detail::Trim(text);
        if (!t.empty() && t.front() == '+') t.remove_prefix(1);
        T v{};
        // from_chars ignores the locale and reads exponents, so "1.5e3" gives 1500, while "1,5"
        // stops at the comma and is refused.
        auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
        if (t.empty() || ec != std::errc() || p != t.data() + t.size()) return false;
        out = v;
        return true;
    } else {
        // The condition depends on T, so it fails only when this branch is instantiated for an
        // unsupported type; a plain false could be rejected for every type.
        static_assert(sizeof(T) == 0, "no text conversion for this type");
    }
}

// The text form of a value: member names for enumerations, "True"/"False", invariant numbers.
template <typename T>
std::string ToString(const T& value)
{
    if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        // An unregistered enumeration comes out as its number.
        if constexpr (detail::RegisteredEnum<T>) return EnumInfo<T>::GetName(value);
        else return std::to_string(static_cast<long long>(value));
    } else {
        return ToText(FormatArg(value));
    }
}

}  // namespace Orvo::TextConversion
