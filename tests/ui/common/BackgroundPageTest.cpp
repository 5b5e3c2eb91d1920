// The menus' backdrop on the way into a game: the planet is captured filling the window before the loading page
// takes the frame, then the game goes on once and the backdrop is as it was.
#include "tests/ui/common/PageFixture.h"

#include "ui/common/BackgroundPage.h"

namespace pagetest {
namespace {

class BackgroundPageTest : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        auto background = [](engine::Transform* parent) -> Orvo::UIPageBase* {
            return UI::BackgroundPage::Build(parent);
        };
        manager->m_noAdressableResources[EPage::BackgroundPage] =
            manager->m_noAdressableMobileResources[EPage::BackgroundPage] = background;
        // The main menu stands on the backdrop, as in the program.
        manager->m_noAdressableResources[EPage::MainMenuPage] =
            manager->m_noAdressableMobileResources[EPage::MainMenuPage] = CountingPage::Template(true);
        manager->m_noAdressableResources[EPage::LoadingPage] =
            manager->m_noAdressableMobileResources[EPage::LoadingPage] = CountingPage::Template();
        LoadPages({EPage::BackgroundPage, EPage::LoadingPage, EPage::MainMenuPage});
        manager->Push(EPage::BackgroundPage, false, nullptr);
        page = dynamic_cast<UI::BackgroundPage*>(manager->GetPage(EPage::BackgroundPage));
        ASSERT_NE(page, nullptr);
        driver->StepSeconds(page->m_IntroSeconds + 0.1);  // the opening ends on the main menu
    }
    // The planet's middle, as a share of the page from its bottom left corner.
    engine::Vector2 PlanetMiddle() const
    {
        auto* self = dynamic_cast<engine::RectTransform*>(page->GetTransform());
        const engine::Vector2 size = self->GetSize(), at = page->Planet->GetAnchoredPosition();
        return {(size.x + at.x) / size.x, at.y / size.y};
    }
    UI::BackgroundPage* page = nullptr;
};

TEST_F(BackgroundPageTest, ThePlanetIsCapturedFillingTheWindowBeforeTheLoadingPageShowsAndTheGameGoesOnOnce)
{
    ASSERT_TRUE(page->IsIntroCompleted);
    ASSERT_TRUE(page->GetGameObject()->IsActiveInHierarchy());
    const engine::Vector2 restSize = page->Planet->GetSizeDelta(), restAt = page->Planet->GetAnchoredPosition();
    const engine::Vector2 rest = PlanetMiddle();
    int continued = 0;
    bool loadingShownBeforeTheGame = false;
    page->StartTransitionToGamescene([&] {
        ++continued;
        loadingShownBeforeTheGame = manager->IsPageInStack(EPage::LoadingPage);
    });
    driver->StepSeconds(page->m_ExitSeconds / 2.f);
    EXPECT_EQ(continued, 0) << "the game waits for the capture";
    EXPECT_FALSE(manager->IsPageInStack(EPage::LoadingPage));
    const float halfway = page->Planet->GetSizeDelta().x;
    EXPECT_GT(halfway, restSize.x) << "the disc swells";
    EXPECT_LT(std::abs(PlanetMiddle().x - 0.5f), std::abs(rest.x - 0.5f)) << "and nears the middle";
    // At its end the disc covers the window from its middle: the frame the loading page takes.
    float widest = 0.f;
    engine::Vector2 middleWhenWidest;
    for (int frame = 0; frame < 60 && continued == 0; ++frame) {
        if (page->Planet->GetSizeDelta().x > widest) {
            widest = page->Planet->GetSizeDelta().x;
            middleWhenWidest = PlanetMiddle();
        }
        driver->Step();
    }
    auto* self = dynamic_cast<engine::RectTransform*>(page->GetTransform());
    EXPECT_GE(widest, UI::BackgroundPage::CapturedPlanetDiameter(self->GetSize()) - 0.5f);
    EXPECT_NEAR(middleWhenWidest.x, 0.5f, 1e-3f);
    EXPECT_NEAR(middleWhenWidest.y, 0.5f, 1e-3f);
    EXPECT_EQ(continued, 1);
    EXPECT_TRUE(loadingShownBeforeTheGame);
    // The backdrop is left as it was, for the way back to the menus.
    EXPECT_EQ(page->Planet->GetSizeDelta().x, restSize.x);
    EXPECT_EQ(page->Planet->GetAnchoredPosition().x, restAt.x);
    EXPECT_EQ(page->Planet->GetAnchoredPosition().y, restAt.y);
    driver->StepSeconds(1.0);
    EXPECT_EQ(continued, 1);
}

}  // namespace
}  // namespace pagetest
