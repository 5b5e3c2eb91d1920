#include "model/EventHistory.h"

#include <algorithm>
#include <cstdint>

namespace {

// An event's identity read once, to match it against every entry of the history as IsSameEvent does.
struct EventKey {
    explicit EventKey(const IEvent& event)
        : Time(event.GetTime()), Player(event.GetPlayerLocalID()), Proxy(event.GetProxyPlayerLocalID())
    {
    }
    bool Matches(const EventHistory::EventHistoryStatus& entry) const
    {
        const IEvent* other = entry.GameStateEvent.get();
        return other && other->GetTime() == Time && other->GetPlayerLocalID() == Player &&
               other->GetProxyPlayerLocalID() == Proxy;
    }
    std::int64_t Time;
    std::int32_t Player;
    std::int32_t Proxy;
};

}  // namespace

void EventHistory::RegisterRequestedEvent(std::shared_ptr<IEvent> event, int generation)
{
    m_EventHistory.push_back(EventHistoryStatus{std::move(event), EStatus::Requested});
    HistoryLastIndexPerGenerations[generation] = static_cast<int>(m_EventHistory.size());
}

void EventHistory::RegisterHandledEvent(std::shared_ptr<IEvent> event, int generation)
{
    const std::shared_ptr<IEvent> handled = event;
    bool found = false;
    if (event) {
        const EventKey key(*event);
        for (auto it = m_EventHistory.rbegin(); it != m_EventHistory.rend(); ++it) {
            if (key.Matches(*it)) {
                it->GameStateEvent = event;
                it->Status = it->Status | EStatus::Handled;
                found = true;
                break;
            }
        }
    }
    if (!found) {
        m_EventHistory.push_back(EventHistoryStatus{std::move(event), EStatus::Handled});
    }
    HistoryLastIndexPerGenerations[generation] = static_cast<int>(m_EventHistory.size());
    if (handled && !OnEventHandled.Empty()) OnEventHandled.Raise(*handled);
}

bool EventHistory::Range(int generation, int& start, int& end) const
{
    if (m_EventHistory.empty()) {
        return false;
    }
    const auto it = HistoryLastIndexPerGenerations.find(generation);
    if (it == HistoryLastIndexPerGenerations.end()) {
        return false;
    }
    const auto previous = HistoryLastIndexPerGenerations.find(generation - 1);
    start = previous == HistoryLastIndexPerGenerations.end() ? 0 : previous->second;
    end = std::min(it->second, static_cast<int>(m_EventHistory.size()));
    start = std::clamp(start, 0, end);
    return true;
}

std::unique_ptr<std::vector<std::shared_ptr<IEvent>>> EventHistory::GetGenerationEventHistory(int aGenerationNumber,
                                                                                             EStatus status) const
{
    int start = 0;
    int end = 0;
    if (!Range(aGenerationNumber, start, end)) {
        return nullptr;
    }
    auto events = std::make_unique<std::vector<std::shared_ptr<IEvent>>>();
    for (int i = start; i < end; ++i) {
        const auto& entry = m_EventHistory[static_cast<std::size_t>(i)];
        if (entry.HasStatus(status)) {
            events->push_back(entry.GameStateEvent);
        }
    }
    return events;
}

bool EventHistory::HasEventWithStatus(const IEvent& event, EStatus status) const
{
    const EventKey key(event);
    return std::any_of(m_EventHistory.begin(), m_EventHistory.end(),
                       [&](const EventHistoryStatus& entry) { return key.Matches(entry) && entry.HasStatus(status); });
}

void EventHistory::Reset()
{
    m_EventHistory.clear();
    HistoryLastIndexPerGenerations.clear();
}
