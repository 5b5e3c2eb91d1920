/*
 * Runs small interface actions set off by buttons, animation events or an object's start, on a
 * target the component holds, finds or is passed. A missing target makes the action do nothing.
 * Deserialize fills plain settings only, not the target pointers.
 */
#include "engine/ui/UiActionComponents.h"

#include "engine/core/GameObject.h"
#include "engine/ui/SettingsFields.h"

namespace engine {

void AnimationTrigger::TriggerAnimation()
{
    if (!IsLive(targetAnimator) || triggerName.empty()) return;
    targetAnimator->SetTrigger(triggerName);
    if (OnSkip.Count() > 0) OnSkip.Raise();
}

void EventOnReloading::Start()
{
    // Calling an empty std::function throws, so an unset provider counts as not reloading;
    // m_Trigger then fires only if m_ActivateWhenReloading is false.
    bool reloading = IsReloadingGameProvider ? IsReloadingGameProvider() : false;
    if (m_ActivateWhenReloading == reloading) m_Trigger.Raise();
}

void ButtonClicker::ClickButton(Button* button)
{
    if (!IsLive(button) || !button->GetGameObject()->IsActiveInHierarchy() || !button->IsInteractable()) return;
    // The shared handle keeps this event alive while its listeners run, even if one of them swaps
    // the button's event through ChangeButtonOnClick.
    auto keep = button->GetOnClickShared();
    keep->Raise();
}

void ChangeButtonOnClick::ApplyChange()
{
    if (IsLive(m_Button)) m_Button->SetOnClick(m_OnClick);
}

void ChangeImageColor::ApplyChange()
{
    if (IsLive(m_UIImage)) m_UIImage->color = m_Color;
}

void RaycastImageAlphaThreshold::Start()
{
    _image = GetComponent<Image>();
    // Copied once at start: a later change to AlphaMaskThreshold does not reach the image.
    if (_image) _image->alphaHitTestMinimumThreshold = AlphaMaskThreshold;
}

bool AnimationTrigger::Deserialize(const nlohmann::json& f)
{
    using settings::Read;
    return Read(f, "triggerName", triggerName) && Read(f, "disallowOnFirstGameLaunch", disallowOnFirstGameLaunch);
}

bool EventOnReloading::Deserialize(const nlohmann::json& f)
{
    return settings::Read(f, "m_ActivateWhenReloading", m_ActivateWhenReloading);
}

bool ChangeImageColor::Deserialize(const nlohmann::json& f) { return settings::Read(f, "m_Color", m_Color); }

bool RaycastImageAlphaThreshold::Deserialize(const nlohmann::json& f)
{
    return settings::Read(f, "AlphaMaskThreshold", AlphaMaskThreshold);
}

}  // namespace engine
