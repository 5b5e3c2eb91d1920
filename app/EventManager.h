// The main-thread call queue: any thread hands in a call, the main thread runs the calls once per frame in order.
#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

namespace CorvaneNet::Foundation {

class EventManager {
public:
    EventManager();
    ~EventManager();
    EventManager(const EventManager&) = delete;
    EventManager& operator=(const EventManager&) = delete;

    // The manager of the online root; set when the first manager is made, cleared when it goes.
    static EventManager* Instance();

    // Callable from any thread; the call runs at the next drain on the main thread. An empty callable is ignored.
    void QueueEvent(std::function<void()> action);
    template <typename T>
    void QueueEvent(std::function<void(T)> action, T value)
    {
        if (!action) return;
        Append(Entry{[action = std::move(action), value]() { action(value); }, action.target_type().name(), {}});
    }
    template <typename T1, typename T2>
    void QueueEvent(std::function<void(T1, T2)> action, T1 value1, T2 value2)
    {
        if (!action) return;
        std::string description = DescribeValue(value1) + DescribeValue(value2);
        Append(Entry{[action = std::move(action), value1, value2]() { action(value1, value2); },
                     action.target_type().name(), std::move(description)});
    }

    // Queues on the current instance from any thread; false (and nothing queued) when there is none.
    static bool QueueOnInstance(std::function<void()> action);

    // The per-frame drain; main thread only. A call that throws is reported and its exception passes on;
    // the calls still waiting then run at the next drain, first.
    void Update();

    // Drains once per frame from the engine's Update phase until detached or destroyed.
    void AttachToFrameLoop();
    void DetachFromFrameLoop();

    // Calls waiting for a drain (queued and left over).
    std::size_t PendingCount() const;

private:
    struct Entry {
        std::function<void()> Call;
        std::string MethodName;
        std::string ArgumentsDescription;
    };
    void Append(Entry entry);

    template <typename T>
    static std::string DescribeValue(const T& value)
    {
        return TextOf(value) + "(" + typeid(T).name() + "), ";
    }
    template <typename T>
    static std::string TextOf(const T& value)
    {
        if constexpr (std::is_arithmetic_v<T>) return std::to_string(value);
        else if constexpr (std::is_convertible_v<T, std::string>) return std::string(value);
        else return "?";
    }

    std::optional<std::uint64_t> m_FrameHook;
    mutable std::mutex _queueLock;
    std::deque<Entry> _queuedEvents;
    std::deque<Entry> _executingEvents;
};

}  // namespace CorvaneNet::Foundation
