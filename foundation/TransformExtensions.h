// Search of a subtree by name.
#pragma once

#include <string_view>

#include "engine/core/Transform.h"

namespace Orvo {

class TransformExtensions {
public:
    // Depth first from root (included), the last child looked at first; exact name match; nullptr when none.
    static engine::Transform* FindInHierarchy(engine::Transform& root, std::string_view name);
};

}  // namespace Orvo
