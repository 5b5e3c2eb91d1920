/*
 * Moves the selection through a list of objects when Tab is released and presses a button when
 * Enter is released.
 */
#include "ui/hub/kit/KeyboardNavigator.h"

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

void KeyboardNavigator::Update()
{
    using engine::Input;
    using engine::KeyCode;
    engine::EventSystem* es = engine::EventSystem::GetCurrent();
    if (Input::GetKeyUp(KeyCode::Tab) && es && !m_SelectableObj.empty()) {
        engine::GameObject* selected = m_SelectedBeforeTab.Get();
        int at = -1;
        for (int i = 0; i < static_cast<int>(m_SelectableObj.size()); ++i)
            if (selected && m_SelectableObj[static_cast<std::size_t>(i)].Get() == selected) at = i;
        // A selection outside the list leaves -1 and so leads to the first object; from index 3 of
        // 4 it wraps to 0.
        std::size_t next = static_cast<std::size_t>((at + 1) % static_cast<int>(m_SelectableObj.size()));
        es->SetSelectedGameObject(m_SelectableObj[next].Get());
    }
    // Recorded after the Tab step, which needs the selection from before the key went down.
    if (es && !Input::GetKey(KeyCode::Tab)) m_SelectedBeforeTab = es->GetCurrentSelectedGameObject();
    if (Input::GetKeyUp(KeyCode::Return) || Input::GetKeyUp(KeyCode::KeypadEnter))
        if (engine::Button* button = m_EnterBtn.Get()) button->Press();
}
