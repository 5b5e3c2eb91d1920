// The offscreen renderer: the gallery drawn to PNG files, before and after scripted input.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/render/Screenshot.h"

namespace {

struct Pixels {
    SDL_Surface* s = nullptr;
    explicit Pixels(const std::string& path)
    {
        SDL_Surface* raw = IMG_Load(path.c_str());
        if (raw) {
            s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(raw);
        }
    }
    ~Pixels()
    {
        if (s) SDL_FreeSurface(s);
    }
    Uint32 At(int x, int y) const { return static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x]; }
};

// Share of pixels that differ inside a rectangle.
double Changed(const Pixels& a, const Pixels& b, int x0, int y0, int w, int h)
{
    int n = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) n += a.At(x, y) != b.At(x, y);
    return static_cast<double>(n) / (w * h);
}

TEST(OffscreenRender, GalleryBeforeAndAfterScriptedInput)
{
    // A folder of this process's own: the program's shuffled run draws the same pictures at the same time.
    const std::filesystem::path dir =
        std::filesystem::path(std::getenv("SOLWEND_DATA_DIR") ? std::getenv("SOLWEND_DATA_DIR") : "/tmp") /
        ("offscreen-render-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string path = (dir / "gallery.png").string();
    ASSERT_EQ(engine::RunScreenshot(path), 0);
    EXPECT_EQ(engine::AfterPath(path), (dir / "gallery-after.png").string());
    Pixels before(path), after(engine::AfterPath(path));
    ASSERT_NE(before.s, nullptr);
    ASSERT_NE(after.s, nullptr);
    EXPECT_EQ(before.s->w, 1280);
    EXPECT_EQ(before.s->h, 720);
    // Something is drawn everywhere: the page is not one flat colour.
    int distinct = 0;
    for (int x = 0; x < 1280; x += 40) distinct += before.At(x, 150) != before.At(0, 150);
    EXPECT_GT(distinct, 10);
    // The title bar is untouched; the click count, slider, list, input field and opened dropdown changed.
    EXPECT_EQ(Changed(before, after, 0, 0, 1280, 56), 0.0);
    EXPECT_GT(Changed(before, after, 236, 128, 60, 40), 0.01);   // "Clicks: 2"
    EXPECT_GT(Changed(before, after, 140, 300, 240, 28), 0.01);  // slider handle and fill
    EXPECT_GT(Changed(before, after, 440, 130, 340, 540), 0.1);  // scrolled rows
    EXPECT_GT(Changed(before, after, 120, 382, 260, 36), 0.02);  // typed name
    EXPECT_GT(Changed(before, after, 120, 470, 260, 100), 0.2);  // the open list
}

TEST(OffscreenRender, AfterPathKeepsFoldersAndExtensions)
{
    EXPECT_EQ(engine::AfterPath("a/b.c/out"), "a/b.c/out-after");
    EXPECT_EQ(engine::AfterPath("shot.png"), "shot-after.png");
}

}  // namespace
