// The credits page: prefix styles (first match in order), pools that fall back to extra lines, the end
// events, and a restart from the first line when the page is enabled again.
#include "tests/ui/common/PageFixture.h"

#include "ui/common/UICredits.h"

namespace pagetest {
namespace {

// Make registers a factory for the credits page and loads the page through the manager, so the
// text, the pool length and the speed are set before a test pushes it. The tests then step frames
// and look at the text components under the page. Each shown line is read as its text joined to
// its font size, which lets one search check both content and style.
class CreditsTest : public PageTest {
protected:
    Orvo::UICredits* Make(const std::string& text, int defaultPool)
    {
        // The same factory goes into the normal and the mobile table, so the page is built alike
        // whichever one the manager uses. It copies the text and the pool length because it stays
        // in the tables after Make returns.
        manager->m_noAdressableResources[EPage::CreditPage] =
            manager->m_noAdressableMobileResources[EPage::CreditPage] =
                [text, defaultPool, this](engine::Transform* parent) -> Orvo::UIPageBase* {
            Orvo::UICredits* page = Orvo::UICredits::Build(parent);
            page->SetCreditsFile(text);
            page->m_default.m_poolLength = defaultPool;
            // At this speed the lines cross the page within few frames, which keeps the loops
            // below short.
            page->m_baseSpeed = 2000.f;
            page->m_onEndCreditsEvents = {[this] { ++ended; }};
            return page;
        };
        LoadPages({EPage::CreditPage});
        return dynamic_cast<Orvo::UICredits*>(manager->GetPage(EPage::CreditPage));
    }
    std::vector<std::string> ShownTexts(Orvo::UICredits* page) const
    {
        std::vector<engine::Text*> texts;
        page->GetGameObject()->GetComponentsInChildren(texts);
        std::vector<std::string> out;
        for (engine::Text* t : texts) out.push_back(t->GetText() + "|" + std::to_string(t->fontSize));
        return out;
    }
    int ended = 0;
};

TEST_F(CreditsTest, PrefixesChooseTheStyleAndAreNotShown)
{
    Orvo::UICredits* page = Make("##Sub\n#Title\nplain", 4);
    manager->Push(EPage::CreditPage, false, nullptr);
    driver->Step(8);
    const auto shown = ShownTexts(page);
    // The parameters follow the order of the identifiers: index 0 belongs to the double sign and
    // index 1 to the single one. Were the single sign tried first, the first line would appear as
    // "#Sub" in the title's size.
    const int sub = page->m_idParameters[0].m_fontSize, title = page->m_idParameters[1].m_fontSize;
    // "##Sub" matches "##" first (the identifiers are in that order), not "#".
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Sub|" + std::to_string(sub)), shown.end());
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Title|" + std::to_string(title)), shown.end());
    EXPECT_NE(std::find(shown.begin(), shown.end(), "plain|" + std::to_string(page->m_default.m_fontSize)),
              shown.end());
}

TEST_F(CreditsTest, AnEmptyPoolMakesFreshLinesWithoutWarningAndTheEndRunsTheEvents)
{
    LogLines log;
    Orvo::UICredits* page = Make("one\ntwo\nthree", 0);
    manager->Push(EPage::CreditPage, false, nullptr);
    // The limit of 600 frames makes the test fail instead of hanging if the end is never reached.
    for (int i = 0; i < 600 && ended == 0; ++i) driver->Step();
    EXPECT_GE(ended, 1);
    EXPECT_EQ(page->ScrollingCount(), 0u);
    EXPECT_EQ(log.Count("is not enough"), 0);

    // A pool that is too small warns and still shows the line.
    LogLines small;
    page->m_default.m_poolLength = 1;
    page->m_default.InitializePool(page->GetTransform());
    // The first call takes the only pooled line and the second finds none left, so exactly one
    // warning is expected. A pool of 0, as above, makes extra lines without any warning.
    page->m_default.AcquireInstance(page->GetTransform());
    engine::Text* extra = page->m_default.AcquireInstance(page->GetTransform());
    EXPECT_NE(extra, nullptr);
    EXPECT_EQ(small.Count("Credits : a pool of 1 is not enough."), 1);
}

TEST_F(CreditsTest, EnablingAgainRestartsFromTheFirstLine)
{
    Orvo::UICredits* page = Make("first\nsecond\nthird\nfourth", 8);
    manager->Push(EPage::CreditPage, false, nullptr);
    driver->Step(4);
    ASSERT_GT(page->ScrollingCount(), 0u);
    page->GetGameObject()->SetActive(false);
    // No frame runs between disabling the page and this check, so the scrolling lines must be
    // dropped at once.
    EXPECT_EQ(page->ScrollingCount(), 0u);
    page->GetGameObject()->SetActive(true);
    driver->Step(2);
    const auto shown = ShownTexts(page);
    EXPECT_NE(std::find(shown.begin(), shown.end(), "first|" + std::to_string(page->m_default.m_fontSize)),
              shown.end());
}

}  // namespace
}  // namespace pagetest
