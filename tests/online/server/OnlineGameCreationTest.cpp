// The online branch of game creation through the peer's game server: a private game with a secret of its own,
// joins refused and accepted, leaving the lobby game, a started game taken up from the user's list, a forfeit
// the server refuses (the game is left all the same), the lobby entered again after a game, the settings a game is
// created with, the places a game ends with, one game's news, a commit settled by its new state, and a sign-in that
// finds itself in the lobby already.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "app/ApplicationManager.h"
#include "engine/core/GameObject.h"
#include "flow/QV_GameInfo.h"
#include "online/server/SignedInClient.h"
#include "online/server/ServerTestSupport.h"
#include "support/PeerGameServer.h"

namespace {

using namespace SolwendTest;
namespace async = com::quillory::async;

struct Member : SignedInClient {
    std::optional<GameCreationResult> Last;

    Member(GameServerPeer& peer, const std::string& login) : SignedInClient(peer, login, ClientWorkflows::Lobby)
    {
        EXPECT_TRUE(SignInAndEnterLobby());
    }
    bool InLobby() const { return Lobby->GetLobbyState() == LobbyState::InLobby; }
    GameCreationDone Keep()
    {
        Last.reset();
        return [this](const GameCreationResult& result) { Last = result; };
    }
    const GameCreationResult& Wait()
    {
        EXPECT_TRUE(Link.PumpUntil([&] { return Last.has_value(); }));
        static const GameCreationResult none;
        return Last ? *Last : none;
    }
};

TEST(OnlineGameCreationTest, APrivateGameIsJoinedWithItsOwnSecretOnlyAndLeftThroughTheLobby)
{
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

TEST(OnlineGameCreationTest, AStartedGameIsTakenUpFromTheListAndARefusedForfeitStillLeavesIt)
{
    GameServerPeer peer;
    peer.ServeGames();
    Member ada(peer, "ada"), bob(peer, "bob");
    GameSetup setup;
    setup.Players = 2;
    setup.RealTime = false;
    ada.Creation->CreateGame(setup, ada.Keep());
    const std::int64_t id = ada.Wait().GameId;
    const LogTagOn multiplayer(Orvo::LogTags::Multiplayer);
    std::optional<LogLines> log(std::in_place);
    bob.Creation->JoinGame(id, "", bob.Keep());
    ASSERT_TRUE(bob.Wait().Ok);
    EXPECT_TRUE(log->Contains("Will send lobby join because game is not started"));
    bool started = false;
    ada.Lobby->StartGame(id, [&](LobbyWorkflow::Error error) { started = !error; });
    ASSERT_TRUE(ada.Link.PumpUntil([&] { return started; }));

    // A second client of bob's, signed in afresh, finds the game in its list and takes it up: it leaves the lobby,
    // where a started game is not played, and asks for the list again.
    Member again(peer, "bob");
    again.Handler->GetStartedGameList();
    ASSERT_TRUE(again.Link.PumpUntil([&] { return again.Handler->Started().StartedReports().size() == 1; }));
    ASSERT_TRUE(again.Until([&] { return again.InLobby(); }));
    const int pollsBeforeJoin = CountOf(peer.ReceivedPackets(), 511);
    log.emplace();
    again.Creation->JoinGame(id, "", again.Keep());
    const GameCreationResult resumed = again.Wait();
    ASSERT_TRUE(resumed.Ok) << resumed.Error;
    EXPECT_EQ(resumed.Configuration->PlayerOrder, (std::vector<std::int32_t>{1, 2}));
    EXPECT_TRUE(again.Creation->GetPersistence().IsCurrentGame(id));
    EXPECT_TRUE(log->Contains("GameStarted"));
    EXPECT_FALSE(log->Contains("Will send lobby join"));
    ASSERT_TRUE(again.Until([&] {
        return again.Lobby->GetLobbyState() == LobbyState::NotInLobby &&
               CountOf(peer.ReceivedPackets(), 511) > pollsBeforeJoin;
    }));
    log.reset();

    // A forfeit the server refuses still takes the user out of the game, back to the lobby, and asks the list
    // again; the game goes on on the server, so the user can take it up once more and give it up for real.
    const int polls = CountOf(peer.ReceivedPackets(), 511);
    again.Creation->ForfeitGame(987654, again.Keep());
    EXPECT_NE(again.Wait().Error.find("UNKNOWN_GAME"), std::string::npos);
    EXPECT_FALSE(again.Creation->GetPersistence().CurrentGameDetails) << "the game is left all the same";
    ASSERT_TRUE(again.Until([&] { return again.InLobby() && CountOf(peer.ReceivedPackets(), 511) > polls; }));
    ASSERT_TRUE(again.Link.PumpUntil([&] { return again.Handler->Started().IsStartedGame(id); }));
    again.Creation->JoinGame(id, "", again.Keep());
    ASSERT_TRUE(again.Wait().Ok);
    again.Creation->ForfeitGame(-1, again.Keep());
    EXPECT_TRUE(again.Wait().Ok);
    EXPECT_FALSE(again.Creation->GetPersistence().CurrentGameDetails);
    EXPECT_EQ(CountOf(peer.ReceivedPackets(), 513), 2);
}

// Two members in a started game of two seats that ada created; its id.
std::int64_t StartedGame(GameServerPeer& peer, Member& ada, Member& bob, GameSetup setup = {})
{
    peer.WithServer([](PeerGameServer& server) { server.SetAutoStart(true); });
    setup.Players = 2;
    ada.Creation->CreateGame(setup, ada.Keep());
    const std::int64_t id = ada.Wait().GameId;
    bob.Creation->JoinGame(id, "", bob.Keep());
    EXPECT_TRUE(bob.Wait().Ok);
    auto started = [id](Member& m) {
        return m.Creation->LastStarted() && m.Creation->LastStarted()->Details.game_id() == id;
    };
    EXPECT_TRUE(ada.Until([&] { return started(ada) && started(bob); }, {&bob}));
    return id;
}

// Only a game under way in which the user still plays is taken up from the list: once the user's seat forfeited,
// a fresh client of the same account asks the lobby, which refuses a started game.
TEST(OnlineGameCreationTest, AStartedGameIsTakenUpOnlyWhileTheUsersSeatStillPlaysInIt)
{
    GameServerPeer peer;
    peer.ServeGames();
    peer.WithServer([](PeerGameServer& server) { server.SetAutoStart(true); });
    Member ada(peer, "ada"), bob(peer, "bob"), cat(peer, "cat");
    GameSetup setup;
    setup.Players = 3;
    ada.Creation->CreateGame(setup, ada.Keep());
    const std::int64_t id = ada.Wait().GameId;
    for (Member* m : {&bob, &cat}) {
        m->Creation->JoinGame(id, "", m->Keep());
        ASSERT_TRUE(m->Wait().Ok);
    }
    bool running = false;
    ASSERT_TRUE(ada.Until([&] {
        peer.WithServer([&](PeerGameServer& server) { running = server.Games().at(id).Status == async::IN_PROGRESS; });
        return running;
    }));
    bob.Handler->ForfeitGame(id);
    bool forfeited = false;
    ASSERT_TRUE(bob.Until([&] {
        peer.WithServer([&](PeerGameServer& server) { forfeited = server.Games().at(id).Forfeiters.size() == 1; });
        return forfeited;
    }));

    struct Case {
        const char* Login;
        bool TakenUp;
    };
    for (const Case c : {Case{"ada", true}, Case{"bob", false}}) {
        Member fresh(peer, c.Login);
        fresh.Handler->SetConnectedPlayer(
            ServerConnectionHandler::ToRecord(*fresh.Link.Authentication().AuthenticatedPlayer()));
        fresh.Handler->GetStartedGameList();
        ASSERT_TRUE(fresh.Link.PumpUntil([&] { return fresh.Handler->Started().StartedReports().size() == 1; }))
            << c.Login;
        EXPECT_EQ(c.TakenUp, fresh.Handler->Started().IsStartedGame(id)) << c.Login;
        fresh.Creation->JoinGame(id, "", fresh.Keep());
        const GameCreationResult joined = fresh.Wait();
        EXPECT_EQ(c.TakenUp, joined.Ok) << c.Login << ": " << joined.Error;
        EXPECT_EQ(c.TakenUp, fresh.Creation->GetPersistence().IsCurrentGame(id)) << c.Login;
        if (!c.TakenUp) continue;
        // The server still says the game is under way; this client's copy knows a seat gave it up.
        const auto& report = fresh.Creation->GetPersistence().CurrentStatusReport;
        ASSERT_TRUE(report.has_value());
        EXPECT_EQ(async::ABORTING, report->status());
        for (const auto& listed : fresh.Handler->Started().StartedReports()) {
            if (listed.game_id() != id) continue;
            EXPECT_EQ(async::IN_PROGRESS, listed.status());
        }
    }
}

TEST(OnlineGameCreationTest, TheLobbyIsThereAgainAfterAGameSoTheSameSessionCreatesASecondOne)
{
    GameServerPeer peer;
    peer.ServeGames();
    Member ada(peer, "ada"), bob(peer, "bob");
    const std::int64_t first = StartedGame(peer, ada, bob);
    // The started game took both out of the lobby.
    ASSERT_TRUE(ada.Until([&] { return !ada.InLobby() && !bob.InLobby(); }, {&bob}));

    ada.Creation->LeaveGame(ada.Keep());
    ASSERT_TRUE(ada.Wait().Ok);
    ASSERT_TRUE(ada.Until([&] { return ada.InLobby(); }));
    GameSetup again;
    again.Players = 2;
    ada.Creation->CreateGame(again, ada.Keep());
    const GameCreationResult second = ada.Wait();
    ASSERT_TRUE(second.Ok) << second.Error;
    EXPECT_NE(second.GameId, first);

    bob.Creation->ForfeitGame(-1, bob.Keep());
    ASSERT_TRUE(bob.Wait().Ok);
    ASSERT_TRUE(bob.Until([&] { return bob.InLobby(); }));
    bob.Creation->JoinGame(second.GameId, "", bob.Keep());
    EXPECT_TRUE(bob.Wait().Ok) << "joined from the lobby after the forfeit";
}

TEST(OnlineGameCreationTest, ARankedGameCarriesItsSettingsToTheServerAndToTheOtherPlayersList)
{
    GameServerPeer peer;
    peer.ServeGames();
    Member ada(peer, "ada"), bob(peer, "bob");
    // This program plays online games of version 7.
    std::unique_ptr<engine::GameObject, void (*)(engine::GameObject*)> app(
        engine::GameObject::Create("ApplicationManager"),
        [](engine::GameObject* o) { engine::Object::DestroyImmediate(o); });
    app->AddComponent<ApplicationManager>()->OnlineVersion.OnlineApplicationVersion = 7;
    GameSetup setup;
    setup.Players = 3;
    setup.Ranked = true;
    setup.MinKarma = 3;
    setup.MinRank = 1200;
    setup.TurnTimeout = 3600;
    setup.ShufflePlayers = true;
    // A seed whose shuffle does not start with seat 1.
    setup.Seed = 5;
    ada.Creation->CreateGame(setup, ada.Keep());
    const GameCreationResult created = ada.Wait();
    ASSERT_TRUE(created.Ok) << created.Error;
    const async::GameDetails* listed = nullptr;
    ASSERT_TRUE(bob.Until(
        [&] {
            for (const auto& game : bob.Lobby->Games())
                if (game.game_id() == created.GameId) listed = &game;
            return listed != nullptr;
        },
        {&ada}));
    const async::GameConfiguration& configuration = listed->configuration();
    EXPECT_TRUE(configuration.rated());
    EXPECT_EQ(configuration.min_karma(), 3);
    EXPECT_EQ(configuration.min_rankscore(), 1200);
    EXPECT_FALSE(configuration.private_());
    EXPECT_FALSE(configuration.lurkable());
    EXPECT_EQ(configuration.max_players(), 3);
    EXPECT_EQ(configuration.timeout(), 3600);
    EXPECT_EQ(configuration.rules_engine_version(), 7);
    // The seats play in the order shuffled with the game's seed, which the server starts from.
    const auto record = ServerConnectionHandler::DecodeConfigurationRecord(configuration.data());
    ASSERT_TRUE(record);
    EXPECT_EQ(record->OnlineGameVersion, 7);
    EXPECT_EQ(record->Priority, 0) << "not made by quick matchmaking";
    EXPECT_FALSE(record->IsRematch);
    EXPECT_FALSE(record->IsInvitationGame);
    EXPECT_FALSE(record->GameInfoData.empty());
    std::vector<std::int32_t> seats = record->PlayerOrder;
    std::sort(seats.begin(), seats.end());
    EXPECT_EQ(seats, (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_NE(record->PlayerOrder.front(), 1);
    EXPECT_EQ(configuration.first_player(), record->PlayerOrder.front());
    EXPECT_EQ(record->FirstPlayer, record->PlayerOrder.front());

    // A private game says so itself.
    ada.Creation->LeaveGame(ada.Keep());
    ASSERT_TRUE(ada.Wait().Ok);
    setup.Private = true;
    setup.Ranked = false;
    ada.Creation->CreateGame(setup, ada.Keep());
    ASSERT_TRUE(ada.Wait().Ok);
    ASSERT_TRUE(peer.WaitFor([](const auto& received) { return CountOf(received, 607) == 2; }));
    const auto packets = peer.ReceivedPackets();
    const async::GameConfiguration* sent = nullptr;
    for (const auto& r : packets)
        if (r.packet.payload().request_number() == 607)
            sent = &r.packet.payload().lobby_create_game_request().configuration();
    ASSERT_TRUE(sent);
    EXPECT_TRUE(sent->private_());
    EXPECT_FALSE(sent->rated());
}

TEST(OnlineGameCreationTest, TheGameOverSendsEachSeatsPlaceWithCreditsBreakingATieOnPoints)
{
    GameServerPeer peer;
    peer.ServeGames();
    Member ada(peer, "ada"), bob(peer, "bob");
    const std::int64_t id = StartedGame(peer, ada, bob);
    ada.Handler->SetCurrentGame(nullptr, id);
    ada.Handler->SetMySeat(1);
    bool done = false;
    // Seat 2 wins on credits; seat 1 would share its place only with equal credits too.
    ada.Handler->Lifecycle().GameOver({{2, 80, 12}, {1, 80, 5}}, [&] { done = true; });
    ASSERT_TRUE(ada.Until([&] { return done; }));
    std::vector<com::quillory::FinalScore> scores;
    peer.WithServer([&](PeerGameServer& server) { scores = server.Games().at(id).FinalScores; });
    ASSERT_EQ(scores.size(), 2u);
    EXPECT_EQ(scores[0].player_id(), 2);
    EXPECT_EQ(scores[0].game_rank(), 1);
    EXPECT_EQ(scores[0].game_score(), 1.f) << "the place, not the points";
    EXPECT_EQ(scores[1].player_id(), 1);
    EXPECT_EQ(scores[1].game_score(), 2.f);
    ASSERT_TRUE(peer.WaitFor([](const auto& received) { return CountOf(received, 522) == 1; }));
    for (const auto& r : peer.ReceivedPackets()) {
        if (r.packet.payload().request_number() != 522) continue;
        EXPECT_EQ(r.packet.payload().game_outcome_confirmation_request().player_id(), 1) << "the user's own seat";
    }
}

TEST(OnlineGameCreationTest, OneGamesNewsUpdatesThatGameAndKeepsTheOthersInTheList)
{
    GameServerPeer peer;
    peer.ServeGames();
    Member ada(peer, "ada"), bob(peer, "bob");
    const std::int64_t first = StartedGame(peer, ada, bob);
    ada.Creation->LeaveGame(ada.Keep());
    ASSERT_TRUE(ada.Wait().Ok);
    bob.Creation->LeaveGame(bob.Keep());
    ASSERT_TRUE(bob.Wait().Ok);
    ASSERT_TRUE(ada.Until([&] { return ada.InLobby() && bob.InLobby(); }, {&bob}));
    const std::int64_t second = StartedGame(peer, ada, bob);
    ada.Handler->GetStartedGameList();
    ASSERT_TRUE(ada.Until([&] { return ada.Handler->StartedGamesList().size() == 2; }));
    const int polls = CountOf(peer.ReceivedPackets(), 511);
    ada.Handler->Started().RequestGameNews(second);
    ASSERT_TRUE(peer.WaitFor([&](const auto& received) { return CountOf(received, 511) > polls; }));
    ada.Link.PumpFor(std::chrono::milliseconds(200));
    ASSERT_EQ(ada.Handler->StartedGamesList().size(), 2u) << "one game's answer is not the list";
    EXPECT_TRUE(ada.Handler->FindStartedGame(first));
    EXPECT_TRUE(ada.Handler->FindStartedGame(second));
    EXPECT_EQ(ada.Handler->Started().StartedReports().size(), 2u);
}

TEST(OnlineGameCreationTest, ACommitAnsweredByTheNewStateItMadeIsSettledAtOnce)
{
    GameServerPeer peer;
    peer.ServeGames();
    Member ada(peer, "ada"), bob(peer, "bob");
    const std::int64_t id = StartedGame(peer, ada, bob);
    peer.WithServer([](PeerGameServer& server) { server.AnswerCommitsWithNewState(true); });
    Fennick::CorvaneModule::CommitActionRequest commit;
    commit.GameId = id;
    commit.LocalPlayerId = 1;
    commit.NextPlayerIds = {2, 1};
    commit.NextState = {'l', 'o', 'g'};
    std::optional<Fennick::CorvaneModule::CommitOutcome> outcome;
    ada.Handler->CommitAction(commit, [&](const Fennick::CorvaneModule::CommitOutcome& o) { outcome = o; });
    ASSERT_TRUE(ada.Until([&] { return outcome.has_value(); })) << "no wait for the time-out";
    EXPECT_EQ(outcome->Kind, Fennick::CorvaneModule::CommitOutcome::EKind::Committed);
    EXPECT_EQ(ada.Handler->TurnIndex(), 1);
}

TEST(OnlineGameCreationTest, ASignInThatTheServerFindsInTheLobbyAlreadyIsInTheLobby)
{
    GameServerPeer peer;
    peer.ServeGames();
    Member ada(peer, "ada");
    ASSERT_TRUE(ada.InLobby());
    // A second sign-in of the account takes up the session, which the server holds in the lobby: entering is
    // answered "already in the lobby".
    Member again(peer, "ada");
    EXPECT_TRUE(again.InLobby());
    EXPECT_EQ(CountOf(peer.ReceivedPackets(), 600), 2);
    GameSetup setup;
    again.Creation->CreateGame(setup, again.Keep());
    EXPECT_TRUE(again.Wait().Ok);
}

// The lobby's own operations: the games this client created or joined are kept until left or started, a refused
// start says why, a lobby player's record is asked by id, and outside the lobby nothing is sent.
TEST(OnlineGameCreationTest, TheLobbyKeepsTheGamesJoinedUntilLeftOrStartedAndAnswersAPlayersRecord)
{
    GameServerPeer peer;
    peer.ServeGames();
    Member ada(peer, "ada"), bob(peer, "bob");
    async::GameConfiguration configuration;
    configuration.set_max_players(3);
    std::vector<std::int64_t> created;
    for (int i = 0; i < 2; ++i)
        ada.Lobby->CreateGame(configuration, "", [&](LobbyWorkflow::Error error, const async::GameDetails* game) {
            if (!error && game) created.push_back(game->game_id());
        });
    ASSERT_TRUE(ada.Until([&] { return created.size() == 2; }));
    EXPECT_EQ(ada.Lobby->LobbyJoinedGameIds(), created);

    std::optional<LobbyWorkflow::JoinError> refusedJoin;
    bool joined = false;
    bob.Lobby->JoinGame(
        created[0], "",
        [&](LobbyWorkflow::Error, std::optional<LobbyWorkflow::JoinError> denied, const async::GameDetails* game) {
            joined = game != nullptr;
            refusedJoin = denied;
        });
    ASSERT_TRUE(bob.Until([&] { return joined; }));
    EXPECT_EQ(bob.Lobby->LobbyJoinedGameIds(), (std::vector<std::int64_t>{created[0]}));

    // Bob is not the game's creator: the server refuses his start, and his list stays as it was.
    std::optional<LobbyWorkflow::StartError> refusedStart;
    bool answered = false;
    bob.Lobby->StartGame(created[0], [&](LobbyWorkflow::Error error, std::optional<LobbyWorkflow::StartError> refused,
                                         const async::GameDetails*) {
        answered = !error;
        refusedStart = refused;
    });
    ASSERT_TRUE(bob.Until([&] { return answered; }));
    EXPECT_TRUE(refusedStart.has_value());
    EXPECT_EQ(bob.Lobby->LobbyJoinedGameIds(), (std::vector<std::int64_t>{created[0]}));

    std::optional<std::int64_t> started;
    ada.Lobby->StartGame(created[0], [&](LobbyWorkflow::Error error, std::optional<LobbyWorkflow::StartError>,
                                         const async::GameDetails* details) {
        if (!error && details) started = details->game_id();
    });
    ASSERT_TRUE(ada.Until([&] { return started.has_value(); }));
    EXPECT_EQ(*started, created[0]);
    bool left = false;
    ada.Lobby->LeaveGame(created[1], [&](LobbyWorkflow::Error error) { left = !error; });
    ASSERT_TRUE(ada.Until([&] { return left; }));
    EXPECT_TRUE(ada.Lobby->LobbyJoinedGameIds().empty()) << "started and left";

    const std::int32_t bobId = bob.Link.Manager.GetAuthenticationWorkflow()->AuthenticatedPlayer()->w_w_w_id();
    std::optional<std::string> name;
    bool none = false;
    ada.Lobby->GetPlayerInformation(
        [&](LobbyWorkflow::Error, const com::quillory::Player* p) { name = p ? p->name() : ""; }, bobId);
    ada.Lobby->GetPlayerInformation(
        [&](LobbyWorkflow::Error error, const com::quillory::Player* p) { none = !error && !p; }, 99999);
    ASSERT_TRUE(ada.Until([&] { return name.has_value() && none; }));
    EXPECT_EQ(*name, "bob");

    // Outside the lobby every operation fails at once and sends nothing, and its lists are read as empty, each
    // reading logged as an error.
    EXPECT_FALSE(ada.Lobby->LobbyPlayers().empty());
    {
        const LogLines log;
        ada.Lobby->ObservableGames();
        EXPECT_TRUE(log.Contains("You should SubscribeToObservableGames"));
    }
    // A handler of the observable games added unsubscribed is warned about; subscribed, adding says nothing, and
    // removing one while another stays reminds that the subscription is on.
    {
        const auto handler = [](const std::vector<async::GameDetails>&) {};
        std::optional<LogLines> log(std::in_place);
        const engine::EventToken first = ada.Lobby->ObservableGamesUpdated.Subscribe(handler);
        EXPECT_TRUE(log->Contains("You should SubscribeToObservableGames"));
        bool subscribed = false;
        ada.Lobby->SubscribeToObservableGames([&](LobbyWorkflow::Error error, bool ok) { subscribed = !error && ok; });
        ASSERT_TRUE(ada.Until([&] { return subscribed; }));
        log.emplace();
        const engine::EventToken second = ada.Lobby->ObservableGamesUpdated.Subscribe(handler);
        EXPECT_FALSE(log->Contains("SubscribeToObservableGames"));
        ada.Lobby->ObservableGamesUpdated.Unsubscribe(second);
        EXPECT_TRUE(log->Contains("Don't forget to UnSubscribeToObservableGames"));
        log.emplace();
        ada.Lobby->ObservableGamesUpdated.Unsubscribe(first);
        EXPECT_FALSE(log->Contains("UnSubscribeToObservableGames")) << "the last handler gone";
        bool unsubscribed = false;
        ada.Lobby->UnSubscribeToObservableGames([&](LobbyWorkflow::Error error, bool) { unsubscribed = !error; });
        ASSERT_TRUE(ada.Until([&] { return unsubscribed; }));
    }
    bool exited = false;
    ada.Lobby->ExitLobby([&](LobbyWorkflow::Error) { exited = true; });
    ASSERT_TRUE(ada.Until([&] { return exited; }));
    {
        const LogLines log;
        EXPECT_TRUE(ada.Lobby->LobbyPlayers().empty());
        EXPECT_TRUE(ada.Lobby->Games().empty());
        EXPECT_TRUE(ada.Lobby->LobbyJoinedGameIds().empty());
        EXPECT_TRUE(ada.Lobby->ObservableGames().empty());
        for (const char* list : {"LobbyPlayers", "LobbyGames", "LobbyJoinedGames", "ObservableGames"})
            EXPECT_TRUE(log.Contains(std::string(list) + " are only available in the Lobby (LobbyState=NotInLobby)"))
                << list;
    }
    const int sent = CountOf(peer.ReceivedPackets(), 605) + CountOf(peer.ReceivedPackets(), 613);
    std::optional<LobbyWorkflow::Error> outside, outsideLeave;
    ada.Lobby->GetPlayerInformation([&](LobbyWorkflow::Error error, const com::quillory::Player*) { outside = error; },
                                    bobId);
    ada.Lobby->LeaveGame(created[1], [&](LobbyWorkflow::Error error) { outsideLeave = error; });
    ASSERT_TRUE(outside && outsideLeave);
    EXPECT_EQ(*outside, ErrorCode::WRONG_STATE);
    EXPECT_EQ(*outsideLeave, ErrorCode::WRONG_STATE);
    EXPECT_EQ(CountOf(peer.ReceivedPackets(), 605) + CountOf(peer.ReceivedPackets(), 613), sent);
}

}  // namespace
