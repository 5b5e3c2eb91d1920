// The cells of the planet board and their tile effects, built offscreen without a game: placement-bonus icons,
// placed tiles, sounds, the choice of visual variants and the planet tint's fade.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>

#include "app/LocalizationInterface.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "model/HexagonalGridDataSet.h"
#include "model/QV_GameBoardData.h"
#include "ui/board/HexagonalBoard.h"
#include "ui/board/HexagonalBoardTile.h"
#include "ui/board/PlacementBonusTile.h"
#include "ui/common/kit/Icons.h"
#include "ui/board/TileRandomizer.h"
#include "ui/board/TilesTooltipList.h"
#include "ui/board/VisualTileController.h"
#include "ui/common/kit/UIDataSets.h"

namespace {
using UI::HexagonalBoardTile;

// Builds single board cells under a canvas from slot data made on the spot, then checks the icons,
// colours, texts and tooltip panels they end up with. Cells get their tint controller from the
// fixture, and tints show in its colours after frames have been stepped. The tests without the
// fixture cover the rules behind the cells: placement sounds, the least-used variant, the dam's
// turn and the tint's fade. Two of them share a seven-cell board whose id order fixes the order of
// the neighbours.
class BoardTileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Localization and the UI data sets are set up before any cell exists, since cells take
        // their colours from the data sets.
        LocalizationInterface::Init(std::make_shared<LocalizationSettings>());
        UI::UIDataSets::Initialize();
        canvas = engine::UiFactory::CreateCanvas("Board");
        tints = canvas->GetGameObject()->AddComponent<UI::VisualTileController>();
    }
    // Makes a cell from the given bonuses, cost and type, at the same cube position whatever its
    // id. Tests may therefore hold several cells at once and tell them apart by id or pointer.
    HexagonalBoardTile* Cell(int id, std::vector<EBonusType> bonuses, int cost = 0,
                             EGridTileType type = EGridTileType::Normal)
    {
        HexagonalGridTileInfo info;
        info.TileID = id;
        info.TileType = type;
        info.Bonuses = std::move(bonuses);
        info.CostValue = cost;
        slots.push_back(std::make_unique<QV_GridSlotTileData>(info));
        HexagonalBoardTile* tile = HexagonalBoardTile::Create(canvas->GetTransform(), id);
        // Assigned before Initialize, so the cell has its controller from the start; the water
        // cell's tint reaches the colours through it.
        tile->m_VisualTileController = tints;
        tile->Initialize({1.f, -1.f, 0.f}, *slots.back());
        return tile;
    }
    // Declared first, so the driver exists before SetUp creates objects and is destroyed after the
    // slots.
    engine::HeadlessDriver driver{1.0 / 60.0};
    engine::Canvas* canvas = nullptr;
    UI::VisualTileController* tints = nullptr;
    // Cells are initialized from a reference to their slot. Holding each slot by pointer keeps its
    // address fixed when the vector grows for a later cell.
    std::vector<std::unique_ptr<QV_GridSlotTileData>> slots;
};

TEST_F(BoardTileTest, ACellShowsOneIconABonusUpToThreeAndNoneBeyond)
{
    struct Case {
        std::vector<EBonusType> bonuses;
        std::size_t icons;
    };
    // The count rises with the bonuses up to three; a fourth does not cut the list to three but
    // leaves the cell with no icons.
    const Case cases[] = {{{}, 0},
                          {{EBonusType::WaterTile}, 1},
                          {{EBonusType::Plant, EBonusType::Plant}, 2},
                          {{EBonusType::Steel, EBonusType::Titanium, EBonusType::Card}, 3},
                          {{EBonusType::Plant, EBonusType::Plant, EBonusType::Plant, EBonusType::Plant}, 0}};
    int id = 1;
    for (const Case& c : cases) {
        HexagonalBoardTile* tile = Cell(id++, c.bonuses);
        // Stops the test on a wrong count, because the loop after it indexes the icons. They must
        // also keep the order of the bonuses.
        ASSERT_EQ(tile->PlacementBonusTiles().size(), c.icons) << c.bonuses.size() << " bonuses";
        for (std::size_t i = 0; i < c.icons; ++i) EXPECT_EQ(tile->PlacementBonusTiles()[i]->BonusType, c.bonuses[i]);
    }
    // A water bonus tints the planet under the cell as flooding does; the cell's name carries its cube position
    // and id.
    HexagonalBoardTile* water = Cell(9, {EBonusType::WaterTile});
    EXPECT_EQ(water->GetGameObject()->GetName(), "HexTile [1,-1,0] - ID - 9");
    // The cell's own point is the sole one given to the controller, so the tint can land nowhere
    // but at index 0.
    tints->Init({UI::HexagonalBoard::BoardPointOf(water->Position())}, canvas->GetTransform());
    driver.Step(60);
    const engine::Color flooding = UI::UIDataSets::Color("Tile/Flooding");
    EXPECT_EQ(tints->Colors()[0][2], flooding.B8());
    // Only some opacity is asked for, as the full strength of the tint is not this test's concern.
    EXPECT_GT(tints->Colors()[0][3], 0);
}

TEST_F(BoardTileTest, ANamedCellTakesItsLocationsTooltipPanelOrSaysWhatIsMissing)
{
    std::vector<std::string> errors;
    // Collects errors alone, so warnings and plain messages from building the cells do not disturb
    // the counts below.
    const auto token = engine::Debug::LogMessageReceived().Subscribe(
        [&](const std::string& text, const std::string&, engine::LogType type) {
            if (type == engine::LogType::Error) errors.push_back(text);
        });
    // Unlike Cell, this sets a location name and assigns no tint controller. The parent is the
    // canvas, which is where the tooltip list is looked for.
    auto named = [&](EGridTileLocationName location) {
        HexagonalGridTileInfo info;
        info.TileID = 30;
        info.LocationName = location;
        slots.push_back(std::make_unique<QV_GridSlotTileData>(info));
        HexagonalBoardTile* tile = HexagonalBoardTile::Create(canvas->GetTransform(), 30);
        tile->Initialize({0.f, 0.f, 0.f}, *slots.back());
        return tile;
    };
    // No list on the cells' parent.
    HexagonalBoardTile* lonely = named(EGridTileLocationName::TalmorMons);
    EXPECT_EQ(lonely->LocationTooltipPanel(), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors.back(), "TilesTooltipList is Missing");
    EXPECT_NE(lonely->LocationText(), nullptr) << "the name shows all the same";
    // A list holding the volcano's panel but none for the city.
    auto* list = canvas->GetGameObject()->AddComponent<UI::TilesTooltipList>();
    engine::GameObject* volcano = engine::GameObject::Create("VolcanoPanel");
    // The list is indexed by the location's enum value, so it is made just long enough for the
    // volcano to be its last entry.
    list->LocationsTooltips.resize(static_cast<std::size_t>(EGridTileLocationName::TalmorMons) + 1);
    list->LocationsTooltips.back() = {volcano, volcano};
    EXPECT_EQ(named(EGridTileLocationName::TalmorMons)->LocationTooltipPanel(), volcano);
    // A panel that is found logs nothing: the count stays at the one error from before the list
    // existed.
    EXPECT_EQ(errors.size(), 1u);
    // The list exists now but has no panel for this location, which gives a different message from
    // a missing list.
    EXPECT_EQ(named(EGridTileLocationName::DawnCity)->LocationTooltipPanel(), nullptr);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors.back(), "LocationsTooltips is Missing");
    // A cell without a name asks for no panel.
    EXPECT_EQ(Cell(31, {})->LocationTooltipPanel(), nullptr);
    EXPECT_EQ(errors.size(), 2u);
    // The listener writes into a local vector, so it has to go before the vector does.
    engine::Debug::LogMessageReceived().Unsubscribe(token);
}

TEST_F(BoardTileTest, ACostlyCellShowsItsCostNegated)
{
    // The cost is stored as a positive 6 and gets its minus sign in the text.
    HexagonalBoardTile* tile = Cell(1, {EBonusType::Cost}, 6);
    ASSERT_EQ(tile->PlacementBonusTiles().size(), 1u);
    const UI::PlacementBonusTile* icon = tile->PlacementBonusTiles()[0];
    EXPECT_TRUE(icon->m_TextCost->GetGameObject()->GetActiveSelf());
    EXPECT_EQ(icon->m_TextCost->GetText(), "-6");
    // Checked with an assertion that ends the test, since the next line reads through the pointer.
    ASSERT_NE(icon->m_ImgPlacementBonus->sprite, nullptr);
    EXPECT_EQ(icon->m_ImgPlacementBonus->sprite->id, UI::Icons::SpriteId(UI::Icons::CostPlateIcon))
        << "the amount is drawn over the cost's sign";
}

TEST_F(BoardTileTest, APlacedTileReplacesTheBonusesAndAReservedMarkerKeepsThem)
{
    HexagonalBoardTile* city = Cell(1, {EBonusType::Plant});
    // The colour passed in is not the one the cell takes: its main colour comes from the data
    // set's city entry, as checked below.
    city->SetAsTileType(EGridTileType::City, engine::Color{0.f, 0.6f, 0.45f, 1.f}, 2);
    EXPECT_TRUE(city->HasSpawnedObject());
    EXPECT_TRUE(city->PlacementBonusTiles().empty());
    EXPECT_EQ(city->CurrentTileType(), EGridTileType::City);
    EXPECT_EQ(city->Graphic()->Color1, UI::UIDataSets::Color("Tile/City"));

    HexagonalBoardTile* reserved = Cell(2, {EBonusType::Steel, EBonusType::Steel});
    // Read before the marker is set, so the comparison holds whatever material the cell started
    // with.
    const engine::Color before = reserved->Graphic()->Color1;
    reserved->SetAsTileType(EGridTileType::ReservedForPlayer, engine::Color::White(), -1);
    EXPECT_EQ(reserved->PlacementBonusTiles().size(), 2u);
    EXPECT_EQ(reserved->Graphic()->Color1, before) << "a marker keeps the cell's material";

    // Beyond the 61 planet cells a city keeps the cell's material.
    HexagonalBoardTile* outside = Cell(62, {});
    const engine::Color material = outside->Graphic()->Color1;
    outside->SetAsTileType(EGridTileType::City, engine::Color::White(), 1);
    EXPECT_TRUE(outside->HasSpawnedObject());
    EXPECT_EQ(outside->Graphic()->Color1, material);

    // Resetting removes the spawned object and gives back the type the slot was built with.
    city->ResetTile();
    EXPECT_FALSE(city->HasSpawnedObject());
    EXPECT_EQ(city->CurrentTileType(), EGridTileType::Normal);
}

TEST_F(BoardTileTest, HighlightingLightsTheCellAndUnhighlightingRestoresIt)
{
    HexagonalBoardTile* tile = Cell(1, {});
    // Highlighting raises the alpha to 1, so the resting value is kept here to compare with after
    // the cell is unlit.
    const float alpha = tile->Graphic()->Alpha;
    // The cell is dimmed first so that highlighting has a veil to remove; an undimmed cell would
    // pass the check below without proving it.
    tile->SetDimmed(true);
    EXPECT_TRUE(tile->Graphic()->Dimmed);
    tile->HighlightTile();
    EXPECT_TRUE(tile->IsHighlighted());
    EXPECT_TRUE(tile->Graphic()->Glow);
    EXPECT_FALSE(tile->Graphic()->Dimmed) << "a lit cell is never veiled";
    EXPECT_FLOAT_EQ(tile->Graphic()->Alpha, 1.f);
    tile->UnhighlightTile();
    EXPECT_FALSE(tile->IsHighlighted());
    EXPECT_FALSE(tile->Graphic()->Glow);
    EXPECT_FLOAT_EQ(tile->Graphic()->Alpha, alpha);
    EXPECT_EQ(tile->Graphic()->Color2, engine::Color::White()) << "no owner ring on an empty cell";
}

// The sound follows from the tile type, and for a city from the location as well: two named places
// have sounds of their own, while VeyricCity takes the ordinary city sound.
TEST(BoardTileSound, EachTileTypeHasItsPlacementSound)
{
    struct Case {
        EGridTileType type;
        EGridTileLocationName location;
        const char* sound;
    };
    const Case cases[] = {
        {EGridTileType::Ocean, EGridTileLocationName::None, "SFX_TILE_OCEANPLACEMENT"},
        {EGridTileType::City, EGridTileLocationName::FerrathSpaceHaven, "SFX_TILE_FERRATH"},
        {EGridTileType::City, EGridTileLocationName::TavorenHestrel, "SFX_TILE_TAVOREN"},
        {EGridTileType::City, EGridTileLocationName::VeyricCity, "SFX_TILE_CITYPLACEMENT"},
        {EGridTileType::Greenery, EGridTileLocationName::None, "SFX_TILE_GREENERYPLACEMENT"},
        {EGridTileType::LavaFlows, EGridTileLocationName::None, "SFX_TILE_VOLCANO"},
        {EGridTileType::ReservedForOrdalune, EGridTileLocationName::None, "SFX_TILE_RESERVED"},
        {EGridTileType::GreatDam, EGridTileLocationName::None, ""},
        {EGridTileType::Normal, EGridTileLocationName::None, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HexagonalBoardTile::TilePlacementSoundId(c.type, c.location), c.sound) << static_cast<int>(c.type);
}

// A board of seven cells: the centre (id 1) and its ring (ids 2 to 7).
std::unique_ptr<QV_GameBoardData> SmallBoard()
{
    // Ids are the row number plus one, and the three cube coordinates in each row add up to zero,
    // as they must. The order of the ring is relied on by the dam test, which reads ids 2 to 7 as
    // neighbours 0 to 5.
    HexagonalGridDataSet grid;
    grid.GridSize = 3;
    const float ring[7][3] = {{0, 0, 0}, {1, 0, -1}, {1, -1, 0}, {0, -1, 1}, {-1, 0, 1}, {-1, 1, 0}, {0, 1, -1}};
    for (int i = 0; i < 7; ++i) {
        HexagonalGridTileInfo info;
        info.TileID = i + 1;
        info.TilePosition = {ring[i][0], ring[i][1], ring[i][2]};
        grid.GridTiles.push_back(info);
    }
    return std::make_unique<QV_GameBoardData>(grid);
}

TEST(TileRandomizerTest, ATileTakesTheVariantItsNeighboursUseLeast)
{
    // Around the centre, the greenery cells 2, 3 and 4 show variants 0, 0 and 1, so variant 2 is
    // unused and must be chosen. The city on cell 5 shows variant 2 but is of another type. If it
    // counted, 1 and 2 would tie at one use each and some seeds would give 1.
    auto board = SmallBoard();
    for (int id : {2, 3, 4})
        board->GetGridElementByID(id)->PlaceTile(std::make_unique<QV_GridTileData>(EGridTileType::Greenery, 1));
    board->GetGridElementByID(5)->PlaceTile(std::make_unique<QV_GridTileData>(EGridTileType::City, 1));
    const std::map<int, int> shown{{2, 0}, {3, 0}, {4, 1}, {5, 2}};
    // Cells missing from the map report variant 0, so the lookup has an answer for any id.
    auto variantOf = [&](int id) { return shown.count(id) ? shown.at(id) : 0; };
    engine::HeadlessDriver driver;
    auto* randomizer = engine::GameObject::Create("Figure")->AddComponent<UI::TileRandomizer>();
    // The choice is drawn from a seeded generator. Twenty seeds show that a clear winner does not
    // depend on the draw.
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        randomizer->Seed(seed);
        EXPECT_EQ(randomizer->RandomizeTile(1, EGridTileType::Greenery, board.get(), variantOf), 2) << seed;
    }
    // No neighbour of the type: every variant comes up.
    std::set<int> seen;
    // With no Capital among the neighbours the variants tie at zero uses, so the draw alone
    // decides; sixty seeds are plenty for each one to turn up.
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        randomizer->Seed(seed);
        seen.insert(randomizer->RandomizeTile(1, EGridTileType::Capital, board.get(), variantOf));
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(UI::TileRandomizer::VariantCount));
    // A figure with a rotator takes a whole-degree turn at each choice; the least-used rule still holds.
    auto* leaves = engine::UiFactory::CreateRect("Leaves", randomizer->GetTransform());
    // With this set, a choice also turns the figure. The expected variant is checked again because
    // the turn must not upset it.
    randomizer->GameObjectRotator = leaves;
    std::set<float> turns;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        randomizer->Seed(seed);
        EXPECT_EQ(randomizer->RandomizeTile(1, EGridTileType::Greenery, board.get(), variantOf), 2) << seed;
        const float turn = leaves->GetLocalRotation();
        // Casting to int and back changes a number with a fraction, so equality proves a whole
        // degree; 360 itself is excluded.
        EXPECT_TRUE(turn >= 0.f && turn < 360.f && turn == static_cast<float>(static_cast<int>(turn))) << turn;
        turns.insert(turn);
    }
    // Turns may repeat between seeds, so more than ten different ones out of twenty is enough to
    // show that they vary.
    EXPECT_GT(turns.size(), 10u);
}

// The first neighbour holding an ocean, in index order, sets the turn. If there is none the result
// is empty, not a turn of 0.
TEST(GreatDamTest, TheDamFacesItsFirstOceanNeighbour)
{
    // The ring's ids 2 to 7 are the neighbours 0 to 5 of the centre.
    struct Case {
        std::vector<std::pair<int, EGridTileType>> placed;
        std::optional<float> turn;
    };
    // The turns fit 120 degrees plus 60 for each neighbour index: id 4 is neighbour 2 and gives
    // 240, id 5 is neighbour 3 and gives 300. In the second case the city on id 2 is passed over
    // and id 5 comes before id 7. Flooding does not count as ocean.
    const Case cases[] = {
        {{{4, EGridTileType::Ocean}}, 240.f},
        {{{2, EGridTileType::City}, {5, EGridTileType::Ocean}, {7, EGridTileType::Ocean}}, 300.f},
        {{{2, EGridTileType::Ocean}}, 120.f},
        {{{3, EGridTileType::Greenery}, {6, EGridTileType::Flooding}}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const Case& c : cases) {
        // A new board for each case, so tiles from the case before cannot be found as neighbours.
        auto board = SmallBoard();
        for (const auto& [id, type] : c.placed)
            board->GetGridElementByID(id)->PlaceTile(std::make_unique<QV_GridTileData>(type, -1));
        EXPECT_EQ(HexagonalBoardTile::GreatDamTurn(*board, {0.f, 0.f, 0.f}), c.turn) << c.placed.size();
    }
}

TEST(VisualTileControllerTest, TheNearestPointTakesTheTintAtTheTypesSpeed)
{
    // An empty list also gives 0, so a result of 0 does not prove that there is a point to index.
    EXPECT_EQ(UI::VisualTileController::NearestVertexTo({}, {3.f, 3.f}), 0);
    EXPECT_EQ(UI::VisualTileController::NearestVertexTo({{0.f, 0.f}, {10.f, 0.f}, {10.f, 0.f}}, {9.f, 1.f}), 1)
        << "the lowest index wins a tie";
    LocalizationInterface::Init(std::make_shared<LocalizationSettings>());
    UI::UIDataSets::Initialize();
    // Frames of a twentieth of a second, so the half-second fade lasts ten of them.
    engine::HeadlessDriver driver(0.05);
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("Board");
    auto* controller = canvas->GetGameObject()->AddComponent<UI::VisualTileController>();
    controller->Init({{0.f, 0.f}, {11.f, 0.f}}, canvas->GetTransform());
    // Greenery fades at 2 a second: half a second.
    controller->ApplyTileTypeOnBoardMesh({10.f, 1.f}, EGridTileType::Greenery);
    // Five frames are a quarter of a second, halfway through, so the fade still runs and some tint
    // already shows.
    driver.Step(5);
    EXPECT_EQ(controller->RunningFades(), 1);
    EXPECT_GT(controller->Colors()[1][3], 0);
    // Eleven frames in total, one more than the fade needs, so rounding in the summed time cannot
    // leave it unfinished.
    driver.Step(6);
    EXPECT_EQ(controller->RunningFades(), 0);
    const engine::Color tint = UI::UIDataSets::Color("Tile/Greenery");
    EXPECT_EQ(controller->Colors()[1][0], tint.R8());
    EXPECT_EQ(controller->Colors()[1][1], tint.G8());
    EXPECT_EQ(controller->Colors()[0][3], 0) << "the other point keeps its colour";
}

}  // namespace
