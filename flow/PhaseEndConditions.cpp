/*
 * Decides when a multi-turn phase or a single turn is over by watching events rather than by
 * driving the flow. Begin gives each seat a status and subscribes the handlers; these raise flags
 * as closing events and player changes are handled, and IsSatisfied compares the flags with the
 * required ones. When stashed data is applied, the event log is walked to lower the flags again,
 * so a seat whose closing move was taken back counts as still playing. The smaller conditions keep
 * no such record: they read the provided event, or a state found at the start, each time they are
 * asked.
 */
#include "flow/PhaseEndConditions.h"

#include "flow/EventBookkeepingStates.h"
#include "flow/HandleEventStates.h"
#include "flow/IFlowGame.h"
#include "flow/QV_StateMachine.h"
#include "flow/SetupStates.h"
#include "foundation/Log.h"
#include "model/GameEvents.h"
#include "model/GameState.h"
#include "model/IServiceProvider.h"
#include "model/StashGameDataService.h"

namespace {

constexpr int kEndTurnActionType = 1;
constexpr int kTurnEndPass = 0;
constexpr int kTurnEndPassOndrel = 2;

}  // namespace

template <typename TEvent>
void EndMultiTurnPhaseCondition<TEvent>::Begin(IServiceProvider* provider)
{
    // The data comes first because AttachListeners subscribes to the m_Events that InitializeData
    // sets.
    InitializeData(provider);
    AttachListeners();
}

template <typename TEvent>
void EndMultiTurnPhaseCondition<TEvent>::End()
{
    // Listeners go before the data, so that no handler runs against a cleared seat map.
    DetachListeners();
    CleanData();
}

template <typename TEvent>
void EndMultiTurnPhaseCondition<TEvent>::InitializeData(IServiceProvider* provider)
{
    IFlowGame* game = FlowGameOf(provider);
    m_PlayerIDs = game ? game->GetPlayersLocalIDs() : std::vector<int>{};
    m_PlayersEndPhaseEventStatus.clear();
    // Each seat starts at 1 (None), not 0, so StatusOf can tell a seat that has done nothing from
    // an id that is no seat.
    for (int player : m_PlayerIDs) m_PlayersEndPhaseEventStatus[player] = static_cast<int>(EStatus::None);
    m_GameState = game ? game->GetGameState() : nullptr;
    // The shared handle keeps the events object alive until CleanData.
    m_Events = game ? game->FlowEventsHandle() : nullptr;
}

template <typename TEvent>
void EndMultiTurnPhaseCondition<TEvent>::CleanData()
{
    m_PlayerIDs.clear();
    m_PlayersEndPhaseEventStatus.clear();
    m_GameState = nullptr;
    m_Events = nullptr;
}

template <typename TEvent>
void EndMultiTurnPhaseCondition<TEvent>::AttachListeners()
{
    // Dropping earlier subscriptions first makes a second call harmless: no handler is registered
    // twice.
    DetachListeners();
    const std::shared_ptr<FlowEvents>& events = m_Events;
    m_Unsubscribers.push_back(
        SubscribeToGameEvent(events, &FlowEvents::PhaseEnd, [this](QV_Phase* phase) { OnPhaseEnd(phase); }));
    m_Unsubscribers.push_back(SubscribeToFlowEvent(
        events, [](FlowEvents & of) -> auto& { return of.GameStateEventHandled<PlayerChange>(); },
        [this](const std::shared_ptr<PlayerChange>& change) { OnPlayerChangeHandled(change); }));
    m_Unsubscribers.push_back(
        SubscribeToGameEvent(events, &FlowEvents::StashedGameDataApplied,
                             [this](const StashedGameData& stash) { OnStashedGameDataApplied(stash); }));
    m_Unsubscribers.push_back(SubscribeToFlowEvent(
        events, [](FlowEvents & of) -> auto& { return of.GameStateEventHandled<TEvent>(); },
        [this](const std::shared_ptr<TEvent>& event) { OnGenericEventHandled(event); }));
}

template <typename TEvent>
void EndMultiTurnPhaseCondition<TEvent>::DetachListeners()
{
    // The list is moved out before the calls, so an unsubscriber that comes back here finds it
    // empty and none is run twice.
    std::vector<std::function<void()>> unsubscribers = std::move(m_Unsubscribers);
    m_Unsubscribers.clear();
    for (const auto& unsubscribe : unsubscribers) unsubscribe();
}

template <typename TEvent>
bool EndMultiTurnPhaseCondition<TEvent>::IsSatisfied()
{
    const int required = static_cast<int>(m_RequiredStatus);
    // Bits beyond the required ones do not matter. With both flags required (2 + 4 = 6), a seat at
    // 3 has only sent its closing event and 3 & 6 = 2 fails; after the player change it is at 7
    // and 7 & 6 = 6 passes.
    for (const auto& [player, status] : m_PlayersEndPhaseEventStatus)
        if ((status & required) != required) return false;
    return true;
}

template <typename TEvent>
int EndMultiTurnPhaseCondition<TEvent>::StatusOf(int playerLocalId) const
{
    auto it = m_PlayersEndPhaseEventStatus.find(playerLocalId);
    return it == m_PlayersEndPhaseEventStatus.end() ? 0 : it->second;
}

template <typename TEvent>
void EndMultiTurnPhaseCondition<TEvent>::Add(int player, EStatus flag)
{
    auto it = m_PlayersEndPhaseEventStatus.find(player);
    // An unknown player is ignored rather than inserted: a new entry would be one more seat that
    // IsSatisfied waits for.
    if (it != m_PlayersEndPhaseEventStatus.end()) it->second |= static_cast<int>(flag);
}

template <typename TEvent>
void EndMultiTurnPhaseCondition<TEvent>::Remove(int player, EStatus flag)
{
    auto it = m_PlayersEndPhaseEventStatus.find(player);
    if (it != m_PlayersEndPhaseEventStatus.end()) it->second &= ~static_cast<int>(flag);
}

template <typename TEvent>
void EndMultiTurnPhaseCondition<TEvent>::OnPhaseEnd(QV_Phase*)
{
    // The end of whichever phase resets the flags, but the entries stay: an emptied map would make
    // IsSatisfied true at once.
    for (auto& [player, status] : m_PlayersEndPhaseEventStatus) status = static_cast<int>(EStatus::None);
}

template <typename TEvent>
void EndMultiTurnPhaseCondition<TEvent>::OnGenericEventHandled(const std::shared_ptr<TEvent>& event)
{
    if (event && IsEndPhaseEvent(*event)) Add(event->GetPlayerLocalID(), EStatus::HasSentGenericEvent);
}

template <typename TEvent>
void EndMultiTurnPhaseCondition<TEvent>::OnPlayerChangeHandled(const std::shared_ptr<PlayerChange>& change)
{
    if (!change) return;
    const int player = change->LastPlayingPlayerLocalID;
    // A player change counts only after the same seat's closing event. A change after an ordinary
    // turn finds the status at 1 and is dropped, as is one from an unknown seat, whose status is
    // 0.
    if (!(StatusOf(player) & static_cast<int>(EStatus::HasSentGenericEvent))) return;
    Add(player, EStatus::HasSentPlayerChange);
}

template <typename TEvent>
void EndMultiTurnPhaseCondition<TEvent>::OnStashedGameDataApplied(const StashedGameData& stash)
{
    if (!m_GameState || !m_GameState->Base() || !m_GameState->Base()->Events) return;
    const auto& events = *m_GameState->Base()->Events;
    // Walks the events from the stash's index to the end of the log; with index 5 and 8 events,
    // these are 5, 6 and 7. A negative index starts at 0, and one at or past the end changes
    // nothing. The rewind works only while the log still holds those events when this handler
    // runs.
    for (std::size_t i = static_cast<std::size_t>(std::max(stash.GameStateEventIndex, 0)); i < events.size(); ++i) {
        const IEvent* event = events[i].get();
        // The same IsEndPhaseEvent test that raised the flag decides whether to lower it, so an
        // override must give the same answer for the same event both times.
        if (const auto* typed = dynamic_cast<const TEvent*>(event); typed && IsEndPhaseEvent(*typed)) {
            Remove(typed->GetPlayerLocalID(), EStatus::HasSentGenericEvent);
        } else if (const auto* change = dynamic_cast<const PlayerChange*>(event)) {
            Remove(change->LastPlayingPlayerLocalID, EStatus::HasSentPlayerChange);
        }
    }
}

// The template bodies live in this source file, so a condition over a new event type needs its own
// line here or it will not link.
template class EndMultiTurnPhaseCondition<GameActionEvent>;
template class EndMultiTurnPhaseCondition<DraftCardEvent>;
template class EndMultiTurnPhaseCondition<SelectResearchCardsEvent>;
template class EndMultiTurnPhaseCondition<StartingCardEvent>;
template class EndMultiTurnPhaseCondition<FinalPlantConversionEvent>;

bool EndActionPhaseCondition::IsEndPhaseEvent(const GameActionEvent& event)
{
    return event.ActionType == kEndTurnActionType &&
           (event.TurnEndType == kTurnEndPass || event.TurnEndType == kTurnEndPassOndrel);
}

bool EndDraftPhaseCondition::IsEndPhaseEvent(const DraftCardEvent& event)
{
    // Without the configured state or a selection no event closes the draft, so the phase stays
    // open.
    if (!m_InitAvailableCardsState || !event.SelectedCards) return false;
    return static_cast<int>(event.SelectedCards->size()) == m_InitAvailableCardsState->CardCountToDraw();
}

template <typename TEvent>
void EndTurnEventCondition<TEvent>::Begin(IServiceProvider* provider)
{
    // Keeps the provider, not its event: IsSatisfied then sees whichever event is current when it
    // is asked.
    _EventProvider = provider ? provider->GetEventProvider() : nullptr;
}

template <typename TEvent>
bool EndTurnEventCondition<TEvent>::IsSatisfied()
{
    // The cast gives null for an event of another type, which counts as not ending the turn.
    auto* event = _EventProvider ? dynamic_cast<TEvent*>(_EventProvider->CurrentEvent.get()) : nullptr;
    return event && IsEndTurnEvent(*event);
}

template class EndTurnEventCondition<GameActionEvent>;

bool ActionEndTurnEventCondition::IsEndTurnEvent(const GameActionEvent& event)
{
    return event.ActionType == kEndTurnActionType;
}

bool CheckProvidedEventStatusCondition::IsSatisfied()
{
    EventProvider* provider = m_Provider ? m_Provider->GetEventProvider() : nullptr;
    // With no current event the condition fails, whichever flags are asked for.
    if (!provider || !provider->CurrentEvent) return false;
    const int required = static_cast<int>(m_StatusToCheck);
    return (static_cast<int>(provider->CurrentStatus) & required) == required;
}

void IsPlayerSetupPassiveEffectDoneCondition::OnBegin()
{
    SimpleStateMachine* root = m_Game ? m_Game->GetRootStateMachine() : nullptr;
    // The state is looked up once per run. If it is not found, the error is logged here and
    // IsSatisfied stays false until a later Begin finds it.
    m_State = root ? root->FirstStateOfType<PlayerSetupCorporationPassiveEffectsState>() : nullptr;
    if (!m_State)
        Orvo::Log::Error("Didn't found any state of type PlayerSetupCorporationPassiveEffectsState",
                         Orvo::GameLogTags::StateMachine);
}

bool IsPlayerSetupPassiveEffectDoneCondition::IsSatisfied()
{
    return m_State && m_State->HasFinishedHandlePassiveEffects();
}
