// A virtualised list of 10,000 rows: scrolling keeps only the visible rows alive, each showing its item.
#include <gtest/gtest.h>

#include <string>

#include "UiFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/VirtualList.h"

using namespace engine;
using namespace engine::UiFactory;

namespace {

class VirtualListTest : public uitest::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        CreateEventSystem();
        Canvas* canvas = CreateCanvas("Canvas");
        scroll = CreateScrollView(canvas->GetTransform(), nullptr);
        scroll->movementType = ScrollRect::MovementType::Clamped;
        scroll->inertia = false;
        Place(dynamic_cast<RectTransform*>(scroll->GetTransform()), 100.f, 100.f, 400.f, 400.f);
        list = scroll->GetGameObject()->AddComponent<VirtualList>();
        list->scrollRect = scroll;
        list->rowHeight = 36.f;
        list->spacing = 4.f;  // 40 units a row: 10 rows fill the viewport
        list->createRow = [](Transform* parent) {
            Image* row = CreatePanel(parent, "Row", Color::Gray(), 4.f);
            CreateText(row->GetTransform(), "", 15)->GetRectTransform()->Stretch();
            return row->GetRectTransform();
        };
        list->bindRow = [](RectTransform* row, int index) {
            row->GetGameObject()->GetComponentInChildren<Text>()->SetText("Item " + std::to_string(index));
        };
        list->SetCount(10000);
        driver->Step(2);
    }
    // The item shown by the row at a point of the viewport, or -1.
    int ItemAt(Vector2 p)
    {
        std::vector<Text*> texts;
        FindObjectsOfType(texts);
        for (Text* t : texts)
            if (t->GetRectTransform()->ContainsScreenPoint(p) && t->GetText().rfind("Item ", 0) == 0)
                return std::stoi(t->GetText().substr(5));
        return -1;
    }
    int AliveTexts()
    {
        std::vector<Text*> texts;
        FindObjectsOfType(texts);
        return static_cast<int>(texts.size());
    }
    ScrollRect* scroll = nullptr;
    VirtualList* list = nullptr;
};

TEST_F(VirtualListTest, ScrollingKeepsOnlyTheVisibleRowsAlive)
{
    const int most = 10 + 1 + 2 * list->overscan;  // a partly shown row at each edge
    EXPECT_LE(list->LiveRowCount(), most);
    EXPECT_EQ(ItemAt({300.f, 120.f}), 0);
    // The content is as tall as every row together: the scroll range covers the whole list.
    EXPECT_FLOAT_EQ(scroll->content.Get()->GetRect().height, 10000 * 40.f - 4.f);

    // Wheel scrolling moves through the list by the scroll view's own rules.
    Input::SimulateMouseMove({300.f, 300.f});
    driver->Step();
    for (int i = 0; i < 20; ++i) {
        Input::SimulateScroll({0.f, -5.f});
        driver->Step();
    }
    int top = ItemAt({300.f, 120.f});
    EXPECT_GT(top, 50);
    EXPECT_EQ(ItemAt({300.f, 120.f + 40.f}), top + 1);

    for (int target : {5000, 9999, 1234, 0}) {
        SCOPED_TRACE(target);
        list->ScrollTo(target);
        driver->Step();
        EXPECT_EQ(ItemAt({300.f, 110.f}), std::min(target, 10000 - 10));
        EXPECT_LE(list->LiveRowCount(), most);
        EXPECT_LE(list->PooledRowCount(), most);
        EXPECT_LE(AliveTexts(), most);  // rows that scrolled away were reused, not kept
    }
    EXPECT_NE(list->RowFor(0), nullptr);
    EXPECT_EQ(list->RowFor(5000), nullptr);
}

TEST_F(VirtualListTest, ShrinkingTheCountHidesRowsPastTheEnd)
{
    list->SetCount(3);
    driver->Step();
    EXPECT_EQ(list->LiveRowCount(), 3);
    EXPECT_EQ(ItemAt({300.f, 110.f + 80.f}), 2);
    EXPECT_EQ(ItemAt({300.f, 110.f + 120.f}), -1);
    list->SetCount(0);
    driver->Step();
    EXPECT_EQ(list->LiveRowCount(), 0);
}

}  // namespace
