// The history of requested and handled events of one game, indexed by generation.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "model/IEvent.h"

class EventHistory {
public:
    enum class EStatus : std::int32_t { None = 0, Requested = 1, Handled = 2 };

    struct EventHistoryStatus {
        std::shared_ptr<IEvent> GameStateEvent;
        EStatus Status = EStatus::None;

        // An entry equals an event with the same identity (Time, PlayerLocalID, ProxyPlayerLocalID).
        friend bool operator==(const EventHistoryStatus& entry, const IEvent& event)
        {
            return entry.GameStateEvent && IsSameEvent(*entry.GameStateEvent, event);
        }
        bool HasStatus(EStatus status) const
        {
            return (static_cast<std::int32_t>(Status) & static_cast<std::int32_t>(status)) ==
                   static_cast<std::int32_t>(status);
        }
    };

    // Raised after each event is registered as handled, with that event: the per-event digests listen here.
    engine::Event<const IEvent&> OnEventHandled;

    // Generation to the history's length right after the last event registered in it.
    std::map<int, int> HistoryLastIndexPerGenerations;

    void RegisterRequestedEvent(std::shared_ptr<IEvent> event, int generation);
    void RegisterHandledEvent(std::shared_ptr<IEvent> event, int generation);
    // The events of the generation whose status holds every flag of status; null when there are none recorded.
    std::unique_ptr<std::vector<std::shared_ptr<IEvent>>> GetGenerationEventHistory(int aGenerationNumber,
                                                                                    EStatus status) const;
    // The same, keeping only events of kind T.
    template <typename T>
    std::unique_ptr<std::vector<std::shared_ptr<T>>> GetGenerationEventHistory(int aGenerationNumber) const
    {
        int start = 0;
        int end = 0;
        if (!Range(aGenerationNumber, start, end)) {
            return nullptr;
        }
        auto events = std::make_unique<std::vector<std::shared_ptr<T>>>();
        events->reserve(static_cast<std::size_t>(end - start));
        for (int i = start; i < end; ++i) {
            if (auto typed = std::dynamic_pointer_cast<T>(m_EventHistory[static_cast<std::size_t>(i)].GameStateEvent)) {
                events->push_back(std::move(typed));
            }
        }
        return events;
    }
    bool HasEventWithStatus(const IEvent& event, EStatus status) const;
    void Reset();
    const std::vector<EventHistoryStatus>& History() const { return m_EventHistory; }

private:
    // An event's identity as IsSameEvent compares it. A registered event keeps its identity.
    struct Key {
        std::int64_t Time = 0;
        std::int32_t Player = 0;
        std::int32_t Proxy = 0;
        explicit Key(const IEvent& event);
        bool operator==(const Key& other) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    // The entries of one identity: their positions in order, and how many hold each status value.
    struct Entries {
        std::vector<std::size_t> Positions;
        std::array<int, 4> StatusCounts{};
    };

    void Append(std::shared_ptr<IEvent> event, EStatus status);
    // The index from the entries, when an entry no longer has the identity it was indexed under.
    void Reindex();

    std::vector<EventHistoryStatus> m_EventHistory;
    std::unordered_map<Key, Entries, KeyHash> m_Index;

    // The entries of a generation: from the previous generation's end (0 without one) to its own end.
    bool Range(int generation, int& start, int& end) const;
};

inline EventHistory::EStatus operator|(EventHistory::EStatus a, EventHistory::EStatus b)
{
    return static_cast<EventHistory::EStatus>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
