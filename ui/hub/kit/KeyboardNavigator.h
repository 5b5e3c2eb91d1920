// The game's own small navigator: Tab cycles through a fixed list of objects, Enter clicks a button.
#pragma once

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Selectable.h"

class KeyboardNavigator : public engine::MonoBehaviour {
public:
    std::vector<engine::WeakRef<engine::GameObject>> m_SelectableObj;
    engine::WeakRef<engine::Button> m_EnterBtn;

protected:
    void Update() override;

private:
    // The selection as it stood before Tab went down: the list moves on from there, even when the screen's focus
    // navigation has already moved the selection on the key's press.
    engine::WeakRef<engine::GameObject> m_SelectedBeforeTab;
};
