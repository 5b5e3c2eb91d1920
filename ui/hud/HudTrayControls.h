// The in-game page's tray and board-inspection toggle as the pages of other interface libraries turn them off
// while they show (the Hestrel board) and on again.
#pragma once

#include "ui/common/HestrelsHudViews.h"

namespace UI {

class HudTrayControls : public IHudTrayControls {
public:
    bool HasHud() const override;
    void ShowPlayerTray(bool shown) override;
    void SetActiveCardHand(bool active) override;
    void EnableAllTrayButtons(bool enabled) override;
    void SetMenusButtonVisibility(bool visible) override;
    void SetHasTrayFunctionalitiesEnabled(bool enabled) override;
    void SaveInspectionToggleState() override;
    void PreventInspectionToggleActivation(bool prevent) override;
    void RestoreInspectionToggleState() override;
    bool IsInspectingBoard() const override;
    void ForceInspectionFromPage(EPage page) override;
    void InspectBoardEndGame() override;
    void ShowHudElements(const std::vector<EHudPageElements>& elements, bool show) override;
    void SetDisplayedPlayerTabDrafting() override;
    void SetHologramBeam(engine::Color color) override;
    void ShowHologramBeam(bool shown) override;
};

}  // namespace UI
