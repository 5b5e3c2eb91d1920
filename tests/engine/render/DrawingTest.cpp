// Turned and shaded drawing offscreen: rotation about the pivot (nested turns compose), gradients and
// per-vertex colour, checked by the colours of regions of the frame.
#include "engine/render/Renderer.h"
#include "tests/engine/render/OffscreenCanvas.h"

using namespace engine;
using namespace engine::UiFactory;

namespace {

class Drawing : public OffscreenCanvas {
protected:
    static FramePixel At(int x, int y) { return ReadFramePixel(x, y); }
    // A box centred at (cx, cy) from its parent's top left, pivot at its centre.
    Image* Box(Transform* parent, float cx, float cy, float w, float h, Color c)
    {
        Image* i = CreatePanel(parent, "Box", c, 0.f);
        RectTransform* r = i->GetRectTransform();
        r->SetAnchors({0.f, 1.f}, {0.f, 1.f});
        r->SetPivot({0.5f, 0.5f});
        r->SetAnchoredPosition({cx, -cy});
        r->SetSizeDelta({w, h});
        return i;
    }
};

TEST_F(Drawing, RotationTurnsAnObjectAndItsChildrenAboutItsPivot)
{
    Image* bar = Box(canvas->GetTransform(), 300.f, 360.f, 200.f, 40.f, Color{1.f, 0.f, 0.f, 1.f});
    bar->GetRectTransform()->SetLocalRotation(90.f);
    // A child to the right of its turned parent ends up above it: turns are counter-clockwise as seen.
    Image* arm = Box(canvas->GetTransform(), 900.f, 360.f, 40.f, 40.f, Color{0.f, 1.f, 0.f, 1.f});
    Image* hand =
        Box(arm->GetTransform(), 120.f, 20.f, 20.f, 20.f, Color{0.f, 0.f, 1.f, 1.f});  // 100 right of the arm's centre
    arm->GetRectTransform()->SetLocalRotation(90.f);
    hand->GetRectTransform()->SetLocalRotation(45.f);
    Text* label = CreateText(canvas->GetTransform(), "TURNED TEXT", 28, Color::White(), TextAnchor::MiddleCenter);
    Place(label->GetRectTransform(), 500.f, 340.f, 240.f, 40.f);
    label->GetRectTransform()->SetPivot({0.5f, 0.5f});
    label->GetRectTransform()->SetAnchoredPosition({620.f, -360.f});
    label->GetRectTransform()->SetLocalRotation(-90.f);
    driver->Step(2);

    EXPECT_GT(At(300, 280).r, 200);  // the bar now stands upright
    EXPECT_GT(At(300, 440).r, 200);
    EXPECT_LT(At(380, 360).r, 50);   // and no longer lies across
    EXPECT_GT(At(900, 260).b, 200);  // the hand went from the right to above
    EXPECT_LT(At(1000, 360).b, 50);
    // The label runs down the screen: lit pixels in a tall narrow column, none along its unturned line.
    int column = 0, row = 0;
    for (int y = 240; y < 480; ++y)
        for (int x = 600; x < 640; ++x) column += At(x, y).r > 128;
    for (int x = 510; x < 590; ++x)
        for (int y = 350; y < 370; ++y) row += At(x, y).r > 128;
    EXPECT_GT(column, 100);
    EXPECT_EQ(row, 0);
}

TEST_F(Drawing, GradientsShadeAcrossTheShape)
{
    Image* down = Box(canvas->GetTransform(), 200.f, 360.f, 200.f, 200.f, Color{1.f, 0.f, 0.f, 1.f});
    down->gradient = Image::Gradient::Vertical;
    down->gradientColor = Color{0.f, 0.f, 1.f, 1.f};
    Image* disc = Box(canvas->GetTransform(), 640.f, 360.f, 300.f, 300.f, Color::White());
    disc->shape = Image::Shape::Circle;
    disc->gradient = Image::Gradient::Radial;
    disc->gradientColor = Color::Black();
    Image* across = Box(canvas->GetTransform(), 1040.f, 360.f, 200.f, 100.f, Color{0.f, 1.f, 0.f, 1.f});
    across->shape = Image::Shape::RoundedRectangle;
    across->gradient = Image::Gradient::Horizontal;
    across->gradientColor = Color{1.f, 0.f, 1.f, 1.f};
    driver->Step(2);

    FramePixel top = At(200, 265), middle = At(200, 360), bottom = At(200, 455);
    EXPECT_GT(top.r, 230);
    EXPECT_LT(top.b, 25);
    EXPECT_GT(bottom.b, 230);
    EXPECT_LT(bottom.r, 25);
    EXPECT_NEAR(middle.r, 128, 20);
    EXPECT_NEAR(middle.b, 128, 20);
    EXPECT_GT(At(640, 360).g, 240);  // white at the centre
    EXPECT_NEAR(At(640, 285).g, 128, 20);
    EXPECT_LT(At(640, 215).g, 30);  // dark at the rim
    EXPECT_EQ(At(495, 215).g, 0);   // outside the disc
    EXPECT_GT(At(950, 360).g, 200);
    EXPECT_GT(At(1130, 360).r, 200);
    EXPECT_LT(At(1130, 360).g, 50);
}

TEST_F(Drawing, MeshesTakeAColourPerPoint)
{
    DrawList list;
    list.Mesh({{100.f, 100.f}, {300.f, 100.f}, {100.f, 300.f}},
              {Color{1.f, 0.f, 0.f, 1.f}, Color{0.f, 1.f, 0.f, 1.f}, Color{0.f, 0.f, 1.f, 1.f}});
    Renderer& r = *Display::GetRenderer();
    r.Clear(Color::Black());
    r.Execute(list);
    EXPECT_GT(At(105, 105).r, 220);
    EXPECT_GT(At(290, 104).g, 200);
    EXPECT_GT(At(104, 290).b, 200);
    EXPECT_EQ(At(290, 290).r + At(290, 290).g + At(290, 290).b, 0);  // beyond the triangle's long side
}

TEST_F(Drawing, ARoundedFillAtAFractionOfAPixelLeavesNoRowUnpainted)
{
    // A plate placed by a screen scaled one and a half times: its corners and its body meet between pixels.
    Renderer& r = *Display::GetRenderer();
    for (const float y : {100.5f, 200.25f, 300.75f}) {
        DrawList list;
        list.FillRoundedRect({200.5f, y, 600.f, 34.5f}, 12.f, Color::White());
        r.Clear(Color::Black());
        r.Execute(list);
        for (int row = static_cast<int>(y) + 1; row < static_cast<int>(y + 34.5f); ++row)
            EXPECT_GT(At(500, row).r, 200) << "row " << row << " of the plate at " << y;
        EXPECT_EQ(At(500, static_cast<int>(y) + 37).r, 0);  // nothing below it
    }
}

}  // namespace
