// The first-run offer of the tutorial as the program makes it: the main menu's first display of a new user's first
// boot offers the tutorial over the menu, Yes starts the first tutorial's game, No only closes the offer; once a
// tutorial was completed, a first boot offers it no more.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "app/ApplicationManager.h"
#include "app/LocalizationInterface.h"
#include "extras/tutorial/QV_Tutorial.h"
#include "extras/tutorial/TutorialPages.h"
#include "tests/main/TutorialGameFixture.h"
#include "ui/common/GenericPopup.h"
#include "ui/frontend/MainMenuPage.h"

namespace {

class FirstRunOffer : public TutorialGameFixture {
protected:
    FirstRunOffer() : TutorialGameFixture("solwend-first-run") {}

    static Fennick::SaveModule::ApplicationSettings& Settings()
    {
        return ApplicationManager::Instance()->Configuration()->Settings;
    }
    // The user settings as the configuration file keeps them.
    nlohmann::json StoredSettings() const
    {
        std::ifstream in(dataDir / "Saves" / "BaseConfiguration" / "Configuration");
        nlohmann::json file = nlohmann::json::parse(in, nullptr, false);
        return file.is_object() ? file["Settings"] : nlohmann::json();
    }
    // Whether the main menu's check offers the tutorial for these settings at a first boot.
    static bool OffersAtAFirstBoot(Fennick::SaveModule::ApplicationSettings settings)
    {
        settings.BootCount = 1;
        settings.TotalGamesPlayed = 0;
        bool asked = false;
        auto ask = UI::MainMenuPage::AskForTutorial;
        UI::MainMenuPage::AskForTutorial = [&asked] { asked = true; };
        const bool offered = UI::MainMenuPage::CheckForTutorialPopup(settings);
        UI::MainMenuPage::AskForTutorial = ask;
        EXPECT_EQ(offered, asked);
        return offered;
    }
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
    EXPECT_EQ(popup->Message->GetText(),
              LocalizationInterface::GetLocalizedText(UI::FirstTimeUserExperience::STRING_ASK_TUTORIAL_TERM));

    ASSERT_TRUE(Click("GenericPopup/Window/Buttons/YesButton"));
    ASSERT_TRUE(ui->WaitUntil(
        [] {
            auto* tutorials = Fennick::TutorialModule::QV_TutorialManager::Instance();
            UI::UIManager* pages = UI::UIManager::Instance();
            return tutorials && tutorials->IsTutorialActive() && pages && pages->IsPageInStack(EPage::TutorialPage);
        },
        3000))
        << "the first tutorial did not start";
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

TEST_F(FirstRunOffer, ACompletedTutorialIsDoneForTheOfferAndALeftOneIsNot)
{
    WaitForMainMenu();
    ASSERT_TRUE(ui->WaitUntil([] { return OnTop(EPage::GenericPopup); }, 600));
    ASSERT_TRUE(Click("GenericPopup/Window/Buttons/NoButton"));

    // Left halfway with the back key: not done.
    StartTutorialFromTheMenu(1);
    ASSERT_TRUE(WaitForStep("Welcome"));
    ASSERT_TRUE(Click("TutorialPage/Popups/PopupCentered/OkButton"));
    ASSERT_TRUE(ui->Key("Escape"));
    ASSERT_TRUE(Click("GenericPopup/Window/Buttons/YesButton"));
    ASSERT_TRUE(ui->WaitUntil([] { return !UI::UIManager::Instance()->IsPageInStack(EPage::TutorialPage); }, 600));
    EXPECT_FALSE(Settings().TutorialDone);
    EXPECT_EQ(StoredSettings()["TutorialDone"], false);
    EXPECT_TRUE(OffersAtAFirstBoot(Settings()));

    // Played to its end: done, kept in the configuration, and no offer at a first boot with what is kept.
    ui->WaitUntil([] { return UI::UIManager::Instance()->IsPageInStack(EPage::MainMenuPage); }, 900);
    PlayStandardProjectsTutorialToTheAsteroid();
    EXPECT_FALSE(Settings().TutorialDone) << "not before its last step";
    FinishStandardProjectsTutorial();
    EXPECT_TRUE(Settings().TutorialDone);
    ASSERT_EQ(StoredSettings()["TutorialDone"], true);
    Fennick::SaveModule::ApplicationSettings kept;
    kept.TutorialDone = StoredSettings()["TutorialDone"].get<bool>();
    EXPECT_FALSE(OffersAtAFirstBoot(kept));
    EXPECT_FALSE(OffersAtAFirstBoot(Settings()));
}

}  // namespace
