// The game driver: begin, tick, pause, the end of a reload, phases and states; the game manager's start.
#include <gtest/gtest.h>

#include "flow/GameFlow.h"
#include "flow/GameManager.h"
#include "flow/QV_StateMachine.h"
#include "flow/StateTransitions.h"
#include "model/EventProvider.h"
#include "model/GameEvents.h"
#include "tests/engine/core/EngineFixture.h"
#include "tests/flow/FlowTestGraph.h"
#include "tests/flow/RunningGameFixture.h"
#include "tests/support/ScopedHook.h"

namespace {

// Initialization, then the action phase once the flag "leave" is set.
struct TwoPhaseGraph {
    // Wires the graph by hand: the only transition leads from Init to Action and holds while the
    // flag "leave" is set. The journal is cleared last, so a test must set its flags after
    // building the graph.
    TwoPhaseGraph()
    {
        Init->m_PhaseID = EPhase::Initialization;
        Action->m_PhaseID = EPhase::Action;
        Action->States.push_back(Inner);
        auto leave = std::make_shared<FlagCondition>();
        leave->Key = "leave";
        auto transition = std::make_shared<SimpleStateTransition>();
        transition->AllowedPreviousStates = {Init};
        transition->m_NextState = Action;
        transition->Conditions = {leave};
        Root->States = {Init, Action};
        Root->Transitions = {transition};
        FlowJournal::Clear();
    }
    // The journal is static and outlives the test, so a flag left set would let the next graph
    // leave its first phase at once.
    ~TwoPhaseGraph() { FlowJournal::Clear(); }
    std::shared_ptr<QV_StateMachine> Root = std::make_shared<QV_StateMachine>();
    std::shared_ptr<QV_Phase> Init = std::make_shared<QV_Phase>();
    std::shared_ptr<QV_Phase> Action = std::make_shared<QV_Phase>();
    std::shared_ptr<JournalState> Inner = std::make_shared<JournalState>();
};

// The end of a reload, and the loading page the game's views are told to take away.
struct ReloadCounter {
    // Both callbacks capture this, so the counter has to stay in place for as long as the game may
    // raise them, and it must exist before the reload ends.
    explicit ReloadCounter(QV_Game& game)
    {
        game.GameFlowEvents().GameReloadingDone.Subscribe([this] { ++Done; });
        game.Views().PopLoadingPage = [this] { ++Pops; };
    }
    int Done = 0, Pops = 0;
};

// Gives the game a stored past of count player changes with seats 1 and 2 next. Call it before the
// game starts, as the reload test does, so that the flow finds the events when it is initialized.
void StoreEvents(QV_GameInfo& info, int count)
{
    auto base = std::make_shared<GameStateBase>();
    // Events is an optional list and holds nothing until emplaced, so this must precede the
    // push_back calls.
    base->Events.emplace();
    for (int i = 0; i < count; ++i) base->Events->push_back(std::make_shared<PlayerChange>(1, 1));
    base->NextPlayers = std::vector<std::int32_t>{1, 2};
    info.GameState->SetBase(base);
}

}  // namespace

// Lifts the obstacles to the end of a reload one at a time: the initialization phase, the event
// cursor, an event waiting to be handled and a paused flow. At each check the remaining ones are
// still in place, so a failure points to the condition that was missed.
TEST(GameFlow, TheReloadEndsOnceAfterTheStoredEventsAndTheInitialization)
{
    FlowRunningGame game(std::vector<SeatSpec>(2));
    StoreEvents(game.Info, 2);
    game.Start();
    TwoPhaseGraph graph;
    ReloadCounter reload(game.Game);
    GameFlow& flow = *game.Game.GetGameFlow();
    EXPECT_EQ(flow.CurrentPhase(), EPhase::None);
    EXPECT_EQ(flow.CurrentState(), nullptr);
    flow.Initialize(game.Game, graph.Root.get());
    EXPECT_TRUE(flow.IsReloadingGame());
    // The two stored events give a reload index of 2, which the cursor has to reach before the
    // reload can end.
    EXPECT_EQ(flow.ReloadIndex(), 2);
    EXPECT_EQ(flow.CurrentPhase(), EPhase::Initialization);

    flow.Update();
    EXPECT_TRUE(flow.IsReloadingGame()) << "still in the initialization phase";
    FlowJournal::Flags()["leave"] = true;
    // One tick is enough to leave Init, enter Action and begin its inner state.
    flow.Update();
    EXPECT_EQ(flow.CurrentPhase(), EPhase::Action);
    EXPECT_EQ(flow.CurrentState(), graph.Inner.get());
    // The list runs from the outermost state to the innermost and leaves out the root machine.
    EXPECT_EQ(flow.StatesHierarchy(), (std::vector<IState*>{graph.Action.get(), graph.Inner.get()}));
    flow.Update();
    EXPECT_TRUE(flow.IsReloadingGame()) << "the cursor has not reached the stored events";

    // The cursor is moved by hand, which meets the index of 2 and leaves only the provider's
    // status to hold the reload.
    game.Info.GameState->CurrentEventIndex = 2;
    EventProvider* provider = game.Game.GetEventProvider();
    provider->CurrentStatus = EventProvider::EStatus::ToHandle;
    flow.Update();
    EXPECT_TRUE(flow.IsReloadingGame()) << "an event waits to be handled";
    provider->CurrentStatus = EventProvider::EStatus::None;
    // The status is cleared first, so the pause is the only thing left that can keep the reload
    // going.
    flow.Pause();
    flow.Update();
    EXPECT_TRUE(flow.IsReloadingGame()) << "a paused flow does not end the reload";
    flow.Resume();
    flow.Update();
    EXPECT_FALSE(flow.IsReloadingGame());
    // One more tick after the end shows that the event and the loading page's removal do not
    // happen a second time.
    flow.Update();
    EXPECT_EQ(reload.Done, 1);
    EXPECT_EQ(reload.Pops, 1);
    flow.Stop();
    EXPECT_FALSE(flow.IsStarted());
    EXPECT_EQ(flow.CurrentPhase(), EPhase::None);
}

// There are no stored events and the flag is set before the first tick, so the resuming seat,
// which is also the current player, is what holds the reload through three ticks. Once it is
// removed, a single tick ends the reload.
TEST(GameFlow, ASeatResumingASynchronousGameKeepsTheReloadGoing)
{
    FlowRunningGame game(std::vector<SeatSpec>(2));
    game.Start();
    TwoPhaseGraph graph;
    ReloadCounter reload(game.Game);
    FlowJournal::Flags()["leave"] = true;
    game.Info.SetCurrentPlayerLocalId(1);
    game.Info.AddResumingSynchronousPlayer(1);
    GameFlow& flow = *game.Game.GetGameFlow();
    flow.Initialize(game.Game, graph.Root.get());
    for (int i = 0; i < 3; ++i) flow.Update();
    EXPECT_TRUE(flow.IsReloadingGame());
    game.Info.RemoveResumingSynchronousPlayer(1);
    flow.Update();
    EXPECT_FALSE(flow.IsReloadingGame());
    EXPECT_EQ(reload.Done, 1);
    flow.Stop();
}

TEST(GameFlow, TheReplayFlagRaisesItsEventOnChangesOnlyAndTheTutorialMayHoldTheFlow)
{
    GameViews views;
    GameFlow flow(&views);
    int raised = 0;
    flow.Events().GameReplayStatusChanged.Subscribe([&](GameFlow*, const GameReplayStatusChangedArgs&) { ++raised; });
    // A new flow is not a replay, so the first call raises the event, the repeated true does not,
    // and the change back to false does: two in total.
    flow.SetIsReplay(true);
    flow.SetIsReplay(true);
    flow.SetIsReplay(false);
    EXPECT_EQ(raised, 2);

    // While the tutorial hook returns true, a plain Resume leaves the flow paused; passing true
    // overrides the hook.
    views.TutorialStepPausesFlow = [] { return true; };
    flow.Pause();
    flow.Resume();
    EXPECT_TRUE(flow.IsPaused);
    flow.Resume(true);
    EXPECT_FALSE(flow.IsPaused);
}

struct GameManagerTest : enginetest::EngineTest {};

TEST_F(GameManagerTest, LoadingTheGameSceneBeginsTheGameAndTheTasksInitializeIt)
{
    ScopedActionBanks banks;
    auto dataSet = MakeFlowDataSet();
    QV_GameInfo info(dataSet.get());
    info.CreateAIPlayer(std::nullopt, 1, EAILevel::Easy, Fennick::CorvaneModule::EPresence::inGame, "");
    info.CreateAIPlayer(std::nullopt, 2, EAILevel::Easy, Fennick::CorvaneModule::EPresence::inGame, "");
    info.SetNextPlayers({1, 2});
    // Declared before the setter that installs it, so the handler is destroyed after that setter
    // and is still alive during its cleanup.
    FakeServerHandler handler(&info);
    ScopedSetter<Fennick::CorvaneModule::IServerConnectionHandler*> connection(
        &Fennick::CorvaneModule::IServerConnectionHandler::Instance,
        &Fennick::CorvaneModule::IServerConnectionHandler::SetInstance, &handler);
    // No save manager runs here, so the offline game gets no local save.

    engine::GameObject* holder = engine::GameObject::Create("Managers");
    auto* manager = holder->AddComponent<GameManager>();
    manager->DataSet = dataSet;
    TwoPhaseGraph graph;
    manager->StateMachine = graph.Root;
    int started = 0, loaded = 0;
    manager->StartNewGame = [&](GameManager*) { ++started; };
    // No engine step has run when this returns, yet the game exists, both callbacks have fired and
    // the live data is built. Initialization is still under way at that point.
    manager->LoadGamescene([&] { ++loaded; });
    QV_Game* game = manager->Game();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->GameInfo, &info);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(game->IsInitializationRunning());
    EXPECT_FALSE(game->InitializationComplete());
    ASSERT_NE(game->GetGameData(), nullptr) << "the first step builds the live data";

    // A single step completes what is left of the initialization and starts the flow in its first
    // phase.
    Step();
    EXPECT_TRUE(game->InitializationComplete());
    EXPECT_TRUE(game->GetGameFlow()->IsStarted());
    EXPECT_EQ(game->GetGameFlow()->CurrentPhase(), EPhase::Initialization);
    EXPECT_EQ(info.GetPlayerWithLocalId(1)->Game(), game) << "the seats are begun on the game";
    ASSERT_NE(game->GetScoreManager(), nullptr);
    ASSERT_NE(game->GetGameActionEventPlayer(), nullptr);

    // The flow is stopped and the holder destroyed, with one more step, while the graph, the
    // handler and the banks are still in scope, since these locals are destroyed when the test
    // returns.
    game->GetGameFlow()->Stop();
    engine::Object::Destroy(holder);
    Step();
}
