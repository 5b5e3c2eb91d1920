/*
 * Builds, changes, searches and copies the tree of game objects. A parent owns its children and a
 * scene owns its roots, so the raw pointers handed out own nothing. Changes to the tree are first
 * made in full and then reported to Lifecycle or StructureWatch, which lets callbacks see a
 * finished state. Instantiate copies a whole subtree silently, places it, lets the components
 * adjust themselves through a map from originals to copies, and only then reports it.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/StructureWatch.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

// ---- Component, Behaviour

Transform* Component::GetTransform() const { return m_GameObject ? m_GameObject->GetTransform() : nullptr; }
// By default a component accepts its data without reading any of it.
bool Component::Deserialize(const nlohmann::json&) { return true; }
void Component::OnCloned(const Component&, const CloneMap&) {}
void Component::DestroyObject() { detail::Lifecycle::DestroyComponent(*this); }

void Behaviour::SetEnabled(bool enabled)
{
    // Setting the same value again is no change, so EnabledChanged isn't called for it.
    if (m_Enabled == enabled) return;
    m_Enabled = enabled;
    StructureWatch::Note(GetGameObject());
    EnabledChanged();
}

bool Behaviour::IsActiveAndEnabled() const
{
    return m_Enabled && IsAlive() && GetGameObject() && GetGameObject()->IsActiveInHierarchy();
}

// ---- GameObject

GameObject::GameObject(std::string name) : Object(std::move(name))
{
    // The transform takes slot 0 and must stay there: GetTransform casts the front component
    // without a check.
    auto transform = std::make_unique<Transform>();
    transform->m_GameObject = this;
    transform->m_Ops = detail::OpsOf<Transform>();
    m_Components.push_back(std::move(transform));
}

// Components are popped one by one because a vector's clear promises no order of destruction.
GameObject::~GameObject()
{
    // Children first, then components, newest first.
    m_Children.clear();
    while (!m_Components.empty()) m_Components.pop_back();
}

// Without a parent the object becomes a root of the creation scene, and only then is its scene
// handle set.
GameObject* GameObject::Create(std::string name, Transform* parent)
{
    auto object = std::make_unique<GameObject>(std::move(name));
    GameObject* raw = object.get();
    GameObject* parentObject = parent ? parent->GetGameObject() : nullptr;
    if (parentObject) {
        raw->m_Parent = parentObject;
        parentObject->m_Children.push_back(std::move(object));
    } else {
        detail::SceneData& scene = detail::CreationScene();
        raw->m_SceneHandle = scene.Handle;
        scene.Roots.push_back(std::move(object));
    }
    // Reported once the object hangs in the tree, since whether it is active depends on its
    // ancestors.
    detail::Lifecycle::HierarchyChanged(*raw);
    if (parentObject) detail::Lifecycle::SendChildrenChanged(parentObject);
    return raw;
}

GameObject* GameObject::Create(std::string name, Scene scene)
{
    detail::SceneData* data = detail::FindScene(scene.GetHandle());
    if (!data) {
        Debug::LogError("GameObject '" + name + "' can't be created in a scene that is not loaded");
        return nullptr;
    }
    auto object = std::make_unique<GameObject>(std::move(name));
    GameObject* raw = object.get();
    raw->m_SceneHandle = data->Handle;
    data->Roots.push_back(std::move(object));
    detail::Lifecycle::HierarchyChanged(*raw);
    return raw;
}

namespace {
// Searches depth first, an object before its children. An inactive object ends the search of its
// whole subtree, so an active child below it isn't found.
GameObject* FindActive(GameObject& o, std::string_view name)
{
    if (!o.IsActiveInHierarchy()) return nullptr;
    if (o.GetName() == name) return &o;
    for (std::size_t i = 0; i < o.GetChildCount(); ++i)
        if (GameObject* found = FindActive(*o.GetChild(i), name)) return found;
    return nullptr;
}
}  // namespace

GameObject* GameObject::Find(std::string_view name)
{
    for (GameObject* root : detail::AllRoots())
        if (GameObject* found = FindActive(*root, name)) return found;
    return nullptr;
}

Transform* GameObject::GetTransform() const { return static_cast<Transform*>(m_Components.front().get()); }

void GameObject::SetActive(bool active)
{
    if (m_ActiveSelf == active) return;
    m_ActiveSelf = active;
    // An object being destroyed keeps the new flag but reports nothing.
    if (!m_Destroying) detail::Lifecycle::HierarchyChanged(*this);
}

Scene GameObject::GetScene() const
{
    // The handle is kept on the root, so a child finds its scene by walking up.
    const GameObject* root = this;
    while (root->m_Parent) root = root->m_Parent;
    return Scene(root->m_SceneHandle);
}

GameObject* GameObject::GetChild(std::size_t index) const
{
    return index < m_Children.size() ? m_Children[index].get() : nullptr;
}

Component* GameObject::GetComponentAt(std::size_t index) const
{
    return index < m_Components.size() ? m_Components[index].get() : nullptr;
}

// Owner and ops are set and the component is in the list before Sync, which may act on it. Only a
// MonoBehaviour takes part in Sync.
Component* GameObject::Attach(std::unique_ptr<Component> component, const detail::ComponentTypeOps* ops)
{
    Component* raw = component.get();
    raw->m_GameObject = this;
    raw->m_Ops = ops;
    m_Components.push_back(std::move(component));
    StructureWatch::Note(this);
    if (auto* b = dynamic_cast<MonoBehaviour*>(raw)) detail::Lifecycle::Sync(*b);
    return raw;
}

// Swaps slot 0 for another Transform type: the old values are copied over first, then the old
// component is marked destroyed and handed to Lifecycle. The slot must be filled again at once, as
// GetTransform relies on it.
void GameObject::ReplaceTransform(std::unique_ptr<Transform> transform, const detail::ComponentTypeOps* ops)
{
    auto& old = m_Components.front();
    *transform = static_cast<const Transform&>(*old);
    transform->m_GameObject = this;
    transform->m_Ops = ops;
    old->MarkDestroyed();
    detail::Lifecycle::Bury(std::move(old));
    m_Components.front() = std::move(transform);
    StructureWatch::Note(this);
}

Component* GameObject::AddComponent(std::string_view typeName)
{
    const detail::ComponentTypeOps* ops = TypeRegistry::FindComponent(typeName);
    std::unique_ptr<Component> component = ops ? ops->Create() : nullptr;
    // Covers both an unknown name and a type whose Create yields nothing.
    if (!component) {
        Debug::LogError("GameObject '" + GetName() + "': unknown component type '" + std::string(typeName) + "'", this);
        return nullptr;
    }
    // An object has one transform, so adding a Transform type replaces the one it has instead of
    // adding a second.
    if (dynamic_cast<Transform*>(component.get())) {
        std::unique_ptr<Transform> transform(static_cast<Transform*>(component.release()));
        Transform* raw = transform.get();
        ReplaceTransform(std::move(transform), ops);
        return raw;
    }
    return Attach(std::move(component), ops);
}

void GameObject::DestroyObject() { detail::Lifecycle::DestroyGameObject(*this); }

// ---- Instantiate

namespace detail {

// Builds copies with no callbacks; they run once the copy is placed and active.
class CloneBuilder {
public:
    // Copies one object and, by recursion, its children. map links each original to its copy,
    // pairs lists the components that need OnCloned, and created lists the objects whose
    // m_Constructing flag must be cleared. An object with a transform and one more component, and
    // a child with a transform alone, gives three pairs and two created objects.
    static std::unique_ptr<GameObject> Clone(const GameObject& source, CloneMap& map,
                                             std::vector<std::pair<const Component*, Component*>>& pairs,
                                             std::vector<GameObject*>& created)
    {
        auto copy = std::make_unique<GameObject>(source.GetName());
        copy->m_Constructing = true;
        copy->m_ActiveSelf = source.m_ActiveSelf;
        copy->m_Tag = source.m_Tag;
        copy->m_Layer = source.m_Layer;
        created.push_back(copy.get());
        map.Add(&source, copy.get());
        for (std::size_t i = 0; i < source.m_Components.size(); ++i) {
            const Component& original = *source.m_Components[i];
            if (!original.IsAlive()) continue;
            const ComponentTypeOps* ops = original.m_Ops;
            Component* target = nullptr;
            // The constructor has already made a plain Transform for slot 0, so its values are
            // overwritten; a derived type is swapped in first.
            if (i == 0) {
                if (ops != OpsOf<Transform>()) {
                    auto made = ops->Create();
                    if (auto* t = dynamic_cast<Transform*>(made.get())) {
                        // Released only after the cast succeeded, so the component has one owner
                        // at each step.
                        made.release();
                        copy->ReplaceTransform(std::unique_ptr<Transform>(t), ops);
                    }
                }
                target = copy->m_Components.front().get();
                copy->m_Components.front()->m_Ops->Copy(*target, original);
            } else {
                auto made = ops->Create();
                if (!made) {
                    Debug::LogError("Instantiate: a component of '" + source.GetName() +
                                        "' has no default constructor and is left out",
                                    &source);
                    // A component left out gets no entry in map or pairs, so it has no OnCloned
                    // call.
                    continue;
                }
                ops->Copy(*made, original);
                made->m_GameObject = copy.get();
                made->m_Ops = ops;
                target = made.get();
                copy->m_Components.push_back(std::move(made));
            }
            map.Add(&original, target);
            pairs.emplace_back(&original, target);
        }
        for (auto& child : source.m_Children) {
            // A destroyed child that still sits in the list is not copied.
            if (!child->IsAlive()) continue;
            auto childCopy = Clone(*child, map, pairs, created);
            childCopy->m_Parent = copy.get();
            copy->m_Children.push_back(std::move(childCopy));
        }
        return copy;
    }

    static GameObject* Place(std::unique_ptr<GameObject> copy, Transform* parent)
    {
        GameObject* raw = copy.get();
        GameObject* parentObject = parent ? parent->GetGameObject() : nullptr;
        // A parent that is gone or being destroyed can't take the copy, which then becomes a root
        // of the creation scene.
        if (parentObject && IsLive(parentObject) && !parentObject->m_Destroying) {
            raw->m_Parent = parentObject;
            parentObject->m_Children.push_back(std::move(copy));
        } else {
            SceneData& scene = CreationScene();
            raw->m_SceneHandle = scene.Handle;
            scene.Roots.push_back(std::move(copy));
        }
        return raw;
    }

    static void Finish(GameObject& o) { o.m_Constructing = false; }
};

// The order matters: the copy is built, named and placed, then OnCloned runs, then the
// constructing flags are cleared, and last the hierarchy change is reported. map is filled for the
// caller, who can look up the copies afterwards.
GameObject* InstantiateWithMap(const GameObject& original, Transform* parent, CloneMap& map)
{
    if (!original.IsAlive()) {
        Debug::LogError("Instantiate: the object to copy has been destroyed");
        return nullptr;
    }
    std::vector<std::pair<const Component*, Component*>> pairs;
    std::vector<GameObject*> created;
    auto copy = CloneBuilder::Clone(original, map, pairs, created);
    // Only the top object is renamed, as "Enemy" to "Enemy(Clone)"; its children keep their names.
    copy->SetName(original.GetName() + "(Clone)");
    GameObject* raw = CloneBuilder::Place(std::move(copy), parent);
    // Waits until the whole subtree is copied, so that map also holds objects that come later in
    // the tree than the component being called.
    for (auto& [from, to] : pairs) to->OnCloned(*from, map);
    for (GameObject* o : created) CloneBuilder::Finish(*o);
    Lifecycle::HierarchyChanged(*raw);
    // Asks the copy for its parent instead of using the argument, which Place may have turned
    // down.
    if (raw->GetParent()) Lifecycle::SendChildrenChanged(raw->GetParent());
    return raw;
}

// Takes ownership of a tree that is already built and puts it under parent or among the roots.
// Unlike InstantiateWithMap it calls no OnCloned and leaves the constructing flags alone.
GameObject* Adopt(std::unique_ptr<GameObject> root, Transform* parent)
{
    GameObject* raw = CloneBuilder::Place(std::move(root), parent);
    Lifecycle::HierarchyChanged(*raw);
    if (raw->GetParent()) Lifecycle::SendChildrenChanged(raw->GetParent());
    return raw;
}

}  // namespace detail

GameObject* Instantiate(const GameObject& original, Transform* parent)
{
    // The map lives for this call only; a caller that needs the links afterwards passes its own to
    // InstantiateWithMap.
    CloneMap map;
    return detail::InstantiateWithMap(original, parent, map);
}

}  // namespace engine
