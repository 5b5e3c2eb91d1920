// Game-side helpers on scene objects: parenting with a zero local placement, layers, tags, components
// and the exchange of a row layout for a column layout.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

namespace Orvo {

class GameObjectUtil {
public:
    // Puts aChild under aParent, then local scale one, rotation identity and position zero.
    static void SetParentToLocalZero(engine::Transform& aChild, engine::Transform* aParent);

    // Copies the template under aParent (a root when nullptr) with a zero local placement; the copy's T.
    template <typename T>
    static T* InstantiateAndParent(const engine::GameObject& aGameObject, engine::Transform* aParent)
    {
        engine::GameObject* copy = engine::Instantiate(aGameObject, nullptr);
        SetParentToLocalZero(*copy->GetTransform(), aParent);
        return copy->GetComponent<T>();
    }

    // Sets aLayer on every object of the subtree whose layer is not aExceptLayer.
    static void SetLayerRecursively(engine::GameObject& aObj, int aLayer, int aExceptLayer);
    // Appends every node of the subtree whose tag is aTag, parents before their children.
    static void FindChildrenWithTag(engine::Transform& aTransform, std::string_view aTag,
                                    std::vector<engine::Transform*>& aChildrenList);
    static engine::Transform* FindFirstChildWithTag(engine::Transform& aTransform, std::string_view aTag);

    template <typename T>
    static bool HasComponent(const engine::GameObject& aSource)
    {
        return aSource.GetComponent<T>() != nullptr;
    }
    template <typename T>
    static T* GetOrAddComponent(engine::GameObject& aSource)
    {
        if (!HasComponent<T>(aSource)) aSource.AddComponent<T>();
        return aSource.GetComponent<T>();
    }

    // Replaces a layout of kind T on container by one of kind U with the same margins, spacing,
    // alignment and switches; nothing when a U is already there; a U with defaults when there is no T.
    template <typename T, typename U>
    static void SwapHorizontalAndVerticalLayoutGroups(engine::GameObject& container)
    {
        if (container.GetComponent<U>()) return;
        T* old = container.GetComponent<T>();
        bool found = old != nullptr;
        decltype(old->padding) padding{};
        float spacing = 0.f;
        decltype(old->childAlignment) alignment{};
        bool controlWidth = false, controlHeight = false, expandWidth = false, expandHeight = false;
        bool scaleWidth = false, scaleHeight = false;
        if (found) {
            padding = old->padding;
            spacing = old->spacing;
            alignment = old->childAlignment;
            controlWidth = old->childControlWidth;
            controlHeight = old->childControlHeight;
            expandWidth = old->childForceExpandWidth;
            expandHeight = old->childForceExpandHeight;
            scaleWidth = old->childScaleWidth;
            scaleHeight = old->childScaleHeight;
            engine::Object::DestroyImmediate(old);
        }
        U* added = container.AddComponent<U>();
        if (!found) return;
        added->padding = padding;
        added->spacing = spacing;
        added->childAlignment = alignment;
        added->childControlWidth = controlWidth;
        added->childControlHeight = controlHeight;
        added->childForceExpandWidth = expandWidth;
        added->childForceExpandHeight = expandHeight;
        added->childScaleWidth = scaleWidth;
        added->childScaleHeight = scaleHeight;
    }
};

}  // namespace Orvo
