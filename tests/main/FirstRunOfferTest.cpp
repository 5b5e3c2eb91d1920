// The first-run offer of the tutorial as the program makes it: the main menu's first display of a new user's first
// boot offers the tutorial over the menu, Yes starts the first tutorial's game, No only closes the offer.
#include <gtest/gtest.h>

#include "app/ApplicationManager.h"
#include "app/LocalizationInterface.h"
#include "extras/tutorial/QV_Tutorial.h"
#include "extras/tutorial/TutorialPages.h"
#include "tests/main/RunningGameFixture.h"
#include "ui/common/GenericPopup.h"

namespace {

class FirstRunOffer : public RunningGameFixture {
protected:
    FirstRunOffer() : RunningGameFixture("solwend-first-run") {}

    static bool OnTop(EPage page)
    {
        UI::UIManager* pages = UI::UIManager::Instance();
        return pages && !pages->GetStack().empty() && pages->GetStack().back() == page;
    }
    static Fennick::SaveModule::ApplicationSettings& Settings() { return ApplicationManager::Instance()->Configuration()->Settings; }
};

TEST_F(FirstRunOffer, TheFirstBootOffersTheTutorialAndYesStartsIt)
{
    UI::FirstTimeUserExperience::IsAskingTuto = false;
    WaitForMainMenu();
    ASSERT_TRUE(ui->WaitUntil([] { return OnTop(EPage::GenericPopup); }, 600)) << "no offer over the menu";
    EXPECT_EQ(Settings().BootCount, 1);
    EXPECT_EQ(Settings().LastRateCheck, 0);
    EXPECT_TRUE(UI::FirstTimeUserExperience::IsAskingTuto);
    auto* popup = UI::UIManager::Instance()->GetPage<UI::GenericPopup>(EPage::GenericPopup);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Message->GetText(), LocalizationInterface::GetLocalizedText(UI::FirstTimeUserExperience::STRING_ASK_TUTORIAL_TERM));

    ASSERT_TRUE(Click("GenericPopup/Window/Buttons/YesButton"));
    ASSERT_TRUE(ui->WaitUntil([] {
        auto* tutorials = Fennick::TutorialModule::QV_TutorialManager::Instance();
        UI::UIManager* pages = UI::UIManager::Instance();
        return tutorials && tutorials->IsTutorialActive() && pages && pages->IsPageInStack(EPage::TutorialPage);
    }, 3000)) << "the first tutorial did not start";
    EXPECT_EQ(Fennick::TutorialModule::QV_TutorialManager::Instance()->CurrentTutorialIndex(), 0);
    EXPECT_TRUE(UI::FirstTimeUserExperience::IsAskingTuto) << "accepted: it stays set for the run";
}

TEST_F(FirstRunOffer, NoOnlyClosesTheOffer)
{
    WaitForMainMenu();
    ASSERT_TRUE(ui->WaitUntil([] { return OnTop(EPage::GenericPopup); }, 600));
    ASSERT_TRUE(Click("GenericPopup/Window/Buttons/NoButton"));
    EXPECT_FALSE(UI::FirstTimeUserExperience::IsAskingTuto);
    EXPECT_TRUE(ui->WaitUntil([] { return OnTop(EPage::MainMenuPage); }, 120));
    auto* tutorials = Fennick::TutorialModule::QV_TutorialManager::Instance();
    EXPECT_TRUE(tutorials && !tutorials->IsTutorialActive());
}

}  // namespace
