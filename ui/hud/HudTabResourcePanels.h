// The tabs' resource panels and statuses of the in-game page as the card pages and views show them: forwarded to the
// tabs of the HUD in the page stack, nothing when none is there.
#pragma once

#include "ui/common/PlayerTabsResourcePanels.h"

namespace UI {

class HudTabResourcePanels : public IPlayerTabsResourcePanels, public IPlayerTabsStatus {
public:
    void ShowResourcePanel(const std::vector<QV_StolenResourceStructure>& resources) override;
    void HideResourcePanel() override;
    // The HUD's current tab takes the draft status.
    void ShowDraftStatus() override;
};

}  // namespace UI
