// The game's scenes by kind (main menu, game scene): each kind's engine scene and the pages that belong to it,
// loaded and unloaded with the scene through the page manager.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "foundation/Singleton.h"
#include "ui/common/EPage.h"

namespace ScenesManagment {

enum class EScene : int { None = 0, MainMenu = 1, Gamescene = 2 };

struct SceneElement {
    EScene SceneType = EScene::None;
    std::string SceneName;
    bool LoadedPagesAreExcluding = false;
    std::vector<EPage> LoadedPages;
};

struct SceneMap {
    std::vector<SceneElement> SceneList;
    const SceneElement* GetScene(EScene aSceneType) const;
    std::string GetSceneName(EScene aSceneType) const;
    std::vector<EPage> GetPages(EScene aSceneType) const;
};

class SceneManager : public Orvo::Singleton<SceneManager> {
public:
    SceneMap Map;
    std::vector<EScene> LoadedScenes;

    bool IsSceneLoaded(EScene sceneToCheck) const;
    void LoadScene(EScene aSceneToLoad, engine::LoadSceneMode aSceneLoadMode, std::function<void()> aCallback);
    void UnloadScene(EScene aSceneToUnload, std::function<void()> aCallback);
    // Runs LoadSceneAsync as a task of the manager.
    void StartLoadSceneAsync(EScene aSceneToLoad, engine::LoadSceneMode aSceneLoadMode,
                             std::function<void()> aCallback);
    // A load that a caller's task may run to its end: in Single mode the loaded scenes are unloaded first, one
    // after another, each to its end; the load is not recorded as loading, so the scene counts as loaded from
    // the start of its engine load.
    engine::Task LoadSceneAsync(EScene aSceneToLoad, engine::LoadSceneMode aSceneLoadMode,
                                std::function<void()> aCallback);

private:
    // The checks both loads make once Single mode has dropped the loaded scenes: an additive load of a loaded
    // scene only calls back, and a scene that LoadScene is still loading is refused with an error.
    bool GoesOnLoading(EScene scene, engine::LoadSceneMode mode, const std::function<void()>& callback) const;
    engine::Task LoadSceneCoroutine(EScene scene, std::function<void()> callback);
    engine::Task UnloadSceneCoroutine(EScene scene, std::function<void()> callback);
    std::map<EScene, engine::Coroutine> LoadingCoroutines;
};

const char* SceneName(EScene scene);

}  // namespace ScenesManagment
