// Components: the parts of a game object. Behaviour adds the enabled flag.
#pragma once

#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Object.h"

namespace engine {

class Component;
class GameObject;
class Transform;
class CloneMap;

namespace detail {
class CloneBuilder;
class Lifecycle;
// What the engine needs to create and copy a component of one concrete type.
struct ComponentTypeOps {
    std::unique_ptr<Component> (*Create)();
    void (*Copy)(Component& destination, const Component& source);
};
}  // namespace detail

class Component : public Object {
public:
    GameObject* GetGameObject() const { return m_GameObject; }
    Transform* GetTransform() const;

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <typename T>
    void GetComponents(std::vector<T*>& out) const;

    // Reads the component's fields from a template or scene file entry. Returns false when the data does
    // not fit; the caller logs it.
    virtual bool Deserialize(const nlohmann::json& fields);
    // Called on a fresh clone after every object and component of the cloned tree exists and its fields
    // were copied from the original; components that point into their own tree remap those pointers here.
    virtual void OnCloned(const Component& original, const CloneMap& map);

protected:
    Component() = default;
    // Copies no identity and no owner; the implicit copy assignment of a derived class copies its fields.
    Component& operator=(const Component&) { return *this; }
    void DestroyObject() override;

private:
    friend class GameObject;
    friend class detail::CloneBuilder;
    friend class detail::Lifecycle;
    GameObject* m_GameObject = nullptr;
    const detail::ComponentTypeOps* m_Ops = nullptr;
};

class Behaviour : public Component {
public:
    bool GetEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    // Enabled and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;

protected:
    Behaviour& operator=(const Behaviour& other)
    {
        m_Enabled = other.m_Enabled;
        return *this;
    }
    virtual void EnabledChanged() {}

private:
    bool m_Enabled = true;
};

}  // namespace engine
