// On pages and pop-ups: binds shortcuts to actions (usually a button's click), each with the key
// transitions that trigger it. A binding fires at most once per frame.
#pragma once

#include <functional>
#include <vector>

#include "app/InputShortcut.h"
#include "engine/core/MonoBehaviour.h"

struct InputBinding {
    std::vector<InputShortcutRef> ShortcutList;
    EKeyState TriggerKeyState = EKeyState::Down;
    std::function<void()> Action;
};

class InputBindingBehaviour : public engine::MonoBehaviour {
public:
    std::vector<InputBinding> m_BindingList;

    // One frame of the bindings, in list order (Update does it).
    void ProcessBindings();

protected:
    void Update() override { ProcessBindings(); }

private:
    static bool Fires(const InputBinding& binding);
};
