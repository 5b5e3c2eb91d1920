/*
 * Wraps one animator and passes its state events on by tag. StateAnimEvent behaviours report to
 * OnStateEvent, which looks up the tag's hash in m_states and dispatches to that channel's
 * listeners. CheckBehaviours renews these registrations when the animator was inactive before or
 * its behaviours have gone, so calls that depend on state events start with it. Controller swaps
 * and the first clip override change the animator's controller, and parameter values can be
 * carried across by saving them before and restoring them after.
 */
#include "app/AnimatorHandle.h"

#include <algorithm>

#include "app/AnimEventHandler.h"
#include "app/AnimatorExtensions.h"
#include "engine/core/GameObject.h"

namespace Orvo {

namespace {
using Type = engine::AnimatorControllerParameter::Type;
}

AnimatorHandleBase::AnimatorHandleBase(const std::vector<std::int32_t>& stateHashes, engine::Animator* animator)
{
    // A hash listed twice keeps its first channel, as emplace does not replace an entry.
    for (std::int32_t hash : stateHashes) m_states.emplace(hash, std::make_unique<StateInfo>());
    SetAnimator(animator);
}

// The behaviours can outlive the handle, and their listeners point to it, so they must be removed
// first.
AnimatorHandleBase::~AnimatorHandleBase() { CollectBehaviours(false); }

// Binds the handle to another animator, or to none. The channels in m_states and their listeners
// stay, so subscribers hear the new animator without registering again.
void AnimatorHandleBase::SetAnimator(engine::Animator* animator)
{
    if (animator == m_animator.Get()) {
        if (!animator) m_animator = {};
        return;
    }
    // Must run before m_behaviours is refilled, while the list still names the old animator's
    // behaviours.
    CollectBehaviours(false);
    m_runtimeController.reset();
    m_overrideController.reset();
    m_AnimEventHandler = {};
    m_animator = engine::WeakRef<engine::Animator>(animator);
    if (!animator) return;
    m_runtimeController = animator->GetController();
    CollectBehaviours(true);
    engine::GameObject* object = animator->GetGameObject();
    auto* handler = object->GetComponent<AnimEventHandler>();
    // Animation events need a receiver on the animator's object, so one is added if the object has
    // none.
    if (!handler) handler = object->AddComponent<AnimEventHandler>();
    m_AnimEventHandler = engine::WeakRef<AnimEventHandler>(handler);
}

// Registers with the animator's StateAnimEvent behaviours, or takes the registrations back.
// Registering clears the list without unregistering, so a call with false has to come first if
// anything is still registered.
void AnimatorHandleBase::CollectBehaviours(bool doRegister)
{
    // Built anew on each call: removal relies on the relay recognising the same object and method.
    const StateAnimEvent::Listener onEvent(this, &AnimatorHandleBase::OnStateEvent);
    const Relays::Relay<>::Listener onDestroy(this, &AnimatorHandleBase::OnBehaviourDestroyed);
    if (!doRegister) {
        for (const auto& weak : m_behaviours)
            if (auto behaviour = weak.lock()) {
                behaviour->EventRelay().RegisterListener(onEvent, false);
                behaviour->DestroyRelay().RegisterListener(onDestroy, false);
            }
        m_behaviours.clear();
        m_collected = false;
        return;
    }
    m_behaviours.clear();
    m_behaviourDestroyed = false;
    engine::Animator* animator = m_animator.Get();
    // An inactive or disabled animator is not collected; the flag stays false and CheckBehaviours
    // tries again next time.
    m_collected = animator && animator->IsActiveAndEnabled();
    if (!m_collected) return;
    for (const auto& ref : animator->BehaviourRefs())
        if (auto behaviour = std::dynamic_pointer_cast<StateAnimEvent>(ref)) {
            behaviour->EventRelay().RegisterListener(onEvent, true);
            behaviour->DestroyRelay().RegisterListener(onDestroy, true);
            m_behaviours.push_back(behaviour);
        }
}

// A behaviour is destroyed with its animator's controller: the handle collects again at its next check.
void AnimatorHandleBase::OnBehaviourDestroyed() { m_behaviourDestroyed = true; }

void AnimatorHandleBase::CheckBehaviours()
{
    // An animator without StateAnimEvent behaviours passes too, since all_of is true for an empty
    // list, and is not collected over and over.
    if (m_collected && !m_behaviourDestroyed &&
        std::all_of(m_behaviours.begin(), m_behaviours.end(), [](const auto& w) { return !w.expired(); }))
        return;
    // Behaviours that are still alive are unregistered first, or they would be registered twice.
    CollectBehaviours(false);
    CollectBehaviours(true);
}

void AnimatorHandleBase::OnStateEvent(const StateAnimEvent::EventInfo& info)
{
    // Ignores events of an animator other than the current one, and events that name no state.
    if (info.Animator != m_animator.Get() || !info.State) return;
    auto it = m_states.find(info.State->NameHash());
    if (it == m_states.end()) return;
    it->second->EventRelay.Dispatch(info.EventType, info.Animator, info.StateInfo, info.LayerIndex);
}

// Listeners can come before the animator is active: the channel is made here, and a later check
// connects the behaviours.
void AnimatorHandleBase::RegisterStateEventListener(const StateListener& method, const AnimatorData::State& stateTag,
                                                    bool doRegister)
{
    CheckBehaviours();
    // The index operator inserts a null pointer for a new tag, which is filled at once because
    // OnStateEvent uses found entries without a null test.
    std::unique_ptr<StateInfo>& state = m_states[stateTag.NameHash()];
    if (!state) state = std::make_unique<StateInfo>();
    state->EventRelay.RegisterListener(method, doRegister, false);
}

// Behaviours carrying the tag are asked first. If none is active, the animator's current state on
// layer 0 decides, which also covers states without such a behaviour.
bool AnimatorHandleBase::IsPlaying(const AnimatorData::State& state)
{
    CheckBehaviours();
    for (const auto& weak : m_behaviours)
        if (auto behaviour = weak.lock(); behaviour && behaviour->IsStateTag(state.NameHash()) && behaviour->IsActive())
            return true;
    engine::Animator* animator = m_animator.Get();
    return animator && AnimatorExtensions::IsAnimPlaying(animator, state.NameHash(), 0);
}

// Drops the listeners but keeps the channels and the animator. The handle stays usable: its next
// check registers with the behaviours again.
void AnimatorHandleBase::Release()
{
    CollectBehaviours(false);
    for (auto& [hash, state] : m_states) state->EventRelay.RemoveAll(true, true);
}

float AnimatorHandleBase::Speed() const
{
    const engine::Animator* a = m_animator.Get();
    return a ? a->speed : 0.f;
}
void AnimatorHandleBase::SetSpeed(float speed)
{
    if (engine::Animator* a = m_animator.Get()) a->speed = speed;
}
engine::Animator::UpdateMode AnimatorHandleBase::UpdateType() const
{
    const engine::Animator* a = m_animator.Get();
    return a ? a->updateMode : engine::Animator::UpdateMode::Normal;
}
void AnimatorHandleBase::SetUpdateType(engine::Animator::UpdateMode mode)
{
    if (engine::Animator* a = m_animator.Get()) a->updateMode = mode;
}

bool AnimatorHandleBase::GetBool(const AnimatorData::BoolParam& key) const
{
    const engine::Animator* a = m_animator.Get();
    return a && a->GetBool(a->ParameterName(key.NameHash()));
}
float AnimatorHandleBase::GetFloat(const AnimatorData::FloatParam& key) const
{
    const engine::Animator* a = m_animator.Get();
    return a ? a->GetFloat(a->ParameterName(key.NameHash())) : 0.f;
}
int AnimatorHandleBase::GetInteger(const AnimatorData::IntegerParam& key) const
{
    const engine::Animator* a = m_animator.Get();
    return a ? a->GetInteger(a->ParameterName(key.NameHash())) : 0;
}
void AnimatorHandleBase::SetBool(const AnimatorData::BoolParam& key, bool value)
{
    if (engine::Animator* a = m_animator.Get()) a->SetBool(a->ParameterName(key.NameHash()), value);
}
void AnimatorHandleBase::SetFloat(const AnimatorData::FloatParam& key, float value)
{
    if (engine::Animator* a = m_animator.Get()) a->SetFloat(a->ParameterName(key.NameHash()), value);
}
void AnimatorHandleBase::SetInteger(const AnimatorData::IntegerParam& key, int value)
{
    if (engine::Animator* a = m_animator.Get()) a->SetInteger(a->ParameterName(key.NameHash()), value);
}
void AnimatorHandleBase::SetTrigger(const AnimatorData::TriggerParam& key)
{
    if (engine::Animator* a = m_animator.Get()) a->SetTrigger(a->ParameterName(key.NameHash()));
}
void AnimatorHandleBase::ResetTrigger(const AnimatorData::TriggerParam& key)
{
    if (engine::Animator* a = m_animator.Get()) a->ResetTrigger(a->ParameterName(key.NameHash()));
}

// Values are keyed by the hash of the name, so they can be matched against a different controller.
// All types share float: an int 3 is stored as 3, and true or a set trigger as 1.
std::map<int, float> AnimatorHandleBase::SaveParameters() const
{
    std::map<int, float> values;
    const engine::Animator* a = m_animator.Get();
    if (!a || !a->GetController()) return values;
    for (const auto& p : a->GetController()->parameters) {
        float v = 0.f;
        switch (p.type) {
        case Type::Float: v = a->GetFloat(p.name); break;
        case Type::Int: v = static_cast<float>(a->GetInteger(p.name)); break;
        case Type::Bool:
        case Type::Trigger: v = a->GetBool(p.name) ? 1.f : 0.f; break;
        }
        values[engine::AnimatorStringToHash(p.name)] = v;
    }
    return values;
}

// Walks the parameters of the controller now in place and converts by their types. Those without a
// saved value are left alone, and saved values without a parameter are dropped.
void AnimatorHandleBase::RestoreParameters(const std::map<int, float>& values)
{
    engine::Animator* a = m_animator.Get();
    if (!a || !a->GetController()) return;
    for (const auto& p : a->GetController()->parameters) {
        auto it = values.find(engine::AnimatorStringToHash(p.name));
        if (it == values.end()) continue;
        switch (p.type) {
        case Type::Float: a->SetFloat(p.name, it->second); break;
        case Type::Int: a->SetInteger(p.name, static_cast<int>(it->second)); break;
        case Type::Bool: a->SetBool(p.name, it->second != 0.f); break;
        case Type::Trigger:
            if (it->second != 0.f) a->SetTrigger(p.name);
            else a->ResetTrigger(p.name);
            break;
        }
    }
}

void AnimatorHandleBase::SetController(std::shared_ptr<engine::AnimatorController> controller, bool keepParameters)
{
    engine::Animator* a = m_animator.Get();
    if (!a) return;
    std::map<int, float> saved;
    // Read before the swap, while the animator still has the old controller's parameters.
    if (keepParameters) saved = SaveParameters();
    m_runtimeController = controller;
    // Once the handle has its own override controller it keeps it and changes what lies beneath.
    // If the new controller is itself an override controller, its base and pairs are copied in
    // rather than wrapped a second time.
    if (m_overrideController) {
        if (auto other = std::dynamic_pointer_cast<engine::AnimatorOverrideController>(controller)) {
            std::vector<ClipPair> pairs;
            other->GetOverrides(pairs);
            // The base goes first, because the pairs applied next refer to its clips.
            m_overrideController->SetRuntimeController(other->RuntimeController());
            m_overrideController->ApplyOverrides(pairs);
        } else {
            m_overrideController->SetRuntimeController(controller);
        }
        a->SetController(m_overrideController);
    } else {
        a->SetController(controller);
    }
    // The swap may have replaced the behaviours, so they are checked before the parameters are
    // restored.
    CheckBehaviours();
    if (keepParameters) RestoreParameters(saved);
}

void AnimatorHandleBase::ApplyOverrides(const std::vector<ClipPair>& overrides)
{
    engine::Animator* a = m_animator.Get();
    if (!a) return;
    // The wrapper is made on first use, even for an empty list. Later calls only change its pairs
    // and leave the animator's controller in place.
    if (!m_overrideController) {
        const std::map<int, float> saved = SaveParameters();
        // Only the animator gets the wrapper; m_runtimeController keeps the controller beneath,
        // which GetController goes on answering.
        m_overrideController = std::make_shared<engine::AnimatorOverrideController>(m_runtimeController);
        a->SetController(m_overrideController);
        CheckBehaviours();
        RestoreParameters(saved);
    }
    m_overrideController->ApplyOverrides(overrides);
}

// Asks the animator's current controller, so overrides it came with are seen too. The list is
// emptied first and stays empty if there is no animator or its controller has no overrides.
void AnimatorHandleBase::GetOverrides(std::vector<ClipPair>& overrides) const
{
    overrides.clear();
    const engine::Animator* a = m_animator.Get();
    if (!a) return;
    if (auto current = std::dynamic_pointer_cast<engine::AnimatorOverrideController>(a->GetController()))
        current->GetOverrides(overrides);
}

}  // namespace Orvo
