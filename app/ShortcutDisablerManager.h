// Keeps count of which disablers hold each shortcut off, so that overlapping disablers turn a shortcut on
// again only when the last of them lets go.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "app/InputShortcut.h"
#include "foundation/Singleton.h"

class ShortcutsDisabler;

class ShortcutDisablerManager : public Orvo::Singleton<ShortcutDisablerManager> {
public:
    // Every shortcut that may be disabled; entered when the manager is created (or by Rebuild).
    std::shared_ptr<InputShortcutList> ShortcutList;

    void Rebuild();
    void DisableShortcut(const InputShortcutRef& shortcut, const ShortcutsDisabler* disabler);
    void RevertDisableShortcut(const InputShortcutRef& shortcut, const ShortcutsDisabler* disabler);
    // The disablers holding a shortcut off (empty for one the manager does not know).
    std::vector<const ShortcutsDisabler*> Holders(const InputShortcutRef& shortcut) const;

protected:
    void Awake() override;

private:
    std::map<InputShortcut*, std::vector<const ShortcutsDisabler*>> m_ShortcutDisablersStatusDictionary;
};
