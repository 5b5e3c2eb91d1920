// The HUD's own tooltips: one shared kit panel on the HUD page and the texts of the tray's rows and counts, the
// global-parameter bars and counters, the deck and the seats' tabs. Attached once the elements exist; the
// kit's triggers decide when the panel shows (after the delay, one at a time, beside the element).
#pragma once

namespace UI {

class HUDPage;
class TooltipPanelView;

class HudTooltips {
public:
    // Makes the panel (once) and gives every element of the page that explains itself its trigger.
    static TooltipPanelView* Attach(HUDPage& page);
};

}  // namespace UI
