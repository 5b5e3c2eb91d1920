// The online creation page and the server browser over real TLS links to the loopback game server: a game
// created from the page is listed in another client's browser and joined from it, the creator's page seats the
// joiner and frees the seat when the joiner leaves; a refused join closes the page with the error's text.
#include "tests/ui/frontend/FrontendFixture.h"

#include "app/VersionConfig.h"
#include "flow/GameCreation.h"
#include "flow/QV_GameInfo.h"
#include "online/server/GameWorkflow.h"
#include "online/server/LobbyWorkflow.h"
#include "online/server/OnlineGameCreation.h"
#include "online/server/ServerTestSupport.h"
#include "online/server/SignedInClient.h"
#include "support/PeerGameServer.h"
#include "support/ScopedHook.h"
#include "ui/common/GenericPopup.h"
#include "ui/frontend/GameLauncher.h"
#include "ui/frontend/ServerBrowserPage.h"
#include "ui/frontend/creation/GameCreationPage.h"
#include "support/PumpUntil.h"

namespace pagetest {
namespace {

using namespace CorvaneNet::Network::ScalableServer;
using UI::ECreationPanel;
using UI::EGamePlayerState;
using UI::GameCreationData;
using UI::GameCreationPage;
using UI::GameLauncher;
using UI::ServerBrowserPage;

// One signed-in client in the lobby, with the workflows and the online game creation the program makes.
struct Side : SolwendTest::SignedInClient {
    Side(SolwendTest::GameServerPeer& peer, const std::string& login) : SignedInClient(peer, login)
    {
        // EXPECT, because a fatal assertion returns from its function and cannot be used in a
        // constructor. A failed sign-in is recorded and the test runs on.
        EXPECT_TRUE(SignInAndEnterLobby());
    }
};

// Two signed-in clients share one loopback server and one page manager. The pages reach their
// client through global pointers, so a test first picks a client with Use and then pushes a page.
class OnlineLobbyTest : public FrontendTest {
protected:
    void SetUp() override
    {
        FrontendTest::SetUp();
        version.SetFromString("0.1.0.0");
        // The manager is handed the address of a member, so TearDown has to take it back before
        // the fixture goes away.
        Fennick::VersionModule::VersionManager::SetApplicationVersionNumber(&version);
        // The peer serves games before the two sides are built, since their constructors already
        // sign in and enter the lobby.
        peer.ServeGames();
        ada = std::make_unique<Side>(peer, "ada");
        bob = std::make_unique<Side>(peer, "bob");
        // The same builder goes into the desktop and the mobile table, so the page is found
        // whichever one is consulted. All three pages are registered before LoadPages asks for
        // them.
        manager->m_noAdressableResources[EPage::GameCreationPageOnline] =
            manager->m_noAdressableMobileResources[EPage::GameCreationPageOnline] =
                [](engine::Transform* parent) -> Orvo::UIPageBase* { return GameCreationPage::Build(parent, true); };
        manager->m_noAdressableResources[EPage::ServerBrowserPage] =
            manager->m_noAdressableMobileResources[EPage::ServerBrowserPage] =
                [](engine::Transform* parent) -> Orvo::UIPageBase* { return ServerBrowserPage::Build(parent); };
        manager->m_noAdressableResources[EPage::GenericPopup] =
            manager->m_noAdressableMobileResources[EPage::GenericPopup] =
                [](engine::Transform* parent) -> Orvo::UIPageBase* { return UI::GenericPopup::Build(parent); };
        LoadPages({EPage::GameCreationPageOnline, EPage::ServerBrowserPage, EPage::GenericPopup});
    }
    void TearDown() override
    {
        // The order matters: the global pointers into the two sides are cleared first, then the
        // pages are popped, and after that the sides are destroyed. Resetting a side earlier would
        // leave the globals dangling.
        Use(nullptr);
        manager->PopAllPages({});
        ada.reset();
        bob.reset();
        Fennick::VersionModule::VersionManager::SetApplicationVersionNumber(nullptr);
        FrontendTest::TearDown();
    }
    // The program's online side is this client's.
    void Use(Side* side)
    {
        // These are borrowed pointers into objects the side keeps, so they must not outlive it.
        // Null clears them all. The other client stays signed in and goes on receiving, because
        // Pump serves both whichever one is in use.
        GameLauncher::OnlineCreation = side ? side->Creation.get() : nullptr;
        GameLauncher::OnlineLobby = side ? side->Lobby.get() : nullptr;
        GameLauncher::OnlineHandler = side ? side->Handler.get() : nullptr;
        GameLauncher::OnlineConnection = side ? &side->Link.Connection() : nullptr;
        ServerBrowserPage::Lobby = side ? side->Lobby.get() : nullptr;
        Fennick::CorvaneModule::IServerConnectionHandler::SetInstance(side ? side->Handler.get() : nullptr);
    }
    // Both clients' main-thread queues and the frames, until the condition holds.
    bool Pump(const std::function<bool()>& condition)
    {
        const auto step = [this] {
            // Both queues are run on each step, since what one client does often shows up as a
            // message to the other: a join by Bob changes the page of Ada.
            for (Side* side : {ada.get(), bob.get()}) {
                side->Link.Events.Update();
            }
            driver->Step();
        };
        // One step runs before the condition is first looked at, so events already queued are
        // handled even when the condition holds from the start.
        step();
        return PumpUntil(condition, step, std::chrono::seconds(5));
    }
    GameCreationPage* Creation() const
    {
        // Null when the manager has no such page, or one of another type, so callers must have
        // pushed it first.
        return dynamic_cast<GameCreationPage*>(manager->GetPage(EPage::GameCreationPageOnline));
    }
    ServerBrowserPage* Browser() const
    {
        return dynamic_cast<ServerBrowserPage*>(manager->GetPage(EPage::ServerBrowserPage));
    }
    // Ada creates a public two-seat game from the page; its id.
    std::int64_t CreateFromThePage()
    {
        // The client is chosen before the push, so the page finds Ada's workflows when it opens.
        Use(ada.get());
        manager->Push(EPage::GameCreationPageOnline, false,
                      GameCreationData::Create(ECreationPanel::GameSettings, true, false));
        driver->Step(3);
        GameCreationPage* page = Creation();
        // The page starts with the creator's row alone, and the press below adds the second. The
        // checks are EXPECT because a fatal assertion cannot be used in a function that returns a
        // value.
        EXPECT_EQ(page->m_Players.size(), 1u);
        page->AddPlayerObj->Press();
        // A frame passes between the new row and the look at the create button, so the page can
        // bring the button up to date.
        driver->Step();
        EXPECT_TRUE(page->CreateButton->IsInteractable());
        page->CreateButton->Press();
        EXPECT_TRUE(Pump([&] { return page->OnlineGameId().has_value(); })) << page->LastError().value_or("");
        // Without an id the result is -1, and the failure has already been recorded by the check
        // above.
        return page->OnlineGameId().value_or(-1);
    }

    // Members are destroyed in reverse order, so the version and the peer outlive the two sides
    // that depend on them.
    Fennick::VersionModule::VersionConfig version;
    SolwendTest::GameServerPeer peer;
    std::unique_ptr<Side> ada, bob;
};

TEST_F(OnlineLobbyTest, AGameCreatedOnThePageIsJoinedFromAnotherClientsBrowserAndItsSeatFreedOnLeaving)
{
    const std::int64_t id = CreateFromThePage();
    // Fetched while Ada's page is the one just created. The checks after Bob's join and leave
    // still read through this pointer rather than asking the manager again.
    GameCreationPage* page = Creation();
    ASSERT_EQ(page->m_Players.size(), 2u);
    EXPECT_EQ(page->m_Players[0]->CurrentState, EGamePlayerState::InLobby);
    EXPECT_EQ(page->m_Players[0]->PlayerName->GetText(), "ada");
    EXPECT_EQ(page->m_Players[1]->CurrentState, EGamePlayerState::Waiting) << "the second seat waits for a player";
    EXPECT_FALSE(page->CreateButton->GetGameObject()->GetActiveSelf()) << "created: no second creation";

    // Bob's browser lists it; a click joins it and opens the lobby game on the creation page.
    Use(bob.get());
    // The game has to reach Bob's lobby first, because the browser gets just two frames to build
    // its rows before they are checked.
    ASSERT_TRUE(Pump([&] { return bob->Lobby->Games().size() == 1; }));
    manager->Push(EPage::ServerBrowserPage, false, nullptr);
    driver->Step(2);
    // Checked before the lookup below, as at() throws for an id that has no row.
    ASSERT_EQ(Browser()->m_GameInfos.count(id), 1u);
    Browser()->m_GameInfos.at(id)->m_MainButton->Press();
    // The press swaps the pages at once, with no frame in between. The join itself is confirmed
    // later, when the server's answer is pumped in.
    EXPECT_FALSE(manager->IsPageInStack(EPage::ServerBrowserPage));
    ASSERT_TRUE(manager->IsPageInStack(EPage::GameCreationPageOnline));
    ASSERT_TRUE(Pump([&] { return bob->Creation->GetPersistence().IsCurrentGame(id); }));
    ASSERT_TRUE(Pump([&] { return page->WaitingRows() == 0; })) << "the joiner takes the waiting seat";
    ASSERT_EQ(page->m_Players.size(), 2u);
    EXPECT_EQ(page->m_Players[1]->PlayerName->GetText(), "bob");
    EXPECT_EQ(page->m_Players[1]->CurrentState, EGamePlayerState::WithHuman);
    // The seats are counted in the server's own record too, so the page is not the sole witness of
    // the join.
    peer.WithServer([&](SolwendTest::PeerGameServer& server) { EXPECT_EQ(server.Games().at(id).Seats.size(), 2u); });

    // The joiner leaves: the creator's lobby reports it and the seat waits again.
    bool left = false;
    bob->Creation->LeaveGame([&](const GameCreationResult& result) { left = result.Ok; });
    // Bob's own answer and the report to Ada's lobby are separate messages, so the wait covers
    // both. The row itself stays: two rows remain, and the second goes from WithHuman back to
    // Waiting.
    ASSERT_TRUE(Pump([&] { return left && page->WaitingRows() == 1; }));
    EXPECT_EQ(page->m_Players[1]->CurrentState, EGamePlayerState::Waiting);
    EXPECT_EQ(page->m_Players[0]->PlayerName->GetText(), "ada");
}

TEST_F(OnlineLobbyTest, ARefusedJoinShowsTheJoinErrorAndClosesThePage)
{
    // A game with a secret of its own: a join without it is refused.
    GameSetup setup;
    setup.Players = 2;
    setup.Name = "Locked table";
    bool made = false;
    // Created through the lobby workflow directly, so Ada has no creation page open and the page
    // that opens and closes below is Bob's.
    ada->Lobby->CreateGame(
        ada->Creation->ConfigurationFor(setup), "its-own-secret",
        [&](LobbyWorkflow::Error error, const com::quillory::async::GameDetails*) { made = !error; });
    ASSERT_TRUE(Pump([&] { return made; }));
    Use(bob.get());
    ASSERT_TRUE(Pump([&] { return bob->Lobby->Games().size() == 1; }));
    // The callback above keeps just the outcome, so the id is read from Bob's list, which holds
    // this one game.
    const std::int64_t id = bob->Lobby->Games().front().game_id();
    manager->Push(EPage::ServerBrowserPage, false, nullptr);
    driver->Step(2);
    ASSERT_EQ(Browser()->m_GameInfos.count(id), 1u);
    Browser()->m_GameInfos.at(id)->m_MainButton->Press();
    // The creation page opens on the press, before the server has answered; the refusal then
    // arrives through Pump and takes the page away again.
    ASSERT_TRUE(manager->IsPageInStack(EPage::GameCreationPageOnline));
    ASSERT_TRUE(Pump([&] { return !manager->IsPageInStack(EPage::GameCreationPageOnline); }))
        << "the refusal closes the page";
    ASSERT_TRUE(manager->IsPageInStack(EPage::GenericPopup));
    auto* popup = dynamic_cast<UI::GenericPopup*>(manager->GetPage(EPage::GenericPopup));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Message->GetText(), LocalizationInterface::GetLocalizedText("ErrorMsg/JoinDenied_6"));
    EXPECT_FALSE(bob->Creation->GetPersistence().CurrentGameDetails) << "no game is kept";
}

TEST_F(OnlineLobbyTest, APrivateGameInvitesFriendsFromTheInvitePanel)
{
    Use(ada.get());
    const std::int32_t bobId = bob->Id();
    ada->Handler->Social().AddFriend(bobId);
    // The friendship must be known before the page is pushed, since the invite list is checked two
    // frames later without another wait.
    ASSERT_TRUE(Pump([&] { return ada->Handler->Social().IsFriend(bobId); }));
    manager->Push(EPage::GameCreationPageOnline, false,
                  GameCreationData::Create(ECreationPanel::GameSettings, true, true));
    driver->Step(2);
    GameCreationPage* page = Creation();
    ASSERT_NE(page->m_invitePlayer, nullptr);
    ASSERT_EQ(page->m_invitePlayer->Items().size(), 1u) << "one item per friend";
    EXPECT_EQ(page->m_invitePlayer->Items()[0]->m_NameText->GetText(), "bob");
    EXPECT_FALSE(page->m_invitePlayer->NoFriendsInfo->GetGameObject()->GetActiveSelf());

    page->AddPlayerObj->Press();
    // In a private game the add button opens the invite panel instead of adding a waiting seat, as
    // the same press does in CreateFromThePage. The row comes from picking a friend there.
    EXPECT_EQ(page->m_CurrentPanelType, ECreationPanel::InvitePlayers);
    EXPECT_TRUE(page->m_invitePlayer->GetGameObject()->GetActiveSelf());
    EXPECT_FALSE(page->m_SettingsPanel->GetGameObject()->GetActiveSelf());
    page->m_invitePlayer->Items()[0]->m_Button->Press();
    ASSERT_EQ(page->m_Players.size(), 2u);
    EXPECT_EQ(page->m_Players[1]->WwwId, bobId) << "the friend's seat";
    EXPECT_TRUE(page->m_invitePlayer->Items().empty()) << "a seated friend leaves the list";

    // The list holds the friends who have no seat, so it goes from one item to none when Bob is
    // seated and back to one here.
    page->RemovePlayer(page->m_Players[1]);
    ASSERT_EQ(page->m_invitePlayer->Items().size(), 1u) << "a removed seat lists the friend again";
    // A fresh list from the server rebuilds the items.
    ada->Handler->Social().GetFriendList();
    ASSERT_TRUE(Pump([&] { return page->m_invitePlayer->Items().size() == 1u; }));
    page->m_invitePlayer->btnDone->Press();
    EXPECT_EQ(page->m_CurrentPanelType, ECreationPanel::GameSettings);
}

TEST_F(OnlineLobbyTest, APrivateGameIsEngagedWithItsInviteesAndStartsForItsCreatorOnceTheyAccepted)
{
    // The game scene the page would load: the id of the game started.
    std::optional<std::int64_t> started;
    // Stands in for the launch until the end of the test. It notes the id and answers true, as if
    // the game had been started, so no scene is needed.
    ScopedHook<std::function<bool(std::int64_t, const Fennick::CorvaneModule::GameConfigurationData&)>> play{
        GameLauncher::PlayOnlineGame, [&](std::int64_t id, const Fennick::CorvaneModule::GameConfigurationData&) {
            started = id;
            return true;
        }};
    Use(ada.get());
    const std::int32_t bobId = bob->Id();
    // Bob must be a friend before the page opens, or the invite panel would have no item to press.
    ada->Handler->Social().AddFriend(bobId);
    ASSERT_TRUE(Pump([&] { return ada->Handler->Social().IsFriend(bobId); }));
    manager->Push(EPage::GameCreationPageOnline, false,
                  GameCreationData::Create(ECreationPanel::GameSettings, true, true));
    driver->Step(2);
    GameCreationPage* page = Creation();
    page->AddPlayerObj->Press();
    ASSERT_EQ(page->m_invitePlayer->Items().size(), 1u);
    page->m_invitePlayer->Items()[0]->m_Button->Press();
    page->m_invitePlayer->btnDone->Press();
    ASSERT_EQ(page->m_Players.size(), 2u);
    EXPECT_EQ(page->MakeSetup().Invitees, (std::vector<std::int32_t>{ada->Id(), bobId}))
        << "every seat is named, the creator's first";
    driver->Step();
    ASSERT_TRUE(page->CreateButton->IsInteractable());
    page->CreateButton->Press();

    // The server holds the invitee's seat for the invitee alone; the creator's page waits for the answer.
    ASSERT_TRUE(Pump([&] { return page->OnlineGameId().has_value(); })) << page->LastError().value_or("");
    const std::int64_t id = *page->OnlineGameId();
    // A fatal assertion in here leaves the lambda alone, not the test. The count check keeps at()
    // from throwing on an unknown id.
    peer.WithServer([&](SolwendTest::PeerGameServer& server) {
        ASSERT_EQ(server.Games().count(id), 1u);
        const auto& game = server.Games().at(id);
        EXPECT_EQ(game.Status, com::quillory::async::WAITING_INVITATION);
        ASSERT_EQ(game.Seats.size(), 2u);
        EXPECT_EQ(game.Seats[1].WwwId, bobId);
        EXPECT_TRUE(game.Configuration.private_());
    });
    // Of the two rows, Ada's is taken and Bob's is still open, which makes one. It drops to zero
    // once he has accepted.
    EXPECT_EQ(page->WaitingRows(), 1) << "the invitee's seat waits for the answer";
    EXPECT_FALSE(page->CreateButton->GetGameObject()->GetActiveSelf());
    // The started-games list is filled by its own message, so it may lag behind the id on the page
    // and is waited for separately.
    ASSERT_TRUE(Pump([&] {
        for (const auto& report : ada->Handler->Started().StartedReports())
            if (report.game_id() == id) return true;
        return false;
    })) << "the creator's list holds the game waiting for its invitations";

    // The invitee is offered the invitation; the acceptance fills the seat and the creator's page starts the game.
    ASSERT_TRUE(Pump([&] {
        const auto& invitations = bob->Handler->Invitations().InviteGameList();
        return std::any_of(invitations.begin(), invitations.end(),
                           [id](const auto& game) { return game.gameId == id; });
    }));
    // Neither creating the game nor delivering the invitation may start it; the acceptance on the
    // next line does.
    EXPECT_FALSE(started);
    bob->Handler->Invitations().AnswerInvite(id, true);
    ASSERT_TRUE(Pump([&] { return started.has_value(); })) << "the creator joins the started game";
    EXPECT_EQ(*started, id);
    EXPECT_EQ(page->WaitingRows(), 0);
    EXPECT_EQ(page->m_Players[1]->WwwId, bobId);
    EXPECT_EQ(page->m_Players[1]->PlayerName->GetText(), "bob");
    peer.WithServer([&](SolwendTest::PeerGameServer& server) {
        EXPECT_EQ(server.Games().at(id).Status, com::quillory::async::IN_PROGRESS);
    });
}

TEST_F(OnlineLobbyTest, AGameWithAnIgnoredPlayerIsNotListedAndAPrivateLobbyWaitsOnItsChatLobby)
{
    Use(bob.get());
    const std::int32_t adaId = ada->Id();
    bob->Handler->Social().AddIgnore(adaId);
    // The ignore has to be in place before the browser opens, because the rows are checked right
    // after the page is built.
    ASSERT_TRUE(Pump([&] { return bob->Handler->Social().IsIgnore(adaId); }));
    GameSetup setup;
    setup.Players = 2;
    bool made = false;
    ada->Lobby->CreateGame(
        ada->Creation->ConfigurationFor(setup), "",
        [&](LobbyWorkflow::Error error, const com::quillory::async::GameDetails*) { made = !error; });
    // The ignored player's game still reaches Bob's lobby list, so the list has one entry while
    // the browser shows no row: the browser does the filtering.
    ASSERT_TRUE(Pump([&] { return made && bob->Lobby->Games().size() == 1; }));
    manager->Push(EPage::ServerBrowserPage, false, nullptr);
    driver->Step(2);
    EXPECT_TRUE(Browser()->m_GameInfos.empty()) << "the game of an ignored player gets no row";
    manager->Pop(EPage::ServerBrowserPage);

    // An accepted invitation's private game: the creation page opens on its chat lobby with its players.
    Fennick::CorvaneModule::StatusReport invited;
    // This report is made by hand and game 6001 was never created on the peer, so what the page
    // shows below comes from the report itself.
    invited.gameId = 6001;
    invited.status = 8;
    quillory::Player first, second;
    first.name = "ada";
    first.w_w_w_id = adaId;
    second.name = "bob";
    second.w_w_w_id = bob->Id();
    invited.players = {first, second};
    // Asked before and after the opening, so the true answer below is known to come from
    // OpenPrivateLobby.
    EXPECT_FALSE(GameCreationPage::OnlinePageWaitsInChatLobby());
    ASSERT_TRUE(GameCreationPage::OpenPrivateLobby(invited));
    driver->Step(2);
    EXPECT_TRUE(GameCreationPage::OnlinePageWaitsInChatLobby());
    GameCreationPage* page = Creation();
    ASSERT_EQ(page->m_Players.size(), 2u);
    EXPECT_EQ(page->m_Players[0]->PlayerName->GetText(), "ada");
    EXPECT_EQ(page->OnlineGameId(), std::optional<std::int64_t>(6001));
    EXPECT_FALSE(page->CreateButton->GetGameObject()->GetActiveSelf()) << "nothing to create in a waiting lobby";
}

}  // namespace
}  // namespace pagetest
