// The tray's side of the kit's highlights: what a tooltip says the current player would gain (a placement bonus)
// lights up on the tray while the tooltip shows. Registered with the presenter bridge with the HUD's presenters.
#pragma once

#include "ui/common/kit/ITrayHighlighter.h"

namespace UI {

class HudTrayHighlighter : public ITrayHighlighter {
public:
    // Lights the row (or its production) of the resource, in the gain or the loss colour; only while the tray
    // shows the current player, whose gains the tooltips describe. Switching off always clears.
    void HighlightResources(bool on, EResourceType resource, bool production, bool gain) override;
    void HighlightVictoryPoints(bool on) override;
};

}  // namespace UI
