/*
 * Guards access to an animator. The setters first ask CanPlayAnimations and drop the call when it
 * says no, so callers need no null check of their own. The id versions turn the hash back into a
 * parameter name, because the animator's own setters take names.
 */
#include "app/AnimatorExtensions.h"

#include "engine/core/GameObject.h"

namespace Orvo {

// Layers other than 0 answer false, as does a missing animator.
bool AnimatorExtensions::IsAnimPlaying(const engine::Animator* animator, int tagHash, int layerIndex)
{
    if (!animator || layerIndex != 0) return false;
    const engine::Animator::StateInfo state = animator->GetCurrentAnimatorStateInfo();
    const bool inTransition = animator->IsInTransition();
    // A state without a name does not count, even if its tag hash matches. Outside a transition, a
    // state that does not loop plays at time 0.8 and at exactly 1, but not at 1.2; a looping one
    // still plays at 3.4.
    if (!state.name.empty() && state.tagHash == tagHash)
        return inTransition || state.loop || state.normalizedTime <= 1.f;
    // A machine in a transition would answer for the state it goes to; ours never is in one.
    return false;
}

// The object counts as inactive when a parent is inactive, since the whole hierarchy is asked.
bool AnimatorExtensions::CanPlayAnimations(const engine::Animator* animator)
{
    if (!animator || !animator->IsAlive()) return false;
    const engine::GameObject* object = animator->GetGameObject();
    return object && object->IsActiveInHierarchy();
}

// A dropped value is not kept for later: callers must set it again once the animator can play.
void AnimatorExtensions::TrySetBool(engine::Animator* animator, const std::string& name, bool value)
{
    if (CanPlayAnimations(animator)) animator->SetBool(name, value);
}
void AnimatorExtensions::TrySetBool(engine::Animator* animator, int id, bool value)
{
    if (CanPlayAnimations(animator)) animator->SetBool(animator->ParameterName(id), value);
}
// A trigger dropped here does not fire when the object becomes active.
void AnimatorExtensions::TrySetTrigger(engine::Animator* animator, const std::string& name)
{
    if (CanPlayAnimations(animator)) animator->SetTrigger(name);
}
void AnimatorExtensions::TrySetTrigger(engine::Animator* animator, int id)
{
    if (CanPlayAnimations(animator)) animator->SetTrigger(animator->ParameterName(id));
}
void AnimatorExtensions::TryResetTrigger(engine::Animator* animator, const std::string& name)
{
    if (CanPlayAnimations(animator)) animator->ResetTrigger(name);
}
void AnimatorExtensions::TryResetTrigger(engine::Animator* animator, int id)
{
    if (CanPlayAnimations(animator)) animator->ResetTrigger(animator->ParameterName(id));
}
void AnimatorExtensions::TrySetFloat(engine::Animator* animator, const std::string& name, float value)
{
    if (CanPlayAnimations(animator)) animator->SetFloat(name, value);
}
void AnimatorExtensions::TrySetFloat(engine::Animator* animator, int id, float value)
{
    if (CanPlayAnimations(animator)) animator->SetFloat(animator->ParameterName(id), value);
}
void AnimatorExtensions::TrySetInteger(engine::Animator* animator, const std::string& name, int value)
{
    if (CanPlayAnimations(animator)) animator->SetInteger(name, value);
}
void AnimatorExtensions::TrySetInteger(engine::Animator* animator, int id, int value)
{
    if (CanPlayAnimations(animator)) animator->SetInteger(animator->ParameterName(id), value);
}

}  // namespace Orvo
