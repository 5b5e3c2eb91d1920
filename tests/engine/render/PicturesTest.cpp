// Pictures offscreen: SVG icons rasterised at the size they are drawn (once per size), sprites from bytes
// and raw pixels, and a render target shown through a raw image.
#include <cstdint>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/render/PictureSize.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/SvgLibrary.h"
#include "tests/engine/render/OffscreenCanvas.h"

using namespace engine;
using namespace engine::UiFactory;

namespace {

const char* kDisc =
    "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'><circle cx='5' cy='5' r='4' fill='#ff0000'/></svg>";

class Pictures : public OffscreenCanvas {
protected:
    Pictures() : OffscreenCanvas(640, 360) {}
    void TearDown() override
    {
        SvgLibrary::Clear();
        OffscreenCanvas::TearDown();
    }
    // The colour of a pixel of the last frame as 0xRRGGBB.
    static std::uint32_t Pixel(int x, int y) { return ReadFramePixel(x, y).Rgb(); }
    Image* Picture(const std::string& sprite, float x, float y, float size)
    {
        Image* i = CreatePanel(canvas->GetTransform(), sprite, Color::White(), 0.f);
        i->sprite = Sprite::Make(sprite);
        Place(i->GetRectTransform(), x, y, size, size);
        return i;
    }
};

TEST_F(Pictures, AnSvgIconIsRasterisedOncePerSizeItIsDrawnAt)
{
    SvgLibrary::Register("disc", kDisc);
    Picture(SvgLibrary::SpriteId("disc"), 20.f, 20.f, 32.f);
    Picture(SvgLibrary::SpriteId("disc"), 100.f, 20.f, 96.f);
    driver->Step(3);
    Renderer& r = *Display::GetRenderer();
    EXPECT_EQ(r.RasterisedIconCount(), 2);
    // Red inside each disc, background at the corners the circle leaves out.
    EXPECT_EQ(Pixel(36, 36), 0xFF0000u);
    EXPECT_EQ(Pixel(148, 68), 0xFF0000u);
    EXPECT_EQ(Pixel(104, 24), 0x000000u);
    EXPECT_EQ(Pixel(182, 68), 0xFF0000u);  // the large one really is large
    EXPECT_EQ(Pixel(50, 36), 0x000000u);   // and the small one small
    EXPECT_TRUE(r.HasSprite("svg:disc@96x96"));
}

TEST_F(Pictures, SpritesFromBytesRawPixelsAndARenderTarget)
{
    Renderer& r = *Display::GetRenderer();
    ASSERT_TRUE(r.LoadSpriteFromMemory("bytes", kDisc, std::string(kDisc).size()));
    EXPECT_FALSE(r.LoadSpriteFromMemory("junk", "not a picture", 13));
    std::vector<std::uint8_t> green(4 * 4 * 4, 0);
    for (std::size_t i = 0; i < green.size(); i += 4) green[i + 1] = green[i + 3] = 255;
    ASSERT_TRUE(r.SetSpritePixels("raw", 4, 4, green.data()));
    ASSERT_TRUE(r.CreateRenderTarget("target", 64, 64));
    DrawList into;
    into.FillRect({0.f, 0.f, 32.f, 64.f}, Color{0.f, 0.f, 1.f, 1.f});
    into.FillRect({32.f, 0.f, 32.f, 64.f}, Color::White());
    ASSERT_TRUE(r.RenderInto("target", into));
    EXPECT_FALSE(r.RenderInto("raw", into));  // not a target

    Picture("bytes", 20.f, 20.f, 40.f);
    Picture("raw", 100.f, 20.f, 40.f);
    auto* raw = GameObject::Create("Raw", canvas->GetTransform())->AddComponent<RectTransform>();
    RawImage* shown = raw->GetGameObject()->AddComponent<RawImage>();
    shown->texture = "target";
    Place(raw, 200.f, 20.f, 64.f, 64.f);
    driver->Step(3);
    EXPECT_EQ(Pixel(40, 40), 0xFF0000u);
    EXPECT_EQ(Pixel(120, 40), 0x00FF00u);
    EXPECT_EQ(Pixel(210, 50), 0x0000FFu);
    EXPECT_EQ(Pixel(250, 50), 0xFFFFFFu);
    // Half the texture through the UV rectangle: the blue half stretched over the whole image.
    shown->uvRect = {0.f, 0.f, 0.5f, 1.f};
    driver->Step();
    EXPECT_EQ(Pixel(250, 50), 0x0000FFu);
}

// The bytes of a real PNG of the given size, written by the picture library.
std::string PngBytes(int width, int height)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 40, 40, 255));
    std::string bytes;
    std::vector<char> buffer(64 * 1024);
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    IMG_SavePNG_RW(surface, rw, 0);
    bytes.assign(buffer.data(), static_cast<std::size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(surface);
    return bytes;
}

void Put32(std::string& bytes, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((v >> (24 - 8 * i)) & 0xFF);
}

// A baseline JPEG's first segments, up to a frame header naming the size.
std::string JpegHeader(std::uint16_t width, std::uint16_t height)
{
    std::string b = "\xFF\xD8\xFF\xE0";
    b += std::string("\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 16);
    b += std::string("\xFF\xC0\x00\x11\x08", 5);
    b += static_cast<char>(height >> 8);
    b += static_cast<char>(height & 0xFF);
    b += static_cast<char>(width >> 8);
    b += static_cast<char>(width & 0xFF);
    b += std::string(10, '\x01');
    return b;
}

TEST_F(Pictures, APictureIsDecodedOnlyWhenItsHeaderNamesASizeWithinTheLimit)
{
    Renderer& r = *Display::GetRenderer();
    const std::string small = PngBytes(6, 4);
    ASSERT_TRUE(r.LoadSpriteFromMemory("small", small.data(), small.size()));
    EXPECT_EQ(r.SpriteSize("small").x, 6.f);

    // The same picture whose header claims 60000 x 60000 pixels, and a JPEG that claims 30000 x 30000, are refused
    // before anything is decoded; so is a PNG cut before its header.
    std::string huge = small;
    Put32(huge, 16, 60000);
    Put32(huge, 20, 60000);
    const std::string jpeg = JpegHeader(30000, 30000);
    const std::string cut = small.substr(0, 20);
    const struct {
        const char* name;
        const std::string& bytes;
    } refused[] = {{"huge png", huge}, {"huge jpeg", jpeg}, {"cut png", cut}};
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(r.LoadSpriteFromMemory(c.name, c.bytes.data(), c.bytes.size()));
        EXPECT_FALSE(r.HasSprite(c.name));
    }

    const auto measured = ReadPictureSize(jpeg.data(), jpeg.size());
    ASSERT_TRUE(measured.has_value());
    EXPECT_EQ(measured->Width, 30000u);
    const std::string withinLimit = JpegHeader(4096, 4096);
    EXPECT_EQ(ReadPictureSize(withinLimit.data(), withinLimit.size())->Height, 4096u);
}

}  // namespace

namespace {

TEST(DisplayModes, OffscreenListsItsOwnSize)
{
    engine::HeadlessDriver engine;
    ASSERT_TRUE(engine::Display::OpenOffscreen(800, 600));
    EXPECT_EQ(engine::Display::GetDisplayModes(), (std::vector<engine::DisplayMode>{{800, 600, 0}}));
    EXPECT_FALSE(engine::Display::SetFullscreenMode({800, 600, 0}));
    engine::Display::Close();
}

}  // namespace
