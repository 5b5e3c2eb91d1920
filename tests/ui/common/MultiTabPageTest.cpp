// The multi-tab page opens the tab its parameters name, one at a time, and refuses an index outside its tabs.
#include "tests/ui/common/PageFixture.h"

#include "ui/common/MultiTabPage.h"

namespace pagetest {
namespace {

// Builds a page of three tabs through the page manager, pushes it with and without a tab number,
// and reads which contents are active. Make stores the factory before LoadPages, which needs it to
// create the page.
class MultiTabTest : public PageTest {
protected:
    UI::MultiTabPage* Make()
    {
        manager->m_noAdressableResources[EPage::RulePage] = manager->m_noAdressableMobileResources[EPage::RulePage] =
            [](engine::Transform* parent) -> Orvo::UIPageBase* {
            auto* page = UI::PageView::CreatePage<UI::MultiTabPage>(parent, "RulePage");
            for (int i = 0; i < 3; ++i) {
                UI::SelectableTab tab;
                tab.TabHeader = engine::UiFactory::CreateButton(page->GetTransform(), "Tab");
                tab.Content = engine::UiFactory::CreateRect("Content", page->GetTransform())->GetGameObject();
                page->m_AvailableTabs.push_back(tab);
            }
            return page;
        };
        LoadPages({EPage::RulePage});
        return dynamic_cast<UI::MultiTabPage*>(manager->GetPage(EPage::RulePage));
    }
    static std::vector<bool> Shown(UI::MultiTabPage* page)
    {
        std::vector<bool> out;
        for (const auto& tab : page->m_AvailableTabs) out.push_back(tab.Content->GetActiveSelf());
        return out;
    }
};

TEST_F(MultiTabTest, OpensTheNamedTabOrTheFirstAndRefusesOutOfRange)
{
    UI::MultiTabPage* page = Make();
    manager->Push(EPage::RulePage, false, UI::IntValuePageParameters::Create(2));
    EXPECT_EQ(Shown(page), (std::vector<bool>{false, false, true}));
    // The open tab's header cannot be pressed again, while the others stay clickable.
    EXPECT_FALSE(page->m_AvailableTabs[2].TabHeader->GetInteractable());
    EXPECT_TRUE(page->m_AvailableTabs[0].TabHeader->GetInteractable());

    manager->Pop(EPage::RulePage);
    // Without parameters the page opens the first tab, not tab 2 from the last time.
    manager->Push(EPage::RulePage, false, nullptr);
    EXPECT_EQ(Shown(page), (std::vector<bool>{true, false, false}));

    LogLines log;
    page->OnTabButtonClick(5);
    EXPECT_EQ(log.Count("Trying to display an out of range tab! Index = 5, TabCount = 3"), 1);
    // The refused index 5 still closes the open tab, so no content is shown, while
    // m_CurrentTabIndex keeps its last valid value, 0.
    EXPECT_EQ(Shown(page), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(page->m_CurrentTabIndex, 0);
}

}  // namespace
}  // namespace pagetest
