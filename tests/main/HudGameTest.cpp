// The HUD of a real running game, driven as a player would: a new local game is started from a seed in the
// real program's scenes, drawn offscreen, and the human seat's turns are played by clicks on the HUD alone (a
// standard project paid partly with heat, a milestone claim, an award funding, a plant conversion, the end of
// a turn). After each step the tray and the tabs must show what the rules model holds.
#include <gtest/gtest.h>

#include "tests/main/RunningGameFixture.h"
#include "tests/support/OffscreenPictures.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "actions/ConvertAnyResourcePlayerAction.h"
#include "actions/DrawAndSelectCardsPlayerAction.h"
#include "actions/PlaceTilePlayerAction.h"
#include "actions/AwardPlayerAction.h"
#include "actions/PlayerActionBank.h"
#include "actions/TilePlacementServices.h"
#include "engine/audio/AudioController.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Display.h"
#include "engine/render/Startup.h"
#include "engine/render/UiDriver.h"
#include "engine/render/UiScript.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiSystem.h"
#include "flow/GameFlow.h"
#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "flow/QV_Player.h"
#include "flow/RequestStates.h"
#include "foundation/FoundationTypes.h"
#include "foundation/Log.h"
#include "foundation/ThreadManager.h"
#include "main/LocalGameLauncher.h"
#include "main/Startup.h"
#include "model/AchievementHandler.h"
#include "model/QV_GameBoardData.h"
#include "model/QV_GameData.h"
#include "model/QV_PlayerResourceDataBank.h"
#include "app/ApplicationManager.h"
#include "app/LocalizationInterface.h"
#include "ui/hud/HudSeatNames.h"
#include "ui/hud/HUD_Callout.h"
#include "saves/SaveManager.h"
#include "ui/common/GenericPopup.h"
#include "ui/common/HumanAgentPages.h"
#include "ui/common/PresenterBridge.h"
#include "ui/common/UIManager.h"
#include "ui/cards/CardPagesPresenter.h"
#include "ui/cards/DecisionPages.h"
#include "model/QV_GlobalParameterGameData.h"
#include "ui/common/cardview/BigCardPreview.h"
#include "ui/hud/ActionPopupPage.h"
#include "ui/hud/HUDPage.h"
#include "ui/common/CardPageViews.h"
#include "ui/common/kit/TooltipTrigger.h"
#include "ui/hud/HUD_GlobalParameters.h"
#include "ui/hud/HUD_PhaseLine.h"
#include "ui/hud/HUD_PlayerTabResource.h"
#include "ui/hud/HUD_PlayerTray.h"
#include "ui/hud/ResourceCounter.h"
#include "ui/hud/HUD_HamburgerPage.h"
#include "ui/hud/HUD_Activators.h"
#include "ui/hud/HUD_TextPopupAgents.h"
#include "ui/common/cardview/CardChoiceFactory.h"
#include "ui/common/cardview/CardHighlightController.h"
#include "engine/core/Debug.h"
#include "ui/common/HudWidgets.h"
#include "actions/IScoreActionView.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/UiFactory.h"
#include "flow/EventBookkeepingStates.h"
#include "flow/HandleEventStates.h"
#include "flow/QV_StateMachine.h"
#include "flow/RequestInputState.h"
#include "flow/USerializableState.h"
#include "model/GameEvents.h"
#include "model/QV_CardAction.h"
#include "model/QV_CardData.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_CardEffect.h"
#include "model/QV_CardRequirement.h"
#include "model/StashGameDataService.h"
#include "saves/LocalGameSave.h"
#include "ui/common/HudGame.h"
#include "ui/hud/HUD_PlayerLogger.h"
#include "ui/common/CardCostDecreaseController.h"
#include "saves/UserGameData.h"
#include "ui/common/HudGame.h"
#include "ui/common/HudLook.h"
#include "ui/common/kit/PanelBonusTileToolTip.h"
#include "ui/common/kit/TooltipPanelView.h"
#include "ui/common/kit/TooltipTrigger.h"
#include "ui/board/HexagonalBoard.h"
#include "ui/board/HexagonalBoardTile.h"

namespace {
namespace fs = std::filesystem;
using UI::HUDPage;

class HudGameTest : public RunningGameFixture {
protected:
    // The solo script makes the set-up choices on the card pages; StartGame lets the seat's AI make them.
    HudGameTest() : RunningGameFixture("solwend-hud", false) {}

    // From the boot scene to the HUD of a new game on the human seat's first action request.
    void StartGame(int seats, int seed)
    {
        // Feedback sequences end at once so the test steps quickly; callouts still show.
        WaitForMainMenu();
        UI::PresenterBridge::RegisterView<UI::IHumanAgentCardPages>(nullptr);
        std::string error;
        ASSERT_TRUE(AppStartup::CreateNewLocalGame(seats, seed, error)) << error;
        ASSERT_TRUE(AppStartup::ResumeLatestLocalGame());
        ASSERT_TRUE(WaitForMyAction()) << "the human seat was never asked for an action";
    }
    // The human's end-turn button shows while the seat is asked for an action and the flow waits on it.
    static bool MyActionAsked()
    {
        HUDPage* hud = HUDPage::Current();
        QV_Player* me = MySeat();
        UI::HUD_PlayerTab* tab = hud && hud->PlayerTabs() ? hud->PlayerTabs()->GetHudPlayer(1) : nullptr;
        return tab && me && tab->EndTurnPanel()->IsEnabled() && hud->HasFunctionalitiesEnabled() &&
               Game()->GetCurrentPlayerLocalId() == 1 && me->NbActionsLeft() > 0 && !Game()->GetGameFlow()->IsPaused;
    }
    // Answers a confirmation pop-up with Yes.
    void Confirm() { Click("YesButton"); }
    static int Stock(EResourceType type) { return (*Me()->ResourceBank)[type]->Quantity(); }
    static int Production(EResourceType type) { return (*Me()->ResourceBank)[type]->ProductionQuantity; }

    // The tray and every tab show what the model holds.
    void ExpectHudShowsModel(const std::string& step)
    {
        ui->Wait(45);
        HUDPage* hud = HUDPage::Current();
        ASSERT_TRUE(hud && hud->PlayerTray() && hud->PlayerTray()->PlayerData) << step;
        QV_PlayerBoardData* shown = hud->PlayerTray()->PlayerData;
        for (UI::HUD_PlayerTabResource* row : hud->PlayerTray()->m_Resources) {
            QV_PlayerProductionResourceData* data = (*shown->ResourceBank)[row->ResourceType()];
            EXPECT_EQ(row->m_CurrentValue->GetText(), std::to_string(data->Quantity()))
                << step << " stock " << static_cast<int>(row->ResourceType());
            EXPECT_EQ(row->m_ProductionValue->GetText(), std::to_string(data->ProductionQuantity))
                << step << " production";
        }
        EXPECT_EQ(hud->PlayerTray()->m_VovavedavuroRatingText->GetText().find(
                      std::to_string(shown->VovavedavuroRating)) != std::string::npos,
                  true)
            << step << " rating " << hud->PlayerTray()->m_VovavedavuroRatingText->GetText();
        EXPECT_NE(hud->PlayerTray()->m_NumbHandCardTxt->GetText().find(std::to_string(shown->HandCards.size())),
                  std::string::npos)
            << step;
        for (const auto& [id, tab] : hud->PlayerTabs()->PlayerTabs()) {
            QV_PlayerBoardData* board = Game()->GetGameData()->GetPlayerBoardData(id);
            if (!board) continue;
            EXPECT_EQ(tab->m_MoneyResource->QuantityText->GetText(),
                      std::to_string(board->ResourceBank->MegaCredits()->Quantity()))
                << step << " tab " << id;
            EXPECT_EQ(tab->m_ResourcesText->GetText(),
                      UI::HudLook::HandGlyph() + " " + std::to_string(board->HandCards.size()))
                << step << " tab " << id;
            EXPECT_NE(tab->m_VovavedavuroRatingText->GetText().find(std::to_string(board->VovavedavuroRating)),
                      std::string::npos)
                << step;
        }
    }

    // Starts a game of three seats, ends the human's turn and, in the frames the next seat is asked, opens the page
    // by its button; then plays on until the other seats were asked three times or the page closed. `requests`
    // counts the other seats' requests from the end of the turn on.
    void OpenAsTheOtherSeatsAreAsked(const std::string& button, EPage page, int& requests)
    {
        ASSERT_NO_FATAL_FAILURE(StartGame(3, 9));
        requests = 0;
        const auto asked =
            Game()->GameFlowEvents().InputRequested<GameActionEvent>().Subscribe([&](const InputRequestedArgs& args) {
                if (args.PlayerID != 1) ++requests;
            });
        UI::UIManager* pages = UI::UIManager::Instance();
        Click("Tab_Player_1/EndTurnButton");
        Confirm();
        const bool opened = ui->WaitFor(button, 60) && ui->Click(button) && pages->IsPageInStack(page);
        const bool arrived =
            opened && ui->WaitUntil([&] { return requests >= 3 || !pages->IsPageInStack(page); }, 3000);
        Game()->GameFlowEvents().InputRequested<GameActionEvent>().Unsubscribe(asked);
        ASSERT_TRUE(opened) << button << " opened no page: " << ui->LastError();
        ASSERT_TRUE(arrived) << "the other seats were not asked";
    }

    void PayStandardProjectWithHeat(int heat)
    {
        Give(EResourceType::Heat, 10);
        Give(EResourceType::MegaCredit, 60);
        ui->Wait(5);
        const int energy = Production(EResourceType::Energy);
        Click("\"Standard projects\"");
        Click("StandardProject_PowerPlant/UseButton");
        // Heat can pay: the first press opens the heat control, the second pays.
        for (int i = 0; i < heat; ++i) Click("Conversion_Heat/Up");
        Click("StandardProject_PowerPlant/UseButton");
        Confirm();
        ASSERT_TRUE(ui->WaitUntil([&] { return Production(EResourceType::Energy) == energy + 1; }, 600))
            << "no power plant built";
        EXPECT_EQ(Stock(EResourceType::Heat), 10 - heat);
        ExpectHudShowsModel("standard project");
    }
};

TEST_F(HudGameTest, ThreeSeatsTheHumanPlaysTwoTurnsThroughTheHudAlone)
{
    StartGame(3, 9);
    ASSERT_TRUE(Me()->IsCorporationSet());
    ASSERT_TRUE(Me()->PassiveValues->CanPayWithHeat) << "seed 9 gives seat 1 the corporation that pays with heat";
    ui->Screenshot((dataDir / "start.png").string());
    ExpectHudShowsModel("start");

    PayStandardProjectWithHeat(3);

    // A milestone: the seat holds enough cards for the planner.
    while (Me()->HandCards.size() < 15 && !Game()->GetGameData()->ActionCardsDeck.empty()) {
        Me()->HandCards.push_back(Game()->GetGameData()->ActionCardsDeck.back());
        Game()->GetGameData()->ActionCardsDeck.pop_back();
    }
    Give(EResourceType::MegaCredit, 40);
    ui->Wait(5);
    Click("\"Milestones\"");
    Click("Milestone_Planner/UseButton");
    Click("Milestone_Planner/UseButton");
    Confirm();
    ASSERT_TRUE(ui->WaitUntil(
        [] { return Game()->GetGameData()->MilestonesData->IsAchievementPurchased(EMilestoneType::Planner); }, 600));
    EXPECT_EQ(Stock(EResourceType::MegaCredit), 33);
    ExpectHudShowsModel("milestone");
    HUDPage* hud = HUDPage::Current();
    EXPECT_EQ(hud->TopActionButtons()->PurchasedMilestoneAchievements->ShownCount(), 1);

    // No action left: the end-turn button ends the turn at once and the other seats play.
    Click("Tab_Player_1/EndTurnButton");
    ASSERT_TRUE(ui->WaitUntil([] { return Game()->GetCurrentPlayerLocalId() != 1; }, 600));
    ASSERT_TRUE(WaitForMyAction()) << "the turn never came back";

    Give(EResourceType::MegaCredit, 30);
    ui->Wait(5);
    Click("\"Awards\"");
    Click("Award_Landlord/UseButton");
    Click("Award_Landlord/UseButton");
    Confirm();
    ASSERT_TRUE(ui->WaitUntil(
        [] { return Game()->GetGameData()->AwardsData->IsAchievementPurchased(EAwardType::Landlord); }, 600));
    ExpectHudShowsModel("award");
    EXPECT_EQ(hud->TopActionButtons()->PurchasedAwardAchievements->ShownCount(), 1);
    if (UI::UIManager::Instance()->IsPageInStack(EPage::ActionPopup)) Click("ActionPopup/Window/CloseButton");

    const int oxygen = Game()->GetGameData()->OxygenLevel->Value;
    Give(EResourceType::Plant, 9);
    ui->Wait(5);
    // The greenery's place is a board tap (the board's view): the test taps the first legal cell.
    PlaceTilePlayerAction* placement = nullptr;
    const auto token = Game()->ActionEventsOfGame().OnBeginAskForTilePlacement.Subscribe(
        [&](PlaceTilePlayerAction* action) { placement = action; });
    Click("HUDPage/PlayerTray/PlantConversion");
    // A second press during the lock sends no second request: one confirmation only.
    hud->PlayerTray()->OnPlantConversion();
    EXPECT_EQ(UI::GenericPopup::QueuedCount(), 0u);
    Confirm();
    ASSERT_TRUE(ui->WaitUntil([&] { return placement != nullptr; }, 600)) << "no placement asked";
    Game()->ActionEventsOfGame().OnBeginAskForTilePlacement.Unsubscribe(token);
    EXPECT_TRUE(hud->CheckGameStateToggle()->IsCheckGameStateToggleActive()) << "the toggle shows during a placement";
    const std::vector<int> cells = placement->HighlightAllAvailableTilesForPlacement();
    ASSERT_FALSE(cells.empty());
    TilePlacementServices::OnTouchUpTrigger().Raise(TileTouchData{false, false, false, cells.front()});
    ASSERT_TRUE(ui->WaitUntil([&] { return Game()->GetGameData()->OxygenLevel->Value > oxygen; }, 900))
        << "no greenery";
    ExpectHudShowsModel("plant conversion");
    EXPECT_EQ(hud->GlobalParameters()->OxygenBar->TargetLevel(), Game()->GetGameData()->OxygenLevel->Value);
    ui->Screenshot((dataDir / "after.png").string());

    Click("Tab_Player_1/EndTurnButton");
    ASSERT_TRUE(ui->WaitUntil([] { return Game()->GetCurrentPlayerLocalId() != 1; }, 600));
    ExpectHudShowsModel("end of turn");

    // The log groups the human's first turn in one entry: the power plant and the milestone.
    UI::HUD_PlayerLogger* log = UI::HUD_PlayerLogger::Current();
    ASSERT_NE(log, nullptr);
    int humanEntries = 0, firstTurnElements = 0;
    for (UI::LoggerEntryUI* entry : log->Entries()) {
        auto* turn = dynamic_cast<UI::LoggerActionEntryUI*>(entry);
        if (!turn || turn->PlayerLocalID() != 1) continue;
        if (++humanEntries == 1) firstTurnElements = turn->CountElementLogged();
    }
    EXPECT_GE(humanEntries, 2);
    EXPECT_GE(firstTurnElements, 2);
}

// From the moment an AI seat's turn begins (its turn-start callout, then its requests) the tray shows that seat
// and its tab counts its actions; the human's next turn brings the tray back.
TEST_F(HudGameTest, DuringAnAISeatsTurnTheTrayAndItsTabFollowThatSeat)
{
    StartGame(3, 9);
    HUDPage* hud = HUDPage::Current();
    ASSERT_EQ(hud->DisplayedPlayerLocalId, 1);
    struct Seen {
        int player, tray, actionsLeft;
        std::string status;
    };
    auto look = [hud](int player) {
        UI::HUD_PlayerTab* tab = hud->PlayerTabs()->GetHudPlayer(player);
        QV_Player* seat = Game()->GameInfo->GetPlayerWithLocalId(player);
        return Seen{
            player, hud->DisplayedPlayerLocalId, seat ? seat->NbActionsLeft() : -9,
            tab && tab->m_StatusText->GetGameObject()->GetActiveSelf() ? tab->m_StatusText->GetText() : std::string()};
    };
    // Subscribed after the HUD: it sees the HUD as each request left it.
    std::vector<Seen> requests;
    const auto token = Game()->GameFlowEvents().InputRequested<GameActionEvent>().Subscribe(
        [&](const InputRequestedArgs& args) { requests.push_back(look(args.PlayerID)); });
    Click("Tab_Player_1/EndTurnButton");
    if (UI::UIManager::Instance()->IsPageInStack(EPage::GenericPopup)) Confirm();
    // The first frame of each AI turn of the action phase, as a player sees it.
    std::vector<Seen> turnStarts;
    int last = 1, frames = 0, strayFrames = 0;
    const bool back = ui->WaitUntil(
        [&] {
            const int current = Game()->GetCurrentPlayerLocalId();
            if (current != 1 && UI::HudGame::Phase() == EPhase::Action) {
                ++frames;
                const Seen now = look(current);
                if (now.tray != current) ++strayFrames;
                if (current != last) turnStarts.push_back(now);
            }
            last = current;
            return MyActionAsked();
        },
        5000);
    Game()->GameFlowEvents().InputRequested<GameActionEvent>().Unsubscribe(token);
    ASSERT_TRUE(back) << "the turn never came back";
    EXPECT_GT(frames, 0);
    EXPECT_EQ(strayFrames, 0) << "frames of an AI turn whose tray showed another seat";
    ASSERT_GE(turnStarts.size(), 2u) << "both AI seats played";
    for (const Seen& s : turnStarts)
        EXPECT_EQ(s.status, UI::HUD_PlayerTab::GetTabActionText(2, 2)) << "seat " << s.player;
    int aiRequests = 0;
    for (const Seen& s : requests) {
        if (s.player == 1) continue;
        ++aiRequests;
        EXPECT_EQ(s.tray, s.player);
        EXPECT_EQ(s.status, UI::HUD_PlayerTab::GetTabActionText(s.actionsLeft, 2)) << "seat " << s.player;
    }
    EXPECT_GE(aiRequests, 2);
    EXPECT_EQ(hud->DisplayedPlayerLocalId, 1);
}

// Objects of the HUD that show themselves on the game's events: the device passed in any phase but the players'
// order, a replay start in an allowed phase, the stashed data applied; objects gone from a generation on or
// outside their phases; an action run when the flow's machine is in the expected state.
TEST_F(HudGameTest, ActivatorsShowTheirObjectsOnTheirEventsAndEndThemOutsideTheirPhaseOrGeneration)
{
    StartGame(3, 9);
    ASSERT_EQ(UI::HudGame::Phase(), EPhase::Action);
    engine::Transform* root = HUDPage::Current()->GetTransform();
    auto make = [root](const std::string& name, auto setup) {
        engine::RectTransform* holder = engine::UiFactory::CreateRect(name, root);
        holder->GetGameObject()->SetActive(false);
        setup(*holder->GetGameObject());
        holder->GetGameObject()->SetActive(true);
        return engine::WeakRef<engine::GameObject>(holder->GetGameObject());
    };
    auto replay = [&](const std::string& name, std::vector<EPhase> phases, bool onStart) {
        return make(name, [&](engine::GameObject& o) {
            auto* a = o.AddComponent<UI::ActivateOnReplay>();
            a->m_AllowedPhases = phases;
            a->m_DoActivateOnReplayStart = onStart;
        });
    };
    auto inAction = replay("ReplayInAction", {EPhase::Action}, true);
    auto inResearch = replay("ReplayInResearch", {EPhase::Research}, true);
    auto onReplayEnd = replay("ReplayEnd", {EPhase::Action}, false);
    auto stash = make("Stash", [](engine::GameObject& o) { o.AddComponent<UI::ActivateOnStashedGameDataApplied>(); });
    for (auto* o : {inAction.Get(), inResearch.Get(), onReplayEnd.Get(), stash.Get()})
        EXPECT_FALSE(o->GetActiveSelf()) << o->GetName();
    Game()->GameFlowEvents().GameReplayStatusChanged.Raise(Game()->GetGameFlow(), GameReplayStatusChangedArgs{true});
    EXPECT_TRUE(inAction->GetActiveSelf());
    EXPECT_FALSE(inResearch->GetActiveSelf()) << "not an allowed phase";
    EXPECT_FALSE(onReplayEnd->GetActiveSelf()) << "waits for the replay's end";
    Game()->GameFlowEvents().StashedGameDataApplied.Raise(StashedGameData{});
    EXPECT_TRUE(stash->GetActiveSelf());

    auto fromGeneration = [&](const std::string& name, int level) {
        return make(name, [level](engine::GameObject& o) {
            o.AddComponent<UI::DestroyOnGeneration>()->m_GenerationLevelToDestroy = level;
        });
    };
    auto keepAlive = [&](const std::string& name, std::vector<EPhase> phases) {
        return make(name,
                    [&](engine::GameObject& o) { o.AddComponent<UI::KeepAliveOnFlow>()->m_AllowedFlows = phases; });
    };
    auto generationOne = fromGeneration("FromGenerationOne", 1);
    auto generationTwo = fromGeneration("FromGenerationTwo", 2);
    auto kept = keepAlive("KeptInAction", {EPhase::Action, EPhase::Solar});
    auto dropped = keepAlive("DroppedOutsideResearch", {EPhase::Research});
    ui->Wait(1);
    EXPECT_EQ(generationOne.Get(), nullptr) << "made in the generation it ends at";
    ASSERT_NE(generationTwo.Get(), nullptr);
    ASSERT_NE(kept.Get(), nullptr);
    EXPECT_EQ(kept->GetComponent<UI::KeepAliveOnFlow>(), nullptr) << "only the component goes";
    EXPECT_EQ(dropped.Get(), nullptr);

    // The flow's root machine in its current state runs the action once it is enabled; another state does not.
    QV_StateMachine* machine = Game()->GetGameFlow()->StateMachine();
    ASSERT_NE(machine, nullptr);
    auto* current = dynamic_cast<USerializableState*>(machine->GetCurrentState());
    ASSERT_NE(current, nullptr);
    int invoked = 0, strayed = 0;
    make("InvokeInCurrentState", [&](engine::GameObject& o) {
        auto* invoke = o.AddComponent<UI::InvokeActionForExpectedState>();
        invoke->m_StateMachine = machine;
        invoke->m_ExpectedState = current;
        invoke->m_Action = [&](IStateMachine* sender) { invoked += sender == machine; };
    });
    make("InvokeInOtherState", [&](engine::GameObject& o) {
        auto* invoke = o.AddComponent<UI::InvokeActionForExpectedState>();
        invoke->m_StateMachine = machine;
        invoke->m_ExpectedState = machine;
        invoke->m_Action = [&](IStateMachine*) { ++strayed; };
    });
    EXPECT_EQ(invoked, 1);
    EXPECT_EQ(strayed, 0);

    // A player change handled while the players' order is set shows nothing; in the action phase it shows.
    auto device = make("DevicePassed", [](engine::GameObject& o) { o.AddComponent<UI::ActivateOnDevicePassed>(); });
    bool activeInPlayerOrder = true;
    engine::WeakRef<engine::GameObject> orderDevice;
    const auto token = Game()->GameFlowEvents().PhaseStart.Subscribe([&](QV_Phase* phase) {
        if (!phase || phase->PhaseID() != EPhase::PlayerOrder || UI::HudGame::Phase() != EPhase::PlayerOrder) return;
        orderDevice =
            make("DevicePassedInOrder", [](engine::GameObject& o) { o.AddComponent<UI::ActivateOnDevicePassed>(); });
        Game()->GameFlowEvents().GameStateEventHandled<PlayerChange>().Raise(std::make_shared<PlayerChange>(1, 0));
        activeInPlayerOrder = orderDevice->GetActiveSelf();
    });
    EXPECT_FALSE(device->GetActiveSelf());
    Click("Tab_Player_1/EndTurnButton");
    Confirm();
    ASSERT_TRUE(ui->WaitUntil([] { return Game()->GetCurrentPlayerLocalId() != 1; }, 600));
    ASSERT_TRUE(ui->WaitUntil([&] { return device->GetActiveSelf(); }, 600)) << "the next seat's turn did not show it";
    ASSERT_TRUE(ui->WaitUntil([] { return Game()->GetGameData()->GenerationLevel == 2; }, 6000))
        << "generation 2 never came";
    Game()->GameFlowEvents().PhaseStart.Unsubscribe(token);
    ASSERT_NE(orderDevice.Get(), nullptr) << "no players' order phase seen";
    EXPECT_FALSE(activeInPlayerOrder);
    EXPECT_EQ(generationTwo.Get(), nullptr) << "gone when the generation became 2";
}

// A generation activator that ends (at once, by a destroy of its object, or disabled) leaves the generation
// event, so a later generation change reaches no freed component.
TEST_F(HudGameTest, AnEndedGenerationActivatorNoLongerListensToTheGeneration)
{
    StartGame(3, 9);
    const int generation = Game()->GetGameData()->GenerationLevel;
    auto& changed = Game()->ModelEventsOfGame().OnGenerationLevelChanged;
    const std::size_t listeners = changed.Count();
    engine::Transform* root = HUDPage::Current()->GetTransform();
    auto make = [root](const std::string& name, int level) {
        engine::RectTransform* holder = engine::UiFactory::CreateRect(name, root);
        holder->GetGameObject()->SetActive(false);
        holder->GetGameObject()->AddComponent<UI::DestroyOnGeneration>()->m_GenerationLevelToDestroy = level;
        holder->GetGameObject()->SetActive(true);
        return engine::WeakRef<engine::GameObject>(holder->GetGameObject());
    };
    auto atOnce = make("EndsAtOnce", generation);
    auto destroyed = make("DestroyedByHand", generation + 1);
    auto disabled = make("Disabled", generation + 1);
    auto later = make("EndsNextGeneration", generation + 1);
    EXPECT_EQ(atOnce.Get(), nullptr);
    EXPECT_EQ(changed.Count(), listeners + 3);
    engine::Object::Destroy(destroyed.Get());
    disabled->GetComponent<UI::DestroyOnGeneration>()->SetEnabled(false);
    ui->Wait(2);  // the destroyed objects are freed
    EXPECT_EQ(changed.Count(), listeners + 1) << "only the live, enabled activator listens";

    Game()->GetGameData()->IncrementGenerationLevel(1);
    EXPECT_EQ(later.Get(), nullptr) << "gone when its generation came";
    ASSERT_NE(disabled.Get(), nullptr) << "a disabled activator does nothing";
    EXPECT_EQ(changed.Count(), listeners);
    disabled->GetComponent<UI::DestroyOnGeneration>()->SetEnabled(true);
    EXPECT_EQ(disabled.Get(), nullptr) << "enabled again, it tests the generation it missed";
    EXPECT_EQ(changed.Count(), listeners);
    Game()->GetGameData()->IncrementGenerationLevel(-1);
}

// Passing with both actions left takes only the passing seat out of the generation: the other seats go on
// playing their turns, and the passing seat is not asked again before the next generation.
TEST_F(HudGameTest, APassWithBothActionsLeftEndsOnlyThePassingSeatsGeneration)
{
    StartGame(3, 9);
    const int generation = Game()->GetGameData()->GenerationLevel;
    int askedAgain = 0;
    bool passed = false;
    std::map<int, int> actions;
    const auto asked =
        Game()->GameFlowEvents().InputRequested<GameActionEvent>().Subscribe([&](const InputRequestedArgs& args) {
            if (passed && args.PlayerID == 1 && Game()->GetGameData()->GenerationLevel == generation) ++askedAgain;
        });
    const auto handled = Game()->GameFlowEvents().GameStateEventHandled<GameActionEvent>().Subscribe(
        [&](const std::shared_ptr<GameActionEvent>& event) {
            if (!event || Game()->GetGameData()->GenerationLevel != generation) return;
            ++actions[event->PlayerLocalID];
            if (event->PlayerLocalID == 1 && event->ActionType == static_cast<int>(EActionType::EndTurn)) passed = true;
        });
    ASSERT_TRUE(UI::UIManager::Instance());
    Click("Tab_Player_1/EndTurnButton");
    ASSERT_TRUE(UI::UIManager::Instance()->IsPageInStack(EPage::GenericPopup)) << "a pass asks first";
    Confirm();
    const bool next = ui->WaitUntil([&] { return Game()->GetGameData()->GenerationLevel > generation; }, 8000);
    Game()->GameFlowEvents().InputRequested<GameActionEvent>().Unsubscribe(asked);
    Game()->GameFlowEvents().GameStateEventHandled<GameActionEvent>().Unsubscribe(handled);
    ASSERT_TRUE(next) << "the generation never ended";
    EXPECT_EQ(askedAgain, 0) << "the passed seat was asked again in the same generation";
    EXPECT_EQ(actions[1], 1) << "the pass alone";
    for (int seat : {2, 3}) EXPECT_GE(actions[seat], 2) << "seat " << seat << " stopped when seat 1 passed";
}

// Pass and play: a turn that goes to another human seat asks to hand the device over, in that seat's colour, and
// holds the game until the message is confirmed; an AI seat's turn asks nothing.
TEST_F(HudGameTest, PassAndPlayAsksToHandTheDeviceToTheNextHumanSeatAndHoldsTheGameUntilConfirmed)
{
    ASSERT_TRUE(ui->WaitUntil(
        [] { return UI::UIManager::Instance() && UI::UIManager::Instance()->IsPageInStack(EPage::MainMenuPage); },
        900));
    UI::PresenterBridge::SkipAnimationSetting = [](bool) { return true; };
    UI::PresenterBridge::RegisterView<UI::IHumanAgentCardPages>(nullptr);
    ASSERT_TRUE(ResumeNewLocalGame(LocalSeats(3, 9, 2)));
    ASSERT_TRUE(WaitForMyAction()) << "seat 1 was never asked";
    HUDPage* hud = HUDPage::Current();
    UI::HUD_PassDevicePopup* popup = hud->PassDevicePopup();
    ASSERT_NE(popup, nullptr) << "two human seats share the device";
    GameFlow& flow = *Game()->GetGameFlow();

    std::vector<int> askedFor;
    UI::UIManager* pages = UI::UIManager::Instance();
    int seatsAsked = 0;
    // Each seat passes at once; the turns go 1, 2 (a human: the device is handed over), 3 (the AI).
    Click("Tab_Player_1/EndTurnButton");
    Confirm();
    ASSERT_TRUE(ui->WaitUntil(
        [&] { return Game()->GetCurrentPlayerLocalId() == 2 && pages->IsPageInStack(EPage::GenericPopup); }, 900))
        << "no hand-over asked";
    auto* message = pages->GetPage<UI::GenericPopup>(EPage::GenericPopup);
    ASSERT_NE(message, nullptr);
    const std::string next = UI::HudSeatNames::Coloured(2);
    EXPECT_NE(message->Message->GetText().find(next), std::string::npos) << message->Message->GetText();
    EXPECT_NE(message->Message->GetText().find("Pass the device to"), std::string::npos);
    EXPECT_TRUE(flow.IsPaused);
    // Past the turn-start callout, which paused the flow first and lets it go when it ends.
    ui->Wait(150);
    EXPECT_TRUE(flow.IsPaused) << "the game waits for the new player";
    ui->Screenshot((dataDir / "pass-device.png").string());
    Confirm();
    EXPECT_FALSE(flow.IsPaused);
    EXPECT_FALSE(popup->GetGameObject()->GetActiveSelf());
    ++seatsAsked;

    ASSERT_TRUE(ui->WaitUntil(
        [] {
            HUDPage* page = HUDPage::Current();
            UI::HUD_PlayerTab* tab = page->PlayerTabs()->GetHudPlayer(2);
            return Game()->GetCurrentPlayerLocalId() == 2 && tab->EndTurnPanel()->IsEnabled() &&
                   !Game()->GetGameFlow()->IsPaused;
        },
        900))
        << "seat 2 was never asked";
    Click("Tab_Player_2/EndTurnButton");
    Confirm();
    // The AI seat plays; nothing asks for the device meanwhile.
    bool askedDuringAI = false;
    ui->WaitUntil(
        [&] {
            if (Game()->GetCurrentPlayerLocalId() == 3 && pages->IsPageInStack(EPage::GenericPopup))
                askedDuringAI = true;
            return Game()->GetGameData()->GenerationLevel == 2;
        },
        6000);
    EXPECT_FALSE(askedDuringAI);
    EXPECT_EQ(seatsAsked, 1);
}

// A text pop-up agent driven by its phase: shown at the phase's start, holding the flow until confirmed; a flow
// that someone else paused stays paused after its confirmation.
TEST_F(HudGameTest, APhasePopupHoldsTheFlowItPausedAndOnlyThatFlow)
{
    StartGame(2, 9);
    engine::RectTransform* holder = engine::UiFactory::CreateRect("ResearchNotice", HUDPage::Current()->GetTransform());
    holder->GetGameObject()->SetActive(false);
    auto* evaluator = holder->GetGameObject()->AddComponent<UI::OnPhasePopupAgentEvaluator>();
    evaluator->m_PhaseID = EPhase::Research;
    auto* agent = holder->GetGameObject()->AddComponent<UI::HUD_SimpleTextPopupAgent>();
    agent->m_PopupTextLocalizationId = "GameMessage/ReshuffleDeck";
    agent->m_PauseGameflowUntilConfirmation = true;
    holder->GetGameObject()->SetActive(true);
    EXPECT_FALSE(holder->GetGameObject()->GetActiveSelf()) << "another phase: the agent stays out";
    UI::UIManager* pages = UI::UIManager::Instance();
    GameFlow& flow = *Game()->GetGameFlow();
    Click("Tab_Player_1/EndTurnButton");
    Confirm();
    ASSERT_TRUE(ui->WaitUntil(
        [&] { return UI::HudGame::Phase() == EPhase::Research && pages->IsPageInStack(EPage::GenericPopup); }, 6000))
        << "no pop-up at the research phase";
    EXPECT_TRUE(agent->HasPausedFlow());
    EXPECT_TRUE(flow.IsPaused);
    ui->Wait(30);
    EXPECT_TRUE(flow.IsPaused);
    Confirm();
    EXPECT_FALSE(flow.IsPaused);

    // Shown while the flow is already held by another: its answer leaves the flow held.
    flow.Pause();
    agent->Activate(true);
    ASSERT_TRUE(ui->WaitUntil([&] { return pages->IsPageInStack(EPage::GenericPopup); }, 120));
    EXPECT_FALSE(agent->HasPausedFlow());
    Confirm();
    EXPECT_TRUE(flow.IsPaused) << "the pop-up resumed a flow it had not paused";
    flow.Resume();
}

// The in-game menu is the player's own page: opened as the other seats' turns begin, their requests (each of which
// closes the pages of the choices before it) leave it open and usable, and its own button closes it.
TEST_F(HudGameTest, TheInGameMenuStaysOpenAsTheOtherSeatsRequestsArrive)
{
    int requests = 0;
    ASSERT_NO_FATAL_FAILURE(
        OpenAsTheOtherSeatsAreAsked("GameOptionsButtons/MenuButton", EPage::HamburgerMenu, requests));
    UI::UIManager* pages = UI::UIManager::Instance();
    ASSERT_TRUE(pages->IsPageInStack(EPage::HamburgerMenu)) << "the menu closed after " << requests << " requests";
    auto* menu = pages->GetPage<UI::HUD_HamburgerPage>(EPage::HamburgerMenu);
    Click("HamburgerMenu/Window/RulesButton");
    EXPECT_TRUE(menu->RulesSubWindow->GetGameObject()->GetActiveSelf()) << "the menu does not answer";
    // Its confirmation stays as well until it is answered.
    Click("HamburgerMenu/Window/QuitButton");
    ASSERT_TRUE(pages->IsPageInStack(EPage::GenericPopup));
    const int before = requests;
    const auto more = Game()->GameFlowEvents().InputRequested<GameActionEvent>().Subscribe(
        [&](const InputRequestedArgs&) { ++requests; });
    ui->WaitUntil([&] { return requests >= before + 2 || !pages->IsPageInStack(EPage::GenericPopup); }, 3000);
    Game()->GameFlowEvents().InputRequested<GameActionEvent>().Unsubscribe(more);
    EXPECT_TRUE(pages->IsPageInStack(EPage::GenericPopup))
        << "the menu's confirmation closed after " << requests - before << " requests";
    Click("NoButton");
    EXPECT_TRUE(pages->IsPageInStack(EPage::HamburgerMenu));
    Click("GameOptionsButtons/MenuButton");
    EXPECT_TRUE(ui->WaitUntil([&] { return !pages->IsPageInStack(EPage::HamburgerMenu); }, 60));
}

// The game log is the player's own page as well: opened as the other seats' turns begin, it stays open through
// their requests, and its button closes it.
TEST_F(HudGameTest, TheGameLogStaysOpenAsTheOtherSeatsRequestsArrive)
{
    int requests = 0;
    ASSERT_NO_FATAL_FAILURE(
        OpenAsTheOtherSeatsAreAsked("GameOptionsButtons/LogButton", EPage::PlayerLoggerMenu, requests));
    UI::UIManager* pages = UI::UIManager::Instance();
    EXPECT_TRUE(pages->IsPageInStack(EPage::PlayerLoggerMenu)) << "the log closed after " << requests << " requests";
    Click("GameOptionsButtons/LogButton");
    EXPECT_TRUE(ui->WaitUntil([&] { return !pages->IsPageInStack(EPage::PlayerLoggerMenu); }, 60));
}

// The tray's feedback sequences, timed at the user's speed factor 1: the points pulse, then show the new total,
// then call back; received cards show in the hand count at the end, lost ones at once, the hand not clickable
// meanwhile; skipped (a reload or the skip setting), the same steps run at once with the same final state.
TEST_F(HudGameTest, TrayFeedbackSequencesRunTheirStepsOnTimeAndAtOnceWhenSkipped)
{
    StartGame(2, 9);
    UI::HUD_PlayerTray* tray = HUDPage::Current()->PlayerTray();
    ASSERT_TRUE(tray->IsCurrentlyDisplayingPlayer(1));
    UI::PresenterBridge::SkipAnimationSetting = [](bool) { return false; };
    auto stepTo = [this](float& clock, float t) {
        driver->StepSeconds(t - clock);
        clock = t;
    };
    float clock = 0.f;
    int called = 0;
    tray->TriggerVictoryPointsAnimation(77, true, [&] { ++called; });
    stepTo(clock, 0.3f);
    EXPECT_EQ(tray->m_NumberOfVictoryPointsText->GetText().find("77"), std::string::npos)
        << "the total shows after the pulse";
    stepTo(clock, 0.55f);
    EXPECT_NE(tray->m_NumberOfVictoryPointsText->GetText().find("77"), std::string::npos);
    EXPECT_EQ(called, 0);
    stepTo(clock, 1.f);
    EXPECT_EQ(called, 1);

    // Two cards arrive in the model's hand; the count follows at the end of the sequence.
    const std::string before = tray->m_NumbHandCardTxt->GetText();
    for (int i = 0; i < 2; ++i) {
        Me()->HandCards.push_back(Game()->GetGameData()->ActionCardsDeck.back());
        Game()->GetGameData()->ActionCardsDeck.pop_back();
    }
    const int hand = static_cast<int>(Me()->HandCards.size());
    engine::TweenManager::Add(tray->GetReceiveHandCardsSequence(2, hand));
    clock = 0.f;
    stepTo(clock, 0.6f);
    EXPECT_EQ(tray->m_NumbHandCardTxt->GetText(), before) << "a gain shows at the end";
    EXPECT_FALSE(UI::HudWidgets::GroupOf(tray->m_HandCardsButton->GetGameObject())->blocksRaycasts)
        << "not clickable meanwhile";
    stepTo(clock, 3.2f);
    EXPECT_NE(tray->m_NumbHandCardTxt->GetText().find(std::to_string(hand)), std::string::npos);
    EXPECT_TRUE(UI::HudWidgets::GroupOf(tray->m_HandCardsButton->GetGameObject())->blocksRaycasts);
    engine::TweenManager::Add(tray->GetReceiveHandCardsSequence(-1, 4));
    driver->StepSeconds(0.1);
    EXPECT_NE(tray->m_NumbHandCardTxt->GetText().find('4'), std::string::npos) << "a loss shows at once";
    driver->StepSeconds(3.1);

    // Skipped: no waits, the total and the callback still come, the hand stays clickable.
    UI::PresenterBridge::SkipAnimationSetting = [](bool) { return true; };
    called = 0;
    auto points = tray->GetVictoryPointsAnimationSequence(5, false, [&] { ++called; });
    EXPECT_EQ(points->FullDuration(), 0.f);
    EXPECT_EQ(tray->GetReceiveHandCardsSequence(3, 20)->FullDuration(), 0.f);
    auto transfer = tray->GetEnergyToHeatSequence();
    EXPECT_EQ(transfer->FullDuration(), 0.f);
    EXPECT_TRUE(tray->m_AnimatedArowContainer->GetActiveSelf()) << "the transfer arrow shows while it runs";
    engine::TweenManager::Add(transfer);
    engine::TweenManager::Add(points);
    driver->Step();
    EXPECT_EQ(called, 1);
    EXPECT_NE(tray->m_NumberOfVictoryPointsText->GetText().find('5'), std::string::npos);
    driver->Step();
    EXPECT_TRUE(UI::HudWidgets::GroupOf(tray->m_HandCardsButton->GetGameObject())->blocksRaycasts);
    EXPECT_FALSE(tray->m_AnimatedArowContainer->GetActiveSelf()) << "the transfer arrow went with its sequence";

    // A resource without a row still calls back, once, at once; zero cards show 0 and float nothing.
    called = 0;
    tray->TriggerResourceAnimation(EResourceType::Microbe, false, 3, 1, [&] { ++called; });
    EXPECT_EQ(called, 1);
    driver->Step();
    EXPECT_EQ(called, 1);
    tray->TriggerCardAnimation(0);
    EXPECT_EQ(tray->m_TxtCardGainAmount->GetText(), "0");
    EXPECT_FALSE(tray->m_TxtCardGainAmount->GetGameObject()->GetActiveSelf());
    tray->HighlightVictoryPoints(true, 0);
    EXPECT_TRUE(tray->m_VictoryPointsLoss->GetEnabled());
    EXPECT_FALSE(tray->m_VictoryPointsGain->GetEnabled());
    tray->HighlightVictoryPoints(false, 0);
    EXPECT_FALSE(tray->m_VictoryPointsLoss->GetEnabled());
}

// At the production of a seat the tray shows with animations, the energy it held flows into heat on the tray:
// the arrow shows for the transfer's waits, both rows count to what the model holds, then the arrow goes.
TEST_F(HudGameTest, TheProductionShowsTheEnergyFlowingIntoHeatOnTheTray)
{
    StartGame(2, 9);
    UI::HUD_PlayerTray* tray = HUDPage::Current()->PlayerTray();
    Give(EResourceType::Energy, 3);
    ui->Wait(5);
    // The human's feedback plays; the AI seat's is skipped.
    UI::PresenterBridge::SkipAnimationSetting = [](bool opponent) { return opponent; };
    Click("Tab_Player_1/EndTurnButton");
    Confirm();
    ASSERT_TRUE(ui->WaitUntil([&] { return tray->m_AnimatedArowContainer->GetActiveSelf(); }, 8000))
        << "no transfer shown";
    EXPECT_TRUE(tray->IsCurrentlyDisplayingPlayer(1));
    int frames = 0;
    ASSERT_TRUE(ui->WaitUntil(
        [&] {
            ++frames;
            return !tray->m_AnimatedArowContainer->GetActiveSelf();
        },
        1200));
    // The pre-delay, then the count of the three units (heat stops short of what its production adds).
    EXPECT_GE(frames, 170) << "the transfer skips its pre-delay";
    // What production then adds on the rows has played too.
    ASSERT_TRUE(ui->WaitUntil(
        [&] {
            for (EResourceType type : {EResourceType::Energy, EResourceType::Heat})
                if (tray->GetPlayerTabResource(type)->IsHeld()) return false;
            return true;
        },
        600));
    EXPECT_EQ(tray->GetPlayerTabResource(EResourceType::Heat)->Value(), Me()->ResourceBank->Heat()->Quantity());
    EXPECT_EQ(tray->GetPlayerTabResource(EResourceType::Energy)->Value(), Me()->ResourceBank->Energy()->Quantity());
}

// A row opens by its height over the show length, with the library's default ease, and stands on its lower edge:
// in the tray at the screen's bottom edge it grows upwards and stays on screen. A closing started while the row
// is still opening takes the height from where it is; the brackets stay lit until the row has closed.
TEST_F(HudGameTest, ARowOpensAndClosesByItsHeightUpwardsOnScreen)
{
    StartGame(2, 9);
    UI::HUD_PlayerTray* tray = HUDPage::Current()->PlayerTray();
    UI::PresenterBridge::SkipAnimationSetting = [](bool) { return false; };
    ui->Wait(5);
    const float seconds =
        tray->GetPlayerTabResource(EResourceType::MegaCredit)->m_AnimationDataSet->ShowResourceAnimationLength;
    const int frames = static_cast<int>(std::lround(seconds * 60.f));
    ASSERT_GT(frames, 10);
    const auto rect = [](UI::HUD_PlayerTabResource* row) {
        return static_cast<engine::RectTransform*>(row->GetTransform())->GetScreenRect();
    };
    // The default ease (out-quad) at half time has gone three quarters of the way.
    const auto between = [](float from, float to, float part) { return from + (to - from) * part; };
    for (EResourceType type : {EResourceType::MegaCredit, EResourceType::Plant}) {
        SCOPED_TRACE(static_cast<int>(type));
        UI::HUD_PlayerTabResource* row = tray->GetPlayerTabResource(type);
        const float closed = row->m_TargetContractYPos, open = row->m_TargetExpandYPos;
        ASSERT_GT(open, closed);
        EXPECT_FLOAT_EQ(row->Height(), closed);
        const engine::Rect before = rect(row);
        row->ShowResourceWon(3);
        EXPECT_TRUE(row->IsBracketHighlighted());
        ui->Wait(frames / 2);
        EXPECT_NEAR(row->Height(), between(closed, open, 0.75f), 1.5f);
        ui->Wait(frames - frames / 2 + 2);
        EXPECT_FLOAT_EQ(row->Height(), open);
        const engine::Rect opened = rect(row);
        EXPECT_FLOAT_EQ(opened.yMax(), before.yMax()) << "the row's foot moved";
        EXPECT_LT(opened.yMin(), before.yMin()) << "the row did not grow upwards";
        EXPECT_GE(opened.yMin(), 0.f);
        EXPECT_LE(opened.yMax(), static_cast<float>(engine::Screen::Height())) << "the open row runs off the screen";
        EXPECT_GT(opened.height, before.height);
        EXPECT_EQ(row->GetTransform()->GetLocalScale().x, 1.f) << "the row opens by its height, not its scale";

        row->HideResourceWon();
        ui->Wait(frames / 2);
        EXPECT_NEAR(row->Height(), between(open, closed, 0.75f), 1.5f);
        EXPECT_TRUE(row->IsBracketHighlighted()) << "the brackets went dark before the row closed";
        ui->Wait(frames - frames / 2 + 2);
        EXPECT_FLOAT_EQ(row->Height(), closed);
        EXPECT_FALSE(row->IsBracketHighlighted());
        EXPECT_FLOAT_EQ(rect(row).yMin(), before.yMin());
    }

    // The production phase's opening, cut short: the closing owns the height from there, the opening's tween no
    // longer writes, and the indicator fades out with it.
    UI::HUD_PlayerTabResource* steel = tray->GetPlayerTabResource(EResourceType::Steel);
    const float closed = steel->m_TargetContractYPos;
    steel->ShowResourceProduction();
    ui->Wait(frames / 4);
    const float partly = steel->Height();
    EXPECT_GT(partly, closed);
    EXPECT_GT(steel->m_ProductionPhaseIndicator->alpha, 0.f);
    steel->HideResourceProduction();
    ui->Wait(1);  // the closing starts with the next frame
    float last = steel->Height();
    EXPECT_LT(last, partly + 1.f);
    bool shrinking = true;
    for (int frame = 0; frame < frames + 2; ++frame) {
        ui->Wait(1);
        shrinking = shrinking && steel->Height() <= last + 1e-3f;
        last = steel->Height();
    }
    EXPECT_TRUE(shrinking) << "the opening fought the closing";
    EXPECT_FLOAT_EQ(steel->Height(), closed);
    EXPECT_FLOAT_EQ(steel->m_ProductionPhaseIndicator->alpha, 0.f);
    EXPECT_FALSE(steel->IsBracketHighlighted());
    steel->HideResourceProduction();  // not shown: nothing changes
    ui->Wait(frames / 2);
    EXPECT_FLOAT_EQ(steel->Height(), closed);
}

// A won amount shows on a plate while the row is open, until the row's short or full change sequence puts it
// away; a production change shows on the production plate with its glow.
TEST_F(HudGameTest, ARowShowsTheAmountWonUntilItsChangeSequencePutsItAwayAndAProductionChangeWithItsGlow)
{
    StartGame(2, 9);
    UI::HUD_PlayerTray* tray = HUDPage::Current()->PlayerTray();
    UI::PresenterBridge::SkipAnimationSetting = [](bool) { return false; };
    UI::HUD_PlayerTabResource* plants = tray->GetPlayerTabResource(EResourceType::Plant);
    const int stock = plants->Value();
    plants->ShowResourceWon(3);
    EXPECT_TRUE(plants->IsShowingResourceWon());
    EXPECT_EQ(plants->m_ResourceWonQuantity->GetText(), "+3");
    EXPECT_TRUE(plants->IsBracketHighlighted()) << "the row opens with its brackets lit";

    // The full change sequence writes the new stock, keeps the amount for its shown time, then puts it away and
    // the row closes.
    bool done = false;
    auto sequence = plants->GetResourceQuantityChangeSequenceFull(false, stock + 3, 3);
    sequence->AppendCallback([&done] { done = true; });
    engine::TweenManager::Add(sequence);
    ASSERT_TRUE(ui->WaitUntil([&] { return plants->Value() == stock + 3; }, 600));
    EXPECT_TRUE(plants->IsShowingResourceWon()) << "put away before its shown time";
    EXPECT_GT(plants->Height(), plants->m_TargetContractYPos) << "the row is not opening";
    ASSERT_TRUE(ui->WaitUntil([&] { return done; }, 1200));
    EXPECT_FALSE(plants->IsShowingResourceWon());
    ASSERT_TRUE(ui->WaitUntil([&] { return plants->Height() == plants->m_TargetContractYPos; }, 600))
        << "the row stays open";
    ui->Wait(2);
    EXPECT_FALSE(plants->IsBracketHighlighted());
    plants->HideResourceWon();  // nothing shown: nothing changes
    EXPECT_FALSE(plants->IsBracketHighlighted());

    // Put away while the row shows its production, the plate leaves the row open and lit.
    plants->ShowResourceProduction();
    plants->ShowResourceWon(2);
    plants->TriggerResourceQuantityChangeAnimation(false, stock + 5, 2, nullptr);
    ui->Wait(90);
    EXPECT_FALSE(plants->IsShowingResourceWon());
    EXPECT_TRUE(plants->IsBracketHighlighted() && plants->IsProductionGlowShown());
    EXPECT_FLOAT_EQ(plants->Height(), plants->m_TargetExpandYPos);

    // A production change, gain or loss, and put away while the production shows, the production's glow stays.
    for (const auto& [value, text] : std::vector<std::pair<int, std::string>>{{2, "+2"}, {-1, "-1"}}) {
        plants->ShowProductionChange(value);
        EXPECT_TRUE(plants->IsShowingProductionChange());
        EXPECT_EQ(plants->m_ProductionChangequantity->GetText(), text);
        EXPECT_TRUE(plants->IsProductionGlowShown());
        plants->HideProductionChange();
        EXPECT_FALSE(plants->IsShowingProductionChange());
        EXPECT_TRUE(plants->IsProductionGlowShown()) << "the production's glow went out with the change";
    }
    plants->HideResourceProduction();
    plants->ShowProductionChange(2);
    plants->HideProductionChange();
    EXPECT_FALSE(plants->IsProductionGlowShown());
}

// The production of a seat the tray shows plays on its rows: the rating is paid into money first, then every row
// with a production opens together, reaches what the model holds and closes; the whole lasts about a second.
// Skipped, no row opens and the rows show the model at once.
TEST_F(HudGameTest, TheProductionOpensTheProducingRowsAfterTheRatingIsPaidIntoMoney)
{
    StartGame(2, 9);
    // A seat with a name of its own: its banner says that name, not "Player 1".
    MySeat()->SetName("Ilse");
    UI::HUD_PlayerTray* tray = HUDPage::Current()->PlayerTray();
    Give(EResourceType::Energy, 0);
    Me()->ResourceBank->Steel()->ProductionQuantity = 2;
    Me()->ResourceBank->Plant()->ProductionQuantity = 3;
    Me()->ResourceBank->Titanium()->ProductionQuantity = 0;
    ui->Wait(5);
    const int rating = Me()->VovavedavuroRating;
    ASSERT_GT(rating, 0);
    const int money = Stock(EResourceType::MegaCredit), moneyProduction = Production(EResourceType::MegaCredit);
    UI::PresenterBridge::SkipAnimationSetting = [](bool opponent) { return opponent; };
    UI::HUD_PlayerTabResource* steel = tray->GetPlayerTabResource(EResourceType::Steel);
    UI::HUD_PlayerTabResource* titanium = tray->GetPlayerTabResource(EResourceType::Titanium);
    UI::HUD_PlayerTabResource* moneyRow = tray->GetPlayerTabResource(EResourceType::MegaCredit);
    Click("Tab_Player_1/EndTurnButton");
    Confirm();
    const auto counter = [moneyRow]() -> UI::ResourceCounter* {
        engine::Transform* found = moneyRow->GetTransform()->Find("ResourceCounter");
        return found ? found->GetGameObject()->GetComponent<UI::ResourceCounter>() : nullptr;
    };
    UI::HUD_PlayerTab* tab = HUDPage::Current()->PlayerTabs()->GetHudPlayer(1);
    // The banners seen meanwhile: the seat's production is announced by the name its tab shows.
    std::set<std::string> banners;
    const auto banner = [&banners] { banners.insert(HUDPage::Current()->Callout()->CurrentMessage()); };
    ASSERT_TRUE(ui->WaitUntil(
        [&] {
            banner();
            return counter() != nullptr;
        },
        8000))
        << "no counter rose from the money row";
    EXPECT_EQ(counter()->Text->GetText(), "+" + std::to_string(rating));
    EXPECT_FALSE(steel->IsShowingProduction()) << "production showed before the rating was paid";
    // While the rating is paid in, the tab's rating and the money row's brackets are lit and the row says it.
    EXPECT_TRUE(tab->IsRatingHighlighted());
    EXPECT_TRUE(moneyRow->IsBracketHighlighted());
    EXPECT_TRUE(moneyRow->IsShowingRatingPaidIn());
    EXPECT_EQ(moneyRow->m_CurrentVovavedavuroRating->GetText(),
              LocalizationInterface::GetLocalizedText("Board/tray_tr") + " +" + std::to_string(rating));
    EXPECT_FALSE(steel->IsBracketHighlighted());
    SolwendTest::ReviewShot(*ui, "production-rating-paid-in.png");
    ASSERT_TRUE(ui->WaitUntil(
        [&] {
            banner();
            return steel->IsShowingProduction();
        },
        600))
        << "the producing rows never opened";
    SolwendTest::ReviewShot(*ui, "production-rows-open.png");
    EXPECT_EQ(counter(), nullptr) << "the rating's counter stayed";
    EXPECT_FALSE(tab->IsRatingHighlighted()) << "the tab's rating stayed lit after it was paid in";
    EXPECT_FALSE(moneyRow->IsShowingRatingPaidIn());
    EXPECT_TRUE(steel->IsBracketHighlighted() && steel->IsProductionGlowShown()) << "an opened row is not lit";
    EXPECT_FALSE(titanium->IsBracketHighlighted() || titanium->IsProductionGlowShown());
    EXPECT_TRUE(tray->IsCurrentlyDisplayingPlayer(1));
    EXPECT_EQ(moneyRow->Value(), money + rating) << "the rating is paid in before production shows";
    EXPECT_FALSE(titanium->IsShowingProduction()) << "a row without production opened";
    int frames = 0;
    float tallest = 0.f;
    ASSERT_TRUE(ui->WaitUntil(
        [&] {
            ++frames;
            banner();
            tallest = std::max(tallest, steel->Height());
            return !steel->IsShowingProduction() &&
                   !tray->GetPlayerTabResource(EResourceType::Plant)->IsShowingProduction();
        },
        600));
    EXPECT_TRUE(banners.count("Ilse")) << "the production's banner does not name the seat";
    std::string numbered = LocalizationInterface::GetLocalizedText("GameMessage/PlayerTurnBar");
    if (const auto at = numbered.find("{0}"); at != std::string::npos) numbered.replace(at, 3, "1");
    EXPECT_FALSE(banners.count(numbered)) << "the banner names the seat by its number";
    // Open for the opening's length, the rows' random delays apart.
    const float open = steel->m_AnimationDataSet->ShowResourceAnimationLength +
                       steel->m_AnimationDataSet->ResourceQuantityChangePostDelay;
    EXPECT_LE(frames, std::lround(open * 60.f) + 2) << "a seat's production drags on";
    EXPECT_FLOAT_EQ(tallest, steel->m_TargetExpandYPos) << "the producing row closed before it had opened";
    // Its brackets stay lit until it has closed (ARowOpensAndClosesByItsHeightUpwardsOnScreen); by then the next
    // seat's production may have the tray.
    EXPECT_FALSE(steel->IsProductionGlowShown()) << "a closing row keeps its production glow";
    for (EResourceType type :
         {EResourceType::MegaCredit, EResourceType::Steel, EResourceType::Plant, EResourceType::Titanium})
        EXPECT_EQ(tray->GetPlayerTabResource(type)->Value(), Stock(type)) << static_cast<int>(type);
    EXPECT_EQ(Stock(EResourceType::MegaCredit), money + rating + moneyProduction);
}

// A stock change played by an action runs as the row's sequence: the row keeps the old number until the
// sequence writes the new one, then shows what the model holds.
TEST_F(HudGameTest, AnActionsResourceChangeCountsOnTheRowThroughItsSequence)
{
    StartGame(2, 9);
    UI::HUD_PlayerTray* tray = HUDPage::Current()->PlayerTray();
    UI::HUD_PlayerTabResource* steel = tray->GetPlayerTabResource(EResourceType::Steel);
    UI::PresenterBridge::SkipAnimationSetting = [](bool) { return false; };
    const int shown = steel->Value();
    Give(EResourceType::Steel, shown + 3);
    bool done = false;
    HudActionSequence sequence(UI::PresenterBridge::View<IScoreActionView>(), true);
    sequence.AppendResourceChange(1, EResourceType::Steel, 3);
    sequence.Play([&] { done = true; });
    driver->StepSeconds(0.05);
    EXPECT_EQ(steel->Value(), shown + 3) << "the short sequence writes at its start";
    EXPECT_FALSE(done) << "and holds its caller for its wait";
    driver->StepSeconds(0.6);
    EXPECT_FALSE(done) << "the seat's tab shows the change after the row";
    UI::HUD_PlayerTab* tab = HUDPage::Current()->PlayerTabs()->GetHudPlayer(1);
    EXPECT_TRUE(tab->m_ResourcesAnimator->GetActiveSelf());
    EXPECT_EQ(tab->m_TextResourceChange->GetText(), "+3");
    driver->StepSeconds(2.5);
    EXPECT_TRUE(done);
    EXPECT_FALSE(tab->m_ResourcesAnimator->GetActiveSelf());
    EXPECT_EQ(steel->m_CurrentValue->GetText(), std::to_string(Stock(EResourceType::Steel)));
}

// A bought draw in the running game: the tray counts the payment on its money row, then the seat's tab shows
// the money paid, then the kept cards reach the hand on the tray, and only then does the draw end. With
// animations skipped the same draw shows nothing and ends at once.
TEST_F(HudGameTest, ABoughtDrawPaysOnTheTrayAndTheTabThenTheCardsReachTheHand)
{
    StartGame(2, 9);
    HUDPage* hud = HUDPage::Current();
    UI::HUD_PlayerTray* tray = hud->PlayerTray();
    UI::HUD_PlayerTab* tab = hud->PlayerTabs()->GetHudPlayer(1);
    auto* bank = dynamic_cast<PlayerActionBank*>(Me()->PlayerActionBank.get());
    Give(EResourceType::MegaCredit, 40);
    ui->Wait(5);
    ASSERT_TRUE(tray->IsCurrentlyDisplayingPlayer(1));
    const auto buy = [&](std::function<void()> done) {
        auto* draw = Orvo::PoolManager::Acquire<DrawAndSelectCardsPlayerAction>();
        draw->Init(PlayerActionCreationArgs{1, 0, ActionContextOf(Game())}, 2, 2, false, true);
        bank->AddAction(draw, PlayerActionBank::EPlayerActionCategory::SubActions);
        GameActionEventPtr event = draw->GetActionEvent();
        QV_GameModelContext context(*Game());
        const std::vector<int> top = Game()->GetGameData()->PeekActionCards(2, context);
        event->Cards = std::vector<std::int32_t>(top.begin(), top.end());
        event->ChosenCards = event->Cards;
        event->ResourcesToSpend =
            std::vector<ResourceInformation>{{static_cast<int>(EResourceType::MegaCredit), false, -6}};
        draw->HandleGameActionEvent(event, std::move(done));
    };

    UI::PresenterBridge::SkipAnimationSetting = [](bool) { return false; };
    const int money = Stock(EResourceType::MegaCredit);
    const size_t hand = Me()->HandCards.size();
    bool done = false;
    buy([&] { done = true; });
    EXPECT_EQ(Stock(EResourceType::MegaCredit), money - 6);
    ASSERT_EQ(Me()->HandCards.size(), hand + 2);
    EXPECT_FALSE(done) << "the draw ends with its sequence";
    ASSERT_TRUE(ui->WaitUntil([&] { return tab->m_ResourcesAnimator->GetActiveSelf(); }, 300))
        << "the tab never showed the payment";
    EXPECT_EQ(tray->GetPlayerTabResource(EResourceType::MegaCredit)->Value(), money - 6) << "the tray counted first";
    EXPECT_EQ(tab->m_TextResourceChange->GetText(), "-6");
    EXPECT_EQ(tab->m_MoneyResource->QuantityText->GetText(), std::to_string(money - 6));
    EXPECT_FALSE(done);
    ASSERT_TRUE(ui->WaitUntil([&] { return !tab->m_ResourcesAnimator->GetActiveSelf(); }, 600));
    EXPECT_FALSE(done) << "the cards still fly to the hand";
    ASSERT_TRUE(ui->WaitUntil([&] { return done; }, 600));
    EXPECT_NE(tray->m_NumbHandCardTxt->GetText().find(std::to_string(hand + 2)), std::string::npos);

    UI::PresenterBridge::SkipAnimationSetting = [](bool) { return true; };
    bool skipped = false;
    buy([&] { skipped = true; });
    EXPECT_TRUE(skipped) << "skipped animations end the draw at once";
    EXPECT_FALSE(tab->m_ResourcesAnimator->GetActiveSelf());
    EXPECT_EQ(Me()->HandCards.size(), hand + 4);
    ExpectHudShowsModel("after the skipped draw");
}

// While the any-resource conversion asks for its amount, the real tray is in view with its hand button put away;
// the answer gives the hand back and converts what was chosen.
TEST_F(HudGameTest, TheConversionPageAsksWithTheTrayShownAndItsHandPutAway)
{
    StartGame(2, 9);
    HUDPage* hud = HUDPage::Current();
    UI::HUD_PlayerTray* tray = hud->PlayerTray();
    Give(EResourceType::Heat, 5);
    const int money = Stock(EResourceType::MegaCredit);
    hud->ShowHudElement(EHudPageElements::PlayerTray, false);
    ui->Wait(3);
    auto definition = std::make_shared<ConvertResourceAction>();
    definition->m_ResourceToConvert = EResourceType::Heat;
    definition->m_ResourceToReceive = EResourceType::MegaCredit;
    definition->m_Multiplier = 2;
    auto* conversion =
        dynamic_cast<ConvertAnyResourcePlayerAction*>(definition->CreatePlayerAction({1, 5, ActionContextOf(Game())}));
    ASSERT_NE(conversion, nullptr);
    dynamic_cast<PlayerActionBank*>(Me()->PlayerActionBank.get())
        ->AddAction(conversion, PlayerActionBank::EPlayerActionCategory::SubActions);
    ASSERT_TRUE(conversion->CanPlayAction(true));
    bool answered = false;
    ASSERT_TRUE(conversion->AskUserForInput([&] { answered = true; }));
    auto* pages = UI::UIManager::Instance();
    ASSERT_TRUE(ui->WaitUntil([pages] { return pages->IsPageInStack(EPage::ChooseResourceToConvertCardPage); }, 600));
    ui->Wait(3);
    EXPECT_TRUE(hud->IsHudElementShown(EHudPageElements::PlayerTray)) << "the tray is in view while the page asks";
    EXPECT_FALSE(tray->m_HandCardsButton->GetGameObject()->GetActiveSelf()) << "its hand cannot be opened meanwhile";
    auto* page =
        dynamic_cast<UI::ChooseResourceToConvertCardPage*>(pages->GetPage(EPage::ChooseResourceToConvertCardPage));
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->CardPreview(), nullptr) << "the card is drawn big with its conversion control";
    // The control starts at one unit, and its arrows keep the amount between that and the whole stock; it shows the
    // heat.
    UI::ResourceConversionPanel* control = page->CardPreview()->ResourceConversionController();
    ASSERT_NE(control, nullptr);
    const int heat = Stock(EResourceType::Heat);
    EXPECT_EQ(control->CurrentAmount, 1) << "a confirm without the arrows converts one unit, not the whole stock";
    control->DecrementAmount();
    EXPECT_EQ(control->CurrentAmount, 1) << "below one unit";
    EXPECT_FALSE(control->DownAvailable());
    for (int i = 1; i < heat; ++i) Click("ResourceConversion/ResourceConversionController/Conversion_Heat/Up");
    EXPECT_EQ(control->CurrentAmount, heat);
    EXPECT_FALSE(control->UpAvailable());
    EXPECT_TRUE(control->DownAvailable());
    ASSERT_NE(control->m_ResourceImage->sprite, nullptr);
    page->SetAmount(2);
    page->CardPreview()->ConfirmResourceConversion();
    ui->Wait(3);
    EXPECT_TRUE(answered);
    EXPECT_TRUE(tray->m_HandCardsButton->GetGameObject()->GetActiveSelf()) << "the answer gives the hand back";
    EXPECT_EQ(conversion->GetActionEvent()->ResourceInfo->Quantity, -2);
    EXPECT_EQ(Stock(EResourceType::MegaCredit), money) << "nothing is converted before the event is handled";
}

// What a card shown big points at on the HUD: what it would change (two temperature raises are two steps, a
// mining area is steel and titanium production, points per resource count as one), and what an unplayable card
// lacks (a tag requirement, or only the money when everything else holds).
TEST_F(HudGameTest, CardHighlightsPointAtWhatACardWouldChangeOrLacks)
{
    StartGame(2, 9);
    HUDPage* hud = HUDPage::Current();
    UI::HUD_PlayerTray* tray = hud->PlayerTray();
    QV_ProjectCardData card;
    card.CardId = 9001;
    for (int i = 0; i < 2; ++i) {
        auto raise = std::make_shared<IncreaseGlobalParameterAction>();
        raise->GlobalResourceType = EGlobalParameter::TemperatureLevel;
        raise->Value = 1;
        card.Actions.push_back(raise);
    }
    auto mine = std::make_shared<AddTileAction>();
    mine->TileType = EGridTileType::MiningArea;
    card.Actions.push_back(mine);
    auto blue = std::make_shared<DrawCardAction>();
    blue->IsBluePlayerAction = true;
    card.Actions.push_back(blue);
    auto points = std::make_shared<IncreaseVictoryPointEffect>();
    points->VPEffect = ECardVPEffect::ByCardResource;
    points->Value = 3;
    card.VictoryPointEffect = points;
    UI::Cards::CardHighlightController gains(1, card);
    EXPECT_EQ(gains.GlobalParameters().at(EGlobalParameter::TemperatureLevel), 2);
    EXPECT_EQ(gains.ProductionResources().at(EResourceType::Steel), 1);
    EXPECT_EQ(gains.ProductionResources().at(EResourceType::Titanium), 1);
    EXPECT_EQ(gains.NumBlueActions(), 1);
    EXPECT_EQ(gains.NumVP(), 1) << "points per resource count as one, whatever the rate";
    gains.DispatchHighlights(true);
    EXPECT_TRUE(tray->GetPlayerTabResource(EResourceType::Steel)->m_ProductionHighlightGain->GetEnabled());
    EXPECT_TRUE(tray->GetPlayerTabResource(EResourceType::Titanium)->m_ProductionHighlightGain->GetEnabled());
    EXPECT_TRUE(tray->m_CardActionsGain->GetEnabled());
    EXPECT_TRUE(tray->m_VictoryPointsGain->GetEnabled());
    UI::HUD_GlobalParameterBar* temperature = hud->GlobalParameters()->TemperatureBar;
    EXPECT_TRUE(temperature->GainFill->GetGameObject()->GetActiveSelf());
    const float twoSteps = temperature->GainFill->GetRectTransform()->GetSizeDelta().y;
    gains.DispatchHighlights(false);
    EXPECT_FALSE(tray->GetPlayerTabResource(EResourceType::Steel)->m_ProductionHighlightGain->GetEnabled());
    EXPECT_FALSE(tray->m_CardActionsGain->GetEnabled());
    EXPECT_FALSE(temperature->GainFill->GetGameObject()->GetActiveSelf());
    hud->ShowAffectedGlobalParams(EGlobalParameter::TemperatureLevel, true, 1);
    EXPECT_GT(twoSteps, temperature->GainFill->GetRectTransform()->GetSizeDelta().y) << "the preview reaches two steps";
    hud->ShowAffectedGlobalParams(EGlobalParameter::TemperatureLevel, false, 1);

    QV_ProjectCardData needsTags;
    needsTags.CardId = 9002;
    auto tags = std::make_shared<TagRequirement>();
    tags->TagType = ETagType::Jovian;
    tags->Value = 3;
    needsTags.Requirements.push_back(tags);
    UI::Cards::MissingRequirementHighlightController missing(1, needsTags, true, nullptr);
    EXPECT_EQ(missing.NumTags(), 3);
    EXPECT_TRUE(missing.CardTopTabComponent());
    EXPECT_TRUE(missing.Resources().empty());
    missing.DispatchHighlights(true);
    EXPECT_TRUE(tray->m_CardTagsMissingReq->GetEnabled());
    missing.DispatchHighlights(false);
    EXPECT_FALSE(tray->m_CardTagsMissingReq->GetEnabled());
    UI::Cards::CardHighlightController playable(1, needsTags);
    playable.DispatchHighlights(true);
    EXPECT_FALSE(tray->m_CardTagsMissingReq->GetEnabled()) << "a playable card never marks tags";

    QV_ProjectCardData expensive;
    expensive.CardId = 9003;
    UI::Cards::MissingRequirementHighlightController money(1, expensive, false, nullptr);
    EXPECT_FALSE(money.CardTopTabComponent());
    ASSERT_EQ(money.Resources().size(), 1u);
    EXPECT_EQ(money.Resources().at(EResourceType::MegaCredit), -1);
    money.DispatchHighlights(true);
    EXPECT_TRUE(tray->GetPlayerTabResource(EResourceType::MegaCredit)->m_ResourceMissingReq->GetActiveSelf());
    EXPECT_FALSE(tray->GetPlayerTabResource(EResourceType::Steel)->m_ResourceMissingReq->GetActiveSelf());
    money.DispatchHighlights(false);
    EXPECT_FALSE(tray->GetPlayerTabResource(EResourceType::MegaCredit)->m_ResourceMissingReq->GetActiveSelf());

    // The preview of a repeatable action names its card and says its action; an unknown card changes nothing.
    constexpr int Mirror = 181;
    auto* preview = engine::UiFactory::CreateRect("ActionPreview", hud->GetTransform())
                        ->GetGameObject()
                        ->AddComponent<UI::Cards::BlueCardActionPreview>();
    preview->m_TitleText = engine::UiFactory::CreateText(preview->GetTransform(), "", 14);
    preview->m_DescriptionText = engine::UiFactory::CreateText(preview->GetTransform(), "", 12);
    preview->Initialize(1, Mirror);
    const auto* mirror = dynamic_cast<const QV_ProjectCardData*>(Game()->GetGameDataSet()->GetCardById(Mirror));
    ASSERT_NE(mirror, nullptr);
    EXPECT_EQ(preview->m_TitleText->GetText(), mirror->GetLocalizedName(false));
    EXPECT_EQ(preview->m_DescriptionText->GetText(), mirror->GetLocalizedAction());
    EXPECT_FALSE(preview->m_DescriptionText->GetText().empty());
    std::vector<std::string> errors;
    const auto token = engine::Debug::LogMessageReceived().Subscribe(
        [&](const std::string& text, const std::string&, engine::LogType type) {
            if (type == engine::LogType::Error) errors.push_back(text);
        });
    preview->Initialize(1, 99999);
    engine::Debug::LogMessageReceived().Unsubscribe(token);
    EXPECT_EQ(preview->CardId(), Mirror);
    EXPECT_EQ(preview->m_TitleText->GetText(), mirror->GetLocalizedName(false));
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("Invalid card: 99999"), std::string::npos) << errors.back();
}

// A solo game scores no award and its seat claims no milestone: the HUD offers the standard projects alone, the
// pop-up keeps to them whatever tab is asked, and the rules refuse an award however much money the seat holds.
TEST_F(HudGameTest, ASoloGameOffersOnlyTheStandardProjectsAndFundsNoAward)
{
    StartGame(1, 17);
    EXPECT_TRUE(ui->WaitFor("HUDPage/TopBar/TopActionButtons/StandardProjectsButton", 10));
    for (const char* button : {"MilestonesButton", "AwardsButton"})
        EXPECT_EQ(ui->Find(std::string("HUDPage/TopBar/TopActionButtons/") + button), nullptr) << button;
    auto* buttons = UI::HUDPage::Current()->TopActionButtons();
    ASSERT_EQ(buttons->ActionButtons.size(), 1u);
    Click("\"Standard projects\"");
    auto* popup = UI::UIManager::Instance()->GetPage<UI::ActionPopupPage>(EPage::ActionPopup);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(ui->WaitFor("ActionPopup/Window/StandardProjectsTab", 60));
    for (const char* tab : {"MilestonesTab", "AwardsTab"})
        EXPECT_EQ(ui->Find(std::string("ActionPopup/Window/") + tab), nullptr) << tab;
    for (EActionType type : {EActionType::Milestone, EActionType::Award}) {
        popup->ActivatePopup(type);
        EXPECT_EQ(popup->CurrentPanel(), popup->PanelOf(EActionType::StandardProject));
    }
    Give(EResourceType::MegaCredit, 200);
    auto* bank = dynamic_cast<PlayerActionBank*>(Me()->PlayerActionBank.get());
    ASSERT_NE(bank, nullptr);
    int awards = 0;
    for (PlayerAction* action : bank->AvailableActions)
        if (auto* award = dynamic_cast<AwardPlayerAction*>(action)) {
            ++awards;
            EXPECT_FALSE(award->CanPlayAction(true)) << static_cast<int>(award->AwardType());
        }
    EXPECT_GT(awards, 0) << "the bank holds the board's awards";
}

// A solo game's goal is a pop-up in the corner: open at the start with the goal of the game's rules, folded and
// opened again by its header, out of the way while the player cards page is open; the generation counter has no
// tooltip of its own there.
TEST_F(HudGameTest, ASoloGameShowsItsGoalInAPopupThatFoldsAndStepsAsideForTheCardsPage)
{
    StartGame(1, 17);
    ASSERT_TRUE(ui->WaitFor("HUDPage/TopBar/TopActionButtons/StandardProjectsButton", 10));
    UI::HUD_GlobalParameters* parameters = UI::HUDPage::Current()->GlobalParameters();
    UI::HUD_ObjectivePopup* popup = parameters->ObjectivePopup;
    ASSERT_NE(popup, nullptr);
    ui->Wait(2);
    ASSERT_TRUE(popup->GetGameObject()->IsActiveInHierarchy());
    const std::string goal = UI::HudGame::Localized(UI::HUD_ObjectivePopup::GoalKey());
    EXPECT_EQ(popup->txtGoal->GetText(), goal);
    EXPECT_TRUE(goal.starts_with("Goal")) << goal;
    engine::GameObject* shown = popup->m_Toggler->_ui.onLayer.Get();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->IsActiveInHierarchy());
    auto* trigger = parameters->GenerationLevelCounter->GetGameObject()->GetComponent<UI::TooltipTrigger>();
    EXPECT_TRUE(!trigger || !trigger->GetEnabled()) << "the generation counter explains itself in a solo game";

    ASSERT_TRUE(Click("ObjectivePopup/Content/Header"));
    ui->Wait(2);
    EXPECT_FALSE(shown->GetActiveSelf()) << "the header did not fold the goal";
    EXPECT_TRUE(popup->m_HeaderButton->GetGameObject()->IsActiveInHierarchy()) << "a folded goal keeps its header";
    ASSERT_TRUE(Click("ObjectivePopup/Content/Header"));
    ui->Wait(2);
    EXPECT_TRUE(shown->GetActiveSelf()) << "the header did not open the goal again";

    UI::UIManager* pages = UI::UIManager::Instance();
    pages->Push(EPage::ViewPlayerCardsPage, true,
                UI::PlayerCardsPageParameters::Create(Me()->PlayerLocalID, UI::EViewCardsPageMode::ViewPlayerUsedCards,
                                                      Me()->UsedCards, ""));
    ASSERT_TRUE(ui->WaitUntil([pages] { return pages->IsPageInStack(EPage::ViewPlayerCardsPage); }, 60));
    ui->Wait(2);
    EXPECT_FALSE(popup->Content->GetActiveSelf()) << "the goal stays over the cards page";
    pages->Pop(EPage::ViewPlayerCardsPage);
    ASSERT_TRUE(ui->WaitUntil([pages] { return !pages->IsPageInStack(EPage::ViewPlayerCardsPage); }, 60));
    ui->Wait(2);
    EXPECT_TRUE(popup->Content->GetActiveSelf());
}

// A solo game played by the script alone, the card pages answering the human seat: after each step the tray and
// the tab show what the model holds; the standard project takes one heat and gives its production; each end of
// turn ends the generation.
TEST_F(HudGameTest, TheSoloScriptPlaysTheHumansTurnsThroughTheHudAlone)
{
    const char* root = std::getenv("SOLWEND_TEST_ROOT");
    ASSERT_NE(root, nullptr);
    const auto steps = ScriptSteps(fs::path(root) / "tests/main/fixtures/hud_solo_turns.script", dataDir);
    ASSERT_EQ(steps.size(), 7u);
    ASSERT_TRUE(ui->WaitUntil(
        [] { return UI::UIManager::Instance() && UI::UIManager::Instance()->IsPageInStack(EPage::MainMenuPage); },
        900));
    UI::PresenterBridge::SkipAnimationSetting = [](bool) { return true; };
    std::string error;
    ASSERT_TRUE(AppStartup::CreateNewLocalGame(1, 17, error)) << error;
    ASSERT_TRUE(AppStartup::ResumeLatestLocalGame());
    int heat = 0, energyProduction = 0;
    for (const auto& [name, text] : steps) {
        engine::UiScript script;
        ASSERT_TRUE(script.Parse(text)) << name << ": " << script.Error();
        ASSERT_TRUE(script.Run(*ui)) << name << ": " << script.Error();
        if (name == "corporation") continue;
        ExpectHudShowsModel(name);
        if (name == "research") {
            EXPECT_EQ(Me()->Corporation, ECorporationType::Ziduzu);
            EXPECT_TRUE(Me()->PassiveValues->CanPayWithHeat);
            EXPECT_EQ(Game()->GetGameData()->GenerationLevel, 1);
        } else if (name == "log") {
            EXPECT_FALSE(UI::UIManager::Instance()->IsPageInStack(EPage::PlayerLoggerMenu))
                << "the second press closes the log";
        } else if (name == "pass") {
            EXPECT_EQ(Game()->GetGameData()->GenerationLevel, 2) << "a solo end of turn ends the generation";
        } else if (name == "research-2") {
            heat = Stock(EResourceType::Heat);
            energyProduction = Production(EResourceType::Energy);
            ASSERT_GE(heat, 1) << "the heat the payment takes";
        } else if (name == "standard-project-with-heat") {
            EXPECT_EQ(Production(EResourceType::Energy), energyProduction + 1);
            EXPECT_EQ(Stock(EResourceType::Heat), heat - 1);
        } else if (name == "end-turn") {
            EXPECT_EQ(Game()->GetGameData()->GenerationLevel, 3);
        }
    }
}

TEST_F(HudGameTest, CalloutsPauseTheFlowAndResumeOnlyAFlowTheyPaused)
{
    StartGame(2, 9);
    HUDPage* hud = HUDPage::Current();
    GameFlow& flow = *Game()->GetGameFlow();
    ASSERT_FALSE(flow.IsPaused);
    hud->DisplayReshuffleNotification();
    EXPECT_TRUE(flow.IsPaused) << "the reshuffle notice holds the game";
    ASSERT_TRUE(ui->WaitUntil([&] { return !hud->Callout()->HasCallout(); }, 300));
    EXPECT_FALSE(flow.IsPaused) << "and lets it go when it is gone";

    // A flow paused by someone else stays paused after the callout.
    flow.Pause();
    hud->DisplayReshuffleNotification();
    ASSERT_TRUE(ui->WaitUntil([&] { return !hud->Callout()->HasCallout(); }, 300));
    EXPECT_TRUE(flow.IsPaused);
    flow.Resume();
}

TEST_F(HudGameTest, HudElementsExplainThemselvesBesideThemAfterTheDelayOneAtATime)
{
    StartGame(2, 9);
    ui->Wait(60);
    engine::GameObject* panel = ui->Find("HUDPage/TooltipPanel");
    ASSERT_EQ(panel, nullptr) << "no tooltip before the pointer rests on something";
    struct Case {
        std::string Target, Title;
    } cases[] = {
        {"HUDPage/PlayerTray/Resource_Steel", "Steel"},
        {"HUDPage/PlayerTray/Rating", "Terraform rating"},
        {"HUDPage/GlobalParameters/TemperatureBar", "Temperature"},
        {"HUDPage/GlobalParameters/OceanCounter", "Oceans"},
        {"HUDPage/PlayerTabs/Tab_Player_2/Resources", "Credits and hand"},
        {"HUDPage/TopBar/Deck", "Project deck"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(ui->Hover(c.Target)) << ui->LastError();
        ui->Wait(12);
        EXPECT_EQ(ui->Find("HUDPage/TooltipPanel"), nullptr) << c.Target << ": shown before the delay";
        ui->Wait(30);
        panel = ui->Find("HUDPage/TooltipPanel");
        ASSERT_NE(panel, nullptr) << c.Target << ": no tooltip after the delay";
        auto* view = panel->GetComponent<UI::TooltipPanelView>();
        EXPECT_EQ(view->m_Title->GetText(), c.Title) << c.Target;
        EXPECT_FALSE(view->m_Body->GetText().empty()) << c.Target;
        EXPECT_FALSE(view->m_Body->GetText().rfind("Tooltip/", 0) == 0)
            << c.Target << " has no text: " << view->m_Body->GetText();
        const engine::Rect shown = dynamic_cast<engine::RectTransform*>(panel->GetTransform())->GetScreenRect();
        const engine::Rect target =
            dynamic_cast<engine::RectTransform*>(ui->Find(c.Target)->GetTransform())->GetScreenRect();
        EXPECT_FALSE(shown.Overlaps(target)) << c.Target << ": the tooltip covers what it explains";
        UI::TooltipTrigger* current = UI::TooltipTrigger::CurrentlyEnabledTooltip();
        ASSERT_NE(current, nullptr);
        EXPECT_EQ(current->GetGameObject(), ui->Find(c.Target));
    }
    // Leaving the last element closes its tooltip.
    ASSERT_TRUE(ui->Hover("HUDPage/TopBar/TopActionButtons"));
    ui->Wait(2);
    EXPECT_EQ(ui->Find("HUDPage/TooltipPanel"), nullptr);
    EXPECT_EQ(UI::TooltipTrigger::CurrentlyEnabledTooltip(), nullptr);
    // A conversion closes the tooltip of the row it changes, pointer or not.
    ASSERT_TRUE(ui->Hover("HUDPage/PlayerTray/Resource_Plant"));
    ui->Wait(42);
    ASSERT_NE(ui->Find("HUDPage/TooltipPanel"), nullptr);
    HUDPage::Current()->PlayerTray()->OnPlantConversion();
    EXPECT_EQ(ui->Find("HUDPage/TooltipPanel"), nullptr);
}

TEST_F(HudGameTest, APlacementBonusTooltipLightsTheCurrentPlayersTrayWhileItShows)
{
    StartGame(2, 9);
    ASSERT_EQ(Game()->GetCurrentPlayerLocalId(), 1);
    HUDPage* hud = HUDPage::Current();
    UI::HUD_PlayerTray* tray = hud->PlayerTray();
    ASSERT_TRUE(tray->IsCurrentlyDisplayingPlayer(1));
    UI::PanelBonusTileToolTip* panel = UI::PanelBonusTileToolTip::Build(hud->GetTransform());
    panel->GetGameObject()->SetActive(true);
    BonusTileToolTip bonus;
    bonus.AddBonusTileToolTip(static_cast<int>(EAllResourceType::MegaCredit), 2, 1, false, false);
    bonus.AddBonusTileToolTip(static_cast<int>(EAllResourceType::Plant), 1, 1, true, false);
    bonus.AddBonusTileToolTip(static_cast<int>(EAllResourceType::Steel), 1, 2, false, false);
    panel->SetData(bonus);
    UI::HUD_PlayerTabResource* money = tray->GetPlayerTabResource(EResourceType::MegaCredit);
    UI::HUD_PlayerTabResource* plants = tray->GetPlayerTabResource(EResourceType::Plant);
    UI::HUD_PlayerTabResource* steel = tray->GetPlayerTabResource(EResourceType::Steel);
    EXPECT_TRUE(money->m_HighlightGain->GetEnabled());
    EXPECT_FALSE(money->m_ProductionHighlightGain->GetEnabled());
    EXPECT_TRUE(plants->m_ProductionHighlightGain->GetEnabled());
    EXPECT_FALSE(plants->m_HighlightGain->GetEnabled());
    EXPECT_FALSE(steel->m_HighlightGain->GetEnabled()) << "another player's gain stays off this tray";
    // The panel hides: the highlights go with it.
    panel->GetGameObject()->SetActive(false);
    EXPECT_FALSE(money->m_HighlightGain->GetEnabled());
    EXPECT_FALSE(plants->m_ProductionHighlightGain->GetEnabled());
}

TEST_F(HudGameTest, AnOnlinePlayersNameHoldingTagsPrintsAsTypedOnTheirTab)
{
    StartGame(2, 9);
    // The seats as an online game holds them: each with its server record, the other player's name typed by
    // a person.
    const std::string typed = "<b>Al</noparse>";
    for (int id : {1, 2}) {
        QV_Player* seat = Game()->GameInfo->GetPlayerWithLocalId(id);
        ASSERT_NE(seat, nullptr);
        quillory::Player record;
        record.id = id;
        record.name = id == 2 ? typed : std::string("Me");
        seat->SetVyqPlayer(record);
    }
    Game()->GameInfo->IsOnline = true;
    ui->Wait(2);
    engine::Text* label = ui->Find("HUDPage/PlayerTabs/Tab_Player_2/Name")->GetComponent<engine::Text>();
    std::string shown;
    for (const std::string& c : label->GetLaidOutCharacters()) shown += c;
    Game()->GameInfo->IsOnline = false;
    EXPECT_EQ(shown, typed) << label->GetText();
}

TEST_F(HudGameTest, PaymentPanelsReportOnlyToTheirOwnCallbackAndCountTheLeastInThePaidResource)
{
    StartGame(2, 9);
    engine::Transform* parent = HUDPage::Current()->GetTransform();
    auto* controller = UI::CardCostDecreaseController::Build(parent, {EResourceType::Heat}, 0.f, 0.f);
    Give(EResourceType::MegaCredit, 12);
    Give(EResourceType::Heat, 10);
    int first = 0;
    controller->Initialize(20, EResourceType::MegaCredit, {{EResourceType::Heat, 10}}, Me(), 0, [&](int) { ++first; });
    EXPECT_EQ(controller->GetResourceAmount(EResourceType::Heat), 8) << "the heat the money cannot pay is put in";
    EXPECT_EQ(controller->CurrentCost(), 12);
    const int firstCalls = first;
    std::vector<int> second;
    controller->Initialize(20, EResourceType::MegaCredit, {{EResourceType::Heat, 10}}, Me(), 0,
                           [&](int discount) { second.push_back(discount); });
    EXPECT_EQ(first, firstCalls) << "the second payment's set-up reported to the first payment's callback";
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(second.back(), 8);

    // A cost in heat: the floaters needed are counted against the heat stock, not the money.
    auto* floaters = UI::CardCostDecreaseController::Build(parent, {EResourceType::Floater}, 0.f, 40.f);
    Me()->PassiveValues->CanTransformFloatersInHeat = true;
    Me()->m_ResourcesOnCards[1][EResourceType::Floater] = 3;
    Give(EResourceType::MegaCredit, 0);
    Give(EResourceType::Heat, 6);
    floaters->Initialize(8, EResourceType::Heat, {{EResourceType::Floater, 3}}, Me(), 0, nullptr);
    UI::ResourceConversionPanel* panel = floaters->GetResourceConversionPanel(EResourceType::Floater);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->ConversionRate, 2);
    EXPECT_EQ(panel->MinResourceAmount, 1);
    EXPECT_EQ(floaters->CurrentCost(), 6);
}

}  // namespace

namespace {

// The colour chosen on the preferred-colour page reaches the next offline game: the human seat takes it and the
// other seats the rest of the pool in turn; with a random preference the human seat takes the pool's first.
TEST_F(HudGameTest, ANewGameGivesTheHumanSeatThePreferredColour)
{
    WaitForMainMenu();
    Fennick::SaveModule::UserGameData preference;
    preference.RandomColor = false;
    preference.ColorOrderPreference =
        std::vector<Fennick::SaveModule::EPlayerColor>{Fennick::SaveModule::EPlayerColor::Red};
    ASSERT_TRUE(preference.SaveLocal());
    StartGame(3, 9);
    const auto colour = [](int seat) { return Game()->GetGameData()->GetPlayerBoardData(seat)->PlayerColor; };
    EXPECT_EQ(colour(1), EPlayerColor::Red);
    EXPECT_EQ(colour(2), EPlayerColor::Blue);
    EXPECT_EQ(colour(3), EPlayerColor::Green);
    EXPECT_EQ(UI::HudGame::ColorName(1), UI::HudGame::Localized(UI::HudLook::PlayerColorNameKey(EPlayerColor::Red)));
}

TEST_F(HudGameTest, ARandomColourPreferenceDealsThePoolWithTheHumanSeatFirst)
{
    WaitForMainMenu();
    Fennick::SaveModule::UserGameData preference;
    preference.ColorOrderPreference =
        std::vector<Fennick::SaveModule::EPlayerColor>{Fennick::SaveModule::EPlayerColor::Red};
    ASSERT_TRUE(preference.SaveLocal());
    StartGame(3, 9);
    const int human = Game()->GameInfo->GetLocalHumanPlayerLocalId();
    ASSERT_GE(human, 1);
    std::vector<EPlayerColor> others;
    for (int seat = 1; seat <= 3; ++seat)
        if (seat != human) others.push_back(Game()->GetGameData()->GetPlayerBoardData(seat)->PlayerColor);
    EXPECT_EQ(Game()->GetGameData()->GetPlayerBoardData(human)->PlayerColor, EPlayerColor::Blue);
    EXPECT_EQ(others, (std::vector<EPlayerColor>{EPlayerColor::Green, EPlayerColor::Grey}));
}

// The solar phase's parameter is the person's pick on its page: a parameter at its maximum cannot be picked, the
// confirmation waits for a pick, the pick is told and highlighted, and the confirmed one rises while the HUD keeps
// only the parameters and callouts until then.
TEST_F(HudGameTest, TheSolarPhasesParameterIsPickedAndConfirmedOnItsPage)
{
    WaitForMainMenu();
    UI::PresenterBridge::RegisterView<UI::IHumanAgentCardPages>(nullptr);
    auto settings = LocalSeats(1, 3);
    settings.UseDrovia = settings.UseDroviaSolarPhase = true;
    ASSERT_TRUE(ResumeNewLocalGame(settings));
    ASSERT_TRUE(WaitForMyAction());
    // The Drovia bar stands beside the others, below the phase line.
    engine::GameObject* droviaPanel = HUDPage::Current()->GlobalParameters()->PanelDrovia;
    ASSERT_TRUE(droviaPanel->IsActiveInHierarchy());
    EXPECT_FALSE(droviaPanel->GetComponent<engine::RectTransform>()->GetScreenRect().Overlaps(
        HUDPage::Current()->PhaseLine()->GetComponent<engine::RectTransform>()->GetScreenRect()))
        << "the Drovia bar's panel and the phase line overlap";
    // The board stands right of the third column: the place names beside its left edge stay in view.
    const engine::Rect drovia = droviaPanel->GetComponent<engine::RectTransform>()->GetScreenRect();
    ASSERT_TRUE(UI::HexagonalBoard::Current() && UI::HexagonalBoard::Current()->IsBuilt());
    int names = 0;
    for (const auto& [id, tile] : UI::HexagonalBoard::Current()->Grid()) {
        if (!tile->LocationText()) continue;
        ++names;
        const auto* label = dynamic_cast<engine::RectTransform*>(tile->LocationText()->GetTransform()->GetParent());
        EXPECT_FALSE(label->GetScreenRect().Overlaps(drovia)) << id << ": the Drovia column covers its name";
    }
    EXPECT_GT(names, 0);
    UI::CardPagesPresenter::Register();
    QV_GlobalParameterGameData* temperature =
        Game()->GetGameData()->GetGlobalParameterData(EGlobalParameter::TemperatureLevel);
    temperature->Value = temperature->MaxValue;
    QV_GlobalParameterGameData* oxygen = Game()->GetGameData()->GetGlobalParameterData(EGlobalParameter::OxygenLevel);
    const int oxygenBefore = oxygen->Value;
    std::vector<int> picks, confirmed;
    auto& clicked = UI::GlobalParameterSelectionPage::OnGlobalParameterIsClicked();
    auto& selected = UI::GlobalParameterSelectionPage::OnGlobalParameterHasSelected();
    const engine::EventToken pickToken = clicked.Subscribe([&](int parameter) { picks.push_back(parameter); });
    const engine::EventToken confirmToken = selected.Subscribe([&](int parameter) { confirmed.push_back(parameter); });

    Click("Tab_Player_1/EndTurnButton");
    if (ui->WaitFor("YesButton", 30)) Click("YesButton");
    UI::UIManager* pages = UI::UIManager::Instance();
    ASSERT_TRUE(ui->WaitUntil([pages] { return pages->IsPageInStack(EPage::GlobalParameterSelection); }, 3000))
        << "the choice was not asked";
    auto* page = pages->GetPage<UI::GlobalParameterSelectionPage>(EPage::GlobalParameterSelection);
    HUDPage* hud = HUDPage::Current();
    EXPECT_TRUE(hud->IsHudElementShown(EHudPageElements::GlobalParameters));
    EXPECT_FALSE(hud->IsHudElementShown(EHudPageElements::PlayerTray));
    const int temperatureId = static_cast<int>(EGlobalParameter::TemperatureLevel),
              oxygenId = static_cast<int>(EGlobalParameter::OxygenLevel);
    EXPECT_FALSE(page->ParameterButton(temperatureId)->IsInteractable()) << "the temperature is at its maximum";
    EXPECT_TRUE(page->ParameterButton(oxygenId)->IsInteractable());
    EXPECT_FALSE(page->ConfirmButton()->IsInteractable()) << "nothing is picked yet";

    ASSERT_TRUE(Click("Parameter_OxygenLevel"));
    EXPECT_EQ(picks, std::vector<int>{oxygenId});
    EXPECT_TRUE(page->IsHighlighted(oxygenId));
    EXPECT_FALSE(page->IsHighlighted(static_cast<int>(EGlobalParameter::OceanLevel)));
    EXPECT_TRUE(page->ConfirmButton()->IsInteractable());
    EXPECT_TRUE(confirmed.empty());
    page->OnBackButtonClick();
    EXPECT_TRUE(pages->IsPageInStack(EPage::GlobalParameterSelection)) << "the back key leaves the choice open";
    ASSERT_TRUE(Click("GlobalParameterSelection/Window/ConfirmButton"));
    EXPECT_EQ(confirmed, std::vector<int>{oxygenId});
    EXPECT_TRUE(page->IsDone);
    ASSERT_TRUE(ui->WaitUntil([pages] { return !pages->IsPageInStack(EPage::GlobalParameterSelection); }, 120));
    ASSERT_TRUE(ui->WaitUntil([&] { return oxygen->Value > oxygenBefore; }, 1200))
        << "the confirmed parameter did not rise";
    clicked.Unsubscribe(pickToken);
    selected.Unsubscribe(confirmToken);
}

}  // namespace
