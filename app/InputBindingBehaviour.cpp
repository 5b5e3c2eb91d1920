/*
 * Checks the bindings in list order each frame and runs a binding's action when a key of one of
 * its active shortcuts makes a transition the binding asks for.
 */
#include "app/InputBindingBehaviour.h"

namespace {
constexpr EKeyState kAllKeyStates[] = {EKeyState::Down, EKeyState::Hold, EKeyState::Up};
}

bool InputBindingBehaviour::Fires(const InputBinding& binding)
{
    for (EKeyState state : kAllKeyStates) {
        if (!HasKeyState(binding.TriggerKeyState, state)) continue;
        for (const InputShortcutRef& shortcut : binding.ShortcutList) {
            if (!shortcut || !shortcut->IsActive) continue;
            for (int key : shortcut->GetAllKeyCodes())
                if (InputShortcut::Test(state, key)) return true;
        }
    }
    return false;
}

void InputBindingBehaviour::ProcessBindings()
{
    // Index loop: an action may change the list (a page closing its bindings).
    for (std::size_t i = 0; i < m_BindingList.size(); ++i) {
        if (!Fires(m_BindingList[i])) continue;
        // Copied so that the callable outlives the call even if the action erases its own binding.
        std::function<void()> action = m_BindingList[i].Action;
        if (action) action();
    }
}
