// Shaped masks offscreen: children drawn through a layer keep only the pixels the mask graphic's alpha
// covers (a disc, a picture with a transparent half, masks inside masks), and unchanged layers are not made
// again.
#include <cstdint>
#include <vector>

#include "engine/render/MaskCompositor.h"
#include "engine/render/Renderer.h"
#include "engine/ui/ShapeMask.h"
#include "tests/engine/render/OffscreenCanvas.h"

using namespace engine;
using namespace engine::UiFactory;

namespace {

class ShapeMasks : public OffscreenCanvas {
protected:
    static FramePixel At(int x, int y) { return ReadFramePixel(x, y); }
    // A box with its top left at (x, y) from its parent's top left.
    Image* Box(Transform* parent, float x, float y, float w, float h, Color c)
    {
        Image* i = CreatePanel(parent, "Box", c, 0.f);
        Place(i->GetRectTransform(), x, y, w, h);
        return i;
    }
    // A mask of the given shape over 300x300 at (x, y), holding a red square that fills it.
    Image* RoundMask(float x, float y, Image** fill = nullptr, bool show = false)
    {
        Image* m = Box(canvas->GetTransform(), x, y, 300.f, 300.f, Color::White());
        m->shape = Image::Shape::Circle;
        m->GetGameObject()->AddComponent<ShapeMask>()->showMaskGraphic = show;
        Image* f = Box(m->GetTransform(), 0.f, 0.f, 300.f, 300.f, Color{1.f, 0.f, 0.f, 1.f});
        if (fill) *fill = f;
        return m;
    }
};

TEST_F(ShapeMasks, ARoundMaskKeepsOnlyTheDisc)
{
    RoundMask(100.f, 100.f);
    driver->Step(2);
    EXPECT_GT(At(250, 250).r, 240);  // centre
    EXPECT_GT(At(250, 110).r, 240);  // just inside the top of the disc
    EXPECT_GT(At(390, 250).r, 240);  // just inside its right
    for (auto [x, y] : {std::pair{105, 105}, {395, 105}, {105, 395}, {395, 395}}) {
        FramePixel c = At(x, y);  // the square's corners lie outside the disc
        EXPECT_EQ(c.r + c.g + c.b, 0) << x << "," << y;
    }
    EXPECT_EQ(At(450, 250).r, 0);  // beyond the mask
}

TEST_F(ShapeMasks, TheMaskGraphicShowsUnderTheChildrenWhenAsked)
{
    Image* fill = nullptr;
    RoundMask(100.f, 100.f, &fill, true);
    fill->GetRectTransform()->SetSizeDelta({150.f, 300.f});  // the left half only
    driver->Step(2);
    FramePixel left = At(200, 250), right = At(330, 250);
    EXPECT_GT(left.r, 240);
    EXPECT_LT(left.g, 10);
    EXPECT_GT(right.g, 240);  // the white disc beside the red
    EXPECT_EQ(At(105, 105).g, 0);
}

TEST_F(ShapeMasks, APicturesAlphaIsTheShape)
{
    // 4x1 picture: transparent, half, opaque, opaque; stretched over 400 pixels.
    std::vector<std::uint8_t> px = {255, 255, 255, 0, 255, 255, 255, 128, 255, 255, 255, 255, 255, 255, 255, 255};
    ASSERT_TRUE(Display::GetRenderer()->SetSpritePixels("test-mask", 4, 1, px.data()));
    Image* m = Box(canvas->GetTransform(), 100.f, 100.f, 400.f, 100.f, Color::White());
    m->sprite = Sprite::Make("test-mask", {4.f, 1.f});
    m->GetGameObject()->AddComponent<ShapeMask>()->showMaskGraphic = false;
    Box(m->GetTransform(), 0.f, 0.f, 400.f, 100.f, Color{0.f, 0.f, 1.f, 1.f});
    driver->Step(2);
    EXPECT_LT(At(110, 150).b, 20);         // the transparent quarter
    EXPECT_NEAR(At(250, 150).b, 128, 30);  // the half-covered quarter, blended over black
    EXPECT_GT(At(350, 150).b, 240);
    EXPECT_GT(At(490, 150).b, 240);
}

TEST_F(ShapeMasks, AChangeInsideANestedMaskReachesTheScreen)
{
    Image* outer = Box(canvas->GetTransform(), 100.f, 100.f, 400.f, 400.f, Color::White());
    outer->shape = Image::Shape::Circle;
    outer->GetGameObject()->AddComponent<ShapeMask>()->showMaskGraphic = false;
    Image* inner = Box(outer->GetTransform(), 50.f, 50.f, 300.f, 300.f, Color::White());
    inner->shape = Image::Shape::Circle;
    inner->GetGameObject()->AddComponent<ShapeMask>()->showMaskGraphic = false;
    Image* fill = Box(inner->GetTransform(), 0.f, 0.f, 300.f, 300.f, Color{1.f, 0.f, 0.f, 1.f});
    driver->Step(2);
    EXPECT_GT(At(300, 300).r, 240);
    EXPECT_EQ(At(160, 160).r, 0);  // inside the outer disc, outside the inner one
    fill->color = Color{0.f, 1.f, 0.f, 1.f};
    driver->Step(1);
    EXPECT_GT(At(300, 300).g, 240);
    EXPECT_LT(At(300, 300).r, 10);
}

TEST_F(ShapeMasks, UnchangedLayersAreNotMadeAgain)
{
    Renderer& r = *Display::GetRenderer();
    MaskLayers::BeginFrame();
    MaskLayer* layer = MaskLayers::Add({10.f, 10.f, 100.f, 100.f});
    ASSERT_NE(layer, nullptr);
    layer->content.FillRect({10.f, 10.f, 100.f, 100.f}, Color{1.f, 0.f, 0.f, 1.f});
    layer->shape.FillRect({10.f, 10.f, 50.f, 100.f}, Color::White());
    EXPECT_EQ(MaskLayers::Add({2000.f, 10.f, 100.f, 100.f}), nullptr);  // wholly off screen
    MaskCompositor compositor;
    compositor.Compose(r, MaskLayers::Frame(), 1280, 720);
    EXPECT_EQ(compositor.LastComposed(), 1);
    compositor.Compose(r, MaskLayers::Frame(), 1280, 720);
    EXPECT_EQ(compositor.LastComposed(), 0);
    layer->content.Clear();
    layer->content.FillRect({10.f, 10.f, 100.f, 100.f}, Color{0.f, 1.f, 0.f, 1.f});
    compositor.Compose(r, MaskLayers::Frame(), 1280, 720);
    EXPECT_EQ(compositor.LastComposed(), 1);
    // The picture: the left half green, the right half clear.
    std::vector<std::uint8_t> px;
    ASSERT_TRUE(r.CreateRenderTarget("probe", 100, 100));
    DrawList show;
    show.Sprite(layer->sprite, {0.f, 0.f, 100.f, 100.f}, Color::White());
    ASSERT_TRUE(r.RenderInto("probe", show));
    ASSERT_TRUE(r.ReadTargetPixels("probe", {0.f, 0.f, 100.f, 100.f}, px));
    EXPECT_EQ(px[(50 * 100 + 20) * 4 + 1], 255);
    EXPECT_EQ(px[(50 * 100 + 20) * 4 + 3], 255);
    EXPECT_EQ(px[(50 * 100 + 80) * 4 + 3], 0);
}

}  // namespace
