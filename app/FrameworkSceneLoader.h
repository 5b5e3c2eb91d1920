// The framework's level loader. A level (ISceneDesc) names a loading-screen scene, an optional game mode and
// its scenes, each replaceable per platform. A load shows the loading screen, clears the previous level,
// makes the game mode, loads the scenes, hands over to the game mode and hides the loading screen, stopping at
// each SceneLoaderEvent until no controller holds it and telling the listeners.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/PlatformLoader.h"
#include "app/SceneLoaderEvent.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "engine/core/Task.h"
#include "foundation/AssetReference.h"
#include "foundation/PoolManager.h"
#include "foundation/Relay.h"

namespace Orvo {

class GameMode;
class GameManager;

// The parameter a level load hands to its game mode: a pooled record.
class GameModeInitParam : public IObject {
public:
    void Reset() override {}
};

// A reference to a scene asset by its catalogue key; the scene is the one named by the key's file.
class SceneField {
public:
    SceneField() = default;
    explicit SceneField(std::string sceneGuid) : m_asset(std::move(sceneGuid)) {}
    // Copies take the reference, never the load.
    SceneField(const SceneField& other) : m_asset(other.m_asset) {}
    SceneField& operator=(const SceneField& other);
    ~SceneField();

    const std::string& SceneGuid() const { return m_asset; }
    bool IsValid() const { return !m_asset.empty(); }
    // The referenced scene is loaded.
    bool IsLoaded() const;
    // The scene's name: its file name without folders and extension; empty for an unknown key.
    std::string SceneName() const;
    // The loaded scene; invalid while not loaded.
    engine::Scene LoadedScene() const;
    const std::shared_ptr<engine::AsyncOperation>& Operation() const { return m_operation; }

    // A second load while one is held logs an error and returns the held one.
    std::shared_ptr<engine::AsyncOperation> LoadSceneAsync(engine::LoadSceneMode mode, bool activateOnLoad,
                                                           int priority);
    // Unloads the loaded scene; nullptr when nothing is loaded.
    std::shared_ptr<engine::AsyncOperation> UnloadSceneAsync();

    // Equal asset keys; an empty reference equals nothing.
    friend bool operator==(const SceneField& a, const SceneField& b)
    {
        return !a.m_asset.empty() && a.m_asset == b.m_asset;
    }
    bool Equals(const engine::Scene& scene) const;
    std::size_t Hash() const { return std::hash<std::string>()(m_asset); }

    // The fields whose load started and whose scene is not released.
    static const std::set<const SceneField*>& LoadedScenes();

private:
    void OnSceneUnloaded();
    std::string m_asset;
    std::shared_ptr<engine::AsyncOperation> m_operation;
    int m_sceneHandle = 0;
    engine::EventToken m_unloadToken = 0;
};

// An addressable reference to a game-mode template.
class GameModeRef : public ComponentReference<GameMode> {
public:
    GameModeRef() = default;
    explicit GameModeRef(std::string guid) : ComponentReference<GameMode>(std::move(guid)) {}
    std::string ToString() const { return AssetGUID(); }
};

class ISceneDesc {
public:
    virtual ~ISceneDesc() = default;
    virtual std::string Name() const = 0;
    virtual int ScenesCount() const = 0;
    virtual GameModeRef* GameMode() = 0;
    virtual SceneField* Loading() = 0;
    // The scene of an element for a platform; nullptr when its key is empty.
    virtual SceneField* GetScene(int index, PlatformLoader::PlatformType platformType) = 0;
};

class ASceneDesc : public ISceneDesc {
public:
    struct SceneFieldElement {
        struct OverrideElement {
            PlatformLoader::PlatformType Platform = PlatformLoader::PlatformType::STANDALONE;
            SceneField Scene;
        };
        SceneField Scene;
        bool Override = false;
        std::vector<OverrideElement> OverrideScenes;
    };

    int ScenesCount() const override { return static_cast<int>(m_scenes.size()); }
    GameModeRef* GameMode() override { return m_gameMode.AssetGUID().empty() ? nullptr : &m_gameMode; }
    SceneField* Loading() override { return &m_loading; }
    // The last matching override replaces the element's scene.
    SceneField* GetScene(int index, PlatformLoader::PlatformType platformType) override;
    // Some element's scene for the platform (its first matching override) is that scene.
    bool Contains(const engine::Scene& scene, PlatformLoader::PlatformType platformType) const;

    GameModeRef m_gameMode;
    SceneField m_loading;
    std::vector<SceneFieldElement> m_scenes;
};

class SceneDesc : public ASceneDesc {
public:
    explicit SceneDesc(std::string name = {}) : m_name(std::move(name)) {}
    std::string Name() const override { return m_name; }

private:
    std::string m_name;
};

class SceneLoader {
public:
    using Event = SceneLoaderEvent;
    // A controller: answers whether the load may go past an event. Controllers compare by their owner.
    struct EventDelegate {
        const void* Owner = nullptr;
        std::function<bool(Event)> Answer;
        friend bool operator<(const EventDelegate& a, const EventDelegate& b) { return a.Owner < b.Owner; }
    };
    using InitParam = GameModeInitParam;

    SceneLoader() = default;
    ~SceneLoader();
    SceneLoader(const SceneLoader&) = delete;
    SceneLoader& operator=(const SceneLoader&) = delete;

    // Abandons a running load, then starts loading the level on the framework's game manager.
    void Load(ISceneDesc* sceneDesc, GameModeInitParam* param);

    bool IsRunning() const { return m_isRunning; }
    bool IsParallel() const { return m_parallel; }
    void SetParallel(bool parallel) { m_parallel = parallel; }
    float MinDuration() const { return m_minDuration; }
    void SetMinDuration(float seconds) { m_minDuration = seconds; }
    ISceneDesc* LevelToLoad() const { return m_levelToLoad; }
    void SetLevelToLoad(ISceneDesc* level) { m_levelToLoad = level; }
    Relays::IRelayLink<Event>& Listeners() { return m_listeners; }
    void SetController(EventDelegate controller, bool doRegister);

    static bool HasLoadingScreen() { return s_loadingScene != nullptr; }
    static bool WillKeepLoadingScreen();
    static engine::Task ShowLoadingScreen(SceneField* loadingScene);
    static engine::Task HideLoadingScreen();
    // Forgets the shown loading screen (the engine dropped every scene).
    static void ResetStatics();

private:
    void SetIsRunning(bool running);
    void EnableInputs(bool enable);
    bool MustWait(Event event) const;
    engine::Task WaitEvent(Event event);
    engine::Task LoadRoutine(ISceneDesc* sceneDesc, GameModeInitParam* param);
    // Runs a game mode step as a resource routine, and waits for its end.
    engine::Task RunModeStep(const std::string& name, engine::Task step);
    engine::Task LoadAllScenesAsync(ISceneDesc* sceneDesc, bool setActive, bool parallel, double startTime);
    void Stat(const std::string& suffix, double since) const;

    ISceneDesc* m_levelToLoad = nullptr;
    std::set<EventDelegate> m_controllers;
    Relays::Relay<Event> m_listeners{4, 1};
    GameModeInitParam* m_gameModeParam = nullptr;
    engine::Coroutine m_loadingCoroutine;
    // The game mode's load step running as a resource routine (none between steps); a new load stops it.
    engine::Coroutine m_modeStep;
    bool m_isRunning = false;
    float m_minDuration = 1.f;
    bool m_parallel = false;

    static inline SceneField* s_loadingScene = nullptr;
    static inline SceneField* s_nextLoadingScene = nullptr;
};

}  // namespace Orvo
