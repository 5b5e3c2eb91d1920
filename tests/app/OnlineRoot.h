// An online root as a template makes it: the object built inactive, the online parameters set (any record: the
// root only checks that one is given), then woken.
#pragma once

#include <memory>

#include "app/CoreApplication.h"
#include "engine/core/GameObject.h"

namespace testsupport {

inline CorvaneNet::Foundation::CoreApplication* MakeOnlineRoot(engine::GameObject* object)
{
    const bool active = object->GetActiveSelf();
    object->SetActive(false);
    auto* root = object->AddComponent<CorvaneNet::Foundation::CoreApplication>();
    root->NetworkParameters = std::make_shared<int>(0);
    root->Data = CorvaneNet::Foundation::CoreApplicationData{};
    root->InterfaceSkin = std::make_shared<int>(0);
    if (active) object->SetActive(true);
    return root;
}

inline CorvaneNet::Foundation::CoreApplication* MakeOnlineRoot(const char* name)
{
    return MakeOnlineRoot(engine::GameObject::Create(name));
}

}  // namespace testsupport
