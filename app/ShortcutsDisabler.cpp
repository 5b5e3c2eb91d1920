/*
 * Takes a hold on the manager's shortcuts, minus the ones to keep, and later gives back exactly
 * what it took. m_DisabledShortcuts is both the record of the hold and the flag that one exists.
 */
#include "app/ShortcutsDisabler.h"

#include <algorithm>

#include "app/ShortcutDisablerManager.h"

void ShortcutsDisabler::OnEnable()
{
    if (m_DoDisableOnEnable) DisableShortcuts();
}

void ShortcutsDisabler::DisableShortcuts()
{
    if (m_DisabledShortcuts) return;
    ShortcutDisablerManager* manager = ShortcutDisablerManager::Instance();
    std::vector<InputShortcutRef> disabled;
    if (manager && manager->ShortcutList)
        for (const InputShortcutRef& shortcut : *manager->ShortcutList) {
            const bool kept = std::find(m_EnabledShortcutList.begin(), m_EnabledShortcutList.end(), shortcut) !=
                              m_EnabledShortcutList.end();
            // A shortcut listed twice is recorded once, so the revert also visits it once.
            const bool taken = std::find(disabled.begin(), disabled.end(), shortcut) != disabled.end();
            if (shortcut && !kept && !taken) disabled.push_back(shortcut);
        }
    // Stored even when empty or without a manager, so HoldsShortcuts is then true and a revert is
    // still needed before the next disable.
    m_DisabledShortcuts = disabled;
    if (manager)
        for (const InputShortcutRef& shortcut : disabled) manager->DisableShortcut(shortcut, this);
}

void ShortcutsDisabler::RevertDisableShortcuts()
{
    if (!m_DisabledShortcuts) return;
    if (ShortcutDisablerManager* manager = ShortcutDisablerManager::Instance())
        for (const InputShortcutRef& shortcut : *m_DisabledShortcuts) manager->RevertDisableShortcut(shortcut, this);
    m_DisabledShortcuts.reset();
}
