/*
 * Fills the panel once, on Awake, by making a button from the template for each sentence and
 * handing it to the pointer system.
 */
#include "ui/hub/ChatCodeSystem.h"

#include "engine/core/GameObject.h"
#include "ui/hub/kit/PointerOverItem.h"

namespace CorvaneNet::UserInterface {

void ChatCodeSystem::Awake()
{
    for (const auto& entry : _premadeSentenceData.datas) {
        ChatCodeButton* button = _childModel ? _childModel(GetTransform()) : nullptr;
        if (!button) continue;
        button->SetData(entry);
        if (!_pointerSystem) continue;
        auto* item = button->GetGameObject()->GetComponent<PointerOverItem>();
        // An item the template already carries is reused rather than doubled.
        if (!item) item = button->GetGameObject()->AddComponent<PointerOverItem>();
        _pointerSystem->AddItem(item);
    }
}

}  // namespace CorvaneNet::UserInterface
