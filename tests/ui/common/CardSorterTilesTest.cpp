// The card sorter orders Hestrel tiles after the cards listed with them, in the direction of the cards' last sort.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/BaseCardComparer.h"
#include "model/QV_CardData.h"
#include "model/QV_CardData.h"
#include "model/QV_CardDataSet.h"
#include "ui/common/CardSorter.h"

namespace {

struct Entry {
    const QV_CardData* Card = nullptr;
    const QV_HestrelsTileData* Tile = nullptr;
};

class CardSorterTilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CardComparerFactory::Reset();
        for (int id : {12, 3, 40}) {
            auto card = std::make_shared<QV_ProjectCardData>();
            card->CardId = id;
            m_Cards.push_back(card);
        }
        for (int id : {902, 905, 901}) {
            auto tile = std::make_shared<QV_HestrelsTileData>();
            tile->CardId = id;
            m_Tiles.push_back(tile);
        }
    }
    void TearDown() override { CardComparerFactory::Reset(); }

    std::vector<Entry> Entries() const
    {
        std::vector<Entry> entries;
        for (const auto& card : m_Cards) entries.push_back({card.get(), nullptr});
        for (const auto& tile : m_Tiles) entries.push_back({nullptr, tile.get()});
        return entries;
    }
    // Sorts cards and tiles of the entries; returns the ids in the new order.
    static std::vector<int> Sort(UI::CardSorter& sorter, std::vector<Entry>& entries, ESortingMethod method,
                                 bool change)
    {
        const auto tiles = entries.begin() + 3;
        sorter.SortCardsAndHestrelsTiles(
            entries.begin(), tiles, tiles, entries.end(), method, change, [](const Entry& e) { return e.Card; },
            [](const Entry& e) { return e.Tile; });
        std::vector<int> ids;
        for (const Entry& e : entries) ids.push_back(e.Card ? e.Card->CardId : e.Tile->CardId);
        return ids;
    }

    std::vector<std::shared_ptr<QV_ProjectCardData>> m_Cards;
    std::vector<std::shared_ptr<QV_HestrelsTileData>> m_Tiles;
};

TEST_F(CardSorterTilesTest, TheTilesFollowTheCardsNumberOrderAndTurnRoundWithIt)
{
    UI::CardSorter sorter;
    std::vector<Entry> entries = Entries();
    EXPECT_EQ(Sort(sorter, entries, ESortingMethod::ID, true), (std::vector<int>{3, 12, 40, 901, 902, 905}));
    EXPECT_EQ(sorter.GetCurrentSortingMethod(), ESortingMethod::ID);
    EXPECT_LT(sorter.CompareTiles(*m_Tiles[2], *m_Tiles[0]), 0);
    // The same key again turns both round.
    EXPECT_EQ(Sort(sorter, entries, ESortingMethod::ID, true), (std::vector<int>{40, 12, 3, 905, 902, 901}));
    EXPECT_FALSE(sorter.HaveModifierPositif());
    EXPECT_GT(sorter.CompareTiles(*m_Tiles[2], *m_Tiles[0]), 0);
    // Without the flag the order stays as it is.
    EXPECT_EQ(Sort(sorter, entries, ESortingMethod::ID, false), (std::vector<int>{40, 12, 3, 905, 902, 901}));
}

TEST_F(CardSorterTilesTest, AMethodTilesHaveNoComparerForLeavesTheTilesInTheirOrder)
{
    UI::CardSorter sorter;
    std::vector<Entry> entries = Entries();
    // Cards of equal cost keep their order; tiles have no cost order and keep theirs.
    EXPECT_EQ(Sort(sorter, entries, ESortingMethod::Cost, true), (std::vector<int>{12, 3, 40, 902, 905, 901}));
    EXPECT_EQ(sorter.CompareTiles(*m_Tiles[2], *m_Tiles[0]), 0) << "tiles have no cost order";
    EXPECT_EQ(HestrelsTilesComparerFactory::GetHestrelsTileComparer(ESortingMethod::Cost), nullptr);
}

}  // namespace
