// Interface helpers on the real widget tree of a headless engine.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "online/services/Easing.h"
#include "online/services/InterfaceUtilities.h"
#include "online/services/InterfaceWidgets.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using namespace engine::UiFactory;
using CorvaneNet::Utils::ActivityIndicatorButton;
using CorvaneNet::Utils::Easing;
using CorvaneNet::Utils::EnumFlagAttribute;
using CorvaneNet::Utils::RectRatio;
using CorvaneNet::Utils::Extensions::TransformExtension;

namespace {

// Fixture with an event system and one canvas in constant pixel size, so that the sizes a test
// writes are not rescaled to the screen. A frame is run after the canvas is made, before the test
// body adds its own widgets.
class InterfaceWidgets : public uitest::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        CreateEventSystem();
        canvas = CreateCanvas("Canvas");
        canvas->GetComponent<CanvasScaler>()->uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
        driver->Step();
    }
    // The graphics the next frame paints.
    static std::vector<Graphic*> Drawn()
    {
        std::vector<UiDrawItem> items;
        UiSystem::CollectGraphics(items);
        std::vector<Graphic*> out;
        // An item can be collected and still be marked not visible, so being in the collected list
        // is not enough to count as drawn.
        for (const auto& i : items)
            if (i.visible) out.push_back(i.graphic);
        return out;
    }
    // Collects the graphics afresh on each call and compares by pointer, so the answer reflects
    // the tree at that moment. Two checks around a change can therefore differ without a new
    // fixture.
    static bool IsDrawn(Graphic* g)
    {
        auto d = Drawn();
        return std::find(d.begin(), d.end(), g) != d.end();
    }
    Canvas* canvas = nullptr;
};

}  // namespace

TEST_F(InterfaceWidgets, ActivityButtonSwapsLabelAndSpinnerAndGatesClicks)
{
    Button* button = CreateButton(canvas->GetTransform(), "Sign in");
    Place(button->GetGameObject()->GetComponent<Image>()->GetRectTransform(), 640, 360, 160, 40);
    Text* label = button->GetGameObject()->GetComponentInChildren<Text>();
    Image* spinner = CreatePanel(button->GetTransform(), "Spinner", Color::White(), 0.f);
    auto* activity = button->GetGameObject()->AddComponent<ActivityIndicatorButton>();
    activity->_text = label->GetGameObject();
    activity->_spinner = spinner->GetGameObject();
    activity->_button = button;
    int clicks = 0;
    button->OnClick().Subscribe([&] { ++clicks; });

    // Waiting and interactable are set through separate calls: one is about which of label and
    // spinner shows, the other about the button accepting clicks. The step lets the tree catch up
    // before the drawn graphics are collected.
    activity->SetWaiting(true);
    activity->SetInteractable(false);
    driver->Step();
    EXPECT_TRUE(activity->GetWaiting());
    EXPECT_FALSE(IsDrawn(label));
    EXPECT_TRUE(IsDrawn(spinner));
    EXPECT_FALSE(button->GetInteractable());
    // This is the same point that registers a click further down, so the count of 0 comes from the
    // disabled button and not from a missed position.
    Click(Centre(button));
    EXPECT_EQ(clicks, 0);

    activity->SetWaiting(false);
    activity->SetInteractable(true);
    driver->Step();
    EXPECT_TRUE(IsDrawn(label));
    EXPECT_FALSE(IsDrawn(spinner));
    EXPECT_TRUE(activity->GetInteractable());
    Click(Centre(button));
    EXPECT_EQ(clicks, 1);

    // Without a button there is nothing to make interactable.
    auto* bare = CreateRect("Bare", canvas->GetTransform())->GetGameObject()->AddComponent<ActivityIndicatorButton>();
    bare->SetInteractable(true);
    EXPECT_FALSE(bare->GetInteractable());
}

TEST_F(InterfaceWidgets, RectRatioFollowsItsTextureAlongTheReferenceAxis)
{
    Image* picture = CreatePanel(canvas->GetTransform(), "Picture", Color::White(), 0.f);
    picture->sprite = Sprite::Make("banner", {400.f, 100.f});
    RectTransform* rect = picture->GetRectTransform();
    rect->SetSizeDelta({200.f, 50.f});
    // The object is inactive while the component is added and its fields are filled in, so
    // activation finds the target and axis already set. The ratio is read straight after
    // activation, with no frame in between.
    picture->GetGameObject()->SetActive(false);
    auto* ratio = picture->GetGameObject()->AddComponent<RectRatio>();
    ratio->_target = picture;
    ratio->_referenceAxis = RectRatio::AxisToFit::Width;
    picture->GetGameObject()->SetActive(true);
    // The sprite is 400 by 100, so the ratio is width over height, 4. The rectangle of 200 by 50
    // already has that shape and keeps its size.
    EXPECT_FLOAT_EQ(ratio->_ratio, 4.f);
    EXPECT_EQ(rect->GetSizeDelta(), (Vector2{200.f, 50.f}));

    rect->SetSizeDelta({300.f, 50.f});
    driver->Step();
    // The reference axis keeps its length and the other follows: a width of 300 gives a height of
    // 300 / 4 = 75. With the height as reference, 100 * 4 gives a width of 400 below.
    EXPECT_EQ(rect->GetSizeDelta(), (Vector2{300.f, 75.f}));

    ratio->_referenceAxis = RectRatio::AxisToFit::Height;
    rect->SetSizeDelta({300.f, 100.f});
    driver->Step();
    EXPECT_EQ(rect->GetSizeDelta(), (Vector2{400.f, 100.f}));

    // An axis outside the enumeration is an error that leaves the size alone.
    int errors = 0;
    // The handler writes to a local counter by reference, so it has to be unsubscribed before the
    // test function returns.
    auto token =
        Debug::LogMessageReceivedThreaded().Subscribe([&](const std::string& text, const std::string&, LogType) {
            if (text.find("reference axis 2 is out of range") != std::string::npos) ++errors;
        });
    ratio->_referenceAxis = static_cast<RectRatio::AxisToFit>(2);
    // Called directly and not through a frame, so the single message counted belongs to this one
    // resize.
    ratio->Resize();
    Debug::LogMessageReceivedThreaded().Unsubscribe(token);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(rect->GetSizeDelta(), (Vector2{400.f, 100.f}));

    // Without a target the rectangle is left as it is.
    ratio->_target = nullptr;
    rect->SetSizeDelta({10.f, 10.f});
    driver->Step();
    EXPECT_EQ(rect->GetSizeDelta(), (Vector2{10.f, 10.f}));
}

TEST_F(InterfaceWidgets, ShowStopsAtANestedCanvas)
{
    Image* panel = CreatePanel(canvas->GetTransform(), "Panel", Color::White(), 0.f);
    Text* title = CreateText(panel->GetTransform(), "Title");
    RectTransform* popup = CreateRect("Popup", panel->GetTransform());
    auto* nested = popup->GetGameObject()->AddComponent<Canvas>();
    Image* inner = CreatePanel(popup, "Inner", Color::White(), 0.f);
    driver->Step();
    // Confirms that the inner panel is drawn to begin with; otherwise the empty list after hiding
    // would prove nothing about the nested canvas.
    ASSERT_TRUE(IsDrawn(inner));

    TransformExtension::Show(panel->GetTransform(), false);
    EXPECT_FALSE(panel->GetEnabled());
    EXPECT_FALSE(title->GetEnabled());
    EXPECT_FALSE(nested->GetEnabled());
    EXPECT_TRUE(inner->GetEnabled());  // below the canvas nothing is visited
    // The inner panel is still enabled, yet nothing is drawn, because the canvas it belongs to has
    // been disabled. That is why the walk can stop at a nested canvas.
    EXPECT_TRUE(Drawn().empty());

    TransformExtension::Show(panel->GetTransform(), true);
    EXPECT_TRUE(IsDrawn(panel));
    EXPECT_TRUE(IsDrawn(title));
    // Hiding never touched the inner panel, so enabling its canvas again is enough to bring it
    // back.
    EXPECT_TRUE(IsDrawn(inner));
}

TEST_F(InterfaceWidgets, LayoutAndRectangleTweensEndOnTheirTargets)
{
    RectTransform* rect = CreateRect("Row", canvas->GetTransform());
    rect->SetSizeDelta({100.f, 20.f});
    auto* element = rect->GetGameObject()->AddComponent<LayoutElement>();
    element->minWidth = 10.f;
    element->minHeight = 0.f;
    int after = 0;

    auto layout = Easing::ScaleLayoutTo(element, 30.f, 40.f, 0.2f, CorvaneNet::Utils::Ease::Linear(), [&] { ++after; });
    // The task is stepped by hand, without the driver. After 0.1 of 0.2 a linear ease is halfway:
    // the width goes from 10 towards 30 and reads 20, the height from 0 towards 40 and also reads
    // 20.
    EXPECT_TRUE(layout->Step(0.1f));
    EXPECT_FLOAT_EQ(element->minWidth, 20.f);
    EXPECT_FLOAT_EQ(element->minHeight, 20.f);
    // Step returns true while the tween has more to run, so this loop ends with it. The end values
    // are then compared exactly, which needs the last step to land on the targets.
    while (layout->Step(0.1f)) {}
    EXPECT_EQ(element->minWidth, 30.f);
    EXPECT_EQ(element->minHeight, 40.f);

    // Stretched horizontally: the width is set against the anchors, so the size delta carries the difference.
    rect->SetAnchors({0.f, 0.5f}, {1.f, 0.5f});
    rect->SetSizeDelta({-1180.f, 20.f});  // 100 wide in the 1280 canvas
    auto size =
        Easing::ScaleRectransformTo(rect, 300.f, 60.f, 0.2f, CorvaneNet::Utils::Ease::Linear(), [&] { ++after; });
    EXPECT_TRUE(size->Step(0.1f));
    // Halfway between the actual sizes, not between size deltas: the width runs from 100 to 300
    // and reads 200, the height from 20 to 60 and reads 40.
    EXPECT_NEAR(rect->GetSize().x, 200.f, 1e-3f);
    EXPECT_NEAR(rect->GetSize().y, 40.f, 1e-3f);
    while (size->Step(0.1f)) {}
    EXPECT_NEAR(rect->GetSize().x, 300.f, 1e-3f);
    EXPECT_NEAR(rect->GetSize().y, 60.f, 1e-3f);
    // The anchors span the canvas width of 1280, so a width of 300 is stored as 300 - 1280 = -980.
    EXPECT_NEAR(rect->GetSizeDelta().x, -980.f, 1e-3f);
    // Both tweens share the counter, so 2 means that each called its completion callback once,
    // however many steps it took.
    EXPECT_EQ(after, 2);
}

TEST(InterfaceMarkers, EnumFlagAttributeIsFoundByField)
{
    EnumFlagAttribute::Mark("LobbyFilter.regions", EnumFlagAttribute("Regions"));
    EnumFlagAttribute::Mark("LobbyFilter.modes", EnumFlagAttribute());
    ASSERT_TRUE(EnumFlagAttribute::Find("LobbyFilter.regions"));
    EXPECT_EQ(EnumFlagAttribute::Find("LobbyFilter.regions")->name, "Regions");
    ASSERT_TRUE(EnumFlagAttribute::Find("LobbyFilter.modes"));
    // A mark without a name is still found but has an empty name, whereas a field that was never
    // marked gives no result. Callers have to tell these two cases apart.
    EXPECT_FALSE(EnumFlagAttribute::Find("LobbyFilter.modes")->name);
    EXPECT_FALSE(EnumFlagAttribute::Find("LobbyFilter.size"));
}
