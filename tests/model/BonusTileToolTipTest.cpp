// A slot's bonus preview: equal gains merge, a gain of 0 adds nothing, and the lines sort with the player to
// play first, then by kind, production before stock and the tile's own victory point last.
#include <gtest/gtest.h>

#include "model/QV_GridSlotTileData.h"
#include "model/QV_PlayerResourceDataBank.h"

namespace {

// The tooltip stores each kind as a plain integer of EAllResourceType, so the expected lines are
// written in the same form.
constexpr std::int32_t kPlant = static_cast<std::int32_t>(EAllResourceType::Plant);
constexpr std::int32_t kMoney = static_cast<std::int32_t>(EAllResourceType::MegaCredit);
constexpr std::int32_t kPoint = static_cast<std::int32_t>(EAllResourceType::VictoryPoint);
constexpr std::int32_t kOcean = static_cast<std::int32_t>(EAllResourceType::WaterTile);
constexpr std::int32_t kRating = static_cast<std::int32_t>(EAllResourceType::TerraformRating);

TEST(BonusTileToolTip, EqualGainsMergeAndAGainOfNothingAddsNoLine)
{
    BonusTileToolTip tip;
    tip.AddBonusTileToolTip(kPlant, 0, 1, false, false);
    EXPECT_TRUE(tip.Lines.empty());
    EXPECT_FALSE(tip.needDisplay);

    tip.AddBonusTileToolTip(kPlant, 2, 1, false, false);
    // The overload for EResourceType has to translate to the same kind as kPlant; otherwise the
    // two gains would stand as separate lines instead of merging to 2 + 1 = 3.
    tip.AddBonusTileToolTip(EResourceType::Plant, 1, 1, false, false);
    ASSERT_EQ(tip.Lines.size(), 1u);
    EXPECT_EQ(tip.Lines[0].Value, 3);
    EXPECT_TRUE(tip.needDisplay);

    tip.AddBonusTileToolTip(EBonusType::Plant, 1, 1, true, false);  // production is its own line
    tip.AddBonusTileToolTip(kPlant, -3, 1, false, false);           // a loss can bring a line to 0; it stays
    ASSERT_EQ(tip.Lines.size(), 2u);
    // 3 - 3 leaves a line showing 0. A zero gain is refused when it arrives, but an existing line
    // is not removed when its sum reaches 0.
    EXPECT_EQ(tip.Lines[0].Value, 0);
}

// One row describes both a gain to add and the line expected after sorting.
struct Gain {
    std::int32_t type;
    int player;
    bool production;
    bool tilePoint;
};

TEST(BonusTileToolTip, LinesSortThePlayerToPlayFirstThenByKindAndFlags)
{
    struct Case {
        const char* name;
        int current;
        std::vector<Gain> added;
        std::vector<Gain> sorted;
    };
    // Each row varies one sort key while the others stay equal, and the gains go in out of order.
    // In the last row the ocean tile has no rank and so comes before money, plants and rating.
    const std::vector<Case> cases = {
        {"player 2 to play",
         2,
         {{kPlant, 1, false, false}, {kPlant, 3, false, false}, {kPlant, 2, false, false}},
         {{kPlant, 2, false, false}, {kPlant, 1, false, false}, {kPlant, 3, false, false}}},
        {"production first",
         1,
         {{kPlant, 1, false, false}, {kPlant, 1, true, false}},
         {{kPlant, 1, true, false}, {kPlant, 1, false, false}}},
        {"tile's point last",
         1,
         {{kPoint, 1, false, true}, {kPoint, 1, false, false}},
         {{kPoint, 1, false, false}, {kPoint, 1, false, true}}},
        {"kinds by rank, unranked first",
         1,
         {{kRating, 1, false, false}, {kPlant, 1, false, false}, {kMoney, 1, false, false}, {kOcean, 1, false, false}},
         {{kOcean, 1, false, false}, {kMoney, 1, false, false}, {kPlant, 1, false, false}, {kRating, 1, false, false}}},
    };
    for (const Case& c : cases) {
        BonusTileToolTip tip;
        // The value is 1 for each gain, and no two gains of a case share kind, player and flags,
        // so nothing merges and each gain keeps a line of its own.
        for (const Gain& g : c.added) tip.AddBonusTileToolTip(g.type, 1, g.player, g.production, g.tilePoint);
        tip.Sort(c.current);
        // Stops the test on a size mismatch, since the loop below indexes both lists.
        ASSERT_EQ(tip.Lines.size(), c.sorted.size()) << c.name;
        for (std::size_t i = 0; i < c.sorted.size(); ++i) {
            EXPECT_EQ(tip.Lines[i].Type, c.sorted[i].type) << c.name << " line " << i;
            EXPECT_EQ(tip.Lines[i].PlayerID, c.sorted[i].player) << c.name << " line " << i;
            EXPECT_EQ(tip.Lines[i].IsProduction, c.sorted[i].production) << c.name << " line " << i;
            EXPECT_EQ(tip.Lines[i].IsPlacementVictoryPoint, c.sorted[i].tilePoint) << c.name << " line " << i;
        }
    }
}

}  // namespace
