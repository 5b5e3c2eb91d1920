// Colours, rectangles and the screen size the interface lays itself out against.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

// Channels are plain floats where 0 to 1 is the displayable range. Nothing holds them to it until
// they are turned into bytes, so arithmetic may pass through larger values.
struct Color {
    float r = 1.f, g = 1.f, b = 1.f, a = 1.f;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.f) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color White() { return {1.f, 1.f, 1.f, 1.f}; }
    static constexpr Color Black() { return {0.f, 0.f, 0.f, 1.f}; }
    static constexpr Color Clear() { return {0.f, 0.f, 0.f, 0.f}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1.f}; }
    // Bytes are divided without clamping, so 255 gives 1 and larger arguments give more than 1.
    static constexpr Color FromBytes(int r, int g, int b, int a = 255)
    {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    // "#RGB", "#RRGGBB" or "#RRGGBBAA", or a colour name (red, green, blue, white, black, yellow, orange,
    // purple, grey/gray, cyan, magenta, clear); nothing when it is neither.
    static std::optional<Color> Parse(std::string_view text);
    // "RRGGBBAA", upper case.
    std::string ToHex() const;
    // Multiplies alpha along with the colour, so white leaves the other operand unchanged and two
    // half-transparent colours give alpha 0.25.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Replaces alpha rather than scaling the one already there.
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    static Color Lerp(const Color& x, const Color& y, float t)
    {
        // Keeps the result between x and y: a t of 1.5 gives y, not a colour beyond it.
        t = std::clamp(t, 0.f, 1.f);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    std::uint8_t R8() const { return Byte(r); }
    std::uint8_t G8() const { return Byte(g); }
    std::uint8_t B8() const { return Byte(b); }
    std::uint8_t A8() const { return Byte(a); }
    // Compares the floats exactly, so two colours that round to the same bytes can still be
    // unequal.
    constexpr bool operator==(const Color&) const = default;

private:
    // Clamping first keeps the cast in range, and adding 0.5 rounds to the nearest byte: 0.5
    // becomes 127.5 + 0.5 = 128.
    static std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }
};

// An axis-aligned rectangle: x, y its minimum corner.
struct Rect {
    float x = 0.f, y = 0.f, width = 0.f, height = 0.f;
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vector2 size() const { return {width, height}; }
    // The minimum edges are inside and the maximum edges outside: x 0 with width 10 holds 0 but
    // not 10. A point on an edge shared by two neighbours thus falls in one of them, and a
    // rectangle without area holds no point.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    constexpr bool Overlaps(const Rect& o) const
    {
        // The comparisons are strict, so rectangles that only touch along an edge do not overlap.
        return o.x < xMax() && o.xMax() > x && o.y < yMax() && o.yMax() > y;
    }
    Rect Intersect(const Rect& o) const
    {
        float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        float x1 = std::min(xMax(), o.xMax()), y1 = std::min(yMax(), o.yMax());
        // Disjoint rectangles give a negative extent, which becomes 0: spans 0 to 10 and 20 to 30
        // yield x 20 with width 0. Test the size for an empty result, since the position need not
        // be zero.
        return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
    }
    // The smallest rectangle holding both.
    Rect Union(const Rect& o) const
    {
        // An empty rectangle still counts by its position: a default one joined with {50, 50, 10,
        // 10} gives {0, 0, 60, 60}.
        float x0 = std::min(x, o.x), y0 = std::min(y, o.y);
        return {x0, y0, std::max(xMax(), o.xMax()) - x0, std::max(yMax(), o.yMax()) - y0};
    }
    constexpr bool operator==(const Rect&) const = default;
};

// The drawable size in pixels and its density; the window (or the offscreen target) keeps it current.
class Screen {
public:
    static int Width() { return s_Width; }
    static int Height() { return s_Height; }
    static float Dpi() { return s_Dpi; }
    static bool FullScreen() { return s_FullScreen; }
    static void SetSize(int width, int height)
    {
        // Neither side drops below one pixel, so a size of 0 by 0 is stored as 1 by 1 and dividing
        // by Width or Height stays defined.
        s_Width = std::max(1, width);
        s_Height = std::max(1, height);
    }
    static void SetDpi(float dpi) { s_Dpi = dpi; }
    static void SetFullScreenFlag(bool on) { s_FullScreen = on; }

private:
    // Being inline, these are one set of values shared by all source files that include the
    // header, and they hold these defaults until a setter is called.
    static inline int s_Width = 1280;
    static inline int s_Height = 720;
    static inline float s_Dpi = 96.f;
    static inline bool s_FullScreen = false;
};

}  // namespace engine
