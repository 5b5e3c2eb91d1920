// Rows of 32-bit ARGB pixels filled, copied and blended in memory with exactly the arithmetic of SDL2's software
// blitters (2.26), so the renderer can draw its cached pictures and fills on a screen it owns without going
// through a blit per command, and every pixel stays what the blitter would have made.
#pragma once

#include <cstdint>

namespace engine::PixelBlend {

// A colour or alpha modulation of 255 (none) for every channel.
struct Modulation {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    bool None() const { return (r & g & b & a) == 255; }
};

// src over dst, per-pixel alpha and no modulation (the blitter's own path for that case: a pixel of alpha 0 is
// left, one of 255 copied, the rest blended by shifts).
void BlendRow(std::uint32_t* dst, const std::uint32_t* src, int count);
// src modulated, then over dst (the generated blitter: every division by 255 truncates).
void BlendRowModulated(std::uint32_t* dst, const std::uint32_t* src, int count, Modulation mod);
// src over dst as the blitter chooses for the modulation: BlendRow when there is none.
inline void BlendRowAs(std::uint32_t* dst, const std::uint32_t* src, int count, Modulation mod)
{
    if (mod.None()) BlendRow(dst, src, count);
    else BlendRowModulated(dst, src, count, mod);
}
// Copies a row, past the caches when it is long: a screen-sized picture would only push out of them what is drawn
// over it next. The copies are ordered before later writes by EndStreams.
void StreamRow(std::uint32_t* dst, const std::uint32_t* src, int count);
// The same from a picture of at most 256 colours: each pixel the palette's entry its index names.
void StreamIndexedRow(std::uint32_t* dst, const std::uint8_t* index, const std::uint32_t* palette, int count);
void EndStreams();
// One pixel of per-pixel alpha blended over each of dst (BlendRow of a row all of that pixel).
void BlendColourRow(std::uint32_t* dst, int count, std::uint32_t pixel);
// A colour blended over dst as a blended fill does (the colour premultiplied by its alpha).
void FillBlendRow(std::uint32_t* dst, int count, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);

}  // namespace engine::PixelBlend
