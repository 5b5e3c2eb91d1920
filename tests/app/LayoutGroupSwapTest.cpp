// Swapping a row layout for a column layout on the engine's real layout groups.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "foundation/GameObjectUtil.h"

using namespace engine;
using namespace engine::UiFactory;

namespace {

// SetUp starts the headless engine first, then the UI system, and last the canvas, under which the
// test hangs its boxes. The canvas pointer does not own anything; TearDown only ends the driver,
// so the pointer must not be used after that.
class LayoutGroupSwapTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        driver = std::make_unique<HeadlessDriver>();
        UiSystem::Install();
        canvas = CreateCanvas("Canvas");
    }
    void TearDown() override { driver.reset(); }
    std::unique_ptr<HeadlessDriver> driver;
    Canvas* canvas = nullptr;
};

// One call of the swap is tried in three situations: a row to convert, a column already in place,
// and an object with neither.
TEST_F(LayoutGroupSwapTest, SwapRowLayoutForColumnLayoutKeepsSettings)
{
    RectTransform* box = CreateRect("Box", canvas->GetTransform());
    GameObject* o = box->GetGameObject();
    auto* row = o->AddComponent<HorizontalLayoutGroup>();
    // Spacing 9 and force-expand false differ from what the bare object gets further down, 0 and
    // true. A swap that only added a new column without copying would therefore fail.
    row->padding = {1, 2, 3, 4};
    row->spacing = 9.f;
    row->childAlignment = TextAnchor::MiddleCenter;
    row->childForceExpandWidth = false;
    row->childScaleHeight = true;
    Orvo::GameObjectUtil::SwapHorizontalAndVerticalLayoutGroups<HorizontalLayoutGroup, VerticalLayoutGroup>(*o);
    // Checked without a driver step in between, so the row has to be gone by the time the swap
    // returns.
    EXPECT_EQ(o->GetComponent<HorizontalLayoutGroup>(), nullptr);
    auto* column = o->GetComponent<VerticalLayoutGroup>();
    ASSERT_NE(column, nullptr);
    EXPECT_EQ(column->padding, (RectOffset{1, 2, 3, 4}));
    EXPECT_EQ(column->spacing, 9.f);
    EXPECT_EQ(column->childAlignment, TextAnchor::MiddleCenter);
    EXPECT_FALSE(column->childForceExpandWidth);
    EXPECT_TRUE(column->childScaleHeight);
    // The 3 marks this column: a second swap that rebuilt it or copied settings again would lose
    // either the pointer or this value.
    column->spacing = 3.f;
    // Already a column: nothing changes.
    Orvo::GameObjectUtil::SwapHorizontalAndVerticalLayoutGroups<HorizontalLayoutGroup, VerticalLayoutGroup>(*o);
    EXPECT_EQ(o->GetComponent<VerticalLayoutGroup>(), column);
    EXPECT_EQ(column->spacing, 3.f);
    // No row on a bare object: a column with defaults.
    RectTransform* bare = CreateRect("Bare", canvas->GetTransform());
    Orvo::GameObjectUtil::SwapHorizontalAndVerticalLayoutGroups<HorizontalLayoutGroup, VerticalLayoutGroup>(
        *bare->GetGameObject());
    auto* fresh = bare->GetGameObject()->GetComponent<VerticalLayoutGroup>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->spacing, 0.f);
    EXPECT_TRUE(fresh->childForceExpandWidth);
}

}  // namespace
