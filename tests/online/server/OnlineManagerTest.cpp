// The online manager's authentication state, sign-in, clock requests and the announcements of local picks; the
// current online game holder; and the game-state files kept in the save folder.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "flow/RequestInputState.h"
#include "flow/OfflineConnection.h"
#include "flow/QV_GameInfo.h"
#include "model/CorvaneNetSerializer.h"
#include "model/GameActionEvent.h"
#include "model/GameEvents.h"
#include "online/server/CorvaneManager.h"
#include "online/server/GameStateFiles.h"
#include "online/server/Persistence.h"
#include "online/server/ServerTestSupport.h"
#include "tests/support/ScopedHook.h"

namespace {

using namespace SolwendTest;
using Fennick::CorvaneModule::CorvaneManager;
using State = CorvaneManager::AuthenticationState;
using CorvaneDigital::Pavlune::Plugin::Manager::Persistence;
using CorvaneDigital::Pavlune::Plugin::Manager::Save::SaveManager;
namespace async = com::quillory::async;
namespace fs = std::filesystem;

// Runs the manager against a game-server peer, with the link, the workflow and the manager wired
// together and the network and token-retrieval answers switched by two flags. Server answers
// arrive only while a test pumps: Until pumps the link and updates the manager on each pass, and
// Connect builds on it. HeldAnswers plays the hub by storing the callbacks of each sign-in, so a
// test picks when and how it ends. The save-file tests need no link; SaveFolder gives SaveManager
// a temporary folder for their duration.
struct Online {
    GameServerPeer Peer;
    // Link is built from Peer, so Peer has to stay declared above it; members are destroyed in
    // reverse, which also ends the link before the peer.
    Client Link{Peer};
    bool Reachable = true;
    bool Retrieving = false;
    std::unique_ptr<GameWorkflow> Games;
    std::unique_ptr<CorvaneManager> Manager;
    std::vector<State> Changes;

    Online()
    {
        // The login answer is set up before the link starts, so it is in place whenever a test
        // calls Connect.
        Peer.ConfirmLogins(31337, "ada", 7);
        Link.Start();
        Games = std::make_unique<GameWorkflow>(Link.Connection(), Link.Authentication());
        // The sources capture this and read the flags at each call, so flipping Reachable or
        // Retrieving changes the next state computed without telling the manager.
        Manager = std::make_unique<CorvaneManager>(
            Link.Manager, Link.Host, *Games,
            CorvaneManager::Sources{[this] { return Reachable; }, [this] { return Retrieving; }});
        Manager->AuthenticationStateDidChange.Subscribe([this](State state) { Changes.push_back(state); });
    }
    // Manager refers to *Games and goes first, then Games, which was built on the link's
    // connection. Left to the default order, Changes would be destroyed before Manager although
    // the subscription writes to it.
    ~Online()
    {
        Manager.reset();
        Games.reset();
    }
    bool Until(const std::function<bool()>& condition)
    {
        return Link.PumpUntil([&] {
            // The update runs before the condition, so the condition sees what the manager made of
            // the packets pumped so far.
            Manager->Update();
            return condition();
        });
    }
    // Opens the game-server session the way a hub's gate does: the link, then the server's sign-in.
    bool Connect()
    {
        Link.Connection().Connect();
        // Success speaks for the link alone: the manager can still report Error at this point, as
        // it does while a hub's answer is outstanding.
        return Until([&] { return Link.Authenticated(); });
    }
};

// A hub that holds each sign-in the manager asks of it until the test answers it.
struct HeldAnswers {
    // Each pair holds the success callback first and the failure callback second, at the same
    // index as its flag in Optional. Entries are never removed, so a test can answer one late or
    // twice.
    std::vector<std::pair<std::function<void()>, std::function<void()>>> Held;
    std::vector<bool> Optional;
    CorvaneManager::GameServerGate Gate()
    {
        // The gate writes into this object through this, so it must not be called once the
        // HeldAnswers is gone.
        return [this](bool optional, std::function<void()> ok, std::function<void()> ko) {
            Optional.push_back(optional);
            Held.emplace_back(std::move(ok), std::move(ko));
        };
    }
};

TEST(OnlineManagerTest, TheStateSumsUpNetworkAccountAndGameServerSession)
{
    Online online;
    online.Link.Host.Token = false;
    EXPECT_EQ(online.Manager->State(), State::NotAuthenticated);
    online.Retrieving = true;
    EXPECT_EQ(online.Manager->State(), State::AuthenticatingToRestAPI) << "the token is on its way";
    online.Link.Host.Token = true;
    online.Link.Host.DetailsLoaded = false;
    EXPECT_EQ(online.Manager->State(), State::AuthenticatingToRestAPI) << "the user details are on their way";
    online.Link.Host.DetailsLoaded = true;
    EXPECT_EQ(online.Manager->State(), State::NotAuthenticated) << "no game-server session yet";
    // The token and the details are both present here, so the missing network alone decides the
    // state.
    online.Reachable = false;
    EXPECT_EQ(online.Manager->State(), State::NoNetwork);
    online.Reachable = true;

    ASSERT_TRUE(online.Connect());
    EXPECT_EQ(online.Manager->State(), State::Authenticated);
    EXPECT_EQ(online.Changes.back(), State::Authenticated);
    // The count is taken after the sign-in has settled, so the two queries that follow can be
    // shown to add no entry.
    const std::size_t changes = online.Changes.size();
    EXPECT_TRUE(online.Manager->IsAuthenticated());
    EXPECT_TRUE(online.Manager->IsAuthenticated());
    EXPECT_EQ(online.Changes.size(), changes) << "an unchanged state raises nothing";
    // This state has passed by the time Connect returns, so it is looked for among the recorded
    // changes and not read from State().
    EXPECT_NE(std::find(online.Changes.begin(), online.Changes.end(), State::AuthenticatingToScalableServer),
              online.Changes.end());
}

TEST(OnlineManagerTest, ASignInIsTheHubsAnswerAndAFailedOneIsAnErrorOnlyWithAnAccountToOffer)
{
    Online online;
    bool refused = false;
    online.Manager->Login(false, {}, [&] { refused = true; });
    EXPECT_TRUE(refused) << "no hub runs: the sign-in fails at once";
    EXPECT_EQ(online.Manager->State(), State::Error);
    EXPECT_EQ(online.Peer.ConnectionCount(), 0) << "the manager opens no link of its own";
    online.Reachable = false;
    EXPECT_EQ(online.Manager->State(), State::NoNetwork) << "no network comes first";
    // Losing the network only covered the failed sign-in: once it is back, the same error shows
    // again without a new attempt.
    online.Reachable = true;
    EXPECT_EQ(online.Manager->State(), State::Error);

    // A hub linked: its quiet sign-in is the optional gate; the answers are the hub's.
    HeldAnswers hub;
    online.Manager->LinkCommunityHub(hub.Gate());
    // Linking asks the gate by itself, which makes this request Held[0]; the Login below becomes
    // Held[1], with false as its optional flag.
    ASSERT_EQ(hub.Optional, std::vector<bool>{true});
    bool succeeded = false, failed = false;
    online.Manager->Login(
        false, [&] { succeeded = true; }, [&] { failed = true; });
    ASSERT_EQ(hub.Optional, (std::vector<bool>{true, false}));
    ASSERT_TRUE(online.Connect());
    EXPECT_EQ(online.Manager->State(), State::Error) << "the state waits for the hub's answer";
    hub.Held[1].first();
    EXPECT_TRUE(succeeded);
    EXPECT_EQ(online.Manager->State(), State::Authenticated);
    // This is the failure callback of the sign-in that just succeeded, so it must reach neither
    // the caller nor the state.
    hub.Held[1].second();
    EXPECT_FALSE(failed) << "a sign-in ends once";

    // Signed out, a failure refused nothing: the menus offer the sign-in again instead of an error.
    online.Link.Host.Token = false;
    bool failedWithoutAccount = false;
    online.Manager->Login(true, {}, [&] { failedWithoutAccount = true; });
    // The newest request is the last one held, whatever number came before it. With Token false
    // its failure leads to NotAuthenticated, where the same failure with a token gives Error.
    hub.Held.back().second();
    EXPECT_TRUE(failedWithoutAccount);
    EXPECT_EQ(online.Manager->State(), State::NotAuthenticated);

    // The hub stops: the sign-ins it had not answered fail, and the next one fails at once.
    online.Link.Host.Token = true;
    bool dropped = false;
    online.Manager->Login(false, {}, [&] { dropped = true; });
    // The sign-in above is still unanswered, so unlinking itself has to run its failure callback;
    // otherwise the caller would wait forever.
    online.Manager->UnlinkCommunityHub();
    EXPECT_TRUE(dropped);
    EXPECT_FALSE(online.Manager->IsLinkedToCommunityHub());
    EXPECT_EQ(online.Manager->State(), State::Error);
    // Held[0] dates from LinkCommunityHub and was left unanswered until now, so its success
    // arrives after the unlink although the link is signed in.
    hub.Held[0].first();  // a late answer of the gone hub ends nothing
    EXPECT_EQ(online.Manager->State(), State::Error);
}

TEST(OnlineManagerTest, MovesOfTheCurrentOnlineGameAskForTheClocksUnlessTheyEndATurn)
{
    Online online;
    ASSERT_TRUE(online.Connect());
    auto game = std::make_shared<FlowEvents>();
    online.Manager->ListenToGame(game);
    auto move = [&game](std::int32_t turnEndType) {
        auto event = std::make_shared<GameActionEvent>(1, 1, 1);
        event->TurnEndType = turnEndType;
        game->PlayerInputSent<GameActionEvent>().Raise(event);
    };
    move(0);  // no current game
    // The table may be null: the game id 5000 is enough to make a game current, and moves raised
    // from here on count.
    online.Manager->GetServerConnectionHandler().SetCurrentGame(nullptr, 5000);
    move(1);
    move(0);
    move(2);
    // Four moves are raised and two requests must come of them: the first has no current game, and
    // one of the three later ones ends a turn.
    ASSERT_TRUE(online.Peer.WaitFor([](const auto& received) { return CountOf(received, 546) == 2; }));
    // The wait above ends as soon as two requests are in. Pumping a little longer gives a surplus
    // third one time to arrive before the recount.
    online.Link.PumpFor(std::chrono::milliseconds(50));
    EXPECT_EQ(CountOf(online.Peer.ReceivedPackets(), 546), 2);
}

TEST(OnlineManagerTest, AResearchPickAndAFinalPlantConversionAreAnnouncedToTheNextSeats)
{
    Online online;
    ASSERT_TRUE(online.Connect());
    QV_GameInfo table(nullptr);
    table.GameState = table.CreateGameState();
    // These seats come back as the recipients of both announcements, in this order and with the
    // local seat 2 among them.
    table.SetNextPlayers({2, 1});
    auto& handler = online.Manager->GetServerConnectionHandler();
    handler.SetCurrentGame(&table, 5000);
    handler.SetMySeat(2);
    auto game = std::make_shared<FlowEvents>();
    online.Manager->ListenToGame(game);
    FlowEvents other;  // another game's picks are not announced
    other.PlayerInputSent<SelectResearchCardsEvent>().Raise(std::make_shared<SelectResearchCardsEvent>(2, 2));
    game->PlayerInputSent<SelectResearchCardsEvent>().Raise(std::make_shared<SelectResearchCardsEvent>(2, 2));
    game->PlayerInputSent<FinalPlantConversionEvent>().Raise(std::make_shared<FinalPlantConversionEvent>(2, 2));
    // The pick raised on the other game came first, so if it were sent too, the kinds collected
    // below would begin with "ready 2" twice.
    ASSERT_TRUE(online.Peer.WaitFor([](const auto& received) { return CountOf(received, 502) == 2; }));
    std::vector<std::string> kinds;
    for (const auto& r : online.Peer.ReceivedPackets()) {
        // The peer has also recorded the sign-in traffic, so packets with other request numbers
        // are passed over.
        if (r.packet.payload().request_number() != 502) continue;
        const auto& multicast = r.packet.payload().multicast_data_request();
        EXPECT_EQ(multicast.game_id(), 5000);
        EXPECT_EQ(std::vector<std::int32_t>(multicast.recipient_ids().begin(), multicast.recipient_ids().end()),
                  (std::vector<std::int32_t>{2, 1}));
        EXPECT_TRUE(multicast.present_players_only());
        const auto message = CorvaneNetSerializer::DeserializeMessage(multicast.data());
        if (auto* ready = dynamic_cast<const Pavlune::PlayerReadyMessage*>(message.get()))
            kinds.push_back("ready " + std::to_string(ready->PlayerLocalID));
        if (auto* done = dynamic_cast<const Pavlune::FinalPlantConversionMessage*>(message.get()))
            kinds.push_back("plants " + std::to_string(done->PlayerLocalID));
    }
    EXPECT_EQ(kinds, (std::vector<std::string>{"ready 2", "plants 2"}));
    // The table is declared after online and so is destroyed before it; the handler lets go of it
    // first.
    handler.SetCurrentGame(nullptr, std::nullopt);
}

// A table freed while the server connection (or the offline one) still holds it is never read again: the
// connection reads as having no table, its updates pass it by, and what reads the installed connection (the
// creation page, a new game) finds none.
TEST(OnlineManagerTest, AConnectionNeverReadsATableFreedWhileItHeldIt)
{
    Online online;
    auto& handler = online.Manager->GetServerConnectionHandler();
    Fennick::CorvaneModule::OfflineConnection offline;
    for (Fennick::CorvaneModule::IServerConnectionHandler* connection :
         std::vector<Fennick::CorvaneModule::IServerConnectionHandler*>{&handler, &offline}) {
        ScopedSetter<Fennick::CorvaneModule::IServerConnectionHandler*> installed(
            &Fennick::CorvaneModule::IServerConnectionHandler::Instance,
            &Fennick::CorvaneModule::IServerConnectionHandler::SetInstance, connection);
        auto table = std::make_unique<QV_GameInfo>(nullptr);
        if (connection == &handler) handler.SetCurrentGame(table.get(), 5000);
        else offline.SetGameInfo(table.get());
        // The table is read through Instance() as well as through the connection, since other code
        // only knows the installed one.
        EXPECT_EQ(Fennick::CorvaneModule::IServerConnectionHandler::Instance()->GameInfo(), table.get());
        // The table is freed without a word to the connection, which must then answer null by
        // itself and not hand out the old pointer.
        table.reset();
        EXPECT_EQ(connection->GameInfo(), nullptr);
        EXPECT_EQ(Fennick::CorvaneModule::IServerConnectionHandler::Instance()->GameInfo(), nullptr);
        // This update runs right after the handler's own table was freed, in the first pass, and
        // would read it if the handler had kept a bare pointer.
        handler.Update();
        // A table set afterwards is read again.
        QV_GameInfo next(nullptr);
        if (connection == &handler) handler.SetCurrentGame(&next, 5001);
        else offline.SetGameInfo(&next);
        EXPECT_EQ(connection->GameInfo(), &next);
        // The table next lives only until the end of this pass, so it is taken out before the
        // other connection has its turn.
        if (connection == &handler) handler.SetCurrentGame(nullptr, std::nullopt);
        else offline.SetGameInfo(nullptr);
    }
}

TEST(OnlineManagerTest, EachPrivateGameGetsASecretOfItsOwn)
{
    const std::string a = CorvaneManager::NewPrivateLobbySecret(), b = CorvaneManager::NewPrivateLobbySecret();
    EXPECT_EQ(a.size(), 20u);
    EXPECT_NE(a, b);
}

TEST(PersistenceTest, HoldsTheCurrentGameUntilCleared)
{
    Persistence persistence;
    async::GameDetails details;
    details.set_game_id(42);
    details.add_players()->set_name("ada");
    details.mutable_configuration()->set_max_players(3);
    persistence.SetCurrentGameDetails(&details);
    ASSERT_TRUE(persistence.IsCurrentGame(42));
    EXPECT_EQ(persistence.CurrentGameDetails->Players.size(), 1u);
    EXPECT_EQ(persistence.CurrentGameDetails->Configuration.max_players(), 3);
    persistence.SetCurrentGameDetails(nullptr);
    EXPECT_FALSE(persistence.IsCurrentGame(42));
    async::StatusReport report;
    report.set_game_id(43);
    // A status report makes its game current by itself: the details were cleared just before, yet
    // game 43 is recognised.
    persistence.SetCurrentStatusReport(&report);
    EXPECT_TRUE(persistence.IsCurrentGame(43));
}

struct SaveFolder {
    // The process id keeps test processes running side by side out of each other's folder; what an
    // earlier process with the same id left is removed first.
    fs::path Root = fs::temp_directory_path() / ("solwend-states-" + std::to_string(::getpid()));
    SaveFolder()
    {
        fs::remove_all(Root);
        // The save folder sits one level below Root, so a name that climbs out of it lands in
        // Root, where the test can look for the file and the clean-up still removes it.
        fs::create_directories(Root / "saves");
        SaveManager::SetSaveFolder((Root / "saves").string());
    }
    ~SaveFolder()
    {
        // The setting is withdrawn before the tree is deleted, so SaveManager is not left pointing
        // at a folder that is gone.
        SaveManager::SetSaveFolder(std::nullopt);
        fs::remove_all(Root);
    }
};

GameStateBase Log(int events)
{
    GameStateBase log;
    // The event list is created even when no events follow, so Log(0) has an empty list and not a
    // missing one. Log(3) holds the times 100, 101 and 102.
    log.Events.emplace();
    for (int i = 0; i < events; ++i) {
        auto event = std::make_shared<GameActionEvent>(1 + i % 2, 1 + i % 2, 1);
        event->Time = 100 + i;
        log.Events->push_back(event);
    }
    return log;
}

TEST(GameStateFilesTest, RecordsAreKeptInTheSaveFolderAndNamesLeadingOutAreRefused)
{
    SaveFolder folder;
    // Only the saves folder exists so far, so saving has to create the online folder below it.
    ASSERT_TRUE(SaveManager::SaveGameState(Log(5), "online/game-1.state"));
    ASSERT_TRUE(SaveManager::SaveGameState(Log(2), "online/game-1.state"));
    ASSERT_TRUE(SaveManager::SaveGameState(Log(3), "online/game-2.state"));
    auto loaded = SaveManager::LoadGameState("online/game-1.state");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Events->size(), 2u) << "a shorter record leaves only itself";
    const auto all = SaveManager::GetLocalGameState("online/game-*.state");
    ASSERT_EQ(all.size(), 2u);
    // The three events belong to game-2, so the matches come in the order of their names and not
    // of their writing, as far as these two show.
    EXPECT_EQ(all[1]->Events->size(), 3u);
    EXPECT_TRUE(SaveManager::GetLocalGameState("missing/*.state").empty());

    // The link lies inside the save folder but leads to Root, so "out/escaped.state" has no ".."
    // in it and is only caught when links are resolved.
    fs::create_directory_symlink(folder.Root, folder.Root / "saves" / "out");
    for (const std::string name :
         {"../escaped.state", "/tmp/escaped.state", "online/../../escaped.state", "out/escaped.state", ""}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(SaveManager::SaveGameState(Log(1), name));
        EXPECT_FALSE(SaveManager::LoadGameState(name));
    }
    // One check serves three of the names: "../escaped.state", "online/../../escaped.state" and
    // "out/escaped.state" all resolve to this path.
    EXPECT_FALSE(fs::exists(folder.Root / "escaped.state"));
    EXPECT_TRUE(SaveManager::GetLocalGameState("../*").empty());

    // The unnamed stream is closed at the end of the statement, so the text is on disk before the
    // load reads it.
    std::ofstream(folder.Root / "saves" / "broken.state") << "not a record";
    LogLines lines;
    EXPECT_FALSE(SaveManager::LoadGameState("broken.state"));
    EXPECT_TRUE(lines.Contains("Error when deserializing file"));
}

TEST(OnlineManagerTest, AttemptsWhileTheServerIsUnreachablePileNoSubscriptionsUp)
{
    GameServerPeer peer;
    peer.ConfirmLogins(31337, "ada", 7);
    Client link(1, {peer.PublicKeyHex()});  // nothing listens on port 1
    link.Start();
    LogLines lines;
    link.Connection().Connect();
    link.PumpFor(std::chrono::milliseconds(600));
    // From here the parameters name the peer's real port, so the same connection object, with its
    // failed attempts behind it, can now succeed.
    PointAt(link.Parameters, peer.Port(), {peer.PublicKeyHex()});
    ASSERT_TRUE(link.PumpUntil([&] {
        // The attempt is repeated whenever the connection has fallen back. The comparison relies
        // on the order of the enumerators: those up to NotConnected count as having no attempt
        // under way.
        if (link.Connection().GetConnectionState() <= ConnectionState::NotConnected) link.Connection().Connect();
        return link.Authenticated() && link.Heartbeat().GetHeartbeatState() == HeartbeatState::Stable;
    }));
    link.PumpFor(std::chrono::milliseconds(100));
    int reactions = 0;
    // Each subscription that reacts logs this line, so one left over from a failed attempt would
    // raise the count above one; the 100 ms pumped before give it time to show.
    for (const auto& line : lines.Lines())
        reactions += line.find("HeartbeatStateDidChange heartbeatState:Stable") != std::string::npos;
    EXPECT_EQ(reactions, 1) << "one heartbeat change reaches the connection once";
}

}  // namespace
