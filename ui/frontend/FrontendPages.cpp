/*
 * Fills PageRegistry with a builder for each front-end page id and connects two OnlinePages hooks
 * to the game creation page. No page is built here: a lambda creates its page under the parent it
 * is handed when it is called. Pages that need nothing more than a builder go through the short
 * form of Register, while those with a sample view or the InGame mark fill a PageRegistry::Entry
 * first. The lambdas capture nothing, so they stay valid after the function has returned.
 */
#include "ui/frontend/FrontendPages.h"

#include "ui/common/OnlinePages.h"
#include "ui/common/PageRegistry.h"
#include "ui/frontend/InfrastructureStatusPage.h"
#include "ui/frontend/InvitePopupPage.h"
#include "ui/frontend/MainMenuPage.h"
#include "ui/frontend/LeaderboardSoloPage.h"
#include "ui/frontend/LegalPage.h"
#include "ui/frontend/LoadingPage.h"
#include "ui/frontend/OptionPage.h"
#include "ui/frontend/PreferredColorPage.h"
#include "ui/frontend/RatingPopup.h"
#include "ui/frontend/RulePage.h"
#include "ui/frontend/ResumeGamesPage.h"
#include "ui/frontend/ServerBrowserFilterPage.h"
#include "ui/frontend/ServerBrowserPage.h"
#include "ui/frontend/SettingPage.h"
#include "ui/frontend/compendium/CompendiumPage.h"
#include "ui/frontend/SplashPage.h"
#include "ui/frontend/creation/GameCreationPage.h"
#include "ui/frontend/creation/SoloGameCreationPage.h"

namespace UI {

void RegisterFrontendPages()
{
    PageRegistry::Register(EPage::SplashPage, [](engine::Transform* parent) { return SplashPage::Build(parent); });
    PageRegistry::Register(EPage::MainMenuPage, [](engine::Transform* parent) { return MainMenuPage::Build(parent); });
    // Id and class names do not match everywhere, so search for both: RatingPopupPage builds
    // RatePopupPage, OnlinePage builds OnlineGamePage and PreferredBoardColorPage builds
    // PreferredColorPage.
    PageRegistry::Register(EPage::RatingPopupPage,
                           [](engine::Transform* parent) { return RatePopupPage::Build(parent); });
    PageRegistry::Register(EPage::OnlinePage, [](engine::Transform* parent) { return OnlineGamePage::Build(parent); });
    PageRegistry::Register(EPage::InvitePopupPage,
                           [](engine::Transform* parent) { return InvitePopupPage::Build(parent); });
    // The online layer opens an accepted invitation's private lobby on the online creation page.
    OnlinePages::PrivateLobbyOpener = [](const Fennick::CorvaneModule::StatusReport& game) {
        // Joins the online layer to the creation page through a plain function object, which takes
        // the game's status report and passes it on unchanged. Assigning the hook replaces
        // whatever it held before.
        GameCreationPage::OpenPrivateLobby(game);
    };
    OnlinePages::CreationPageWaitsInChatLobby = [] { return GameCreationPage::OnlinePageWaitsInChatLobby(); };
    PageRegistry::Register(EPage::OptionPage, [](engine::Transform* parent) { return OptionPage::Build(parent); });
    // One class serves two page ids: Build gets false here and true under GameCreationPageOnline
    // further down. A change to GameCreationPage therefore reaches both, while solo creation has a
    // class of its own.
    PageRegistry::Register(EPage::GameCreationPageLocal,
                           [](engine::Transform* parent) { return GameCreationPage::Build(parent, false); });
    PageRegistry::Register(
        EPage::ResumeGamesPage, [](engine::Transform* parent) { return ResumeGamesPage::Build(parent); }, true, true);
    PageRegistry::Register(
        EPage::Compendium, [](engine::Transform* parent) { return CompendiumPage::Build(parent); }, true, true);
    PageRegistry::Register(EPage::RulePage, [](engine::Transform* parent) { return RulePage::Build(parent); });
    PageRegistry::Register(EPage::LegalPage, [](engine::Transform* parent) { return LegalPage::Build(parent); });
    PageRegistry::Register(EPage::SettingPage, [](engine::Transform* parent) { return SettingPage::Build(parent); });
    PageRegistry::Register(EPage::GameCreationPageOnline,
                           [](engine::Transform* parent) { return GameCreationPage::Build(parent, true); });
    // An Entry is used because this page also supplies ShowSample, which the short form is not
    // given here. Page, Builder and the optional fields are all set before the entry is handed to
    // Register.
    PageRegistry::Entry browser;
    browser.Page = EPage::ServerBrowserPage;
    browser.Builder = [](engine::Transform* parent) { return ServerBrowserPage::Build(parent); };
    browser.ShowSample = [] { ServerBrowserPage::ShowSample(); };
    PageRegistry::Register(browser);
    PageRegistry::Register(EPage::ServerBrowserFilterPage,
                           [](engine::Transform* parent) { return ServerBrowserFilterPage::Build(parent); });
    PageRegistry::Entry leaderboard;
    leaderboard.Page = EPage::LeaderboardSoloPage;
    leaderboard.Builder = [](engine::Transform* parent) { return LeaderboardSoloPage::Build(parent); };
    leaderboard.ShowSample = [] { LeaderboardSoloPage::ShowSample(); };
    PageRegistry::Register(leaderboard);
    PageRegistry::Register(EPage::PlayerProfilePage,
                           [](engine::Transform* parent) { return PlayerProfilePage::Build(parent); });
    PageRegistry::Register(EPage::PreferredBoardColorPage,
                           [](engine::Transform* parent) { return PreferredColorPage::Build(parent); });
    PageRegistry::Register(EPage::GameCreationPageSolo,
                           [](engine::Transform* parent) { return SoloGameCreationPage::Build(parent); });
    // This entry and the loading entry below also set InGame; the browser and leaderboard entries
    // leave it at its default.
    PageRegistry::Entry status;
    status.Page = EPage::InfrastructureStatusPage;
    status.Builder = [](engine::Transform* parent) { return InfrastructureStatusPage::Build(parent); };
    status.ShowSample = [] { InfrastructureStatusPage::ShowSample(); };
    status.InGame = true;
    PageRegistry::Register(status);
    PageRegistry::Entry loading;
    loading.Page = EPage::LoadingPage;
    loading.Builder = [](engine::Transform* parent) { return LoadingPage::Build(parent); };
    loading.ShowSample = [] { LoadingPage::ShowSample(); };
    loading.InGame = true;
    PageRegistry::Register(loading);
}

}  // namespace UI
