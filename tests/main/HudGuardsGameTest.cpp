// What the HUD of a real running game lets a player see and do, and what it keeps from them: a hand shows to
// its owner only, inspecting the board places no tile, a tab click leaves a card action's Ondrel cards open, the
// heat button follows the rules at the temperature's maximum, and the speed setting skips the moves it names.
#include <gtest/gtest.h>

#include "tests/main/RunningGameFixture.h"

#include <set>
#include <string>
#include <vector>

#include "actions/ICardActionViews.h"
#include "app/ApplicationManager.h"
#include "model/QV_GameBoardData.h"
#include "model/QV_GlobalParameterGameData.h"
#include "ui/board/HexagonalBoard.h"
#include "ui/board/PerspectiveCameraController.h"
#include "ui/board/results/ResultPage.h"
#include "ui/hud/HUD_CheckGameStateToggle.h"
#include "ui/hud/HUD_PlayerTray.h"
#include "ui/hud/HUD_PhaseLine.h"
#include "ui/hud/HUDPage.h"
#include "engine/render/Display.h"
#include "engine/ui/RectTransform.h"

namespace {

using UI::HexagonalBoard;
using UI::HUDPage;

class HudGuardsGameTest : public RunningGameFixture {
protected:
    HudGuardsGameTest() : RunningGameFixture("solwend-hud-guards") {}

    void StartGame(int seats, int seed, int humans = 1)
    {
        WaitForMainMenu();
        if (humans == 1) {
            std::string error;
            ASSERT_TRUE(AppStartup::CreateNewLocalGame(seats, seed, error)) << error;
            ASSERT_TRUE(AppStartup::ResumeLatestLocalGame());
        } else {
            ASSERT_TRUE(ResumeNewLocalGame(LocalSeats(seats, seed, humans)));
        }
        ASSERT_TRUE(WaitForMyAction()) << "the human seat was never asked for an action";
    }
    static UI::UIManager* Pages() { return UI::UIManager::Instance(); }
    static std::set<int> Highlighted()
    {
        std::set<int> ids;
        for (const auto& [id, tile] : HexagonalBoard::Current()->Grid())
            if (tile->IsHighlighted()) ids.insert(id);
        return ids;
    }
    static std::string TileName(int id) { return HexagonalBoard::Current()->Grid().at(id)->GetGameObject()->GetName(); }
    static const QV_GridTileData* Placed(int id)
    {
        return Game()->GetGameData()->BoardData->GetGridElementByID(id)->PlacedTile();
    }
    // Clicks the tray's hand button; true when the player cards page opened (it is closed again).
    bool HandOpensFor(int displayed)
    {
        HUDPage::Current()->SetPlayerTray(displayed);
        ui->Wait(3);
        Click("PlayerTray/HandCards");
        ui->Wait(5);
        const bool open = Pages()->IsPageInStack(EPage::ViewPlayerCardsPage);
        if (open) Pages()->Pop(EPage::ViewPlayerCardsPage);
        ui->Wait(3);
        return open;
    }
};

TEST_F(HudGuardsGameTest, TheTraysHandButtonShowsAHandToItsOwnerOnly)
{
    ASSERT_NO_FATAL_FAILURE(StartGame(3, 9));
    ASSERT_FALSE(Me()->HandCards.empty());
    for (int id : {2, 3}) Game()->GetGameData()->GetPlayerBoardData(id)->HandCards.push_back(Me()->HandCards.front());
    EXPECT_TRUE(HandOpensFor(1)) << "the person's own hand";
    EXPECT_FALSE(HandOpensFor(2)) << "an AI seat's hand";
    EXPECT_FALSE(HandOpensFor(3)) << "an AI seat's hand";

    // During an AI seat's turn no hand opens, not even the person's own.
    Click("Tab_Player_1/EndTurnButton");
    Click("YesButton");
    ASSERT_TRUE(ui->WaitUntil([] { return Game()->GetCurrentPlayerLocalId() != 1; }, 600));
    EXPECT_FALSE(HandOpensFor(1));
}

TEST_F(HudGuardsGameTest, InPassAndPlayTheHandOfTheOtherPersonStaysClosed)
{
    ASSERT_NO_FATAL_FAILURE(StartGame(2, 5, 2));
    ASSERT_FALSE(Me()->HandCards.empty());
    ASSERT_FALSE(Game()->GetGameData()->GetPlayerBoardData(2)->HandCards.empty());
    EXPECT_TRUE(HandOpensFor(1));
    EXPECT_FALSE(HandOpensFor(2)) << "the other person's hand during this person's turn";
}

TEST_F(HudGuardsGameTest, InspectingTheBoardDuringAPlacementTakesTheLitCellsAwayAndATapPlacesNothing)
{
    ASSERT_NO_FATAL_FAILURE(StartGame(3, 9));
    Give(EResourceType::MegaCredit, 80);
    ui->Wait(5);
    Click("\"Standard projects\"");
    Click("StandardProject_Greenery/UseButton");
    Click("YesButton");
    ASSERT_TRUE(ui->WaitUntil([] { return !Highlighted().empty(); }, 600)) << "no cell highlighted";
    const std::set<int> lit = Highlighted();
    const int target = *lit.begin();
    UI::HUD_CheckGameStateToggle* toggle = HUDPage::Current()->CheckGameStateToggle();
    ASSERT_TRUE(toggle->GetGameObject()->GetActiveSelf()) << "the placement shows no inspection toggle";

    Click("CheckGameStateToggle");
    ASSERT_TRUE(toggle->IsCheckGameStateActive());
    EXPECT_TRUE(Highlighted().empty()) << "the cells stay lit while the board is only inspected";
    Click(TileName(target));
    ui->Wait(30);
    EXPECT_EQ(Placed(target), nullptr) << "a tap placed the tile while inspecting";

    Click("CheckGameStateToggle");
    ASSERT_FALSE(toggle->IsCheckGameStateActive());
    EXPECT_EQ(Highlighted(), lit) << "switching the inspection off gives the lit cells back";
    Click(TileName(target));
    ASSERT_TRUE(ui->WaitUntil([&] { return Placed(target) != nullptr; }, 600)) << "the placement no longer listens";
    EXPECT_EQ(Placed(target)->TileType, EGridTileType::Greenery);
}

TEST_F(HudGuardsGameTest, ATabClickLeavesTheOndrelCardsACardActionWaitsForOpen)
{
    ASSERT_NO_FATAL_FAILURE(StartGame(3, 9));
    // The seat's request settles first: a new request closes the card pages.
    ui->Wait(30);
    auto* views = UI::PresenterBridge::View<ICardActionViews>();
    ASSERT_NE(views, nullptr);
    int played = 0;
    views->ShowCardsToPlay(1, ECardsToPlayMode::ViewOndrelCardsDuringAction, Me()->HandCards,
                           [&](const CardPlayedParameters&) { ++played; });
    ui->Wait(5);
    ASSERT_TRUE(Pages()->IsPageInStack(EPage::ViewPlayerCardsPage));
    // The page covers the tabs: the click is the tab's own handler.
    UI::HUD_PlayerTab* other = HUDPage::Current()->PlayerTabs()->GetHudPlayer(2);
    other->OnClickIdentifierPannel();
    ui->Wait(5);
    EXPECT_TRUE(Pages()->IsPageInStack(EPage::ViewPlayerCardsPage)) << "the page the action waits on was closed";
    EXPECT_EQ(HUDPage::Current()->DisplayedPlayerLocalId, 1);

    // Any other player cards page gives way to the clicked seat's tray.
    Pages()->Pop(EPage::ViewPlayerCardsPage);
    ui->Wait(3);
    Click("PlayerTray/HandCards");
    ASSERT_TRUE(Pages()->IsPageInStack(EPage::ViewPlayerCardsPage));
    other->OnClickIdentifierPannel();
    ui->Wait(5);
    EXPECT_FALSE(Pages()->IsPageInStack(EPage::ViewPlayerCardsPage));
    EXPECT_EQ(HUDPage::Current()->DisplayedPlayerLocalId, 2);
    EXPECT_EQ(played, 0);
}

TEST_F(HudGuardsGameTest, AtTheTemperaturesMaximumTheHeatButtonStaysAndConvertsAfterTheWarning)
{
    ASSERT_NO_FATAL_FAILURE(StartGame(3, 9));
    QV_GlobalParameterGameData* temperature = Game()->GetGameData()->TemperatureLevel.get();
    temperature->SetValue(temperature->MaxValue, false);
    Give(EResourceType::Heat, 10);
    ui->Wait(40);
    UI::HUD_PlayerTray* tray = HUDPage::Current()->PlayerTray();
    ASSERT_TRUE(tray->m_HeatConversion->interactable) << "the heat button hid at the temperature's maximum";
    const int rating = Me()->VovavedavuroRating;
    Click("PlayerTray/HeatConversion");
    Click("YesButton");
    ASSERT_TRUE(ui->WaitUntil([] { return (*Me()->ResourceBank)[EResourceType::Heat]->Quantity() < 10; }, 600))
        << "the heat was not converted";
    EXPECT_TRUE(temperature->HasReachedMaxValue());
    EXPECT_EQ(Me()->VovavedavuroRating, rating) << "a step past the maximum raised the rating";
}

TEST_F(HudGuardsGameTest, SkippingOpponentsMovesSkipsTheOtherSeatsAnimationsAndKeepsTheUsers)
{
    // The program's own reading of the setting, before the fixture skips everything.
    ASSERT_TRUE(ui->WaitUntil([] { return Pages() && Pages()->IsPageInStack(EPage::MainMenuPage); }, 900));
    const auto programSetting = UI::PresenterBridge::SkipAnimationSetting;
    ASSERT_NO_FATAL_FAILURE(StartGame(3, 9));
    UI::PresenterBridge::SkipAnimationSetting = programSetting;
    ApplicationManager* app = ApplicationManager::Instance();
    struct Case {
        std::string Entry;
        bool SkipsMine;
        bool SkipsOpponents;
    };
    for (const Case& c : std::vector<Case>{{"Normal", false, false},
                                           {"Fast", false, false},
                                           {"SkipOpponents", false, true},
                                           {"SkipAll", true, true}}) {
        auto entry = app->AnimationSpeedList().Find(
            [&](const Fennick::Variables::AnimationSpeedVariable& v) { return v.Name == c.Entry; });
        ASSERT_TRUE(entry) << c.Entry;
        app->Configuration()->Settings.AnimationSpeedFactor = entry;
        EXPECT_EQ(Game()->ActionContext().SettingsSkipAnimation(1), c.SkipsMine) << c.Entry << ": the user's own move";
        EXPECT_EQ(Game()->ActionContext().SettingsSkipAnimation(2), c.SkipsOpponents)
            << c.Entry << ": an opponent's move";
        EXPECT_EQ(Game()->ActionContext().SettingsSkipAnimation(3), c.SkipsOpponents)
            << c.Entry << ": an opponent's move";
    }
}

}  // namespace

// The end of a solo game zooms the planet camera out and locks its zoom; the board shown from the results lets the
// wheel zoom again, and back on the results the zoom is locked once more.
TEST_F(HudGuardsGameTest, TheBoardShownFromTheResultsZoomsAndTheResultsLockTheZoomAgain)
{
    ASSERT_NO_FATAL_FAILURE(StartGame(1, 9));
    UI::PerspectiveCameraController* camera = HexagonalBoard::Current()->CameraController();
    const std::string cell = TileName(HexagonalBoard::Current()->Grid().begin()->first);
    auto wheelMoves = [&] {
        const float before = camera->Target().z;
        for (int i = 0; i < 5; ++i) ui->Scroll(cell, 1.f);
        ui->Wait(30);
        return camera->Target().z != before;
    };
    ui->Wait(30);
    ASSERT_FALSE(camera->IsZoomLocked());
    // The last generation of a solo game: passing ends the game.
    Game()->GetGameData()->GenerationLevel = 14;
    Click("HUDPage/PlayerTabs/Tab_Player_1/EndTurnButton");
    Click("YesButton");
    ASSERT_TRUE(ui->WaitUntil(
        [this] {
            if (Pages()->IsPageInStack(EPage::GenericPopup)) ui->Click("YesButton");
            return Pages()->IsPageInStack(EPage::ResultPage);
        },
        3000))
        << "the game never ended";
    EXPECT_TRUE(camera->IsZoomLocked());
    EXPECT_FLOAT_EQ(camera->Target().z, camera->ZoomOutPosition.z) << "the end did not zoom out";
    EXPECT_FALSE(wheelMoves()) << "the locked zoom followed the wheel";

    auto* results = dynamic_cast<UI::ResultPage*>(Pages()->GetPage(EPage::ResultPage));
    ASSERT_NE(results, nullptr);
    ASSERT_TRUE(ui->WaitUntil([results] { return results->State() == UI::EPlayerResultState::ScoreBoard; }, 1200));
    // The phase line says the game is over, on the results and on the board shown from them.
    const auto over = [] {
        return UI::HUDPage::Current()->PhaseLine()->Shown().find("End of the game") != std::string::npos;
    };
    EXPECT_TRUE(over()) << UI::HUDPage::Current()->PhaseLine()->Shown();
    // The line stands at the foot, below the results' window, at every size the screen takes while they show
    // (the HUD puts its elements back in place when the width changes).
    for (const auto& [w, h] : std::vector<std::pair<int, int>>{{1280, 720}, {1920, 1080}, {2340, 1080}, {1280, 720}}) {
        engine::Display::ResizeOffscreen(w, h);
        ui->Wait(5);
        const engine::Rect line =
            UI::HUDPage::Current()->PhaseLine()->GetComponent<engine::RectTransform>()->GetScreenRect();
        const engine::Rect window =
            ui->Find("ResultPage/Window")->GetComponent<engine::RectTransform>()->GetScreenRect();
        EXPECT_TRUE(UI::HUDPage::Current()->PhaseLine()->IsOverPage()) << w << "x" << h;
        EXPECT_FALSE(line.Overlaps(window)) << w << "x" << h << ": the line lies on the results' window";
        EXPECT_GT(line.y, window.y) << w << "x" << h << ": the line is not below the window";
        EXPECT_LE(line.y + line.height, static_cast<float>(h)) << w << "x" << h;
    }
    Click("ResultPage/Window/ShowBoardButton");
    ASSERT_TRUE(ui->WaitUntil([] { return !Pages()->IsPageInStack(EPage::ResultPage); }, 120));
    EXPECT_FALSE(camera->IsZoomLocked());
    EXPECT_TRUE(wheelMoves()) << "the inspected board does not zoom";
    EXPECT_TRUE(over()) << UI::HUDPage::Current()->PhaseLine()->Shown();

    Click("CheckGameStateToggle");
    ASSERT_TRUE(ui->WaitUntil([] { return Pages()->IsPageInStack(EPage::ResultPage); }, 120));
    EXPECT_TRUE(camera->IsZoomLocked());
    EXPECT_FALSE(wheelMoves()) << "the results left the zoom free";
}
