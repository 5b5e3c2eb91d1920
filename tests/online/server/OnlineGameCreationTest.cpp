// The online branch of game creation through the peer's game server: a private game with a secret of its own,
// joins refused and accepted, leaving the lobby game, a started game taken up from the user's list, and a forfeit
// the server refuses.
#include <gtest/gtest.h>

#include "flow/QV_GameInfo.h"
#include "online/server/OnlineGameCreation.h"
#include "online/server/ServerTestSupport.h"

namespace {

using namespace SolwendTest;
namespace async = com::quillory::async;

struct Member {
    Client Link;
    std::unique_ptr<GameWorkflow> Games;
    std::unique_ptr<LobbyWorkflow> Lobby;
    std::unique_ptr<ServerConnectionHandler> Handler;
    std::unique_ptr<OnlineGameCreation> Creation;
    std::optional<GameCreationResult> Last;

    Member(GameServerPeer& peer, const std::string& login) : Link(peer) {
        Link.Host.Login = login;
        Link.Start();
        Games = std::make_unique<GameWorkflow>(Link.Connection(), Link.Authentication());
        Lobby = std::make_unique<LobbyWorkflow>(Link.Connection(), Link.Authentication());
        Handler = std::make_unique<ServerConnectionHandler>(Link.Connection(), Link.Authentication(), *Games);
        Creation = std::make_unique<OnlineGameCreation>(*Lobby, *Games, *Handler, nullptr);
        Link.Connection().Connect();
        EXPECT_TRUE(Link.PumpUntil([&] { return Link.Authenticated(); }));
        bool entered = false;
        Lobby->EnterLobby([&](LobbyWorkflow::Error) { entered = true; });
        EXPECT_TRUE(Link.PumpUntil([&] { return entered; }));
    }
    ~Member() {
        Creation.reset();
        Handler.reset();
        Lobby.reset();
        Games.reset();
    }
    GameCreationDone Keep() {
        Last.reset();
        return [this](const GameCreationResult& result) { Last = result; };
    }
    const GameCreationResult& Wait() {
        EXPECT_TRUE(Link.PumpUntil([&] { return Last.has_value(); }));
        static const GameCreationResult none;
        return Last ? *Last : none;
    }
};

TEST(OnlineGameCreationTest, APrivateGameIsJoinedWithItsOwnSecretOnlyAndLeftThroughTheLobby) {
    GameServerPeer peer;
    peer.ServeGames();
    Member ada(peer, "ada"), bob(peer, "bob");
    GameSetup setup;
    setup.Players = 2;
    setup.Private = true;
    setup.Name = "ada's table";
    setup.Version = "1.4";
    ada.Creation->CreateGame(setup, ada.Keep());
    const GameCreationResult created = ada.Wait();
    ASSERT_TRUE(created.Ok) << created.Error;
    EXPECT_EQ(created.Password.size(), 20u);
    ASSERT_TRUE(created.Configuration);
    EXPECT_EQ(created.Configuration->PlayerOrder, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(created.Configuration->OnlineGameVersion, "1.4");
    EXPECT_TRUE(ada.Creation->GetPersistence().IsCurrentGame(created.GameId));
    ada.Creation->CreateGame(setup, ada.Keep());
    EXPECT_FALSE(ada.Wait().Ok) << "one online game at a time";

    bob.Creation->JoinGame(created.GameId, "guessed", bob.Keep());
    EXPECT_EQ(bob.Wait().Error, "ErrorMsg/JoinDenied_6");
    EXPECT_FALSE(bob.Creation->GetPersistence().CurrentGameDetails);
    bob.Creation->JoinGame(created.GameId, created.Password, bob.Keep());
    const GameCreationResult joined = bob.Wait();
    ASSERT_TRUE(joined.Ok) << joined.Error;
    EXPECT_EQ(joined.GameId, created.GameId);
    EXPECT_EQ(bob.Creation->GetPersistence().CurrentGameDetails->Players.size(), 2u);

    bob.Creation->LeaveGame(bob.Keep());
    EXPECT_TRUE(bob.Wait().Ok);
    EXPECT_FALSE(bob.Creation->GetPersistence().CurrentGameDetails);
    bob.Creation->LeaveGame(bob.Keep());
    EXPECT_FALSE(bob.Wait().Ok);
}

TEST(OnlineGameCreationTest, AStartedGameIsTakenUpFromTheListAndARefusedForfeitKeepsIt) {
    GameServerPeer peer;
    peer.ServeGames();
    Member ada(peer, "ada"), bob(peer, "bob");
    GameSetup setup;
    setup.Players = 2;
    setup.RealTime = false;
    ada.Creation->CreateGame(setup, ada.Keep());
    const std::int64_t id = ada.Wait().GameId;
    bob.Creation->JoinGame(id, "", bob.Keep());
    ASSERT_TRUE(bob.Wait().Ok);
    bool started = false;
    ada.Lobby->StartGame(id, [&](LobbyWorkflow::Error error) { started = !error; });
    ASSERT_TRUE(ada.Link.PumpUntil([&] { return started; }));

    // A second client of bob's, signed in afresh, finds the game in its list and takes it up.
    Member again(peer, "bob");
    again.Handler->GetStartedGameList();
    ASSERT_TRUE(again.Link.PumpUntil([&] { return again.Handler->StartedReports().size() == 1; }));
    again.Creation->JoinGame(id, "", again.Keep());
    const GameCreationResult resumed = again.Wait();
    ASSERT_TRUE(resumed.Ok) << resumed.Error;
    EXPECT_EQ(resumed.Configuration->PlayerOrder, (std::vector<std::int32_t>{1, 2}));
    EXPECT_TRUE(again.Creation->GetPersistence().IsCurrentGame(id));

    again.Creation->ForfeitGame(987654, again.Keep());
    EXPECT_NE(again.Wait().Error.find("UNKNOWN_GAME"), std::string::npos);
    EXPECT_TRUE(again.Creation->GetPersistence().IsCurrentGame(id)) << "the game is kept";
    again.Creation->ForfeitGame(-1, again.Keep());
    EXPECT_TRUE(again.Wait().Ok);
    EXPECT_FALSE(again.Creation->GetPersistence().CurrentGameDetails);
    EXPECT_EQ(CountOf(peer.ReceivedPackets(), 513), 2);
}

}  // namespace
