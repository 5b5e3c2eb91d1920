/*
 * Runs state machines loaded from small JSON graphs and checks the exact order in which their
 * states and conditions are called. A test builds a FlowTestContent, fetches objects from it by
 * path, drives the root with Begin, Update and End, and compares what JournalState and
 * FlagCondition wrote to FlowJournal. Flags in the same journal decide what a FlagCondition
 * answers, so a test steers the graph by setting them before an Update. The journal is static, so
 * lines left by one phase would show up in the next check unless cleared. The tests near the end
 * cover lookups that remember a state or a game.
 */
#include <gtest/gtest.h>

#include <new>

#include "flow/FlowGameLookup.h"
#include "flow/LogicalConditions.h"
#include "flow/SimpleStateMachine.h"
#include "flow/StateTransitions.h"
#include "flow/UnionState.h"
#include "model/IServiceProvider.h"
#include "tests/flow/FlowTestGame.h"
#include "tests/flow/FlowTestGraph.h"

namespace {

using Lines = std::vector<std::string>;

// Builds the JSON of one transition by joining text, with no escaping. The arguments differ in
// form: from is the inside of an array, so its paths come already quoted, as Path returns them,
// while to is a bare path that gets its quotes here. Passing Path(...) as to would quote it twice
// and break the JSON.
std::string Transition(const std::string& type, const std::string& from, const std::string& to,
                       const std::string& conditions = "[]", const std::string& name = "")
{
    std::string json = R"({"$type": ")" + type + R"(", "AllowedPreviousStates": [)" + from + R"(], "m_NextState": ")" +
                       to + R"(", "Conditions": )" + conditions;
    if (!name.empty()) json += R"(, "name": ")" + name + "\"";
    return json + "}";
}
std::string Flag(const std::string& key) { return R"({"$type": "FlagCondition", "Key": ")" + key + R"("})"; }
// The quotes are part of the result: Path("A") gives "g/A.json" with them, ready to be put in a
// JSON array.
std::string Path(const std::string& name) { return "\"g/" + name + ".json\""; }

const std::string kJournal = R"({"$type": "JournalState"})";

class SimpleStateMachineTest : public ::testing::Test {
protected:
    // Flags and lines outlive a test, so a flag left true would let a transition fire in the next
    // one.
    void SetUp() override { FlowJournal::Clear(); }
    void TearDown() override { FlowJournal::Clear(); }
};

// A -> B when "ab"; A -> C when "ac" (listed later); B -> A when "ba".
FlowTestContent ThreeStates()
{
    // A comes first in States, which makes it the start state. Both transitions from A come before
    // the one from B, and the tests read this order back from the journal. Each call makes
    // separate objects, so two graphs can be told apart by pointer.
    return FlowTestContent({
        {"g/A.json", kJournal},
        {"g/B.json", kJournal},
        {"g/C.json", kJournal},
        {"g/Root.json", R"({"$type": "SimpleStateMachine", "States": [)" + Path("A") + "," + Path("B") + "," +
                            Path("C") + R"(], "Transitions": [)" +
                            Transition("SimpleStateTransition", Path("A"), "g/B.json", "[" + Flag("ab") + "]", "AtoB") +
                            "," + Transition("SimpleStateTransition", Path("A"), "g/C.json", "[" + Flag("ac") + "]") +
                            "," + Transition("SimpleStateTransition", Path("B"), "g/A.json", "[" + Flag("ba") + "]") +
                            "]}"},
    });
}

// The conditions of all three transitions are begun, also that of the one from B, before the start
// state begins. They are therefore ready by the time the first Update evaluates them.
TEST_F(SimpleStateMachineTest, BeginEntersTheStartStateAndBeginsEveryTransitionOnce)
{
    auto content = ThreeStates();
    auto root = content.Get<SimpleStateMachine>("g/Root.json");
    // Starts as true so that the check fails if the event is never raised, as well as if the
    // machine already counts as started when it enters A.
    bool startedDuringStart = true;
    root->m_CurrentStateChangedEvent.Subscribe([&](SimpleStateMachine* m) { startedDuringStart = m->IsStarted(); });
    root->Begin(nullptr);
    EXPECT_FALSE(startedDuringStart);
    EXPECT_TRUE(root->IsStarted());
    EXPECT_EQ(root->GetCurrentState(), content.Get<USerializableState>("g/A.json").get());
    EXPECT_EQ(FlowJournal::Lines(), (Lines{"cbegin ab", "cbegin ac", "cbegin ba", "begin A"}));

    FlowJournal::Lines().clear();
    root->Begin(nullptr);  // already started
    EXPECT_TRUE(FlowJournal::Lines().empty());
    root->End();
    root->End();  // already stopped
}

// Both "ab" and "ac" hold, so list order decides: AtoB fires, "ac" is not evaluated, and B gets
// its first Update in the same step. All flags stay set, so the next step goes from B back to A
// and stops there, though "ab" would allow leaving again.
TEST_F(SimpleStateMachineTest, OneTransitionPerStepInListOrderAndTheNewStateStepsAtOnce)
{
    auto content = ThreeStates();
    auto root = content.Get<SimpleStateMachine>("g/Root.json");
    root->Begin(nullptr);
    LogCapture log;
    FlowJournal::Lines().clear();
    FlowJournal::Flags()["ab"] = true;
    FlowJournal::Flags()["ac"] = true;
    FlowJournal::Flags()["ba"] = true;
    root->Update();
    // The transition from B is not tried in the step that entered B; its condition is not even evaluated.
    EXPECT_EQ(FlowJournal::Lines(), (Lines{"eval ab", "end A", "begin B", "update B"}));
    EXPECT_TRUE(log.Contains("Transition AtoB used from A to B"));
    EXPECT_TRUE(log.Contains("Root enters B state."));

    FlowJournal::Lines().clear();
    root->Update();
    EXPECT_EQ(FlowJournal::Lines(), (Lines{"eval ba", "end B", "begin A", "update A"}));
    root->End();
}

TEST_F(SimpleStateMachineTest, NoTransitionStillStepsTheCurrentState)
{
    auto content = ThreeStates();
    auto root = content.Get<SimpleStateMachine>("g/Root.json");
    root->Begin(nullptr);
    FlowJournal::Lines().clear();
    root->Update();
    // No flag is set and an unset one counts as false, so both transitions from A are tried and
    // refused. "ba" is missing because B is not the current state, and A is updated after the
    // tries.
    EXPECT_EQ(FlowJournal::Lines(), (Lines{"eval ab", "eval ac", "update A"}));
    root->End();
}

TEST_F(SimpleStateMachineTest, EndStopsTheCurrentStateThenEndsSubComponentsTwice)
{
    auto content = ThreeStates();
    auto root = content.Get<SimpleStateMachine>("g/Root.json");
    root->Begin(nullptr);
    int changes = 0;
    root->m_CurrentStateChangedEvent.Subscribe([&](SimpleStateMachine*) { ++changes; });
    FlowJournal::Lines().clear();
    root->End();
    EXPECT_FALSE(root->IsStarted());
    EXPECT_EQ(root->GetCurrentState(), nullptr);
    EXPECT_EQ(changes, 1);  // also raised when the state becomes none
    // The state ends while the conditions are still begun, then the whole list of conditions is
    // ended twice in list order. A condition must therefore accept a second End with no Begin in
    // between.
    EXPECT_EQ(FlowJournal::Lines(), (Lines{"end A", "cend ab", "cend ac", "cend ba", "cend ab", "cend ac", "cend ba"}));
    // A stopped machine does not step.
    FlowJournal::Lines().clear();
    root->Update();
    EXPECT_TRUE(FlowJournal::Lines().empty());
}

TEST_F(SimpleStateMachineTest, SettingTheCurrentStateAgainDoesNothingAndASelfTransitionCountsAsFired)
{
    FlowTestContent content({
        {"g/A.json", kJournal},
        {"g/B.json", kJournal},
        {"g/Root.json", R"({"$type": "SimpleStateMachine", "States": [)" + Path("A") + "," + Path("B") +
                            R"(], "Transitions": [)" + Transition("SimpleStateTransition", Path("A"), "g/A.json") +
                            "," + Transition("SimpleStateTransition", Path("A"), "g/B.json") + "]}"},
    });
    auto root = content.Get<SimpleStateMachine>("g/Root.json");
    root->Begin(nullptr);
    int notified = 0;
    root->m_CurrentStateChangedEvent.Subscribe([&](SimpleStateMachine*) { ++notified; });
    FlowJournal::Lines().clear();
    root->SetCurrentState(root->GetCurrentState());
    EXPECT_EQ(notified, 0);
    LogCapture log;
    root->Update();
    // The transition to A fired (and was logged) but changed nothing; the one to B was not tried.
    EXPECT_EQ(FlowJournal::Lines(), (Lines{"update A"}));
    // The log line is the proof that the self transition was taken, since the journal would read
    // the same had nothing fired.
    EXPECT_TRUE(log.Contains("used from A to A"));
    EXPECT_EQ(notified, 0);
    root->End();
}

// Without a States key there is no start state, and Begin has to cope with that. The one
// transition allows only A, so with no current state it is refused before its condition "x" is
// looked at.
TEST_F(SimpleStateMachineTest, AMachineWithoutStatesOnlyTriesTransitions)
{
    FlowTestContent content({
        {"g/A.json", kJournal},
        {"g/Root.json", R"({"$type": "SimpleStateMachine", "Transitions": [)" +
                            Transition("SimpleStateTransition", Path("A"), "g/A.json", "[" + Flag("x") + "]") + "]}"},
    });
    auto root = content.Get<SimpleStateMachine>("g/Root.json");
    EXPECT_EQ(root->StartState(), nullptr);
    root->Begin(nullptr);
    EXPECT_EQ(root->GetCurrentState(), nullptr);
    FlowJournal::Lines().clear();
    root->Update();  // no current state: nothing is allowed, nothing evaluated
    EXPECT_TRUE(FlowJournal::Lines().empty());
    root->End();
}

// Root: [Outer, Done]; Outer is a machine [In1, In2] with In1 -> In2 on "in"; Root goes Outer -> Done on "out".
FlowTestContent Nested()
{
    // Start to Outer has no conditions, so the first Update after Begin enters Outer. The "extra"
    // condition is begun and ended with Outer, but it does not guard In1 to In2: that transition
    // fires while "extra" is false.
    return FlowTestContent({
        {"g/In1.json", kJournal},
        {"g/In2.json", kJournal},
        {"g/Done.json", kJournal},
        {"g/Outer.json", R"({"$type": "SimpleStateMachine", "States": [)" + Path("In1") + "," + Path("In2") +
                             R"(], "Transitions": [)" +
                             Transition("SimpleStateTransition", Path("In1"), "g/In2.json", "[" + Flag("in") + "]") +
                             R"(], "AdditionalConditions": [)" + Flag("extra") + "]}"},
        {"g/Start.json", kJournal},
        {"g/Root.json",
         R"({"$type": "SimpleStateMachine", "States": [)" + Path("Start") + "," + Path("Outer") + "," + Path("Done") +
             R"(], "Transitions": [)" + Transition("SimpleStateTransition", Path("Start"), "g/Outer.json") + "," +
             Transition("SimpleStateTransition", Path("Outer"), "g/Done.json", "[" + Flag("out") + "]") + "]}"},
    });
}

TEST_F(SimpleStateMachineTest, ANestedMachineIsBegunAndSteppedInTheStepThatEntersIt)
{
    auto content = Nested();
    auto root = content.Get<SimpleStateMachine>("g/Root.json");
    root->Begin(nullptr);
    FlowJournal::Lines().clear();
    // "in" is set before the step that enters Outer, so In1 is begun and left again within one
    // Update and gets no update line. "eval out" is missing because Root has already used its one
    // transition on Start to Outer.
    FlowJournal::Flags()["in"] = true;
    root->Update();
    // Entering Outer begins its transitions, additional conditions and start state, then steps it once:
    // one transition on each level within the frame.
    EXPECT_EQ(FlowJournal::Lines(), (Lines{"end Start", "cbegin in", "cbegin extra", "begin In1", "eval in", "end In1",
                                           "begin In2", "update In2"}));

    FlowJournal::Lines().clear();
    FlowJournal::Flags()["out"] = true;
    root->Update();
    // Root tries its own transition before it steps Outer, so In2 ends without another update.
    // Ending goes the other way round from beginning: In2 first, then "extra" before "in", that
    // pair twice, and only then does Done begin and get its first update.
    EXPECT_EQ(FlowJournal::Lines(), (Lines{"eval out", "end In2", "cend extra", "cend in", "cend extra", "cend in",
                                           "begin Done", "update Done"}));
    root->End();
}

TEST_F(SimpleStateMachineTest, StateAndConditionSearch)
{
    auto content = Nested();
    auto root = content.Get<SimpleStateMachine>("g/Root.json");
    auto in2 = content.Get<JournalState>("g/In2.json");
    EXPECT_EQ(root->GetState<SimpleStateMachine>(), root.get());  // the machine itself comes first
    EXPECT_EQ(root->GetState<JournalState>()->GetName(), "Start");
    // In2 lies inside Outer, so this result shows that the search goes down into nested machines,
    // and the filter passes over Start and In1 on the way.
    EXPECT_EQ(root->GetState<JournalState>([](JournalState* s) { return s->GetName() == "In2"; }), in2.get());
    EXPECT_EQ(root->GetState<JournalState>([](JournalState* s) { return s->GetName() == "Nope"; }), nullptr);
    // Conditions: own transitions, then additional conditions; nested machines are not searched.
    EXPECT_EQ(root->GetCondition<FlagCondition>()->Key, "out");
    EXPECT_EQ(root->GetCondition<AndCondition>(), nullptr);
    auto outer = content.Get<SimpleStateMachine>("g/Outer.json");
    outer->Transitions.clear();
    EXPECT_EQ(outer->GetCondition<FlagCondition>()->Key, "extra");
}

TEST_F(SimpleStateMachineTest, AMachineListedInsideItselfEndsTheSearchWithAWarning)
{
    FlowTestContent content({
        {"g/A.json", kJournal},
        {"g/Self.json", R"({"$type": "SimpleStateMachine", "States": ["g/Self.json", "g/A.json"]})"},
        {"g/Outer.json", R"({"$type": "SimpleStateMachine", "States": ["g/Inner.json", "g/A.json"]})"},
        {"g/Inner.json", R"({"$type": "SimpleStateMachine", "States": ["g/Outer.json"]})"},
    });
    {
        LogCapture log;
        // Self comes first in its own list and the search stops right there: A, listed after it,
        // is not found.
        EXPECT_EQ(content.Get<SimpleStateMachine>("g/Self.json")->GetState<JournalState>(), nullptr);
        EXPECT_TRUE(log.Contains("There should not be a reference to the state machine in sub state machines."));
    }
    // A longer cycle ends the inner search the same way instead of recursing for ever.
    LogCapture log;
    // Outer looks into Inner, which lists Outer again; only the search inside Inner gives up.
    // Outer then goes on to its next entry and finds A.
    EXPECT_EQ(content.Get<SimpleStateMachine>("g/Outer.json")->GetState<JournalState>(),
              content.Get<JournalState>("g/A.json").get());
    EXPECT_TRUE(log.Contains("There should not be a reference to the state machine in sub state machines."));
    // Break the cycles so the objects can go.
    content.Get<SimpleStateMachine>("g/Self.json")->States.clear();
    content.Get<SimpleStateMachine>("g/Inner.json")->States.clear();
}

TEST_F(SimpleStateMachineTest, EmptyEntriesAreReportedAndSkipped)
{
    FlowTestContent content({
        {"g/A.json", kJournal},
        {"g/Root.json", R"({"$type": "SimpleStateMachine", "States": [)" + Path("A") +
                            R"(], "Transitions": [null], "AdditionalConditions": [null]})"},
    });
    auto root = content.Get<SimpleStateMachine>("g/Root.json");
    // This transition has no name, so the message about its null condition names it by type, as
    // SimpleStateTransition.
    auto t = std::make_shared<SimpleStateTransition>();
    t->Conditions.push_back(nullptr);
    root->Transitions.push_back(t);
    LogCapture log;
    root->Begin(nullptr);
    root->Update();
    root->End();
    EXPECT_TRUE(log.Contains("Transition is null in Root"));
    EXPECT_TRUE(log.Contains("Additional condition is null in Root"));
    EXPECT_TRUE(log.Contains("Transi is null in Root"));
    EXPECT_TRUE(log.Contains("Condition is null in SimpleStateTransition"));
}

}  // namespace

namespace {

// The union of A and B runs as one state of the machine; C follows it when "uc" holds.
TEST_F(SimpleStateMachineTest, AUnionStatePassesEveryCallToItsStatesInListOrder)
{
    FlowTestContent content({
        {"g/A.json", kJournal},
        {"g/B.json", kJournal},
        {"g/C.json", kJournal},
        {"g/U.json", R"({"$type": "UnionState", "States": [)" + Path("B") + "," + Path("A") + "]}"},
        {"g/Root.json", R"({"$type": "SimpleStateMachine", "States": [)" + Path("U") + "," + Path("C") +
                            R"(], "Transitions": [)" +
                            Transition("SimpleStateTransition", Path("U"), "g/C.json", "[" + Flag("uc") + "]") + "]}"},
    });
    auto root = content.Get<SimpleStateMachine>("g/Root.json");
    struct Provider : IServiceProvider {
        RandomGeneratorService* GetRandomGeneratorService() override { return nullptr; }
        EventHistory* GetEventHistory() override { return nullptr; }
        EventProvider* GetEventProvider() override { return nullptr; }
        SimultaneousTurnBuffer* GetSimultaneousTurnBuffer() override { return nullptr; }
        RequestedPlayerService* GetRequestedPlayerToPlay() override { return nullptr; }
        StashGameDataService* GetStashGameDataService() override { return nullptr; }
        Game* GetCurrentGame() override { return nullptr; }
        OnlineSynchronizationService* GetOnlineSynchronization() override { return nullptr; }
    } provider;
    root->Begin(&provider);
    EXPECT_EQ(FlowJournal::Lines(), (Lines{"cbegin uc", "begin B", "begin A"}));
    EXPECT_EQ(content.Get<JournalState>("g/A.json")->Provider, &provider);

    FlowJournal::Lines().clear();
    root->Update();
    EXPECT_EQ(FlowJournal::Lines(), (Lines{"eval uc", "update B", "update A"}));

    FlowJournal::Lines().clear();
    FlowJournal::Flags()["uc"] = true;
    root->Update();
    EXPECT_EQ(FlowJournal::Lines(), (Lines{"eval uc", "end B", "end A", "begin C", "update C"}));
    root->End();
}

// The provider's current game may change while a machine runs (none before the game starts, the game after): each
// state change tells the flow events of the game current then.
TEST_F(SimpleStateMachineTest, EachStateChangeTellsTheFlowEventsOfTheGameCurrentThen)
{
    FlowTestContent content = ThreeStates();
    auto root = content.Get<SimpleStateMachine>("g/Root.json");
    struct Provider : IServiceProvider {
        Game* current = nullptr;
        RandomGeneratorService* GetRandomGeneratorService() override { return nullptr; }
        EventHistory* GetEventHistory() override { return nullptr; }
        EventProvider* GetEventProvider() override { return nullptr; }
        SimultaneousTurnBuffer* GetSimultaneousTurnBuffer() override { return nullptr; }
        RequestedPlayerService* GetRequestedPlayerToPlay() override { return nullptr; }
        StashGameDataService* GetStashGameDataService() override { return nullptr; }
        Game* GetCurrentGame() override { return current; }
        OnlineSynchronizationService* GetOnlineSynchronization() override { return nullptr; }
    } provider;
    FlowTestGame first;
    FlowTestGame second;
    int toldFirst = 0;
    int toldSecond = 0;
    first.GameFlowEvents().StateChanged.Subscribe([&] { ++toldFirst; });
    second.GameFlowEvents().StateChanged.Subscribe([&] { ++toldSecond; });

    root->Begin(&provider);  // no game yet: nobody told
    provider.current = &first;
    FlowJournal::Flags()["ab"] = true;
    root->Update();  // A -> B
    FlowJournal::Flags()["ab"] = false;
    FlowJournal::Flags()["ba"] = true;
    provider.current = &second;
    root->Update();  // B -> A
    provider.current = nullptr;
    FlowJournal::Flags()["ba"] = false;
    FlowJournal::Flags()["ab"] = true;
    root->Update();  // A -> B, no game
    // Four changes so far, entering A, A to B, B to A and A to B, but the first and the last had
    // no game, so each counter stands at 1.
    EXPECT_EQ(toldFirst, 1);
    EXPECT_EQ(toldSecond, 1);
    provider.current = &first;
    root->End();  // leaving B for none is a change too
    EXPECT_EQ(toldFirst, 2);
    EXPECT_EQ(toldSecond, 1);
}

// A state looked up by type under a root is the one a search finds there, and a search is made again under another
// root (none under none).
TEST_F(SimpleStateMachineTest, AStateOfATypeIsFoundAgainOnlyUnderAnotherRoot)
{
    FlowTestContent one = ThreeStates();
    FlowTestContent two = ThreeStates();
    auto rootOne = one.Get<SimpleStateMachine>("g/Root.json");
    auto rootTwo = two.Get<SimpleStateMachine>("g/Root.json");
    // One lookup object serves all calls, so an answer kept from one root would show as a wrong
    // pointer under the next. The last call comes back to rootOne after rootTwo and null, where a
    // stale result of either would be caught.
    StateOfTypeUnder<JournalState> lookup;
    EXPECT_EQ(lookup.Get(nullptr), nullptr);
    EXPECT_EQ(lookup.Get(rootOne.get()), one.Get<JournalState>("g/A.json").get());
    EXPECT_EQ(lookup.Get(rootTwo.get()), two.Get<JournalState>("g/A.json").get());
    EXPECT_EQ(lookup.Get(nullptr), nullptr);
    EXPECT_EQ(lookup.Get(rootOne.get()), one.Get<JournalState>("g/A.json").get());
}

// Copies of one graph sharing a table of state places each find their own state, through a sub-machine, and the
// table tells a type the graph lacks; a graph of another shape on the same table still finds its own state.
TEST_F(SimpleStateMachineTest, CopiesSharingStatePlacesFindTheirOwnStates)
{
    // X sits only inside Sub: entry 1 of Root, then entry 1 of Sub, which is the path {1, 1}
    // expected at the end. A call returns fresh objects, so copies have the same shape but
    // different pointers.
    const auto nested = [] {
        return FlowTestContent({
            {"g/A.json", kJournal},
            {"g/X.json", R"({"$type": "SimpleState"})"},
            {"g/Sub.json", R"({"$type": "SimpleStateMachine", "States": [)" + Path("A") + "," + Path("X") + "]}"},
            {"g/Root.json", R"({"$type": "SimpleStateMachine", "States": [)" + Path("A") + "," + Path("Sub") + "]}"},
        });
    };
    FlowTestContent one = nested();
    FlowTestContent two = nested();
    FlowTestContent other({
        {"g/X.json", R"({"$type": "SimpleState"})"},
        {"g/Root.json", R"({"$type": "SimpleStateMachine", "States": [)" + Path("X") + "]}"},
    });
    auto paths = std::make_shared<StatePathTable>();
    auto rootOne = one.Get<SimpleStateMachine>("g/Root.json");
    auto rootTwo = two.Get<SimpleStateMachine>("g/Root.json");
    auto rootOther = other.Get<SimpleStateMachine>("g/Root.json");
    for (const auto& root : {rootOne, rootTwo, rootOther}) root->ShareStatePaths(paths);

    EXPECT_EQ(rootOne->FirstStateOfType<SimpleState>(), one.Get<SimpleState>("g/X.json").get());
    EXPECT_EQ(rootOne->FirstStateOfType<UnionState>(), nullptr);
    // The shared table holds a path of indices, so the same path leads to rootTwo's own X and not
    // to rootOne's.
    EXPECT_EQ(rootTwo->FirstStateOfType<SimpleState>(), two.Get<SimpleState>("g/X.json").get());
    EXPECT_EQ(rootTwo->FirstStateOfType<UnionState>(), nullptr);
    // {1, 1} does not fit here, where Root has a single entry and X is at {0}; the result has to
    // come from rootOther's own states.
    EXPECT_EQ(rootOther->FirstStateOfType<SimpleState>(), other.Get<SimpleState>("g/X.json").get());
    std::vector<std::size_t> path;
    bool exists = false;
    // Find reports whether the type is in the table, while exists tells whether a state of that
    // type was found. The path is still {1, 1}, so the lookup under rootOther has not replaced it.
    ASSERT_TRUE(paths->Find(typeid(SimpleState), path, exists));
    EXPECT_TRUE(exists);
    EXPECT_EQ(path, (std::vector<std::size_t>{1, 1}));
}

// A game let go and another made at its address: the lookup casts again when the new one is of another type.
TEST(FlowGameLookupTest, AGameOfAnotherTypeAtTheSameAddressIsCastAgain)
{
    struct Provider : IServiceProvider {
        Game* current = nullptr;
        RandomGeneratorService* GetRandomGeneratorService() override { return nullptr; }
        EventHistory* GetEventHistory() override { return nullptr; }
        EventProvider* GetEventProvider() override { return nullptr; }
        SimultaneousTurnBuffer* GetSimultaneousTurnBuffer() override { return nullptr; }
        RequestedPlayerService* GetRequestedPlayerToPlay() override { return nullptr; }
        StashGameDataService* GetStashGameDataService() override { return nullptr; }
        Game* GetCurrentGame() override { return current; }
        OnlineSynchronizationService* GetOnlineSynchronization() override { return nullptr; }
    } provider;
    struct PlainGame : Game {};  // a holder of services, no flow
    // One buffer for both games, one after the other: the two alignas take the stricter alignment,
    // and the summed size is enough for either type.
    alignas(FlowTestGame) alignas(PlainGame) unsigned char place[sizeof(FlowTestGame) + sizeof(PlainGame)];
    FlowGameLookup lookup;
    EXPECT_EQ(lookup.Of(nullptr), nullptr);
    EXPECT_EQ(lookup.Of(&provider), nullptr);

    auto* flowGame = new (place) FlowTestGame();
    provider.current = flowGame;
    EXPECT_EQ(lookup.Of(&provider), static_cast<IFlowGame*>(flowGame));
    EXPECT_EQ(lookup.Of(&provider), static_cast<IFlowGame*>(flowGame));
    // Storage from the buffer is not freed with delete, so the destructor is called by hand, and
    // before the next object is built there.
    flowGame->~FlowTestGame();

    auto* plain = new (place) PlainGame();
    provider.current = plain;
    // The address alone looks unchanged. An answer kept by address would be a pointer into the
    // destroyed FlowTestGame, so the lookup has to notice the other type and find no flow in it.
    EXPECT_EQ(lookup.Of(&provider), nullptr);
    plain->~PlainGame();
}

}  // namespace
