/*
 * Implements small, stateless conversions and list operations. The list functions take pointers
 * and treat null like an empty list. The two hexadecimal families differ in form: colours give
 * upper-case pairs of fixed width, integers give lower-case digits without leading zeros.
 */
#include "online/services/Extensions.h"

#include <cmath>
#include <stdexcept>

namespace CorvaneNet::Utils::Extensions {

// Entries without a value are skipped; the result is empty when no entry has one.
std::optional<std::int32_t> ListExtension::Max(const std::vector<std::optional<std::int32_t>>* list)
{
    std::optional<std::int32_t> best;
    if (!list) return best;
    for (const auto& v : *list)
        if (v && (!best || *v > *best)) best = v;
    return best;
}

std::int32_t ListExtension::Max(const std::vector<std::int32_t>* list)
{
    std::int32_t best = -1;
    if (!list) return best;
    for (std::int32_t v : *list)
        if (v > best) best = v;
    return best;
}

std::int32_t ListExtension::Sum(const std::vector<std::int32_t>* list)
{
    // Adding as unsigned avoids signed overflow, which is undefined. 2147483647 + 1 comes back as
    // -2147483648.
    std::uint32_t sum = 0;
    if (list)
        for (std::int32_t v : *list) sum += static_cast<std::uint32_t>(v);
    return static_cast<std::int32_t>(sum);
}

namespace {
void PutHex(std::string& out, std::uint8_t v)
{
    static const char* digits = "0123456789ABCDEF";
    // Two digits are written even for small values, so 10 gives "0A" and the channels stay
    // aligned.
    out += digits[v >> 4];
    out += digits[v & 15];
}
std::uint8_t ToByte(float channel)
{
    float c = channel < 0.f ? 0.f : (channel > 1.f ? 1.f : channel);
    // nearbyint follows the current rounding mode, by default half to even: 0.5 gives 127.5 and so
    // 128.
    return static_cast<std::uint8_t>(std::nearbyint(static_cast<double>(c) * 255.0));
}
}  // namespace

std::string ColorExtension::ToHex(Color32 color, bool includeAlpha)
{
    std::string out;
    PutHex(out, color.r);
    PutHex(out, color.g);
    PutHex(out, color.b);
    if (includeAlpha) PutHex(out, color.a);
    return out;
}

std::string ColorExtension::ToHex(Color color, bool includeAlpha)
{
    return ToHex(Color32{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}, includeAlpha);
}

std::chrono::system_clock::time_point DateTimeExtension::UnixTimeStampToDateTime(double unixTimeStamp)
{
    return std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::duration<double, std::milli>(unixTimeStamp)));
}

std::tm DateTimeExtension::ToLocal(std::chrono::system_clock::time_point point)
{
    std::time_t t = std::chrono::system_clock::to_time_t(point);
    std::tm local{};
    // localtime_r fills the caller's own struct, so threads do not share a result buffer.
    localtime_r(&t, &local);
    return local;
}

std::string TimeSpanExtension::ToStringExtended(std::chrono::duration<double> span, const std::string&)
{
    double t = span.count();
    std::string text;
    // Each unit that fits overwrites text and takes its share off t, so the last to fit wins. The
    // calls must therefore run from large to small: 93600 s is first "1 day", then 7200 s remain
    // and the result is "2 hours".
    auto unit = [&](double size, const char* name, bool pluralByCount) {
        if (t < size) return;
        auto n = static_cast<long long>(std::floor(t / size));
        bool plural = pluralByCount ? n >= 2 : t >= 2 * size;
        text = std::to_string(n) + " " + name + (plural ? "s" : "");
        t -= static_cast<double>(n) * size;
    };
    constexpr double day = 86400, hour = 3600, minute = 60;
    if (t >= 7 * day) {
        // Whole days are divided as integers: 10 days give 10 / 7 = 1 week, and the 3 days left
        // then replace the text with "3 days".
        auto w = static_cast<long long>(std::floor(t / day)) / 7;
        text = std::to_string(w) + " week" + (w >= 2 ? "s" : "");
        t -= static_cast<double>(w) * 7 * day;
    }
    unit(day, "day", false);
    unit(hour, "hour", false);
    unit(minute, "minute", false);
    unit(1, "second", false);
    return text;
}

}  // namespace CorvaneNet::Utils::Extensions

namespace CorvaneNet::Utils {

std::string Format::HexStringFromUInt64(std::uint64_t value)
{
    static const char* digits = "0123456789abcdef";
    // The loop below would give an empty string for zero.
    if (value == 0) return "0";
    std::string out;
    while (value) {
        // The lowest digit comes out first, so each is put in front: 255 gives "f", then "ff".
        out.insert(out.begin(), digits[value & 15]);
        value >>= 4;
    }
    return out;
}

std::string Format::HexStringFromString(const std::string& decimal)
{
    // stoull would accept leading spaces and a sign, and would wrap "-1" to a huge number, so
    // anything but digits is refused first.
    if (decimal.empty() || decimal.find_first_not_of("0123456789") != std::string::npos)
        throw std::invalid_argument("Input string was not in a correct format.");
    std::size_t used = 0;
    unsigned long long v = std::stoull(decimal, &used, 10);  // std::out_of_range past 64 bits
    return HexStringFromUInt64(v);
}

}  // namespace CorvaneNet::Utils
