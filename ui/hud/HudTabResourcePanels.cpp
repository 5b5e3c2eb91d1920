/*
 * Passes the resource panel and draft status calls on to the tabs of the HUD page, looked up anew
 * on each call and dropped when that page is not in the stack.
 */
#include "ui/hud/HudTabResourcePanels.h"

#include "ui/common/UIManager.h"
#include "ui/hud/HUDPage.h"

namespace UI {
namespace {
HUD_PlayerTabs* Tabs()
{
    HUDPage* hud = HUDPage::Current();
    UIManager* pages = UIManager::Instance();
    return hud && pages && pages->IsPageInStack(EPage::HUDPage) ? hud->PlayerTabs() : nullptr;
}
}  // namespace

void HudTabResourcePanels::ShowResourcePanel(const std::vector<QV_StolenResourceStructure>& resources)
{
    if (HUD_PlayerTabs* tabs = Tabs()) tabs->ShowResourcePanel(resources);
}

void HudTabResourcePanels::ShowDraftStatus()
{
    HUDPage* hud = HUDPage::Current();
    // Tabs() also stands for the check of the page itself: it is null whenever hud is, so hud is
    // only used after it passed.
    if (Tabs() && hud->CurrentPlayerTab()) hud->CurrentPlayerTab()->SetStatus(HUD_PlayerTab::EPlayerTabStatus::Draft);
}

void HudTabResourcePanels::HideResourcePanel()
{
    if (HUD_PlayerTabs* tabs = Tabs()) tabs->HideResourcePanel();
}

}  // namespace UI
