// The user's lobby and tables on the loopback game server reach the analytics from the program's hub launcher:
// entering and leaving the lobby, a table created and left, a table joined that the server starts, each event once
// and in order, the tables tied to the lobby visit.
#include <gtest/gtest.h>

#include "HubFixture.h"
#include "OtherPlayer.h"
#include "analytics/AnalyticsManager.h"
#include "support/PeerGameServer.h"
#include "tests/analytics/AnalyticsFixture.h"
#include "ui/hub/OnlineActivityAnalytics.h"

namespace hubtest {
namespace {

namespace async = com::quillory::async;
using CorvaneNet::Analytics::AnalyticsValue;

// Plays a user's lobby visits against the loopback server and reads back what the analytics
// manager handed to a sink that keeps every event. The tests act through the lobby services, pump
// until a callback or an expected event arrives, then check types, order and properties. Session
// ids tie the events together: one for the lobby visit, one for each table. A second player, when
// a test needs one, has his own link, which must be pumped alongside the hub.
class OnlineActivityAnalyticsTest : public HubTest {
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        analytics = engine::GameObject::Create("Analytics")->AddComponent<CorvaneNet::Analytics::AnalyticsManager>();
        analytics->SetAnalyticsService(sink);
    }
    void TearDown() override
    {
        // The hook reaches bob through this fixture, so it is cleared first. Bob goes before the
        // base TearDown because he was built on its game server, and the analytics object outlives
        // the hub's own teardown.
        alsoPump = nullptr;
        bob.reset();
        HubTest::TearDown();
        engine::Object::DestroyImmediate(analytics->GetGameObject());
    }
    // The lobby and table events the sink has, in order.
    std::vector<const ReceivedEvent*> Activity() const
    {
        // The pointers lead into the sink's own list and hold only until the next event arrives,
        // so callers ask again after each pump. The prefix must be at the start of the type:
        // TABLE_START is taken, a type with TABLE_ further in is not.
        std::vector<const ReceivedEvent*> found;
        for (const auto& e : sink->Events)
            if (e.Type.rfind("LOBBY_", 0) == 0 || e.Type.rfind("TABLE_", 0) == 0) found.push_back(&e);
        return found;
    }
    std::vector<std::string> Types() const
    {
        std::vector<std::string> types;
        for (const auto* e : Activity()) types.push_back(e->Type);
        return types;
    }
    // Signed in on the game server through the hub, as the program's menus do.
    void GoOnline()
    {
        SignInSilently();
        CommunityHub* hub = Launch();
        bool ok = false, done = false;
        // Success sets both flags and failure only done, so the pump ends either way and ok tells
        // the two apart.
        hub->RequireOnlineStatus<InternetConnectionWithScalableServerConnectionRequiredStatus>(
            [&] { ok = done = true; }, [&] { done = true; });
        ASSERT_TRUE(Pump([&] { return done; }));
        ASSERT_TRUE(ok);
    }
    static AnalyticsValue Text(const std::string& s) { return AnalyticsValue(s); }

    CorvaneNet::Analytics::AnalyticsManager* analytics = nullptr;
    std::shared_ptr<KeepingSink> sink = std::make_shared<KeepingSink>();
    std::unique_ptr<Other> bob;
};

TEST_F(OnlineActivityAnalyticsTest, TheLobbyVisitAndItsTablesAreReportedFromTheLauncher)
{
    ASSERT_NE(launcherObject->GetComponent<OnlineActivityAnalytics>(), nullptr) << "the launcher brings the reporter";
    GoOnline();
    bool entered = false;
    services->Lobby().EnterLobby([&](SS::LobbyWorkflow::Error) { entered = true; });
    ASSERT_TRUE(Pump([&] { return entered; }));
    ASSERT_EQ(Types(), (std::vector<std::string>{"LOBBY_START"}));
    // The id is copied out, since it is compared with events that arrive much later.
    const AnalyticsValue lobbySession = *Activity()[0]->Properties.Find("lobby_session_id");

    // A table of her own, left before anyone comes.
    std::optional<std::int64_t> own;
    async::GameConfiguration configuration;
    configuration.set_max_players(3);
    configuration.set_rated(true);
    services->Lobby().CreateGame(configuration, "", [&](SS::LobbyWorkflow::Error, const async::GameDetails* d) {
        if (d) own = d->game_id();
    });
    // The wait is for the second event itself and not for the callback, because the report is what
    // the test is about.
    ASSERT_TRUE(Pump([&] { return Types().size() == 2; }));
    const auto created = Activity()[1]->Properties;  // a copy: later events move the sink's list
    EXPECT_EQ(Activity()[1]->Type, "TABLE_START");
    EXPECT_EQ(*created.Find("lobby_session_id"), lobbySession);
    EXPECT_EQ(*created.Find("launch_method"), Text("create"));
    // Three seats are offered and only her own is taken, so the human count is 1.
    EXPECT_EQ(*created.Find("player_count_slots"), AnalyticsValue(3));
    EXPECT_EQ(*created.Find("player_count_human"), AnalyticsValue(1));
    EXPECT_EQ(*created.Find("is_ranked"), AnalyticsValue(true));
    EXPECT_EQ(*created.Find("is_private"), AnalyticsValue(false));
    bool left = false;
    services->Lobby().LeaveGame(*own, [&](SS::LobbyWorkflow::Error) { left = true; });
    ASSERT_TRUE(Pump([&] { return left && Types().size() == 3; }));
    EXPECT_EQ(Activity()[2]->Type, "TABLE_STOP");
    EXPECT_EQ(*Activity()[2]->Properties.Find("end_reason"), Text("left"));
    // The same match session id on the start and the stop marks them as one table.
    EXPECT_EQ(*Activity()[2]->Properties.Find("match_session_id"), *created.Find("match_session_id"));

    // Bob's table, which the server starts once she takes its last seat: it closes once, as started.
    bob = std::make_unique<Other>(game, "bob");
    // Bob's callbacks arrive only when his own link is updated, so his steps would never finish if
    // the hub alone were pumped.
    alsoPump = [this] {
        if (bob) bob->Link.Events.Update();
    };
    bool bobIn = false;
    bob->Lobby->EnterLobby([&](SS::LobbyWorkflow::Error) { bobIn = true; });
    ASSERT_TRUE(Pump([&] { return bobIn; }));
    // Set before the table fills, so that her joining is what makes the server start the game.
    game.WithServer([](SolwendTest::PeerGameServer& server) { server.SetAutoStart(true); });
    std::optional<std::int64_t> bobs;
    async::GameConfiguration two;
    two.set_max_players(2);
    bob->Lobby->CreateGame(two, "", [&](SS::LobbyWorkflow::Error, const async::GameDetails* d) {
        if (d) bobs = d->game_id();
    });
    // Two things have to arrive: Bob's answer with the game id, and the table in her own lobby's
    // list. She joins only when both are there.
    ASSERT_TRUE(Pump([&] { return bobs && !services->Lobby().Games().empty(); }));
    services->Lobby().JoinGame(*bobs, "", [](SS::LobbyWorkflow::Error, auto, const async::GameDetails*) {});
    // One join adds two events, the table's start and its stop, which makes five with the three
    // before. The human count of the stop is 2, for Bob and her.
    ASSERT_TRUE(Pump([&] { return Types().size() == 5; }));
    EXPECT_EQ(*Activity()[3]->Properties.Find("launch_method"), Text("join"));
    EXPECT_EQ(Activity()[4]->Type, "TABLE_STOP");
    EXPECT_EQ(*Activity()[4]->Properties.Find("end_reason"), Text("started"));
    EXPECT_EQ(*Activity()[4]->Properties.Find("player_count_human"), AnalyticsValue(2));
    // An event that must not come cannot be waited for, so the test gives it 0.3 seconds to show
    // up and counts again.
    PumpFor(0.3);
    EXPECT_EQ(Types().size(), 5u) << "a started game among the joined ones opens no second table";

    bool out = false;
    services->Lobby().ExitLobby([&](SS::LobbyWorkflow::Error) { out = true; });
    ASSERT_TRUE(Pump([&] { return out; }));
    ASSERT_EQ(Types(), (std::vector<std::string>{"LOBBY_START", "TABLE_START", "TABLE_STOP", "TABLE_START",
                                                 "TABLE_STOP", "LOBBY_STOP"}));
    const auto& stop = Activity()[5]->Properties;
    EXPECT_EQ(*stop.Find("lobby_session_id"), lobbySession);
    EXPECT_EQ(*stop.Find("end_reason"), Text("exit"));
    EXPECT_EQ(*stop.Find("online_open_table_count"), AnalyticsValue(0)) << "the last list the lobby sent";
}

// The services going while the user sits at a table in the lobby close both, the table first.
TEST_F(OnlineActivityAnalyticsTest, ServicesGoingCloseTheTableAndTheLobby)
{
    GoOnline();
    bool entered = false;
    services->Lobby().EnterLobby([&](SS::LobbyWorkflow::Error) { entered = true; });
    ASSERT_TRUE(Pump([&] { return entered; }));
    async::GameConfiguration configuration;
    configuration.set_max_players(2);
    services->Lobby().CreateGame(configuration, "", [](SS::LobbyWorkflow::Error, const async::GameDetails*) {});
    ASSERT_TRUE(Pump([&] { return Types().size() == 2; }));
    // The hub stops first, then the current services are unset, and only then are they destroyed,
    // so nothing can look them up halfway. There is no pump afterwards: both closing events must
    // be in the sink by the time the reset returns.
    launcher->StopCommunityHub();
    HubOnlineServices::SetCurrent(nullptr);
    services.reset();
    ASSERT_EQ(Types(), (std::vector<std::string>{"LOBBY_START", "TABLE_START", "TABLE_STOP", "LOBBY_STOP"}));
    // The two stops give different reasons: the table closes because the lobby visit ends, and the
    // lobby because the services go.
    EXPECT_EQ(*Activity()[2]->Properties.Find("end_reason"), Text("lobby_exit"));
    EXPECT_EQ(*Activity()[3]->Properties.Find("end_reason"), Text("application_quit"));
}

TEST_F(OnlineActivityAnalyticsTest, EveryEventAfterAGameServerSignInCarriesThePlayersKarmaAndRank)
{
    // The record is set before the sign-in, so the player's data has these numbers when it reaches
    // the hub. The 1910 comes back as elo_rating.
    game.WithServer([](SolwendTest::PeerGameServer& server) { server.SetRecord("AdaLove", 30, 1910); });
    analytics->LogEvent("BEFORE", std::nullopt);
    GoOnline();
    PumpFor(0.05);
    analytics->LogEvent("AFTER", std::nullopt);
    ASSERT_GE(sink->Events.size(), 2u);
    // BEFORE must be the very first event, so nothing may be logged during SetUp. Its karma is
    // present but holds the empty alternative, which is different from a missing key.
    const ReceivedEvent& before = sink->Events.front();
    ASSERT_EQ(before.Type, "BEFORE");
    ASSERT_NE(before.Properties.Find("karma"), nullptr) << "the key is there from the start";
    EXPECT_TRUE(std::holds_alternative<std::monostate>(*before.Properties.Find("karma")));
    // Nothing is pumped after AFTER is logged, so it is still the last event in the sink.
    const ReceivedEvent& after = sink->Events.back();
    ASSERT_EQ(after.Type, "AFTER");
    ASSERT_NE(after.Properties.Find("karma"), nullptr);
    ASSERT_NE(after.Properties.Find("elo_rating"), nullptr);
    EXPECT_EQ(*after.Properties.Find("karma"), AnalyticsValue(std::int32_t{40})) << "the server's karma of the player";
    EXPECT_EQ(*after.Properties.Find("elo_rating"), AnalyticsValue(std::int32_t{1910}));
}

}  // namespace
}  // namespace hubtest
