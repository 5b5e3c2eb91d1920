/*
 * Supplies the two steps the animated-value base calls: the text write and the choice of trigger.
 */
#include "ui/common/AnimatedText.h"

namespace UI {

void AnimatedText::SetValue(const std::string& valueToWrite)
{
    if (engine::Text* text = TextField()) text->SetText(valueToWrite);
}

std::string AnimatedText::GetTriggerToSet(const std::string&, const std::string&)
{
    return m_changeValueTriggerAnimParam;
}

}  // namespace UI
