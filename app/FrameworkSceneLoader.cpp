/*
 * Runs a level load as one coroutine on the game manager, from the loading screen through to
 * StartGame. Load drops a load still in progress and starts LoadRoutine, which passes from step to
 * step through WaitEvent, where controllers can hold it and listeners are told. SceneField ties an
 * asset key to an engine operation and scene handle, and ASceneDesc picks the field for the
 * platform. The loading-screen pointers are static, so loaders share them. Levels and fields are
 * held as raw pointers and must outlive the load that uses them.
 */
#include "app/FrameworkSceneLoader.h"

#include <filesystem>

#include "app/FrameworkGameManager.h"
#include "app/PlayerManager.h"
#include "engine/core/Assets.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/YieldInstruction.h"
#include "foundation/CommandLine.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "foundation/ResourceManager.h"
#include "foundation/TimeManager.h"

namespace Orvo {

// A value outside the enum falls through the switch and gives its number as text.
std::string ToString(SceneLoaderEvent event)
{
    switch (event) {
    case SceneLoaderEvent::STARTED: return "STARTED";
    case SceneLoaderEvent::SCENE_UNLOADED: return "SCENE_UNLOADED";
    case SceneLoaderEvent::UNLOAD: return "UNLOAD";
    case SceneLoaderEvent::UNLOADED: return "UNLOADED";
    case SceneLoaderEvent::LOADING_SCREEN_SETUP: return "LOADING_SCREEN_SETUP";
    case SceneLoaderEvent::LOADING_SCREEN_READY: return "LOADING_SCREEN_READY";
    case SceneLoaderEvent::SCENE_LOADED: return "SCENE_LOADED";
    case SceneLoaderEvent::LOADING_SCREEN_COMPLETED: return "LOADING_SCREEN_COMPLETED";
    case SceneLoaderEvent::BEFORE_GAME_LOADED: return "BEFORE_GAME_LOADED";
    case SceneLoaderEvent::GAME_LOADED: return "GAME_LOADED";
    case SceneLoaderEvent::LOADING_FINISHED: return "LOADING_FINISHED";
    case SceneLoaderEvent::GAME_STARTED: return "GAME_STARTED";
    }
    return std::to_string(static_cast<int>(event));
}

// ---- SceneField

namespace {
// Built on first use, so a SceneField can reach it whatever the order of static initialisation.
std::set<const SceneField*>& LoadedSet()
{
    static std::set<const SceneField*> set;
    return set;
}
double Now() { return engine::Time::GetRealtimeSinceStartup(); }
}  // namespace

SceneField& SceneField::operator=(const SceneField& other)
{
    // Assigning a field to itself must not drop its load. Otherwise the held load is forgotten
    // before the key changes, so an old handle cannot sit beside a new key; the engine scene
    // itself is not unloaded here.
    if (this != &other) {
        OnSceneUnloaded();
        m_asset = other.m_asset;
    }
    return *this;
}

// The unload subscription captures this, so it has to end with the field, as does the pointer in
// the loaded set.
SceneField::~SceneField() { OnSceneUnloaded(); }

const std::set<const SceneField*>& SceneField::LoadedScenes() { return LoadedSet(); }

std::string SceneField::SceneName() const
{
    if (m_asset.empty()) return {};
    // A path such as "levels/Hub.unity" gives "Hub".
    return std::filesystem::path(engine::Assets::PathOfKey(m_asset)).stem().string();
}

engine::Scene SceneField::LoadedScene() const
{
    // The handle stays 0 until the load's completion callback runs, so a field still loading gives
    // an invalid scene.
    engine::Scene scene(m_sceneHandle);
    return m_sceneHandle != 0 && scene.IsLoaded() ? scene : engine::Scene();
}

bool SceneField::IsLoaded() const { return LoadedScene().IsValid(); }

// The validity test comes first because an unloaded field also yields a default scene, which an
// invalid argument could otherwise match.
bool SceneField::Equals(const engine::Scene& scene) const { return scene.IsValid() && LoadedScene() == scene; }

std::shared_ptr<engine::AsyncOperation> SceneField::LoadSceneAsync(engine::LoadSceneMode mode, bool activateOnLoad,
                                                                   int priority)
{
    // The operation stays held after the load completes, until the scene is released, so this also
    // turns down a second load of a scene already in place. The caller can still await the
    // returned operation.
    if (m_operation) {
        Log::Error("Attempting to load scene that has already been loaded");
        return m_operation;
    }
    const std::string name = SceneName();
    auto operation = name.empty() ? nullptr : engine::SceneManager::LoadSceneAsync(name, mode);
    // Nothing has been recorded yet at this point, so a failed start leaves the field ready for
    // another try. Callers test for nullptr before awaiting.
    if (!operation) return nullptr;
    LoadedSet().insert(this);
    operation->SetAllowSceneActivation(activateOnLoad);
    operation->SetPriority(priority);
    // The operation, the set entry and the unload token belong together: OnSceneUnloaded clears
    // them as one, and the held operation keeps a second subscription from overwriting the token.
    m_operation = operation;
    // The callback holds the operation weakly, since a shared pointer would make the operation own
    // itself. Comparing it with m_operation discards the completion of a load this field has since
    // replaced.
    operation->OnCompleted(
        [this, name, op = std::weak_ptr<engine::AsyncOperation>(operation)](engine::AsyncOperation&) {
            if (m_operation != op.lock()) return;
            m_sceneHandle = engine::SceneManager::GetSceneByName(name).GetHandle();
        });
    // The scene is released when it is unloaded, by this field or by a single load of another scene.
    m_unloadToken = engine::SceneManager::SceneUnloaded().Subscribe([this](engine::Scene scene) {
        if (m_sceneHandle != 0 && scene.GetHandle() == m_sceneHandle) OnSceneUnloaded();
    });
    return operation;
}

std::shared_ptr<engine::AsyncOperation> SceneField::UnloadSceneAsync()
{
    // Fields are not cleared here; that happens when the engine reports the scene unloaded. A load
    // still in progress has no handle yet and so gives nullptr.
    engine::Scene scene = LoadedScene();
    if (!m_operation || !scene.IsValid()) return nullptr;
    return engine::SceneManager::UnloadSceneAsync(scene);
}

// Reached from the destructor, assignment and the unload event, so it must also work when nothing
// is held; token 0 means no subscription.
void SceneField::OnSceneUnloaded()
{
    if (m_unloadToken != 0) engine::SceneManager::SceneUnloaded().Unsubscribe(m_unloadToken);
    m_unloadToken = 0;
    LoadedSet().erase(this);
    m_operation.reset();
    m_sceneHandle = 0;
}

// ---- ASceneDesc

SceneField* ASceneDesc::GetScene(int index, PlatformLoader::PlatformType platformType)
{
    if (index < 0 || index >= ScenesCount()) return nullptr;
    // The result points into m_scenes. Growing that vector would leave the pointer dangling and,
    // as SceneField copies take just the key, forget the loads held by its elements.
    SceneFieldElement& element = m_scenes[static_cast<std::size_t>(index)];
    SceneField* scene = &element.Scene;
    if (element.Override)
        for (auto& entry : element.OverrideScenes)
            if (entry.Platform == platformType) scene = &entry.Scene;
    // An override with an empty key gives nullptr; it does not fall back to the element's own
    // scene.
    return scene->SceneGuid().empty() ? nullptr : scene;
}

// Compares live scenes, not keys: a copied description has the same keys but no handles, so it
// contains nothing until its own fields load.
bool ASceneDesc::Contains(const engine::Scene& scene, PlatformLoader::PlatformType platformType) const
{
    for (const SceneFieldElement& element : m_scenes) {
        const SceneField* chosen = &element.Scene;
        if (element.Override)
            for (const auto& entry : element.OverrideScenes)
                if (entry.Platform == platformType) {
                    chosen = &entry.Scene;
                    break;
                }
        if (chosen->Equals(scene)) return true;
    }
    return false;
}

// ---- SceneLoader

SceneLoader::~SceneLoader()
{
    // Non-null here means no game mode took the parameter, so the loader still owes it to the
    // pool.
    if (m_gameModeParam) PoolManager::ReleaseAbstract(m_gameModeParam);
    m_gameModeParam = nullptr;
}

void SceneLoader::ResetStatics()
{
    s_loadingScene = nullptr;
    s_nextLoadingScene = nullptr;
}

// Can be true only between the start of LoadRoutine and ShowLoadingScreen, which clears the next
// screen; STARTED falls in that window. Keys are compared, so two different fields naming one
// scene match.
bool SceneLoader::WillKeepLoadingScreen()
{
    return s_loadingScene != nullptr && s_nextLoadingScene != nullptr && *s_loadingScene == *s_nextLoadingScene;
}

void SceneLoader::SetIsRunning(bool running)
{
    // Ignoring a repeated value keeps DisableUpdate and EnableUpdate calls paired.
    if (m_isRunning == running) return;
    m_isRunning = running;
    if (TimeManager* time = TimeManager::Instance()) {
        if (running) time->DisableUpdate(this);
        else time->EnableUpdate(this);
    }
}

void SceneLoader::EnableInputs(bool enable)
{
    if (PlayerManager* players = PlayerManager::Instance()) players->SetEnabled(enable, this);
}

void SceneLoader::SetController(EventDelegate controller, bool doRegister)
{
    // The set orders by Owner alone: inserting again for a registered owner keeps the earlier
    // Answer, and removal needs just the Owner.
    if (doRegister) m_controllers.insert(std::move(controller));
    else m_controllers.erase(controller);
}

bool SceneLoader::MustWait(Event event) const
{
    // An answer of true holds the load; a delegate without an Answer does not.
    for (const EventDelegate& controller : m_controllers)
        if (controller.Answer && !controller.Answer(event)) return true;
    return false;
}

engine::Task SceneLoader::WaitEvent(Event event)
{
    // At least one frame passes before an event goes out, even without controllers. One that
    // answers true twice and then false lets the event out on the third frame.
    do {
        co_await engine::WaitForFrame();
    } while (MustWait(event));
    Log::Info(Format("{0}::Event: {1}", "SceneLoader", ToString(event)));
    m_listeners.Dispatch(event);
}

void SceneLoader::Stat(const std::string& suffix, double since) const
{
    // Level "Hub" with suffix "_AllScenes" logs "Loading_Hub_AllScenes"; an empty suffix names the
    // whole load.
    TeamCityUtilities::LogStat("Loading_" + (m_levelToLoad ? m_levelToLoad->Name() : std::string()) + suffix,
                               Now() - since);
}

void SceneLoader::Load(ISceneDesc* sceneDesc, GameModeInitParam* param)
{
    GameManager* manager = GameManager::Instance();
    // A valid coroutine marks an unfinished load. Once stopped it cannot reach its own cleanup, so
    // the time updates, mode reference and pooled parameter are given back here.
    if (m_loadingCoroutine.IsValid()) {
        SetIsRunning(false);
        if (m_levelToLoad && m_levelToLoad->GameMode()) m_levelToLoad->GameMode()->ReleaseAsset();
        if (m_gameModeParam) PoolManager::ReleaseAbstract(m_gameModeParam);
        m_gameModeParam = nullptr;
        if (manager) manager->StopCoroutine(m_loadingCoroutine);
        m_loadingCoroutine = {};
        // The abandoned load's game mode step goes with it: its mode is about to be replaced.
        if (ResourceManager* resources = ResourceManager::Instance(); resources && m_modeStep.IsValid())
            resources->StopCoroutine(m_modeStep);
        m_modeStep = {};
    }
    if (!manager) {
        Log::Error("SceneLoader::Load: no game manager to run the load");
        return;
    }
    // LoadRoutine reads the level without a null test, so sceneDesc must not be null.
    m_loadingCoroutine = manager->StartCoroutine(LoadRoutine(sceneDesc, param));
}

engine::Task SceneLoader::ShowLoadingScreen(SceneField* loadingScene)
{
    s_nextLoadingScene = nullptr;
    // When the same screen is already up, s_loadingScene goes on pointing at the earlier field,
    // which must therefore stay alive until the screen is hidden.
    if (!loadingScene || (s_loadingScene && *s_loadingScene == *loadingScene)) co_return;
    SceneField* previous = s_loadingScene;
    s_loadingScene = loadingScene;
    // The single load makes the engine drop the other scenes, so the previous screen is often
    // released already and its unload below then gives nullptr.
    if (auto load = loadingScene->LoadSceneAsync(engine::LoadSceneMode::Single, true, 100)) co_await load;
    if (previous && previous != loadingScene)
        if (auto unload = previous->UnloadSceneAsync()) co_await unload;
}

engine::Task SceneLoader::HideLoadingScreen()
{
    if (!s_loadingScene) co_return;
    // Another load may put up its own screen during the wait; comparing with the remembered field
    // avoids clearing that newer one.
    SceneField* shown = s_loadingScene;
    if (auto unload = shown->UnloadSceneAsync()) co_await unload;
    if (s_loadingScene == shown) s_loadingScene = nullptr;
}

engine::Task SceneLoader::RunModeStep(const std::string& name, engine::Task step)
{
    ResourceManager* resources = ResourceManager::Instance();
    if (!resources) {
        co_await std::move(step);
        co_return;
    }
    // The flag outlives this routine: a later load may stop it while the resource routine is still held.
    auto done = std::make_shared<bool>(false);
    // If a new Load stops this routine during the wait, m_modeStep is still set, which is how Load
    // finds the step to stop.
    m_modeStep = resources->StartCoroutine(name, std::move(step), [done] { *done = true; });
    while (!*done) co_await engine::WaitForFrame();
    m_modeStep = {};
}

engine::Task SceneLoader::LoadRoutine(ISceneDesc* level, GameModeInitParam* param)
{
    GameManager* manager = GameManager::Instance();
    GameModeRef* modeRef = level->GameMode();
    Log::Info("SceneLoader::LoadRoutine: scene(" + level->Name() + "), game mode(" +
              (modeRef ? modeRef->ToString() : std::string("null")) + ")");
    EnableInputs(false);
    SetIsRunning(true);
    // Set before STARTED so that its controllers and listeners can read the level and ask
    // WillKeepLoadingScreen.
    m_levelToLoad = level;
    m_gameModeParam = param;
    s_nextLoadingScene = level->Loading();
    co_await WaitEvent(Event::STARTED);

    // The old mode stops before the loading screen's single load takes its scenes away.
    if (manager->CurrentGameMode()) manager->CurrentGameMode()->StopGame();
    co_await ShowLoadingScreen(level->Loading());

    // Taken once the screen is up, so the minimum duration and the total leave out the time spent
    // showing it.
    const double startTime = Now();
    manager->Clear();
    co_await WaitEvent(Event::SCENE_UNLOADED);
    co_await WaitEvent(Event::UNLOAD);

    if (ResourceManager* resources = ResourceManager::Instance()) co_await resources->CleanRoutine();
    if (TimeManager* time = manager->Time()) time->CheckIsClear(true);
    co_await WaitEvent(Event::UNLOADED);

    Stat("_WaitUnload", startTime);
    co_await WaitEvent(Event::LOADING_SCREEN_SETUP);
    co_await WaitEvent(Event::LOADING_SCREEN_READY);

    if (modeRef) {
        const double modeStart = Now();
        // An invalid handle also ends the wait, which would otherwise never finish; the current
        // mode is then tested before use.
        AsyncOperationHandle modeLoad = modeRef->LoadAssetAsync();
        while (!modeLoad.IsDone() && modeLoad.IsValid()) co_await engine::WaitForFrame();
        manager->SetGameMode(modeRef->Asset());
        if (GameMode* mode = manager->CurrentGameMode()) {
            // Ownership passes to the mode; clearing the field keeps the destructor or an
            // interrupting Load from releasing the parameter as well.
            mode->SetParam(m_gameModeParam);
            m_gameModeParam = nullptr;
        }
        modeRef->ReleaseAsset();
        Stat("_GameMode", modeStart);
        if (GameMode* mode = manager->CurrentGameMode())
            co_await RunModeStep("OnLoadStarted", mode->OnLoadStarted(level, mode->Param()));
    }

    PoolManager::Clear();
    co_await LoadAllScenesAsync(level, true, m_parallel, startTime);

    double mark = Now();
    while (ResourceManager::Instance() && ResourceManager::Instance()->IsRunning()) co_await engine::WaitForFrame();
    co_await WaitEvent(Event::SCENE_LOADED);
    Stat("_WaitSceneLoaded", mark);

    if (GameMode* mode = manager->CurrentGameMode())
        co_await RunModeStep("OnSceneLoaded", mode->OnSceneLoaded(level, mode->Param()));
    co_await engine::Assets::UnloadUnusedAssets();

    // With a minimum of 1 second and 0.4 already gone, this waits about 0.6 more. Resource work is
    // checked again afterwards, as it may have started meanwhile.
    mark = Now();
    while (Now() - startTime < m_minDuration) co_await engine::WaitForFrame();
    while (ResourceManager::Instance() && ResourceManager::Instance()->IsRunning()) co_await engine::WaitForFrame();
    co_await WaitEvent(Event::LOADING_SCREEN_COMPLETED);
    co_await WaitEvent(Event::BEFORE_GAME_LOADED);
    co_await WaitEvent(Event::GAME_LOADED);
    Stat("_WaitGameLoaded", mark);

    co_await HideLoadingScreen();
    co_await engine::Assets::UnloadUnusedAssets();

    // Inputs and time updates resume before LOADING_FINISHED, so a controller holding that event
    // delays StartGame while both are already on.
    EnableInputs(true);
    SetIsRunning(false);
    co_await WaitEvent(Event::LOADING_FINISHED);

    if (GameMode* mode = manager->CurrentGameMode()) mode->StartGame(level, mode->Param());
    Stat("", startTime);
    co_await WaitEvent(Event::GAME_STARTED);
    // Until this line a new Load treats this one as unfinished, although IsRunning has been false
    // since before LOADING_FINISHED.
    m_loadingCoroutine = {};
}

engine::Task SceneLoader::LoadAllScenesAsync(ISceneDesc* level, bool setActive, bool parallel, double)
{
    const double allStart = Now();
    const PlatformLoader::PlatformType platform = PlatformLoader::CurrentPlatform();
    if (!parallel) {
        for (int i = 0; i < level->ScenesCount(); ++i) {
            SceneField* scene = level->GetScene(i, platform);
            if (!scene) continue;
            const double sceneStart = Now();
            if (auto load = scene->LoadSceneAsync(engine::LoadSceneMode::Additive, true, 100)) co_await load;
            Stat("_" + scene->SceneName(), sceneStart);
            // The first scene that really loads becomes active; clearing the flag stops later ones
            // from taking over.
            if (setActive && scene->IsLoaded()) {
                engine::SceneManager::SetActiveScene(scene->LoadedScene());
                setActive = false;
            }
        }
    } else {
        std::vector<std::pair<SceneField*, std::shared_ptr<engine::AsyncOperation>>> loads;
        for (int i = 0; i < level->ScenesCount(); ++i) {
            SceneField* scene = level->GetScene(i, platform);
            if (!scene) continue;
            // Starts are spread one per frame without awaiting the loads, which can then overlap.
            loads.emplace_back(scene, scene->LoadSceneAsync(engine::LoadSceneMode::Additive, true, 100));
            co_await engine::WaitForFrame();
        }
        SceneField* first = level->GetScene(0, platform);
        for (auto& [scene, load] : loads) {
            if (load) co_await load;
            // Unlike the sequential branch, only element 0 can become the active scene here.
            if (setActive && first && first->IsLoaded()) {
                engine::SceneManager::SetActiveScene(first->LoadedScene());
                setActive = false;
            }
        }
    }
    Stat("_AllScenes", allStart);
}

}  // namespace Orvo
