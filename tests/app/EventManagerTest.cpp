/*
 * Exercises a queue that takes calls from any thread and runs them on the thread that drains it.
 * QueueEvent only stores a call with its arguments; Update, called directly or by the frame loop,
 * runs what was stored before that drain began. The tests pin down order, deferral, exceptions and
 * the lifetime of the static instance.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "app/EventManager.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

using CorvaneNet::Foundation::EventManager;

TEST(EventManager, RunsOnDrainInOrderAndDefersCallsQueuedByCalls)
{
    EventManager manager;
    std::vector<std::string> calls;
    manager.QueueEvent([&] {
        calls.push_back("a");
        manager.QueueEvent([&] { calls.push_back("later"); });
    });
    manager.QueueEvent(std::function<void(int)>([&](int v) { calls.push_back("b" + std::to_string(v)); }), 7);
    manager.QueueEvent(
        std::function<void(std::string, int)>([&](std::string s, int v) { calls.push_back(s + std::to_string(v)); }),
        std::string("c"), 3);
    manager.QueueEvent(std::function<void()>());  // ignored
    EXPECT_TRUE(calls.empty());
    // Three, not four: the empty function was dropped, and "later" is not queued until the first
    // call runs.
    EXPECT_EQ(manager.PendingCount(), 3u);
    manager.Update();
    // "later" was queued during this drain, so it has to wait for the next one; otherwise a call
    // that requeues itself could keep Update from returning.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b7", "c3"}));
    manager.Update();
    EXPECT_EQ(calls.back(), "later");
    EXPECT_EQ(manager.PendingCount(), 0u);
}

TEST(EventManager, CallsFromManyThreadsRunOnceEach)
{
    EventManager manager;
    std::vector<int> seen;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            // t and i are copied because the call runs long after the loop has moved on. The
            // vector needs no lock, since the calls that push to it run in Update on the test's
            // own thread.
            for (int i = 0; i < 100; ++i) manager.QueueEvent([&seen, t, i] { seen.push_back(t * 1000 + i); });
        });
    for (auto& th : threads) th.join();
    manager.Update();
    ASSERT_EQ(seen.size(), 400u);
    // Each producer's calls keep their order.
    for (int t = 0; t < 4; ++t) {
        // The value encodes its producer: 2037 is call 37 of thread 2, so v / 1000 picks the
        // thread and v % 1000 must keep rising.
        int last = -1;
        for (int v : seen)
            if (v / 1000 == t) {
                EXPECT_GT(v % 1000, last);
                last = v % 1000;
            }
    }
}

TEST(EventManager, FailingCallIsReportedAndTheRestRunNextDrain)
{
    EventManager manager;
    std::vector<std::string> lines;
    auto token = engine::Debug::LogMessageReceivedThreaded().Subscribe(
        [&](const std::string& text, const std::string&, engine::LogType) { lines.push_back(text); });
    std::vector<int> calls;
    manager.QueueEvent([&] { calls.push_back(1); });
    manager.QueueEvent(
        std::function<void(int, std::string)>([](int, std::string) { throw std::runtime_error("boom"); }), 5,
        std::string("five"));
    manager.QueueEvent([&] { calls.push_back(3); });
    EXPECT_THROW(manager.Update(), std::runtime_error);
    // The exception ends the drain after call 1. The failed call is gone, but call 3 stays queued
    // ahead of call 4.
    EXPECT_EQ(calls, std::vector<int>{1});
    manager.QueueEvent([&] { calls.push_back(4); });
    manager.Update();
    EXPECT_EQ(calls, (std::vector<int>{1, 3, 4}));
    engine::Debug::LogMessageReceivedThreaded().Unsubscribe(token);
    bool reported = false;
    for (auto& l : lines)
        if (l.find("There was an error when calling") != std::string::npos && l.find("boom") != std::string::npos &&
            l.find("5(") != std::string::npos && l.find("five(") != std::string::npos)
            reported = true;
    EXPECT_TRUE(reported);
}

TEST(EventManager, InstanceQueueingFromAnyThread)
{
    // With no manager alive the call is refused and false is returned.
    EXPECT_FALSE(EventManager::QueueOnInstance([] {}));
    {
        EventManager manager;
        EXPECT_EQ(EventManager::Instance(), &manager);
        bool ran = false;
        std::thread([&] { EXPECT_TRUE(EventManager::QueueOnInstance([&] { ran = true; })); }).join();
        manager.Update();
        EXPECT_TRUE(ran);
    }
    EXPECT_EQ(EventManager::Instance(), nullptr);
}

TEST(EventManager, DrainsFromTheFrameLoopOnceAttached)
{
    engine::HeadlessDriver driver(0.1);
    int ran = 0;
    {
        EventManager manager;
        manager.AttachToFrameLoop();
        manager.QueueEvent([&] { ++ran; });
        driver.Step();
        EXPECT_EQ(ran, 1);
        manager.DetachFromFrameLoop();
        manager.QueueEvent([&] { ++ran; });
        driver.Step();
        EXPECT_EQ(ran, 1);
        // Attached again on purpose, so that destruction happens while the manager is still in the
        // loop.
        manager.AttachToFrameLoop();
    }
    driver.Step();  // the destroyed manager left the loop
    EXPECT_EQ(ran, 1);
}
