// Animator state machines: triggers, bools and numbers, exit times, any-state transitions, events by name.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "UiFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Animator.h"

using namespace engine;

namespace {

// Runs a four-state door controller on time fed in by hand. The fixture parses this JSON, then
// puts the animator on an object with a canvas group for the alpha curve and a receiver for the
// events. Tests set parameters, advance time by direct steps or by engine frames, and read back
// the state, the alpha and the events heard. A transition without "from" can be taken from any
// state.
const char* kController = R"({
  "name": "Door",
  "parameters": [{"name": "Open", "type": "Trigger"}, {"name": "Locked", "type": "Bool"},
                 {"name": "Speed", "type": "Float"}, {"name": "Hits", "type": "Int"}],
  "states": [
    {"name": "Closed", "length": 1, "loop": true,
     "events": [{"time": 0.5, "function": "Tick"}]},
    {"name": "Opening", "length": 2,
     "events": [{"time": 1.0, "function": "Half", "string": "mid"}, {"time": 2.0, "function": "Done"}],
     "curves": [{"property": "alpha", "keys": [[0, 0], [2, 1]]}]},
    {"name": "Open", "length": 1, "loop": true},
    {"name": "Broken", "length": 1}
  ],
  "transitions": [
    {"from": "Closed", "to": "Opening", "conditions": [{"parameter": "Open"}, {"parameter": "Locked", "mode": "IfNot"}]},
    {"from": "Opening", "to": "Open", "exitTime": 1.0},
    {"from": "Open", "to": "Closed", "conditions": [{"parameter": "Speed", "mode": "Less", "threshold": 0.1}], "exitTime": 0.5},
    {"to": "Broken", "conditions": [{"parameter": "Hits", "mode": "Greater", "threshold": 2}]}
  ]
})";

// Keeps event names in the order they arrive. The fixture never registers it with the animator:
// being a component on the same object is enough to be called.
struct Receiver : MonoBehaviour, IAnimationEventReceiver {
    std::vector<std::string> names;
    void OnAnimationEvent(const AnimationEvent& e) override { names.push_back(e.functionName); }
};

class AnimatorTest : public uitest::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        std::string error;
        // Broken data gives a null controller and a reason in error, which the assertion prints.
        controller = AnimatorController::FromJson(nlohmann::json::parse(kController), &error);
        ASSERT_TRUE(controller) << error;
        o = GameObject::Create("Door");
        o->AddComponent<CanvasGroup>();
        receiver = o->AddComponent<Receiver>();
        animator = o->AddComponent<Animator>();
        animator->SetController(controller);
        // Keeps Speed above the 0.1 threshold, so Open does not fall back to Closed until a test
        // lowers it.
        animator->SetFloat("Speed", 1.f);
    }
    std::string State() { return animator->GetCurrentAnimatorStateInfo().name; }
    std::shared_ptr<AnimatorController> controller;
    GameObject* o = nullptr;
    Receiver* receiver = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, TriggersAndConditionsMoveBetweenStates)
{
    EXPECT_EQ(State(), "Closed");
    // Both conditions must hold at once. A trigger that can't be used yet stays set across steps
    // and is cleared only by the transition that takes it.
    animator->SetBool("Locked", true);
    animator->SetTrigger("Open");
    animator->Step(0.1f);
    EXPECT_EQ(State(), "Closed");  // locked: the trigger waits
    EXPECT_TRUE(animator->GetBool("Open"));
    animator->SetBool("Locked", false);
    animator->Step(0.1f);
    EXPECT_EQ(State(), "Opening");
    EXPECT_FALSE(animator->GetBool("Open"));  // used up
    // The step that took the transition left Opening at time 0, so this one ends at 1 s of 2:
    // normalized time 0.5, and alpha halfway from 0 to 1. Carrying the earlier 0.1 s over would
    // give 0.55.
    animator->Step(1.f);
    EXPECT_FLOAT_EQ(o->GetComponent<CanvasGroup>()->alpha, 0.5f);  // the curve drives the group
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f);
    // Time reaches 2 s, the end of the state. The curve's last value is applied before leaving, so
    // alpha reads 1 although Open has no curve.
    animator->Step(1.f);  // exit time 1: on to Open
    EXPECT_EQ(State(), "Open");
    EXPECT_FLOAT_EQ(o->GetComponent<CanvasGroup>()->alpha, 1.f);

    // Exit time and a condition together: only at the half of a pass, once the speed is low.
    animator->SetFloat("Speed", 0.f);
    // Open lasts 1 s and its exit time is 0.5: the first step stops at 0.3, too early even with
    // the speed low, and the second passes 0.5 on its way to 0.6.
    animator->Step(0.3f);
    EXPECT_EQ(State(), "Open");
    animator->Step(0.3f);
    EXPECT_EQ(State(), "Closed");

    // Any state, on a number.
    animator->SetInteger("Hits", 3);
    // Hits is 3, over the threshold of 2. The condition still holds on the next step, yet Broken
    // must not be entered again.
    animator->Step(0.01f);
    EXPECT_EQ(State(), "Broken");
    animator->Step(0.01f);
    EXPECT_EQ(State(), "Broken");  // no transition to itself
}

TEST_F(AnimatorTest, EventsCallBackByNameOncePerPassAndTheComponentRunsOnFrameTime)
{
    std::vector<std::string> heard;
    animator->AddEventListener("Half", [&](const AnimationEvent& e) { heard.push_back(e.stringParameter); });
    animator->Step(2.6f);  // a looping state: Tick at 0.5, 1.5 and 2.5
    EXPECT_EQ(std::count(receiver->names.begin(), receiver->names.end(), "Tick"), 3);
    animator->SetTrigger("Open");
    // From here the component advances by itself on engine frames of 0.25 s; the first frame uses
    // the trigger and enters Opening at time 0.
    driver->SetFrameSeconds(0.25f);
    driver->Step(1);
    EXPECT_EQ(State(), "Opening");
    // Each frame now adds 0.5 s of state time: two frames reach Half at 1 s, and two more reach
    // Done and the exit at 2 s.
    animator->speed = 2.f;
    driver->Step(2);  // 1 s of state time at double speed
    EXPECT_EQ(heard, std::vector<std::string>{"mid"});
    driver->Step(2);
    EXPECT_EQ(State(), "Open");
    // Done sits at the very end of Opening and must be sent even though the same step leaves the
    // state.
    EXPECT_EQ(receiver->names.back(), "Done");
    // The start is a fraction of the state's length: 0.25 of 2 s is 0.5 s, where the curve gives
    // 0.25. The value is applied at once, without a step.
    animator->Play("Opening", 0.25f);
    EXPECT_FLOAT_EQ(o->GetComponent<CanvasGroup>()->alpha, 0.25f);
}

TEST(AnimatorControllerJson, RejectsBrokenData)
{
    std::string error;
    EXPECT_EQ(AnimatorController::FromJson(nlohmann::json::parse(R"({"states": []})"), &error), nullptr);
    EXPECT_EQ(error, "no states");
    // Only A is declared, so a transition to B has to be refused at load time.
    EXPECT_EQ(AnimatorController::FromJson(
                  nlohmann::json::parse(R"({"states": [{"name": "A"}], "transitions": [{"to": "B", "exitTime": 1}]})"),
                  &error),
              nullptr);
    EXPECT_EQ(error, "transition to unknown state B");
    // A state without a name is refused too; the wording of that error is left open.
    EXPECT_EQ(AnimatorController::FromJson(nlohmann::json::parse(R"({"states": [{"length": 1}]})"), &error), nullptr);
}

}  // namespace
