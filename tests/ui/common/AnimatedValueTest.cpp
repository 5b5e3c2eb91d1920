// Animated number and text fields over a real animator: the trigger per change, the value written by the
// animation's event or by the time-out, disabling, and the animator shortcuts.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Graphics.h"
#include "app/AnimatorExtensions.h"
#include "foundation/LogLines.h"
#include "foundation/TimeManager.h"
#include "ui/common/AnimatedText.h"
#include "ui/common/IntAnimatedText.h"

using namespace engine;

namespace {

// Increase and Decrease play a 0.5 s state whose event at 0.3 s shows the new value; "Silent" has none.
const char* kCounter = R"({
  "parameters": [{"name": "Increase", "type": "Trigger"}, {"name": "Decrease", "type": "Trigger"},
                 {"name": "Change", "type": "Trigger"}, {"name": "Silent", "type": "Trigger"},
                 {"name": "Level", "type": "Int"}, {"name": "Lit", "type": "Bool"}],
  "states": [
    {"name": "Idle", "length": 1, "loop": true, "tag": "Rest"},
    {"name": "Up", "length": 0.5, "tag": "Bump", "events": [{"time": 0.3, "function": "OnAnimFinished"}]},
    {"name": "Down", "length": 0.5, "tag": "Bump", "events": [{"time": 0.3, "function": "OnAnimFinished"}]},
    {"name": "Mute", "length": 0.5}
  ],
  "transitions": [
    {"to": "Up", "conditions": [{"parameter": "Increase"}]},
    {"to": "Up", "conditions": [{"parameter": "Change"}]},
    {"to": "Down", "conditions": [{"parameter": "Decrease"}]},
    {"to": "Mute", "conditions": [{"parameter": "Silent"}]},
    {"from": "Up", "to": "Idle", "exitTime": 1.0},
    {"from": "Down", "to": "Idle", "exitTime": 1.0},
    {"from": "Mute", "to": "Idle", "exitTime": 1.0}
  ]
})";

// Drives animated number and text fields through a real Animator on a headless driver. A value
// passed to AnimateValue sets a trigger, the state's event at 0.3 s or the field's time-out then
// writes it to the Text, and the callback runs at that end. The tests step the driver by chosen
// seconds to land before or after each of these moments. TimeManager's delegate count tells
// whether a time-out is still pending.
class AnimatedValueTest : public ::testing::Test {
protected:
    // The TimeManager is in place before the counter, whose time-outs are counted there. A time
    // scale of 1 makes the seconds stepped by a test count one for one towards the event and the
    // time-out.
    void SetUp() override
    {
        driver = std::make_unique<HeadlessDriver>();
        Time::SetTimeScale(1.f);
        time = GameObject::Create("Time")->AddComponent<Orvo::TimeManager>();
        std::string error;
        controller = AnimatorController::FromJson(nlohmann::json::parse(kCounter), &error);
        ASSERT_TRUE(controller) << error;
        // The object's name comes back in the time-out message that a test below looks for; it is
        // unrelated to the animator's Level parameter.
        GameObject* o = GameObject::Create("Level");
        text = o->AddComponent<Text>();
        animator = o->AddComponent<Animator>();
        animator->SetController(controller);
        counter = o->AddComponent<UI::IntAnimatedText>();
        counter->m_textField = WeakRef<Text>(text);
        // One second lies past the event at 0.3 s and past the 0.5 s states, so the time-out gets
        // its turn when no event has reported.
        counter->m_timeout = 1.f;
        counter->OnValueSet.Subscribe([this] { ++valueSets; });
        // One frame brings the animator into Idle; the IsAnimPlaying test asks for its Rest tag
        // without stepping again.
        driver->Step();
    }
    // The component pointers are not owned by the fixture, so nothing may use them once the driver
    // is gone.
    void TearDown() override { driver.reset(); }
    void StepSeconds(double s) { driver->StepSeconds(s); }

    std::unique_ptr<HeadlessDriver> driver;
    Orvo::TimeManager* time = nullptr;
    std::shared_ptr<AnimatorController> controller;
    Text* text = nullptr;
    Animator* animator = nullptr;
    UI::IntAnimatedText* counter = nullptr;
    int valueSets = 0;
};

TEST_F(AnimatedValueTest, ARiseShowsTheNewNumberWhenTheAnimationSaysSoAndThenCallsBack)
{
    counter->ShowValue(3);
    int called = 0;
    counter->AnimateValue(3, 5, [&] { ++called; });
    EXPECT_EQ(text->GetText(), "3");
    StepSeconds(0.1);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "Up");
    EXPECT_EQ(text->GetText(), "3");
    EXPECT_EQ(called, 0);
    // 0.1 s and 0.3 s make 0.4 s: past the event, short of the time-out at 1 s, so it is the event
    // that writes the 5.
    StepSeconds(0.3);
    EXPECT_EQ(text->GetText(), "5");
    EXPECT_EQ(called, 1);
    EXPECT_EQ(time->TimeDelegateCount(), 0);  // the time-out went with the report
    // This runs to 1.9 s, past the 1 s time-out; one left pending would call back a second time.
    StepSeconds(1.5);
    EXPECT_EQ(called, 1);

    // The callback may be left out. Up has ended by now, and 5 to 2 is a fall, so Decrease leads
    // to Down.
    counter->AnimateValue(5, 2);
    StepSeconds(0.05);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "Down");
}

// Equal values set no trigger and start no time-out, so nothing ends this request by itself. Its
// callback is held until something else ends it, here the deactivation of the object.
TEST_F(AnimatedValueTest, AnEqualValueShowsAtOnceAndItsCallbackWaitsForTheNextEnd)
{
    int called = 0;
    counter->AnimateValue(3, 3, [&] { ++called; });
    EXPECT_EQ(text->GetText(), "3");
    EXPECT_EQ(called, 0);
    EXPECT_EQ(time->TimeDelegateCount(), 0);
    StepSeconds(0.2);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "Idle");  // no trigger fired
    counter->GetGameObject()->SetActive(false);
    EXPECT_EQ(called, 1);  // disabling ends it
    EXPECT_EQ(text->GetText(), "3");
}

TEST_F(AnimatedValueTest, WithoutTheAnimationsReportTheTimeOutWritesTheValue)
{
    LogLines log;
    // A rise from 1 to 2 now sets the trigger that leads to Mute, the state without an event.
    counter->m_increaseTriggerAnimParam = "Silent";
    int called = 0;
    counter->AnimateValue(1, 2, [&] { ++called; });
    // 0.9 s is past the end of the 0.5 s Mute state, yet leaving a state writes nothing. Another
    // 0.2 s makes 1.1 s, and the 1 s time-out writes the 2.
    StepSeconds(0.9);
    EXPECT_EQ(text->GetText(), "");
    StepSeconds(0.2);
    EXPECT_EQ(text->GetText(), "2");
    EXPECT_EQ(called, 1);
    EXPECT_EQ(log.Count("Timeout reached on Level's GenericAnimatedValue. Animator should have a event linked to "
                        "OnAnimFinished."),
              1);
    EXPECT_EQ(time->TimeDelegateCount(), 0);
}

TEST_F(AnimatedValueTest, ASecondRequestReplacesTheFirstAndOneEndClearsBothTimeOuts)
{
    int first = 0, second = 0;
    counter->AnimateValue(1, 2, [&] { ++first; });
    counter->AnimateValue(2, 4, [&] { ++second; });
    // A new request does not take away the time-out of the one before, so two are pending. The
    // single event at 0.3 s shows the latest value, 4, runs the second callback alone and clears
    // both.
    EXPECT_EQ(time->TimeDelegateCount(), 2);
    StepSeconds(0.4);
    EXPECT_EQ(text->GetText(), "4");
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(time->TimeDelegateCount(), 0);
}

// The refusal comes before anything is stored: the text and NewValue stay at 4, no time-out starts
// and the callback is not kept.
TEST_F(AnimatedValueTest, ARequestOnADisabledFieldChangesNothing)
{
    LogLines log;
    int first = 0, dropped = 0;
    counter->AnimateValue(4, 4, [&] { ++first; });
    counter->SetEnabled(false);  // ends the first: its callback runs
    EXPECT_EQ(first, 1);
    counter->AnimateValue(4, 9, [&] { ++dropped; });
    EXPECT_EQ(log.Count("Object is disabled, can't start animation on disabled object."), 1);
    EXPECT_EQ(text->GetText(), "4");
    EXPECT_EQ(counter->NewValue(), 4);
    EXPECT_EQ(time->TimeDelegateCount(), 0);
    // Disabling runs a callback that is still held, so one more round of it shows that the refused
    // callback was dropped.
    counter->SetEnabled(true);
    counter->SetEnabled(false);
    EXPECT_EQ(dropped, 0);
}

TEST_F(AnimatedValueTest, DisablingAFieldThatNeverAnimatedKeepsWhatItShows)
{
    counter->ShowValue(6);
    // Clears whatever ShowValue counted, so that the zero below speaks for the disabling alone.
    valueSets = 0;
    counter->SetEnabled(false);
    EXPECT_EQ(text->GetText(), "6");
    EXPECT_EQ(valueSets, 0);
}

TEST_F(AnimatedValueTest, WithoutAnAnimatorTheValueShowsAtOnce)
{
    LogLines log;
    GameObject* o = GameObject::Create("Bare");
    Text* bare = o->AddComponent<Text>();
    auto* field = o->AddComponent<UI::AnimatedText>();
    field->m_textField = WeakRef<Text>(bare);
    // With no animator there is no event to wait for: the value is written within the call, before
    // any frame runs.
    field->AnimateValue("old", "new");
    EXPECT_EQ(bare->GetText(), "new");
    EXPECT_EQ(log.Count("There is no animator referenced in Bare's GenericAnimatedValue"), 1);
}

// A text neither rises nor falls, so it sets Change, which this controller also leads to Up. The
// event at 0.3 s falls within the 0.4 s stepped.
TEST_F(AnimatedValueTest, ATextFieldPlaysItsChangeTrigger)
{
    GameObject* o = GameObject::Create("Title");
    Text* title = o->AddComponent<Text>();
    o->AddComponent<Animator>()->SetController(controller);
    auto* field = o->AddComponent<UI::AnimatedText>();
    field->m_textField = WeakRef<Text>(title);
    field->AnimateValue("a", "b");
    StepSeconds(0.1);
    EXPECT_EQ(o->GetComponent<Animator>()->GetCurrentAnimatorStateInfo().name, "Up");
    StepSeconds(0.3);
    EXPECT_EQ(title->GetText(), "b");
}

// The hash is compared with the state's tag, not its name. Play takes effect without a frame, and
// its second argument is a share of the state's length: at 0.5 Up is half way, at 1.2 it is past
// its end and no longer counts. Idle loops, so it has no end to pass.
TEST_F(AnimatedValueTest, IsAnimPlayingComparesTheStateTagAndItsEnd)
{
    const int bump = Animator::StringToHash("Bump");
    EXPECT_FALSE(Orvo::AnimatorExtensions::IsAnimPlaying(animator, bump, 0));
    EXPECT_TRUE(Orvo::AnimatorExtensions::IsAnimPlaying(animator, Animator::StringToHash("Rest"), 0));  // loops
    EXPECT_FALSE(Orvo::AnimatorExtensions::IsAnimPlaying(animator, Animator::StringToHash("Up"), 0));   // a name
    animator->Play("Up", 0.5f);
    EXPECT_TRUE(Orvo::AnimatorExtensions::IsAnimPlaying(animator, bump, 0));
    EXPECT_FALSE(Orvo::AnimatorExtensions::IsAnimPlaying(animator, bump, 1));
    animator->Play("Up", 1.2f);
    EXPECT_FALSE(Orvo::AnimatorExtensions::IsAnimPlaying(animator, bump, 0));
    EXPECT_FALSE(Orvo::AnimatorExtensions::IsAnimPlaying(nullptr, bump, 0));
}

TEST_F(AnimatedValueTest, SettersActOnlyWhenTheAnimatorCanPlay)
{
    Orvo::AnimatorExtensions::TrySetInteger(animator, "Level", 4);
    Orvo::AnimatorExtensions::TrySetBool(animator, Animator::StringToHash("Lit"), true);
    EXPECT_EQ(animator->GetInteger("Level"), 4);
    EXPECT_TRUE(animator->GetBool("Lit"));
    // A trigger that is set reads as true until a transition uses it up. No frame may run before
    // the reset, or the move to Up would clear it first.
    Orvo::AnimatorExtensions::TrySetTrigger(animator, Animator::StringToHash("Change"));
    EXPECT_TRUE(animator->GetBool("Change"));
    Orvo::AnimatorExtensions::TryResetTrigger(animator, "Change");
    EXPECT_FALSE(animator->GetBool("Change"));

    // On an inactive object the setters drop their values without failing, so Level keeps the 4
    // set earlier and not the 9.
    animator->GetGameObject()->SetActive(false);
    EXPECT_FALSE(Orvo::AnimatorExtensions::CanPlayAnimations(animator));
    Orvo::AnimatorExtensions::TrySetInteger(animator, Animator::StringToHash("Level"), 9);
    Orvo::AnimatorExtensions::TrySetFloat(animator, "Level", 2.f);
    EXPECT_EQ(animator->GetInteger("Level"), 4);
    Orvo::AnimatorExtensions::TrySetTrigger(nullptr, "Change");  // nothing to set
}

}  // namespace
