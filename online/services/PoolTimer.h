// A repeating timer whose callback runs on its own pool thread.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace CorvaneNet::Utils {

class PoolTimer {
public:
    PoolTimer(std::chrono::milliseconds period, std::function<void()> callback);
    ~PoolTimer();
    PoolTimer(const PoolTimer&) = delete;
    PoolTimer& operator=(const PoolTimer&) = delete;

    // Starting a running timer changes nothing.
    void Start();
    // Waits for a running callback to end; must not be called from the callback.
    void Stop();
    bool IsRunning() const;

private:
    void Run();

    std::chrono::milliseconds m_Period;
    std::function<void()> m_Callback;
    mutable std::mutex m_Lock;
    std::condition_variable m_Wake;
    bool m_Running = false;
    std::thread m_Thread;
};

}  // namespace CorvaneNet::Utils
