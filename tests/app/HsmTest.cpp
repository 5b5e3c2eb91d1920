/*
 * Sends requests and messages to a stack-based state machine and checks the exact order of the
 * callbacks that follow. The test states write their lifecycle calls into one shared journal, and
 * two relay listeners set up by the fixture add their own lines, so a single vector comparison
 * covers the order across states and machine. The journal is static and outlives each test, so a
 * test clears it after building its stack and just before the request it measures. Requests made
 * while a transition runs are queued, and several tests make them from an Enter, an Exit or a
 * relay listener to pin down what the queue does.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/HsmMessage.h"
#include "app/HsmState.h"
#include "engine/core/EngineFixture.h"
#include "foundation/LogLines.h"

using Orvo::HsmMessage;
using Orvo::HsmMessageState;
using Orvo::HsmState;
using V = std::vector<std::string>;

namespace {

// The vector is built on first use and handed out by reference, so states, listeners and tests all
// append to the same one. SetUp does not empty it: without a clear, lines from an earlier test
// would still be there in a comparison.
V& J()
{
    static V journal;
    return journal;
}

// Null marks the missing end of a transition, so popping the root gives "A.Exit(none,true)" and
// entering an empty machine gives "C.Enter(none)".
std::string N(HsmState* s) { return s ? s->TypeName() : "none"; }

// The overrides write their line before calling the base, so anything the base call sets off is
// journaled after it. The hooks let a test add behaviour to one instance without a new type.
class Journaled : public HsmState {
public:
    std::function<void(Journaled*)> onEnter, onUpdate;
    std::function<bool(HsmMessage*)> onMessage;
    bool Init(InitParam* p) override
    {
        J().push_back(TypeName() + ".Init");
        return HsmState::Init(p);
    }
    void Enter(HsmState* from) override
    {
        J().push_back(TypeName() + ".Enter(" + N(from) + ")");
        HsmState::Enter(from);
        if (hook) hook(this);
    }
    void Exit(HsmState* to, bool removed) override
    {
        J().push_back(TypeName() + ".Exit(" + N(to) + "," + (removed ? "true" : "false") + ")");
        HsmState::Exit(to, removed);
    }
    void Release() override
    {
        J().push_back(TypeName() + ".Released");
        HsmState::Release();
    }
    // Leaves no line in the journal, so a test that calls the machine's Update sees only what the
    // hook brings about.
    void Update(float) override
    {
        if (updateHook) updateHook(this);
    }
    bool OnMessage(HsmMessage* m) override
    {
        J().push_back(TypeName() + ".OnMessage");
        // A hook's answer replaces that of the base; without one the base decides whether the
        // message counts as processed.
        return messageHook ? messageHook(m) : HsmState::OnMessage(m);
    }
    // Drops the hooks with the base's own fields, so a state put back to its defaults keeps no
    // lambda, and no captured reference, from an earlier use.
    void SetDefaultValues() override
    {
        HsmState::SetDefaultValues();
        hook = nullptr;
        updateHook = nullptr;
        messageHook = nullptr;
    }
    std::function<void(Journaled*)> hook, updateHook;
    std::function<bool(HsmMessage*)> messageHook;
};

struct A : Journaled {};
struct B : Journaled {};
struct C : Journaled {};
struct D : Journaled {};
struct X : Journaled {};
struct Y : Journaled {};
// Derives from another test state so that lookups by base type can be checked; its journal lines
// still read "SubX".
struct SubX : X {};
// Asks for the next change while the change that enters it is still running. The base call comes
// first, so "Chainer.Enter" is in the journal before the request is made.
struct Chainer : Journaled {
    void Enter(HsmState* from) override
    {
        Journaled::Enter(from);
        ChangeState<X>(nullptr);
    }
};
// Returns false without calling the journaling Init, so no "Failing.Init" line is to be expected,
// only its release.
struct Failing : Journaled {
    bool Init(InitParam*) override { return false; }
};
// Leaves the stack from its own exit, as a state may at any time.
struct Leaver : Journaled {
    void Exit(HsmState* to, bool removed) override
    {
        Journaled::Exit(to, removed);
        // Asked for while the exit that removes this state is already under way, so two removals
        // of the same state meet here.
        RemoveState();
    }
};
// Its text shows up in the log of a failed Init, which lets a test tell a described parameter from
// a null one.
struct Described : HsmState::InitParam {
    std::string GetDescription() const override { return "x"; }
};

// Builds a fresh machine on an owner named "Mode", the name that appears in each StateRelay line.
struct HsmTest : enginetest::EngineTest {
    LogLines log;
    engine::GameObject* owner = nullptr;
    std::unique_ptr<HsmState::Machine> machine;
    V relays;
    Orvo::Delegate<engine::Object*, HsmState*, HsmState*> stateListener;
    Orvo::Delegate<engine::Object*, HsmState*> postListener;

    void SetUp() override
    {
        enginetest::EngineTest::SetUp();
        owner = engine::GameObject::Create("Mode");
        machine = std::make_unique<HsmState::Machine>(owner);
        stateListener = Orvo::Delegate<engine::Object*, HsmState*, HsmState*>::FromCallable(
            [this](engine::Object* o, HsmState* from, HsmState* to) {
                J().push_back("StateRelay(" + (o ? o->GetName() : "none") + "," + N(from) + "," + N(to) + ")");
            });
        // The unary plus turns the lambda into a plain function pointer. That works only because
        // it captures nothing; the journal is reached through a static function.
        postListener = Orvo::Delegate<engine::Object*, HsmState*>(
            +[](engine::Object*, HsmState* s) { J().push_back("Post(" + N(s) + ")"); });
        machine->GetStateRelay().AddListener(stateListener);
        machine->GetPostStateRelay().AddListener(postListener);
    }
    void TearDown() override
    {
        // The machine goes before its owner: it was built on that object, and the relay listener
        // reads the owner's name.
        machine.reset();
        engine::Object::Destroy(owner);
        enginetest::EngineTest::TearDown();
    }
    // Names run from the root to the current state, so the last entry is the one on top.
    V Stack() const
    {
        V names;
        for (auto* s : machine->StackedStates()) names.push_back(s->TypeName());
        return names;
    }
    // A, B, C, D with D current.
    void BuildABCD()
    {
        machine->SwitchRootState<A>(nullptr);
        // Each push is asked of the state that is current at that moment, so it covers the one
        // pushed just before and nothing is dropped.
        machine->CurrentState()->PushState<B>(nullptr);
        machine->CurrentState()->PushState<C>(nullptr);
        machine->CurrentState()->PushState<D>(nullptr);
        // A failed ASSERT leaves only this helper, not the test that called it, and the journal
        // then stays uncleared.
        ASSERT_EQ(Stack(), (V{"A", "B", "C", "D"}));
        J().clear();
    }
    // Counts from the root: after BuildABCD, At(1) is B, which C and D cover.
    HsmState* At(int i) const { return machine->StackedStates()[static_cast<std::size_t>(i)]; }
};

}  // namespace

TEST_F(HsmTest, RequestsFromACoveredStateReshapeTheStack)
{
    BuildABCD();
    // The request comes from B, so B and the states above it go. C and B had their Exit when they
    // were covered and are now just released; D, the current one, is exited with removed set to
    // true. X is entered from D, not from B, because D is the state being left.
    At(1)->ChangeState<X>(nullptr);
    EXPECT_EQ(Stack(), (V{"A", "X"}));
    EXPECT_EQ(J(), (V{"C.Released", "B.Released", "X.Init", "D.Exit(X,true)", "X.Enter(D)", "StateRelay(Mode,D,X)",
                      "D.Released", "Post(X)"}));

    machine->Clear();
    BuildABCD();
    // A push keeps the requester: only C and D above B go, and X lands on B. B gets neither an
    // Exit nor an Enter, as it was covered before and stays covered.
    At(1)->PushState<X>(nullptr);
    EXPECT_EQ(Stack(), (V{"A", "B", "X"}));
    EXPECT_EQ(J(), (V{"C.Released", "X.Init", "D.Exit(X,true)", "X.Enter(D)", "StateRelay(Mode,D,X)", "D.Released",
                      "Post(X)"}));

    machine->Clear();
    BuildABCD();
    // Popping B takes C and D with it, so A is uncovered and entered again, once, from D.
    At(1)->PopState();
    EXPECT_EQ(Stack(), (V{"A"}));
    EXPECT_EQ(J(), (V{"C.Released", "B.Released", "D.Exit(A,true)", "A.Enter(D)", "StateRelay(Mode,D,A)", "D.Released",
                      "Post(A)"}));
    EXPECT_TRUE(machine->IsStateInStack<A>());
    EXPECT_FALSE(machine->IsStateInStack<B>());
}

TEST_F(HsmTest, PushCoversAndPopUncoversAndPoppingTheRootEmptiesTheStack)
{
    machine->SwitchRootState<A>(nullptr);
    J().clear();
    machine->CurrentState()->PushState<SubX>(nullptr);
    // The covered state is told removed = false and is not released, since it stays in the stack.
    // The pop below gives true followed by a release.
    EXPECT_EQ(J(), (V{"SubX.Init", "A.Exit(SubX,false)", "SubX.Enter(A)", "StateRelay(Mode,A,SubX)", "Post(SubX)"}));
    EXPECT_TRUE(machine->IsStateInStack<X>());  // a derived class counts
    // Both A and SubX derive from Journaled, hence 2.
    EXPECT_EQ(machine->CountStateInStack(HsmState::TypeOf<Journaled>()), 2);
    J().clear();
    machine->CurrentState()->PopState();
    EXPECT_EQ(J(), (V{"SubX.Exit(A,true)", "A.Enter(SubX)", "StateRelay(Mode,SubX,A)", "SubX.Released", "Post(A)"}));
    J().clear();
    // With nothing underneath there is no Enter, yet both relays still fire, with a null target.
    machine->CurrentState()->PopState();
    EXPECT_TRUE(Stack().empty());
    EXPECT_EQ(J(), (V{"A.Exit(none,true)", "StateRelay(Mode,A,none)", "A.Released", "Post(none)"}));
}

TEST_F(HsmTest, OneChangeRaisesItsEventsInOrder)
{
    machine->SwitchRootState<A>(nullptr);
    V events;
    auto record =
        Orvo::Delegate<HsmState*, HsmState::HsmStateEvent>::FromCallable([&](HsmState* s, HsmState::HsmStateEvent e) {
            // Indexed by the numeric value of the event, so the names must stand in the order of
            // the enum.
            static const char* names[] = {"ENTER", "EXIT", "INIT", "RELEASED"};
            events.push_back(s->TypeName() + ":" + names[static_cast<int>(e)]);
        });
    // The relay belongs to this instance of A and is joined after A was entered, so only A's exit
    // and release are heard, and nothing of X.
    machine->CurrentState()->EventRelay().AddListener(record);
    J().clear();
    machine->CurrentState()->ChangeState<X>(nullptr);
    EXPECT_EQ(events, (V{"A:EXIT", "A:RELEASED"}));
    EXPECT_EQ(J(), (V{"X.Init", "A.Exit(X,true)", "X.Enter(A)", "StateRelay(Mode,A,X)", "A.Released", "Post(X)"}));
}

TEST_F(HsmTest, RequestsDuringATransitionQueueAndRunInOrderBeforeMessages)
{
    machine->SwitchRootState<A>(nullptr);
    J().clear();
    // While the change to X runs, a change, a message and a push are asked for.
    machine->GetStateRelay().AddListener(Orvo::Delegate<engine::Object*, HsmState*, HsmState*>::FromCallable(
        [this, done = false](engine::Object*, HsmState*, HsmState* to) mutable {
            // The listener hears the later transitions to Y and B too; the flag and the name test
            // make it ask just once, during the change to X.
            if (done || !to || to->TypeName() != "X") return;
            done = true;
            to->ChangeState<Y>(nullptr);
            // Asked for second but handled last: queued state requests go ahead of queued
            // messages, so B, not X or Y, receives it.
            machine->ProcessMessage(Orvo::PoolManager::Acquire<HsmMessage>());
            machine->SwitchRootState<B>(nullptr);
        }));
    machine->CurrentState()->ChangeState<X>(nullptr);
    EXPECT_EQ(Stack(), (V{"B"}));
    EXPECT_EQ(J(), (V{"X.Init", "A.Exit(X,true)", "X.Enter(A)", "StateRelay(Mode,A,X)", "A.Released",
                      // the queued change, then the queued root switch, then the message
                      "Y.Init", "X.Exit(Y,true)", "Y.Enter(X)", "StateRelay(Mode,X,Y)", "X.Released", "B.Init",
                      "Y.Exit(B,true)", "B.Enter(Y)", "StateRelay(Mode,Y,B)", "Y.Released",
                      // a message still queued: no PostStateRelay
                      "B.OnMessage"}));
}

TEST_F(HsmTest, ChangeFromEnterWaitsAndPostStateRelayFiresOnceForTheLastState)
{
    machine->SwitchRootState<A>(nullptr);
    J().clear();
    // The change asked for in Chainer's Enter starts only after Chainer's own relay line and the
    // release of A. Post then fires once, for X, and not for Chainer on the way.
    machine->CurrentState()->ChangeState<Chainer>(nullptr);
    EXPECT_EQ(Stack(), (V{"X"}));
    EXPECT_EQ(J(), (V{"Chainer.Init", "A.Exit(Chainer,true)", "Chainer.Enter(A)", "StateRelay(Mode,A,Chainer)",
                      "A.Released", "X.Init", "Chainer.Exit(X,true)", "X.Enter(Chainer)", "StateRelay(Mode,Chainer,X)",
                      "Chainer.Released", "Post(X)"}));

    // A change asked from Update is carried out, the requester exited and released, before the call returns.
    static_cast<Journaled*>(machine->CurrentState())->updateHook = [](Journaled* self) {
        // No transition is running during Update, so this request is not queued. The state behind
        // self has been released when the call returns, which is why the next line touches only
        // the static journal.
        self->ChangeState<Y>(nullptr);
        J().push_back("returned");
    };
    J().clear();
    machine->Update(0.1f);
    EXPECT_EQ(J(), (V{"Y.Init", "X.Exit(Y,true)", "Y.Enter(X)", "StateRelay(Mode,X,Y)", "X.Released", "Post(Y)",
                      "returned"}));
}

TEST_F(HsmTest, QueuedClearDropsLaterRequestsButKeepsMessages)
{
    machine->SwitchRootState<A>(nullptr);
    J().clear();
    machine->GetStateRelay().AddListener(Orvo::Delegate<engine::Object*, HsmState*, HsmState*>::FromCallable(
        [this, first = true](engine::Object*, HsmState*, HsmState* to) mutable {
            if (!first || !to) return;
            first = false;
            // The change to X is still running, so the clear waits in the queue. The push after it
            // is lost with the stack it was meant for, while the message is kept apart and
            // outlives the clear.
            machine->Clear();
            to->PushState<Y>(nullptr);
            machine->ProcessMessage(HsmMessageState::Create(HsmState::TypeOf<C>(), nullptr));
        }));
    machine->CurrentState()->ChangeState<X>(nullptr);
    // The clear ran, the push behind it was dropped, and the state message made C the root of the empty machine.
    EXPECT_EQ(Stack(), (V{"C"}));
    // The clear exits X towards none without a StateRelay line, unlike popping a root, which
    // raises one.
    EXPECT_EQ(J(),
              (V{"X.Init", "A.Exit(X,true)", "X.Enter(A)", "StateRelay(Mode,A,X)", "A.Released", "X.Exit(none,true)",
                 "X.Released", "C.Init", "C.Enter(none)", "StateRelay(Mode,none,C)", "Post(C)"}));
}

TEST_F(HsmTest, MessagesOnAnEmptyMachineAndUnprocessedMessages)
{
    int callbacks = 0;
    bool lastProcessed = false;
    engine::Object* receiver = nullptr;
    // With no state to hear it, the machine handles a state message itself: the type becomes the
    // root, and the callback gets the owner as receiver and true.
    machine->ProcessMessage(
        HsmMessageState::Create(HsmState::TypeOf<A>(), nullptr, [&](HsmMessage*, engine::Object* r, bool processed) {
            ++callbacks;
            lastProcessed = processed;
            receiver = r;
        }));
    EXPECT_EQ(Stack(), (V{"A"}));
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(lastProcessed);
    EXPECT_EQ(receiver, owner);
    machine->Clear();
    // A message without a type still counts as processed on an empty machine, but leaves it empty.
    machine->ProcessMessage(HsmMessageState::Create(nullptr, nullptr, [&](HsmMessage*, engine::Object*, bool p) {
        ++callbacks;
        lastProcessed = p;
    }));
    EXPECT_TRUE(Stack().empty());
    EXPECT_EQ(callbacks, 2);
    EXPECT_TRUE(lastProcessed);

    log.lines.clear();
    machine->ProcessMessage(Orvo::PoolManager::Acquire<HsmMessage>());  // plain: allowed to go unheard
    EXPECT_EQ(log.Count("[ERROR"), 0);

    machine->SwitchRootState<A>(nullptr);
    auto* param = Orvo::PoolManager::Acquire<Described>();
    // A is current now and does not handle the message, so it goes unprocessed. There is no
    // callback here, so this is logged, with the current state, the message and the stack numbered
    // from the root.
    auto* message = HsmMessageState::Create(HsmState::TypeOf<X>(), param);
    EXPECT_EQ(message->GetDescription(), "HsmMessageState(state: X)");
    machine->ProcessMessage(message);
    EXPECT_EQ(log.Count("message not processed: state(A), message(HsmMessageState(state: X))"), 1);
    EXPECT_EQ(log.Count("Stacked States:\n\t[0] A"), 1);

    log.lines.clear();
    // With a callback the failure is reported there and no error is logged. lastProcessed was true
    // before, so false also shows that the callback ran.
    machine->ProcessMessage(HsmMessageState::Create(HsmState::TypeOf<X>(), nullptr,
                                                    [&](HsmMessage*, engine::Object*, bool p) { lastProcessed = p; }));
    EXPECT_FALSE(lastProcessed);
    EXPECT_EQ(log.Count("[ERROR"), 0);
    EXPECT_EQ(HsmMessageState().GetDescription(), "HsmMessageState(state: null)");
}

TEST_F(HsmTest, FailedInitKeepsTheCurrentStateAndSettlesOnIt)
{
    machine->SwitchRootState<A>(nullptr);
    J().clear();
    // Init runs before the current state is exited, so a refusal leaves A untouched: no Exit or
    // Enter, just the release of the new state and a Post for A.
    machine->CurrentState()->ChangeState<Failing>(Orvo::PoolManager::Acquire<Described>());
    EXPECT_EQ(Stack(), (V{"A"}));
    EXPECT_EQ(J(), (V{"Failing.Released", "Post(A)"}));
    EXPECT_EQ(log.Count("state Failing failed to initialize with parameters ((x))"), 1);
    machine->CurrentState()->PushState<Failing>(nullptr);
    // A null parameter leaves the parentheses empty; the described one above adds a pair of its
    // own, giving ((x)).
    EXPECT_EQ(log.Count("state Failing failed to initialize with parameters ()"), 1);
    EXPECT_EQ(Stack(), (V{"A"}));
}

// A state that removes itself from its own exit leaves the states below it in place, is released once, and the
// change, pop or clear that exits it goes on as for any state.
TEST_F(HsmTest, AStateRemovingItselfOnItsExitIsReleasedOnceAndKeepsTheStatesBelow)
{
    // Three ways to make Leaver exit, each with the stack expected afterwards. B must survive the
    // change and the pop, although Leaver asks for its own removal as well.
    const struct {
        const char* name;
        std::function<void(HsmState*)> leave;
        V stack;
    } cases[] = {
        {"change", [](HsmState* s) { s->ChangeState<X>(nullptr); }, V{"A", "B", "X"}},
        {"pop", [](HsmState* s) { s->PopState(); }, V{"A", "B"}},
        {"clear", [this](HsmState*) { machine->Clear(); }, V{}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        machine->SwitchRootState<A>(nullptr);
        machine->CurrentState()->PushState<B>(nullptr);
        machine->CurrentState()->PushState<Leaver>(nullptr);
        J().clear();
        c.leave(machine->CurrentState());
        EXPECT_EQ(Stack(), c.stack);
        // Both the outer request and RemoveState take Leaver off the stack, yet it may be released
        // only once.
        EXPECT_EQ(std::count(J().begin(), J().end(), "Leaver.Released"), 1);
        // B is released only when the whole stack is cleared, the one case with an empty expected
        // stack.
        EXPECT_EQ(std::count(J().begin(), J().end(), "B.Released"), c.stack.empty() ? 1 : 0);
        // Only the pop uncovers B; the change puts X on top of it, and the clear removes it.
        if (std::string(c.name) == "pop") {
            EXPECT_NE(std::find(J().begin(), J().end(), "B.Enter(Leaver)"), J().end());
        }
        // Empties the stack so that the next case does not start on the leftovers of this one.
        machine->Clear();
    }
}
