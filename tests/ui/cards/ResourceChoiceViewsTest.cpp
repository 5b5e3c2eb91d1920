// The conversion page as the actions ask it: a page not loaded yet is loaded and then asked, and a page that
// cannot be shown converts nothing.
#include <gtest/gtest.h>

#include <vector>

#include "tests/ui/common/PageFixture.h"
#include "ui/cards/DecisionPages.h"
#include "ui/cards/ResourceChoiceViews.h"

namespace {

using UI::ChooseResourceToConvertCardPage;
using UI::ResourceChoiceViews;

class ConversionPage : public pagetest::PageTest {
protected:
    void Ask(int total)
    {
        ResourceChoiceViews::Instance().ShowChooseResourceToConvert(1, 5, total, EResourceType::Heat, false,
                                                                    [this](int n) { Answers.push_back(n); });
    }
    void Step(int frames)
    {
        for (int i = 0; i < frames; ++i) driver->Step();
    }
    std::vector<int> Answers;
};

TEST_F(ConversionPage, APageNotLoadedYetIsLoadedThenAskedAndNotAnsweredForThePlayer)
{
    manager->m_noAdressableResources[EPage::ChooseResourceToConvertCardPage] =
        manager->m_noAdressableMobileResources[EPage::ChooseResourceToConvertCardPage] = [](engine::Transform* parent) {
            return static_cast<Orvo::UIPageBase*>(ChooseResourceToConvertCardPage::Build(parent));
        };
    ASSERT_FALSE(manager->IsLoaded(EPage::ChooseResourceToConvertCardPage));
    Ask(7);
    Step(5);
    ASSERT_TRUE(manager->IsPageInStack(EPage::ChooseResourceToConvertCardPage));
    auto* page = manager->GetPage<ChooseResourceToConvertCardPage>(EPage::ChooseResourceToConvertCardPage);
    ASSERT_NE(page, nullptr);
    // The page starts at one and lets the player go up to the seven asked.
    EXPECT_EQ(page->Amount(), 1);
    EXPECT_TRUE(Answers.empty());
    ResourceChoiceViews::Instance().PopChooseResourceToConvert();
}

TEST_F(ConversionPage, APageThatCannotBeShownConvertsNothing)
{
    pagetest::LogLines log;
    Ask(7);  // no template for the page
    Step(5);
    EXPECT_EQ(Answers, std::vector<int>{0});
    EXPECT_EQ(log.Count("nothing is converted"), 1);
}

TEST(ConversionPageWithoutPages, NoPageManagerConvertsNothing)
{
    std::vector<int> answers;
    ResourceChoiceViews::Instance().ShowChooseResourceToConvert(1, 5, 4, EResourceType::Plant, true,
                                                                [&](int n) { answers.push_back(n); });
    EXPECT_EQ(answers, std::vector<int>{0});
}

}  // namespace
