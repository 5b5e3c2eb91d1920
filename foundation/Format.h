// Composite formatting in the .NET style the messages are written in: "{0}", "{1:n3}", "{0,-8}", "{{", "}}".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Orvo {

// One argument of a composite format, converted once from the caller's value.
struct FormatArg {
    enum class Kind { Text, Int, UInt, Real, Bool };
    Kind ArgKind = Kind::Text;
    std::string Text;
    std::int64_t Int = 0;
    std::uint64_t UInt = 0;
    double Real = 0.0;
    bool Bool = false;
    bool SinglePrecision = false;  // a float prints in its own shortest form, not its widened double's

    FormatArg(const std::string& s) : Text(s) {}
    FormatArg(std::string_view s) : Text(s) {}
    FormatArg(const char* s) : Text(s ? s : "") {}
    FormatArg(bool b) : ArgKind(Kind::Bool), Bool(b) {}
    FormatArg(double d) : ArgKind(Kind::Real), Real(d) {}
    FormatArg(float f) : ArgKind(Kind::Real), Real(static_cast<double>(f)), SinglePrecision(true) {}
    template <typename T,
              std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool> && std::is_signed_v<T>, int> = 0>
    FormatArg(T v) : ArgKind(Kind::Int), Int(v)
    {}
    template <typename T,
              std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool> && std::is_unsigned_v<T>, int> = 0>
    FormatArg(T v) : ArgKind(Kind::UInt), UInt(v)
    {}
    // Enumerations format as their number; name-formatting belongs to the enumeration helpers.
    template <typename T, std::enable_if_t<std::is_enum_v<T>, int> = 0>
    FormatArg(T v) : ArgKind(Kind::Int), Int(static_cast<std::int64_t>(v))
    {}
};

// Formats with invariant (English) number conventions. A malformed format or a missing
// argument index leaves that item as written.
std::string FormatArgs(std::string_view format, const std::vector<FormatArg>& args);

template <typename... Args>
std::string Format(std::string_view format, const Args&... args)
{
    return FormatArgs(format, std::vector<FormatArg>{FormatArg(args)...});
}

// The default text form of one value (bool as "True"/"False", reals in shortest round-trip form).
std::string ToText(const FormatArg& arg);

}  // namespace Orvo
