// The Hestrel board of a real running game with the Hestrel expansion, driven by clicks: a trade started from the
// seat's ready fleet, paid on the payment page, and a Hestrel built on a tile's track through the standard project.
// Each completes its action once; the fleet tile and the payment page show the same discounted costs.
#include <gtest/gtest.h>

#include "tests/main/RunningGameFixture.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "actions/HestrelTradeCosts.h"
#include "actions/BlueCardPlayerAction.h"
#include "actions/HestrelsUtils.h"
#include "actions/TradeWithHestrelPlayerAction.h"
#include "foundation/PoolManager.h"
#include "model/QV_CardAction.h"
#include "actions/PlayerActionBank.h"
#include "engine/audio/AudioController.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/render/Startup.h"
#include "engine/render/UiDriver.h"
#include "engine/ui/Tween.h"
#include "extras/tutorial/QV_Tutorial.h"
#include "extras/tutorial/TutorialContent.h"
#include "flow/GameFlow.h"
#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "flow/QV_Player.h"
#include "foundation/FoundationTypes.h"
#include "foundation/ThreadManager.h"
#include "main/LocalGameLauncher.h"
#include "main/Startup.h"
#include "model/QV_GameData.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_HestrelsTilesGameData.h"
#include "model/QV_PassiveValues.h"
#include "model/QV_PlayerResourceDataBank.h"
#include "saves/LocalGameSave.h"
#include "ui/common/kit/UIDataSets.h"
#include "saves/SaveManager.h"
#include "ui/board/hestrels/HestrelsBoardPage.h"
#include "ui/board/hestrels/HestrelsBoardPresenter.h"
#include "ui/board/hestrels/HestrelWidgets.h"
#include "ui/common/IntAnimatedText.h"
#include "ui/board/hestrels/TradePaymentPage.h"
#include "ui/board/hestrels/ZoomedHestrelsPage.h"
#include "ui/cards/CardPagesPresenter.h"
#include "ui/cards/CorporationSelectionPopup.h"
#include "ui/hud/HUD_PlayerTray.h"
#include "ui/common/HestrelTileView.h"
#include "ui/common/CardCostDecreaseController.h"
#include "ui/common/GenericPopup.h"
#include "ui/common/PresenterBridge.h"
#include "ui/hud/HUD_CheckGameStateToggle.h"
#include "ui/common/TutorialCardRules.h"
#include "ui/common/UIManager.h"
#include "ui/hud/HUDPage.h"
#include "ui/hud/HUD_EndTurnPanel.h"
#include "ui/hud/HUD_PlayerTab.h"
#include "ui/hud/HUD_PlayerTabs.h"

namespace {
namespace fs = std::filesystem;

class HestrelBoardTest : public RunningGameFixture {
protected:
    HestrelBoardTest() : RunningGameFixture("solwend-hestrel") {}

    // A new local game with the Hestrel tiles, seat 1 played here.
    void StartHestrelGame(int seats, int seed)
    {
        WaitForMainMenu();
        auto settings = LocalSeats(seats, seed);
        settings.UseHestrels = true;
        ASSERT_TRUE(ResumeNewLocalGame(settings));
        ASSERT_TRUE(WaitForMyAction()) << "the human seat was never asked for an action";
        ASSERT_TRUE(Game()->GetGameData()->HestrelsTiles && Game()->GetGameData()->HestrelsTiles->Count() > 0);
    }
    static int Stock(EResourceType type) { return (*Me()->ResourceBank)[type]->Quantity(); }
    static UI::HestrelsBoardPage* Board()
    {
        return dynamic_cast<UI::HestrelsBoardPage*>(UI::UIManager::Instance()->GetPage(EPage::HestrelsBoard));
    }
    static bool BoardShown() { return UI::UIManager::Instance()->IsPageInStack(EPage::HestrelsBoard); }
    // Steps frames until the condition holds, answering a confirmation on the way.
    bool AnswerYesUntil(const std::function<bool()>& condition, int frames = 600)
    {
        for (int i = 0; i < frames; ++i) {
            if (condition()) return true;
            if (ui->Find("YesButton")) ui->Click("YesButton");
            ui->Wait(1);
        }
        return condition();
    }
    // The first tile widget whose button the mode lets the seat use.
    static UI::HestrelTileUI* FirstUsable()
    {
        for (UI::HestrelTileUI* tile : Board()->Tiles())
            if (tile->IsUsable()) return tile;
        return nullptr;
    }
};

// A solo game with the Hestrel tiles, whose set-up the seat makes on the pages: the corporation, then the tiles.
class HestrelSetUpTest : public HestrelBoardTest {
protected:
    void StartSoloHestrelGame(int seed)
    {
        // The set-up pages answer for the human seat.
        UI::CardPagesPresenter::Register();
        WaitForMainMenu();
        auto settings = LocalSeats(1, seed);
        settings.UseHestrels = true;
        settings.Variant = EGameVariant::SoloMode;
        ASSERT_TRUE(ResumeNewLocalGame(settings));
    }
    static bool IsOpen(EPage page) { return UI::UIManager::Instance()->IsPageInStack(page); }
    // Picks an offered corporation other than the beginner one and the one given.
    void PickCorporation(ECorporationType other = ECorporationType::None)
    {
        ASSERT_TRUE(ui->WaitUntil([] { return IsOpen(EPage::CorporationSelectionPopup); }, 3000))
            << "no corporation choice";
        auto* popup = dynamic_cast<UI::CorporationSelectionPopup*>(
            UI::UIManager::Instance()->GetPage(EPage::CorporationSelectionPopup));
        ASSERT_NE(popup, nullptr);
        ui->Wait(10);
        ECorporationType chosen = ECorporationType::None;
        for (ECorporationType type : popup->Offer())
            if (type != ECorporationType::Beginner && type != other) chosen = type;
        ASSERT_NE(chosen, ECorporationType::None);
        Click("Card_" + std::to_string(QV_CorporationDataSet::GetCardID(chosen)) + "/SelectButton");
        if (ui->WaitFor("YesButton", 20)) Click("YesButton");
    }
    bool WaitForTileChoice()
    {
        return ui->WaitUntil(
            [] { return BoardShown() && Board()->Shown().BoardMode == UI::EHestrelsBoardMode::SelectNewHestrels; },
            3000);
    }
    static std::vector<EHestrelType> InGame()
    {
        std::vector<EHestrelType> types;
        if (Game()->GetGameData()->HestrelsTiles)
            for (const auto& tile : *Game()->GetGameData()->HestrelsTiles) types.push_back(tile->HestrelTileType());
        std::sort(types.begin(), types.end());
        return types;
    }
};

TEST_F(HestrelSetUpTest, TheSeatPicksItsTilesOnTheBoardAndBackReturnsToTheCorporation)
{
    StartSoloHestrelGame(4);
    PickCorporation();
    ASSERT_TRUE(WaitForTileChoice()) << "the set-up tiles were not asked on the board";
    EXPECT_FALSE(Board()->Shown().IsZozuzu);
    EXPECT_FALSE(Board()->m_CloseButton->GetGameObject()->GetActiveSelf()) << "the set-up choice cannot be closed";
    ASSERT_TRUE(Board()->m_PanelBackSelectionPage->IsActiveInHierarchy());
    EXPECT_EQ(Board()->m_textBackSelectionPage->GetText(), UI::HestrelWidgets::Text("Board/CorporationChange"));
    EXPECT_TRUE(InGame().empty());
    const ECorporationType first = Me()->Corporation;

    // Back: the corporation is asked again, and its choice brings the tiles back.
    Click("HestrelsBoard/Window/BackSelectionPanel/BackToSelectionButton");
    ASSERT_TRUE(ui->WaitUntil([] { return IsOpen(EPage::CorporationSelectionPopup); }, 600))
        << "back did not return to the corporation";
    EXPECT_FALSE(BoardShown());
    EXPECT_EQ(Me()->Corporation, ECorporationType::None);
    PickCorporation(first);
    ASSERT_TRUE(WaitForTileChoice());

    const int amount = Board()->Shown().AmountTilesToSelect;
    const std::vector<UI::HestrelTileUI*> tiles = Board()->Tiles();
    ASSERT_GE(amount, 2);
    ASSERT_GT(static_cast<int>(tiles.size()), amount) << "the choice offers more tiles than it takes";
    EXPECT_FALSE(Board()->m_ConfirmButton->GetInteractable());
    for (const UI::HestrelTileUI* tile : tiles) {
        EXPECT_FALSE(tile->m_Income->GetText().empty()) << "a candidate tells what a trade gives";
        // What building on it gives shows on the enlarged tile, a tile placed included.
        const QV_HestrelsTileData* definition = HestrelsUtils::GetDefinition(Game()->ActionContext(), tile->Type());
        ASSERT_NE(definition, nullptr);
        UI::HestrelTileView::Gain gain;
        for (const auto& reward : definition->HestrelCreationBonuses())
            EXPECT_TRUE(UI::HestrelTileView::Describe(reward.get(), gain) && !gain.Icon.empty())
                << tile->GetGameObject()->GetName();
    }
    // The last tiles offered, never the first.
    std::vector<EHestrelType> picked;
    for (int i = 0; i < amount; ++i) {
        UI::HestrelTileUI* tile = tiles[tiles.size() - 1 - static_cast<std::size_t>(i)];
        picked.push_back(tile->Type());
        Click(tile->GetGameObject()->GetName() + "/UseButton");
        EXPECT_TRUE(tile->IsSelected());
        EXPECT_EQ(tile->UseButton->GetGameObject()->GetComponentInChildren<engine::Text>()->GetText(),
                  UI::HestrelWidgets::Text("Hestrels/Deselect"));
    }
    EXPECT_FALSE(tiles.front()->UseButton->GetInteractable()) << "a full pick takes no further tile";
    ASSERT_TRUE(Board()->m_ConfirmButton->GetInteractable());
    ui->Wait(10);
    ui->Screenshot((dataDir / "hestrel-setup-choice.png").string());
    Click("HestrelsBoard/Window/ConfirmButton");

    // No confirmation during the set-up: the game holds the tiles picked, and the board has gone.
    ASSERT_TRUE(ui->WaitUntil([] { return !InGame().empty(); }, 900)) << "the tiles never came into play";
    std::sort(picked.begin(), picked.end());
    EXPECT_EQ(InGame(), picked);
    EXPECT_TRUE(ui->WaitUntil([] { return !BoardShown(); }, 120));
    EXPECT_TRUE(ui->WaitUntil([] { return IsOpen(EPage::CardSelectionPage); }, 900))
        << "the set-up went on to the research";
}

// Stepping back from the research to the tile choice (which takes the tiles out of the game) shows the pick made
// before selected; confirmed again, the game holds the same tiles.
TEST_F(HestrelSetUpTest, SteppingBackFromTheResearchShowsTheTilesPickedBeforeSelected)
{
    StartSoloHestrelGame(4);
    PickCorporation();
    ASSERT_TRUE(WaitForTileChoice());
    const int amount = Board()->Shown().AmountTilesToSelect;
    const std::vector<EHestrelType> offered = Board()->Shown().HestrelsToDisplay;
    std::vector<EHestrelType> picked;
    for (int i = 0; i < amount; ++i) {
        UI::HestrelTileUI* tile = Board()->Tiles()[Board()->Tiles().size() - 1 - static_cast<std::size_t>(i)];
        picked.push_back(tile->Type());
        Click(tile->GetGameObject()->GetName() + "/UseButton");
    }
    Click("HestrelsBoard/Window/ConfirmButton");
    ASSERT_TRUE(ui->WaitUntil([] { return IsOpen(EPage::CardSelectionPage) && !BoardShown(); }, 900))
        << "the set-up did not go on to the research";
    std::sort(picked.begin(), picked.end());
    ASSERT_EQ(InGame(), picked);

    ui->Wait(5);
    Click("CardSelectionPage/Window/Bottom/BackToSelectionButton");
    ASSERT_TRUE(WaitForTileChoice()) << "back from the research did not return to the tiles";
    ui->Wait(3);
    EXPECT_TRUE(InGame().empty()) << "the step back takes the tiles out of the game";
    ASSERT_EQ(Board()->Shown().HestrelsToDisplay, offered) << "the same choice is offered again";
    std::vector<EHestrelType> selected = Board()->SelectedHestrelType();
    std::sort(selected.begin(), selected.end());
    EXPECT_EQ(selected, picked) << "the pick made before shows selected";
    for (const UI::HestrelTileUI* tile : Board()->Tiles()) {
        const bool was = std::find(picked.begin(), picked.end(), tile->Type()) != picked.end();
        EXPECT_EQ(tile->IsSelected(), was) << tile->GetGameObject()->GetName();
        if (!was) {
            EXPECT_FALSE(tile->UseButton->GetInteractable()) << "the pick is full";
        }
    }
    ASSERT_TRUE(Board()->m_ConfirmButton->GetInteractable());
    Click("HestrelsBoard/Window/ConfirmButton");
    ASSERT_TRUE(ui->WaitUntil([] { return !InGame().empty(); }, 900));
    EXPECT_EQ(InGame(), picked);
}

// The pick remembered for a step back belongs to its game: a new game with the same seed (same seat, same offer)
// shows its choice with nothing selected, even when it is made where the game left was.
TEST_F(HestrelSetUpTest, ANewGameOfTheSameSeedShowsItsTileChoiceWithNothingSelected)
{
    StartSoloHestrelGame(4);
    PickCorporation();
    ASSERT_TRUE(WaitForTileChoice());
    const std::vector<EHestrelType> offered = Board()->Shown().HestrelsToDisplay;
    for (int i = 0; i < Board()->Shown().AmountTilesToSelect; ++i)
        Click(Board()->Tiles()[static_cast<std::size_t>(i)]->GetGameObject()->GetName() + "/UseButton");
    Click("HestrelsBoard/Window/ConfirmButton");
    ASSERT_TRUE(ui->WaitUntil([] { return IsOpen(EPage::CardSelectionPage) && !BoardShown(); }, 900));
    const void* left = Game();
    Game()->QuitGame(false, static_cast<int>(EPage::MainMenuPage), nullptr);
    ASSERT_TRUE(ui->WaitUntil([] { return Game() == nullptr; }, 600));

    StartSoloHestrelGame(4);
    PickCorporation();
    ASSERT_TRUE(WaitForTileChoice());
    ui->Wait(3);
    ASSERT_EQ(Board()->Shown().HestrelsToDisplay, offered) << "the same seed offers the same tiles";
    EXPECT_TRUE(Board()->SelectedHestrelType().empty())
        << "the game at " << (left == Game() ? "the same" : "another") << " address shows the pick of the game left";
    for (const UI::HestrelTileUI* tile : Board()->Tiles()) EXPECT_FALSE(tile->IsSelected());
    EXPECT_FALSE(Board()->m_ConfirmButton->GetInteractable());
}

// While the board shows, the tray's hand and page buttons are off and the inspection toggle hides on a board that
// only shows; both come back as they were when it closes.
TEST_F(HestrelBoardTest, TheBoardTurnsTheTrayAndTheInspectionToggleOffWhileItShows)
{
    StartHestrelGame(3, 11);
    UI::HUDPage* hud = UI::HUDPage::Current();
    UI::HUD_PlayerTray* tray = hud->PlayerTray();
    UI::HUD_CheckGameStateToggle* toggle = hud->CheckGameStateToggle();
    engine::Button* played = nullptr;
    for (const UI::HUD_TogglePopupButton* button : tray->m_TogglePopupButtons)
        if (button->PageType == EPage::CardActionsPopup) played = button->OpenButton;
    ASSERT_NE(played, nullptr);
    // A page of the played cards shows the toggle.
    Click("HUDPage/PlayerTray/CardActions");
    ASSERT_TRUE(ui->WaitUntil([] { return UI::UIManager::Instance()->IsPageInStack(EPage::CardActionsPopup); }, 120));
    ASSERT_TRUE(toggle->IsCheckGameStateToggleActive());
    auto* boards = UI::PresenterBridge::View<IHestrelsBoardPage>();
    ASSERT_NE(boards, nullptr);

    struct Case {
        const char* Name;
        std::function<void()> Open;
        bool ToggleShows;
    };
    const std::vector<Case> cases = {
        {"plain board", [boards] { boards->ShowDisplayOnly(1, false); }, false},
        {"trade pick", [boards] { boards->ShowTradeSelection(1, false, 0, nullptr, false); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Open();
        ASSERT_TRUE(ui->WaitUntil([] { return BoardShown(); }, 120));
        ui->Wait(3);
        EXPECT_FALSE(tray->m_HandCardsButton->GetGameObject()->GetActiveSelf()) << "the card hand hides";
        EXPECT_FALSE(played->GetGameObject()->GetActiveSelf()) << "the page buttons hide";
        EXPECT_FALSE(played->GetInteractable());
        EXPECT_EQ(toggle->IsCheckGameStateToggleActive(), c.ToggleShows);
        // The HUD's functions coming back leave the tray off while the board shows.
        hud->SetHasFunctionalitiesEnabled(true);
        EXPECT_FALSE(played->GetInteractable());
        UI::UIManager::Instance()->Pop(EPage::HestrelsBoard);
        ui->Wait(3);
        EXPECT_TRUE(tray->m_HandCardsButton->GetGameObject()->GetActiveSelf());
        EXPECT_TRUE(played->GetGameObject()->GetActiveSelf());
        EXPECT_TRUE(played->GetInteractable()) << "the seat's own turn gives the buttons back";
        EXPECT_TRUE(toggle->IsCheckGameStateToggleActive()) << "the toggle shows again as it did";
    }
}

// While the player inspects the board from the in-game page, no card action, no trade from the actions pop-up and
// nothing on an enlarged tile can be started; ending the inspection gives them back.
TEST_F(HestrelBoardTest, WhileTheBoardIsInspectedNoCardActionTradeOrBuildCanBeStarted)
{
    StartHestrelGame(3, 11);
    constexpr int SteelCard = 13;
    QV_GameModelContext context(*Game());
    Me()->AddCardToUsedCards(SteelCard, context);
    auto* bank = dynamic_cast<PlayerActionBank*>(Me()->PlayerActionBank.get());
    auto* card = Orvo::PoolManager::Acquire<BlueCardPlayerAction>();
    card->Init(PlayerActionCreationArgs{1, SteelCard, ActionContextOf(Game())});
    ASSERT_TRUE(bank->AddAction(card, PlayerActionBank::EPlayerActionCategory::AvailableActions));
    Give(EResourceType::Steel, 2);
    Give(EResourceType::MegaCredit, 60);
    ui->Wait(5);
    const std::string action = "Action_" + std::to_string(SteelCard) + "/UseButton";
    UI::HUD_CheckGameStateToggle* toggle = UI::HUDPage::Current()->CheckGameStateToggle();

    Click("HUDPage/PlayerTray/CardActions");
    ASSERT_TRUE(ui->WaitUntil([] { return UI::UIManager::Instance()->IsPageInStack(EPage::CardActionsPopup); }, 120));
    ui->Wait(3);
    ASSERT_NE(ui->Find(action), nullptr) << "the card's action can be used";
    ASSERT_NE(ui->Find("Trade/UseButton"), nullptr) << "a trade can be started";

    // Inspecting: the pop-up steps aside, and opened again it offers nothing to use.
    Click("CheckGameStateToggle");
    ASSERT_TRUE(ui->WaitUntil([] { return !UI::UIManager::Instance()->IsPageInStack(EPage::CardActionsPopup); }, 120));
    ASSERT_TRUE(toggle->m_IsInspectingBoard);
    Click("HUDPage/PlayerTray/CardActions");
    ASSERT_TRUE(ui->WaitUntil([] { return UI::UIManager::Instance()->IsPageInStack(EPage::CardActionsPopup); }, 120));
    ui->Wait(3);
    EXPECT_EQ(ui->Find(action), nullptr) << "a card action while inspecting";
    EXPECT_NE(ui->Find("Action_" + std::to_string(SteelCard) + "/DisabledButton"), nullptr);
    EXPECT_EQ(ui->Find("Trade/UseButton"), nullptr) << "a trade while inspecting";
    UI::UIManager::Instance()->Pop(EPage::CardActionsPopup);
    ui->Wait(3);

    // An enlarged tile shows neither its trade nor its build.
    auto* boards = UI::PresenterBridge::View<IHestrelsBoardPage>();
    ASSERT_NE(boards, nullptr);
    boards->ShowDisplayOnly(1, false);
    ASSERT_TRUE(ui->WaitUntil([] { return BoardShown(); }, 120));
    // The fleet tile: no fleet is ready to trade, and none takes a tap.
    ASSERT_FALSE(Board()->Fleets()->Fleets().empty());
    for (const auto& fleet : Board()->Fleets()->Fleets()) {
        EXPECT_NE(fleet.State, UI::FleetsTileUI::EState::Ready) << "a ready fleet while inspecting";
        EXPECT_FALSE(fleet.Clickable) << "a fleet of player " << fleet.PlayerId << " takes a tap while inspecting";
        if (fleet.Button) {
            EXPECT_FALSE(fleet.Button->IsInteractable());
        }
    }
    Click(Board()->Tiles()[0]->GetGameObject()->GetName() + "/Name");
    auto* zoomed = dynamic_cast<UI::ZoomedHestrelsPage*>(UI::UIManager::Instance()->GetPage(EPage::ZoomedHestrelsPage));
    ASSERT_TRUE(ui->WaitUntil(
        [&] { return UI::UIManager::Instance()->IsPageInStack(EPage::ZoomedHestrelsPage) && zoomed->CurrentTile(); },
        120));
    UI::ZoomedHestrelTileUI* tile = zoomed->CurrentTile();
    EXPECT_FALSE(tile->CanEnableDownButton());
    EXPECT_FALSE(tile->m_TradeBtn->GetGameObject()->GetActiveSelf())
        << "a trade from an enlarged tile while inspecting";
    EXPECT_FALSE(tile->m_BuildHestrelObj->GetActiveSelf()) << "a build from an enlarged tile while inspecting";
    UI::UIManager::Instance()->Pop(EPage::ZoomedHestrelsPage);
    UI::UIManager::Instance()->Pop(EPage::HestrelsBoard);
    ui->Wait(5);

    // The inspection over, the actions come back.
    Click("CheckGameStateToggle");
    ASSERT_TRUE(ui->WaitUntil([&] { return !toggle->m_IsInspectingBoard; }, 120));
    if (!UI::UIManager::Instance()->IsPageInStack(EPage::CardActionsPopup)) Click("HUDPage/PlayerTray/CardActions");
    ASSERT_TRUE(ui->WaitUntil([] { return UI::UIManager::Instance()->IsPageInStack(EPage::CardActionsPopup); }, 120));
    ui->Wait(3);
    EXPECT_NE(ui->Find(action), nullptr);
}

// A tutorial read from its authored text and run on this game, whose steps each leave one control of the board
// usable: a tile's use (on the step's own tile only), the opening of a tile, a fleet's trade.
class HestrelTutorialTest : public HestrelBoardTest {
protected:
    using Manager = Fennick::TutorialModule::QV_TutorialManager;
    void StartTutorial(EHestrelType selected)
    {
        const std::string tile(Orvo::EnumInfo<EHestrelType>::GetName(selected));
        auto step = [](const std::string& name, const std::string& allowed, const std::string& more) {
            return R"({"Name":")" + name + R"(","BlockUIButtons":true,"AllowedButton":")" + allowed + R"(")" + more +
                   R"(,"PopupType":"None","ShowMessage":false,)" +
                   R"("Dependencies":[{"$type":"PageShownDependency","m_PageType":"ResultPage"}]})";
        };
        const std::string text =
            R"({"Tutorials":[{"ID":"HestrelBoard","Steps":[)" +
            step("UseTile", "UseHestrelTile",
                 R"(,"AllowClickOnlyOnSelectedCard":true,"SelectedHestrelsTiles":[")" + tile + R"("])") +
            "," + step("OpenTile", "OpenHestrelTile", "") + "," + step("Fleet", "TradeFleet", "") + "]}]}";
        std::string problem;
        auto list = Fennick::TutorialModule::TutorialContent::ReadText(text, problem);
        ASSERT_TRUE(list) << problem;
        Manager* manager = Manager::Instance();
        ASSERT_NE(manager, nullptr);
        manager->AvailableTutorialList = std::make_shared<Fennick::TutorialModule::TutorialList>(std::move(*list));
        manager->SelectTutorial(0);
        manager->StartTutorial(*Game());
        ASSERT_TRUE(manager->IsTutorialActive());
        ASSERT_EQ(manager->CurrentQVStep()->Name, "UseTile");
    }
    static void GoToStep(int index) { Manager::Instance()->m_TutorialBehaviour->MoveToStep(index); }
    static bool ZoomShown() { return UI::UIManager::Instance()->IsPageInStack(EPage::ZoomedHestrelsPage); }
    static const UI::FleetsTileUI::Fleet* ReadyFleet()
    {
        for (const auto& fleet : Board()->Fleets()->Fleets())
            if (fleet.State == UI::FleetsTileUI::EState::Ready) return &fleet;
        return nullptr;
    }
    static float Outline(const UI::HestrelTileUI* tile)
    {
        return tile->GetGameObject()->GetComponent<engine::Image>()->outlineWidth;
    }
};

TEST_F(HestrelTutorialTest, EachStepLeavesOnlyTheBoardControlItAllowsUsable)
{
    StartHestrelGame(3, 11);
    Give(EResourceType::MegaCredit, 60);
    ui->Wait(5);
    auto* boards = UI::PresenterBridge::View<IHestrelsBoardPage>();
    ASSERT_NE(boards, nullptr);
    Click("PlayerTray/HestrelsBoardButton");
    ASSERT_TRUE(ui->WaitUntil([] { return BoardShown(); }, 120));
    ASSERT_GE(Board()->Tiles().size(), 3u);
    // The step's tile: one the seat can trade with, not the first tile.
    std::size_t own = 0;
    for (std::size_t i = 1; i < Board()->Tiles().size() && own == 0; ++i)
        if (HestrelsUtils::CanPlayerTradeWithHestrel(Game()->ActionContext(), *Board()->Tiles()[i]->Record(), 1, false))
            own = i;
    ASSERT_NE(own, 0u) << "no tile to trade with";
    const std::string first = Board()->Tiles()[0]->GetGameObject()->GetName();
    const std::string second = Board()->Tiles()[own]->GetGameObject()->GetName();
    // Outside a tutorial the tile under the pointer lights its frame, and settles back when the pointer leaves.
    ASSERT_TRUE(ui->Hover(first));
    ui->Wait(20);
    EXPECT_TRUE(Board()->Tiles()[0]->IsHovered());
    EXPECT_GT(Outline(Board()->Tiles()[0]), UI::HestrelTileUI::RestOutline);
    ASSERT_TRUE(ui->Hover(second));
    ui->Wait(20);
    EXPECT_FALSE(Board()->Tiles()[0]->IsHovered());
    EXPECT_FLOAT_EQ(Outline(Board()->Tiles()[0]), UI::HestrelTileUI::RestOutline);
    EXPECT_TRUE(Board()->Tiles()[own]->IsHovered());
    ASSERT_TRUE(ui->Hover("HUDPage"));

    // The step allows the use of that tile only: on the trade pick the others' buttons and taps are off.
    const EHestrelType allowed = Board()->Tiles()[own]->Type();
    StartTutorial(allowed);
    if (HasFatalFailure()) return;
    boards->ShowTradeSelection(1, false, 0, nullptr, false);
    ASSERT_TRUE(
        ui->WaitUntil([] { return Board()->Shown().BoardMode == UI::EHestrelsBoardMode::TradeWithHestrel; }, 120));
    ui->Wait(3);
    for (UI::HestrelTileUI* tile : Board()->Tiles()) {
        SCOPED_TRACE(tile->GetGameObject()->GetName());
        const bool own = tile->Type() == allowed;
        EXPECT_EQ(tile->IsInteractable(), own);
        EXPECT_EQ(tile->UseButton->GetInteractable(), own && tile->IsUsable());
    }
    ASSERT_TRUE(Board()->Tiles()[own]->IsUsable()) << "the seat can trade with the step's tile";
    Click(first + "/Name");
    ui->Wait(5);
    EXPECT_FALSE(ZoomShown()) << "a tap on a tile the step does not allow opens nothing";
    ASSERT_TRUE(ui->Hover(first));
    ui->Wait(20);
    EXPECT_FALSE(Board()->Tiles()[0]->IsHovered()) << "a blocked tile does not light";
    EXPECT_FLOAT_EQ(Outline(Board()->Tiles()[0]), UI::HestrelTileUI::RestOutline);
    ASSERT_TRUE(ui->Hover(second));
    ui->Wait(20);
    EXPECT_TRUE(Board()->Tiles()[own]->IsHovered());

    // The next step allows the opening of any tile, not its use; the board is asked again without showing anew.
    GoToStep(1);
    ui->Wait(3);
    for (UI::HestrelTileUI* tile : Board()->Tiles()) {
        EXPECT_TRUE(tile->IsInteractable()) << tile->GetGameObject()->GetName();
        EXPECT_FALSE(tile->UseButton->GetInteractable()) << tile->GetGameObject()->GetName();
    }
    Click(first + "/Name");
    ASSERT_TRUE(ui->WaitUntil(ZoomShown, 120)) << "the step lets a tile be opened";
    UI::UIManager::Instance()->Pop(EPage::ZoomedHestrelsPage);
    ui->Wait(5);

    // A fleet: the plain board shown during a step that allows something else takes no tap on it.
    boards->ShowDisplayOnly(1, false);
    ASSERT_TRUE(ui->WaitUntil([] { return Board()->Shown().BoardMode == UI::EHestrelsBoardMode::DisplayOnly; }, 120));
    ui->Wait(3);
    ASSERT_NE(ReadyFleet(), nullptr);
    const std::string fleet = ReadyFleet()->Button->GetGameObject()->GetName();
    EXPECT_FALSE(ReadyFleet()->Button->GetInteractable());
    Click(fleet);
    ui->Wait(10);
    EXPECT_EQ(Board()->Shown().BoardMode, UI::EHestrelsBoardMode::DisplayOnly) << "the fleet started a trade";

    // The fleet's step: its tap starts the trade, and no tile can be used or opened.
    GoToStep(2);
    ui->Wait(3);
    ASSERT_TRUE(ReadyFleet()->Button->GetInteractable());
    Click(fleet);
    ASSERT_TRUE(
        ui->WaitUntil([] { return Board()->Shown().BoardMode == UI::EHestrelsBoardMode::TradeWithHestrel; }, 120))
        << "the step's fleet did not start the trade";
    ui->Wait(3);
    for (UI::HestrelTileUI* tile : Board()->Tiles()) {
        EXPECT_FALSE(tile->IsInteractable()) << tile->GetGameObject()->GetName();
        EXPECT_FALSE(tile->UseButton->GetInteractable()) << "a tile can be used at the fleet's step";
    }

    // The tutorial over, the tiles take their uses again.
    Manager::Instance()->StopTutorial();
    ui->Wait(3);
    ASSERT_NE(FirstUsable(), nullptr);
    EXPECT_TRUE(FirstUsable()->UseButton->GetInteractable());
    EXPECT_TRUE(FirstUsable()->IsInteractable());
}

// Each tile logs its interactability when shown and when a step changes it; a step shows the select faces of
// a tile choice unselected while the pick keeps its tiles.
TEST_F(HestrelTutorialTest, AStepLogsTheTilesWhoseInteractabilityItChangesAndShowsTheSelectFacesUnselected)
{
    StartHestrelGame(3, 11);
    std::vector<EHestrelType> offered;
    for (int type = static_cast<int>(EHestrelType::Velmorin); offered.size() < 3; ++type)
        if (!Game()->GetGameData()->HestrelsTiles->Contains(static_cast<EHestrelType>(type)))
            offered.push_back(static_cast<EHestrelType>(type));
    auto line = [](EHestrelType type, bool interactable) {
        return "Set " + std::string(Orvo::EnumInfo<EHestrelType>::GetName(type)) + " tile interactability to " +
               (interactable ? "True" : "False");
    };
    StartTutorial(offered[0]);
    if (HasFatalFailure()) return;
    std::vector<std::string> lines;
    const engine::EventToken token = engine::Debug::LogMessageReceivedThreaded().Subscribe(
        [&lines](const std::string& message, const std::string&, engine::LogType) { lines.push_back(message); });
    auto logged = [&lines](const std::string& text) {
        return std::count_if(lines.begin(), lines.end(),
                             [&text](const std::string& l) { return l.find(text) != std::string::npos; });
    };
    UI::PresenterBridge::View<IHestrelsBoardPage>()->ShowNewHestrelsSelection(1, offered, 2, nullptr);
    ASSERT_TRUE(ui->WaitUntil(
        [] { return BoardShown() && Board()->Shown().BoardMode == UI::EHestrelsBoardMode::SelectNewHestrels; }, 120));
    ui->Wait(3);
    EXPECT_EQ(logged(line(offered[0], true)), 1);
    EXPECT_EQ(logged(line(offered[1], false)), 1);
    UI::HestrelTileUI* own = Board()->Tiles()[0];
    ASSERT_EQ(own->Type(), offered[0]);
    Click(own->GetGameObject()->GetName() + "/UseButton");
    ASSERT_TRUE(own->IsSelected());
    auto face = [](const UI::HestrelTileUI* tile) {
        return tile->UseButton->GetGameObject()->GetComponentInChildren<engine::Text>(true)->GetText();
    };
    EXPECT_EQ(face(own), UI::HestrelWidgets::Text("Hestrels/Deselect"));

    // The opening step makes every tile interactable: only those it changes log again.
    lines.clear();
    GoToStep(1);
    ui->Wait(3);
    engine::Debug::LogMessageReceivedThreaded().Unsubscribe(token);
    EXPECT_EQ(logged(line(offered[1], true)), 1);
    EXPECT_EQ(logged(line(offered[2], true)), 1);
    EXPECT_EQ(logged(line(offered[0], true)), 0) << "an unchanged tile logged";
    EXPECT_EQ(face(own), UI::HestrelWidgets::Text("Hestrels/Select"));
    EXPECT_TRUE(own->IsSelected()) << "the step's face leaves the pick as it is";
    EXPECT_EQ(Board()->SelectedHestrelType(), std::vector<EHestrelType>{offered[0]});
}

TEST_F(HestrelBoardTest, ATradeFromTheReadyFleetAndABuildOnTheTrackEachCompleteOnce)
{
    StartHestrelGame(3, 11);
    Give(EResourceType::MegaCredit, 60);
    ui->Wait(5);

    // The plain board, opened from the tray's button, shows the seat's ready fleet and the trade's costs.
    Click("PlayerTray/HestrelsBoardButton");
    ASSERT_TRUE(ui->WaitUntil([] { return BoardShown(); }, 120)) << "no Hestrel board";
    EXPECT_EQ(Board()->Shown().BoardMode, UI::EHestrelsBoardMode::DisplayOnly);
    EXPECT_EQ(Board()->Shown().PlayerID, 1);
    // Every tile tells what a trade with it gives, a tile whose trade adds resources to a card included.
    for (const UI::HestrelTileUI* tile : Board()->Tiles())
        EXPECT_FALSE(tile->m_Income->GetText().empty()) << tile->GetGameObject()->GetName();
    const std::vector<QV_ResourceConfig> costs = HestrelTradeCosts::For(*Game()->GetGameDataSet(), Me());
    std::vector<int> expected;
    for (const QV_ResourceConfig& cost : costs) expected.push_back(cost.Quantity);
    EXPECT_EQ(Board()->Fleets()->ShownCosts(), expected) << "the fleet tile shows the rules' costs";
    int ready = -1;
    for (std::size_t i = 0; i < Board()->Fleets()->Fleets().size(); ++i)
        if (Board()->Fleets()->Fleets()[i].State == UI::FleetsTileUI::EState::Ready) ready = static_cast<int>(i);
    ASSERT_GE(ready, 0) << "no ready fleet";
    const auto& fleet = Board()->Fleets()->Fleets()[static_cast<std::size_t>(ready)];
    ASSERT_EQ(fleet.PlayerId, 1);
    ui->Screenshot((dataDir / "hestrel-board.png").string());

    // The fleet starts the trade: the board switches to trade mode, a tile is used, the payment page opens.
    const int actionsBefore = MySeat()->NbActionsLeft();
    Click(fleet.Button->GetGameObject()->GetName());
    ASSERT_TRUE(
        ui->WaitUntil([] { return Board()->Shown().BoardMode == UI::EHestrelsBoardMode::TradeWithHestrel; }, 120));
    UI::HestrelTileUI* target = FirstUsable();
    ASSERT_NE(target, nullptr) << "no tile to trade with";
    const EHestrelType traded = target->Type();
    Click(target->GetGameObject()->GetName() + "/UseButton");
    ASSERT_TRUE(ui->WaitUntil([] { return UI::UIManager::Instance()->IsPageInStack(EPage::TradePaymentPage); }, 120))
        << "no payment page";
    auto* payment = dynamic_cast<UI::TradePaymentPage*>(UI::UIManager::Instance()->GetPage(EPage::TradePaymentPage));
    ASSERT_NE(payment, nullptr);
    ASSERT_EQ(payment->Costs().size(), costs.size());
    for (std::size_t i = 0; i < costs.size(); ++i) EXPECT_EQ(payment->Costs()[i].Quantity, costs[i].Quantity);
    ASSERT_TRUE(payment->m_TradeButton->GetInteractable()) << "the seat can pay with money";
    ui->Wait(20);
    ui->Screenshot((dataDir / "trade-payment.png").string());
    const int money = Stock(EResourceType::MegaCredit);
    const QV_ResourceConfig paid = payment->Costs()[static_cast<std::size_t>(payment->SelectedChoice())];
    ASSERT_EQ(paid.ResourceType, EResourceType::MegaCredit) << "money is the first cost the seat can pay";
    // What the trade itself brings in money, at the level it happens.
    int incomeMoney = 0;
    if (auto* income = dynamic_cast<ModifyResourceQuantityAction*>(
            HestrelsUtils::GetTradeActionOfHestrel(Game()->ActionContext(), traded, 0)))
        if (income->Parameters.ResourceType == EResourceType::MegaCredit && !income->Parameters.IsProduction)
            incomeMoney = income->Parameters.Value;
    Click("TradePaymentPage/Window/TradeButton");
    if (ui->WaitFor("YesButton", 60)) Click("YesButton");
    QV_HestrelsTile* tile = (*Game()->GetGameData()->HestrelsTiles)[traded];
    ASSERT_TRUE(ui->WaitUntil([&] { return tile->PlayerTrading() == 1; }, 900)) << "the trade never happened";
    ASSERT_TRUE(ui->WaitUntil([] { return !BoardShown(); }, 300)) << "the board stayed after the trade";
    EXPECT_EQ(MySeat()->NbActionsLeft(), actionsBefore - 1) << "the trade took one action";
    EXPECT_EQ(Stock(EResourceType::MegaCredit), money - paid.Quantity + incomeMoney) << "the trade was paid once";
    int used = 0;
    for (bool available : Me()->m_TradeFleetsAvailable) used += available ? 0 : 1;
    EXPECT_EQ(used, 1) << "one fleet used";

    // The build: the standard project asks for the tile on the board in build mode.
    if (MySeat()->NbActionsLeft() == 0) {
        Click("Tab_Player_1/EndTurnButton");
        ASSERT_TRUE(ui->WaitUntil([] { return Game()->GetCurrentPlayerLocalId() != 1; }, 600));
        ASSERT_TRUE(WaitForMyAction()) << "the turn never came back";
    }
    Give(EResourceType::MegaCredit, 80);
    ui->Wait(5);
    const int before = MySeat()->NbActionsLeft();
    Click("\"Standard projects\"");
    Click("StandardProject_PlaceHestrel/UseButton");
    if (ui->WaitFor("YesButton", 60)) Click("YesButton");
    ASSERT_TRUE(ui->WaitUntil(
        [] { return BoardShown() && Board()->Shown().BoardMode == UI::EHestrelsBoardMode::BuildHestrel; }, 300))
        << "no build board";
    ui->Wait(20);
    ui->Screenshot((dataDir / "hestrel-build.png").string());
    UI::HestrelTileUI* site = FirstUsable();
    ASSERT_NE(site, nullptr) << "no tile to build on";
    QV_HestrelsTile* built = (*Game()->GetGameData()->HestrelsTiles)[site->Type()];
    const std::size_t markers = built->PlayerIDsHestrels().size();
    // The build is asked once more: No builds nothing and leaves the choice open, Yes builds.
    Click(site->GetGameObject()->GetName() + "/UseButton");
    ASSERT_TRUE(ui->WaitFor("\"Confirm the build\"", 60)) << "no confirmation before the build";
    Click("NoButton");
    ui->Wait(20);
    EXPECT_EQ(built->PlayerIDsHestrels().size(), markers) << "built after No";
    ASSERT_TRUE(BoardShown() && Board()->Shown().BoardMode == UI::EHestrelsBoardMode::BuildHestrel)
        << "the choice closed after No";
    Click(site->GetGameObject()->GetName() + "/UseButton");
    ASSERT_TRUE(AnswerYesUntil([&] { return built->PlayerIDsHestrels().size() == markers + 1; }, 900))
        << "no Hestrel built";
    EXPECT_EQ(built->CountOwnedHestrelsByPlayerID(1), 1);
    ui->Wait(30);
    EXPECT_EQ(built->PlayerIDsHestrels().size(), markers + 1) << "built once";
    EXPECT_EQ(MySeat()->NbActionsLeft(), before - 1) << "the build took one action";
    EXPECT_FALSE(UI::HestrelsBoardPresenter::Instance().IsAnimating());
}

// A seat that may pay money with heat: the money choice opens the heat slider at the least heat the seat's money
// leaves to pay; the trade spends both. With animations on, the used fleet flies to the traded tile before the
// board closes, and a new Hestrel's marker lands on the track before the rules hold it; each finishes once.
TEST_F(HestrelBoardTest, HeatPaysPartOfATradeAndThePiecesMove)
{
    StartHestrelGame(3, 11);
    Me()->SetCorporationType(ECorporationType::Ziduzu);
    Me()->PassiveValues->CanPayWithHeat = true;
    const std::vector<QV_ResourceConfig> costs = HestrelTradeCosts::For(*Game()->GetGameDataSet(), Me());
    ASSERT_EQ(costs.front().ResourceType, EResourceType::MegaCredit);
    const int cost = costs.front().Quantity;
    ASSERT_GE(cost, 5);
    Give(EResourceType::MegaCredit, cost - 4);
    Give(EResourceType::Heat, 6);
    Give(EResourceType::Energy, 0);
    Give(EResourceType::Titanium, 0);
    UI::PresenterBridge::SkipAnimationSetting = [](bool) { return false; };
    ui->Wait(5);

    Click("PlayerTray/HestrelsBoardButton");
    ASSERT_TRUE(ui->WaitUntil([] { return BoardShown(); }, 120)) << "no Hestrel board";
    const UI::FleetsTileUI::Fleet* ready = nullptr;
    for (const auto& fleet : Board()->Fleets()->Fleets())
        if (fleet.State == UI::FleetsTileUI::EState::Ready) ready = &fleet;
    ASSERT_NE(ready, nullptr) << "money and heat together pay for a trade";
    Click(ready->Button->GetGameObject()->GetName());
    ASSERT_TRUE(
        ui->WaitUntil([] { return Board()->Shown().BoardMode == UI::EHestrelsBoardMode::TradeWithHestrel; }, 120));
    UI::HestrelTileUI* target = FirstUsable();
    ASSERT_NE(target, nullptr);
    const EHestrelType traded = target->Type();
    Click(target->GetGameObject()->GetName() + "/UseButton");
    ASSERT_TRUE(ui->WaitUntil([] { return UI::UIManager::Instance()->IsPageInStack(EPage::TradePaymentPage); }, 120));
    auto* payment = dynamic_cast<UI::TradePaymentPage*>(UI::UIManager::Instance()->GetPage(EPage::TradePaymentPage));
    ASSERT_NE(payment, nullptr);
    EXPECT_EQ(payment->SelectedChoice(), 0);
    EXPECT_TRUE(payment->CanPayWithHeat());
    EXPECT_FALSE(payment->CanPayWithFloater()) << "the seat holds no floater card";
    EXPECT_EQ(payment->m_Choices.size(), costs.size()) << "no floater choice";
    ASSERT_TRUE(payment->IsHeatPanelShown());
    UI::ResourceConversionPanel* heat = payment->HeatPanel()->GetResourceConversionPanel(EResourceType::Heat);
    ASSERT_NE(heat, nullptr);
    EXPECT_EQ(heat->MinResourceAmount, 4) << "the heat the money leaves to pay";
    EXPECT_EQ(heat->CurrentAmount, 4);
    EXPECT_EQ(payment->ChoiceAmount(0), cost - 4);
    EXPECT_TRUE(payment->m_TradeButton->GetInteractable());
    // One more heat than needed lowers the money to pay; back down to the least again.
    heat->IncrementAmount();
    EXPECT_EQ(payment->ChoiceAmount(0), cost - 5);
    heat->DecrementAmount();
    heat->DecrementAmount();
    EXPECT_EQ(heat->CurrentAmount, 4) << "never below what money leaves unpaid";
    // Another choice hides the slider; the money choice shows it again.
    if (payment->m_Choices.size() > 1) {
        payment->OnChoiceButtonClicked(1);
        EXPECT_EQ(payment->SelectedChoice(), 0) << "a choice the seat cannot pay is not taken";
    }
    ui->Wait(10);
    ui->Screenshot((dataDir / "trade-payment-heat.png").string());
    int incomeMoney = 0, incomeHeat = 0;
    if (auto* income = dynamic_cast<ModifyResourceQuantityAction*>(
            HestrelsUtils::GetTradeActionOfHestrel(Game()->ActionContext(), traded, 0)))
        if (!income->Parameters.IsProduction) {
            if (income->Parameters.ResourceType == EResourceType::MegaCredit) incomeMoney = income->Parameters.Value;
            if (income->Parameters.ResourceType == EResourceType::Heat) incomeHeat = income->Parameters.Value;
        }
    Click("TradePaymentPage/Window/TradeButton");
    // The trade animation: the fleet flies from the fleet tile while the board shows.
    ASSERT_TRUE(AnswerYesUntil([] { return BoardShown() && Board()->FlyingFleet() != nullptr; }))
        << "no fleet on its way";
    UI::HestrelTileUI* landing = Board()->TileOf(traded);
    ASSERT_NE(landing, nullptr);
    EXPECT_FALSE(landing->m_Fleet->GetGameObject()->GetActiveSelf()) << "the fleet lands only at the end of its flight";
    ui->Wait(25);
    ui->Screenshot((dataDir / "trade-fleet-flying.png").string());
    ASSERT_TRUE(ui->WaitUntil([] { return Board()->FlyingFleet() == nullptr; }, 300));
    EXPECT_TRUE(Board()->TileOf(traded)->m_Fleet->GetGameObject()->GetActiveSelf())
        << "the fleet landed on the traded tile";
    ASSERT_TRUE(ui->WaitUntil([] { return !BoardShown(); }, 400)) << "the board stayed after the trade";
    EXPECT_FALSE(UI::HestrelsBoardPresenter::Instance().IsAnimating());
    EXPECT_EQ(Stock(EResourceType::MegaCredit), incomeMoney) << "money paid what heat did not";
    EXPECT_EQ(Stock(EResourceType::Heat), 6 - 4 + incomeHeat) << "heat paid its share";

    // A build with animations on: the marker appears on the next place before the rules hold it.
    if (MySeat()->NbActionsLeft() == 0) {
        Click("Tab_Player_1/EndTurnButton");
        ASSERT_TRUE(ui->WaitUntil([] { return Game()->GetCurrentPlayerLocalId() != 1; }, 900));
        ASSERT_TRUE(WaitForMyAction()) << "the turn never came back";
    }
    ASSERT_TRUE(WaitForMyAction()) << "the seat cannot act after the trade";
    Give(EResourceType::MegaCredit, 80);
    Give(EResourceType::Heat, 0);
    ui->Wait(5);
    Click("\"Standard projects\"");
    Click("StandardProject_PlaceHestrel/UseButton");
    if (ui->WaitFor("YesButton", 60)) Click("YesButton");
    ASSERT_TRUE(ui->WaitUntil(
        [] { return BoardShown() && Board()->Shown().BoardMode == UI::EHestrelsBoardMode::BuildHestrel; }, 300));
    UI::HestrelTileUI* site = FirstUsable();
    ASSERT_NE(site, nullptr);
    const EHestrelType siteType = site->Type();
    QV_HestrelsTile* built = (*Game()->GetGameData()->HestrelsTiles)[siteType];
    const std::size_t markers = built->PlayerIDsHestrels().size();
    Click(site->GetGameObject()->GetName() + "/UseButton");
    ASSERT_TRUE(AnswerYesUntil([&] {
        UI::HestrelTileUI* tile = BoardShown() ? Board()->TileOf(siteType) : nullptr;
        return tile && tile->IsAnimating();
    })) << "no marker landing";
    EXPECT_EQ(built->PlayerIDsHestrels().size(), markers) << "the rules build after the animation";
    EXPECT_TRUE(Board()->TileOf(siteType)->m_Markers[markers]->GetGameObject()->GetActiveSelf());
    ASSERT_TRUE(ui->WaitUntil([&] { return built->PlayerIDsHestrels().size() == markers + 1; }, 600))
        << "no Hestrel built";
    ui->Wait(300);
    EXPECT_EQ(built->PlayerIDsHestrels().size(), markers + 1) << "built once";
    EXPECT_FALSE(BoardShown());
    EXPECT_FALSE(UI::HestrelsBoardPresenter::Instance().IsAnimating());
}

// The enlarged tiles: a tap on the board's third tile opens them on that tile, the arrows turn the pages, and
// the plain board's own trade and build on an enlarged tile each complete their action once on that tile. The
// compendium's zoom shows a tile at its fixed track level.
TEST_F(HestrelBoardTest, TheEnlargedTilesOpenOnTheTappedTileAndTradeAndBuildThere)
{
    StartHestrelGame(3, 11);
    Give(EResourceType::MegaCredit, 60);
    ui->Wait(5);
    auto zoomed = [] {
        return dynamic_cast<UI::ZoomedHestrelsPage*>(UI::UIManager::Instance()->GetPage(EPage::ZoomedHestrelsPage));
    };
    auto zoomShown = [] { return UI::UIManager::Instance()->IsPageInStack(EPage::ZoomedHestrelsPage); };

    Click("PlayerTray/HestrelsBoardButton");
    ASSERT_TRUE(ui->WaitUntil([] { return BoardShown(); }, 120));
    ASSERT_GE(Board()->Tiles().size(), 3u);
    const EHestrelType third = Board()->Tiles()[2]->Type();
    Click(Board()->Tiles()[2]->GetGameObject()->GetName() + "/Name");
    ASSERT_TRUE(ui->WaitUntil(zoomShown, 120)) << "a tap on a tile opens the enlarged tiles";
    ASSERT_TRUE(ui->WaitUntil([&] { return zoomed()->CurrentTile() && zoomed()->CurrentTile()->Type() == third; }, 60));
    EXPECT_EQ(zoomed()->CurrentTileIndex(), 2);
    EXPECT_EQ(zoomed()->Tiles().size(), Board()->Tiles().size());
    ui->Wait(20);
    ui->Screenshot((dataDir / "zoomed-hestrel.png").string());
    // A swipe to the left turns to the next tile, the arrows turn both ways.
    ASSERT_TRUE(ui->Drag("ZoomedHestrelsPage/Window/Tiles", -420.f, 0.f));
    ASSERT_TRUE(ui->WaitUntil([&] { return !zoomed()->IsTurning(); }, 60));
    EXPECT_EQ(zoomed()->CurrentTileIndex(), 3);
    Click("ZoomedHestrelsPage/Window/PreviousButton");
    ASSERT_TRUE(ui->WaitUntil([&] { return !zoomed()->IsTurning(); }, 60));
    EXPECT_EQ(zoomed()->CurrentTileIndex(), 2);
    Click("ZoomedHestrelsPage/Window/NextButton");
    EXPECT_EQ(zoomed()->CurrentTileIndex(), 3);
    Click("ZoomedHestrelsPage/Window/PreviousButton");
    ASSERT_EQ(zoomed()->CurrentTileIndex(), 2);
    ASSERT_TRUE(ui->WaitUntil([&] { return !zoomed()->IsTurning(); }, 60));

    // The trade from the enlarged tile in view: its payment, then the seat's agent plays it on that tile.
    UI::ZoomedHestrelTileUI* tile = zoomed()->CurrentTile();
    ASSERT_TRUE(tile->CanEnableDownButton());
    ASSERT_TRUE(tile->m_TradeBtn->GetInteractable()) << "the seat can trade with the tile";
    // A tutorial step that asks for a build leaves the trade disabled until the next step allows it.
    UI::TutorialCardRules::AllowsHestrelButton = [](bool build) { return build; };
    UI::TutorialCardRules::OnStepChanged.Raise();
    EXPECT_FALSE(tile->m_TradeBtn->GetInteractable()) << "the step asks for a build";
    UI::TutorialCardRules::AllowsHestrelButton = [](bool build) { return !build; };
    UI::TutorialCardRules::OnStepChanged.Raise();
    EXPECT_TRUE(tile->m_TradeBtn->GetInteractable()) << "the next step asks for the trade";
    EXPECT_FALSE(tile->m_BuildHestrelBtn->GetInteractable());
    UI::TutorialCardRules::AllowsHestrelButton = nullptr;
    UI::TutorialCardRules::OnStepChanged.Raise();
    const int actionsBefore = MySeat()->NbActionsLeft();
    Click(tile->GetGameObject()->GetName() + "/TradeButton");
    ASSERT_TRUE(ui->WaitUntil([] { return UI::UIManager::Instance()->IsPageInStack(EPage::TradePaymentPage); }, 120))
        << "no payment page";
    auto* payment = dynamic_cast<UI::TradePaymentPage*>(UI::UIManager::Instance()->GetPage(EPage::TradePaymentPage));
    ASSERT_TRUE(payment && payment->m_TradeButton->GetInteractable());
    Click("TradePaymentPage/Window/TradeButton");
    QV_HestrelsTile* traded = (*Game()->GetGameData()->HestrelsTiles)[third];
    ASSERT_TRUE(AnswerYesUntil([&] { return traded->PlayerTrading() == 1; }, 900)) << "the trade never happened";
    ASSERT_TRUE(ui->WaitUntil([&] { return !BoardShown() && !zoomShown(); }, 300));
    ui->WaitUntil([&] { return MySeat()->NbActionsLeft() != actionsBefore; }, 120);
    EXPECT_EQ(MySeat()->NbActionsLeft(), actionsBefore - 1) << "the trade took one action";

    // The build from an enlarged tile: the standard project on that tile.
    if (MySeat()->NbActionsLeft() == 0) {
        Click("Tab_Player_1/EndTurnButton");
        ASSERT_TRUE(ui->WaitUntil([] { return Game()->GetCurrentPlayerLocalId() != 1; }, 900));
    }
    ASSERT_TRUE(WaitForMyAction()) << "the seat cannot act";
    Give(EResourceType::MegaCredit, 80);
    ui->Wait(5);
    Click("PlayerTray/HestrelsBoardButton");
    ASSERT_TRUE(ui->WaitUntil([] { return BoardShown(); }, 120));
    UI::HestrelTileUI* target = nullptr;
    for (UI::HestrelTileUI* candidate : Board()->Tiles())
        if (!target && HestrelsUtils::CanPlayerBuildHestrel(Game()->ActionContext(), *candidate->Record(), 1, false))
            target = candidate;
    ASSERT_NE(target, nullptr) << "no tile to build on";
    const EHestrelType site = target->Type();
    Click(target->GetGameObject()->GetName() + "/Name");
    ASSERT_TRUE(ui->WaitUntil(
        [&] { return zoomShown() && zoomed()->CurrentTile() && zoomed()->CurrentTile()->Type() == site; }, 120));
    tile = zoomed()->CurrentTile();
    ASSERT_TRUE(tile->m_BuildHestrelObj->GetActiveSelf());
    ASSERT_TRUE(tile->m_BuildHestrelBtn->GetInteractable());
    const int before = MySeat()->NbActionsLeft();
    QV_HestrelsTile* built = (*Game()->GetGameData()->HestrelsTiles)[site];
    const std::size_t markers = built->PlayerIDsHestrels().size();
    // A seat that may pay money with heat pays part of the build with heat on the payment page.
    Me()->SetCorporationType(ECorporationType::Ziduzu);
    Me()->PassiveValues->CanPayWithHeat = true;
    const int cost = tile->BuildCost();
    ASSERT_GE(cost, 3);
    Give(EResourceType::MegaCredit, cost - 3);
    Give(EResourceType::Heat, 5);
    Click(tile->GetGameObject()->GetName() + "/BuildHestrel/BuildButton");
    ASSERT_TRUE(ui->WaitUntil([] { return UI::UIManager::Instance()->IsPageInStack(EPage::ResourcePayment); }, 120))
        << "no heat payment";
    Click("ResourcePaymentPage/Window/ConfirmButton");
    ASSERT_TRUE(AnswerYesUntil([&] { return built->PlayerIDsHestrels().size() == markers + 1; }, 900))
        << "no Hestrel built";
    EXPECT_EQ(Stock(EResourceType::Heat), 2) << "heat paid what money could not";
    ui->WaitUntil([&] { return MySeat()->NbActionsLeft() != before; }, 120);
    ui->Wait(30);
    EXPECT_EQ(built->PlayerIDsHestrels().size(), markers + 1) << "built once";
    EXPECT_EQ(built->CountOwnedHestrelsByPlayerID(1), 1);
    EXPECT_EQ(MySeat()->NbActionsLeft(), before - 1) << "the build took one action";
    EXPECT_FALSE(zoomShown());

    // The compendium's zoom of a tile.
    UI::UIManager::Instance()->Push(EPage::ZoomedHestrelsCompendiumPage, true,
                                    UI::ZoomedHestrelsCompendiumPageParameters::Create(EHestrelType::Uvra));
    auto* compendium = dynamic_cast<UI::ZoomedHestrelsCompendiumPage*>(
        UI::UIManager::Instance()->GetPage(EPage::ZoomedHestrelsCompendiumPage));
    ASSERT_NE(compendium, nullptr);
    ASSERT_TRUE(ui->WaitUntil([&] { return compendium->TileView() != nullptr; }, 60));
    EXPECT_EQ(compendium->TileView()->ShownLevel(), UI::HestrelTileView::CompendiumLevel);
    EXPECT_EQ(compendium->TileView()->Type(), EHestrelType::Uvra);
    EXPECT_FALSE(compendium->TileView()->m_TradeAmountSlot[6]->GetText().empty())
        << "every trade level shows its income";
    ui->Wait(10);
    ui->Screenshot((dataDir / "zoomed-compendium.png").string());
}

// The board's tiles show what owners receive on a trade and the reward of each free build place, light the place
// the seat can build on now, preview where a trade-level change moves a track, and let the raise a trade may take
// be chosen to what the seat's cards allow, also on the enlarged tile after the raise was lowered on the board.
TEST_F(HestrelBoardTest, TheTilesShowTheirRewardsPreviewTheirLevelAndKeepTheRaiseTheCardsAllow)
{
    StartHestrelGame(3, 11);
    Give(EResourceType::MegaCredit, 80);
    ui->Wait(5);
    auto& presenter = UI::HestrelsBoardPresenter::Instance();
    const auto zoomed = [] {
        return dynamic_cast<UI::ZoomedHestrelsPage*>(UI::UIManager::Instance()->GetPage(EPage::ZoomedHestrelsPage));
    };

    // A build: the next free place of a tile the seat may build on is the one lit.
    ASSERT_TRUE(presenter.ShowBuildSelection(1, false, [](const std::vector<EHestrelType>&, int) {}));
    ASSERT_TRUE(ui->WaitUntil([] { return BoardShown() && !Board()->Tiles().empty(); }, 120));
    ui->Wait(3);
    int bonuses = 0;
    for (UI::HestrelTileUI* tile : Board()->Tiles()) {
        SCOPED_TRACE(tile->GetGameObject()->GetName());
        bonuses += !tile->m_BonusAmount->GetText().empty();
        const int built = static_cast<int>(tile->Record()->PlayerIDsHestrels().size());
        for (int place = 0; place < 3; ++place) {
            const auto state = tile->BuildState(place);
            if (state == UI::HestrelTileUI::EBuildState::None) continue;
            const bool free = place >= built;
            EXPECT_EQ(state == UI::HestrelTileUI::EBuildState::Constructible,
                      free && place == built && tile->IsUsable());
            EXPECT_EQ(!tile->m_BuildRewardAmounts[std::size_t(place)]->GetText().empty(), free)
                << "a free place shows its reward, a taken one its owner";
        }
        for (engine::Button* tap : tile->m_TrackTaps) EXPECT_FALSE(tap->GetEnabled()) << "a build sets no track";
    }
    EXPECT_GT(bonuses, 0) << "the tiles show the bonus owners receive";
    UI::UIManager::Instance()->Pop(EPage::HestrelsBoard);
    ui->Wait(5);

    // A trade-level change of +1: a tile that can move shows its next level.
    presenter.ShowTradeLevelSelection(1, 1, EHestrelType::Any, [](const std::vector<EHestrelType>&, int) {});
    ASSERT_TRUE(ui->WaitUntil([] { return BoardShown() && !Board()->Tiles().empty(); }, 120));
    ui->Wait(3);
    for (UI::HestrelTileUI* tile : Board()->Tiles())
        EXPECT_EQ(tile->ShownLevel(),
                  tile->IsUsable() ? std::min(6, tile->Record()->CurrentLevel() + 1) : tile->Record()->CurrentLevel())
            << tile->GetGameObject()->GetName();
    UI::UIManager::Instance()->Pop(EPage::HestrelsBoard);
    ui->Wait(5);

    // A trade with a raise of 2 allowed: lowered to 0 on the board, the enlarged tile still offers both steps.
    Me()->PassiveValues->IncreasedLevelBeforeTrade = 2;
    presenter.ShowTradeSelection(
        1, false, 2, [](const std::vector<EHestrelType>&, int) {}, false);
    ASSERT_TRUE(ui->WaitUntil([] { return BoardShown() && !Board()->Tiles().empty(); }, 120));
    ui->Wait(3);
    UI::HestrelTileUI* target = nullptr;
    for (UI::HestrelTileUI* tile : Board()->Tiles())
        if (!target && tile->IsUsable() && tile->Record()->CurrentLevel() <= 4) target = tile;
    ASSERT_NE(target, nullptr) << "no tile to trade with";
    const int level = target->Record()->CurrentLevel();
    EXPECT_EQ(target->ShownLevel(), level + 2) << "the full raise is picked at first";
    // The raise is shared by the board's tiles: another tile's track lights the level it reaches with it.
    UI::HestrelTileUI* other = nullptr;
    for (UI::HestrelTileUI* tile : Board()->Tiles())
        if (!other && tile != target && tile->IsUsable() && tile->Record()->CurrentLevel() <= 4) other = tile;
    const auto lit = [](UI::HestrelTileUI* tile, int at) {
        return tile->m_TrackSlots[std::size_t(at)]->color == UI::UIDataSets::Color("Accent");
    };
    ASSERT_NE(other, nullptr) << "a second tile to trade with";
    EXPECT_TRUE(lit(other, other->Record()->CurrentLevel() + 2));
    target->LowerButton->Press();
    target->LowerButton->Press();
    EXPECT_EQ(Board()->Shown().Value, 0);
    EXPECT_EQ(target->ShownLevel(), level);
    EXPECT_TRUE(lit(target, level));
    EXPECT_TRUE(lit(other, other->Record()->CurrentLevel())) << "the other tile follows the lowered raise";
    EXPECT_FALSE(lit(other, other->Record()->CurrentLevel() + 2));
    // The track's places up to the raise the cards allow take taps; one picks the raise for every tile.
    EXPECT_TRUE(target->IsTrackPlaceAvailable(level + 2));
    if (level + 3 <= QV_HestrelsTile::MAX_LEVEL) {
        EXPECT_FALSE(target->IsTrackPlaceAvailable(level + 3));
        EXPECT_FALSE(target->m_TrackTaps[std::size_t(level + 3)]->GetEnabled());
    }
    target->m_TrackTaps[std::size_t(level + 1)]->Press();
    EXPECT_EQ(Board()->Shown().Value, 1);
    EXPECT_TRUE(lit(other, other->Record()->CurrentLevel() + 1));
    target->m_TrackTaps[std::size_t(level)]->Press();
    EXPECT_EQ(Board()->Shown().Value, 0);
    engine::PointerEventData tap;
    target->OnPointerClick(tap);
    ASSERT_TRUE(ui->WaitUntil([&] { return zoomed() && zoomed()->CurrentTile(); }, 120));
    UI::ZoomedHestrelTileUI* enlarged = zoomed()->CurrentTile();
    ASSERT_EQ(enlarged->Type(), target->Type());
    ASSERT_TRUE(enlarged->RaiseButton->GetGameObject()->GetActiveSelf()) << "the raise is still offered";
    enlarged->RaiseButton->Press();
    enlarged->RaiseButton->Press();
    enlarged->RaiseButton->Press();
    EXPECT_EQ(Board()->Shown().Value, 2) << "raised to what the cards allow, and no further";
    EXPECT_EQ(enlarged->View->ShownLevel(), level + 2);
    EXPECT_TRUE(lit(target, level + 2)) << "the board's tile follows the raise picked on the enlarged tile";
}

// A seat that holds none of the trade's costs but the floater card with a floater: the payment page offers
// nothing it cannot pay, the floater choice pays, and the card's action spends the floater and makes the trade
// (once, without money). Cancelling first writes nothing into the trade.
TEST_F(HestrelBoardTest, AFloaterOfTheFloaterCardPaysATradeTheSeatCannotPayOtherwise)
{
    StartHestrelGame(3, 11);
    constexpr int FloaterCard = QV_PlayerBoardData::HARVEKFLOATINGLAUNCHPAD_CARDID;
    for (EResourceType type :
         {EResourceType::MegaCredit, EResourceType::Energy, EResourceType::Titanium, EResourceType::Heat})
        Give(type, 0);
    QV_GameModelContext context(*Game());
    Me()->AddCardToUsedCards(FloaterCard, context);
    Me()->AddResourceToCard(FloaterCard, EResourceType::Floater, 1);
    auto* bank = dynamic_cast<PlayerActionBank*>(Me()->PlayerActionBank.get());
    auto* card = Orvo::PoolManager::Acquire<BlueCardPlayerAction>();
    card->Init(PlayerActionCreationArgs{1, FloaterCard, ActionContextOf(Game())});
    ASSERT_TRUE(bank->AddAction(card, PlayerActionBank::EPlayerActionCategory::AvailableActions));
    bank->ResetAllActionCachedValues();
    ASSERT_TRUE(HestrelsUtils::CanPlayerPayForTrade(Game()->ActionContext(), 1))
        << "the card's floater pays for a trade";
    ui->Wait(5);

    auto openPayment = [&](EHestrelType& tileType) {
        Click("PlayerTray/HestrelsBoardButton");
        ASSERT_TRUE(ui->WaitUntil([] { return BoardShown(); }, 120));
        const UI::FleetsTileUI::Fleet* ready = nullptr;
        for (const auto& fleet : Board()->Fleets()->Fleets())
            if (fleet.State == UI::FleetsTileUI::EState::Ready) ready = &fleet;
        ASSERT_NE(ready, nullptr);
        Click(ready->Button->GetGameObject()->GetName());
        ASSERT_TRUE(
            ui->WaitUntil([] { return Board()->Shown().BoardMode == UI::EHestrelsBoardMode::TradeWithHestrel; }, 120));
        UI::HestrelTileUI* target = FirstUsable();
        ASSERT_NE(target, nullptr);
        tileType = target->Type();
        Click(target->GetGameObject()->GetName() + "/UseButton");
        ASSERT_TRUE(
            ui->WaitUntil([] { return UI::UIManager::Instance()->IsPageInStack(EPage::TradePaymentPage); }, 120));
    };
    EHestrelType traded = EHestrelType::Any;
    openPayment(traded);
    auto* payment = dynamic_cast<UI::TradePaymentPage*>(UI::UIManager::Instance()->GetPage(EPage::TradePaymentPage));
    ASSERT_NE(payment, nullptr);
    ASSERT_TRUE(payment->CanPayWithFloater());
    ASSERT_EQ(payment->m_Choices.size(), payment->Costs().size() + 1) << "one choice more: the floater";
    EXPECT_EQ(payment->SelectedChoice(), 0) << "with nothing payable the first choice is taken";
    EXPECT_FALSE(payment->m_TradeButton->GetInteractable()) << "a choice the seat cannot pay is not confirmed";
    for (std::size_t i = 0; i < payment->Costs().size(); ++i)
        EXPECT_FALSE(payment->m_Choices[i]->GetInteractable()) << i;
    EXPECT_EQ(payment->ChoiceAmount(payment->FloaterChoice()), 1);
    // Cancel: the payment page closes and writes nothing.
    TradeWithHestrelPlayerAction* trade = bank->GetSpecificPlayerAction<TradeWithHestrelPlayerAction>();
    ASSERT_NE(trade, nullptr);
    Click("TradePaymentPage/Window/CancelButton");
    ASSERT_TRUE(ui->WaitUntil([] { return !UI::UIManager::Instance()->IsPageInStack(EPage::TradePaymentPage); }, 60));
    const auto& spent = trade->GetActionEvent()->ResourcesToSpend;
    EXPECT_TRUE(!spent || spent->empty()) << "a cancelled payment wrote into the trade";
    ui->Wait(10);
    EXPECT_EQ((*Game()->GetGameData()->HestrelsTiles)[traded]->PlayerTrading(), 0) << "no trade after a cancel";

    // Again, paid with the floater this time.
    // A trade started from a fleet and given up goes back to the plain board first.
    ASSERT_TRUE(BoardShown());
    Click("HestrelsBoard/Window/CloseButton");
    EXPECT_EQ(Board()->Shown().BoardMode, UI::EHestrelsBoardMode::DisplayOnly);
    Click("HestrelsBoard/Window/CloseButton");
    ASSERT_TRUE(ui->WaitUntil([] { return !BoardShown(); }, 120));
    openPayment(traded);
    payment = dynamic_cast<UI::TradePaymentPage*>(UI::UIManager::Instance()->GetPage(EPage::TradePaymentPage));
    Click("TradePaymentPage/Window/Choices/TradePaymentChoice_Floater");
    EXPECT_EQ(payment->SelectedChoice(), payment->FloaterChoice());
    ASSERT_TRUE(payment->m_TradeButton->GetInteractable());
    ui->Wait(10);
    ui->Screenshot((dataDir / "trade-payment-floater.png").string());
    const int actionsBefore = MySeat()->NbActionsLeft();
    Click("TradePaymentPage/Window/TradeButton");
    QV_HestrelsTile* tile = (*Game()->GetGameData()->HestrelsTiles)[traded];
    ASSERT_TRUE(AnswerYesUntil([&] { return tile->PlayerTrading() == 1; }, 900)) << "the card's action made no trade";
    ui->WaitUntil([&] { return MySeat()->NbActionsLeft() != actionsBefore; }, 300);
    EXPECT_EQ(Me()->CountResourceOnCard(FloaterCard, EResourceType::Floater), 0) << "the floater paid";
    EXPECT_EQ(MySeat()->NbActionsLeft(), actionsBefore - 1) << "the card's action took one action";
    int used = 0;
    for (bool available : Me()->m_TradeFleetsAvailable) used += available ? 0 : 1;
    EXPECT_EQ(used, 1) << "one fleet used";
    EXPECT_FALSE(UI::UIManager::Instance()->IsPageInStack(EPage::TradePaymentPage));
}

}  // namespace

// The solar phase of a one-seat game after a trade (left by the test as the seat's trade leaves it). With
// animations on it shows the board: the trading fleet flies back to its place and every track steps up; skipped,
// the board never shows. Either way the rules end the phase once: each track one step, every fleet free.
class HestrelSolarPhaseTest : public HestrelBoardTest, public ::testing::WithParamInterface<bool> {};

TEST_P(HestrelSolarPhaseTest, TheFleetsComeBackAndEveryTrackStepsOnce)
{
    const bool animated = GetParam();
    StartHestrelGame(1, 11);
    auto& tiles = Game()->GetGameData()->HestrelsTiles->Tiles;
    ASSERT_FALSE(Me()->m_TradeFleetsAvailable.empty());
    const std::size_t fleetPlaces = Me()->m_TradeFleetsAvailable.size();
    tiles.front()->SetTradingPlayer(1);
    Me()->m_TradeFleetsAvailable[0] = false;
    std::vector<int> expected;
    for (const auto& tile : tiles)
        expected.push_back(tile->CurrentLevel() + (tile->CanChangeLevelBy(1, 1, *Game()->GetModelContext()) ? 1 : 0));

    UI::PresenterBridge::SkipAnimationSetting = [animated](bool) { return !animated; };
    Click("Tab_Player_1/EndTurnButton");
    if (ui->WaitFor("YesButton", 30)) Click("YesButton");
    bool shown = false, flew = false, freed = false, bumped = false;
    const bool ended = ui->WaitUntil(
        [&] {
            if (BoardShown() && Board()->Shown().BoardMode == UI::EHestrelsBoardMode::AnimateSolarPhase) {
                shown = true;
                flew = flew || ui->Find("ReturningFleet") != nullptr;
                // A track's level figure swells as the track steps up.
                for (const auto& tile : tiles)
                    if (UI::HestrelTileUI* view = Board()->TileOf(tile->HestrelTileType()))
                        bumped = bumped || view->m_LevelCounter->GetTransform()->GetLocalScale().x > 1.05f;
                for (const auto& fleet : Board()->Fleets()->Fleets())
                    freed = freed || (fleet.PlayerId == 1 && fleet.IndexForCurrentPlayer == 0 &&
                                      fleet.State == UI::FleetsTileUI::EState::Normal);
            }
            return tiles.front()->PlayerTrading() < 1;
        },
        3000);
    UI::PresenterBridge::SkipAnimationSetting = [](bool) { return true; };
    ASSERT_TRUE(ended) << "the solar phase never ended";
    EXPECT_EQ(shown, animated);
    if (animated) {
        EXPECT_TRUE(bumped) << "no level figure moved with its track";
        EXPECT_TRUE(flew) << "no fleet flew back";
        EXPECT_TRUE(freed) << "the used fleet's place was not freed on the board";
    }
    ui->Wait(30);
    EXPECT_FALSE(UI::HestrelsBoardPresenter::Instance().IsAnimating());
    EXPECT_FALSE(BoardShown());
    std::vector<int> levels;
    for (const auto& tile : tiles) levels.push_back(tile->CurrentLevel());
    EXPECT_EQ(levels, expected) << "every track one step, once";
    if (animated) {
        for (const auto& tile : tiles) {
            if (UI::HestrelTileUI* view = Board()->TileOf(tile->HestrelTileType())) {
                EXPECT_EQ(view->m_LevelCounter->TextField()->GetText(), std::to_string(tile->CurrentLevel() + 1))
                    << "the figure ends on the track's level";
            }
        }
    }
    EXPECT_EQ(Me()->m_TradeFleetsAvailable, std::vector<bool>(fleetPlaces, true));
}

INSTANTIATE_TEST_SUITE_P(AnimatedOrSkipped, HestrelSolarPhaseTest, ::testing::Bool());
