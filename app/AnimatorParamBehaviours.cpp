/*
 * Resolves a stored parameter hash to its name through the animator, then writes the parameter by
 * that name. The enter and exit hooks of the base class decide when SetValue runs, and the
 * overrides here decide what is written: a fixed bool, a trigger, or a fresh random number. The
 * lerp behaviour runs on state updates instead and reads the current value back from the animator,
 * so it keeps no progress of its own.
 */
#include "app/AnimatorParamBehaviours.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace Orvo {

namespace {
// The result refers to the caller's scratch string, which must outlive the setter call.
const std::string& NameOf(const engine::Animator& animator, std::int32_t hash, std::string& scratch)
{
    scratch = animator.ParameterName(hash);
    return scratch;
}
}  // namespace

void AnimatorBoolBehaviour::SetValue(engine::Animator& animator)
{
    std::string name;
    animator.SetBool(NameOf(animator, Param(), name), m_value);
}

void AnimatorTriggerBehaviour::SetValue(engine::Animator& animator)
{
    std::string name;
    if (m_value) animator.SetTrigger(NameOf(animator, Param(), name));
    else animator.ResetTrigger(NameOf(animator, Param(), name));
}

void AnimatorFloatBehaviour::SetValue(engine::Animator& animator)
{
    const float unit = static_cast<float>(engine::Random::Generator().NextUInt()) / 4294967295.f;
    float value = m_min + (m_max - m_min) * unit;
    // Halves round up: 2.5 becomes 3 and -2.5 becomes -2.
    if (m_round) value = std::floor(value + 0.5f);
    std::string name;
    animator.SetFloat(NameOf(animator, Param(), name), value);
}

void AnimatorIntegerBehaviour::SetValue(engine::Animator& animator)
{
    std::string name;
    animator.SetInteger(NameOf(animator, Param(), name), engine::Random::Range(m_min, m_max));
}

float AnimatorFloatLerpBehaviour::GetTarget(const engine::Animator& animator) const
{
    return animator.GetBool(animator.ParameterName(m_controlBoolParam.NameHash())) ? m_max : m_min;
}

void AnimatorFloatLerpBehaviour::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo&, int)
{
    const std::string param = animator.ParameterName(m_param.NameHash());
    const float value = animator.GetFloat(param);
    const float target = GetTarget(animator);
    if (value == target) return;
    float step = 0.f;
    switch (animator.updateMode) {
    case engine::Animator::UpdateMode::Normal: step = engine::Time::GetDeltaTime(); break;
    case engine::Animator::UpdateMode::AnimatePhysics: step = engine::Time::GetFixedDeltaTime(); break;
    case engine::Animator::UpdateMode::UnscaledTime: step = engine::Time::GetUnscaledDeltaTime(); break;
    }
    const bool rising = animator.GetBool(animator.ParameterName(m_controlBoolParam.NameHash()));
    // At speed 100 a step of 0.02 s moves the value by 2; from 99 towards 100 the clamp stops it
    // at 100, and the next update returns early. std::clamp needs m_min not above m_max.
    animator.SetFloat(param, std::clamp(value + (rising ? step : -step) * m_speed, m_min, m_max));
}

}  // namespace Orvo
