// The server browser against the loopback game server: another client's open games are listed, a game whose
// configuration bytes do not decode is left out (logged) while the others show, a game of another version is
// locked, one of another online version is not listed, later lists add rows, and the filter hides what it should.
#include "tests/ui/frontend/FrontendFixture.h"

#include "app/VersionConfig.h"
#include "flow/GameCreation.h"
#include "flow/QV_GameInfo.h"
#include "online/server/ChatWorkflow.h"
#include "online/server/GameWorkflow.h"
#include "online/server/GeneralWorkflow.h"
#include "online/server/LobbyWorkflow.h"
#include "online/server/ServerConnectionHandler.h"
#include "online/server/ServerTestSupport.h"
#include "support/PeerGameServer.h"
#include "ui/frontend/GameLauncher.h"
#include "ui/frontend/ServerBrowserPage.h"

namespace pagetest {
namespace {

namespace async = com::quillory::async;
using CorvaneNet::Network::ScalableServer::GameWorkflow;
using CorvaneNet::Network::ScalableServer::LobbyWorkflow;
using CorvaneNet::Network::ScalableServer::ServerConnectionHandler;
using UI::ServerBrowserPage;

// The configuration bytes of a game created by the given version, with or without the draft.
std::string ConfigurationBytes(const std::string& version, bool draft)
{
    // The setup is applied to a game info, its bytes go into a record, and the record is encoded
    // as the server carries it. Taking the same path as real settings makes the result decodable
    // by the page.
    GameSetup setup;
    setup.Players = 2;
    setup.Draft = draft;
    setup.Version = version;
    // The page shows this name instead of the one given to Create, so a game created as "Plain" is
    // looked up as "Plain table".
    setup.Name = draft ? "Drafting table" : "Plain table";
    QV_GameInfo settings(nullptr);
    GameTables::ApplySetup(settings, setup);
    Fennick::CorvaneModule::GameConfigurationData record;
    record.FirstPlayer = 1;
    record.PlayerOrder = {1, 2};
    record.GameInfoData = settings.GetGameInfoByteData().value_or("");
    return ServerConnectionHandler::EncodeGameConfigurationData(record);
}

// Two clients share one loopback server: "ada" creates the games and "bob" is the one whose lobby
// the page shows. Each client moves only when it is pumped, so a test waits on the creator for a
// game to be made and then on the browser for it to arrive.
class ServerBrowserTest : public FrontendTest {
protected:
    void SetUp() override
    {
        FrontendTest::SetUp();
        version.SetFromString("0.1.0.0");
        Fennick::VersionModule::VersionManager::SetApplicationVersionNumber(&version);
        peer.ServeGames();
        creator.Host.Login = "ada";
        browser.Host.Login = "bob";
        creator.Start();
        browser.Start();
        creator.Connection().Connect();
        browser.Connection().Connect();
        // Both clients must be signed in before the lobbies are entered below, and each wait pumps
        // its own client.
        ASSERT_TRUE(creator.PumpUntil([&] { return creator.Authenticated(); }));
        ASSERT_TRUE(browser.PumpUntil([&] { return browser.Authenticated(); }));
        creatorLobby = std::make_unique<LobbyWorkflow>(creator.Connection(), creator.Authentication());
        // The handler is built on this workflow by reference, so the workflow has to exist first.
        games = std::make_unique<GameWorkflow>(browser.Connection(), browser.Authentication());
        handler = std::make_unique<ServerConnectionHandler>(browser.Connection(), browser.Authentication(), *games);
        lobby = std::make_unique<LobbyWorkflow>(browser.Connection(), browser.Authentication());
        Fennick::CorvaneModule::IServerConnectionHandler::SetInstance(handler.get());
        ServerBrowserPage::Lobby = lobby.get();
        // The flags turn true only on a reply without an error, so a refused entry fails the
        // set-up instead of leaving a test with an empty lobby.
        bool in = false, inToo = false;
        creatorLobby->EnterLobby([&](LobbyWorkflow::Error e) { in = !e; });
        lobby->EnterLobby([&](LobbyWorkflow::Error e) { inToo = !e; });
        ASSERT_TRUE(creator.PumpUntil([&] { return in; }));
        ASSERT_TRUE(browser.PumpUntil([&] { return inToo; }));
        manager->m_noAdressableResources[EPage::ServerBrowserPage] =
            manager->m_noAdressableMobileResources[EPage::ServerBrowserPage] =
                [](engine::Transform* parent) -> Orvo::UIPageBase* { return ServerBrowserPage::Build(parent); };
        LoadPages({EPage::ServerBrowserPage});
    }
    void TearDown() override
    {
        // The page's lobby, the shared handler and the version are raw pointers to this fixture's
        // members. They are cleared before those members are destroyed.
        ServerBrowserPage::Lobby = nullptr;
        Fennick::CorvaneModule::IServerConnectionHandler::SetInstance(nullptr);
        Fennick::VersionModule::VersionManager::SetApplicationVersionNumber(nullptr);
        FrontendTest::TearDown();
    }
    // Creates a game as "ada" and waits for the server's answer. Success says nothing yet about
    // the other client, which is why tests follow it with BrowserSees. An onlineVersion other than
    // the default 0 makes a game the page leaves out.
    void Create(const std::string& name, const std::string& data, std::int32_t onlineVersion = 0)
    {
        async::GameConfiguration configuration;
        configuration.set_name(name);
        configuration.set_rules_engine_version(onlineVersion);
        configuration.set_min_players(2);
        configuration.set_max_players(3);
        // The timeout is in seconds: 7200 / 3600 gives the "2 h" that a row shows.
        configuration.set_timeout(7200);
        configuration.set_data(data);
        bool made = false;
        creatorLobby->CreateGame(configuration, "",
                                 [&](LobbyWorkflow::Error e, const async::GameDetails*) { made = !e; });
        ASSERT_TRUE(creator.PumpUntil([&] { return made; })) << name;
    }
    // Waits until the browser's lobby holds exactly this many games. The count includes games the
    // page does not list, so it can be higher than the number of rows.
    bool BrowserSees(std::size_t count)
    {
        return browser.PumpUntil([&] { return lobby->Games().size() == count; });
    }
    ServerBrowserPage* Page() const
    {
        return dynamic_cast<ServerBrowserPage*>(manager->GetPage(EPage::ServerBrowserPage));
    }
    // Searches by the text on the row, so it finds the settings' name. The page must already be
    // open, as the result of Page() is used without a check.
    UI::GameInfoUI* RowNamed(const std::string& name) const
    {
        for (const auto& [id, row] : Page()->m_GameInfos)
            if (row->m_TxtName->GetText() == name) return row;
        return nullptr;
    }

    Fennick::VersionModule::VersionConfig version;
    // Members are destroyed in reverse order, so the clients, which are built on the peer, go
    // before it, and the workflows go before the clients.
    SolwendTest::GameServerPeer peer;
    SolwendTest::Client creator{peer};
    SolwendTest::Client browser{peer};
    std::unique_ptr<LobbyWorkflow> creatorLobby, lobby;
    std::unique_ptr<GameWorkflow> games;
    // The social side, attached where a test needs it; the handler goes first.
    std::unique_ptr<CorvaneNet::Network::ScalableServer::GeneralWorkflow> general;
    std::unique_ptr<CorvaneNet::Network::ScalableServer::ChatWorkflow> chats;
    std::unique_ptr<ServerConnectionHandler> handler;
};

TEST_F(ServerBrowserTest, ListsTheLobbysGamesLeavingOutOneThatDoesNotDecode)
{
    // The log is watched from before the games are made, so a decoding message is caught whenever
    // it comes.
    LogLines log;
    Create("Plain", ConfigurationBytes("0.1", false));
    Create("Broken", "these bytes are no configuration record");
    Create("Old", ConfigurationBytes("0.0", false));
    // A game of another online version is never listed.
    Create("Other rules", ConfigurationBytes("0.1", false), 5);
    // The lobby holds all four games while the page shows two rows: "Broken" does not decode and
    // "Other rules" has online version 5.
    ASSERT_TRUE(BrowserSees(4));
    manager->Push(EPage::ServerBrowserPage, false, nullptr);
    driver->Step(3);
    ASSERT_EQ(Page()->m_GameInfos.size(), 2u);
    UI::GameInfoUI* plain = RowNamed("Plain table");
    ASSERT_NE(plain, nullptr) << "the settings' name replaces the server's";
    EXPECT_TRUE(plain->m_Playable);
    EXPECT_EQ(plain->m_TxtPlayers->GetText(), "<color=#5CF5CC>1</color> / 3");
    EXPECT_EQ(plain->m_TxtTime->GetText(), "2 h");
    // ConfigurationBytes gives both undrafted games the name "Plain table", so the name cannot
    // pick out the old one. With two rows in all, it is the row that is not the plain one.
    UI::GameInfoUI* old = nullptr;
    for (const auto& [id, row] : Page()->m_GameInfos)
        if (row != plain) old = row;
    ASSERT_NE(old, nullptr);
    EXPECT_FALSE(old->m_Playable) << "another version is locked";
    const auto icons = old->ShownIcons();
    EXPECT_NE(std::find(icons.begin(), icons.end(), "LockIcon"), icons.end());
    EXPECT_GE(log.Count("configuration does not decode"), 1);
    EXPECT_FALSE(Page()->m_TxtNoGame->GetGameObject()->GetActiveSelf());

    // A later list brings the new game in; the filter then keeps only the drafting one.
    Create("Draft", ConfigurationBytes("0.1", true));
    // Five games in the lobby now make three rows, as the same two are still left out.
    ASSERT_TRUE(BrowserSees(5));
    driver->Step(2);
    EXPECT_EQ(Page()->m_GameInfos.size(), 3u);
    Fennick::SaveModule::OnlineGameParameters filter;
    // The other filter fields keep their defaults, so the draft rule alone brings three rows down
    // to one.
    filter.IsDraftUsed = 1;
    Page()->SetFilter(filter);
    ASSERT_EQ(Page()->m_GameInfos.size(), 1u);
    EXPECT_NE(RowNamed("Drafting table"), nullptr);
}

// A game with one of the user's friends among its players carries the friend mark; the others do not.
TEST_F(ServerBrowserTest, AGameWithAFriendAmongItsPlayersCarriesTheFriendMark)
{
    general = std::make_unique<CorvaneNet::Network::ScalableServer::GeneralWorkflow>(browser.Connection(),
                                                                                     browser.Authentication());
    chats = std::make_unique<CorvaneNet::Network::ScalableServer::ChatWorkflow>(browser.Connection(),
                                                                                browser.Authentication());
    // The last argument returns each key unchanged, so no text table is needed.
    handler->AttachSocial(*general, *lobby, *chats, [](const std::string& key) { return key; });
    UI::GameLauncher::OnlineHandler = handler.get();
    // The destructor clears the launcher's pointer even when an ASSERT leaves the test early, and
    // it runs before the fixture and its handler go.
    struct Forget {
        ~Forget() { UI::GameLauncher::OnlineHandler = nullptr; }
    } forget;
    const auto marked = [](const UI::GameInfoUI* row) {
        const auto icons = row->ShownIcons();
        return std::find(icons.begin(), icons.end(), "FavoriteIcon") != icons.end();
    };
    Create("Plain", ConfigurationBytes("0.1", false));
    ASSERT_TRUE(BrowserSees(1));
    manager->Push(EPage::ServerBrowserPage, false, nullptr);
    driver->Step(3);
    ASSERT_NE(RowNamed("Plain table"), nullptr);
    EXPECT_FALSE(marked(RowNamed("Plain table"))) << "ada is no friend yet";

    std::int32_t ada = 0;
    peer.WithServer([&](SolwendTest::PeerGameServer& server) { ada = server.WwwIdOf("ada"); });
    handler->Social().AddFriend(ada);
    // Adding a friend takes a round trip to the server, so the test waits until the friend list
    // has the id before it makes the next game.
    ASSERT_TRUE(browser.PumpUntil([&] { return handler->Social().IsFriend(ada); }));
    // The second game is what brings a later list; that list also refills the first row, which had
    // no mark until now.
    Create("Draft", ConfigurationBytes("0.1", true));
    ASSERT_TRUE(BrowserSees(2));
    driver->Step(2);
    ASSERT_NE(RowNamed("Drafting table"), nullptr);
    EXPECT_TRUE(marked(RowNamed("Drafting table"))) << "ada, a friend now, created it";
    EXPECT_TRUE(marked(RowNamed("Plain table"))) << "the rows are filled again from the later list";
}

// Calls the static check directly with a hand-made game: two seats, 20 karma, one hour, unrated
// and without the draft. The filter is changed step by step, and each failing rule is relaxed
// before the next is tried, so a refusal has one cause.
TEST_F(ServerBrowserTest, TheFilterReadsEachRuleOfTheGame)
{
    async::GameDetails game;
    game.set_game_id(5);
    game.mutable_configuration()->set_max_players(2);
    game.mutable_configuration()->set_min_karma(20);
    game.mutable_configuration()->set_timeout(3600);
    game.mutable_configuration()->set_data(ConfigurationBytes("0.1", false));
    Fennick::SaveModule::OnlineGameParameters f;
    EXPECT_TRUE(ServerBrowserPage::IsInFilters(&f, game)) << "the default filter lets every game pass";
    f.NbPlayers = 3;
    EXPECT_FALSE(ServerBrowserPage::IsInFilters(&f, game));
    // The value 1 lets this two-seat game pass, as the check with karma level 2 shows, so the
    // field is not the plain number of seats.
    f.NbPlayers = 1;
    f.MinimumKarma = 3;
    EXPECT_FALSE(ServerBrowserPage::IsInFilters(&f, game)) << "level 3 asks 40 karma";
    // Level 3 asked for 40 against the game's 20 and failed; level 2 is within the game's 20 and
    // passes.
    f.MinimumKarma = 2;
    EXPECT_TRUE(ServerBrowserPage::IsInFilters(&f, game));
    f.GameTime = 5;
    EXPECT_FALSE(ServerBrowserPage::IsInFilters(&f, game)) << "one day asked, one hour given";
    // A time of -1 lifts the time rule, so the next refusal can come only from the ranked rule.
    f.GameTime = -1;
    f.IsRankedGame = 1;
    EXPECT_FALSE(ServerBrowserPage::IsInFilters(&f, game));
    f.IsRankedGame = 0;
    EXPECT_TRUE(ServerBrowserPage::IsInFilters(&f, game));
    f.BoardType = EBoardType::Vantis;
    EXPECT_FALSE(ServerBrowserPage::IsInFilters(&f, game));
    // With no filter given at all, the undecodable data is the only reason left to refuse the
    // game.
    game.mutable_configuration()->set_data("junk");
    EXPECT_FALSE(ServerBrowserPage::IsInFilters(nullptr, game)) << "an unreadable game never passes";
}

}  // namespace
}  // namespace pagetest
