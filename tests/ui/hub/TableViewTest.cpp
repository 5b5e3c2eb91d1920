// The kit's table view over 1,000 rows: reloads, insertions and removals at the top, middle and end, while
// scrolling too, keep exactly the rows of the window alive, each showing its own item, in order on screen; the
// selection follows its cell; focusing and the end-of-scrolling event.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "KitFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphics.h"
#include "ui/hub/kit/TableView.h"

using namespace CorvaneNet::UserInterface;
using engine::Vector2;

namespace {

class LabelCell : public TableViewCell {
public:
    int Item = -1;
    int Cleaned = 0;
    void Clean() override { ++Cleaned; }
};

// Items are numbers; each cell shows the item of its index.
class Items : public ITableViewDataSource {
public:
    std::vector<int> items;
    float height = 40.f;
    int tall = -1;  // the one index of another height
    float tallHeight = 40.f;
    int made = 0;
    int GetNumberOfCellsInTableView(TableView&) override { return static_cast<int>(items.size()); }
    float GetHeightForCellIndexInTableView(TableView&, int index) override
    {
        return index == tall ? tallHeight : height;
    }
    TableViewCell* GetCellForIndexInTableView(TableView& table, int index) override
    {
        auto* cell = static_cast<LabelCell*>(table.GetReusableCell("Label"));
        if (!cell) {
            ++made;
            engine::RectTransform* r = engine::UiFactory::CreateRect("Label", nullptr);
            r->GetGameObject()->AddComponent<engine::Image>()->color = engine::Color::Gray();
            cell = r->GetGameObject()->AddComponent<LabelCell>();
            cell->_reuseIdentifier = "Label";
            engine::UiFactory::CreateText(r, "", 15)->GetRectTransform()->Stretch();
        }
        cell->Item = items[static_cast<std::size_t>(index)];
        cell->GetGameObject()->GetComponentInChildren<engine::Text>(true)->SetText("Item " +
                                                                                   std::to_string(cell->Item));
        return cell;
    }
};

class TableViewTest : public kittest::KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        engine::RectTransform* rect = TableView::Build(canvas->GetTransform(), "Table");
        engine::UiFactory::Place(rect, 100.f, 100.f, 400.f, 400.f);
        table = rect->GetGameObject()->GetComponent<TableView>();
        for (int i = 0; i < 1000; ++i) source.items.push_back(i);
        table->SetDataSource(&source);
        driver->Step(2);
    }
    engine::RectTransform* Window() { return RectOf(table); }
    // Every row that meets the window holds a cell, no other row does beyond one past each end, each cell
    // shows the item of its index, and the cells stand in row order where their rows are.
    void ExpectRowsAliveInOrder()
    {
        driver->Step(2);
        const auto& rows = table->Rows();
        ASSERT_EQ(rows.size(), source.items.size());
        const float top = Window()->GetScreenRect().y;
        const float y = table->ScrollY();
        const float window = Window()->GetRect().height;
        int firstInWindow = static_cast<int>(y / source.height);
        int lastInWindow = std::min(static_cast<int>((y + window - 0.5f) / source.height), table->MaxIndex());
        for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
            SCOPED_TRACE("row " + std::to_string(r));
            bool inWindow = r >= firstInWindow && r <= lastInWindow;
            if (inWindow) {
                ASSERT_TRUE(rows[static_cast<std::size_t>(r)].IsVisible());
            }
            if (!rows[static_cast<std::size_t>(r)].IsVisible()) continue;
            EXPECT_GE(r, firstInWindow - 1);
            EXPECT_LE(r, lastInWindow + 1);
            auto* cell = static_cast<LabelCell*>(rows[static_cast<std::size_t>(r)].cell.Get());
            int index = table->GetIndexOfCell(cell);
            EXPECT_EQ(cell->Item, source.items[static_cast<std::size_t>(index)]);
            EXPECT_TRUE(cell->GetGameObject()->IsActiveInHierarchy());
            if (inWindow) {
                float cellTop = RectOf(cell)->GetScreenRect().y;
                EXPECT_NEAR(cellTop, top + r * source.height - y, 0.5f);
            }
        }
        std::vector<LabelCell*> live;
        engine::FindObjectsOfType(live);
        EXPECT_LE(static_cast<int>(live.size()), lastInWindow - firstInWindow + 3);
    }
    // The item shown at a point of the window.
    int ItemAt(Vector2 p)
    {
        std::vector<LabelCell*> live;
        engine::FindObjectsOfType(live);
        for (LabelCell* c : live)
            if (RectOf(c)->ContainsScreenPoint(p)) return c->Item;
        return -1;
    }
    void Scroll(float steps)
    {
        engine::Input::SimulateMouseMove({300.f, 300.f});
        driver->Step();
        engine::Input::SimulateScroll({0.f, steps});
        driver->Step();
    }
    Items source;
    TableView* table = nullptr;
};

TEST_F(TableViewTest, AReloadShowsTheFirstRowsOfAThousand)
{
    ExpectRowsAliveInOrder();
    EXPECT_EQ(ItemAt({300.f, 110.f}), 0);
    EXPECT_EQ(ItemAt({300.f, 490.f}), 9);
    EXPECT_FLOAT_EQ(table->Content()->GetSizeDelta().y, 1000 * 40.f);
    EXPECT_LE(source.made, 12);

    // A reload with other items starts at cell 0 again and reuses the cells it had.
    table->FocusOnCellAtIndex(600, TableView::CellAnchor::Top, false);
    ExpectRowsAliveInOrder();
    int made = source.made;
    for (int& item : source.items) item += 5000;
    table->ReloadData();
    ExpectRowsAliveInOrder();
    EXPECT_EQ(ItemAt({300.f, 110.f}), 5000);
    EXPECT_EQ(source.made, made);
}

TEST_F(TableViewTest, InsertionsAndRemovalsAtTopMiddleAndEndKeepTheRightRowsAlive)
{
    struct Case {
        const char* what;
        int scrollTo;  // cell focused at the top of the window first
        bool insert;
        int index;
    };
    const Case cases[] = {
        {"insert at the top, window at the top", 0, true, 0},
        {"insert in the window", 0, true, 4},
        {"remove in the window", 0, false, 3},
        {"remove at the top", 0, false, 0},
        {"insert above the window", 500, true, 10},
        {"insert in the middle of the window", 500, true, 504},
        {"remove in the middle of the window", 500, false, 503},
        {"remove above the window", 500, false, 100},
        {"insert below the window", 500, true, 800},
        {"insert at the end", 995, true, -1},
        {"remove at the end", 995, false, -1},
        {"remove the first row of the window", 700, false, 700},
    };
    int next = 10000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        table->FocusOnCellAtIndex(c.scrollTo, TableView::CellAnchor::Top, false);
        driver->Step();
        int index = c.index < 0 ? static_cast<int>(source.items.size()) - (c.insert ? 0 : 1) : c.index;
        if (c.insert) {
            source.items.insert(source.items.begin() + index, next++);
            ASSERT_TRUE(table->InsertCellAtIndex(index));
        } else {
            source.items.erase(source.items.begin() + index);
            ASSERT_TRUE(table->RemoveCellAtIndex(index));
        }
        ExpectRowsAliveInOrder();
    }
}

TEST_F(TableViewTest, ChangesWhileTheWheelScrollsKeepTheRightRowsAlive)
{
    int next = 20000;
    for (int frame = 0; frame < 60; ++frame) {
        SCOPED_TRACE(frame);
        Scroll(-3.f);
        int first = table->IndexFirstCellVisible();
        switch (frame % 4) {
        case 0:
            source.items.insert(source.items.begin(), next++);
            table->InsertCellAtIndex(0);
            break;
        case 1:
            source.items.insert(source.items.begin() + first + 3, next++);
            table->InsertCellAtIndex(first + 3);
            break;
        case 2:
            source.items.erase(source.items.begin() + first + 1);
            table->RemoveCellAtIndex(first + 1);
            break;
        default: source.items.pop_back(); table->RemoveCellAtIndex(static_cast<int>(source.items.size()));
        }
        ExpectRowsAliveInOrder();
    }
    EXPECT_GT(table->ScrollY(), 1000.f);
}

TEST_F(TableViewTest, OutOfRangeChangesDoNothing)
{
    source.items.resize(5);
    table->ReloadData();
    driver->Step();
    EXPECT_FALSE(table->InsertCellAtIndex(5));
    EXPECT_FALSE(table->RemoveCellAtIndex(-1));
    EXPECT_FALSE(table->RemoveCellAtIndex(5));
    EXPECT_EQ(table->Rows().size(), 5u);
    EXPECT_EQ(table->GetReusableCell("Nothing"), nullptr);
    EXPECT_EQ(table->GetCellAtIndex(7), nullptr);
    EXPECT_FALSE(table->IsCellVisibleAtIndex(-1));
    EXPECT_EQ(table->GetIndexOfCell(nullptr), -1);
}

// A log page skips the lines that come while it is hidden; the first line told to it afterwards finds its rows behind
// the source. The table loads the source again instead of placing a row past its end.
TEST_F(TableViewTest, AnInsertionIntoRowsBehindTheSourceReloadsInstead)
{
    table->SetScrollingStartingOrder(TableView::ScrollAnchor::Bottom);
    driver->Step(2);
    ASSERT_EQ(table->Rows().size(), 1000u);
    for (int i = 0; i < 5; ++i) source.items.insert(source.items.begin(), 2000 + i);  // untold
    source.items.insert(source.items.begin(), 3000);
    EXPECT_FALSE(table->InsertCellAtIndex(0));
    driver->Step(2);
    EXPECT_EQ(table->Rows().size(), source.items.size());
    EXPECT_EQ(ItemAt({300.f, 490.f}), 3000) << "the newest at the bottom";
}

TEST_F(TableViewTest, AnEmptyReloadReportsTheOldSelectionAndShowsNothing)
{
    std::vector<int> deselected;
    table->OnCellDeselected.Subscribe([&](int i) { deselected.push_back(i); });
    table->SetSelectedCellIndex(2);
    source.items.clear();
    table->ReloadData();
    driver->Step(2);
    EXPECT_EQ(deselected, std::vector<int>{2});
    EXPECT_TRUE(table->Rows().empty());
    EXPECT_FLOAT_EQ(table->Content()->GetSizeDelta().y, 0.f);
    table->FocusOnCellAtIndex(0, TableView::CellAnchor::Top, false);
    std::vector<LabelCell*> live;
    engine::FindObjectsOfType(live);
    EXPECT_TRUE(live.empty());
}

TEST_F(TableViewTest, AClickSelectsItsCellAndTheSelectionFollowsInsertionsAndRemovals)
{
    std::vector<std::string> events;
    table->OnCellSelected.Subscribe([&](int i) { events.push_back("+" + std::to_string(i)); });
    table->OnCellDeselected.Subscribe([&](int i) { events.push_back("-" + std::to_string(i)); });
    Click({300.f, 100.f + 40.f * 3 + 20.f});
    EXPECT_EQ(table->GetSelectedCellIndex(), 3);
    Click({300.f, 100.f + 40.f * 3 + 20.f});
    EXPECT_EQ(events, (std::vector<std::string>{"+3", "-3", "+3"}));
    events.clear();

    source.items.insert(source.items.begin() + 1, -1);
    table->InsertCellAtIndex(1);
    EXPECT_EQ(events, (std::vector<std::string>{"-3", "+4"}));
    events.clear();
    source.items.insert(source.items.begin() + 9, -1);
    table->InsertCellAtIndex(9);
    EXPECT_TRUE(events.empty());
    source.items.erase(source.items.begin());
    table->RemoveCellAtIndex(0);
    EXPECT_EQ(events, (std::vector<std::string>{"-4", "+3"}));
    events.clear();
    source.items.erase(source.items.begin() + 3);
    table->RemoveCellAtIndex(3);
    EXPECT_EQ(events, (std::vector<std::string>{"-3"}));
    EXPECT_FALSE(table->HasSelection());
}

TEST_F(TableViewTest, UnderTheBottomAnchorCellZeroIsTheLastRowAndTheSelectionFollowsItsCell)
{
    source.items = {0, 1, 2};
    table->SetScrollingStartingOrder(TableView::ScrollAnchor::Bottom);
    driver->Step(2);
    ASSERT_EQ(table->Rows().size(), 3u);
    EXPECT_EQ(static_cast<LabelCell*>(table->Rows()[2].cell.Get())->Item, 0);
    // A short list sits against the bottom of the window.
    EXPECT_EQ(ItemAt({300.f, 490.f}), 0);
    EXPECT_EQ(ItemAt({300.f, 410.f}), 2);

    std::vector<std::string> events;
    table->OnCellSelected.Subscribe([&](int i) { events.push_back("+" + std::to_string(i)); });
    table->OnCellDeselected.Subscribe([&](int i) { events.push_back("-" + std::to_string(i)); });
    table->SetSelectedCellIndex(1);                // item 1, row 1
    source.items.insert(source.items.begin(), 9);  // a new cell 0 comes in at the bottom
    table->InsertCellAtIndex(0);
    EXPECT_EQ(events, (std::vector<std::string>{"-1", "+2"}));
    EXPECT_EQ(source.items[static_cast<std::size_t>(table->GetSelectedCellIndex())], 1);
    events.clear();
    source.items.push_back(7);  // a new top row: the selected cell keeps its index
    table->InsertCellAtIndex(4);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(source.items[static_cast<std::size_t>(table->GetSelectedCellIndex())], 1);
    source.items.erase(source.items.begin());  // the bottom row goes
    table->RemoveCellAtIndex(0);
    EXPECT_EQ(events, (std::vector<std::string>{"-2", "+1"}));
    EXPECT_EQ(source.items[static_cast<std::size_t>(table->GetSelectedCellIndex())], 1);
    events.clear();
    source.items.pop_back();  // the top row goes
    table->RemoveCellAtIndex(3);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(source.items[static_cast<std::size_t>(table->GetSelectedCellIndex())], 1);
    driver->Step(2);
    EXPECT_EQ(ItemAt({300.f, 490.f}), 0);
}

// A log: the newest line is cell 0 at the bottom, and lines come and go while it is shown. The view keeps its bottom
// edge, so the rows it holds are those the window shows, without a reload.
TEST_F(TableViewTest, UnderTheBottomAnchorRowsComingAndGoingWhileShownKeepTheWindowFilled)
{
    source.items.clear();
    for (int i = 0; i < 30; ++i) source.items.push_back(i);
    table->SetScrollingStartingOrder(TableView::ScrollAnchor::Bottom);
    driver->Step(2);
    ASSERT_EQ(ItemAt({300.f, 490.f}), 0);
    auto filled = [&](const std::string& when) {
        driver->Step(2);
        for (float y : {110.f, 300.f, 490.f}) EXPECT_NE(ItemAt({300.f, y}), -1) << when << ", at " << y;
        EXPECT_EQ(ItemAt({300.f, 490.f}), source.items.front()) << when << ": the newest at the bottom";
    };
    for (int i = 0; i < 15; ++i) {
        source.items.insert(source.items.begin(), 100 + i);
        table->InsertCellAtIndex(0);
        if (i % 4 == 0) driver->Step();
    }
    filled("after fifteen new lines");
    for (int i = 0; i < 6; ++i) {
        source.items.erase(source.items.begin());
        table->RemoveCellAtIndex(0);
    }
    filled("after six removed");
    source.tall = 0;
    source.tallHeight = 120.f;
    table->NotifyCellDimensionsChangedAtIndex(0);
    filled("after the newest grew");
    engine::UiFactory::Place(Window(), 100.f, 100.f, 400.f, 300.f);
    driver->Step(2);
    for (float y : {110.f, 250.f, 390.f}) EXPECT_NE(ItemAt({300.f, y}), -1) << "a shorter window, at " << y;
    EXPECT_EQ(ItemAt({300.f, 390.f}), source.items.front());
}

TEST_F(TableViewTest, FocusPlacesTheCellAndAnimatedFocusRequestsChain)
{
    // 10 rows of 50 in a window of 200: cell 7 in the middle is at 350 - 75 = 275.
    source.items.resize(10);
    source.height = 50.f;
    engine::UiFactory::Place(Window(), 100.f, 100.f, 400.f, 200.f);
    table->ReloadData();
    driver->Step(2);
    table->FocusOnCellAtIndex(7, TableView::CellAnchor::Middle, false);
    EXPECT_FLOAT_EQ(table->ScrollY(), 275.f);
    table->FocusOnCellAtIndex(9, TableView::CellAnchor::Top, false);
    EXPECT_FLOAT_EQ(table->ScrollY(), 300.f);  // clamped to the scrollable height

    table->FocusOnCellAtIndex(0, TableView::CellAnchor::Top, true);
    driver->Step(6);
    EXPECT_GT(table->ScrollY(), 0.f);
    EXPECT_LT(table->ScrollY(), 300.f);
    // A second request completes the first at once, then animates from there.
    table->FocusOnCellAtIndex(4, TableView::CellAnchor::Top, true);
    EXPECT_FLOAT_EQ(table->ScrollY(), 0.f);
    driver->StepSeconds(0.5);
    EXPECT_FLOAT_EQ(table->ScrollY(), 200.f);
    ExpectRowsAliveInOrder();
}

TEST_F(TableViewTest, AnAnimatedFocusOfZeroDurationEndsAtOnce)
{
    table->_scrollTimeToFocus = 0.f;
    table->FocusOnCellAtIndex(300, TableView::CellAnchor::Top, true);
    driver->Step(2);
    EXPECT_FLOAT_EQ(table->ScrollY(), 300 * 40.f);
    // Nothing is left pending: a later focus starts from where the animation ended.
    table->FocusOnCellAtIndex(10, TableView::CellAnchor::Top, false);
    EXPECT_FLOAT_EQ(table->ScrollY(), 400.f);
}

TEST_F(TableViewTest, ScrollingByOneRowSwapsOneCellThroughTheReuseStore)
{
    table->FocusOnCellAtIndex(100, TableView::CellAnchor::Top, false);
    driver->Step(2);
    // The row whose bottom edge meets the window's top stays shown too.
    ASSERT_EQ(table->IndexFirstCellVisible(), 99);
    ASSERT_EQ(table->IndexLastCellVisible(), 109);
    auto* leaving = static_cast<LabelCell*>(table->GetCellAtIndex(99));
    int made = source.made;
    int cleaned = leaving->Cleaned;
    table->FocusOnCellAtIndex(101, TableView::CellAnchor::Top, false);
    driver->Step(2);
    EXPECT_EQ(table->IndexFirstCellVisible(), 100);
    EXPECT_EQ(table->IndexLastCellVisible(), 110);
    EXPECT_EQ(table->GetCellAtIndex(99), nullptr);
    EXPECT_EQ(leaving->Cleaned, cleaned + 1);
    // The cell that left went to the (empty) store, and the row that came in took it from there.
    EXPECT_EQ(source.made, made);
    EXPECT_EQ(table->GetCellAtIndex(110), leaving);
    EXPECT_EQ(leaving->Item, 110);
    ExpectRowsAliveInOrder();
}

TEST_F(TableViewTest, ScrollingOverIsReportedOnceAfterTheLastMovement)
{
    int over = 0;
    table->OnScrollOver.Subscribe([&] { ++over; });
    for (int i = 0; i < 5; ++i) Scroll(-2.f);
    EXPECT_EQ(over, 0);
    driver->StepSeconds(0.1);
    EXPECT_EQ(over, 0);
    driver->StepSeconds(0.1);
    EXPECT_EQ(over, 1);
    driver->StepSeconds(1.0);
    EXPECT_EQ(over, 1);
}

TEST_F(TableViewTest, ACellThatGrowsWhileShownChangesTheContentHeight)
{
    source.tall = 2;
    source.tallHeight = 90.f;
    table->GetCellAtIndex(2)->RequireDimensionUpdate();
    EXPECT_FLOAT_EQ(table->Content()->GetSizeDelta().y, 999 * 40.f + 90.f);
    driver->Step(2);
    EXPECT_NEAR(RectOf(table->GetCellAtIndex(2))->GetRect().height, 90.f, 0.5f);
    EXPECT_EQ(ItemAt({300.f, 100.f + 80.f + 85.f}), 2);
    EXPECT_EQ(ItemAt({300.f, 100.f + 170.f + 20.f}), 3);

    // A hidden cell that asks is ignored.
    // A lower window leaves cells in the store.
    engine::UiFactory::Place(Window(), 100.f, 100.f, 400.f, 200.f);
    driver->Step(2);
    TableViewCell* parked = table->GetReusableCell("Label");
    ASSERT_NE(parked, nullptr);
    source.tall = 700;
    parked->RequireDimensionUpdate();
    EXPECT_FLOAT_EQ(table->Content()->GetSizeDelta().y, 999 * 40.f + 90.f);
}

TEST_F(TableViewTest, StoredCellsAreReusedFirstInFirstOut)
{
    // A lower window parks cells: the first parked is the first given out again.
    engine::UiFactory::Place(Window(), 100.f, 100.f, 400.f, 120.f);
    driver->Step(2);
    std::vector<LabelCell*> parked;
    while (auto* c = static_cast<LabelCell*>(table->GetReusableCell("Label"))) parked.push_back(c);
    ASSERT_GE(parked.size(), 2u);
    // They were parked in row order from the first row that left the window.
    EXPECT_EQ(parked[0]->Item, 3);
    EXPECT_EQ(parked[1]->Item, 4);
}

TEST_F(TableViewTest, WithSpacingAShownCellTakesItsRowHeightAndADimensionChangeItsOwn)
{
    auto* group = table->Content()->GetGameObject()->GetComponent<engine::VerticalLayoutGroup>();
    group->spacing = 4.f;
    table->ReloadData();
    driver->Step(2);
    EXPECT_FLOAT_EQ(table->Rows()[0].height, 44.f);
    EXPECT_FLOAT_EQ(table->GetCellAtIndex(1)->GetComponent<engine::LayoutElement>()->preferredHeight, 44.f);
    source.tall = 1;
    source.tallHeight = 60.f;
    table->NotifyCellDimensionsChangedAtIndex(1);
    EXPECT_FLOAT_EQ(table->GetCellAtIndex(1)->GetComponent<engine::LayoutElement>()->preferredHeight, 60.f);
    EXPECT_FLOAT_EQ(table->Rows()[1].height, 64.f);
    EXPECT_FLOAT_EQ(table->Content()->GetSizeDelta().y, 999 * 44.f + 64.f);
}

TEST_F(TableViewTest, TheDumpListsTheShownRunAndMarksTheSelection)
{
    source.items.resize(3);
    engine::UiFactory::Place(Window(), 100.f, 100.f, 400.f, 60.f);
    table->ReloadData();
    driver->Step(2);
    table->SetSelectedCellIndex(1);
    EXPECT_EQ(table->ToString(), "2 / 3\n\n#  0 ---- Label\n#  1 ---- Label <\n#  2 ---- ");
}

}  // namespace
