/*
 * Sets an animator's speed to a scaled factor whose base is the speed the animator had at Awake.
 * Applying overwrites the speed instead of multiplying it, so repeated applies do not compound.
 */
#include "engine/ui/AnimatorSpeedModifier.h"

#include "engine/core/GameObject.h"

namespace engine {

void AnimatorSpeedModifier::Awake()
{
    if (!AnimatorToModify) AnimatorToModify = GetComponent<Animator>();
    if (AnimatorToModify) m_SpeedFactor.ChangeBaseValue(AnimatorToModify->speed);
}

void AnimatorSpeedModifier::OnEnable() { ApplySpeedModifier(); }

void AnimatorSpeedModifier::ApplySpeedModifier()
{
    if (IsLive(AnimatorToModify) && GetEnabled()) AnimatorToModify->speed = m_SpeedFactor.Value();
}

void AnimatorSpeedModifier::OnAnimationSpeedFactorChanged(const Object*)
{
    // An inactive object skips the coroutine and is updated at once.
    if (GetGameObject()->IsActiveInHierarchy()) StartCoroutine(ApplyNextFrame());
    else ApplySpeedModifier();
}

Task AnimatorSpeedModifier::ApplyNextFrame()
{
    co_await WaitForFrame();
    ApplySpeedModifier();
}

}  // namespace engine
