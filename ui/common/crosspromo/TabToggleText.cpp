/*
 * Recolours a tab's label as its toggle changes: Start subscribes to the toggle on the same
 * object, and Set, shared with the pointer and selection handlers, stores the state and paints the
 * text.
 */
#include "ui/common/crosspromo/TabToggleText.h"

#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"

namespace CorvaneNet::CrossPromo {

void TabToggleText::Start()
{
    if (auto* toggle = GetGameObject()->GetComponent<engine::Toggle>()) {
        engine::WeakRef<TabToggleText> self(this);
        toggle->onValueChanged.Subscribe([self](bool on) {
            if (auto* s = self.Get()) s->Set(on);
        });
    }
    // Paints the starting colour, since the subscription reports only later changes.
    Set(IsOn());
}

bool TabToggleText::IsOn() const
{
    auto* toggle = GetGameObject()->GetComponent<engine::Toggle>();
    return toggle && toggle->GetIsOn();
}

void TabToggleText::Set(bool highlighted)
{
    _isHighlighted = highlighted;
    if (Text) Text->color = highlighted ? ColorOn : ColorOff;
}

}  // namespace CorvaneNet::CrossPromo
