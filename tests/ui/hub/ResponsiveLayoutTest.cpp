// Responsive components follow the window: at the breakpoints 1024x600, 1280x720 and 1920x1080 the display mode
// changes and the modifiers switch what they show, their sizes and their fonts; the per-aspect tables pick or
// interpolate between their steps; two columns turn into one for a portrait reference.
#include <gtest/gtest.h>

#include <string>

#include "KitFixture.h"
#include "engine/core/GameObject.h"
#include "ui/hub/kit/ColumnsLayoutGroup.h"
#include "ui/hub/kit/GameObjectModifier.h"
#include "ui/hub/kit/ImageModifier.h"
#include "ui/hub/kit/LayoutElementModifier.h"
#include "ui/hub/kit/RectTransformModifier.h"
#include "ui/hub/kit/ResponsiveFont.h"
#include "ui/hub/kit/ResponsivePopUp.h"
#include "ui/hub/kit/SafeAreaRectTransform.h"
#include "ui/hub/kit/ScalerHelper.h"

using namespace CorvaneNet::UserInterface;
using Preferences = CorvaneNet::UserInterface::DisplayPreferences;
using Mode = Preferences::DisplayMode;
using engine::Vector2;

namespace {

// Adds window resizing and small object builders to the kit's fixture, which supplies the canvas
// and the frame driver. The tests share one pattern: add a component, fill its public tables,
// change the window, the mode or a reference rect, run frames where needed, then read the result
// from the objects it drives.
class ResponsiveLayoutTest : public kittest::KitTest {
protected:
    // Runs two frames after setting the size, so callers can assert straight away without stepping
    // the driver themselves.
    void Resize(int w, int h)
    {
        engine::Screen::SetSize(w, h);
        driver->Step(2);
    }
    // New objects become direct children of the test's canvas, so a test that needs another parent
    // has to move them itself.
    engine::GameObject* Child(const std::string& name)
    {
        return engine::UiFactory::CreateRect(name, canvas->GetTransform())->GetGameObject();
    }
    // Builds one row of a modifier's table. Flags match objects by position: with _gameObjects =
    // {compact, regular, wide}, the flags {true, false, false} show only the first. The order here
    // must therefore follow the order of _gameObjects.
    static GameObjectModifier::DisplayModeSetting Row(Mode mode, std::initializer_list<bool> on)
    {
        GameObjectModifier::DisplayModeSetting row{mode, {}};
        for (bool b : on) row.settings.push_back({b});
        return row;
    }
};

TEST_F(ResponsiveLayoutTest, TheWindowsBreakpointsChooseTheDisplayMode)
{
    struct Case {
        int w, h;
        Mode mode;
    };
    // The sizes sit on both sides of the two upper breakpoints. One pixel of width decides:
    // 1279x720 is still Small although its height is already 720, and 1919x1080 is still Regular
    // although its height is already 1080.
    for (Case c : {Case{1024, 600, Mode::Small}, Case{1279, 720, Mode::Small}, Case{1280, 720, Mode::Regular},
                   Case{1919, 1080, Mode::Regular}, Case{1920, 1080, Mode::Big}, Case{2560, 1440, Mode::Big}}) {
        EXPECT_EQ(Preferences::DisplayModeForWindow(c.w, c.h), c.mode) << c.w << "x" << c.h;
    }
    // Three resizes, two notifications: 1024x600 enters Small, 1100x640 stays inside it and
    // reports nothing, 1920x1080 enters Big. The count also needs the mode before the first resize
    // to be something other than Small.
    int changes = 0;
    Preferences::Current().InterfaceDisplayModeDidChange.Subscribe([&] { ++changes; });
    Resize(1024, 600);
    Resize(1100, 640);
    Resize(1920, 1080);
    EXPECT_EQ(changes, 2);
    // A mode the user picked holds whatever the window.
    Preferences::Current().SetInterfaceDisplayMode(Mode::Small);
    // By the cases above this size would choose Regular, so a mode that is still Small shows that
    // the window no longer decides.
    Resize(1280, 720);
    EXPECT_EQ(Preferences::Current().GetInterfaceDisplayMode(), Mode::Small);
}

TEST_F(ResponsiveLayoutTest, ModifiersSwitchAtEachBreakpointWhenTheWindowIsResized)
{
    engine::GameObject* compact = Child("Compact");
    engine::GameObject* regular = Child("Regular");
    engine::GameObject* wide = Child("Wide");
    auto* shown = Child("Modifier")->AddComponent<GameObjectModifier>();
    shown->_gameObjects = {compact, regular, wide};
    // There is no row for Regular, so at 1280x720 the Unknown row serves as the generic one. It
    // stands in the middle of the list, which shows that rows are found by their mode and not by
    // their position.
    shown->displayModeSettings = {Row(Mode::Small, {true, false, false}), Row(Mode::Unknown, {false, true, false}),
                                  Row(Mode::Big, {false, false, true})};

    engine::RectTransform* panel = engine::UiFactory::CreateRect("Panel", canvas->GetTransform());
    auto* frame = panel->GetGameObject()->AddComponent<RectTransformModifier>();
    RectTransformModifier::RectTransformSetting small, big;
    small.sizeDelta = {300.f, 200.f};
    big.sizeDelta = {600.f, 400.f};
    // Only Small and Big have an entry and there is no generic one, so in Regular the modifier has
    // nothing to apply and leaves the panel's size alone.
    frame->displayModeSettings = {{Mode::Small, small}, {Mode::Big, big}};

    engine::Text* label = engine::UiFactory::CreateText(canvas->GetTransform(), "Friends", 15);
    auto* font = label->GetGameObject()->AddComponent<ResponsiveFont>();
    // The regular size equals the 15 the label was created with, so the first breakpoint below
    // expects no visible change of the font.
    font->smallFontSize = 13.f;
    font->regularFontSize = 15.f;
    font->bigFontSize = 20.f;
    int resized = 0;
    font->OnFontIsResized.Subscribe([&] { ++resized; });

    auto* element = panel->GetGameObject()->AddComponent<engine::LayoutElement>();
    auto* sizes = panel->GetGameObject()->AddComponent<LayoutElementModifier>();
    // The generic entry leaves displayMode at its default and serves the modes without an entry of
    // their own: a height of 48 is expected in both Regular and Big, and 36 only in Small.
    LayoutElementModifier::DisplayModeToLayoutElement generic, smallSizes;
    generic.preferredHeight = 48.f;
    smallSizes.displayMode = Mode::Small;
    smallSizes.preferredHeight = 36.f;
    smallSizes.ignoreLayout = true;
    sizes->displayModeToLayoutElementParameters = {generic, smallSizes};
    // The table was filled after the component had been added, so it is applied here by hand
    // instead of waiting for a change of mode.
    sizes->_Display();

    // One row of expectations for the four components together. The name in shows is the single
    // object of the three that should be active, and it also labels the trace when an assertion
    // fails.
    struct Breakpoint {
        int w, h;
        const char* shows;
        float panelWidth;
        int fontSize;
        float preferredHeight;
    };
    // The walk starts and ends at 1280x720 on purpose. The same window gives a panel width of 100
    // the first time, the size it had before any entry applied, and 600 the second time, left over
    // from Big. The other columns are equal in both rows.
    for (Breakpoint b :
         {Breakpoint{1280, 720, "Regular", 100.f, 15, 48.f}, Breakpoint{1024, 600, "Compact", 300.f, 13, 36.f},
          Breakpoint{1920, 1080, "Wide", 600.f, 20, 48.f}, Breakpoint{1280, 720, "Regular", 600.f, 15, 48.f}}) {
        SCOPED_TRACE(b.shows);
        Resize(b.w, b.h);
        // The name is wrapped in a std::string because comparing two char pointers with == would
        // compare addresses, not letters.
        EXPECT_EQ(compact->GetActiveSelf(), std::string(b.shows) == "Compact");
        EXPECT_EQ(regular->GetActiveSelf(), std::string(b.shows) == "Regular");
        EXPECT_EQ(wide->GetActiveSelf(), std::string(b.shows) == "Wide");
        // Regular has no frame of its own: the panel keeps the last one it was given.
        EXPECT_FLOAT_EQ(panel->GetSizeDelta().x, b.panelWidth);
        EXPECT_EQ(label->fontSize, b.fontSize);
        EXPECT_FLOAT_EQ(element->preferredHeight, b.preferredHeight);
    }
    EXPECT_EQ(resized, 3);  // at each of the three changes of mode
}

TEST_F(ResponsiveLayoutTest, PerAspectTablesPickTheNearerStepOrInterpolate)
{
    engine::GameObject* portrait = Child("Portrait");
    engine::GameObject* landscape = Child("Landscape");
    auto* shown = Child("Modifier")->AddComponent<GameObjectModifier>();
    shown->strategy = GameObjectModifier::Strategy::PerAspect;
    shown->_gameObjects = {portrait, landscape};
    // Each step holds a full mode list, here with one generic row, so the result depends on the
    // aspect alone. The steps run from wide to narrow, the reverse of the frame's table below, and
    // the nearer one must still be found.
    shown->aspectSettings = {{1.78f, {Row(Mode::Unknown, {false, true})}},
                             {0.75f, {Row(Mode::Unknown, {true, false})}}};

    engine::RectTransform* panel = engine::UiFactory::CreateRect("Panel", canvas->GetTransform());
    auto* frame = panel->GetGameObject()->AddComponent<RectTransformModifier>();
    frame->strategy = RectTransformModifier::Strategy::PerAspect;
    // The parameters form a bit mask, so the flags are cast to int before being joined. Both are
    // set because the cases check a position and a scale.
    frame->parameters = static_cast<int>(RectTransformModifier::Parameters::FrameAndAnchors) |
                        static_cast<int>(RectTransformModifier::Parameters::Scale);
    RectTransformModifier::RectTransformSetting narrow, broad;
    narrow.anchoredPosition = {0.f, 0.f};
    narrow.scale = {1.f, 1.f, 1.f};
    broad.anchoredPosition = {100.f, 40.f};
    broad.scale = {2.f, 2.f, 1.f};
    // Between its steps this table blends. At 1.3 the fraction is (1.3 - 1.25) / 0.5 = 0.1, which
    // gives x = 10 and scale = 1.1. Outside the steps the nearest end holds: 1.2 and 0.6 give the
    // narrow values, 2.0 the broad ones.
    frame->aspectSettings = {{1.25f, {{Mode::Unknown, narrow}}}, {1.75f, {{Mode::Unknown, broad}}}};

    struct Case {
        int w, h;
        bool portraitShown;
        float x, scale;
    };
    // 1.2: r = 0.44, the 0.75 step; 1.3: r = 0.53, the 1.78 step; 1.5 is halfway between 1.25 and 1.75.
    for (Case c :
         {Case{1200, 1000, true, 0.f, 1.f}, Case{1300, 1000, false, 10.f, 1.1f}, Case{1500, 1000, false, 50.f, 1.5f},
          Case{2000, 1000, false, 100.f, 2.f}, Case{600, 1000, true, 0.f, 1.f}}) {
        SCOPED_TRACE(c.w);
        Resize(c.w, c.h);
        EXPECT_EQ(portrait->GetActiveSelf(), c.portraitShown);
        EXPECT_EQ(landscape->GetActiveSelf(), !c.portraitShown);
        EXPECT_NEAR(panel->GetAnchoredPosition().x, c.x, 0.01f);
        EXPECT_NEAR(panel->GetLocalScale().x, c.scale, 0.001f);
    }
}

TEST_F(ResponsiveLayoutTest, AReferenceWithItsPivotAtTheCornerIsNeverRead)
{
    engine::RectTransform* reference = engine::UiFactory::CreateRect("Reference", canvas->GetTransform());
    // This pivot is what the test turns on. The reference measures 400 by 100, an aspect of 4,
    // which lies beyond the 1.75 step and would give the panel a width of 90 if it were read.
    reference->SetPivot({0.f, 0.f});
    reference->SetSizeDelta({400.f, 100.f});
    engine::RectTransform* panel = engine::UiFactory::CreateRect("Panel", canvas->GetTransform());
    auto* frame = panel->GetGameObject()->AddComponent<RectTransformModifier>();
    frame->strategy = RectTransformModifier::Strategy::PerAspect;
    frame->reference = reference;
    RectTransformModifier::RectTransformSetting first, last;
    first.sizeDelta = {10.f, 10.f};
    last.sizeDelta = {90.f, 90.f};
    frame->aspectSettings = {{1.25f, {{Mode::Unknown, first}}}, {1.75f, {{Mode::Unknown, last}}}};
    driver->Step(2);
    // 10 is the width of the first step, so the reference's aspect of 4 had no influence.
    EXPECT_FLOAT_EQ(panel->GetSizeDelta().x, 10.f);
}

TEST_F(ResponsiveLayoutTest, ADisplayModeListFallsBackToItsGenericEntry)
{
    engine::GameObject* a = Child("A");
    auto* shown = Child("Modifier")->AddComponent<GameObjectModifier>();
    // The second object has no flag in either row, so the lists are deliberately of different
    // lengths. Only the first object is asserted on.
    shown->_gameObjects = {a, Child("NoEntry")};
    // The generic row comes first and would also fit Small, yet the row made for Small has to win
    // once that mode is set.
    shown->displayModeSettings = {Row(Mode::Unknown, {false}), Row(Mode::Small, {true})};
    driver->Step();
    EXPECT_FALSE(a->GetActiveSelf());
    Preferences::Current().SetInterfaceDisplayMode(Mode::Small);
    driver->Step();
    EXPECT_TRUE(a->GetActiveSelf());
    // The font's regular size while the mode is unknown.
    Preferences::Current().SetInterfaceDisplayMode(Mode::Unknown);
    // The font stands alone on the stack with no GameObject, so the size has to come from its own
    // fields and the current mode, not from a label.
    ResponsiveFont font;
    font.regularFontSize = 17.f;
    EXPECT_FLOAT_EQ(font.FontSizeForDisplayMode(Mode::Big), 17.f);

    auto* image = Child("Picture")->AddComponent<engine::Image>();
    auto* pictures = image->GetGameObject()->AddComponent<ImageModifier>();
    auto big = engine::Sprite::Make("big"), generic = engine::Sprite::Make("generic");
    // The generic sprite is listed after the one for Big and still has to be chosen while the mode
    // is Unknown.
    pictures->displayModeToSprite = {{Mode::Big, big}, {Mode::Unknown, generic}};
    pictures->_Display();
    EXPECT_EQ(image->sprite, generic);
    // No frame runs between this call and the assertion: the picture must be exchanged while the
    // setter is still notifying its subscribers.
    Preferences::Current().SetInterfaceDisplayMode(Mode::Big);
    EXPECT_EQ(image->sprite, big);
}

TEST_F(ResponsiveLayoutTest, ColumnsTurnIntoOneBelowAnAspectOf0_99)
{
    engine::RectTransform* reference = engine::UiFactory::CreateRect("Reference", canvas->GetTransform());
    engine::Transform* column = Child("Column")->GetTransform();
    engine::Transform* left = Child("Left")->GetTransform();
    engine::Transform* right = Child("Right")->GetTransform();
    engine::Transform* chat = Child("Chat")->GetTransform();
    engine::Transform* players = Child("Players")->GetTransform();
    auto* columns = Child("Columns")->AddComponent<ColumnsLayoutGroup>();
    // The aspect comes from this rect and not from the window, so the test resizes the reference
    // and never the screen.
    columns->_aspectReference = reference;
    columns->_verticalSlotContainer = column;
    columns->_horizontalLeftSlotContainer = left;
    columns->_horizontalRightSlotContainer = right;
    // The same two transforms are listed for both layouts. The group moves them between containers
    // instead of keeping copies, which is why the assertions look at their parents.
    columns->_verticalSlots = {chat, players};
    columns->_horizontalLeftSlots = {chat};
    columns->_horizontalRightSlots = {players};
    // 990 / 1000 is exactly the limit of 0.99 and still counts as two columns. One unit less, 989
    // / 1000 = 0.989, is below it and gives one.
    reference->SetSizeDelta({990.f, 1000.f});
    driver->Step();
    EXPECT_FALSE(columns->IsSingleColumn());
    EXPECT_EQ(chat->GetParent(), left);
    EXPECT_EQ(players->GetParent(), right);
    // The container that holds no slots in the current layout is switched off. The left one is
    // checked the same way after the change to a single column.
    EXPECT_FALSE(column->GetGameObject()->GetActiveSelf());
    reference->SetSizeDelta({989.f, 1000.f});
    driver->Step();
    EXPECT_TRUE(columns->IsSingleColumn());
    EXPECT_EQ(chat->GetParent(), column);
    EXPECT_EQ(players->GetParent(), column);
    EXPECT_FALSE(left->GetGameObject()->GetActiveSelf());
    // The previous step left a single column, so a return to two shows that a zero height is
    // decided as wide and does not merely keep the last layout.
    reference->SetSizeDelta({500.f, 0.f});  // no height counts as wide
    driver->Step();
    EXPECT_FALSE(columns->IsSingleColumn());
}

TEST_F(ResponsiveLayoutTest, TheSafeAreaOfADesktopIsTheWholeWindowAndTheScalerFitsItsReference)
{
    engine::RectTransform* safe = engine::UiFactory::CreateRect("Safe", canvas->GetTransform());
    // Anchors that match neither corner are set first, so the full stretch asserted below can only
    // come from the component.
    safe->SetAnchors({0.2f, 0.2f}, {0.3f, 0.3f});
    safe->GetGameObject()->AddComponent<SafeAreaRectTransform>();
    driver->Step();
    EXPECT_EQ(safe->GetAnchorMin(), (Vector2{0.f, 0.f}));
    EXPECT_EQ(safe->GetAnchorMax(), (Vector2{1.f, 1.f}));

    engine::RectTransform* box = engine::UiFactory::CreateRect("Box", canvas->GetTransform());
    box->SetSizeDelta({1000.f, 500.f});
    engine::Transform* target = Child("Target")->GetTransform();
    auto* scaler = box->GetGameObject()->AddComponent<ScalerHelper>();
    scaler->_referenceSize = {1920.f, 1080.f};
    scaler->_targets = {target};
    driver->Step();
    // The smaller of the two ratios is used, so the reference fits inside the box: 1000 / 1920 =
    // 0.52 for the width, 500 / 1080 = 0.46 for the height. The target is not a child of the box
    // and is still scaled.
    EXPECT_NEAR(target->GetLocalScale().x, 500.f / 1080.f, 1e-4f);
}

TEST_F(ResponsiveLayoutTest, APopUpFrameTakesItsSizeAndScaleAndFadesIn)
{
    engine::Canvas* popup = engine::UiFactory::CreateCanvas("PopUp", {1920.f, 1080.f});
    auto* group = popup->GetGameObject()->AddComponent<engine::CanvasGroup>();
    engine::RectTransform* container = engine::UiFactory::CreateRect("Container", popup->GetTransform());
    // The object is switched off before the component is added, so that enabling it later finds
    // the container and the settings in place. Were it active, the component would be enabled with
    // its fields still empty.
    popup->GetGameObject()->SetActive(false);
    auto* frame = popup->GetGameObject()->AddComponent<ResponsivePopUp>();
    frame->container = container;
    frame->globalSettings = {ResponsivePopUp::ResponsiveStrategy::FixedSize, {800.f, 600.f}};
    frame->autoFadeOnEnable = false;
    int finished = 0;
    frame->OnUpdateFinished.Subscribe([&] { ++finished; });
    driver->SetFrameSeconds(0.04);  // 25 frames a second
    // FadeIn takes its first step during the call itself, before another frame runs, so a frame of
    // the new length has to have passed by then.
    driver->Step();
    popup->GetGameObject()->SetActive(true);
    auto* scaler = popup->GetGameObject()->GetComponent<engine::CanvasScaler>();
    // The canvas was created with 1920x1080, so the height of 1440 and the Expand mode come from
    // the pop-up. No frame has run since it was switched on: size, scale and the single
    // OnUpdateFinished all belong to the enabling.
    EXPECT_EQ(scaler->referenceResolution, (Vector2{1920.f, 1440.f}));
    EXPECT_EQ(scaler->screenMatchMode, engine::CanvasScaler::ScreenMatchMode::Expand);
    EXPECT_EQ(container->GetSizeDelta(), (Vector2{800.f, 600.f}));
    EXPECT_FLOAT_EQ(container->GetLocalScale().x, 0.6f);
    EXPECT_EQ(finished, 1);
    bool shown = false;
    frame->FadeIn([&] { shown = true; });
    EXPECT_NEAR(group->alpha, 0.1333f, 0.001f);
    // Starts at one because the call to FadeIn already made the first step. The limit of 20 makes
    // a fade that never completes fail the count below instead of looping for ever.
    int steps = 1;
    while (!shown && steps < 20) {
        driver->Step();
        ++steps;
    }
    EXPECT_EQ(steps, 9);  // 0.1333 a step: the completion runs at the ninth, once alpha is no longer below 1

    bool gone = false;
    frame->FadeOut([&] { gone = true; });
    // 0.4 seconds are ten frames of 0.04, one more than the nine steps the fade in needed.
    driver->StepSeconds(0.4);
    EXPECT_TRUE(gone);
    // Compared with <= because the last step may carry alpha slightly past zero.
    EXPECT_LE(group->alpha, 0.f);
}

TEST_F(ResponsiveLayoutTest, APopUpThatFillsTheScreenKeepsItsRootsProportions)
{
    engine::Screen::SetSize(1600, 900);
    engine::Canvas* popup = engine::UiFactory::CreateCanvas("PopUp", {1920.f, 1080.f});
    popup->GetGameObject()->GetComponent<engine::CanvasScaler>()->matchWidthOrHeight = 0.f;
    engine::RectTransform* container = engine::UiFactory::CreateRect("Container", popup->GetTransform());
    popup->GetGameObject()->SetActive(false);
    auto* frame = popup->GetGameObject()->AddComponent<ResponsivePopUp>();
    frame->container = container;
    // Without a fade the test concerns the layout alone and needs no CanvasGroup.
    frame->fadeDisplay = false;
    frame->globalSettings = {ResponsivePopUp::ResponsiveStrategy::FillSpace, {}};
    popup->GetGameObject()->SetActive(true);
    driver->Step();
    // Asks for another update after a full frame, so the size read below comes from a layout made
    // once the pop-up's root had been through that frame.
    frame->SetNeedsUpdate();
    driver->Step();
    Vector2 size = container->GetSizeDelta();
    // Only the proportion and the longer side are fixed: 1600 / 900 = 1.78, so a width of 1920
    // goes with a height close to 1080.
    EXPECT_NEAR(size.x / size.y, 1600.f / 900.f, 0.01f);
    EXPECT_NEAR(std::max(size.x, size.y), 1920.f, 0.5f);
}

TEST_F(ResponsiveLayoutTest, APopUpFrameOutsideItsCanvasRootSwitchesItselfOff)
{
    engine::RectTransform* lonely = engine::UiFactory::CreateRect("Lonely", canvas->GetTransform());
    // The rect is a child of the canvas, not the canvas object itself. The component notices this
    // while it is being added, so the object is inactive before any frame runs.
    lonely->GetGameObject()->AddComponent<ResponsivePopUp>();
    EXPECT_FALSE(lonely->GetGameObject()->GetActiveSelf());
}

}  // namespace
