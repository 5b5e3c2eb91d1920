/*
 * Brings engine scenes and their UI pages in and out together, spread over frames by coroutines.
 * The map turns a scene kind into an engine scene name and a page list, and both load routes end
 * in LoadSceneCoroutine, which brings in the engine scene first and then the pages. LoadedScenes
 * holds a scene from the start of its load, while LoadingCoroutines marks those LoadScene has not
 * finished. Unloading runs the other way round: pages, engine scene, then the list entry.
 */
#include "main/ScenesManager.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/YieldInstruction.h"
#include "foundation/Log.h"
#include "ui/common/UIManager.h"

namespace ScenesManagment {

const char* SceneName(EScene scene)
{
    switch (scene) {
    case EScene::MainMenu: return "MainMenu";
    case EScene::Gamescene: return "Gamescene";
    default: return "None";
    }
}

// The result points into SceneList, so it holds only until that list is changed. With duplicate
// kinds the first entry wins; an unlisted kind logs an error and gives null.
const SceneElement* SceneMap::GetScene(EScene aSceneType) const
{
    for (const auto& e : SceneList)
        if (e.SceneType == aSceneType) return &e;
    engine::Debug::LogError(std::string("Scene ") + SceneName(aSceneType) + " does not exist.");
    return nullptr;
}

std::string SceneMap::GetSceneName(EScene aSceneType) const
{
    const SceneElement* e = GetScene(aSceneType);
    return e ? e->SceneName : std::string();
}

// With LoadedPagesAreExcluding set the list names what to leave out: {LoadingPage} gives every
// other EPage value in enum order, and an empty list gives them all.
std::vector<EPage> SceneMap::GetPages(EScene aSceneType) const
{
    const SceneElement* e = GetScene(aSceneType);
    if (!e) return {};
    if (!e->LoadedPagesAreExcluding) return e->LoadedPages;
    std::vector<EPage> out;
    for (EPage p : Orvo::EnumInfo<EPage>::Values())
        if (std::find(e->LoadedPages.begin(), e->LoadedPages.end(), p) == e->LoadedPages.end()) out.push_back(p);
    return out;
}

// The list alone is not enough, since LoadSceneCoroutine adds the scene before its engine load
// begins.
bool SceneManager::IsSceneLoaded(EScene scene) const
{
    return std::find(LoadedScenes.begin(), LoadedScenes.end(), scene) != LoadedScenes.end() &&
           !LoadingCoroutines.count(scene);
}

void SceneManager::LoadScene(EScene scene, engine::LoadSceneMode mode, std::function<void()> callback)
{
    if (mode == engine::LoadSceneMode::Single) {
        for (auto it = LoadedScenes.rbegin(); it != LoadedScenes.rend(); ++it) UnloadScene(*it, nullptr);
        LoadedScenes.clear();
    }
    if (!GoesOnLoading(scene, mode, callback)) return;
    // The entry must exist before the coroutine starts: the load erases it at its end, which may
    // come before StartCoroutine returns.
    LoadingCoroutines[scene] = engine::Coroutine{};
    engine::Coroutine load = StartCoroutine(LoadSceneCoroutine(scene, std::move(callback)));
    // A load that ended within its first step has already left the list: it must not come back as loading.
    if (auto it = LoadingCoroutines.find(scene); it != LoadingCoroutines.end()) it->second = load;
}

bool SceneManager::GoesOnLoading(EScene scene, engine::LoadSceneMode mode, const std::function<void()>& callback) const
{
    if (mode == engine::LoadSceneMode::Additive &&
        std::find(LoadedScenes.begin(), LoadedScenes.end(), scene) != LoadedScenes.end()) {
        if (callback) callback();
        return false;
    }
    if (LoadingCoroutines.count(scene)) {
        // A refused load drops its callback without calling it.
        Orvo::Log::Error(std::string(SceneName(scene)) + " is already Loading", Orvo::GameLogTags::SceneLoading);
        return false;
    }
    return true;
}

void SceneManager::StartLoadSceneAsync(EScene scene, engine::LoadSceneMode mode, std::function<void()> callback)
{
    StartCoroutine(LoadSceneAsync(scene, mode, std::move(callback)));
}

engine::Task SceneManager::LoadSceneAsync(EScene scene, engine::LoadSceneMode mode, std::function<void()> callback)
{
    if (mode == engine::LoadSceneMode::Single) {
        // Walks a copy, because each awaited unload erases its scene from LoadedScenes and would
        // invalidate the iterators.
        const std::vector<EScene> loaded = LoadedScenes;
        for (auto it = loaded.rbegin(); it != loaded.rend(); ++it) co_await UnloadSceneCoroutine(*it, nullptr);
        LoadedScenes.clear();
    }
    if (!GoesOnLoading(scene, mode, callback)) co_return;
    co_await LoadSceneCoroutine(scene, std::move(callback));
}

engine::Task SceneManager::LoadSceneCoroutine(EScene scene, std::function<void()> callback)
{
    Orvo::Log::Info(std::string("<color=#00ff00> Loading </color> ") + SceneName(scene),
                    Orvo::GameLogTags::SceneLoading);
    const std::string name = Map.GetSceneName(scene);
    LoadedScenes.push_back(scene);
    // Additive even for a Single request, whose callers have already dealt with the old scenes.
    if (auto operation = engine::SceneManager::LoadSceneAsync(name, engine::LoadSceneMode::Additive))
        co_await operation;
    for (EPage page : Map.GetPages(scene)) {
        if (UI::UIManager* manager = UI::UIManager::Instance()) co_await manager->Load(page, nullptr);
    }
    // Comes before the callback, so code there no longer finds the scene loading. After
    // LoadSceneAsync there is usually no entry and nothing happens.
    LoadingCoroutines.erase(scene);
    Orvo::Log::Info(std::string(SceneName(scene)) + " <color=#00ff00> Loaded </color> completely",
                    Orvo::GameLogTags::SceneLoading);
    if (callback) callback();
}

void SceneManager::UnloadScene(EScene scene, std::function<void()> callback)
{
    if (std::find(LoadedScenes.begin(), LoadedScenes.end(), scene) == LoadedScenes.end()) {
        if (callback) callback();
        return;
    }
    StartCoroutine(UnloadSceneCoroutine(scene, std::move(callback)));
}

engine::Task SceneManager::UnloadSceneCoroutine(EScene scene, std::function<void()> callback)
{
    const std::string name = Map.GetSceneName(scene);
    Orvo::Log::Info(std::string("<color=#ff0000> Unloading </color>  ") + SceneName(scene) + " (" + name + ")",
                    Orvo::GameLogTags::SceneLoading);
    // Puts the erase below into a later frame, so LoadScene can start several unloads while still
    // iterating LoadedScenes.
    co_await engine::WaitForFrame();
    for (EPage page : Map.GetPages(scene)) {
        // These three pages stay loaded across scene changes.
        if (page == EPage::Compendium || page == EPage::DebugPage || page == EPage::LoadingPage) continue;
        UI::UIManager* manager = UI::UIManager::Instance();
        if (!manager || !manager->m_noAdressableResources.count(page)) continue;
        manager->Unload(page, nullptr);
    }
    if (auto operation = engine::SceneManager::UnloadSceneAsync(engine::SceneManager::GetSceneByName(name)))
        co_await operation;
    // Removal is by value, so a list LoadScene has already cleared does no harm.
    LoadedScenes.erase(std::remove(LoadedScenes.begin(), LoadedScenes.end(), scene), LoadedScenes.end());
    Orvo::Log::Info(std::string("<color=#ff0000> Unloaded </color> ") + SceneName(scene) + " (" + name + ")",
                    Orvo::GameLogTags::SceneLoading);
    if (callback) callback();
}

}  // namespace ScenesManagment
