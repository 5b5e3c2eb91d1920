// The program's keyboard shortcuts and the bindings pages make with them: Esc goes back, Enter confirms a pop-up
// (when no widget has the keyboard focus, which Enter then presses), Tab and PageDown go to the next
// tab or seat, PageUp to the previous one. Every shortcut is in the disabler manager's list, so a tutorial step
// or a pop-up can hold them off.
#pragma once

#include <functional>
#include <memory>

#include "app/InputBindingBehaviour.h"
#include "app/InputShortcut.h"

namespace engine {
class GameObject;
}

namespace ProgramShortcuts {

const InputShortcutRef& Back();
const InputShortcutRef& Confirm();
const InputShortcutRef& NextTab();
const InputShortcutRef& PreviousTab();
// Every program shortcut, in the order the disabler manager enters them.
std::shared_ptr<InputShortcutList> List();

// Adds a binding of the shortcut to the object's binding behaviour (added when missing), fired on the key's
// press; the action runs only while active() answers true (the page is the one on top).
void Bind(engine::GameObject& object, const InputShortcutRef& shortcut, std::function<bool()> active,
          std::function<void()> action);

}  // namespace ProgramShortcuts
