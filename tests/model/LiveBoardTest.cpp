// Board slots and the hex board: range walks, availability and the placement rules on a small board.
#include <gtest/gtest.h>

#include "model/CopyOf.h"
#include "model/QV_GameBoardData.h"
#include "tests/model/LiveStateTestUtil.h"

namespace {

// A null slot becomes -1, so a missing id shows up in the result; the order is kept, so
// comparisons check the order of the slots as well.
std::vector<int> Ids(const QV_GameBoardData::Slots& slots)
{
    std::vector<int> ids;
    for (const QV_GridSlotTileData* slot : slots) ids.push_back(slot ? slot->TileID() : -1);
    return ids;
}

void Place(QV_GameBoardData& board, int id, EGridTileType type, int owner)
{
    board.GetGridElementByID(id)->PlaceTile(std::make_unique<QV_GridTileData>(type, owner));
}

// The grid has 19 slots with ids 1 to 19 in rows of 3, 4, 5, 4 and 3, so slot 10 is the centre;
// six more slots, among them 20, 22 and 25, lie off it. `grid` is declared first because `board`
// is built from it.
struct SmallBoard : ::testing::Test {
    std::shared_ptr<HexagonalGridDataSet> grid = MakeSmallGrid();
    QV_GameBoardData board{*grid};
};

TEST(LiveSlot, KindsOwnersAndNames)
{
    HexagonalGridTileInfo info;
    info.TileID = 7;
    info.Bonuses = {EBonusType::Steel, EBonusType::Steel, EBonusType::Cost};
    info.CostValue = 6;
    QV_GridSlotTileData slot(info);
    slot.PlaceTile(std::make_unique<QV_GridTileData>(EGridTileType::City, 1));
    EXPECT_TRUE(slot.IsOfType(EGridTileType::City));
    EXPECT_FALSE(slot.IsOfType(EGridTileType::Normal));
    EXPECT_TRUE(slot.IsPlacementOfType(EGridTileType::City));
    EXPECT_FALSE(slot.IsAvailableForPlayer(1));
    slot.RemoveTile();
    EXPECT_TRUE(slot.IsOfType(EGridTileType::Normal));
    EXPECT_TRUE(slot.IsAvailableForAnyone());

    // A reservation is a placed tile too, yet it leaves the slot open to its owner and still
    // counts as land.
    slot.PlaceTile(std::make_unique<QV_GridTileData>(EGridTileType::ReservedForPlayer, 2));
    EXPECT_TRUE(slot.IsAvailableForPlayer(2));
    EXPECT_FALSE(slot.IsAvailableForPlayer(1));
    EXPECT_TRUE(slot.IsReservedForPlayer(2));
    EXPECT_TRUE(slot.IsOwned(2));
    EXPECT_TRUE(slot.IsOfType(GridTileTypeHelper::LandSlotTypes()));

    slot.RemoveTile();
    slot.PlaceTile(std::make_unique<QV_GridTileData>(EGridTileType::Ocean, 3));
    // An ocean has no owner even if its tile carries a player id.
    EXPECT_FALSE(slot.IsOwned(3));

    // Steel is counted by its two entries; Cost takes CostValue, 6, instead of its single entry.
    EXPECT_EQ(slot.GetPlacementBonusesCounts(),
              (std::map<EBonusType, int>{{EBonusType::Steel, 2}, {EBonusType::Cost, 6}}));

    HexagonalGridTileInfo named;
    named.LocationName = EGridTileLocationName::ZarkunMons;
    QV_GridSlotTileData zarkun(named);
    // Asked for one name, VolcanicArea also covers ZarkunMons; the overload taking a list does not
    // widen the name this way.
    EXPECT_TRUE(zarkun.IsNamed(EGridTileLocationName::VolcanicArea));
    EXPECT_FALSE(zarkun.IsNamed(std::vector<EGridTileLocationName>{EGridTileLocationName::VolcanicArea}));
    named.LocationName = EGridTileLocationName::VeyricCity;
    QV_GridSlotTileData veyric(named);
    EXPECT_FALSE(veyric.IsNamed(EGridTileLocationName::VolcanicArea));
    EXPECT_TRUE(veyric.IsOnKethra());
    EXPECT_TRUE(veyric.RequireZoom());
    EXPECT_TRUE(veyric.IsReservedForGame());
}

TEST(LiveSlot, CopyOwnsItsRecordsAndIsNotEqualToItsSource)
{
    HexagonalGridTileInfo info;
    info.Bonuses = {EBonusType::Plant};
    QV_GridSlotTileData slot(info);
    slot.PlaceTile(std::make_unique<QV_GridTileData>(EGridTileType::Greenery, 1));
    std::unique_ptr<QV_GridSlotTileData> copy = CopyOf(&slot);
    EXPECT_TRUE(slot.Equals(slot));
    // Equality is identity here: the copy has the same content at this point and still differs
    // from its source.
    EXPECT_FALSE(copy->Equals(slot));
    copy->Infos->Bonuses.push_back(EBonusType::Card);
    copy->PlacedTile()->OwnerID = 2;
    EXPECT_NE(copy->BonusTileToolTip, slot.BonusTileToolTip);
    EXPECT_EQ(slot.Infos->Bonuses.size(), 1u);
    EXPECT_EQ(slot.PlacedTile()->OwnerID, 1);
    EXPECT_EQ(copy->ToString(), "Tile 0 (None) : Greenery(2)");
}

TEST_F(SmallBoard, SlotsOffPlanetSlotsAndRangeWalks)
{
    ASSERT_EQ(board.AllTileSlots().size(), 25u);
    // Off-planet slots are found by id like grid slots, but have no neighbours, so a range walk
    // from 22 is empty.
    EXPECT_EQ(board.GetGridElementByID(22), board.Didazedivav.get());
    EXPECT_EQ(board.GetGridElementByLocationName(EGridTileLocationName::DawnCity)->TileID(), 25);
    EXPECT_TRUE(board.GetTileSlotsInRange(22, 1, false).empty());
    EXPECT_EQ(Ids(board.GetTileSlotsInRange(10, 1, true)), (std::vector<int>{5, 6, 9, 10, 11, 14, 15}));
    EXPECT_EQ(board.GetTileSlotsInRange(10, 2, false).size(), 18u);
    EXPECT_EQ(Ids(board.GetTileSlotsInRange(1, 1, false)), (std::vector<int>{2, 4, 5}));
    EXPECT_TRUE(board.GetTileSlotsInRange(99, 1, false).empty());
    // An unknown id keeps its place as a null entry, so the result lines up with the ids asked
    // for; callers must check each entry.
    EXPECT_EQ(Ids(board.GetGridElementsByID({3, 99})), (std::vector<int>{3, -1}));
    EXPECT_FALSE(board.GetGridPositionByID(99).has_value());

    // The start need not be among the ids: the way from 1 over 2 to 3 needs just 2 and 3.
    EXPECT_TRUE(board.AreTilesConnected(1, 3, {2, 3}));
    EXPECT_FALSE(board.AreTilesConnected(1, 3, {2}));  // the finish must be among the ids
    EXPECT_FALSE(board.AreTilesConnected(1, 8, {2, 3}));
    EXPECT_TRUE(board.AreTilesConnected(1, 8, {4, 8}));
}

TEST_F(SmallBoard, AvailabilityAndPlacedTiles)
{
    const std::vector<int> available = Ids(board.GetAvailableSlots(1));
    EXPECT_EQ(std::count(available.begin(), available.end(), 19), 0);
    EXPECT_EQ(Ids(board.GetNamedSlots(1, EGridTileLocationName::VeyricCity)), (std::vector<int>{19}));
    EXPECT_EQ(board.GetAvailableLandSlots(1).size(), 16u);  // 19 - 2 oceans - Veyric
    // With no tile of its own yet, the player may put greenery on any free land; once city 10
    // stands below, the list shrinks to that city's six neighbours.
    EXPECT_EQ(board.GetAvailableGreenerySlots(1).size(), 16u);
    EXPECT_EQ(Ids(board.GetAvailableOceanSlots(false)), (std::vector<int>{1, 2}));
    EXPECT_EQ(Ids(board.GetAvailableMiningRightsSlots(1)), (std::vector<int>{4, 12, 13}));

    Place(board, 1, EGridTileType::Ocean, -1);
    Place(board, 10, EGridTileType::City, 1);
    Place(board, 8, EGridTileType::ReservedForPlayer, 2);
    EXPECT_EQ(Ids(board.GetTakenOceanSlots()), (std::vector<int>{1}));
    EXPECT_EQ(Ids(board.GetPlacedTiles(2)), (std::vector<int>{8}));  // the placeholder counts as the player's
    EXPECT_TRUE(board.GetPlacedTiles(2, GridTileTypeHelper::LandSlotTypes()).empty());
    EXPECT_EQ(Ids(board.GetPlacedTiles(EGridTileType::City, 1)), (std::vector<int>{10}));
    // The ocean's owner is -1, and a tile that is not player 1's own counts as an opponent's here.
    EXPECT_EQ(Ids(board.GetOpponentsTilesInRange(5, EGridTileType::Ocean, 1, 1, false)), (std::vector<int>{1}));
    EXPECT_EQ(Ids(board.GetOwnedTilesInRange(9, 1, 1, false, {})), (std::vector<int>{10}));

    // Greenery next to the player's city; the reserved slot is available to its owner only.
    EXPECT_EQ(Ids(board.GetAvailableGreenerySlots(1)), (std::vector<int>{5, 6, 9, 11, 14, 15}));
    EXPECT_FALSE(board.GetGridElementByID(8)->IsAvailableForPlayer(1));
    const std::vector<int> forTwo = Ids(board.GetAvailableLandSlots(2));
    EXPECT_EQ(std::count(forTwo.begin(), forTwo.end(), 8), 1);
    // Slots next to the reserved slot, the slot holding it taken out.
    EXPECT_EQ(Ids(board.GetAvailableOrdaluneSlots(2)), (std::vector<int>{4, 9, 13}));
}

TEST_F(SmallBoard, PlacementRulesServeTheirQueries)
{
    // City 10 touches 5, 6, 9, 11, 14 and 15; city 16 touches 11, 12, 15 and 19; greenery 13
    // touches 8, 9, 14 and 17; ocean 2 touches 1, 3, 5 and 6. The expected lists below follow from
    // these sets.
    Place(board, 10, EGridTileType::City, 1);
    Place(board, 16, EGridTileType::City, 2);
    Place(board, 2, EGridTileType::Ocean, -1);
    Place(board, 13, EGridTileType::Greenery, 2);
    using R = ETilePlacementRules;
    struct Case {
        R rule;
        int player;
        std::vector<int> expected;
    };
    // 11 and 15 are in both city sets. CityRules drops every slot beside a city, while
    // NoAdjacentTilesRules also drops 3 beside the ocean and 8 and 17 beside the greenery. The
    // water rule leaves out 1, an ocean slot. Mining loses 13 to the greenery, and for player 2
    // keeps 12, which lies beside city 16. Veyric's 19 is offered although it touches that city,
    // so its rule does not ask about neighbouring cities.
    const std::vector<Case> cases = {
        {R::AdjacentToTwoCities, 1, {11, 15}},
        {R::AdjacentToGreenery, 1, {8, 9, 14, 17}},
        {R::AdjacentToWater, 1, {3, 5, 6}},
        {R::CityRules, 1, {3, 4, 7, 8, 17, 18}},
        {R::NoAdjacentTilesRules, 1, {4, 7, 18}},
        {R::MiningAreaAdjacentToYouRules, 2, {12}},
        {R::MiningAreaRules, 1, {4, 12}},
        {R::OceanRules, 1, {1}},
        {R::VeyricCityRule, 1, {19}},
        {R::LavaFlowsRule, 1, {17}},
        {R::FerrathRule, 1, {20}},
        {R::DidazedivavRule, 1, {22}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Ids(board.GetAvailableSlotsByRule(c.rule, c.player, EGridTileType::City)), c.expected)
            << EnumName(c.rule);
    }
}

TEST(LiveGridAsset, ResizingKeepsOnlyOddSizesAndTheTilesInside)
{
    auto grid = MakeSmallGrid();
    // The size is the length of the middle row, so it has to be odd: 8 is not kept, and 5 means 3
    // + 4 + 5 + 4 + 3 = 19 tiles.
    ChangeGridSize(*grid, 8);
    ChangeGridSize(*grid, 5);
    EXPECT_EQ(grid->GridTiles.size(), 19u);
    ChangeGridSize(*grid, 3);
    EXPECT_EQ(grid->GridSize, 3);
    ASSERT_EQ(grid->GridTiles.size(), 7u);
    // Seven tiles stay: 5, 6, 9, 10, 11, 14 and 15, so the old centre, 10, is at index 3.
    EXPECT_EQ(grid->GridTiles[3].TileID, 10);
}

TEST_F(SmallBoard, CopyAnswersFromItsOwnSlots)
{
    Place(board, 10, EGridTileType::City, 1);
    std::unique_ptr<QV_GameBoardData> copy = CopyOf(&board);
    ASSERT_EQ(copy->AllTileSlots().size(), board.AllTileSlots().size());
    EXPECT_NE(copy->GetGridElementByID(10), board.GetGridElementByID(10));
    EXPECT_NE(copy->DawnCity, board.DawnCity);
    Place(*copy, 12, EGridTileType::City, 2);
    // The neighbour counts of each board come from its own grid.
    EXPECT_EQ(Ids(copy->GetAvailableLandSlotsNear(1, 2, GridTileTypeHelper::CityTileTypes())), (std::vector<int>{11}));
    EXPECT_TRUE(board.GetAvailableLandSlotsNear(1, 2, GridTileTypeHelper::CityTileTypes()).empty());
    EXPECT_FALSE(board.GetGridElementByID(12)->HasPlacedTile());
    copy->GetGridElementByID(10)->RemoveTile();
    EXPECT_TRUE(board.GetGridElementByID(10)->HasPlacedTile());
}

TEST_F(SmallBoard, ACopyOfABoardWhoseNeighboursWereAskedAnswersFromItsOwnSlots)
{
    // The source has found the neighbours of a slot in the middle and of an off-planet slot before it is copied.
    EXPECT_EQ(Ids(board.GetTileSlotsInRange(10, 1, false)), (std::vector<int>{5, 6, 9, 11, 14, 15}));
    EXPECT_TRUE(board.GetTileSlotsInRange(22, 1, false).empty());
    std::unique_ptr<QV_GameBoardData> copy = CopyOf(&board);
    Place(*copy, 11, EGridTileType::City, 2);
    const QV_GameBoardData::Slots next = copy->GetTileSlotsInRange(10, 1, false);
    EXPECT_EQ(Ids(next), (std::vector<int>{5, 6, 9, 11, 14, 15}));
    // Equal ids prove little, since the source's slots have the same ids; comparing pointers shows
    // that the neighbours belong to the copy.
    for (QV_GridSlotTileData* slot : next) EXPECT_EQ(slot, copy->GetGridElementByID(slot->TileID()));
    EXPECT_TRUE(copy->GetTileSlotsInRange(22, 1, false).empty());
    EXPECT_EQ(copy->GetOwnedTilesInRange(10, 2, 1, false, {}).size(), 1u);
    EXPECT_TRUE(board.GetOwnedTilesInRange(10, 2, 1, false, {}).empty());
}

TEST_F(SmallBoard, ABoardWrittenOverAgainAndAgainAnswersAsItsLatestSource)
{
    // A spare board, its neighbours found, written over in place by the board as it changes.
    std::unique_ptr<QV_GameBoardData> spare = CopyOf(&board);
    EXPECT_EQ(Ids(spare->GetTileSlotsInRange(5, 1, false)), Ids(board.GetTileSlotsInRange(5, 1, false)));
    Place(board, 11, EGridTileType::City, 2);
    spare->AssignCopyOf(board);
    EXPECT_EQ(spare->GetOwnedTilesInRange(10, 2, 1, false, {}).size(), 1u);
    for (QV_GridSlotTileData* slot : spare->GetTileSlotsInRange(10, 1, false))
        EXPECT_EQ(slot, spare->GetGridElementByID(slot->TileID()));
    board.GetGridElementByID(11)->RemoveTile();
    // The second write has to take the tile away again: a write that just added tiles would leave
    // player 2's city on 11.
    spare->AssignCopyOf(board);
    EXPECT_TRUE(spare->GetOwnedTilesInRange(10, 2, 1, false, {}).empty());

    // Written over by a board of a smaller grid, it holds that board's slots and their neighbours.
    auto smallGrid = MakeSmallGrid();
    ChangeGridSize(*smallGrid, 3);
    const QV_GameBoardData smaller{*smallGrid};
    spare->AssignCopyOf(smaller);
    EXPECT_EQ(Ids(spare->AllTileSlots()), Ids(smaller.AllTileSlots()));
    EXPECT_EQ(Ids(spare->GetTileSlotsInRange(5, 1, false)), Ids(smaller.GetTileSlotsInRange(5, 1, false)));
    // In the smaller grid slot 5 keeps neighbours 6, 9 and 10 and loses 1, 2 and 4, so neighbours
    // remembered from the larger grid would differ.
    EXPECT_NE(Ids(spare->GetTileSlotsInRange(5, 1, false)), Ids(board.GetTileSlotsInRange(5, 1, false)));
    for (QV_GridSlotTileData* slot : spare->AllTileSlots()) {
        EXPECT_EQ(slot, spare->GetGridElementByID(slot->TileID()));
        EXPECT_NE(slot, smaller.GetGridElementByID(slot->TileID()));
    }
}

TEST_F(SmallBoard, NeighboursAskedBeforeACopyIsAssignedComeFromTheNewSlots)
{
    // Asked once, the neighbours are kept; a copy assigned over the board must not answer from the old slots.
    EXPECT_EQ(Ids(board.GetTileSlotsInRange(10, 1, false)), (std::vector<int>{5, 6, 9, 11, 14, 15}));
    std::unique_ptr<QV_GameBoardData> other = CopyOf(&board);
    Place(*other, 11, EGridTileType::City, 2);
    // Held elsewhere, the board's slots are replaced by new ones when the copy is assigned.
    QV_GridSlotTileData* const before = board.GetGridElementByID(10);
    // `kept` shares ownership of the old slots and keeps them alive, so no new slot can be given
    // the address in `before` and the last check means something.
    std::vector<std::shared_ptr<QV_GridSlotTileData>> kept(board.GridData->Grid.begin(), board.GridData->Grid.end());
    board.AssignCopyOf(*other);
    const QV_GameBoardData::Slots next = board.GetTileSlotsInRange(10, 1, false);
    EXPECT_EQ(Ids(next), (std::vector<int>{5, 6, 9, 11, 14, 15}));
    for (QV_GridSlotTileData* slot : next) EXPECT_EQ(slot, board.GetGridElementByID(slot->TileID()));
    EXPECT_TRUE(board.GetGridElementByID(11)->HasPlacedTile());
    EXPECT_EQ(board.GetOwnedTilesInRange(10, 2, 1, false, {}).size(), 1u);
    EXPECT_NE(before, board.GetGridElementByID(10));
}

}  // namespace

TEST(LiveGridAsset, SlotsAreFoundByIdWhetherTheIdsAreCloseOrFarApart)
{
    // Ids become 5 + (id - 1) * step: 5 to 23 for step 1, and 5 to 1800005 for step 100000, so the
    // lookup has to work for a tight range and a very sparse one.
    for (const int step : {1, 100000}) {
        auto grid = MakeSmallGrid();
        for (HexagonalGridTileInfo& info : grid->GridTiles) info.TileID = 5 + (info.TileID - 1) * step;
        // Two slots with one id: the first in the list is the one found.
        grid->GridTiles[3].TileID = grid->GridTiles[2].TileID;
        QV_GameBoardData board(*grid);
        const QV_GridSlotTileData* first = nullptr;
        for (const QV_GridSlotTileData* slot : board.AllTileSlots()) {
            if (!first && slot->TileID() == grid->GridTiles[2].TileID) first = slot;
            const QV_GridSlotTileData* found = board.GetGridElementByID(slot->TileID());
            ASSERT_NE(found, nullptr) << step;
            // Ids are compared, not pointers, because the second slot with the shared id finds the
            // first one.
            EXPECT_EQ(found->TileID(), slot->TileID()) << step;
        }
        EXPECT_EQ(board.GetGridElementByID(grid->GridTiles[2].TileID), first) << step;
        // 4 lies just below the lowest id, 5 + 3 * step (8 or 300005) is the id GridTiles[3] gave
        // up, and 1 << 30 lies far above the highest; each must give null, not a neighbouring
        // entry.
        EXPECT_EQ(board.GetGridElementByID(4), nullptr) << step;
        EXPECT_EQ(board.GetGridElementByID(5 + 3 * step), nullptr) << step;
        EXPECT_EQ(board.GetGridElementByID(1 << 30), nullptr) << step;
    }
}
