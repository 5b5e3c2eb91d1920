// Tasks: C++20 coroutines that the frame loop resumes once per frame on the main thread.
//
//   engine::Task Blink(Light* light) {
//       co_await engine::WaitForSeconds(0.5f);
//       co_await engine::WaitUntil([&] { return ready; });
//       co_await sceneLoad;           // std::shared_ptr<AsyncOperation>
//       co_await Other();             // a nested task: runs inside this one
//   }
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/YieldInstruction.h"

namespace engine {

class Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : m_Handle(h) {}
    Task(Task&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
    Task& operator=(Task&& other) noexcept;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }

    bool IsValid() const { return static_cast<bool>(m_Handle); }
    // True when the body has returned (or failed), or the task is empty.
    bool IsDone() const { return !m_Handle || m_Handle.done(); }
    // True when what the task waits on no longer holds it back.
    bool IsReady() const { return IsReady(m_Handle); }
    // Runs the body up to its next wait (a nested task is stepped instead while it runs). A failure in
    // the body is logged and ends the task.
    void Step() { Step(m_Handle); }
    // Destroys the coroutine wherever it is suspended.
    void Reset();

    // The awaiter of a nested task: its first step runs at once; the outer task goes on when it ends.
    struct NestedAwaiter {
        Handle Child;
        bool await_ready() const noexcept { return false; }
        bool await_suspend(Handle outer);
        void await_resume() const noexcept {}
    };
    struct WaitAwaiter {
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle) const noexcept {}
        void await_resume() const noexcept {}
    };

    struct promise_type {
        std::shared_ptr<YieldInstruction> Wait;
        Handle Child;
        std::exception_ptr Error;

        ~promise_type();
        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { Error = std::current_exception(); }

        template <typename T>
        requires std::is_base_of_v<YieldInstruction, std::decay_t<T>> WaitAwaiter await_transform(T&& instruction)
        {
            Wait = std::make_shared<std::decay_t<T>>(std::forward<T>(instruction));
            return {};
        }
        template <typename T>
        requires std::is_base_of_v<YieldInstruction, T> WaitAwaiter
        await_transform(const std::shared_ptr<T>& instruction)
        {
            Wait = instruction;
            return {};
        }
        NestedAwaiter await_transform(Task&& nested) { return {std::exchange(nested.m_Handle, {})}; }
    };

private:
    static bool IsReady(Handle h);
    static void Step(Handle h);
    Handle m_Handle;
};

// Handle of a task started on a component; empty when the start failed.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(int id) : m_Id(id) {}
    bool IsValid() const { return m_Id != 0; }
    int GetId() const { return m_Id; }
    friend bool operator==(const Coroutine&, const Coroutine&) = default;

private:
    int m_Id = 0;
};

}  // namespace engine
