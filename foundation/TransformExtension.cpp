/*
 * Puts a node back to neutral placement, either in the world or relative to its parent.
 */
#include "foundation/TransformExtension.h"

namespace Orvo {

void TransformExtension::Reset(engine::Transform& node)
{
    node.SetPosition(engine::Vector3::Zero());
    node.SetRotation(0.f);
    engine::Transform* parent = node.GetParent();
    // Without a parent, local scale is world scale, so it is set while detached.
    node.SetParent(nullptr, true);
    node.SetLocalScale(engine::Vector3::One());
    node.SetParent(parent, true);
}

void TransformExtension::ResetLocal(engine::Transform& node)
{
    node.SetLocalPosition(engine::Vector3::Zero());
    node.SetLocalRotation(0.f);
    node.SetLocalScale(engine::Vector3::One());
}

}  // namespace Orvo
