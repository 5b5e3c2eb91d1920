// Offscreen frames drawn again only where they changed: after each change to a list of commands, the frame drawn
// over the last one must equal the same list drawn whole, and only the changed parts are drawn again.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/render/FrameDamage.h"
#include "engine/render/Renderer.h"
#include "engine/render/Startup.h"
#include "engine/ui/Tween.h"

using namespace engine;

namespace {

constexpr int W = 320, H = 240;

// A list holding the commands as they are.
DrawList Of(const std::vector<DrawCommand>& commands)
{
    DrawList l;
    for (const DrawCommand& c : commands) {
        if (c.kind == DrawCommand::Kind::PushClip) l.PushClip(c.rect);
        else if (c.kind == DrawCommand::Kind::PopClip) l.PopClip();
        else {
            l.FillRect({}, {});
            const_cast<DrawCommand&>(l.Commands().back()) = c;
        }
    }
    return l;
}

class FrameDamageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Input::Reset();
        driver = std::make_unique<HeadlessDriver>();
        ASSERT_TRUE(StartOffscreenPresentation(W, H));
        Display::BackgroundColor() = Color::FromBytes(10, 20, 30);
        Display::SetWorldPass([this](DrawList& out) { out = list; });
        std::vector<std::uint8_t> red(16 * 16 * 4, 0);
        for (std::size_t p = 0; p < red.size(); p += 4) red[p] = red[p + 3] = 255;
        ASSERT_TRUE(Display::GetRenderer()->SetSpritePixels("test/square", 16, 16, red.data()));
    }
    void TearDown() override
    {
        Display::SetWorldPass(nullptr);
        TweenManager::KillAll();
        Display::Close();
        driver.reset();
    }
    static std::vector<std::uint8_t> Frame()
    {
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(W) * H * 4);
        SDL_RenderReadPixels(Display::GetRenderer()->GetSdlRenderer(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                             W * 4);
        return pixels;
    }
    // Draws the list whole writing straight into the screen, then whole again through the renderer's own blits
    // (told nothing of its screen), and answers how many bytes of the two frames differ.
    static std::size_t DifferFromBlitted()
    {
        Display::Invalidate();
        Display::RenderFrame();
        const std::vector<std::uint8_t> direct = Frame();
        Renderer* renderer = Display::GetRenderer();
        renderer->SetOutputFormat(0);
        Display::Invalidate();
        Display::RenderFrame();
        const std::vector<std::uint8_t> blitted = Frame();
        renderer->SetOutputFormat(SDL_PIXELFORMAT_ARGB8888);
        std::size_t differing = 0;
        for (std::size_t i = 0; i < direct.size(); ++i) differing += direct[i] != blitted[i];
        return differing;
    }
    // Draws the list over the last frame, then whole, and compares; answers the pixels drawn the first time.
    long DrawAndCompare(const std::string& what)
    {
        Display::RenderFrame();
        const long repainted = Display::LastRepaintedPixels();
        const std::vector<std::uint8_t> over = Frame();
        Display::Invalidate();
        Display::RenderFrame();
        const std::vector<std::uint8_t> whole = Frame();
        std::size_t differing = 0;
        for (std::size_t i = 0; i < over.size(); i += 4)
            differing += over[i] != whole[i] || over[i + 1] != whole[i + 1] || over[i + 2] != whole[i + 2];
        EXPECT_EQ(differing, 0u) << what;
        // The next frame is drawn over this whole one.
        return repainted;
    }
    // A screen of rows: a panel, a label and a mark per row, the middle rows in a clipped area.
    void Rows(int count)
    {
        list.Clear();
        list.FillRect({0.f, 0.f, float(W), 20.f}, Color::FromBytes(60, 70, 90));
        list.Text("Header", {4.f, 2.f}, 14, Color::White());
        for (int r = 0; r < count; ++r) {
            if (r == 2) list.PushClip({0.f, 60.f, float(W), 120.f});
            const float y = 24.f + 22.f * float(r);
            list.FillRoundedRect({4.f, y, 200.f, 20.f}, 4.f, Color::FromBytes(40, 50, 70));
            list.Text("Row " + std::to_string(r), {8.f, y + 2.f}, 13, Color::FromBytes(230, 230, 200));
            list.FillPolygon({{220.f, y}, {236.f, y + 10.f}, {220.f, y + 20.f}}, Color::FromBytes(200, 120, 40, 200));
            if (r == count - 2 || r == count - 1) list.PopClip();
        }
        list.Sprite("test/square", {280.f, 200.f, 16.f, 16.f}, Color::White());
    }
    std::unique_ptr<HeadlessDriver> driver;
    DrawList list;
};

// One command changed, one added, one removed, two far apart, a command moved out of a clip, a sprite replaced
// and nothing changed: each frame drawn over the last equals the frame drawn whole, and draws only a part.
TEST_F(FrameDamageTest, EachChangeIsDrawnAgainAloneAndTheFrameEqualsOneDrawnWhole)
{
    Rows(8);
    DrawAndCompare("first");
    struct Step {
        const char* what;
        std::function<void(DrawList&)> change;
        long most;  // pixels at most drawn again
    };
    auto edit = [](DrawList& l, const std::function<void(std::vector<DrawCommand>&)>& f) {
        std::vector<DrawCommand> commands = l.Commands();
        f(commands);
        l = Of(commands);
    };
    const std::vector<Step> steps = {
        {"a label changed", [&](DrawList& l) { edit(l, [](std::vector<DrawCommand>& c) { c[1].text = "Header 2"; }); },
         80 * 40},
        {"a row's label changed and the sprite moved",
         [&](DrawList& l) {
             edit(l, [](std::vector<DrawCommand>& c) {
                 for (DrawCommand& d : c)
                     if (d.text == "Row 0") d.text = "Row zero";
                 c.back().rect.x = 250.f;
             });
         },
         2 * 100 * 40},
        {"a row added inside the clip",
         [&](DrawList& l) {
             edit(l, [](std::vector<DrawCommand>& c) {
                 DrawCommand extra;
                 extra.kind = DrawCommand::Kind::Rect;
                 extra.rect = {100.f, 100.f, 40.f, 10.f};
                 extra.color = Color::FromBytes(0, 200, 0);
                 c.insert(c.begin() + 12, extra);
             });
         },
         60 * 30},
        {"a row removed", [&](DrawList& l) { edit(l, [](std::vector<DrawCommand>& c) { c.erase(c.begin() + 5); }); },
         240 * 30},
        {"a command moved out of the clip",
         [&](DrawList& l) {
             edit(l, [](std::vector<DrawCommand>& c) {
                 for (std::size_t i = 0; i < c.size(); ++i)
                     if (c[i].kind == DrawCommand::Kind::PopClip) {
                         std::swap(c[i], c[i - 1]);
                         break;
                     }
             });
         },
         W * 40},
        {"nothing changed", [](DrawList&) {}, 0},
    };
    for (const Step& step : steps) {
        step.change(list);
        EXPECT_LE(DrawAndCompare(step.what), step.most) << step.what;
    }
    // The same command draws a replaced picture.
    std::vector<std::uint8_t> blue(16 * 16 * 4, 0);
    for (std::size_t p = 0; p < blue.size(); p += 4) blue[p + 2] = blue[p + 3] = 255;
    ASSERT_TRUE(Display::GetRenderer()->SetSpritePixels("test/square", 16, 16, blue.data()));
    const long repainted = DrawAndCompare("the sprite replaced");
    EXPECT_GT(repainted, 0);
    EXPECT_LE(repainted, 30 * 30);
}

// Random edits of a busy list, frame after frame: every frame drawn over the last equals the one drawn whole.
TEST_F(FrameDamageTest, RandomEditsFrameAfterFrameAlwaysGiveTheWholeFrame)
{
    std::mt19937 random(7);
    Rows(9);
    DrawAndCompare("first");
    for (int frame = 0; frame < 40; ++frame) {
        std::vector<DrawCommand> commands = list.Commands();
        const int edits = 1 + static_cast<int>(random() % 3);
        for (int e = 0; e < edits; ++e) {
            const std::size_t at = random() % commands.size();
            DrawCommand& c = commands[at];
            if (c.kind == DrawCommand::Kind::PushClip || c.kind == DrawCommand::Kind::PopClip) continue;
            switch (random() % 4) {
            case 0: c.rect.x += static_cast<float>(static_cast<int>(random() % 21) - 10); break;
            case 1: c.color = Color::FromBytes(random() % 256, random() % 256, random() % 256); break;
            case 2: commands.insert(commands.begin() + static_cast<std::ptrdiff_t>(at), c); break;
            default: commands.erase(commands.begin() + static_cast<std::ptrdiff_t>(at)); break;
            }
        }
        list = Of(commands);
        DrawAndCompare("frame " + std::to_string(frame));
    }
}

// A glow (an outline) pulsing around a seat's panel is drawn again only along its band, and under a later opaque
// window only where it shows past the window's edge; each frame drawn over the last equals the frame drawn whole.
TEST_F(FrameDamageTest, AnOutlineIsDrawnAgainAlongItsBandAndNotUnderALaterOpaqueFill)
{
    auto scene = [&](std::uint8_t glow, bool window) {
        list.Clear();
        list.FillRect({0.f, 0.f, float(W), float(H)}, Color::FromBytes(40, 44, 60));
        list.FillRoundedRect({22.f, 42.f, 196.f, 96.f}, 8.f, Color::FromBytes(58, 66, 86));
        list.Text("Seat 2", {40.f, 60.f}, 13, Color::White());
        list.OutlineRect({20.f, 40.f, 200.f, 100.f}, 3.f, Color::FromBytes(86, 156, 255, glow), 10.f);
        if (window) list.FillRoundedRect({0.f, 20.f, 214.f, 150.f}, 6.f, Color::FromBytes(30, 34, 48));
    };
    scene(40, false);
    DrawAndCompare("first");
    scene(60, false);
    const long band = DrawAndCompare("the glow brighter");
    EXPECT_GT(band, 0);
    EXPECT_LE(band, 210 * 110 - 170 * 70 + 4 * 220) << "the band, not the box";
    scene(60, true);
    DrawAndCompare("the window opened");
    scene(90, true);
    const long sliver = DrawAndCompare("the glow brighter under the window");
    EXPECT_GT(sliver, 0);
    EXPECT_LE(sliver, 14 * 112) << "only past the window's edge";
}

// Random edits of panels, outlines and labels under and over opaque windows, frame after frame: every frame drawn
// over the last equals the one drawn whole.
TEST_F(FrameDamageTest, RandomEditsAroundOpaqueWindowsAlwaysGiveTheWholeFrame)
{
    std::mt19937 random(11);
    list.Clear();
    list.FillRect({0.f, 0.f, float(W), float(H)}, Color::FromBytes(40, 44, 60));
    for (int k = 0; k < 6; ++k) {
        const float x = 10.f + 50.f * float(k), y = 15.f + 30.f * float(k % 3);
        list.FillRoundedRect({x, y, 90.f, 80.f}, 6.f, Color::FromBytes(58, 66, 86));
        list.OutlineRect({x - 2.f, y - 2.f, 94.f, 84.f}, 2.f + float(k % 3), Color::FromBytes(86, 156, 255, 90), 8.f);
        list.Text("Label " + std::to_string(k), {x + 4.f, y + 4.f}, 12, Color::White());
        if (k % 2 == 1) list.FillRoundedRect({x - 30.f, y + 20.f, 110.f, 90.f}, 4.f, Color::FromBytes(30, 34, 48));
        if (k == 3) list.PushClip({0.f, 40.f, float(W), 150.f});
        if (k == 4) list.PopClip();
    }
    DrawAndCompare("first");
    for (int frame = 0; frame < 60; ++frame) {
        std::vector<DrawCommand> commands = list.Commands();
        const int edits = 1 + static_cast<int>(random() % 3);
        for (int e = 0; e < edits; ++e) {
            const std::size_t at = 1 + random() % (commands.size() - 1);
            DrawCommand& c = commands[at];
            if (c.kind == DrawCommand::Kind::PushClip || c.kind == DrawCommand::Kind::PopClip) continue;
            switch (random() % 5) {
            case 0: c.rect.x += static_cast<float>(static_cast<int>(random() % 21) - 10); break;
            case 1: c.color = c.color.WithAlpha(static_cast<float>(random() % 256) / 255.f); break;
            case 2: c.thickness = 1.f + static_cast<float>(random() % 4); break;
            case 3: commands.insert(commands.begin() + static_cast<std::ptrdiff_t>(at), c); break;
            default: commands.erase(commands.begin() + static_cast<std::ptrdiff_t>(at)); break;
            }
        }
        list = Of(commands);
        DrawAndCompare("frame " + std::to_string(frame));
    }
}

// Opaque polygons, lines, outlines, turned panels and underlines are written straight onto the screen: the frame has
// the pixels they give blended (as a renderer told nothing of its screen draws them).
TEST_F(FrameDamageTest, OpaqueShapesWrittenDirectlyDrawTheirBlendedPixels)
{
    list.Clear();
    list.GradientRect({0.f, 0.f, float(W), float(H)}, Color::FromBytes(30, 40, 90), Color::FromBytes(90, 30, 60));
    list.FillRect({30.f, 30.f, 120.f, 80.f}, Color::FromBytes(200, 60, 60, 120));
    list.FillPolygon(DrawList::Hexagon({80.3f, 70.6f}, 41.f), Color::FromBytes(60, 200, 90));
    list.FillPolygon({{150.f, 20.f}, {300.f, 60.f}, {170.f, 200.f}}, Color::FromBytes(240, 220, 40));
    list.Polyline({{10.f, 200.f}, {90.f, 150.5f}, {160.f, 230.f}, {310.f, 140.f}}, 3.f,
                  Color::FromBytes(250, 250, 250));
    list.Line({20.f, 120.f}, {300.f, 120.f}, 2.f, Color::FromBytes(10, 10, 10));
    list.OutlineRect({40.5f, 140.f, 110.f, 60.f}, 3.f, Color::FromBytes(86, 156, 255), 10.f);
    list.OutlineRect({200.f, 150.f, 90.f, 70.f}, 2.f, Color::FromBytes(255, 128, 0));
    const std::size_t turned = list.Size();
    list.FillRoundedRect({200.f, 30.f, 80.f, 40.f}, 6.f, Color::FromBytes(20, 180, 200));
    list.OutlineRect({200.f, 80.f, 80.f, 40.f}, 2.f, Color::FromBytes(20, 180, 200), 6.f);
    list.Rotate(turned, 17.f, {240.f, 75.f});
    list.Text("Underlined", {60.f, 210.f}, 14, Color::White(), false, false, true);
    list.FillPolygon({{250.f, 180.f}, {310.f, 230.f}, {240.f, 235.f}}, Color::FromBytes(240, 220, 40, 128));
    EXPECT_EQ(DifferFromBlitted(), 0u);
}

// Polygons, strokes and turned panels of one colour are drawn on the screen in memory from the runs of pixels kept of
// them, their colour given at each copy: translucent ones blend every triangle over a pixel as the renderer does
// (twice where a stroke's segments overlap), clipped or not, and a shape moved by whole pixels or given another
// colour is not found again; one drawn once is drawn by the renderer. Those the renderer might draw otherwise (past the
// screen's corner, an upright line) are drawn by it.
TEST_F(FrameDamageTest, PolygonsAndStrokesDrawnFromTheirRunsHaveTheRenderersPixels)
{
    Renderer* renderer = Display::GetRenderer();
    auto scene = [&](float shift, std::uint8_t alpha) {
        list.Clear();
        list.GradientRect({0.f, 0.f, float(W), float(H)}, Color::FromBytes(30, 40, 90), Color::FromBytes(90, 30, 60));
        list.FillPolygon(DrawList::Hexagon({80.3f + shift, 70.6f}, 41.f), Color::FromBytes(60, 200, 90, alpha));
        list.FillPolygon(DrawList::Hexagon({90.7f + shift, 90.2f}, 30.f), Color::FromBytes(250, 250, 250));
        list.Polyline({{70.f + shift, 200.f}, {90.f + shift, 150.5f}, {160.f + shift, 230.f}, {230.f + shift, 140.f}},
                      7.f, Color::FromBytes(250, 200, 20, alpha));
        list.OutlinePolygon(DrawList::Hexagon({200.4f + shift, 60.f}, 35.f), 5.f, Color::FromBytes(20, 90, 250, 140));
        const std::size_t turned = list.Size();
        list.FillRoundedRect({200.f, 110.f, 80.f, 40.f}, 6.f, Color::FromBytes(20, 180, 200, alpha));
        list.Rotate(turned, 17.f, {240.f, 130.f});
        list.PushClip({60.5f, 40.f, 50.f, 45.3f});
        list.FillPolygon(DrawList::Hexagon({90.f, 60.f}, 38.f), Color::FromBytes(200, 40, 40, 100));
        list.PopClip();
        list.FillPolygon(DrawList::Hexagon({5.f, 200.f}, 30.f), Color::FromBytes(200, 40, 200, 100));
        list.Line({20.f, 120.f}, {300.f, 120.f}, 4.f, Color::FromBytes(10, 200, 10, 90));
    };
    // Each scene is drawn whole twice: a shape's pixels are found when it is drawn again.
    auto compare = [&](const std::string& what) {
        Display::Invalidate();
        Display::RenderFrame();
        EXPECT_EQ(DifferFromBlitted(), 0u) << what;
    };
    const long before = renderer->RasterisedFlatCount();
    scene(0.f, 120);
    compare("first");
    const long found = renderer->RasterisedFlatCount();
    EXPECT_EQ(found - before, 5);  // not the outlined hexagon: two of its sides are upright
    scene(0.f, 200);
    compare("another alpha");
    scene(3.f, 255);
    compare("moved, opaque");
    EXPECT_EQ(renderer->RasterisedFlatCount(), found);
    scene(0.5f, 60);
    Display::Invalidate();
    Display::RenderFrame();
    EXPECT_EQ(renderer->RasterisedFlatCount(), found) << "drawn once";
    compare("moved by half a pixel");
    EXPECT_GT(renderer->RasterisedFlatCount(), found);
}

// Outlines of panels (rounded or square, at whole pixels or between them, clipped) in an opaque colour are drawn from
// their runs like any shape, though the renderer fills their straight sides as rectangles; a translucent one, which
// the renderer would blend there by other arithmetic, is drawn by it each time.
TEST_F(FrameDamageTest, OpaqueOutlinesAreDrawnFromTheirRunsWithTheRenderersPixels)
{
    Renderer* renderer = Display::GetRenderer();
    auto scene = [&](std::uint8_t alpha) {
        list.Clear();
        list.GradientRect({0.f, 0.f, float(W), float(H)}, Color::FromBytes(30, 40, 90), Color::FromBytes(90, 30, 60));
        list.OutlineRect({20.f, 20.f, 120.f, 60.f}, 2.f, Color::FromBytes(250, 200, 20, alpha), 8.f);
        list.OutlineRect({160.3f, 30.6f, 110.f, 70.2f}, 3.f, Color::FromBytes(20, 200, 250, alpha), 10.f);
        list.OutlineRect({30.f, 110.f, 100.f, 80.f}, 1.f, Color::FromBytes(240, 240, 240, alpha));
        list.PushClip({150.5f, 120.f, 60.f, 50.3f});
        list.OutlineRect({140.f, 110.f, 120.f, 90.f}, 2.f, Color::FromBytes(200, 60, 90, alpha), 6.f);
        list.PopClip();
    };
    for (const std::uint8_t alpha : {std::uint8_t(255), std::uint8_t(150)}) {
        const std::string what = alpha == 255 ? "opaque" : "translucent";
        const long before = renderer->RasterisedFlatCount();
        scene(alpha);
        Display::Invalidate();
        Display::RenderFrame();
        EXPECT_EQ(DifferFromBlitted(), 0u) << what;
        EXPECT_EQ(renderer->RasterisedFlatCount() - before, alpha == 255 ? 4 : 0) << what;
    }
}

// Texts, cached shapes (opaque, shaded with alpha, faded), the composite of the leading shapes and fills are
// copied, blended and filled straight onto the screen: each frame, whole or drawn again where it changed, has the
// pixels the renderer's own blits give when it is told nothing of its screen.
TEST_F(FrameDamageTest, PicturesAndFillsWrittenDirectlyDrawTheBlittedPixels)
{
    Renderer* renderer = Display::GetRenderer();
    auto scene = [&](float shift, float fade) {
        list.Clear();
        list.GradientRect({0.f, 0.f, float(W), float(H)}, Color::FromBytes(30, 40, 90), Color::FromBytes(90, 30, 60));
        list.RadialGradient(DrawList::Hexagon({100.5f, 110.f}, 70.f), {100.5f, 110.f}, Color{1.f, 0.2f, 0.f, 0.4f},
                            Color::FromBytes(20, 90, 200));
        list.GradientRect({150.f, 20.f, 120.f, 90.f}, Color{0.f, 1.f, 0.f, fade}, Color{1.f, 1.f, 1.f, fade});
        list.FillRect({30.f + shift, 30.f, 120.f, 80.f}, Color::FromBytes(200, 60, 60, 120));
        // Opaque panels over the leading shapes: what they paint is neither cleared nor copied first.
        list.FillRoundedRect({200.3f + shift, 120.6f, 110.f, 90.f}, 7.f, Color::FromBytes(50, 60, 70));
        list.FillRect({-30.5f, 40.25f, 100.f, 70.5f}, Color::FromBytes(70, 50, 60));
        list.FillRoundedRect({-6.3f, 150.7f, 90.4f, 41.2f}, 9.f, Color::FromBytes(20, 180, 200, 77));
        list.FillRoundedRect({180.5f, 140.25f, 80.f, 0.4f}, 3.f, Color::FromBytes(250, 250, 0));
        list.Text("White text", {12.f, 8.f}, 14, Color::White());
        list.Text("Tinted, faded", {-20.f + shift, 200.f}, 17, Color::FromBytes(255, 200, 40, 150), true);
        list.PushClip({40.5f, 60.f, 140.f, 70.2f});
        list.Text("Clipped by half a line", {20.f, 110.f}, 20, Color::FromBytes(90, 250, 160));
        list.FillRoundedRect({100.f, 50.f, 200.f, 60.f}, 12.f, Color::FromBytes(10, 10, 10, 200));
        list.PopClip();
        list.Text("Past the edge", {float(W) - 40.f, float(H) - 12.f}, 16, Color::FromBytes(240, 240, 240, 254));
    };
    auto compare = [&](const std::string& what) { EXPECT_EQ(DifferFromBlitted(), 0u) << what; };
    const long composites = renderer->BaseComposites();
    scene(0.f, 0.6f);
    compare("first");
    // The second whole frame in a row of the same leading shapes draws them as one picture.
    compare("composed");
    EXPECT_GT(renderer->BaseComposites(), composites);
    for (float shift : {7.f, 31.f}) {
        scene(shift, 0.3f);
        DrawAndCompare("moved");
        compare("moved");
    }
}

// A large shaded mesh is rasterised once into a picture and copied after, also when moved by whole pixels; the
// copy blends as the mesh itself would (a half-transparent centre over the background).
TEST_F(FrameDamageTest, ALargeShadedMeshIsRasterisedOnceAndBlendsAsDrawnDirectly)
{
    Renderer* renderer = Display::GetRenderer();
    const long before = renderer->RasterisedMeshCount();
    const Color centre{1.f, 0.f, 0.f, 0.5f}, edge{0.f, 0.f, 1.f, 1.f};
    auto disc = [&](float x) {
        list.Clear();
        list.RadialGradient(DrawList::Hexagon({x, 120.f}, 80.f), {x, 120.f}, centre, edge);
    };
    disc(100.5f);
    DrawAndCompare("first");
    EXPECT_EQ(renderer->RasterisedMeshCount(), before + 1);
    const std::vector<std::uint8_t> pixels = Frame();
    auto at = [&pixels](int x, int y) { return &pixels[(static_cast<std::size_t>(y) * W + x) * 4]; };
    // Half red over the background (10, 20, 30).
    EXPECT_NEAR(at(100, 120)[0], 132, 3);
    EXPECT_NEAR(at(100, 120)[1], 10, 3);
    EXPECT_NEAR(at(100, 120)[2], 15, 3);
    // Outside the disc the background stays.
    EXPECT_EQ(at(5, 5)[2], 30);
    for (float x : {140.5f, 100.5f, 220.5f}) {
        disc(x);
        DrawAndCompare("moved");
    }
    EXPECT_EQ(renderer->RasterisedMeshCount(), before + 1) << "moved by whole pixels, the picture is the same";
    EXPECT_GE(renderer->CachedMeshCount(), 1u);
}

// The same shape at nearby fractions of a pixel (the cells of a board) shares one picture; at another quarter of
// a pixel it has its own. The frame still equals one drawn whole.
TEST_F(FrameDamageTest, OneShapeAtNearbyFractionsOfAPixelSharesItsPicture)
{
    Renderer* renderer = Display::GetRenderer();
    const long before = renderer->RasterisedMeshCount();
    list.Clear();
    for (float x : {60.3f, 130.27f, 200.32f})
        list.RadialGradient(DrawList::Hexagon({x, 80.f}, 40.f), {x, 80.f}, Color{1.f, 0.f, 0.f, 1.f},
                            Color{0.f, 0.f, 1.f, 1.f});
    DrawAndCompare("near fractions");
    EXPECT_EQ(renderer->RasterisedMeshCount(), before + 1);
    list.RadialGradient(DrawList::Hexagon({100.8f, 170.f}, 40.f), {100.8f, 170.f}, Color{1.f, 0.f, 0.f, 1.f},
                        Color{0.f, 0.f, 1.f, 1.f});
    DrawAndCompare("another fraction");
    EXPECT_EQ(renderer->RasterisedMeshCount(), before + 2);
}

// A large shape whose colours change step by step (a hue tween) keeps no picture of a colour it left before the
// last frame; the same shape drawn every frame in two colours (two seats) keeps both and rasterises neither again.
TEST_F(FrameDamageTest, AShapeChangingColourLetsThePicturesOfItsOldColoursGo)
{
    Renderer* renderer = Display::GetRenderer();
    auto disc = [&](float x, Color c) {
        list.RadialGradient(DrawList::Hexagon({x, 120.f}, 60.f), {x, 120.f}, c, Color{0.f, 0.f, 1.f, 1.f});
    };
    const long before = renderer->CachedMeshPixels();
    long one = 0;
    for (int step = 0; step < 30; ++step) {
        list.Clear();
        disc(100.f, Color{step / 30.f, 0.5f, 0.f, 1.f});
        DrawAndCompare("step " + std::to_string(step));
        if (step == 0) one = renderer->CachedMeshPixels() - before;
    }
    ASSERT_GT(one, 0);
    EXPECT_LE(renderer->CachedMeshPixels(), before + 2 * one);

    const long rasterised = renderer->RasterisedMeshCount();
    for (int frame = 0; frame < 5; ++frame) {
        list.Clear();
        disc(100.f, Color{1.f, 0.f, 0.f, 1.f});
        disc(220.f, Color{0.f, 1.f, 0.f, 1.f});
        DrawAndCompare("seats " + std::to_string(frame));
    }
    EXPECT_EQ(renderer->RasterisedMeshCount(), rasterised + 2);
}

// A large shape of one alpha fading out is rasterised once: each step copies the same picture at its alpha, and
// blends as the shape drawn at that alpha would.
TEST_F(FrameDamageTest, AShapeFadingOutCopiesOnePictureAtEachAlpha)
{
    Renderer* renderer = Display::GetRenderer();
    const long before = renderer->RasterisedMeshCount();
    for (float alpha : {1.f, 0.5f, 0.25f}) {
        list.Clear();
        list.GradientRect({40.f, 40.f, 200.f, 120.f}, Color{1.f, 0.f, 0.f, alpha}, Color{1.f, 0.f, 0.f, alpha});
        DrawAndCompare("alpha " + std::to_string(alpha));
        const std::vector<std::uint8_t> pixels = Frame();
        const std::uint8_t* p = &pixels[(static_cast<std::size_t>(100) * W + 140) * 4];
        const std::uint8_t a = Color{1.f, 0.f, 0.f, alpha}.A8();
        // Red at that alpha over the background (10, 20, 30).
        EXPECT_NEAR(p[0], (255 * a + 10 * (255 - a)) / 255, 2) << alpha;
        EXPECT_NEAR(p[2], (30 * (255 - a)) / 255, 2) << alpha;
    }
    EXPECT_EQ(renderer->RasterisedMeshCount(), before + 1);
}

// A backdrop and a shaded disc on it, drawn whole again and again (the planet under the HUD), are kept composed in
// one opaque picture from the second whole frame on: the frame has the pixels the shapes drawn one by one give, and
// keeps them when repainted over a part; a disc in a new colour is drawn through the shapes again.
TEST_F(FrameDamageTest, ABackdropAndTheShapesOnItAreDrawnAsOnePictureWithTheSamePixels)
{
    Renderer* renderer = Display::GetRenderer();
    auto scene = [&](Color disc, float labelX) {
        list.Clear();
        list.GradientRect({0.f, 0.f, float(W), float(H)}, Color::FromBytes(30, 40, 90), Color::FromBytes(90, 30, 60));
        list.RadialGradient(DrawList::Hexagon({150.3f, 120.f}, 90.f), {150.3f, 120.f}, disc,
                            Color{0.2f, 0.6f, 0.9f, 0.3f});
        list.FillRoundedRect({labelX, 20.f, 80.f, 24.f}, 6.f, Color::FromBytes(200, 200, 40));
        list.Text("Seat", {labelX + 6.f, 24.f}, 13, Color::White());
    };
    const long made = renderer->BaseComposites();
    scene(Color{1.f, 0.4f, 0.f, 0.8f}, 10.f);
    Display::Invalidate();
    Display::RenderFrame();
    const std::vector<std::uint8_t> direct = Frame();
    EXPECT_EQ(renderer->BaseComposites(), made) << "a frame drawn whole once draws the shapes";
    Display::Invalidate();
    Display::RenderFrame();
    EXPECT_EQ(renderer->BaseComposites(), made + 1);
    EXPECT_TRUE(Frame() == direct) << "the composite draws the pixels of the shapes";
    scene(Color{1.f, 0.4f, 0.f, 0.8f}, 200.f);
    DrawAndCompare("the label moved over the composite");
    EXPECT_EQ(renderer->BaseComposites(), made + 1) << "the same shapes keep their composite";
    scene(Color{0.f, 1.f, 0.f, 0.8f}, 200.f);
    DrawAndCompare("the disc in a new colour");
    scene(Color{1.f, 0.4f, 0.f, 0.8f}, 10.f);
    Display::Invalidate();
    Display::RenderFrame();
    EXPECT_TRUE(Frame() == direct) << "the first colour again";
}

// A cached shape whose pixels are an opaque rectangle is copied without blending and draws as the shape drawn
// directly; faded, or of another outline, it is blended.
// The composite is kept as indices into its colours when it has few (a backdrop of one colour and a panel of another
// on it) and as its pixels when it has many (a shaded disc over a gradient): both copy the pixels the shapes drawn
// one by one give, whole and under a part drawn again.
TEST_F(FrameDamageTest, ACompositeOfFewOrManyColoursCopiesTheShapesPixels)
{
    Renderer* renderer = Display::GetRenderer();
    for (const bool many : {false, true}) {
        const char* what = many ? "many colours" : "few colours";
        auto scene = [&](float labelX) {
            list.Clear();
            list.GradientRect({0.f, 0.f, float(W), float(H)}, Color::FromBytes(40, 50, 60),
                              many ? Color::FromBytes(250, 120, 30) : Color::FromBytes(40, 50, 60));
            const Color panel = Color::FromBytes(200, 90, 40, 140);
            list.GradientRect({30.5f, 40.25f, 150.f, 120.5f}, panel, panel);
            if (many)
                list.RadialGradient(DrawList::Hexagon({150.3f, 120.f}, 90.f), {150.3f, 120.f},
                                    Color{1.f, 0.4f, 0.f, 0.8f}, Color{0.2f, 0.6f, 0.9f, 0.3f});
            list.FillRoundedRect({labelX, 20.f, 80.f, 24.f}, 6.f, Color::FromBytes(200, 200, 40));
        };
        const long made = renderer->BaseComposites();
        scene(10.f);
        Display::Invalidate();
        Display::RenderFrame();
        const std::vector<std::uint8_t> direct = Frame();
        Display::Invalidate();
        Display::RenderFrame();
        EXPECT_EQ(renderer->BaseComposites(), made + 1) << what;
        EXPECT_TRUE(Frame() == direct) << what;
        scene(200.f);
        DrawAndCompare(what);
    }
}

TEST_F(FrameDamageTest, AnOpaqueRectangleShapeIsCopiedWithoutBlending)
{
    Renderer* renderer = Display::GetRenderer();
    SDL_Renderer* sdl = renderer->GetSdlRenderer();
    list.Clear();
    list.FillRect({0.f, 0.f, float(W), float(H)}, Color::FromBytes(200, 0, 0, 120));
    list.GradientRect({40.f, 30.f, 200.f, 150.f}, Color::FromBytes(10, 200, 90), Color::FromBytes(240, 20, 160));
    const DrawCommand shape = list.Commands().back();
    const long before = renderer->OpaqueCopies();
    Display::Invalidate();
    Display::RenderFrame();
    EXPECT_EQ(renderer->OpaqueCopies(), before + 1);
    const std::vector<std::uint8_t> copied = Frame();
    // The same fill under it, then the shape's own triangles.
    list.Clear();
    list.FillRect({0.f, 0.f, float(W), float(H)}, Color::FromBytes(200, 0, 0, 120));
    Display::Invalidate();
    Display::RenderFrame();
    std::vector<SDL_Vertex> verts;
    for (std::size_t i = 0; i < shape.points.size(); ++i)
        verts.push_back({{shape.points[i].x, shape.points[i].y},
                         {shape.colors[i].R8(), shape.colors[i].G8(), shape.colors[i].B8(), shape.colors[i].A8()},
                         {0.f, 0.f}});
    SDL_RenderGeometry(sdl, nullptr, verts.data(), static_cast<int>(verts.size()),
                       shape.indices.empty() ? nullptr : shape.indices.data(), static_cast<int>(shape.indices.size()));
    const std::vector<std::uint8_t> direct = Frame();
    std::size_t differing = 0;
    for (std::size_t i = 0; i < copied.size(); i += 4)
        differing += copied[i] != direct[i] || copied[i + 1] != direct[i + 1] || copied[i + 2] != direct[i + 2];
    EXPECT_EQ(differing, 0u);

    const long opaque = renderer->OpaqueCopies();
    for (int step = 0; step < 2; ++step) {
        list.Clear();
        if (step == 0)
            list.GradientRect({40.f, 30.f, 200.f, 150.f}, Color{0.f, 1.f, 0.f, 0.5f}, Color{1.f, 0.f, 0.f, 0.5f});
        else
            list.RadialGradient(DrawList::Hexagon({120.f, 120.f}, 80.f), {120.f, 120.f}, Color::White(),
                                Color::FromBytes(0, 0, 200));
        DrawAndCompare(step == 0 ? "faded" : "hexagon");
    }
    EXPECT_EQ(renderer->OpaqueCopies(), opaque);
}

// A command wholly under a later opaque fill is not drawn; one reaching out of the fill, or out of the clip the
// fill is drawn in, still shows where it is not covered.
TEST_F(FrameDamageTest, CommandsUnderALaterOpaqueFillAreSkipped)
{
    const Color red = Color::FromBytes(200, 0, 0), green = Color::FromBytes(0, 200, 0),
                yellow = Color::FromBytes(220, 220, 0), blue = Color::FromBytes(0, 0, 200),
                grey = Color::FromBytes(90, 90, 90);
    list.Clear();
    list.FillRect({10.f, 10.f, 100.f, 100.f}, red);
    list.Text("under the panel", {20.f, 20.f}, 14, Color::White());
    list.FillRect({150.f, 10.f, 100.f, 40.f}, green);
    list.FillRect({10.f, 150.f, 50.f, 50.f}, yellow);
    list.FillRoundedRect({0.f, 0.f, 200.f, 120.f}, 6.f, blue);
    list.PushClip({0.f, 140.f, 30.f, 100.f});
    list.FillRect({0.f, 140.f, 300.f, 100.f}, grey);
    list.PopClip();
    Display::Invalidate();
    Display::RenderFrame();
    EXPECT_EQ(Display::GetRenderer()->HiddenCommandCount(), 2u) << "the red fill and the text";
    const std::vector<std::uint8_t> pixels = Frame();
    auto is = [&pixels](int x, int y, Color c) {
        const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * W + x) * 4];
        return p[0] == c.R8() && p[1] == c.G8() && p[2] == c.B8();
    };
    EXPECT_TRUE(is(50, 50, blue));
    EXPECT_TRUE(is(220, 30, green)) << "out of the panel";
    EXPECT_TRUE(is(45, 170, yellow)) << "out of the clip of the fill over it";
    EXPECT_TRUE(is(15, 170, grey));
    // Drawn over the last frame the same.
    list.FillRect({260.f, 10.f, 20.f, 20.f}, red);
    DrawAndCompare("a fill added");
}

// Texts that change every frame (a clock, a log) drawn over the last frame: the cache of text pictures lets the old
// ones go, by count and by pixels, as a whole redraw does; a text still on the screen draws alike when it comes back.
TEST_F(FrameDamageTest, TextsDrawnOverTheLastFrameStayWithinTheTextCache)
{
    Renderer* renderer = Display::GetRenderer();
    list.Clear();
    list.Text("Stays", {4.f, 4.f}, 14, Color::White());
    DrawAndCompare("first");
    for (int frame = 0; frame < 2600; ++frame) {
        list.Clear();
        list.Text("Stays", {4.f, 4.f}, 14, Color::White());
        list.Text("A long line of the log, number " + std::to_string(frame), {4.f, 40.f}, 40, Color::White());
        Display::RenderFrame();
        ASSERT_LE(renderer->CachedTextPixels(), 1024 * 1024 + 320 * 240) << frame;
    }
    EXPECT_LE(renderer->CachedTextCount(), 2048u + 1u);
    list.Text("Back", {4.f, 100.f}, 14, Color::White());
    DrawAndCompare("a text after many");
}

// Texts and shapes not drawn for a while leave their caches however much room is left; what is drawn stays,
// and one drawn again is made again and draws as before.
TEST_F(FrameDamageTest, TextsAndShapesNotDrawnForAWhileLeaveTheCaches)
{
    Renderer* renderer = Display::GetRenderer();
    auto frame = [&](bool withOther, int step) {
        list.Clear();
        list.FillRect({0.f, 200.f, 40.f, 40.f}, Color::FromBytes(static_cast<std::uint8_t>(step), 0, 0));
        list.Text("Stays", {4.f, 4.f}, 14, Color::White());
        list.RadialGradient(DrawList::Hexagon({100.f, 120.f}, 60.f), {100.f, 120.f}, Color{1.f, 0.f, 0.f, 1.f},
                            Color{0.f, 0.f, 1.f, 1.f});
        if (!withOther) return;
        list.Text("Comes and goes", {4.f, 30.f}, 14, Color::White());
        list.RadialGradient(DrawList::Hexagon({220.f, 120.f}, 60.f), {220.f, 120.f}, Color{0.f, 1.f, 0.f, 1.f},
                            Color{0.f, 0.f, 1.f, 1.f});
    };
    frame(true, 0);
    DrawAndCompare("both");
    ASSERT_EQ(renderer->CachedTextCount(), 2u);
    ASSERT_EQ(renderer->CachedMeshCount(), 2u);
    const long rasterised = renderer->RasterisedMeshCount();
    for (int step = 1; step <= 200; ++step) {
        frame(false, step);
        Display::RenderFrame();
    }
    // Frames drawn only where they changed left out the shape still on the screen: it stays.
    EXPECT_EQ(renderer->CachedMeshCount(), 2u);
    Display::Invalidate();
    DrawAndCompare("whole");
    EXPECT_EQ(renderer->CachedTextCount(), 1u);
    EXPECT_EQ(renderer->CachedMeshCount(), 1u);
    EXPECT_EQ(renderer->RasterisedMeshCount(), rasterised) << "the shape drawn all along kept its picture";
    frame(true, 201);
    DrawAndCompare("back again");
    EXPECT_EQ(renderer->RasterisedMeshCount(), rasterised + 1);
}

// The rectangles kept: overlapping ones merge, far ones stay apart, and never more than the limit.
TEST(FrameDamageRects, OverlappingMergeFarOnesStayApartUpToTheLimit)
{
    std::vector<Rect> rects;
    FrameDamage::Add(rects, {0.f, 0.f, 10.f, 10.f});
    FrameDamage::Add(rects, {5.f, 5.f, 10.f, 10.f});
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0], (Rect{0.f, 0.f, 15.f, 15.f}));
    FrameDamage::Add(rects, {200.f, 200.f, 10.f, 10.f});
    EXPECT_EQ(rects.size(), 2u);
    for (int i = 0; i < 20; ++i) FrameDamage::Add(rects, {float(i) * 60.f, 400.f, 8.f, 8.f});
    EXPECT_LE(rects.size(), FrameDamage::MaxRects);
    FrameDamage::Add(rects, {0.f, 0.f, 0.f, 10.f});
    EXPECT_LE(rects.size(), FrameDamage::MaxRects);
}

}  // namespace
