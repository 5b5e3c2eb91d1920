/*
 * Blends, fills and copies rows of pixels, four at a time where SSE2 is there and one at a time
 * otherwise. Each vector helper repeats its scalar twin's rounding exactly, because the scalar
 * loop finishes the same row: a change to one without the other would show as a seam in the last
 * pixels. There are two roundings: the unmodulated blend divides by 256 with a shift, while the
 * modulated blend and the fill divide by 255 and truncate. The stream functions bypass the caches
 * and rely on a closing EndStreams.
 */
#include "engine/render/PixelBlend.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::PixelBlend {
namespace {

// x / 255, truncated, for every x below 65536.
constexpr std::uint32_t Div255(std::uint32_t x) { return (x * 32897u) >> 23; }

// The shifts lose a little: white at alpha 128 over opaque white gives 127 + 126 = 253 in the
// colours and in the alpha. The two early returns are therefore part of the result, not just a
// shortcut; without them a clear source would turn a destination value of 200 into 199.
std::uint32_t BlendPixel(std::uint32_t s, std::uint32_t d)
{
    const std::uint32_t a = s >> 24;
    if (a == 0) return d;
    if (a == 255) return s;
    std::uint32_t out = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const std::uint32_t v = ((((s >> shift) & 255u) * a) >> 8) + ((((d >> shift) & 255u) * (255u - a)) >> 8);
        out |= (v > 255u ? 255u : v) << shift;
    }
    const std::uint32_t v = ((a * 255u) >> 8) + (((d >> 24) * (255u - a)) >> 8);
    return out | (v > 255u ? 255u : v) << 24;
}

// The source alpha is modulated first, and the colours are then multiplied by that result, with a
// truncation at each step. Alpha 200 modulated by 128 gives 100, so red 255 modulated by 128
// becomes 128, then 50; over red 100 it adds 60 and ends at 110. The source part is at most sa and
// the destination part at most inv, so no channel passes 255 or carries into its neighbour.
std::uint32_t BlendPixelModulated(std::uint32_t s, std::uint32_t d, Modulation m)
{
    const std::uint32_t sa = Div255((s >> 24) * m.a), inv = 255u - sa;
    const std::uint32_t sr = Div255(Div255(((s >> 16) & 255u) * m.r) * sa);
    const std::uint32_t sg = Div255(Div255(((s >> 8) & 255u) * m.g) * sa);
    const std::uint32_t sb = Div255(Div255((s & 255u) * m.b) * sa);
    return (sa + Div255(inv * (d >> 24))) << 24 | (sr + Div255(inv * ((d >> 16) & 255u))) << 16 |
           (sg + Div255(inv * ((d >> 8) & 255u))) << 8 | (sb + Div255(inv * (d & 255u)));
}

// The value inv must be 255 minus the alpha held in premultiplied; that keeps each sum within its
// byte, as no clamp follows.
std::uint32_t FillPixel(std::uint32_t d, std::uint32_t premultiplied, std::uint32_t inv)
{
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8)
        out |= (Div255(((d >> shift) & 255u) * inv) + ((premultiplied >> shift) & 255u)) << shift;
    return out;
}

#if defined(__SSE2__)
// x / 255 in each 16-bit lane.
inline __m128i Div255x8(__m128i x) { return _mm_srli_epi16(_mm_mulhi_epu16(x, _mm_set1_epi16(-32639)), 7); }

// Each pixel's alpha (its top byte) in the four 16-bit lanes of that pixel, for the low and high two pixels.
inline void SpreadAlpha(__m128i alpha32, __m128i& lo, __m128i& hi)
{
    // The alpha is copied into both 16-bit halves of its pixel, and the unpacks then double each
    // pixel to fill four lanes.
    const __m128i twice = _mm_or_si128(alpha32, _mm_slli_epi32(alpha32, 16));
    lo = _mm_unpacklo_epi32(twice, twice);
    hi = _mm_unpackhi_epi32(twice, twice);
}

// Four pixels of BlendPixel.
inline __m128i Blend4(__m128i s, __m128i d)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i alpha = _mm_srli_epi32(s, 24);
    __m128i alo, ahi;
    SpreadAlpha(alpha, alo, ahi);
    // The source's alpha lane is taken times 255, the destination's every lane times 255 - alpha.
    const __m128i alphaLane = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    const __m128i all = _mm_set1_epi16(255);
    // Products reach at most 255 * 255 = 65025, so the low 16 bits hold them whole and the logical
    // shift reads them as unsigned.
    const __m128i slo = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(s, zero), _mm_or_si128(alo, alphaLane)), 8);
    const __m128i shi = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(s, zero), _mm_or_si128(ahi, alphaLane)), 8);
    // For a value from 0 to 255, xor with 255 is the same as 255 minus it.
    const __m128i dlo = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), _mm_xor_si128(alo, all)), 8);
    const __m128i dhi = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), _mm_xor_si128(ahi, all)), 8);
    const __m128i mixed = _mm_packus_epi16(_mm_add_epi16(slo, dlo), _mm_add_epi16(shi, dhi));
    // These masks give wholly clear and wholly opaque pixels the exact results of BlendPixel's
    // early returns, pixel by pixel, where the shifted mix would be off by one.
    const __m128i clear = _mm_cmpeq_epi32(alpha, zero);
    const __m128i opaque = _mm_cmpeq_epi32(alpha, _mm_set1_epi32(255));
    const __m128i keep = _mm_or_si128(clear, opaque);
    return _mm_or_si128(_mm_andnot_si128(keep, mixed), _mm_or_si128(_mm_and_si128(clear, d), _mm_and_si128(opaque, s)));
}

// Two pixels (as 16-bit lanes) of BlendPixelModulated, the modulation given per lane.
inline __m128i BlendModulated2(__m128i s16, __m128i d16, __m128i mod16)
{
    const __m128i all = _mm_set1_epi16(255);
    const __m128i m = Div255x8(_mm_mullo_epi16(s16, mod16));
    // Each pixel's modulated alpha (lane 3 of 4) in its colour lanes, 255 in its alpha lane.
    const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(m, 0xFF), 0xFF);
    const __m128i alphaLane = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    // The alpha lane is multiplied by 255 and divided by 255 again, so the modulated alpha comes
    // through unchanged while the colours are premultiplied by it.
    const __m128i times = _mm_or_si128(_mm_andnot_si128(alphaLane, a), _mm_and_si128(alphaLane, all));
    const __m128i premultiplied = Div255x8(_mm_mullo_epi16(m, times));
    const __m128i rest = Div255x8(_mm_mullo_epi16(d16, _mm_sub_epi16(all, a)));
    return _mm_add_epi16(premultiplied, rest);
}
#endif

}  // namespace

// The loads and stores accept any alignment. The tests for four clear or four opaque pixels only
// save work, since Blend4 would give the same pixels.
void BlendRow(std::uint32_t* dst, const std::uint32_t* src, int count)
{
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    for (; i + 4 <= count; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        const __m128i alpha = _mm_and_si128(s, alphaMask);
        // Most pixels of a text or a shape's picture are wholly clear or wholly opaque.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xFFFF) continue;
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, alphaMask)) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), s);
            continue;
        }
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), Blend4(s, d));
    }
#endif
    // Takes the last one to three pixels, or the whole row without SSE2.
    for (; i < count; ++i) dst[i] = BlendPixel(src[i], dst[i]);
}

// The pixel's alpha is the same along the row, so the clear and opaque cases are settled once,
// before the loop.
void BlendColourRow(std::uint32_t* dst, int count, std::uint32_t pixel)
{
    const std::uint32_t a = pixel >> 24;
    if (a == 0) return;
    if (a == 255) {
        std::fill_n(dst, count, pixel);
        return;
    }
    int i = 0;
#if defined(__SSE2__)
    const __m128i s = _mm_set1_epi32(static_cast<int>(pixel));
    for (; i + 4 <= count; i += 4) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), Blend4(s, d));
    }
#endif
    for (; i < count; ++i) dst[i] = BlendPixel(pixel, dst[i]);
}

// Unlike BlendRow this has no copy for opaque pixels, as the modulation may make them translucent
// or change their colour. Skipping four clear ones is exact: their modulated alpha stays 0, and
// the destination times 255 over 255 is itself.
void BlendRowModulated(std::uint32_t* dst, const std::uint32_t* src, int count, Modulation mod)
{
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    // Lanes run from the lowest byte up as blue, green, red, alpha, the order in which the
    // unpacked ARGB pixels lie, so the arguments start with alpha.
    const __m128i mod16 = _mm_set_epi16(mod.a, mod.r, mod.g, mod.b, mod.a, mod.r, mod.g, mod.b);
    for (; i + 4 <= count; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        // Clear pixels leave the destination as it is.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(s, alphaMask), zero)) == 0xFFFF) continue;
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        const __m128i lo = BlendModulated2(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), mod16);
        const __m128i hi = BlendModulated2(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), mod16);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < count; ++i) dst[i] = BlendPixelModulated(src[i], dst[i], mod);
}

void FillBlendRow(std::uint32_t* dst, int count, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
{
    const std::uint32_t inv = 255u - a;
    // The source's share is the same for every pixel and is worked out once: red 200 at alpha 128
    // gives 100, and over red 50 the destination adds 50 * 127 / 255 = 24, making 124.
    const std::uint32_t premultiplied = std::uint32_t(a) << 24 | Div255(std::uint32_t(r) * a) << 16 |
                                        Div255(std::uint32_t(g) * a) << 8 | Div255(std::uint32_t(b) * a);
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i add = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(premultiplied)), zero);
    const __m128i times = _mm_set1_epi16(static_cast<short>(inv));
    for (; i + 4 <= count; i += 4) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        const __m128i lo = _mm_add_epi16(Div255x8(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), times)), add);
        const __m128i hi = _mm_add_epi16(Div255x8(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), times)), add);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < count; ++i) dst[i] = FillPixel(dst[i], premultiplied, inv);
}

// The rows must not overlap and count must not be negative, as short rows go to memcpy.
void StreamRow(std::uint32_t* dst, const std::uint32_t* src, int count)
{
#if defined(__SSE2__)
    constexpr int kLongRow = 256;
    if (count >= kLongRow) {
        // Up to the destination's first 16-byte boundary, then four pixels a store.
        int i = 0;
        // The streaming store needs a 16-byte aligned address, and pixels are 4 bytes, so at most
        // three are copied singly first. The source may stay unaligned.
        for (; (reinterpret_cast<std::uintptr_t>(dst + i) & 15u) != 0 && i < count; ++i) dst[i] = src[i];
        for (; i + 4 <= count; i += 4)
            _mm_stream_si128(reinterpret_cast<__m128i*>(dst + i),
                             _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i)));
        for (; i < count; ++i) dst[i] = src[i];
        return;
    }
#endif
    std::memcpy(dst, src, static_cast<std::size_t>(count) * 4);
}

// The palette needs an entry for every index found in the row; none is checked. Rows below 256
// pixels go through the plain loop at the end.
void StreamIndexedRow(std::uint32_t* dst, const std::uint8_t* index, const std::uint32_t* palette, int count)
{
    int i = 0;
#if defined(__SSE2__)
    constexpr int kLongRow = 256;
    if (count >= kLongRow) {
        for (; (reinterpret_cast<std::uintptr_t>(dst + i) & 15u) != 0 && i < count; ++i) dst[i] = palette[index[i]];
        const auto four = [&](int at) {
            // The arguments run from the highest lane to the lowest, so the pixel at the lowest
            // index comes last and is stored first.
            return _mm_set_epi32(static_cast<int>(palette[index[at + 3]]), static_cast<int>(palette[index[at + 2]]),
                                 static_cast<int>(palette[index[at + 1]]), static_cast<int>(palette[index[at]]));
        };
        for (; i + 16 <= count; i += 16) {
            // Sixteen pixels of one colour (most of a backdrop's rows) are written as one value.
            const __m128i sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i*>(index + i));
            // All sixteen index bytes are compared with the first; a full mask means one palette
            // lookup serves them all.
            if (_mm_movemask_epi8(_mm_cmpeq_epi8(sixteen, _mm_set1_epi8(static_cast<char>(index[i])))) == 0xFFFF) {
                const __m128i one = _mm_set1_epi32(static_cast<int>(palette[index[i]]));
                for (int k = 0; k < 16; k += 4) _mm_stream_si128(reinterpret_cast<__m128i*>(dst + i + k), one);
            } else {
                for (int k = 0; k < 16; k += 4) _mm_stream_si128(reinterpret_cast<__m128i*>(dst + i + k), four(i + k));
            }
        }
        // Steps of sixteen pixels keep the destination aligned, so streaming goes on by fours
        // until fewer than four are left.
        for (; i + 4 <= count; i += 4) _mm_stream_si128(reinterpret_cast<__m128i*>(dst + i), four(i));
    }
#endif
    for (; i < count; ++i) dst[i] = palette[index[i]];
}

// Streaming stores are weakly ordered, and the fence puts them before any store that follows. One
// call after a batch of rows is enough; without SSE2 nothing was streamed and there is nothing to
// do.
void EndStreams()
{
#if defined(__SSE2__)
    _mm_sfence();
#endif
}

}  // namespace engine::PixelBlend
