// The root of the online layer: one component that lives from start-up to quit and survives scene changes;
// it makes the main-thread call queue and the key-value store when nobody did (and drops that store once the
// application has quit), owns the display preferences, hands out the notification centre, records the main
// thread, and starts routines for any thread. A second root destroys its own object when it wakes.
//
// When it wakes it looks up, in a fixed order, the services its template put beside it (an error line
// "Missing <name> component" for each one absent; some it adds instead), checks that the online parameters are
// set (an argument error otherwise, and the later steps are skipped), and falls back to the default status data
// and interface skin when none is given. The online layer sits above this one: its services are looked up and
// handed out by type through the look-ups and the service table the template fills, never named here.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <mutex>
#include <thread>
#include <vector>

#include "app/CoreApplicationData.h"
#include "app/EventManager.h"
#include "app/NotificationCenter.h"
#include "app/Preferences.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Task.h"

namespace CorvaneNet::Foundation {

class CoreApplication : public engine::MonoBehaviour {
public:
    // One service of the template, looked up on the root's object when the root wakes. Without Find the entry
    // only names a service; without Add a service not found is logged missing.
    struct ServiceLookup {
        std::string Name;
        std::function<bool(engine::GameObject&)> Find;
        std::function<void(engine::GameObject&)> Add;
    };
    // The stages of the start, in their order: the delegate, the scene switch and the call queue; the keyboard
    // navigation and its focus layer (added when missing); analytics, avatars and the hub's launcher; the store
    // manager (after the parameters' check); the services made from the parameters.
    enum class Stage { Core, Navigation, Services, Platform, Online, Count };

    static constexpr const char* kNetworkParametersError = "NetworkParameters must be set for CoreApplication to work";
    // The distribution channel this build reports, by its name in the web services' channel list.
    static constexpr const char* kChannel = "googleplay";

    CoreApplication();
    ~CoreApplication() override;

    // The live root; none (logged "Missing CoreApplication Instance") when there is none.
    static CoreApplication* Instance();
    // The online layer's version, as the account page and the start-up log show it.
    static constexpr const char* SdkVersion() { return "5.2.0"; }
    // Main thread only.
    static bool HasInstance();
    // Safe from any thread.
    static bool IsMainThreadWithInstance();
    static bool IsQuitting() { return s_IsQuitting; }

    // Starts a routine from any thread: on the main thread with a root it starts at once with its waits kept
    // (its first step runs before this returns); from another thread with preferablyOnMainThread it starts on
    // the main thread at the next drain of the root's call queue; otherwise (no root, or another thread without
    // preferablyOnMainThread) it runs to its end on the calling thread, its waits skipped.
    static void ExecuteCoroutine(engine::Task routine, bool preferablyOnMainThread);
    // Routines queued for the main thread that found no root there, held until a root wakes.
    static std::size_t HeldRoutineCount();

    // Safe from any thread.
    bool IsMainThread() const { return std::this_thread::get_id() == _mainThread.load(); }
    // The main-thread call queue (the application's, or the root's own).
    EventManager* GetEventManager() const { return EventManager::Instance(); }
    Preferences& GetPreferences() { return *m_Preferences; }
    // Made empty at the first read, then kept.
    NotificationCenter& GetNotificationCenter();

    // The distribution channel, by name (kChannel on every platform).
    std::string Channel() const { return kChannel; }

    // The template, set before the root wakes (build its object inactive, then activate it).
    bool UseScalableServer = true;
    // The online parameters (the online layer's record); required.
    std::shared_ptr<void> NetworkParameters;
    // The status monitor's settings; none: a copy of the default asset.
    std::optional<CoreApplicationData> Data;
    // The interface kit's pop-up templates (the kit's record); none: a copy of the resource named below.
    std::shared_ptr<void> InterfaceSkin;
    // The online layer's languages, by their codes.
    std::vector<std::string> supportedLanguages{"en_US"};
    // What each stage looks up or makes, in order; makers of the online stage run only with the parameters set,
    // and the game-server manager's only when UseScalableServer.
    std::vector<ServiceLookup> Lookups[static_cast<int>(Stage::Count)];
    // Copies of the named resources, for the fall-backs ("InterfaceDefaultSkin").
    static std::unordered_map<std::string, std::function<std::shared_ptr<void>()>>& Resources();

    // Called at the root's first frame, after the main thread is recorded; at once when that frame has passed
    // (the online localization's set-up, which reads the language from the store).
    void AtFirstFrame(std::function<void()> call);
    bool HadFirstFrame() const { return m_HadFirstFrame; }

    // The services, by type: registered by whoever makes them (the template's makers, the online session), read
    // by anyone through the root. None when none was registered.
    template <typename T>
    void SetService(T* service)
    {
        if (service) m_Services[std::type_index(typeid(T))] = service;
        else m_Services.erase(std::type_index(typeid(T)));
    }
    template <typename T>
    T* Service() const
    {
        auto it = m_Services.find(std::type_index(typeid(T)));
        return it == m_Services.end() ? nullptr : static_cast<T*>(it->second);
    }
    // Keeps a service the root made, for the root's life, and registers it.
    template <typename T>
    T* Keep(std::shared_ptr<T> service)
    {
        m_Kept.push_back(service);
        SetService<T>(service.get());
        return service.get();
    }
    // The service of this type that the root keeps, shared; none when the registered one is not the root's own.
    template <typename T>
    std::shared_ptr<T> Kept() const
    {
        T* registered = Service<T>();
        for (const auto& kept : m_Kept)
            if (registered && kept.get() == registered) return std::static_pointer_cast<T>(kept);
        return nullptr;
    }
    // Forgets a registered service when it is the one given (its maker goes first).
    template <typename T>
    void ForgetService(T* service)
    {
        if (service && Service<T>() == service) SetService<T>(nullptr);
    }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    void Initialize();
    void RunStage(Stage stage);
    void StartHeld();

    std::atomic<std::thread::id> _mainThread;
    std::unique_ptr<EventManager> m_EventManager;
    std::unique_ptr<Preferences> m_Preferences;
    std::unique_ptr<NotificationCenter> m_NotificationCenter;
    engine::EventToken m_QuitToken{};
    std::unordered_map<std::type_index, void*> m_Services;
    std::vector<std::shared_ptr<void>> m_Kept;
    std::vector<std::function<void()>> m_FirstFrame;
    bool m_HadFirstFrame = false;

    static std::atomic<CoreApplication*> s_Instance;
    static bool s_IsQuitting;
    static std::mutex s_HeldMutex;
    static std::vector<std::shared_ptr<engine::Task>> s_Held;
};

}  // namespace CorvaneNet::Foundation
