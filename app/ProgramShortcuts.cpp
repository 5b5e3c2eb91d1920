/*
 * Creates the program's shortcuts and binds them to game objects. Each accessor builds its
 * shortcut on the first call and returns the same shared object from then on, so List and the
 * bindings refer to identical instances rather than copies.
 */
#include "app/ProgramShortcuts.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

namespace ProgramShortcuts {
namespace {
InputShortcutRef Make(const char* name, std::vector<int> keys, std::vector<ESteamDeckButton> handheld)
{
    return std::make_shared<InputShortcut>(name, std::move(keys), std::move(handheld));
}
int Code(engine::KeyCode key) { return static_cast<int>(key); }
}  // namespace

const InputShortcutRef& Back()
{
    static const InputShortcutRef s = Make("Shortcut_Back", {Code(engine::KeyCode::Escape)}, {ESteamDeckButton::Back});
    return s;
}

const InputShortcutRef& Confirm()
{
    static const InputShortcutRef s =
        Make("Shortcut_Confirm", {Code(engine::KeyCode::Return), Code(engine::KeyCode::KeypadEnter)},
             {ESteamDeckButton::South_A});
    return s;
}

const InputShortcutRef& NextTab()
{
    static const InputShortcutRef s = Make(
        "Shortcut_NextTab", {Code(engine::KeyCode::Tab), Code(engine::KeyCode::PageDown)}, {ESteamDeckButton::Start});
    return s;
}

const InputShortcutRef& PreviousTab()
{
    static const InputShortcutRef s = Make("Shortcut_PreviousTab", {Code(engine::KeyCode::PageUp)}, {});
    return s;
}

std::shared_ptr<InputShortcutList> List()
{
    auto list = std::make_shared<InputShortcutList>();
    // Each call makes a new list around the same shared shortcuts; the pointers avoid copying the
    // handles while looping.
    for (const InputShortcutRef* shortcut : {&Back(), &Confirm(), &NextTab(), &PreviousTab()}) list->Add(*shortcut);
    return list;
}

void Bind(engine::GameObject& object, const InputShortcutRef& shortcut, std::function<bool()> active,
          std::function<void()> action)
{
    // One behaviour per object collects its bindings. Nothing checks for duplicates, so binding
    // the same shortcut twice gives two entries.
    auto* bindings = object.GetComponent<InputBindingBehaviour>();
    if (!bindings) bindings = object.AddComponent<InputBindingBehaviour>();
    InputBinding binding;
    binding.ShortcutList = {shortcut};
    binding.TriggerKeyState = EKeyState::Down;
    // The condition is asked at the key press, not at binding time, and an empty one counts as
    // true. The action must not be empty, since calling an empty std::function throws.
    binding.Action = [active = std::move(active), action = std::move(action)] {
        if (!active || active()) action();
    };
    bindings->m_BindingList.push_back(std::move(binding));
}

}  // namespace ProgramShortcuts
