// The game's handle on its event log: the log, the replay cursor and the summary that travels with it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/GameStateBase.h"
#include "model/Solwend.pb.h"

class GameState {
public:
    // An empty event list (next players and seats absent), cursor 0, the default summary.
    GameState();
    virtual ~GameState() = default;

    const std::shared_ptr<GameStateBase>& Base() const { return m_Base; }
    // The local next-player order survives: a new log takes the current log's NextPlayers when both exist.
    void SetBase(std::shared_ptr<GameStateBase> base);

    // The index in Base().Events of the next event to take for handling.
    int CurrentEventIndex = 0;
    void ForceSetCurrentEventIndex(int index) { CurrentEventIndex = index; }

    SolwendProto::StateSummary StateSummary;

    int EventsCount() const;
    void SaveEvent(std::shared_ptr<IEvent> event);
    // The event at the cursor, or null; the cursor does not move.
    std::shared_ptr<IEvent> GetNextEvent() const;
    bool HasPendingEvent() const;
    int GetWaitingEventCount() const;
    void SetStartingPlayerOrder(const std::vector<std::int32_t>& order);
    // Rotates NextPlayers until the id is first; nothing when the id is not in the list.
    void CyclePlayers(std::int32_t playerId);
    static void CyclePlayers(std::vector<std::int32_t>& players, std::int32_t playerId);
    std::string EventsToString() const;

    // Entry i takes the corporation type of the player with local id i + 1, then the generation is set.
    void RefreshStateSummary(int playerCount, const std::function<std::int32_t(std::int32_t)>& corporationTypeOf,
                             std::int32_t generation);

    template <typename T>
    int GetEventCount() const
    {
        if (!m_Base || !m_Base->Events) {
            return 0;
        }
        int count = 0;
        for (const auto& event : *m_Base->Events) {
            if (dynamic_cast<const T*>(event.get()) != nullptr) {
                ++count;
            }
        }
        return count;
    }

    template <typename T>
    std::shared_ptr<T> GetLastEvent() const
    {
        if (!m_Base || !m_Base->Events) {
            return nullptr;
        }
        for (auto it = m_Base->Events->rbegin(); it != m_Base->Events->rend(); ++it) {
            if (auto typed = std::dynamic_pointer_cast<T>(*it)) {
                return typed;
            }
        }
        return nullptr;
    }

private:
    std::shared_ptr<GameStateBase> m_Base;
};

namespace SolwendProtoExtensions {
// Five players whose corporation is that of the type None (0), generation 0.
SolwendProto::StateSummary GenerateDefaultStateSummary();
}  // namespace SolwendProtoExtensions
