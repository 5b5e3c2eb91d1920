// The client against the loopback game server: connection, pinning, login, heartbeat, drops and reconnection.
#include <gtest/gtest.h>

#include <cstdlib>

#include "ServerTestSupport.h"
#include "support/PumpUntil.h"

namespace {

using namespace SolwendTest;
namespace async = com::quillory::async;

// Returns the latest packet with this request number, or null if there is none. The pointer leads
// into the vector passed in, so the caller has to keep that vector for as long as it uses the
// result.
const GameServerPeer::Received* Last(const std::vector<GameServerPeer::Received>& received, int number)
{
    const GameServerPeer::Received* last = nullptr;
    for (const auto& r : received)
        if (r.packet.payload().request_number() == number) last = &r;
    return last;
}

TEST(ServerConnectionTest, ConnectsWithPinnedKeyAuthenticatesAndKeepsAHeartbeat)
{
    GameServerPeer peer;
    peer.ConfirmLogins(5551, "Ada", 77);
    std::vector<ConnectionState> seen;
    std::vector<HeartbeatState> heartbeat;  // outlives the client, whose quit still reports the heartbeat
    std::vector<bool> onMainThread;
    Client client(peer);
    client.Start();
    int authenticated = 0;
    // Notes the state as a handler sees it during the event, so the comparison below shows two
    // things: the event came once, and the state was already Connected when it did.
    client.Connection().ConnectedToServer.Subscribe([&] { seen.push_back(client.Connection().GetConnectionState()); });
    client.Authentication().Authenticated.Subscribe([&] { ++authenticated; });
    client.Heartbeat().HeartbeatStateDidChange.Subscribe([&](HeartbeatState s) {
        heartbeat.push_back(s);
        // The thread is recorded inside the handler and checked at the end, because only the
        // handler runs where the event was raised.
        onMainThread.push_back(engine::Debug::IsMainThread());
    });

    client.Connection().Connect();
    ASSERT_TRUE(client.PumpUntil([&] { return client.Authenticated(); }));
    EXPECT_EQ(std::vector<ConnectionState>{ConnectionState::Connected}, seen);
    EXPECT_EQ(1, authenticated);
    ASSERT_TRUE(client.Authentication().AuthenticatedPlayer().has_value());
    // The login below is sent as "ada" and the peer confirms "Ada", so this name comes from the
    // server's answer and not from the request.
    EXPECT_EQ("Ada", client.Authentication().AuthenticatedPlayer()->name());
    EXPECT_EQ(std::optional<std::string>("127.0.0.1:" + std::to_string(peer.Port())), client.Connection().RemoteIP());

    // Kept in a local because login points into it.
    const auto received = peer.ReceivedPackets();
    const auto* login = Last(received, 400);
    ASSERT_NE(nullptr, login);
    const auto& auth = login->packet.payload().async_auth_request();
    EXPECT_EQ("ada", auth.name());
    EXPECT_EQ("access-token-value", auth.partner_token().sessiontoken());
    EXPECT_EQ("Solwend/0.1 (Test)", auth.user_agent().full_user_agent());
    EXPECT_EQ("solwend", auth.game_type());
    EXPECT_FALSE(auth.has_session()) << "the first login carries no session";
    EXPECT_FALSE(auth.has_device()) << "no device record off the phones";

    // Pings follow each other once answered, each at least PingDelay after the one before.
    ASSERT_TRUE(client.PumpUntil([&] { return CountOf(peer.ReceivedPackets(), 777) >= 3; }));
    // The time stays at 0 until a ping has been answered and measured, and three pings sent do not
    // yet mean that the last one has been.
    ASSERT_TRUE(client.PumpUntil([&] { return client.Heartbeat().LastPingRoundTripTime() > 0; }));
    EXPECT_LT(client.Heartbeat().LastPingRoundTripTime(), 0.6);
    const double average = client.Heartbeat().RequestRoundTripTime();
    EXPECT_TRUE(average > 0 && average < 1.0) << average;
    EXPECT_EQ(HeartbeatState::Stable, client.Heartbeat().GetHeartbeatState());
    ASSERT_FALSE(heartbeat.empty());
    EXPECT_EQ(HeartbeatState::Stable, heartbeat.front());
    for (bool main : onMainThread) EXPECT_TRUE(main);
}

TEST(ServerConnectionTest, RefusedLoginLeavesTheLinkUpAndUnauthenticated)
{
    GameServerPeer peer;
    peer.RefuseLogins(async::AsyncConnectionErrorRequest::ACCESS_DENIED);
    Client client(peer);
    client.Start();
    int failed = 0, deauthenticated = 0;
    client.Authentication().FailedToAuthenticate.Subscribe([&] { ++failed; });
    client.Authentication().DeAuthenticated.Subscribe([&] { ++deauthenticated; });
    client.Connection().Connect();
    ASSERT_TRUE(client.PumpUntil([&] { return failed == 1; }));
    // The user was never authenticated on this link, so a refusal raises the failure event and no
    // de-authentication.
    EXPECT_EQ(0, deauthenticated);
    EXPECT_EQ(AuthenticationState::NotAuthenticated, client.Authentication().GetAuthenticationState());
    EXPECT_FALSE(client.Authentication().AuthenticatedPlayer().has_value());
    // Nothing is expected to happen here. The pumping gives a wrong disconnect or a stray ping the
    // time to show up before the checks.
    client.PumpFor(std::chrono::milliseconds(150));
    EXPECT_EQ(ConnectionState::Connected, client.Connection().GetConnectionState());
    EXPECT_EQ(HeartbeatState::Disabled, client.Heartbeat().GetHeartbeatState());
    EXPECT_EQ(0, CountOf(peer.ReceivedPackets(), 777)) << "no ping without a session";
}

TEST(ServerConnectionTest, KeyMatchingNoPinIsAFailedConnection)
{
    GameServerPeer peer;
    std::string other = peer.PublicKeyHex();
    // Changes the last hex digit to one it surely is not: an 'A' becomes 'B', and anything else
    // becomes 'A'. The key keeps its length and differs in a single digit.
    other.back() = other.back() == 'A' ? 'B' : 'A';
    Client client(peer.Port(), {other, ""});
    client.Start();
    int failures = 0, connected = 0;
    client.Connection().FailedToConnectToServer.Subscribe([&] { ++failures; });
    client.Connection().ConnectedToServer.Subscribe([&] { ++connected; });
    // Created before Connect so that it catches the mismatch line of the first attempt.
    LogLines log;
    client.Connection().Connect();
    ASSERT_TRUE(client.PumpUntil([&] { return failures >= 2; })) << "each tick retries and fails again";
    EXPECT_EQ(0, connected);
    // The login carries the access token, and this shows that nothing was sent before the key was
    // compared.
    EXPECT_TRUE(peer.ReceivedPackets().empty());
    EXPECT_TRUE(log.Contains("The public key does not correspond to the key received from the server"));
    // Differing only in letter case is a mismatch too.
    std::string lower = peer.PublicKeyHex();
    // tolower is undefined for negative values other than EOF, so the char goes through unsigned
    // char first.
    for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    Client lowerCase(peer.Port(), {lower});
    lowerCase.Start();
    int lowerFailures = 0;
    lowerCase.Connection().FailedToConnectToServer.Subscribe([&] { ++lowerFailures; });
    lowerCase.Connection().Connect();
    ASSERT_TRUE(lowerCase.PumpUntil([&] { return lowerFailures >= 1; }));
    EXPECT_NE(ConnectionState::Connected, lowerCase.Connection().GetConnectionState());
}

TEST(ServerConnectionTest, PinsComeFromTheBuildTheEnvironmentAndTheCommandLineNeverFromASetting)
{
    // No setting holds a pin (the game server's or the web API's), so none can be changed where settings can be
    // written.
    for (const Orvo::IConsoleVariable* variable : Orvo::PreferencesContainer::GetVariables(true)) {
        const std::string& name = variable->Name();
        // A name fails only if it contains both parts; other NetworkParameters settings, and a
        // setting that merely mentions a pin, pass.
        EXPECT_TRUE(name.find("NetworkParameters") == std::string::npos ||
                    name.find("PinPublicKey") == std::string::npos)
            << name;
    }
    GameServerPeer peer;
    const std::optional<std::string> host("127.0.0.1");
    // Starts a client without pins of its own, lets ApplyGameServerSettings put the list together
    // from the build, the environment and the given command-line key, and tells whether the login
    // went through. The environment has to be set before the call. With pins given, the resulting
    // list is copied out before the client starts.
    auto connects = [&](const std::optional<std::string>& commandLineKey, std::vector<std::string>* pins) {
        Client client(peer.Port(), {});
        client.Parameters.ApplyGameServerSettings(host, peer.Port(), commandLineKey);
        if (pins) *pins = client.Parameters.PinPublicKeys();
        client.Start();
        int failures = 0;
        client.Connection().FailedToConnectToServer.Subscribe([&] { ++failures; });
        client.Connection().Connect();
        // Ends at the first failure too, since the client goes on retrying and would otherwise use
        // up the whole wait with a key that cannot match.
        client.PumpUntil([&] { return client.Authenticated() || failures > 0; });
        return client.Authenticated();
    };
    std::vector<std::string> pins;
    ::unsetenv("SOLWEND_GAME_SERVER_KEY");
    // The test peer's key is not one of the build's two, so without an outside key the connection
    // must fail.
    EXPECT_FALSE(connects(std::nullopt, &pins)) << "only the build's keys are pinned";
    EXPECT_EQ(pins, (std::vector<std::string>{NetworkParameters::kBuiltInPinPublicKey1,
                                              NetworkParameters::kBuiltInPinPublicKey2}));
    ::setenv("SOLWEND_GAME_SERVER_KEY", peer.PublicKeyHex().c_str(), 1);
    EXPECT_TRUE(connects(std::nullopt, &pins));
    // The key from the environment is put in front of the build's two, which stay pinned.
    EXPECT_EQ(pins.size(), 3u);
    EXPECT_EQ(pins.front(), peer.PublicKeyHex());
    // The variable still holds the peer's key at this point, and the connection fails all the
    // same: once the command line gives a key, the one from the environment no longer counts.
    EXPECT_FALSE(connects(std::string(NetworkParameters::kBuiltInPinPublicKey1), nullptr))
        << "the command line's key comes first";
    ::unsetenv("SOLWEND_GAME_SERVER_KEY");
    // The variable is unset again, so the command line is the only source left for the peer's key.
    EXPECT_TRUE(connects(peer.PublicKeyHex(), nullptr));
}

TEST(ServerConnectionTest, DropIsDetectedAndTheLinkComesBackWithTheSession)
{
    GameServerPeer peer;
    peer.ConfirmLogins(424242, "Ada", 77);
    Client client(peer);
    client.Start();
    int disconnected = 0, deauthenticated = 0;
    client.Connection().DisconnectedFromServer.Subscribe([&] { ++disconnected; });
    client.Authentication().DeAuthenticated.Subscribe([&] { ++deauthenticated; });
    client.Connection().Connect();
    ASSERT_TRUE(client.PumpUntil([&] { return client.Authenticated(); }));
    // The id is copied within this one statement, while the list that Last points into still
    // exists.
    const std::int64_t firstLoginId = Last(peer.ReceivedPackets(), 400)->packet.id();

    // The peer cuts the link itself, so the client has to notice the loss; it does not leave by
    // its own choice.
    peer.DropLink();
    ASSERT_TRUE(client.PumpUntil([&] { return disconnected == 1; }));
    EXPECT_EQ(1, deauthenticated);
    // The second connection is asked for as well, so that the login seen here is certain to be the
    // one on the new link.
    ASSERT_TRUE(client.PumpUntil([&] { return client.Authenticated() && peer.ConnectionCount() == 2; }));
    const auto received = peer.ReceivedPackets();
    const auto* second = Last(received, 400);
    ASSERT_NE(nullptr, second);
    EXPECT_EQ(2, second->Connection);
    // The first login had no session to send. The second returns the id that the peer handed out
    // when it confirmed the first, which is the 424242 given to ConfirmLogins above.
    EXPECT_EQ(424242, second->packet.payload().async_auth_request().session().id());
    EXPECT_GT(second->packet.id(), firstLoginId) << "ids continue across links";
    EXPECT_EQ(0, CountOf(received, 401)) << "a lost link is closed without a goodbye";
}

TEST(ServerConnectionTest, SilentServerIsLeftPolitelyAfterTheTimeoutAndRejoined)
{
    GameServerPeer peer;
    std::vector<HeartbeatState> heartbeat;
    std::vector<bool> onMainThread;
    Client client(peer);
    // Shortened to one second and set before Start, so that the silence below runs into the
    // timeout well within the four seconds allowed for it.
    client.Parameters.ServerTimeout = 1.0f;
    client.Start();
    client.Heartbeat().HeartbeatStateDidChange.Subscribe([&](HeartbeatState s) {
        heartbeat.push_back(s);
        onMainThread.push_back(engine::Debug::IsMainThread());
    });
    client.Connection().Connect();
    ASSERT_TRUE(client.PumpUntil([&] { return client.Authenticated(); }));
    // The link itself stays up and the peer merely stops answering, so the client can still send
    // its goodbye, number 401. After a dropped link it sends none.
    peer.SetSilent(true);
    ASSERT_TRUE(
        client.PumpUntil([&] { return NumbersOn(peer.ReceivedPackets(), 1).back() == 401; }, std::chrono::seconds(4)));
    EXPECT_NE(heartbeat.end(), std::find(heartbeat.begin(), heartbeat.end(), HeartbeatState::Unstable))
        << "the unanswered ping turned the link unstable before the timeout";
    for (bool main : onMainThread) EXPECT_TRUE(main) << "heartbeat events run on the main thread";
    // The peer has to answer again before the client can log in on its second connection.
    peer.SetSilent(false);
    ASSERT_TRUE(client.PumpUntil([&] { return client.Authenticated() && peer.ConnectionCount() == 2; }));
    EXPECT_EQ(HeartbeatState::Stable, client.Heartbeat().GetHeartbeatState());
}

TEST(ServerConnectionTest, SplitAndMergedFramesAreDispatchedInOrder)
{
    GameServerPeer peer;
    // Set before Connect so that the login answer is already cut into pieces: a frame's length and
    // its body then arrive over several reads and must be put together again.
    peer.SplitFrames(3);
    Client client(peer);
    client.Start();
    std::vector<std::int64_t> commits;
    // Folds the turn index and the packet id into one number. The packets are made with id 0, so
    // turns 1 to 3 must give 1000, 2000 and 3000; a wrong order or a wrong id changes the list.
    client.Connection().Subscribe<async::ActionCommitedRequest>(
        [&](const async::ActionCommitedRequest& r, std::int64_t id) { commits.push_back(r.turn_index() * 1000 + id); });
    client.Connection().Connect();
    ASSERT_TRUE(client.PumpUntil([&] { return client.Authenticated(); })) << "a login answer cut in 3-byte pieces";
    peer.SplitFrames(0);
    std::vector<GameServerPeer::Packet> batch;
    for (int i = 1; i <= 3; ++i) {
        async::ActionCommitedRequest committed;
        committed.set_game_id(5);
        committed.set_turn_index(i);
        batch.push_back(online::protocol::MakePacket(committed, 0));
    }
    // The opposite of the split: one read may bring several frames, and those behind the first
    // must not be lost or left waiting for more data.
    peer.SendMerged(batch);
    ASSERT_TRUE(client.PumpUntil([&] { return commits.size() == 3; }));
    EXPECT_EQ((std::vector<std::int64_t>{1000, 2000, 3000}), commits);
}

TEST(ServerConnectionTest, ProtocolErrorClosesTheLinkAndItReconnects)
{
    struct Case {
        const char* Name;
        std::string Bytes;
    };
    // The lengths are given explicitly because a string built from a plain literal would end at
    // its first zero byte. In the last case the announced 3 bytes do follow, so the frame is
    // complete and fails only when it is decoded.
    const std::vector<Case> cases = {{"zero length", std::string("\0\0\0\0", 4)},
                                     {"oversized length", std::string("\x7F\x00\x00\x00", 4)},
                                     {"undecodable packet", std::string("\0\0\0\x03\x0B\xFF\xFF", 7)}};
    for (const auto& c : cases) {
        // A new peer and client for each case, so that connection counts and received packets
        // start from nothing.
        GameServerPeer peer;
        Client client(peer);
        client.Start();
        LogLines log;
        std::vector<ServerError> errors;
        client.Connection().DidDetectError.Subscribe([&](const ServerError& e) { errors.push_back(e); });
        client.Connection().Connect();
        // The bytes are sent only after the login, so the error falls on a working link and cannot
        // be mistaken for a failed connection.
        ASSERT_TRUE(client.PumpUntil([&] { return client.Authenticated(); })) << c.Name;
        peer.SendRaw(c.Bytes);
        ASSERT_TRUE(client.PumpUntil([&] { return !errors.empty(); })) << c.Name;
        EXPECT_EQ("ProtocolViolationException", errors.front().Type) << c.Name;
        EXPECT_EQ("ReceiveCallback", errors.front().Source) << c.Name;
        // An error of the link, which is rebuilt: never a FATAL line.
        EXPECT_TRUE(log.Contains("[ERROR")) << c.Name;
        EXPECT_FALSE(log.Contains("[FATAL")) << c.Name;
        ASSERT_TRUE(client.PumpUntil([&] { return client.Authenticated() && peer.ConnectionCount() == 2; })) << c.Name;
        // The client closes the link because its stream can no longer be followed, and it sends no
        // goodbye on it.
        EXPECT_EQ(0, CountOf(peer.ReceivedPackets(), 401)) << c.Name;
    }
}

TEST(ServerConnectionTest, ConnectOnlyWithAPrivateTokenAndNeverTwice)
{
    GameServerPeer peer;
    Client client(peer);
    // Without the token, Connect must leave the state as it was and just log the reason. Giving
    // the token back afterwards shows that the refusal does not stick.
    client.Host.Token = false;
    client.Start();
    LogLines log;
    client.Connection().Connect();
    EXPECT_EQ(ConnectionState::NotConnected, client.Connection().GetConnectionState());
    EXPECT_TRUE(log.Contains("Trying to Connect without having a private scope token"));
    client.Host.Token = true;
    client.Connection().Connect();
    // Nothing is pumped between the two calls, so the second one finds the first attempt still
    // under way. It is logged and opens no second connection, which the count at the end confirms.
    client.Connection().Connect();
    EXPECT_TRUE(log.Contains("Redundant Connect() attempt"));
    ASSERT_TRUE(client.PumpUntil([&] { return client.Authenticated(); }));
    EXPECT_EQ(1, peer.ConnectionCount());
}

TEST(ServerConnectionTest, DuplicateSessionSignsTheUserOutAndStillRaisesTheError)
{
    GameServerPeer peer;
    Client client(peer);
    client.Start();
    std::vector<ErrorCode> errors;
    // The test subscribes to the same message that the client itself reacts to by signing the user
    // out, which shows that this handling does not keep the message from other subscribers.
    client.Connection().Subscribe<async::ErrorRequest>(
        [&](const async::ErrorRequest& r, std::int64_t) { errors.push_back(r.code()); });
    client.Connection().Connect();
    ASSERT_TRUE(client.PumpUntil([&] { return client.Authenticated(); }));
    async::ErrorRequest error;
    error.set_code(async::DUPLICATE_SESSION);
    peer.Send(online::protocol::MakePacket(error, 0));
    // Waits for both effects together, so it does not matter which of them comes first.
    ASSERT_TRUE(client.PumpUntil([&] { return !errors.empty() && client.Host.LogOuts == 1; }));
    EXPECT_EQ(async::DUPLICATE_SESSION, errors.front());
}

}  // namespace

namespace {

using namespace SolwendTest;
namespace async = com::quillory::async;

TEST(ServerConnectionLifecycleTest, PauseLeavesPolitelyAndRaisesStateEventsOnTheChangingThread)
{
    GameServerPeer peer;
    // Atomic because the event runs on the socket's thread while the test's thread reads the
    // counts. They are declared before the client so that they outlive its handlers.
    std::atomic<int> disconnectedOnMain{0}, disconnectedElsewhere{0};
    Client client(peer);
    client.Start();
    client.Connection().Connect();
    ASSERT_TRUE(client.PumpUntil([&] { return client.Authenticated(); }));
    // Subscribed only after the login. The handler picks its counter by the thread it finds itself
    // on, so the two counts tell where the event was raised.
    client.Connection().DisconnectedFromServer.Subscribe(
        [&] { (engine::Debug::IsMainThread() ? disconnectedOnMain : disconnectedElsewhere)++; });
    client.Host.Token = false;  // stay away while paused
    client.Manager.OnApplicationPause(true);
    EXPECT_TRUE(client.Connection().DisconnectedOnPause());
    // No pumping: while paused the event runs at once on the socket's thread.
    ASSERT_TRUE(peer.WaitFor([](const auto& r) { return NumbersOn(r, 1).back() == 401; }));
    // The pump step is empty: this only waits for the other thread. Pumping the client here could
    // run the event on the main thread and hide what the test is about.
    PumpUntil([&] { return disconnectedElsewhere > 0; }, [] {}, std::chrono::seconds(5));
    EXPECT_EQ(1, disconnectedElsewhere.load());
    EXPECT_EQ(0, disconnectedOnMain.load());
    EXPECT_EQ(1, CountOf(peer.ReceivedPackets(), 401)) << "exactly one goodbye";

    // The token is still withheld, so the resume cannot bring the link back at once, and the mark
    // is seen being cleared while the link is down.
    client.Manager.OnApplicationPause(false);
    EXPECT_FALSE(client.Connection().DisconnectedOnPause()) << "a resume that finds the link down clears the mark";
    client.Host.Token = true;
    // No call to Connect is needed: with the token back, the client's ticks reconnect and log in
    // on a second link.
    ASSERT_TRUE(client.PumpUntil([&] { return client.Authenticated() && peer.ConnectionCount() == 2; }));
}

TEST(ServerConnectionLifecycleTest, DeauthenticationDisablesTheHeartbeatAndDropsTheLinkWithoutGoodbye)
{
    GameServerPeer peer;
    std::vector<HeartbeatState> heartbeat;
    Client client(peer);
    client.Start();
    client.Heartbeat().HeartbeatStateDidChange.Subscribe([&](HeartbeatState s) { heartbeat.push_back(s); });
    int deauthenticated = 0;
    client.Authentication().DeAuthenticated.Subscribe([&] { ++deauthenticated; });
    client.Connection().Connect();
    ASSERT_TRUE(client.PumpUntil([&] { return client.Authenticated(); }));
    // Keeps the client from reconnecting, so that NotConnected lasts long enough to be seen below.
    client.Host.Token = false;
    async::AsyncConnectionErrorRequest refusal;
    refusal.set_code(async::AsyncConnectionErrorRequest::NEED_AUTHENTICATION);
    // The same kind of message that refuses a login, but sent to a user who is already
    // authenticated. It therefore counts as a de-authentication, and the client drops the link.
    peer.Send(online::protocol::MakePacket(refusal, 0));
    // Waits for both ends: the client's own state and the peer's view of the link, which may
    // change a little later.
    ASSERT_TRUE(client.PumpUntil(
        [&] { return client.Connection().GetConnectionState() == ConnectionState::NotConnected && !peer.HasLink(); }));
    EXPECT_EQ(1, deauthenticated);
    // The heartbeat goes straight from Stable to Disabled; a step through Unstable would mean that
    // the closing was taken for a late ping.
    EXPECT_EQ((std::vector<HeartbeatState>{HeartbeatState::Stable, HeartbeatState::Disabled}), heartbeat);
    EXPECT_EQ(0, CountOf(peer.ReceivedPackets(), 401));
    const std::size_t pings = CountOf(peer.ReceivedPackets(), 777);
    client.PumpFor(std::chrono::milliseconds(300));
    EXPECT_EQ(pings, static_cast<std::size_t>(CountOf(peer.ReceivedPackets(), 777))) << "no ping while disabled";
}

}  // namespace

namespace {

using namespace SolwendTest;

// Writes down each call as a letter, so a test can check the current feedback as well as how many
// calls were made. It draws nothing.
struct FakeIndicator : ILagFeedbackController {
    std::vector<char> Shown;  // 'B'ad, 'U'nstable, 'H'idden
    void DisplayBadNetworkFeedback() override { Shown.push_back('B'); }
    void DisplayUnstableNetworkFeedback() override { Shown.push_back('U'); }
    void DisableCurrentFeedback() override { Shown.push_back('H'); }
    // Gives '-' before the first call, which matches no feedback and avoids back() on an empty
    // vector.
    char Last() const { return Shown.empty() ? '-' : Shown.back(); }
};

TEST(ServerConnectionLifecycleTest, LagIndicatorFollowsRoundTripsAndSilence)
{
    GameServerPeer peer;
    // Declared before the client, which is given pointers to them, so they are still there while
    // it shuts down.
    FakeIndicator background, game;
    Client client(peer);
    client.Parameters.UnstableConnection = 0.3f;
    client.Parameters.BadConnection = 0.8f;
    // Far above the two limits before it, so that the heartbeat's own limit for a late ping is not
    // what moves the indicator during this short test.
    client.Parameters.UnstablePing = 5.f;
    client.Start();
    client.Connection().SetGameLagFeedbackProvider([&]() -> ILagFeedbackController* { return &game; });
    client.Connection().Connect();
    ASSERT_TRUE(client.PumpUntil([&] { return client.Authenticated() && game.Last() == 'H'; }))
        << "without a background page the game's indicator is used";
    // The page takes precedence over the game's indicator as soon as it is set, and it is told the
    // current state, here 'H', without waiting for a change.
    client.Connection().SetBackgroundPage(&background);
    ASSERT_TRUE(client.PumpUntil([&] { return background.Last() == 'H'; }));

    // Only the pings go unanswered at first, which gives the unstable feedback. The full silence
    // that follows leads to the bad one.
    peer.AnswerPings(false);
    ASSERT_TRUE(client.PumpUntil([&] { return background.Last() == 'U'; })) << "a ping late beyond the unstable limit";
    peer.SetSilent(true);
    ASSERT_TRUE(client.PumpUntil([&] { return background.Last() == 'B'; })) << "no news beyond the bad limit";

    // The page leaves (its scene is unloaded) while no game gives an indicator: it is shown nothing more.
    client.Connection().SetGameLagFeedbackProvider([]() -> ILagFeedbackController* { return nullptr; });
    // The provider already gives null when the page is taken away, so there is no indicator left
    // to fall back on and feedback has to cope with having no target.
    client.Connection().SetBackgroundPage(nullptr);
    // Counted after the page was removed, so one more call of any kind makes the numbers differ.
    const std::size_t shown = background.Shown.size();
    client.PumpFor(std::chrono::milliseconds(300));
    EXPECT_EQ(shown, background.Shown.size()) << "a page that left gets no more feedback";
    peer.SetSilent(false);
}

}  // namespace

namespace {

using namespace SolwendTest;

// The state turns Unstable while an answer is overdue, not when it finally arrives, and it takes a
// ping answered within the limit to bring back Stable.
TEST(HeartbeatWorkflowTest, LatePingTurnsUnstableItsAnswerDoesNotRestoreAndTheNextQuickOneDoes)
{
    GameServerPeer peer;
    std::vector<HeartbeatState> states;
    Client client(peer);
    client.Parameters.UnstablePing = 0.3f;
    client.Start();
    client.Heartbeat().HeartbeatStateDidChange.Subscribe([&](HeartbeatState s) { states.push_back(s); });
    int answers = 0;
    client.Connection().Subscribe<com::quillory::mm::PingRequest>(
        [&](const com::quillory::mm::PingRequest&, std::int64_t) { ++answers; });
    client.Connection().Connect();
    // One answered ping first, so that the heartbeat starts from Stable and the sequence checked
    // at the end is complete.
    ASSERT_TRUE(client.PumpUntil([&] { return client.Authenticated() && answers >= 1; }));

    // The answer takes 450 ms against a limit of 300 ms, which leaves about 150 ms in which the
    // state is Unstable and the late answer has not come yet.
    peer.SetReplyDelay(std::chrono::milliseconds(450));
    const int before = answers;
    ASSERT_TRUE(client.PumpUntil([&] { return client.Heartbeat().GetHeartbeatState() == HeartbeatState::Unstable; }));
    EXPECT_EQ(before, answers) << "unstable before the late answer came";
    ASSERT_TRUE(client.PumpUntil([&] { return answers == before + 1; }));
    // A short pump after the late answer, so that a wrong return to Stable would have had its
    // chance to show.
    client.PumpFor(std::chrono::milliseconds(20));
    EXPECT_EQ(HeartbeatState::Unstable, client.Heartbeat().GetHeartbeatState()) << "a late answer restores nothing";

    peer.SetReplyDelay(std::chrono::milliseconds(0));
    ASSERT_TRUE(client.PumpUntil([&] { return client.Heartbeat().GetHeartbeatState() == HeartbeatState::Stable; }));
    // Exactly three changes: an event for a state that did not change, or a flicker in between,
    // would make the list longer.
    EXPECT_EQ((std::vector<HeartbeatState>{HeartbeatState::Stable, HeartbeatState::Unstable, HeartbeatState::Stable}),
              states);
    EXPECT_EQ(ConnectionState::Connected, client.Connection().GetConnectionState())
        << "unstable still counts as reachable";
}

}  // namespace
