// Toasts: the message and custom forms, their sizes per display mode and content, the fade-out, and the
// controller's stacks at the screen anchors with the slide in, the gap closing when one leaves, a timed toast
// that leaves on time and the controller going with its last toast.
#include <gtest/gtest.h>

#include <string>

#include "KitFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "ui/common/kit/UIDataSets.h"
#include "online/services/InfrastructureStatusController.h"
#include "online/services/InfrastructureStatusMonitor.h"
#include "ui/hub/InfrastructureStatusToast.h"
#include "ui/hub/kit/ToasterController.h"

using namespace CorvaneNet::UserInterface;
using Preferences = CorvaneNet::UserInterface::DisplayPreferences;
using Anchor = ToasterController::Anchor;
using engine::Vector2;

namespace {

// The tests create toasts through the controller's static calls and step the driver to let frames
// pass. The controller is one shared instance with a stack per anchor, so each test has to leave
// it gone for the next.
class ToasterTest : public kittest::KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        UI::UIDataSets::Initialize();
    }
    void TearDown() override
    {
        // A test may end with toasts still up, and those keep the controller alive, so it is
        // destroyed here by hand, before the base fixture tears down.
        ToasterController::DestroyInstance();
        KitTest::TearDown();
    }
    // The offset from the toast's anchor, with y growing upwards: a toast below the top edge has a
    // negative y.
    static Vector2 Position(Toaster* t) { return RectOf(t)->GetAnchoredPosition(); }
    static Vector2 Size(Toaster* t) { return RectOf(t)->GetSizeDelta(); }
};

TEST_F(ToasterTest, AMessageToastHidesWhatIsEmptyAndShowsTheCloseButtonAsAsked)
{
    // Of the two flags, the first shows the close button and the second lets the height follow the
    // message; without the second the toast keeps the default size of the display mode.
    Toaster* a = ToasterController::InstantiateToaster("", "Servers are back", false, true, Anchor::TopCenter);
    Toaster* b = ToasterController::InstantiateToaster("Maintenance", "", true, true, Anchor::TopCenter);
    ASSERT_TRUE(a && b);
    EXPECT_FALSE(a->_titleLabel->GetGameObject()->GetActiveSelf());
    EXPECT_TRUE(a->_messageLabel->GetGameObject()->GetActiveSelf());
    EXPECT_FALSE(a->_closeButton->GetGameObject()->GetActiveSelf());
    EXPECT_TRUE(b->_titleLabel->GetGameObject()->GetActiveSelf());
    EXPECT_FALSE(b->_messageLabel->GetGameObject()->GetActiveSelf());
    EXPECT_TRUE(b->_closeButton->GetGameObject()->GetActiveSelf());
    EXPECT_FALSE(a->_customContentContainer->GetGameObject()->GetActiveSelf());
}

TEST_F(ToasterTest, TheSizeFollowsTheDisplayModeAndTheMessage)
{
    // Each toast gets its own anchor, so none is moved by another's stack.
    Toaster* fixed = ToasterController::InstantiateToaster("T", "A message", false, false, Anchor::TopLeft);
    Toaster* shortOne = ToasterController::InstantiateToaster("T", "Short", false, true, Anchor::TopRight);
    Toaster* longOne = ToasterController::InstantiateToaster(
        "T", "A much longer message that has to wrap over several lines of the toast, since it says a lot more.", false,
        true, Anchor::BottomRight);
    driver->Step();
    EXPECT_EQ(fixed->ComputePreferredSize(), (Vector2{400.f, 96.f}));  // Regular at 1280x720
    Vector2 s = shortOne->ComputePreferredSize(), l = longOne->ComputePreferredSize();
    EXPECT_FLOAT_EQ(s.x, 400.f);
    // The width stays at the mode's 400 however long the text is, so a longer message can only add
    // height.
    EXPECT_FLOAT_EQ(l.x, 400.f);
    EXPECT_GT(l.y, s.y + 20.f);

    // A bigger window is the Big mode: its own default size, and the message's font is sized again, which asks
    // for a new layout of the toast's anchor.
    int updates = 0;
    longOne->OnToasterRequiresDimensionUpdate.Subscribe([&](Toaster*) { ++updates; });
    engine::Screen::SetSize(1920, 1080);
    driver->Step();
    EXPECT_EQ(fixed->ComputePreferredSize(), (Vector2{420.f, 100.f}));
    EXPECT_GE(updates, 1);
    // The preferred size is right after one frame, but the rectangle itself is checked a frame
    // later, once the requested layout has had time to be applied.
    driver->Step();
    EXPECT_FLOAT_EQ(Size(longOne).x, 420.f);
    // A small window gives the message more units, so it stays readable.
    engine::Screen::SetSize(1024, 600);
    driver->Step();
    EXPECT_EQ(longOne->_messageLabel->fontSize, 16);
}

TEST_F(ToasterTest, CustomContentThatGrowsAsksForOneLayoutInTheNextFrame)
{
    engine::RectTransform* content = engine::UiFactory::CreateRect("Status", canvas->GetTransform());
    content->SetSizeDelta({300.f, 120.f});
    Toaster* t = ToasterController::InstantiateToaster(content, true, Anchor::TopCenter);
    driver->Step();
    // The content was created under the canvas; the toast has taken it over as a child of its
    // container.
    EXPECT_EQ(content->GetParent(), t->_customContentContainer->GetTransform());
    // The content's size plus fixed margins: 356 by 144 for content of 300 by 120.
    EXPECT_EQ(t->ComputePreferredSize(), (Vector2{300.f + 12.f + 44.f, 120.f + 24.f}));
    int updates = 0;
    t->OnToasterRequiresDimensionUpdate.Subscribe([&](Toaster*) { ++updates; });
    // One unit of growth is enough to count as a change. It is noticed in the next frame, not
    // inside this call, so the counter is still 0 below.
    content->SetSizeDelta({300.f, 121.f});
    EXPECT_EQ(updates, 0);
    driver->Step();
    EXPECT_EQ(updates, 1);
    // Without a further change, later frames must not ask again, or the anchor would be laid out
    // every frame.
    driver->Step(3);
    EXPECT_EQ(updates, 1);
    EXPECT_FLOAT_EQ(Size(t).y, 121.f + 24.f);
}

TEST_F(ToasterTest, FadingOutTakesItsDurationThenCallsTheCompletion)
{
    Toaster* t = ToasterController::InstantiateToaster("T", "M", false, false, Anchor::TopCenter);
    t->fadeDuration = 0.1f;
    // A frame as long as the fade, 0.1 s of 0.1 s, covers the whole way in a single step.
    driver->SetFrameSeconds(0.1);
    driver->Step();
    int done = 0;
    t->FadeOut([&] { ++done; });
    // The call itself takes the first step of the fade, so alpha is already down, while the
    // completion waits for the next frame.
    EXPECT_LE(t->GetComponent<engine::CanvasGroup>()->alpha, 0.f);
    EXPECT_EQ(done, 0);
    driver->Step();
    EXPECT_EQ(done, 1);
}

TEST_F(ToasterTest, DestroyingAToastTellsItsHoldersOnce)
{
    Toaster* t = ToasterController::InstantiateToaster("T", "M", false, false, Anchor::TopCenter);
    int removed = 0;
    t->OnToasterWillBeRemoved.Subscribe([&](Toaster*) { ++removed; });
    // Destroyed directly, without a dismissal: the holders must still be told, and only once.
    engine::Object::Destroy(t->GetGameObject());
    driver->Step(2);
    EXPECT_EQ(removed, 1);
}

TEST_F(ToasterTest, ToastsStackAtTheirAnchorAndCloseTheGapWhenOneLeaves)
{
    Toaster* first = ToasterController::InstantiateToaster("1", "", false, false, Anchor::TopCenter);
    Toaster* second = ToasterController::InstantiateToaster("2", "", false, false, Anchor::TopCenter);
    Toaster* third = ToasterController::InstantiateToaster("3", "", false, false, Anchor::TopCenter);
    // Each starts just above the top edge.
    EXPECT_EQ(Position(third), (Vector2{0.f, 96.f}));
    driver->StepSeconds(1.0);
    // The newest toast takes the edge and pushes the older ones away by one height of 96 each: 0,
    // -96, -192.
    EXPECT_NEAR(Position(third).y, 0.f, 0.5f);
    EXPECT_NEAR(Position(second).y, -96.f, 0.5f);
    EXPECT_NEAR(Position(first).y, -192.f, 0.5f);
    // On screen: the newest at the top edge of its container, the others below it, centred.
    engine::Rect screen = RectOf(third)->GetScreenRect();
    EXPECT_NEAR(screen.center().x, 640.f, 1.f);
    // Screen coordinates grow downwards, unlike the anchored ones, so the smaller y is the higher
    // toast.
    EXPECT_LT(screen.y, RectOf(second)->GetScreenRect().y);

    int removed = 0;
    second->OnToasterWillBeRemoved.Subscribe([&](Toaster*) { ++removed; });
    ToasterController::DismissToaster(second);
    // Dismissing a toast that is already on its way out must change nothing; a second removal
    // event would show in the count below.
    ToasterController::DismissToaster(second);
    // The toast leaves the list at once, while it still fades, which lets the others close the gap
    // without waiting for it.
    EXPECT_EQ(ToasterController::_Instance()->AllToasters().size(), 2u);
    driver->StepSeconds(1.0);
    EXPECT_NEAR(Position(first).y, -96.f, 0.5f);
    EXPECT_NEAR(Position(third).y, 0.f, 0.5f);
    EXPECT_EQ(removed, 1);
}

TEST_F(ToasterTest, TheDismissedToastFadesWhereItWas)
{
    Toaster* first = ToasterController::InstantiateToaster("1", "", false, false, Anchor::BottomLeft);
    Toaster* second = ToasterController::InstantiateToaster("2", "", false, false, Anchor::BottomLeft);
    driver->StepSeconds(1.0);
    Vector2 at = Position(first);
    ToasterController::DismissToaster(first);
    // Few enough frames that the fade is still running; once it ends the toast is destroyed and
    // the pointer may no longer be read.
    driver->Step(3);
    EXPECT_EQ(Position(first), at);
    EXPECT_TRUE(first->IsFadingOut());
    EXPECT_LT(first->GetComponent<engine::CanvasGroup>()->alpha, 1.f);
    EXPECT_NEAR(Position(second).y, 0.f, 0.5f);
}

TEST_F(ToasterTest, TheSlideCoversItsShareOfTheWayEachFrame)
{
    Toaster* t = ToasterController::InstantiateToaster("1", "", false, false, Anchor::MiddleLeft);
    ToasterController* controller = ToasterController::_Instance();
    controller->animationSpeed = 1.f;
    driver->SetFrameSeconds(0.016);
    EXPECT_EQ(Position(t), (Vector2{-400.f, 0.f}));
    driver->Step();
    // The share is speed times frame time, 1 * 0.016, of the way that is left: -400 becomes
    // -393.6.
    EXPECT_NEAR(Position(t).x, -400.f * (1.f - 0.016f), 0.01f);
    controller->animationSpeed = -100.f;  // the speed's size counts; past 1 a frame it lands at once
    // 100 * 0.016 is 1.6, held to 1. Without that limit the toast would shoot past its anchor to
    // about +236.
    driver->Step();
    EXPECT_FLOAT_EQ(Position(t).x, 0.f);
}

TEST_F(ToasterTest, ATimedToastShowsAndLeavesOnTimeAndTheControllerGoesWithTheLast)
{
    Toaster* t =
        ToasterController::InstantiateToaster("Saved", "Your game was saved", false, true, Anchor::BottomCenter);
    int removed = 0;
    t->OnToasterWillBeRemoved.Subscribe([&](Toaster*) { ++removed; });
    t->DismissAfter(2.f);
    driver->StepSeconds(0.5);
    EXPECT_NEAR(Position(t).y, 0.f, 0.5f);  // slid in
    // 1.9 s have passed, just short of the 2 s asked for; the next step brings it to 2.05 s,
    // inside the fade.
    driver->StepSeconds(1.4);
    EXPECT_EQ(removed, 0);
    EXPECT_FALSE(t->IsFadingOut());
    driver->StepSeconds(0.15);
    EXPECT_TRUE(t->IsFadingOut());
    // The controller has to outlive the fade of its last toast and goes only when that toast is
    // removed.
    EXPECT_TRUE(ToasterController::HasInstance());
    driver->StepSeconds(0.25);
    EXPECT_EQ(removed, 1);
    EXPECT_FALSE(ToasterController::HasInstance());
}

TEST_F(ToasterTest, TheCloseButtonDismissesItsToast)
{
    Toaster* t = ToasterController::InstantiateToaster("Status", "All services run", true, true, Anchor::TopRight);
    int clicked = 0, removed = 0;
    t->OnToasterClicked.Subscribe([&](Toaster*) { ++clicked; });
    t->OnToasterWillBeRemoved.Subscribe([&](Toaster*) { ++removed; });
    // Lets the slide end first, so that the centres clicked below are at rest.
    driver->StepSeconds(0.5);
    Click(Centre(t));
    EXPECT_EQ(clicked, 1);
    Click(Centre(t->_closeButton.Get()));
    driver->StepSeconds(0.5);
    EXPECT_EQ(removed, 1);
    // The click on the button is not also counted as a click on the toast's body.
    EXPECT_EQ(clicked, 1);
}

TEST_F(ToasterTest, DismissingEveryToastEmptiesTheController)
{
    for (int i = 0; i < 3; ++i) ToasterController::InstantiateToaster("T", "M", false, false, Anchor::TopLeft);
    ToasterController::DismissAllToasters();
    // The list is empty at once, though the toasts are still fading; the controller itself goes
    // after that.
    EXPECT_TRUE(ToasterController::_Instance()->AllToasters().empty());
    driver->StepSeconds(0.5);
    EXPECT_FALSE(ToasterController::HasInstance());
}

// The service-status notice is a toast at the top centre holding the status panel; its close button ends the
// notice for the monitor, which makes a new toast at its next display; a hide the monitor asks for tells it nothing.
TEST_F(ToasterTest, TheServiceStatusNoticeIsATopCentreToastWhoseCloseButtonEndsIt)
{
    CorvaneNet::Network::InfrastructureStatusMonitor monitor;
    // The id matches the component in the summary read below.
    monitor.Init({"web"});
    InfrastructureStatusToast toaster;
    monitor.SetToaster(&toaster);
    ASSERT_TRUE(monitor.ReadSummary(R"({"status": {"indicator": "major", "description": "Partial System Outage"},
        "components": [{"id": "web", "name": "Web services", "status": "partial_outage"}]})"));
    monitor.DisplayInfrastructureStatus();
    driver->Step(3);
    Toaster* toast = toaster.Shown();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(ToasterController::_Instance()->ToastersAt(Anchor::TopCenter), std::vector<Toaster*>{toast});
    EXPECT_EQ(toast->GetContentType(), Toaster::ContentType::Custom);
    EXPECT_TRUE(toast->_closeButton->GetGameObject()->GetActiveSelf());
    ASSERT_NE(monitor.Panel(), nullptr);
    EXPECT_EQ(monitor.Panel()->_statusDescription->GetText(), "Partial System Outage");
    EXPECT_TRUE(monitor.IsDisplayed());

    // Raised directly, so the test does not depend on where the button is on screen.
    toast->_closeButton->OnClick().Raise();
    driver->Step(30);
    EXPECT_FALSE(monitor.IsDisplayed());
    EXPECT_EQ(monitor.Panel(), nullptr);

    // No new summary is read: the monitor shows again what it already has, in a new toast.
    monitor.DisplayInfrastructureStatus();
    driver->Step(3);
    ASSERT_NE(toaster.Shown(), nullptr);
    EXPECT_NE(monitor.Panel(), nullptr);
    monitor.HideInfrastructureStatus();
    driver->Step(30);
    // Either the controller went with its last toast or it stands empty. HasInstance comes first
    // so that the instance is only asked for when there is one.
    EXPECT_TRUE(!ToasterController::HasInstance() || ToasterController::_Instance()->AllToasters().empty());
    EXPECT_FALSE(monitor.IsDisplayed());
}

}  // namespace
