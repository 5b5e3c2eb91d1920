/*
 * Tells the main thread from the others by small per-thread numbers and keeps the live instance's
 * queue, pool and thread list going. Update drains the main-thread queue and then drops threads
 * that have ended. The list has no lock, so creating threads, Update and OnDestroy belong on one
 * thread.
 */
#include "foundation/ThreadManager.h"

#include "foundation/Format.h"
#include "foundation/Log.h"

namespace Orvo {
namespace {
std::atomic<int> g_NextThreadNumber{1};
// A small per-process number for each thread that asks; 0 is never given out.
int CurrentThreadNumber()
{
    // Initialised once in each thread, on its first call, so the number stays the same for that
    // thread's life.
    thread_local int number = g_NextThreadNumber++;
    return number;
}
}  // namespace

std::atomic<int> ThreadManager::s_mainThreadId{0};

void ThreadManager::Initialize() { s_mainThreadId = CurrentThreadNumber(); }

bool ThreadManager::IsInMainThread()
{
    int main = s_mainThreadId.load();
    // Until Initialize has run the stored number is 0, and the answer is false on every thread.
    return main != 0 && main == CurrentThreadNumber();
}

void ThreadManager::Awake()
{
    Singleton<ThreadManager>::Awake();
    if (Instance() != this) return;
    m_dispatcher = std::make_unique<Threading::Dispatcher>();
    m_taskDistributor = std::make_unique<Threading::TaskDistributor>("TaskDistributor");
    m_taskDistributor->Start();
    SetEnabled(true);
}

void ThreadManager::Update()
{
    if (m_dispatcher) m_dispatcher->ProcessTasks();
    for (std::size_t i = 0; i < m_registeredThreads.size();) {
        auto& thread = m_registeredThreads[i];
        if (!thread || !thread->IsAlive()) {
            if (thread) thread->Dispose();
            // The next thread moves into slot i, so i must not advance here.
            m_registeredThreads.erase(m_registeredThreads.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

void ThreadManager::OnDestroy()
{
    Singleton<ThreadManager>::OnDestroy();
    // Dispose joins, so destruction blocks until the threads' work has ended. Tasks left in the
    // main-thread queue are then discarded unrun, while the pool still finishes its own.
    for (auto& thread : m_registeredThreads)
        if (thread) thread->Dispose();
    m_registeredThreads.clear();
    m_dispatcher.reset();
    if (m_taskDistributor) m_taskDistributor->Dispose();
    m_taskDistributor.reset();
    Log::Info(Format("{0}: destroyed", "ThreadManager"), LogTags::Default, this);
}

void ThreadManager::Register(const std::shared_ptr<Thread>& thread)
{
    ThreadManager* manager = Instance();
    if (!manager) return;
    for (const auto& t : manager->m_registeredThreads)
        if (t == thread) return;
    manager->m_registeredThreads.push_back(thread);
}

}  // namespace Orvo
