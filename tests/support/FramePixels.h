// Reads pixels of the frame last drawn by the program's offscreen renderer.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "engine/render/Display.h"
#include "engine/render/Renderer.h"

struct FramePixel {
    int r = 0, g = 0, b = 0;
    std::uint32_t Rgb() const { return static_cast<std::uint32_t>((r << 16) | (g << 8) | b); }
};

inline FramePixel ReadFramePixel(int x, int y)
{
    std::uint8_t p[4] = {};
    SDL_Rect r{x, y, 1, 1};
    SDL_RenderReadPixels(engine::Display::GetRenderer()->GetSdlRenderer(), &r, SDL_PIXELFORMAT_RGBA32, p, 4);
    return {p[0], p[1], p[2]};
}
