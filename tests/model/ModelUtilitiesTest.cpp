// Record copies, the hexagonal grid, the id provider and flag walks.
#include <gtest/gtest.h>

#include "model/BaseData.h"
#include "model/EnumUtility.h"
#include "model/HexagonalGrid.h"
#include "model/IDProvider.h"

namespace {

// Tests the small building blocks of the model: typed record copies, the hexagonal grid, sorted id
// lists with repair of collisions, and the walk over set bits. SlotRecord is a minimal record with
// an id, used both for the copy tests and as the grid's element. Its two subclasses exist to give
// copies whose type does not match the request. The tests share no objects, so each can be run or
// changed alone.
class SlotRecord : public BaseData {
public:
    explicit SlotRecord(int id = 0) : Id(id) {}
    int Id;
    std::unique_ptr<BaseData> Copy() const override { return std::make_unique<SlotRecord>(Id); }
};

// Copies itself as a DerivedSlot. Asking for a SlotRecord is then refused although a DerivedSlot
// is one, which shows that the type has to match exactly.
class DerivedSlot : public SlotRecord {
public:
    std::unique_ptr<BaseData> Copy() const override { return std::make_unique<DerivedSlot>(); }
};

// Inherits Copy from SlotRecord, so its copy is a plain SlotRecord and the derived part is lost.
// The typed copy must notice this and return null.
class SlicingSlot : public SlotRecord {};

}  // namespace

TEST(BaseData, TypedCopyAndName)
{
    SlotRecord slot(7);
    // The cast is needed because the Copy override in SlotRecord hides the base class's template
    // of the same name.
    auto copy = static_cast<const BaseData&>(slot).Copy<SlotRecord>();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Id, 7);
    EXPECT_NE(copy.get(), &slot);
    EXPECT_EQ(slot.ToString(), "SlotRecord");

    // A copy of another type than asked for is refused.
    DerivedSlot derived;
    EXPECT_EQ(static_cast<const BaseData&>(derived).Copy<SlotRecord>(), nullptr);
    SlicingSlot slicing;
    EXPECT_EQ(static_cast<const BaseData&>(slicing).Copy<SlicingSlot>(), nullptr);
}

TEST(HexagonalGrid, PositionsNeighborsAndCopies)
{
    HexagonalGrid<SlotRecord> grid(9);
    // Half of the width 9 without the centre: (9 - 1) / 2 = 4. Grid coordinates run from -4 to 4.
    EXPECT_EQ(grid.RoofCeilingSize, 4);
    grid.AddGridElement({4, -4, 0}, std::make_shared<SlotRecord>(1));
    EXPECT_EQ(grid.GetElementAtGridPosition({4, -4, 0})->Id, 1);
    // 5 lies past the limit of 4, and the lookup gives null instead of reading outside the array.
    EXPECT_EQ(grid.GetElementAtGridPosition({5, -5, 0}), nullptr);
    EXPECT_TRUE(grid.IsThereElementAtGridPosition({4, -4, 0}));
    // Array positions are grid positions plus 4 on each axis, so (4, -4, 0) is found at (8, 0, 4).
    EXPECT_TRUE(grid.IsThereElementAtArrayPosition({8, 0, 4}));
    EXPECT_FALSE(grid.IsThereElementAtGridPosition({0, 0, 0}));

    grid.AddGridElement({0, 0, 0}, std::make_shared<SlotRecord>(2));
    // Adding to an occupied position replaces the element, so the record with id 3 is the one
    // found.
    grid.AddGridElement({0, 0, 0}, std::make_shared<SlotRecord>(3));
    EXPECT_EQ(grid.GetElementAtGridPosition({0, 0, 0})->Id, 3);

    const HexVector3 p{1, -2, 1};
    EXPECT_EQ(grid.ConvertArrayPositionToGridPosition(grid.ConvertGridPositionToArrayPosition(p)), p);

    // Around the corner (4, -4, 0): entries 0, 1 and 5 fall outside; fill the three inside ones but one.
    grid.AddGridElement({3, -4, 1}, std::make_shared<SlotRecord>(12));  // entry 3
    grid.AddGridElement({3, -3, 0}, std::make_shared<SlotRecord>(14));  // entry 4
    const auto neighbors = grid.GetNeighbors({4, -4, 0});
    // The result keeps six entries even at a corner. An entry's index tells its direction, so gaps
    // stay in place as null.
    ASSERT_EQ(neighbors.size(), 6u);
    EXPECT_EQ(neighbors[0], nullptr);
    EXPECT_EQ(neighbors[1], nullptr);
    // Entry 2 is the neighbour inside the grid that was left unfilled. It reads as null just like
    // the ones outside.
    EXPECT_EQ(neighbors[2], nullptr);
    EXPECT_EQ(neighbors[3]->Id, 12);
    EXPECT_EQ(neighbors[4]->Id, 14);
    EXPECT_EQ(neighbors[5], nullptr);

    auto copy = grid.Copy();
    auto original = grid.GetElementAtGridPosition({3, -3, 0});
    auto copied = copy->GetElementAtGridPosition({3, -3, 0});
    ASSERT_TRUE(copied);
    EXPECT_NE(copied, original);
    // Changing the copied element must not reach the original, so the elements are copied and not
    // just the pointers to them.
    copied->Id = 99;
    EXPECT_EQ(original->Id, 14);
    EXPECT_EQ(copy->GetElementAtGridPosition({1, 1, 1}), nullptr);

    // Outside positions are refused without touching the grid.
    grid.AddGridElement({20, 0, 0}, std::make_shared<SlotRecord>(5));
    EXPECT_FALSE(grid.IsThereElementAtArrayPosition({-1, 0, 0}));
}

TEST(IDProvider, SortedInsertAndFreeIds)
{
    std::vector<int> list{1, 3, 5};
    // An equal value is inserted again, not dropped. Keeping ids unique is left to TakeID, which
    // refuses a taken id.
    IDProvider::AddSorted(list, 3);
    EXPECT_EQ(list, (std::vector<int>{1, 3, 3, 5}));
    list = {1, 3, 5};
    IDProvider::AddSorted(list, 0);
    EXPECT_EQ(list, (std::vector<int>{0, 1, 3, 5}));
    list = {1, 3, 5};
    IDProvider::AddSorted(list, 9);
    EXPECT_EQ(list, (std::vector<int>{1, 3, 5, 9}));
    list = {1, 3, 5};
    IDProvider::AddSorted(list, 4);
    EXPECT_EQ(list, (std::vector<int>{1, 3, 4, 5}));

    struct Case {
        std::vector<int> taken;
        int free;
    };
    // The free id is the lowest gap from 0 up: {0, 1, 3} gives 2, a full run {0, 1, 2} gives 3,
    // and {2, 5} gives 0.
    for (const Case& c : {Case{{}, 0}, Case{{0}, 1}, Case{{0, 1, 3}, 2}, Case{{0, 1, 2}, 3}, Case{{2, 5}, 0}}) {
        IDProvider provider;
        for (int id : c.taken) {
            ASSERT_TRUE(provider.TakeID("cards", id));
        }
        EXPECT_EQ(provider.GetFreeID("cards"), c.free);
        // GetFreeID also takes the id it returns, so a caller must not take it again.
        EXPECT_TRUE(provider.IsIDTaken("cards", c.free));
    }

    IDProvider provider;
    EXPECT_FALSE(provider.TakeID("cards", -1));
    // A refused id must not leave an empty "cards" entry behind.
    EXPECT_TRUE(provider.m_ids.empty());
    EXPECT_TRUE(provider.TakeID("cards", 4));
    EXPECT_FALSE(provider.TakeID("cards", 4));
    // Ids are kept per name, so 4 can be taken for cards and still be free for tiles.
    EXPECT_FALSE(provider.IsIDTaken("tiles", 4));
    provider.FreeID("cards", 4);
    EXPECT_FALSE(provider.IsIDTaken("cards", 4));
    provider.FreeAllID("unknown");
}

TEST(IDProvider, ValidateRepairsCollisions)
{
    struct Item {
        int id;
    };
    IDProvider provider;
    std::vector<Item> items{{5}, {5}, {-1}, {0}};
    // Valid ids are reserved before any repair. The first 5 and the later 0 keep their ids, so the
    // second 5 gets 1 and the -1 gets 2. Repairing in one pass would hand 0 to the second item and
    // then collide with the last.
    provider.Validate<Item>(
        "items", items, [](const Item& i) { return i.id; }, [](Item& i, int id) { i.id = id; });
    EXPECT_EQ(items[0].id, 5);
    EXPECT_EQ(items[1].id, 1);
    EXPECT_EQ(items[2].id, 2);
    EXPECT_EQ(items[3].id, 0);
    EXPECT_EQ(provider.m_ids["items"].List, (std::vector<int>{0, 1, 2, 5}));

    int setCalls = 0;
    std::vector<Item> distinct{{3}, {0}, {7}};
    provider.Validate<Item>(
        "items", distinct, [](const Item& i) { return i.id; }, [&](Item&, int) { ++setCalls; });
    EXPECT_EQ(setCalls, 0);
    // The list is rebuilt on each call, so 1, 2 and 5 from the previous items are gone.
    EXPECT_EQ(provider.m_ids["items"].List, (std::vector<int>{0, 3, 7}));

    // Without a setter the valid ids stay taken and nothing changes.
    std::vector<Item> broken{{2}, {2}};
    provider.Validate<Item>(
        "items", broken, [](const Item& i) { return i.id; }, nullptr);
    EXPECT_EQ(broken[1].id, 2);
    EXPECT_EQ(provider.m_ids["items"].List, (std::vector<int>{2}));
    // Without a getter no id can be read, and the list stays as the previous call left it.
    provider.Validate<Item>("items", broken, nullptr, nullptr);
    EXPECT_EQ(provider.m_ids["items"].List, (std::vector<int>{2}));
}

TEST(EnumUtility, FlagWalks)
{
    EXPECT_EQ(EnumUtility::GetFlags(0).Count(), 0);
    std::vector<int> flags;
    for (int flag : EnumUtility::GetFlags(11)) {
        flags.push_back(flag);
    }
    // 11 is 8 + 2 + 1, so the walk gives the single bits in rising order.
    EXPECT_EQ(flags, (std::vector<int>{1, 2, 8}));
    EXPECT_EQ(EnumUtility::GetFlags(11).Count(), 3);
    EXPECT_TRUE(EnumUtility::GetFlags(7).CountEquals(3));
    EXPECT_FALSE(EnumUtility::GetFlags(15).CountEquals(3));
    // CountEquals wants the exact number of set bits: 7 has three, while 15 has four and 3 has
    // two.
    EXPECT_FALSE(EnumUtility::GetFlags(3).CountEquals(3));

    auto e = EnumUtility::GetFlags(4).GetEnumerator();
    EXPECT_EQ(e.Current(), 0);  // before the first step: refused
    EXPECT_TRUE(e.MoveNext());
    EXPECT_EQ(e.Current(), 4);
    EXPECT_FALSE(e.MoveNext());
    // -1 marks a finished walk. Reset must clear it, or the next MoveNext would find nothing.
    EXPECT_EQ(e.currentPower, -1);
    e.Reset();
    EXPECT_TRUE(e.MoveNext());
}
