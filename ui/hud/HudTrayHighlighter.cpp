/*
 * Turns highlights on the HUD on and off for the resources, cards and parameters an action
 * touches. Calls about the tray go to the tray, those about global parameters or whole action
 * lists go to the page, and the rating goes to the current tab. Two of them, the single-resource
 * and the plain victory-point highlight, first pass through TrayFor, which ties switching on to
 * the seat displayed. HUDPage::Current() is the only page check made here; the page stack is not
 * consulted.
 */
#include "ui/hud/HudTrayHighlighter.h"

#include "ui/hud/HUDPage.h"
#include "ui/common/HudGame.h"
#include "ui/common/HudLook.h"
#include "ui/common/kit/UIDataSets.h"

namespace UI {
namespace {

// Switching on needs the tray to show the current player; switching off does not. With seat 2 on
// the tray and seat 1 as current player, on yields null but off still yields the tray, so a
// highlight can be cleared after either of them has changed.
HUD_PlayerTray* TrayFor(bool on)
{
    HUDPage* hud = HUDPage::Current();
    HUD_PlayerTray* tray = hud ? hud->PlayerTray() : nullptr;
    if (!tray) return nullptr;
    if (on && !tray->IsCurrentlyDisplayingPlayer(HudGame::CurrentPlayerLocalId())) return nullptr;
    return tray;
}

}  // namespace

void HudTrayHighlighter::HighlightResources(bool on, EResourceType resource, bool production, bool gain)
{
    if (HUD_PlayerTray* tray = TrayFor(on))
        if (HUD_PlayerTabResource* row = tray->GetPlayerTabResource(resource))
            row->HighlightResource(on, production, gain);
}

void HudTrayHighlighter::HighlightVictoryPoints(bool on)
{
    // Off sets the standard text colour instead of bringing back the one found before, so any
    // other colour given to this text is lost after a highlight.
    if (HUD_PlayerTray* tray = TrayFor(on); tray && tray->m_NumberOfVictoryPointsText)
        tray->m_NumberOfVictoryPointsText->color = on ? UIDataSets::Color("Highlight") : HudLook::Text();
}

namespace {
// Unlike TrayFor, this does not compare seats: the calls below act on the tray whichever player it
// displays.
HUD_PlayerTray* Tray()
{
    HUDPage* hud = HUDPage::Current();
    return hud ? hud->PlayerTray() : nullptr;
}
}  // namespace

void HudTrayHighlighter::HighlightResources(bool highlight, bool isProduction,
                                            const std::map<EResourceType, int>& resources)
{
    if (HUD_PlayerTray* tray = Tray()) tray->HighlightResources(highlight, isProduction, resources);
}

void HudTrayHighlighter::HighlightMissingRequiredResources(bool highlight, bool isProduction,
                                                           const std::map<EResourceType, int>& resources)
{
    if (HUD_PlayerTray* tray = Tray()) tray->HighlightMissingRequiredResources(highlight, isProduction, resources);
}

void HudTrayHighlighter::ShowAffectedHUDElements(const CardActionList& actions, bool highlight)
{
    if (HUDPage* hud = HUDPage::Current()) hud->ShowAffectedHUDElements(actions, highlight);
}

void HudTrayHighlighter::ShowAffectedGlobalParams(EGlobalParameter parameter, bool highlight, int steps)
{
    if (HUDPage* hud = HUDPage::Current()) hud->ShowAffectedGlobalParams(parameter, highlight, steps);
}

void HudTrayHighlighter::ShowMissingGlobalParams(EGlobalParameter parameter, bool highlight)
{
    if (HUDPage* hud = HUDPage::Current()) hud->ShowMissingGlobalParams(parameter, highlight);
}

void HudTrayHighlighter::HighlightCardActions(bool highlight)
{
    if (HUD_PlayerTray* tray = Tray()) tray->HighlightCardActions(highlight);
}

void HudTrayHighlighter::HighlightCardEffects(bool highlight)
{
    if (HUD_PlayerTray* tray = Tray()) tray->HighlightCardEffects(highlight);
}

void HudTrayHighlighter::HighlightCardResources(bool highlight)
{
    if (HUD_PlayerTray* tray = Tray()) tray->HighlightCardResources(highlight);
}

void HudTrayHighlighter::HighlightMissingTags(bool highlight)
{
    if (HUD_PlayerTray* tray = Tray()) tray->HighlightMissingTags(highlight);
}

// The overload with an amount leaves the display to the tray's own method, whereas the one without
// it recolours the number directly and only for the current player's tray.
void HudTrayHighlighter::HighlightVictoryPoints(bool highlight, int amount)
{
    if (HUD_PlayerTray* tray = Tray()) tray->HighlightVictoryPoints(highlight, amount);
}

// Marks the rating on the current player tab, not the rating text the tray has as well, and does
// nothing while no tab is current.
void HudTrayHighlighter::HighlightVovavedavuroRating(bool highlight)
{
    if (HUDPage* hud = HUDPage::Current(); hud && hud->CurrentPlayerTab())
        hud->CurrentPlayerTab()->HighlightVovavedavuroRating(highlight);
}

}  // namespace UI
