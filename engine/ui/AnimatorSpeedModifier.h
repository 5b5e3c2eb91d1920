// Keeps an animator's speed at its base value times the user's animation-speed setting.
#pragma once

#include <functional>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Animator.h"
#include "engine/core/ScaledFloat.h"

namespace engine {

class AnimatorSpeedModifier : public MonoBehaviour {
public:
    Animator* AnimatorToModify = nullptr;

    // The application's animator-speed scaler; when unset speeds are used as they are.
    static inline std::function<float(float)> FeedbackAnimatorScaler;

    // Player speed = the scaled speed factor, when there is a player and this component is enabled.
    void ApplySpeedModifier();
    // After the animation-speed setting changed: applies in the next frame when the object is active.
    void OnAnimationSpeedFactorChanged(const Object* sender = nullptr);

    float GetSpeedFactor() const { return m_SpeedFactor.Value(); }
    // Sets the base value; applied by the next ApplySpeedModifier.
    void SetSpeedFactor(float value) { m_SpeedFactor.ChangeBaseValue(value); }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Task ApplyNextFrame();

    engine::ScaledFloat m_SpeedFactor{[](float v) { return FeedbackAnimatorScaler ? FeedbackAnimatorScaler(v) : v; }};
};

}  // namespace engine
