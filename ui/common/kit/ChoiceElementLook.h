// The common look of a choosable entry of the choice pages: interactable and opaque when it can be chosen,
// dimmed (alpha 0.7) and not interactable otherwise.
#pragma once

#include "engine/core/GameObject.h"

namespace UI::ChoiceElementLook {

inline constexpr float DimmedAlpha = 0.7f;

void Apply(engine::GameObject* element, bool choosable);

}  // namespace UI::ChoiceElementLook
