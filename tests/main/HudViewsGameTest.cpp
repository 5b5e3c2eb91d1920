// What the HUD of a real running game shows: the steal-target panels the card views open through the bridge on
// every seat's tab, the seat's clock and identifier, the milestone ranking's player rows, the strips of claimed
// milestones and funded awards in the order of the claims, the in-game menu's buttons as they are switched
// off and on, and the tray's views of the played, discarded and robot cards.
#include <gtest/gtest.h>

#include "tests/main/RunningGameFixture.h"
#include "tests/support/MouseEvents.h"
#include "tests/support/OffscreenPictures.h"

#include <algorithm>
#include <map>
#include <set>
#include <cstdlib>
#include <string>
#include <vector>

#include "model/QV_CardAction.h"
#include "model/QV_CardData.h"
#include "model/QV_CardDataSet.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_PassiveValues.h"
#include "actions/IScoreActionView.h"
#include "model/RequestedPlayerService.h"
#include "ui/hud/AchievementElementBase.h"
#include "flow/QV_StateMachine.h"
#include "ui/common/kit/Icons.h"
#include "ui/hud/HUD_PlayerLogger.h"
#include "ui/hud/LoggerEntryUI.h"
#include "ui/common/cardview/ActionViews.h"
#include "ui/common/cardview/CardActionController.h"
#include "ui/common/cardview/CardEffectController.h"
#include "model/GameActionEvent.h"
#include "app/LocalizationInterface.h"
#include "model/QV_GridSlotTileData.h"
#include "ui/board/HexagonalBoard.h"
#include "ui/board/HexagonalBoardTile.h"
#include "ui/hub/kit/UINavigationManager.h"
#include "engine/input/Input.h"
#include "ui/common/kit/PlayerNames.h"
#include "ui/common/kit/ColorBank.h"
#include "ui/common/kit/UIDataSets.h"
#include "ui/common/TestParameters.h"
#include "tests/support/ScopedHook.h"
#include "ui/common/kit/TooltipContent.h"
#include "engine/render/Display.h"
#include "app/ApplicationManager.h"
#include "engine/render/Renderer.h"
#include "engine/ui/SvgLibrary.h"
#include "engine/ui/RectTransform.h"
#include "ui/cards/ViewPlayerCardsPage.h"
#include "ui/common/cardview/CardPreview.h"
#include "model/QV_TagDataBank.h"
#include "ui/common/PlayerTabsResourcePanels.h"
#include "model/AchievementHandler.h"
#include "model/QV_GameAchievementsData.h"
#include "model/QV_GameBoardData.h"
#include "ui/common/HudLook.h"
#include "ui/common/HudGame.h"
#include "ui/common/HudWidgets.h"
#include "ui/hud/HUD_HamburgerPage.h"
#include "ui/hud/HUD_PhaseLine.h"
#include "ui/hud/HUD_Callout.h"
#include "ui/hud/HUD_PlayerLogDescription.h"
#include "ui/hud/HudPresenter.h"
#include "ui/hud/HudSeatNames.h"
#include "ui/hud/HUD_PlayerTray.h"
#include "ui/hud/HUD_PlayerTabResource.h"
#include "ui/hud/HUD_PlayerTabResourceController.h"
#include "ui/hud/HUD_TopActionButtons.h"
#include "ui/hud/ActionPopupPage.h"
#include "ui/hud/TooltipPanel.h"
#include "engine/ui/Animator.h"
#include "model/IMessage.h"
#include "online/server/CorvaneManager.h"
#include "online/server/ServerConnectionHandler.h"
#include "engine/ui/Canvas.h"
#include "flow/QV_AIAgent.h"
#include "flow/RemoteSeatAgent.h"
#include "flow/RequestInputState.h"
#include "flow/RequestStates.h"
#include "ui/common/HidePageOnPlayerEndTurn.h"
#include "actions/ActionEvents.h"
#include "ui/hud/HUD_ScreenAdaptors.h"
#include "ui/hud/HUD_GlobalParameterBar.h"
#include "ui/hud/HUD_GlobalParameters.h"
#include "ui/hud/FundAwardPage.h"
#include "ui/board/BoardTooltips.h"
#include "ui/common/kit/PanelBonusTileToolTip.h"
#include "ui/common/kit/TooltipTrigger.h"
#include "ui/common/ResultPageParameters.h"
#include "ui/board/results/ResultPage.h"
#include "ui/board/results/PlayerResultUI.h"
#include "ui/frontend/creation/GameCreationPage.h"
#include "ui/frontend/creation/GamePlayerUI.h"

namespace {

using UI::HUDPage;

class HudViewsGameTest : public RunningGameFixture {
protected:
    HudViewsGameTest() : RunningGameFixture("solwend-hud-views") {}

    void StartGame(int seats, int seed)
    {
        WaitForMainMenu();
        std::string error;
        ASSERT_TRUE(AppStartup::CreateNewLocalGame(seats, seed, error)) << error;
        ASSERT_TRUE(AppStartup::ResumeLatestLocalGame());
        ASSERT_TRUE(WaitForMyAction()) << "the human seat was never asked for an action";
    }
    static UI::HUD_PlayerTab* Tab(int id) { return HUDPage::Current()->PlayerTabs()->GetHudPlayer(id); }
    // With SOLWEND_TEST_SHOTS set, pictures of the screen as it is at 1280x720 and at 1920x1080 (for people to look
    // at). A hover is made again at the new size, where the layout moved the hovered element.
    void Pictures(const std::string& name, const std::string& hovered = {})
    {
        const auto shots = SolwendTest::ReviewFolder();
        if (!shots) return;
        ui->Wait(20);
        ui->Screenshot((*shots / (name + "-1280x720.png")).string());
        engine::Display::ResizeOffscreen(1920, 1080);
        ui->Wait(5);
        if (!hovered.empty()) ui->Hover(hovered);
        ui->Wait(40);
        ui->Screenshot((*shots / (name + "-1920x1080.png")).string());
        engine::Display::ResizeOffscreen(1280, 720);
        ui->Wait(5);
        if (!hovered.empty()) ui->Hover(hovered);
        ui->Wait(40);
    }
    // What a tab's panel shows: resource, amount, production, protected, one entry per element.
    static std::vector<std::string> Panel(int id)
    {
        std::vector<std::string> shown;
        for (const UI::HUD_PlayerTabResourceElement* element : Tab(id)->m_PlayerTabResourceController->Elements())
            shown.push_back(Orvo::EnumInfo<EResourceType>::GetName(element->ResourceType()) + " " +
                            std::to_string(element->Amount()) + (element->IsProduction() ? " prod" : "") +
                            (element->IsProtected() ? " protected" : "") + " " +
                            element->m_TxtResourceAmount->GetText());
        return shown;
    }
};

TEST_F(HudViewsGameTest, TheBridgeShowsEachSeatsOwnStealTargetsOnItsTabAndHidesThem)
{
    ASSERT_NO_FATAL_FAILURE(StartGame(5, 4));
    // The seat's request settles first: a new request on a tab closes its panels.
    ui->Wait(30);
    QV_GameData* data = Game()->GetGameData();
    QV_PlayerBoardData* two = data->GetPlayerBoardData(2);
    QV_PlayerBoardData* three = data->GetPlayerBoardData(3);
    (*two->ResourceBank)[EResourceType::Plant]->SetQuantityValue(5, false);
    (*three->ResourceBank)[EResourceType::Plant]->SetQuantityValue(2, false);
    (*two->ResourceBank)[EResourceType::Energy]->SetProductionQuantityValue(3, false);
    (*three->ResourceBank)[EResourceType::Energy]->SetProductionQuantityValue(1, false);
    // Seat 3's plants are out of reach; seat 2 keeps two animals on a card no one may take from and one elsewhere.
    three->PassiveValues->ProtectedResources.push_back(QV_ResourceData{EResourceType::Plant, false});
    two->AddResourceToCard(9001, EResourceType::Animal, 2);
    two->AddResourceToCard(9002, EResourceType::Animal, 1);
    two->PassiveValues->ProtectedFromEveryoneCards[9001] = {QV_ResourceData{EResourceType::Animal, false}};
    three->AddResourceToCard(9003, EResourceType::Animal, 4);
    three->PassiveValues->ProtectedFromEveryoneCards[9003] = {QV_ResourceData{EResourceType::Animal, false}};
    const int myPlants = (*Me()->ResourceBank)[EResourceType::Plant]->Quantity();
    const int myEnergyProduction = (*Me()->ResourceBank)[EResourceType::Energy]->ProductionQuantity;

    UI::PlayerTabsResourcePanels::Show({{EResourceType::Plant, false, ETagType::None, 0},
                                        {EResourceType::Energy, true, ETagType::None, 0},
                                        {EResourceType::Animal, false, ETagType::None, 0}});
    ui->Wait(2);
    for (int id : {1, 2, 3}) EXPECT_TRUE(Tab(id)->IsShowingResourcePanel()) << id;
    const std::string mine = std::to_string(myPlants);
    EXPECT_EQ(Panel(1), (std::vector<std::string>{"Plant " + mine + " " + mine,
                                                  "Energy " + std::to_string(myEnergyProduction) + " prod " +
                                                      std::to_string(myEnergyProduction),
                                                  "Animal 0 0"}));
    EXPECT_EQ(Panel(2),
              (std::vector<std::string>{"Plant 5 5", "Energy 3 prod 3", "Animal 2 protected 2", "Animal 1 1"}));
    EXPECT_EQ(Panel(3), (std::vector<std::string>{"Plant 2 protected 2", "Energy 1 prod 1", "Animal 4 protected 4",
                                                  "Animal 0 0"}));
    Pictures("tab-resource-panels");

    // A card resource behind a tag the seat lacks shows a single unprotected nought.
    const int scienceTags = three->TagBank->GetTagQuantity(ETagType::Science, false);
    UI::PlayerTabsResourcePanels::Show({{EResourceType::Animal, false, ETagType::Science, 1}});
    ui->Wait(2);
    if (scienceTags < 1) EXPECT_EQ(Panel(3), (std::vector<std::string>{"Animal 0 0"}));
    else EXPECT_EQ(Panel(3), (std::vector<std::string>{"Animal 4 protected 4", "Animal 0 0"}));

    UI::PlayerTabsResourcePanels::Hide();
    ui->Wait(2);
    for (int id : {1, 2, 3}) {
        EXPECT_FALSE(Tab(id)->IsShowingResourcePanel()) << id;
        EXPECT_TRUE(Panel(id).empty()) << id;
    }
}

// The claim strips follow the purchases as the game raises them: each claim takes the next image, left to right,
// with the board's picture of the milestone on the claimer's colour; a redraw from the record (a return to an earlier
// state) shows what the record holds in its order and hides the rest.
TEST_F(HudViewsGameTest, TheClaimStripsShowTheBoardsPicturesInTheOrderOfThePurchases)
{
    ASSERT_NO_FATAL_FAILURE(StartGame(3, 4));
    QV_GameData* data = Game()->GetGameData();
    const auto milestones =
        AchievementUtility::GetEnabledMilestoneType(*Game()->GetModelContext(), data->BoardData->BoardType);
    ASSERT_GE(milestones.size(), 3u);
    UI::HUD_TopActionButtons* top = HUDPage::Current()->TopActionButtons();
    UI::HUD_PurchasedAchievements* strip = top->PurchasedMilestoneAchievements;
    ASSERT_EQ(strip->ShownCount(), 0);
    ActionEvents& events = ActionContextOf(Game())->Events();
    // What the claim action does: the record first, then the event.
    auto claim = [&](EMilestoneType type, int seat) {
        ASSERT_TRUE(data->MilestonesData->PurchaseAchievement(type, seat));
        events.OnMilestonePurchased.Raise(type, seat);
    };
    ASSERT_NO_FATAL_FAILURE(claim(milestones[1], 3));
    EXPECT_EQ(strip->ShownCount(), 1) << "the event alone draws the claim, at once";
    ASSERT_NO_FATAL_FAILURE(claim(milestones[0], 1));
    ASSERT_NO_FATAL_FAILURE(claim(milestones[2], 2));
    struct Shown {
        EMilestoneType Type;
        int Seat;
    };
    auto expectShown = [&](const std::vector<Shown>& expected) {
        ASSERT_EQ(strip->ShownCount(), static_cast<int>(expected.size()));
        for (std::size_t i = 0; i < expected.size(); ++i) {
            engine::Image* image = strip->AchievementsPurchased[i];
            EXPECT_TRUE(image->GetGameObject()->GetActiveSelf()) << i;
            ASSERT_NE(strip->Pictures[i]->sprite, nullptr) << i;
            EXPECT_EQ(strip->Pictures[i]->sprite->id, UI::Icons::SpriteId(UI::Icons::Name(expected[i].Type))) << i;
            const QV_PlayerBoardData* seat = data->GetPlayerBoardData(expected[i].Seat);
            EXPECT_EQ(image->color, UI::HudLook::PlayerMainColor(seat->PlayerColor)) << i;
            auto* tooltip = image->GetGameObject()->GetComponent<UI::TooltipContent>();
            ASSERT_NE(tooltip, nullptr) << i;
            EXPECT_EQ(tooltip->Title,
                      AchievementUtility::GetMilestoneLocalizedName(expected[i].Type, Game()->GetModelContext()))
                << i;
            EXPECT_EQ(tooltip->Body, "Milestone claimed by " + UI::PlayerNames::GetPlayerNameOrCorporation(seat)) << i;
        }
    };
    expectShown({{milestones[1], 3}, {milestones[0], 1}, {milestones[2], 2}});
    EXPECT_EQ(top->PurchasedAwardAchievements->ShownCount(), 0) << "a milestone is not an award";
    Pictures("claim-strip");

    // Back to the state after the second claim: the third image goes.
    QV_MilestonesData::Slot& third =
        *std::find_if(data->MilestonesData->Achievements.begin(), data->MilestonesData->Achievements.end(),
                      [&](const QV_MilestonesData::Slot& slot) { return slot && slot->Type == milestones[2]; });
    third.reset();
    data->MilestonesData->PurchasedAchievements &= ~static_cast<int>(milestones[2]);
    top->UpdateAwardsAndMilestones();
    expectShown({{milestones[1], 3}, {milestones[0], 1}});
    // A purchase of a type the board has no picture for changes nothing.
    events.OnMilestonePurchased.Raise(EMilestoneType::None, 2);
    EXPECT_EQ(strip->ShownCount(), 2);
}

// The HUD page in a running game: the other seat's turn is announced with its player's name and colour's name,
// the final plant conversion takes the top buttons, the parameters and the deck away (hidden, not only locked),
// a test scenario leaves the elements as they are, and the back key asks before leaving the game.
TEST_F(HudViewsGameTest, TheHudAnnouncesTheOtherSeatHidesWhatTheLastPlantsDoNotNeedAndAsksBeforeLeaving)
{
    ASSERT_NO_FATAL_FAILURE(StartGame(2, 6));
    HUDPage* hud = HUDPage::Current();
    std::vector<std::string> callouts;
    Click("Tab_Player_1/EndTurnButton");
    Click("YesButton");
    ASSERT_TRUE(ui->WaitUntil(
        [&] {
            const std::string message = hud->Callout()->CurrentMessage();
            if (!message.empty() && (callouts.empty() || callouts.back() != message)) callouts.push_back(message);
            return Game()->GetCurrentPlayerLocalId() == 2 && !callouts.empty();
        },
        900))
        << "no announcement of the other seat";
    const QV_PlayerBoardData* other = Game()->GetGameData()->GetPlayerBoardData(2);
    const UI::PlayerColorDefinition* colour = UI::UIDataSets::Colors().GetPlayerColorDefinition(other->PlayerColor);
    ASSERT_NE(colour, nullptr);
    const std::string name = UI::PlayerNames::SeatName(2);
    EXPECT_TRUE(std::any_of(callouts.begin(), callouts.end(), [&](const std::string& message) {
        return message.find(name) != std::string::npos &&
               message.find(colour->GetLocalizedName(false)) != std::string::npos;
    })) << (callouts.empty() ? std::string() : callouts.back());
    ASSERT_TRUE(WaitForMyAction());

    QV_Phase* phase = Game()->GetRootStateMachine()->GetState<QV_Phase>(
        [](QV_Phase* p) { return p->PhaseID() == EPhase::FinalPlantConversion; });
    ASSERT_NE(phase, nullptr);
    Game()->GameFlowEvents().PhaseStart.Raise(phase);
    ui->Wait(2);
    for (auto [element, shown] :
         {std::pair{EHudPageElements::ActionButtons, false}, std::pair{EHudPageElements::GlobalParameters, false},
          std::pair{EHudPageElements::Deck, false}, std::pair{EHudPageElements::PlayerTray, true},
          std::pair{EHudPageElements::PlayerTabs, true}})
        EXPECT_EQ(hud->IsHudElementShown(element), shown) << static_cast<int>(element);
    EXPECT_FALSE(hud->HasFunctionalitiesEnabled());
    {
        // A test scenario sets the HUD up itself: showing an element changes nothing.
        ScopedHook scenario(TestParameters::TestScenario, TestParameters::ETestScenario::Cards);
        hud->ShowHudElement(EHudPageElements::Deck, true);
        EXPECT_FALSE(hud->IsHudElementShown(EHudPageElements::Deck));
    }
    hud->ShowHudElements({EHudPageElements::ActionButtons, EHudPageElements::GlobalParameters, EHudPageElements::Deck});
    EXPECT_TRUE(hud->IsHudElementShown(EHudPageElements::Deck));

    // The back key over the board asks; no keeps the game, yes leaves it.
    ASSERT_TRUE(ui->Key("Escape"));
    ASSERT_TRUE(ui->WaitUntil([] { return UI::UIManager::Instance()->IsPageInStack(EPage::GenericPopup); }, 60));
    EXPECT_NE(ui->Find("\"" + UI::HudGame::Localized("Popup/LeaveGameConfirm") + "\""), nullptr);
    EXPECT_FALSE(UI::UIManager::Instance()->IsPageInStack(EPage::HamburgerMenu));
    Click("NoButton");
    ui->Wait(5);
    ASSERT_NE(Game(), nullptr);
    ASSERT_TRUE(ui->Key("Escape"));
    ASSERT_TRUE(ui->WaitUntil([] { return UI::UIManager::Instance()->IsPageInStack(EPage::GenericPopup); }, 60));
    Click("YesButton");
    EXPECT_TRUE(ui->WaitUntil([] { return Game() == nullptr; }, 600)) << "yes did not leave the game";
}

// The HUD fits the window: up to 4:3 and 16:9 the top buttons (and the layout with them) shrink by their rule, 0.75 at
// 4:3 and 1 from 16:9 on; a screen wider than 16:9 gets a reference as wide as itself at the reference height.
TEST_F(HudViewsGameTest, TheHudScalesItsTopButtonsByTheScreensShapeAndSpansAWideScreen)
{
    ASSERT_NO_FATAL_FAILURE(StartGame(2, 6));
    engine::Canvas* canvas = HUDPage::Current()->GetGameObject()->GetComponentInParent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    auto* scaler = canvas->GetRootCanvas()->GetGameObject()->GetComponent<engine::CanvasScaler>();
    ASSERT_NE(scaler, nullptr);
    const engine::Vector2 layout = scaler->referenceResolution;
    auto* buttons = dynamic_cast<engine::RectTransform*>(HUDPage::Current()->TopActionButtons()->GetTransform());
    struct Case {
        int Width, Height;
        float ButtonScale;
        engine::Vector2 Reference;
    };
    for (const Case& c : {Case{1024, 768, 0.75f, layout}, Case{1920, 1080, 1.f, layout},
                          Case{2340, 1080, 1.f, engine::Vector2{1560.f, 720.f}}, Case{1280, 720, 1.f, layout}}) {
        engine::Display::ResizeOffscreen(c.Width, c.Height);
        ui->Wait(3);
        const std::string size = std::to_string(c.Width) + "x" + std::to_string(c.Height);
        EXPECT_NEAR(scaler->referenceResolution.x, c.Reference.x, 0.5f) << size;
        EXPECT_NEAR(scaler->referenceResolution.y, c.Reference.y, 0.5f) << size;
        // The buttons' size on the screen against their size at the reference height.
        const float shown = buttons->GetScreenRect().width / buttons->GetRect().width;
        const float atReference = static_cast<float>(c.Height) / 720.f;
        EXPECT_NEAR(shown / atReference, c.ButtonScale, 0.01f) << size;
        EXPECT_NEAR(HUDPage::TopActionButtonsScale(static_cast<float>(c.Width) / static_cast<float>(c.Height)),
                    c.ButtonScale, 0.01f)
            << size;
    }
}

// The parameter bars of a running solo game: the step arithmetic and the states' texts and bonus marks, the hover
// colour, the marker round a slide, the gain preview that moves the current marker, the second planet's solo
// tooltip text, and the generation counter's flash.
TEST_F(HudViewsGameTest, TheParameterBarsShowTheirStepsBonusesAndPreviewAsTheLevelsMove)
{
    ASSERT_NO_FATAL_FAILURE(StartGame(1, 17));
    UI::HUD_GlobalParameters* parameters = HUDPage::Current()->GlobalParameters();
    UI::HUD_GlobalParameterBar* temperature = parameters->TemperatureBar;
    using State = UI::EGlobalParameterNumberState;
    const auto& numbers = temperature->Numbers();
    ASSERT_EQ(numbers.size(), 20u) << "-30 to 8 by 2";
    ASSERT_EQ(temperature->CurrentNumbers().size(), 20u);
    // The model first, which the panel follows, then the bar.
    auto settle = [&](UI::HUD_GlobalParameterBar* bar, int level) {
        Game()->GetGameData()->GetGlobalParameterData(bar->Parameter)->Value = level;
        bar->SetLevel(level, false);
        ASSERT_TRUE(ui->WaitUntil([bar] { return !bar->IsSliding(); }, 240));
    };
    struct Step {
        std::size_t Index;
        State Expected;
        const char* Text;
    };
    ASSERT_NO_FATAL_FAILURE(settle(temperature, -28));
    for (const Step& step :
         {Step{18, State::Active, "-28\u00B0"}, Step{19, State::Complete, "-30"}, Step{4, State::Incomplete, "0"}}) {
        EXPECT_EQ(numbers[step.Index]->State, step.Expected) << step.Index;
        EXPECT_EQ(numbers[step.Index]->NumberText->GetText(), step.Text) << step.Index;
    }
    EXPECT_EQ(temperature->CurrentNumbers()[18]->State, State::Active);
    // The bonus at -22: marked beside its number, lit while it is the level, gone once passed.
    UI::HUD_GlobalParameterBarNumber* bonus = numbers[15];
    ASSERT_NE(bonus->BonusContainerObject, nullptr) << "the heat bonus at -22";
    EXPECT_EQ(bonus->Bonus, EBonusType::Heat);
    EXPECT_TRUE(bonus->BonusContainerObject->GetActiveSelf());
    EXPECT_FALSE(bonus->BonusOnObject->GetActiveSelf());
    EXPECT_NE(bonus->BonusContainerObject->GetComponent<UI::TooltipContent>(), nullptr) << "the bonus explains itself";
    ASSERT_NO_FATAL_FAILURE(settle(temperature, -22));
    EXPECT_TRUE(bonus->BonusOnObject->GetActiveSelf());
    ASSERT_NO_FATAL_FAILURE(settle(temperature, -20));
    EXPECT_FALSE(bonus->BonusContainerObject->GetActiveSelf());
    ASSERT_NO_FATAL_FAILURE(settle(temperature, 8));
    EXPECT_EQ(numbers[0]->State, State::Active);
    EXPECT_TRUE(temperature->MaxValueIndicator->GetActiveSelf());
    EXPECT_TRUE(temperature->MaxOrChangeOfValueIndicator->GetActiveSelf()) << "the maximum keeps the value lit";

    // Hovering a number takes the hover colour; leaving gives the state's back.
    UI::HUD_GlobalParameterBarNumber* hovered = numbers[10];
    const engine::Color before = hovered->NumberText->color;
    ASSERT_TRUE(ui->Hover("TemperatureBar/Number_-12"));
    ui->Wait(2);
    EXPECT_EQ(hovered->NumberText->color, hovered->HoverColor);
    ASSERT_TRUE(ui->Hover("HUDPage/TopBar"));
    ui->Wait(2);
    EXPECT_EQ(hovered->NumberText->color, before);

    // An animated slide shows the marker round the bar until its post-delay ends.
    UI::HUD_GlobalParameterBar* oxygen = parameters->OxygenBar;
    Game()->GetGameData()->GetGlobalParameterData(EGlobalParameter::OxygenLevel)->Value = 2;
    oxygen->SetLevel(2, true);
    ui->Wait(2);
    EXPECT_TRUE(oxygen->IsAffectedFeedbackShown());
    // The change lights the value, and the tick of the maximum stays away from a level short of it.
    EXPECT_TRUE(oxygen->MaxOrChangeOfValueIndicator->GetActiveSelf());
    EXPECT_FALSE(oxygen->MaxValueIndicator->GetActiveSelf());
    ASSERT_TRUE(ui->WaitUntil([oxygen] { return !oxygen->IsSliding(); }, 600));
    EXPECT_FALSE(oxygen->IsAffectedFeedbackShown());
    EXPECT_FALSE(oxygen->MaxOrChangeOfValueIndicator->GetActiveSelf());
    // At 13 of 14 a gain of 3 completes one number and moves the current marker to the top; taken back, both return.
    ASSERT_NO_FATAL_FAILURE(settle(oxygen, 13));
    oxygen->ShowGainHighlight(true, 3);
    EXPECT_EQ(oxygen->Numbers()[0]->State, State::Complete);
    EXPECT_EQ(oxygen->CurrentNumbers()[0]->State, State::Active);
    EXPECT_EQ(oxygen->CurrentNumbers()[1]->State, State::Initial);
    EXPECT_EQ(oxygen->Numbers()[1]->State, State::Active) << "the level itself does not move";
    oxygen->ShowGainHighlight(false, 3);
    EXPECT_EQ(oxygen->Numbers()[0]->State, State::Initial);
    EXPECT_EQ(oxygen->CurrentNumbers()[1]->State, State::Active);
    Pictures("parameter-bars");

    // The second planet's bar says what its scale means in a solo game.
    parameters->DroviaBar->Initialize(0, 16, 2);
    EXPECT_EQ(parameters->DroviaBar->DroviaTooltipText, UI::HudGame::Localized("Menus/DroviaScaleSoloInfoPopup"));
    // A new generation flashes its counter.
    parameters->ShowGeneration(Game()->GetGameData()->GenerationLevel + 1);
    EXPECT_TRUE(parameters->GenerationLevelCounter->IsFXPlaying());
    EXPECT_TRUE(ui->WaitUntil([parameters] { return !parameters->GenerationLevelCounter->IsFXPlaying(); }, 120));
}

TEST_F(HudViewsGameTest, AMenuButtonSwitchedOffLosesItsPlateUntilTheMenuOpensAgain)
{
    ASSERT_NO_FATAL_FAILURE(StartGame(3, 4));
    Click("HUDPage/GameOptionsButtons/MenuButton");
    auto* menu = UI::UIManager::Instance()->GetPage<UI::HUD_HamburgerPage>(EPage::HamburgerMenu);
    ASSERT_NE(menu, nullptr);
    engine::Button* forfeit = menu->Buttons[static_cast<std::size_t>(UI::EHamburgerButton::Forfeit)];
    auto* plate = forfeit->GetGameObject()->GetComponent<engine::Image>();
    ASSERT_NE(plate, nullptr);
    EXPECT_TRUE(plate->GetEnabled());
    menu->DisableButton(UI::EHamburgerButton::Forfeit);
    EXPECT_FALSE(plate->GetEnabled()) << "the switched-off button keeps its plate";
    EXPECT_FALSE(forfeit->IsInteractable());
    EXPECT_EQ(UI::HudWidgets::ButtonLabel(forfeit)->color, menu->OffColor);
    Click("HUDPage/GameOptionsButtons/MenuButton");
    Click("HUDPage/GameOptionsButtons/MenuButton");
    EXPECT_TRUE(plate->GetEnabled());
    EXPECT_TRUE(forfeit->IsInteractable());
}

TEST_F(HudViewsGameTest, TheCompendiumFromTheMenuCancelsASaleUnderWay)
{
    ASSERT_NO_FATAL_FAILURE(StartGame(3, 4));
    Click("\"Standard projects\"");
    Click("StandardProject_SellPatents/UseButton");
    UI::UIManager* pages = UI::UIManager::Instance();
    ASSERT_TRUE(ui->WaitUntil([&] { return pages->IsPageInStack(EPage::SellPatentPopupPage); }, 120)) << "no sale page";
    const std::size_t hand = Me()->HandCards.size();
    UI::HUD_HamburgerPage::ToggleHamburgerMenu();
    ui->Wait(3);
    Click("CompendiumButton");
    ui->Wait(5);
    EXPECT_FALSE(pages->IsPageInStack(EPage::SellPatentPopupPage)) << "the sale stayed open under the compendium";
    EXPECT_TRUE(HUDPage::Current()->HasFunctionalitiesEnabled()) << "the cancelled sale left the HUD locked";
    EXPECT_EQ(Me()->HandCards.size(), hand) << "the cancelled sale sold cards";
}

TEST_F(HudViewsGameTest, ASeatsClockShowsItsTimeAndWarnsInItsLastQuarterAndSixth)
{
    ASSERT_NO_FATAL_FAILURE(StartGame(3, 4));
    ui->Wait(30);
    // Offline no tab shows a clock.
    for (int id : {1, 2, 3}) EXPECT_FALSE(Tab(id)->m_ClockTab->GetGameObject()->GetActiveSelf()) << id;
    UI::HUD_ClockTab* clock = Tab(2)->m_ClockTab;
    clock->GetGameObject()->SetActive(true);
    struct Case {
        std::int64_t Remaining;
        bool First, Second, FirstEnabled;
    };
    // A clock of ten minutes: the first warning below a quarter, the second below a sixth.
    for (const Case& c : std::vector<Case>{{600'000, false, false, false},
                                           {150'000, false, false, false},
                                           {149'000, true, false, true},
                                           {99'000, false, true, true}}) {
        clock->SetWarnings(c.Remaining, 600'000);
        EXPECT_EQ(clock->FirstWarning(), c.First) << c.Remaining;
        EXPECT_EQ(clock->SecondWarning(), c.Second) << c.Remaining;
        EXPECT_EQ(clock->FirstWarningEnabled, c.FirstEnabled) << c.Remaining;
    }
    // The seat's time as the game counts it down; the seat to play has the bright clock.
    QV_Player* seat = Game()->GameInfo->GetPlayerWithLocalId(2);
    Fennick::CorvaneModule::GameClock time;
    time.remaining = 149'000;
    seat->Clock = time;
    ui->Wait(2);
    EXPECT_EQ(clock->ClockText->GetText(),
              seat->GetClockString(Fennick::CorvaneModule::EClockStringType::DayHourMinSecThreeHighest));
    EXPECT_FALSE(clock->ClockText->GetText().empty());
    EXPECT_FALSE(clock->IsExtended);
    EXPECT_TRUE(Tab(1)->m_ClockTab->IsExtended);
    // A steal-target panel takes the clock's place.
    UI::PlayerTabsResourcePanels::Show({{EResourceType::Plant, false, ETagType::None, 0}});
    ui->Wait(2);
    EXPECT_FALSE(clock->GetGameObject()->GetActiveSelf());
    UI::PlayerTabsResourcePanels::Hide();
    seat->Clock.reset();
}

// The identifier of each tab: the person's seat says "you" on the wider identifier; the tray's seat carries the
// mark, which follows a click on another tab; a seat that passed greys out until the next generation's colours.
TEST_F(HudViewsGameTest, TheIdentifierSaysYouMarksTheTraysSeatAndGreysOutAPassedSeat)
{
    ASSERT_NO_FATAL_FAILURE(StartGame(3, 4));
    ui->Wait(10);
    const std::string you = UI::HudGame::Localized("Board/tab_you");
    for (int id : {1, 2, 3}) {
        UI::HUD_IdentifierTab* identifier = Tab(id)->m_IdentifierTab;
        EXPECT_EQ(identifier->IsExtended(), id == 1) << id;
        EXPECT_EQ(identifier->YouText->GetText(), id == 1 ? you : "") << id;
        EXPECT_FALSE(identifier->IsDisabled()) << id;
        EXPECT_EQ(identifier->BackgroundImage->color,
                  UI::HudLook::PlayerMainColor(Game()->GetGameData()->GetPlayerBoardData(id)->PlayerColor))
            << id;
        EXPECT_EQ(identifier->IsHighlighted(), id == 1) << id << ": the tray shows the person's board";
        EXPECT_EQ(Tab(id)->m_PlayerNameOrCorpo->GetText(), "Player " + std::to_string(id))
            << id << ": a seat saved without a name goes by its number";
        EXPECT_NE(Tab(id)->m_SubtitleText->GetText().find(
                      UI::HudGame::CorporationName(*Game()->GetGameData()->GetPlayerBoardData(id))),
                  std::string::npos)
            << id << ": the corporation is the tab's second line";
    }
    Click("Tab_Player_3");
    ui->Wait(3);
    EXPECT_EQ(HUDPage::Current()->DisplayedPlayerLocalId, 3);
    for (int id : {1, 2, 3}) EXPECT_EQ(Tab(id)->m_IdentifierTab->IsHighlighted(), id == 3) << id;
    Click("Tab_Player_1");
    ui->Wait(3);

    // A pass with both actions left.
    const int generation = Game()->GetGameData()->GenerationLevel;
    Click("Tab_Player_1/EndTurnButton");
    Click("YesButton");
    ASSERT_TRUE(ui->WaitUntil([] { return Tab(1)->GetStatus() == UI::HUD_PlayerTab::EPlayerTabStatus::Passed; }, 300));
    ui->Wait(2);
    UI::HUD_IdentifierTab* mine = Tab(1)->m_IdentifierTab;
    // The person alone at the table: their tab still says so while the AI seats play.
    ASSERT_TRUE(ui->WaitUntil([] { return UI::HudGame::CurrentPlayerLocalId() > 1; }, 300));
    ui->Wait(2);
    EXPECT_EQ(mine->YouText->GetText(), you) << "the person's tab loses its mark while another seat plays";
    EXPECT_EQ(Tab(UI::HudGame::CurrentPlayerLocalId())->m_IdentifierTab->YouText->GetText(), "");
    EXPECT_TRUE(mine->IsDisabled());
    EXPECT_EQ(mine->BackgroundImage->color, mine->m_DisableColor);
    EXPECT_FALSE(Tab(2)->m_IdentifierTab->IsDisabled());
    // The other seats play the generation out; the next one gives the colour back.
    ASSERT_TRUE(ui->WaitUntil(
        [&] { return Game()->GetGameData()->GenerationLevel > generation && UI::HudGame::Phase() == EPhase::Action; },
        20000));
    ui->Wait(5);
    EXPECT_FALSE(mine->IsDisabled());
    EXPECT_EQ(mine->BackgroundImage->color, UI::HudLook::PlayerMainColor(Me()->PlayerColor));
    // The first seat went to the end of the order, and its tab to the bottom.
    const std::vector<int>& order = Game()->GameInfo->GenerationPlayerOrder;
    for (std::size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(Tab(order[i])->GetTransform()->GetSiblingIndex(), static_cast<int>(i)) << order[i];
}

// The reorder with its motion: the first seat's tab leaves the layout and slides to the last place while the
// others move up, then it is the last tab and the flow goes on; skipped, it is there at once.
TEST_F(HudViewsGameTest, TheFirstSeatsTabSlidesToTheLastPlaceAndTheFlowGoesOnAfter)
{
    ASSERT_NO_FATAL_FAILURE(StartGame(3, 4));
    ui->Wait(5);
    UI::HUD_PlayerTabs* tabs = HUDPage::Current()->PlayerTabs();
    const std::vector<int> order = Game()->GameInfo->GenerationPlayerOrder;
    ASSERT_EQ(order.size(), 3u);
    UI::HUD_PlayerTab* moving = Tab(order.front());
    auto* rect = static_cast<engine::RectTransform*>(moving->GetTransform());
    const float from = rect->GetAnchoredPosition().y;
    const float to = static_cast<engine::RectTransform*>(Tab(order.back())->GetTransform())->GetAnchoredPosition().y;
    ASSERT_GT(from, to) << "the first tab is above the last";
    const float secondFrom =
        static_cast<engine::RectTransform*>(Tab(order[1])->GetTransform())->GetAnchoredPosition().y;
    auto* group = tabs->PlayerContainer->GetGameObject()->GetComponent<engine::VerticalLayoutGroup>();
    const int padding = group->padding.top;

    auto skip = UI::HUD_PlayerTab::SkipAnimations;
    UI::HUD_PlayerTab::SkipAnimations = [] { return false; };
    int done = 0;
    tabs->TriggerReorderAnimation([&] { ++done; });
    ASSERT_TRUE(tabs->IsReordering()) << done << " " << tabs->GetGameObject()->IsActiveInHierarchy();
    ASSERT_TRUE(ui->WaitUntil([&] { return rect->GetAnchoredPosition().y < from - 20.f; }, 240))
        << "the tab never moved";
    EXPECT_EQ(done, 0);
    EXPECT_GT(rect->GetAnchoredPosition().y, to) << "half way";
    EXPECT_TRUE(tabs->IsReordering());
    ASSERT_TRUE(ui->WaitUntil([&] { return done == 1; }, 400)) << "the flow was never let on";
    UI::HUD_PlayerTab::SkipAnimations = skip;
    EXPECT_EQ(moving->GetTransform()->GetSiblingIndex(), 2);
    EXPECT_EQ(group->padding.top, padding);
    ui->Wait(2);
    EXPECT_FLOAT_EQ(rect->GetAnchoredPosition().y, to);
    EXPECT_FLOAT_EQ(static_cast<engine::RectTransform*>(Tab(order[1])->GetTransform())->GetAnchoredPosition().y, from);
    EXPECT_FLOAT_EQ(static_cast<engine::RectTransform*>(Tab(order[2])->GetTransform())->GetAnchoredPosition().y,
                    secondFrom);

    // Skipped, the same end at once.
    Tab(order.front())->GetTransform()->SetSiblingIndex(0);
    tabs->TriggerReorderAnimation([&] { ++done; });
    EXPECT_EQ(done, 2);
    EXPECT_EQ(moving->GetTransform()->GetSiblingIndex(), 2);
    EXPECT_FALSE(tabs->IsReordering());
}

// Hovering a milestone shows the seats ranked as player rows, highest first: the identifier, the corporation,
// the value on its plate, and "you" in place of the person's name.
TEST_F(HudViewsGameTest, AMilestonesTooltipRanksTheSeatsAsPlayerRowsHighestFirst)
{
    ASSERT_NO_FATAL_FAILURE(StartGame(3, 4));
    const auto milestones = AchievementUtility::GetEnabledMilestoneType(*Game()->GetModelContext(),
                                                                        Game()->GetGameData()->BoardData->BoardType);
    ASSERT_FALSE(milestones.empty());
    Click("\"Standard projects\"");
    ASSERT_TRUE(ui->WaitFor("ActionPopup/Window/MilestonesTab", 60));
    Click("ActionPopup/Window/MilestonesTab");
    const std::string element = "Milestone_" + Orvo::EnumInfo<EMilestoneType>::GetName(milestones[0]);
    ASSERT_TRUE(ui->WaitFor(element, 60));
    ASSERT_TRUE(ui->Hover(element));
    ui->Wait(5);
    auto* popup = UI::UIManager::Instance()->GetPage<UI::ActionPopupPage>(EPage::ActionPopup);
    ASSERT_NE(popup, nullptr);
    UI::TooltipPanel* tooltip = popup->Tooltip();
    ASSERT_TRUE(tooltip->GetGameObject()->GetActiveSelf());
    ASSERT_TRUE(tooltip->m_LeaderboardTabContainer->GetActiveSelf());
    ASSERT_EQ(tooltip->m_LeaderboardTabs.size(), 3u);
    std::vector<int> values;
    for (std::size_t i = 0; i < tooltip->m_LeaderboardTabs.size(); ++i) {
        UI::BasePlayerTab* row = tooltip->m_LeaderboardTabs[i].LeaderboardTab;
        ASSERT_NE(row->PlayerBoardData(), nullptr);
        const int id = row->PlayerBoardData()->PlayerLocalID;
        const int expected = AchievementHandler::GetProgressValue(
            static_cast<int>(EActionType::Milestone), static_cast<int>(milestones[0]), id, *Game()->GetModelContext());
        EXPECT_EQ(row->Value(), expected) << id;
        EXPECT_EQ(row->m_Value->GetText(), std::to_string(expected)) << id;
        EXPECT_EQ(row->GetTransform()->GetSiblingIndex(), static_cast<int>(i)) << "the rows are laid out in rank order";
        EXPECT_EQ(row->m_CurrentIdentifierTab == row->m_PlayerTabIdentifier, id == 1) << id;
        EXPECT_EQ(row->m_YouText->GetText(), id == 1 ? UI::HudGame::Localized("Board/tab_you") : "") << id;
        EXPECT_EQ(row->m_Name->GetText(), id == 1 ? "" : UI::HudSeatNames::Label(id)) << id;
        EXPECT_TRUE(row->m_Corporation->GetEnabled()) << id << ": the corporation's icon";
        values.push_back(expected);
    }
    EXPECT_TRUE(std::is_sorted(values.rbegin(), values.rend())) << "highest first";
    SolwendTest::ReviewShot(*ui, "milestone-ranking.png");
}

// The tray shows the corporation's logo and opens its card from the name; the Hestrel board's button is there
// only in a game with the Hestrels, and it opens and closes the board for the tray's seat.
// Every seat's tab carries its corporation's icon; a seat the online bridge says is ready reads "Ready", and a tab
// that is switched off hears no notice until it is on again.
TEST_F(HudViewsGameTest, EachTabShowsItsCorporationAndTheReadyNoticeOfItsOwnSeat)
{
    ASSERT_NO_FATAL_FAILURE(StartGame(3, 4));
    ui->Wait(5);
    for (int id : {1, 2, 3}) {
        const QV_PlayerBoardData* board = Game()->GetGameData()->GetPlayerBoardData(id);
        const auto* corporation = dynamic_cast<const QV_CorporationData*>(
            Game()->DataSet()->GetCardById(-static_cast<int>(board->Corporation)));
        ASSERT_NE(corporation, nullptr) << id;
        ASSERT_TRUE(Tab(id)->m_CorporationImage->GetEnabled()) << id;
        EXPECT_EQ(Tab(id)->m_CorporationImage->sprite->id, UI::Icons::Sprite(corporation->PlayerTabIcon)->id) << id;
    }
    Tab(2)->SetCorporationImage(ECorporationType::None);
    EXPECT_FALSE(Tab(2)->m_CorporationImage->GetEnabled()) << "a seat without corporation keeps an icon";

    auto* manager = Fennick::CorvaneModule::CorvaneManager::Instance();
    ASSERT_NE(manager, nullptr);
    const auto ready = [&](int id) {
        manager->GetServerConnectionHandler().SendPlayerReadyMessage(Pavlune::PlayerReadyMessage(id));
    };
    using Status = UI::HUD_PlayerTab::EPlayerTabStatus;
    // The set-up's research left the seats ready; the action phase starts them afresh.
    for (int id : {2, 3}) Tab(id)->SetStatus(Status::None);
    ready(2);
    EXPECT_EQ(Tab(2)->GetStatus(), Status::Ready);
    EXPECT_EQ(Tab(2)->m_StatusText->GetText(), LocalizationInterface::GetLocalizedText("Board/tab_ready"));
    EXPECT_NE(Tab(3)->GetStatus(), Status::Ready) << "another seat's notice";
    Tab(3)->GetGameObject()->SetActive(false);
    ready(3);
    Tab(3)->GetGameObject()->SetActive(true);
    EXPECT_NE(Tab(3)->GetStatus(), Status::Ready) << "a switched-off tab heard the notice";
    ready(3);
    EXPECT_EQ(Tab(3)->GetStatus(), Status::Ready) << "the tab stopped listening after it was switched on again";
}

// An opponent's tab that plays shows its frame and lets its status line grow dots after the action count; any
// other status puts both away, and the user's own tab never plays them.
TEST_F(HudViewsGameTest, AnOpponentsPlayingTabShowsItsFrameAndGrowingDots)
{
    ASSERT_NO_FATAL_FAILURE(StartGame(3, 4));
    ui->Wait(5);
    using Status = UI::HUD_PlayerTab::EPlayerTabStatus;
    const std::string count =
        UI::HUD_PlayerTab::GetTabActionText(Game()->GameInfo->GetPlayerWithLocalId(1)->NbActionsLeft(), 2);
    Tab(2)->SetStatus(Status::Playing);
    EXPECT_TRUE(Tab(2)->IsShowingPlayingFrame());
    EXPECT_EQ(Tab(2)->m_StatusText->GetText(), count) << "the count shows first, whole";
    EXPECT_TRUE(ui->WaitUntil([&] { return Tab(2)->m_StatusText->GetText() == count + " ."; }, 240))
        << "the dots never grew; the line reads " << Tab(2)->m_StatusText->GetText();
    SolwendTest::ReviewShot(*ui, "tab-playing.png");
    Tab(2)->SetStatus(Status::Ready);
    EXPECT_FALSE(Tab(2)->IsShowingPlayingFrame());
    const std::string readyText = LocalizationInterface::GetLocalizedText("Board/tab_ready");
    ui->Wait(60);
    EXPECT_EQ(Tab(2)->m_StatusText->GetText(), readyText) << "the dots went on over another status";
    Tab(1)->SetStatus(Status::Playing);
    EXPECT_FALSE(Tab(1)->IsShowingPlayingFrame()) << "the user's own tab plays";
}

TEST_F(HudViewsGameTest, TheTrayShowsTheLogoAndOffersTheHestrelBoardOnlyWithTheHestrels)
{
    ASSERT_NO_FATAL_FAILURE(StartGame(3, 4));
    ui->Wait(5);
    UI::HUD_PlayerTray* tray = HUDPage::Current()->PlayerTray();
    EXPECT_TRUE(tray->m_CorporationImage->GetEnabled()) << "no logo";
    EXPECT_NE(tray->m_CorporationImage->sprite, nullptr);
    EXPECT_TRUE(tray->m_CorporationButton->IsInteractable()) << "the action phase lets the corporation be read";
    EXPECT_FALSE(tray->m_HestrelsBoardButton->GetActiveSelf()) << "a game without the Hestrels";
    // The corporation's card takes the place of the action pop-up the top buttons opened.
    UI::UIManager* pages = UI::UIManager::Instance();
    // The button held down shows its mark before it opens anything; released, it opens its panel and stays marked.
    UI::HUD_TopActionButton* projects = HUDPage::Current()->TopActionButtons()->Button(EActionType::StandardProject);
    engine::Vector2 at;
    ASSERT_TRUE(ui->PointOf("HUDPage/TopBar/TopActionButtons/StandardProjectsButton", at));
    ASSERT_FALSE(projects->SelectedStateObjects->GetActiveSelf());
    PushMouse(SDL_MOUSEMOTION, at);
    PushMouse(SDL_MOUSEBUTTONDOWN, at);
    ui->Wait(2);
    EXPECT_TRUE(projects->SelectedStateObjects->GetActiveSelf()) << "held";
    EXPECT_FALSE(pages->IsPageInStack(EPage::ActionPopup));
    PushMouse(SDL_MOUSEBUTTONUP, at);
    ASSERT_TRUE(ui->WaitUntil([pages] { return pages->IsPageInStack(EPage::ActionPopup); }, 60));
    EXPECT_TRUE(projects->SelectedStateObjects->GetActiveSelf()) << "its panel open";
    ASSERT_TRUE(Click("HUDPage/PlayerTray/CorporationName"));
    ASSERT_TRUE(ui->WaitUntil([pages] { return pages->IsPageInStack(EPage::ViewCorporationCardPage); }, 60));
    EXPECT_FALSE(pages->IsPageInStack(EPage::ActionPopup));
    EXPECT_FALSE(projects->SelectedStateObjects->GetActiveSelf());
    pages->Pop(EPage::ViewCorporationCardPage);
    // While the player cards page is open, the tray bound again keeps its hand block away; once closed, back.
    ASSERT_TRUE(ui->WaitUntil([pages] { return !pages->IsPageInStack(EPage::ViewPlayerCardsPage); }, 60));
    pages->Push(
        EPage::ViewPlayerCardsPage, true,
        UI::PlayerCardsPageParameters::Create(1, UI::EViewCardsPageMode::ViewPlayerUsedCards, Me()->UsedCards, ""));
    ui->Wait(2);
    tray->SetActiveCardHand(true, false);
    tray->Initialize(1);
    EXPECT_FALSE(tray->m_HandCardsButton->GetGameObject()->GetActiveSelf());
    pages->Pop(EPage::ViewPlayerCardsPage);
    ASSERT_TRUE(ui->WaitUntil([pages] { return !pages->IsPageInStack(EPage::ViewPlayerCardsPage); }, 60));
    tray->Initialize(1);
    EXPECT_TRUE(tray->m_HandCardsButton->GetGameObject()->GetActiveSelf());
}

TEST_F(HudViewsGameTest, InAHestrelGameTheTraysButtonOpensAndClosesTheHestrelBoard)
{
    WaitForMainMenu();
    std::string error;
    AppStartup::NewGameExpansions hestrels;
    hestrels.Hestrel = true;
    ASSERT_TRUE(AppStartup::CreateNewLocalGame(3, 4, error, hestrels)) << error;
    ASSERT_TRUE(AppStartup::ResumeLatestLocalGame());
    ASSERT_TRUE(WaitForMyAction());
    ui->Wait(5);
    UI::HUD_PlayerTray* tray = HUDPage::Current()->PlayerTray();
    ASSERT_TRUE(tray->m_HestrelsBoardButton->GetActiveSelf());
    // It is the one button that opens the Hestrel board: none of its name stands over the board's top rows.
    int named = 0;
    for (engine::GameObject* root :
         {UI::HexagonalBoard::Current()->GetGameObject(), HUDPage::Current()->GetGameObject()}) {
        std::vector<engine::Button*> buttons;
        root->GetComponentsInChildren<engine::Button>(buttons, false);
        for (engine::Button* button : buttons) {
            std::vector<engine::Text*> texts;
            button->GetGameObject()->GetComponentsInChildren<engine::Text>(texts, false);
            for (engine::Text* text : texts) named += text->GetText() == UI::HudGame::Localized("Hestrels/OpenBoard");
        }
    }
    EXPECT_EQ(named, 1) << "two buttons open the Hestrel board";
    UI::UIManager* pages = UI::UIManager::Instance();
    SolwendTest::ReviewShot(*ui, "tray-with-hestrels-button.png");
    Click("PlayerTray/HestrelsBoardButton");
    ASSERT_TRUE(ui->WaitUntil([&] { return pages->IsPageInStack(EPage::HestrelsBoard); }, 120))
        << "the board did not open";
    SolwendTest::ReviewShot(*ui, "tray-hestrels.png");
    ui->Wait(10);
    tray->ShowPopup(EPage::HestrelsBoard);
    ASSERT_TRUE(ui->WaitUntil([&] { return !pages->IsPageInStack(EPage::HestrelsBoard); }, 120))
        << "a second press closes it";
}

}  // namespace

namespace {

class HudTrayCardViewsTest : public HudViewsGameTest {
protected:
    static UI::UIManager* Pages() { return UI::UIManager::Instance(); }
    static UI::ViewPlayerCardsPage* CardsPage()
    {
        return dynamic_cast<UI::ViewPlayerCardsPage*>(Pages()->GetPage(EPage::ViewPlayerCardsPage));
    }
    bool WaitForCardsPage()
    {
        return ui->WaitUntil([] { return Pages()->IsPageInStack(EPage::ViewPlayerCardsPage); }, 120);
    }
    static int Stock(EResourceType type) { return (*Me()->ResourceBank)[type]->Quantity(); }
    // Plays a card of the hand through the tray's hand and the big card's Play, with the money given.
    void PlayFromHand(const QV_ProjectCardData& card, int money)
    {
        ASSERT_TRUE(WaitForMyAction());
        Give(EResourceType::MegaCredit, money);
        ui->Wait(5);
        Click("HUDPage/PlayerTray/HandCards");
        ASSERT_TRUE(WaitForCardsPage());
        Click("Card_" + std::to_string(card.CardId) + "/SelectButton");
        ASSERT_TRUE(ui->WaitUntil([] { return Pages()->IsPageInStack(EPage::ExpandPlayerCardsPage); }, 120));
        Click("UseButton");
    }
    static bool Played(int cardId)
    {
        return std::find(Me()->UsedCards.begin(), Me()->UsedCards.end(), cardId) != Me()->UsedCards.end();
    }
    // A building card with no requirement whose play only changes stocks or productions, costing at least 6.
    static const QV_ProjectCardData* PlainBuildingCard()
    {
        for (const QV_ProjectCardData* card : Game()->DataSet()->Cards.Cards()) {
            if (!card || card->CardId <= 0 || card->Color != ECardColor::Instant || card->HasRequirements() ||
                card->Cost < 6)
                continue;
            if (std::find(card->Tags.begin(), card->Tags.end(), ETagType::Building) == card->Tags.end()) continue;
            if (std::find(Me()->HandCards.begin(), Me()->HandCards.end(), card->CardId) != Me()->HandCards.end())
                continue;
            const bool plain = !card->Actions.empty() &&
                               std::all_of(card->Actions.begin(), card->Actions.end(), [](const auto& action) {
                                   return action && action->ActionType == ECardAction::ModifyResourceQuantity;
                               });
            if (plain) return card;
        }
        return nullptr;
    }
};

// The robots' cards open from the tray of the seat that played the robots, and one of them is played from there
// as if from the hand, cheaper by its robots; a second press of the button closes the page.
TEST_F(HudTrayCardViewsTest, TheRobotsCardsOpenFromTheTrayAndOneIsPlayedCheaperByItsRobots)
{
    ASSERT_NO_FATAL_FAILURE(StartGame(2, 6));
    UI::HUD_PlayerTray* tray = HUDPage::Current()->PlayerTray();
    ASSERT_TRUE(tray->TopButtonsOn());
    EXPECT_FALSE(tray->m_SelfReplicatedRobotDisabledObject->GetActiveSelf()) << "no robots played yet";

    const QV_ProjectCardData* card = PlainBuildingCard();
    ASSERT_NE(card, nullptr);
    Me()->AddCardToUsedCards(QV_PlayerBoardData::SELFREPLICATINGROBOT_CARDID, *Game()->GetModelContext());
    // What the robots' action leaves: the card off the hand list, on the robots with two of them.
    Me()->AddCardToHand(card->CardId, *Game()->GetModelContext());
    Me()->AddSRRResourceToCard(card->CardId);
    Me()->HandCards.erase(std::find(Me()->HandCards.begin(), Me()->HandCards.end(), card->CardId));
    Give(EResourceType::MegaCredit, 60);
    ui->Wait(40);
    ASSERT_TRUE(tray->m_SelfReplicatedRobotDisabledObject->GetActiveSelf())
        << "the robots' button shows once they are played";
    SolwendTest::ReviewShot(*ui, "tray-robots-button.png");

    Click("PlayerTray/TopButtons/SelfReplicatingRobots");
    ASSERT_TRUE(WaitForCardsPage());
    ui->Wait(3);
    UI::ViewPlayerCardsPage* page = CardsPage();
    EXPECT_EQ(page->Mode(), UI::EViewCardsPageMode::ViewCardForReplicating);
    EXPECT_EQ(page->ShownOrder(), std::vector<int>{card->CardId});
    auto* small = dynamic_cast<UI::Cards::CardPreview*>(page->FindCardView(card->CardId));
    ASSERT_NE(small, nullptr);
    EXPECT_TRUE(small->IsSRRCounterShown());
    EXPECT_EQ(small->SRRAmountText()->GetText(), "2");
    SolwendTest::ReviewShot(*ui, "robot-cards.png");

    // A second press closes the page.
    tray->OpenSelfReplicatingView();
    ui->Wait(3);
    EXPECT_FALSE(Pages()->IsPageInStack(EPage::ViewPlayerCardsPage));

    Click("PlayerTray/TopButtons/SelfReplicatingRobots");
    ASSERT_TRUE(WaitForCardsPage());
    const int money = Stock(EResourceType::MegaCredit);
    Click("Card_" + std::to_string(card->CardId) + "/SelectButton");
    ASSERT_TRUE(ui->WaitUntil([] { return Pages()->IsPageInStack(EPage::ExpandPlayerCardsPage); }, 120));
    SolwendTest::ReviewShot(*ui, "robot-card-big.png");
    Click("UseButton");
    ASSERT_TRUE(ui->WaitUntil(
        [&] {
            return std::find(Me()->UsedCards.begin(), Me()->UsedCards.end(), card->CardId) != Me()->UsedCards.end();
        },
        600))
        << "the card on the robots was not played";
    EXPECT_EQ(money - Stock(EResourceType::MegaCredit), card->Cost - 2) << "the robots lower the price by their number";
    EXPECT_FALSE(Me()->SelfReplicatingRobotContainCard(card->CardId));
}

// The played cards open from the tray as the seat's own or as an opponent's, and the discard pile lists its cards.
TEST_F(HudTrayCardViewsTest, ThePlayedAndDiscardedCardsOpenFromTheTrayInTheirModes)
{
    ASSERT_NO_FATAL_FAILURE(StartGame(2, 6));
    const QV_ProjectCardData* card = PlainBuildingCard();
    ASSERT_NE(card, nullptr);
    Me()->AddCardToUsedCards(card->CardId, *Game()->GetModelContext());
    ui->Wait(3);
    struct Case {
        int Seat;
        const char* Button;
        UI::EViewCardsPageMode Mode;
    };
    // Each button explains itself with texts of its own.
    for (const char* button :
         {"PlayerTray/HandCards", "PlayerTray/PlayedCards", "PlayerTray/TopButtons/DiscardedCards"}) {
        engine::GameObject* object = ui->Find(button);
        auto* content = object ? object->GetComponent<UI::TooltipContent>() : nullptr;
        ASSERT_NE(content, nullptr) << button;
        EXPECT_NE(LocalizationInterface::GetLocalizedText(content->TitleKey), content->TitleKey) << button;
        EXPECT_NE(LocalizationInterface::GetLocalizedText(content->BodyKey), content->BodyKey) << button;
    }
    const std::vector<int> discarded = Game()->GetGameData()->GetDiscardedCardsCopy();
    for (const Case& c : {Case{1, "PlayerTray/PlayedCards", UI::EViewCardsPageMode::ViewPlayerUsedCards},
                          Case{2, "PlayerTray/PlayedCards", UI::EViewCardsPageMode::ViewOpponentUsedCards},
                          Case{1, "PlayerTray/TopButtons/DiscardedCards", UI::EViewCardsPageMode::ViewDiscardedCard}}) {
        HUDPage::Current()->SetPlayerTray(c.Seat);
        ui->Wait(3);
        Click(c.Button);
        ASSERT_TRUE(WaitForCardsPage()) << c.Button << " for seat " << c.Seat;
        ui->Wait(3);
        UI::ViewPlayerCardsPage* page = CardsPage();
        EXPECT_EQ(page->Mode(), c.Mode) << c.Button << " for seat " << c.Seat;
        std::vector<int> shown = page->ShownOrder(),
                         expected = c.Mode == UI::EViewCardsPageMode::ViewDiscardedCard
                                        ? discarded
                                        : Game()->GetGameData()->GetPlayerBoardData(c.Seat)->UsedCards;
        std::sort(shown.begin(), shown.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(shown, expected) << c.Button << " for seat " << c.Seat;
        // A seat's played cards are titled with the name it goes by everywhere else, not its colour.
        if (c.Mode != UI::EViewCardsPageMode::ViewDiscardedCard) {
            auto* title = ui->Find("ViewPlayerCardsPage/Window/Title");
            auto* text = title ? title->GetComponent<engine::Text>() : nullptr;
            ASSERT_NE(text, nullptr);
            EXPECT_NE(text->GetText().find(UI::PlayerNames::SeatName(c.Seat)), std::string::npos) << text->GetText();
            EXPECT_EQ(text->GetText().find(UI::HudGame::ColorName(c.Seat)), std::string::npos) << text->GetText();
        }
        SolwendTest::ReviewShot(*ui, "tray-cards-" + std::to_string(static_cast<int>(c.Mode)) + ".png");
        Click("ViewPlayerCardsPage/Window/CloseButton");
        ASSERT_TRUE(ui->WaitUntil([] { return !Pages()->IsPageInStack(EPage::ViewPlayerCardsPage); }, 60));
    }
}

// A change of another seat's stock or production, as a trade's payment reports it, pops up on that seat's tab
// with the resource, the signed amount and the sound of its kind, and goes after its time; skipped, nothing shows.
TEST_F(HudTrayCardViewsTest, ASeatsTabPopsUpItsResourceChangeWithTheSoundOfItsKind)
{
    ASSERT_NO_FATAL_FAILURE(StartGame(2, 6));
    std::vector<std::string> sounds;
    auto keptSound = UI::HUD_EndTurnPanel::PlaySound;
    UI::HUD_EndTurnPanel::PlaySound = [&](const std::string& id) { sounds.push_back(id); };
    UI::PresenterBridge::SkipAnimationSetting = [](bool) { return false; };
    UI::HUD_PlayerTab* tab = Tab(2);
    struct Case {
        EResourceType Type;
        bool Production;
        int Amount;
        const char* Change;
        const char* Sound;
    };
    for (const Case& c : {Case{EResourceType::Steel, false, 3, "+3", "SFX_RESOURCE_GAIN_STEEL"},
                          Case{EResourceType::MegaCredit, false, -4, "-4", "SFX_RESOURCE_DECREASE"},
                          Case{EResourceType::MegaCredit, false, 5, "+5", "SFX_RESOURCE_GAIN_MEGACREDIT"},
                          Case{EResourceType::MegaCredit, true, -2, "-2", "SFX_RESOURCE_PRODDECREASE"},
                          Case{EResourceType::Plant, true, 1, "+1", "SFX_RESOURCE_PRODINCREASE"},
                          Case{EResourceType::Energy, true, -1, "-1", "SFX_RESOURCE_PRODDECREASE"},
                          Case{EResourceType::Microbe, false, 2, "+2", "SFX_RESOURCE_PRODINCREASE"}}) {
        const std::string name = Orvo::EnumInfo<EResourceType>::GetName(c.Type) +
                                 (c.Production ? " production " : " ") + std::to_string(c.Amount);
        sounds.clear();
        if (c.Production) {
            bool done = false;
            HUDPage::Current()->PlayerTabs()->TriggerResourceAnimation(2, c.Type, true, c.Amount, [&] { done = true; });
            ui->Wait(2);
            EXPECT_FALSE(done) << name << ": the callback waits for the pop-up";
            EXPECT_TRUE(ui->WaitUntil([&] { return done; }, 400)) << name;
        } else {
            UI::PresenterBridge::View<IScoreActionView>()->ShowResourceChange(2, c.Type, c.Amount);
            ui->Wait(2);
        }
        if (c.Type == EResourceType::Steel) SolwendTest::ReviewShot(*ui, "tab-resource-change.png");
        EXPECT_TRUE(c.Production || tab->IsShowingResourceChange()) << name;
        EXPECT_EQ(tab->m_TextResourceChange->GetText(), c.Change) << name;
        // The signed amount stands beside the icon, nothing drawn over the icon's glyph.
        const engine::Rect icon = tab->m_IconResourceChange->GetRectTransform()->GetScreenRect();
        const engine::Rect amount = tab->m_TextResourceChange->GetRectTransform()->GetScreenRect();
        EXPECT_GE(amount.x, icon.x + icon.width) << name;
        EXPECT_EQ(tab->m_IconResourceChange->GetTransform()->GetChildCount(), 0u) << name << ": something on the icon";
        EXPECT_EQ(tab->m_ProductionBackgroundResourceChange->GetGameObject()->GetActiveSelf(), c.Production) << name;
        EXPECT_EQ(sounds, std::vector<std::string>{c.Sound}) << name;
        ASSERT_TRUE(ui->WaitUntil([&] { return !tab->IsShowingResourceChange(); }, 400))
            << name << ": the pop-up stays";
    }
    EXPECT_FALSE(Tab(1)->IsShowingResourceChange()) << "another seat's tab";

    UI::PresenterBridge::SkipAnimationSetting = [](bool) { return true; };
    sounds.clear();
    bool done = false;
    HUDPage::Current()->PlayerTabs()->TriggerResourceAnimation(2, EResourceType::Heat, false, 2, [&] { done = true; });
    EXPECT_TRUE(done) << "skipped, the callback runs at once";
    ui->Wait(2);
    EXPECT_FALSE(tab->IsShowingResourceChange());
    EXPECT_TRUE(sounds.empty());
    UI::HUD_EndTurnPanel::PlaySound = keptSound;
}

// The HUD fits the window: on a screen narrower than the layout every element stays on screen and answers
// clicks; on a wider one the seats' column keeps to the right edge and the middle column is centred between.
TEST_F(HudTrayCardViewsTest, TheHudFitsNarrowAndWideScreensWithEveryElementOnScreen)
{
    ASSERT_NO_FATAL_FAILURE(StartGame(3, 6));
    const auto inside = [](const std::string& target, float width, float height) {
        engine::GameObject* object = engine::UiDriver::FindByPath(target);
        auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
        if (!rect) return ::testing::AssertionFailure() << target << " not found";
        const engine::Rect r = rect->GetScreenRect();
        if (r.x < -0.5f || r.y < -0.5f || r.x + r.width > width + 0.5f || r.y + r.height > height + 0.5f)
            return ::testing::AssertionFailure()
                   << target << " at " << r.x << "," << r.y << " " << r.width << "x" << r.height;
        return ::testing::AssertionSuccess();
    };
    // The board takes the room between the top bar and the tray: no cell under the bar, and most of the height.
    const auto boardFills = [](int w, int h) {
        const engine::Rect bar =
            engine::UiDriver::FindByPath("HUDPage/TopBar")->GetComponent<engine::RectTransform>()->GetScreenRect();
        float top = float(h), bottom = 0.f;
        for (const auto& [id, tile] : UI::HexagonalBoard::Current()->Grid()) {
            // Cells off the map (the ones of projects that stand apart) lie outside the window.
            const engine::Rect cell = tile->GetGameObject()->GetComponent<engine::RectTransform>()->GetScreenRect();
            const float x = cell.x + cell.width * 0.5f, y = cell.y + cell.height * 0.5f;
            if (x < 0.f || x > float(w) || y < 0.f || y > float(h)) continue;
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
        if (top <= bar.y + bar.height)
            return ::testing::AssertionFailure() << w << "x" << h << ": the top row of cells lies under the top bar";
        if (bottom - top <= float(h) * 0.45f)
            return ::testing::AssertionFailure()
                   << w << "x" << h << ": the board is drawn in part of its room (rows from " << top << " to " << bottom
                   << ")";
        return ::testing::AssertionSuccess();
    };
    const std::vector<std::string> elements = {"HUDPage/GameOptionsButtons/MenuButton", "HUDPage/PlayerTabs",
                                               "HUDPage/PlayerTray", "HUDPage/TopBar", "HUDPage/GlobalParameters"};
    // The sides carry the frame adaptor, idle on a screen nothing covers.
    for (const auto& [path, right] : std::vector<std::pair<std::string, bool>>{
             {"HUDPage/GlobalParameters", false}, {"HUDPage/PlayerTabs", true}, {"HUDPage/GameOptionsButtons", true}}) {
        engine::GameObject* side = engine::UiDriver::FindByPath(path);
        ASSERT_NE(side, nullptr) << path;
        auto* bezel = side->GetComponent<UI::BezelAdaptator>();
        ASSERT_NE(bezel, nullptr) << path;
        EXPECT_EQ(bezel->rightHUDPosition, right) << path;
        EXPECT_EQ(bezel->ShiftValue(), 0.f) << path;
    }
    for (const auto& [w, h] : std::vector<std::pair<int, int>>{{1024, 600}, {1024, 768}, {1920, 1080}, {2340, 1080}}) {
        engine::Display::ResizeOffscreen(w, h);
        ui->Wait(5);
        for (const std::string& element : elements) EXPECT_TRUE(inside(element, float(w), float(h))) << w << "x" << h;
        EXPECT_TRUE(boardFills(w, h));
        SolwendTest::ReviewShot(*ui, "hud-fit-" + std::to_string(w) + "x" + std::to_string(h) + ".png");
        // The seats' column ends near the right edge; the tray stays centred under the board's room.
        const engine::Rect tabs =
            engine::UiDriver::FindByPath("HUDPage/PlayerTabs")->GetComponent<engine::RectTransform>()->GetScreenRect();
        EXPECT_GT(tabs.x + tabs.width, float(w) * 0.97f) << w << "x" << h;
        Click("HUDPage/GameOptionsButtons/MenuButton");
        EXPECT_TRUE(ui->WaitUntil([] { return Pages()->IsPageInStack(EPage::HamburgerMenu); }, 60))
            << w << "x" << h << ": the menu did not open";
        Pages()->Pop(EPage::HamburgerMenu);
        ui->Wait(3);
    }
    // The smallest window the program allows.
    engine::Display::ResizeOffscreen(640, 360);
    ui->Wait(5);
    for (const std::string& element : elements) EXPECT_TRUE(inside(element, 640.f, 360.f)) << "640x360";
    EXPECT_TRUE(boardFills(640, 360));
    engine::Display::ResizeOffscreen(1280, 720);
}

// The tray's rows open upwards at every window size: an open row (its won plate, or the production phase with its
// indicator) keeps its foot and stays on screen in a 5-seat game, from the smallest window to 1920x1080.
TEST_F(HudTrayCardViewsTest, AnOpenRowStaysOnScreenAtEveryWindowSize)
{
    ASSERT_NO_FATAL_FAILURE(StartGame(5, 4));
    UI::PresenterBridge::SkipAnimationSetting = [](bool) { return false; };
    ui->Wait(30);
    UI::HUD_PlayerTray* tray = HUDPage::Current()->PlayerTray();
    UI::HUD_PlayerTabResource* money = tray->GetPlayerTabResource(EResourceType::MegaCredit);
    UI::HUD_PlayerTabResource* heat = tray->GetPlayerTabResource(EResourceType::Heat);
    const int frames = static_cast<int>(std::lround(money->m_AnimationDataSet->ShowResourceAnimationLength * 60.f));
    const auto screen = [](UI::HUD_PlayerTabResource* row) {
        return static_cast<engine::RectTransform*>(row->GetTransform())->GetScreenRect();
    };
    for (const auto& [w, h] : std::vector<std::pair<int, int>>{{1280, 720}, {1920, 1080}, {1024, 600}, {640, 360}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        engine::Display::ResizeOffscreen(w, h);
        ui->Wait(5);
        const engine::Rect closedMoney = screen(money), closedHeat = screen(heat);
        const engine::Rect trayRect = static_cast<engine::RectTransform*>(tray->GetTransform())->GetScreenRect();
        money->ShowResourceWon(12);
        heat->ShowResourceProduction();
        ui->Wait(frames / 2);
        const std::string size = std::to_string(w) + "x" + std::to_string(h);
        if (w >= 1280) SolwendTest::ReviewShot(*ui, "row-opening-" + size + ".png");
        ui->Wait(frames - frames / 2 + 2);
        if (w >= 1280) SolwendTest::ReviewShot(*ui, "row-open-" + size + ".png");
        for (const auto& [row, closed] : std::vector<std::pair<UI::HUD_PlayerTabResource*, engine::Rect>>{
                 {money, closedMoney}, {heat, closedHeat}}) {
            const engine::Rect open = screen(row);
            EXPECT_FLOAT_EQ(row->Height(), row->m_TargetExpandYPos);
            EXPECT_NEAR(open.y + open.height, closed.y + closed.height, 0.5f) << "the row's foot moved";
            EXPECT_LT(open.y, closed.y - 1.f) << "the row did not open upwards";
            EXPECT_GE(open.y, 0.f);
            EXPECT_LE(open.y + open.height, float(h) + 0.5f) << "the open row runs off the screen";
            EXPECT_LE(open.y + open.height, trayRect.y + trayRect.height) << "the open row hangs below the tray";
        }
        // The heat row's phase indicator shows in the space it opened, under the row's production.
        EXPECT_FLOAT_EQ(heat->m_ProductionPhaseIndicator->alpha, 1.f);
        const engine::Rect indicator =
            static_cast<engine::RectTransform*>(heat->m_ProductionPhaseIndicator->GetTransform())->GetScreenRect();
        const engine::Rect production = heat->m_ProductionBackground->GetRectTransform()->GetScreenRect();
        EXPECT_GE(indicator.y + 0.5f, production.y + production.height) << "the indicator covers the production";
        money->HideResourceWon();
        heat->HideResourceProduction();
        ui->Wait(frames + 2);
        EXPECT_FLOAT_EQ(money->Height(), money->m_TargetContractYPos);
        EXPECT_FLOAT_EQ(heat->Height(), heat->m_TargetContractYPos);
    }
    engine::Display::ResizeOffscreen(1280, 720);
}

// A special tile on the board explains itself: its kind, its owner, the note of a named volcanic slot, and the
// flavour of the card of this game's content that puts that tile down. Once it stands, the cell's tooltip is the
// board's shared bonus panel, which tells the place, the tile and the flavour line by line.
TEST_F(HudTrayCardViewsTest, ASpecialTilesTooltipTellsItsPlaceOwnerAndTheFlavourOfTheCardThatMadeIt)
{
    ASSERT_NO_FATAL_FAILURE(StartGame(5, 6));
    const auto cardFlavour = [](EGridTileType type) {
        for (const QV_ProjectCardData* card : Game()->DataSet()->Cards.Cards())
            for (const auto& action : card->Actions)
                if (auto* tile = dynamic_cast<const AddTileAction*>(action.get()); tile && tile->TileType == type)
                    return LocalizationInterface::GetLocalizedText(card->GetFlavourLocalizationID());
        return std::string();
    };
    int named = 0, plain = 0;
    for (const auto& [id, tile] : UI::HexagonalBoard::Current()->Grid()) {
        const QV_GridSlotTileData* slot = Game()->GetGameData()->BoardData->GetGridElementByID(id);
        if (!slot || slot->PlacedTile() || slot->IsOfType(GridTileTypeHelper::WaterTileTypes())) continue;
        if (tile->GridLocationName() != EGridTileLocationName::None && !named) named = id;
        if (tile->GridLocationName() == EGridTileLocationName::None && !plain) plain = id;
    }
    ASSERT_TRUE(named && plain);
    struct Case {
        int Slot;
        EGridTileType Type;
        bool Volcano;
    };
    UI::PanelBonusTileToolTip* panel = UI::HexagonalBoard::Current()->Tooltips().BonusPanel();
    const auto text = [](const std::string& key) { return LocalizationInterface::GetLocalizedText(key); };
    for (const Case& c :
         {Case{named, EGridTileType::Capital, true}, Case{plain, EGridTileType::NaturalPreserve, false}}) {
        // As a placement does: the tile goes on the slot, then the board hears of it.
        QV_GridSlotTileData* slot = Game()->GetGameData()->BoardData->GetGridElementByID(c.Slot);
        slot->PlaceTile(std::make_unique<QV_GridTileData>(c.Type, 1));
        Game()->ActionContext().EventsHandle()->OnSlotTilePlaced.Raise(slot, nullptr);
        ui->Wait(5);
        UI::HexagonalBoardTile* cell = UI::HexagonalBoard::Current()->Grid().at(c.Slot);
        auto* trigger = cell->GetGameObject()->GetComponent<UI::TooltipTrigger>();
        EXPECT_EQ(trigger->m_gridTileType, c.Type);
        EXPECT_EQ(trigger->normalPanel.Get(), panel->GetGameObject()) << "the special tile speaks on the bonus panel";
        ui->Hover(cell->GetGameObject()->GetName());
        ASSERT_TRUE(ui->WaitUntil([&] { return panel->GetGameObject()->IsActiveInHierarchy(); }, 90))
            << "the bonus panel did not open";
        const std::string tileName = text("Tooltip/Tile_" + Orvo::EnumInfo<EGridTileType>::GetName(c.Type));
        const std::string place =
            c.Volcano ? text("Board/loc_" + Orvo::EnumInfo<EGridTileLocationName>::GetName(cell->GridLocationName()))
                      : tileName;
        EXPECT_EQ(panel->title->GetText(), place);
        EXPECT_EQ(panel->title2->GetGameObject()->GetActiveSelf(), c.Volcano);
        if (c.Volcano) {
            EXPECT_EQ(panel->title2->GetText(), tileName);
            EXPECT_EQ(panel->text[0]->GetText(), text("Tooltip/Volcano"));
        }
        EXPECT_EQ(panel->text[c.Volcano ? 1 : 0]->GetText(), cardFlavour(c.Type));
        if (c.Volcano) Pictures("special-tile-tooltip", cell->GetGameObject()->GetName());
        ui->Hover("Tab_Player_1");
        ASSERT_TRUE(ui->WaitUntil([&] { return !panel->GetGameObject()->IsActiveInHierarchy(); }, 60));
        auto* content =
            UI::HexagonalBoard::Current()->Grid().at(c.Slot)->GetGameObject()->GetComponent<UI::TooltipContent>();
        ASSERT_NE(content, nullptr);
        const std::string flavour = cardFlavour(c.Type);
        ASSERT_FALSE(flavour.empty()) << "the content has a card for the tile";
        EXPECT_NE(content->Body.find(flavour), std::string::npos) << content->Body;
        EXPECT_EQ(content->Body.find(LocalizationInterface::GetLocalizedText("Tooltip/Volcano")) != std::string::npos,
                  c.Volcano)
            << content->Body;
        EXPECT_NE((content->Title + content->Body)
                      .find(LocalizationInterface::GetLocalizedText("Tooltip/Tile_" +
                                                                    Orvo::EnumInfo<EGridTileType>::GetName(c.Type))),
                  std::string::npos)
            << content->Title << " / " << content->Body;
    }
    // Taken off again (a game set back), the tile's cell speaks on its own panel again.
    Game()->GetGameData()->BoardData->GetGridElementByID(plain)->RemoveTile();
    UI::HexagonalBoard::Current()->Grid().at(plain)->ResetTile();
    ui->Wait(5);
    auto* trigger =
        UI::HexagonalBoard::Current()->Grid().at(plain)->GetGameObject()->GetComponent<UI::TooltipTrigger>();
    EXPECT_EQ(trigger->m_gridTileType, EGridTileType::Invalid);
    EXPECT_NE(trigger->normalPanel.Get(), panel->GetGameObject());
}

// The log draws each action with its own picture: a standard project with its icon, a conversion with the
// converted resource; the elements are read as the log page shows them after the moves through the HUD.
TEST_F(HudTrayCardViewsTest, TheLogShowsAStandardProjectAndAConversionWithTheirIcons)
{
    ASSERT_NO_FATAL_FAILURE(StartGame(3, 9));
    Give(EResourceType::MegaCredit, 60);
    Give(EResourceType::Heat, 0);
    ui->Wait(5);
    const int energy = (*Me()->ResourceBank)[EResourceType::Energy]->ProductionQuantity;
    Click("\"Standard projects\"");
    Click("StandardProject_PowerPlant/UseButton");
    Click("YesButton");
    ASSERT_TRUE(ui->WaitUntil(
        [&] { return (*Me()->ResourceBank)[EResourceType::Energy]->ProductionQuantity == energy + 1; }, 600))
        << "no power plant";
    if (UI::UIManager::Instance()->IsPageInStack(EPage::ActionPopup)) Click("ActionPopup/Window/CloseButton");
    Give(EResourceType::Heat, 8);
    ui->Wait(40);
    Click("HUDPage/PlayerTray/HeatConversion");
    Click("YesButton");
    const bool converted = ui->WaitUntil([] { return Stock(EResourceType::Heat) < 8; }, 600);
    if (!converted) SolwendTest::ReviewShot(*ui, "log-dbg.png");
    ASSERT_TRUE(converted) << "no heat conversion: heat " << Stock(EResourceType::Heat);
    ui->Wait(10);
    Click("HUDPage/GameOptionsButtons/LogButton");
    ASSERT_TRUE(ui->WaitUntil([] { return Pages()->IsPageInStack(EPage::PlayerLoggerMenu); }, 60));
    ui->Wait(5);
    std::vector<std::vector<std::string>> shown;
    std::vector<EActionType> kinds;
    for (UI::LoggerEntryUI* entry : UI::HUD_PlayerLogger::Current()->Entries())
        if (auto* turn = dynamic_cast<UI::LoggerActionEntryUI*>(entry); turn && turn->PlayerLocalID() == 1)
            for (UI::LoggerGameActionEvent* element : turn->Elements()) {
                kinds.push_back(element->ActionType());
                shown.push_back(element->ShownVisuals());
            }
    const auto visualsOf = [&](EActionType kind) {
        for (std::size_t i = 0; i < kinds.size(); ++i)
            if (kinds[i] == kind) return shown[i];
        return std::vector<std::string>{"(not logged)"};
    };
    EXPECT_EQ(visualsOf(EActionType::StandardProject),
              std::vector<std::string>{UI::Icons::Name(EStandardProject::PowerPlant)});
    EXPECT_EQ(visualsOf(EActionType::Conversion), std::vector<std::string>{UI::Icons::Name(EResourceType::Heat)});
    SolwendTest::ReviewShot(*ui, "log-element-views.png");
}

// A played card is logged with the card's own views: what it does once in its row, its card actions on a panel of
// their own only when it has some, its passive effects; a card action used is logged with the card's actions alone,
// read from the left.
TEST_F(HudTrayCardViewsTest, TheLogShowsAPlayedCardAndACardActionWithTheCardsOwnViews)
{
    ASSERT_NO_FATAL_FAILURE(StartGame(3, 9));
    constexpr int kFighters = 119;  // action: one fighter on the card; a protection against stealing
    const QV_ProjectCardData* plain = PlainBuildingCard();
    ASSERT_NE(plain, nullptr);
    const auto* fighters = dynamic_cast<const QV_ProjectCardData*>(Game()->DataSet()->GetCardById(kFighters));
    ASSERT_NE(fighters, nullptr);
    for (const QV_ProjectCardData* card : {fighters, plain})
        Me()->AddCardToHand(card->CardId, *Game()->GetModelContext());
    const auto play = [&](const QV_ProjectCardData& card) {
        ASSERT_NO_FATAL_FAILURE(PlayFromHand(card, 80));
        ASSERT_TRUE(ui->WaitUntil([&] { return Played(card.CardId); }, 600))
            << "card " << card.CardId << " was not played";
    };
    ASSERT_NO_FATAL_FAILURE(play(*fighters));
    ASSERT_NO_FATAL_FAILURE(play(*plain));
    // No action left: the turn ends at once and comes back after the other seats.
    Click("Tab_Player_1/EndTurnButton");
    ASSERT_TRUE(ui->WaitUntil([] { return Game()->GetCurrentPlayerLocalId() != 1; }, 600));
    ASSERT_TRUE(WaitForMyAction()) << "the turn never came back";
    Click("HUDPage/PlayerTray/CardActions");
    ASSERT_TRUE(ui->WaitUntil([] { return Pages()->IsPageInStack(EPage::CardActionsPopup); }, 60));
    Click("CardActionsPopup/Window/Rows/Action_" + std::to_string(kFighters) + "/UseButton");
    Click("YesButton");
    ASSERT_TRUE(ui->WaitUntil([] { return Me()->CountResourceOnCard(kFighters, EResourceType::Fighter) == 1; }, 600))
        << "the card's action put no fighter on it";
    ui->Wait(10);
    Click("HUDPage/GameOptionsButtons/LogButton");
    ASSERT_TRUE(ui->WaitUntil([] { return Pages()->IsPageInStack(EPage::PlayerLoggerMenu); }, 60));
    ui->Wait(5);

    std::map<int, UI::LoggerPlayedCardActionElement*> played;
    UI::LoggerBlueCardActionElement* used = nullptr;
    for (UI::LoggerEntryUI* entry : UI::HUD_PlayerLogger::Current()->Entries())
        if (auto* turn = dynamic_cast<UI::LoggerActionEntryUI*>(entry); turn && turn->PlayerLocalID() == 1)
            for (UI::LoggerGameActionEvent* element : turn->Elements()) {
                const GameActionEvent* event = element->Event();
                const int card = event->Cards && !event->Cards->empty() ? event->Cards->front() : 0;
                if (auto* view = dynamic_cast<UI::LoggerPlayedCardActionElement*>(element)) played[card] = view;
                if (auto* view = dynamic_cast<UI::LoggerBlueCardActionElement*>(element); view && card == kFighters)
                    used = view;
            }
    const auto countWhere = [](const auto& list, auto keep) {
        return static_cast<std::size_t>(std::count_if(list.begin(), list.end(), keep));
    };
    struct Case {
        const QV_ProjectCardData* Card;
        bool BluePanel;
    };
    for (const Case& c : {Case{fighters, true}, Case{plain, false}}) {
        SCOPED_TRACE(c.Card->CardId);
        ASSERT_EQ(played.count(c.Card->CardId), 1u) << "the played card has no element of its own";
        UI::LoggerPlayedCardActionElement* view = played[c.Card->CardId];
        EXPECT_EQ(view->m_BlueCardEffectPanel->GetActiveSelf(), c.BluePanel);
        const std::size_t blue = countWhere(c.Card->Actions, [](const auto& a) { return a && a->IsBluePlayerAction; });
        EXPECT_EQ(view->m_BlueCardEffectPanel->GetTransform()->GetChildCount(), blue)
            << "one view per card action on the panel";
        // What the card does once: its production changes share one row, every other action has a view.
        const bool production = std::any_of(c.Card->Actions.begin(), c.Card->Actions.end(), [](const auto& a) {
            auto* r = dynamic_cast<const ModifyResourceQuantityAction*>(a.get());
            return r && !a->IsBluePlayerAction && r->Parameters.IsProduction;
        });
        EXPECT_EQ(view->m_CardActionController->ProductionRow() != nullptr, production);
        EXPECT_EQ(view->m_CardActionController->Views().size() + (production ? 1u : 0u),
                  c.Card->Actions.size() - countWhere(c.Card->Actions, [](const auto& a) {
                      auto* r = dynamic_cast<const ModifyResourceQuantityAction*>(a.get());
                      return r && !a->IsBluePlayerAction && r->Parameters.IsProduction;
                  }) + (production ? 1u : 0u));
        EXPECT_EQ(view->m_PassiveEffectController->Views().size(),
                  countWhere(c.Card->PassiveEffects, [](const auto& e) { return e && !e->HideInCard; }));
        EXPECT_GT(view->m_Visuals->GetSizeDelta().x, 0.f) << "the card's views take room at the element's end";
    }
    ASSERT_NE(used, nullptr) << "the card action has no element of its own";
    ASSERT_EQ(used->m_CardActionController->Views().size(), 1u);
    engine::Transform* blueRow = used->m_CardActionController->m_BlueCardActionContainer;
    ASSERT_EQ(blueRow->GetChildCount(), 1u);
    EXPECT_EQ(dynamic_cast<engine::RectTransform*>(blueRow->GetChild(0))->GetPivot().x, 0.f)
        << "the action reads from the left";
    SolwendTest::ReviewShot(*ui, "log-card-views.png");

    // Set back before the card action, the log gives the action's views back to their pool.
    UI::Cards::BaseCardActionUI* actionView = used->m_CardActionController->Views().front();
    used->ResetInstance();
    EXPECT_TRUE(used->m_CardActionController->Views().empty());
    EXPECT_FALSE(actionView->GetGameObject()->GetActiveSelf()) << "the view went back to its pool";
}

// A played event card is logged with the card's own views, and every picture its row draws is one the renderer
// has (an unknown sprite would show as a placeholder): the row of a real play, then every event card's actions
// laid out by that row's own views.
TEST_F(HudTrayCardViewsTest, APlayedEventCardsLogRowDrawsOnlyPicturesThatExist)
{
    ASSERT_NO_FATAL_FAILURE(StartGame(3, 9));
    constexpr int kEvent = 108;  // an event: two stock changes, no requirement
    const auto* event = dynamic_cast<const QV_ProjectCardData*>(Game()->DataSet()->GetCardById(kEvent));
    ASSERT_NE(event, nullptr);
    ASSERT_EQ(event->Color, ECardColor::Events);
    Me()->AddCardToHand(kEvent, *Game()->GetModelContext());
    ASSERT_NO_FATAL_FAILURE(PlayFromHand(*event, 40));
    ASSERT_TRUE(ui->WaitUntil([&] { return Played(kEvent); }, 600)) << "the event was not played";
    ui->Wait(10);
    Click("HUDPage/GameOptionsButtons/LogButton");
    ASSERT_TRUE(ui->WaitUntil([] { return Pages()->IsPageInStack(EPage::PlayerLoggerMenu); }, 60));
    ui->Wait(5);
    UI::LoggerPlayedCardActionElement* row = nullptr;
    for (UI::LoggerEntryUI* entry : UI::HUD_PlayerLogger::Current()->Entries())
        if (auto* turn = dynamic_cast<UI::LoggerActionEntryUI*>(entry); turn && turn->PlayerLocalID() == 1)
            for (UI::LoggerGameActionEvent* element : turn->Elements())
                if (const GameActionEvent* logged = element->Event();
                    logged->Cards && !logged->Cards->empty() && logged->Cards->front() == kEvent)
                    row = dynamic_cast<UI::LoggerPlayedCardActionElement*>(element);
    ASSERT_NE(row, nullptr) << "the event has no played card's row in the log";
    SolwendTest::ReviewShot(*ui, "log-event-card.png");

    // The shown images whose sprite draws nothing of ours; an image without a sprite is a plain panel.
    const auto withoutPicture = [](engine::GameObject* root) {
        std::vector<engine::Image*> images;
        root->GetComponentsInChildren(images);
        std::vector<std::string> missing;
        for (engine::Image* image : images) {
            if (!image->sprite) continue;
            const std::string& id = image->sprite->id;
            const bool drawn = id.rfind("svg:", 0) == 0 ? engine::SvgLibrary::Find(id.substr(4)) != nullptr
                                                        : engine::Display::GetRenderer()->HasSprite(id);
            if (!drawn || image->color.a <= 0.f) missing.push_back(image->GetGameObject()->GetName() + " (" + id + ")");
        }
        return missing;
    };
    std::vector<engine::Image*> shown;
    row->m_Visuals->GetGameObject()->GetComponentsInChildren(shown);
    EXPECT_FALSE(shown.empty()) << "the row shows none of the card's pictures";
    EXPECT_EQ(withoutPicture(row->GetGameObject()), std::vector<std::string>{});

    for (const QV_ProjectCardData* card : Game()->DataSet()->Cards.Cards()) {
        if (!card || card->Color != ECardColor::Events) continue;
        SCOPED_TRACE(card->CardId);
        row->ResetInstance();
        row->m_CardActionController->ConfigureActions(card->Actions, false);
        EXPECT_EQ(withoutPicture(row->m_Visuals->GetGameObject()), std::vector<std::string>{});
    }
}

// A card that funds an award opens the awards panel in funding mode over the game: every award at the card's price,
// an award funded already no more offered, the seat's money left out of it; the award picked is funded by the seat,
// at that price, and the page goes.
TEST_F(HudTrayCardViewsTest, ACardThatFundsAnAwardOffersTheAwardsPanelAtTheCardsPrice)
{
    ASSERT_NO_FATAL_FAILURE(StartGame(3, 9));
    constexpr int kFundsAnAward = 89;  // an event: fund any award for nothing
    const auto* card = dynamic_cast<const QV_ProjectCardData*>(Game()->DataSet()->GetCardById(kFundsAnAward));
    ASSERT_NE(card, nullptr);
    Me()->AddCardToHand(kFundsAnAward, *Game()->GetModelContext());
    QV_AwardsData& awards = *Game()->GetGameData()->AwardsData;
    const std::vector<EAwardType> enabled = AchievementUtility::GetEnabledAwardType(
        *Game()->GetModelContext(), Game()->GetGameData()->BoardData->BoardType);
    ASSERT_GE(enabled.size(), 3u);
    ASSERT_TRUE(awards.PurchaseAchievement(enabled[0], 2)) << "another seat funded the first award";
    // Just the card's cost: no money is left for an award at its usual price.
    ASSERT_NO_FATAL_FAILURE(PlayFromHand(*card, card->Cost));
    ASSERT_TRUE(ui->WaitUntil([] { return Pages()->IsPageInStack(EPage::FundAwards); }, 600))
        << "no award-funding page";
    ui->Wait(5);
    EXPECT_EQ(Stock(EResourceType::MegaCredit), 0);
    auto* page = dynamic_cast<UI::FundAwardPage*>(Pages()->GetPage(EPage::FundAwards));
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Panel()->m_ActionElements.size(), enabled.size());
    for (UI::ActionElementBase* element : page->Panel()->m_ActionElements) {
        auto* award = dynamic_cast<UI::FundAwardElement*>(element);
        ASSERT_NE(award, nullptr) << "every award is offered for funding";
        SCOPED_TRACE(Orvo::EnumInfo<EAwardType>::GetName(award->AwardType));
        EXPECT_EQ(award->CostText->GetText(), "0");
        EXPECT_EQ(award->UseButton->GetGameObject()->GetActiveSelf(), award->AwardType != enabled[0]);
    }
    SolwendTest::ReviewShot(*ui, "fund-award-page.png");
    EXPECT_FALSE(page->ChooseAward(enabled[0])) << "a funded award is not offered";
    Click("FundAwardPage/Window/AwardsPanel/Award_" + Orvo::EnumInfo<EAwardType>::GetName(enabled[1]) + "/UseButton");
    ASSERT_TRUE(ui->WaitUntil([&] { return awards.IsAchievementPurchased(enabled[1]); }, 600))
        << "the award picked was not funded";
    ASSERT_TRUE(ui->WaitUntil([] { return !Pages()->IsPageInStack(EPage::FundAwards); }, 120));
    const auto funder = [&](EAwardType type) {
        for (const auto& slot : awards.GetAchievements())
            if (slot && slot->Type == type) return slot->PlayerID;
        return -1;
    };
    EXPECT_EQ(funder(enabled[1]), 1);
    EXPECT_EQ(Stock(EResourceType::MegaCredit), 0) << "funded at the card's price";
    EXPECT_TRUE(Played(kFundsAnAward));
}

// What a card would raise lights up on the parameter bars, through what its spend-to-gain actions give too.
TEST_F(HudTrayCardViewsTest, TheHudLightsTheParametersACardsActionsRaise)
{
    ASSERT_NO_FATAL_FAILURE(StartGame(2, 6));
    // A card whose only raise sits behind a spend-to-gain action.
    const QV_ProjectCardData* found = nullptr;
    EGlobalParameter raised = EGlobalParameter::TemperatureLevel;
    for (const QV_ProjectCardData* card : Game()->DataSet()->Cards.Cards())
        for (const auto& action : card->Actions)
            if (auto* trade = dynamic_cast<const SpendToGainAction*>(action.get()); trade && !found)
                for (const auto& gain : trade->ResultingActions)
                    if (auto* raise = dynamic_cast<const IncreaseGlobalParameterAction*>(gain.get());
                        raise && raise->GlobalResourceType != EGlobalParameter::OceanLevel &&
                        raise->GlobalResourceType != EGlobalParameter::DroviaScale) {
                        found = card;
                        raised = raise->GlobalResourceType;
                    }
    ASSERT_NE(found, nullptr);
    UI::HUD_GlobalParameterBar* bar = HUDPage::Current()->GlobalParameters()->BarOf(raised);
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->GainFill->GetGameObject()->GetActiveSelf());
    HUDPage::Current()->ShowAffectedHUDElements(found->CardId, true);
    EXPECT_TRUE(bar->GainFill->GetGameObject()->GetActiveSelf());
    HUDPage::Current()->ShowAffectedHUDElements(found->CardId, false);
    EXPECT_FALSE(bar->GainFill->GetGameObject()->GetActiveSelf());
}

// The elements come back with their "Open" animation, faded in from nothing, and are gone at once when hidden;
// the tray turned to another seat plays its "Switch" and is whole again after it.
TEST_F(HudTrayCardViewsTest, TheHudsElementsFadeInWhenTheyOpenAndTheTraySwitchesSeats)
{
    ASSERT_NO_FATAL_FAILURE(StartGame(3, 6));
    HUDPage* hud = HUDPage::Current();
    ui->Wait(30);
    for (EHudPageElements element : {EHudPageElements::ActionButtons, EHudPageElements::GlobalParameters,
                                     EHudPageElements::Deck, EHudPageElements::PlayerTray}) {
        SCOPED_TRACE(static_cast<int>(element));
        engine::Animator* animator = hud->AnimatorOf(element);
        ASSERT_NE(animator, nullptr);
        engine::GameObject* object = hud->GetHUDElement(element);
        auto* group = object->GetComponent<engine::CanvasGroup>();
        ASSERT_NE(group, nullptr);
        hud->ShowHudElement(element, false);
        EXPECT_FALSE(object->GetActiveSelf()) << "hidden at once";
        EXPECT_FALSE(animator->GetBool("Open"));
        hud->ShowHudElement(element, true);
        EXPECT_TRUE(object->GetActiveSelf());
        EXPECT_TRUE(animator->GetBool("Open"));
        ui->Wait(1);
        EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "Opening");
        EXPECT_LT(group->alpha, 1.f) << "it fades in";
        ASSERT_TRUE(ui->WaitUntil([&] { return animator->GetCurrentAnimatorStateInfo().name == "Opened"; }, 240));
        EXPECT_FLOAT_EQ(group->alpha, 1.f);
    }
    EXPECT_EQ(hud->AnimatorOf(EHudPageElements::PlayerTabs), nullptr) << "the tabs switch on and off as they are";
    engine::Animator* tray = hud->AnimatorOf(EHudPageElements::PlayerTray);
    Click("Tab_Player_2");
    ASSERT_TRUE(ui->WaitUntil([&] { return hud->DisplayedPlayerLocalId == 2; }, 60));
    ui->Wait(1);
    EXPECT_EQ(tray->GetCurrentAnimatorStateInfo().name, "Switching");
    ASSERT_TRUE(ui->WaitUntil([&] { return tray->GetCurrentAnimatorStateInfo().name == "Opened"; }, 240));
    EXPECT_FLOAT_EQ(hud->PlayerTray()->GetGameObject()->GetComponent<engine::CanvasGroup>()->alpha, 1.f);
    // The same seat again plays nothing.
    hud->SetPlayerTray(2);
    ui->Wait(1);
    EXPECT_EQ(tray->GetCurrentAnimatorStateInfo().name, "Opened");
}

// The tray's own steps: its highlight edge takes the seat's highlight colour; the hand opens on the cards page with
// the hand and the Ondrel hand, its button showing the selected look until the page closes by any way; cards just
// played float their number over the played cards; and a reset tray closes the action log it showed. The in-game
// menu's rules close on their own button, which leaves the Rules button free again.
TEST_F(HudTrayCardViewsTest, TheTrayMarksItsOpenPageFloatsCardsPlayedAndItsResetClosesTheLog)
{
    ASSERT_NO_FATAL_FAILURE(StartGame(2, 6));
    UI::HUD_PlayerTray* tray = HUDPage::Current()->PlayerTray();
    ASSERT_FALSE(tray->m_ColorHighlightImages.empty());
    for (engine::Image* image : tray->m_ColorHighlightImages)
        EXPECT_EQ(image->color, UI::HudLook::PlayerHighlightColor(Me()->PlayerColor));
    ASSERT_FALSE(Me()->HandCards.empty());
    UI::HUD_TogglePopupButton* hand = nullptr;
    for (UI::HUD_TogglePopupButton* button : tray->m_TogglePopupButtons)
        if (button->OpenButton == tray->m_HandCardsButton) hand = button;
    ASSERT_NE(hand, nullptr);
    ASSERT_NE(hand->SelectedStateObjects, nullptr);
    EXPECT_FALSE(hand->SelectedStateObjects->GetActiveSelf());
    Click("HUDPage/PlayerTray/HandCards");
    ASSERT_TRUE(WaitForCardsPage());
    EXPECT_EQ(CardsPage()->Mode(), UI::EViewCardsPageMode::ViewHandCards);
    EXPECT_EQ(CardsPage()->GetCardIDsList(), Me()->HandCards);
    EXPECT_TRUE(hand->SelectedStateObjects->GetActiveSelf()) << "the open page's button looks selected";
    // Closed by its own back, not by the button: the button's look follows.
    Pages()->Pop(EPage::ViewPlayerCardsPage);
    ASSERT_TRUE(ui->WaitUntil([] { return !Pages()->IsPageInStack(EPage::ViewPlayerCardsPage); }, 120));
    EXPECT_FALSE(hand->SelectedStateObjects->GetActiveSelf());
    EXPECT_FALSE(hand->m_IsSelected);

    // Two cards played at once float "+2" over the played cards.
    const std::vector<int> held = Me()->HandCards;
    ASSERT_GE(held.size(), 2u);
    QV_GameModelContext context(*Game());
    for (int i = 0; i < 2; ++i) Me()->AddCardToUsedCards(held[static_cast<std::size_t>(i)], context);
    ui->Wait(2);
    EXPECT_EQ(tray->m_TxtCardGainAmount->GetText(), "+2");

    Click("HUDPage/GameOptionsButtons/LogButton");
    ASSERT_TRUE(ui->WaitUntil([] { return Pages()->IsPageInStack(EPage::PlayerLoggerMenu); }, 60));
    tray->ResetInstance();
    EXPECT_FALSE(Pages()->IsPageInStack(EPage::PlayerLoggerMenu)) << "the reset tray left its log open";
    tray->Initialize(1);

    UI::HUD_HamburgerPage::ToggleHamburgerMenu();
    ASSERT_TRUE(ui->WaitUntil([] { return Pages()->IsPageInStack(EPage::HamburgerMenu); }, 60));
    auto* menu = Pages()->GetPage<UI::HUD_HamburgerPage>(EPage::HamburgerMenu);
    ui->Wait(5);
    ASSERT_TRUE(Click("HamburgerMenu/Window/RulesButton"));
    EXPECT_TRUE(menu->RulesSubWindow->GetGameObject()->GetActiveSelf());
    EXPECT_NE(menu->m_CurrentButton, nullptr);
    ASSERT_TRUE(Click("HamburgerMenu/Window/RulesSubWindow/CloseButton"));
    EXPECT_FALSE(menu->RulesSubWindow->GetGameObject()->GetActiveSelf());
    EXPECT_EQ(menu->m_CurrentButton, nullptr) << "the Rules button stays selected";
    EXPECT_TRUE(ui->Find("HamburgerMenu/Window/RulesButton")->GetComponent<engine::Button>()->GetInteractable());
}

// The end of the final plant conversion gives the greyed seats their colours back and clears the tray marks.
TEST_F(HudTrayCardViewsTest, TheEndOfTheFinalPlantConversionGivesTheGreyedSeatsTheirColoursBack)
{
    ASSERT_NO_FATAL_FAILURE(StartGame(2, 6));
    using Status = UI::HUD_PlayerTab::EPlayerTabStatus;
    Tab(1)->SetStatus(Status::ConversionDone);
    Tab(2)->SetStatus(Status::ConversionPhase);
    ui->Wait(2);
    ASSERT_TRUE(Tab(1)->m_IdentifierTab->IsDisabled()) << "a seat done converting is greyed";
    QV_Phase* phase = Game()->GetRootStateMachine()->GetState<QV_Phase>(
        [](QV_Phase* p) { return p->PhaseID() == EPhase::FinalPlantConversion; });
    ASSERT_NE(phase, nullptr);
    Game()->GameFlowEvents().PhaseEnd.Raise(phase);
    ui->Wait(2);
    EXPECT_FALSE(Tab(1)->m_IdentifierTab->IsDisabled()) << "the seat's colours come back";
    for (int id : {1, 2}) EXPECT_FALSE(Tab(id)->IsShowingPlayerTrayIndicator()) << id;
}

// A claimed milestone's row shows the milestone's icon and the claimer's corporation mark on the claimer's colour.
TEST_F(HudTrayCardViewsTest, AClaimedMilestonesRowShowsItsIconAndTheClaimersCorporationMark)
{
    ASSERT_NO_FATAL_FAILURE(StartGame(3, 4));
    QV_GameData* data = Game()->GetGameData();
    const auto milestones =
        AchievementUtility::GetEnabledMilestoneType(*Game()->GetModelContext(), data->BoardData->BoardType);
    ASSERT_FALSE(milestones.empty());
    ASSERT_TRUE(data->MilestonesData->PurchaseAchievement(milestones[0], 2));
    ui->Wait(3);
    Click("\"Milestones\"");
    const std::string row = "Milestone_" + Orvo::EnumInfo<EMilestoneType>::GetName(milestones[0]);
    ASSERT_TRUE(ui->WaitFor(row, 120));
    ui->Wait(5);
    auto* element = ui->Find(row)->GetComponent<UI::MilestoneElement>();
    ASSERT_NE(element, nullptr);
    ASSERT_NE(element->AchievementImage->sprite, nullptr);
    EXPECT_EQ(element->AchievementImage->sprite->id, UI::Icons::SpriteId(UI::Icons::Name(milestones[0])));
    const QV_PlayerBoardData* claimer = data->GetPlayerBoardData(2);
    const QV_CorporationData* corporation =
        Game()->DataSet()->CorporationDataSet->GetCardById(QV_CorporationDataSet::GetCardID(claimer->Corporation));
    ASSERT_NE(corporation, nullptr);
    EXPECT_TRUE(element->ClaimerCorporationImage->GetEnabled());
    ASSERT_NE(element->ClaimerCorporationImage->sprite, nullptr);
    EXPECT_EQ(element->ClaimerCorporationImage->sprite->id, UI::Icons::SpriteId(corporation->PlayerTabIcon));
    EXPECT_EQ(element->PlayerUsageIndicatorImage->color, UI::HudLook::PlayerMainColor(claimer->PlayerColor));
    SolwendTest::ReviewShot(*ui, "milestone-claimed.png");
}

// While a seat's tab pulses a new rating, the tray showing that seat shows the rating the tab shows, frame by frame,
// and both end on the new one.
TEST_F(HudTrayCardViewsTest, TheTrayAndTheTabShowOneRatingWhileTheTabPulsesAChange)
{
    ASSERT_NO_FATAL_FAILURE(StartGame(2, 6));
    UI::PresenterBridge::SkipAnimationSetting = [](bool) { return false; };
    UI::HUD_PlayerTray* tray = HUDPage::Current()->PlayerTray();
    ASSERT_TRUE(tray->IsCurrentlyDisplayingPlayer(1));
    const int rating = Me()->VovavedavuroRating + 1;
    Me()->VovavedavuroRating = rating;
    bool done = false;
    ASSERT_TRUE(
        UI::PresenterBridge::View<IScoreActionView>()->AnimateVovavedavuroRating(1, rating, [&] { done = true; }));
    int frames = 0;
    ASSERT_TRUE(ui->WaitUntil(
        [&] {
            ++frames;
            EXPECT_EQ(tray->m_VovavedavuroRatingText->GetText(), Tab(1)->m_VovavedavuroRatingText->GetText())
                << "frame " << frames;
            return done;
        },
        240));
    EXPECT_GT(frames, 10) << "no pulse was played";
    EXPECT_EQ(tray->m_VovavedavuroRatingText->GetText(), "TR " + std::to_string(rating));
    EXPECT_EQ(Tab(1)->m_VovavedavuroRatingText->GetText(), "TR " + std::to_string(rating));
    UI::PresenterBridge::SkipAnimationSetting = [](bool) { return true; };
}

// A standard project is offered to the seat the game waits for: while the request is another seat's (an AI's),
// the person's turn shows it unavailable.
TEST_F(HudTrayCardViewsTest, AStandardProjectIsOfferedOnlyWhileTheGameWaitsForThisSeat)
{
    ASSERT_NO_FATAL_FAILURE(StartGame(2, 6));
    Give(EResourceType::MegaCredit, 60);
    Click("\"Standard projects\"");
    ASSERT_TRUE(ui->WaitFor("StandardProject_PowerPlant/UseButton", 120));
    RequestedPlayerService* requested = Game()->GetRequestedPlayerToPlay();
    ASSERT_NE(requested, nullptr);
    ASSERT_EQ(requested->PlayerID, 1);
    Click("ActionPopup/Window/CloseButton");
    requested->PlayerID = 2;
    Click("\"Standard projects\"");
    ASSERT_TRUE(ui->WaitFor("StandardProject_PowerPlant", 120));
    ui->Wait(5);
    EXPECT_EQ(ui->Find("StandardProject_PowerPlant/UseButton"), nullptr)
        << "offered while the game waits for the AI seat";
    Click("ActionPopup/Window/CloseButton");
    requested->PlayerID = 1;
    Click("\"Standard projects\"");
    EXPECT_TRUE(ui->WaitFor("StandardProject_PowerPlant/UseButton", 120));
}

UI::ActionPopupPage* ActionPopup()
{
    return UI::UIManager::Instance()->GetPage<UI::ActionPopupPage>(EPage::ActionPopup);
}
bool ActionPopupOpen() { return UI::UIManager::Instance()->IsPageInStack(EPage::ActionPopup); }

// The action pop-up with its animations on: the top buttons switch its panel, a close plays the shown panel's
// closing animation (a second request meanwhile changes nothing) and the panel's end pops it; the start of a
// replay and a click on the HUD's black overlay close it the same way.
TEST_F(HudViewsGameTest, TheActionPopupClosesThroughItsPanelsAnimationAndOnAReplayOrTheOverlay)
{
    ASSERT_NO_FATAL_FAILURE(StartGame(2, 6));
    UI::PresenterBridge::SkipAnimationSetting = [](bool) { return false; };
    UI::HUD_TopActionButtons* top = HUDPage::Current()->TopActionButtons();
    Click("\"Standard projects\"");
    ASSERT_TRUE(ui->WaitFor("ActionPopup/Window/StandardProjectsTab", 60));
    UI::ActionPopupPage* popup = ActionPopup();
    EXPECT_EQ(popup->GetActionType(), EActionType::StandardProject);
    top->OnClick(EActionType::Award);
    ui->Wait(2);
    ASSERT_TRUE(ActionPopupOpen()) << "another kind switches the panel without closing";
    EXPECT_EQ(popup->GetActionType(), EActionType::Award);
    EXPECT_TRUE(popup->PanelOf(EActionType::Award)->GetGameObject()->GetActiveSelf());
    EXPECT_FALSE(popup->PanelOf(EActionType::StandardProject)->GetGameObject()->GetActiveSelf());

    int closeActions = 0;
    popup->OnClose = [&] { ++closeActions; };
    ASSERT_TRUE(Click("ActionPopup/Window/CloseButton"));
    EXPECT_TRUE(popup->IsClosing);
    EXPECT_FALSE(popup->ButtonsGroup()->interactable) << "the pop-up's buttons stop answering while it closes";
    EXPECT_TRUE(ActionPopupOpen()) << "the close waits for the panel's animation";
    popup->OnCloseButtonClick();
    EXPECT_EQ(closeActions, 1) << "a second request during the animation does nothing";
    EXPECT_EQ(popup->AnimatorOf(EActionType::Award)->GetCurrentAnimatorStateInfo().name, "Close");
    ASSERT_TRUE(ui->WaitUntil([] { return !ActionPopupOpen(); }, 60));
    for (UI::HUD_TopActionButton* button : top->ActionButtons)
        EXPECT_FALSE(button->m_IsSelected) << static_cast<int>(button->ActionType);

    // Opened again it stands whole, and a replay's start closes it; the end of one does not.
    Click("\"Standard projects\"");
    ASSERT_TRUE(ui->WaitUntil([] { return ActionPopupOpen(); }, 60));
    ui->Wait(2);
    EXPECT_FALSE(popup->IsClosing);
    EXPECT_TRUE(popup->ButtonsGroup()->interactable);
    EXPECT_EQ(popup->AnimatorOf(EActionType::StandardProject)->GetCurrentAnimatorStateInfo().name, "Open");
    Game()->GameFlowEvents().GameReplayStatusChanged.Raise(Game()->GetGameFlow(), GameReplayStatusChangedArgs{false});
    ui->Wait(30);
    EXPECT_TRUE(ActionPopupOpen());
    Game()->GameFlowEvents().GameReplayStatusChanged.Raise(Game()->GetGameFlow(), GameReplayStatusChangedArgs{true});
    EXPECT_TRUE(popup->IsClosing);
    ASSERT_TRUE(ui->WaitUntil([] { return !ActionPopupOpen(); }, 60)) << "a replay's start closes the pop-up";

    Click("\"Standard projects\"");
    ASSERT_TRUE(ui->WaitUntil([] { return ActionPopupOpen(); }, 60));
    HUDPage::BlackOverlayClicked().Raise();
    ASSERT_TRUE(ui->WaitUntil([] { return !ActionPopupOpen(); }, 60)) << "a click on the black overlay closes it";
    // Out of the stack it listens no more.
    popup->IsClosing = false;
    Game()->GameFlowEvents().GameReplayStatusChanged.Raise(Game()->GetGameFlow(), GameReplayStatusChangedArgs{true});
    HUDPage::BlackOverlayClicked().Raise();
    EXPECT_FALSE(popup->IsClosing);
}

// A seat played on another device: its decisions wait until the test lets the seat's AI make them, as they
// would wait for the server's log.
class HeldRemoteSeat : public RemoteSeatAgent {
public:
    explicit HeldRemoteSeat(Fennick::CorvaneModule::Player* owner) : RemoteSeatAgent(owner), m_Ai(owner)
    {
        m_Ai.SetAILevel(EAILevel::Medium);
    }
    void SelectAction(ActionSelectedCallback callback) override
    {
        m_Held = [this, callback] { m_Ai.SelectAction(callback); };
    }
    void SelectOndrelAction(ActionSelectedCallback callback) override
    {
        m_Held = [this, callback] { m_Ai.SelectOndrelAction(callback); };
    }
    void SelectCorporation(std::vector<ECorporationType>& offered, CorporationSelectedCallback callback) override
    {
        m_Ai.SelectCorporation(offered, callback);
    }
    void SelectOndrelCardsToKeep(std::vector<int> offered, CardsSelectedCallback callback) override
    {
        m_Ai.SelectOndrelCardsToKeep(offered, callback);
    }
    void SelectCardsToKeep(std::vector<int> offered, CardsSelectedCallback callback) override
    {
        m_Ai.SelectCardsToKeep(offered, callback);
    }
    void SelectPlantConversion(TilesSelectedCallback callback) override { m_Ai.SelectPlantConversion(callback); }
    void SelectDraftCard(DraftCardEvent& event, int countToSelect) override
    {
        m_Ai.SelectDraftCard(event, countToSelect);
    }
    void HandleLastPlantConversion() override { m_Ai.HandleLastPlantConversion(); }
    void SelectSolarPhaseGlobalParameter(GlobalParameterSelectedCallback callback) override
    {
        m_Ai.SelectSolarPhaseGlobalParameter(callback);
    }
    bool IsHolding() const { return static_cast<bool>(m_Held); }
    void Release()
    {
        std::function<void()> held = std::move(m_Held);
        m_Held = nullptr;
        if (held) held();
    }

private:
    QV_AIAgent m_Ai;
    std::function<void()> m_Held;
};

// While the other device's seat plays, the person looks at the standard projects; once that seat's move has
// been played here, the flow tells the action phase's listeners and the pop-up closes. The seat's end of turn
// plays no part in it.
TEST_F(HudViewsGameTest, AMoveOfASeatPlayedOnAnotherDeviceClosesTheActionPopup)
{
    ASSERT_NO_FATAL_FAILURE(StartGame(2, 6));
    QV_Player* other = Game()->GameInfo->GetPlayerWithLocalId(2);
    auto held = std::make_unique<HeldRemoteSeat>(other);
    HeldRemoteSeat* seat = held.get();
    other->SetAgent(std::move(held));
    ASSERT_TRUE(Game()->ActionContext().IsSeatDecidedElsewhere(2));
    std::vector<QV_Player*> told;
    const engine::EventToken token = Game()->GameFlowEvents().OtherPlayerHasPlayed.Subscribe(
        [&](const OtherPlayerHasPlayedArgs& args) { told.push_back(args.Player); });
    Click("Tab_Player_1/EndTurnButton");
    Click("YesButton");
    ASSERT_TRUE(ui->WaitUntil([&] { return seat->IsHolding(); }, 600)) << "seat 2 was never asked for its action";
    EXPECT_TRUE(told.empty()) << "the person's own moves are not another device's";
    Click("\"Standard projects\"");
    ASSERT_TRUE(ui->WaitUntil([] { return ActionPopupOpen(); }, 60));
    int endOfTurnCloses = 0;
    ActionPopup()->hidePageOnPlayerEndTurn->OnHidePage.Subscribe([&] { ++endOfTurnCloses; });
    ui->Wait(10);
    EXPECT_TRUE(ActionPopupOpen()) << "nothing was played yet";
    seat->Release();
    ASSERT_TRUE(ui->WaitUntil([&] { return !told.empty(); }, 600)) << "seat 2's move was never told";
    EXPECT_EQ(told.front(), other);
    ASSERT_TRUE(ui->WaitUntil([] { return !ActionPopupOpen(); }, 60));
    EXPECT_EQ(endOfTurnCloses, 0);
    Game()->GameFlowEvents().OtherPlayerHasPlayed.Unsubscribe(token);
}

}  // namespace

namespace {

// A card worth points pulses them on its owner's tray as the last step of its play, once and with its sound: the
// new total shows after the pulse, and the seat is asked for its next action only after that.
TEST_F(HudTrayCardViewsTest, APlayedCardsPointsPulseOnTheTrayBeforeTheNextRequest)
{
    ASSERT_NO_FATAL_FAILURE(StartGame(2, 9));
    const QV_ProjectCardData* worth = nullptr;
    for (const QV_ProjectCardData* card : Game()->DataSet()->Cards.Cards())
        if (card && card->CardId > 0 && card->Color == ECardColor::Instant && !card->HasRequirements() &&
            card->Cost <= 20 && card->VictoryPointEffect &&
            card->VictoryPointEffect->VPEffect == ECardVPEffect::Static && card->VictoryPointEffect->Value > 0 &&
            std::all_of(card->Actions.begin(), card->Actions.end(), [](const auto& action) {
                return action && action->ActionType == ECardAction::ModifyResourceQuantity;
            })) {
            worth = card;
            break;
        }
    ASSERT_NE(worth, nullptr) << "no plain card worth points";
    Me()->AddCardToHand(worth->CardId, *Game()->GetModelContext());
    UI::PresenterBridge::SkipAnimationSetting = [](bool) { return false; };
    UI::HUD_PlayerTray* tray = UI::HUDPage::Current()->PlayerTray();
    const auto total = [tray] { return tray->m_NumberOfVictoryPointsText->GetText(); };
    const std::string before = total();
    std::vector<std::string> sounds;
    const auto playSound = UI::HUD_PlayerTray::PlaySound;
    UI::HUD_PlayerTray::PlaySound = [&](const std::string& sound) { sounds.push_back(sound); };
    std::vector<std::string> shownWhenAsked;
    const auto asked =
        Game()->GameFlowEvents().InputRequested<GameActionEvent>().Subscribe([&](const InputRequestedArgs& args) {
            if (args.PlayerID == 1 && Played(worth->CardId)) shownWhenAsked.push_back(total());
        });
    ASSERT_NO_FATAL_FAILURE(PlayFromHand(*worth, 80));
    ASSERT_TRUE(ui->WaitUntil([&] { return Played(worth->CardId); }, 600));
    EXPECT_EQ(total(), before) << "the total shows after the pulse";
    ASSERT_TRUE(ui->WaitUntil([&] { return !shownWhenAsked.empty(); }, 600)) << "the seat was not asked again";
    Game()->GameFlowEvents().InputRequested<GameActionEvent>().Unsubscribe(asked);
    UI::HUD_PlayerTray::PlaySound = playSound;
    EXPECT_NE(shownWhenAsked.front(), before) << "the next request came before the points showed";
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "SFX_INGAME_VPINCREASE"), 1);
}

// The tray hears its seat's changes as the rules make them: each shows before a frame has passed. And a toggle
// button held down shows its selected look before it opens its page, which keeps the look while it is open.
TEST_F(HudTrayCardViewsTest, TheTrayShowsItsSeatsChangesAsTheyHappenAndMarksAHeldToggle)
{
    ASSERT_NO_FATAL_FAILURE(StartGame(3, 9));
    ASSERT_TRUE(WaitForMyAction());
    ui->Wait(5);
    UI::HUD_PlayerTray* tray = HUDPage::Current()->PlayerTray();
    QV_GameModelContext context(*Game());
    const std::vector<int> deck = Game()->GetGameData()->ActionCardsDeck;
    ASSERT_FALSE(deck.empty());
    const struct {
        const char* What;
        std::function<void()> Change;
        std::function<bool()> Shown;
    } cases[] = {
        {"a card drawn", [&] { Me()->AddCardToHand(deck.front(), context); },
         [&] { return tray->m_NumbHandCardTxt->GetText().ends_with(" " + std::to_string(Me()->HandCards.size())); }},
        {"heat given", [] { Give(EResourceType::Heat, 9); },
         [&] { return tray->GetPlayerTabResource(EResourceType::Heat)->Value() == 9; }},
        {"the temperature at its maximum",
         [] {
             QV_GlobalParameterGameData* temperature = Game()->GetGameData()->TemperatureLevel.get();
             temperature->SetValue(temperature->MaxValue, true);
         },
         [&] { return !tray->m_HeatConversion->interactable && tray->m_HeatConversion->alpha == 0.f; }},
        {"heat after the maximum", [] { Give(EResourceType::Heat, 12); },
         [&] { return tray->m_HeatConversion->interactable; }},
    };
    for (const auto& c : cases) {
        c.Change();
        EXPECT_TRUE(c.Shown()) << c.What << " waits for a frame";
    }

    UI::HUD_TogglePopupButton* tags = nullptr;
    for (UI::HUD_TogglePopupButton* button : tray->m_TogglePopupButtons)
        if (button->GetPageType() == EPage::CardTagsPopup) tags = button;
    ASSERT_TRUE(tags && tags->SelectedStateObjects);
    engine::Vector2 at;
    ASSERT_TRUE(ui->PointOf("HUDPage/PlayerTray/Tags", at));
    PushMouse(SDL_MOUSEMOTION, at);
    PushMouse(SDL_MOUSEBUTTONDOWN, at);
    ui->Wait(2);
    EXPECT_TRUE(tags->SelectedStateObjects->GetActiveSelf()) << "held";
    EXPECT_FALSE(Pages()->IsPageInStack(EPage::CardTagsPopup));
    PushMouse(SDL_MOUSEBUTTONUP, at);
    ASSERT_TRUE(ui->WaitUntil([] { return Pages()->IsPageInStack(EPage::CardTagsPopup); }, 60));
    EXPECT_TRUE(tags->SelectedStateObjects->GetActiveSelf()) << "its page open";
    ASSERT_TRUE(Click("HUDPage/PlayerTray/Tags"));
    ASSERT_TRUE(ui->WaitUntil([] { return !Pages()->IsPageInStack(EPage::CardTagsPopup); }, 60));
    EXPECT_FALSE(tags->SelectedStateObjects->GetActiveSelf()) << "closed by its button";
}

// Resources arriving on a card of the tray's seat float by its card-resource counter with their amount and kind;
// a gain on another seat's card leaves this tray alone.
TEST_F(HudTrayCardViewsTest, ResourcesArrivingOnTheTraySeatsCardsFloatByItsCounter)
{
    ASSERT_NO_FATAL_FAILURE(StartGame(3, 9));
    ASSERT_TRUE(WaitForMyAction());
    const QV_ProjectCardData* holder = nullptr;
    for (const QV_ProjectCardData* card : Game()->DataSet()->Cards.Cards())
        if (card && card->CardId > 0 && card->HeldResource == EResourceType::Microbe) {
            holder = card;
            break;
        }
    ASSERT_NE(holder, nullptr) << "no card holds microbes";
    UI::PresenterBridge::SkipAnimationSetting = [](bool) { return false; };
    engine::Text* floating = UI::HUDPage::Current()->PlayerTray()->m_TxtResourcesInventoryAnimAmount;
    const auto shown = [floating] { return floating->GetGameObject()->GetActiveSelf(); };
    ui->Wait(40);
    ASSERT_FALSE(shown());
    // Through the rules' own path, which tells the game's listeners.
    AddCardResource(&Game()->ActionContext(), *Game()->GetGameData()->GetPlayerBoardData(2), holder->CardId,
                    EResourceType::Microbe, 3);
    ui->Wait(40);
    EXPECT_FALSE(shown()) << "another seat's gain shows on this tray";
    AddCardResource(&Game()->ActionContext(), *Me(), holder->CardId, EResourceType::Microbe, 2);
    ASSERT_TRUE(ui->WaitUntil(shown, 60)) << "the gain did not show";
    EXPECT_EQ(floating->GetText(),
              "+2 " + UI::HudGame::Localized(UI::Icons::MeaningKey(UI::Icons::Name(EResourceType::Microbe))));
    SolwendTest::ReviewShot(*ui, "card-resource-gain.png");
}

// A claimed milestone scores: after the claim is paid on the tray the points pulse once with the rise sound, and
// the seat is asked for its next action only once the pulse has run.
TEST_F(HudTrayCardViewsTest, AClaimedMilestonesPointsPulseOnTheTrayBeforeTheNextRequest)
{
    ASSERT_NO_FATAL_FAILURE(StartGame(3, 9));
    ASSERT_TRUE(WaitForMyAction());
    while (Me()->HandCards.size() < 15 && !Game()->GetGameData()->ActionCardsDeck.empty()) {
        Me()->HandCards.push_back(Game()->GetGameData()->ActionCardsDeck.back());
        Game()->GetGameData()->ActionCardsDeck.pop_back();
    }
    Give(EResourceType::MegaCredit, 40);
    ui->Wait(5);
    UI::PresenterBridge::SkipAnimationSetting = [](bool) { return false; };
    std::vector<std::string> happened;
    const auto playSound = UI::HUD_PlayerTray::PlaySound;
    UI::HUD_PlayerTray::PlaySound = [&](const std::string& sound) { happened.push_back(sound); };
    const auto claimed = [] {
        return Game()->GetGameData()->MilestonesData->IsAchievementPurchased(EMilestoneType::Planner);
    };
    const auto asked =
        Game()->GameFlowEvents().InputRequested<GameActionEvent>().Subscribe([&](const InputRequestedArgs& args) {
            if (args.PlayerID == 1 && claimed()) happened.push_back("asked");
        });
    Click("\"Milestones\"");
    Give(EResourceType::Heat, 0);
    ui->Wait(5);
    Click("Milestone_Planner/UseButton");
    Click("YesButton");
    ASSERT_TRUE(ui->WaitUntil(claimed, 600)) << "the milestone was not claimed";
    ASSERT_TRUE(ui->WaitUntil([&] { return std::count(happened.begin(), happened.end(), "asked") > 0; }, 600))
        << "the seat was not asked again";
    Game()->GameFlowEvents().InputRequested<GameActionEvent>().Unsubscribe(asked);
    UI::HUD_PlayerTray::PlaySound = playSound;
    const auto at = [&](const std::string& what) {
        return std::find(happened.begin(), happened.end(), what) - happened.begin();
    };
    EXPECT_EQ(std::count(happened.begin(), happened.end(), "SFX_INGAME_VPINCREASE"), 1);
    EXPECT_LT(at("SFX_INGAME_VPINCREASE"), at("asked")) << "the next request came before the points pulsed";
}

}  // namespace

namespace {

// A corporation's forced action, played when the seat is next asked, is logged with the forced-action element: its
// title names the corporation and the corporation's forced action shows with the card's own view.
TEST_F(HudTrayCardViewsTest, ACorporationsForcedActionIsLoggedWithTheCorporationsForcedActionView)
{
    ASSERT_NO_FATAL_FAILURE(StartGame(3, 9));
    const QV_CorporationData* corporation = nullptr;
    for (int type = 1; type < 64 && !corporation; ++type) {
        const QV_CorporationData* c =
            Game()->DataSet()->CorporationDataSet->GetCardByType(static_cast<ECorporationType>(type));
        if (c && c->ForcedAction && c->ForcedAction->ActionType == ECardAction::AddTile &&
            static_cast<const AddTileAction&>(*c->ForcedAction).TileType == EGridTileType::City)
            corporation = c;
    }
    ASSERT_NE(corporation, nullptr) << "no corporation places a city as its forced action";
    // The seat holds that corporation's forced action, as its set-up leaves it.
    Me()->Corporation = corporation->CorporationType();
    PlayerAction* forced =
        corporation->ForcedAction->CreatePlayerAction({1, corporation->CardId, ActionContextOf(Game())});
    ASSERT_NE(forced, nullptr);
    forced->IsCorporationAction = true;
    Me()->AddForcedCorporationAction(forced);
    // The HUD asks the seat again: the forced action comes first, with its confirmation, then the city's cell.
    const auto lit = [] {
        for (const auto& [id, tile] : UI::HexagonalBoard::Current()->Grid())
            if (tile->IsHighlighted()) return id;
        return -1;
    };
    ASSERT_TRUE(ui->WaitUntil(
        [&] {
            if (Pages()->IsPageInStack(EPage::GenericPopup)) ui->Click("YesButton");
            return lit() >= 0;
        },
        900))
        << "the forced action never asked for its city";
    const int cell = lit();
    Click(UI::HexagonalBoard::Current()->Grid().at(cell)->GetGameObject()->GetName());
    ASSERT_TRUE(ui->WaitUntil(
        [&] { return Game()->GetGameData()->BoardData->GetGridElementByID(cell)->PlacedTile() != nullptr; }, 600));
    ui->Wait(10);
    if (Pages()->IsPageInStack(EPage::ActionPopup)) Click("ActionPopup/Window/CloseButton");
    Click("HUDPage/GameOptionsButtons/LogButton");
    ASSERT_TRUE(ui->WaitUntil([] { return Pages()->IsPageInStack(EPage::PlayerLoggerMenu); }, 60));
    ui->Wait(5);
    UI::LoggerCorporationForcedActionElement* logged = nullptr;
    for (UI::LoggerEntryUI* entry : UI::HUD_PlayerLogger::Current()->Entries())
        if (auto* turn = dynamic_cast<UI::LoggerActionEntryUI*>(entry); turn && turn->PlayerLocalID() == 1)
            for (UI::LoggerGameActionEvent* element : turn->Elements())
                if (auto* view = dynamic_cast<UI::LoggerCorporationForcedActionElement*>(element)) logged = view;
    ASSERT_NE(logged, nullptr) << "the forced action has no element of its own";
    EXPECT_EQ(logged->m_ActionTitleText->GetText(),
              UI::HudGame::Localized("Log/ForcedAction") + " (" + UI::HudGame::CorporationName(*Me()) + ")");
    EXPECT_EQ(logged->m_CardActionController->m_ActionContainer->GetChildCount(), 1u) << "one view: the forced action";
    SolwendTest::ReviewShot(*ui, "log-forced-action.png");
}

}  // namespace

namespace {

class HudPhaseLineTest : public HudViewsGameTest {
protected:
    static std::string Line() { return HUDPage::Current()->PhaseLine()->Shown(); }
    static bool Says(const std::string& text) { return Line().find(text) != std::string::npos; }
};

// A paid standard project goes on to its tile while its price shows: with the animations on, the prompt and the lit
// cells come a few frames after the answer, the seat's tab and tray still show what it paid, and an arrow held from
// the answer on never takes the focus to the HUD's buttons.
TEST_F(HudPhaseLineTest, AStandardProjectsPlacementFollowsItsPaymentAtOnce)
{
    WaitForMainMenu();
    std::string error;
    ASSERT_TRUE(AppStartup::CreateNewLocalGame(3, 4, error)) << error;
    ASSERT_TRUE(AppStartup::ResumeLatestLocalGame());
    ASSERT_TRUE(WaitForMyAction());
    Give(EResourceType::MegaCredit, 80);
    ui->Wait(5);
    UI::PresenterBridge::SkipAnimationSetting = [](bool) { return false; };
    const int money = Me()->ResourceBank->MegaCredits()->Quantity();
    Click("\"Standard projects\"");
    Click("StandardProject_Greenery/UseButton");
    Click("YesButton");
    auto lit = [] {
        for (const auto& [id, tile] : UI::HexagonalBoard::Current()->Grid())
            if (tile->IsHighlighted()) return true;
        return false;
    };
    int frames = 0, shown = -1;
    std::string focused;
    ASSERT_TRUE(ui->WaitUntil(
        [&] {
            ++frames;
            // The right arrow pressed and let go on alternate frames, as a player tapping it.
            engine::Input::SimulateKey(engine::KeyCode::RightArrow, frames % 2 == 1);
            auto* navigation = CorvaneNet::UserInterface::UINavigationManager::Current();
            if (navigation && navigation->HasFocus() && focused.empty())
                focused = navigation->CurrentFocusable()->GetGameObject()->GetName();
            if (shown < 0 && Says("Choose a lit cell for the tile Greenery") && lit()) shown = frames;
            return frames >= 20 && shown >= 0;
        },
        600))
        << Line();
    engine::Input::SimulateKey(engine::KeyCode::RightArrow, false);
    const int paid = money - Me()->ResourceBank->MegaCredits()->Quantity();
    EXPECT_GT(paid, 0);
    EXPECT_LE(shown, 5) << "the placement waits for the payment's count";
    EXPECT_EQ(focused, "") << "an arrow during the placement left the board";
    EXPECT_TRUE(lit()) << "the prompt shows with no lit cell";
    EXPECT_TRUE(Tab(1)->IsShowingResourceChange()) << "the price left the tab before the placement";
    EXPECT_EQ(Tab(1)->m_TextResourceChange->GetText(), "-" + std::to_string(paid));
    UI::PresenterBridge::SkipAnimationSetting = [](bool) { return true; };
}

// The line under the top bar names the generation, the phase and the seat the game waits for, in its colour: this
// person's turn, the tile of a placement and the lit cells it waits on, then the AI seats' turns. While the flow
// puts the frame away between phases, the tabs and the tray stay on screen with their input off.
TEST_F(HudPhaseLineTest, TheLineSaysThePhaseAndWhomTheGameWaitsForAndTheFrameStaysBetweenPhases)
{
    WaitForMainMenu();
    std::string error;
    ASSERT_TRUE(AppStartup::CreateNewLocalGame(3, 4, error)) << error;
    ASSERT_TRUE(AppStartup::ResumeLatestLocalGame());
    ASSERT_TRUE(WaitForMyAction());
    ui->Wait(2);
    const std::string me = UI::HudSeatNames::Coloured(1);
    EXPECT_NE(me.find("<color=#"), std::string::npos) << "the seat's name is not in its colour: " << me;
    EXPECT_TRUE(Says("Generation 1")) << Line();
    EXPECT_TRUE(Says("Action phase")) << Line();
    EXPECT_TRUE(Says("Your turn: " + me)) << Line();
    EXPECT_EQ(HUDPage::Current()->PhaseLine()->Label()->GetText(), Line()) << "the line on screen lags behind";

    Give(EResourceType::MegaCredit, 80);
    ui->Wait(5);
    Click("\"Standard projects\"");
    Click("StandardProject_Greenery/UseButton");
    Click("YesButton");
    ASSERT_TRUE(ui->WaitUntil([] { return Says("Greenery"); }, 600)) << Line();
    EXPECT_TRUE(Says("Choose a lit cell for the tile Greenery: " + me)) << Line();
    int lit = -1;
    for (const auto& [id, tile] : UI::HexagonalBoard::Current()->Grid())
        if (tile->IsHighlighted()) lit = id;
    ASSERT_GE(lit, 0) << "no cell is lit";
    const std::string cell = UI::HexagonalBoard::Current()->Grid().at(lit)->GetGameObject()->GetName();
    ui->Hover(cell);
    ui->Wait(40);
    Pictures("placement-prompt", cell);
    Click(cell);
    ASSERT_TRUE(ui->WaitUntil([] { return !Says("Greenery"); }, 600)) << "the placement's prompt stays: " << Line();

    // The AI seats' turns: the line waits for each by name.
    if (ui->WaitFor("Tab_Player_1/EndTurnButton", 600)) Click("Tab_Player_1/EndTurnButton");
    if (ui->WaitFor("YesButton", 30)) Click("YesButton");
    std::set<int> waitedFor;
    ASSERT_TRUE(ui->WaitUntil(
        [&] {
            for (int seat : {2, 3})
                if (Says("Waiting for " + UI::HudSeatNames::Coloured(seat))) waitedFor.insert(seat);
            return !waitedFor.empty();
        },
        1200))
        << Line();

    // The end of the game's banner reads as text.
    UI::HudPresenter presenter;
    HUDPage::Current()->Callout()->ClearPending();
    HUDPage::Current()->Callout()->Hide();
    presenter.ShowCallout("EndGame/CalloutFinal", "", -1.f, -1, "", nullptr);
    ui->Wait(20);
    std::vector<engine::Text*> texts;
    HUDPage::Current()->Callout()->GetGameObject()->GetComponentsInChildren(texts);
    std::string banner;
    for (engine::Text* text : texts) banner += text->GetText();
    EXPECT_EQ(banner.find("EndGame/"), std::string::npos) << banner;
    EXPECT_NE(banner.find(UI::HudGame::Localized("EndGame/CalloutFinal")), std::string::npos) << banner;
    Pictures("end-game-banner");
    HUDPage::Current()->Callout()->Hide();

    // The flow's hiding of the frame leaves it in view without its input; showing it again gives the input back.
    HUDPage* hud = HUDPage::Current();
    presenter.ShowHudElement(EHudPageElements::PlayerTabs, false);
    presenter.ShowHudElement(EHudPageElements::PlayerTray, false);
    for (EHudPageElements element : {EHudPageElements::PlayerTabs, EHudPageElements::PlayerTray}) {
        EXPECT_TRUE(hud->IsHudElementShown(element)) << static_cast<int>(element);
        EXPECT_FALSE(UI::HudWidgets::GroupOf(hud->GetHUDElement(element))->interactable) << static_cast<int>(element);
    }
    hud->EnableInputs(true, nullptr);
    EXPECT_FALSE(UI::HudWidgets::GroupOf(hud->GetHUDElement(EHudPageElements::PlayerTabs))->interactable)
        << "a page's return unlocked it";
    presenter.ShowHudElement(EHudPageElements::PlayerTabs, true);
    EXPECT_FALSE(hud->IsHudElementLocked(EHudPageElements::PlayerTabs));
    // A page that covers the HUD still takes an element away.
    hud->ShowHudElement(EHudPageElements::PlayerTray, false);
    EXPECT_FALSE(hud->IsHudElementShown(EHudPageElements::PlayerTray));
}

// The banners that come and go over the board leave the line whole: the strip that tells what an AI seat just did,
// followed over the seats' turns frame by frame, the log and the menu opened beside the board (clear of the seats'
// tabs too), and the callout that says the board is only looked at, which reads in one box as wide as its text.
TEST_F(HudPhaseLineTest, NoBannerCoversTheLineAndTheLookingCalloutIsOneBoxThatFitsItsText)
{
    ASSERT_NO_FATAL_FAILURE(StartGame(3, 4));
    HUDPage* hud = HUDPage::Current();
    auto rectOf = [](engine::Component* c) {
        return dynamic_cast<engine::RectTransform*>(c->GetTransform())->GetScreenRect();
    };
    const engine::Rect line = rectOf(hud->PhaseLine());
    ASSERT_GT(line.width, 0.f);

    Click("Tab_Player_1/EndTurnButton");
    if (ui->WaitFor("YesButton", 30)) Click("YesButton");
    ASSERT_TRUE(ui->WaitUntil([] { return Game()->GetCurrentPlayerLocalId() != 1; }, 600)) << "the turn never ended";
    UI::HUD_PlayerLogDescription* strip = hud->PlayerLogDescription();
    std::vector<std::string> described;
    std::string covering;
    ASSERT_TRUE(ui->WaitUntil(
        [&] {
            if (strip->HasDescription()) {
                if (described.empty() || described.back() != strip->CurrentText())
                    described.push_back(strip->CurrentText());
                if (rectOf(strip).Overlaps(line)) covering = strip->CurrentText();
            }
            return described.size() >= 3 || Game()->GetCurrentPlayerLocalId() == 1;
        },
        3000));
    ASSERT_FALSE(described.empty()) << "no AI action was described";
    EXPECT_EQ(covering, "") << "the strip covers the phase line";

    ASSERT_TRUE(WaitForMyAction());
    // The log stands beside the board while the game goes on: it opens under the line.
    Click("HUDPage/GameOptionsButtons/LogButton");
    ASSERT_TRUE(ui->WaitFor("PlayerLoggerMenu/Window", 120));
    ui->Wait(10);
    const engine::Rect log =
        ui->Find("PlayerLoggerMenu/Window")->GetComponent<engine::RectTransform>()->GetScreenRect();
    EXPECT_FALSE(log.Overlaps(line)) << "the log covers the phase line";
    const engine::Rect seats = HUDPage::Current()->PlayerTabs()->GetComponent<engine::RectTransform>()->GetScreenRect();
    EXPECT_FALSE(log.Overlaps(seats)) << "the log covers the seats' tabs";
    Click("PlayerLoggerMenu/Window/CloseButton");
    ui->Wait(10);
    // So does the in-game menu, with a sub-window open.
    UI::HUD_HamburgerPage::ToggleHamburgerMenu();
    ASSERT_TRUE(ui->WaitFor("HamburgerMenu/Window/SettingsButton", 120));
    Click("HamburgerMenu/Window/SettingsButton");
    for (const char* part : {"HamburgerMenu/Window", "HamburgerMenu/Window/SettingsSubWindow"}) {
        engine::GameObject* shown = ui->Find(part);
        ASSERT_TRUE(shown && shown->IsActiveInHierarchy()) << part;
        const engine::Rect area = shown->GetComponent<engine::RectTransform>()->GetScreenRect();
        EXPECT_FALSE(area.Overlaps(seats)) << part << " covers the seats' tabs";
        EXPECT_FALSE(area.Overlaps(line)) << part << " covers the phase line";
    }
    UI::HUD_HamburgerPage::ToggleHamburgerMenu();
    ui->Wait(10);

    Give(EResourceType::MegaCredit, 80);
    ui->Wait(5);
    Click("\"Standard projects\"");
    Click("StandardProject_Greenery/UseButton");
    Click("YesButton");
    ASSERT_TRUE(ui->WaitFor("CheckGameStateToggle", 600));
    Click("CheckGameStateToggle");
    ui->Wait(20);
    UI::HUD_Callout* callout = hud->Callout();
    ASSERT_EQ(callout->CurrentMessage(), UI::HudGame::Localized("GameMessage/CheckGameStateActive"));
    ASSERT_EQ(callout->Lines().size(), 1u) << "the callout is cut into boxes";
    UI::HUD_CalloutLine* box = callout->Lines().front();
    const engine::Rect back = rectOf(box->ImgBackground);
    const float scale = back.width / box->ImgBackground->GetRectTransform()->GetSizeDelta().x;
    const float textWidth = box->TxtMessage->GetPreferredWidth() * scale;
    EXPECT_GE(back.width, textWidth) << "the text runs out of its box";
    EXPECT_LE(back.width, textWidth + 80.f * scale) << "the box is wider than its text";
    EXPECT_EQ(box->TxtMessage->GetText().find('\n'), std::string::npos) << "a message that fits one line breaks";
    EXPECT_FALSE(back.Overlaps(line)) << "the callout covers the phase line";
    Pictures("looking-at-the-game");
    Click("CheckGameStateToggle");
}

}  // namespace

namespace {

// Every row of the milestones and awards panels shows what it asks and each seat's standing on it, by the seat's
// marker and count in its colour, and follows a change of the count when the row is refreshed.
TEST_F(HudViewsGameTest, TheMilestoneAndAwardRowsShowTheirCriteriaAndEverySeatsStanding)
{
    ASSERT_NO_FATAL_FAILURE(StartGame(3, 4));
    IGameModelContext& context = *Game()->GetModelContext();
    const auto milestones =
        AchievementUtility::GetEnabledMilestoneType(context, Game()->GetGameData()->BoardData->BoardType);
    const auto awards = AchievementUtility::GetEnabledAwardType(context, Game()->GetGameData()->BoardData->BoardType);
    ASSERT_FALSE(milestones.empty());
    ASSERT_FALSE(awards.empty());
    Click("\"Standard projects\"");
    const auto check = [&](UI::AchievementElementBase* row, const std::string& what) {
        ASSERT_NE(row, nullptr) << what;
        EXPECT_FALSE(row->RequirementText->GetText().empty()) << what << ": no criterion";
        EXPECT_EQ(row->RequirementText->GetText().find('/'), std::string::npos)
            << what << ": a raw key " << row->RequirementText->GetText();
        ASSERT_EQ(row->Standings().size(), 3u) << what;
        for (std::size_t i = 0; i < row->Standings().size(); ++i) {
            const int seat = row->StandingSeats()[i];
            const int value = AchievementHandler::GetProgressValue(static_cast<int>(row->GetActionType()),
                                                                   row->GetElementType(), seat, context);
            const EPlayerColor colour = Game()->GetGameData()->GetPlayerBoardData(seat)->PlayerColor;
            EXPECT_EQ(row->Standings()[i]->GetText(), UI::HudLook::PlayerMarkerGlyph(colour) + std::to_string(value))
                << what << " seat " << seat;
            EXPECT_EQ(row->Standings()[i]->color, UI::HudLook::PlayerHighlightColor(colour))
                << what << " seat " << seat;
        }
    };
    const std::string milestone = "Milestone_" + Orvo::EnumInfo<EMilestoneType>::GetName(milestones[0]);
    Click("ActionPopup/Window/MilestonesTab");
    ASSERT_TRUE(ui->WaitFor(milestone, 60));
    auto* row = ui->Find(milestone)->GetComponent<UI::AchievementElementBase>();
    ASSERT_NO_FATAL_FAILURE(check(row, milestone));
    // A seat's count moves: the row follows it.
    QV_PlayerBoardData* two = Game()->GetGameData()->GetPlayerBoardData(2);
    two->VovavedavuroRating += 9;
    (*two->ResourceBank)[EResourceType::Plant]->SetQuantityValue(11, false);
    row->UpdateElement();
    ASSERT_NO_FATAL_FAILURE(check(row, milestone + " after the change"));
    Pictures("milestone-standings");
    // Each criterion says what it counts, not a bare figure.
    for (const auto& [type, text] : {std::pair{EMilestoneType::Terraformer, "Needs a rating of 33"},
                                     std::pair{EMilestoneType::Mayor, "Needs 3 cities"},
                                     std::pair{EMilestoneType::Planner, "Needs 15 cards in hand"}}) {
        const std::string name = "Milestone_" + Orvo::EnumInfo<EMilestoneType>::GetName(type);
        ASSERT_NE(ui->Find(name), nullptr) << name;
        EXPECT_EQ(ui->Find(name)->GetComponent<UI::AchievementElementBase>()->RequirementText->GetText(), text);
    }
    for (EMilestoneType type : AchievementUtility::AllMilestoneTypes()) {
        if (type == EMilestoneType::None) continue;
        std::string key = AchievementUtility::GetMilestoneLocalizationKey(type, &context);
        key.replace(key.size() - std::string("_title").size(), std::string::npos, "_requirement");
        // A missing text would show its key; a bare "Needs 7" would not say what is counted.
        const std::string text = UI::HudGame::Localized(key, "7");
        EXPECT_EQ(text.rfind("Needs ", 0), 0u) << key << ": " << text;
        EXPECT_NE(text.find('7'), std::string::npos) << key << ": " << text;
        EXPECT_NE(text, "Needs 7") << key;
    }

    const std::string award = "Award_" + Orvo::EnumInfo<EAwardType>::GetName(awards[0]);
    Click("ActionPopup/Window/AwardsTab");
    ASSERT_TRUE(ui->WaitFor(award, 60));
    ASSERT_NO_FATAL_FAILURE(check(ui->Find(award)->GetComponent<UI::AchievementElementBase>(), award));
}

}  // namespace

namespace {

// The first line of a creation row's name: an AI's row says its level on a second line.
std::string RowName(const UI::GamePlayerUI* row)
{
    const std::string shown = row->PlayerName->GetText();
    return shown.substr(0, shown.find('\n'));
}

// A seat goes by the name its row on the creation page shows wherever the game names it: the phase line (in set-up
// and in the action phase), its tab (the corporation a smaller line under it), the tray, the log, the strip of its
// moves and the results with their winner's line. Its colour and its corporation never stand in the name's place.
TEST_F(HudPhaseLineTest, EachSeatGoesByTheNameOfItsCreationRowOnEveryScreen)
{
    WaitForMainMenu();
    UI::UIManager::Instance()->Push(EPage::GameCreationPageLocal, false, nullptr);
    ASSERT_TRUE(ui->WaitFor("GameCreationPageLocal/Window/Players/AddPlayerObj", 240));
    auto* creation = UI::UIManager::Instance()->GetPage<UI::GameCreationPage>(EPage::GameCreationPageLocal);
    ASSERT_NE(creation, nullptr);
    creation->AddAIClick(EAILevel::Easy);
    creation->AddAIClick(EAILevel::Hard);
    ui->Wait(3);
    std::map<int, std::string> names;
    for (const UI::GamePlayerUI* row : creation->m_Players) names[row->m_Index + 1] = RowName(row);
    ASSERT_EQ(names.size(), 3u);
    SolwendTest::ReviewShot(*ui, "creation-names.png");
    Click("GameCreationPageLocal/Window/CreateButton");

    // The set-up and the first turns: every line that names a seat names it by its row's name, in its colour.
    std::vector<std::string> lines;
    ASSERT_TRUE(ui->WaitUntil(
        [&] {
            if (HUDPage::Current() && HUDPage::Current()->PhaseLine()) {
                const std::string line = Line();
                if (lines.empty() || lines.back() != line) lines.push_back(line);
            }
            return WaitForMyAction(1);
        },
        6000));
    auto seatNamedIn = [&](const std::string& text) {
        for (const auto& [seat, name] : names)
            if (text.find("<color=#") != std::string::npos && text.find(name) != std::string::npos) return seat;
        return 0;
    };
    bool sawSetUp = false;
    for (const std::string& line : lines) {
        if (line.find("Your turn: ") == std::string::npos && line.find("Waiting for ") == std::string::npos) continue;
        EXPECT_NE(seatNamedIn(line), 0) << "a line names no seat by its name: " << line;
        sawSetUp = sawSetUp || line.find("Action phase") == std::string::npos;
    }
    EXPECT_TRUE(sawSetUp) << "no line was seen before the action phase";
    EXPECT_EQ(seatNamedIn(Line()), 1) << Line();

    QV_GameData* data = Game()->GetGameData();
    for (const auto& [seat, name] : names) {
        QV_PlayerBoardData* board = data->GetPlayerBoardData(seat);
        const std::string corporation = UI::HudGame::CorporationName(*board);
        ASSERT_FALSE(corporation.empty()) << seat;
        EXPECT_EQ(Tab(seat)->m_PlayerNameOrCorpo->GetText(), name) << seat;
        EXPECT_EQ(Tab(seat)->m_PlayerNameOrCorpo->color, UI::HudLook::PlayerHighlightColor(board->PlayerColor)) << seat;
        EXPECT_NE(Tab(seat)->m_SubtitleText->GetText().find(corporation), std::string::npos)
            << seat << ": " << Tab(seat)->m_SubtitleText->GetText();
    }
    UI::HUD_PlayerTray* tray = HUDPage::Current()->PlayerTray();
    EXPECT_NE(tray->m_PlayerName->GetText().find(names[1]), std::string::npos) << tray->m_PlayerName->GetText();
    Pictures("names-tabs-phase-line");

    // The AI seats' moves on the strip.
    Click("Tab_Player_1/EndTurnButton");
    if (ui->WaitFor("YesButton", 30)) Click("YesButton");
    UI::HUD_PlayerLogDescription* strip = HUDPage::Current()->PlayerLogDescription();
    std::set<int> described;
    bool strayName = false;
    ASSERT_TRUE(ui->WaitUntil(
        [&] {
            if (strip->HasDescription()) {
                const int seat = seatNamedIn(strip->CurrentText());
                if (seat == 0) strayName = true;
                else described.insert(seat);
            }
            return described.size() >= 2 || (Game()->GetCurrentPlayerLocalId() == 1 && !described.empty());
        },
        3000));
    EXPECT_FALSE(strayName) << "the strip named a seat otherwise: " << strip->CurrentText();

    ASSERT_TRUE(WaitForMyAction());
    Click("HUDPage/GameOptionsButtons/LogButton");
    ASSERT_TRUE(ui->WaitUntil([] { return UI::UIManager::Instance()->IsPageInStack(EPage::PlayerLoggerMenu); }, 60));
    ui->Wait(5);
    std::set<int> logged;
    for (UI::LoggerEntryUI* entry : UI::HUD_PlayerLogger::Current()->Entries())
        if (auto* turn = dynamic_cast<UI::LoggerActionEntryUI*>(entry)) {
            EXPECT_EQ(turn->m_EntryTitle->GetText(), names[turn->PlayerLocalID()]) << turn->PlayerLocalID();
            logged.insert(turn->PlayerLocalID());
        }
    EXPECT_GE(logged.size(), 2u) << "the log holds the turns of fewer than two seats";
    Pictures("names-log");
    Click("PlayerLoggerMenu/Window/CloseButton");
    ui->Wait(5);

    // The results: one winner, each row the seat's name over its corporation.
    auto record = [](int id, int score) {
        PlayerScoreData scored(id);
        scored.FinalScore = score;
        return scored;
    };
    UI::UIManager::Instance()->Push(
        EPage::ResultPage, true,
        UI::ResultPageParameters::Create({record(1, 40), record(2, 62), record(3, 51)}, false));
    auto* results = dynamic_cast<UI::ResultPage*>(UI::UIManager::Instance()->GetPage(EPage::ResultPage));
    ASSERT_NE(results, nullptr);
    ASSERT_TRUE(ui->WaitUntil([results] { return results->State() == UI::EPlayerResultState::ScoreBoard; }, 1200));
    ui->Wait(60);
    engine::GameObject* title = ui->Find("ResultPage/Window/WinnerTitle");
    ASSERT_NE(title, nullptr);
    std::vector<engine::Text*> titleTexts;
    title->GetComponentsInChildren(titleTexts);
    ASSERT_FALSE(titleTexts.empty());
    const std::string winner = titleTexts.front()->GetText();
    EXPECT_EQ(seatNamedIn(winner), 2) << winner;
    for (const UI::PlayerResultUI* row : results->Rows()) {
        const int seat = row->ScoreData()->PlayerLocalId();
        EXPECT_EQ(row->PlayerTab->PlayerNameOrCorpo->GetText(), names[seat]) << seat;
        EXPECT_EQ(row->PlayerTab->CorporationName->GetText(),
                  UI::HudGame::CorporationName(*data->GetPlayerBoardData(seat)))
            << seat;
    }
    Pictures("names-results");
}

}  // namespace
