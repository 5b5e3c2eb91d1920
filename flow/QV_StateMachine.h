// The game's machines: each serves the game's services to everything below it and stands still while paused.
#pragma once

#include <memory>
#include <mutex>

#include "engine/core/Event.h"
#include "flow/EPhase.h"
#include "flow/FlowEvents.h"
#include "flow/SimpleStateMachine.h"
#include "model/IServiceProvider.h"

class IFlowGame;
class QV_Player;

class QV_StateMachine : public SimpleStateMachine, public IServiceProvider {
    SOLWEND_CONTENT_CLASS(QV_StateMachine)
public:
    void Update() override;
    void InitializeData(IServiceProvider* provider) override;
    void CleanData() override;

    RandomGeneratorService* GetRandomGeneratorService() override { return _RandomService; }
    EventHistory* GetEventHistory() override { return _EventHistory; }
    EventProvider* GetEventProvider() override { return _EventProvider; }
    SimultaneousTurnBuffer* GetSimultaneousTurnBuffer() override { return _SimultaneousTurnBuffer; }
    RequestedPlayerService* GetRequestedPlayerToPlay() override { return _RequestedPlayerToPlay; }
    StashGameDataService* GetStashGameDataService() override { return _StashGameDataService; }
    Game* GetCurrentGame() override { return m_CurrentGame; }
    OnlineSynchronizationService* GetOnlineSynchronization() override { return _OnlineSynchronizationService; }
    // True when the running game's driver is paused.
    virtual bool CannotUpdate() const;

    // The running game as the flow sees it; none outside a game.
    IFlowGame* GetFlowGame() const { return m_Game; }
    // The running game's flow events; none outside a game.
    std::shared_ptr<FlowEvents> FlowEventsOfGame() const;

    // The machine and every state, condition and transition under it read anew from the graph's files, for one
    // game's run; none for a machine that was not read from files.
    // The copies share one table of where the graph's states lie (see StatePathTable).
    std::shared_ptr<QV_StateMachine> ReadCopy() const;

protected:
    RandomGeneratorService* _RandomService = nullptr;
    EventHistory* _EventHistory = nullptr;
    EventProvider* _EventProvider = nullptr;
    SimultaneousTurnBuffer* _SimultaneousTurnBuffer = nullptr;
    RequestedPlayerService* _RequestedPlayerToPlay = nullptr;
    StashGameDataService* _StashGameDataService = nullptr;
    OnlineSynchronizationService* _OnlineSynchronizationService = nullptr;
    Game* m_CurrentGame = nullptr;
    IFlowGame* m_Game = nullptr;

private:
    // The table the copies read from this graph share; a machine copied by value starts without one.
    struct PathsOfCopies {
        PathsOfCopies() = default;
        PathsOfCopies(const PathsOfCopies&) {}
        PathsOfCopies& operator=(const PathsOfCopies&) { return *this; }
        std::mutex Guard;
        std::shared_ptr<StatePathTable> Paths;
    };
    mutable PathsOfCopies m_PathsOfCopies;
};

// A phase of a generation: announces its start and end on its game's flow events.
class QV_Phase : public QV_StateMachine {
    SOLWEND_CONTENT_CLASS(QV_Phase)
public:
    EPhase m_PhaseID = EPhase::None;
    EPhase PhaseID() const { return m_PhaseID; }

    void BeginState(IServiceProvider* provider) override;
    void EndState() override;
};

// Who has just played on another device.
struct OtherPlayerHasPlayedArgs {
    QV_Player* Player = nullptr;
};

// The action phase of a generation; its work lies in its inner states. Once a move of a seat decided on another
// device has been played here (never while a game reloads), the game's flow events tell OtherPlayerHasPlayed: the
// pages a player opened for a look close, since what they showed may have changed.
class ActionPhase : public QV_Phase {
    SOLWEND_CONTENT_CLASS(ActionPhase)
};

// The phase id of a state when it is a phase, else None.
EPhase PhaseOf(const IState* state);
