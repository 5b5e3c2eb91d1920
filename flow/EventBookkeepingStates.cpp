/*
 * Moves events between the provider, the simultaneous-turn buffer and the game's log, one small
 * step per state, done on entry. The provider's CurrentEvent and CurrentStatus carry an event from
 * one state to the next: a state provides it with ToSave or ToHandle, SaveEventState logs it and
 * clears ToSave, and ToHandleTransition picks the state that handles it. CurrentEventIndex is the
 * log's cursor, which the pending-event states advance and a take-back sets back.
 * StashGameDataState and ApplyStashedGameDataState work as a pair through the stash service.
 */
#include "flow/EventBookkeepingStates.h"

#include <algorithm>

#include "foundation/Format.h"
#include "foundation/Log.h"
#include "model/GameEvents.h"
#include "model/GameState.h"
#include "model/QV_GameData.h"
#include "model/QV_PlayerBoardData.h"
#include "model/RandomGeneratorService.h"
#include "model/SimultaneousTurnBuffer.h"

namespace {

// Compares addresses, not contents: two separate events with equal fields count as different.
bool Contains(const std::vector<std::shared_ptr<IEvent>>& events, const IEvent* event)
{
    return std::any_of(events.begin(), events.end(), [event](const auto& e) { return e.get() == event; });
}

// Returns a copy of the log's order, empty when there is no state, no base or no order.
std::vector<int> NextPlayersOf(GameState* state)
{
    if (state && state->Base() && state->Base()->NextPlayers) return *state->Base()->NextPlayers;
    return {};
}

// A hand-over is made by every table that reaches it, at one point of the game: its time is not the moment the
// table made it but follows from the events played before it (the latest of their times, one tick on, and as many
// more as the seat it leaves), so each table makes the same event and a log merged from several holds it once.
void TimeHandOver(const GameState& state, PlayerChange& change)
{
    const auto& base = state.Base();
    if (!base || !base->Events) return;
    // Events from the cursor onwards do not count as played. With the cursor at 2 and times 10, 14
    // and 20, the latest is 14; a hand-over leaving seat 3 then gets 14 + 1 + 3 = 18.
    const std::size_t played = static_cast<std::size_t>(std::clamp(state.CurrentEventIndex, 0, state.EventsCount()));
    std::int64_t latest = 0;
    for (std::size_t i = 0; i < played; ++i)
        if (const auto& event = (*base->Events)[i]) latest = std::max(latest, event->GetTime());
    if (latest == 0) return;  // nothing played yet: the table's own moment stands
    // A negative seat id adds nothing, so the hand-over still lands at least one tick after the
    // latest event.
    change.Time = latest + 1 + std::max(0, change.LastPlayingPlayerLocalID);
}

}  // namespace

void SaveEventState::Begin(IServiceProvider* provider)
{
    IFlowStateContext* context = IFlowStateContext::Of(provider);
    EventProvider* events = provider ? provider->GetEventProvider() : nullptr;
    GameState* state = context ? context->FlowGame().GetGameState() : nullptr;
    QV_GameData* data = context ? context->FlowGame().GetGameData() : nullptr;
    if (state && data) {
        const int seated = static_cast<int>(context->FlowGame().GetPlayersLocalIDs().size());
        // Done before the event is looked at, so the summary is refreshed even when there is
        // nothing to log. A seat without a board is reported with corporation 0.
        state->RefreshStateSummary(
            seated,
            [data](std::int32_t playerId) {
                QV_PlayerBoardData* board = data->GetPlayerBoardData(playerId);
                return board ? static_cast<std::int32_t>(board->Corporation) : 0;
            },
            data->GenerationLevel);
    }
    std::shared_ptr<IEvent> event = events ? events->CurrentEvent : nullptr;
    if (state && event) {
        // The first event may arrive before the log exists, so the base is created here.
        if (!state->Base()) state->SetBase(std::make_shared<GameStateBase>());
        const auto& base = state->Base();
        // Entering this state again with an event that is already in the log must not append it a
        // second time.
        if (!base->Events || !Contains(*base->Events, event.get())) {
            // The time is settled before the event is printed and stored, so both show the final
            // value.
            if (auto* change = dynamic_cast<PlayerChange*>(event.get())) TimeHandOver(*state, *change);
            Orvo::Log::InfoLazy(
                [&] {
                    return Orvo::Format("ID :  {0} PlayerLocalID:  {1}  ProxyPlayerID: {2} Time:  {3}",
                                        state->EventsCount(), event->GetPlayerLocalID(), event->GetProxyPlayerLocalID(),
                                        event->GetTime());
                },
                Orvo::GameLogTags::GameState);
            state->SaveEvent(event);
            context->UpdateLocalSaveGameState();
        }
    }
    // Saving the game and clearing ToSave also happen when the event was already logged.
    // HasSaveEventCondition tests that bit and would stay true if it were left set; the other
    // status bits are kept.
    if (context) context->SaveCurrentGame();
    if (events) events->CurrentStatus = events->CurrentStatus & ~EventProvider::EStatus::ToSave;
}

void BufferSimultaneousTurnEventState::Begin(IServiceProvider* provider)
{
    if (!provider) return;
    SimultaneousTurnBuffer* buffer = provider->GetSimultaneousTurnBuffer();
    EventProvider* events = provider->GetEventProvider();
    // The provider keeps its event; the buffer holds it until SetBufferedEventToSaveState asks for
    // the current player's entry.
    if (buffer && events) buffer->BufferEvent(events->CurrentEvent);
}

void SetBufferedEventToSaveState::Begin(IServiceProvider* provider)
{
    IFlowGame* game = FlowGameOf(provider);
    SimultaneousTurnBuffer* buffer = provider ? provider->GetSimultaneousTurnBuffer() : nullptr;
    EventProvider* events = provider ? provider->GetEventProvider() : nullptr;
    // Checked before Consume, so an entry is not taken from the buffer when there is no provider
    // to receive it.
    if (!game || !buffer || !events) return;
    std::shared_ptr<IEvent> buffered = buffer->Consume(game->GetCurrentPlayerLocalId());
    // Without a buffered entry the provider keeps its event; nothing is to be saved.
    if (!buffered) {
        Orvo::Log::Warning("SetBufferedEventToSaveState: no buffered event for the current player",
                           Orvo::GameLogTags::StateMachine);
        return;
    }
    events->SetCurrentProvidedEvent(buffered, EventProvider::EStatus::ToSave);
}

void SetPendingEventToHandleState::Begin(IServiceProvider* provider)
{
    IFlowGame* game = FlowGameOf(provider);
    GameState* state = game ? game->GetGameState() : nullptr;
    EventProvider* events = provider ? provider->GetEventProvider() : nullptr;
    if (!state || !events) return;
    // The virtual call lets a derived state choose which pending event to take. When there is
    // none, the provider keeps the event and status it had.
    if (auto event = GetPendingEventToHandle(*state, provider->GetEventHistory()))
        events->SetCurrentProvidedEvent(event, EventProvider::EStatus::ToHandle);
}

std::shared_ptr<IEvent> SetPendingEventToHandleState::GetPendingEventToHandle(GameState& state, const EventHistory*)
{
    std::shared_ptr<IEvent> event = state.GetNextEvent();
    // The cursor moves only when an event was found, so repeated calls at the end of the log do
    // not push it further.
    if (event) ++state.CurrentEventIndex;
    return event;
}

std::shared_ptr<IEvent> SetUnhandledPendingEventToHandleState::GetPendingEventToHandle(GameState& state,
                                                                                       const EventHistory* history)
{
    std::shared_ptr<IEvent> event = SetPendingEventToHandleState::GetPendingEventToHandle(state, history);
    // Each round steps the cursor past one handled event. With the cursor at 3, events 3 and 4
    // handled and 5 not, event 5 is returned and the cursor ends at 6. Without a history, the
    // first pending event is taken as it is.
    while (event && history && history->HasEventWithStatus(*event, EventHistory::EStatus::Handled))
        event = SetPendingEventToHandleState::GetPendingEventToHandle(state, history);
    return event;
}

// Adds flags to the status and removes none.
void SetProvidedEventStatusState::Begin(IServiceProvider* provider)
{
    if (EventProvider* events = provider ? provider->GetEventProvider() : nullptr)
        events->CurrentStatus = events->CurrentStatus | m_StatusToSet;
}

void ResetProvidedEventState::Begin(IServiceProvider* provider)
{
    if (EventProvider* events = provider ? provider->GetEventProvider() : nullptr) events->Reset();
}

// For the order 3, 1, 2, seat 1 is followed by 2 and seat 2 by 3, while an absent seat 5 also
// gives 3. An empty order gives -1.
int ReorderState::NextAfter(const std::vector<int>& nextPlayers, int currentPlayerID)
{
    if (nextPlayers.empty()) return -1;
    auto it = std::find(nextPlayers.begin(), nextPlayers.end(), currentPlayerID);
    if (it == nextPlayers.end()) return nextPlayers.front();
    ++it;
    return it == nextPlayers.end() ? nextPlayers.front() : *it;
}

int ReorderState::GetNextPlayerLocalID(const std::vector<int>& nextPlayers, int currentPlayerID)
{
    return NextAfter(nextPlayers, currentPlayerID);
}

std::vector<int> ReorderState::LogNextPlayers(IServiceProvider* provider)
{
    IFlowGame* game = FlowGameOf(provider);
    return NextPlayersOf(game ? game->GetGameState() : nullptr);
}

void ReorderState::ProvideHandOver(IServiceProvider* provider, int nextPlayerLocalId)
{
    IFlowStateContext* context = IFlowStateContext::Of(provider);
    EventProvider* events = provider ? provider->GetEventProvider() : nullptr;
    if (!context || !events) return;
    auto change = std::make_shared<PlayerChange>(nextPlayerLocalId, context->GetUserAllowedToPlayLocalID());
    // TimeHandOver later adds this seat to the event's time, so it has to be recorded before the
    // hand-over is saved.
    change->LastPlayingPlayerLocalID = context->FlowGame().GetCurrentPlayerLocalId();
    change->NextPlayers.reset();
    events->SetCurrentProvidedEvent(change, EventProvider::EStatus::ToSave);
}

void ReorderState::Begin(IServiceProvider* provider)
{
    IFlowGame* game = FlowGameOf(provider);
    if (!game) return;
    ProvideHandOver(provider, GetNextPlayerLocalID(LogNextPlayers(provider), game->GetCurrentPlayerLocalId()));
}

void ReplayState::BeginState(IServiceProvider* provider)
{
    QV_StateMachine::BeginState(provider);
    // Set after the base call, so the nested machine's own start runs before the game is marked as
    // replaying.
    if (IFlowStateContext* context = IFlowStateContext::Of(this)) context->SetIsReplay(true);
}

void ReplayState::EndState()
{
    // The nested machine ends while the replay mark is still on; the mark is cleared afterwards.
    QV_StateMachine::EndState();
    if (IFlowStateContext* context = IFlowStateContext::Of(this)) context->SetIsReplay(false);
}

void StashGameDataState::Begin(IServiceProvider* provider)
{
    IFlowGame* game = FlowGameOf(provider);
    StashGameDataService* stash = provider ? provider->GetStashGameDataService() : nullptr;
    QV_GameData* data = game ? game->GetGameData() : nullptr;
    if (!stash || !data) return;
    auto stashed = std::make_unique<StashedGameData>();
    stashed->GameData = data->Copy();
    GameState* state = game->GetGameState();
    // The cursor is kept with the data, because the take-back needs to know which events came
    // after this moment.
    stashed->GameStateEventIndex = state ? state->CurrentEventIndex : 0;
    // The generator's state belongs to the snapshot: events played again after a take-back then
    // draw from the same point as before.
    if (RandomGeneratorService* random = provider->GetRandomGeneratorService())
        stashed->RNGService = std::make_unique<RandomGeneratorService>(*random);
    // There is one stash at a time; a new one replaces and frees the one before it.
    stash->CurrentStash = std::move(stashed);
}

void ApplyStashedGameDataState::Begin(IServiceProvider* provider)
{
    StashGameDataService* service = provider ? provider->GetStashGameDataService() : nullptr;
    IFlowStateContext* context = IFlowStateContext::Of(provider);
    if (!service || !context) return;
    std::unique_ptr<StashedGameData> stash = service->Consume();
    if (!stash) return;
    GameState* state = context->FlowGame().GetGameState();
    // In a local game with several seats, the popup is ended unless exactly one event was played
    // since the stash. With the stash at 10, a cursor at 11 leaves it alone and a cursor at 13
    // ends it.
    if (!context->FlowGame().IsOnline() && !context->FlowGame().IsSoloModeGame() && state &&
        state->CurrentEventIndex != stash->GameStateEventIndex + 1)
        if (IFlowSeat* seat = context->GetSeat(context->FlowGame().GetCurrentPlayerLocalId()))
            seat->EndTurnReplayPopup();
    if (state) {
        if (state->Base() && state->Base()->Events) {
            // Actions between the stash and the cursor lose their played mark so that they can
            // play again: with the stash at 10 and the cursor at 13, these are events 10, 11 and
            // 12. This must come before the cursor is set back, as it marks the end of the range.
            auto& events = *state->Base()->Events;
            const int end = std::min<int>(state->CurrentEventIndex, static_cast<int>(events.size()));
            for (int i = std::max(stash->GameStateEventIndex, 0); i < end; ++i)
                if (auto action = std::dynamic_pointer_cast<GameActionEvent>(events[static_cast<std::size_t>(i)]))
                    GameActionEventExtension::ResetHasPlayedAction(*action);
        }
        state->ForceSetCurrentEventIndex(stash->GameStateEventIndex);
    }
    std::unique_ptr<QV_GameData> data;
    // Ownership passes from the stash to the new pointer without another copy. The type is tested
    // before release, since a released pointer would have no owner if the cast then failed.
    if (dynamic_cast<QV_GameData*>(stash->GameData.get()))
        data.reset(static_cast<QV_GameData*>(stash->GameData.release()));
    context->ForceSetGameData(std::move(data));
    // The board is drawn from the live game data, so the restored data has to be in place first.
    context->StatesPresenter().RedrawBoardBasedOnGameData();
    if (stash->RNGService)
        if (RandomGeneratorService* random = provider->GetRandomGeneratorService())
            random->DeepCopy(*stash->RNGService);
    // The stash's game data has been moved out by now; listeners find the restored data in the
    // game itself.
    context->FlowGame().GameFlowEvents().StashedGameDataApplied.Raise(*stash);
}

void ToHandleTransition::Begin(IServiceProvider* provider)
{
    FromSpecificStateTransition::Begin(provider);
    m_EventProvider = provider ? provider->GetEventProvider() : nullptr;
}

void ToHandleTransition::End()
{
    FromSpecificStateTransition::End();
    m_EventProvider = nullptr;
}

// The order of EventHandlerStates is the priority: when two states can handle an event, the
// earlier one gets it. The result is still owned by the list.
HandleEventState* ToHandleTransition::GetNextState(const IEvent* event) const
{
    for (const auto& state : EventHandlerStates)
        if (state && state->CanHandle(event)) return state.get();
    return nullptr;
}

// The base class's source-state check comes first; an event no state can handle then blocks the
// transition.
bool ToHandleTransition::CanTransitionToNextState(IState* currentState)
{
    if (!FromSpecificStateTransition::CanTransitionToNextState(currentState)) return false;
    return m_EventProvider && GetNextState(m_EventProvider->CurrentEvent.get()) != nullptr;
}

void ToHandleTransition::TransitionToNextState(IStateMachine* machine)
{
    // Chosen afresh from the current event and kept, so that the GetNextState without arguments
    // reports the state really entered.
    m_ChosenState = m_EventProvider ? GetNextState(m_EventProvider->CurrentEvent.get()) : nullptr;
    if (machine) machine->SetCurrentState(m_ChosenState);
}
