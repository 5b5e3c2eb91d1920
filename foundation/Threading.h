// The threading package behind the thread manager: a main-thread task queue that any thread fills,
// a pool of worker threads, and dedicated threads that run an action or a step routine.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "foundation/StepRoutine.h"

namespace Orvo::Threading {

// Tasks queued from any thread, run where ProcessTasks is called (the main thread, once per frame).
class Dispatcher {
public:
    void Dispatch(std::function<void()> task);
    // Runs the tasks queued before the call; a failing task is logged and the others still run.
    int ProcessTasks();
    int TaskCount() const;

private:
    mutable std::mutex m_lock;
    std::deque<std::function<void()>> m_tasks;
};

// A pool of worker threads that run queued tasks.
class TaskDistributor {
public:
    // workerCount 0 means one per processor.
    explicit TaskDistributor(std::string name, int workerCount = 0);
    ~TaskDistributor();
    TaskDistributor(const TaskDistributor&) = delete;
    TaskDistributor& operator=(const TaskDistributor&) = delete;

    void Start();
    void Dispatch(std::function<void()> task);
    // Lets the queued tasks finish, then stops the workers.
    void Dispose();
    const std::string& Name() const { return m_name; }
    int WorkerCount() const { return m_workerCount; }

private:
    void Work();

    std::string m_name;
    int m_workerCount;
    std::vector<std::thread> m_workers;
    std::mutex m_lock;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_tasks;
    bool m_stopping = false;
};

// A dedicated thread running an action once, or a step routine to its end; failures are logged.
class ManagedThread {
public:
    explicit ManagedThread(std::function<void(ManagedThread&)> action);
    explicit ManagedThread(std::function<StepRoutine(ManagedThread&)> routineFactory);
    ~ManagedThread();
    ManagedThread(const ManagedThread&) = delete;
    ManagedThread& operator=(const ManagedThread&) = delete;

    void Start();
    bool HasStarted() const { return m_thread.joinable() || m_finished; }
    // Whether the system thread exists and still runs.
    bool IsAlive() const { return m_thread.joinable() && !m_finished; }
    // Asks a routine thread to stop after its current step.
    void Abort() { m_abort = true; }
    bool ShouldStop() const { return m_abort; }
    // Waits for the thread to end.
    void Dispose();

private:
    void Run();

    std::function<void(ManagedThread&)> m_action;
    std::function<StepRoutine(ManagedThread&)> m_routineFactory;
    std::thread m_thread;
    std::atomic<bool> m_finished{false};
    std::atomic<bool> m_abort{false};
};

}  // namespace Orvo::Threading
