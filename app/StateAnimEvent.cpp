/*
 * Relays a state's entry and exit to listeners, passing on the animator, state info and layer, and
 * caches the hash of its tag.
 */
#include "app/StateAnimEvent.h"

namespace Orvo {

std::int32_t StateAnimEvent::NameHash() const
{
    if (m_nameHash == 0 && !m_stateTag.empty()) m_nameHash = engine::AnimatorStringToHash(m_stateTag);
    return m_nameHash;
}

void StateAnimEvent::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex)
{
    // Set before the dispatch, so a listener that asks IsActive already sees the new state.
    m_active = true;
    m_eventRelay.Dispatch(EventInfo{this, Event::ENTER, &animator, state, layerIndex});
}

void StateAnimEvent::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex)
{
    m_active = false;
    m_eventRelay.Dispatch(EventInfo{this, Event::EXIT, &animator, state, layerIndex});
}

}  // namespace Orvo
