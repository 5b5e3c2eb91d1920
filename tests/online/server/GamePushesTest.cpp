// The server's pushes about a running game through the peer's game server, two or three clients signed in over
// TLS: the seats' clocks with a time for each move, a seat whose time runs out handed to the next seat's client,
// a forfeit that aborts a game of two, the seats' presence in the game, a third client that observes, and the game
// messages the clients send each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>

#include "app/VersionConfig.h"
#include "engine/core/Debug.h"
#include "flow/GameCreation.h"
#include "flow/QV_GameInfo.h"
#include "flow/QV_Player.h"
#include "foundation/Format.h"
#include "model/GameActionEvent.h"
#include "online/server/SignedInClient.h"
#include "support/PeerGameServer.h"
#include "tests/support/ScopedHook.h"

namespace {

using namespace SolwendTest;
namespace async = com::quillory::async;
using Fennick::CorvaneModule::CommitActionRequest;
using Fennick::CorvaneModule::CommitOutcome;
using Fennick::CorvaneModule::EPlayerStatus;
using Fennick::CorvaneModule::EPresence;

// One signed-in client in the lobby, with a table of two seats for the game it plays.
struct Member : SignedInClient {
    QV_GameInfo Table{nullptr};
    std::optional<GameCreationResult> Last;

    Member(GameServerPeer& peer, const std::string& login) : SignedInClient(peer, login, ClientWorkflows::Lobby)
    {
        EXPECT_TRUE(SignInAndEnterLobby());
        GameSetup seats;
        seats.Players = 2;
        GameTables::SeatPlayers(Table, seats);
    }
    // Plays the game from the table as the seat.
    void Play(std::int64_t gameId, std::int32_t seat)
    {
        Table.GameState = Table.CreateGameState();
        Handler->SetCurrentGame(&Table, gameId);
        Handler->SetMySeat(seat);
        Games->SwitchToGame(gameId);
        Handler->GetStartedGameList();
    }
    std::optional<CommitOutcome> Commit(std::int64_t gameId, std::int32_t asSeat, std::vector<std::int32_t> next)
    {
        CommitActionRequest commit;
        commit.GameId = gameId;
        commit.LocalPlayerId = asSeat;
        commit.NextPlayerIds = std::move(next);
        commit.TurnIndex = Handler->TurnIndex();
        commit.NextState = {'l', 'o', 'g'};
        std::optional<CommitOutcome> outcome;
        Handler->CommitAction(commit, [&](const CommitOutcome& o) { outcome = o; });
        Until([&] { return outcome.has_value(); });
        return outcome;
    }
};

// The packets of one number the peer received on one link (ada signs in first: hers is link 1, bob's link 2).
int OnLink(const std::vector<GameServerPeer::Received>& received, int connection, int number)
{
    return static_cast<int>(std::count_if(received.begin(), received.end(), [&](const auto& r) {
        return r.Connection == connection && r.packet.payload().request_number() == number;
    }));
}

// A started game of two seats, ada's the first, played in turns or in real time, made by the given version of
// the program; its id.
std::int64_t StartedGame(GameServerPeer& peer, Member& ada, Member& bob, bool realTime = false,
                         const std::string& version = {})
{
    peer.WithServer([](PeerGameServer& server) { server.SetAutoStart(true); });
    GameSetup setup;
    setup.Players = 2;
    setup.RealTime = realTime;
    setup.Version = version;
    std::int64_t id = 0;
    ada.Creation->CreateGame(setup, [&](const GameCreationResult& r) { id = r.GameId; });
    EXPECT_TRUE(ada.Until([&] { return id > 0; }));
    bool joined = false;
    bob.Creation->JoinGame(id, "", [&](const GameCreationResult& r) { joined = r.Ok; });
    EXPECT_TRUE(bob.Until([&] { return joined; }, {&ada}));
    auto started = [id](Member& m) {
        return m.Creation->LastStarted() && m.Creation->LastStarted()->Details.game_id() == id;
    };
    EXPECT_TRUE(ada.Until([&] { return started(ada) && started(bob); }, {&bob}));
    ada.Play(id, 1);
    bob.Play(id, 2);
    EXPECT_TRUE(
        ada.Until([&] { return ada.Handler->FindStartedGame(id) && bob.Handler->FindStartedGame(id); }, {&bob}));
    return id;
}

// Ada ends the game with seat 1 first and confirms nothing; true once bob, out of the game, has its outcome in his
// list of started games.
bool EndedUnconfirmed(Member& ada, Member& bob, std::int64_t id)
{
    bool over = false;
    com::quillory::FinalScore first;
    first.set_player_id(1);
    first.set_game_rank(1);
    ada.Games->GameOver(id, {first}, [&](GameWorkflow::Error) { over = true; });
    if (!ada.Until([&] { return over; }, {&bob})) return false;
    bob.Handler->SetCurrentGame(nullptr, std::nullopt);
    bob.Handler->Started().RequestGameNews(id);
    return bob.Until(
        [&] {
            const auto* r = bob.Handler->FindStartedGame(id);
            return r && r->status == async::OUTCOME;
        },
        {&ada});
}

TEST(GamePushesTest, ASeatWhoseMoveTimeRunsOutIsPlayedByTheNextSeatsClientAndItsPlayerIsTold)
{
    GameServerPeer peer;
    peer.ServeGames();
    peer.WithServer([](PeerGameServer& server) { server.SetMoveTime(std::chrono::milliseconds(1500)); });
    // What the clients hear outlives them.
    std::vector<std::pair<std::int32_t, EPlayerStatus>> replaced;
    std::vector<std::int32_t> taken;
    Member ada(peer, "ada"), bob(peer, "bob");
    const std::int64_t id = StartedGame(peer, ada, bob);

    // The clocks: seat 1 spends its move's time, seat 2 waits with its own whole.
    bob.Handler->RequestPlayerClocks();
    ASSERT_TRUE(bob.Until([&] { return bob.Handler->GetPlayerClock(1) && bob.Handler->GetPlayerClock(2); }));
    EXPECT_EQ(bob.Handler->GetPlayerClock(1)->duration, 1500);
    EXPECT_LT(bob.Handler->GetPlayerClock(1)->remaining, 1500);
    EXPECT_EQ(bob.Handler->GetPlayerClock(2)->remaining, 1500);
    EXPECT_GT(bob.Handler->GetPlayerClock(2)->timestamp, 0);

    ada.Handler->PlayerReplaced.Subscribe([&](std::int64_t game, std::int32_t seat, EPlayerStatus status) {
        if (game == id) replaced.push_back({seat, status});
    });
    bob.Handler->SeatTakenOver.Subscribe([&](std::int32_t seat) { taken.push_back(seat); });
    // Ada does not move: her seat is the robot's, and bob's client plays it.
    ASSERT_TRUE(bob.Until([&] { return !taken.empty() && !replaced.empty(); }, {&ada}));
    EXPECT_EQ(taken, std::vector<std::int32_t>{1});
    EXPECT_EQ(replaced, (std::vector<std::pair<std::int32_t, EPlayerStatus>>{{1, EPlayerStatus::Timeout}}));

    // Ada's own seat commits nothing any more; bob's client commits for it, then for his own seat.
    EXPECT_EQ(ada.Commit(id, 1, {2, 1})->Kind, CommitOutcome::EKind::Failed);
    EXPECT_EQ(bob.Commit(id, 1, {2, 1})->Kind, CommitOutcome::EKind::Committed);
    EXPECT_EQ(bob.Commit(id, 2, {1, 2})->Kind, CommitOutcome::EKind::Committed);
    std::vector<std::int32_t> timedOut;
    std::int32_t active = 0;
    peer.WithServer([&](PeerGameServer& server) {
        const auto& game = server.Games().at(id);
        timedOut.assign(game.TimedOut.begin(), game.TimedOut.end());
        active = game.Active;
    });
    EXPECT_EQ(timedOut, std::vector<std::int32_t>{1});
    EXPECT_EQ(active, 1) << "the robot's seat is not timed out again";
    bob.Handler->GetStartedGameList();
    ASSERT_TRUE(bob.Until([&] {
        const auto* r = bob.Handler->FindStartedGame(id);
        return r && !r->timedOutPlayers.empty();
    }));
    EXPECT_EQ(bob.Handler->FindStartedGame(id)->timedOutPlayers, std::vector<std::int32_t>{1});
}

TEST(GamePushesTest, ASeatDoneWithItsFinalPlantConversionIsLeftAsItIsWhenItsTimeRunsOut)
{
    GameServerPeer peer;
    peer.ServeGames();
    peer.WithServer([](PeerGameServer& server) { server.SetMoveTime(std::chrono::milliseconds(3000)); });
    std::vector<std::int32_t> adaHeard, bobHeard, taken;
    Member ada(peer, "ada"), bob(peer, "bob");
    const std::int64_t id = StartedGame(peer, ada, bob);
    for (Member* m : {&ada, &bob}) m->Table.SetNextPlayers({1, 2});
    ada.Handler->PlayerReplaced.Subscribe([&](std::int64_t game, std::int32_t seat, EPlayerStatus) {
        if (game == id) adaHeard.push_back(seat);
    });
    bob.Handler->PlayerReplaced.Subscribe([&](std::int64_t game, std::int32_t seat, EPlayerStatus) {
        if (game == id) bobHeard.push_back(seat);
    });
    bob.Handler->SeatTakenOver.Subscribe([&](std::int32_t seat) { taken.push_back(seat); });
    // Bob's client knows ada's seat is done; ada's own table was not told.
    auto* adasSeat = dynamic_cast<QV_Player*>(bob.Table.GetPlayerWithLocalId(1));
    ASSERT_NE(adasSeat, nullptr);
    ada.Handler->SendPlayerFinalPlantConversion(Pavlune::FinalPlantConversionMessage(1));
    ASSERT_TRUE(bob.Until([&] { return adasSeat->FinalPlantConversionCompleted(); }, {&ada}));

    // The replacement comes before the time-out on bob's link.
    ASSERT_TRUE(bob.Until([&] { return !taken.empty() && !adaHeard.empty(); }, {&ada}, std::chrono::seconds(10)));
    EXPECT_TRUE(bobHeard.empty()) << "a seat with nothing left to play is not replaced";
    EXPECT_EQ(adaHeard, std::vector<std::int32_t>{1});
}

TEST(GamePushesTest, ARealTimeGameLeftAndTakenUpAgainTellsTheServerEachTimeAGameInTurnsNever)
{
    for (const bool realTime : {true, false}) {
        SCOPED_TRACE(realTime ? "real time" : "in turns");
        GameServerPeer peer;
        peer.ServeGames();
        Member ada(peer, "ada"), bob(peer, "bob");
        const std::int64_t id = StartedGame(peer, ada, bob, realTime);
        const int expected = realTime ? 1 : 0;
        // Ada's switch of game follows each notice on her link.
        auto onAdasLink = [](const std::vector<GameServerPeer::Received>& received, int number) {
            return OnLink(received, 1, number);
        };
        // Her first switch is the one to the game as she began to play it.
        ASSERT_TRUE(peer.WaitFor([&](const auto& received) { return onAdasLink(received, 534) == 1; }));
        ada.Handler->LeaveGame(false);
        ASSERT_TRUE(peer.WaitFor([&](const auto& received) { return onAdasLink(received, 534) == 2; }));
        EXPECT_EQ(onAdasLink(peer.ReceivedPackets(), 538), expected);
        ASSERT_TRUE(
            ada.Until([&] { return ada.Handler->Started().GetStartedGameStatusReport(id) != nullptr; }, {&bob}));

        bool joined = false;
        ada.Creation->JoinGame(id, "", [&](const GameCreationResult& r) { joined = r.Ok; });
        EXPECT_TRUE(joined);
        ada.Games->SwitchToGame(id);
        ASSERT_TRUE(peer.WaitFor([&](const auto& received) { return onAdasLink(received, 534) == 3; }));
        EXPECT_EQ(onAdasLink(peer.ReceivedPackets(), 539), expected);
    }
}

TEST(GamePushesTest, TheOutcomeOfAGameOfAnotherVersionIsConfirmedForEverySeatThatHasNotSeenIt)
{
    Fennick::VersionModule::VersionConfig version;
    version.SetFromString("2.3.1");
    using Fennick::VersionModule::VersionManager;
    ScopedSetter<const Fennick::VersionModule::VersionConfig*> current(
        VersionManager::ApplicationVersionNumber, VersionManager::SetApplicationVersionNumber, &version);
    for (const std::string& made : {version.GetVersionShortStr(), std::string("2.2.9")}) {
        SCOPED_TRACE("made by " + made);
        const bool other = made != version.GetVersionShortStr();
        GameServerPeer peer;
        peer.ServeGames();
        Member ada(peer, "ada"), bob(peer, "bob");
        const std::int64_t id = StartedGame(peer, ada, bob, false, made);
        // Ada ends the game without confirming; bob's seat has not seen the outcome.
        ASSERT_TRUE(EndedUnconfirmed(ada, bob, id));
        // A confirmation would be on bob's link before his next poll.
        const int polls = OnLink(peer.ReceivedPackets(), 2, 511);
        bob.Handler->Started().RequestGameNews(id);
        ASSERT_TRUE(peer.WaitFor([&](const auto& received) { return OnLink(received, 2, 511) > polls; }));
        if (other) {
            ASSERT_TRUE(peer.WaitFor([](const auto& received) { return CountOf(received, 522) >= 1; }));
        }
        std::vector<std::int32_t> confirmed;
        for (const auto& r : peer.ReceivedPackets())
            if (r.packet.payload().request_number() == 522)
                confirmed.push_back(r.packet.payload().game_outcome_confirmation_request().player_id());
        EXPECT_EQ(confirmed, other ? (std::vector<std::int32_t>{1, 2}) : std::vector<std::int32_t>{})
            << "for both seats, neither of which saw the outcome";
    }
}

// A game whose configuration this program cannot read is given up: one forfeit request per player of the game,
// once a session however often the list comes; the game is not listed.
TEST(GamePushesTest, AGameWhoseConfigurationCannotBeReadIsForfeitedOncePerPlayer)
{
    GameServerPeer peer;
    peer.ServeGames();
    peer.WithServer([](PeerGameServer& server) { server.SetAutoStart(true); });
    Member ada(peer, "ada"), bob(peer, "bob");
    async::GameConfiguration unreadable;
    unreadable.set_max_players(2);
    unreadable.set_data("not a configuration record");
    std::int64_t id = 0;
    ada.Lobby->CreateGame(unreadable, "", [&](LobbyWorkflow::Error, const async::GameDetails* d) {
        if (d) id = d->game_id();
    });
    ASSERT_TRUE(ada.Until([&] { return id > 0; }));
    bool joined = false;
    bob.Lobby->JoinGame(id, "", [&](LobbyWorkflow::Error, std::optional<LobbyWorkflow::JoinError>, const auto* d) {
        joined = d != nullptr;
    });
    ASSERT_TRUE(bob.Until([&] { return joined; }, {&ada}));
    // Bob's news of the game comes twice; the forfeits go out with the first only.
    auto news = [&] {
        const int polls = OnLink(peer.ReceivedPackets(), 2, 511);
        bob.Handler->Started().RequestGameNews(id);
        ASSERT_TRUE(peer.WaitFor([&](const auto& received) { return OnLink(received, 2, 511) > polls; }));
        ASSERT_TRUE(bob.Until(
            [&] {
                const auto& reports = bob.Handler->Started().StartedReports();
                return std::any_of(reports.begin(), reports.end(), [&](const auto& r) { return r.game_id() == id; });
            },
            {&ada}));
    };
    news();
    ASSERT_TRUE(peer.WaitFor([](const auto& received) { return OnLink(received, 2, 513) == 2; }));
    news();
    bob.Until([] { return false; }, {&ada}, std::chrono::milliseconds(200));
    EXPECT_EQ(OnLink(peer.ReceivedPackets(), 2, 513), 2) << "once a session";
    EXPECT_TRUE(bob.Handler->Started().GetStartedGamesList().empty());
    bool bobGaveUp = false;
    peer.WithServer([&](PeerGameServer& server) { bobGaveUp = server.Games().at(id).Forfeiters.count(2) == 1; });
    EXPECT_TRUE(bobGaveUp);
}

// A finished game whose outcome bob's seat has not seen is taken up from his list, and its outcome confirmed for
// his seat.
TEST(GamePushesTest, ResumingAGameInItsOutcomeConfirmsTheOutcomeForTheUsersSeat)
{
    GameServerPeer peer;
    peer.ServeGames();
    Member ada(peer, "ada"), bob(peer, "bob");
    const std::int64_t id = StartedGame(peer, ada, bob);
    ASSERT_TRUE(EndedUnconfirmed(ada, bob, id));
    std::optional<GameCreationResult> joined;
    bob.Creation->JoinGame(id, "", [&](const GameCreationResult& r) { joined = r; });
    ASSERT_TRUE(bob.Until([&] { return joined.has_value(); }, {&ada}));
    ASSERT_TRUE(joined->Ok) << joined->Error;
    EXPECT_TRUE(joined->Configuration.has_value());
    ASSERT_TRUE(peer.WaitFor([](const auto& received) { return CountOf(received, 522) == 1; }));
    for (const auto& r : peer.ReceivedPackets())
        if (r.packet.payload().request_number() == 522) {
            EXPECT_EQ(r.Connection, 2);
            EXPECT_EQ(r.packet.payload().game_outcome_confirmation_request().player_id(), 2);
        }
    // The list the join asked for no longer names bob's seat among those that have not seen the outcome.
    ASSERT_TRUE(bob.Until(
        [&] {
            for (const auto& r : bob.Handler->Started().StartedReports())
                if (r.game_id() == id && r.outcome_not_seen_size() == 1 && r.outcome_not_seen(0) == 1) return true;
            return false;
        },
        {&ada}));
}

// Bob gives up a game of two, which aborts it. Ada confirms the abort only when the game is one of her list she
// could join (not the one she looks at); looking at it, she is taken back to the lobby instead.
TEST(GamePushesTest, AForfeitInAGameOfTwoAbortsItAndOnlyAJoinableGamesAbortIsConfirmed)
{
    for (const bool adaLooks : {true, false}) {
        SCOPED_TRACE(adaLooks ? "ada looks at the game" : "the game is in ada's list");
        GameServerPeer peer;
        peer.ServeGames();
        std::vector<std::pair<std::int32_t, bool>> forfeits;
        int ownForfeitNotices = 0;
        std::optional<std::int64_t> aborted;
        Member ada(peer, "ada"), bob(peer, "bob");
        const std::int64_t id = StartedGame(peer, ada, bob);
        if (!adaLooks) {
            ada.Handler->SetCurrentGame(nullptr, std::nullopt);
            ada.Handler->Started().RequestGameNews(id);
            ASSERT_TRUE(ada.Until([&] { return ada.Handler->Started().IsStartedGame(id); }, {&bob}));
        }
        ada.Handler->Lifecycle().PlayerForfeited.Subscribe([&](std::int64_t game, std::int32_t seat, bool aborted) {
            if (game == id) forfeits.push_back({seat, aborted});
        });
        bob.Handler->Lifecycle().PlayerForfeited.Subscribe(
            [&](std::int64_t, std::int32_t, bool) { ++ownForfeitNotices; });
        ada.Handler->Lifecycle().GameAborted.Subscribe([&](std::int64_t game) { aborted = game; });

        bool forfeited = false;
        bob.Creation->ForfeitGame(id, [&](const GameCreationResult& r) { forfeited = r.Ok; });
        ASSERT_TRUE(bob.Until([&] { return forfeited; }, {&ada}));
        ASSERT_TRUE(ada.Until([&] { return !forfeits.empty(); }, {&bob}));
        EXPECT_EQ(forfeits, (std::vector<std::pair<std::int32_t, bool>>{{2, true}}));
        EXPECT_EQ(ownForfeitNotices, 0) << "the user's own forfeit is no news to the user";
        if (adaLooks) {
            ASSERT_TRUE(ada.Until([&] { return aborted.has_value(); }, {&bob}));
            EXPECT_EQ(*aborted, id);
            EXPECT_FALSE(ada.Handler->CurrentGameId());
            ASSERT_TRUE(ada.Until([&] { return ada.Lobby->GetLobbyState() == LobbyState::InLobby; }, {&bob}));
            EXPECT_FALSE(ada.Creation->GetPersistence().CurrentGameDetails);
        } else {
            ASSERT_TRUE(peer.WaitFor([](const auto& received) { return CountOf(received, 531) == 1; }));
            EXPECT_FALSE(aborted) << "no current game was aborted";
        }
        // What ada's client sent is on the peer before the answer to her next poll.
        const int polls = OnLink(peer.ReceivedPackets(), 1, 511);
        ada.Handler->Started().RequestGameNews(id);
        ASSERT_TRUE(peer.WaitFor([&](const auto& received) { return OnLink(received, 1, 511) > polls; }));
        std::vector<std::int32_t> confirmed;
        for (const auto& r : peer.ReceivedPackets())
            if (r.packet.payload().request_number() == 531)
                confirmed.push_back(r.packet.payload().game_aborted_confirmation_request().player_id());
        EXPECT_EQ(confirmed, adaLooks ? std::vector<std::int32_t>{} : std::vector<std::int32_t>{1});
        async::GameStatus status = async::IN_PROGRESS;
        peer.WithServer([&](PeerGameServer& server) { status = server.Games().at(id).Status; });
        EXPECT_EQ(status, adaLooks ? async::ABORTING : async::ABORTED) << "aborted once the other seat confirmed";
    }
}

// The bridge's forfeit, refused by the server (a game it does not know) or taken: either way the user looks at no
// game any more, the table's settings are reset and the list is asked again.
TEST(GamePushesTest, TheBridgesForfeitLeavesTheGameWhateverTheServerAnswers)
{
    GameServerPeer peer;
    peer.ServeGames();
    Member ada(peer, "ada"), bob(peer, "bob");
    const std::int64_t id = StartedGame(peer, ada, bob);
    for (const std::int64_t forfeited : {std::int64_t{987654}, std::int64_t{-1}}) {
        SCOPED_TRACE(forfeited == -1 ? "the current game" : "a game the server does not know");
        ada.Play(id, 1);
        ASSERT_TRUE(ada.Until([&] { return ada.Handler->FindStartedGame(id) != nullptr; }, {&bob}));
        ada.Table.IsOnline = true;
        const int polls = OnLink(peer.ReceivedPackets(), 1, 511);
        ada.Handler->ForfeitGame(forfeited);
        ASSERT_TRUE(ada.Until([&] { return !ada.Handler->CurrentGameId(); }, {&bob}));
        EXPECT_FALSE(ada.Table.IsOnline) << "the table's settings are reset";
        EXPECT_TRUE(ada.Table.Players().empty());
        ASSERT_TRUE(peer.WaitFor([&](const auto& received) { return OnLink(received, 1, 511) > polls; }));
    }
    peer.WithServer([&](PeerGameServer& server) { EXPECT_EQ(server.Games().at(id).Forfeiters.size(), 1u); });
}

TEST(GamePushesTest, TheSeatsPresenceFollowsWhoLooksAtTheGame)
{
    GameServerPeer peer;
    peer.ServeGames();
    std::vector<std::pair<std::int32_t, EPresence>> seen;
    Member ada(peer, "ada");
    std::int64_t id = 0;
    {
        Member bob(peer, "bob");
        id = StartedGame(peer, ada, bob);
        // Both look at the game: the first presences are recorded, not reported.
        ASSERT_TRUE(
            ada.Until([&] { return ada.Games->PlayerInGamePresence(2) == GameWorkflow::Presence::inGame; }, {&bob}));
        ada.Handler->SeatPresenceChanged.Subscribe([&](std::int32_t seat, EPresence p) { seen.push_back({seat, p}); });
        bob.Games->LeaveGame(id);
        ASSERT_TRUE(ada.Until([&] { return !seen.empty(); }, {&bob}));
        EXPECT_EQ(seen.back(), (std::pair<std::int32_t, EPresence>{2, EPresence::present}));
        EXPECT_EQ(ada.Table.GetPlayerWithLocalId(2)->Presence(), EPresence::present);
    }
    // Bob's client is gone.
    ASSERT_TRUE(ada.Until([&] { return ada.Games->PlayerInGamePresence(2) == GameWorkflow::Presence::absent; }));
    EXPECT_EQ(ada.Table.GetPlayerWithLocalId(2)->Presence(), EPresence::absent);
    EXPECT_EQ(ada.Games->PlayerInGamePresence(1), GameWorkflow::Presence::inGame);
}

TEST(GamePushesTest, AThirdClientObservesAGameFromTheLobbyAndReceivesEveryCommit)
{
    GameServerPeer peer;
    peer.ServeGames();
    std::vector<std::string> states;
    Member ada(peer, "ada"), bob(peer, "bob"), eve(peer, "eve");
    std::optional<bool> subscribed;
    eve.Lobby->SubscribeToObservableGames([&](LobbyWorkflow::Error error, bool same) { subscribed = !error && same; });
    ASSERT_TRUE(eve.Until([&] { return subscribed.has_value(); }));
    EXPECT_TRUE(*subscribed);
    const std::int64_t id = StartedGame(peer, ada, bob);
    ASSERT_TRUE(eve.Until([&] { return eve.Lobby->ObservableGames().size() == 1; }, {&ada, &bob}));
    EXPECT_EQ(eve.Lobby->ObservableGames()[0].game_id(), id);

    // A seated player does not observe its own game. The start took ada out of the lobby; an entry asked while
    // that exit is unanswered would be refused.
    std::optional<LobbyWorkflow::ObserveStatus> refused;
    ASSERT_TRUE(ada.Until([&] { return ada.Lobby->GetLobbyState() == LobbyState::NotInLobby; }));
    ada.Lobby->EnterLobby();
    ASSERT_TRUE(ada.Until([&] { return ada.Lobby->GetLobbyState() == LobbyState::InLobby; }));
    ada.Lobby->StartObserveGame([&](LobbyWorkflow::Error, std::optional<LobbyWorkflow::ObserveStatus> s,
                                    const async::StatusReport*) { refused = s; },
                                id);
    ASSERT_TRUE(ada.Until([&] { return refused.has_value(); }));
    EXPECT_EQ(*refused, async::GameObservedRequest::IN_GAME_ERROR);

    std::optional<async::StatusReport> report;
    eve.Lobby->StartObserveGame(
        [&](LobbyWorkflow::Error, std::optional<LobbyWorkflow::ObserveStatus> s, const async::StatusReport* r) {
            if (s == async::GameObservedRequest::OK && r) report = *r;
        },
        id);
    ASSERT_TRUE(eve.Until([&] { return report.has_value(); }));
    EXPECT_EQ(report->game_id(), id);
    EXPECT_EQ(report->players_size(), 2);
    eve.Games->GameStateUpdated.Subscribe(
        [&](const async::GameStateUpdatedRequest& r) { states.push_back(r.state()); });
    const auto turnBefore = bob.Handler->TurnIndex();
    ASSERT_EQ(ada.Commit(id, 1, {2, 1})->Kind, CommitOutcome::EKind::Committed);
    ASSERT_TRUE(eve.Until([&] { return !states.empty(); }, {&ada, &bob}));
    // Bob commits on the turn that ada's commit began, once his client has heard of it.
    ASSERT_TRUE(bob.Until([&] { return bob.Handler->TurnIndex() != turnBefore; }, {&ada}));
    EXPECT_EQ(states, std::vector<std::string>{"log"});

    std::optional<LobbyWorkflow::ObserveStatus> stopped;
    eve.Lobby->StopObserveGame(
        [&](LobbyWorkflow::Error, std::optional<LobbyWorkflow::ObserveStatus> s) { stopped = s; }, id);
    ASSERT_TRUE(eve.Until([&] { return stopped.has_value(); }));
    EXPECT_EQ(*stopped, async::GameObservedRequest::OK);
    ASSERT_EQ(bob.Commit(id, 2, {1, 2})->Kind, CommitOutcome::EKind::Committed);
    eve.Link.PumpFor(std::chrono::milliseconds(200));
    EXPECT_EQ(states.size(), 1u) << "nothing more once it stopped";
}

// The game messages of the clients of one game, through the server's multicast: a seat ready in a simultaneous
// phase, a seat done with its final plant conversion, and a client's log with its type, which takes the place of a
// shorter log and leaves a longer one alone. Without a current online game the ready notice loops back.
TEST(GamePushesTest, GameMessagesReachTheOtherSeatsClientAndAreAppliedThere)
{
    GameServerPeer peer;
    peer.ServeGames();
    Member ada(peer, "ada"), bob(peer, "bob");
    StartedGame(peer, ada, bob);
    for (Member* m : {&ada, &bob}) m->Table.SetNextPlayers({1, 2});
    std::vector<std::int32_t> ready;
    bob.Handler->PlayerReadyMessageReceived.Subscribe(
        [&](const Pavlune::PlayerReadyMessage& m) { ready.push_back(m.PlayerLocalID); });

    ada.Handler->SendPlayerReadyMessage(Pavlune::PlayerReadyMessage(1));
    ASSERT_TRUE(bob.Until([&] { return !ready.empty(); }, {&ada}));
    EXPECT_EQ(ready, std::vector<std::int32_t>{1});

    auto* adasSeat = dynamic_cast<QV_Player*>(bob.Table.GetPlayerWithLocalId(1));
    ASSERT_NE(adasSeat, nullptr);
    ada.Handler->SendPlayerFinalPlantConversion(Pavlune::FinalPlantConversionMessage(1));
    ASSERT_TRUE(bob.Until([&] { return adasSeat->FinalPlantConversionCompleted(); }, {&ada}));

    // Ada's log of three events reaches bob, whose log holds only the first: bob takes hers, and no seat is
    // resuming its synchronous game any more.
    auto move = [](int seat, std::int64_t time) {
        auto event = std::make_shared<GameActionEvent>(seat, seat, 1);
        event->Time = time;
        return std::shared_ptr<IEvent>(event);
    };
    const auto first = move(1, 10);
    ada.Table.GameState->Base()->Events = std::vector<std::shared_ptr<IEvent>>{first, move(2, 20), move(1, 30)};
    bob.Table.GameState->Base()->Events = std::vector<std::shared_ptr<IEvent>>{first};
    bob.Table.AddResumingSynchronousPlayer(2);
    ada.Handler->SendMessage(Pavlune::MessageType::PlayerChange, {2});
    ASSERT_TRUE(bob.Until([&] { return bob.Table.GameState->EventsCount() == 3; }, {&ada}));
    EXPECT_EQ((*bob.Table.GameState->Base()->Events)[2]->GetTime(), 30);
    EXPECT_FALSE(bob.Table.IsPlayerResumingSynchronousGame(2));
    EXPECT_EQ(bob.Table.GameState->Base()->NextPlayers, (std::vector<std::int32_t>{1, 2})) << "the local order stays";

    // A shorter log changes nothing but the resuming seats.
    bob.Table.GameState->Base()->Events->push_back(move(2, 40));
    bob.Table.AddResumingSynchronousPlayer(2);
    ada.Handler->SendMessage(Pavlune::MessageType::GameStateChanged, {2});
    ASSERT_TRUE(bob.Until([&] { return !bob.Table.IsPlayerResumingSynchronousGame(2); }, {&ada}));
    EXPECT_EQ(bob.Table.GameState->EventsCount(), 4);

    // Offline the ready notice loops back and nothing goes to the server.
    ada.Handler->SetCurrentGame(&ada.Table, std::nullopt);
    std::vector<std::int32_t> own;
    ada.Handler->PlayerReadyMessageReceived.Subscribe(
        [&](const Pavlune::PlayerReadyMessage& m) { own.push_back(m.PlayerLocalID); });
    const int sent = CountOf(peer.ReceivedPackets(), 502);
    ada.Handler->SendPlayerReadyMessage(Pavlune::PlayerReadyMessage(1));
    ada.Handler->SendPlayerFinalPlantConversion(Pavlune::FinalPlantConversionMessage(1));
    EXPECT_EQ(own, std::vector<std::int32_t>{1});
    ada.Link.PumpFor(std::chrono::milliseconds(50));
    EXPECT_EQ(CountOf(peer.ReceivedPackets(), 502), sent);
}

// A poll answered while a commit waits for its answer, on a link that never broke, names the commit's own turn:
// the commit is not written again (a second copy would be the same move twice, or an index conflict).
TEST(GamePushesTest, APollAnsweredWhileACommitAwaitsItsAnswerDoesNotSendTheCommitAgain)
{
    GameServerPeer peer;
    peer.ServeGames();
    Member ada(peer, "ada"), bob(peer, "bob");
    const std::int64_t id = StartedGame(peer, ada, bob);
    peer.SetScript([](const GameServerPeer::Packet& p) -> std::optional<std::vector<GameServerPeer::Packet>> {
        if (p.payload().request_number() == 501) return std::vector<GameServerPeer::Packet>{};
        return std::nullopt;
    });
    CommitActionRequest commit;
    commit.GameId = id;
    commit.LocalPlayerId = 1;
    commit.NextPlayerIds = {2, 1};
    commit.TurnIndex = ada.Handler->TurnIndex();
    commit.NextState = {'l', 'o', 'g'};
    std::optional<CommitOutcome> outcome;
    ada.Handler->CommitAction(commit, [&](const CommitOutcome& o) { outcome = o; });
    ASSERT_TRUE(ada.Until([&] { return CountOf(peer.ReceivedPackets(), 501) == 1; }));

    int lists = 0;
    ada.Handler->StartedGameListReceived.Subscribe([&] { ++lists; });
    for (int poll = 0; poll < 2; ++poll) {
        const int before = lists;
        ada.Handler->GetStartedGameList();
        ASSERT_TRUE(ada.Until([&] { return lists > before; }));
    }
    ada.Link.PumpFor(std::chrono::milliseconds(200));
    EXPECT_EQ(CountOf(peer.ReceivedPackets(), 501), 1);
    EXPECT_FALSE(outcome.has_value()) << "the commit still waits for its own answer";
}

// A lobby game not started yet is joined through the lobby, whose answer comes after the call: the call says the
// join is under way, and the game starts once the lobby has answered.
TEST(GamePushesTest, JoiningAGameStillInTheLobbyIsUnderWayAndStartsItWhenTheLobbyAnswers)
{
    GameServerPeer peer;
    peer.ServeGames();
    Member ada(peer, "ada"), bob(peer, "bob");
    GameSetup setup;
    setup.Players = 2;
    std::int64_t id = 0;
    bob.Creation->CreateGame(setup, [&](const GameCreationResult& r) { id = r.GameId; });
    ASSERT_TRUE(bob.Until([&] { return id > 0; }, {&ada}));
    ada.Handler->Lifecycle().SetGameCreation(ada.Creation.get());
    std::vector<std::int64_t> started;
    ada.Handler->Lifecycle().GameStartEvent.Subscribe(
        [&](std::int64_t game, const Fennick::CorvaneModule::GameConfigurationData&) { started.push_back(game); });
    EXPECT_TRUE(ada.Handler->Lifecycle().JoinStartedGame(id));
    ASSERT_TRUE(ada.Until([&] { return !started.empty(); }, {&bob}));
    EXPECT_EQ(started, std::vector<std::int64_t>{id});
}

// A game message speaks only for its sender's seat, and cannot rewrite the moves the receiver has played already.
TEST(GamePushesTest, AGameMessageCannotSpeakForAnotherSeatNorRewriteMovesAlreadyPlayed)
{
    GameServerPeer peer;
    peer.ServeGames();
    Member ada(peer, "ada"), bob(peer, "bob");
    StartedGame(peer, ada, bob);
    for (Member* m : {&ada, &bob}) m->Table.SetNextPlayers({1, 2});
    std::vector<std::int32_t> ready;
    bob.Handler->PlayerReadyMessageReceived.Subscribe(
        [&](const Pavlune::PlayerReadyMessage& m) { ready.push_back(m.PlayerLocalID); });

    // Each forged notice is followed by an honest one, which arrives after it.
    ada.Handler->SendPlayerReadyMessage(Pavlune::PlayerReadyMessage(2));
    ada.Handler->SendPlayerReadyMessage(Pavlune::PlayerReadyMessage(1));
    ASSERT_TRUE(bob.Until([&] { return !ready.empty(); }, {&ada}));
    EXPECT_EQ(ready, std::vector<std::int32_t>{1});
    auto* bobsSeat = dynamic_cast<QV_Player*>(bob.Table.GetPlayerWithLocalId(2));
    auto* adasSeat = dynamic_cast<QV_Player*>(bob.Table.GetPlayerWithLocalId(1));
    ASSERT_TRUE(bobsSeat && adasSeat);
    ada.Handler->SendPlayerFinalPlantConversion(Pavlune::FinalPlantConversionMessage(2));
    ada.Handler->SendPlayerFinalPlantConversion(Pavlune::FinalPlantConversionMessage(1));
    ASSERT_TRUE(bob.Until([&] { return adasSeat->FinalPlantConversionCompleted(); }, {&ada}));
    EXPECT_FALSE(bobsSeat->FinalPlantConversionCompleted());

    auto move = [](int seat, std::int64_t time) {
        auto event = std::make_shared<GameActionEvent>(seat, seat, 1);
        event->Time = time;
        return std::shared_ptr<IEvent>(event);
    };
    const auto first = move(1, 10), second = move(2, 20);
    bob.Table.GameState->Base()->Events = std::vector<std::shared_ptr<IEvent>>{first, second};
    bob.Table.GameState->CurrentEventIndex = 2;
    // Ada's log puts another move where bob's second, already played, stands: bob keeps his own.
    ada.Table.GameState->Base()->Events = std::vector<std::shared_ptr<IEvent>>{first, move(2, 21), move(1, 30)};
    ada.Handler->SendMessage(Pavlune::MessageType::PlayerChange, {2});
    // Then a log that agrees with the moves played and adds one: that one is taken.
    ada.Table.GameState->Base()->Events = std::vector<std::shared_ptr<IEvent>>{first, second, move(1, 31)};
    ada.Handler->SendMessage(Pavlune::MessageType::PlayerChange, {2});
    ASSERT_TRUE(bob.Until([&] { return bob.Table.GameState->EventsCount() == 3; }, {&ada}));
    EXPECT_EQ((*bob.Table.GameState->Base()->Events)[1]->GetTime(), 20);
    EXPECT_EQ((*bob.Table.GameState->Base()->Events)[2]->GetTime(), 31);
}

// The server's own refusal of a commit keeps its code, a wrong state included: it is no lost answer, so nothing is
// asked of the server to find out whether the commit was taken.
TEST(GamePushesTest, ACommitTheServerRefusesKeepsTheServersCodeAWrongStateIncluded)
{
    GameServerPeer peer;
    peer.ServeGames();
    Member ada(peer, "ada"), bob(peer, "bob");
    const std::int64_t id = StartedGame(peer, ada, bob);
    auto pollsOfTheGame = [&] {
        const auto received = peer.ReceivedPackets();
        return std::count_if(received.begin(), received.end(), [id](const GameServerPeer::Received& r) {
            return r.packet.payload().request_number() == 511 &&
                   r.packet.payload().whats_new_pussycat_request().game_id() == id;
        });
    };
    for (const async::ErrorCode code : {async::WRONG_STATE, async::UNKNOWN_GAME}) {
        peer.WithServer([code](PeerGameServer& server) { server.RefuseNextCommits(1, code); });
        const auto polls = pollsOfTheGame();
        const std::optional<CommitOutcome> outcome = ada.Commit(id, 1, {2, 1});
        ASSERT_TRUE(outcome) << code;
        EXPECT_EQ(outcome->Kind, CommitOutcome::EKind::Failed) << code;
        EXPECT_EQ(outcome->ErrorCode, code);
        EXPECT_EQ(pollsOfTheGame(), polls) << code;
    }
}

// A commit the server took while the link lost its answer: the first report after the new sign-in shows the game
// past the commit's turn, which ends the commit as taken, with its log line, and the commit is not written again.
TEST(GamePushesTest, ACommitWhoseAnswerALostLinkDroppedIsTakenOnceTheReportAfterTheNewSignInShowsItPast)
{
    GameServerPeer peer;
    peer.ServeGames();
    Member ada(peer, "ada"), bob(peer, "bob");
    const std::int64_t id = StartedGame(peer, ada, bob);
    peer.WithServer([](PeerGameServer& server) { server.LoseNextCommitAnswers(1); });
    std::vector<std::string> lines;
    std::mutex linesLock;
    const auto token = engine::Debug::LogMessageReceivedThreaded().Subscribe(
        [&](const std::string& text, const std::string&, engine::LogType) {
            std::lock_guard<std::mutex> lock(linesLock);
            if (text.find("stop waiting for answer to commit") != std::string::npos) lines.push_back(text);
        });
    // The game's first commit: the server has named no turn yet, the commit goes out with turn 0.
    const std::int32_t turn = ada.Handler->TurnIndex().value_or(0);
    CommitActionRequest commit;
    commit.GameId = id;
    commit.LocalPlayerId = 1;
    commit.NextPlayerIds = {2, 1};
    commit.TurnIndex = turn;
    commit.NextState = {'l', 'o', 'g'};
    std::optional<CommitOutcome> outcome;
    ada.Handler->CommitAction(commit, [&](const CommitOutcome& o) { outcome = o; });
    auto taken = [&] {
        int commits = 0;
        peer.WithServer([&](PeerGameServer& server) { commits = server.Games().at(id).Commits; });
        return commits == 1;
    };
    ASSERT_TRUE(ada.Until(taken, {&bob}));
    ada.Link.PumpFor(std::chrono::milliseconds(100));
    EXPECT_FALSE(outcome) << "no answer came";

    peer.DropLinkOf("ada");
    ASSERT_TRUE(ada.Until([&] { return outcome.has_value(); }, {&bob}, std::chrono::seconds(15)));
    engine::Debug::LogMessageReceivedThreaded().Unsubscribe(token);
    EXPECT_EQ(outcome->Kind, CommitOutcome::EKind::Committed);
    ada.Link.PumpFor(std::chrono::milliseconds(200));
    EXPECT_EQ(CountOf(peer.ReceivedPackets(), 501), 1) << "the commit the server holds is not written again";
    EXPECT_EQ(ada.Handler->TurnIndex(), turn + 1);
    std::lock_guard<std::mutex> lock(linesLock);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(Orvo::Format("StatusReport recieved with turnIndex {0}", turn + 1)), std::string::npos)
        << lines[0];
}

// A game message waits for the server's echo of it, which settles it and is no message to its sender; a message
// for a game the sender is not in ends with the server's refusal.
TEST(GamePushesTest, AGameMessageIsSettledByTheServersEchoWhichIsNoMessageToItsSender)
{
    GameServerPeer peer;
    peer.ServeGames();
    Member ada(peer, "ada"), bob(peer, "bob");
    const std::int64_t id = StartedGame(peer, ada, bob);
    int adaHeard = 0, bobHeard = 0;
    ada.Games->ClientData.Subscribe([&](const async::ClientDataRequest&) { ++adaHeard; });
    bob.Games->ClientData.Subscribe([&](const async::ClientDataRequest&) { ++bobHeard; });
    std::vector<GameWorkflow::Error> settled;
    ada.Games->MulticastData(id, "note", {2}, [&](GameWorkflow::Error error) { settled.push_back(error); });
    ada.Games->MulticastData(id + 99, "note", {2}, [&](GameWorkflow::Error error) { settled.push_back(error); });
    ASSERT_TRUE(ada.Until([&] { return settled.size() == 2 && bobHeard == 1; }, {&bob}));
    EXPECT_EQ(settled, (std::vector<GameWorkflow::Error>{std::nullopt, async::UNKNOWN_GAME}));
    ada.Link.PumpFor(std::chrono::milliseconds(100));
    EXPECT_EQ(adaHeard, 0);
}

}  // namespace
