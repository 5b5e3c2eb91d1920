/*
 * Checks the order in which UpdateManager dispatches callbacks, and what happens when they change
 * the registrations while a pass runs. No frame loop is involved: Pass clears the shared call
 * list, calls Process for one mode and returns the names in the order they ran. Each Step writes
 * its name there and may then run an action that adds, removes, throws or starts another pass, so
 * the returned list is the trace the tests compare.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "LogLines.h"
#include "foundation/UpdateManager.h"

using namespace Orvo;

namespace {

// Run stores the name before calling the action, so a callback that throws or removes itself still
// appears in the trace, ahead of anything it sets off. D() binds the Step's address; two calls
// give equal callbacks, which lets Remove find what an earlier Add registered.
struct Step {
    std::string name;
    std::vector<std::string>* calls;
    std::function<void()> action;
    void Run()
    {
        calls->push_back(name);
        if (action) action();
    }
    UpdateManager::Callback D() { return {this, &Step::Run}; }
};

struct UpdateManagerTest : ::testing::Test {
    std::vector<std::string> calls;
    UpdateManager manager;  // driven directly: no object, no frame loop
    Step a{"A", &calls, {}}, b{"B", &calls, {}}, c{"C", &calls, {}}, d{"D", &calls, {}};
    std::vector<std::string> Pass(UpdateMode mode = UpdateMode::DEFAULT)
    {
        calls.clear();
        manager.Process(mode);
        return calls;
    }
    using V = std::vector<std::string>;
};

}  // namespace

TEST_F(UpdateManagerTest, PriorityThenNewestFirst)
{
    manager.Add(a.D(), UpdateMode::DEFAULT, 0);
    manager.Add(b.D(), UpdateMode::DEFAULT, -5);
    manager.Add(c.D(), UpdateMode::DEFAULT, 10);
    manager.Add(d.D(), UpdateMode::DEFAULT, 0);
    // Highest priority first: C at 10, then the two at 0 with the later registered D before A,
    // then B at -5.
    EXPECT_EQ(Pass(), (V{"C", "D", "A", "B"}));
    EXPECT_TRUE(Pass(UpdateMode::LATE).empty());
    EXPECT_FALSE(manager.State().IsRunning);
}

TEST_F(UpdateManagerTest, DuplicatesHeldOnceButSeparatePrioritiesAndPassesRunEach)
{
    manager.Add(a.D());
    manager.Add(UpdateManager::Callback(&a, &Step::Run));  // a fresh, equal callback
    manager.Add(b.D(), UpdateMode::DEFAULT, 3);
    manager.Add(b.D(), UpdateMode::DEFAULT, 1);
    manager.Add(c.D(), UpdateMode::LATE);
    manager.Add(d.D(), UpdateMode::FIXED);
    // B is held once per priority, so it runs at 3 and again at 1, while the repeated A with equal
    // mode and priority runs once.
    EXPECT_EQ(Pass(), (V{"B", "B", "A"}));
    EXPECT_EQ(Pass(UpdateMode::LATE), (V{"C"}));
    EXPECT_EQ(Pass(UpdateMode::FIXED), (V{"D"}));
    EXPECT_TRUE(manager.Remove(UpdateManager::Callback(&a, &Step::Run)));
    EXPECT_FALSE(manager.Remove(a.D()));
    // Removal must name the mode and priority of the registration; B has none under LATE, so
    // nothing is removed.
    EXPECT_FALSE(manager.Remove(b.D(), UpdateMode::LATE, 3));
    EXPECT_EQ(Pass(), (V{"B", "B"}));
}

TEST_F(UpdateManagerTest, RegistrationDuringAPass)
{
    manager.Add(a.D(), UpdateMode::DEFAULT, 5);
    manager.Add(b.D(), UpdateMode::DEFAULT, 0);
    a.action = [&] {
        manager.Add(c.D(), UpdateMode::DEFAULT, 7);  // new priority: waits for the pass to end
        manager.Add(d.D(), UpdateMode::DEFAULT, 0);  // existing, not yet dispatched: runs in this pass
        manager.Add(b.D(), UpdateMode::LATE, 0);     // another pass: registered at once
        manager.Add(c.D(), UpdateMode::DEFAULT, 5);  // the priority being dispatched: next pass
    };
    // C is absent although it was added twice. D joined priority 0 before the pass got there and,
    // being newer, runs ahead of B.
    EXPECT_EQ(Pass(), (V{"A", "D", "B"}));
    // The state keeps the last priority dispatched after the pass has ended.
    EXPECT_EQ(manager.State().Priority, 0);
    a.action = nullptr;
    // C now runs at 7, and at 5 ahead of the older A.
    EXPECT_EQ(Pass(), (V{"C", "C", "A", "D", "B"}));
    EXPECT_EQ(Pass(UpdateMode::LATE), (V{"B"}));
}

TEST_F(UpdateManagerTest, PendingRegistrationsCancelledOrQueuedTwice)
{
    manager.Add(a.D());
    bool removed = false;
    a.action = [&] {
        manager.Add(c.D(), UpdateMode::DEFAULT, 9);
        manager.Add(c.D(), UpdateMode::DEFAULT, 9);
        manager.Add(d.D(), UpdateMode::DEFAULT, 8);
        // A registration still waiting for the end of the pass can be cancelled, and that counts
        // as a successful removal.
        removed = manager.Remove(d.D(), UpdateMode::DEFAULT, 8);
    };
    Pass();
    EXPECT_TRUE(removed);
    a.action = nullptr;
    // The two equal waiting entries for C end up as one registration.
    EXPECT_EQ(Pass(), (V{"C", "A"}));
}

TEST_F(UpdateManagerTest, RemovalDuringAPass)
{
    manager.Add(a.D(), UpdateMode::DEFAULT, 0);
    manager.Add(b.D(), UpdateMode::DEFAULT, 0);
    manager.Add(c.D(), UpdateMode::DEFAULT, 1);
    c.action = [&] { manager.Remove(a.D()); };
    b.action = [&] { manager.Remove(b.D()); };
    // A is dropped before its turn because C, at a higher priority, removes it first. B removes
    // itself while running, which shows only in the next pass.
    EXPECT_EQ(Pass(), (V{"C", "B"}));
    c.action = nullptr;
    EXPECT_EQ(Pass(), (V{"C"}));
}

TEST_F(UpdateManagerTest, EmptiedPriorityKeepsItsPlace)
{
    manager.Add(a.D(), UpdateMode::DEFAULT, 2);
    manager.Add(b.D(), UpdateMode::DEFAULT, 1);
    EXPECT_TRUE(manager.Remove(b.D(), UpdateMode::DEFAULT, 1));
    // Priority 1 still has its (empty) relay: registering there during the pass runs at once.
    a.action = [&] { manager.Add(c.D(), UpdateMode::DEFAULT, 1); };
    EXPECT_EQ(Pass(), (V{"A", "C"}));
}

TEST_F(UpdateManagerTest, FailingCallbackDoesNotStopThePass)
{
    LogLines log;
    manager.Add(a.D(), UpdateMode::DEFAULT, 0);
    manager.Add(b.D(), UpdateMode::DEFAULT, 0);
    manager.Add(c.D(), UpdateMode::DEFAULT, -1);
    b.action = [&] {
        // Queued before the throw, so the next pass shows that waiting registrations survive a
        // failed callback.
        manager.Add(d.D(), UpdateMode::DEFAULT, 4);
        throw std::runtime_error("step failed");
    };
    // The failure costs only the rest of B's own call: A at the same priority and C below it still
    // run.
    EXPECT_EQ(Pass(), (V{"B", "A", "C"}));
    EXPECT_FALSE(manager.State().IsRunning);
    EXPECT_TRUE(log.Has("[ERROR] UpdateManager: a callback of pass DEFAULT at priority 0 failed: step failed"));
    b.action = nullptr;
    log.lines.clear();
    EXPECT_EQ(Pass(), (V{"D", "B", "A", "C"}));
    // The running flag was cleared despite the exception, so this second pass is not taken for a
    // nested one.
    EXPECT_EQ(log.Count("already processing"), 0);
}

TEST_F(UpdateManagerTest, NestedPassIsReportedAndRuns)
{
    LogLines log;
    manager.Add(a.D(), UpdateMode::DEFAULT);
    manager.Add(b.D(), UpdateMode::LATE);
    a.action = [&] { manager.Process(UpdateMode::LATE); };
    // The nested call is logged as an error yet still carried out, so B follows A in the same
    // trace.
    EXPECT_EQ(Pass(), (V{"A", "B"}));
    EXPECT_TRUE(log.Has("[ERROR] UpdateManager is already processing LATE"));
}

TEST(UpdateManager, ProfilingNames)
{
    EXPECT_STREQ(UpdateManager::GetProfilingName(UpdateMode::DEFAULT), "UpdateManager.ProcessUpdates(Default)");
    EXPECT_STREQ(UpdateManager::GetProfilingName(UpdateMode::FIXED), "UpdateManager.ProcessUpdates(Fixed)");
    EXPECT_STREQ(UpdateManager::GetProfilingName(UpdateMode::LATE), "UpdateManager.ProcessUpdates(Late)");
    // A value outside the enum yields null, so a caller with an unchecked mode must test the
    // result before using it as a string.
    EXPECT_EQ(UpdateManager::GetProfilingName(static_cast<UpdateMode>(3)), nullptr);
    EXPECT_EQ(UpdateManager::UpdateModeCount, 3);
}
