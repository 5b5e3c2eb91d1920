// Scenes by name: a registered builder fills a scene, else its file "scenes/<name>.json" in the assets
// folder ({"roots": [...]} with the object form of templates). Loaded alone or additively, at once or
// over frames.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"

namespace engine {

class GameObject;

class SceneManager {
public:
    // Fills a freshly created scene; objects created while it runs go into that scene.
    using SceneBuilder = std::function<void(Scene)>;

    static void RegisterScene(std::string name, SceneBuilder builder);
    // True when the name has a builder or a scene file.
    static bool IsSceneRegistered(std::string_view name);

    // Loads at once. Single unloads every other scene first (objects kept by DontDestroyOnLoad stay).
    // An unregistered name logs an error and gives an invalid scene.
    static Scene LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads over frames: the first frame loads; activation comes in a later frame (held while the
    // operation's scene activation is not allowed), when a single load unloads the other scenes and the
    // scene is built. The operation completes then. nullptr (logged) for an unknown name.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    // Unloads in the next frame, destroying the scene's objects.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);

    // An empty scene added to the loaded ones.
    static Scene CreateScene(std::string name);
    static Scene GetActiveScene();
    static bool SetActiveScene(Scene scene);
    static Scene GetSceneByName(std::string_view name);
    // Loaded scenes, in load order (the scene of objects kept across loads is not counted).
    static int GetSceneCount();
    static Scene GetSceneAt(int index);
    static Scene GetDontDestroyOnLoadScene();

    // Moves a root object to another loaded scene.
    static void MoveGameObjectToScene(GameObject* object, Scene scene);

    static Event<Scene, LoadSceneMode>& SceneLoaded();
    static Event<Scene>& SceneUnloaded();
    static Event<Scene, Scene>& ActiveSceneChanged();

    // Destroys every scene with its objects and forgets the builders; the engine calls it on shutdown.
    static void Reset();

private:
    friend class Object;
    friend class GameObject;
    friend class Scene;
    friend class LoadSceneOperation;
    static void MoveToDontDestroyOnLoad(GameObject* object);
};

}  // namespace engine
