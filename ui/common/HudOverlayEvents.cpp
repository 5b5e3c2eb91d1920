/*
 * Holds one shared event and one shared callback, each created on first call and returned by
 * reference.
 */
#include "ui/common/HudOverlayEvents.h"

namespace UI {

engine::Event<>& HudBlackOverlayClicked()
{
    static engine::Event<> event;
    return event;
}

std::function<void(engine::RectTransform*)>& HudTopBarControls()
{
    static std::function<void(engine::RectTransform*)> controls;
    return controls;
}

}  // namespace UI
