// A tutorial game of the real program, started from the main menu's tutorial list and played through its pages
// like a learner would, the card pages included.
#pragma once

#include <string>
#include <utility>

#include "extras/tutorial/QV_Tutorial.h"
#include "extras/tutorial/TutorialPages.h"
#include "tests/main/RunningGameFixture.h"

class TutorialGameFixture : public RunningGameFixture {
protected:
    explicit TutorialGameFixture(std::string folderPrefix) : RunningGameFixture(std::move(folderPrefix), false) {}
    using Manager = Fennick::TutorialModule::QV_TutorialManager;

    static bool OnTop(EPage page)
    {
        UI::UIManager* pages = UI::UIManager::Instance();
        return pages && !pages->GetStack().empty() && pages->GetStack().back() == page;
    }
    static std::string StepName()
    {
        Manager* manager = Manager::Instance();
        auto* step = manager && manager->IsTutorialActive() ? manager->CurrentQVStep() : nullptr;
        return step ? step->Name : std::string();
    }
    bool WaitForStep(const std::string& name, int frames = 3000)
    {
        const bool reached = ui->WaitUntil([&] { return StepName() == name; }, frames);
        EXPECT_TRUE(reached) << "step " << name << " not reached; the step is " << StepName();
        return reached;
    }
    static UI::TutorialPage* Page()
    {
        UI::UIManager* pages = UI::UIManager::Instance();
        return pages ? pages->GetPage<UI::TutorialPage>(EPage::TutorialPage) : nullptr;
    }

    // From the main menu to the first pop-up of the list's tutorial at that index, through the tutorial list.
    void StartTutorialFromTheMenu(int index)
    {
        ASSERT_TRUE(Click("MainMenuPage/Menu/TutorialButton"));
        ASSERT_TRUE(Click("Tutorial_" + std::to_string(index)));
        ASSERT_TRUE(Click("TutorialSelectionPage/Window/StartButton"));
        ASSERT_TRUE(ui->WaitUntil(
            [] {
                Manager* manager = Manager::Instance();
                return manager && manager->IsTutorialActive() && OnTop(EPage::TutorialPage) && Game() &&
                       Game()->GetGameFlow();
            },
            3000))
            << "the tutorial game did not start";
        ASSERT_EQ(Manager::Instance()->CurrentTutorialIndex(), index);
    }

    // The standard projects' tutorial up to its asteroid step (its top button to open, the asteroid to buy).
    void PlayStandardProjectsTutorialToTheAsteroid()
    {
        StartTutorialFromTheMenu(1);
        ASSERT_TRUE(WaitForStep("Welcome"));
        ASSERT_TRUE(Click("TutorialPage/Popups/PopupCentered/OkButton"));
        ASSERT_TRUE(WaitForStep("Corporation"));
        ASSERT_TRUE(ui->WaitFor("CorporationSelectionPopup/Window", 900));
        ASSERT_TRUE(Click("Card_-1/SelectButton"));
        ASSERT_TRUE(WaitForStep("Asteroid"));
        ASSERT_TRUE(WaitForMyAction());
    }
    // From the asteroid step to the last one: the asteroid bought through the HUD.
    void BuyTheAsteroid()
    {
        if (!OnTop(EPage::ActionPopup)) {
            ASSERT_TRUE(Click("HUDPage/TopBar/TopActionButtons/StandardProjectsButton"));
        }
        ASSERT_TRUE(Click("StandardProject_Asteroid/UseButton"));
        ASSERT_TRUE(WaitForStep("Finish"));
    }
    // The last pop-up confirmed and the end pop-up's way out taken back to the menus: No when it offers the next
    // tutorial, its OK after the last one.
    void EndTheTutorial()
    {
        ASSERT_TRUE(Click("TutorialPage/Popups/PopupCentered/OkButton"));
        ASSERT_TRUE(ui->WaitUntil([] { return OnTop(EPage::GenericPopup); }, 600)) << "no end pop-up";
        const bool offersNext = ui->Find("GenericPopup/Window/Buttons/NoButton") != nullptr;
        ASSERT_TRUE(
            Click(offersNext ? "GenericPopup/Window/Buttons/NoButton" : "GenericPopup/Window/Buttons/YesButton"));
        ASSERT_TRUE(ui->WaitUntil(
            [] {
                UI::UIManager* pages = UI::UIManager::Instance();
                return pages && !pages->IsPageInStack(EPage::TutorialPage) && !pages->IsPageInStack(EPage::HUDPage) &&
                       pages->IsPageInStack(EPage::MainMenuPage);
            },
            3000))
            << "the tutorial game was not left for the menu";
    }
    void FinishStandardProjectsTutorial()
    {
        BuyTheAsteroid();
        EndTheTutorial();
    }
};
