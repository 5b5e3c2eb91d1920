// The wheel readers, the input-mode detector on real events, and the keyboard bridge's notices.
#include <gtest/gtest.h>

#include <memory>

#include "app/InputModeDetector.h"
#include "app/MouseWheelInput.h"
#include "app/VirtualKeyboardInput.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"

namespace {

TEST(MouseWheelInput, DeadZoneStepsAndThresholds)
{
    // One wheel value and what both readers make of it. The digital reader keeps only the
    // direction, the analog one keeps the amount and has its own, higher threshold for the
    // buttons.
    struct Case {
        float value, clamp;
        float digitalAxis;
        bool digitalUp;
        float analogAxis;
        bool analogUp, analogDown;
    };
    // A value of 0.05 lies in the dead zone and gives 0 in both. 0.5 is a full digital step but
    // too little for an analog button. 2.5 is cut to the clamp of 1 and still presses up. A clamp
    // of 0 sets no limit, so -1.5 passes whole.
    const Case cases[] = {
        {0.05f, 0.f, 0.f, false, 0.f, false, false},
        {0.5f, 0.f, 1.f, true, 0.5f, false, false},
        {2.5f, 1.f, 1.f, true, 1.f, true, false},
        {-1.5f, 0.f, -1.f, false, -1.5f, false, true},
    };
    for (const Case& c : cases) {
        // New readers for each row, so nothing carries over from the value before.
        Orvo::MouseWheelInputDigital digital;
        Orvo::MouseWheelInputAnalog analog;
        analog.ClampLimit = c.clamp;
        digital.Update(c.value, 0.016f);
        analog.Update(c.value, 0.016f);
        EXPECT_FLOAT_EQ(digital.AxisValue(), c.digitalAxis) << c.value;
        EXPECT_EQ(digital.UpButton(), c.digitalUp) << c.value;
        // Down has no column of its own: it is expected exactly when the digital axis is negative.
        EXPECT_EQ(digital.DownButton(), c.digitalAxis < 0.f) << c.value;
        EXPECT_FLOAT_EQ(analog.AxisValue(), c.analogAxis) << c.value;
        EXPECT_EQ(analog.UpButton(), c.analogUp) << c.value;
        EXPECT_EQ(analog.DownButton(), c.analogDown) << c.value;
    }
}

class InputUtilities : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The input state is shared by the whole process, so it is cleared before and after each
        // test.
        engine::Input::Reset();
        driver = std::make_unique<engine::HeadlessDriver>();
        engine::InputSystem::Install();
    }
    void TearDown() override
    {
        driver.reset();
        engine::Input::Reset();
    }
    std::unique_ptr<engine::HeadlessDriver> driver;
};

TEST_F(InputUtilities, TheModeFollowsTheDeviceLastUsed)
{
    auto* detector = engine::GameObject::Create("Input")->AddComponent<Orvo::InputModeDetector>();
    struct Change {
        Orvo::InputMode from, to;
        std::string device;
    };
    std::vector<Change> changes;
    auto listener = Orvo::InputModeDetector::Listener::FromCallable(
        [&](Orvo::InputMode from, Orvo::InputMode to, std::string, std::string device) {
            changes.push_back({from, to, device});
        });
    // Registering adds no entry to changes: the three counted below all come from input.
    detector->RegisterListener(listener, true);
    // Two moves and one key and one pad button give three changes, because only a switch of mode
    // is reported, not each input.
    engine::Input::SimulateMouseMove({10.f, 10.f});
    driver->Step();
    engine::Input::SimulateMouseMove({30.f, 10.f});
    driver->Step();
    engine::Input::SimulateKey(engine::KeyCode::A, true);
    driver->Step();
    engine::InputEvent pad;
    pad.kind = engine::InputEvent::Kind::ControllerDown;
    pad.button = static_cast<int>(engine::ControllerButton::Start);
    engine::Input::QueueEvent(pad);
    driver->Step(2);
    ASSERT_EQ(changes.size(), 3u);
    // The detector starts out in gamepad mode, so the mouse is already a change.
    EXPECT_EQ(changes[0].from, Orvo::InputMode::GAMEPAD);
    EXPECT_EQ(changes[0].to, Orvo::InputMode::MOUSE);
    EXPECT_EQ(changes[1].to, Orvo::InputMode::KEYBOARD);
    EXPECT_EQ(changes[2].to, Orvo::InputMode::GAMEPAD);
    EXPECT_EQ(detector->DeviceName(), "Gamepad");
    // Tells the listeners the current mode again, with from and to equal, so a listener must not
    // take each call for a real switch.
    detector->RefreshListeners();
    ASSERT_EQ(changes.size(), 4u);
    EXPECT_EQ(changes[3].from, changes[3].to);

    Orvo::InputModeDetector::Preferences::GamepadOnly.SetRuntimeValue(true);
    engine::Input::SimulateKey(engine::KeyCode::B, true);
    driver->Step();
    // The preference is static, so it is put back before the check; a value left behind would
    // reach later tests.
    Orvo::InputModeDetector::Preferences::GamepadOnly.ResetRuntimeValue();
    EXPECT_EQ(detector->GetInputMode(), Orvo::InputMode::GAMEPAD);
}

TEST_F(InputUtilities, TheKeyboardBridgeRaisesItsNoticesAndCountsFrames)
{
    engine::GameObject* field = engine::GameObject::Create("Name");
    auto* bridge = field->AddComponent<Orvo::VirtualKeyboardInput>();
    std::string submitted;
    int ended = 0;
    bridge->onSubmit().Subscribe([&](const std::string& t) { submitted = t; });
    bridge->onEndEdit().Subscribe([&] { ++ended; });
    // Called directly, in place of a real keyboard, to show that each notice reaches its own
    // subscribers.
    bridge->SendOnSubmit("Ada");
    bridge->SendOnEndEdit();
    EXPECT_EQ(submitted, "Ada");
    EXPECT_EQ(ended, 1);
    bridge->Show();
    EXPECT_FALSE(bridge->IsShown());  // the desktop shows no keyboard
    engine::GameObject::Create("Keyboard")->AddComponent<Orvo::VirtualKeyboardManager>();
    driver->Step(3);
    EXPECT_TRUE(Orvo::VirtualKeyboardInput::IsInitialized());
    // The frame number is refreshed while the manager runs, so after three steps it equals the
    // engine's current count.
    EXPECT_EQ(Orvo::VirtualKeyboardInput::LastFrame(), engine::Time::GetFrameCount());
    EXPECT_TRUE(Orvo::UIHelpers::ShouldIgnoreEventsOnNoFocus());
}

}  // namespace
