/*
 * Turns colour text into Color's float channels and back into hex digits. Parse removes one pair
 * of surrounding quotes, then a leading # picks the hex path and anything else is looked up as a
 * name in lower case. ToHex goes the other way through the byte accessors, so channels are clamped
 * and rounded there.
 */
#include "engine/ui/UiTypes.h"

#include <cctype>
#include <cstdio>

namespace engine {
namespace {

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text)
{
    // A lone quote mark is both front and back, so the size test keeps it from counting as a pair.
    if (!text.empty() && text.front() == '"' && text.size() >= 2 && text.back() == '"')
        text = text.substr(1, text.size() - 2);
    if (!text.empty() && text[0] == '#') {
        std::string_view h = text.substr(1);
        // Every digit is checked first, so the -1 of HexDigit never reaches the arithmetic below.
        for (char c : h)
            if (HexDigit(c) < 0) return std::nullopt;
        if (h.size() == 3 || h.size() == 4) {
            float v[4] = {1.f, 1.f, 1.f, 1.f};
            // Times 17 doubles a digit: A is 10, and 10 * 17 = 170 = AA. A fourth digit is alpha,
            // which otherwise stays 1.
            for (std::size_t i = 0; i < h.size(); ++i) v[i] = HexDigit(h[i]) * 17 / 255.f;
            return Color{v[0], v[1], v[2], v[3]};
        }
        if (h.size() == 6 || h.size() == 8) {
            float v[4] = {1.f, 1.f, 1.f, 1.f};
            for (std::size_t i = 0; i < h.size() / 2; ++i)
                v[i] = (HexDigit(h[2 * i]) * 16 + HexDigit(h[2 * i + 1])) / 255.f;
            return Color{v[0], v[1], v[2], v[3]};
        }
        return std::nullopt;
    }
    std::string name;
    // tolower is undefined for negative values, which a plain char above 127 may be.
    for (char c : text) name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (name == "red") return Color{1.f, 0.f, 0.f};
    if (name == "green") return Color{0.f, 1.f, 0.f};
    if (name == "blue") return Color{0.f, 0.f, 1.f};
    if (name == "white") return Color::White();
    if (name == "black") return Color::Black();
    if (name == "yellow") return Color{1.f, 0.92f, 0.016f};
    if (name == "orange") return Color{1.f, 0.5f, 0.f};
    if (name == "purple") return Color{0.63f, 0.13f, 0.94f};
    if (name == "grey" || name == "gray") return Color::Gray();
    if (name == "cyan") return Color{0.f, 1.f, 1.f};
    if (name == "magenta") return Color{1.f, 0.f, 1.f};
    if (name == "clear") return Color::Clear();
    return std::nullopt;
}

std::string Color::ToHex() const
{
    // Eight digits and the terminating zero.
    char buf[9];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", R8(), G8(), B8(), A8());
    return buf;
}

}  // namespace engine
