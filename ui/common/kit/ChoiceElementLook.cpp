/*
 * Sets the button and a canvas group, added if absent, to match whether the element can be chosen;
 * repeated calls reuse that group, and a null element is ignored.
 */
#include "ui/common/kit/ChoiceElementLook.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"

namespace UI::ChoiceElementLook {

void Apply(engine::GameObject* element, bool choosable)
{
    if (!element) return;
    if (auto* button = element->GetComponent<engine::Button>()) button->SetInteractable(choosable);
    auto* group = element->GetComponent<engine::CanvasGroup>();
    if (!group) group = element->AddComponent<engine::CanvasGroup>();
    group->interactable = choosable;
    group->alpha = choosable ? 1.f : DimmedAlpha;
}

}  // namespace UI::ChoiceElementLook
