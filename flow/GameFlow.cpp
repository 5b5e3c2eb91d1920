/*
 * Drives one game's state machine from start to stop. Initialize takes a private copy of the
 * manager's graph where it can, notes how many stored events must be replayed, and begins the
 * machine. Update then ticks it once per call, first testing whether the replay has caught up. The
 * phase and state queries walk down the nested machines, and changes of the replay and reload
 * flags are raised on the game's own events.
 */
#include "flow/GameFlow.h"

#include "flow/GameInfo.h"
#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "flow/QV_StateMachine.h"
#include "flow/RequestStates.h"
#include "foundation/Log.h"
#include "model/EventProvider.h"
#include "model/GameState.h"

namespace {
// The phase or state machine a state is, when it is one.
const QV_StateMachine* AsMachine(const IState* state) { return dynamic_cast<const QV_StateMachine*>(state); }
}  // namespace

void GameFlow::Initialize(QV_Game& game)
{
    GameManager* manager = GameManager::Instance();
    QV_StateMachine* graph = manager ? manager->StateMachine.get() : nullptr;
    m_OwnMachine = graph ? graph->ReadCopy() : nullptr;
    // Every copy of the graph has its states in the same places: the games find them once between them.
    if (m_OwnMachine) m_OwnMachine->ShareStatePaths(manager->StatePathsOfGraph());
    if (graph && !m_OwnMachine) {
        Orvo::Log::Warning("The game flow's graph was not read from files: the game runs the shared graph.",
                           Orvo::GameLogTags::StateMachine);
    }
    // A missing graph is passed on as null; the other overload logs the error and leaves the flow
    // not started.
    Initialize(game, m_OwnMachine ? m_OwnMachine.get() : graph);
}

void GameFlow::Initialize(QV_Game& game, QV_StateMachine* root)
{
    // The flow of a game tells that game's listeners.
    m_Events = game.FlowEventsHandle();
    m_GameInfo = game.GameInfo;
    // Raised before Begin, so the states entered by Begin already see the game as reloading.
    SetIsReloadingGame(true);
    m_ReloadIndex = 0;
    // The reload ends no sooner than the log position reaches this count: with 120 stored events,
    // CurrentEventIndex must be at least 120. A new game without events has 0.
    if (m_GameInfo && m_GameInfo->GameState && m_GameInfo->GameState->Base() && m_GameInfo->GameState->Base()->Events) {
        m_ReloadIndex = static_cast<int>(m_GameInfo->GameState->Base()->Events->size());
    }
    m_EventProvider = game.GetEventProvider();
    m_StateMachine = root;
    if (!m_StateMachine) {
        Orvo::Log::Error("GameFlow has no state machine to begin.", Orvo::GameLogTags::StateMachine);
        return;
    }
    m_StateMachine->Begin(&game);
}

void GameFlow::Update()
{
    if (!IsStarted() || IsPaused) return;
    // Runs before the tick, so a reload that has finished is announced before the states run
    // again.
    CheckForLoadingIndex();
    m_StateMachine->Update();
}

void GameFlow::CheckForLoadingIndex()
{
    if (!m_IsReloadingGame) return;
    // The reload goes on while events wait to be handled, the stored log is not used up, the root
    // is in its initialization phase, or the local player is still resuming a synchronous game.
    // Only when none of these holds does the flag drop and the loading page close.
    if (m_EventProvider &&
        (m_EventProvider->CurrentStatus & EventProvider::EStatus::ToHandle) != EventProvider::EStatus::None) {
        return;
    }
    if (m_GameInfo && m_GameInfo->GameState && m_GameInfo->GameState->CurrentEventIndex < m_ReloadIndex) return;
    if (m_StateMachine && PhaseOf(m_StateMachine->GetCurrentState()) == EPhase::Initialization) return;
    if (m_GameInfo && m_GameInfo->IsPlayerResumingSynchronousGame(m_GameInfo->GetMyPlayerLocalId())) return;
    SetIsReloadingGame(false);
    if (m_Views && m_Views->PopLoadingPage) m_Views->PopLoadingPage();
}

void GameFlow::Pause()
{
    Orvo::Log::Info("GameFlow paused.", Orvo::GameLogTags::GameWorkflow);
    IsPaused = true;
}

void GameFlow::Resume(bool fromTutorial)
{
    // A tutorial step can hold the pause against other callers; only the tutorial itself gets past
    // it.
    if (!fromTutorial && m_Views && m_Views->TutorialStepPausesFlow && m_Views->TutorialStepPausesFlow()) return;
    Orvo::Log::Info("GameFlow resumes.", Orvo::GameLogTags::GameWorkflow);
    IsPaused = false;
}

void GameFlow::Stop()
{
    if (!IsStarted()) return;
    Orvo::Log::Info("GameFlow stopped.", Orvo::GameLogTags::GameWorkflow);
    m_StateMachine->End();
}

bool GameFlow::IsStarted() const { return m_StateMachine && m_StateMachine->IsStarted(); }

EPhase GameFlow::CurrentPhase() const
{
    if (!IsStarted()) return EPhase::None;
    return PhaseOf(m_StateMachine->GetCurrentState());
}

// Descends through nested machines to the innermost state. A machine that has no current state is
// itself the answer, and a flow that is not started gives null.
IState* GameFlow::CurrentState() const
{
    if (!IsStarted()) return nullptr;
    IState* state = m_StateMachine->GetCurrentState();
    while (const QV_StateMachine* machine = AsMachine(state)) {
        IState* inner = machine->GetCurrentState();
        if (!inner) break;
        state = inner;
    }
    return state;
}

// Lists the states from the outermost inwards. Unlike CurrentState, it does not ask whether the
// machine has started.
std::vector<IState*> GameFlow::StatesHierarchy() const
{
    std::vector<IState*> states;
    if (!m_StateMachine) return states;
    IState* state = m_StateMachine->GetCurrentState();
    while (state) {
        states.push_back(state);
        const QV_StateMachine* machine = AsMachine(state);
        state = machine ? machine->GetCurrentState() : nullptr;
    }
    return states;
}

bool GameFlow::IsInRequestGameActionEventState() const
{
    return dynamic_cast<const RequestGameActionEventState*>(CurrentState()) != nullptr;
}

void GameFlow::SetIsReplay(bool value)
{
    if (m_IsReplay == value) return;
    m_IsReplay = value;
    m_Events->GameReplayStatusChanged.Raise(this, GameReplayStatusChangedArgs{value});
}

void GameFlow::SetIsReloadingGame(bool value)
{
    if (m_IsReloadingGame == value) return;
    m_IsReloadingGame = value;
    // Listeners are told only when the flag goes from true to false; starting a reload raises
    // nothing.
    if (!value) {
        Orvo::Log::Info("------------------- Finish Reloading game -------------------",
                        Orvo::GameLogTags::GeneralWorkflow);
        m_Events->GameReloadingDone.Raise();
    }
}
