// Ancestry, dotted name paths, layers of a subtree and component searches that skip the object itself.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace Orvo {

class GameObjectExtensions {
public:
    // Whether ancestor's node lies on the way up from descendant (from its parent when strict).
    static bool IsAncestorOf(const engine::GameObject* candidateAncestor, const engine::GameObject* candidateDescendant,
                             bool strict = false);
    // The names from the top of the hierarchy down to the object, joined by splitter.
    static std::string GetNameRecursive(const engine::GameObject& object, char splitter = '.');
    // Sets the layer of root and of its whole subtree, depth first; nothing for a missing root.
    static void SetLayerInHierarchy(engine::GameObject* a_root, int a_layer);

    // The first T on the object's parent or above, never on the object itself.
    template <typename T>
    static T* GetComponentOnlyInParents(const engine::Component& reference)
    {
        engine::GameObject* parent = reference.GetGameObject()->GetParent();
        return parent ? parent->GetComponentInParent<T>() : nullptr;
    }
    template <typename T>
    static std::vector<T*> GetComponentsOnlyInParents(const engine::Component& reference, bool includeInactive = false)
    {
        std::vector<T*> out;
        if (engine::GameObject* parent = reference.GetGameObject()->GetParent())
            parent->GetComponentsInParent(out, includeInactive);
        return out;
    }
};

}  // namespace Orvo
