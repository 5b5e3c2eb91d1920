// Frames where nothing the interface draws changed are skipped whole (no list built, nothing drawn), and every
// kind of change draws again: a text set, a colour assigned, a fade run by a tween, a node moved, a page pushed,
// a group faded, an object hidden. A skipped frame's list is always the one the interface would build.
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

TEST_F(StillFrames, AFocusedInputFieldsCaretBlinksEveryFrameAndUnfocusedItIsStill)
{
    InputField* field = CreateInputField(canvas->GetTransform(), "Name");
    Place(field->GetComponent<RectTransform>(), 20.f, 20.f, 200.f, 30.f);
    driver->Step(3);
    ExpectStill("an unfocused field");
    field->ActivateInputField();
    for (int frame = 0; frame < 3; ++frame) EXPECT_TRUE(Drawn()) << frame;
}

}  // namespace
