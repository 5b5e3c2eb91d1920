// Per-frame input state: presses last one frame, holds until released, touches move through their phases.
#include <gtest/gtest.h>

#include "engine/input/Input.h"

using namespace engine;

namespace {

// Input keeps static state, so it is reset on both sides of each test; a held key would otherwise
// leak into the next one.
class InputState : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

TEST_F(InputState, KeysAndButtonsAreDownForOneFrameAndHeldUntilReleased)
{
    Input::SimulateKey(KeyCode::A, true);
    Input::SimulateMouseDown({10.f, 20.f});
    EXPECT_FALSE(Input::GetKey(KeyCode::A));  // queued until the frame's update
    Input::Update();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MousePosition(), Vector2(10.f, 20.f));
    EXPECT_TRUE(Input::AnyKeyDown());
    // A second press without a release counts as a repeat: the key stays held, but GetKeyDown does
    // not fire again.
    Input::SimulateKey(KeyCode::A, true);  // the platform's key repeat
    Input::Update();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::GetKeyRepeat(KeyCode::A));
    EXPECT_TRUE(Input::GetMouseButton(0));
    Input::SimulateKey(KeyCode::A, false);
    Input::SimulateMouseUp({12.f, 20.f});
    Input::SimulateText("é");
    Input::SimulateScroll({0.f, 2.f});
    // All four queued events are taken in by this one update, so the key release, button release,
    // text and scroll show up in the same frame.
    Input::Update();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::InputString(), "é");
    EXPECT_EQ(Input::MouseScrollDelta(), Vector2(0.f, 2.f));
    // An update with an empty queue clears what belongs to a single frame: the release flag, the
    // typed text and the scroll amount.
    Input::Update();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::A));
    EXPECT_TRUE(Input::InputString().empty());
    EXPECT_EQ(Input::MouseScrollDelta(), Vector2(0.f, 0.f));
    // A release without a press is ignored.
    Input::SimulateKey(KeyCode::B, false);
    Input::Update();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::B));
}

TEST_F(InputState, TouchesAndControllers)
{
    // The number 3 is the finger's id, while GetTouch takes an index into the current touches. The
    // only touch is therefore at index 0.
    Input::QueueEvent({InputEvent::Kind::TouchDown, KeyCode::None, 3, {100.f, 100.f}, {}, 0.f, {}});
    Input::Update();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Input::QueueEvent({InputEvent::Kind::TouchMove, KeyCode::None, 3, {110.f, 100.f}, {}, 0.f, {}});
    Input::Update();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The delta is the movement since the previous frame: 110 - 100 = 10.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10.f, 0.f));
    // With no new event the finger is still down, so the touch stays listed and becomes
    // Stationary.
    Input::Update();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::QueueEvent({InputEvent::Kind::TouchUp, KeyCode::None, 3, {110.f, 100.f}, {}, 0.f, {}});
    Input::Update();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // An ended touch is reported for one frame, so that callers can see the Ended phase, and is
    // dropped by the next update.
    Input::Update();
    EXPECT_EQ(Input::TouchCount(), 0);

    Input::QueueEvent({InputEvent::Kind::ControllerAdded, KeyCode::None, 0, {}, {}, 0.f, {}});
    Input::QueueEvent(
        {InputEvent::Kind::ControllerDown, KeyCode::None, static_cast<int>(ControllerButton::A), {}, {}, 0.f, {}});
    // The axis value 1.5 lies outside the range and is expected to read as 1.
    Input::QueueEvent({InputEvent::Kind::ControllerAxisMotion,
                       KeyCode::None,
                       static_cast<int>(ControllerAxis::LeftX),
                       {},
                       {},
                       1.5f,
                       {}});
    Input::Update();
    EXPECT_EQ(Input::ControllerCount(), 1);
    EXPECT_TRUE(Input::GetButtonDown(ControllerButton::A));
    EXPECT_FLOAT_EQ(Input::GetAxis(ControllerAxis::LeftX), 1.f);
    // No button-up or axis event is sent here; removal alone must clear both.
    Input::QueueEvent({InputEvent::Kind::ControllerRemoved, KeyCode::None, 0, {}, {}, 0.f, {}});
    Input::Update();
    EXPECT_FALSE(Input::GetButton(ControllerButton::A));  // held buttons go with the controller
    EXPECT_FLOAT_EQ(Input::GetAxis(ControllerAxis::LeftX), 0.f);
}

}  // namespace
