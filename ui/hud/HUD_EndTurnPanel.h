// The end-turn button a player tab carries: its label follows the actions left (end turn, skip, pass), it
// pulses when no action is left, asks before a pass or an early end of turn, and raises the seat's end of turn.
#pragma once

#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Selectable.h"

namespace UI {

class HUD_EndTurnPanel : public engine::MonoBehaviour {
public:
    engine::Text* Text = nullptr;
    engine::Button* Button = nullptr;
    engine::GameObject* SpacerButton = nullptr;
    int m_RemainingActions = 0;
    std::vector<std::string> m_ActionButtonTextIDs{"Board/tab_endturn", "Board/tab_skip", "Board/tab_pass"};
    bool m_EndTurnButtonIsPulsating = false;
    bool m_IsEndTurnSelected = false;
    static inline std::function<void(const std::string&)> PlaySound;

    static HUD_EndTurnPanel* Build(engine::Transform* parent, float x, float y, float w, float h);
    void Initialize() { HideEndTurnButton(); }
    void ShowEndTurnButton();
    void HideEndTurnButton();
    bool IsEnabled() const { return GetGameObject()->IsActiveInHierarchy(); }
    bool IsShown() const { return GetGameObject()->GetActiveSelf(); }
    void SetButtonText(int actionsLeft);
    // Sets the label as given (the final plant conversion's pass).
    void SetText(const std::string& text);
    void SetRemainingActions(int actionsLeft) { m_RemainingActions = actionsLeft; }
    void TriggerEndTurnTextAnimation(bool pulsating) { m_EndTurnButtonIsPulsating = pulsating; }
    void OnEndTurnSelected();
    void EndTurn();

protected:
    void Update() override;

private:
    float m_PulseTime = 0.f;
};

}  // namespace UI
