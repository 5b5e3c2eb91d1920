// Frames where nothing the interface draws changed are skipped whole (no list built, nothing drawn), and every
// kind of change draws again: a text set, a colour assigned, a fade run by a tween, a node moved, a page pushed,
// a group faded, an object hidden. A skipped frame's list is always the one the interface would build. A frame
// where only graphics' own fields changed draws just those graphics anew in the last list, and the frame it shows
// is the one drawn whole.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Display.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/render/OffscreenCanvas.h"

using namespace engine;
using namespace engine::UiFactory;

namespace {

class StillFrames : public OffscreenCanvas {
protected:
    StillFrames() : OffscreenCanvas(320, 240) {}
    // The list the interface builds now, for comparison with the last one drawn.
    static std::vector<DrawCommand> Fresh()
    {
        DrawList list;
        UiSystem::BuildDrawList(list);
        return list.Commands();
    }
    // One frame; whether it was drawn.
    bool Drawn()
    {
        driver->Step();
        return !Display::LastFrameWasStill();
    }
    void ExpectStill(const std::string& after)
    {
        const long before = Display::StillFrames();
        EXPECT_FALSE(Drawn()) << "after " << after;
        EXPECT_EQ(Display::StillFrames(), before + 1) << after;
        EXPECT_EQ(Display::LastRepaintedPixels(), 0) << after;
        // What was skipped is what the interface would draw.
        EXPECT_EQ(Display::LastDrawList().Commands(), Fresh()) << after;
    }
};

TEST_F(StillFrames, EveryChangeDrawsAndAStillFrameDrawsNothing)
{
    Image* box = CreatePanel(canvas->GetTransform(), "Box", Color{0.2f, 0.4f, 0.8f, 1.f}, 0.f);
    Place(box->GetRectTransform(), 20.f, 20.f, 80.f, 60.f);
    Text* label = CreateText(canvas->GetTransform(), "Ready", 18);
    Place(label->GetRectTransform(), 20.f, 120.f, 200.f, 30.f);
    RectTransform* page = CreateRect("Page", canvas->GetTransform());
    Place(page, 150.f, 20.f, 120.f, 80.f);
    page->GetGameObject()->SetActive(false);
    Image* onPage = CreatePanel(page, "OnPage", Color{0.9f, 0.1f, 0.1f, 1.f}, 0.f);
    onPage->GetRectTransform()->Stretch();
    CanvasGroup* group = box->GetGameObject()->AddComponent<CanvasGroup>();
    driver->Step(3);
    ExpectStill("the first frames");
    ExpectStill("a still frame");

    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const std::vector<Change> changes = {
        {"a text set", [&] { label->SetText("Steady"); }},
        {"a colour assigned",
         [&] {
             box->color = Color{0.1f, 0.8f, 0.3f, 1.f};
         }},
        {"a node moved",
         [&] {
             box->GetRectTransform()->SetAnchoredPosition({60.f, -40.f});
         }},
        {"a node turned", [&] { label->GetTransform()->SetLocalRotation(10.f); }},
        {"a page pushed", [&] { page->GetGameObject()->SetActive(true); }},
        {"a panel made", [&] { Place(CreatePanel(page, "New", Color::White(), 0.f)->GetRectTransform(), 0, 0, 9, 9); }},
        {"a group faded", [&] { group->alpha = 0.5f; }},
        {"a text's size assigned", [&] { label->fontSize = 24; }},
        {"an object hidden", [&] { onPage->GetGameObject()->SetActive(false); }},
        {"a graphic disabled", [&] { label->SetEnabled(false); }},
    };
    for (const Change& c : changes) {
        const std::vector<DrawCommand> before = Display::LastDrawList().Commands();
        c.make();
        EXPECT_TRUE(Drawn()) << c.what;
        EXPECT_NE(Display::LastDrawList().Commands(), before) << c.what;
        ExpectStill(c.what);
    }
}

TEST_F(StillFrames, AFadeRunByATweenDrawsEveryStepThenTheFrameGoesStill)
{
    Image* box = CreatePanel(canvas->GetTransform(), "Box", Color::White(), 0.f);
    Place(box->GetRectTransform(), 20.f, 20.f, 80.f, 60.f);
    driver->Step(3);
    ExpectStill("the first frames");
    Tweens::Fade(box, 0.f, 0.2f);
    float last = 2.f;
    int drawn = 0;
    for (int frame = 0; frame < 60 && TweenManager::ActiveCount() > 0; ++frame) {
        ASSERT_TRUE(Drawn()) << "frame " << frame << " of the fade";
        const std::vector<DrawCommand>& commands = Display::LastDrawList().Commands();
        const float alpha = commands.empty() ? 0.f : commands.back().color.a;
        EXPECT_LE(alpha, last);
        last = alpha;
        ++drawn;
    }
    EXPECT_GT(drawn, 3);
    EXPECT_EQ(TweenManager::ActiveCount(), 0u);
    driver->Step();
    ExpectStill("the fade's end");
}

// The pixels of the frame shown.
std::vector<std::uint8_t> Shown()
{
    std::vector<std::uint8_t> pixels(320u * 240u * 4u);
    SDL_RenderReadPixels(Display::GetRenderer()->GetSdlRenderer(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                         320 * 4);
    return pixels;
}

// A seat's panel with a glow that breathes by assignment, as the seat tabs do, under a window that covers most of
// it, beside two marks, a row of a clipped list and a turned badge: each change of graphics' fields patches the last
// list (or builds it whole where the graphic is turned), the list equals the one the interface builds, the frame equals
// one drawn whole, and a glow under the window repaints only what shows past the window's edge.
TEST_F(StillFrames, GraphicsChangedByAssignmentAreDrawnAnewInTheLastList)
{
    Image* backdrop = CreatePanel(canvas->GetTransform(), "Backdrop", Color{0.16f, 0.17f, 0.24f, 1.f}, 0.f);
    backdrop->GetRectTransform()->Stretch();
    Image* seat = CreatePanel(canvas->GetTransform(), "Seat", Color{0.23f, 0.26f, 0.34f, 1.f}, 8.f);
    Place(seat->GetRectTransform(), 22.f, 42.f, 196.f, 96.f);
    Text* name = CreateText(canvas->GetTransform(), "Seat 2", 13);
    Place(name->GetRectTransform(), 226.f, 60.f, 90.f, 20.f);
    Image* glow = CreatePanel(canvas->GetTransform(), "Glow", Color::Clear(), 10.f);
    Place(glow->GetRectTransform(), 20.f, 40.f, 200.f, 100.f);
    glow->outlineWidth = 3.f;
    glow->outlineColor = Color{0.34f, 0.61f, 1.f, 0.5f};
    Image* markA = CreatePanel(canvas->GetTransform(), "MarkA", Color{0.9f, 0.5f, 0.1f, 1.f}, 0.f);
    Place(markA->GetRectTransform(), 250.f, 20.f, 20.f, 20.f);
    Image* markB = CreatePanel(canvas->GetTransform(), "MarkB", Color{0.1f, 0.8f, 0.4f, 1.f}, 0.f);
    Place(markB->GetRectTransform(), 280.f, 20.f, 20.f, 20.f);
    Image* badge = CreatePanel(canvas->GetTransform(), "Badge", Color{0.8f, 0.2f, 0.3f, 1.f}, 0.f);
    Place(badge->GetRectTransform(), 250.f, 180.f, 40.f, 30.f);
    badge->GetTransform()->SetLocalRotation(15.f);
    RectTransform* rows = CreateRect("Rows", canvas->GetTransform());
    Place(rows, 226.f, 100.f, 80.f, 60.f);
    rows->GetGameObject()->AddComponent<RectMask2D>();
    Image* row = CreatePanel(rows, "Row", Color{0.5f, 0.5f, 0.6f, 1.f}, 0.f);
    Place(row->GetRectTransform(), -20.f, 40.f, 120.f, 40.f);
    Image* window = CreatePanel(canvas->GetTransform(), "Window", Color{0.12f, 0.13f, 0.19f, 1.f}, 6.f);
    Place(window->GetRectTransform(), 0.f, 20.f, 214.f, 150.f);
    driver->Step(3);
    ExpectStill("the first frames");

    struct Change {
        const char* what;
        std::function<void()> make;
        bool patched;
        long atMost;  // pixels repainted
    };
    const std::vector<Change> changes = {
        {"the glow brighter under the window", [&] { glow->outlineColor.a = 0.9f; }, true, 14 * 112},
        {"the glow fainter", [&] { glow->outlineColor.a = 0.3f; }, true, 14 * 112},
        {"a mark hidden by its alpha (its run empties)", [&] { markA->color.a = 0.f; }, true, 24 * 24},
        {"the mark after it recoloured",
         [&] {
             markB->color = Color{0.9f, 0.9f, 0.2f, 1.f};
         },
         true, 24 * 24},
        {"the hidden mark shown again and the glow at once",
         [&] {
             markA->color.a = 1.f;
             glow->outlineColor.a = 0.6f;
         },
         true, 24 * 24 + 14 * 112},
        {"a row recoloured in its clipped list",
         [&] {
             row->color = Color{0.8f, 0.3f, 0.3f, 1.f};
         },
         true, 84 * 24},
        {"a text's size assigned", [&] { name->fontSize = 15; }, false, 320 * 240},
        {"the turned badge recoloured",
         [&] {
             badge->color = Color{0.2f, 0.3f, 0.9f, 1.f};
         },
         false, 320 * 240},
        {"the window recoloured",
         [&] {
             window->color = Color{0.14f, 0.13f, 0.2f, 1.f};
         },
         true, 320 * 240},
    };
    for (const Change& c : changes) {
        const long patchedBefore = UiSystem::PatchedLists();
        c.make();
        ASSERT_TRUE(Drawn()) << c.what;
        EXPECT_EQ(UiSystem::PatchedLists() > patchedBefore, c.patched) << c.what;
        EXPECT_EQ(Display::LastDrawList().Commands(), Fresh()) << c.what;
        EXPECT_GT(Display::LastRepaintedPixels(), 0) << c.what;
        EXPECT_LE(Display::LastRepaintedPixels(), c.atMost) << c.what;
        const std::vector<std::uint8_t> over = Shown();
        Display::Invalidate();
        driver->Step();
        EXPECT_EQ(over, Shown()) << c.what << ": the frame drawn over the last is not the one drawn whole";
        ExpectStill(c.what);
    }
}

// A graphic that draws nothing (under a faded-out group) changes nothing on the screen, and draws what it holds once
// it shows.
TEST_F(StillFrames, AGraphicThatDrawsNothingStaysStillUntilItShowsWhatItHolds)
{
    RectTransform* page = CreateRect("Page", canvas->GetTransform());
    Place(page, 20.f, 20.f, 100.f, 80.f);
    CanvasGroup* group = page->GetGameObject()->AddComponent<CanvasGroup>();
    group->alpha = 0.f;
    Image* mark = CreatePanel(page, "Mark", Color::White(), 0.f);
    mark->GetRectTransform()->Stretch();
    driver->Step(3);
    ExpectStill("the first frames");
    mark->color = Color{0.9f, 0.1f, 0.1f, 1.f};
    ExpectStill("a graphic under a faded-out group recoloured");
    group->alpha = 1.f;
    ASSERT_TRUE(Drawn());
    EXPECT_EQ(Display::LastDrawList().Commands(), Fresh());
    const FramePixel shown = ReadFramePixel(60, 60);
    EXPECT_EQ(shown.Rgb(), 0xE61A1Au) << std::hex << shown.Rgb();
}

// A colour moved by less than one step of its bytes draws the same pixels: the frame is skipped and shows the run
// it showed; the step that reaches the next byte draws the graphic anew.
TEST_F(StillFrames, AColourMovedByLessThanAByteStepIsSkippedUntilItShows)
{
    Image* glow = CreatePanel(canvas->GetTransform(), "Glow", Color::Clear(), 10.f);
    Place(glow->GetRectTransform(), 20.f, 40.f, 200.f, 100.f);
    glow->outlineWidth = 3.f;
    glow->outlineColor = Color{0.34f, 0.61f, 1.f, 100.f / 255.f};
    driver->Step(3);
    ExpectStill("the first frames");
    const std::vector<DrawCommand> shown = Display::LastDrawList().Commands();
    const long still = Display::StillFrames();
    glow->outlineColor.a = 100.2f / 255.f;
    EXPECT_FALSE(Drawn());
    EXPECT_EQ(Display::StillFrames(), still + 1);
    EXPECT_EQ(Display::LastDrawList().Commands(), shown) << "the run shown stays";
    glow->outlineColor.a = 101.f / 255.f;
    EXPECT_TRUE(Drawn());
    EXPECT_GT(Display::LastRepaintedPixels(), 0);
    EXPECT_EQ(Display::LastDrawList().Commands(), Fresh());
}

TEST_F(StillFrames, AFocusedInputFieldsCaretIsDrawnAnewAsItBlinksAndUnfocusedItIsStill)
{
    InputField* field = CreateInputField(canvas->GetTransform(), "Name");
    Place(field->GetComponent<RectTransform>(), 20.f, 20.f, 200.f, 30.f);
    driver->Step(3);
    ExpectStill("an unfocused field");
    field->ActivateInputField();
    driver->Step();
    const long patched = UiSystem::PatchedLists();
    int drawn = 0;
    for (int frame = 0; frame < 90; ++frame) {
        drawn += Drawn() ? 1 : 0;
        EXPECT_EQ(Display::LastDrawList().Commands(), Fresh()) << frame;
    }
    EXPECT_GE(drawn, 2) << "the caret blinks";
    EXPECT_EQ(UiSystem::PatchedLists() - patched, drawn) << "only the caret is drawn anew";
}

}  // namespace
