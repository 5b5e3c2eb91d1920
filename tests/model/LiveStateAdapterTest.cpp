// The static rule data's view of the live state, answered from a game data.
#include <gtest/gtest.h>

#include "model/QV_GameDataLiveState.h"
#include "tests/model/LiveStateTestUtil.h"

namespace {

// Sets up a two-player game with fake banks, writes values straight into player 2's banks and the
// board, and checks that QV_GameDataLiveState reads the same values back. The adapter is built
// before those writes, so its answers have to come from the game as it stands at the time of the
// call. The last checks cover seat 1, which was left as built, and a seat that does not exist.
TEST(LiveStateAdapter, AnswersFromTheGameData)
{
    // Declared first so the fakes are registered before the game is built. Locals are destroyed in
    // reverse order, so they also stay registered until the game is gone.
    ScopedFakeBanks banks;
    auto data = MakeLiveDataSet();
    TestSettings settings;
    settings.Board = EBoardType::Vantis;
    QV_GameData game(*data, settings);
    QV_GameDataLiveState state(game, &settings);
    QV_PlayerBoardData& player = *game.GetPlayerBoardData(2);
    player.TagBank->SetTagQuantity(ETagType::Science, 2);
    player.TagBank->SetTagQuantity(ETagType::Wild, 1);
    player.ResourceBank->Plant()->SetProductionQuantityValue(3, false);
    player.UsedCards = {4};
    player.AddResourceToCard(5, EResourceType::Animal, 2);
    // 14 is the upper end that MakeLiveDataSet gives oxygen, which the maximum check below relies
    // on.
    game.OxygenLevel->SetValue(14, false);
    game.BoardData->GetGridElementByID(10)->PlaceTile(std::make_unique<QV_GridTileData>(EGridTileType::City, 2));
    game.BoardData->DawnCity->PlaceTile(std::make_unique<QV_GridTileData>(EGridTileType::City, 2));

    EXPECT_EQ(state.GetPlayersLocalIDs(), (std::vector<int>{1, 2}));
    EXPECT_EQ(state.GetBoardType(), EBoardType::Vantis);
    EXPECT_EQ(state.GetTagQuantity(2, ETagType::Science), 2);
    EXPECT_EQ(state.GetWildTagQuantity(2), 1);
    EXPECT_EQ(state.GetTemporaryNumberOfWildTagsRemaining(2), 1);
    // The temporary count is separate from the bank: it can be set to 0, and the reset brings it
    // back to the bank's 1.
    state.SetTemporaryNumberOfWildTagsRemaining(2, 0);
    EXPECT_EQ(state.GetTemporaryNumberOfWildTagsRemaining(2), 0);
    state.ResetTemporaryNumberOfWildTagsRemaining(2);
    EXPECT_EQ(state.GetTemporaryNumberOfWildTagsRemaining(2), 1);
    EXPECT_EQ(state.GetResourceQuantity(2, EResourceType::Plant, true), 3);
    EXPECT_EQ(state.GetCardResourceQuantityOnCard(2, 5, EResourceType::Animal), 2);
    EXPECT_TRUE(state.IsCardUsed(2, 4));
    EXPECT_TRUE(state.IsGlobalParameterAtMax(EGlobalParameter::OxygenLevel));
    // Player 0 stands for no owner filter, since both cities belong to player 2. One is on slot 10
    // and the other on DawnCity, and passing true for the last argument leaves just one of them.
    EXPECT_EQ(state.CountPlacedTiles(GridTileTypeHelper::CityTileTypes(), 0, false), 2);
    EXPECT_EQ(state.CountPlacedTiles(GridTileTypeHelper::CityTileTypes(), 2, true), 1);
    EXPECT_EQ(state.CountPlacedTiles(GridTileTypeHelper::CityTileTypes(), 1, false), 0);
    EXPECT_TRUE(state.HasAvailableSlotNear(1, EGridTileType::City, 0));
    EXPECT_FALSE(state.HasAvailableSlotNear(2, EGridTileType::City, 0));
    EXPECT_EQ(state.GetAILevel(1), EAILevel::Medium);
    EXPECT_EQ(state.GetNewProjectBuyoutPrice(1), -1);
    EXPECT_NE(state.GetAIDynamicValues(1), nullptr);
    EXPECT_EQ(state.GetVovavedavuroRating(3), 0);  // no such seat
}

}  // namespace
