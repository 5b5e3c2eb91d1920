#include <gtest/gtest.h>

#include "flow/OnlineCommit.h"
#include "tests/flow/FlowStatesTestGame.h"

namespace {

struct OnlineGame : FlowStatesTestGame {
    OnlineGame()
    {
        Online = true;
        SetReport(1, 1);
    }
    // The server's view: whose turn it is and who is expected to act now.
    void SetReport(std::int32_t turnId, std::int32_t activePlayer)
    {
        Server.Report(GameID).turnId = turnId;
        Server.Report(GameID).activePlayer = activePlayer;
    }
    Fennick::CorvaneModule::StatusReport& Report() { return Server.Report(GameID); }
    OnlineSynchronizationService& Sync() { return *GetOnlineSynchronization(); }
};

TEST(NeedCommitConditionTest, HoldsWhenTheServerAsksOrWhenThisUserActsForAReplacedSeat)
{
    OnlineGame game;
    NeedCommitCondition condition;
    condition.Begin(&game);
    // Both ids this user's and no flag: the list is requested and the condition waits.
    EXPECT_FALSE(condition.IsSatisfied());
    EXPECT_EQ(game.Server.ListRequests, 1);
    EXPECT_TRUE(game.Sync().waitingForPussycat);
    EXPECT_FALSE(condition.IsSatisfied());  // the request is in flight: no second one
    EXPECT_EQ(game.Server.ListRequests, 1);
    game.Sync().waitingForPussycat = false;
    game.SetReport(2, 1);
    EXPECT_FALSE(condition.IsSatisfied());  // the other seat was not replaced
    game.ReplacedPlayers = {2};
    EXPECT_TRUE(condition.IsSatisfied());
    game.SetReport(1, 2);
    game.Sync().needCommit = true;
    EXPECT_TRUE(condition.IsSatisfied());
    condition.End();
}

TEST(CommitActionToServerTest, WaitsForTheReportThenCommitsTheWholeLogOnce)
{
    OnlineGame game;
    game.SetReport(1, 2);
    game.State.SaveEvent(std::make_shared<GameActionEvent>(1, 1, 5));
    game.State.Base()->NextPlayers = std::vector<int>{1, 2, 3};
    auto change = std::make_shared<PlayerChange>(3, 1);
    change->LastPlayingPlayerLocalID = 1;
    game.GetEventProvider()->SetCurrentProvidedEvent(change, EventProvider::EStatus::None);
    CommitActionToServer commit;
    commit.Begin(&game);
    commit.Update();  // turn 1, server expects 2: one wait
    EXPECT_TRUE(game.Server.Commits.empty());
    commit.Update();
    ASSERT_EQ(game.Server.Commits.size(), 1u);
    commit.Update();
    EXPECT_EQ(game.Server.Commits.size(), 1u);
    const CommitActionRequest& request = game.Server.Commits[0];
    EXPECT_EQ(request.GameId, game.GameID);
    EXPECT_EQ(request.NextState.size(), 1u);
    EXPECT_EQ(request.NextPlayerIds, (std::vector<int>{3, 1, 2}));  // a hand-over: the new current player first
    EXPECT_EQ(request.TurnIndex, std::optional<int>(7));
    EXPECT_TRUE(request.Broadcast);
    EXPECT_FALSE(request.Summary.empty());
    game.Server.Pending[0]({CommitOutcome::EKind::Committed, 0});
    EXPECT_TRUE(game.Sync().receivedCommit);
    EXPECT_TRUE(game.Sync().IsSynchronized());
    commit.End();
    EXPECT_FALSE(game.Sync().receivedCommit);
}

TEST(CommitActionToServerTest, ACommitCutShortByAResynchronizationIsNeitherASuccessNorSynchronized)
{
    OnlineGame game;
    game.Sync().Desynchronize();
    game.Sync().needCommit = true;
    CommitActionToServer commit;
    commit.Begin(&game);
    commit.Update();
    ASSERT_EQ(game.Server.Commits.size(), 1u);
    game.Server.Pending[0]({CommitOutcome::EKind::Superseded, 0});
    EXPECT_FALSE(game.Sync().receivedCommit);
    EXPECT_FALSE(game.Sync().IsSynchronized());
    EXPECT_FALSE(game.Sync().CommitHasFailed());
    EXPECT_TRUE(game.Sync().needCommit);
    EXPECT_TRUE(game.Sync().waitingForPussycat);
    EXPECT_EQ(game.Server.ListRequests, 1);
    // A fresh report that allows it sends the log again.
    commit.Update();
    EXPECT_EQ(game.Server.Commits.size(), 2u);
    game.Server.Pending[1](
        {CommitOutcome::EKind::Failed, static_cast<std::int32_t>(Fennick::CorvaneModule::ErrorCode::NotYourTurn)});
    EXPECT_TRUE(game.Sync().CommitHasFailed());
    EXPECT_FALSE(game.Sync().receivedCommit);
    commit.End();
    // An answer that arrives after the state ended changes nothing.
    game.Server.Pending[0]({CommitOutcome::EKind::Committed, 0});
    EXPECT_FALSE(game.Sync().receivedCommit);
}

TEST(ErrorCommitStateTest, EachErrorCodeHasItsOwnWayOut)
{
    OnlineGame game;
    ErrorCommitCondition failed;
    failed.Begin(&game);
    ErrorCommitState state;
    game.Sync().errorCode = static_cast<std::int32_t>(Fennick::CorvaneModule::ErrorCode::IndexConflict);
    state.Begin(&game);
    EXPECT_FALSE(failed.IsSatisfied());  // the server already holds the turn
    game.Sync().errorCode = static_cast<std::int32_t>(Fennick::CorvaneModule::ErrorCode::NotYourTurn);
    state.Begin(&game);
    EXPECT_EQ(game.Server.ListRequests, 1);
    state.Update();
    EXPECT_TRUE(failed.IsSatisfied());  // until the list arrives
    game.Sync().waitingForPussycat = false;
    state.Update();
    EXPECT_FALSE(failed.IsSatisfied());
    game.Sync().errorCode = static_cast<std::int32_t>(Fennick::CorvaneModule::ErrorCode::WrongState);
    state.Begin(&game);
    EXPECT_EQ(game.Quits, 1);  // the desync pop-up's button leaves the game
    failed.End();
}

TEST(ReceivedStartedGameListConditionTest, EachUseWaitsForAFreshList)
{
    OnlineGame game;
    ReceivedStartedGameListCondition condition;
    for (int use = 1; use <= 2; ++use) {
        condition.Begin(&game);
        game.Server.StartedGameListReceived.Raise();  // before the first evaluation: not counted
        EXPECT_FALSE(condition.IsSatisfied());
        EXPECT_EQ(game.Server.ListRequests, use);
        EXPECT_FALSE(condition.IsSatisfied());
        game.Server.StartedGameListReceived.Raise();
        EXPECT_TRUE(condition.IsSatisfied());
        condition.End();
    }
}

TEST(HasPendingOnlineActionConditionTest, APendingHandOverOrOwnEventCounts)
{
    OnlineGame game;
    game.MyPlayer = 1;
    HasPendingOnlineActionCondition condition;
    condition.Begin(&game);
    game.State.SaveEvent(std::make_shared<GameActionEvent>(2, 2, 5));
    EXPECT_FALSE(condition.IsSatisfied());
    game.State.SaveEvent(std::make_shared<PlayerChange>(1, 2));
    EXPECT_TRUE(condition.IsSatisfied());
    game.State.CurrentEventIndex = 2;
    EXPECT_FALSE(condition.IsSatisfied());
    condition.End();
}

}  // namespace
