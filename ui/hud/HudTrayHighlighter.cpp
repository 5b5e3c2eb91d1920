#include "ui/hud/HudTrayHighlighter.h"

#include "ui/hud/HUDPage.h"
#include "ui/common/HudGame.h"
#include "ui/common/HudLook.h"
#include "ui/common/kit/UIDataSets.h"

namespace UI {
namespace {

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
        if (HUD_PlayerTabResource* row = tray->GetPlayerTabResource(resource)) row->HighlightResource(on, production, gain);
}

void HudTrayHighlighter::HighlightVictoryPoints(bool on)
{
    if (HUD_PlayerTray* tray = TrayFor(on); tray && tray->m_NumberOfVictoryPointsText)
        tray->m_NumberOfVictoryPointsText->color = on ? UIDataSets::Color("Highlight") : HudLook::Text();
}

}  // namespace UI
