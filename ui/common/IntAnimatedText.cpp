/*
 * Writes an integer to its text field and names the animation trigger that fits the change.
 */
#include "ui/common/IntAnimatedText.h"

namespace UI {

void IntAnimatedText::Preview(bool increase)
{
    if (engine::Animator* animator = Animator())
        animator->SetTrigger(increase ? m_previewIncreaseTriggerAnimParam : m_previewDecreaseTriggerAnimParam);
}

void IntAnimatedText::SetValue(const int& valueToWrite)
{
    if (engine::Text* text = TextField()) text->SetText(std::to_string(valueToWrite));
    // Raised even when there is no text field to write to.
    OnValueSet.Raise();
}

std::string IntAnimatedText::GetTriggerToSet(const int& oldValue, const int& newValue)
{
    // Going from 5 to 3 gives the decrease trigger.
    if (newValue < oldValue) return m_decreaseTriggerAnimParam;
    if (newValue > oldValue) return m_increaseTriggerAnimParam;
    return {};
}

}  // namespace UI
