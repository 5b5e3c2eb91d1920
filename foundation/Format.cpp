#include "foundation/Format.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace Orvo {
namespace {

std::string GroupDigits(const std::string& digits)
{
    std::string out;
    int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        out += digits[i];
        int left = n - i - 1;
        if (left > 0 && left % 3 == 0) out += ',';
    }
    return out;
}

std::string FixedDigits(double v, int decimals, bool group)
{
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    char buf[512];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, std::fabs(v));
    std::string s(buf);
    std::string intPart = s, frac;
    auto dot = s.find('.');
    if (dot != std::string::npos) {
        intPart = s.substr(0, dot);
        frac = s.substr(dot);
    }
    bool negative = v < 0 && s.find_first_not_of("0.") != std::string::npos;
    std::string out = negative ? "-" : "";
    out += group ? GroupDigits(intPart) : intPart;
    out += frac;
    return out;
}

double AsReal(const FormatArg& a)
{
    switch (a.ArgKind) {
    case FormatArg::Kind::Int: return static_cast<double>(a.Int);
    case FormatArg::Kind::UInt: return static_cast<double>(a.UInt);
    case FormatArg::Kind::Real: return a.Real;
    case FormatArg::Kind::Bool: return a.Bool ? 1.0 : 0.0;
    default: return 0.0;
    }
}

bool IsIntegral(const FormatArg& a) { return a.ArgKind == FormatArg::Kind::Int || a.ArgKind == FormatArg::Kind::UInt; }

std::string ApplySpec(const FormatArg& a, std::string_view spec)
{
    if (spec.empty() || a.ArgKind == FormatArg::Kind::Text || a.ArgKind == FormatArg::Kind::Bool) return ToText(a);
    char kind = spec[0];
    int precision = -1;
    if (spec.size() > 1) {
        int p = 0;
        auto res = std::from_chars(spec.data() + 1, spec.data() + spec.size(), p);
        if (res.ec != std::errc() || res.ptr != spec.data() + spec.size()) return ToText(a);
        precision = p;
    }
    switch (kind) {
    case 'n':
    case 'N': return FixedDigits(AsReal(a), precision < 0 ? 2 : precision, true);
    case 'f':
    case 'F': return FixedDigits(AsReal(a), precision < 0 ? 2 : precision, false);
    case 'p':
    case 'P': return FixedDigits(AsReal(a) * 100.0, precision < 0 ? 2 : precision, true) + " %";
    case 'd':
    case 'D': {
        if (!IsIntegral(a)) return ToText(a);
        std::string digits =
            a.ArgKind == FormatArg::Kind::Int ? std::to_string(a.Int < 0 ? -a.Int : a.Int) : std::to_string(a.UInt);
        while (precision > 0 && static_cast<int>(digits.size()) < precision) digits.insert(digits.begin(), '0');
        return (a.ArgKind == FormatArg::Kind::Int && a.Int < 0 ? "-" : "") + digits;
    }
    case 'x':
    case 'X': {
        if (!IsIntegral(a)) return ToText(a);
        char buf[32];
        std::uint64_t u = a.ArgKind == FormatArg::Kind::Int ? static_cast<std::uint64_t>(a.Int) : a.UInt;
        if (a.ArgKind == FormatArg::Kind::Int && a.Int >= INT32_MIN && a.Int <= INT32_MAX)
            u = static_cast<std::uint32_t>(a.Int);
        std::snprintf(buf, sizeof buf, kind == 'x' ? "%llx" : "%llX", static_cast<unsigned long long>(u));
        std::string s(buf);
        while (precision > 0 && static_cast<int>(s.size()) < precision) s.insert(s.begin(), '0');
        return s;
    }
    default: return ToText(a);
    }
}

}  // namespace

std::string ToText(const FormatArg& a)
{
    switch (a.ArgKind) {
    case FormatArg::Kind::Text: return a.Text;
    case FormatArg::Kind::Bool: return a.Bool ? "True" : "False";
    case FormatArg::Kind::Int: return std::to_string(a.Int);
    case FormatArg::Kind::UInt: return std::to_string(a.UInt);
    case FormatArg::Kind::Real: {
        if (std::isnan(a.Real)) return "NaN";
        if (std::isinf(a.Real)) return a.Real > 0 ? "Infinity" : "-Infinity";
        char buf[64];
        auto res = a.SinglePrecision ? std::to_chars(buf, buf + sizeof buf, static_cast<float>(a.Real))
                                     : std::to_chars(buf, buf + sizeof buf, a.Real);
        return std::string(buf, res.ptr);
    }
    }
    return {};
}

std::string FormatArgs(std::string_view format, const std::vector<FormatArg>& args)
{
    std::string out;
    out.reserve(format.size() + 16);
    for (std::size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (c == '{') {
            if (i + 1 < format.size() && format[i + 1] == '{') {
                out += '{';
                ++i;
                continue;
            }
            auto close = format.find('}', i);
            if (close == std::string_view::npos) {
                out.append(format.substr(i));
                break;
            }
            std::string_view item = format.substr(i + 1, close - i - 1);
            std::string_view spec;
            auto colon = item.find(':');
            if (colon != std::string_view::npos) {
                spec = item.substr(colon + 1);
                item = item.substr(0, colon);
            }
            int align = 0;
            auto comma = item.find(',');
            std::string_view indexText = item;
            if (comma != std::string_view::npos) {
                indexText = item.substr(0, comma);
                auto alignText = item.substr(comma + 1);
                while (!alignText.empty() && alignText.front() == ' ') alignText.remove_prefix(1);
                std::from_chars(alignText.data(), alignText.data() + alignText.size(), align);
            }
            while (!indexText.empty() && indexText.back() == ' ') indexText.remove_suffix(1);
            int index = -1;
            auto res = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
            if (res.ec != std::errc() || res.ptr != indexText.data() + indexText.size() || index < 0 ||
                index >= static_cast<int>(args.size())) {
                out.append(format.substr(i, close - i + 1));
                i = close;
                continue;
            }
            std::string piece = ApplySpec(args[index], spec);
            int width = align < 0 ? -align : align;
            if (static_cast<int>(piece.size()) < width) {
                std::string pad(width - piece.size(), ' ');
                piece = align < 0 ? piece + pad : pad + piece;
            }
            out += piece;
            i = close;
        } else if (c == '}') {
            out += '}';
            if (i + 1 < format.size() && format[i + 1] == '}') ++i;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace Orvo
