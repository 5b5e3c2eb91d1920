/*
 * Switches a rectangle's anchored position between two states. SetToggle does the work and Toggle
 * merely inverts the state for it.
 */
#include "engine/ui/RectTransformPositionToggler.h"

#include "engine/ui/SettingsFields.h"

namespace engine {

void RectTransformPositionToggler::Awake()
{
    m_Transform = dynamic_cast<RectTransform*>(GetTransform());
    if (m_Transform) m_InitialPosition = m_Transform->GetAnchoredPosition();
}

void RectTransformPositionToggler::SetToggle(bool isToggle)
{
    // Repeating a state does nothing, so an offset is not added twice.
    if (isToggle == m_IsToggled) return;
    m_IsToggled = isToggle;
    if (!m_Transform) m_Transform = dynamic_cast<RectTransform*>(GetTransform());
    if (!m_Transform) return;
    if (Action == ToggleAction::SET_ANCHOR_POS) {
        m_Transform->SetAnchoredPosition(isToggle ? ToApply : m_InitialPosition);
    } else {
        Vector2 p = m_Transform->GetAnchoredPosition();
        // The offset works on the current position: from x 5 with offset 20, on gives 25 and off
        // gives 5 again. A move made in between is therefore kept, unlike with SET_ANCHOR_POS,
        // which returns to the position read in Awake.
        float sign = isToggle ? 1.f : -1.f;
        m_Transform->SetAnchoredPosition({p.x + sign * ToApply.x, p.y + sign * ToApply.y});
    }
}

bool RectTransformPositionToggler::Deserialize(const nlohmann::json& f)
{
    if (auto it = f.find("Action"); it != f.end()) {
        if (!it->is_number_integer() || it->get<int>() < 0 || it->get<int>() > 1) return false;
        Action = static_cast<ToggleAction>(it->get<int>());
    }
    return settings::Read(f, "ToApply", ToApply);
}

}  // namespace engine
