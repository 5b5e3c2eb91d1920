#include "foundation/Guid.h"

#include "foundation/GlobalRandom.h"

namespace Orvo {

namespace {
int HexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::string Guid::ToString(std::string_view format) const
{
    static const char* digits = "0123456789abcdef";
    const bool hyphens = !(format == "N" || format == "n");
    std::string text;
    for (std::size_t i = 0; i < Bytes.size(); ++i) {
        if (hyphens && (i == 4 || i == 6 || i == 8 || i == 10)) text += '-';
        text += digits[Bytes[i] >> 4];
        text += digits[Bytes[i] & 15];
    }
    return text;
}

std::optional<Guid> Guid::ParseExact(std::string_view text, std::string_view format)
{
    const bool hyphens = !(format == "N" || format == "n");
    if (text.size() != (hyphens ? 36u : 32u)) return std::nullopt;
    Guid g;
    std::size_t pos = 0;
    for (std::size_t i = 0; i < 16; ++i) {
        if (hyphens && (i == 4 || i == 6 || i == 8 || i == 10)) {
            if (text[pos] != '-') return std::nullopt;
            ++pos;
        }
        const int hi = HexValue(text[pos]), lo = HexValue(text[pos + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        g.Bytes[i] = static_cast<std::uint8_t>(hi * 16 + lo);
        pos += 2;
    }
    return g;
}

std::optional<Guid> Guid::Parse(std::string_view text)
{
    if (auto g = ParseExact(text, "N")) return g;
    return ParseExact(text, "D");
}

Guid Guid::NewGuid()
{
    static RandomGenerator generator;
    Guid g;
    for (std::size_t i = 0; i < 16; i += 4) {
        const std::uint32_t v = generator.NextUInt();
        for (std::size_t k = 0; k < 4; ++k) g.Bytes[i + k] = static_cast<std::uint8_t>(v >> (8 * k));
    }
    g.Bytes[6] = static_cast<std::uint8_t>((g.Bytes[6] & 0x0F) | 0x40);
    g.Bytes[8] = static_cast<std::uint8_t>((g.Bytes[8] & 0x3F) | 0x80);
    return g;
}

}  // namespace Orvo
