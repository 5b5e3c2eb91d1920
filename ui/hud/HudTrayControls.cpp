/*
 * Lets other pages steer the HUD's tray, board-inspection toggle and hologram beam without holding
 * the HUD page. It keeps no state: each call looks the page up again through Hud(), then reaches
 * the tray, toggle or tab from there. When any link of that chain is null the call does nothing,
 * and the queries answer false.
 */
#include "ui/hud/HudTrayControls.h"

#include "ui/hud/HUD_CheckGameStateToggle.h"

#include "ui/common/UIManager.h"
#include "ui/hud/HUDPage.h"
#include "ui/hud/HUD_PlayerTab.h"

namespace UI {
namespace {
// A page object that exists but is not in the page stack counts as no HUD, so calls made then are
// dropped, not kept for later.
HUDPage* Hud()
{
    HUDPage* hud = HUDPage::Current();
    UIManager* pages = UIManager::Instance();
    return hud && pages && pages->IsPageInStack(EPage::HUDPage) ? hud : nullptr;
}
HUD_PlayerTray* Tray() { return Hud() ? Hud()->PlayerTray() : nullptr; }
HUD_CheckGameStateToggle* Toggle() { return Hud() ? Hud()->CheckGameStateToggle() : nullptr; }
}  // namespace

bool HudTrayControls::HasHud() const { return Hud() != nullptr; }

void HudTrayControls::ShowPlayerTray(bool shown)
{
    if (HUDPage* hud = Hud()) hud->ShowHudElement(EHudPageElements::PlayerTray, shown);
}

void HudTrayControls::SetActiveCardHand(bool active)
{
    if (HUD_PlayerTray* tray = Tray()) tray->SetActiveCardHand(active, false);
}

// Passing true is only a request: with the page's functions off, true still ends as
// EnableAllButtons(false), while false disables in either case. Hud() can be used unchecked here
// because a tray is only found through it.
void HudTrayControls::EnableAllTrayButtons(bool enabled)
{
    // Given back, the buttons follow the page's functions: a tray locked for another seat's turn stays locked.
    if (HUD_PlayerTray* tray = Tray()) tray->EnableAllButtons(enabled && Hud()->HasFunctionalitiesEnabled());
}

void HudTrayControls::SetMenusButtonVisibility(bool visible)
{
    if (HUD_PlayerTray* tray = Tray()) tray->SetMenusButtonVisibility(visible);
}

void HudTrayControls::SetHasTrayFunctionalitiesEnabled(bool enabled)
{
    if (HUDPage* hud = Hud()) hud->SetHasTrayFunctionalitiesEnabled(enabled);
}

// The saved state is held by the toggle, not here, so a page that saves has to restore through the
// same HUD to get it back.
void HudTrayControls::SaveInspectionToggleState()
{
    if (HUD_CheckGameStateToggle* toggle = Toggle()) toggle->SaveState();
}

void HudTrayControls::PreventInspectionToggleActivation(bool prevent)
{
    if (HUD_CheckGameStateToggle* toggle = Toggle()) toggle->PreventActivation(prevent);
}

void HudTrayControls::RestoreInspectionToggleState()
{
    if (HUD_CheckGameStateToggle* toggle = Toggle()) toggle->RestoreSavedState();
}

// Without a HUD or a toggle this reads as not inspecting.
bool HudTrayControls::IsInspectingBoard() const
{
    HUD_CheckGameStateToggle* toggle = Toggle();
    return toggle && toggle->m_IsInspectingBoard;
}

void HudTrayControls::InspectBoardEndGame()
{
    if (HUDPage* hud = Hud()) hud->InspectBoardEndGame();
}

void HudTrayControls::ShowHudElements(const std::vector<EHudPageElements>& elements, bool show)
{
    if (HUDPage* hud = Hud()) (show ? hud->ShowHudElements(elements) : hud->HideHudElements(elements));
}

// Acts on the page's current tab, whichever seat that is; no seat is passed in.
void HudTrayControls::SetDisplayedPlayerTabDrafting()
{
    if (HUD_PlayerTab* tab = Hud() ? Hud()->CurrentPlayerTab() : nullptr)
        tab->SetStatus(HUD_PlayerTab::EPlayerTabStatus::Draft);
}

void HudTrayControls::ForceInspectionFromPage(EPage page)
{
    if (HUD_CheckGameStateToggle* toggle = Hud() ? Hud()->CheckGameStateToggle() : nullptr)
        toggle->ForceClickOnToggle(page);
}

void HudTrayControls::SetHologramBeam(engine::Color color)
{
    if (HUDPage* hud = Hud()) hud->SetHologramBeam(color);
}

void HudTrayControls::ShowHologramBeam(bool shown)
{
    if (HUDPage* hud = Hud()) hud->ShowHologramBeam(shown);
}

}  // namespace UI
