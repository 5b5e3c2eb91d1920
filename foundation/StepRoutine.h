// A step routine: a coroutine that yields after each step, and may yield a nested routine or a wait
// instruction (an asynchronous operation is one) for its runner to go through first.
//
//   Orvo::Threading::StepRoutine Count(int* n) {
//       ++*n;
//       co_yield nullptr;                          // one step
//       co_yield Inner(n);                         // a nested routine, run to its end first
//       co_yield engine::WaitUntil([] { return ready; });
//   }
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/YieldInstruction.h"

namespace Orvo::Threading {

class StepRoutine {
public:
    struct promise_type {
        std::shared_ptr<StepRoutine> Nested;
        std::shared_ptr<engine::YieldInstruction> Wait;

        StepRoutine get_return_object()
        {
            return StepRoutine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(std::nullptr_t) noexcept
        {
            Clear();
            return {};
        }
        std::suspend_always yield_value(StepRoutine&& nested)
        {
            Clear();
            Nested = std::make_shared<StepRoutine>(std::move(nested));
            return {};
        }
        template <typename T>
        requires std::is_base_of_v<engine::YieldInstruction, std::decay_t<T>> std::suspend_always yield_value(
            T&& instruction)
        {
            Clear();
            Wait = std::make_shared<std::decay_t<T>>(std::forward<T>(instruction));
            return {};
        }
        template <typename T>
        requires std::is_base_of_v<engine::YieldInstruction, T> std::suspend_always yield_value(
            const std::shared_ptr<T>& instruction)
        {
            Clear();
            Wait = instruction;
            return {};
        }
        void return_void() noexcept { Clear(); }
        void unhandled_exception() noexcept;
        void Clear()
        {
            Nested.reset();
            Wait.reset();
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    StepRoutine() = default;
    explicit StepRoutine(Handle h) : m_handle(h) {}
    StepRoutine(StepRoutine&& o) noexcept : m_handle(std::exchange(o.m_handle, {})) {}
    StepRoutine& operator=(StepRoutine&& o) noexcept
    {
        if (this != &o) {
            Destroy();
            m_handle = std::exchange(o.m_handle, {});
        }
        return *this;
    }
    StepRoutine(const StepRoutine&) = delete;
    StepRoutine& operator=(const StepRoutine&) = delete;
    ~StepRoutine() { Destroy(); }

    bool IsValid() const { return static_cast<bool>(m_handle); }
    bool IsDone() const { return !m_handle || m_handle.done(); }
    // Runs the body to its next yield; whether it has more steps. A failure is logged and ends it.
    bool MoveNext()
    {
        if (IsDone()) return false;
        m_handle.resume();
        return !m_handle.done();
    }
    // What the last step yielded.
    const std::shared_ptr<StepRoutine>& CurrentNested() const { return m_handle.promise().Nested; }
    const std::shared_ptr<engine::YieldInstruction>& CurrentWait() const { return m_handle.promise().Wait; }

private:
    void Destroy()
    {
        if (m_handle) m_handle.destroy();
        m_handle = {};
    }
    Handle m_handle;
};

}  // namespace Orvo::Threading
