#include "ui/common/HudOverlayEvents.h"

namespace UI {

engine::Event<>& HudBlackOverlayClicked()
{
    static engine::Event<> event;
    return event;
}

}  // namespace UI
