// Engine internals: the callback state machine of components, deferred destruction, the frame passes and
// the scene store. Only engine/core includes this.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"

namespace engine::detail {

struct SceneData {
    int Handle = 0;
    std::string Name;
    std::vector<std::unique_ptr<GameObject>> Roots;
};

// Loaded scenes and the scene of objects kept across loads; nullptr for an unknown handle.
SceneData* FindScene(int handle);
// The scene new root objects go to: the scene being built, else the active scene (made when none exists).
SceneData& CreationScene();

class Lifecycle {
public:
    // Brings a behaviour's callbacks in line with its state (Awake, OnEnable, OnDisable as due).
    static void Sync(MonoBehaviour& behaviour);
    // Recomputes active-in-hierarchy below object and runs the callbacks of what changed.
    static void HierarchyChanged(GameObject& object);
    static void DestroyGameObject(GameObject& object);
    static void DestroyComponent(Component& component);
    // Takes an object whose memory is released at the end of the frame.
    static void Bury(std::unique_ptr<Object> object);
    static void FlushDestroyed();
    // Releases one buried object now.
    static void FreeNow(Object* object);
    static void Forget(MonoBehaviour& behaviour);

    static void RunStarts();
    static void RunFixedUpdate();
    static void RunUpdate();
    static void RunLateUpdate();
    static void SendApplicationPause(bool paused);
    static void SendApplicationFocus(bool focused);
    static void SendApplicationQuit();
    static void SendParentChanged(GameObject& object);
    static void SendChildrenChanged(GameObject* object);
    static std::size_t ActiveBehaviourCount();
    static void Reset();

    static void CoroutineStarted(MonoBehaviour& b) { ++b.m_CoroutineCount; }
    static void CoroutineEnded(MonoBehaviour& b) { --b.m_CoroutineCount; }

    // Runs one callback; a failure is logged with the object's name and the pass goes on.
    template <typename F>
    static void Invoke(MonoBehaviour& behaviour, const char* callback, F&& f)
    {
        try {
            f();
        } catch (const std::exception& e) {
            ReportFailure(behaviour, callback, e.what());
        } catch (...) {
            ReportFailure(behaviour, callback, "unknown exception");
        }
    }

private:
    static void Compact();
    template <typename F>
    static void Pass(bool startedOnly, F&& fn);
    static void CollectActivation(GameObject& o, bool parentActive, std::vector<WeakRef<GameObject>>& changed);
    static void ReportFailure(MonoBehaviour& behaviour, const char* callback, const char* what);
};

// Coroutines started on components, resumed once per frame.
class Scheduler {
public:
    static Coroutine Start(MonoBehaviour& owner, Task task);
    static void Stop(MonoBehaviour& owner, const Coroutine& coroutine);
    static void StopAll(MonoBehaviour& owner);
    static void ResumeAll();
    static std::size_t Count();
    static void Reset();
};

}  // namespace engine::detail
