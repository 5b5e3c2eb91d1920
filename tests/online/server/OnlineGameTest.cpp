// The game-server client's online-game pieces: the merge of a pushed event log, the game's configuration record,
// calls that never get an answer, and the peer's game server refusing what a server must refuse.
#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "async.pb.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "flow/GameCreation.h"
#include "flow/QV_GameInfo.h"
#include "model/CorvaneNetSerializer.h"
#include "model/GameActionEvent.h"
#include "model/GameState.h"
#include "online/protocol/Envelope.h"
#include "online/server/GameWorkflow.h"
#include "online/server/PendingCalls.h"
#include "online/server/ServerConnectionHandler.h"
#include "online/server/ServerTestSupport.h"
#include "support/PeerGameServer.h"

namespace {

using namespace SolwendTest;
using Fennick::CorvaneModule::GameConfigurationData;
namespace async = com::quillory::async;

// Passes the seat as both of the first two constructor arguments and sets Time by hand, so that
// seat and time together tell the events of a test apart. Move(1, 10) shows as "1:10" in Ids.
std::shared_ptr<IEvent> Move(int seat, std::int64_t time)
{
    auto event = std::make_shared<GameActionEvent>(seat, seat, 1);
    event->Time = time;
    return event;
}

using Log = std::vector<std::shared_ptr<IEvent>>;

// Wraps the log in an otherwise untouched state and serializes it, which is the form
// OnGameStateUpdated and MergeServerLog take. Because the log travels as bytes, the receiver
// builds new event objects and has to match them by content, not by pointer.
std::string Bytes(const Log& events)
{
    GameStateBase base;
    base.Events = events;
    std::string bytes;
    CorvaneNetSerializer::Serialize(bytes, base);
    return bytes;
}

// "seat:time" of each event of the table's log.
std::vector<std::string> Ids(const QV_GameInfo& table)
{
    std::vector<std::string> ids;
    for (const auto& event : *table.GameState->Base()->Events)
        ids.push_back(std::to_string(event->GetPlayerLocalID()) + ":" + std::to_string(event->GetTime()));
    return ids;
}

// The members stand in order of dependence: Link is built on Peer, and Handler is given *Games.
// Destruction runs the other way, so Handler goes before Games, and Games before Link and Peer.
// Keep that order when adding a member.
struct Bridge {
    GameServerPeer Peer;
    Client Link{Peer};
    std::unique_ptr<GameWorkflow> Games;
    std::unique_ptr<ServerConnectionHandler> Handler;
    QV_GameInfo Table{nullptr};

    // Leaves the fixture signed out: a test that needs a sign-in first tells Peer how to answer
    // logins and then calls Connect itself. The table is game 77 seen from seat 1, so the tests
    // use 78 for a foreign game.
    Bridge()
    {
        Link.Start();
        Games = std::make_unique<GameWorkflow>(Link.Connection(), Link.Authentication());
        Handler = std::make_unique<ServerConnectionHandler>(Link.Connection(), Link.Authentication(), *Games);
        Table.GameState = Table.CreateGameState();
        Handler->SetCurrentGame(&Table, 77);
        Handler->SetMySeat(1);
    }
    // Replaces the whole log. The cursor counts the events already handled from the front: cursor
    // 1 on {a, c} means that a has been played and c still waits, while cursor 2 means that both
    // have been played.
    void Local(const Log& events, int cursor)
    {
        Table.GameState->Base()->Events = events;
        Table.GameState->CurrentEventIndex = cursor;
    }
};

TEST(OnlineGame, APushedLogKeepsEachEventOnceByIdentityInTheReceivedOrder)
{
    struct Case {
        const char* Name;
        Log Local;
        int Cursor;
        Log Pushed;
        std::vector<std::string> Expected;
        // The expected return value of OnGameStateUpdated, which is true when the local log should
        // go back to the sender.
        bool SentBack;
        int Seat = 1;  // 0: an observer
    };
    // The letters are shared by the cases below. Times rise from a to e, and the seats are 1, 2,
    // 1, 2, 1, so b and d are seat 2's moves.
    const auto a = Move(1, 10), b = Move(2, 20), c = Move(1, 30), d = Move(2, 40), e = Move(1, 50);
    // Handled events keep their places; new ones go behind them. With {a, c} both played and {a,
    // b, c, d} received, the result is a, c, b, d. A received event standing where a played one
    // stood is dropped if the played one is nowhere in the received log: against played {a, b, c},
    // the log {a, d, c, e} adds only e. If the played one turns up elsewhere, as b does in {a, d,
    // c, b}, then d is added too.
    const std::vector<Case> cases = {
        {"the same log changes nothing", {a, b}, 2, {a, b}, {"1:10", "2:20"}, false},
        {"a longer log appends its new events in order", {a}, 1, {a, b, c}, {"1:10", "2:20", "1:30"}, false},
        {"a local seat-1 move comes before a pushed seat-2 move", {a, c}, 1, {a, d}, {"1:10", "1:30", "2:40"}, false},
        {"a pushed seat-1 move comes before a local seat-2 move", {a, d}, 1, {a, c}, {"1:10", "1:30", "2:40"}, false},
        {"a local move the sender holds later is kept once, in its place",
         {a, c},
         1,
         {a, b, c},
         {"1:10", "2:20", "1:30"},
         false},
        {"a shorter log is not merged and the local log goes back",
         {a, b, c},
         3,
         {a, b},
         {"1:10", "2:20", "1:30"},
         true},
        {"a handled event that differs is reported and the log goes back; none is played twice",
         {a, b, c},
         3,
         {a, d, c, b},
         {"1:10", "2:20", "1:30", "2:40"},
         true},
        {"a difference at the last handled event alone is not reported", {a, b}, 2, {a, d}, {"1:10", "2:20"}, false},
        {"an event the sender holds before a move played here is played next, and that move not again",
         {a, c},
         2,
         {a, b, c, d},
         {"1:10", "1:30", "2:20", "2:40"},
         false},
        {"a played move the sender made otherwise in its place is not played again",
         {a, b, c},
         3,
         {a, d, c, e},
         {"1:10", "2:20", "1:30", "1:50"},
         true},
        {"an observer sends no log back, however the received one differs",
         {a, b, c},
         3,
         {a, d, c, b},
         {"1:10", "2:20", "1:30", "2:40"},
         false,
         0},
        {"nor when the received log is shorter", {a, b, c}, 3, {a, b}, {"1:10", "2:20", "1:30"}, false, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        // A new fixture for each case, since the merge changes the table's log and a leftover
        // event would spoil the next case.
        Bridge bridge;
        bridge.Local(test.Local, test.Cursor);
        // Overrides the seat 1 set by the fixture, so that the observer cases run with seat 0.
        bridge.Handler->SetMySeat(test.Seat);
        const bool sentBack = bridge.Handler->OnGameStateUpdated(77, 2, Bytes(test.Pushed));
        EXPECT_EQ(Ids(bridge.Table), test.Expected);
        EXPECT_EQ(sentBack, test.SentBack);
        // The merge may add events behind the cursor but must not move it, or an event would be
        // skipped or played twice.
        EXPECT_EQ(bridge.Table.GameState->CurrentEventIndex, test.Cursor) << "the cursor is not the merge's";
    }
}

// Moves that came in another client's message, whose push a broken link lost: the report after the new sign-in
// brings nothing new, but the seat must learn that the server holds them, or it commits them as its own.
TEST(OnlineGame, AReportedLogTheLocalOneAlreadyHoldsIsToldAsTheServers)
{
    struct Case {
        const char* Name;
        Log Reported;
        // The number passed to ServerLogMerged is the length of the reported log, not of the local
        // one: a report of {a} against the local {a, b} tells 1, so b still counts as not held by
        // the server.
        int Told;  // -1: not told
    };
    // Here c is seat 2's move at 30, so {a, c} parts from the local {a, b} at the second event.
    // That report must not be told, as the server does not hold b.
    const auto a = Move(1, 10), b = Move(2, 20), c = Move(2, 30);
    const std::vector<Case> cases = {
        {"the same log", {a, b}, 2},
        {"the start of the local log", {a}, 1},
        {"a log that differs", {a, c}, -1},
        {"a longer log is merged and told", {a, b, c}, 3},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        Bridge bridge;
        bridge.Local({a, b}, 1);
        // No log has a length of -1, so this value remains only if the event is not raised.
        int told = -1;
        bridge.Handler->ServerLogMerged.Subscribe([&told](int events) { told = events; });
        bridge.Handler->MergeServerLog(77, Bytes(test.Reported));
        EXPECT_EQ(told, test.Told);
        bridge.Handler->MergeServerLog(78, Bytes(test.Reported));  // another game's report
        EXPECT_EQ(told, test.Told);
    }
}

TEST(OnlineGame, APushForAnotherGameOrUnreadableBytesLeavesTheLogAlone)
{
    Bridge bridge;
    bridge.Local({Move(1, 10)}, 1);
    // These bytes are a readable, longer log that would add "2:20" if it came for game 77; only
    // the game id keeps it out. The next call turns this round, with the right id and bytes that
    // cannot be read.
    EXPECT_FALSE(bridge.Handler->OnGameStateUpdated(78, 2, Bytes({Move(1, 10), Move(2, 20)})));
    EXPECT_FALSE(bridge.Handler->OnGameStateUpdated(77, 2, "not an event log"));
    EXPECT_EQ(Ids(bridge.Table), std::vector<std::string>{"1:10"});
}

TEST(OnlineGame, TheConfigurationRecordIsReadStrictly)
{
    Bridge bridge;
    QV_GameInfo settings(nullptr);
    GameConfigurationData record;
    record.FirstPlayer = 2;
    record.PlayerOrder = {2, 1};
    // The settings are a serialized record of their own, carried as bytes inside this one, so
    // decoding has two layers to check.
    record.GameInfoData = settings.GetGameInfoByteData().value_or("");
    record.hasBotSwawp = true;
    record.OnlineGameVersion = 14;
    const std::string bytes = ServerConnectionHandler::EncodeGameConfigurationData(record);
    const auto read = bridge.Handler->DecodeGameConfigurationData(bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->PlayerOrder, (std::vector<std::int32_t>{2, 1}));
    EXPECT_EQ(read->FirstPlayer, 2);
    EXPECT_TRUE(read->hasBotSwawp);
    EXPECT_EQ(read->OnlineGameVersion, 14);

    // The outer record stays well formed and only the nested bytes are of the wrong kind. A
    // decoder that checked just the outer layer would accept it.
    GameConfigurationData wrongInside = record;
    wrongInside.GameInfoData = bytes;  // a configuration record where the settings record belongs
    // Besides empty and meaningless input, the list holds a record cut in half, a complete one
    // with a byte too many, and a bare settings record. The decoder must therefore use up the
    // bytes exactly and also tell one kind of record from another.
    for (const std::string& unreadable :
         {std::string(), std::string("junk"), bytes.substr(0, bytes.size() / 2), bytes + "x", record.GameInfoData,
          ServerConnectionHandler::EncodeGameConfigurationData(wrongInside)}) {
        EXPECT_FALSE(bridge.Handler->DecodeGameConfigurationData(unreadable));
    }
}

// The record of a local game draws its priority and carries the table's settings; the one of a game being
// created carries what it is given. Neither is made in a process without the game-server bridge.
TEST(OnlineGame, TheConfigurationRecordIsMadeOnlyWithTheBridgeAndDrawsItsPriority)
{
    QV_GameInfo settings(nullptr);
    settings.GameName = "Crater rim";
    const std::string settingsBytes = settings.GetGameInfoByteData().value_or("");
    ASSERT_FALSE(settingsBytes.empty());
    std::vector<std::string> errors;
    // Collects error messages only; the other log types pass by, so the counts below are not
    // disturbed by ordinary logging.
    const engine::EventToken token = engine::Debug::LogMessageReceivedThreaded().Subscribe(
        [&](const std::string& text, const std::string&, engine::LogType type) {
            if (type == engine::LogType::Error) errors.push_back(text);
        });
    // This half needs a process without a live bridge, so the Bridge must not be constructed
    // before the loop below has run. A fixture declared at the top of the test would make both
    // factories succeed.
    ASSERT_EQ(GameConfigurationData::OnlineBridges, 0);
    // Both factories run once, when the list is built, and each hands back a record with default
    // fields instead of throwing. That gives exactly the two errors counted after the loop.
    for (const GameConfigurationData& made : {GameConfigurationData::ForLocalGame(settings),
                                              GameConfigurationData::ForCreation(2, settings, true, true, {2, 1}, 9)}) {
        EXPECT_TRUE(made.PlayerOrder.empty());
        EXPECT_TRUE(made.GameInfoData.empty());
        EXPECT_EQ(made.Priority, 0);
        EXPECT_EQ(made.FirstPlayer, 0);
        EXPECT_EQ(made.OnlineGameVersion, 0);
    }
    ASSERT_EQ(errors.size(), 2u);
    for (const std::string& error : errors)
        EXPECT_NE(error.find("GameConfigurationData should not be created outside play mode"), std::string::npos);
    // Starts the count afresh, so that the check at the end speaks only for the records made while
    // the bridge exists.
    errors.clear();

    Bridge bridge;
    std::set<std::int32_t> priorities;
    // Twenty draws from 1 to 99999 may repeat by chance, so the test asks for more than 10
    // different values, not for 20. A constant priority would leave just one in the set.
    for (int i = 0; i < 20; ++i) {
        const GameConfigurationData local = GameConfigurationData::ForLocalGame(settings);
        EXPECT_GE(local.Priority, 1);
        EXPECT_LE(local.Priority, 99999);
        EXPECT_EQ(local.GameInfoData, settingsBytes);
        EXPECT_TRUE(local.PlayerOrder.empty());
        priorities.insert(local.Priority);
    }
    EXPECT_GT(priorities.size(), 10u) << "the priority is drawn";
    // Everything but the priority comes from the arguments: first player 2, the two flags, the
    // order {2, 1} and version 9. The bot flag is not among them and has to stay false.
    const GameConfigurationData created = GameConfigurationData::ForCreation(2, settings, true, true, {2, 1}, 9);
    EXPECT_EQ(created.FirstPlayer, 2);
    EXPECT_EQ(created.PlayerOrder, (std::vector<std::int32_t>{2, 1}));
    EXPECT_EQ(created.GameInfoData, settingsBytes);
    EXPECT_TRUE(created.IsRematch);
    EXPECT_TRUE(created.IsInvitationGame);
    EXPECT_FALSE(created.hasBotSwawp);
    EXPECT_GE(created.Priority, 1);
    EXPECT_LE(created.Priority, 99999);
    EXPECT_EQ(created.OnlineGameVersion, 9);
    // The bytes of another client give back every field, the settings bytes unchanged.
    const auto read =
        bridge.Handler->DecodeGameConfigurationData(ServerConnectionHandler::EncodeGameConfigurationData(created));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Priority, created.Priority);
    EXPECT_EQ(read->GameInfoData, settingsBytes);
    EXPECT_TRUE(read->IsRematch && read->IsInvitationGame);
    engine::Debug::LogMessageReceivedThreaded().Unsubscribe(token);
    EXPECT_TRUE(errors.empty());
}

// The game pushes reach their listeners only while signed in: on a link whose sign-in the server refused none does,
// and once the sign-in goes through they do again.
TEST(OnlineGame, AGamePushReachesItsListenersOnlyWhileSignedIn)
{
    Bridge bridge;
    bridge.Peer.ConfirmLogins(4242, "ada", 7);
    int forfeits = 0, messages = 0;
    bridge.Games->GameForfeited.Subscribe([&](const async::GameForfeitedRequest&) { ++forfeits; });
    bridge.Games->ClientData.Subscribe([&](const async::ClientDataRequest&) { ++messages; });
    // Sends one push of each kind, neither made with a request id. Game 99 is not the table's 77,
    // so the listeners of GameWorkflow are shown to receive pushes whatever game the table holds.
    const auto push = [&] {
        async::GameForfeitedRequest forfeited;
        forfeited.set_game_id(99);
        forfeited.set_player_id(2);
        bridge.Peer.Send(online::protocol::MakePacket(std::move(forfeited)));
        async::ClientDataRequest message;
        message.set_game_id(99);
        bridge.Peer.Send(online::protocol::MakePacket(std::move(message)));
    };
    bridge.Link.Connection().Connect();
    ASSERT_TRUE(bridge.Link.PumpUntil([&] { return bridge.Link.Authenticated(); }));
    push();
    ASSERT_TRUE(bridge.Link.PumpUntil([&] { return forfeits == 1 && messages == 1; }));

    bool refused = false;
    bridge.Link.Authentication().FailedToAuthenticate.Subscribe([&] { refused = true; });
    // The refusal has to be set up before the link is dropped, because Disconnect(true) is
    // followed by a new link and a new sign-in without another call to Connect.
    bridge.Peer.RefuseLogins(1);
    bridge.Link.Connection().Disconnect(true);
    ASSERT_TRUE(bridge.Link.PumpUntil([&] { return refused; }));
    ASSERT_TRUE(bridge.Peer.HasLink()) << "the link stays, signed out";
    push();
    // The condition is never true, so this pumps for the full 400 milliseconds and gives a push
    // that is wrongly handed on the time to show up in the counters.
    bridge.Link.PumpUntil([] { return false; }, std::chrono::milliseconds(400));
    EXPECT_EQ(forfeits, 1) << "signed out: no push is handed on";
    EXPECT_EQ(messages, 1);

    bridge.Peer.ConfirmLogins(4242, "ada", 7);
    bridge.Link.Connection().Disconnect(true);
    ASSERT_TRUE(bridge.Link.PumpUntil([&] { return bridge.Link.Authenticated(); }, std::chrono::seconds(10)));
    push();
    ASSERT_TRUE(bridge.Link.PumpUntil([&] { return forfeits == 2 && messages == 2; }));
}

// A call whose answer does not come waits for it however long that takes; it ends, once, when the link it went out
// on is lost, since its answer cannot come on another.
TEST(OnlineGame, ACallWithoutAnAnswerWaitsUntilItsLinkIsLostAndOneSignedOutForGoodFailsAtOnce)
{
    Bridge bridge;
    bridge.Peer.ConfirmLogins(4242, "ada", 7);
    bridge.Link.Connection().Connect();
    ASSERT_TRUE(bridge.Link.PumpUntil([&] { return bridge.Link.Authenticated(); }));
    // Silenced only after the sign-in, which itself needs an answer from the peer.
    bridge.Peer.SetSilent(true);
    std::vector<GameWorkflow::Error> clocks;
    bridge.Games->PlayerClocksStatus(
        77, [&](GameWorkflow::Error error, const async::ClocksStatusRequest*) { clocks.push_back(error); });
    // Waits until the peer holds the request. Were the link dropped earlier, the test might be
    // looking at a call that had not been sent, which follows other rules.
    ASSERT_TRUE(bridge.Peer.WaitFor([](const auto& received) { return CountOf(received, 546) == 1; }));
    // The later time is handed to Update instead of being slept through: 31 seconds and then two
    // hours pass at once, and neither may end the call.
    for (const std::chrono::seconds later : {std::chrono::seconds(31), std::chrono::seconds(7200)}) {
        bridge.Link.Events.Update();
        bridge.Games->Update(std::chrono::steady_clock::now() + later);
    }
    EXPECT_TRUE(clocks.empty()) << "no time-out ends a call";
    bridge.Peer.DropLink();
    ASSERT_TRUE(bridge.Link.PumpUntil([&] { return !clocks.empty(); }));
    // Keeps pumping after the first failure, so that a second report of the same call would land
    // in the vector and break the comparison below.
    bridge.Link.PumpUntil([] { return false; }, std::chrono::milliseconds(200));
    // The lost link is reported with the time-out code, although no timer took part.
    EXPECT_EQ(clocks, std::vector<GameWorkflow::Error>{kRequestTimedOut});

    // Signed out, with no token to sign in again: the call fails at once, and once.
    bridge.Link.Host.Token = false;
    std::vector<GameWorkflow::Error> forfeits;
    bridge.Games->GameForfeit(77, [&](GameWorkflow::Error error) { forfeits.push_back(error); });
    // Steps well past the sign-in wait. Had the call also been queued, it would fail here a second
    // time and the vector would hold two entries.
    bridge.Games->Update(std::chrono::steady_clock::now() + GameWorkflow::SignInWait * 2);
    EXPECT_EQ(forfeits, std::vector<GameWorkflow::Error>{ErrorCode::WRONG_STATE});
    EXPECT_EQ(bridge.Games->WaitingForSignIn(), 0u);
}

// While the application is paused the link reports its loss on its own thread: the calls sent on it end with the
// next step on the main thread, and a call not yet sent then keeps waiting.
TEST(OnlineGame, ACallSentOnALinkLostWhilePausedEndsOnTheNextMainThreadStep)
{
    Bridge bridge;
    // Makes the test's own thread the main one, so that the loss raised from the std::thread below
    // counts as coming from elsewhere.
    engine::Debug::SetMainThread();
    PendingCalls calls(bridge.Link.Connection());
    std::vector<std::pair<int, ErrorCode>> failures;
    for (int id : {5, 6})
        calls.Expect(
            id, [](const Message&) { return true; },
            [&failures, id](ErrorCode code) {
                failures.push_back({id, code});
            });
    // Marks only call 5 as sent. Call 6 is expected but has not gone out, so the loss of the link
    // does not concern it.
    bridge.Link.Connection().DidSendRequest.Raise(Message{}, 5);
    // The join lets the raise finish before the next check, so an empty list means that settling
    // was put off, not that the thread was slow.
    std::thread([&] { bridge.Link.Connection().DisconnectedFromServer.Raise(); }).join();
    EXPECT_TRUE(failures.empty()) << "nothing is settled off the main thread";
    // Expect on the main thread is itself the step that settles the loss noted earlier. Call 5
    // fails within it, while 6 and the new 7 stay, which gives the count of 2.
    calls.Expect(
        7, [](const Message&) { return true; },
        [&failures](ErrorCode code) {
            failures.push_back({7, code});
        });
    EXPECT_EQ(failures, (std::vector<std::pair<int, ErrorCode>>{{5, kRequestTimedOut}}));
    EXPECT_EQ(calls.Count(), 2u);
}

// Calls made while a sign-in is to come (the link being rebuilt) wait for it and then go out; a call whose sign-in
// does not come in time fails once, with one error line, and is never sent.
TEST(OnlineGame, CallsMadeWhileSignedOutWaitForTheSignInOrFailOnce)
{
    Bridge bridge;
    LogLines log;
    std::vector<GameWorkflow::Error> polls, clocks;
    bridge.Games->GetStartedGames(std::nullopt, [&](GameWorkflow::Error error) { polls.push_back(error); });
    bridge.Games->PlayerClocksStatus(
        77, [&](GameWorkflow::Error error, const async::ClocksStatusRequest*) { clocks.push_back(error); });
    EXPECT_EQ(bridge.Games->WaitingForSignIn(), 2u);
    EXPECT_TRUE(polls.empty());
    // Half the allowed wait has passed, so both calls must still be waiting and neither callback
    // may have run.
    bridge.Games->Update(std::chrono::steady_clock::now() + GameWorkflow::SignInWait / 2);
    EXPECT_TRUE(polls.empty() && clocks.empty());
    bridge.Peer.ConfirmLogins(4242, "ada", 7);
    bridge.Link.Connection().Connect();
    ASSERT_TRUE(bridge.Link.PumpUntil([&] { return bridge.Link.Authenticated(); }));
    // Both calls go out once signed in; the handler's own poll on signing in goes beside the waiting one.
    ASSERT_TRUE(bridge.Peer.WaitFor(
        [](const auto& received) { return CountOf(received, 511) == 2 && CountOf(received, 546) == 1; }));
    EXPECT_EQ(bridge.Games->WaitingForSignIn(), 0u);

    // The link rebuilt, but the server refuses the sign-in: the call waits its time, then fails once.
    bool refused = false;
    bridge.Link.Authentication().FailedToAuthenticate.Subscribe([&] { refused = true; });
    bridge.Peer.RefuseLogins(1);
    bridge.Link.Connection().Disconnect(true);
    ASSERT_TRUE(bridge.Link.PumpUntil([&] { return refused; }));
    std::vector<GameWorkflow::Error> forfeits;
    // Unlike a client with no token, this one may still sign in after the refusal, so the call is
    // queued and its callback does not run at once.
    bridge.Games->GameForfeit(77, [&](GameWorkflow::Error error) { forfeits.push_back(error); });
    EXPECT_TRUE(forfeits.empty());
    // The first step goes one second past the limit and fails the call. The second, at three times
    // the wait, shows that the call has left the queue and is not reported again.
    bridge.Games->Update(std::chrono::steady_clock::now() + GameWorkflow::SignInWait + std::chrono::seconds(1));
    bridge.Games->Update(std::chrono::steady_clock::now() + GameWorkflow::SignInWait * 3);
    EXPECT_EQ(forfeits, std::vector<GameWorkflow::Error>{ErrorCode::WRONG_STATE});
    int errors = 0;
    for (const auto& line : log.Lines())
        errors += line.find("GameForfeit: no sign-in to the game server came") != std::string::npos;
    EXPECT_EQ(errors, 1);
    // The forfeit goes out as request 513. None may reach the peer, since a call already reported
    // as failed must not take effect later.
    EXPECT_EQ(CountOf(bridge.Peer.ReceivedPackets(), 513), 0);
}

// The answers to a forfeit and to a game over complete their calls, with the forfeit's abort flag and the outcome's
// updates; one naming another game than the call's is said in the log and still completes the call.
TEST(OnlineGame, ForfeitAndGameOverAnswersCompleteTheirCallsAndAForeignGameIdIsLogged)
{
    Bridge bridge;
    LogLines log;
    bridge.Peer.ConfirmLogins(4242, "ada", 7);
    // The script returns the packets to answer with, or nullopt for a request it does not handle.
    // The sign-in takes the nullopt path, so the peer's ordinary login answers still apply.
    bridge.Peer.SetScript([](const GameServerPeer::Packet& p) -> std::optional<std::vector<GameServerPeer::Packet>> {
        const int number = p.payload().request_number();
        if (number == 513) {
            async::GameForfeitedRequest forfeited;
            // Names the wrong game on purpose: the request for 77 is answered with 78. The answer
            // still finds its call, because the packet carries the id of the request.
            forfeited.set_game_id(p.payload().game_forfeit_request().game_id() + 1);
            forfeited.set_player_id(1);
            forfeited.set_aborted(true);
            return std::vector<GameServerPeer::Packet>{online::protocol::MakePacket(forfeited, p.id())};
        }
        if (number == 507) {
            async::GameOutcomeRequest outcome;
            outcome.set_game_id(p.payload().game_over_request().game_id());
            outcome.add_karma_update()->set_new_karma(5);
            return std::vector<GameServerPeer::Packet>{online::protocol::MakePacket(outcome, p.id())};
        }
        return std::nullopt;
    });
    bridge.Link.Connection().Connect();
    ASSERT_TRUE(bridge.Link.PumpUntil([&] { return bridge.Link.Authenticated(); }));

    std::optional<std::pair<GameWorkflow::Error, std::optional<bool>>> forfeit;
    // This callback takes the abort flag as a second, optional value, so a missing flag can be
    // told from a false one.
    bridge.Games->GameForfeit(77, [&](GameWorkflow::Error e, std::optional<bool> aborted) { forfeit = {e, aborted}; });
    int karmaUpdates = -1;
    bool over = false;
    bridge.Games->GameOver(77, {}, [&](GameWorkflow::Error e, const async::GameOutcomeRequest* outcome) {
        // Counts as done only with no error and an outcome present, so a failed call keeps the
        // pump below waiting until it gives up.
        over = !e && outcome;
        if (outcome) karmaUpdates = outcome->karma_update_size();
    });
    ASSERT_TRUE(bridge.Link.PumpUntil([&] { return forfeit && over; }));
    EXPECT_FALSE(forfeit->first.has_value());
    EXPECT_EQ(forfeit->second, std::optional<bool>(true));
    EXPECT_EQ(karmaUpdates, 1);
    EXPECT_TRUE(log.Contains("GameId 78 mismatch with request 77"));
    int mismatches = 0;
    // Adds 1 for each matching line. Only the forfeit's answer named a foreign game, so a second
    // match would mean that the outcome was wrongly reported as well.
    for (const auto& line : log.Lines()) mismatches += line.find("mismatch with request") != std::string::npos;
    EXPECT_EQ(mismatches, 1) << "the outcome named the call's game";
}

TEST(OnlineGame, TheBridgesStepCountsTheCurrentSeatsClockDownAndPollsOnlyOnceAnswered)
{
    Bridge bridge;
    GameSetup setup;
    setup.Players = 2;
    GameTables::SeatPlayers(bridge.Table, setup);
    bridge.Table.SetCurrentPlayerLocalId(2);
    bridge.Table.Players()[0]->Clock = Fennick::CorvaneModule::GameClock{5000};
    bridge.Table.Players()[1]->Clock = Fennick::CorvaneModule::GameClock{5000};
    // Sets the frame's length to a quarter of a second. The clock of seat 2, whose turn it is,
    // goes from 5000 to 4750, and seat 1's stays as it was.
    engine::Time::BeginFrame(0.25);
    bridge.Handler->Update();
    EXPECT_EQ(bridge.Table.Players()[0]->Clock->remaining, 5000);
    EXPECT_EQ(bridge.Table.Players()[1]->Clock->remaining, 4750);
    // The frame time is global, so it goes back to zero; otherwise the handler's later steps would
    // go on taking time off the clock.
    engine::Time::BeginFrame(0);

    bridge.Peer.ConfirmLogins(4242, "ada", 7);
    bridge.Link.Connection().Connect();
    ASSERT_TRUE(bridge.Link.PumpUntil([&] { return bridge.Link.Authenticated(); }));
    // Signing in sends the first poll by itself, as request 511. It must have arrived before the
    // step below, so that a second one can be told from it.
    ASSERT_TRUE(bridge.Peer.WaitFor([](const auto& received) { return CountOf(received, 511) == 1; }));
    const auto later = std::chrono::steady_clock::now() + std::chrono::seconds(6);
    bridge.Handler->Update(later);
    // Gives a second poll the time to reach the peer, if one was wrongly sent.
    bridge.Link.PumpFor(std::chrono::milliseconds(50));
    EXPECT_EQ(CountOf(bridge.Peer.ReceivedPackets(), 511), 1) << "the first poll is not answered yet";
}

// The peer's game server, spoken to directly.
struct Server {
    PeerGameServer Game;
    // Filled in by Create from the server's answer and used by the later requests, so Create has
    // to come before Join and Commit.
    std::int64_t Id = 0;
    // Request ids start at 1 because id 0 marks a packet that answers nothing; AnswerNumber relies
    // on this to pass over pushes.
    std::int64_t Next = 1;

    // Hands the request straight to the server with no link in between. The result holds the
    // packets for all connections, not only the sender's, so callers pick them by Connection.
    template <class T>
    std::vector<PeerGameServer::Outgoing> Send(int connection, T request)
    {
        return Game.OnPacket(connection, online::protocol::MakePacket(std::move(request), Next++));
    }
    // Entering the lobby is a request of its own after the login. The answers to both are dropped,
    // so a refused login would show only in the steps that follow.
    void SignIn(int connection, const std::string& login)
    {
        async::AsyncAuthRequest auth;
        auth.set_name(login);
        Send(connection, auth);
        Send(connection, async::EnterLobbyRequest());
    }
    // Gives the number of the first answer to that connection, or 0 if it got none or only pushes.
    static int AnswerNumber(const std::vector<PeerGameServer::Outgoing>& out, int connection)
    {
        for (const auto& o : out)
            if (o.Connection == connection && o.packet.id() != 0) return o.packet.payload().request_number();
        return 0;
    }
    // The request is made by connection 1, so that client has to be signed in first. Seat 1 is set
    // to begin, and the new game's id is read from message 608.
    void Create(const std::string& password)
    {
        async::LobbyCreateGameRequest create;
        create.mutable_configuration()->set_max_players(2);
        create.mutable_configuration()->set_first_player(1);
        create.set_password(password);
        for (const auto& o : Send(1, create))
            if (o.packet.payload().request_number() == 608)
                Id = o.packet.payload().lobby_game_created_request().game().game_id();
    }
    std::vector<PeerGameServer::Outgoing> Join(int connection, const std::string& password)
    {
        async::LobbyJoinGameRequest join;
        join.set_game_id(Id);
        join.set_password(password);
        return Send(connection, join);
    }
    // Names the other seat as the next to play, which fits two-seat games only: seat 1 passes to
    // 2, and seat 2 to 1. The state is a plain marker text that the test looks for in the push.
    std::vector<PeerGameServer::Outgoing> Commit(int connection, int seat, int turnIndex)
    {
        async::CommitActionRequest commit;
        commit.set_game_id(Id);
        commit.set_player_id(seat);
        commit.set_turn_index(turnIndex);
        commit.set_next_state("log");
        commit.add_next_player_ids(seat == 1 ? 2 : 1);
        return Send(connection, commit);
    }
};

TEST(PeerGameServerTest, TurnsGoToTheActiveSeatWithTheCurrentIndexAndArePushedToTheOthers)
{
    Server server;
    server.SignIn(1, "ada");
    server.SignIn(2, "bob");
    server.Create("");
    server.Join(2, "");
    async::LobbyStartGameRequest start;
    start.set_game_id(server.Id);
    server.Send(1, start);

    auto answer = [](const std::vector<PeerGameServer::Outgoing>& out, int connection) {
        for (const auto& o : out)
            if (o.Connection == connection && o.packet.id() != 0) return o.packet.payload();
        return com::quillory::mm::Message();
    };
    // Seat 2 sends the right index, 0, but seat 1 begins. The next line has the right seat with
    // index 4 where 0 is due. Neither refusal uses up the turn, as the commit with index 0 after
    // them is accepted.
    EXPECT_EQ(answer(server.Commit(2, 2, 0), 2).error_request().code(), async::NOT_YOUR_TURN);
    EXPECT_EQ(answer(server.Commit(1, 1, 4), 1).error_request().code(), async::INDEX_CONFLICT);
    const auto committed = server.Commit(1, 1, 0);
    EXPECT_EQ(Server::AnswerNumber(committed, 1), 523);
    bool pushed = false;
    for (const auto& o : committed)
        pushed |= o.Connection == 2 && o.packet.payload().request_number() == 568 &&
                  o.packet.payload().game_state_updated_request().state() == "log";
    EXPECT_TRUE(pushed);
    // After the accepted commit the index is 1 and the turn is seat 2's. Seat 1 sends the right
    // index and is refused for the turn alone; seat 2 then succeeds with that same index.
    EXPECT_EQ(answer(server.Commit(1, 1, 1), 1).error_request().code(), async::NOT_YOUR_TURN);
    EXPECT_EQ(Server::AnswerNumber(server.Commit(2, 2, 1), 2), 523);
}

TEST(PeerGameServerTest, APrivateGameTakesOnlyItsOwnSecretAndOutcomesOnlyForTheSendersSeat)
{
    Server server;
    server.SignIn(1, "ada");
    server.SignIn(2, "bob");
    server.Create("k3J9-secret");
    // The denial is the first packet out. It does not shut the client out: the same connection
    // gets in on the next try, with the right password.
    EXPECT_EQ(server.Join(2, "")[0].packet.payload().lobby_join_denied_request().cause(),
              async::LobbyJoinDeniedRequest::PASSWORD_MISMATCH);
    EXPECT_EQ(Server::AnswerNumber(server.Join(2, "k3J9-secret"), 2), 611);

    async::LobbyStartGameRequest start;
    start.set_game_id(server.Id);
    server.Send(1, start);
    async::GameOutcomeConfirmationRequest confirm;
    confirm.set_game_id(server.Id);
    // The confirmation names a seat that is not the sender's, and the server must not record it.
    // The second one, for ada's own seat, is the only one that counts, so Confirmed ends as {1}.
    confirm.set_player_id(2);  // bob's seat, confirmed by ada
    server.Send(1, confirm);
    confirm.set_player_id(1);
    server.Send(1, confirm);
    EXPECT_EQ(server.Game.Games().at(server.Id).Confirmed, (std::set<std::int32_t>{1}));
}

}  // namespace
