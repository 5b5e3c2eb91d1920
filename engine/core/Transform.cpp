#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"

namespace engine {
namespace {

Vector3 Rotate(Vector3 v, float degrees)
{
    if (degrees == 0.f) return v;
    const float r = degrees * std::numbers::pi_v<float> / 180.f;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

float SafeDiv(float a, float b) { return b == 0.f ? 0.f : a / b; }

}  // namespace

Transform& Transform::operator=(const Transform& other)
{
    m_LocalPosition = other.m_LocalPosition;
    m_LocalScale = other.m_LocalScale;
    m_LocalRotation = other.m_LocalRotation;
    DrawnChanges::Bump();
    return *this;
}

namespace {
bool ReadVector(const nlohmann::json& fields, const char* key, Vector3& out)
{
    if (!fields.contains(key)) return true;
    const auto& v = fields[key];
    if (!v.is_array() || v.size() < 2 || v.size() > 3) return false;
    for (const auto& n : v)
        if (!n.is_number()) return false;
    out.x = v[0].get<float>();
    out.y = v[1].get<float>();
    if (v.size() == 3) out.z = v[2].get<float>();
    return true;
}
}  // namespace

bool Transform::Deserialize(const nlohmann::json& fields)
{
    if (!fields.is_object()) return false;
    if (!ReadVector(fields, "position", m_LocalPosition) || !ReadVector(fields, "scale", m_LocalScale)) return false;
    if (fields.contains("rotation")) {
        if (!fields["rotation"].is_number()) return false;
        m_LocalRotation = fields["rotation"].get<float>();
    }
    DrawnChanges::Bump();
    return true;
}

void Transform::DestroyObject()
{
    Debug::LogError("A Transform can't be destroyed; destroy its game object instead", this);
}

Transform* Transform::GetParent() const
{
    GameObject* parent = GetGameObject()->GetParent();
    return parent ? parent->GetTransform() : nullptr;
}

Vector3 Transform::TransformPoint(Vector3 local) const
{
    return GetPosition() + Rotate(local.Scale(GetLossyScale()), GetRotation());
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const
{
    Vector3 d = Rotate(world - GetPosition(), -GetRotation());
    Vector3 s = GetLossyScale();
    return {SafeDiv(d.x, s.x), SafeDiv(d.y, s.y), SafeDiv(d.z, s.z)};
}

Vector3 Transform::GetPosition() const
{
    Transform* parent = GetParent();
    return parent ? parent->TransformPoint(m_LocalPosition) : m_LocalPosition;
}

void Transform::SetPosition(Vector3 world)
{
    Transform* parent = GetParent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(world) : world);
}

float Transform::GetRotation() const
{
    Transform* parent = GetParent();
    return parent ? parent->GetRotation() + m_LocalRotation : m_LocalRotation;
}

void Transform::SetRotation(float degrees)
{
    Transform* parent = GetParent();
    SetLocalRotation(parent ? degrees - parent->GetRotation() : degrees);
}

Vector3 Transform::GetLossyScale() const
{
    Transform* parent = GetParent();
    return parent ? parent->GetLossyScale().Scale(m_LocalScale) : m_LocalScale;
}

Transform* Transform::GetRoot() const
{
    GameObject* o = GetGameObject();
    while (o->GetParent()) o = o->GetParent();
    return o->GetTransform();
}

void Transform::DetachChildren()
{
    while (GetChildCount() > 0) {
        Transform* child = GetChild(GetChildCount() - 1);
        child->SetParent(nullptr);
        if (child->GetParent() == this) break;  // refused (logged)
    }
}

std::size_t Transform::GetChildCount() const { return GetGameObject()->GetChildCount(); }

Transform* Transform::GetChild(std::size_t index) const
{
    GameObject* child = GetGameObject()->GetChild(index);
    return child ? child->GetTransform() : nullptr;
}

bool Transform::IsChildOf(const Transform* ancestor) const
{
    if (!ancestor) return false;
    for (const GameObject* o = GetGameObject(); o; o = o->GetParent())
        if (o == ancestor->GetGameObject()) return true;
    return false;
}

Transform* Transform::Find(std::string_view path) const
{
    const Transform* node = this;
    while (!path.empty() && node) {
        auto slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (std::size_t i = 0; i < node->GetChildCount(); ++i)
            if (node->GetChild(i)->GetGameObject()->GetName() == name) {
                next = node->GetChild(i);
                break;
            }
        node = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(node == this ? nullptr : node);
}

// The list that owns an object: its parent's children or its scene's roots; nullptr when detached.
std::vector<std::unique_ptr<GameObject>>* Transform::OwnerList(GameObject& o)
{
    if (o.m_Parent) return &o.m_Parent->m_Children;
    detail::SceneData* scene = detail::FindScene(o.m_SceneHandle);
    return scene ? &scene->Roots : nullptr;
}

int Transform::GetSiblingIndex() const
{
    GameObject* o = GetGameObject();
    auto* list = OwnerList(*o);
    if (!list) return 0;
    auto it = std::find_if(list->begin(), list->end(), [&](auto& c) { return c.get() == o; });
    return it == list->end() ? 0 : static_cast<int>(it - list->begin());
}

void Transform::SetSiblingIndex(int index)
{
    GameObject* o = GetGameObject();
    auto* list = OwnerList(*o);
    if (!list || list->empty()) return;
    auto from = static_cast<std::size_t>(GetSiblingIndex());
    auto to = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(list->size()) - 1));
    if (from == to) return;
    auto owned = std::move((*list)[from]);
    list->erase(list->begin() + static_cast<std::ptrdiff_t>(from));
    list->insert(list->begin() + static_cast<std::ptrdiff_t>(to), std::move(owned));
    detail::Lifecycle::SendChildrenChanged(o->m_Parent);
}

void Transform::SetAsLastSibling()
{
    auto* list = OwnerList(*GetGameObject());
    if (list) SetSiblingIndex(static_cast<int>(list->size()) - 1);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays)
{
    GameObject* o = GetGameObject();
    GameObject* newParent = parent ? parent->GetGameObject() : nullptr;
    GameObject* oldParent = o->m_Parent;
    if (newParent == oldParent) return;
    if (o->m_Destroying || !o->IsAlive() || (newParent && (newParent->m_Destroying || !newParent->IsAlive()))) {
        Debug::LogError("SetParent: '" + o->GetName() + "' or its new parent is being destroyed", o);
        return;
    }
    if (newParent && newParent->GetTransform()->IsChildOf(this)) {
        Debug::LogError("SetParent: '" + o->GetName() + "' can't become a child of its own descendant", o);
        return;
    }
    auto* list = OwnerList(*o);
    if (!list) {
        Debug::LogError("SetParent: '" + o->GetName() + "' is detached (a template) and can't be moved", o);
        return;
    }
    const Vector3 position = GetPosition();
    const float rotation = GetRotation();
    const Vector3 scale = GetLossyScale();
    const int sceneHandle = o->GetScene().GetHandle();

    auto it = std::find_if(list->begin(), list->end(), [&](auto& c) { return c.get() == o; });
    std::unique_ptr<GameObject> owned = std::move(*it);
    list->erase(it);
    if (newParent) {
        o->m_Parent = newParent;
        o->m_SceneHandle = 0;
        newParent->m_Children.push_back(std::move(owned));
    } else {
        detail::SceneData* scene = detail::FindScene(sceneHandle);
        if (!scene) scene = &detail::CreationScene();
        o->m_Parent = nullptr;
        o->m_SceneHandle = scene->Handle;
        scene->Roots.push_back(std::move(owned));
    }
    if (worldPositionStays) {
        SetPosition(position);
        SetRotation(rotation);
        Transform* p = GetParent();
        Vector3 ps = p ? p->GetLossyScale() : Vector3::One();
        SetLocalScale({SafeDiv(scale.x, ps.x), SafeDiv(scale.y, ps.y), SafeDiv(scale.z, ps.z)});
    }
    detail::Lifecycle::HierarchyChanged(*o);
    detail::Lifecycle::SendParentChanged(*o);
    detail::Lifecycle::SendChildrenChanged(oldParent);
    detail::Lifecycle::SendChildrenChanged(newParent);
}

}  // namespace engine
