/*
 * Builds the invisible pointer targets, the trigger on top of the blocker's own factory, so both
 * components sit on one object.
 */
#include "engine/ui/RaycastTargets.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace engine::UiFactory {

RaycastBlocker* CreateRaycastBlocker(Transform* parent, const std::string& name)
{
    RectTransform* rect = CreateRect(name, parent);
    rect->Stretch();
    return rect->GetGameObject()->AddComponent<RaycastBlocker>();
}

RaycastTrigger* CreateRaycastTrigger(Transform* parent, const std::string& name)
{
    RaycastBlocker* blocker = CreateRaycastBlocker(parent, name);
    auto* trigger = blocker->GetGameObject()->AddComponent<RaycastTrigger>();
    // The blocker is the button's graphic; as it draws nothing, no transition is set to tint it.
    trigger->targetGraphic = blocker;
    trigger->transition = Selectable::Transition::None;
    return trigger;
}

}  // namespace engine::UiFactory
