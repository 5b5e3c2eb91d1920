// A game object's place in the hierarchy: parent, ordered children, local position, rotation and scale.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DrawnChanges.h"
#include "engine/core/Math.h"

namespace engine {

class Transform : public Component {
public:
    Vector3 GetLocalPosition() const { return m_LocalPosition; }
    void SetLocalPosition(Vector3 p)
    {
        if (m_LocalPosition == p) return;
        m_LocalPosition = p;
        DrawnChanges::Bump();
    }
    Vector3 GetLocalScale() const { return m_LocalScale; }
    void SetLocalScale(Vector3 s)
    {
        if (m_LocalScale == s) return;
        m_LocalScale = s;
        DrawnChanges::Bump();
    }
    // Rotation about the view axis, in degrees.
    float GetLocalRotation() const { return m_LocalRotation; }
    void SetLocalRotation(float degrees)
    {
        if (m_LocalRotation == degrees) return;
        m_LocalRotation = degrees;
        DrawnChanges::Bump();
    }

    Vector3 GetPosition() const;
    void SetPosition(Vector3 world);
    float GetRotation() const;
    void SetRotation(float degrees);
    // World scale as the product of the local scales up the hierarchy.
    Vector3 GetLossyScale() const;
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    Transform* GetParent() const;
    // Moves this object under parent (nullptr: a root of its scene). With worldPositionStays the world
    // placement is kept, otherwise the local values are.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* GetRoot() const;
    // Makes every child a root of this object's scene, keeping world placements.
    void DetachChildren();
    std::size_t GetChildCount() const;
    Transform* GetChild(std::size_t index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A direct child by name; a path "a/b" walks down.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;

    // Reads "position" and "scale" ([x, y] or [x, y, z]) and "rotation" (degrees).
    bool Deserialize(const nlohmann::json& fields) override;

    // Copies the local placement only; the hierarchy is not copied.
    Transform& operator=(const Transform& other);

    // Whether this transform is a UI rectangle (set by the rectangle while it lives), so that walks up the
    // parents can tell one without a cast at every level.
    bool IsRectShaped() const { return m_RectShaped; }

protected:
    void DestroyObject() override;

    bool m_RectShaped = false;

private:
    static std::vector<std::unique_ptr<GameObject>>* OwnerList(GameObject& o);

    Vector3 m_LocalPosition;
    Vector3 m_LocalScale = Vector3::One();
    float m_LocalRotation = 0.f;
};

}  // namespace engine
