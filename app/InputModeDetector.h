// Tells listeners whether the player uses the mouse, the keyboard or a gamepad: on the desktop the device
// of the last input decides (unless a preference allows only the mouse or only the gamepad).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "foundation/ConsoleVariable.h"
#include "foundation/Relay.h"

namespace Orvo {

enum class InputMode : std::int32_t { MOUSE = 1, KEYBOARD = 2, GAMEPAD = 4 };

class InputModeDetector : public engine::MonoBehaviour {
public:
    using Listener = Relays::Relay<InputMode, InputMode, std::string, std::string>::Listener;

    class Preferences : public PreferencesContainer {
    public:
        static ConsoleVariable<bool> MouseOnly;
        static ConsoleVariable<bool> GamepadOnly;
    };

    InputMode GetInputMode() const { return m_inputMode; }
    const std::string& DeviceName() const { return m_deviceName; }
    Relays::IRelayLink<InputMode, InputMode, std::string, std::string>& OnInputModeChanged() { return m_listeners; }
    void RegisterListener(const Listener& callback, bool doRegister)
    {
        m_listeners.RegisterListener(callback, doRegister);
    }
    // Tells every listener the current mode and device (previous and new alike).
    void RefreshListeners();
    // One detection step (Update does it): the device used this frame, if any, becomes the mode.
    void CheckInputMode();

    const std::function<bool()>& ShouldIgnoreEventsOnNoFocus() const { return m_shouldIgnoreEventsOnNoFocus; }
    void SetShouldIgnoreEventsOnNoFocus(std::function<bool()> predicate)
    {
        m_shouldIgnoreEventsOnNoFocus = std::move(predicate);
    }

protected:
    void Update() override { CheckInputMode(); }
    void OnApplicationFocus(bool focused) override { m_focused = focused; }

private:
    void SetMode(InputMode mode, std::string device);

    Relays::Relay<InputMode, InputMode, std::string, std::string> m_listeners{1, 0};
    InputMode m_inputMode = InputMode::GAMEPAD;
    std::string m_deviceName;
    std::function<bool()> m_shouldIgnoreEventsOnNoFocus;
    engine::Vector2 m_lastMouse{-1.f, -1.f};
    bool m_focused = true;
};

namespace UIHelpers {
// True on the desktop systems, where a window without focus should not take input.
bool ShouldIgnoreEventsOnNoFocus();
}  // namespace UIHelpers

}  // namespace Orvo
