#include "online/services/PoolTimer.h"

namespace CorvaneNet::Utils {

PoolTimer::PoolTimer(std::chrono::milliseconds period, std::function<void()> callback)
    : m_Period(period.count() > 0 ? period : std::chrono::milliseconds(1)), m_Callback(std::move(callback))
{}

PoolTimer::~PoolTimer() { Stop(); }

void PoolTimer::Start()
{
    std::lock_guard<std::mutex> lock(m_Lock);
    if (m_Running) return;
    if (m_Thread.joinable()) m_Thread.join();
    m_Running = true;
    m_Thread = std::thread([this] { Run(); });
}

void PoolTimer::Stop()
{
    std::thread thread;
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        m_Running = false;
        thread = std::move(m_Thread);
    }
    m_Wake.notify_all();
    if (thread.joinable() && thread.get_id() != std::this_thread::get_id()) thread.join();
    else if (thread.joinable()) thread.detach();
}

bool PoolTimer::IsRunning() const
{
    std::lock_guard<std::mutex> lock(m_Lock);
    return m_Running;
}

void PoolTimer::Run()
{
    auto next = std::chrono::steady_clock::now() + m_Period;
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(m_Lock);
            if (m_Wake.wait_until(lock, next, [this] { return !m_Running; })) return;
        }
        m_Callback();
        next += m_Period;
        const auto now = std::chrono::steady_clock::now();
        if (next < now) next = now + m_Period;
    }
}

}  // namespace CorvaneNet::Utils
