// The online layer's one alert: a second request refills the first, at most two actions each with a button of its
// own, a press runs its action once after the fade-out, and the styles fall back to the default look.
#include <gtest/gtest.h>

#include <stdexcept>

#include "KitFixture.h"
#include "engine/core/Debug.h"
#include "analytics/AnalyticsEvents.h"
#include "tests/analytics/AnalyticsFixture.h"
#include "ui/hub/AlertController.h"

namespace {

using namespace CorvaneNet::UserInterface;

// Collects the log text of each test and removes an alert that is still up at the end.
class AlertControllerTest : public kittest::KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        // The callback captures this fixture, so the token is kept and TearDown unsubscribes
        // before the list of lines is destroyed.
        token = engine::Debug::LogMessageReceivedThreaded().Subscribe(
            [this](const std::string& text, const std::string&, engine::LogType) { lines.push_back(text); });
    }
    void TearDown() override
    {
        engine::Debug::LogMessageReceivedThreaded().Unsubscribe(token);
        // A test that presses no button leaves its alert alive. Without this, the next test's
        // first request would refill that alert and log the warning.
        if (AlertController* alert = AlertController::Current())
            engine::Object::DestroyImmediate(alert->GetGameObject());
        KitTest::TearDown();
    }
    // Counts the lines that contain the text; a line containing it twice still counts once.
    int Count(const std::string& part) const
    {
        int n = 0;
        for (const auto& l : lines) n += l.find(part) != std::string::npos;
        return n;
    }
    std::vector<std::string> lines;
    engine::EventToken token = 0;
};

TEST_F(AlertControllerTest, ASecondAlertRefillsTheFirstAndKeepsOnlyItsButtons)
{
    AlertController* first = AlertController::InstantiateAlertController("Connection lost", "Reconnecting...");
    int firstPressed = 0, secondPressed = 0;
    first->AddAction("Back", ButtonStyle::Cancel, [&] { ++firstPressed; });
    // This comes while the first alert is still up, so the same controller is returned with its
    // text and buttons replaced.
    AlertController* second = AlertController::InstantiateAlertController("", "Only a message");
    EXPECT_EQ(first, second);
    EXPECT_EQ(Count("Try to InstantiateAlertController twice, previous alert will be lost"), 1);
    EXPECT_FALSE(second->_ui.header->GetGameObject()->GetActiveSelf()) << "no title: no header";
    EXPECT_TRUE(second->_ui.content->GetGameObject()->GetActiveSelf());
    EXPECT_EQ(second->MessageLabel()->GetText(), "Only a message");
    EXPECT_FALSE(second->ButtonOfAction(0)->GetGameObject()->GetActiveSelf()) << "the first fill's button is gone";
    // The refill freed both buttons, so this action takes button 0 again, the one "Back" had.
    second->AddAction("OK", ButtonStyle::Default, [&] { ++secondPressed; });
    // An empty action is accepted and still takes a button. With both taken, the third call
    // throws.
    second->AddAction("Quit", ButtonStyle::Destructive, {});
    EXPECT_THROW(second->AddAction("Third", ButtonStyle::Default, {}), std::out_of_range);
    EXPECT_TRUE(second->ButtonOfAction(0)->GetGameObject()->GetActiveSelf());
    EXPECT_TRUE(second->ButtonOfAction(1)->GetGameObject()->GetActiveSelf());
    EXPECT_EQ(second->ButtonOfAction(0)->GetGameObject()->GetComponentInChildren<engine::Text>()->GetText(), "OK");

    // The button is pressed twice on purpose: the second press falls within the fade-out and must
    // not make the action run again.
    engine::Button* ok = second->ButtonOfAction(0);
    ok->OnClick().Raise();
    ok->OnClick().Raise();
    EXPECT_EQ(secondPressed, 0) << "the action waits for the fade-out";
    // 0.6 seconds outlast the fade-out. The alert is then gone, so its pointers and the button
    // must not be used after this step.
    driver->StepSeconds(0.6);
    EXPECT_EQ(secondPressed, 1);
    // The "Back" action was dropped by the refill and does not run with the new one.
    EXPECT_EQ(firstPressed, 0);
    EXPECT_EQ(AlertController::Current(), nullptr);
    EXPECT_EQ(engine::GameObject::Find("AlertController"), nullptr);
}

TEST_F(AlertControllerTest, AStyleWithoutItsOwnLookShowsTheDefaultOne)
{
    engine::GameObject* o = engine::UiFactory::CreateButton(canvas->GetTransform(), "Plain")->GetGameObject();
    // The object is inactive while the component is added, so the default look is in place before
    // the component becomes active.
    o->SetActive(false);
    auto* look = o->AddComponent<AlertControllerButton>();
    // Only the default look is filled in. Its blue of 0.6 is the value that shows which look was
    // applied.
    look->defaultSprites = {engine::Color(0.2f, 0.4f, 0.6f, 1.f), true};
    o->SetActive(true);
    auto* image = dynamic_cast<engine::Image*>(o->GetComponent<engine::Button>()->targetGraphic.Get());
    ASSERT_NE(image, nullptr);
    // The two styles without a look come before Default, so their colour cannot be left over from
    // a call with Default.
    for (ButtonStyle style : {ButtonStyle::Cancel, ButtonStyle::Destructive, ButtonStyle::Default}) {
        look->SetStyle(style);
        EXPECT_FLOAT_EQ(image->color.b, 0.6f);
    }
}

// Each fill of the alert is a visible debug message of the analytics, tied to the screen the user was on.
TEST_F(AlertControllerTest, EveryFillIsAVisibleDebugEventOfTheCurrentScreen)
{
    using CorvaneNet::Analytics::AnalyticsValue;
    auto* analytics = engine::GameObject::Create("Analytics")->AddComponent<CorvaneNet::Analytics::AnalyticsManager>();
    auto sink = std::make_shared<KeepingSink>();
    analytics->SetAnalyticsService(sink);
    // This screen event is the first one kept. The two fills follow it at indexes 1 and 2, which
    // makes three events.
    CorvaneNet::Analytics::AnalyticsEvents::LogScreenDisplayEvent("authentication_flow_login");

    AlertController::InstantiateAlertController("Connection lost", "Reconnecting...");
    AlertController::InstantiateAlertController("", "Only a message");
    ASSERT_EQ(sink->Events.size(), 3u);
    const auto& first = sink->Events[1];
    EXPECT_EQ(first.Type, "DEBUG");
    EXPECT_EQ(*first.Properties.Find("is_visible"), AnalyticsValue(true));
    EXPECT_EQ(*first.Properties.Find("message_type"), AnalyticsValue(std::string("alert")));
    // Title and message are joined with " - "; the second fill has no title, so its content is the
    // message alone, without the separator.
    EXPECT_EQ(*first.Properties.Find("message_content"),
              AnalyticsValue(std::string("Connection lost - Reconnecting...")));
    EXPECT_EQ(*first.Properties.Find("screen_current"), AnalyticsValue(std::string("authentication_flow_login")));
    EXPECT_EQ(*sink->Events[2].Properties.Find("message_content"), AnalyticsValue(std::string("Only a message")));
    // The fixture does not know this object, so the test destroys it itself; the alert is left to
    // TearDown.
    engine::Object::DestroyImmediate(analytics->GetGameObject());
}

}  // namespace
