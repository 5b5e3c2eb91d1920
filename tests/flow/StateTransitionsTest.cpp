/*
 * Calls transitions and logical conditions directly, mostly without a machine, and checks both the
 * answer and which conditions were evaluated to reach it. Flags in FlowJournal set the answers,
 * and its lines show the calls in order. Since that journal is static, the fixture clears it
 * before and after each test, and several tests clear the lines between phases. The if-else test
 * runs a whole machine from JSON instead, so that the chosen branch shows in the state entered.
 */
#include <gtest/gtest.h>

#include "flow/LogicalConditions.h"
#include "flow/SimpleStateMachine.h"
#include "flow/StateTransitions.h"
#include "tests/flow/FlowTestGame.h"
#include "tests/flow/FlowTestGraph.h"

namespace {

using Lines = std::vector<std::string>;

std::shared_ptr<FlagCondition> MakeFlag(const std::string& key)
{
    auto c = std::make_shared<FlagCondition>();
    c->Key = key;
    return c;
}

class StateTransitionsTest : public ::testing::Test {
protected:
    void SetUp() override { FlowJournal::Clear(); }
    void TearDown() override { FlowJournal::Clear(); }
};

TEST_F(StateTransitionsTest, SimpleTransitionEvaluatesEveryConditionWhileAndStopsAtTheFirstFalse)
{
    SimpleStateTransition simple;
    AndCondition all;
    for (const char* key : {"a", "b", "c"}) {
        simple.Conditions.push_back(MakeFlag(key));
        all.Conditions.push_back(MakeFlag(key));
    }
    // The false flag stands between two true ones, so the line for "c" tells whether evaluation
    // went on after the first false: in the transition it does, in AndCondition it does not.
    FlowJournal::Flags()["b"] = false;
    FlowJournal::Flags()["a"] = FlowJournal::Flags()["c"] = true;
    EXPECT_FALSE(simple.CanTransitionToNextState(nullptr));
    EXPECT_EQ(FlowJournal::Lines(), (Lines{"eval a", "eval b", "eval c"}));
    FlowJournal::Lines().clear();
    EXPECT_FALSE(all.IsSatisfied());
    EXPECT_EQ(FlowJournal::Lines(), (Lines{"eval a", "eval b"}));
    // No conditions: a simple transition may fire.
    EXPECT_TRUE(SimpleStateTransition().CanTransitionToNextState(nullptr));
}

TEST_F(StateTransitionsTest, LogicalConditionsOnEmptyAndMixedLists)
{
    // An empty list gives the neutral value of the operator: true for "and", false for "or".
    EXPECT_TRUE(AndCondition().IsSatisfied());
    EXPECT_FALSE(OrCondition().IsSatisfied());
    OrCondition any;
    any.Conditions = {MakeFlag("x"), MakeFlag("y"), MakeFlag("z")};
    FlowJournal::Flags()["y"] = true;
    EXPECT_TRUE(any.IsSatisfied());
    // "or" stops at its first true, so "z" is not evaluated.
    EXPECT_EQ(FlowJournal::Lines(), (Lines{"eval x", "eval y"}));
    NotCondition no;
    no.Condition = MakeFlag("y");
    EXPECT_FALSE(no.IsSatisfied());
    FlowJournal::Flags()["y"] = false;
    EXPECT_TRUE(no.IsSatisfied());
    // Begin and End reach the children.
    FlowJournal::Lines().clear();
    no.Begin(nullptr);
    no.End();
    any.Begin(nullptr);
    EXPECT_EQ(FlowJournal::Lines(), (Lines{"cbegin y", "cend y", "cbegin x", "cbegin y", "cbegin z"}));
    LogCapture log;
    NotCondition unset;
    unset.name = "Loose";
    unset.Begin(nullptr);
    EXPECT_TRUE(log.Contains("Condition is null in Loose"));
    // With nothing to negate the answer is false, so an unset NotCondition cannot let a transition
    // fire.
    EXPECT_FALSE(unset.IsSatisfied());
}

TEST_F(StateTransitionsTest, FromSpecificStateRepeatsTheAllowedStatesTest)
{
    auto a = std::make_shared<SimpleState>();
    auto b = std::make_shared<SimpleState>();
    FromSpecificStateTransition t;
    t.AllowedPreviousStates = {a};
    t.m_NextState = b;
    EXPECT_TRUE(t.CanTransitionToNextState(a.get()));
    EXPECT_FALSE(t.CanTransitionToNextState(b.get()));
    // Null is not in the allowed list and is refused here, while the plain SimpleStateTransition
    // in the first test accepts null.
    EXPECT_FALSE(t.CanTransitionToNextState(nullptr));
}

TEST_F(StateTransitionsTest, IfElsePicksItsBranchAndAlwaysFires)
{
    FlowTestContent content({
        {"g/Start.json", R"({"$type": "JournalState"})"},
        {"g/Yes.json", R"({"$type": "JournalState"})"},
        {"g/No.json", R"({"$type": "JournalState"})"},
        {"g/Root.json", R"({"$type": "SimpleStateMachine", "States": ["g/Start.json", "g/Yes.json", "g/No.json"],
            "Transitions": [{"$type": "IfElseTransition", "AllowedPreviousStates": ["g/Start.json"],
                "IfState": "g/Yes.json", "ElseState": "g/No.json",
                "Conditions": [{"$type": "FlagCondition", "Key": "p"}, {"$type": "FlagCondition", "Key": "q"}]}]})"},
    });
    auto root = content.Get<SimpleStateMachine>("g/Root.json");
    for (bool p : {true, false}) {
        FlowJournal::Flags()["p"] = p;
        // "q" is true both times, so "p" alone picks the branch. With "p" false the evaluation
        // stops there and "q" leaves no line.
        FlowJournal::Flags()["q"] = true;
        root->Begin(nullptr);
        FlowJournal::Lines().clear();
        root->Update();
        if (p) EXPECT_EQ(FlowJournal::Lines(), (Lines{"eval p", "eval q", "end Start", "begin Yes", "update Yes"}));
        else EXPECT_EQ(FlowJournal::Lines(), (Lines{"eval p", "end Start", "begin No", "update No"}));
        // Without End the next Begin would do nothing, and the second pass would start from Yes
        // instead of Start.
        root->End();
    }
    // An unset branch leaves the machine without a current state.
    auto t = std::dynamic_pointer_cast<IfElseTransition>(root->Transitions[0]);
    t->ElseState.reset();
    FlowJournal::Flags()["p"] = false;
    root->Begin(nullptr);
    root->Update();
    EXPECT_EQ(root->GetCurrentState(), nullptr);
    root->End();
}

TEST_F(StateTransitionsTest, OnlineDependantChoosesItsListAndTargetAtBegin)
{
    auto on = std::make_shared<SimpleState>();
    auto off = std::make_shared<SimpleState>();
    OnlineDependantTransition t;
    t.IsOnlineState = on;
    t.IsOfflineState = off;
    t.OnlineConditions = {MakeFlag("online")};
    t.Conditions = {MakeFlag("offline")};
    FlowTestGame game;
    for (bool online : {true, false}) {
        // Set before Begin, which is when the transition picks its conditions and target.
        game.Online = online;
        FlowJournal::Lines().clear();
        t.Begin(&game);
        EXPECT_EQ(t.GetNextState(), online ? on.get() : off.get());
        FlowJournal::Flags()["online"] = online;
        FlowJournal::Flags()["offline"] = !online;
        EXPECT_TRUE(t.CanTransitionToNextState(nullptr));
        t.End();
        // Only one "cend" line is expected, so the second End must do nothing once the first has
        // run.
        t.End();
        const std::string key = online ? "online" : "offline";
        EXPECT_EQ(FlowJournal::Lines(), (Lines{"cbegin " + key, "eval " + key, "cend " + key}));
    }
    // A missing target for the game's kind never fires.
    game.Online = true;
    t.IsOnlineState.reset();
    t.Begin(&game);
    FlowJournal::Flags()["online"] = true;
    // The condition holds, so it is the missing target alone that refuses.
    EXPECT_FALSE(t.CanTransitionToNextState(nullptr));
    t.End();
    // Without a game the transition counts as offline.
    t.Begin(nullptr);
    EXPECT_EQ(t.GetNextState(), off.get());
    t.End();
}

}  // namespace
