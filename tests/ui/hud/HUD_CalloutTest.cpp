// The callout queue: lines cut at spaces, callouts shown one after another each after the previous callback,
// a callout without duration held until hidden, pending callouts released with their callbacks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiFactory.h"
#include "ui/hud/HUD_Callout.h"

namespace {
using UI::HUD_Callout;

// The driver has to exist before the canvas and the callout are built, and resetting it ends the
// engine they live in. The callout pointer does not own anything and must not be used after that.
class CalloutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        driver = std::make_unique<engine::HeadlessDriver>();
        engine::Canvas* canvas = engine::UiFactory::CreateCanvas("Canvas");
        callout = HUD_Callout::Build(canvas->GetTransform());
    }
    void TearDown() override { driver.reset(); }
    std::unique_ptr<engine::HeadlessDriver> driver;
    HUD_Callout* callout = nullptr;
};

TEST(CalloutLines, AreCutAtSpacesBelowTheLineLimit)
{
    // The first expected line has 42 characters, 35 of them letters, so the limit of 40 does not
    // cap the length with spaces counted. The first line begins with a space, later ones do not. A
    // word of 45 letters is not broken; it moves down whole and leaves an empty line before it.
    const struct {
        std::string Message;
        std::vector<std::string> Lines;
    } cases[] = {
        {"alpha bravo charl delta echoo foxtr golfy hotel india julie",
         {" alpha bravo charl delta echoo foxtr golfy", "hotel india julie"}},
        {std::string(45, 'w'), {"", std::string(45, 'w')}},
        {"short", {" short"}},
    };
    for (const auto& c : cases) EXPECT_EQ(HUD_Callout::SplitLines(c.Message, 40), c.Lines) << c.Message;
}

TEST_F(CalloutTest, QueuedCalloutsShowOneAfterAnotherEachAfterThePreviousCallback)
{
    std::vector<std::string> done;
    std::vector<std::string> shownWhenDone;
    // The name is captured by value because the callback runs long after its loop pass has ended.
    for (const std::string name : {"one", "two", "three"}) {
        callout->Show(
            name, true, 0.5f, EPlayerColor::Red,
            [&, name] {
                done.push_back(name);
                shownWhenDone.push_back(callout->CurrentMessage());
            },
            "");
    }
    EXPECT_EQ(callout->CurrentMessage(), "one");
    // The callout on screen is not counted as pending, so three calls leave two.
    EXPECT_EQ(callout->PendingCount(), 2u);
    driver->StepSeconds(0.5);
    EXPECT_TRUE(done.empty()) << "shown for its duration and the fades";
    driver->StepSeconds(0.6);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(shownWhenDone.front(), "") << "the callback runs before the next is shown";
    EXPECT_EQ(callout->CurrentMessage(), "two");
    // One callout ends within 1.1 seconds, fades included, so 3.6 seconds in all are enough for
    // three.
    driver->StepSeconds(2.5);
    EXPECT_EQ(done, (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_FALSE(callout->HasCallout());
    EXPECT_FALSE(callout->Showing);
}

TEST_F(CalloutTest, ACalloutWithoutDurationStaysUntilHiddenAndHidingTwiceStartsOneHide)
{
    int ended = 0;
    callout->Show(
        "waiting", false, -1.f, EPlayerColor::None, [&] { ++ended; }, "");
    driver->StepSeconds(5.0);
    EXPECT_TRUE(callout->HasCallout());
    EXPECT_EQ(ended, 0);
    callout->HideWithTransition();
    driver->StepSeconds(0.3);
    // This second request lands in the middle of the first fade. The callback must still run once,
    // and within 0.6 seconds of the first request.
    callout->HideWithTransition();
    driver->StepSeconds(0.3);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(callout->HasCallout());
}

TEST_F(CalloutTest, ClearPendingRunsTheDroppedCallbacksAndLeavesTheShownOne)
{
    std::vector<int> order;
    callout->Show(
        "a", true, 1.f, EPlayerColor::None, [&] { order.push_back(1); }, "");
    callout->Show(
        "b", true, 1.f, EPlayerColor::None, [&] { order.push_back(2); }, "");
    callout->Show(
        "c", true, 1.f, EPlayerColor::None, [&] { order.push_back(3); }, "");
    callout->ClearPending();
    // The dropped callbacks run inside ClearPending, in queue order and without a step of the
    // driver. The shown callout keeps its own until Hide, which also runs it at once.
    EXPECT_EQ(order, (std::vector<int>{2, 3}));
    EXPECT_EQ(callout->CurrentMessage(), "a");
    callout->Hide();
    EXPECT_EQ(order, (std::vector<int>{2, 3, 1}));
    EXPECT_FALSE(callout->HasCallout());
}

}  // namespace
