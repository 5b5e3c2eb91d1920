/*
 * Plays the final conversion of plants into greeneries on a running two-seat game and reads the
 * outcome from the board. The fixture puts a single phase into the root state machine, picks two
 * slots, and plays the seat's conversion action through an event player. One test follows a paid
 * conversion in the right phase; the other shows that a wrong phase or too few plants leaves board
 * and plants unchanged.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "actions/GameActionEventPlayer.h"
#include "actions/LastPlantConversionPlayerAction.h"
#include "flow/GameFlow.h"
#include "flow/QV_StateMachine.h"
#include "model/QV_GameBoardData.h"
#include "model/QV_GlobalParameterGameData.h"
#include "model/QV_GridSlotTileData.h"
#include "model/QV_PlayerResourceDataBank.h"
#include "tests/flow/RunningGameFixture.h"

namespace {

// A running game whose root machine stands in the given phase.
struct GameInPhase {
    explicit GameInPhase(EPhase phase) : Game(std::vector<SeatSpec>{{}, {}})
    {
        Game.Start();
        auto current = std::make_shared<QV_Phase>();
        current->m_PhaseID = phase;
        Root->States.push_back(current);
        // The phase has to be in Root before the flow is initialised with it. Root keeps the
        // machine alive, since the flow receives a bare pointer.
        Game.Game.GetGameFlow()->Initialize(Game.Game, Root.get());
        Player = std::make_unique<GameActionEventPlayer>(&Game.Game.ActionContext(), Game.Game.GetGameData());
    }
    // Two slots where the seat may place its greeneries one after the other.
    std::vector<int> ChosenTiles(int player)
    {
        QV_GameBoardData& board = *Game.Game.GetGameData()->BoardData;
        std::vector<QV_GridSlotTileData*> first = board.GetAvailableGreenerySlots(player);
        if (first.empty()) return {};
        // The first greenery is placed only for the second query, as it can change which slots are
        // available. It is removed again, so the board is left as it was found.
        first.front()->PlaceTile(std::make_unique<QV_GridTileData>(EGridTileType::Greenery, player));
        std::vector<QV_GridSlotTileData*> second = board.GetAvailableGreenerySlots(player);
        first.front()->RemoveTile();
        if (second.empty()) return {};
        // The order counts: the second slot was found with the first one occupied. An empty result
        // means that no such pair exists.
        return {first.front()->TileID(), second.front()->TileID()};
    }
    // Plays the seat's final conversion of the tiles; false when the event player never called back.
    bool Convert(int player, const std::vector<int>& tiles)
    {
        GameActionEventPtr root = Game.Seat(player)->CreateLastPlantConversionAction(tiles);
        // False also covers a seat that offers no action for these tiles.
        if (!root) return false;
        bool done = false;
        Player->PlayAll(root, [&] { done = true; });
        return done;
    }
    int Plants(int player) { return Game.Board(player)->ResourceBank->Plant()->Quantity(); }
    int Oxygen() { return Game.Game.GetGameData()->GetGlobalParameterData(EGlobalParameter::OxygenLevel)->Value; }

    FlowRunningGame Game;
    std::shared_ptr<QV_StateMachine> Root = std::make_shared<QV_StateMachine>();
    // Declared last and so destroyed first, because it holds pointers into Game.
    std::unique_ptr<GameActionEventPlayer> Player;
};

}  // namespace

TEST(FinalPlantConversion, EachChosenTileBecomesAGreeneryOfTheSeatWithoutRaisingTheOxygen)
{
    GameInPhase game(EPhase::FinalPlantConversion);
    // 20 - 2 * 8 leaves the 4 plants checked at the end.
    game.Game.Board(1)->ResourceBank->Plant()->SetQuantityValue(20, false);  // two conversions of 8
    const std::vector<int> tiles = game.ChosenTiles(1);
    ASSERT_EQ(tiles.size(), 2u);
    // Both values are taken after the slots were tried out, so only the conversion can move them.
    const int oxygen = game.Oxygen();
    const int rating = game.Game.Board(1)->VovavedavuroRating;

    GameActionEventPtr root = game.Game.Seat(1)->CreateLastPlantConversionAction(tiles);
    ASSERT_TRUE(root);
    ASSERT_TRUE(root->TilePlacement);
    EXPECT_EQ(root->TilePlacement->TileType, static_cast<int>(EGridTileType::Greenery));
    EXPECT_EQ(root->ActionType, static_cast<int>(EActionType::ConvertResource));
    // The action is filed, so the event player finds it again by its path.
    PlayerAction* filed = PlayerAction::GetPlayerActionByPathID(*root->GameActionID, 1, game.Game.Game.GetGameData());
    ASSERT_NE(dynamic_cast<LastPlantConversionPlayerAction*>(filed), nullptr);
    // One child action for each chosen tile.
    EXPECT_EQ(filed->ChildActions().size(), 2u);

    bool done = false;
    game.Player->PlayAll(root, [&] { done = true; });
    EXPECT_TRUE(done);
    for (int tile : tiles) {
        const QV_GridSlotTileData* slot = game.Game.Game.GetGameData()->BoardData->GetGridElementByID(tile);
        ASSERT_TRUE(slot && slot->HasPlacedTile()) << tile;
        EXPECT_EQ(slot->PlacedTile()->TileType, EGridTileType::Greenery);
        EXPECT_EQ(slot->PlacedTile()->OwnerID, 1);
    }
    EXPECT_EQ(game.Plants(1), 4);
    EXPECT_EQ(game.Oxygen(), oxygen);
    EXPECT_EQ(game.Game.Board(1)->VovavedavuroRating, rating);
}

TEST(FinalPlantConversion, OutsideItsPhaseOrWithoutThePlantsNothingIsPlaced)
{
    struct Case {
        EPhase Phase;
        int Plants;
    };
    // The first case has plants enough but the wrong phase. The second has the right phase, but 12
    // plants pay for one tile (8) and not for two (16), and then not even the first is placed.
    for (const Case& c : {Case{EPhase::Action, 20}, Case{EPhase::FinalPlantConversion, 12}}) {
        SCOPED_TRACE(static_cast<int>(c.Phase));
        GameInPhase game(c.Phase);
        // Slots are picked with 20 plants in both cases and the case's own amount is set
        // afterwards, so the choice of tiles cannot depend on it.
        game.Game.Board(1)->ResourceBank->Plant()->SetQuantityValue(20, false);
        const std::vector<int> tiles = game.ChosenTiles(1);
        ASSERT_EQ(tiles.size(), 2u);
        game.Game.Board(1)->ResourceBank->Plant()->SetQuantityValue(c.Plants, false);
        // The result is ignored on purpose: a refused action and one that plays without effect are
        // both accepted, and only the board and the plants decide.
        game.Convert(1, tiles);
        for (int tile : tiles)
            EXPECT_FALSE(game.Game.Game.GetGameData()->BoardData->GetGridElementByID(tile)->HasPlacedTile()) << tile;
        EXPECT_EQ(game.Plants(1), c.Plants);
    }
}
