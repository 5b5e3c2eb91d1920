// Resets a node's placement in the world or locally.
#pragma once

#include "engine/core/Transform.h"

namespace Orvo {

class TransformExtension {
public:
    // World position zero, world rotation identity, world scale one; the parent stays.
    static void Reset(engine::Transform& node);
    static void ResetLocal(engine::Transform& node);
};

}  // namespace Orvo
