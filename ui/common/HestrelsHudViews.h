// What the in-game page and the Hestrel board ask of each other without knowing each other: the HUD hands the
// set-up choice of Hestrel tiles to the board, and the board turns the HUD's tray and board-inspection toggle off
// while it shows. Both are registered with the presenter bridge.
#pragma once

#include <functional>
#include <vector>

#include "engine/ui/UiTypes.h"
#include "flow/IFlowGame.h"
#include "model/QV_RulesTypes.h"
#include "ui/common/EPage.h"

namespace UI {

// The set-up choice of a seat played on this device: amount of the offered tiles, handed to done once chosen.
class IHestrelsSetUpSelectionView {
public:
    virtual ~IHestrelsSetUpSelectionView() = default;
    // False when the choice cannot be shown (then the caller decides).
    virtual bool OpenHestrelsSetUpSelection(int playerLocalId, const std::vector<EHestrelType>& offered, int amount,
                                            std::function<void(const std::vector<EHestrelType>&)> done) = 0;
    virtual void CloseHestrelsSetUpSelection() = 0;
};

// The in-game page's tray and board-inspection toggle as a page over it turns them off and on again, and the
// end-of-game board inspection the result page asks for. Without an in-game page every call does nothing.
class IHudTrayControls {
public:
    virtual ~IHudTrayControls() = default;
    virtual bool HasHud() const = 0;
    virtual void ShowPlayerTray(bool shown) = 0;
    virtual void SetActiveCardHand(bool active) = 0;
    // On gives the tray's buttons back as the in-game page's functions allow them now.
    virtual void EnableAllTrayButtons(bool enabled) = 0;
    virtual void SetMenusButtonVisibility(bool visible) = 0;
    virtual void SetHasTrayFunctionalitiesEnabled(bool enabled) = 0;
    // The board-inspection toggle: its shown and interactable states saved, its showing vetoed, and restored.
    virtual void SaveInspectionToggleState() = 0;
    virtual void PreventInspectionToggleActivation(bool prevent) = 0;
    virtual void RestoreInspectionToggleState() = 0;
    virtual bool IsInspectingBoard() const = 0;
    // Starts the board inspection from the page as the inspection toggle would: the page steps aside meanwhile.
    virtual void ForceInspectionFromPage(EPage page) = 0;
    // The end-of-game look at the board: the result page steps aside until the player comes back to it.
    virtual void InspectBoardEndGame() = 0;
    // Elements of the in-game page that a page over it hides while it shows, and shows again.
    virtual void ShowHudElements(const std::vector<EHudPageElements>& elements, bool show) = 0;
    // The tab of the player the in-game page shows says that the player is drafting.
    virtual void SetDisplayedPlayerTabDrafting() = 0;
    // The beam of light that rises from the tray under a card page, in the colour of the card read.
    virtual void SetHologramBeam(engine::Color color) = 0;
    virtual void ShowHologramBeam(bool shown) = 0;
};

}  // namespace UI
