/*
 * Runs blocking work on a new detached std::thread for each Start, while the task polls a shared
 * flag once a frame. The thread sets the flag after its catch block, so a logged failure ends the
 * task as well.
 */
#include "app/AsyncCoroutine.h"

#include <atomic>
#include <exception>
#include <memory>
#include <thread>

#include "engine/core/YieldInstruction.h"
#include "foundation/Log.h"

namespace CorvaneNet::Foundation {

void AsyncCoroutine::RecursivelyMoveNext(engine::Task& task)
{
    while (!task.IsDone()) task.Step();
}

engine::Task AsyncCoroutine::Start(std::function<void()> work, std::string)
{
    // Owned by both the thread and the task, so the flag stays valid whichever ends first.
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::thread([work = std::move(work), done] {
        try {
            if (work) work();
        } catch (const std::exception& e) {
            Orvo::Log::LogException({"AsyncCoroutine", "std::exception", e.what(), "", "", ""}, Orvo::LogTags::Code,
                                    nullptr, Orvo::Log::Verbosity::FATAL);
        }
        *done = true;
    }).detach();
    co_await engine::WaitForFrame{};
    while (!*done) co_await engine::WaitForFrame{};
}

}  // namespace CorvaneNet::Foundation
