/*
 * Polls keyboard, mouse and controller once per call and turns what it finds into calls on the
 * navigation manager. A click is dealt with first, then a possible claim on the arrows and Enter,
 * then at most one focus move or jump to a text field, and last submit, cancel or typed text. Only
 * the direction held on the controller and the time of its next repeat are kept between frames.
 */
#include "ui/hub/kit/DefaultUINavigationInput.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "ui/common/PageShortcuts.h"
#include "ui/hub/kit/UINavigationManager.h"

namespace CorvaneNet::UserInterface {

using engine::ControllerAxis;
using engine::ControllerButton;
using engine::Input;
using engine::KeyCode;
using Direction = UINavigationManager::Direction;

// Directions are numbered 0 left, 1 up, 2 right, 3 down. ProcessInput casts the number to
// Direction, so the key table, the controller checks and that enumeration must keep the same
// order.
bool DefaultUINavigationInput::DirectionPressed(int& direction)
{
    static constexpr KeyCode keys[] = {KeyCode::LeftArrow, KeyCode::UpArrow, KeyCode::RightArrow, KeyCode::DownArrow};
    for (int d = 0; d < 4; ++d)
        if (Input::GetKeyDown(keys[d]) || Input::GetKeyRepeat(keys[d])) {
            direction = d;
            return true;
        }
    // The d-pad and the left stick: a press moves at once, holding repeats.
    int held = -1;
    // The vertical axis is negated so that a positive y means up, as the checks below expect.
    float x = Input::GetAxis(ControllerAxis::LeftX), y = -Input::GetAxis(ControllerAxis::LeftY);
    // The stick counts beyond half its travel, and the first match wins: x -0.7 with y 0.8 moves
    // left, not up.
    if (Input::GetButton(ControllerButton::DpadLeft) || x < -0.5f) held = 0;
    else if (Input::GetButton(ControllerButton::DpadUp) || y > 0.5f) held = 1;
    else if (Input::GetButton(ControllerButton::DpadRight) || x > 0.5f) held = 2;
    else if (Input::GetButton(ControllerButton::DpadDown) || y < -0.5f) held = 3;
    // Unscaled time keeps the repeat running at the same pace whatever the game's time scale is.
    double now = engine::Time::GetUnscaledTime();
    if (held < 0) {
        m_HeldDirection = -1;
        return false;
    }
    direction = held;
    // A new direction moves at once and restarts the longer delay. With the default values, a
    // direction held from second 10 moves at about 10, 10.4 and 10.52.
    if (held != m_HeldDirection) {
        m_HeldDirection = held;
        m_NextRepeat = now + repeatDelay;
        return true;
    }
    if (now >= m_NextRepeat) {
        m_NextRepeat = now + repeatInterval;
        return true;
    }
    return false;
}

void DefaultUINavigationInput::ProcessInput(UINavigationManager& manager)
{
    bool handled = false;
    if (Input::GetMouseButtonDown(0)) {
        // The click drops the keys' focus, not the text field it has just given the focus to, nor the field it
        // lands in while that field is being edited.
        if (!manager.FocusFollowedTheSelectionThisFrame() && !manager.PointerIsOverTheEditedField())
            manager.LoseFocus();
        // Marking the click as handled only holds back typed text below; navigation keys pressed
        // in the same frame still work.
        handled = true;
    }
    // A view that holds the arrows and Enter (the board's cell cursor) answers them alone; the focus leaves.
    if (UI::PageShortcuts::ArrowsAndEnterClaimed()) {
        if (manager.HasFocus()) manager.LoseFocus();
        return;
    }
    int direction = -1;
    if (Input::GetKeyDown(KeyCode::Tab)) {
        manager.MoveFocus(Input::Shift() ? Direction::Previous : Direction::Next);
        handled = true;
    } else if (Input::GetButtonDown(ControllerButton::LeftShoulder)) {
        manager.MoveFocus(Direction::Previous);
        handled = true;
    } else if (Input::GetButtonDown(ControllerButton::RightShoulder)) {
        manager.MoveFocus(Direction::Next);
        handled = true;
    } else if (Input::GetKeyDown(KeyCode::F2) || Input::GetButtonDown(ControllerButton::Y)) {
        manager.FindFocusableInputFieldAndEnterEditMode();
        handled = true;
    } else if (DirectionPressed(direction)) {
        manager.MoveFocus(static_cast<Direction>(direction));
        handled = true;
    }
    // Submit and cancel are read even when a move was handled, so Tab and Return in one frame move
    // the focus first and then submit. If submit and cancel coincide, submit runs first.
    bool submit = Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter) ||
                  Input::GetButtonDown(ControllerButton::A);
    bool cancel = Input::GetKeyDown(KeyCode::Escape) || Input::GetButtonDown(ControllerButton::B);
    if (submit) {
        manager.ValidateFocusable();
        if (cancel) manager.CancelCurrentContext();
    } else if (cancel) {
        manager.CancelCurrentContext();
    } else if (!handled && Input::AnyKeyDown() && !Input::InputString().empty()) {
        manager.HandleInputString(Input::InputString());
    }
}

}  // namespace CorvaneNet::UserInterface
