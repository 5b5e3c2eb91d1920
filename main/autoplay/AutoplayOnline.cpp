// The online start of the autoplay: from the main menu, the online button and the sign-in pop-up (the login and the
// password typed), then the online menu: the creator makes a public game of the table's seats on the creation page,
// the joiner joins the first game the server browser lists; or the inviter makes a private game with its friend
// seated from the creation page's friend list, and the invitee accepts it from the invitation pop-up. Either way the
// game starts when its seats are taken and the game scene loads with this client's seat. An observer watches from
// the lobby the first game under way that the server lists.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "engine/render/UiDriver.h"
#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "main/OnlineSide.h"
#include "main/autoplay/Autoplay.h"
#include "online/hub/HubOnlineServices.h"
#include "online/server/CorvaneManager.h"
#include "online/server/LobbyWorkflow.h"
#include "online/server/ServerConnectionHandler.h"
#include "ui/common/GenericPopup.h"
#include "ui/common/UIManager.h"
#include "ui/frontend/GameInfoUI.h"
#include "ui/frontend/GameLauncher.h"
#include "ui/frontend/ServerBrowserPage.h"
#include "ui/frontend/creation/GameCreationPage.h"
#include "ui/hud/HUD_HamburgerPage.h"

namespace Autoplay {
namespace {

// False while there is no UI manager yet, so it can be polled as a wait condition. It asks whether
// the page is in the stack.
bool IsOpen(EPage page) { return UI::UIManager::Instance() && UI::UIManager::Instance()->IsPageInStack(page); }

// The result is always false, so a step that fails can record its reason and leave a bool function
// in one statement. LeaveOnlineGame, which returns a number, drops the result and returns -1
// itself.
bool Fail(std::string& failure, const std::string& why)
{
    failure = why;
    return false;
}

// Chooses an entry of the in-game menu and confirms it on its pop-up. While a page of this seat's decision dims
// the HUD, the menu is opened as its button would open it.
bool ChooseInGameMenuEntry(engine::UiDriver& ui, const std::string& entry)
{
    if (!ui.Click("MenuButton")) {
        std::fprintf(stderr, "solwend: the menu button is covered (%s); the in-game menu is opened directly\n",
                     ui.LastError().c_str());
        UI::HUD_HamburgerPage::ToggleHamburgerMenu();
    }
    // The entry is looked up by its path under the menu's window, so callers pass just the last
    // part: "ForfeitButton" becomes "HamburgerMenu/Window/ForfeitButton".
    const std::string button = "HamburgerMenu/Window/" + entry;
    // The steps depend on each other: the confirming button is awaited after the entry has been
    // clicked. The chain stops at the first step that fails, and the callers add the driver's last
    // error to their own message.
    return ui.WaitForWithin(button, std::chrono::seconds(10)) && ui.Click(button) &&
           ui.WaitForWithin("YesButton", std::chrono::seconds(10)) && ui.Click("YesButton");
}

}  // namespace

// Needs a signed-in client, since it waits for the lobby state. With no game id it takes one from
// the server's list, then asks to observe it and hands the returned report to the program. True
// means the program accepted the report; EnterOnlineGame still waits for the game itself to be
// there.
bool ObserveOnlineGame(engine::UiDriver& ui, std::optional<std::int64_t> gameId, std::string& failure)
{
    auto* online = AppStartup::ProgramOnline::Instance();
    auto* services = online ? online->Services() : nullptr;
    if (!services) return Fail(failure, "the program has no online session");
    auto& lobby = services->Lobby();
    if (!ui.WaitUntilWithin(
            [&] { return lobby.GetLobbyState() == CorvaneNet::Network::ScalableServer::LobbyState::InLobby; },
            std::chrono::seconds(120)))
        return Fail(failure, "not in the lobby to observe");
    if (!gameId) {
        // The first game under way the server lists; the list is needed no longer once one is picked.
        lobby.SubscribeToObservableGames({});
        std::optional<std::int64_t> listed;
        const engine::EventToken token = lobby.ObservableGamesUpdated.Subscribe(
            [&listed](const std::vector<com::quillory::async::GameDetails>& games) {
                // The first list that is not empty decides and later updates change nothing: after
                // an empty list, then games 7 and 9, then 9 alone, the choice stays 7.
                if (!listed && !games.empty()) listed = games.front().game_id();
            });
        const bool found = ui.WaitUntilWithin([&] { return listed.has_value(); }, std::chrono::seconds(300));
        // The handler writes to a local of this block, so it is removed before the block ends.
        // Both subscriptions are undone before the result is checked, which covers the timeout as
        // well.
        lobby.ObservableGamesUpdated.Unsubscribe(token);
        lobby.UnSubscribeToObservableGames({});
        if (!found) return Fail(failure, "no game to observe");
        // From here on the id is set on both paths, whether the caller gave it or the list did, so
        // it can be dereferenced below.
        gameId = listed;
    }
    std::optional<com::quillory::async::StatusReport> report;
    // Two flags, because a refusal is an answer too: it ends the wait at once and is reported as a
    // refusal, while silence runs into the time limit and gets its own message.
    bool answered = false, ok = false;
    lobby.StartObserveGame(
        [&](CorvaneNet::Network::ScalableServer::LobbyWorkflow::Error, auto status,
            const com::quillory::async::StatusReport* r) {
            answered = true;
            ok = status == com::quillory::async::GameObservedRequest::OK;
            // The report is copied out, so the code after the wait works on its own value and not
            // on the pointer given to the callback.
            if (r) report = *r;
        },
        *gameId);
    if (!ui.WaitUntilWithin([&] { return answered; }, std::chrono::seconds(120)))
        return Fail(failure, "the observation was not answered");
    // An OK status without a report counts as a refusal, since there would be nothing to load the
    // game from.
    if (!ok || !report) return Fail(failure, "the server lets this client not observe game " + std::to_string(*gameId));
    if (!online->ObserveOnlineGame(*report)) return Fail(failure, "the observed game could not be loaded");
    std::fprintf(stderr, "solwend: observing online game %lld\n", static_cast<long long>(*gameId));
    return true;
}

// Expects the main menu with nobody signed in. It signs in through the pop-up, waits for the
// online menu and the lobby, and leaves the role's own part to EnterOnlineGame, which also sets
// the seat. On failure the seat keeps the caller's value.
bool StartOnlineGame(engine::UiDriver& ui, const TableOptions& options, int& seat, std::string& failure)
{
    // The login comes from the options but the password from the environment. Unset and empty both
    // count as missing, and this is settled before the interface is touched.
    const char* password = std::getenv("SOLWEND_AUTOPLAY_PASSWORD");
    if (options.OnlineLogin.empty() || !password || !*password)
        return Fail(failure, "an online autoplay needs --login and $SOLWEND_AUTOPLAY_PASSWORD");
    // A static value, set before any game is created. StartOnlineGameAgain does not set it again.
    UI::GameLauncher::SeedOverride = options.Seed;
    // The session may come up some time after the program, so both pointers are polled. The code
    // further down, and EnterOnlineGame, use them without another check.
    if (!ui.WaitUntilWithin(
            [] { return AppStartup::ProgramOnline::Instance() && AppStartup::ProgramOnline::Instance()->Services(); },
            std::chrono::seconds(20)))
        return Fail(failure, "the program has no online session");
    // Signed out: the online button opens the sign-in pop-up.
    if (!ui.Click("OnlineButton")) return Fail(failure, "no online button: " + ui.LastError());
    if (!ui.WaitForWithin("DoYouHaveAnAccountPanel/ConfirmButton", std::chrono::seconds(180)) ||
        !ui.Click("DoYouHaveAnAccountPanel/ConfirmButton"))
        return Fail(failure, "no sign-in pop-up: " + ui.LastError());
    // Clicking the field first gives it the focus for the typed text. The panel's name is part of
    // each path because the login and password steps use the same names for field and button.
    auto typeInto = [&](const std::string& panel, const std::string& text) {
        return ui.WaitForWithin(panel + "/InputField", std::chrono::seconds(180)) && ui.Click(panel + "/InputField") &&
               ui.Type(text) && ui.Click(panel + "/ConfirmButton");
    };
    if (!typeInto("LoginPanel", options.OnlineLogin))
        return Fail(failure, "the login was not taken: " + ui.LastError());
    if (!typeInto("PasswordPanel", password)) return Fail(failure, "the password was not taken: " + ui.LastError());
    // The account's token signs the game server in, and the online menu opens.
    if (!ui.WaitUntilWithin([] { return IsOpen(EPage::OnlinePage); }, std::chrono::seconds(120)))
        return Fail(failure, "the online menu never opened");
    auto* services = AppStartup::ProgramOnline::Instance()->Services();
    auto inLobby = [services] {
        return services->Lobby().GetLobbyState() == CorvaneNet::Network::ScalableServer::LobbyState::InLobby;
    };
    // The open menu and the lobby state are separate conditions. The roles need both: the menu for
    // its buttons, the lobby for what the server has to answer.
    if (!ui.WaitUntilWithin(inLobby, std::chrono::seconds(120))) return Fail(failure, "not in the lobby");
    return EnterOnlineGame(ui, options, seat, failure);
}

// Plays another game in the same run without signing in again. It may start from the online menu
// or the main menu, whichever comes back after the first game.
bool StartOnlineGameAgain(engine::UiDriver& ui, const TableOptions& options, int& seat, std::string& failure)
{
    auto* online = AppStartup::ProgramOnline::Instance();
    auto* services = online ? online->Services() : nullptr;
    if (!services) return Fail(failure, "the program has no online session");
    // The old game must be gone first. Otherwise the last wait in EnterOnlineGame, which looks for
    // a game being played, could be satisfied by the game just finished.
    if (!ui.WaitUntilWithin([online] { return !online->PlayingGame(); }, std::chrono::seconds(60)))
        return Fail(failure, "the first game was not left");
    // Still signed in: the main menu's online button opens the online menu at once.
    if (!ui.WaitUntilWithin([] { return IsOpen(EPage::OnlinePage) || IsOpen(EPage::MainMenuPage); },
                            std::chrono::seconds(60)))
        return Fail(failure, "neither the online menu nor the main menu came back after the game");
    // The button is clicked just when the online menu is not already open; if the game led
    // straight back to it, this whole step is skipped.
    if (!IsOpen(EPage::OnlinePage) &&
        (!ui.Click("OnlineButton") ||
         !ui.WaitUntilWithin([] { return IsOpen(EPage::OnlinePage); }, std::chrono::seconds(60))))
        return Fail(failure, "the online menu did not open again: " + ui.LastError());
    if (!ui.WaitUntilWithin(
            [services] {
                return services->Lobby().GetLobbyState() == CorvaneNet::Network::ScalableServer::LobbyState::InLobby;
            },
            std::chrono::seconds(120)))
        return Fail(failure, "not back in the lobby after the first game");
    std::fprintf(stderr, "solwend: back in the lobby for a second game\n");
    return EnterOnlineGame(ui, options, seat, failure);
}

// Both ways of starting meet here, with the online menu open and the client in the lobby. The role
// picks the branch, and a name that matches none of the four compared takes the joining branch.
// All branches then share the wait for the running game, and the seat is written after that wait
// has succeeded.
bool EnterOnlineGame(engine::UiDriver& ui, const TableOptions& options, int& seat, std::string& failure)
{
    // Not checked for null: both callers have already made sure that the program and its session
    // exist.
    auto* services = AppStartup::ProgramOnline::Instance()->Services();

    if (options.OnlineRole == "observe") {
        // The called function has already filled in the reason, so it is passed on unchanged.
        if (!ObserveOnlineGame(ui, std::nullopt, failure)) return false;
    } else if (options.OnlineRole == "create") {
        if (!ui.Click("CreatePublicButton") ||
            !ui.WaitUntilWithin([] { return IsOpen(EPage::GameCreationPageOnline); }, std::chrono::seconds(20)))
            return Fail(failure, "no online creation page: " + ui.LastError());
        auto* page = UI::UIManager::Instance()->GetPage<UI::GameCreationPage>(EPage::GameCreationPageOnline);
        if (!page) return Fail(failure, "no online creation page");
        ui.Wait(5);
        // Adds seats until the table is full and never removes one. With two rows on the page and
        // four players asked for, it clicks twice; with enough rows already there, it does not
        // click at all.
        while (static_cast<int>(page->m_Players.size()) < options.Players) {
            // The count before the click is what the wait compares with. Without waiting for the
            // new row, the loop could read the old count and click once too often.
            const std::size_t rows = page->m_Players.size();
            if (!ui.Click("AddPlayerObj")) return Fail(failure, "no add-player button: " + ui.LastError());
            if (!ui.WaitUntilWithin([&] { return page->m_Players.size() > rows; }, std::chrono::seconds(10)))
                return Fail(failure, "no seat was added");
        }
        // The ranked switch of the settings panel, turned until it is on.
        for (int turn = 0; options.Ranked && page->Settings().IsRankedGame != 1; ++turn) {
            // Two clicks at most, on turns 0 and 1. If the setting is still not 1 on turn 2, the
            // attempt is given up rather than cycling forever. An unranked run never enters the
            // loop and leaves the page's setting as it is.
            if (turn == 2 || !ui.Click("GameCreationRankedSettings/Next"))
                return Fail(failure, "the game could not be made ranked: " + ui.LastError());
            ui.Wait(2);
        }
        if (!ui.Click("CreateButton")) return Fail(failure, "no create button: " + ui.LastError());
        // Ends on an id or on an error, so a refused creation is reported at once. The id is then
        // checked by itself, because an error also ends the wait; with neither, the message says
        // "no answer".
        if (!ui.WaitUntilWithin([&] { return page->OnlineGameId().has_value() || page->LastError().has_value(); },
                                std::chrono::seconds(120)) ||
            !page->OnlineGameId())
            return Fail(failure, "the game was not created: " + page->LastError().value_or("no answer"));
        if (options.Ranked) std::fprintf(stderr, "solwend: created a ranked game\n");
        std::fprintf(stderr, "solwend: created online game %lld\n", static_cast<long long>(*page->OnlineGameId()));
    } else if (options.OnlineRole == "invite") {
        // This branch seats one friend beside the creator and waits for exactly two rows, so
        // another table size is turned down before anything is clicked.
        if (options.Players != 2) return Fail(failure, "an invitation autoplay is a game of two seats");
        // The server asks only the invitees who are signed in.
        auto friendOnline = [services] {
            // Empty entries in the list are skipped, and one friend who is present is enough.
            for (const auto& buddy : services->Handler().Social().FriendList())
                if (buddy && buddy->Presence() == Fennick::CorvaneModule::EPresence::present) return true;
            return false;
        };
        if (!ui.WaitUntilWithin(friendOnline, std::chrono::seconds(240)))
            return Fail(failure, "no friend is online to invite");
        if (!ui.Click("CreatePrivateButton") ||
            !ui.WaitUntilWithin([] { return IsOpen(EPage::GameCreationPageOnline); }, std::chrono::seconds(20)))
            return Fail(failure, "no private creation page: " + ui.LastError());
        auto* page = UI::UIManager::Instance()->GetPage<UI::GameCreationPage>(EPage::GameCreationPageOnline);
        if (!page) return Fail(failure, "no private creation page");
        // The add-player button opens the friend list.
        ui.Wait(5);
        // Two rows are the creator's own and the friend's, which shows that the invitation button
        // took effect.
        if (!ui.Click("AddPlayerObj") || !ui.WaitForWithin("AddFriendItem/InviteButton", std::chrono::seconds(60)) ||
            !ui.Click("AddFriendItem/InviteButton") ||
            !ui.WaitUntilWithin([&] { return page->m_Players.size() == 2; }, std::chrono::seconds(10)))
            return Fail(failure, "the friend was not seated: " + ui.LastError());
        // The seated friend does not by itself mean that the button can be used, so its state is
        // awaited before the click.
        if (!ui.WaitUntilWithin([&] { return page->CreateButton->IsInteractable(); }, std::chrono::seconds(10)) ||
            !ui.Click("CreateButton"))
            return Fail(failure, "no create button: " + ui.LastError());
        if (!ui.WaitUntilWithin([&] { return page->OnlineGameId().has_value() || page->LastError().has_value(); },
                                std::chrono::seconds(120)) ||
            !page->OnlineGameId())
            return Fail(failure, "the private game was not created: " + page->LastError().value_or("no answer"));
        std::fprintf(stderr, "solwend: created private online game %lld\n",
                     static_cast<long long>(*page->OnlineGameId()));
    } else if (options.OnlineRole == "accept") {
        if (!ui.WaitUntilWithin([] { return IsOpen(EPage::InvitePopupPage); }, std::chrono::seconds(300)))
            return Fail(failure, "no invitation came");
        if (!ui.Click("AcceptButton")) return Fail(failure, "no accept button: " + ui.LastError());
        std::fprintf(stderr, "solwend: accepted the invitation\n");
        // The started game is offered with a pop-up whose yes joins it.
        auto* online = AppStartup::ProgramOnline::Instance();
        // Either the game is already being played or a pop-up is open. In the first case the
        // confirmation below is skipped.
        if (!ui.WaitUntilWithin([online] { return online->PlayingGame() || IsOpen(EPage::GenericPopup); },
                                std::chrono::seconds(240)))
            return Fail(failure, "the invited game never started");
        if (!online->PlayingGame() &&
            (!ui.WaitForWithin("Buttons/YesButton", std::chrono::seconds(20)) || !ui.Click("Buttons/YesButton"))) {
            // The pop-up's own text goes into the message, since a different pop-up may have ended
            // the wait. Without a pop-up or a text the brackets stay empty.
            auto* popup = UI::UIManager::Instance()->GetPage<UI::GenericPopup>(EPage::GenericPopup);
            return Fail(failure, "the started game was not offered (" +
                                     (popup && popup->Message ? popup->Message->GetText() : std::string()) +
                                     "): " + ui.LastError());
        }
    } else {
        if (!ui.Click("JoinGameButton") ||
            !ui.WaitUntilWithin([] { return IsOpen(EPage::ServerBrowserPage); }, std::chrono::seconds(20)))
            return Fail(failure, "no server browser: " + ui.LastError());
        // The creator's game shows in the list.
        if (!ui.WaitForWithin("JoinButton", std::chrono::seconds(240)))
            return Fail(failure, "no game to join: " + ui.LastError());
        // What the browser's row shows of the game's settings.
        if (auto* browser = UI::UIManager::Instance()->GetPage<UI::ServerBrowserPage>(EPage::ServerBrowserPage)) {
            // For the log alone; joining does not depend on it. Icons are joined with commas, so
            // "a" and "b" print as "a,b", and a missing row is treated like one without icons.
            for (const auto& [id, row] : browser->m_GameInfos) {
                std::string shown;
                for (const std::string& icon : row ? row->ShownIcons() : std::vector<std::string>{})
                    shown += (shown.empty() ? "" : ",") + icon;
                std::fprintf(stderr, "solwend: the server browser shows game %lld with %s\n",
                             static_cast<long long>(id), shown.empty() ? "no setting marked" : shown.c_str());
            }
        }
        if (!ui.Click("JoinButton")) return Fail(failure, "the game could not be joined: " + ui.LastError());
    }
    auto* online = AppStartup::ProgramOnline::Instance();
    // Having a game id is not enough: the manager, its game and the game's flow must exist too, or
    // callers would act on a scene still loading. The order of the tests keeps each pointer from
    // being used before it is known to be set.
    if (!ui.WaitUntilWithin(
            [online] {
                GameManager* games = GameManager::Instance();
                return online->PlayingGame() && games && games->Game() && games->Game()->GetGameFlow();
            },
            std::chrono::seconds(300)))
        return Fail(failure, "the online game did not start");
    seat = online->PlayingSeat();
    // An observer gets no such line; ObserveOnlineGame has already printed its own.
    if (!online->IsObserving())
        std::fprintf(stderr, "solwend: online game %lld, seat %d\n", static_cast<long long>(*online->PlayingGame()),
                     seat);
    return true;
}

// This query and the similar ones below are also false when there is no online program, so false
// alone does not prove that a game is running.
bool OnlineGameOverSent()
{
    auto* online = AppStartup::ProgramOnline::Instance();
    return online && online->IsGameOverSent();
}

bool OnlineGameAborted()
{
    auto* online = AppStartup::ProgramOnline::Instance();
    return online && online->GameWasAborted();
}

bool OnlineGameDesynced()
{
    auto* online = AppStartup::ProgramOnline::Instance();
    return online && online->PlayDesynced();
}

// Gives up the running game through the in-game menu and returns once two things have happened:
// this client has left the game, and the server has taken the forfeit.
bool ForfeitOnlineGame(engine::UiDriver& ui, std::string& failure)
{
    auto* online = AppStartup::ProgramOnline::Instance();
    if (!online || !online->PlayingGame()) return Fail(failure, "no online game to give up");
    // Copied now because the program's own id is empty once the game has been left, and the last
    // message still needs it.
    const std::int64_t gameId = *online->PlayingGame();
    if (!ChooseInGameMenuEntry(ui, "ForfeitButton"))
        return Fail(failure, "the game could not be given up from the in-game menu: " + ui.LastError());
    if (!ui.WaitUntilWithin([online] { return !online->PlayingGame(); }, std::chrono::seconds(60)))
        return Fail(failure, "the given-up game was not left");
    // The others play on only once the server has it.
    if (!ui.WaitUntilWithin([online] { return online->ForfeitTaken(); }, std::chrono::seconds(120)))
        return Fail(failure, "the server did not take the forfeit");
    std::fprintf(stderr, "solwend: forfeited online game %lld\n", static_cast<long long>(gameId));
    return true;
}

// Returns the event count the program recorded on leaving, or -1 with the reason set. Callers must
// test for -1 before using the number.
int LeaveOnlineGame(engine::UiDriver& ui, std::string& failure)
{
    auto* online = AppStartup::ProgramOnline::Instance();
    if (!online || !online->PlayingGame()) {
        Fail(failure, "no online game to leave");
        return -1;
    }
    if (!ChooseInGameMenuEntry(ui, "MainMenuButton")) {
        Fail(failure, "the game could not be left from the in-game menu: " + ui.LastError());
        return -1;
    }
    // The count is read after the game has really been left, not right after the click that asks
    // for it.
    if (!ui.WaitUntilWithin([online] { return !online->PlayingGame(); }, std::chrono::seconds(60))) {
        Fail(failure, "the game was not left");
        return -1;
    }
    return online->EventsWhenLeft();
}

bool OnlineSeatTimedOut()
{
    auto* online = AppStartup::ProgramOnline::Instance();
    return online && online->SeatTimedOut();
}

}  // namespace Autoplay
