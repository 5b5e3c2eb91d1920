// A local game draws its order of play from its seed when asked: the table's next players, its current seat and the
// configuration the creation hands back all start with the drawn first player, the same on every run of the seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "flow/GameCreation.h"
#include "flow/QV_GameInfo.h"
#include "model/GameState.h"
#include "tests/flow/FlowGameTestUtil.h"

namespace {

// What one creation left behind, copied out by value. Zeroes and empty lists mean that the
// creation reported no configuration or gave no table.
struct Created {
    std::vector<int> Next;
    int Current = 0;
    int FirstPlayer = 0;
    std::vector<int> ConfiguredOrder;
};

// Runs one creation and copies its results before the creation and its table are destroyed on
// return. The table is taken straight after CreateGame, so this relies on the creation finishing
// within that call.
Created Create(const QV_GameDataSet* dataSet, int seed, bool shuffle)
{
    LocalGameCreation creation(dataSet);
    GameSetup setup;
    setup.Players = 4;
    setup.Seed = seed;
    setup.ShufflePlayers = shuffle;
    Created made;
    creation.CreateGame(setup, [&made](const GameCreationResult& result) {
        EXPECT_TRUE(result.Ok) << result.Error;
        if (!result.Configuration) return;
        made.FirstPlayer = result.Configuration->FirstPlayer;
        made.ConfiguredOrder = result.Configuration->PlayerOrder;
    });
    std::unique_ptr<QV_GameInfo> table = creation.TakeTable();
    if (!table) return made;
    const auto& next = table->GameState->Base()->NextPlayers;
    // Without next players the list stays empty, and the size assertion in the test stops there
    // before front() is read.
    if (next) made.Next.assign(next->begin(), next->end());
    made.Current = table->CurrentPlayerLocalId();
    return made;
}

}  // namespace

TEST(LocalGameCreation, TheOrderOfPlayIsDrawnFromTheSeedOnlyWhenAsked)
{
    auto dataSet = MakeFlowDataSet();
    std::set<int> firstPlayers;
    for (int seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        const Created made = Create(dataSet.get(), seed, true);
        ASSERT_EQ(made.Next.size(), 4u);
        // The three-iterator form reads as many expected values as Next holds, so the size of four
        // must be asserted first.
        EXPECT_TRUE(std::is_permutation(made.Next.begin(), made.Next.end(), std::vector<int>{1, 2, 3, 4}.begin()));
        EXPECT_EQ(made.Next, GameTables::StartingOrder(4, seed, true));
        EXPECT_EQ(made.Next, Create(dataSet.get(), seed, true).Next) << "the same seed draws the same order";
        EXPECT_EQ(made.Current, made.Next.front());
        EXPECT_EQ(made.FirstPlayer, made.Next.front());
        EXPECT_EQ(made.ConfiguredOrder, made.Next);
        firstPlayers.insert(made.Next.front());

        const Created fixed = Create(dataSet.get(), seed, false);
        EXPECT_EQ(fixed.Next, (std::vector<int>{1, 2, 3, 4}));
        EXPECT_EQ(fixed.FirstPlayer, 1);
    }
    // The set holds distinct first seats, so at least three of the four must appear. A draw stuck
    // on one seat could pass the checks inside the loop but not this one.
    EXPECT_GT(firstPlayers.size(), 2u) << "twelve seeds hand the first turn to more than two seats";
}
