/*
 * Describes each overlay page to the registry as a page id, a builder and the conditions it may
 * open under, then lets the fund-award page and the presenter do their own registration.
 */
#include "ui/hud/HudPages.h"

#include "ui/common/PageRegistry.h"
#include "ui/hud/ActionPopupPage.h"
#include "ui/hud/FundAwardPage.h"
#include "ui/hud/HUDPage.h"
#include "ui/hud/HUD_HamburgerPage.h"
#include "ui/hud/HUD_PlayerLogger.h"
#include "ui/hud/HudPresenter.h"

namespace UI {

void RegisterHudPages()
{
    PageRegistry::Entry hud;
    hud.Page = EPage::HUDPage;
    hud.Builder = [](engine::Transform* parent) { return HUDPage::Build(parent); };
    hud.NeedsGame = true;
    hud.InMenu = false;
    hud.InGame = true;
    PageRegistry::Register(hud);
    // Each later entry starts as a copy of the HUD's, so it inherits the three flags set above.
    // Only the page id and builder are replaced; leaving out the builder would open a second HUD
    // under the new id.
    PageRegistry::Entry log = hud;
    log.Page = EPage::PlayerLoggerMenu;
    log.Builder = [](engine::Transform* parent) { return HUD_PlayerLogger::Build(parent); };
    PageRegistry::Register(log);
    PageRegistry::Entry menu = hud;
    menu.Page = EPage::HamburgerMenu;
    menu.Builder = [](engine::Transform* parent) { return HUD_HamburgerPage::Build(parent); };
    PageRegistry::Register(menu);
    PageRegistry::Entry actions = hud;
    actions.Page = EPage::ActionPopup;
    actions.Builder = [](engine::Transform* parent) { return ActionPopupPage::Build(parent); };
    PageRegistry::Register(actions);
    PageRegistry::Entry fund = hud;
    fund.Page = EPage::FundAwards;
    fund.Builder = [](engine::Transform* parent) { return FundAwardPage::Build(parent); };
    PageRegistry::Register(fund);
    FundAwardPage::Register();
    HudPresenter::Register();
}

}  // namespace UI
