// Knows the main thread, and fronts the threading package: a main-thread task queue, a worker pool and
// dedicated threads created through it.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/Singleton.h"
#include "foundation/Threading.h"

namespace Orvo {

class ThreadManager : public Singleton<ThreadManager> {
public:
    using Thread = Threading::ManagedThread;

    // Records the calling thread as the main thread; run once at start, before the first scene loads.
    static void Initialize();
    static bool IsInMainThread();

    // The task queue and worker pool of the live instance; null on a duplicate or after destruction.
    Threading::Dispatcher* Dispatcher() const { return m_dispatcher.get(); }
    Threading::TaskDistributor* TaskDistributor() const { return m_taskDistributor.get(); }
    std::size_t RegisteredThreadCount() const { return m_registeredThreads.size(); }

    // Creates a thread running work, which is an action taking the thread or nothing, or a step-routine
    // factory taking the thread or nothing. The thread is registered with the live manager, if any.
    template <typename Work>
    static std::shared_ptr<Thread> CreateThread(Work work, bool autoStartThread = true)
    {
        std::shared_ptr<Thread> thread;
        if constexpr (std::is_invocable_v<Work&, Thread&>) {
            using Result = std::invoke_result_t<Work&, Thread&>;
            if constexpr (std::is_same_v<Result, Threading::StepRoutine>)
                thread = std::make_shared<Thread>(std::function<Threading::StepRoutine(Thread&)>(std::move(work)));
            else
                thread = std::make_shared<Thread>(
                    std::function<void(Thread&)>([w = std::move(work)](Thread& t) mutable { w(t); }));
        } else {
            static_assert(std::is_invocable_v<Work&>, "CreateThread takes an action or a routine factory");
            using Result = std::invoke_result_t<Work&>;
            if constexpr (std::is_same_v<Result, Threading::StepRoutine>)
                thread = std::make_shared<Thread>(std::function<Threading::StepRoutine(Thread&)>(
                    [w = std::move(work)](Thread&) mutable { return w(); }));
            else
                thread = std::make_shared<Thread>(
                    std::function<void(Thread&)>([w = std::move(work)](Thread&) mutable { w(); }));
        }
        Register(thread);
        if (autoStartThread) thread->Start();
        return thread;
    }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static void Register(const std::shared_ptr<Thread>& thread);

    static std::atomic<int> s_mainThreadId;
    std::unique_ptr<Threading::Dispatcher> m_dispatcher;
    std::unique_ptr<Threading::TaskDistributor> m_taskDistributor;
    std::vector<std::shared_ptr<Thread>> m_registeredThreads;
};

}  // namespace Orvo
