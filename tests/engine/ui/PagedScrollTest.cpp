// A paged, snapping scroll view holding vertical lists: drags along the lists scroll them, drags across pass
// to the pager, which settles on a whole page.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ScrollSnap.h"

using namespace engine;
using namespace engine::UiFactory;

namespace {

// Sets up a horizontal pager with three pages, each holding a vertical list of its own. Drags and
// wheel moves are simulated over the inner lists, and the tests check which of the two scroll
// views took them and which page the snap settled on.
class PagedScroll : public uitest::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // The simulated mouse reaches the scroll views through the event system, so it has to
        // exist before the first drag.
        CreateEventSystem();
        Canvas* canvas = CreateCanvas("Canvas");
        Image* frame = CreatePanel(canvas->GetTransform(), "Pager", Color::Gray(), 0.f);
        Place(frame->GetRectTransform(), 100.f, 100.f, 400.f, 300.f);
        RectTransform* viewport = CreateRect("Viewport", frame->GetTransform());
        viewport->Stretch();
        viewport->GetGameObject()->AddComponent<RectMask2D>();
        RectTransform* content = CreateRect("Pages", viewport);
        content->SetAnchors({0.f, 0.f}, {0.f, 1.f});
        // Anchored and pivoted at the left edge, the content's x is 0 on the first page and goes
        // down by one page width, 400, for each page turned.
        content->SetPivot({0.f, 0.5f});
        // Three pages of 400 each, the width of the pager's frame, so every page fills the
        // viewport.
        content->SetSizeDelta({1200.f, 0.f});
        auto* row = content->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
        row->childForceExpandWidth = false;
        for (int p = 0; p < 3; ++p) {
            RectTransform* page = CreateRect("Page " + std::to_string(p), content);
            page->GetGameObject()->AddComponent<LayoutElement>()->preferredWidth = 400.f;
            RectTransform* rows = nullptr;
            ScrollRect* list = CreateScrollView(page, &rows);
            dynamic_cast<RectTransform*>(list->GetTransform())->Stretch();
            // Clamped lists stop at their ends with no elastic return, so positions are steady
            // once a drag is over.
            list->movementType = ScrollRect::MovementType::Clamped;
            // 30 rows of 30 units make at least 900 against a view 300 high, which leaves plenty
            // to scroll.
            for (int i = 0; i < 30; ++i) {
                Image* r = CreatePanel(rows, "Row", Color::White(), 0.f);
                r->GetGameObject()->AddComponent<LayoutElement>()->preferredHeight = 30.f;
            }
            lists.push_back(list);
        }
        pager = frame->GetGameObject()->AddComponent<ScrollRect>();
        pager->content = content;
        pager->viewport = viewport;
        // The pager moves along x only, so a vertical drag can be answered only by a list.
        pager->vertical = false;
        pager->movementType = ScrollRect::MovementType::Clamped;
        snap = frame->GetGameObject()->AddComponent<ScrollSnap>();
        snap->scrollRect = pager;
        snap->onPageChanged.Subscribe([this](int p) { announced.push_back(p); });
        driver->Step(3);
    }
    // Presses at one point and moves by the given distance in equal parts, one frame per part. The
    // step count sets the speed: -80 in 2 steps is 40 units a frame, while -120 in 30 steps is
    // only 4.
    void Drag(Vector2 from, Vector2 by, int steps)
    {
        Input::SimulateMouseMove(from);
        driver->Step();
        Input::SimulateMouseDown(from);
        driver->Step();
        for (int i = 1; i <= steps; ++i) {
            // Each position is worked out from the start rather than added to the last one, so the
            // final move lands exactly on the release point.
            Input::SimulateMouseMove({from.x + by.x * i / steps, from.y + by.y * i / steps});
            driver->Step();
        }
        Input::SimulateMouseUp({from.x + by.x, from.y + by.y});
        driver->Step();
    }
    float PagerX() const { return pager->content.Get()->GetAnchoredPosition().x; }
    ScrollRect* pager = nullptr;
    ScrollSnap* snap = nullptr;
    std::vector<ScrollRect*> lists;
    std::vector<int> announced;
};

TEST_F(PagedScroll, DragsAlongAListScrollItAndDragsAcrossTurnWholePages)
{
    ASSERT_EQ(snap->PageCount(), 3);
    // The normalized position is highest at the top of the list and falls as the list scrolls
    // down.
    float top = lists[0]->GetVerticalNormalizedPosition();
    Drag({300.f, 350.f}, {0.f, -200.f}, 20);
    driver->Step(30);
    EXPECT_LT(lists[0]->GetVerticalNormalizedPosition(), top);  // the list scrolled
    EXPECT_EQ(PagerX(), 0.f);                                   // the pager did not

    struct Case {
        const char* what;
        float dx;
        int steps;
        int page;
    };
    // Each case starts on the page the one before it reached: 0, 0, 1, 2, 2, 1. A slow -120 is 0.3
    // of a page and falls back, and -250 is 0.625 and goes on. The flick of -80 covers only 0.2 of
    // a page, so its speed is what turns it.
    const Case cases[] = {
        {"a short slow drag settles back", -120.f, 30, 0},
        {"past half a page settles on the next", -250.f, 40, 1},
        {"a quick flick turns one page", -80.f, 2, 2},
        {"no page past the last", -300.f, 3, 2},
        {"a flick back", 90.f, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts in the middle of the frame, over an inner list, so every one of these drags first
        // has to be passed on to the pager.
        Drag({300.f, 250.f}, {c.dx, 0.f}, c.steps);
        driver->Step(40);  // the glide ends
        EXPECT_EQ(snap->GetPage(), c.page);
        EXPECT_FALSE(snap->IsSnapping());
        EXPECT_NEAR(PagerX(), -400.f * c.page, 0.5f);
    }
    // Only real page changes are announced. The drag that settled back and the one against the
    // last page add no entry.
    EXPECT_EQ(announced, (std::vector<int>{1, 2, 1}));

    // Without animation the content is on its page as soon as the call returns, so no step is
    // needed before the check.
    snap->GoToPage(0, false);
    EXPECT_EQ(PagerX(), 0.f);
}

TEST_F(PagedScroll, ASidewaysWheelOverAListTurnsThePager)
{
    Input::SimulateMouseMove({300.f, 250.f});
    driver->Step();
    float listBefore = lists[0]->GetVerticalNormalizedPosition();
    // A purely horizontal wheel move: the vertical list under the pointer has no use for it and
    // must not move, while the pager shifts towards the next page.
    Input::SimulateScroll({-3.f, 0.f});
    driver->Step();
    EXPECT_LT(PagerX(), 0.f);
    EXPECT_EQ(lists[0]->GetVerticalNormalizedPosition(), listBefore);
}

}  // namespace
