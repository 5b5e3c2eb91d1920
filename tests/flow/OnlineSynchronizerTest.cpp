// Resynchronization of an online game with the server's started-games list, against a fake client.
#include <gtest/gtest.h>

#include "flow/GameFlow.h"
#include "flow/OnlineGameSynchronizer.h"
#include "model/CorvaneNetSerializer.h"
#include "model/GameEvents.h"
#include "tests/flow/FlowGameTestUtil.h"
#include "tests/support/ScopedHook.h"

using namespace Fennick::CorvaneModule;

namespace {

// Stands in for the alert display and counts the calls. MainThread decides what CanShowAlert
// answers, which lets a test play the case where no alert may be made.
struct RecordingAlerts : IOnlineAlertPresenter {
    int Shown = 0, Dismissed = 0, ChatRefreshes = 0;
    bool MainThread = true;
    std::function<void()> Back;
    bool CanShowAlert() const override { return MainThread; }
    int ShowAlert(const std::string&, const std::string&, const std::string&, std::function<void()> action) override
    {
        Back = std::move(action);
        // The running count doubles as the alert's id, so the first alert gets 1 and ids are never
        // zero or repeated.
        return ++Shown;
    }
    void Dismiss(int) override { ++Dismissed; }
    void RefreshInGameChat() override { ++ChatRefreshes; }
};

quillory::Player Record(int id, int wwwId)
{
    quillory::Player record;
    record.id = id;
    record.w_w_w_id = wwwId;
    return record;
}

// Builds a serialized log of the given number of player changes with rising times: 3 events get
// 1000, 1001 and 1002. The event list is optional in the state, so it has to be created before
// anything is pushed.
std::string EncodedLog(int events)
{
    GameStateBase base;
    base.Events.emplace();
    for (int i = 0; i < events; ++i) {
        auto change = std::make_shared<PlayerChange>(1, 1);
        change->Time = 1000 + i;
        base.Events->push_back(change);
    }
    base.NextPlayers = std::vector<std::int32_t>{1, 2};
    std::string bytes;
    EXPECT_TRUE(CorvaneNetSerializer::Serialize(bytes, base));
    return bytes;
}

// Seats two human players at online game 55, with seat 1 as the local one, and puts the fake
// handler and alerts in place of the global instances. The order of the members matters: Info
// points into DataSet and Handler points to Info, and since destruction runs backwards, the
// synchronizer goes first and the data set last.
struct OnlineTable : ::testing::Test {
    std::shared_ptr<QV_GameDataSet> DataSet = MakeFlowDataSet();
    QV_GameInfo Info{DataSet.get()};
    FakeServerHandler Handler{&Info};
    RecordingAlerts Alerts;
    ScopedSetter<IServerConnectionHandler*> InstalledHandler{&IServerConnectionHandler::Instance,
                                                             &IServerConnectionHandler::SetInstance, &Handler};
    ScopedSetter<IOnlineAlertPresenter*> InstalledAlerts{&IOnlineAlertPresenter::Instance,
                                                         &IOnlineAlertPresenter::SetInstance, &Alerts};
    OnlineGameSynchronizer Synchronizer;

    void SetUp() override
    {
        Info.CreatePlayer(Record(1, 101), EAgentType::Human, EPresence::inGame, "");
        Info.CreatePlayer(Record(2, 102), EAgentType::Human, EPresence::inGame, "");
        Info.IsOnline = true;
        Info.GameID = 55;
        Info.SetNextPlayers({1, 2});
        Handler.MyId = 1;
        Handler.Connected = Record(1, 101);
    }
    // Detaches while the handler and the alerts still exist. This also runs after tests that never
    // attached or have already detached, so detaching must tolerate both.
    void TearDown() override { Synchronizer.DetachListeners(); }
    // A server report for this game that differs from the local state in each part a test looks
    // at: the turn is at seat 2, seat 2 has timed out and the log has the given length. Zero
    // events give empty data, not an encoded empty log.
    StatusReport Report(int events)
    {
        StatusReport report;
        report.gameId = 55;
        report.turnId = 2;
        report.activePlayer = 2;
        report.data = events > 0 ? EncodedLog(events) : "";
        report.timedOutPlayers = {2};
        return report;
    }
    // Zero stands for a missing state or a missing log as well as for an empty one.
    int LocalEvents() const
    {
        const auto& base = Info.GameState->Base();
        return base && base->Events ? static_cast<int>(base->Events->size()) : 0;
    }
};

}  // namespace

TEST_F(OnlineTable, AnOfflineGameHasNoSynchronizer)
{
    Info.IsOnline = false;
    EXPECT_FALSE(Synchronizer.StartSynchronizer(&Handler));
    EXPECT_FALSE(Synchronizer.IsAttached());
    Handler.HeartbeatStateDidChange.Raise(EHeartbeatState::Unstable);
    EXPECT_EQ(Alerts.Shown, 0);
}

TEST_F(OnlineTable, ALostLinkForbidsPlayShowsOneAlertAndAsksForOneList)
{
    ASSERT_TRUE(Synchronizer.StartSynchronizer(&Handler));
    Handler.HeartbeatStateDidChange.Raise(EHeartbeatState::Unstable);
    // The link is already lost, so this second bad state must add neither an alert nor a request.
    Handler.HeartbeatStateDidChange.Raise(EHeartbeatState::Failure);
    EXPECT_EQ(Alerts.Shown, 1);
    EXPECT_EQ(Handler.ListRequests, 1);
    // -1 matches no seat, so nobody may play here while the link is down.
    EXPECT_EQ(Info.UserAllowedToPlayLocalID, -1);
    Handler.HeartbeatStateDidChange.Raise(EHeartbeatState::Stable);
    EXPECT_EQ(Alerts.Dismissed, 1);
    EXPECT_FALSE(Synchronizer.IsAlertShown());

    // Off the main thread the resynchronization is flagged but no alert is made.
    Alerts.MainThread = false;
    // The link was stable in between, so this counts as a new loss: the requests go from 1 to 2
    // while the alerts stay at 1.
    Handler.HeartbeatStateDidChange.Raise(EHeartbeatState::Disabled);
    EXPECT_EQ(Alerts.Shown, 1);
    EXPECT_EQ(Handler.ListRequests, 2);
}

TEST_F(OnlineTable, TheListReplacesALongerServerLogAndSetsTurnSummaryAndReplacedSeats)
{
    ASSERT_TRUE(Synchronizer.StartSynchronizer(&Handler));
    std::vector<int> resyncs;
    // Collects the turn of each report passed on for a resynchronization, which shows both that it
    // happened and how often.
    Handler.StatusReportToResyncReceived.Subscribe([&](const StatusReport& r) { resyncs.push_back(r.turnId); });
    StatusReport report = Report(3);
    SolwendProto::StateSummary summary;
    summary.set_generation(4);
    report.summaryData = summary.SerializeAsString();
    Handler.Started = {report};
    Handler.StartedGameListReceived.Raise();
    // The local log was empty, so the server's three events are longer and take its place.
    EXPECT_EQ(LocalEvents(), 3);
    EXPECT_EQ(Info.CurrentPlayerLocalId(), 2);
    EXPECT_EQ(Info.GameState->StateSummary.generation(), 4);
    EXPECT_TRUE(Info.IsPlayerReplaced(2));
    EXPECT_EQ(resyncs, std::vector<int>{2});
    EXPECT_EQ(Alerts.ChatRefreshes, 1);
    // The first list after the start is due; applying it clears the flag, which the second half of
    // the test depends on.
    EXPECT_FALSE(Synchronizer.doNeedSynchronization);

    // A list that is not due changes only the turn.
    Handler.Started[0].turnId = 1;
    Handler.StartedGameListReceived.Raise();
    EXPECT_EQ(Info.CurrentPlayerLocalId(), 1);
    EXPECT_EQ(resyncs.size(), 1u);
}

TEST_F(OnlineTable, AShorterServerLogDoesNotReplaceTheLocalOneButTheRestStillHappens)
{
    ASSERT_TRUE(Synchronizer.StartSynchronizer(&Handler));
    auto local = CorvaneNetSerializer::DeserializeGameStateBase(EncodedLog(4));
    // Four local events against the server's two: replacing the log here would lose moves the
    // server does not have yet.
    Info.GameState->SetBase(local);
    Handler.Started = {Report(2)};
    Handler.StartedGameListReceived.Raise();
    EXPECT_EQ(LocalEvents(), 4);
    EXPECT_EQ(Info.CurrentPlayerLocalId(), 2);
    EXPECT_TRUE(Info.IsPlayerReplaced(2));
}

TEST_F(OnlineTable, AListWithoutThisGameKeepsTheResynchronizationDue)
{
    ASSERT_TRUE(Synchronizer.StartSynchronizer(&Handler));
    StatusReport other = Report(3);
    // The list is not empty but holds only game 77, so nothing in it matches game 55 and the flag
    // set by the start must survive.
    other.gameId = 77;
    Handler.Started = {other};
    Handler.StartedGameListReceived.Raise();
    EXPECT_EQ(LocalEvents(), 0);
    EXPECT_TRUE(Synchronizer.doNeedSynchronization);
}

TEST_F(OnlineTable, TheEndOfTheReplayAndAnAuthenticationAskForTheList)
{
    auto events = std::make_shared<FlowEvents>();
    Synchronizer.SynchronizedGameEvents = events;
    ASSERT_TRUE(Synchronizer.StartSynchronizer(&Handler));
    // The start leaves the flag set, so it is cleared here; otherwise the checks below could not
    // tell which signal raised it.
    Synchronizer.doNeedSynchronization = false;
    FlowEvents().GameReloadingDone.Raise();  // another game's reload asks for nothing
    EXPECT_FALSE(Synchronizer.doNeedSynchronization);
    events->GameReloadingDone.Raise();
    EXPECT_TRUE(Synchronizer.doNeedSynchronization);
    Handler.Authenticated.Raise();
    // One request came from the end of the reload and one from the authentication, which asks
    // again even though a resynchronization is already due.
    EXPECT_EQ(Handler.ListRequests, 2);
    Synchronizer.DetachListeners();
    Handler.Authenticated.Raise();
    // The count stays at 2 because the detached synchronizer no longer hears the handler.
    EXPECT_EQ(Handler.ListRequests, 2);
}

// A server game whose flow plays every seat in turn here: the server's turn lags behind moves not committed yet and
// the bridge merges its log, so a list leaves the flow's current seat, its log and its seats as they are (the summary
// is taken).
TEST_F(OnlineTable, AGamePlayedSeatBySeatKeepsItsOwnTurnLogAndSeats)
{
    // With IsOnline off, the server game flag is enough for the start to succeed, unlike for a
    // purely offline game.
    Info.IsOnline = false;
    Info.IsServerGame = true;
    ASSERT_TRUE(Synchronizer.StartSynchronizer(&Handler));
    // Seat 1 differs from the report's seat 2, so a turn wrongly taken from the list would show.
    Info.SetCurrentPlayerLocalId(1);
    StatusReport report = Report(3);
    SolwendProto::StateSummary summary;
    summary.set_generation(4);
    report.summaryData = summary.SerializeAsString();
    Handler.Started = {report};
    Handler.StartedGameListReceived.Raise();
    EXPECT_EQ(Info.CurrentPlayerLocalId(), 1);
    EXPECT_EQ(LocalEvents(), 0);
    EXPECT_FALSE(Info.IsPlayerReplaced(2));
    EXPECT_EQ(Info.GameState->StateSummary.generation(), 4);
    EXPECT_FALSE(Synchronizer.doNeedSynchronization);
    // A lost link asks for the next list; the game plays on, with no alert, its seat keeping its right to play.
    Handler.HeartbeatStateDidChange.Raise(EHeartbeatState::Unstable);
    EXPECT_EQ(Alerts.Shown, 0);
    EXPECT_TRUE(Synchronizer.doNeedSynchronization);
    // The list above was raised by the test without being asked for, so this is the first request.
    EXPECT_EQ(Handler.ListRequests, 1);
    EXPECT_EQ(Info.UserAllowedToPlayLocalID, 1);
    EXPECT_TRUE(Info.AmIAllowedToPlay());
}
