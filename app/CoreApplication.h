// The root of the online layer: one component that lives from start-up to quit and survives scene changes;
// it makes the main-thread call queue and the key-value store when nobody did (and drops that store once the
// application has quit), owns the display preferences, hands out the notification centre, records the main
// thread, and starts routines for any thread. A second root destroys its own object when it wakes.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "app/EventManager.h"
#include "app/NotificationCenter.h"
#include "app/Preferences.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Task.h"

namespace CorvaneNet::Foundation {

class CoreApplication : public engine::MonoBehaviour {
public:
    CoreApplication();
    ~CoreApplication() override;

    // The live root; none (logged "Missing CoreApplication Instance") when there is none.
    static CoreApplication* Instance();
    // Main thread only.
    static bool HasInstance();
    // Safe from any thread.
    static bool IsMainThreadWithInstance();
    static bool IsQuitting() { return s_IsQuitting; }

    // Starts a routine from any thread, always on the main thread and with its waits kept: on the main thread
    // with a root it starts at once (its first step runs before this returns); from another thread it starts
    // at the next drain of the root's call queue; before any root exists it is held and started when the
    // root wakes. preferablyOnMainThread is kept for callers; no routine is run inline with its waits skipped.
    static void ExecuteCoroutine(engine::Task routine, bool preferablyOnMainThread);
    // Routines held until a root exists.
    static std::size_t HeldRoutineCount();

    // Safe from any thread.
    bool IsMainThread() const { return std::this_thread::get_id() == _mainThread.load(); }
    // The main-thread call queue (the application's, or the root's own).
    EventManager* GetEventManager() const { return EventManager::Instance(); }
    Preferences& GetPreferences() { return *m_Preferences; }
    // Made empty at the first read, then kept.
    NotificationCenter& GetNotificationCenter();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    void Initialize();
    void StartHeld();

    std::atomic<std::thread::id> _mainThread;
    std::unique_ptr<EventManager> m_EventManager;
    std::unique_ptr<Preferences> m_Preferences;
    std::unique_ptr<NotificationCenter> m_NotificationCenter;
    engine::EventToken m_QuitToken{};

    static std::atomic<CoreApplication*> s_Instance;
    static bool s_IsQuitting;
    static std::mutex s_HeldMutex;
    static std::vector<std::shared_ptr<engine::Task>> s_Held;
};

}  // namespace CorvaneNet::Foundation
