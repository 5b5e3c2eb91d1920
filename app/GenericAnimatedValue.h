// Base of a view that shows a change of a value through its animator: fires the trigger the subclass
// picks for the old and new value, and writes the new value when the animation reports its end (an
// animation event "OnAnimFinished") or when a time-out passes without that report.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Animator.h"
#include "foundation/Log.h"
#include "foundation/TimeManager.h"

namespace Orvo {

namespace detail {
void LogAnimatedValueDisabled(const engine::Object* context);
void LogAnimatedValueNoAnimator(const engine::Object* context);
void LogAnimatedValueNoTimeManager(const engine::Object* context);
void LogAnimatedValueTimeout(const engine::Object* context);
}  // namespace detail

template <typename VALUE_TYPE>
class GenericAnimatedValue : public engine::MonoBehaviour, public engine::IAnimationEventReceiver {
public:
    // Seconds of scaled time after which the new value is written without the animation's report.
    float m_timeout = 2.f;

    void AnimateValue(VALUE_TYPE oldValue, VALUE_TYPE newValue, std::function<void()> onValueUpdated = {})
    {
        if (!IsActiveAndEnabled()) {
            detail::LogAnimatedValueDisabled(this);
            return;
        }
        const std::string trigger = GetTriggerToSet(oldValue, newValue);
        m_onValueUpdated = std::move(onValueUpdated);
        m_newValue = std::move(newValue);
        m_oldValue = std::move(oldValue);
        m_hasRequest = true;
        if (trigger.empty()) {
            SetValue(m_newValue);
            return;
        }
        engine::Animator* animator = Animator();
        if (!animator) {
            detail::LogAnimatedValueNoAnimator(this);
            SetValue(m_newValue);
            return;
        }
        animator->SetTrigger(trigger);
        if (TimeManager* time = TimeManager::Instance())
            time->AddTimeDelegate(TimeoutDelegate(), m_timeout, true, false, "GenericAnimatedValue.OnTimeout");
        else detail::LogAnimatedValueNoTimeManager(this);
    }

    // Called by the animation's event at the point where the new value is to appear.
    void OnAnimFinished()
    {
        SetValue(m_newValue);
        RemoveTimeouts();
        if (m_onValueUpdated) {
            std::function<void()> callback = std::move(m_onValueUpdated);
            m_onValueUpdated = nullptr;
            callback();
        }
    }

    void OnAnimationEvent(const engine::AnimationEvent& e) override
    {
        if (e.functionName == "OnAnimFinished") OnAnimFinished();
    }

    void SetAnimator(engine::Animator* animator) { m_animator = engine::WeakRef<engine::Animator>(animator); }
    // The animator set, else the one on this object (looked up when first needed).
    engine::Animator* Animator()
    {
        if (!m_animator) {
            engine::GameObject* object = GetGameObject();
            if (object) m_animator = engine::WeakRef<engine::Animator>(object->GetComponent<engine::Animator>());
        }
        return m_animator.Get();
    }

    const VALUE_TYPE& OldValue() const { return m_oldValue; }
    const VALUE_TYPE& NewValue() const { return m_newValue; }

protected:
    virtual void SetValue(const VALUE_TYPE& valueToWrite) = 0;
    // The trigger to fire for this change; empty for none.
    virtual std::string GetTriggerToSet(const VALUE_TYPE& oldValue, const VALUE_TYPE& newValue) = 0;

    // A disabled view ends its animation with the last value. One that never got a request keeps what it
    // shows: writing the type's default would blank a counter that was only ever set directly.
    void OnDisable() override
    {
        if (!m_hasRequest) return;
        OnAnimFinished();
    }

private:
    TimeManager::Action TimeoutDelegate() { return TimeManager::Action(this, &GenericAnimatedValue::OnTimeout); }

    void OnTimeout()
    {
        detail::LogAnimatedValueTimeout(this);
        OnAnimFinished();
        RemoveTimeouts();
    }

    void RemoveTimeouts()
    {
        if (TimeManager* time = TimeManager::Instance()) time->RemoveTimeDelegates(TimeoutDelegate());
        else detail::LogAnimatedValueNoTimeManager(this);
    }

    std::function<void()> m_onValueUpdated;
    VALUE_TYPE m_oldValue{};
    VALUE_TYPE m_newValue{};
    bool m_hasRequest = false;
    engine::WeakRef<engine::Animator> m_animator;
};

}  // namespace Orvo
