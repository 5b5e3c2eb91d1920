/*
 * Zeroes the action count of both seats first, so the one action each has left afterwards can only
 * come from the phase's Begin.
 */
#include <gtest/gtest.h>

#include "flow/InitializationPhase.h"
#include "tests/flow/FlowStatesTestGame.h"

namespace {

TEST(InitializationSeatsTest, TheRunningGamesSeatsStartWithOneAction)
{
    FlowStatesTestGame game({1, 2});
    for (int id : {1, 2}) static_cast<FakeSeat*>(game.GetSeat(id))->NbActions = 0;
    InitializationPhase phase;
    phase.Begin(&game);
    for (int id : {1, 2}) EXPECT_EQ(game.GetSeat(id)->NbActionsLeft(), 1) << id;
    phase.End();
}

}  // namespace
