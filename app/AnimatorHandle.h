// An animator for code: parameters by typed key, a controller swap that keeps the parameter values, clip
// overrides, whether a state plays, and listeners of the entry into and exit from tagged states. The handle
// listens to the StateAnimEvent behaviours of its animator; each state key of its STATE class gets its own
// channel at creation, and other tags get one when first listened to.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "app/AnimatorData.h"
#include "app/StateAnimEvent.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Animator.h"
#include "foundation/Relay.h"

namespace Orvo {

class AnimEventHandler;

// Lets code such as the animation sequences work with a handle without knowing its template
// arguments. The parameter calls take a different key class for each kind, so a float key cannot
// be passed to SetBool.
class IAnimatorHandle {
public:
    using StateListener =
        Relays::Relay<StateAnimEvent::Event, engine::Animator*, const engine::AnimatorStateInfo&, int>::Listener;
    using ClipPair = engine::AnimatorOverrideController::ClipPair;

    virtual ~IAnimatorHandle() = default;
    virtual float Speed() const = 0;
    virtual void SetSpeed(float speed) = 0;
    virtual engine::Animator::UpdateMode UpdateType() const = 0;
    virtual void SetUpdateType(engine::Animator::UpdateMode mode) = 0;
    // Null when no animator is set or the animator is gone; callers have to test it.
    virtual engine::Animator* Animator() const = 0;
    virtual void SetAnimator(engine::Animator* animator) = 0;
    // Not const, because the implementation may have to register with the animator's behaviours
    // again before it can answer.
    virtual bool IsPlaying(const AnimatorData::State& state) = 0;
    virtual void Release() = 0;
    virtual bool GetBool(const AnimatorData::BoolParam& key) const = 0;
    virtual float GetFloat(const AnimatorData::FloatParam& key) const = 0;
    virtual int GetInteger(const AnimatorData::IntegerParam& key) const = 0;
    virtual void SetBool(const AnimatorData::BoolParam& key, bool value) = 0;
    virtual void SetFloat(const AnimatorData::FloatParam& key, float value) = 0;
    virtual void SetInteger(const AnimatorData::IntegerParam& key, int value) = 0;
    virtual void SetTrigger(const AnimatorData::TriggerParam& key) = 0;
    virtual void ResetTrigger(const AnimatorData::TriggerParam& key) = 0;
    virtual std::shared_ptr<engine::AnimatorController> GetController() const = 0;
    // With keepParameters, values carry over by parameter name; without it, the handle does not
    // restore them.
    virtual void SetController(std::shared_ptr<engine::AnimatorController> controller, bool keepParameters) = 0;
    // The first call may put a new override controller into the animator, so a controller pointer
    // read from the animator earlier can be out of date.
    virtual void ApplyOverrides(const std::vector<ClipPair>& overrides) = 0;
    virtual void GetOverrides(std::vector<ClipPair>& overrides) const = 0;
    // Pass the same method and tag with doRegister false to stop listening.
    virtual void RegisterStateEventListener(const StateListener& method, const AnimatorData::State& stateTag,
                                            bool doRegister) = 0;
};

// The handle's work; AnimatorHandle<...> only names the state keys it starts with.
class AnimatorHandleBase : public IAnimatorHandle {
public:
    // Each hash gets a channel at once. A null animator is allowed; SetAnimator can supply one
    // later.
    AnimatorHandleBase(const std::vector<std::int32_t>& stateHashes, engine::Animator* animator);
    ~AnimatorHandleBase() override;
    // No copies: the behaviours hold listeners that point to this very object, and a copy would
    // not be registered with them.
    AnimatorHandleBase(const AnimatorHandleBase&) = delete;
    AnimatorHandleBase& operator=(const AnimatorHandleBase&) = delete;

    // Null without an animator. SetAnimator finds or adds the component, and the handle does not
    // own it.
    AnimEventHandler* EventHandler() const { return m_AnimEventHandler.Get(); }

    float Speed() const override;
    void SetSpeed(float speed) override;
    engine::Animator::UpdateMode UpdateType() const override;
    void SetUpdateType(engine::Animator::UpdateMode mode) override;
    engine::Animator* Animator() const override { return m_animator.Get(); }
    void SetAnimator(engine::Animator* animator) override;
    bool IsPlaying(const AnimatorData::State& state) override;
    void Release() override;
    bool GetBool(const AnimatorData::BoolParam& key) const override;
    float GetFloat(const AnimatorData::FloatParam& key) const override;
    int GetInteger(const AnimatorData::IntegerParam& key) const override;
    void SetBool(const AnimatorData::BoolParam& key, bool value) override;
    void SetFloat(const AnimatorData::FloatParam& key, float value) override;
    void SetInteger(const AnimatorData::IntegerParam& key, int value) override;
    void SetTrigger(const AnimatorData::TriggerParam& key) override;
    void ResetTrigger(const AnimatorData::TriggerParam& key) override;
    // The controller last given to the handle or found on its animator, not the override wrapper
    // the handle may have put around it. Sequences compare this pointer with their own controller,
    // so returning the wrapper would make them stop matching.
    std::shared_ptr<engine::AnimatorController> GetController() const override { return m_runtimeController; }
    void SetController(std::shared_ptr<engine::AnimatorController> controller, bool keepParameters) override;
    void ApplyOverrides(const std::vector<ClipPair>& overrides) override;
    void GetOverrides(std::vector<ClipPair>& overrides) const override;
    void RegisterStateEventListener(const StateListener& method, const AnimatorData::State& stateTag,
                                    bool doRegister) override;

private:
    // The channel of one state tag. Listeners get the kind of event, the animator, the state's
    // info and the layer index.
    struct StateInfo {
        Relays::Relay<StateAnimEvent::Event, engine::Animator*, const engine::AnimatorStateInfo&, int> EventRelay{1, 0};
    };
    void CollectBehaviours(bool doRegister);
    // Cheap when nothing has changed, so it can run at the start of each call that needs the
    // behaviours.
    void CheckBehaviours();
    void OnStateEvent(const StateAnimEvent::EventInfo& info);
    void OnBehaviourDestroyed();
    // Used as a pair around a change of controller: save, change, then restore.
    std::map<int, float> SaveParameters() const;
    void RestoreParameters(const std::map<int, float>& values);

    engine::WeakRef<AnimEventHandler> m_AnimEventHandler;
    // Weak, since the animator belongs to its object and can go at any time; Get() is tested
    // before the animator is used.
    engine::WeakRef<engine::Animator> m_animator;
    std::shared_ptr<engine::AnimatorController> m_runtimeController;
    // Null until the first ApplyOverrides, then kept through controller swaps until SetAnimator
    // binds another animator.
    std::shared_ptr<engine::AnimatorOverrideController> m_overrideController;
    // Keyed by tag hash. Entries are not removed during the handle's life; Release only empties
    // their relays.
    std::map<std::int32_t, std::unique_ptr<StateInfo>> m_states;
    // Weak, so that the handle does not keep behaviours alive after their controller is gone. An
    // expired entry makes CheckBehaviours collect again.
    std::vector<std::weak_ptr<StateAnimEvent>> m_behaviours;
    // True after collecting from an active animator, even if it had no behaviours to offer.
    bool m_collected = false;
    // Set by a behaviour's destroy relay and cleared by the next collection. The callback only
    // marks this, so the list does not change while the relay is dispatching.
    bool m_behaviourDestroyed = false;
};

// STATE is a class whose static State keys are declared with AEnum (DeclareClass, DeclareField); the other
// four name the kinds of keys the machine uses.
template <typename FLOAT_PARAM, typename INTEGER_PARAM, typename BOOL_PARAM, typename TRIGGER_PARAM, typename STATE>
class AnimatorHandle final : public AnimatorHandleBase {
public:
    // StateHashes can run here, before the base exists, because it is static and touches no
    // member.
    explicit AnimatorHandle(engine::Animator* animator) : AnimatorHandleBase(StateHashes(), animator) {}

private:
    static std::vector<std::int32_t> StateHashes()
    {
        std::vector<std::int32_t> hashes;
        // A STATE without registered members gives an empty list; its tags then get their channels
        // on first registration. The number taken from each key has to equal its NameHash, because
        // m_states is searched by that.
        if (auto members = AEnum::GetEnums<STATE>())
            for (const AEnum::Info& info : *members) hashes.push_back(AEnum::ToInt(info.Enum));
        return hashes;
    }
};

}  // namespace Orvo
