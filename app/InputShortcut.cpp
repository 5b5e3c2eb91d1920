/*
 * Tells whether a key code is in a given state this frame, asking the mouse or keyboard first and
 * the controller second, and searches shortcut lists by object identity.
 */
#include "app/InputShortcut.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace {

// A controller button that the handheld sends as this key code.
bool ControllerButtonFor(int keyCode, engine::ControllerButton& button)
{
    using B = engine::ControllerButton;
    // For a code with no controller button, the output argument stays unset, so callers must check
    // the result before using it.
    switch (static_cast<ESteamDeckButton>(keyCode)) {
    case ESteamDeckButton::South_A: button = B::A; return true;
    case ESteamDeckButton::East_B: button = B::B; return true;
    case ESteamDeckButton::West_X: button = B::X; return true;
    case ESteamDeckButton::North_Y: button = B::Y; return true;
    case ESteamDeckButton::Back: button = B::Back; return true;
    case ESteamDeckButton::Start: button = B::Start; return true;
    case ESteamDeckButton::DPad_Up: button = B::DpadUp; return true;
    case ESteamDeckButton::DPad_Down: button = B::DpadDown; return true;
    case ESteamDeckButton::DPad_Left: button = B::DpadLeft; return true;
    case ESteamDeckButton::DPad_Right: button = B::DpadRight; return true;
    case ESteamDeckButton::LStickClick: button = B::LeftStick; return true;
    case ESteamDeckButton::RStickClick: button = B::RightStick; return true;
    default: return false;
    }
}

}  // namespace

// Expects a single state. A combination such as Down | Hold (3) equals neither and would be tested
// as Up, which is why InputBindingBehaviour tries the states one by one.
bool InputShortcut::Test(EKeyState state, int keyCode)
{
    using engine::Input;
    bool result = false;
    if (keyCode == 323 || keyCode == 324) {
        // 323 becomes button 0 (left) and 324 becomes button 1 (right).
        const int mouse = keyCode - 323;
        result = state == EKeyState::Down   ? Input::GetMouseButtonDown(mouse)
                 : state == EKeyState::Hold ? Input::GetMouseButton(mouse)
                                            : Input::GetMouseButtonUp(mouse);
    } else if (keyCode > 0 && keyCode < static_cast<int>(engine::KeyCode::Count)) {
        const auto key = static_cast<engine::KeyCode>(keyCode);
        result = state == EKeyState::Down   ? Input::GetKeyDown(key)
                 : state == EKeyState::Hold ? Input::GetKey(key)
                                            : Input::GetKeyUp(key);
    }
    engine::ControllerButton button;
    // One code can have two sources: 324 is tried as the right mouse button, then as the left
    // stick's click.
    if (!result && ControllerButtonFor(keyCode, button))
        result = state == EKeyState::Down   ? Input::GetButtonDown(button)
                 : state == EKeyState::Hold ? Input::GetButton(button)
                                            : Input::GetButtonUp(button);
    return result;
}

bool InputShortcutList::Contains(const InputShortcutRef& s) const { return IndexOf(s) >= 0; }

// Compares pointers, so another shortcut with the same name and keys is not found.
int InputShortcutList::IndexOf(const InputShortcutRef& s) const
{
    auto it = std::find(List.begin(), List.end(), s);
    return it == List.end() ? -1 : static_cast<int>(it - List.begin());
}

bool InputShortcutList::Remove(const InputShortcutRef& s)
{
    auto it = std::find(List.begin(), List.end(), s);
    if (it == List.end()) return false;
    // Only the first occurrence goes; a shortcut added twice is still contained afterwards.
    List.erase(it);
    return true;
}
