// Game objects: a name, an active flag, a place in a scene's hierarchy and a list of components.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {

namespace detail {
class Lifecycle;
class CloneBuilder;

template <typename T>
const ComponentTypeOps* OpsOf()
{
    static const ComponentTypeOps ops{[]() -> std::unique_ptr<Component> {
                                          if constexpr (std::is_default_constructible_v<T>)
                                              return std::make_unique<T>();
                                          else return nullptr;
                                      },
                                      [](Component& destination, const Component& source) {
                                          if constexpr (std::is_copy_assignable_v<T>)
                                              static_cast<T&>(destination) = static_cast<const T&>(source);
                                      }};
    return &ops;
}
}  // namespace detail

class GameObject final : public Object {
public:
    // A detached object: in no scene, never active in the hierarchy. Templates are built from these.
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;

    // Creates an object under parent, or as a root of the active scene (of scene, in the second form).
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    static GameObject* Create(std::string name, Scene scene);
    // The first active object of that name in the loaded scenes; nullptr when none.
    static GameObject* Find(std::string_view name);

    Transform* GetTransform() const;

    bool GetActiveSelf() const { return m_ActiveSelf; }
    bool IsActiveInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool active);

    const std::string& GetTag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    int GetLayer() const { return m_Layer; }
    void SetLayer(int layer) { m_Layer = layer; }

    // The scene of the object's root; invalid for detached objects.
    Scene GetScene() const;

    GameObject* GetParent() const { return m_Parent; }
    std::size_t GetChildCount() const { return m_Children.size(); }
    GameObject* GetChild(std::size_t index) const;

    // Adds a component of type T. A T derived from Transform replaces the object's transform (keeping its
    // local placement); do this right after creating the object.
    template <typename T>
    T* AddComponent();
    // Adds a component by its registered type name; nullptr (logged) for an unknown name.
    Component* AddComponent(std::string_view typeName);

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    bool TryGetComponent(T*& out) const
    {
        return (out = GetComponent<T>()) != nullptr;
    }
    template <typename T>
    void GetComponents(std::vector<T*>& out) const;
    // Searches this object, then its children depth first.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    // Searches this object, then its ancestors.
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <typename T>
    void GetComponentsInParent(std::vector<T*>& out, bool includeInactive = false) const;

    std::size_t GetComponentCount() const { return m_Components.size(); }
    Component* GetComponentAt(std::size_t index) const;

protected:
    void DestroyObject() override;

private:
    friend class Transform;
    friend class Component;
    friend class SceneManager;
    friend class detail::Lifecycle;
    friend class detail::CloneBuilder;

    Component* Attach(std::unique_ptr<Component> component, const detail::ComponentTypeOps* ops);
    void ReplaceTransform(std::unique_ptr<Transform> transform, const detail::ComponentTypeOps* ops);

    std::vector<std::unique_ptr<Component>> m_Components;  // [0] is the transform
    GameObject* m_Parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> m_Children;
    int m_SceneHandle = 0;  // set on roots only
    std::string m_Tag = "Untagged";
    int m_Layer = 0;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = false;
    bool m_Destroying = false;
    bool m_Constructing = false;  // being cloned: no callbacks yet
};

// Maps the objects and components of a cloned tree to their copies.
class CloneMap {
public:
    // The copy of an object or component of the original tree; anything outside it maps to itself.
    template <typename T>
    T* Remap(T* original) const
    {
        auto it = m_Map.find(original);
        return it == m_Map.end() ? original : static_cast<T*>(it->second);
    }
    void Add(const Object* original, Object* copy) { m_Map[original] = copy; }

private:
    std::map<const Object*, Object*> m_Map;
};

namespace detail {
GameObject* InstantiateWithMap(const GameObject& original, Transform* parent, CloneMap& map);
// Places a detached tree under parent (or in the creation scene) and runs the callbacks now due.
GameObject* Adopt(std::unique_ptr<GameObject> root, Transform* parent);
// Root objects of every loaded scene in load order, then those kept across loads.
std::vector<GameObject*> AllRoots();
}  // namespace detail

// Every component of type T in the loaded scenes, depth first in scene order; inactive ones on request.
template <typename T>
void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false)
{
    for (GameObject* root : detail::AllRoots()) root->GetComponentsInChildren(out, includeInactive);
}
template <typename T>
T* FindObjectOfType(bool includeInactive = false)
{
    for (GameObject* root : detail::AllRoots())
        if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

// Copies original with its hierarchy and components under parent (nullptr: a root of the active scene).
// Each component is made anew and its fields copied by its type's copy assignment (nothing is copied for
// a type that has none); OnCloned then lets it remap pointers into its own tree. The copy is named
// "<name>(Clone)", keeps the active flags, and runs Awake and OnEnable only once it is active.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
// Copies the component's object and returns the copy's matching component.
template <typename T>
T* Instantiate(const T& component, Transform* parent = nullptr)
{
    CloneMap map;
    GameObject* copy = detail::InstantiateWithMap(*component.GetGameObject(), parent, map);
    return copy ? map.Remap(const_cast<T*>(&component)) : nullptr;
}

template <typename T>
T* GameObject::AddComponent()
{
    static_assert(std::is_base_of_v<Component, T>, "T must be a component");
    if constexpr (std::is_base_of_v<Transform, T>) {
        if (auto* existing = dynamic_cast<T*>(GetTransform())) return existing;
        auto transform = std::make_unique<T>();
        T* raw = transform.get();
        ReplaceTransform(std::move(transform), detail::OpsOf<T>());
        return raw;
    } else {
        return static_cast<T*>(Attach(std::make_unique<T>(), detail::OpsOf<T>()));
    }
}

template <typename T>
T* GameObject::GetComponent() const
{
    for (auto& c : m_Components)
        if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) return t;
    return nullptr;
}

template <typename T>
void GameObject::GetComponents(std::vector<T*>& out) const
{
    for (auto& c : m_Components)
        if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) out.push_back(t);
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const
{
    if (!includeInactive && !m_ActiveInHierarchy) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (auto& child : m_Children)
        if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <typename T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const
{
    if (!includeInactive && !m_ActiveInHierarchy) return;
    GetComponents(out);
    for (auto& child : m_Children) child->GetComponentsInChildren(out, includeInactive);
}

template <typename T>
T* GameObject::GetComponentInParent(bool includeInactive) const
{
    for (const GameObject* o = this; o; o = o->m_Parent)
        if (includeInactive || o->m_ActiveInHierarchy)
            if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
}

template <typename T>
void GameObject::GetComponentsInParent(std::vector<T*>& out, bool includeInactive) const
{
    for (const GameObject* o = this; o; o = o->m_Parent)
        if (includeInactive || o->m_ActiveInHierarchy) o->GetComponents(out);
}

template <typename T>
T* Component::GetComponent() const
{
    return m_GameObject->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const
{
    return m_GameObject->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent(bool includeInactive) const
{
    return m_GameObject->GetComponentInParent<T>(includeInactive);
}
template <typename T>
void Component::GetComponents(std::vector<T*>& out) const
{
    m_GameObject->GetComponents(out);
}

}  // namespace engine
