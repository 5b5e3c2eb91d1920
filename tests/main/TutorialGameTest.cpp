// The HUD and the pages during a real tutorial game: the tutorial reminders, the player tray lifted above the
// tutorial page by a step, and the tutorial's arrows drawn above the interface where their button is, pulsing when
// the step calls for the press.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "analytics/AnalyticsManager.h"
#include "engine/ui/Animator.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "extras/achievements/AchievementManager.h"
#include "extras/tutorial/TutorialArrows.h"
#include "extras/tutorial/TutorialDependencies.h"
#include "main/LocalGameLauncher.h"
#include "tests/main/TutorialGameFixture.h"
#include "ui/common/HudGame.h"
#include "ui/frontend/MainMenuPage.h"
#include "ui/hud/HUD_PlayerTray.h"
#include "ui/hud/HUD_Reminders.h"
#include "tests/analytics/AnalyticsFixture.h"

namespace {

using Fennick::AchievementModule::AchievementManager;

class TutorialGame : public TutorialGameFixture {
protected:
    TutorialGame() : TutorialGameFixture("solwend-tutorial-game") {}
    void SetUp() override
    {
        UI::MainMenuPage::OffersStartupPopups = false;
        TutorialGameFixture::SetUp();
        WaitForMainMenu();
    }
    void TearDown() override
    {
        TutorialGameFixture::TearDown();
        UI::MainMenuPage::OffersStartupPopups = true;
    }

    // The reminder on the object at the path, whatever its state.
    UI::HUDTutorialReminder* ReminderOn(const std::string& path)
    {
        engine::GameObject* object = ui->Find(path);
        return object ? object->GetComponent<UI::HUDTutorialReminder>() : nullptr;
    }
    // Whether the reminder's note shows; fails the test when the object has no reminder.
    bool ReminderShows(const std::string& path)
    {
        UI::HUDTutorialReminder* reminder = ReminderOn(path);
        EXPECT_NE(reminder, nullptr) << "no reminder on " << path;
        return reminder && reminder->m_ReminderSprite &&
               reminder->m_ReminderSprite->GetGameObject()->IsActiveInHierarchy();
    }
    static bool Unlocked(EAchievement id) { return AchievementManager::Instance()->IsAchievementActivated(id); }

    // The object a press at the target's centre reaches first.
    engine::GameObject* TopmostAt(const std::string& target)
    {
        engine::Vector2 point;
        if (!ui->PointOf(target, point)) return nullptr;
        std::vector<engine::RaycastResult> hits;
        engine::EventSystem::RaycastAll(point, hits);
        return hits.empty() ? nullptr : hits.front().gameObject;
    }
    static bool IsUnder(engine::GameObject* object, engine::Component* ancestor)
    {
        return object && ancestor && object->GetTransform()->IsChildOf(ancestor->GetTransform());
    }
    static engine::Rect ScreenRect(engine::Component* component)
    {
        return dynamic_cast<engine::RectTransform*>(component->GetTransform())->GetScreenRect();
    }
};

void ExpectSameRect(const engine::Rect& a, const engine::Rect& b, const char* what)
{
    EXPECT_NEAR(a.x, b.x, 0.5f) << what;
    EXPECT_NEAR(a.y, b.y, 0.5f) << what;
    EXPECT_NEAR(a.width, b.width, 0.5f) << what;
    EXPECT_NEAR(a.height, b.height, 0.5f) << what;
}

TEST_F(TutorialGame, AReminderShowsEachTimeItsObjectOpensUntilItsTutorialIsCompleted)
{
    ASSERT_FALSE(Unlocked(EAchievement::TutorialStandradProjects));
    PlayStandardProjectsTutorialToTheAsteroid();
    ASSERT_TRUE(Click("HUDPage/TopBar/TopActionButtons/StandardProjectsButton"));
    ASSERT_TRUE(ui->WaitFor("StandardProjectsPanel"));
    EXPECT_TRUE(ReminderShows("StandardProjectsPanel")) << "the standard projects' tutorial is not completed yet";
    EXPECT_EQ(ReminderOn("StandardProjectsPanel")->m_Tutorial, "Tutorial_StandardProjects");
    ASSERT_TRUE(ui->WaitFor("StandardProjectsPanel/TutorialReminder/Text"));
    EXPECT_EQ(ui->Find("StandardProjectsPanel/TutorialReminder/Text")->GetComponent<engine::Text>()->GetText(),
              UI::HudGame::Localized("Tutorial/reminder_standard_projects"));

    FinishStandardProjectsTutorial();
    ASSERT_TRUE(Unlocked(EAchievement::TutorialStandradProjects)) << "the completed tutorial unlocks its achievement";
    ASSERT_FALSE(Unlocked(EAchievement::TutorialGameStructure));

    // In the next game the panel opens without it; the rules still remind of the first tutorial, not yet done.
    std::string error;
    UI::PresenterBridge::RegisterView<UI::IHumanAgentCardPages>(nullptr);
    ASSERT_TRUE(AppStartup::CreateNewLocalGame(1, 5, error)) << error;
    ASSERT_TRUE(AppStartup::ResumeLatestLocalGame());
    ASSERT_TRUE(WaitForMyAction());
    ASSERT_TRUE(Click("HUDPage/TopBar/TopActionButtons/StandardProjectsButton"));
    ASSERT_TRUE(ui->WaitFor("StandardProjectsPanel"));
    EXPECT_FALSE(ReminderShows("StandardProjectsPanel"));
    EXPECT_EQ(ui->Find("StandardProjectsPanel/TutorialReminder"), nullptr);
    ASSERT_TRUE(Click("ActionPopup/Window/CloseButton"));
    ASSERT_TRUE(Click("HUDPage/GameOptionsButtons/MenuButton"));
    ASSERT_TRUE(Click("HamburgerMenu/Window/RulesButton"));
    ASSERT_TRUE(ui->WaitFor("RulesSubWindow"));
    EXPECT_TRUE(ReminderShows("RulesSubWindow"));
    EXPECT_EQ(ReminderOn("RulesSubWindow")->m_Tutorial, "Tutorial_GameStructure");
}

TEST_F(TutorialGame, AStepShowingThePlayerTrayLiftsItAboveTheTutorialPageInPlaceAndPutsItBack)
{
    PlayStandardProjectsTutorialToTheAsteroid();
    UI::HUD_PlayerTray* tray = UI::HUDPage::Current()->PlayerTray();
    UI::TutorialPage* page = Page();
    ASSERT_TRUE(tray && page);
    engine::Transform* hudParent = tray->GetTransform()->GetParent();
    const engine::Rect before = ScreenRect(tray);
    std::vector<bool> interactable;
    for (const UI::HUD_TogglePopupButton* button : tray->m_TogglePopupButtons)
        interactable.push_back(button->OpenButton->IsInteractable());
    page->ShowBlocker(false);
    ui->Wait(2);
    ASSERT_EQ(TopmostAt("PlayerTray/PlayedCards"), page->m_Blocker) << "the blocker covers the tray";

    Fennick::TutorialModule::ShowPlayerTrayDependency lift;
    lift.Initialize();
    ui->Wait(2);
    EXPECT_TRUE(lift.IsSatisfied);
    EXPECT_EQ(tray->GetTransform()->GetParent(), page->ContentPanel);
    ExpectSameRect(ScreenRect(tray), before, "the lifted tray stays in place");
    EXPECT_TRUE(IsUnder(TopmostAt("PlayerTray/PlayedCards"), tray)) << "the lifted tray is above the blocker";
    // While a tutorial runs the tray's buttons are its steps' to decide: asking the tray changes none.
    for (std::size_t i = 0; i < interactable.size(); ++i)
        EXPECT_EQ(tray->m_TogglePopupButtons[i]->OpenButton->IsInteractable(), interactable[i]) << "button " << i;

    lift.Cease();
    ui->Wait(2);
    EXPECT_EQ(tray->GetTransform()->GetParent(), hudParent);
    ExpectSameRect(ScreenRect(tray), before, "the tray is back in place");
    EXPECT_EQ(TopmostAt("PlayerTray/PlayedCards"), page->m_Blocker);
    page->HideBlocker();
}

TEST_F(TutorialGame, AShownArrowDrawsAboveTheInterfaceWhereItsButtonIsAndGoesBackWithItsStep)
{
    PlayStandardProjectsTutorialToTheAsteroid();
    engine::GameObject* button = ui->Find("HUDPage/TopBar/TopActionButtons/StandardProjectsButton");
    ASSERT_NE(button, nullptr);
    engine::GameObject* arrowObject = ui->Find("TutorialPage/ArrowContainer/TutorialArrow_StandardProject");
    ASSERT_NE(arrowObject, nullptr) << "the step's arrow is not above the interface";
    auto* arrow = arrowObject->GetComponent<Fennick::TutorialModule::TutorialArrow>();
    ASSERT_NE(arrow, nullptr);
    engine::GameObject* spot = ui->Find("StandardProjectsButton/TutorialArrow_StandardProject_Spot");
    ASSERT_NE(spot, nullptr) << "no spot left on the button";
    ExpectSameRect(ScreenRect(arrow), ScreenRect(spot->GetTransform()), "the arrow sits on its spot");
    const engine::Rect target = ScreenRect(button->GetTransform());
    const engine::Rect pointer = ScreenRect(arrow);
    EXPECT_NEAR(pointer.x + pointer.width / 2.f, target.x + target.width / 2.f, 0.5f) << "centred on the button";
    EXPECT_TRUE(pointer.y >= target.y + target.height || pointer.y + pointer.height <= target.y)
        << "beside the button, not on it";

    // The step calls for the press: the arrow pulses.
    engine::Animator* animator = arrowObject->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->GetBool("CallToAction"));
    auto* glyph = arrowObject->GetComponent<engine::Text>();
    float lowest = 1.f;
    for (int frame = 0; frame < 60; ++frame) {
        ui->Wait(1);
        lowest = std::min(lowest, glyph->color.a);
    }
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("CallToAction"));
    EXPECT_LT(lowest, 0.6f) << "the arrow does not pulse";

    // The button moved: the arrow follows.
    auto* buttonRect = dynamic_cast<engine::RectTransform*>(button->GetTransform());
    const engine::Vector2 position = buttonRect->GetAnchoredPosition();
    buttonRect->SetAnchoredPosition({position.x + 40.f, position.y});
    ui->Wait(2);
    EXPECT_NEAR(ScreenRect(arrow).x, pointer.x + 40.f, 0.5f);
    buttonRect->SetAnchoredPosition(position);
    ui->Wait(2);

    engine::WeakRef<Fennick::TutorialModule::TutorialArrow> kept = arrow;
    BuyTheAsteroid();
    ASSERT_TRUE(kept) << "the arrow was destroyed";
    EXPECT_EQ(arrow->GetTransform()->GetParent(), button->GetTransform()) << "back on its button when its step ended";
    EXPECT_FALSE(arrow->GetGameObject()->GetActiveSelf());
    EXPECT_EQ(button->GetTransform()->Find("TutorialArrow_StandardProject_Spot"), nullptr);
    ExpectSameRect(ScreenRect(arrow), pointer, "its place on the button is the one it showed at");
}

}  // namespace

namespace {

// The card weight of a seat's board: the AI plays no project card it values below it.
float CardMinimumValue(int seat)
{
    QV_PlayerBoardData* board = UI::HudGame::Board(seat);
    return board && board->PlayerDynamicValues ? board->PlayerDynamicValues->CardMinimumValue : -1.f;
}

}  // namespace

// The project cards' tutorial takes up a saved game: its log is replayed once the first step lets the game go on,
// and while a step brings its own AI weights the rival plays by them, its level's coming back after the step.
TEST_F(TutorialGame, ASavedGameIsReplayedAndAStepsAIWeightsHoldWhileItRuns)
{
    StartTutorialFromTheMenu(2);
    ASSERT_TRUE(WaitForStep("Welcome"));
    EXPECT_EQ(CardMinimumValue(2), 40.f) << "the step's weights";
    EXPECT_EQ(UI::HudGame::Board(1)->Corporation, ECorporationType::None) << "nothing replayed before the first OK";
    ASSERT_TRUE(Click("TutorialPage/Popups/PopupCentered/OkButton"));
    ASSERT_TRUE(WaitForStep("Hand"));
    // The saved game's corporation and its four bought projects in the learner's hand.
    ASSERT_TRUE(ui->WaitUntil(
        [] {
            QV_PlayerBoardData* learner = UI::HudGame::Board(1);
            return !UI::HudGame::IsReloading() && learner->Corporation != ECorporationType::None &&
                   learner->HandCards.size() == 4u;
        },
        3000))
        << "the saved game was not replayed";
    EXPECT_EQ(CardMinimumValue(2), 40.f);
    EXPECT_NE(CardMinimumValue(1), 40.f) << "the learner's seat is not an AI";
    ASSERT_TRUE(Click("HUDPage/PlayerTray/HandCards"));
    ASSERT_TRUE(WaitForStep("Finish"));
    EXPECT_EQ(CardMinimumValue(2), 2.f) << "the easy rival's own weights are back";
}

// Each step the learner goes through in a real tutorial game reaches the program's analytics once, completed and
// in order, the last one saying that the tutorial is complete.
TEST_F(TutorialGame, EveryStepPlayedReachesTheAnalyticsOnceInOrder)
{
    auto* analytics = CorvaneNet::Analytics::AnalyticsManager::Instance();
    ASSERT_NE(analytics, nullptr) << "the program's analytics";
    auto sink = std::make_shared<KeepingSink>();
    analytics->SetAnalyticsService(sink);
    PlayStandardProjectsTutorialToTheAsteroid();
    FinishStandardProjectsTutorial();
    analytics->SetAnalyticsService(nullptr);

    using CorvaneNet::Analytics::AnalyticsEnum;
    using CorvaneNet::Analytics::AnalyticsValue;
    std::vector<const ReceivedEvent*> steps;
    for (const auto& e : sink->Events)
        if (e.Type == "TUTORIAL_STEP") steps.push_back(&e);
    const std::vector<std::string> names = {"Welcome", "Corporation", "Asteroid", "Finish"};
    ASSERT_GE(steps.size(), names.size());
    std::vector<std::string> ids;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const auto& p = steps[i]->Properties;
        ids.push_back(std::get<std::string>(*p.Find("step_id")));
        EXPECT_EQ(*p.Find("step_sequence_number"), AnalyticsValue(static_cast<float>(i)));
        EXPECT_EQ(*p.Find("step_status"), AnalyticsValue(AnalyticsEnum{"completed"})) << ids.back();
        EXPECT_EQ(*p.Find("is_tuto_complete"), AnalyticsValue(i + 1 == steps.size())) << ids.back();
    }
    for (const auto& name : names)
        EXPECT_EQ(std::count(ids.begin(), ids.end(), "Tutorial_StandardProjects/" + name), 1) << name;
}
