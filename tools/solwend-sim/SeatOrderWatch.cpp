/*
 * Gathers per-seat counts from two sources: phase starts tell who opened a generation, and handled
 * events tell who placed the first tile, claimed milestones or funded awards. Both feed one map
 * keyed by seat, which the report copies from. Both subscriptions capture this object and are
 * ended in the destructor, so the watch must go before the game does.
 */
#include "tools/solwend-sim/SeatOrderWatch.h"

#include "actions/PlayerAction.h"
#include "flow/QV_Game.h"
#include "flow/QV_StateMachine.h"
#include "model/EventHistory.h"
#include "model/GameActionEvent.h"
#include "model/ModelEvents.h"
#include "model/QV_GameData.h"

namespace {

bool PlacesTile(const GameActionEvent& event)
{
    // Searches nested sub-actions to any depth, so a tile placed as part of a larger action counts
    // for the event that contains it.
    if (event.TilePlacement) return true;
    if (event.SubActionEvents)
        for (const auto& sub : *event.SubActionEvents)
            if (sub && PlacesTile(*sub)) return true;
    return false;
}

}  // namespace

SeatOrderWatch::SeatOrderWatch(QV_Game& game) : m_Game(game), m_History(game.GetEventHistory())
{
    // The subscription hands back a function that ends it; the destructor calls it if it is set.
    m_StopPhaseStart = SubscribeToGameEvent(game.FlowEventsHandle(), &FlowEvents::PhaseStart, [this](QV_Phase* phase) {
        if (phase) OnPhaseStart(*phase);
    });
    if (m_History)
        m_HistoryToken = m_History->OnEventHandled.Subscribe([this](const IEvent& event) { OnEventHandled(event); });
}

SeatOrderWatch::~SeatOrderWatch()
{
    if (m_StopPhaseStart) m_StopPhaseStart();
    if (m_History) m_History->OnEventHandled.Unsubscribe(m_HistoryToken);
}

void SeatOrderWatch::OnPhaseStart(const QV_Phase& phase)
{
    // A generation's turns open with its Ondrel phase when the game has one, else with its action phase.
    if (phase.PhaseID() != EPhase::Action && phase.PhaseID() != EPhase::Ondrel) return;
    if (!m_Game.GetGameData()) return;
    const int generation = m_Game.GetGameData()->GenerationLevel;
    // The first matching phase start of a generation wins. If the Ondrel phase of generation 3
    // starts with seat 2 and its action phase later starts with seat 3, seat 2 stays the opener.
    if (m_OpenerByGeneration.count(generation)) return;
    const int seat = m_Game.GetCurrentPlayerLocalId();
    m_OpenerByGeneration[generation] = seat;
    ++m_Seats[seat].Opened;
}

void SeatOrderWatch::OnEventHandled(const IEvent& event)
{
    const auto* action = dynamic_cast<const GameActionEvent*>(&event);
    if (!action) return;
    const int seat = action->PlayerLocalID;
    // Zero means that no tile has been placed yet; local seat ids count from 1.
    if (m_FirstPlacementSeat == 0 && PlacesTile(*action)) {
        m_FirstPlacementSeat = seat;
        m_Seats[seat].FirstPlacement = true;
    }
    if (action->ActionType == static_cast<std::int32_t>(EActionType::Milestone)) ++m_Seats[seat].Milestones;
    if (action->ActionType == static_cast<std::int32_t>(EActionType::Award)) ++m_Seats[seat].Awards;
}

SeatOrderWatch::Seat SeatOrderWatch::Report(int seat) const
{
    // Uses find rather than the index operator, which would insert and cannot be called on a const
    // map; an unseen seat gets zeros.
    const auto found = m_Seats.find(seat);
    return found == m_Seats.end() ? Seat{} : found->second;
}
