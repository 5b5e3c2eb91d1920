// The per-frame driver of the game's state machine: begins, ticks, pauses and stops it, tracks the replay of
// the stored events when a game is opened, and answers which phase and state the game is in.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "flow/EPhase.h"
#include "flow/FlowEvents.h"

class EventProvider;
struct GameViews;
class IState;
class QV_Game;
class QV_GameInfo;
class QV_StateMachine;

struct GameReplayStatusChangedArgs {
    bool IsReplay = false;
};

class GameFlow {
public:
    // The views of the game that owns the flow (its tutorial and loading page); none: a headless flow. The flow
    // tells its game's flow events (those given, then those of the game it is initialized for; its own set
    // without a game) when a replay begins or stops and a reload ends.
    explicit GameFlow(const GameViews* views = nullptr, std::shared_ptr<FlowEvents> events = nullptr)
        : m_Views(views), m_Events(events ? std::move(events) : std::make_shared<FlowEvents>())
    {}
    FlowEvents& Events() { return *m_Events; }

    bool IsPaused = false;

    // Runs a copy of the manager's graph of its own, so that no other game's run reaches its machines.
    void Initialize(QV_Game& game);
    // Uses the given machine as the root instead of the data set's.
    void Initialize(QV_Game& game, QV_StateMachine* root);
    void Update();
    void CheckForLoadingIndex();
    void Pause();
    void Resume(bool fromTutorial = false);
    void Stop();
    bool IsStarted() const;
    EPhase CurrentPhase() const;
    IState* CurrentState() const;
    std::vector<IState*> StatesHierarchy() const;
    QV_StateMachine* StateMachine() const { return m_StateMachine; }
    // The innermost running state is the game-action request.
    bool IsInRequestGameActionEventState() const;

    bool IsEvaluating() const { return m_IsEvaluating; }
    void SetIsEvaluating(bool value)
    {
        if (m_IsEvaluating != value) m_IsEvaluating = value;
    }
    bool IsReplay() const { return m_IsReplay; }
    void SetIsReplay(bool value);
    bool IsReloadingGame() const { return m_IsReloadingGame; }
    void SetIsReloadingGame(bool value);
    int ReloadIndex() const { return m_ReloadIndex; }

private:
    const GameViews* m_Views = nullptr;
    std::shared_ptr<FlowEvents> m_Events;
    bool m_IsEvaluating = false;
    bool m_IsReplay = false;
    QV_StateMachine* m_StateMachine = nullptr;
    // This game's own copy of the manager's graph, which the game's run changes.
    std::shared_ptr<QV_StateMachine> m_OwnMachine;
    int m_ReloadIndex = 0;
    QV_GameInfo* m_GameInfo = nullptr;
    EventProvider* m_EventProvider = nullptr;
    bool m_IsReloadingGame = false;
};
