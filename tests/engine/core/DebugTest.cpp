/*
 * Four worker threads log while the main thread adds and drops subscribers, to show that neither
 * event loses a line. The threaded event counts lines on whichever thread logs them; the
 * main-thread event holds worker lines back until FlushPending.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/core/Debug.h"

using namespace engine;

TEST(DebugTest, LinesFromThreadsReachBothEventsWhileSubscribersComeAndGo)
{
    // mainLines is a plain vector without a lock, so its subscriber must run on this thread alone;
    // the counter next to it is atomic because the workers raise it themselves.
    Debug::SetMainThread();
    std::atomic<int> threaded{0};
    std::vector<std::string> mainLines;
    auto t1 = Debug::LogMessageReceivedThreaded().Subscribe(
        [&](const std::string&, const std::string&, LogType) { ++threaded; });
    auto t2 = Debug::LogMessageReceived().Subscribe(
        [&](const std::string& text, const std::string&, LogType) { mainLines.push_back(text); });

    constexpr int kThreads = 4, kLines = 200;
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t)
        workers.emplace_back([] {
            for (int i = 0; i < kLines; ++i) Debug::Log("worker line");
        });
    // Subscriptions change on the main thread while the workers log.
    for (int i = 0; i < 200; ++i) {
        auto token =
            Debug::LogMessageReceivedThreaded().Subscribe([](const std::string&, const std::string&, LogType) {});
        Debug::LogMessageReceivedThreaded().Unsubscribe(token);
    }
    for (auto& w : workers) w.join();
    EXPECT_EQ(threaded.load(), kThreads * kLines);
    EXPECT_TRUE(mainLines.empty());  // not delivered on the main thread until flushed
    Debug::Log("main line");
    EXPECT_EQ(mainLines.size(), 1u);
    Debug::FlushPending();
    // 1 + 4 * 200 = 801: the flush adds the 800 waiting worker lines to the main one.
    EXPECT_EQ(mainLines.size(), 1u + kThreads * kLines);
    Debug::LogMessageReceivedThreaded().Unsubscribe(t1);
    Debug::LogMessageReceived().Unsubscribe(t2);
}
