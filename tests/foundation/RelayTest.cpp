/*
 * Pins down the order in which a Relay calls its listeners and what happens when they change it
 * while it is dispatching. Persistent listeners run newest first, followed by the one-time
 * listeners, also newest first, which are then gone. Probe objects write their names into a shared
 * list, so the order of calls can be compared directly, and their optional actions add, remove,
 * re-dispatch or throw from inside a call. Listeners are found by delegate equality, which the
 * last test checks separately.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/Relay.h"

using Orvo::Delegate;
using Orvo::Relays::Relay;

namespace {

// A listener object: records its name when called, then runs an optional action.
struct Probe {
    std::string name;
    std::vector<std::string>* calls;
    std::function<void()> action;
    void Call()
    {
        // The name is recorded before the action runs, so a call still shows up when its action
        // throws.
        calls->push_back(name);
        if (action) action();
    }
    void Take(int v) { calls->push_back(name + std::to_string(v)); }
    // Builds a new delegate on each call. Removal with a.D() works because delegates with the same
    // object and method compare equal.
    Delegate<> D() { return Delegate<>(this, &Probe::Call); }
};

struct RelayFixture : ::testing::Test {
    std::vector<std::string> calls;
    Probe a{"A", &calls, {}}, b{"B", &calls, {}}, c{"C", &calls, {}};
    Relay<> relay{1, 0};
};

}  // namespace

TEST_F(RelayFixture, NewestFirstAndOneTimeAfterPersistent)
{
    relay.AddListener(a.D());
    relay.AddListener(b.D());
    relay.AddListener(c.D());
    relay.Dispatch();
    EXPECT_EQ(calls, (std::vector<std::string>{"C", "B", "A"}));

    Relay<> r2(0, 0);
    Probe p{"P", &calls, {}}, o1{"O1", &calls, {}}, o2{"O2", &calls, {}};
    r2.AddListener(p.D());
    r2.AddOnce(o1.D());
    r2.AddOnce(o2.D());
    calls.clear();
    r2.Dispatch();
    // O2 was added after O1 and runs before it, but both wait for the persistent P.
    EXPECT_EQ(calls, (std::vector<std::string>{"P", "O2", "O1"}));
    calls.clear();
    r2.Dispatch();
    EXPECT_EQ(calls, (std::vector<std::string>{"P"}));
}

TEST_F(RelayFixture, RemovalDuringDispatch)
{
    relay.AddListener(a.D());
    relay.AddListener(b.D());
    relay.AddListener(c.D());
    // C runs first as the newest, so A is removed before its turn and must not be called.
    c.action = [&] { relay.RemoveListener(a.D()); };
    relay.Dispatch();
    EXPECT_EQ(calls, (std::vector<std::string>{"C", "B"}));

    Relay<> r2(1, 0);
    r2.AddListener(a.D());
    r2.AddListener(b.D());
    r2.AddListener(c.D());
    // Removing the listener that is running must not make the dispatch skip B or call one of the
    // others twice.
    c.action = [&] { r2.RemoveListener(c.D()); };
    calls.clear();
    r2.Dispatch();
    EXPECT_EQ(calls, (std::vector<std::string>{"C", "B", "A"}));
    EXPECT_EQ(r2.ListenerCount(), 2);
    EXPECT_FALSE(r2.IsDispatching());
}

TEST_F(RelayFixture, AddedDuringDispatchWaitsAndOnceCanReAddItself)
{
    relay.AddListener(a.D());
    // B is added while A runs and must wait for a later dispatch.
    a.action = [&] { relay.AddListener(b.D()); };
    relay.Dispatch();
    EXPECT_EQ(calls, (std::vector<std::string>{"A"}));

    Relay<> r2(0, 0);
    Probe o{"O", &calls, {}};
    // The new entry must survive the removal of the one being called. It is not run in the same
    // dispatch, which would otherwise never end.
    o.action = [&] { r2.AddOnce(o.D()); };
    r2.AddOnce(o.D());
    calls.clear();
    r2.Dispatch();
    EXPECT_EQ(r2.OneTimeListenerCount(), 1);
    r2.Dispatch();
    EXPECT_EQ(calls, (std::vector<std::string>{"O", "O"}));
}

TEST_F(RelayFixture, NestedDispatchResumesOuterAndConsumesOneTime)
{
    relay.AddListener(a.D());
    relay.AddListener(b.D());
    relay.AddListener(c.D());
    Probe o{"O", &calls, {}};
    relay.AddOnce(o.D());
    bool nested = false;
    // B re-dispatches once and, inside, A is removed: the outer dispatch then skips A.
    b.action = [&] {
        if (nested) {
            relay.RemoveListener(a.D());
            return;
        }
        // Set before the nested call, because that call reaches this action again and would
        // otherwise recurse without end.
        nested = true;
        relay.Dispatch();
    };
    relay.Dispatch();
    // The outer dispatch calls C and B, then the nested one calls C and B, where A is removed, and
    // uses up O. Back in the outer dispatch neither A nor O is left.
    EXPECT_EQ(calls, (std::vector<std::string>{"C", "B", "C", "B", "O"}));
    EXPECT_EQ(relay.OneTimeListenerCount(), 0);
    EXPECT_FALSE(relay.IsDispatching());
}

TEST_F(RelayFixture, DuplicatesAndRemovalOfEarlierCopy)
{
    EXPECT_TRUE(relay.AddListener(a.D()));
    EXPECT_FALSE(relay.AddListener(a.D()));
    EXPECT_EQ(relay.BindListener(a.D()), nullptr);
    // A fresh delegate for the same method on the same object is equal.
    EXPECT_TRUE(relay.Contains(Delegate<>(&a, &Probe::Call)));
    EXPECT_FALSE(relay.Contains(b.D()));

    Relay<int> r(0, 0);
    // The second argument allows duplicates; without it, the repeated add above is refused.
    r.AddListener({&a, &Probe::Take}, true);
    r.AddListener({&b, &Probe::Take}, true);
    r.AddListener({&a, &Probe::Take}, true);
    r.Dispatch(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"A1", "B1", "A1"}));
    // Removes the oldest matching copy. The order of adding A, B, A becomes B, A, which is called
    // as A, B.
    EXPECT_TRUE(r.RemoveListener({&a, &Probe::Take}));
    calls.clear();
    r.Dispatch(2);  // the earlier A went: B is now older than the remaining A
    EXPECT_EQ(calls, (std::vector<std::string>{"A2", "B2"}));
    EXPECT_FALSE(r.RemoveListener({&c, &Probe::Take}));
    // A is still a persistent listener, but RemoveOnce looks among the one-time ones.
    EXPECT_FALSE(r.RemoveOnce({&a, &Probe::Take}));
}

TEST_F(RelayFixture, CapacityDoublesAndIsKept)
{
    Relay<> r(0, 0);
    EXPECT_EQ(r.ListenerCapacity(), 0);
    std::vector<int> capacities;
    Probe probes[5] = {{"1", &calls, {}}, {"2", &calls, {}}, {"3", &calls, {}}, {"4", &calls, {}}, {"5", &calls, {}}};
    for (auto& p : probes) {
        r.AddListener(p.D());
        capacities.push_back(r.ListenerCapacity());
    }
    // From 0 the capacity goes to 1 and then doubles when full: the third listener needs 4, the
    // fourth still fits and the fifth needs 8.
    EXPECT_EQ(capacities, (std::vector<int>{1, 2, 4, 4, 8}));
    r.RemoveAll();
    EXPECT_EQ(r.ListenerCount(), 0);
    EXPECT_EQ(r.ListenerCapacity(), 8);
    r.ReserveOneTimeListeners(3);
    // A smaller reservation does not shrink the storage.
    r.ReserveOneTimeListeners(2);
    EXPECT_EQ(r.OneTimeListenerCapacity(), 3);
}

TEST_F(RelayFixture, BindingEnableDisable)
{
    auto binding = relay.BindListener(a.D());
    ASSERT_NE(binding, nullptr);
    EXPECT_TRUE(binding->Enabled());
    // Enable returns true when it changed the state, so repeating the same request gives false.
    // Disabling takes the listener off the relay, and the binding can add it again.
    EXPECT_TRUE(binding->Enable(false));
    EXPECT_FALSE(binding->Enable(false));
    EXPECT_EQ(relay.ListenerCount(), 0);
    EXPECT_TRUE(binding->Enable(true));
    EXPECT_FALSE(binding->Enable(true));
    EXPECT_EQ(binding->ListenerCount(), 1);
    // Re-enabling fails when an equal listener came back meanwhile and duplicates are refused.
    EXPECT_TRUE(binding->Enable(false));
    relay.AddListener(a.D());
    EXPECT_FALSE(binding->Enable(true));
    EXPECT_FALSE(binding->Enabled());
}

TEST_F(RelayFixture, RemoveAllDuringDispatchEndsIt)
{
    relay.AddListener(a.D());
    relay.AddListener(b.D());
    relay.AddOnce(c.D());
    // Drops the persistent listeners and keeps the one-time ones, so A is skipped while C still
    // runs.
    b.action = [&] { relay.RemoveAll(true, false); };
    relay.Dispatch();
    EXPECT_EQ(calls, (std::vector<std::string>{"B", "C"}));
    EXPECT_FALSE(relay.IsDispatching());
}

TEST_F(RelayFixture, CopyFromKeepsOrderAndDuplicates)
{
    Relay<> src(0, 0);
    src.AddListener(a.D());
    src.AddListener(a.D(), true);
    src.AddOnce(b.D());
    relay.AddListener(c.D());
    // Replaces what the relay held, so C is gone. The duplicate A is copied although the source
    // had to allow it explicitly.
    relay.CopyFrom(src);
    EXPECT_EQ(relay.ListenerCount(), 2);
    EXPECT_EQ(relay.OneTimeListenerCount(), 1);
    relay.Dispatch();
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "A", "B"}));
}

TEST_F(RelayFixture, ThrowingListenerEndsDispatchButUnwinds)
{
    relay.AddListener(a.D());
    relay.AddListener(b.D());
    relay.AddListener(c.D());
    b.action = [] { throw std::runtime_error("bad listener"); };
    EXPECT_THROW(relay.Dispatch(), std::runtime_error);
    EXPECT_EQ(calls, (std::vector<std::string>{"C", "B"}));
    // The dispatching state has to be undone while the exception passes through, since the same
    // relay is used again below.
    EXPECT_FALSE(relay.IsDispatching());

    calls.clear();
    int failures = 0;
    // Here the exception goes to the handler and the dispatch carries on, so A is reached this
    // time.
    relay.DispatchGuarded([&](std::exception_ptr) { ++failures; });
    EXPECT_EQ(calls, (std::vector<std::string>{"C", "B", "A"}));
    EXPECT_EQ(failures, 1);
}

TEST(Delegate, EqualityByTargetAndOperation)
{
    std::vector<std::string> calls;
    Probe a{"A", &calls, {}}, b{"B", &calls, {}};
    EXPECT_EQ(Delegate<>(&a, &Probe::Call), Delegate<>(&a, &Probe::Call));
    EXPECT_NE(Delegate<>(&a, &Probe::Call), Delegate<>(&b, &Probe::Call));
    // Static, because a lambda that converts to a plain function pointer cannot capture a local.
    static int hits = 0;
    Delegate<> f = +[] { ++hits; };
    Delegate<> g = f;
    EXPECT_EQ(f, g);
    g();
    EXPECT_EQ(hits, 1);
    auto stateful = Delegate<>::FromCallable([&calls] { calls.push_back("S"); });
    auto copy = stateful;
    EXPECT_EQ(stateful, copy);
    // Copies of a delegate share their identity, but two callables wrapped separately differ even
    // when their code reads the same.
    EXPECT_NE(stateful, Delegate<>::FromCallable([&calls] { calls.push_back("S"); }));
    EXPECT_FALSE(Delegate<>());
}
