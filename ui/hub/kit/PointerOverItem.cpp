/*
 * Keeps a hover flag for one item and lists the item with its panel while it is enabled. The item
 * only sets the flag; the panel reads it and decides when to close.
 */
#include "ui/hub/kit/PointerOverItem.h"

#include "ui/hub/kit/PointerOverSystem.h"

namespace CorvaneNet::UserInterface {

void PointerOverItem::OnEnable()
{
    if (PointerOverSystem* s = _pointerOverSystem.Get()) s->AddItem(this);
}

void PointerOverItem::OnDisable()
{
    if (PointerOverSystem* s = _pointerOverSystem.Get()) s->RemoveItem(this);
    // An item disabled under the pointer may get no exit event, so the flag is cleared here.
    IsPointerOver = false;
}

void PointerOverItem::SetSystem(PointerOverSystem* system)
{
    // Leaves the former panel first, so that the item is not listed with two.
    if (PointerOverSystem* old = _pointerOverSystem.Get()) old->RemoveItem(this);
    _pointerOverSystem = system;
    if (system) system->AddItem(this);
}

void PointerOverItem::Close()
{
    if (PointerOverSystem* s = _pointerOverSystem.Get()) s->Hide();
}

void PointerOverItem::OnPointerEnter(engine::PointerEventData&) { IsPointerOver = true; }
void PointerOverItem::OnPointerExit(engine::PointerEventData&) { IsPointerOver = false; }

void PointerOverItem::OnCloned(const engine::Component& original, const engine::CloneMap& map)
{
    engine::MonoBehaviour::OnCloned(original, map);
    _pointerOverSystem = map.Remap(_pointerOverSystem.Raw());
}

}  // namespace CorvaneNet::UserInterface
