#include "foundation/GameObjectUtil.h"

namespace Orvo {

void GameObjectUtil::SetParentToLocalZero(engine::Transform& aChild, engine::Transform* aParent)
{
    aChild.SetParent(aParent);
    aChild.SetLocalScale(engine::Vector3::One());
    aChild.SetLocalRotation(0.f);
    aChild.SetLocalPosition(engine::Vector3::Zero());
}

void GameObjectUtil::SetLayerRecursively(engine::GameObject& aObj, int aLayer, int aExceptLayer)
{
    if (aObj.GetLayer() != aExceptLayer) aObj.SetLayer(aLayer);
    for (std::size_t i = 0; i < aObj.GetChildCount(); ++i) SetLayerRecursively(*aObj.GetChild(i), aLayer, aExceptLayer);
}

void GameObjectUtil::FindChildrenWithTag(engine::Transform& aTransform, std::string_view aTag,
                                         std::vector<engine::Transform*>& aChildrenList)
{
    if (aTransform.GetGameObject()->GetTag() == aTag) aChildrenList.push_back(&aTransform);
    for (std::size_t i = 0; i < aTransform.GetChildCount(); ++i)
        FindChildrenWithTag(*aTransform.GetChild(i), aTag, aChildrenList);
}

engine::Transform* GameObjectUtil::FindFirstChildWithTag(engine::Transform& aTransform, std::string_view aTag)
{
    if (aTransform.GetGameObject()->GetTag() == aTag) return &aTransform;
    for (std::size_t i = 0; i < aTransform.GetChildCount(); ++i)
        if (engine::Transform* t = FindFirstChildWithTag(*aTransform.GetChild(i), aTag)) return t;
    return nullptr;
}

}  // namespace Orvo
