// Text through faces shared by their sizes: sizes drawn in turn come out as each alone, a file mapped or streamed
// draws the same, glyph bitmaps let go and rasterised again come out the same, and a line's box holds its glyphs.
#include <gtest/gtest.h>

#include <SDL.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/FontLibrary.h"
#include "engine/render/TextFont.h"

using namespace engine;

namespace {

struct Picture {
    int w = 0, h = 0;
    std::vector<std::uint32_t> pixels;
    bool operator==(const Picture&) const = default;
};

Picture Draw(TextFont& font, const std::string& text)
{
    Picture p;
    SDL_Surface* s = font.Render(text);
    if (!s) return p;
    p.w = s->w;
    p.h = s->h;
    for (int y = 0; y < s->h; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch);
        p.pixels.insert(p.pixels.end(), row, row + s->w);
    }
    SDL_FreeSurface(s);
    return p;
}

std::unique_ptr<FontFile> OpenFace(FontRole role, bool bold = false,
                                   FontFile::Reading reading = FontFile::Reading::Mapped)
{
    std::string path = FontLibrary::FacePath(role, bold, false);
    auto file = FontFile::Open(path, reading);
    EXPECT_NE(file, nullptr) << path;
    return file;
}

const std::vector<std::string> kTexts = {"Generation 14", "VAT Ty Yo", "jfy_ (T) -30\u00b0C", "ffi fl //"};

}  // namespace

// Each size alone is read through a stream: the file read either way draws the same.
TEST(TextFont, SizesOfOneFaceDrawnInTurnComeOutAsEachAlone)
{
    for (FontRole role : {FontRole::UI, FontRole::Symbols}) {
        auto shared = OpenFace(role, true);
        ASSERT_TRUE(shared);
        for (const std::string& text : kTexts) {
            for (int size : {12, 30, 12, 9, 30}) {
                auto alone = OpenFace(role, true, FontFile::Reading::Streamed);
                ASSERT_TRUE(alone);
                TextFont* a = alone->At(size);
                TextFont* b = shared->At(size);
                ASSERT_TRUE(a && b);
                int wa = -1, wb = -2;
                ASSERT_TRUE(a->Width(text, wa));
                ASSERT_TRUE(b->Width(text, wb));
                EXPECT_EQ(wa, wb) << text << " at " << size;
                EXPECT_EQ(Draw(*a, text), Draw(*b, text)) << text << " at " << size;
            }
        }
        EXPECT_EQ(shared->SizeCount(), 3u);
    }
}

// A large size lets its bitmaps go part way through a line; the glyphs rasterised again are the same.
TEST(TextFont, GlyphsLetGoAndRasterisedAgainAreTheSame)
{
    auto file = OpenFace(FontRole::UI);
    ASSERT_TRUE(file);
    TextFont* font = file->At(220);
    const std::string text = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    Picture first = Draw(*font, text);
    Picture again = Draw(*font, text);
    auto fresh = OpenFace(FontRole::UI);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(first, again);
    EXPECT_EQ(first, Draw(*fresh->At(220), text));
}

TEST(TextFont, TheLineBoxHoldsWhatItDraws)
{
    struct Case {
        FontRole role;
        int size;
        std::string text;
        bool inked;
    };
    const std::vector<Case> cases = {
        {FontRole::UI, 14, "Hello, World", true},
        {FontRole::UI, 14, "   ", false},      // spaces alone keep the width of their advances
        {FontRole::Symbols, 12, "jjj", true},  // descends below the face's box: the line grows
        {FontRole::UI, 40, "j\u0301f", true},  // a mark stacked over a glyph
        {FontRole::Mono, 11, "[i] = 0;", true},
    };
    for (const Case& c : cases) {
        auto file = OpenFace(c.role);
        ASSERT_TRUE(file);
        TextFont* font = file->At(c.size);
        int width = -1;
        ASSERT_TRUE(font->Width(c.text, width));
        Picture p = Draw(*font, c.text);
        EXPECT_EQ(p.w, width) << c.text;
        EXPECT_GE(p.h, font->Height()) << c.text;
        // Blended white: every pixel is white, its coverage in the alpha channel.
        bool inked = false;
        for (std::uint32_t px : p.pixels) {
            EXPECT_EQ(px & 0xFFFFFFu, 0xFFFFFFu);
            inked |= (px >> 24) != 0;
        }
        EXPECT_EQ(inked, c.inked) << c.text;
    }
    auto symbols = OpenFace(FontRole::Symbols);
    ASSERT_TRUE(symbols);
    TextFont* font = symbols->At(12);
    EXPECT_GT(Draw(*font, "j").h, font->Height());
    int width = -1;
    EXPECT_TRUE(font->Width("", width));
    EXPECT_EQ(width, 0);
    EXPECT_EQ(Draw(*font, "").w, 0);
}

TEST(TextFont, OnlyARegularFileIsOpenedAsAFace)
{
    // The font folder can come from the environment: a folder, a FIFO (whose open must not wait for a writer) and a
    // file that is no font are refused.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "solwend-font-kinds";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string fifo = (dir / "face.ttf").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::ofstream((dir / "text.ttf").string()) << "not a font";
    for (auto reading : {FontFile::Reading::Mapped, FontFile::Reading::Streamed}) {
        EXPECT_EQ(FontFile::Open(dir.string(), reading), nullptr) << "a folder";
        EXPECT_EQ(FontFile::Open(fifo, reading), nullptr) << "a FIFO";
        EXPECT_EQ(FontFile::Open((dir / "text.ttf").string(), reading), nullptr) << "a file that is no font";
    }
    std::filesystem::remove_all(dir);
}
