/*
 * Runs work in three ways: on whichever thread calls ProcessTasks, on a pool of waiting workers,
 * or on a dedicated thread. Each path goes through RunGuarded, because an exception leaving a
 * std::thread function would end the process. The two queues are shared under their own locks, and
 * no task runs while a lock is held.
 */
#include "foundation/Threading.h"

#include <exception>

#include "engine/core/Debug.h"
#include "foundation/Log.h"
#include "foundation/ManualCoroutine.h"

namespace Orvo::Threading {

namespace {
void RunGuarded(const std::function<void()>& task, const char* where)
{
    try {
        task();
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string(where) + ": " + e.what());
    } catch (...) {
        engine::Debug::LogError(std::string(where) + ": unknown failure");
    }
}
}  // namespace

void Dispatcher::Dispatch(std::function<void()> task)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_tasks.push_back(std::move(task));
}

int Dispatcher::ProcessTasks()
{
    std::deque<std::function<void()>> tasks;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        // Taking the whole queue lets a task call Dispatch without deadlocking on m_lock; what it
        // adds waits for the next call.
        tasks.swap(m_tasks);
    }
    for (auto& task : tasks) RunGuarded(task, "Dispatcher");
    return static_cast<int>(tasks.size());
}

int Dispatcher::TaskCount() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return static_cast<int>(m_tasks.size());
}

// hardware_concurrency may return 0 when the count is unknown, so at least one worker is kept.
TaskDistributor::TaskDistributor(std::string name, int workerCount)
    : m_name(std::move(name)),
      m_workerCount(workerCount > 0 ? workerCount : std::max(1, static_cast<int>(std::thread::hardware_concurrency())))
{}

TaskDistributor::~TaskDistributor() { Dispose(); }

void TaskDistributor::Start()
{
    // Dispose empties m_workers, so the pool can be started again afterwards. Tasks dispatched
    // before Start wait in the queue.
    if (!m_workers.empty()) return;
    m_stopping = false;
    for (int i = 0; i < m_workerCount; ++i) m_workers.emplace_back([this] { Work(); });
}

void TaskDistributor::Dispatch(std::function<void()> task)
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_tasks.push_back(std::move(task));
    }
    m_wake.notify_one();
}

void TaskDistributor::Work()
{
    while (true) {
        std::function<void()> task;
        {
            std::unique_lock<std::mutex> lock(m_lock);
            m_wake.wait(lock, [this] { return m_stopping || !m_tasks.empty(); });
            // Waking with an empty queue can only mean stopping. With three tasks queued when
            // Dispose is called, the workers run all three before they return.
            if (m_tasks.empty()) return;
            task = std::move(m_tasks.front());
            m_tasks.pop_front();
        }
        RunGuarded(task, m_name.c_str());
    }
}

void TaskDistributor::Dispose()
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        // Set under the lock so that a worker cannot test the old value and then go to sleep past
        // the notification.
        m_stopping = true;
    }
    m_wake.notify_all();
    // Must not be reached from one of the pool's own tasks, since a thread cannot join itself.
    for (std::thread& w : m_workers)
        if (w.joinable()) w.join();
    m_workers.clear();
}

ManagedThread::ManagedThread(std::function<void(ManagedThread&)> action) : m_action(std::move(action)) {}
ManagedThread::ManagedThread(std::function<StepRoutine(ManagedThread&)> routineFactory)
    : m_routineFactory(std::move(routineFactory))
{}

ManagedThread::~ManagedThread() { Dispose(); }

void ManagedThread::Start()
{
    // One run per object: m_finished still blocks a restart after the thread has been joined.
    if (HasStarted()) return;
    m_thread = std::thread([this] { Run(); });
}

void ManagedThread::Run()
{
    if (m_action) {
        RunGuarded([this] { m_action(*this); }, "Thread");
    } else if (m_routineFactory) {
        RunGuarded(
            [this] {
                // The abort flag is read before each step, so a running step is never cut short.
                ManualCoroutine runner;
                runner.Init(m_routineFactory(*this));
                while (!m_abort && runner.MoveNext() && !runner.IsDone()) std::this_thread::yield();
            },
            "Thread");
    }
    // Reached after a failure too, since RunGuarded catches it. The thread stays joinable, so
    // Dispose is still needed.
    m_finished = true;
}

void ManagedThread::Dispose()
{
    if (m_thread.joinable()) {
        // Called from the thread itself, Dispose detaches instead of waiting, as joining itself
        // would fail.
        if (m_thread.get_id() == std::this_thread::get_id()) m_thread.detach();
        else m_thread.join();
    }
}

}  // namespace Orvo::Threading
