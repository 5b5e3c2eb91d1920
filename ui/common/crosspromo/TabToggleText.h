// The label colour of a more-games tab: ColorOn while the tab is on, selected or under the pointer, ColorOff
// otherwise.
#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Selectable.h"

namespace CorvaneNet::CrossPromo {

class TabToggleText : public engine::MonoBehaviour,
                      public engine::IPointerEnterHandler,
                      public engine::IPointerExitHandler,
                      public engine::ISelectHandler,
                      public engine::IDeselectHandler {
public:
    engine::Color ColorOn, ColorOff;
    engine::Text* Text = nullptr;

    bool IsHighlighted() const { return _isHighlighted; }
    void OnPointerEnter(engine::PointerEventData&) override { Set(true); }
    void OnPointerExit(engine::PointerEventData&) override { Set(IsOn()); }
    void OnSelect(engine::BaseEventData&) override { Set(true); }
    void OnDeselect(engine::BaseEventData&) override { Set(IsOn()); }

protected:
    void Start() override;

private:
    bool IsOn() const;
    void Set(bool highlighted);

    bool _isHighlighted = false;
};

}  // namespace CorvaneNet::CrossPromo
