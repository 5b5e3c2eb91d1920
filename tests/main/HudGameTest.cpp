// The HUD of a real running game, driven as a player would: a new local game is started from a seed in the
// real program's scenes, drawn offscreen, and the human seat's turns are played by clicks on the HUD alone (a
// standard project paid partly with heat, a milestone claim, an award funding, a plant conversion, the end of
// a turn). After each step the tray and the tabs must show what the rules model holds.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "actions/PlaceTilePlayerAction.h"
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
#include "engine/ui/Tween.h"
#include "engine/ui/UiSystem.h"
#include "flow/GameFlow.h"
#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "flow/QV_Player.h"
#include "flow/RequestStates.h"
#include "foundation/FoundationTypes.h"
#include "foundation/ThreadManager.h"
#include "main/LocalGameLauncher.h"
#include "main/Startup.h"
#include "model/AchievementHandler.h"
#include "model/QV_GameData.h"
#include "model/QV_PlayerResourceDataBank.h"
#include "saves/SaveManager.h"
#include "ui/common/GenericPopup.h"
#include "ui/common/HumanAgentPages.h"
#include "ui/common/PresenterBridge.h"
#include "ui/common/UIManager.h"
#include "ui/hud/HUDPage.h"
#include "ui/common/HudGame.h"
#include "ui/hud/HUD_PlayerLogger.h"
#include "ui/common/CardCostDecreaseController.h"
#include "ui/common/HudLook.h"
#include "ui/common/kit/PanelBonusTileToolTip.h"
#include "ui/common/kit/TooltipPanelView.h"
#include "ui/common/kit/TooltipTrigger.h"

namespace {
namespace fs = std::filesystem;
using UI::HUDPage;

class HudGameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dataDir = fs::temp_directory_path() / ("solwend-hud-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
        ::setenv("SOLWEND_DATA_DIR", dataDir.c_str(), 1);
        Fennick::SaveModule::SaveManager::ForgetHeldFiles();
        engine::Input::Reset();
        Orvo::ThreadManager::Initialize();
        driver = std::make_unique<engine::HeadlessDriver>();
        // The presentation installs the input and interface systems.
        ASSERT_TRUE(engine::StartOffscreenPresentation(1280, 720));
        engine::AudioController::Initialize(std::make_unique<engine::NullAudioDevice>());
        Orvo::RegisterFoundationTypes();
        UI::GenericPopup::ClearQueue();
        AppStartup::RegisterAll();
        engine::SceneManager::RegisterScene("Boot", AppStartup::BuildBootScene);
        engine::SceneManager::LoadScene("Boot");
        ui = std::make_unique<engine::UiDriver>([this] { driver->Step(); });
    }
    void TearDown() override
    {
        // The game's state machine leaves the static phase events before the next test's game starts.
        if (QV_Game* game = Game(); game && game->GameFlow) game->GameFlow->Stop();
        ui.reset();
        UI::PresenterBridge::Uninstall();
        engine::TweenManager::KillAll();
        engine::Display::Close();
        driver.reset();
        engine::AudioController::Shutdown();
        engine::Input::Reset();
        Fennick::SaveModule::SaveManager::ForgetHeldFiles();
        ::unsetenv("SOLWEND_DATA_DIR");
        if (!std::getenv("SOLWEND_KEEP_TEST_DATA")) fs::remove_all(dataDir);
    }

    // From the boot scene to the HUD of a new game on the human seat's first action request.
    void StartGame(int seats, int seed)
    {
        ASSERT_TRUE(ui->WaitUntil([] {
            UI::UIManager* pages = UI::UIManager::Instance();
            return pages && pages->IsPageInStack(EPage::MainMenuPage);
        }, 900));
        // Feedback sequences end at once so the test steps quickly; callouts still show.
        UI::PresenterBridge::SkipAnimationSetting = [](bool) { return true; };
        // The set-up choices are the card pages' share (their own test); here the seat's AI makes them.
        UI::PresenterBridge::RegisterView<UI::IHumanAgentCardPages>(nullptr);
        std::string error;
        ASSERT_TRUE(AppStartup::CreateNewLocalGame(seats, seed, error)) << error;
        ASSERT_TRUE(AppStartup::ResumeLatestLocalGame());
        ASSERT_TRUE(WaitForMyAction()) << "the human seat was never asked for an action";
    }
    static QV_Game* Game() { return GameManager::Instance() ? GameManager::Instance()->Game() : nullptr; }
    static QV_PlayerBoardData* Me() { return Game() ? Game()->GameData->GetPlayerBoardData(1) : nullptr; }
    static QV_Player* MySeat() { return Game() ? Game()->GameInfo->GetPlayerWithLocalId(1) : nullptr; }
    // The human's end-turn button shows while the seat is asked for an action and the flow waits on it.
    static bool MyActionAsked()
    {
        HUDPage* hud = HUDPage::Current();
        QV_Player* me = MySeat();
        UI::HUD_PlayerTab* tab = hud && hud->PlayerTabs() ? hud->PlayerTabs()->GetHudPlayer(1) : nullptr;
        return tab && me && tab->EndTurnPanel()->IsEnabled() && hud->HasFunctionalitiesEnabled() &&
               Game()->GetCurrentPlayerLocalId() == 1 && me->NbActionsLeft() > 0 && !Game()->GameFlow->IsPaused;
    }
    bool WaitForMyAction(int frames = 5000) { return ui->WaitUntil(MyActionAsked, frames); }
    bool Click(const std::string& target)
    {
        const bool done = ui->WaitFor(target, 240) && ui->Click(target);
        EXPECT_TRUE(done) << target << ": " << ui->LastError();
        ui->Wait(3);
        return done;
    }
    // Answers a confirmation pop-up with Yes.
    void Confirm() { Click("YesButton"); }
    // The test's own set-up of the seat's stock (as a card or a cheat would give it).
    static void Give(EResourceType type, int quantity)
    {
        (*Me()->ResourceBank)[type]->SetQuantityValue(quantity, true);
        if (auto* bank = dynamic_cast<PlayerActionBank*>(Me()->PlayerActionBank.get())) bank->ResetAllActionCachedValues();
    }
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
            EXPECT_EQ(row->m_CurrentValue->GetText(), std::to_string(data->Quantity())) << step << " stock " << static_cast<int>(row->ResourceType());
            EXPECT_EQ(row->m_ProductionValue->GetText(), std::to_string(data->ProductionQuantity)) << step << " production";
        }
        EXPECT_EQ(hud->PlayerTray()->m_VovavedavuroRatingText->GetText().find(std::to_string(shown->VovavedavuroRating)) != std::string::npos, true)
            << step << " rating " << hud->PlayerTray()->m_VovavedavuroRatingText->GetText();
        EXPECT_NE(hud->PlayerTray()->m_NumbHandCardTxt->GetText().find(std::to_string(shown->HandCards.size())), std::string::npos) << step;
        for (const auto& [id, tab] : hud->PlayerTabs()->PlayerTabs()) {
            QV_PlayerBoardData* board = Game()->GameData->GetPlayerBoardData(id);
            if (!board) continue;
            const std::string money = UI::HudLook::ResourceGlyph(EResourceType::MegaCredit) + " " +
                                      std::to_string(board->ResourceBank->MegaCredits()->Quantity()) + " ";
            EXPECT_NE(tab->m_ResourcesText->GetText().find(money), std::string::npos) << step << " tab " << id << ": " << tab->m_ResourcesText->GetText();
            EXPECT_NE(tab->m_VovavedavuroRatingText->GetText().find(std::to_string(board->VovavedavuroRating)), std::string::npos) << step;
        }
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
        ASSERT_TRUE(ui->WaitUntil([&] { return Production(EResourceType::Energy) == energy + 1; }, 600)) << "no power plant built";
        EXPECT_EQ(Stock(EResourceType::Heat), 10 - heat);
        ExpectHudShowsModel("standard project");
    }

    fs::path dataDir;
    std::unique_ptr<engine::HeadlessDriver> driver;
    std::unique_ptr<engine::UiDriver> ui;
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
    while (Me()->HandCards.size() < 15 && !Game()->GameData->ActionCardsDeck.empty()) {
        Me()->HandCards.push_back(Game()->GameData->ActionCardsDeck.back());
        Game()->GameData->ActionCardsDeck.pop_back();
    }
    Give(EResourceType::MegaCredit, 40);
    ui->Wait(5);
    Click("\"Milestones\"");
    Click("Milestone_Planner/UseButton");
    Click("Milestone_Planner/UseButton");
    Confirm();
    ASSERT_TRUE(ui->WaitUntil([] { return Game()->GameData->MilestonesData->IsAchievementPurchased(EMilestoneType::Planner); }, 600));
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
    ASSERT_TRUE(ui->WaitUntil([] { return Game()->GameData->AwardsData->IsAchievementPurchased(EAwardType::Landlord); }, 600));
    ExpectHudShowsModel("award");
    EXPECT_EQ(hud->TopActionButtons()->PurchasedAwardAchievements->ShownCount(), 1);
    if (UI::UIManager::Instance()->IsPageInStack(EPage::ActionPopup)) Click("ActionPopup/Window/CloseButton");

    const int oxygen = Game()->GameData->OxygenLevel->Value;
    Give(EResourceType::Plant, 9);
    ui->Wait(5);
    // The greenery's place is a board tap (the board's view): the test taps the first legal cell.
    PlaceTilePlayerAction* placement = nullptr;
    const auto token = PlaceTilePlayerAction::OnBeginAskForTilePlacement().Subscribe([&](PlaceTilePlayerAction* action) { placement = action; });
    Click("HUDPage/PlayerTray/PlantConversion");
    // A second press during the lock sends no second request: one confirmation only.
    hud->PlayerTray()->OnPlantConversion();
    EXPECT_EQ(UI::GenericPopup::QueuedCount(), 0u);
    Confirm();
    ASSERT_TRUE(ui->WaitUntil([&] { return placement != nullptr; }, 600)) << "no placement asked";
    PlaceTilePlayerAction::OnBeginAskForTilePlacement().Unsubscribe(token);
    EXPECT_TRUE(hud->CheckGameStateToggle()->IsCheckGameStateToggleActive()) << "the toggle shows during a placement";
    const std::vector<int> cells = placement->HighlightAllAvailableTilesForPlacement();
    ASSERT_FALSE(cells.empty());
    TilePlacementServices::OnTouchUpTrigger().Raise(TileTouchData{false, false, false, cells.front()});
    ASSERT_TRUE(ui->WaitUntil([&] { return Game()->GameData->OxygenLevel->Value > oxygen; }, 900)) << "no greenery";
    ExpectHudShowsModel("plant conversion");
    EXPECT_EQ(hud->GlobalParameters()->OxygenBar->TargetLevel(), Game()->GameData->OxygenLevel->Value);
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
        return Seen{player, hud->DisplayedPlayerLocalId, seat ? seat->NbActionsLeft() : -9,
                    tab && tab->m_StatusText->GetGameObject()->GetActiveSelf() ? tab->m_StatusText->GetText() : std::string()};
    };
    // Subscribed after the HUD: it sees the HUD as each request left it.
    std::vector<Seen> requests;
    const auto token = RequestInputState<GameActionEvent>::InputRequested().Subscribe(
        [&](const InputRequestedArgs& args) { requests.push_back(look(args.PlayerID)); });
    Click("Tab_Player_1/EndTurnButton");
    if (UI::UIManager::Instance()->IsPageInStack(EPage::GenericPopup)) Confirm();
    // The first frame of each AI turn of the action phase, as a player sees it.
    std::vector<Seen> turnStarts;
    int last = 1, frames = 0, strayFrames = 0;
    const bool back = ui->WaitUntil([&] {
        const int current = Game()->GetCurrentPlayerLocalId();
        if (current != 1 && UI::HudGame::Phase() == EPhase::Action) {
            ++frames;
            const Seen now = look(current);
            if (now.tray != current) ++strayFrames;
            if (current != last) turnStarts.push_back(now);
        }
        last = current;
        return MyActionAsked();
    }, 5000);
    RequestInputState<GameActionEvent>::InputRequested().Unsubscribe(token);
    ASSERT_TRUE(back) << "the turn never came back";
    EXPECT_GT(frames, 0);
    EXPECT_EQ(strayFrames, 0) << "frames of an AI turn whose tray showed another seat";
    ASSERT_GE(turnStarts.size(), 2u) << "both AI seats played";
    for (const Seen& s : turnStarts) EXPECT_EQ(s.status, UI::HUD_PlayerTab::GetTabActionText(2, 2)) << "seat " << s.player;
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

TEST_F(HudGameTest, CalloutsPauseTheFlowAndResumeOnlyAFlowTheyPaused)
{
    StartGame(2, 9);
    HUDPage* hud = HUDPage::Current();
    GameFlow& flow = *Game()->GameFlow;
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
        EXPECT_FALSE(view->m_Body->GetText().rfind("Tooltip/", 0) == 0) << c.Target << " has no text: " << view->m_Body->GetText();
        const engine::Rect shown = dynamic_cast<engine::RectTransform*>(panel->GetTransform())->GetScreenRect();
        const engine::Rect target = dynamic_cast<engine::RectTransform*>(ui->Find(c.Target)->GetTransform())->GetScreenRect();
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
    controller->Initialize(20, EResourceType::MegaCredit, {{EResourceType::Heat, 10}}, Me(), 0, [&](int discount) { second.push_back(discount); });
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
