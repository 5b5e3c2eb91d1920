/*
 * Checks that a coroutine can be run to its end in one call, and that work handed to a thread pool
 * finishes the task waiting for it even when the work throws. The first test needs no engine; the
 * second steps a headless driver until the waiting task sets its flag.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "app/AsyncCoroutine.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/YieldInstruction.h"
#include "support/PumpUntil.h"

using CorvaneNet::Foundation::AsyncCoroutine;

namespace {
engine::Task Nested(std::vector<std::string>& trace)
{
    trace.push_back("nested");
    // Long enough that the test can only finish promptly if waits are skipped rather than served.
    co_await engine::WaitForSeconds(100.f);
    trace.push_back("nested end");
}
engine::Task Outer(std::vector<std::string>& trace)
{
    trace.push_back("outer");
    co_await Nested(trace);
    co_await engine::WaitForSeconds(1.f);
    trace.push_back("outer end");
}
struct Host : engine::MonoBehaviour {};

// The flag is set after the wait, in the coroutine, so it also turns true when the work throws. It
// is held by reference and must outlive the task.
engine::Task WaitFor(std::function<void()> work, bool& finished)
{
    co_await AsyncCoroutine::Start(std::move(work));
    finished = true;
}

// The time limit ends the loop if the flag is never set, and the caller's expectation then fails.
void StepUntil(engine::HeadlessDriver& driver, const bool& flag)
{
    PumpUntil([&] { return flag; }, [&] { driver.Step(); }, std::chrono::seconds(30));
}
}  // namespace

TEST(AsyncCoroutine, RunsToItsEndWithoutWaiting)
{
    std::vector<std::string> trace;
    engine::Task task = Outer(trace);
    AsyncCoroutine::RecursivelyMoveNext(task);
    EXPECT_TRUE(task.IsDone());
    EXPECT_EQ(trace, (std::vector<std::string>{"outer", "nested", "nested end", "outer end"}));
}

TEST(AsyncCoroutine, PoolWorkEndsTheTaskAFrameLaterAndFailuresAreLogged)
{
    engine::HeadlessDriver driver(0.1);
    auto* host = engine::GameObject::Create("Host")->AddComponent<Host>();
    std::atomic<bool> ran{false};
    bool finished = false;
    host->StartCoroutine(WaitFor([&] { ran = true; }, finished));
    StepUntil(driver, finished);
    EXPECT_TRUE(ran);
    EXPECT_TRUE(finished);

    std::vector<std::string> lines;
    std::mutex lock;
    auto token = engine::Debug::LogMessageReceivedThreaded().Subscribe(
        [&](const std::string& text, const std::string&, engine::LogType) {
            // The message may arrive on a pool thread, so the list is locked while it grows.
            std::lock_guard<std::mutex> guard(lock);
            lines.push_back(text);
        });
    bool failedFinished = false;
    host->StartCoroutine(WaitFor([] { throw std::runtime_error("pool work failed"); }, failedFinished));
    StepUntil(driver, failedFinished);
    engine::Debug::LogMessageReceivedThreaded().Unsubscribe(token);
    EXPECT_TRUE(failedFinished);
    bool logged = false;
    for (auto& l : lines)
        if (l.find("pool work failed") != std::string::npos && l.find("FATAL") != std::string::npos) logged = true;
    EXPECT_TRUE(logged);
}
