/*
 * Drives two online conditions by hand against a fake game that starts online with turn and active
 * player 1. Each is evaluated between Begin and End, while the test raises the server's list
 * signal or changes the event log and its index.
 */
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

TEST(ReceivedStartedGameListConditionTest, EachUseWaitsForAFreshList)
{
    OnlineGame game;
    ReceivedStartedGameListCondition condition;
    for (int use = 1; use <= 2; ++use) {
        condition.Begin(&game);
        game.Server.StartedGameListReceived.Raise();  // before the first evaluation: not counted
        EXPECT_FALSE(condition.IsSatisfied());
        // The count is 1 in the first round and 2 in the second, so evaluating again while waiting
        // sends no further request.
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
    // Two events were saved, so index 2 puts both behind it and nothing is pending any more.
    game.State.CurrentEventIndex = 2;
    EXPECT_FALSE(condition.IsSatisfied());
    condition.End();
}

}  // namespace
