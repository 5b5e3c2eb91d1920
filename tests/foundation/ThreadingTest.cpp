/*
 * Drives step routines by hand, then runs queued tasks, pooled workers and single threads, and
 * last checks who may keep the screen awake. A routine advances only when MoveNext is called, so
 * the tests can compare the log after each call. The threaded parts join or dispose before reading
 * results, which makes the counts exact. The screen tests replace the platform's sleep setting
 * with a recorded list of writes.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>

#include "LogLines.h"
#include "engine/core/EngineFixture.h"
#include "foundation/ManualCoroutine.h"
#include "foundation/ScreenSaverManager.h"
#include "foundation/Threading.h"

using namespace Orvo;
using Orvo::Threading::ManualCoroutine;
using Orvo::Threading::StepRoutine;

namespace {

StepRoutine Inner(std::vector<std::string>* log)
{
    log->push_back("inner 1");
    co_yield nullptr;
    log->push_back("inner 2");
}

StepRoutine Outer(std::vector<std::string>* log)
{
    log->push_back("outer 1");
    // Yielding another routine hands control to it until it ends; only then does the line below
    // run.
    co_yield Inner(log);
    log->push_back("outer 2");
    co_yield nullptr;
    log->push_back("outer 3");
}

StepRoutine OneStep(int* n)
{
    ++*n;
    // Without a yield the routine ends in its first step; co_return is what makes the function a
    // coroutine.
    co_return;
}

StepRoutine Waiting(bool* ready, std::vector<std::string>* log)
{
    log->push_back("before");
    co_yield engine::WaitUntil([ready] { return *ready; });
    log->push_back("after");
}

}  // namespace

TEST(ManualCoroutine, FinishingRoutineAndNone)
{
    ManualCoroutine* c = PoolManager::Acquire<ManualCoroutine>();
    int n = 0;
    c->Init(OneStep(&n));
    // The call that finishes the routine still returns true; false comes only from a call that
    // finds nothing left to run.
    EXPECT_TRUE(c->MoveNext());
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(c->IsDone());
    EXPECT_FALSE(c->MoveNext());
    // The same object can be given a new routine after finishing. An empty routine is done at
    // once, without a step.
    c->Init(StepRoutine());
    EXPECT_TRUE(c->IsDone());
    EXPECT_FALSE(c->MoveNext());
    c->Release();
}

TEST(ManualCoroutine, NestedRoutinesAdvanceInTheSameCall)
{
    std::vector<std::string> log;
    ManualCoroutine c;
    c.Init(Outer(&log));
    c.MoveNext();
    EXPECT_EQ(log, (std::vector<std::string>{"outer 1"}));
    c.MoveNext();  // the nested routine starts in this call
    EXPECT_EQ(log, (std::vector<std::string>{"outer 1", "inner 1"}));
    c.MoveNext();  // it finishes, and the outer one goes past its yield in the same call
    EXPECT_EQ(log, (std::vector<std::string>{"outer 1", "inner 1", "inner 2", "outer 2"}));
    EXPECT_TRUE(c.MoveNext());
    EXPECT_TRUE(c.IsDone());
    EXPECT_EQ(log.back(), "outer 3");
}

TEST(ManualCoroutine, WaitInstructionsHoldTheRoutine)
{
    std::vector<std::string> log;
    bool ready = false;
    ManualCoroutine c;
    c.Init(Waiting(&ready, &log));
    // The first call logs and reaches the wait; the next two find the condition false and leave
    // the routine where it is.
    c.MoveNext();
    c.MoveNext();
    c.MoveNext();
    EXPECT_EQ(log, (std::vector<std::string>{"before"}));
    ready = true;
    // The call that finds the condition true also resumes the routine, so no further call is
    // needed to finish it.
    c.MoveNext();
    EXPECT_EQ(log, (std::vector<std::string>{"before", "after"}));
    EXPECT_TRUE(c.IsDone());
}

TEST(Threading, DispatcherWorkersAndThreads)
{
    Threading::Dispatcher dispatcher;
    std::atomic<int> queued{0};
    std::thread producer([&] {
        for (int i = 0; i < 10; ++i) dispatcher.Dispatch([&] { ++queued; });
    });
    // All ten tasks are queued once the producer has been joined, so the count from ProcessTasks
    // is exact.
    producer.join();
    LogLines log;
    dispatcher.Dispatch([] { throw std::runtime_error("task failed"); });
    // The throwing task is counted as processed too, 10 + 1 = 11; its exception ends up in the log
    // and does not reach the caller.
    EXPECT_EQ(dispatcher.ProcessTasks(), 11);
    EXPECT_EQ(queued, 10);
    EXPECT_EQ(log.Count("task failed"), 1);

    std::atomic<int> done{0};
    {
        Threading::TaskDistributor pool("TaskDistributor", 3);
        pool.Start();
        for (int i = 0; i < 50; ++i) pool.Dispatch([&] { ++done; });
        // Disposing finishes the tasks still queued before it returns, so the count reaches 50
        // without a separate wait.
        pool.Dispose();
    }
    EXPECT_EQ(done, 50);

    std::atomic<bool> ran{false};
    Threading::ManagedThread action([&](Threading::ManagedThread&) { ran = true; });
    action.Start();
    // Waits for the thread to finish, so the flag can be checked straight away.
    action.Dispose();
    EXPECT_TRUE(ran);
    EXPECT_FALSE(action.IsAlive());

    int steps = 0;
    // The function type is spelled out because a lambda returning a routine also converts to a
    // function returning void, which would drop the routine without running its steps.
    Threading::ManagedThread routine(std::function<StepRoutine(Threading::ManagedThread&)>(
        [&](Threading::ManagedThread&) -> StepRoutine { return OneStep(&steps); }));
    routine.Start();
    routine.Dispose();
    EXPECT_EQ(steps, 1);
}

namespace {
struct ScreenSaverTest : enginetest::EngineTest {
    std::vector<ScreenSaverManager::SleepTimeout> writes;
    ScreenSaverManager* manager = nullptr;
    int owner = 0;
    void SetUp() override
    {
        enginetest::EngineTest::SetUp();
        // The writer is set on the class and captures this fixture. It goes in before the manager
        // exists, so a write during creation would be recorded too.
        ScreenSaverManager::SetSleepTimeoutWriter([this](ScreenSaverManager::SleepTimeout t) { writes.push_back(t); });
        ScreenSaverManager::SetFocusSource([] { return true; });
        manager = engine::GameObject::Create("Screen")->AddComponent<ScreenSaverManager>();
    }
    void TearDown() override
    {
        // The base teardown runs while the writer is still in place. Clearing it afterwards keeps
        // the class from holding a pointer to a fixture that is gone.
        enginetest::EngineTest::TearDown();
        ScreenSaverManager::SetSleepTimeoutWriter({});
        ScreenSaverManager::SetFocusSource({});
    }
};
}  // namespace

TEST_F(ScreenSaverTest, OwnersAndFocusDecide)
{
    using T = ScreenSaverManager::SleepTimeout;
    manager->SetDisabled(&owner, true);
    // Repeating the request for the same owner writes nothing, since the outcome has not changed.
    manager->SetDisabled(&owner, true);
    EXPECT_EQ(writes, (std::vector<T>{T::NeverSleep}));
    // Losing focus hands the screen back to the system setting although the owner is still
    // registered; regaining it restores the owner's wish.
    engine::Engine::SetApplicationFocus(false);
    EXPECT_EQ(writes.back(), T::SystemSetting);
    engine::Engine::SetApplicationFocus(true);
    EXPECT_EQ(writes.back(), T::NeverSleep);
    EXPECT_EQ(writes.size(), 3u);
    manager->SetDisabled(&owner, false);  // one removal suffices
    EXPECT_EQ(writes.back(), T::SystemSetting);

    // No owner is left at this point, so the switch alone keeps the screen awake while focused.
    manager->SetAlwaysDisableWhenInFocus(true);
    EXPECT_EQ(writes.back(), T::NeverSleep);
    manager->SetAlwaysDisableWhenInFocus(false);

    manager->SetEnabled(false);
    // Taken after disabling, so a write caused by disabling itself does not count.
    const std::size_t before = writes.size();
    manager->SetDisabled(&owner, true);  // stored while disabled
    EXPECT_EQ(writes.size(), before);
    // Enabling applies the request stored in the meantime.
    manager->SetEnabled(true);
    EXPECT_EQ(writes.back(), T::NeverSleep);
}
