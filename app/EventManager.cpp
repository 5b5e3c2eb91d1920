/*
 * Calls from any thread are collected in a locked queue and run in order by the thread that drains
 * it. The drain moves them to a second queue under the lock and runs them outside it, so a call
 * can queue further calls, which wait for the next drain. A separate lock guards the pointer to
 * the current manager.
 */
#include "app/EventManager.h"

#include <exception>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "foundation/Log.h"

namespace CorvaneNet::Foundation {

namespace {
std::mutex s_instanceLock;
EventManager* s_instance = nullptr;
}  // namespace

EventManager::EventManager()
{
    std::lock_guard<std::mutex> lock(s_instanceLock);
    if (!s_instance) s_instance = this;
}

EventManager::~EventManager()
{
    // The hook captures this, so it has to go before the object does.
    DetachFromFrameLoop();
    std::lock_guard<std::mutex> lock(s_instanceLock);
    if (s_instance == this) s_instance = nullptr;
}

void EventManager::AttachToFrameLoop()
{
    if (m_FrameHook) return;
    m_FrameHook = engine::Engine::AddHook(engine::LoopPhase::Update, [this] { Update(); });
}

void EventManager::DetachFromFrameLoop()
{
    if (!m_FrameHook) return;
    engine::Engine::RemoveHook(engine::LoopPhase::Update, *m_FrameHook);
    m_FrameHook.reset();
}

EventManager* EventManager::Instance()
{
    std::lock_guard<std::mutex> lock(s_instanceLock);
    return s_instance;
}

bool EventManager::QueueOnInstance(std::function<void()> action)
{
    // Held until the call is queued, so the manager cannot finish its destructor in between. The
    // order is instance lock, then queue lock; Append takes only the second.
    std::lock_guard<std::mutex> lock(s_instanceLock);
    if (!s_instance) return false;
    s_instance->QueueEvent(std::move(action));
    return true;
}

void EventManager::QueueEvent(std::function<void()> action)
{
    if (!action) return;
    std::string name = action.target_type().name();
    Append(Entry{std::move(action), std::move(name), {}});
}

void EventManager::Append(Entry entry)
{
    std::lock_guard<std::mutex> lock(_queueLock);
    _queuedEvents.push_back(std::move(entry));
}

std::size_t EventManager::PendingCount() const
{
    std::lock_guard<std::mutex> lock(_queueLock);
    return _queuedEvents.size() + _executingEvents.size();
}

void EventManager::Update()
{
    {
        std::lock_guard<std::mutex> lock(_queueLock);
        while (!_queuedEvents.empty()) {
            _executingEvents.push_back(std::move(_queuedEvents.front()));
            _queuedEvents.pop_front();
        }
    }
    while (!_executingEvents.empty()) {
        Entry entry = std::move(_executingEvents.front());
        // The entry leaves the queue before it runs, so a call that throws is not retried. If A
        // throws while B and C wait and D is queued later, the next drain runs B, C, D.
        _executingEvents.pop_front();
        try {
            entry.Call();
        } catch (const std::exception& e) {
            Orvo::Log::Error("There was an error when calling " + entry.MethodName + "(" + entry.ArgumentsDescription +
                                 ") :\n" + e.what() + "\n" + engine::Debug::CaptureStackTrace(),
                             Orvo::GameLogTags::Events);
            throw;
        }
    }
}

}  // namespace CorvaneNet::Foundation
