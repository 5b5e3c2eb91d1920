// State behaviours that set a parameter of their animator when their state is entered or left, and one
// that moves a float parameter towards a bound while its state plays.
#pragma once

#include "app/AnimatorData.h"
#include "engine/ui/Animator.h"

namespace Orvo {

class AnimatorParamBehaviour : public engine::StateMachineBehaviour {
public:
    enum class Behaviour : std::int32_t { ENTER = 0, EXIT = 1 };
    Behaviour m_behaviour = Behaviour::ENTER;
    AnimatorParam m_param;
    std::int32_t Param() const { return m_param.NameHash(); }

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override
    {
        if (m_behaviour == Behaviour::ENTER) SetValue(animator);
    }
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override
    {
        if (m_behaviour == Behaviour::EXIT) SetValue(animator);
    }

protected:
    virtual void SetValue(engine::Animator& animator) = 0;
};

class AnimatorBoolBehaviour : public AnimatorParamBehaviour {
public:
    bool m_value = true;

protected:
    void SetValue(engine::Animator& animator) override;
};

class AnimatorTriggerBehaviour : public AnimatorBoolBehaviour {
protected:
    // Sets the trigger when the value is true, resets it otherwise.
    void SetValue(engine::Animator& animator) override;
};

class AnimatorFloatBehaviour : public AnimatorParamBehaviour {
public:
    float m_min = 0.f, m_max = 0.f;
    bool m_round = false;

protected:
    // A random value from min to max, both included (rounded to a whole number when asked).
    void SetValue(engine::Animator& animator) override;
};

class AnimatorIntegerBehaviour : public AnimatorParamBehaviour {
public:
    int m_min = 0, m_max = 0;

protected:
    // A random whole number from min (included) to max (excluded).
    void SetValue(engine::Animator& animator) override;
};

// While its state plays: moves m_param towards m_max while the control bool is true, towards m_min otherwise.
class AnimatorFloatLerpBehaviour : public engine::StateMachineBehaviour {
public:
    AnimatorParam m_controlBoolParam;
    AnimatorParam m_param;
    float m_min = 0.f;
    float m_max = 100.f;
    float m_speed = 100.f;  // units per second

    float GetTarget(const engine::Animator& animator) const;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;
};

}  // namespace Orvo
