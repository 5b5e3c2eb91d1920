/*
 * Checks that work queued from another thread runs on the main thread during a frame step, and
 * that the manager keeps a list of its threads and drops ended ones in that same step. Destroying
 * the manager empties the list, and a duplicate manager gets neither queue nor workers.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "LogLines.h"
#include "engine/core/EngineFixture.h"
#include "foundation/ThreadManager.h"
#include "support/PumpUntil.h"

using namespace Orvo;

namespace {

struct ThreadManagerTest : enginetest::EngineTest {
    LogLines log;
};

void WaitFor(const std::function<bool()>& done)
{
    PumpUntil(
        done, [] {}, std::chrono::seconds(30));
}

// The yield separates the two increments, so a count of 2 means the routine was resumed after it.
Threading::StepRoutine Counting(std::atomic<int>* steps)
{
    ++*steps;
    co_yield nullptr;
    ++*steps;
}

}  // namespace

TEST_F(ThreadManagerTest, QueueRunsOnFrameAndEndedThreadsLeaveTheList)
{
    engine::GameObject* go = engine::GameObject::Create("Threads");
    auto* manager = go->AddComponent<ThreadManager>();
    ASSERT_EQ(ThreadManager::Instance(), manager);
    ASSERT_NE(manager->Dispatcher(), nullptr);
    ASSERT_NE(manager->TaskDistributor(), nullptr);
    EXPECT_EQ(manager->TaskDistributor()->Name(), "TaskDistributor");

    bool ranOnMain = false;
    // The join ensures the work is queued before the check below. The flag is still false then, so
    // queuing alone runs nothing.
    std::thread([&] { manager->Dispatcher()->Dispatch([&] { ranOnMain = ThreadManager::IsInMainThread(); }); }).join();
    EXPECT_FALSE(ranOnMain);
    Step();
    EXPECT_TRUE(ranOnMain);

    std::atomic<bool> release{false};
    std::atomic<int> steps{0};
    auto blocked = ThreadManager::CreateThread([&] { WaitFor([&] { return release.load(); }); });
    auto routine = ThreadManager::CreateThread([&] { return Counting(&steps); });
    // The last argument leaves the thread unstarted, yet it is registered like the others.
    auto withThread = ThreadManager::CreateThread([](ThreadManager::Thread&) {}, false);
    EXPECT_EQ(manager->RegisteredThreadCount(), 3u);
    EXPECT_FALSE(withThread->HasStarted());

    WaitFor([&] { return steps.load() == 2; });
    EXPECT_EQ(steps.load(), 2);
    // Reaching two steps does not yet mean the thread has ended, and the step below removes only
    // threads that are no longer alive.
    WaitFor([&] { return !routine->IsAlive(); });
    Step();  // the finished routine and the never-started thread leave; the blocked one stays
    EXPECT_EQ(manager->RegisteredThreadCount(), 1u);

    // Must precede the destruction, after which the blocked thread is expected to have ended; it
    // could not finish its wait otherwise.
    release = true;
    engine::Object::Destroy(go);
    EXPECT_EQ(manager->RegisteredThreadCount(), 0u);
    EXPECT_FALSE(blocked->IsAlive());
    EXPECT_TRUE(log.Has("[INFO][Threads] ThreadManager: destroyed"));
}

TEST_F(ThreadManagerTest, DuplicateMakesNoQueueButStillLogsDestroyed)
{
    engine::GameObject* first = engine::GameObject::Create("Threads");
    first->AddComponent<ThreadManager>();
    engine::GameObject* second = engine::GameObject::Create("Spare");
    log.lines.clear();
    auto* duplicate = second->AddComponent<ThreadManager>();
    EXPECT_EQ(duplicate->Dispatcher(), nullptr);
    EXPECT_EQ(duplicate->TaskDistributor(), nullptr);
    EXPECT_EQ(log.Count("ThreadManager: destroyed"), 1);
    EXPECT_EQ(log.Count("ThreadManager: already instanced -> destroying Spare"), 1);
    engine::Object::Destroy(first);
}
