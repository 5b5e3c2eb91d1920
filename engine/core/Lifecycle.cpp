/*
 * Drives component callbacks from object state: Sync compares what a behaviour should be with its
 * flags and runs Awake, OnEnable or OnDisable to close the gap. Activation, enabling and
 * destruction all go through it, and it fills the shared list of active behaviours that Pass walks
 * for frame callbacks and application messages. Becoming active also queues a pending Start, which
 * RunStarts must run before the update passes visit that behaviour. Destroyed objects are unlinked
 * at once but stay in memory until FlushDestroyed or FreeNow releases them.
 */
#include "engine/core/Lifecycle.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <typeinfo>

#include "engine/core/Debug.h"
#include "engine/core/StructureWatch.h"

namespace engine::detail {
namespace {

// Behaviours that are enabled and active, in the order they became so. Removal during a pass leaves a
// hole that is closed after the pass, so a pass never skips or repeats an entry.
std::vector<MonoBehaviour*> g_Active;
// Above zero while a Pass is on the stack; entries of g_Active must not move then.
int g_PassDepth = 0;
bool g_HasHoles = false;
std::vector<WeakRef<MonoBehaviour>> g_StartQueue;
std::vector<std::unique_ptr<Object>> g_Graveyard;

std::string TypeName(const Object& o)
{
    int status = 0;
    // The demangler returns a malloc'd buffer, hence the free below; if it fails, the mangled name
    // is used.
    char* name = abi::__cxa_demangle(typeid(o).name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : typeid(o).name();
    std::free(name);
    return out;
}

// Parents come before their children in out, which fixes the callback order of destruction and
// parent changes.
void CollectSubtree(GameObject& root, std::vector<GameObject*>& out)
{
    out.push_back(&root);
    for (std::size_t i = 0; i < root.GetChildCount(); ++i) CollectSubtree(*root.GetChild(i), out);
}

// A snapshot of weak references, because the callbacks run from it may add or destroy components
// and so change the list being walked.
std::vector<WeakRef<MonoBehaviour>> BehavioursOf(const GameObject& o)
{
    std::vector<WeakRef<MonoBehaviour>> out;
    for (std::size_t i = 0; i < o.GetComponentCount(); ++i)
        if (auto* b = dynamic_cast<MonoBehaviour*>(o.GetComponentAt(i))) out.emplace_back(b);
    return out;
}

}  // namespace

void Lifecycle::ReportFailure(MonoBehaviour& behaviour, const char* callback, const char* what)
{
    std::string objectName = behaviour.GetGameObject() ? behaviour.GetGameObject()->GetName() : std::string();
    Debug::Write(LogType::Exception, TypeName(behaviour) + "." + callback + " on '" + objectName + "' failed: " + what,
                 &behaviour);
}

// Callbacks may re-enter this for the same behaviour, for example by toggling enabled. Each flag
// is therefore set before its callback runs, so the nested call sees the new state and does not
// repeat it.
void Lifecycle::Sync(MonoBehaviour& b)
{
    GameObject* go = b.GetGameObject();
    // An object still being cloned gets no callbacks, since its fields may not be copied yet.
    if (!go || go->m_Constructing) return;
    auto alive = [&] { return b.IsAlive() && !b.m_Destroying && !go->m_Destroying; };
    if (alive() && go->m_ActiveInHierarchy && !b.m_Awoken) {
        b.m_Awoken = true;
        Invoke(b, "Awake", [&] { b.Awake(); });
    }
    // Coroutines stop when the object goes inactive, but not when just the component is disabled.
    if (!go->m_ActiveInHierarchy && b.m_CoroutineCount > 0) Scheduler::StopAll(b);
    // Evaluated after Awake, which may itself have disabled the component, deactivated the object
    // or destroyed either.
    const bool want = alive() && b.GetEnabled() && go->m_ActiveInHierarchy;
    if (want && !b.m_Active) {
        b.m_Active = true;
        b.m_LoopIndex = static_cast<int>(g_Active.size());
        g_Active.push_back(&b);
        // Disabling and re-enabling before the queue is drained leaves a single entry, because
        // m_StartQueued is still set.
        if (!b.m_Started && !b.m_StartQueued) {
            b.m_StartQueued = true;
            g_StartQueue.emplace_back(&b);
        }
        Invoke(b, "OnEnable", [&] { b.OnEnable(); });
    } else if (!want && b.m_Active) {
        b.m_Active = false;
        Forget(b);
        Invoke(b, "OnDisable", [&] { b.OnDisable(); });
    }
}

void Lifecycle::Forget(MonoBehaviour& b)
{
    if (b.m_LoopIndex < 0) return;
    auto idx = static_cast<std::size_t>(b.m_LoopIndex);
    // The index can be stale, as after Reset empties the list, so the slot is cleared only if it
    // still holds this behaviour.
    if (idx < g_Active.size() && g_Active[idx] == &b) {
        g_Active[idx] = nullptr;
        g_HasHoles = true;
    }
    b.m_LoopIndex = -1;
}

// Closes the holes left by removals; only between passes, so a pass never skips or repeats an entry.
void Lifecycle::Compact()
{
    // For example, [A, null, C] becomes [A, C] and C's index drops from 2 to 1.
    if (g_PassDepth > 0 || !g_HasHoles) return;
    std::erase(g_Active, nullptr);
    for (std::size_t i = 0; i < g_Active.size(); ++i) g_Active[i]->m_LoopIndex = static_cast<int>(i);
    g_HasHoles = false;
}

// Updates flags only and runs no callbacks. A child with its own flag on still turns inactive
// under an inactive parent, because now is passed down as its parentActive.
void Lifecycle::CollectActivation(GameObject& o, bool parentActive, std::vector<WeakRef<GameObject>>& changed)
{
    const bool now = parentActive && o.m_ActiveSelf && o.IsAlive() && !o.m_Destroying && !o.m_Constructing;
    if (now != o.m_ActiveInHierarchy) {
        o.m_ActiveInHierarchy = now;
        changed.emplace_back(&o);
    }
    for (auto& child : o.m_Children) CollectActivation(*child, now, changed);
}

void Lifecycle::HierarchyChanged(GameObject& object)
{
    // A root counts as active only inside a known scene, so a detached object with handle 0 stays
    // inactive.
    bool parentActive = object.m_Parent ? object.m_Parent->m_ActiveInHierarchy
                                        : object.m_SceneHandle != 0 && FindScene(object.m_SceneHandle) != nullptr;
    std::vector<WeakRef<GameObject>> changed;
    CollectActivation(object, parentActive, changed);
    StructureWatch::Note(&object);
    if (object.m_Parent) StructureWatch::Note(object.m_Parent);
    for (auto& ref : changed)
        if (GameObject* o = ref.Get()) StructureWatch::Note(o);
    // The flags of the whole tree are final before the first callback runs. The references are
    // weak because a callback may destroy objects later in the list.
    for (auto& ref : changed) {
        GameObject* o = ref.Get();
        if (!o) continue;
        for (auto& b : BehavioursOf(*o))
            if (b) Sync(*b.Get());
    }
}

void Lifecycle::DestroyGameObject(GameObject& object)
{
    if (object.m_Destroying) return;
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    std::vector<WeakRef<GameObject>> objects;
    for (GameObject* o : subtree) {
        // Marking the whole tree first makes a nested Destroy on any of its objects or components
        // return early.
        o->m_Destroying = true;
        objects.emplace_back(o);
    }
    // Every OnDisable of the tree runs before any OnDestroy.
    std::vector<WeakRef<MonoBehaviour>> behaviours;
    for (GameObject* o : subtree)
        for (auto& b : BehavioursOf(*o)) behaviours.push_back(b);
    for (auto& b : behaviours) {
        if (!b) continue;
        b->m_Destroying = true;
        if (b->m_CoroutineCount > 0) Scheduler::StopAll(*b.Get());
        // With m_Destroying set, Sync can no longer want the behaviour active, so this runs
        // OnDisable if it was active and never Awake.
        Sync(*b.Get());
    }
    for (auto& b : behaviours)
        if (b && b->m_Awoken) Invoke(*b.Get(), "OnDestroy", [&] { b->OnDestroy(); });
    // Objects and components count as alive until here, so the callbacks above can still use them.
    for (auto& ref : objects) {
        GameObject* o = ref.Raw();
        o->m_ActiveInHierarchy = false;
        for (auto& c : o->m_Components) c->MarkDestroyed();
        o->MarkDestroyed();
    }
    // Unlink the root; its memory (with the whole tree) goes at the end of the frame.
    GameObject* parent = object.m_Parent;
    std::unique_ptr<GameObject> owned;
    if (parent) {
        auto& siblings = parent->m_Children;
        auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == &object; });
        if (it != siblings.end()) {
            // Ownership is moved out before the erase, which then removes just an empty pointer
            // and frees nothing.
            owned = std::move(*it);
            siblings.erase(it);
        }
    } else if (SceneData* scene = FindScene(object.m_SceneHandle)) {
        auto& roots = scene->Roots;
        auto it = std::find_if(roots.begin(), roots.end(), [&](auto& c) { return c.get() == &object; });
        if (it != roots.end()) {
            owned = std::move(*it);
            roots.erase(it);
        }
    }
    if (owned) {
        owned->m_Parent = nullptr;
        owned->m_SceneHandle = 0;
        Bury(std::move(owned));
        StructureWatch::Note(parent);
        SendChildrenChanged(parent);
    }
}

void Lifecycle::DestroyComponent(Component& component)
{
    GameObject* go = component.GetGameObject();
    // When the whole object is being destroyed, DestroyGameObject already handles its components.
    if (!go || go->m_Destroying) return;
    if (auto* b = dynamic_cast<MonoBehaviour*>(&component)) {
        if (b->m_Destroying) return;
        b->m_Destroying = true;
        if (b->m_CoroutineCount > 0) Scheduler::StopAll(*b);
        WeakRef<MonoBehaviour> ref(b);
        Sync(*b);
        if (ref && b->m_Awoken) Invoke(*b, "OnDestroy", [&] { b->OnDestroy(); });
    }
    component.MarkDestroyed();
    auto& comps = go->m_Components;
    // Looked up only now, because the callbacks above may have added or removed components and
    // shifted positions.
    auto it = std::find_if(comps.begin(), comps.end(), [&](auto& c) { return c.get() == &component; });
    if (it != comps.end()) {
        Bury(std::move(*it));
        comps.erase(it);
    }
    StructureWatch::Note(go);
}

// Keeps the memory valid for callers still on the stack, such as a behaviour that destroys itself
// in Update.
void Lifecycle::Bury(std::unique_ptr<Object> object) { g_Graveyard.push_back(std::move(object)); }

void Lifecycle::FlushDestroyed()
{
    // Freeing can bury nothing new (no callbacks run), but swap first to stay safe against it.
    while (!g_Graveyard.empty()) {
        std::vector<std::unique_ptr<Object>> dead;
        dead.swap(g_Graveyard);
        dead.clear();
    }
}

// Finds only objects buried in their own right; a child of a buried tree is freed with its root.
// The entry leaves the list before the destructor runs at the end of the scope.
void Lifecycle::FreeNow(Object* object)
{
    auto it = std::find_if(g_Graveyard.begin(), g_Graveyard.end(), [&](auto& o) { return o.get() == object; });
    if (it == g_Graveyard.end()) return;
    std::unique_ptr<Object> dead = std::move(*it);
    g_Graveyard.erase(it);
}

void Lifecycle::RunStarts()
{
    // Objects created by a Start also start before the first Update of this frame.
    for (int round = 0; round < 64 && !g_StartQueue.empty(); ++round) {
        std::vector<WeakRef<MonoBehaviour>> queue;
        queue.swap(g_StartQueue);
        for (auto& ref : queue) {
            MonoBehaviour* b = ref.Get();
            if (!b || !b->m_StartQueued) continue;
            // Cleared even if the behaviour is inactive now, so that its next OnEnable can queue
            // it again.
            b->m_StartQueued = false;
            if (!b->m_Active || b->m_Started) continue;
            b->m_Started = true;
            Invoke(*b, "Start", [&] { b->Start(); });
        }
    }
}

template <typename F>
void Lifecycle::Pass(bool startedOnly, F&& fn)
{
    Compact();
    struct Depth {
        Depth() { ++g_PassDepth; }
        ~Depth() { --g_PassDepth; }
    } depth;
    // The count is fixed up front, so behaviours activated during the pass wait for the next one.
    // Entries are read by index because an append may reallocate the list.
    const std::size_t n = g_Active.size();
    for (std::size_t i = 0; i < n; ++i) {
        MonoBehaviour* b = g_Active[i];
        if (b && (b->m_Started || !startedOnly)) fn(*b);
    }
}

void Lifecycle::RunFixedUpdate()
{
    Pass(true, [](MonoBehaviour& b) { Invoke(b, "FixedUpdate", [&] { b.FixedUpdate(); }); });
}
void Lifecycle::RunUpdate()
{
    Pass(true, [](MonoBehaviour& b) { Invoke(b, "Update", [&] { b.Update(); }); });
}
void Lifecycle::RunLateUpdate()
{
    Pass(true, [](MonoBehaviour& b) { Invoke(b, "LateUpdate", [&] { b.LateUpdate(); }); });
}

void Lifecycle::SendApplicationPause(bool paused)
{
    // Application messages reach every active behaviour, started or not.
    Pass(false, [&](MonoBehaviour& b) { Invoke(b, "OnApplicationPause", [&] { b.OnApplicationPause(paused); }); });
}
void Lifecycle::SendApplicationFocus(bool focused)
{
    Pass(false, [&](MonoBehaviour& b) { Invoke(b, "OnApplicationFocus", [&] { b.OnApplicationFocus(focused); }); });
}
void Lifecycle::SendApplicationQuit()
{
    Pass(false, [](MonoBehaviour& b) { Invoke(b, "OnApplicationQuit", [&] { b.OnApplicationQuit(); }); });
}

// Descendants are told as well as the moved object. The list is complete before the first
// callback, which may rearrange the tree.
void Lifecycle::SendParentChanged(GameObject& object)
{
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    std::vector<WeakRef<MonoBehaviour>> behaviours;
    for (GameObject* o : subtree)
        for (auto& b : BehavioursOf(*o)) behaviours.push_back(b);
    for (auto& b : behaviours)
        if (b && b->m_Active) Invoke(*b.Get(), "OnTransformParentChanged", [&] { b->OnTransformParentChanged(); });
}

void Lifecycle::SendChildrenChanged(GameObject* object)
{
    // A null object is the normal case for a root, which has no parent to notify.
    if (!object || !object->IsAlive()) return;
    StructureWatch::Note(object);
    for (auto& b : BehavioursOf(*object))
        if (b && b->m_Active) Invoke(*b.Get(), "OnTransformChildrenChanged", [&] { b->OnTransformChildrenChanged(); });
}

std::size_t Lifecycle::ActiveBehaviourCount()
{
    return static_cast<std::size_t>(std::count_if(g_Active.begin(), g_Active.end(), [](auto* b) { return b; }));
}

void Lifecycle::Reset()
{
    // Flushed before the lists are cleared, because destructors of behaviours still listed call
    // Forget.
    FlushDestroyed();
    g_Active.clear();
    g_StartQueue.clear();
    g_HasHoles = false;
    g_PassDepth = 0;
}

}  // namespace engine::detail

namespace engine {

MonoBehaviour::~MonoBehaviour()
{
    // Removes the raw pointer from the loop list, so no later pass reaches freed memory; OnDisable
    // does not run here.
    if (m_LoopIndex >= 0) detail::Lifecycle::Forget(*this);
}

void MonoBehaviour::EnabledChanged() { detail::Lifecycle::Sync(*this); }

Coroutine MonoBehaviour::StartCoroutine(Task task) { return detail::Scheduler::Start(*this, std::move(task)); }
void MonoBehaviour::StopCoroutine(const Coroutine& coroutine) { detail::Scheduler::Stop(*this, coroutine); }
void MonoBehaviour::StopAllCoroutines() { detail::Scheduler::StopAll(*this); }

}  // namespace engine
