// Moves its rectangle between two anchored positions: a fixed one, or an offset added and taken back.
#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class RectTransformPositionToggler : public MonoBehaviour {
public:
    enum class ToggleAction { SET_ANCHOR_POS = 0, ADD_OFFSET = 1 };
    ToggleAction Action = ToggleAction::SET_ANCHOR_POS;
    Vector2 ToApply;

    void SetToggle(bool isToggle);
    void Toggle() { SetToggle(!m_IsToggled); }
    bool IsToggled() const { return m_IsToggled; }
    bool Deserialize(const nlohmann::json& fields) override;

protected:
    void Awake() override;

private:
    Vector2 m_InitialPosition;
    RectTransform* m_Transform = nullptr;
    bool m_IsToggled = false;
};

}  // namespace engine
