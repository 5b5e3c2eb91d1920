// The auto-sizing layouts on real interface objects and the frame loop.
#include <gtest/gtest.h>

#include "app/AutoSizeLayouts.h"
#include "engine/core/EngineFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace {
// Gives each test a canvas to put its rectangles on, over the shared engine fixture, whose own
// set-up has to run first.
class AutoSizeTest : public enginetest::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        canvas = engine::UiFactory::CreateCanvas("UI");
    }
    // Every box is a child of the canvas with a fixed size, so a later change of height can only
    // come from the layout under test.
    engine::RectTransform* Box(const char* name, float width, float height)
    {
        engine::RectTransform* rect = engine::UiFactory::CreateRect(name, canvas->GetTransform());
        engine::UiFactory::Place(rect, 0.f, 0.f, width, height);
        return rect;
    }
    engine::Canvas* canvas = nullptr;
};
}  // namespace

TEST_F(AutoSizeTest, ABoxFollowsItsTextsHeightWhenEnabledThenAtMostEveryEightTenthsOfASecond)
{
    m_Driver->SetFrameSeconds(0.1);
    engine::RectTransform* box = Box("Box", 200.f, 10.f);
    engine::Text* text = engine::UiFactory::CreateText(box, "One line", 16);
    text->GetRectTransform()->Stretch();
    auto* resize = box->GetGameObject()->AddComponent<QVD::HUD_ResizeToTextHeight>();
    resize->_rectTransform = box;
    resize->_text = text;
    // The component's fields were filled in after it was added, so the object is switched off and
    // on to make it size itself with them. No frame is needed for that.
    box->GetGameObject()->SetActive(false);
    box->GetGameObject()->SetActive(true);
    const float oneLine = box->GetRect().height;
    EXPECT_FLOAT_EQ(oneLine, text->GetPreferredHeight());
    EXPECT_FLOAT_EQ(box->GetRect().width, 200.f);

    text->SetText("First line\nSecond line\nThird line");
    // Five frames of 0.1 s make 0.5 s, short of the 0.8 s interval, so the old height stays. Five
    // more make 1.0 s, and the new text is measured.
    Step(5);
    EXPECT_FLOAT_EQ(box->GetRect().height, oneLine);
    Step(5);
    EXPECT_GT(box->GetRect().height, 2.f * oneLine);
    EXPECT_FLOAT_EQ(box->GetRect().height, text->GetPreferredHeight());
    EXPECT_FLOAT_EQ(box->GetRect().width, 200.f);
}

TEST_F(AutoSizeTest, AListSumsItsRectanglesHeightsAndAMissingOneCountsNothing)
{
    engine::RectTransform* column = Box("Column", 300.f, 5.f);
    auto* resize = column->GetGameObject()->AddComponent<QVD::HUD_ResizeFromRectTransforms>();
    resize->_rectTransform = column;
    resize->UpdateSize();
    EXPECT_FLOAT_EQ(column->GetRect().height, 5.f);  // without a list nothing changes
    // 40 + 25 gives 65; the null entry between them is skipped.
    resize->_transformList = std::vector<engine::RectTransform*>{Box("A", 10.f, 40.f), nullptr, Box("B", 10.f, 25.f)};
    resize->UpdateSize();
    EXPECT_FLOAT_EQ(column->GetRect().height, 65.f);
    EXPECT_FLOAT_EQ(column->GetRect().width, 300.f);
    // An empty list differs from having no list: it sums to 0 and sets that height, while no list
    // left the 5 untouched.
    resize->_transformList->clear();
    resize->UpdateSize();
    EXPECT_FLOAT_EQ(column->GetRect().height, 0.f);
}
