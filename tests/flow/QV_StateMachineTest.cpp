/*
 * Checks how nested game machines pass on services, announce phase changes and stop while the game
 * is paused. The graph is loaded from JSON text, and its states and conditions write what happens
 * to them into a shared journal, next to the phase events of the game. The tests set journal flags
 * to open transitions, step the root with Update and compare the journal lines, so the exact order
 * of calls is what they pin down.
 */
#include <gtest/gtest.h>

#include "flow/QV_StateMachine.h"
#include "flow/StateTransitions.h"
#include "tests/flow/FlowTestGame.h"
#include "tests/flow/FlowTestGraph.h"

namespace {

using Lines = std::vector<std::string>;

class QV_StateMachineTest : public ::testing::Test {
protected:
    // The journal is reached through static functions and outlives a test, so it is cleared before
    // and after each one. The game is a fixture member and new for every test, so these
    // subscriptions do not pile up.
    void SetUp() override
    {
        FlowJournal::Clear();
        // The phases of the fixture's game, as its flow events tell them.
        game.GameFlowEvents().PhaseStart.Subscribe(
            [](QV_Phase* p) { FlowJournal::Lines().push_back("start " + p->GetName()); });
        game.GameFlowEvents().PhaseEnd.Subscribe(
            [](QV_Phase* p) { FlowJournal::Lines().push_back("stop " + p->GetName()); });
    }
    void TearDown() override { FlowJournal::Clear(); }
    FlowTestGame game;
};

// Root: [Init, Research (phase with [Pick]), Action (phase with [Play])]; Research -> Action on "next".
FlowTestContent Phases()
{
    // States are named by path, and asking the content for a path gives the same object the
    // machine holds; the tests rely on this to look inside the graph. Both transitions stay shut
    // until the flag named by their Key is set.
    return FlowTestContent({
        {"g/Init.json", R"({"$type": "JournalState"})"},
        {"g/Pick.json", R"({"$type": "JournalState"})"},
        {"g/Play.json", R"({"$type": "JournalState"})"},
        {"g/Research.json", R"({"$type": "QV_Phase", "m_PhaseID": "Research", "States": ["g/Pick.json"]})"},
        {"g/Action.json", R"({"$type": "ActionPhase", "m_PhaseID": "Action", "States": ["g/Play.json"]})"},
        {"g/Root.json", R"({"$type": "QV_StateMachine", "States": ["g/Init.json", "g/Research.json", "g/Action.json"],
            "Transitions": [
              {"$type": "SimpleStateTransition", "AllowedPreviousStates": ["g/Init.json"], "m_NextState": "g/Research.json",
               "Conditions": [{"$type": "FlagCondition", "Key": "init"}]},
              {"$type": "SimpleStateTransition", "AllowedPreviousStates": ["g/Research.json"], "m_NextState": "g/Action.json",
               "Conditions": [{"$type": "FlagCondition", "Key": "next"}]}]})"},
    });
}

TEST_F(QV_StateMachineTest, EveryGameMachineServesTheGamesServicesAsItself)
{
    auto content = Phases();
    auto root = content.Get<QV_StateMachine>("g/Root.json");
    root->Begin(&game);
    // A machine puts itself in place as provider and forwards the requests to the game it was
    // begun with.
    EXPECT_EQ(root->ServiceProvider, root.get());
    EXPECT_EQ(root->GetEventProvider(), game.GetEventProvider());
    EXPECT_EQ(root->GetRandomGeneratorService(), game.GetRandomGeneratorService());
    EXPECT_EQ(root->GetStashGameDataService(), game.GetStashGameDataService());
    EXPECT_EQ(root->GetCurrentGame(), &game);
    EXPECT_EQ(root->GetFlowGame(), &game);
    // States and conditions below receive the machine as provider and reach the same services.
    auto init = content.Get<JournalState>("g/Init.json");
    EXPECT_EQ(init->Provider, root.get());
    auto flag = root->GetCondition<FlagCondition>();
    EXPECT_EQ(flag->Provider, root.get());
    FlowJournal::Flags()["init"] = true;
    root->Update();
    auto research = content.Get<QV_Phase>("g/Research.json");
    // Pick got the phase that contains it, not the root, so services are passed down one level at
    // a time.
    EXPECT_EQ(content.Get<JournalState>("g/Pick.json")->Provider, research.get());
    EXPECT_EQ(research->GetEventHistory(), game.GetEventHistory());
    // Ending the root also ends the active phase below it, and both lose their game; services then
    // come back as null.
    root->End();
    EXPECT_EQ(root->GetCurrentGame(), nullptr);
    EXPECT_EQ(root->GetEventProvider(), nullptr);
    EXPECT_EQ(research->GetCurrentGame(), nullptr);
}

TEST_F(QV_StateMachineTest, APhaseChangeRaisesTheOldPhasesEndThenTheNewPhasesStart)
{
    auto content = Phases();
    auto root = content.Get<QV_StateMachine>("g/Root.json");
    root->Begin(&game);
    EXPECT_EQ(PhaseOf(root->GetCurrentState()), EPhase::None);  // a plain state is no phase
    FlowJournal::Flags()["init"] = true;
    root->Update();
    EXPECT_EQ(PhaseOf(root->GetCurrentState()), EPhase::Research);
    // Drops the lines of the first transition, so the comparison covers one step alone.
    FlowJournal::Lines().clear();
    FlowJournal::Flags()["next"] = true;
    root->Update();
    // The inner state ends before its phase is announced as stopped, and the new phase is
    // announced before its inner state begins. Play is also updated in the very step that entered
    // it.
    EXPECT_EQ(FlowJournal::Lines(),
              (Lines{"eval next", "end Pick", "stop Research", "start Action", "begin Play", "update Play"}));
    EXPECT_EQ(PhaseOf(root->GetCurrentState()), EPhase::Action);
    FlowJournal::Lines().clear();
    root->End();
    // The inner state goes first, then its phase, then the conditions of the transitions. Each
    // condition's end is journaled twice, and the list is compared with that count.
    EXPECT_EQ(FlowJournal::Lines(),
              (Lines{"end Play", "stop Action", "cend init", "cend next", "cend init", "cend next"}));
}

// Pauses the game when evaluated, and does not hold.
class PausingCondition : public USerializableCondition {
    SOLWEND_CONTENT_CLASS(PausingCondition)
public:
    // Set by the test before the condition is evaluated; the condition does not own the game.
    FlowTestGame* GameToPause = nullptr;
    void Begin(IServiceProvider*) override {}
    void End() override {}
    bool IsSatisfied() override
    {
        FlowJournal::Lines().push_back("pausing");
        GameToPause->Paused = true;
        return false;
    }
};

TEST_F(QV_StateMachineTest, APausedGameStepsNoMachineAndResumesWhereItStood)
{
    auto content = Phases();
    auto root = content.Get<QV_StateMachine>("g/Root.json");
    root->Begin(&game);
    FlowJournal::Flags()["init"] = true;
    // The flag is set, so the transition would be taken if it were looked at. The empty journal
    // shows that its condition is not even evaluated.
    game.Paused = true;
    FlowJournal::Lines().clear();
    root->Update();
    EXPECT_TRUE(FlowJournal::Lines().empty());
    EXPECT_EQ(PhaseOf(root->GetCurrentState()), EPhase::None);
    game.Paused = false;
    root->Update();
    EXPECT_EQ(PhaseOf(root->GetCurrentState()), EPhase::Research);

    // A pause set during the root's step stops the phase below at its own check.
    auto pausing = std::make_shared<PausingCondition>();
    pausing->GameToPause = &game;
    // Needs no next state, since its condition reports false and the transition is not taken.
    auto t = std::make_shared<SimpleStateTransition>();
    t->AllowedPreviousStates = {content.Get<USerializableState>("g/Research.json")};
    t->Conditions = {pausing};
    // Placed in front, so the pause is set before the transition on "next" is evaluated.
    root->Transitions.insert(root->Transitions.begin(), t);
    FlowJournal::Lines().clear();
    root->Update();
    // The root finishes the step it had begun, hence "eval next", while the phase below sees the
    // pause and does not update Pick.
    EXPECT_EQ(FlowJournal::Lines(), (Lines{"pausing", "eval next"}));  // no "update Pick"
    game.Paused = false;
    // Without this the next update would pause the game again.
    root->Transitions.erase(root->Transitions.begin());
    FlowJournal::Lines().clear();
    root->Update();
    EXPECT_EQ(FlowJournal::Lines(), (Lines{"eval next", "update Pick"}));
    root->End();
}

}  // namespace
