// While a pop-up or a tutorial step shows: switches off every shortcut of the manager except those it lists.
#pragma once

#include <optional>
#include <vector>

#include "app/InputShortcut.h"
#include "engine/core/MonoBehaviour.h"

class ShortcutsDisabler : public engine::MonoBehaviour {
public:
    bool m_DoDisableOnEnable = false;
    std::vector<InputShortcutRef> m_EnabledShortcutList;

    // At most once until reverted.
    void DisableShortcuts();
    void RevertDisableShortcuts();
    bool HoldsShortcuts() const { return m_DisabledShortcuts.has_value(); }

protected:
    void OnEnable() override;
    void OnDisable() override { RevertDisableShortcuts(); }
    void OnDestroy() override { RevertDisableShortcuts(); }

private:
    std::optional<std::vector<InputShortcutRef>> m_DisabledShortcuts;
};
