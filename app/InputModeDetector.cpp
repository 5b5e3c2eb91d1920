/*
 * Polls the controller, the mouse and the keyboard each frame, reduces them to three flags and
 * passes the winner to SetMode, which notifies listeners only on a change. A frame without input
 * keeps the mode. With no preference set, the controller wins over the keyboard and the keyboard
 * over the mouse.
 */
#include "app/InputModeDetector.h"

#include <cmath>

#include "engine/input/Input.h"

namespace Orvo {

ConsoleVariable<bool> InputModeDetector::Preferences::MouseOnly = PreferencesContainer::CreateVar(
    false, "Input", "MouseOnly", "Allow only mouse controls on PC (with keyboard shortcuts)");
ConsoleVariable<bool> InputModeDetector::Preferences::GamepadOnly =
    PreferencesContainer::CreateVar(false, "Input", "GamepadOnly", "Allow only gamepad controls on PC");

void InputModeDetector::RefreshListeners()
{
    m_listeners.Dispatch(m_inputMode, m_inputMode, m_deviceName, m_deviceName);
}

void InputModeDetector::SetMode(InputMode mode, std::string device)
{
    // The mode starts as GAMEPAD with an empty device name, so the first controller input still
    // differs and is dispatched.
    if (mode == m_inputMode && device == m_deviceName) return;
    const InputMode previousMode = m_inputMode;
    std::string previousDevice = std::move(m_deviceName);
    // Stored before the dispatch, so a listener that queries the detector gets the new mode.
    m_inputMode = mode;
    m_deviceName = std::move(device);
    m_listeners.Dispatch(previousMode, m_inputMode, previousDevice, m_deviceName);
}

void InputModeDetector::CheckInputMode()
{
    using engine::Input;
    if (!m_focused && m_shouldIgnoreEventsOnNoFocus && m_shouldIgnoreEventsOnNoFocus()) return;
    bool pad = false;
    for (int b = 0; b < static_cast<int>(engine::ControllerButton::Count) && !pad; ++b)
        pad = Input::GetButtonDown(static_cast<engine::ControllerButton>(b));
    // An axis must pass 0.5 in either direction; a stick resting at 0.1 does not switch the mode.
    for (int a = 0; a < static_cast<int>(engine::ControllerAxis::Count) && !pad; ++a)
        pad = std::fabs(Input::GetAxis(static_cast<engine::ControllerAxis>(a))) > 0.5f;
    const engine::Vector2 mouse = Input::MousePosition();
    // The stored position starts at -1, so the first check only records where the mouse is.
    const bool mouseMoved = m_lastMouse.x >= 0.f && (mouse.x != m_lastMouse.x || mouse.y != m_lastMouse.y);
    m_lastMouse = mouse;
    const bool mouseUsed = mouseMoved || Input::GetMouseButtonDown(0) || Input::GetMouseButtonDown(1) ||
                           Input::MouseScrollDelta().y != 0.f;
    const bool keyUsed = Input::AnyKeyDown() && !Input::GetMouseButtonDown(0) && !Input::GetMouseButtonDown(1);

    // Tested first, so it prevails when both preferences are on.
    if (Preferences::GamepadOnly.Value()) {
        if (pad) SetMode(InputMode::GAMEPAD, "Gamepad");
        return;
    }
    if (Preferences::MouseOnly.Value()) {
        // Key presses count as mouse use here, so shortcuts do not switch the mode to KEYBOARD.
        if (mouseUsed || keyUsed) SetMode(InputMode::MOUSE, "Mouse");
        return;
    }
    if (pad) SetMode(InputMode::GAMEPAD, "Gamepad");
    else if (keyUsed) SetMode(InputMode::KEYBOARD, "Keyboard");
    else if (mouseUsed) SetMode(InputMode::MOUSE, "Mouse");
}

namespace UIHelpers {
bool ShouldIgnoreEventsOnNoFocus()
{
#if defined(__linux__) || defined(_WIN32) || defined(__APPLE__)
    return true;
#else
    return false;
#endif
}
}  // namespace UIHelpers

}  // namespace Orvo
