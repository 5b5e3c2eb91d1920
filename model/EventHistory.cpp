/*
 * Records requested and handled events in one list and keeps an index from event identity to list
 * positions and status counts, so that a handled event finds its earlier request without a scan.
 * List and index must change together, because the index stores positions in the list. The
 * generation marks are list lengths, from which Range cuts the slice of one generation.
 */
#include "model/EventHistory.h"

#include <algorithm>
#include <cstdint>

EventHistory::Key::Key(const IEvent& event)
    : Time(event.GetTime()), Player(event.GetPlayerLocalID()), Proxy(event.GetProxyPlayerLocalID())
{}

std::size_t EventHistory::KeyHash::operator()(const Key& key) const
{
    // Both ids pass through uint32 so that a negative one is not sign-extended: a Proxy of -1
    // would otherwise fill the upper half and drown Player.
    std::uint64_t hash = static_cast<std::uint64_t>(key.Time) * 0x9E3779B97F4A7C15ull;
    hash ^= (static_cast<std::uint64_t>(static_cast<std::uint32_t>(key.Player)) << 32 |
             static_cast<std::uint32_t>(key.Proxy)) +
            0x632BE59BD9B4E019ull + (hash << 6) + (hash >> 2);
    return static_cast<std::size_t>(hash);
}

namespace {

std::size_t StatusSlot(EventHistory::EStatus status) { return static_cast<std::size_t>(status) & 3u; }

}  // namespace

void EventHistory::Append(std::shared_ptr<IEvent> event, EStatus status)
{
    // A null event gets a list entry but no index entry, so identity lookups miss it. The position
    // is the size before push_back, and the key is read before the event is moved away.
    if (event) {
        Entries& entries = m_Index[Key(*event)];
        entries.Positions.push_back(m_EventHistory.size());
        ++entries.StatusCounts[StatusSlot(status)];
    }
    m_EventHistory.push_back(EventHistoryStatus{std::move(event), status});
}

void EventHistory::Reindex()
{
    m_Index.clear();
    for (std::size_t i = 0; i < m_EventHistory.size(); ++i) {
        const EventHistoryStatus& entry = m_EventHistory[i];
        if (!entry.GameStateEvent) continue;
        Entries& entries = m_Index[Key(*entry.GameStateEvent)];
        entries.Positions.push_back(i);
        ++entries.StatusCounts[StatusSlot(entry.Status)];
    }
}

void EventHistory::RegisterRequestedEvent(std::shared_ptr<IEvent> event, int generation)
{
    Append(std::move(event), EStatus::Requested);
    HistoryLastIndexPerGenerations[generation] = static_cast<int>(m_EventHistory.size());
}

void EventHistory::RegisterHandledEvent(std::shared_ptr<IEvent> event, int generation)
{
    const std::shared_ptr<IEvent> handled = event;
    bool found = false;
    if (event) {
        // The latest entry of the same identity takes the event and the handled status.
        const Key key(*event);
        auto it = m_Index.find(key);
        // The stored event may have changed its time or ids since it was indexed. The positions
        // under this key are then stale, so the index is rebuilt before a second look.
        if (it != m_Index.end() && !(Key(*m_EventHistory[it->second.Positions.back()].GameStateEvent) == key)) {
            Reindex();
            it = m_Index.find(key);
        }
        if (it != m_Index.end()) {
            EventHistoryStatus& entry = m_EventHistory[it->second.Positions.back()];
            // The entry keeps its place in the list, and its count moves with the status: a
            // Requested entry goes from slot 1 to slot 3.
            --it->second.StatusCounts[StatusSlot(entry.Status)];
            entry.GameStateEvent = event;
            entry.Status = entry.Status | EStatus::Handled;
            ++it->second.StatusCounts[StatusSlot(entry.Status)];
            found = true;
        }
    }
    if (!found) Append(std::move(event), EStatus::Handled);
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
    // With marks 1:3 and 2:5, generation 2 covers positions 3 and 4.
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
    const auto it = m_Index.find(Key(event));
    if (it == m_Index.end()) return false;
    // A slot matches when it holds at least the wanted flags: Requested (1) matches slots 1 and 3,
    // None matches any slot.
    const auto wanted = static_cast<std::size_t>(status);
    for (std::size_t slot = 0; slot < it->second.StatusCounts.size(); ++slot)
        if ((slot & wanted) == wanted && it->second.StatusCounts[slot] > 0) return true;
    return false;
}

void EventHistory::Reset()
{
    // Index positions and generation marks refer to the list, so the three are cleared together.
    m_EventHistory.clear();
    m_Index.clear();
    HistoryLastIndexPerGenerations.clear();
}
