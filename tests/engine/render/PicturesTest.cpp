// Pictures offscreen: SVG icons rasterised at the size they are drawn (once per size), sprites from bytes
// and raw pixels, and a render target shown through a raw image.
#include <cstdint>
#include <string>
#include <vector>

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
