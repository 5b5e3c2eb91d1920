// Rows blended and filled in memory give exactly the pixels of SDL2's own blits and fills: every colour and alpha
// against every other, with and without a modulation, over rows of odd lengths.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "engine/render/PixelBlend.h"

using namespace engine;

namespace {

constexpr int W = 257, H = 256;

struct Surfaces {
    SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
    ~Surfaces()
    {
        SDL_FreeSurface(src);
        SDL_FreeSurface(dst);
    }
    std::uint32_t* Src() const { return static_cast<std::uint32_t*>(src->pixels); }
    std::uint32_t* Dst() const { return static_cast<std::uint32_t*>(dst->pixels); }
};

// Pixels where each row holds every value of a channel against one destination value, with runs of clear and opaque
// pixels (which take their own way through the rows).
void Fill(std::vector<std::uint32_t>& src, std::vector<std::uint32_t>& dst, std::mt19937& rng)
{
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const std::uint32_t v = static_cast<std::uint32_t>(x & 255), a = rng() & 255u;
            std::uint32_t s = a << 24 | v << 16 | (255u - v) << 8 | (rng() & 255u);
            if (x < 8) s &= 0xFFFFFFu;
            else if (x < 16) s |= 0xFF000000u;
            src[static_cast<std::size_t>(y) * W + x] = s;
            dst[static_cast<std::size_t>(y) * W + x] = static_cast<std::uint32_t>(y) << 24 | (rng() & 0xFFFFFFu);
        }
}

long Differing(const std::uint32_t* a, const std::vector<std::uint32_t>& b)
{
    long n = 0;
    for (std::size_t i = 0; i < b.size(); ++i) n += a[i] != b[i];
    return n;
}

TEST(PixelBlend, BlendingMatchesTheBlitterWithAndWithoutModulation)
{
    const PixelBlend::Modulation mods[] = {
        {255, 255, 255, 255}, {255, 255, 255, 128}, {255, 255, 255, 1}, {40, 200, 90, 255},
        {0, 255, 17, 200},    {255, 254, 255, 255}, {12, 34, 56, 0},    {255, 255, 255, 0},
    };
    Surfaces s;
    SDL_SetSurfaceBlendMode(s.src, SDL_BLENDMODE_BLEND);
    std::mt19937 rng(7);
    std::vector<std::uint32_t> src(static_cast<std::size_t>(W) * H), dst(src.size());
    for (const PixelBlend::Modulation& m : mods) {
        Fill(src, dst, rng);
        std::memcpy(s.Src(), src.data(), src.size() * 4);
        std::memcpy(s.Dst(), dst.data(), dst.size() * 4);
        SDL_SetSurfaceColorMod(s.src, m.r, m.g, m.b);
        SDL_SetSurfaceAlphaMod(s.src, m.a);
        ASSERT_EQ(SDL_BlitSurface(s.src, nullptr, s.dst, nullptr), 0);
        // In rows of every length up to a few pixels past a block of four, and the rest in one.
        for (int y = 0; y < H; ++y) {
            const int length = 1 + y % 9;
            std::uint32_t* row = dst.data() + static_cast<std::size_t>(y) * W;
            const std::uint32_t* from = src.data() + static_cast<std::size_t>(y) * W;
            for (int x = 0; x < W; x += length) PixelBlend::BlendRowAs(row + x, from + x, std::min(length, W - x), m);
        }
        EXPECT_EQ(Differing(s.Dst(), dst), 0) << int(m.r) << " " << int(m.g) << " " << int(m.b) << " " << int(m.a);
    }
}

TEST(PixelBlend, BlendedFillsMatchTheRenderersFills)
{
    Surfaces s;
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(s.dst);
    ASSERT_NE(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    std::mt19937 rng(11);
    std::vector<std::uint32_t> src(static_cast<std::size_t>(W) * H), dst(src.size());
    for (int alpha = 0; alpha < 256; alpha += 3) {
        Fill(src, dst, rng);
        std::memcpy(s.Dst(), dst.data(), dst.size() * 4);
        const std::uint8_t r = rng() & 255u, g = rng() & 255u, b = rng() & 255u, a = static_cast<std::uint8_t>(alpha);
        SDL_SetRenderDrawColor(renderer, r, g, b, a);
        SDL_RenderFillRect(renderer, nullptr);
        for (int y = 0; y < H; ++y)
            PixelBlend::FillBlendRow(dst.data() + static_cast<std::size_t>(y) * W, W, r, g, b, a);
        EXPECT_EQ(Differing(s.Dst(), dst), 0) << alpha;
    }
    SDL_DestroyRenderer(renderer);
}

}  // namespace
