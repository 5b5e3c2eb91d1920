#include "foundation/GameObjectExtensions.h"

#include "foundation/Format.h"

namespace Orvo {

bool GameObjectExtensions::IsAncestorOf(const engine::GameObject* candidateAncestor,
                                        const engine::GameObject* candidateDescendant, bool strict)
{
    if (!engine::IsLive(candidateAncestor) || !engine::IsLive(candidateDescendant)) return false;
    const engine::GameObject* o = strict ? candidateDescendant->GetParent() : candidateDescendant;
    for (; o; o = o->GetParent())
        if (o == candidateAncestor) return true;
    return false;
}

std::string GameObjectExtensions::GetNameRecursive(const engine::GameObject& object, char splitter)
{
    std::string name = object.GetName();
    const std::string split(1, splitter);
    for (const engine::GameObject* p = object.GetParent(); p; p = p->GetParent())
        name = Format("{0}{1}", p->GetName(), split) + name;
    return name;
}

void GameObjectExtensions::SetLayerInHierarchy(engine::GameObject* a_root, int a_layer)
{
    if (!engine::IsLive(a_root)) return;
    a_root->SetLayer(a_layer);
    for (std::size_t i = 0; i < a_root->GetChildCount(); ++i) SetLayerInHierarchy(a_root->GetChild(i), a_layer);
}

}  // namespace Orvo
