// The legal slots of every placement rule on the small board, and the board filters they are made of.
#include <gtest/gtest.h>

#include "actions/BoardDataUtils.h"
#include "actions/LiveEvaluationScope.h"
#include "actions/PlaceTilePlayerActions.h"
#include "actions/TilePlacementController.h"
#include "model/QV_CardAction.h"
#include "tests/actions/ActionTestUtil.h"

namespace {

using R = ETilePlacementRules;
using T = EGridTileType;
using Ids = std::vector<int>;

void ReleaseBanks(QV_GameData& data)
{
    for (auto& [id, board] : data.PlayerBoardData)
        static_cast<PlayerActionBank&>(*board->PlayerActionBank).ReleaseAllActions();
}

Ids IdsOf(const std::vector<QV_GridSlotTileData*>& slots)
{
    Ids ids;
    for (const QV_GridSlotTileData* slot : slots) ids.push_back(slot ? slot->TileID() : -1);
    return ids;
}

// The small board (ids 1..19, oceans 1 and 2, Zarkun Mons 17, Veyric City 19, steel on 4 and 12, cost 6 on 12,
// off-map slots 20..25) with: an ocean on 1, player 1's city on 10 and marker on 7, player 2's city on 13,
// greenery on 14 and Ordalune marker on 16.
struct Rules : ::testing::Test {
    ScopedActionBanks banks;
    std::shared_ptr<QV_GameDataSet> data = MakeLiveDataSet();
    TestSettings settings;
    QV_GameData game{*data, settings};
    TestGameContext context{&game, data.get(), true};
    QV_GameBoardData& board = *game.BoardData;

    void SetUp() override
    {
        Place(board, 1, T::Ocean, -1);
        Place(board, 10, T::City, 1);
        Place(board, 7, T::ReservedForPlayer, 1);
        Place(board, 13, T::City, 2);
        Place(board, 14, T::Greenery, 2);
        Place(board, 16, T::ReservedForOrdalune, 2);
    }
    void TearDown() override { ReleaseBanks(game); }
    static void Place(QV_GameBoardData& on, int id, T type, int owner)
    {
        on.GetGridElementByID(id)->PlaceTile(std::make_unique<QV_GridTileData>(type, owner));
    }
    Ids Legal(R rule, T type = T::City, int player = 1, const QV_GameData* in = nullptr)
    {
        TilePlacementController controller(player, &context, nullptr);
        return IdsOf(controller.GetTilesByRule(rule, in ? *in : game, type));
    }
    void SetMoney(int player, int amount)
    {
        game.GetPlayerBoardData(player)->ResourceBank->MegaCredits()->SetQuantityValue(amount, false);
    }
};

TEST_F(Rules, EveryRuleOnTheSmallBoard)
{
    struct Case {
        R rule;
        Ids expected;
    };
    const std::vector<Case> cases{
        {R::AllAvailableRules, {2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 15, 17, 18, 20, 21, 22, 23, 24, 25}},
        {R::CityRules, {3, 4, 7, 12, 18}},
        {R::GreeneryRules, {5, 6, 9, 11, 15}},  // 3 and 12 touch only the marker on 7
        {R::OceanRules, {2}},
        {R::AnywhereButVeyricRules, {3, 4, 5, 6, 7, 8, 9, 11, 12, 15, 17, 18}},
        {R::NoAdjacentTilesRules, {3, 7, 12}},  // markers on 7 and 16 are no neighbours
        {R::MiningAreaRules, {4, 12}},
        {R::MiningAreaAdjacentToYouRules, {}},  // no fallback; 12 touches only player 1's marker
        {R::AnywhereButWater, {3, 4, 5, 6, 7, 8, 9, 11, 12, 15, 17, 18}},
        {R::AdjacentToCity, {5, 6, 8, 9, 11, 15, 17}},
        {R::AdjacentToTwoCities, {9}},
        {R::AdjacentToGreenery, {9, 15, 17, 18}},
        {R::TavorenRule, {21}},
        {R::FerrathRule, {20}},
        {R::LavaFlowsRule, {17}},
        {R::VeyricCityRule, {19}},
        {R::DawnCityRule, {25}},
        {R::SentheMetropolisRule, {24}},
        {R::DuduzavIzurRule, {23}},
        {R::DidazedivavRule, {22}},
        {R::OrdaluneRule, {3, 5, 6, 9, 11, 12, 15}},  // the marker on 7 counts as player 1's tile here
        {R::AdjacentToWater, {4, 5}},
        {R::AdjacentToNoCity, {3, 4, 7, 12, 18}},
    };
    ASSERT_EQ(cases.size(), 23u);
    for (const Case& c : cases) EXPECT_EQ(Legal(c.rule), c.expected) << Orvo::EnumInfo<R>::GetName(c.rule);
    EXPECT_TRUE(Legal(static_cast<R>(99)).empty());
    // Player 2's own Ordalune marker is available to it, and only to it.
    EXPECT_EQ(Legal(R::AnywhereButWater, T::City, 2), (Ids{3, 4, 5, 6, 8, 9, 11, 12, 15, 16, 17, 18}));
    // A reservation placement never takes a slot held by an Ordalune marker.
    EXPECT_EQ(Legal(R::AnywhereButWater, T::ReservedForPlayer, 2), (Ids{3, 4, 5, 6, 8, 9, 11, 12, 15, 17, 18}));
}

TEST_F(Rules, FallbacksOfTheGreeneryVolcanoAndVeyricRules)
{
    // Player 2 owns tiles but no free land touches them except through 8, 9, 15, 17, 18.
    EXPECT_EQ(Legal(R::GreeneryRules, T::Greenery, 2), (Ids{8, 9, 15, 17, 18}));
    // A player without a tile may green any free land.
    settings.Players = {1, 2, 3};
    QV_GameData three{*data, settings};
    EXPECT_EQ(Legal(R::GreeneryRules, T::Greenery, 3, &three),
              (Ids{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}));
    ReleaseBanks(three);

    // The Veyric slot taken: nothing; the volcano taken: nothing.
    Place(board, 19, T::City, 2);
    Place(board, 17, T::City, 2);
    EXPECT_TRUE(Legal(R::VeyricCityRule).empty());
    EXPECT_TRUE(Legal(R::LavaFlowsRule).empty());
    // A board without volcano or Veyric slot falls back to the city rules (or any land for other tiles).
    board.GetGridElementByID(17)->RemoveTile();
    board.GetGridElementByID(17)->Infos->LocationName = EGridTileLocationName::None;
    board.GetGridElementByID(19)->RemoveTile();
    board.GetGridElementByID(19)->Infos->LocationName = EGridTileLocationName::None;
    EXPECT_EQ(Legal(R::LavaFlowsRule, T::City), Legal(R::CityRules));
    EXPECT_EQ(Legal(R::LavaFlowsRule, T::LavaFlows), Legal(R::AnywhereButWater));
    EXPECT_EQ(Legal(R::VeyricCityRule, T::City), Legal(R::CityRules));
    EXPECT_EQ(Legal(R::VeyricCityRule), (Ids{3, 4, 7, 12, 18, 19}));
}

TEST_F(Rules, NeighbourCountsUseTheBoardTheyAreGiven)
{
    std::unique_ptr<BaseData> copyData = game.Copy();
    auto& copy = static_cast<QV_GameData&>(*copyData);
    Place(*copy.BoardData, 3, T::Greenery, 1);
    Place(*copy.BoardData, 5, T::City, 2);
    EXPECT_EQ(Legal(R::AdjacentToGreenery, T::City, 1, &copy), (Ids{6, 7, 9, 15, 17, 18}));
    EXPECT_EQ(Legal(R::AdjacentToTwoCities, T::City, 1, &copy), (Ids{6, 9}));
    EXPECT_EQ(Legal(R::AdjacentToCity, T::City, 1, &copy), (Ids{4, 6, 8, 9, 11, 15, 17}));
    // The live board is unchanged and so are its answers.
    EXPECT_EQ(Legal(R::AdjacentToGreenery), (Ids{9, 15, 17, 18}));
    EXPECT_EQ(Legal(R::AdjacentToTwoCities), (Ids{9}));
}

// While the AI weighs its choices the live board's answer to a rule is kept: asked again for the same seat it is
// the same, another seat, a copy of the data changed meanwhile and the board after the scope get their own.
TEST_F(Rules, TheLiveAnswerServesOnlyTheScopeTheSeatAndTheLiveBoard)
{
    const Ids forTwo = Legal(R::AdjacentToGreenery, T::City, 2);
    {
        const LiveEvaluationScope scope(&context);
        EXPECT_EQ(Legal(R::AdjacentToGreenery), (Ids{9, 15, 17, 18}));
        EXPECT_EQ(Legal(R::AdjacentToGreenery, T::City, 2), forTwo);
        std::unique_ptr<BaseData> copyData = game.Copy();
        auto& copy = static_cast<QV_GameData&>(*copyData);
        Place(*copy.BoardData, 3, T::Greenery, 1);
        Place(*copy.BoardData, 5, T::City, 2);
        EXPECT_EQ(Legal(R::AdjacentToGreenery, T::City, 1, &copy), (Ids{6, 7, 9, 15, 17, 18}));
        EXPECT_EQ(Legal(R::AdjacentToGreenery), (Ids{9, 15, 17, 18}));

        // The same slots are found in a copy by their ids.
        std::vector<QV_GridSlotTileData*> found;
        ASSERT_TRUE(
            PlaceTilePlayerAction::SameSlotsIn(board.GetGridElementsByID({9, 15}), board, *copy.BoardData, found));
        EXPECT_EQ(found, copy.BoardData->GetGridElementsByID({9, 15}));
        EXPECT_FALSE(PlaceTilePlayerAction::SameSlotsIn({nullptr}, board, *copy.BoardData, found));
    }
    Place(board, 3, T::Greenery, 1);
    Place(board, 5, T::City, 2);
    const LiveEvaluationScope scope(&context);
    EXPECT_EQ(Legal(R::AdjacentToGreenery), (Ids{6, 7, 9, 15, 17, 18}));
}

TEST_F(Rules, CostlySlotsNeedTheMoneyUnlessReservedOrOrdalune)
{
    auto make = [&](R rule, T type) {
        AddTileAction asset;
        asset.TileType = type;
        asset.TilePlacementRules = rule;
        return CreatePlaceTilePlayerAction({1, 0, &context}, asset);
    };
    PlaceTilePlayerAction* land = make(R::AnywhereButWater, T::NaturalPreserve);
    PlaceTilePlayerAction* reserve = make(R::AnywhereButWater, T::ReservedForPlayer);
    PlaceTilePlayerAction* ordalune = make(R::OrdaluneRule, T::Capital);
    auto legal = [&](PlaceTilePlayerAction* action) {
        return IdsOf(action->Controller()->GetTilesByRule(action->TilePlacementRules(), game, action->GridTileType()));
    };
    SetMoney(1, 5);
    EXPECT_EQ(legal(land), (Ids{3, 4, 5, 6, 7, 8, 9, 11, 15, 17, 18}));
    EXPECT_EQ(legal(reserve), (Ids{3, 4, 5, 6, 7, 8, 9, 11, 12, 15, 17, 18}));
    EXPECT_EQ(legal(ordalune), (Ids{3, 5, 6, 9, 11, 12, 15}));
    // Heat counts for a player allowed to pay with it.
    game.GetPlayerBoardData(1)->PassiveValues->CanPayWithHeat = true;
    game.GetPlayerBoardData(1)->ResourceBank->Heat()->SetQuantityValue(1, false);
    EXPECT_EQ(legal(land), (Ids{3, 4, 5, 6, 7, 8, 9, 11, 12, 15, 17, 18}));
    for (PlaceTilePlayerAction* action : {land, reserve, ordalune}) Orvo::PoolManager::ReleaseAbstract(action);
}

TEST_F(Rules, BoardFilters)
{
    const BoardDataUtils::Slots all = board.AllTileSlots();
    using U = BoardDataUtils;
    // Markers: available to their owner only, and neither placed nor owned tiles.
    EXPECT_EQ(IdsOf(U::GetAvailableSlots(board.GetGridElementsByID({7, 16}), 2)), (Ids{16}));
    EXPECT_EQ(IdsOf(U::GetPlacedTiles(all)), (Ids{1, 10, 13, 14}));
    EXPECT_EQ(IdsOf(U::GetSlotsNearOwnedTile(board.GetGridElementsByID({3, 6}), 1, board, false)), (Ids{6}));
    EXPECT_EQ(IdsOf(U::GetSlotsNearOwnedTile(board.GetGridElementsByID({3, 6}), 1, board, true)), (Ids{3, 6}));
    // Oceans belong to nobody: always an opponent's.
    EXPECT_EQ(IdsOf(U::GetOpponentsPlacedTiles(all, 1)), (Ids{1, 13, 14}));
    EXPECT_EQ(IdsOf(U::GetOwnedPlacedTiles(all, std::vector<int>{1, 2})), (Ids{10, 13, 14}));
    EXPECT_EQ(IdsOf(U::GetKethraSlots(board.GetGridElementsByID({5, 20, 25}))), (Ids{5}));
    EXPECT_EQ(IdsOf(U::Not(board.GetGridElementsByID({2, 4}), board.GetGridElementsByID({1, 2, 3, 4}))), (Ids{1, 3}));
    EXPECT_EQ(IdsOf(U::GetWaterSlots(board.GetGridElementsByID({1, 2, 3}))), (Ids{1, 2}));
    EXPECT_EQ(IdsOf(U::GetWaterSlots(board.GetGridElementsByID({1, 2, 3, 20}), true)), (Ids{3, 20}));
    EXPECT_EQ(IdsOf(U::GetSlotsWithBonusPlacement(all, {EBonusType::Titanium, EBonusType::Cost})), (Ids{12, 13}));
    EXPECT_EQ(IdsOf(U::GetSlotsWithoutAdjacentTile(board.GetGridElementsByID({3, 4, 8}), board, {T::City})),
              (Ids{3, 4}));
    EXPECT_EQ(IdsOf(U::GetSlotsAdjacentToTile(all, 1, board, T::ReservedForPlayer)), (Ids{3, 6, 11, 12}));
    // Volcano names through VolcanicArea, but not through a list holding it.
    board.GetGridElementByID(3)->Infos->LocationName = EGridTileLocationName::TalmorMons;
    EXPECT_EQ(IdsOf(U::GetNamedSlots(all, EGridTileLocationName::VolcanicArea)), (Ids{3, 17}));
    EXPECT_TRUE(U::GetNamedSlots(all, std::vector<EGridTileLocationName>{EGridTileLocationName::VolcanicArea}).empty());
    // A greenery shared by two slots' neighbourhoods is listed twice.
    EXPECT_EQ(IdsOf(U::GetAdjacentPlacedTiles(board.GetGridElementsByID({9, 15}), board, {T::Greenery})),
              (Ids{14, 14}));

    EGlobalEffect effects = EGlobalEffect::None;
    U::GetGlobalEffectsFromTileType(T::MiningArea, effects);
    EXPECT_EQ(effects, EGlobalEffect::None);
    U::GetGlobalEffectsFromTileType(T::Capital, effects);
    U::GetGlobalEffectsFromTileType(T::Flooding, effects);
    EXPECT_EQ(effects, EGlobalEffect::City | EGlobalEffect::Ocean);
}

}  // namespace
