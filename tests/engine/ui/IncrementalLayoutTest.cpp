// The frame's layout pass: only what changed is laid out again, and the result equals a full layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/core/GameObject.h"

using namespace engine;
using namespace engine::UiFactory;

namespace {

// A layout element whose size only a mark can announce: nothing on it is visible to the pass otherwise.
struct Sizer : MonoBehaviour, ILayoutElement {
    // The value a test writes. It reaches the getters only when CalculateLayoutInputHorizontal
    // copies it into m_Width, so an assignment by itself leaves the reported size as it was.
    float width = 50.f;
    void CalculateLayoutInputHorizontal() override { m_Width = width; }
    void CalculateLayoutInputVertical() override {}
    float GetMinWidth() const override { return m_Width; }
    float GetPreferredWidth() const override { return m_Width; }
    float GetFlexibleWidth() const override { return -1.f; }
    float GetMinHeight() const override { return 20.f; }
    float GetPreferredHeight() const override { return 20.f; }
    float GetFlexibleHeight() const override { return -1.f; }
    // The width reported to the layout. It is 0 until the first horizontal calculation and then
    // holds the last copied value.
    float m_Width = 0.f;
};

// Builds a canvas with a fitted vertical list of 30 rows, each row a horizontal group with a label
// and a wrapping note. The tests change something, step the driver, and compare the rects with
// those of a forced full rebuild.
class IncrementalLayout : public uitest::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        canvas = CreateCanvas("Canvas");
        Image* panel = CreatePanel(canvas->GetTransform(), "List", Color::White(), 0.f);
        Place(panel->GetRectTransform(), 10.f, 10.f, 400.f, 100.f);
        list = panel->GetGameObject()->AddComponent<VerticalLayoutGroup>();
        // Rows are not stretched to fill the list. Its height is instead fitted to what the rows
        // ask for, so a taller row or a wider gap shows up in the list's own rect.
        list->childForceExpandHeight = false;
        list->spacing = 4.f;
        auto* fit = panel->GetGameObject()->AddComponent<ContentSizeFitter>();
        fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
        for (int r = 0; r < 30; ++r) {
            RectTransform* row = CreateRect("Row" + std::to_string(r), panel->GetTransform());
            auto* h = row->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
            // Width is not forced on the label. The note's flexibleWidth of 1 is what claims the
            // space left over in the row.
            h->childForceExpandWidth = false;
            rows.push_back(row);
            labels.push_back(CreateText(row, "Label " + std::to_string(r), 16));
            // Wrapping text: its height follows the width its row gives it.
            Text* note = CreateText(row, "a note that wraps when the row narrows", 14);
            note->GetGameObject()->AddComponent<LayoutElement>()->flexibleWidth = 1.f;
        }
        // The first layout happens here, so each test starts from a tree that is already laid out
        // and measures only its own change.
        driver->Step();
    }

    // Screen rects in the order the hierarchy search returns them. Two results compare entry by
    // entry, so they match only when the tree has the same number of elements in the same order.
    std::vector<Rect> Rects() const
    {
        std::vector<RectTransform*> all;
        canvas->GetGameObject()->GetComponentsInChildren(all);
        std::vector<Rect> out;
        for (RectTransform* r : all) out.push_back(r->GetScreenRect());
        return out;
    }
    // The frame's incremental result must match laying the whole tree out from scratch.
    void ExpectSameAsFullLayout()
    {
        // Taken before the forced rebuild, because the rebuild writes to the same transforms and
        // would replace the values under test.
        std::vector<Rect> incremental = Rects();
        LayoutRebuilder::ForceRebuildLayoutImmediate(*dynamic_cast<RectTransform*>(canvas->GetTransform()));
        EXPECT_EQ(incremental, Rects());
    }
    std::uint64_t RunsOfOneFrame()
    {
        // The counter is cumulative, so only the difference across one step tells what that frame
        // ran.
        std::uint64_t before = LayoutRebuilder::ControllerRuns();
        driver->Step();
        return LayoutRebuilder::ControllerRuns() - before;
    }

    Canvas* canvas = nullptr;
    VerticalLayoutGroup* list = nullptr;
    std::vector<RectTransform*> rows;
    std::vector<Text*> labels;
};

TEST_F(IncrementalLayout, AQuietFrameLaysOutNothingAndAChangedLabelOnlyItsPath)
{
    EXPECT_LE(RunsOfOneFrame(), 2u);  // the canvas root is checked every frame
    // Row 7 gets the longer text, while row 8 stays untouched as the yardstick for the width check
    // below.
    labels[7]->SetText("A much longer label than before");
    std::uint64_t runs = RunsOfOneFrame();
    EXPECT_GT(runs, 0u);
    EXPECT_LT(runs, 20u);  // the canvas, the list and the row; not the 90 objects of the other rows
    EXPECT_GT(labels[7]->GetRectTransform()->GetRect().width, labels[8]->GetRectTransform()->GetRect().width);
    ExpectSameAsFullLayout();
}

TEST_F(IncrementalLayout, ChangesSeenWithoutAMark)
{
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // The cases run in order on one tree and are never undone: the font size case already sees a
    // spacing of 12, and the destroy case a list that has lost row 2 and gained a late row.
    // Reordering them changes what each one starts from.
    std::vector<Case> cases = {
        {"field assigned", [&] { list->spacing = 12.f; }},
        {"font size assigned", [&] { labels[3]->fontSize = 30; }},
        {"row deactivated", [&] { rows[2]->GetGameObject()->SetActive(false); }},
        {"row added", [&] { CreateText(list->GetTransform(), "late row", 16); }},
        {"row destroyed", [&] { Object::Destroy(rows[5]->GetGameObject()); }},
        {"screen narrowed",
         [&] {
             Screen::SetSize(900, 720);
             // With horizontal anchors at 0 and 1 the list's width is its parent's width plus
             // sizeDelta.x, so -900 takes 900 units off the parent's width. Narrower rows then
             // make the notes wrap onto more lines.
             list->GetComponent<RectTransform>()->SetAnchors({0.f, 1.f}, {1.f, 1.f});
             list->GetComponent<RectTransform>()->SetSizeDelta({-900.f, 100.f});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case has to alter the fitted height. A change that left it equal would fail the
        // EXPECT_NE, even if the layout were right.
        float before = list->GetComponent<RectTransform>()->GetRect().height;
        c.change();
        driver->Step(2);
        EXPECT_NE(list->GetComponent<RectTransform>()->GetRect().height, before);
        ExpectSameAsFullLayout();
    }
}

TEST_F(IncrementalLayout, MarkLayoutForRebuildRunsTheMarkedElementAgain)
{
    Sizer* sizer = rows[0]->GetGameObject()->AddComponent<Sizer>();
    RectTransform* box = CreateRect("Box", rows[0]);
    // The box carries its own Sizer inside the row, so the row's group takes the box's width from
    // that Sizer.
    box->GetGameObject()->AddComponent<Sizer>();
    driver->Step();
    Sizer* inner = box->GetGameObject()->GetComponent<Sizer>();
    float width = box->GetRect().width;
    // A plain field write: m_Width still holds the old number, so the next step has nothing to
    // react to.
    inner->width = 120.f;
    driver->Step();
    EXPECT_EQ(box->GetRect().width, width);  // nothing told the pass
    // The mark makes the next step call the Sizer's calculation again. That copies 120 into
    // m_Width, and the row then gives the box that width.
    LayoutRebuilder::MarkLayoutForRebuild(*box);
    driver->Step();
    EXPECT_EQ(box->GetRect().width, 120.f);
    (void)sizer;
    ExpectSameAsFullLayout();
}

}  // namespace
