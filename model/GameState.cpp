/*
 * Keeps the event log behind a shared base object and reads it through a cursor. SaveEvent appends
 * at the end, and GetNextEvent looks at the entry under CurrentEventIndex; no method here advances
 * that index, so the caller must. The base and its lists may be absent: readers treat that as an
 * empty log, while SaveEvent and SetStartingPlayerOrder create what they need.
 */
#include "model/GameState.h"

#include <algorithm>

#include "foundation/Log.h"

GameState::GameState() : StateSummary(SolwendProtoExtensions::GenerateDefaultStateSummary())
{
    m_Base = std::make_shared<GameStateBase>();
    m_Base->Events.emplace();
}

// Writes into the object passed in, so its other holders see the change. The current order
// replaces the new one even when the current is absent. The cursor is not reset.
void GameState::SetBase(std::shared_ptr<GameStateBase> base)
{
    if (base && m_Base) {
        base->NextPlayers = m_Base->NextPlayers;
    }
    m_Base = std::move(base);
}

int GameState::EventsCount() const { return (m_Base && m_Base->Events) ? static_cast<int>(m_Base->Events->size()) : 0; }

// A null event is logged as "null" and still takes a place in the list.
void GameState::SaveEvent(std::shared_ptr<IEvent> event)
{
    // The name must be read before the event is moved into the list below.
    std::string typeName = event ? event->TypeName() : "null";
    const auto dot = typeName.rfind('.');
    if (dot != std::string::npos) {
        typeName = typeName.substr(dot + 1);
    }
    Orvo::Log::DebugLazy([&] { return "Adding event of type " + typeName + " in event queue of GameState."; });
    if (!m_Base) {
        m_Base = std::make_shared<GameStateBase>();
    }
    if (!m_Base->Events) {
        m_Base->Events.emplace();
    }
    m_Base->Events->push_back(std::move(event));
}

std::shared_ptr<IEvent> GameState::GetNextEvent() const
{
    // The range check comes before the cast, which would turn a negative cursor into a huge index.
    if (!m_Base || !m_Base->Events || CurrentEventIndex < 0 || CurrentEventIndex >= EventsCount()) {
        return nullptr;
    }
    return (*m_Base->Events)[static_cast<std::size_t>(CurrentEventIndex)];
}

bool GameState::HasPendingEvent() const { return CurrentEventIndex < EventsCount(); }

// With 3 events and the cursor at 5 this gives 0, not -2.
int GameState::GetWaitingEventCount() const { return std::max(0, EventsCount() - CurrentEventIndex); }

void GameState::SetStartingPlayerOrder(const std::vector<std::int32_t>& order)
{
    if (!m_Base) {
        m_Base = std::make_shared<GameStateBase>();
    }
    m_Base->NextPlayers = order;
}

void GameState::CyclePlayers(std::int32_t playerId)
{
    if (m_Base && m_Base->NextPlayers) {
        CyclePlayers(*m_Base->NextPlayers, playerId);
    }
}

// Players 1, 2, 3 cycled to 3 become 3, 1, 2, so the relative order around the table is kept.
void GameState::CyclePlayers(std::vector<std::int32_t>& players, std::int32_t playerId)
{
    const auto it = std::find(players.begin(), players.end(), playerId);
    if (it == players.end()) {
        return;
    }
    std::rotate(players.begin(), it, players.end());
}

std::string GameState::EventsToString() const
{
    std::string out = "Events :\n";
    if (m_Base && m_Base->Events) {
        for (const auto& event : *m_Base->Events) {
            if (event) {
                out += event->ToString();
                out += "\n";
            } else {
                out += "null";
            }
        }
    }
    return out;
}

void GameState::RefreshStateSummary(int playerCount, const std::function<std::int32_t(std::int32_t)>& corporationTypeOf,
                                    std::int32_t generation)
{
    // Stops at the shorter of the two counts and never adds entries. With 3 players, entries 0 to
    // 2 take ids 1 to 3 and the rest keep their values.
    for (int i = 0; i < playerCount && i < StateSummary.players_size(); ++i) {
        StateSummary.mutable_players(i)->set_coporation(corporationTypeOf ? corporationTypeOf(i + 1) : 0);
    }
    StateSummary.set_generation(generation);
}

namespace SolwendProtoExtensions {
SolwendProto::StateSummary GenerateDefaultStateSummary()
{
    SolwendProto::StateSummary summary;
    for (int i = 0; i < 5; ++i) {
        summary.add_players()->set_coporation(0);
    }
    summary.set_generation(0);
    return summary;
}
}  // namespace SolwendProtoExtensions
