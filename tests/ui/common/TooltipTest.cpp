// Tooltips: shown after the delay and hidden on leave, one at a time, never over the widget they explain, not
// while an exception page is stacked; touches hold them open; outside text in rich text prints as typed.
#include "tests/ui/common/PageFixture.h"

#include "app/LocalizationInterface.h"

#include "app/InputManager.h"
#include "engine/ui/TextLayout.h"
#include "ui/common/kit/RichText.h"
#include "ui/common/kit/TooltipContent.h"
#include "ui/common/kit/TooltipPanelView.h"
#include "ui/common/kit/TooltipPlacement.h"
#include "ui/common/kit/TooltipTrigger.h"
#include "ui/common/kit/UIDataSets.h"

namespace pagetest {
namespace {

using UI::TooltipTrigger;

// One panel is built per test and shared by the triggers that Widget() makes. Which trigger owns
// it is kept in static state, read with CurrentlyEnabledTooltip(), so a test must let go of the
// pointer before the next one starts.
class Tooltips : public PageTest {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because the canvas and the panel hang under the
        // manager it provides.
        PageTest::SetUp();
        engine::UiFactory::CreateEventSystem();
        LocalizationInterface::Init(std::make_shared<LocalizationSettings>());
        UI::UIDataSets::Initialize();
        canvas = manager->GetTransform();
        panel = UI::TooltipPanelView::Build(canvas);
    }
    void TearDown() override
    {
        // Moves the pointer off the screen and runs a frame while the widgets still exist, so the
        // hover ends through the normal leave path. The simulated mouse position is static and
        // would otherwise carry over to the next test.
        engine::Input::SimulateMouseMove({-50.f, -50.f});
        driver->Step();
        PageTest::TearDown();
    }
    // A button at (x, y) of the given size (canvas units = pixels here) with a tooltip.
    TooltipTrigger* Widget(const std::string& name, float x, float y, float w = 120.f, float h = 40.f)
    {
        engine::Button* button = engine::UiFactory::CreateButton(canvas, name);
        button->GetGameObject()->SetName(name);
        engine::UiFactory::Place(dynamic_cast<engine::RectTransform*>(button->GetTransform()), x, y, w, h);
        TooltipTrigger* trigger = UI::TooltipContent::Attach(button->GetGameObject(), panel, "Menus/Popup_SampleTitle",
                                                             "Menus/Popup_SampleMessage");
        driver->Step();
        return trigger;
    }
    static engine::Rect ScreenRect(engine::Component* c)
    {
        return dynamic_cast<engine::RectTransform*>(c->GetTransform())->GetScreenRect();
    }
    void Hover(TooltipTrigger* t)
    {
        engine::Input::SimulateMouseMove(ScreenRect(t).center());
        driver->Step();
    }
    // Counts a step as a sixtieth of a second. The cast drops any fraction, and the extra frame
    // makes up for it: 0.3 seconds gives 18 + 1 = 19 steps, 0.6 gives 37.
    void Wait(float seconds) { driver->Step(static_cast<int>(seconds * 60.f) + 1); }
    // Tells that the shared panel is open, not for which trigger. Use HasTooltipEnabled() on a
    // trigger for that.
    bool Shown() const { return panel->GetGameObject()->IsActiveInHierarchy(); }

    engine::Transform* canvas = nullptr;
    UI::TooltipPanelView* panel = nullptr;
};

// The delay is pinned from both sides: after one wait of 0.3 seconds the trigger is still pending,
// after a second one the panel is open. The button stays interactable while pending, is switched
// off while the tooltip shows and must come back on leave.
TEST_F(Tooltips, AppearAfterTheDelayBesideTheWidgetAndHideOnLeave)
{
    TooltipTrigger* trigger = Widget("Deck", 400.f, 300.f);
    auto* button = trigger->GetGameObject()->GetComponent<engine::Button>();
    Hover(trigger);
    Wait(0.3f);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(trigger->IsPending());
    EXPECT_TRUE(button->GetInteractable());
    Wait(0.3f);
    ASSERT_TRUE(Shown());
    EXPECT_TRUE(trigger->HasTooltipEnabled());
    EXPECT_FALSE(button->GetInteractable());
    EXPECT_EQ(panel->m_Title->GetText(), LocalizationInterface::GetLocalizedText("Menus/Popup_SampleTitle"));
    // Compares real screen rectangles after layout, so it covers the panel's final size as well as
    // the chosen position.
    EXPECT_FALSE(ScreenRect(panel).Overlaps(ScreenRect(trigger)));

    engine::Input::SimulateMouseMove({20.f, 20.f});
    driver->Step();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(TooltipTrigger::CurrentlyEnabledTooltip(), nullptr);
    EXPECT_TRUE(button->GetInteractable());

    // Leaving before the delay: nothing ever shows.
    Hover(trigger);
    // The first wait ends inside the delay. The 0.6 seconds after the leave are long enough for a
    // countdown that was still running to open the panel.
    Wait(0.2f);
    engine::Input::SimulateMouseMove({20.f, 20.f});
    driver->Step();
    Wait(0.6f);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(TooltipTrigger::CurrentlyEnabledTooltip(), nullptr);
}

TEST_F(Tooltips, OnlyOneTooltipAtATime)
{
    TooltipTrigger* first = Widget("First", 100.f, 100.f);
    TooltipTrigger* second = Widget("Second", 600.f, 100.f);
    Hover(first);
    // While the first is pending, the second cannot open.
    engine::PointerEventData enter;
    // The handler is called directly because the simulated mouse is still over the first widget.
    // The first trigger already holds the static slot while it is merely pending, so this enter
    // must be refused.
    second->OnPointerEnter(enter);
    EXPECT_EQ(TooltipTrigger::CurrentlyEnabledTooltip(), first);
    Wait(0.6f);
    EXPECT_TRUE(first->HasTooltipEnabled());
    second->OnPointerEnter(enter);
    EXPECT_EQ(TooltipTrigger::CurrentlyEnabledTooltip(), first);
    // Moving over: the first closes as the pointer leaves it, then the second opens after its own delay.
    Hover(second);
    // The slot changes hands on the hover itself, before the second tooltip is visible.
    // HasTooltipEnabled() turns true later, once the delay has run.
    EXPECT_EQ(TooltipTrigger::CurrentlyEnabledTooltip(), second);
    EXPECT_FALSE(first->HasTooltipEnabled());
    Wait(0.6f);
    EXPECT_TRUE(second->HasTooltipEnabled());
    EXPECT_FALSE(ScreenRect(panel).Overlaps(ScreenRect(second)));
}

TEST_F(Tooltips, NeverCoverTheirWidgetWhereverItStands)
{
    // Corners, edges and the middle of the screen; a tall widget leaves room only at its sides.
    const engine::Rect places[] = {{0, 0, 120, 40},     {1160, 0, 120, 40}, {0, 680, 120, 40}, {1160, 680, 120, 40},
                                   {580, 340, 120, 40}, {600, 0, 80, 720},  {0, 300, 60, 120}, {1220, 300, 60, 120}};
    int n = 0;
    for (const engine::Rect& r : places) {
        TooltipTrigger* t = Widget("W" + std::to_string(n++), r.x, r.y, r.width, r.height);
        Hover(t);
        Wait(0.6f);
        // The counter was already raised when the widget was named, so the failure messages number
        // the places from 1.
        ASSERT_TRUE(t->HasTooltipEnabled()) << n;
        const engine::Rect shown = ScreenRect(panel);
        EXPECT_FALSE(shown.Overlaps(ScreenRect(t))) << "place " << n;
        // The four bounds keep the whole panel on the 1280 by 720 screen, so a panel pushed partly
        // outside to avoid the widget would fail too.
        EXPECT_GE(shown.x, 0.f);
        EXPECT_GE(shown.y, 0.f);
        EXPECT_LE(shown.xMax(), 1280.f);
        EXPECT_LE(shown.yMax(), 720.f);
        engine::Input::SimulateMouseMove({-50.f, -50.f});
        driver->Step();
        // Hiding the widget keeps it out of the next round. The middle one spans (580, 340) to
        // (700, 380) and so contains (640, 360), the centre of the full-height one that follows;
        // left active, both would lie under the pointer.
        t->GetGameObject()->SetActive(false);
    }
}

// The expected values imply a gap of 8 between target and panel. Below: x = 550 - 140 = 410, y =
// 100 + 40 + 8 = 148. Above: y = 640 - 8 - 100 = 532. Right: x = 600 + 80 + 8 = 688, y = 360 - 50
// = 310. Left: x = 1200 - 8 - 280 = 912. The target at x = 0 would give 50 - 140 = -90, which is
// held at 0.
TEST_F(Tooltips, PlacementPrefersBelowThenAboveThenTheSidesAndTheSidesOfATallTarget)
{
    const engine::Rect screen{0, 0, 1280, 720};
    const engine::Vector2 size{280, 100};
    struct Case {
        engine::Rect Target;
        engine::Vector2 Want;
    } cases[] = {
        {{500, 100, 100, 40}, {410, 148}},   // below, centred
        {{500, 640, 100, 40}, {410, 532}},   // no room below: above
        {{0, 100, 100, 40}, {0, 148}},       // slid to stay on the screen
        {{600, 0, 80, 720}, {688, 310}},     // full height: right side, centred
        {{1200, 0, 80, 720}, {912, 310}},    // at the right edge: left side
        {{8, 126, 54, 400}, {70, 276}},      // a tall bar with room below: right side, centred
        {{1210, 126, 54, 400}, {922, 276}},  // the same at the right edge: left side
    };
    for (const Case& c : cases) {
        engine::Vector2 at = UI::TooltipPlacement::Choose(c.Target, size, screen);
        EXPECT_FLOAT_EQ(at.x, c.Want.x);
        EXPECT_FLOAT_EQ(at.y, c.Want.y);
    }
}

TEST_F(Tooltips, StayClosedWhileAnExceptionPageIsStackedOrTheWidgetHides)
{
    LoadPages({EPage::OptionPage});
    TooltipTrigger* trigger = Widget("Tray", 400.f, 300.f);
    // The page in the list is the one pushed next, so the hover must not even claim the static
    // slot, let alone open the panel.
    trigger->PageExceptionArr = {EPage::OptionPage};
    manager->Push(EPage::OptionPage, true, nullptr);
    driver->Step(2);
    Hover(trigger);
    Wait(0.6f);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(TooltipTrigger::CurrentlyEnabledTooltip(), nullptr);

    // The option page stays stacked; the trigger now just names another page. The pointer has to
    // leave first so that the second Hover() counts as a fresh enter.
    trigger->PageExceptionArr = {EPage::LegalPage};
    engine::Input::SimulateMouseMove({20.f, 20.f});
    driver->Step();
    Hover(trigger);
    Wait(0.6f);
    ASSERT_TRUE(Shown());
    // No frame runs between hiding the widget and the checks, so the trigger has to close its
    // tooltip and free the slot as part of being deactivated.
    trigger->GetGameObject()->SetActive(false);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(TooltipTrigger::CurrentlyEnabledTooltip(), nullptr);
}

// Raises the input manager's events directly. A touch belongs to the trigger when its object is in
// TouchedObjects; the other touch has an empty list and stands for a tap elsewhere. Releasing
// before the delay cancels, releasing after it leaves the panel open, and the next touch closes it
// without waiting for a frame.
TEST_F(Tooltips, ATouchHeldPastTheDelayShowsUntilTheNextTouch)
{
    auto* input = engine::GameObject::Create("Input")->AddComponent<Fennick::InputModule::MouseAndTouchInputManager>();
    TooltipTrigger* trigger = Widget("Tile", 400.f, 300.f);
    Fennick::InputModule::InputData touch;
    touch.TouchedObjects.push_back(trigger->GetGameObject());
    Fennick::InputModule::InputData elsewhere;

    input->OnTouchDownTrigger.Raise(touch);
    Wait(0.2f);
    input->OnTouchUpTrigger.Raise(touch);  // released early: cancelled
    Wait(0.6f);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(TooltipTrigger::CurrentlyEnabledTooltip(), nullptr);

    input->OnTouchDownTrigger.Raise(touch);
    Wait(0.6f);
    input->OnTouchUpTrigger.Raise(touch);
    EXPECT_TRUE(Shown());
    input->OnTouchDownTrigger.Raise(elsewhere);
    EXPECT_FALSE(Shown());
}

// Parses the escaped name and joins the runs again, since the parser may split the text. The third
// name contains a closing noparse tag, which would end a noparse block early and let its italic
// tag take effect.
TEST(RichTextEscape, OutsideTextPrintsAsTyped)
{
    for (std::string name : {"<b>Bob</b>", "<color=red>Eve", "a</noparse><i>x", "<<>>", "plain"}) {
        const auto runs = engine::ParseRichText(UI::RichText::Escape(name), engine::Color::White(), 15.f);
        std::string printed;
        for (const auto& run : runs) {
            printed += run.text;
            EXPECT_FALSE(run.bold || run.italic) << name;
        }
        EXPECT_EQ(printed, name);
    }
    // Styling around the escaped text still applies.
    const auto runs =
        engine::ParseRichText("<b>" + UI::RichText::Escape("<i>x") + "</b>", engine::Color::White(), 15.f);
    // An assertion that stops the test, because front() on an empty list is undefined.
    ASSERT_FALSE(runs.empty());
    EXPECT_TRUE(runs.front().bold);
    // Stripping takes away the real bold tags but must keep the escaped one, which is part of the
    // text.
    EXPECT_EQ(engine::StripRichText("<b>" + UI::RichText::Escape("<i>x") + "</b>"), "<i>x");
}

}  // namespace
}  // namespace pagetest
