// The states that move an event between its request and its handling: saving it to the log, buffering the
// events of simultaneous turns, taking the log's pending events, routing to the handle states, creating the
// hand-over to the next player, marking a replay, and stashing and restoring the game for a take-back.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "flow/HandleEventStates.h"
#include "flow/QV_StateMachine.h"
#include "flow/StateTransitions.h"
#include "model/EventProvider.h"
#include "model/StashGameDataService.h"

class GameState;

// A plain state that does its work when it is entered.
class BookkeepingState : public USerializableState {
public:
    void Update() override {}
    void End() override {}
};

class SaveEventState : public BookkeepingState {
    SOLWEND_CONTENT_CLASS(SaveEventState)
public:
    void Begin(IServiceProvider* provider) override;
};

class BufferSimultaneousTurnEventState : public BookkeepingState {
    SOLWEND_CONTENT_CLASS(BufferSimultaneousTurnEventState)
public:
    void Begin(IServiceProvider* provider) override;
};

// The current player's buffered event becomes the provided event, to be saved.
class SetBufferedEventToSaveState : public BookkeepingState {
    SOLWEND_CONTENT_CLASS(SetBufferedEventToSaveState)
public:
    void Begin(IServiceProvider* provider) override;
};

class SetPendingEventToHandleState : public BookkeepingState {
    SOLWEND_CONTENT_CLASS(SetPendingEventToHandleState)
public:
    void Begin(IServiceProvider* provider) override;
    // The event at the cursor, which moves on; none when nothing is pending.
    virtual std::shared_ptr<IEvent> GetPendingEventToHandle(GameState& state, const EventHistory* history);
};

// Skips the pending events already handled since the game was loaded.
class SetUnhandledPendingEventToHandleState : public SetPendingEventToHandleState {
    SOLWEND_CONTENT_CLASS(SetUnhandledPendingEventToHandleState)
public:
    std::shared_ptr<IEvent> GetPendingEventToHandle(GameState& state, const EventHistory* history) override;
};

class SetProvidedEventStatusState : public BookkeepingState {
    SOLWEND_CONTENT_CLASS(SetProvidedEventStatusState)
public:
    EventProvider::EStatus m_StatusToSet = EventProvider::EStatus::None;
    void Begin(IServiceProvider* provider) override;
};

class ResetProvidedEventState : public BookkeepingState {
    SOLWEND_CONTENT_CLASS(ResetProvidedEventState)
public:
    void Begin(IServiceProvider* provider) override;
};

// The hand-over to the next player of the log's order, provided to be saved.
class ReorderState : public BookkeepingState {
    SOLWEND_CONTENT_CLASS(ReorderState)
public:
    void Begin(IServiceProvider* provider) override;
    virtual int GetNextPlayerLocalID(const std::vector<int>& nextPlayers, int currentPlayerID);
    // The entry after the current player, wrapping; the first entry when the current player is absent.
    static int NextAfter(const std::vector<int>& nextPlayers, int currentPlayerID);
    // The event log's next players.
    static std::vector<int> LogNextPlayers(IServiceProvider* provider);
    // A hand-over from the current player to the given one, provided with exactly ToSave.
    static void ProvideHandOver(IServiceProvider* provider, int nextPlayerLocalId);
};

// A nested machine during which the driver marks the game as replaying.
class ReplayState : public QV_StateMachine {
    SOLWEND_CONTENT_CLASS(ReplayState)
public:
    void BeginState(IServiceProvider* provider) override;
    void EndState() override;
};

class StashGameDataState : public BookkeepingState {
    SOLWEND_CONTENT_CLASS(StashGameDataState)
public:
    void Begin(IServiceProvider* provider) override;
};

// The take-back: the game returns to the stash and the events after it play again.
class ApplyStashedGameDataState : public BookkeepingState {
    SOLWEND_CONTENT_CLASS(ApplyStashedGameDataState)
public:
    // Tells the game's flow events StashedGameDataApplied once the stash is live again.
    void Begin(IServiceProvider* provider) override;
};

// Routes the provided event to the first handle state of its list that can handle it.
class ToHandleTransition : public FromSpecificStateTransition {
    SOLWEND_CONTENT_CLASS(ToHandleTransition)
public:
    std::vector<std::shared_ptr<HandleEventState>> EventHandlerStates;

    USerializableState* GetNextState() const override { return m_ChosenState; }
    void Begin(IServiceProvider* provider) override;
    void End() override;
    bool CanTransitionToNextState(IState* currentState) override;
    void TransitionToNextState(IStateMachine* machine) override;
    HandleEventState* GetNextState(const IEvent* event) const;

private:
    EventProvider* m_EventProvider = nullptr;
    HandleEventState* m_ChosenState = nullptr;
};
