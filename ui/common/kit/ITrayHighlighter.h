// The displayed player's tray lights up what a tooltip says that player would gain; the HUD registers it with
// the presenter bridge (PresenterBridge::RegisterView<ITrayHighlighter>).
#pragma once

#include "ui/common/kit/KitTypes.h"

namespace UI {

class ITrayHighlighter {
public:
    virtual ~ITrayHighlighter() = default;
    virtual void HighlightResources(bool on, EResourceType resource, bool production, bool gain) = 0;
    virtual void HighlightVictoryPoints(bool on) = 0;
};

}  // namespace UI
