/*
 * Keeps a table from each shortcut in ShortcutList to the disablers holding it off, and switches
 * the shortcut's IsActive from that table. Rebuild fills the keys, so a shortcut it did not enter
 * can be neither disabled nor reverted, only warned about. DisableShortcut adds a holder and
 * RevertDisableShortcut removes it.
 */
#include "app/ShortcutDisablerManager.h"

#include <algorithm>

#include "foundation/Log.h"

void ShortcutDisablerManager::Awake()
{
    Singleton<ShortcutDisablerManager>::Awake();
    // The base Awake runs before this test; a manager that is not the instance leaves its table
    // empty.
    if (Instance() == this) Rebuild();
}

// A shortcut listed twice is entered once (the rest of the list still counts).
void ShortcutDisablerManager::Rebuild()
{
    m_ShortcutDisablersStatusDictionary.clear();
    if (!ShortcutList) return;
    for (const InputShortcutRef& shortcut : *ShortcutList) {
        if (!shortcut) continue;
        // emplace leaves an existing key alone and reports false, which is how a repeat is
        // noticed.
        if (!m_ShortcutDisablersStatusDictionary.emplace(shortcut.get(), std::vector<const ShortcutsDisabler*>{})
                 .second)
            Orvo::Log::Warning("ShortcutDisablerManager: " + shortcut->Name() + " is listed twice",
                               Orvo::LogTags::Inputs);
    }
}

void ShortcutDisablerManager::DisableShortcut(const InputShortcutRef& shortcut, const ShortcutsDisabler* disabler)
{
    // A null shortcut takes the same path as an unknown one, so the pointer is never dereferenced.
    auto it =
        shortcut ? m_ShortcutDisablersStatusDictionary.find(shortcut.get()) : m_ShortcutDisablersStatusDictionary.end();
    if (it == m_ShortcutDisablersStatusDictionary.end()) {
        Orvo::Log::Warning("DisableShortcut aborted: trying to disable an unreferenced shortcut: " +
                               (shortcut ? shortcut->Name() : std::string("null")),
                           Orvo::LogTags::Inputs);
        return;
    }
    // A disabler is entered at most once per shortcut, so a single revert is enough to release it.
    if (std::find(it->second.begin(), it->second.end(), disabler) != it->second.end()) return;
    it->second.push_back(disabler);
    shortcut->IsActive = false;
}

void ShortcutDisablerManager::RevertDisableShortcut(const InputShortcutRef& shortcut, const ShortcutsDisabler* disabler)
{
    auto it =
        shortcut ? m_ShortcutDisablersStatusDictionary.find(shortcut.get()) : m_ShortcutDisablersStatusDictionary.end();
    if (it == m_ShortcutDisablersStatusDictionary.end()) {
        Orvo::Log::Warning("EnableShortcut aborted: trying to enable an unreferenced shortcut: " +
                               (shortcut ? shortcut->Name() : std::string("null")),
                           Orvo::LogTags::Inputs);
        return;
    }
    auto held = std::find(it->second.begin(), it->second.end(), disabler);
    // Reverting a hold that was never taken leaves IsActive as it is.
    if (held == it->second.end()) return;
    it->second.erase(held);
    // With holders A and B, reverting A leaves B in the list and the shortcut off; reverting B
    // empties it and turns the shortcut on.
    if (it->second.empty()) shortcut->IsActive = true;
}

std::vector<const ShortcutsDisabler*> ShortcutDisablerManager::Holders(const InputShortcutRef& shortcut) const
{
    auto it =
        shortcut ? m_ShortcutDisablersStatusDictionary.find(shortcut.get()) : m_ShortcutDisablersStatusDictionary.end();
    return it == m_ShortcutDisablersStatusDictionary.end() ? std::vector<const ShortcutsDisabler*>{} : it->second;
}
