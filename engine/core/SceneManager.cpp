/*
 * Keeps the loaded scenes and their root objects in one process-wide store and names them by
 * integer handles, looked up again at each use, so that a handle to an unloaded scene finds
 * nothing. A load finds a builder, unloads the other scenes if it is a single load, adds the new
 * scene and runs the builder with Building set, which steers new objects into it; SceneLoaded is
 * raised last. The async operations reach the same Build and Unload from their Step. Callbacks and
 * event handlers run in the middle of this work and may change the store, so loops that destroy
 * work on copied lists.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/Debug.h"
#include "engine/core/Template.h"
#include "engine/core/Lifecycle.h"

namespace engine {
namespace {

// Handle 0 means no scene, 1 is the persistent scene, and ordinary scenes count up from 2.
constexpr int kDontDestroyHandle = 1;

struct Store {
    std::vector<std::unique_ptr<detail::SceneData>> Loaded;  // in load order
    // Held apart from Loaded, so counting, lookup by name and single loads pass over it.
    std::unique_ptr<detail::SceneData> Persistent;
    std::map<std::string, SceneManager::SceneBuilder, std::less<>> Builders;
    int Active = 0;
    // 0 while no builder runs.
    int Building = 0;  // the scene a builder is filling
    int NextHandle = kDontDestroyHandle + 1;
};

Store& S()
{
    static Store s;
    return s;
}

// A scene file: {"roots": [NODE...]} with the object form of templates.
class SceneFile final : public Asset {
public:
    bool FromJson(const nlohmann::json& data) override
    {
        // A rejected document leaves m_Roots as it was.
        if (!data.is_object() || !data.contains("roots") || !data["roots"].is_array()) return false;
        m_Roots = data["roots"];
        return true;
    }
    const nlohmann::json& GetRoots() const { return m_Roots; }

private:
    nlohmann::json m_Roots;
};

std::string SceneFilePath(std::string_view name) { return "scenes/" + std::string(name) + ".json"; }

// The registered builder, else one that reads the scene's file.
SceneManager::SceneBuilder FindBuilder(std::string_view name)
{
    auto it = S().Builders.find(name);
    if (it != S().Builders.end()) return it->second;
    std::string path = SceneFilePath(name);
    if (!Assets::Exists(path)) return {};
    // The path is captured by value because the builder outlives this call. The file is loaded
    // only when the builder runs; if that fails, the scene stays loaded but empty.
    return [path](Scene) {
        auto file = Assets::Load<SceneFile>(path);
        if (!file) return;
        for (const auto& node : file->GetRoots()) {
            auto root = Template::BuildTree(node, path);
            if (root) detail::Adopt(std::move(root), nullptr);
        }
    };
}

detail::SceneData& Persistent()
{
    auto& p = S().Persistent;
    if (!p) {
        p = std::make_unique<detail::SceneData>();
        p->Handle = kDontDestroyHandle;
        p->Name = "DontDestroyOnLoad";
    }
    return *p;
}

detail::SceneData& AddScene(std::string name)
{
    // Scenes are allocated one by one, so a SceneData reference stays valid while Loaded grows.
    auto scene = std::make_unique<detail::SceneData>();
    scene->Handle = S().NextHandle++;
    scene->Name = std::move(name);
    S().Loaded.push_back(std::move(scene));
    return *S().Loaded.back();
}

void SetActive(int handle)
{
    if (S().Active == handle) return;
    Scene previous(S().Active);
    // Stored before the event is raised, so handlers that ask for the active scene get the new
    // one.
    S().Active = handle;
    SceneManager::ActiveSceneChanged().Raise(previous, Scene(handle));
}

// Destroys the scene's objects, then forgets it.
void Unload(int handle)
{
    detail::SceneData* scene = detail::FindScene(handle);
    if (!scene || handle == kDontDestroyHandle) return;
    // The earliest loaded other scene takes over: with 2, 3 and 4 loaded and 3 active, 2 becomes
    // active; with no other scene, 0. This comes before the destruction, so that objects created
    // by destroy callbacks don't pick this scene as the active one.
    if (S().Active == handle) {
        int next = 0;
        for (auto& s : S().Loaded)
            if (s->Handle != handle) {
                next = s->Handle;
                break;
            }
        SetActive(next);
    }
    // Objects made by OnDestroy callbacks into this scene are destroyed too; bounded against runaway.
    for (int round = 0; round < 16 && !scene->Roots.empty(); ++round) {
        // The pointers are copied first, since callbacks run inside Destroy and may change Roots.
        std::vector<GameObject*> roots;
        for (auto& r : scene->Roots) roots.push_back(r.get());
        for (GameObject* r : roots) Object::Destroy(r);
    }
    Scene unloaded(handle);
    std::string name = scene->Name;
    auto& loaded = S().Loaded;
    auto it = std::find_if(loaded.begin(), loaded.end(), [&](auto& s) { return s->Handle == handle; });
    if (it != loaded.end()) {
        // Anything still left is buried with the scene's storage.
        for (auto& r : (*it)->Roots) detail::Lifecycle::Bury(std::move(r));
        // Erased before SceneUnloaded is raised: handlers get a handle that is already invalid,
        // good only for comparison.
        loaded.erase(it);
    }
    SceneManager::SceneUnloaded().Raise(unloaded);
}

void UnloadAllButPersistent()
{
    // Unload erases from Loaded, so the handles are collected first. With 2, 3 and 4 loaded and 2
    // active, the active scene passes to 3, then 4, then 0, raising ActiveSceneChanged each time.
    std::vector<int> handles;
    for (auto& s : S().Loaded) handles.push_back(s->Handle);
    for (int h : handles) Unload(h);
}

// Shared by the direct and the async load. Unloading other scenes is the caller's part and must
// come first, or the new scene would be unloaded with them.
Scene Build(const std::string& name, LoadSceneMode mode)
{
    auto builder = FindBuilder(name);
    if (!builder) return {};
    detail::SceneData& data = AddScene(name);
    Scene scene(data.Handle);
    // An additive load leaves the active scene alone unless there is none.
    if (mode == LoadSceneMode::Single || S().Active == 0) SetActive(data.Handle);
    // A builder may itself load a scene; restoring the outer handle afterwards sends the outer
    // builder's later objects to its own scene again.
    const int previousBuilding = S().Building;
    S().Building = data.Handle;
    try {
        builder(scene);
    } catch (const std::exception& e) {
        // A failed builder doesn't undo the load: the scene keeps what was built so far, and
        // SceneLoaded is still raised.
        Debug::Write(LogType::Exception, "Scene '" + name + "' builder failed: " + e.what());
    } catch (...) {
        Debug::Write(LogType::Exception, "Scene '" + name + "' builder failed");
    }
    S().Building = previousBuilding;
    SceneManager::SceneLoaded().Raise(scene, mode);
    return scene;
}

void LogUnknown(std::string_view name)
{
    Debug::LogError("Scene '" + std::string(name) + "' couldn't be loaded because it has not been registered");
}

}  // namespace

namespace detail {

// Returns null for 0 and for unloaded handles. Handle 1 always succeeds, creating the persistent
// scene on first use.
SceneData* FindScene(int handle)
{
    if (handle == 0) return nullptr;
    if (handle == kDontDestroyHandle) return &Persistent();
    for (auto& s : S().Loaded)
        if (s->Handle == handle) return s.get();
    return nullptr;
}

std::vector<GameObject*> AllRoots()
{
    std::vector<GameObject*> out;
    for (auto& s : S().Loaded)
        for (auto& r : s->Roots) out.push_back(r.get());
    for (auto& r : Persistent().Roots) out.push_back(r.get());
    return out;
}

// Picks the scene for a new object: the one being built, else the active one, else a new
// "Untitled" scene that becomes active. A handle that is 0 or no longer loaded falls through to
// the next choice.
SceneData& CreationScene()
{
    if (SceneData* s = FindScene(S().Building)) return *s;
    if (SceneData* s = FindScene(S().Active)) return *s;
    SceneData& untitled = AddScene("Untitled");
    SetActive(untitled.Handle);
    return untitled;
}

}  // namespace detail

class LoadSceneOperation final : public AsyncOperation {
public:
    LoadSceneOperation(std::string name, LoadSceneMode mode) : m_Name(std::move(name)), m_Mode(mode) {}
    Scene GetScene() const { return m_Scene; }

protected:
    // Frame one loads (progress 0.9); activation follows in a later frame once allowed: a single load
    // then unloads the other scenes, and the scene is built.
    bool Step() override
    {
        // The first step only reports progress; the builder is looked up and run by Build in a
        // later step.
        if (m_Step == 0) {
            m_Step = 1;
            SetProgress(0.9f);
            return false;
        }
        if (!GetAllowSceneActivation()) return false;
        if (m_Mode == LoadSceneMode::Single) UnloadAllButPersistent();
        m_Scene = Build(m_Name, m_Mode);
        return true;
    }

private:
    std::string m_Name;
    LoadSceneMode m_Mode;
    int m_Step = 0;
    Scene m_Scene;
};

namespace {
class UnloadSceneOperation final : public AsyncOperation {
public:
    explicit UnloadSceneOperation(int handle) : m_Handle(handle) {}

protected:
    bool Step() override
    {
        // Holding a handle and not a pointer lets the scene be unloaded by other means before this
        // step: Unload then returns at once and the operation still completes.
        Unload(m_Handle);
        SetProgress(1.f);
        return true;
    }

private:
    int m_Handle;
};
}  // namespace

// ---- Scene

bool Scene::IsValid() const { return detail::FindScene(m_Handle) != nullptr; }
// A scene is listed before its builder runs, so this is already true during the build.
bool Scene::IsLoaded() const { return IsValid(); }
std::string Scene::GetName() const
{
    detail::SceneData* s = detail::FindScene(m_Handle);
    return s ? s->Name : std::string();
}
std::size_t Scene::GetRootCount() const
{
    detail::SceneData* s = detail::FindScene(m_Handle);
    return s ? s->Roots.size() : 0;
}
std::vector<GameObject*> Scene::GetRootGameObjects() const
{
    std::vector<GameObject*> out;
    if (detail::SceneData* s = detail::FindScene(m_Handle))
        for (auto& r : s->Roots) out.push_back(r.get());
    return out;
}

// ---- SceneManager

void SceneManager::RegisterScene(std::string name, SceneBuilder builder)
{
    S().Builders[std::move(name)] = std::move(builder);
}

// For a scene file only its existence is checked, not its content.
bool SceneManager::IsSceneRegistered(std::string_view name) { return static_cast<bool>(FindBuilder(name)); }

Scene SceneManager::LoadScene(std::string_view name, LoadSceneMode mode)
{
    // Checked before anything is unloaded, so an unknown name leaves the current scenes in place.
    if (!IsSceneRegistered(name)) {
        LogUnknown(name);
        return {};
    }
    if (mode == LoadSceneMode::Single) UnloadAllButPersistent();
    return Build(std::string(name), mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode)
{
    if (!IsSceneRegistered(name)) {
        LogUnknown(name);
        return nullptr;
    }
    auto op = std::make_shared<LoadSceneOperation>(std::string(name), mode);
    AsyncOperation::Start(op);
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene scene)
{
    if (!scene.IsValid() || scene.GetHandle() == kDontDestroyHandle) {
        Debug::LogError("Unloading an invalid scene");
        return nullptr;
    }
    auto op = std::make_shared<UnloadSceneOperation>(scene.GetHandle());
    AsyncOperation::Start(op);
    return op;
}

Scene SceneManager::CreateScene(std::string name)
{
    detail::SceneData& data = AddScene(std::move(name));
    if (S().Active == 0) SetActive(data.Handle);
    return Scene(data.Handle);
}

Scene SceneManager::GetActiveScene() { return Scene(S().Active); }

bool SceneManager::SetActiveScene(Scene scene)
{
    if (!scene.IsValid() || scene.GetHandle() == kDontDestroyHandle) return false;
    SetActive(scene.GetHandle());
    return true;
}

// With several scenes of the same name, the earliest loaded is returned.
Scene SceneManager::GetSceneByName(std::string_view name)
{
    for (auto& s : S().Loaded)
        if (s->Name == name) return Scene(s->Handle);
    return {};
}

int SceneManager::GetSceneCount() { return static_cast<int>(S().Loaded.size()); }

Scene SceneManager::GetSceneAt(int index)
{
    if (index < 0 || index >= GetSceneCount()) return {};
    return Scene(S().Loaded[static_cast<std::size_t>(index)]->Handle);
}

Scene SceneManager::GetDontDestroyOnLoadScene() { return Scene(Persistent().Handle); }

void SceneManager::MoveGameObjectToScene(GameObject* object, Scene scene)
{
    detail::SceneData* target = detail::FindScene(scene.GetHandle());
    if (!IsLive(object) || !target) return;
    if (object->GetParent()) {
        Debug::LogError("MoveGameObjectToScene: '" + object->GetName() + "' is not a root object", object);
        return;
    }
    detail::SceneData* source = detail::FindScene(object->m_SceneHandle);
    // From here on source and target are different lists, so the push_back below can't invalidate
    // the iterator into source.
    if (!source || source == target) return;
    auto it = std::find_if(source->Roots.begin(), source->Roots.end(), [&](auto& r) { return r.get() == object; });
    if (it == source->Roots.end()) return;
    // Ownership moves first; the erase then removes only an emptied pointer and the object lives
    // on.
    target->Roots.push_back(std::move(*it));
    source->Roots.erase(it);
    object->m_SceneHandle = target->Handle;
}

// The object must not be null: its parent is read before the live check in MoveGameObjectToScene.
void SceneManager::MoveToDontDestroyOnLoad(GameObject* object)
{
    if (object->GetParent()) {
        Debug::LogWarning("DontDestroyOnLoad only works for root GameObjects", object);
        return;
    }
    MoveGameObjectToScene(object, GetDontDestroyOnLoadScene());
}

// One event for the whole process; Reset leaves its subscribers in place.
Event<Scene, LoadSceneMode>& SceneManager::SceneLoaded()
{
    static Event<Scene, LoadSceneMode> e;
    return e;
}
Event<Scene>& SceneManager::SceneUnloaded()
{
    static Event<Scene> e;
    return e;
}
Event<Scene, Scene>& SceneManager::ActiveSceneChanged()
{
    static Event<Scene, Scene> e;
    return e;
}

// NextHandle is not set back, so handles kept from before a reset never match a scene made after
// it.
void SceneManager::Reset()
{
    // OnDestroy callbacks may create objects (even a new scene); repeat until nothing is left.
    for (int round = 0; round < 16 && (!S().Loaded.empty() || !Persistent().Roots.empty()); ++round) {
        UnloadAllButPersistent();
        std::vector<GameObject*> roots;
        for (auto& r : Persistent().Roots) roots.push_back(r.get());
        for (GameObject* r : roots) Object::Destroy(r);
    }
    // Roots that remain after the last round are handed over for burial without another Destroy.
    for (auto& r : Persistent().Roots) detail::Lifecycle::Bury(std::move(r));
    Persistent().Roots.clear();
    S().Loaded.clear();
    S().Active = 0;
    S().Building = 0;
    S().Builders.clear();
}

}  // namespace engine
