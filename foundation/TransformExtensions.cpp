/*
 * Walks a subtree with an explicit stack, so a deep hierarchy does not deepen the call stack.
 */
#include "foundation/TransformExtensions.h"

#include <vector>

#include "engine/core/GameObject.h"

namespace Orvo {

engine::Transform* TransformExtensions::FindInHierarchy(engine::Transform& root, std::string_view name)
{
    std::vector<engine::Transform*> stack{&root};
    while (!stack.empty()) {
        engine::Transform* top = stack.back();
        // Names may repeat; the first match reached wins and ends the walk.
        if (top->GetGameObject()->GetName() == name) return top;
        stack.pop_back();
        for (std::size_t i = 0; i < top->GetChildCount(); ++i) stack.push_back(top->GetChild(i));
    }
    return nullptr;
}

}  // namespace Orvo
