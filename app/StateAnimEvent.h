// A state behaviour carrying a state tag: it tells its listeners when its state is entered and left, and
// when it is destroyed.
#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/Animator.h"
#include "foundation/Relay.h"

namespace Orvo {

class StateAnimEvent : public engine::StateMachineBehaviour {
public:
    enum class Event : std::int32_t { ENTER = 0, EXIT = 1 };
    struct EventInfo {
        const StateAnimEvent* State = nullptr;
        Event EventType = Event::ENTER;
        engine::Animator* Animator = nullptr;
        engine::AnimatorStateInfo StateInfo;
        int LayerIndex = 0;
    };
    using Listener = Relays::Relay<const EventInfo&>::Listener;

    explicit StateAnimEvent(std::string stateTag = {}) : m_stateTag(std::move(stateTag)) {}
    ~StateAnimEvent() override { m_destroyRelay.Dispatch(); }

    // The hash of the tag, computed on first read; an empty tag gives 0.
    std::int32_t NameHash() const;
    bool IsStateTag(std::int32_t nameHash) const { return NameHash() == nameHash; }
    bool IsActive() const { return m_active; }
    Relays::IRelayLink<const EventInfo&>& EventRelay() { return m_eventRelay; }
    Relays::IRelayLink<>& DestroyRelay() { return m_destroyRelay; }

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;

private:
    std::string m_stateTag;
    mutable std::int32_t m_nameHash = 0;
    bool m_active = false;
    Relays::Relay<const EventInfo&> m_eventRelay{1, 0};
    Relays::Relay<> m_destroyRelay{1, 0};
};

}  // namespace Orvo
