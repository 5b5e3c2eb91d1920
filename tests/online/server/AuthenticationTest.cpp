// Login details against the loopback peer: the device record, the rank correction, the request catalogue's rules.
#include <gtest/gtest.h>

#include "ServerTestSupport.h"
#include "support/PumpUntil.h"

namespace {

using namespace SolwendTest;
namespace async = com::quillory::async;

// Builds the peer's answer to a sign-in. The caller passes the id of the request, so that the
// client can pair the two; only the number of games and the rank vary, while player 77 stays fixed
// and is checked again by the rank fetcher.
GameServerPeer::Packet Confirmation(std::int64_t id, std::int32_t games, std::int32_t rank)
{
    async::AsyncConnectedRequest connected;
    connected.mutable_session()->set_id(11);
    connected.mutable_player()->set_name("Ada");
    connected.mutable_player()->set_w_w_w_id(77);
    connected.mutable_player()->set_nb_games(games);
    connected.mutable_player()->set_rank(rank);
    return online::protocol::MakePacket(connected, id);
}

// Each case gets its own peer and client, so the first packet received is that case's sign-in.
TEST(AuthenticationWorkflowTest, DeviceRecordOnPhonesOnlyAndWithoutABlankToken)
{
    struct Case {
        RuntimePlatform Platform;
        std::optional<std::string> Token;
        bool HasDevice;
        int Type;
        std::string SentToken;
    };
    // The platform alone decides whether a device is sent: Other has a token and still sends none,
    // while Android without a token sends one. A token made of blanks is not passed on as it
    // stands.
    const std::vector<Case> cases = {
        {RuntimePlatform::Android, std::string("push-1"), true, com::quillory::game::push::Devices::FCM, "push-1"},
        {RuntimePlatform::IPhone, std::string("push-2"), true, com::quillory::game::push::Devices::IOS, "push-2"},
        {RuntimePlatform::Android, std::string("  \t"), true, com::quillory::game::push::Devices::FCM, ""},
        {RuntimePlatform::Android, std::nullopt, true, com::quillory::game::push::Devices::FCM, ""},
        {RuntimePlatform::Other, std::string("push-3"), false, 0, ""},
    };
    for (const auto& c : cases) {
        GameServerPeer peer;
        Client client(peer);
        // The platform and the token have to be in place before Connect, since the sign-in that
        // goes out on the new link carries them.
        client.Host.Runtime = c.Platform;
        client.Start();
        client.Authentication().SetPushNotificationToken(c.Token);
        client.Connection().Connect();
        ASSERT_TRUE(client.PumpUntil([&] { return client.Authenticated(); }));
        // Kept by value, so it does not depend on the lifetime of the packet list it is read from.
        const async::AsyncAuthRequest login = peer.ReceivedPackets().front().packet.payload().async_auth_request();
        EXPECT_EQ(c.HasDevice, login.has_device());
        // With no device in the message, the type and token would only be protobuf defaults.
        if (!c.HasDevice) continue;
        EXPECT_EQ(c.Type, login.device().type());
        EXPECT_EQ(c.SentToken, login.device().token());
    }
}

// The sign-in logged at the debug level names neither the access token nor the device's push token.
TEST(AuthenticationWorkflowTest, TheLoggedSignInHoldsNoTokens)
{
    // At a higher level the sign-in might not be logged at all, and the checks for absent tokens
    // would then prove nothing.
    Orvo::Log::Preferences::Verbosity.SetRuntimeValue(Orvo::Log::Verbosity::DEBUG);
    {
        GameServerPeer peer;
        LogLines log;
        Client client(peer);
        client.Host.Runtime = RuntimePlatform::Android;
        client.Start();
        client.Authentication().SetPushNotificationToken(std::string("push-secret-9"));
        client.Connection().Connect();
        ASSERT_TRUE(client.PumpUntil([&] { return client.Authenticated(); }));
        // Guards the two checks below: they mean something only once the request is known to be in
        // the log.
        EXPECT_TRUE(log.Contains("AsyncAuthRequest")) << "the sign-in is logged";
        EXPECT_FALSE(log.Contains("push-secret-9"));
        EXPECT_FALSE(log.Contains("access-token-value"));
    }
    Orvo::Log::Preferences::Verbosity.ResetRuntimeValue();
}

// The rank is asked for when a player has at least 20 games and a rank of 0. With 19 games, or
// with 20 games and rank 3, the server's figure stands.
TEST(AuthenticationWorkflowTest, RankIsFetchedForPlayersWithGamesButNoRank)
{
    struct Case {
        std::int32_t Games, Rank;
        int Fetches;
    };
    for (const Case c : {Case{20, 0, 1}, Case{19, 0, 0}, Case{20, 3, 0}}) {
        GameServerPeer peer;
        // The script steps in for request 400, the sign-in, and replaces the peer's answer.
        // Returning nullopt leaves every other request to the peer's usual handling.
        peer.SetScript([&](const GameServerPeer::Packet& p) -> std::optional<std::vector<GameServerPeer::Packet>> {
            if (p.payload().request_number() != 400) return std::nullopt;
            return std::vector<GameServerPeer::Packet>{Confirmation(p.id(), c.Games, c.Rank)};
        });
        Client client(peer);
        client.Start();
        int fetches = 0;
        // Answers on the spot through done, with rank 1234 and status 200, so the test needs no
        // second server. It is installed before Connect to be there when the confirmation arrives.
        client.Authentication().SetRankFetcher([&](std::int32_t wwwId, const std::string& gameType, auto done) {
            ++fetches;
            EXPECT_EQ(77, wwwId);
            EXPECT_EQ("solwend", gameType);
            done(std::optional<std::int32_t>(1234), 200);
        });
        client.Connection().Connect();
        ASSERT_TRUE(client.PumpUntil([&] { return client.Authenticated(); }));
        EXPECT_EQ(c.Fetches, fetches) << c.Games << " games, rank " << c.Rank;
        // A fetched rank replaces the 0 that was sent. Without a fetch the sent rank is kept: 0
        // for the player with 19 games, 3 for the ranked one.
        EXPECT_EQ(c.Fetches ? 1234 : c.Rank, client.Authentication().AuthenticatedPlayer()->rank());
    }
}

// Without a login name no sign-in can be made: the host is told to log out once, one popup is
// shown, and the state ends at NotAuthenticated.
TEST(AuthenticationWorkflowTest, MissingUserDetailsShowThePopupAndSignOut)
{
    GameServerPeer peer;
    struct NoDetails : TestHost {
        std::optional<std::string> UserLoginName() const override { return std::nullopt; }
    };
    CorvaneNet::Foundation::EventManager events;
    NetworkParameters parameters;
    ShortTimings(parameters);
    PointAt(parameters, peer.Port(), {peer.PublicKeyHex()});
    NoDetails host;
    ScalableServerManager manager;
    manager.Initialize(parameters, host, events, nullptr, std::chrono::milliseconds(20));
    manager.GetServerConnection()->Connect();
    // The result is not checked here; if the time runs out, the count of log-outs on the next line
    // shows it.
    PumpUntil([&] { return host.LogOuts > 0; }, [&] { events.Update(); }, std::chrono::seconds(5));
    EXPECT_EQ(1, host.LogOuts.load());
    EXPECT_EQ(std::vector<std::string>{"authentificationfail/SERVER_ERROR"}, host.Popups);
    EXPECT_EQ(AuthenticationState::NotAuthenticated, manager.GetAuthenticationWorkflow()->GetAuthenticationState());
    EXPECT_EQ(nullptr, manager.GetScalableServerLog()) << "no traffic log unless asked for";
    manager.OnApplicationQuit();
    EXPECT_EQ(nullptr, manager.GetServerConnection());
    // The queue is run once more after the connection is gone, so that events still waiting are
    // shown to cope without it.
    events.Update();
}

// The sign-in's waits run on a clock the test moves; the link and the peer are real.
struct SignInClock {
    // Starts an hour past the clock's zero, well clear of a default time point.
    std::chrono::steady_clock::time_point Now = std::chrono::steady_clock::time_point{} + std::chrono::hours(1);
    // The workflow reads Now through this object, so a change to Now counts from the next Update,
    // with no real waiting.
    void Attach(Client& client)
    {
        client.Authentication().SetClock([this] { return Now; });
    }
};

// Silence is treated as a broken link: when the wait is over, the sign-in counts as failed and
// goes out again on a fresh connection.
TEST(AuthenticationWorkflowTest, AnUnansweredSignInRebuildsTheLinkAfterAWaitThatDoublesUpToItsLimit)
{
    using std::chrono::seconds;
    GameServerPeer peer;
    std::atomic<bool> answer{false};
    peer.SetScript([&](const GameServerPeer::Packet& packet) -> std::optional<std::vector<GameServerPeer::Packet>> {
        // An empty list means the request is taken and never answered, while nullopt lets the peer
        // confirm it as usual. Flipping the flag switches between the two in mid-test.
        if (packet.payload().request_number() == 400 && !answer) return std::vector<GameServerPeer::Packet>{};
        return std::nullopt;
    });
    Client client(peer);
    client.Start();
    SignInClock clock;
    clock.Attach(client);
    // Counts the sign-ins over all links so far, which is why the expected number keeps growing in
    // the loop.
    auto signIns = [&] { return CountOf(peer.ReceivedPackets(), 400); };
    client.Connection().Connect();
    ASSERT_TRUE(client.PumpUntil([&] { return signIns() == 1; }));

    // Waited for on each link in turn: 15 s, doubled after each failure, never past 120 s.
    const std::vector<int> waits = {15, 30, 60, 120, 120};
    // Each pass stops one second short of the wait, then completes it. For i = 2, 59 s leave the
    // state at Authenticating on link 3; the 60th second makes failure 3, and sign-in 4 goes out
    // on link 4.
    for (std::size_t i = 0; i < waits.size(); ++i) {
        clock.Now += seconds(waits[i] - 1);
        client.Authentication().Update();
        EXPECT_EQ(AuthenticationState::Authenticating, client.Authentication().GetAuthenticationState()) << i;
        EXPECT_EQ(static_cast<int>(i) + 1, peer.ConnectionCount()) << i;
        // The wait is over at exactly its length, not one tick later.
        clock.Now += seconds(1);
        client.Authentication().Update();
        EXPECT_EQ(static_cast<int>(i) + 1, client.Authentication().FailedSignIns()) << i;
        // The peer may record the sign-in before it counts the link it came on.
        ASSERT_TRUE(client.PumpUntil([&] {
            return signIns() == static_cast<int>(i) + 2 && peer.ConnectionCount() == static_cast<int>(i) + 2;
        })) << i
            << ": the sign-in goes out on a new link (links: " << peer.ConnectionCount() << ")";
    }

    // An answer ends the count: the next unanswered sign-in is given 15 s again.
    answer = true;
    // The sixth sign-in is still unanswered and its wait is at the limit, so the full 120 s must
    // pass before the link is rebuilt. The sign-in on the new link is then answered.
    clock.Now += seconds(120);
    client.Authentication().Update();
    ASSERT_TRUE(client.PumpUntil([&] { return client.Authenticated(); }));
    EXPECT_EQ(0, client.Authentication().FailedSignIns());
    answer = false;
    // Taken before the drop, so the wait below looks for exactly one more sign-in, which the
    // client sends by itself after reconnecting.
    const int before = signIns();
    peer.DropLink();
    ASSERT_TRUE(client.PumpUntil([&] { return signIns() == before + 1; }));
    // 14 s and then 1 s more make up the first wait of 15 s. Had the count survived the confirmed
    // sign-in, the wait would still be 120 s and the state would not change.
    clock.Now += seconds(14);
    client.Authentication().Update();
    EXPECT_EQ(AuthenticationState::Authenticating, client.Authentication().GetAuthenticationState());
    clock.Now += seconds(1);
    client.Authentication().Update();
    EXPECT_EQ(AuthenticationState::NotAuthenticated, client.Authentication().GetAuthenticationState());
    // Counted from 1 again, not on from the earlier failures.
    EXPECT_EQ(1, client.Authentication().FailedSignIns());
}

// A refusal is an answer, so the link is kept and only the next sign-in is put off. The pauses are
// measured on the test's clock, to the millisecond.
TEST(AuthenticationWorkflowTest, ARefusedSignInIsSentAgainAfterAPauseThatDoublesUpTo30Seconds)
{
    using std::chrono::milliseconds;
    using std::chrono::seconds;
    GameServerPeer peer;
    peer.RefuseLogins(async::AsyncConnectionErrorRequest::SERVER_ERROR);
    Client client(peer);
    client.Start();
    SignInClock clock;
    clock.Attach(client);
    auto signIns = [&] { return CountOf(peer.ReceivedPackets(), 400); };
    // Waits for the count and the state together, so that the clock is moved only once the refusal
    // has been fully dealt with.
    auto refused = [&](int n) {
        return client.PumpUntil([&] {
            return client.Authentication().FailedSignIns() == n &&
                   client.Authentication().GetAuthenticationState() == AuthenticationState::NotAuthenticated;
        });
    };
    client.Connection().Connect();
    ASSERT_TRUE(refused(1));

    // The pause doubles from 1 s to 16 s; the next would be 32 s and is cut to 30 s, where it
    // stays.
    const std::vector<int> pauses = {1, 2, 4, 8, 16, 30, 30};
    for (std::size_t i = 0; i < pauses.size(); ++i) {
        // For i = 5, nothing is sent after 29.999 s and the count stays at 6. One millisecond
        // later the seventh sign-in goes out, and its refusal is failure 7.
        clock.Now += seconds(pauses[i]) - milliseconds(1);
        client.Authentication().Update();
        EXPECT_EQ(AuthenticationState::NotAuthenticated, client.Authentication().GetAuthenticationState()) << i;
        EXPECT_EQ(static_cast<int>(i) + 1, signIns()) << i;
        clock.Now += milliseconds(1);
        client.Authentication().Update();
        EXPECT_EQ(AuthenticationState::Authenticating, client.Authentication().GetAuthenticationState()) << i;
        ASSERT_TRUE(refused(static_cast<int>(i) + 2)) << i;
        EXPECT_EQ(1, peer.ConnectionCount()) << "a refusal is answered on the same link";
    }

    // A sign-in that goes through ends the count: the next refusal is tried again after 1 s.
    peer.ConfirmLogins(11, "Ada", 77);
    // Eight refusals have come in by now, so the pause still running is the longest one, 30 s.
    clock.Now += seconds(30);
    client.Authentication().Update();
    ASSERT_TRUE(client.PumpUntil([&] { return client.Authenticated(); }));
    EXPECT_EQ(0, client.Authentication().FailedSignIns());
    // Set before the link drops, so that the sign-in after the reconnection is already refused.
    peer.RefuseLogins(async::AsyncConnectionErrorRequest::SERVER_ERROR);
    peer.DropLink();
    ASSERT_TRUE(refused(1));
    const int before = signIns();
    // 999 ms are too few and the last millisecond completes the 1 s pause, which shows that the
    // confirmed sign-in took the pause back from 30 s to its start.
    clock.Now += milliseconds(999);
    client.Authentication().Update();
    EXPECT_EQ(before, signIns());
    EXPECT_EQ(AuthenticationState::NotAuthenticated, client.Authentication().GetAuthenticationState());
    clock.Now += milliseconds(1);
    client.Authentication().Update();
    EXPECT_EQ(AuthenticationState::Authenticating, client.Authentication().GetAuthenticationState());
    // The state changes at once, but the request travels over a real link, so its arrival has to
    // be waited for.
    ASSERT_TRUE(client.PumpUntil([&] { return signIns() == before + 1; }));
}

// The connection is never opened, so whatever is sent stays in the queue and can be read back
// packet by packet.
TEST(RequestCatalogueTest, OptionalFieldsAndQuitting)
{
    GameServerPeer peer;
    // A flag instead of a fixed answer lets one connection be tested both before and during
    // quitting.
    struct Quitting : TestHost {
        std::atomic<bool> Quit{false};
        bool IsQuitting() const override { return Quit; }
    };
    CorvaneNet::Foundation::EventManager events;
    NetworkParameters parameters;
    PointAt(parameters, peer.Port(), {peer.PublicKeyHex()});
    Quitting host;
    host.Token = false;
    ServerConnection connection(parameters, host, events);

    const std::vector<std::int32_t> none;
    // A missing game id and an empty list of recipients are simply left out of the message, so
    // they read back as 0 and as no entries.
    connection.Requests().SendMulticastChatRequest("hi", std::nullopt, &none, 2);
    connection.Requests().SendWhatsNewPussycatRequest(std::nullopt, false);
    connection.Requests().SendWhatsNewPussycatRequest(12, true);
    // A copy, in the order of sending: the chat comes first, then the two others. Later requests
    // do not change it, so the queue is fetched again further down.
    const auto pending = connection.PendingPackets();
    ASSERT_EQ(3u, pending.size());
    const auto& chat = pending[0].payload().multicast_chat_request();
    EXPECT_EQ(0, chat.recipient_ids_size());
    EXPECT_EQ(0, chat.game_id());
    EXPECT_EQ("hi", chat.text());
    EXPECT_EQ(2, chat.code());
    EXPECT_EQ(0, pending[1].payload().whats_new_pussycat_request().game_id());
    EXPECT_EQ(12, pending[2].payload().whats_new_pussycat_request().game_id());
    EXPECT_TRUE(pending[2].payload().whats_new_pussycat_request().summary_data_only());

    // From here on ordinary requests are turned away before they reach the queue, and the caller
    // learns of it from the return value alone.
    host.Quit = true;
    EXPECT_EQ(-1, connection.Requests().SendPingRequest());
    EXPECT_EQ(-1, connection.Requests().SendGameForfeitRequest(3));
    // This request reports 0 where the two above report -1, so callers cannot test for one common
    // value.
    EXPECT_EQ(0, connection.Requests().SendAsyncBuddyListRequest());
    connection.Requests().SendAsyncDisconnectRequest({});
    const auto after = connection.PendingPackets();
    // Three packets from before and the disconnect make four; a ping, forfeit or buddy list that
    // slipped through would raise the number.
    ASSERT_EQ(4u, after.size()) << "only the goodbye is queued while quitting";
    EXPECT_EQ(401, after.back().payload().request_number());
    EXPECT_EQ(-1, connection.EnqueuePacketToBeSentToServer(nullptr));
}

}  // namespace
