/*
 * Sets up the single root of the online layer and starts routines handed in from any thread. Awake
 * either claims s_Instance and runs Initialize or destroys the extra root's object; Start then
 * records the main thread and makes the first-frame calls. Routines that cannot start yet wait in
 * s_Held, shared between threads under s_HeldMutex, until Start or Update on a root starts them.
 */
#include "app/CoreApplication.h"

#include <stdexcept>

#include "app/AsyncCoroutine.h"
#include "app/KeyValueStore.h"
#include "app/PlatformManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "foundation/Log.h"

namespace CorvaneNet::Foundation {
namespace {

const std::string kSdkVersion = std::string("{\"SDK Version\":\"") + CoreApplication::SdkVersion() + "\"}";

}  // namespace

std::atomic<CoreApplication*> CoreApplication::s_Instance{nullptr};
bool CoreApplication::s_IsQuitting = false;
std::mutex CoreApplication::s_HeldMutex;
std::vector<std::shared_ptr<engine::Task>> CoreApplication::s_Held;

// The constructing thread counts as the main one until Start records it again.
CoreApplication::CoreApplication() : _mainThread(std::this_thread::get_id()) {}

CoreApplication::~CoreApplication()
{
    // Clears the pointer only if it still names this object, so the end of an extra root leaves
    // the live one registered. The exchange needs a variable it can overwrite when it fails.
    CoreApplication* self = this;
    s_Instance.compare_exchange_strong(self, nullptr);
}

CoreApplication* CoreApplication::Instance()
{
    if (!HasInstance()) {
        Orvo::Log::Error("Missing CoreApplication Instance");
        return nullptr;
    }
    return s_Instance.load();
}

bool CoreApplication::HasInstance()
{
    CoreApplication* root = s_Instance.load();
    return root && root->IsAlive();
}

bool CoreApplication::IsMainThreadWithInstance()
{
    CoreApplication* root = s_Instance.load();
    // The thread is tested first, so IsAlive is asked on the main thread only.
    return root && root->IsMainThread() && root->IsAlive();
}

void CoreApplication::ExecuteCoroutine(engine::Task routine, bool preferablyOnMainThread)
{
    if (IsMainThreadWithInstance()) {
        s_Instance.load()->StartCoroutine(std::move(routine));
        return;
    }
    // No root, or another thread that does not ask for the main thread: the routine runs to its end here, its
    // nested routines inline and its waits skipped.
    if (!s_Instance.load() || !preferablyOnMainThread) {
        AsyncCoroutine::RecursivelyMoveNext(routine);
        return;
    }
    // Shared because a std::function must be copyable, and because the routine is still needed
    // below when the queue does not take it.
    auto held = std::make_shared<engine::Task>(std::move(routine));
    // Another thread: the routine starts on the main thread at the queue's next drain. The root is read
    // there, not here.
    if (s_Instance.load() && EventManager::QueueOnInstance([held] {
            // The root may have gone between the queueing and this call; the routine is then held
            // for the next one.
            if (HasInstance()) s_Instance.load()->StartCoroutine(std::move(*held));
            else {
                std::lock_guard<std::mutex> lock(s_HeldMutex);
                s_Held.push_back(held);
            }
        }))
        return;
    // Reached when the root has gone meanwhile or the queue refused the call.
    std::lock_guard<std::mutex> lock(s_HeldMutex);
    s_Held.push_back(std::move(held));
}

std::size_t CoreApplication::HeldRoutineCount()
{
    std::lock_guard<std::mutex> lock(s_HeldMutex);
    return s_Held.size();
}

std::unordered_map<std::string, std::function<std::shared_ptr<void>()>>& CoreApplication::Resources()
{
    // Built at the first call, so makers can be registered before any root exists.
    static std::unordered_map<std::string, std::function<std::shared_ptr<void>()>> resources;
    return resources;
}

void CoreApplication::AtFirstFrame(std::function<void()> call)
{
    if (!call) return;
    if (m_HadFirstFrame) call();
    else m_FirstFrame.push_back(std::move(call));
}

NotificationCenter& CoreApplication::GetNotificationCenter()
{
    if (!m_NotificationCenter) m_NotificationCenter = std::make_unique<NotificationCenter>();
    return *m_NotificationCenter;
}

void CoreApplication::Awake()
{
    // Under a holder the root lives as long as the holder does.
    if (!GetGameObject()->GetParent()) engine::Object::DontDestroyOnLoad(GetGameObject());
    if (!HasInstance()) {
        Initialize();
        return;
    }
    // Another live root holds the place, so this one removes its whole object, not just the
    // component.
    if (s_Instance.load() != this) engine::Object::Destroy(GetGameObject());
}

void CoreApplication::RunStage(Stage stage)
{
    engine::GameObject& object = *GetGameObject();
    for (const ServiceLookup& lookup : Lookups[static_cast<int>(stage)]) {
        if (stage == Stage::Online && lookup.Name == "ScalableServerManager" && !UseScalableServer) continue;
        // An entry without Find goes straight to Add, or to the error line when it has neither.
        if (lookup.Find && lookup.Find(object)) continue;
        if (lookup.Add) lookup.Add(object);
        else Orvo::Log::Error("Missing " + lookup.Name + " component", Orvo::GameLogTags::CoreApplication);
    }
}

void CoreApplication::Initialize()
{
    Orvo::Log::Info(std::string("Initialization SDK Version : ") + kSdkVersion, Orvo::GameLogTags::CoreApplication);
    // Set before the stages run, so that services made in them can already reach the root through
    // Instance.
    s_Instance = this;
    s_IsQuitting = false;
    // The main-thread call queue, unless another part of the application made it: the root then runs its own.
    if (!EventManager::Instance()) {
        m_EventManager = std::make_unique<EventManager>();
        m_EventManager->AttachToFrameLoop();
    }
    RunStage(Stage::Core);
    RunStage(Stage::Navigation);
    RunStage(Stage::Services);
    if (!KeyValueStore::Instance()) {
        KeyValueStore::SetInstance(std::make_unique<PlayerPrefsKeyValueStore>());
        // The store made here is dropped once the application quits, after every quit handler has written to
        // it (the engine raises Quitting after them, then writes the preferences to disk).
        m_QuitToken = engine::Application::Quitting().Subscribe([] { KeyValueStore::ResetInstance(); });
    }
    // Tested before the platform and online stages, which are skipped by the throw.
    if (!NetworkParameters) {
        Orvo::Log::Error(kNetworkParametersError, Orvo::GameLogTags::CoreApplication);
        throw std::invalid_argument(kNetworkParametersError);
    }
    // The store manager sits beside the root; it is added first so that it is found here.
    if (!GetGameObject()->GetComponent<Store::PlatformManager>())
        Orvo::Log::Error("Missing PlatformManager component", Orvo::GameLogTags::CoreApplication);
    RunStage(Stage::Platform);
    if (!Data) {
        Orvo::Log::Warning("Core Application Data not provided -> Fall back to default",
                           Orvo::GameLogTags::CoreApplication);
        std::string why;
        // Two fallbacks in turn: the default asset, then the built-in values, so Data is set from
        // here on.
        Data = CoreApplicationData::LoadResource(CoreApplicationData::kDefaultAssetName, &why);
        if (!Data) {
            Orvo::Log::Error(
                "The default core application data could not be read (" + why + "); the built-in values apply",
                Orvo::GameLogTags::CoreApplication);
            Data = CoreApplicationData{};
        }
    }
    if (!InterfaceSkin) {
        Orvo::Log::Warning("Interface Skin not provided -> Fall back to default", Orvo::GameLogTags::CoreApplication);
        auto resource = Resources().find("InterfaceDefaultSkin");
        if (resource != Resources().end() && resource->second) InterfaceSkin = resource->second();
        if (!InterfaceSkin)
            Orvo::Log::Error("No resource InterfaceDefaultSkin: the interface kit's pop-ups keep their own templates",
                             Orvo::GameLogTags::CoreApplication);
    }
    m_Preferences = std::make_unique<Preferences>();
    // Runs last, when the parameters have been checked and the store, status data and preferences
    // are in place.
    RunStage(Stage::Online);
    Orvo::Log::Debug(std::string("Initialized ") + kSdkVersion);
}

void CoreApplication::Start()
{
    _mainThread = std::this_thread::get_id();
    // Set before the calls run, so that an AtFirstFrame made inside one of them is called at once
    // rather than queued in a list nobody runs again.
    m_HadFirstFrame = true;
    // Moved out so that the loop walks a list no call can change.
    auto calls = std::move(m_FirstFrame);
    m_FirstFrame.clear();
    for (auto& call : calls) call();
    StartHeld();
}

void CoreApplication::StartHeld()
{
    // The list is swapped out under the lock and started after its release: a routine's first step
    // runs inside StartCoroutine, and one that called HeldRoutineCount there would block on the
    // mutex.
    std::vector<std::shared_ptr<engine::Task>> held;
    {
        std::lock_guard<std::mutex> lock(s_HeldMutex);
        held.swap(s_Held);
    }
    for (auto& task : held) StartCoroutine(std::move(*task));
}

void CoreApplication::Update()
{
    // An extra root awaiting destruction must not start held routines or touch the display.
    if (s_Instance.load() != this) return;
    StartHeld();
    // Still null when Initialize threw over the missing parameters.
    if (!m_Preferences) return;
    m_Preferences->UpdateAspect();
    m_Preferences->UpdateInterfaceOrientation();
}

void CoreApplication::OnDestroy()
{
    if (m_QuitToken) engine::Application::Quitting().Unsubscribe(m_QuitToken);
    m_QuitToken = {};
    // An extra root stops here, leaving the live root's registration alone.
    if (s_Instance.load() != this) return;
    if (m_EventManager) m_EventManager->DetachFromFrameLoop();
    s_Instance = nullptr;
}

// Stays true until another root initializes and resets it.
void CoreApplication::OnApplicationQuit() { s_IsQuitting = true; }

}  // namespace CorvaneNet::Foundation
