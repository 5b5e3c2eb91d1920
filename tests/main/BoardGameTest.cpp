// The planet board of a real running game, driven as a player would: a new local game is started from a seed in
// the real program's scenes, drawn offscreen, and the human seat places a greenery, a city and an ocean by clicking
// highlighted cells. The rules board must then hold those tiles; a click on a dimmed cell, a press begun over the
// interface and a drag over the board place nothing.
#include <gtest/gtest.h>

#include "app/ApplicationManager.h"
#include "app/LocalizationInterface.h"
#include "tests/main/RunningGameFixture.h"
#include "ui/board/BoardKeyCursor.h"
#include "ui/hud/HUD_HamburgerPage.h"
#include "ui/common/PageShortcuts.h"

#include "ui/cards/DecisionPages.h"

#include <SDL.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "engine/audio/AudioController.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/render/Startup.h"
#include "engine/render/UiDriver.h"
#include "engine/render/UiScript.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiFactory.h"
#include "flow/GameFlow.h"
#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "flow/QV_Player.h"
#include "foundation/FoundationTypes.h"
#include "foundation/ThreadManager.h"
#include "main/LocalGameLauncher.h"
#include "main/Startup.h"
#include "engine/core/Time.h"
#include "ui/board/PerspectiveCameraController.h"
#include "ui/common/FreeCamPage.h"
#include "ui/common/UIManager.h"
#if SOLWEND_DEVELOPER_TOOLS
#include "extras/cheats/DebugPage.h"
#endif
#include "actions/PlayerActionBank.h"
#include "model/QV_GameBoardData.h"
#include "model/QV_GameData.h"
#include "model/QV_PassiveValues.h"
#include "model/QV_PlayerBoardData.h"
#include "model/QV_PlayerResourceDataBank.h"
#include "saves/LocalGameSave.h"
#include "saves/SaveManager.h"
#include "ui/board/BoardPresenter.h"
#include "ui/cards/CardPagesPresenter.h"
#include "ui/board/HexagonalBoard.h"
#include "ui/board/results/ResultPage.h"
#include "ui/common/ResultPageParameters.h"
#include "ui/hud/HUD_CheckGameStateToggle.h"
#include "ui/common/kit/PanelBonusTileToolTip.h"
#include "foundation/EnumInfo.h"
#include "ui/common/kit/TooltipPanelView.h"
#include "ui/common/kit/TooltipTrigger.h"
#include "ui/common/GenericPopup.h"
#include "ui/common/PresenterBridge.h"
#include "ui/common/UIManager.h"
#include "ui/hud/HUDPage.h"
#include "ui/hud/HUD_EndTurnPanel.h"
#include "ui/hud/HUD_PlayerTab.h"
#include "ui/hud/HUD_PlayerTabs.h"
#include "tests/support/MouseEvents.h"

namespace {
namespace fs = std::filesystem;
using UI::HexagonalBoard;
using UI::HexagonalBoardTile;

class BoardGameTest : public RunningGameFixture {
protected:
    BoardGameTest() : RunningGameFixture("solwend-board") {}

    void StartGame(int seats, int seed)
    {
        WaitForMainMenu();
        std::string error;
        ASSERT_TRUE(AppStartup::CreateNewLocalGame(seats, seed, error)) << error;
        ASSERT_TRUE(AppStartup::ResumeLatestLocalGame());
        ASSERT_TRUE(WaitForMyAction()) << "the human seat was never asked for an action";
        ASSERT_NE(HexagonalBoard::Current(), nullptr);
        ASSERT_TRUE(HexagonalBoard::Current()->IsBuilt());
    }
    static QV_GameBoardData& Rules() { return *Game()->GetGameData()->BoardData; }
    static std::set<int> Highlighted()
    {
        std::set<int> ids;
        for (const auto& [id, tile] : HexagonalBoard::Current()->Grid())
            if (tile->IsHighlighted()) ids.insert(id);
        return ids;
    }
    static std::string TileName(int id) { return HexagonalBoard::Current()->Grid().at(id)->GetGameObject()->GetName(); }
    static engine::Vector2 TileCentre(int id)
    {
        return dynamic_cast<engine::RectTransform*>(HexagonalBoard::Current()->Grid().at(id)->GetTransform())
            ->GetScreenRect()
            .center();
    }
    static const QV_GridTileData* Placed(int id) { return Rules().GetGridElementByID(id)->PlacedTile(); }
    static void Mouse(Uint32 type, engine::Vector2 p) { PushMouse(type, p); }
    // Opens a standard project that places a tile, confirms it, and waits for the highlighted cells.
    std::set<int> StartStandardProject(const std::string& name)
    {
        Give(EResourceType::MegaCredit, 80);
        ui->Wait(5);
        Click("\"Standard projects\"");
        Click("StandardProject_" + name + "/UseButton");
        Click("YesButton");
        EXPECT_TRUE(ui->WaitUntil([] { return !Highlighted().empty(); }, 600)) << name << ": no cell highlighted";
        return Highlighted();
    }
    // The first cell of the list that the rules board leaves free and the view does not highlight.
    static int DimmedFreeCell(const std::set<int>& highlighted)
    {
        for (const auto& [id, tile] : HexagonalBoard::Current()->Grid())
            if (!highlighted.count(id) && !Placed(id)) return id;
        return -1;
    }

    // A new game on the map; every slot of the rules board has its cell with its bonuses and location name.
    void ExpectMapRenders(EBoardType map)
    {
        ASSERT_TRUE(ui->WaitUntil(
            [] {
                UI::UIManager* pages = UI::UIManager::Instance();
                return pages && pages->IsPageInStack(EPage::MainMenuPage);
            },
            900));
        UI::PresenterBridge::SkipAnimationSetting = [](bool) { return true; };
        // The user has seen the maps' introductions, which would otherwise hold the first game on each map.
        if (auto* configuration =
                ApplicationManager::Instance() ? ApplicationManager::Instance()->Configuration() : nullptr)
            configuration->Settings.TolvaneDone = configuration->Settings.VantisDone = true;
        auto settings = LocalSeats(3, 5);
        settings.BoardType = map;
        ASSERT_TRUE(ResumeNewLocalGame(settings));
        ASSERT_TRUE(WaitForMyAction());
        ASSERT_EQ(Game()->GameInfo->BoardType, map);
        ASSERT_TRUE(HexagonalBoard::Current() && HexagonalBoard::Current()->IsBuilt());
        const QV_GameBoardData& rules = Rules();
        ASSERT_EQ(HexagonalBoard::Current()->Grid().size(), rules.AllTileSlots().size());
        for (const QV_GridSlotTileData* slot : rules.AllTileSlots()) {
            const HexagonalBoardTile* tile = HexagonalBoard::Current()->Grid().at(slot->TileID());
            const std::size_t bonuses = slot->HasPlacedTile() ? 0 : slot->Infos->Bonuses.size();
            EXPECT_EQ(tile->PlacementBonusTiles().size(), bonuses) << slot->TileID();
            EXPECT_EQ(tile->LocationText() != nullptr, slot->LocationName() != EGridTileLocationName::None)
                << slot->TileID();
            const engine::Rect cell = dynamic_cast<engine::RectTransform*>(tile->GetTransform())->GetScreenRect();
            EXPECT_GT(cell.width, 30.f) << slot->TileID();
        }
        // A place's name lies in its own cell's rows, where no other row's cell reaches, and over no other cell.
        auto rectOf = [](engine::Transform* t) { return dynamic_cast<engine::RectTransform*>(t)->GetScreenRect(); };
        for (const auto& [id, tile] : HexagonalBoard::Current()->Grid()) {
            if (!tile->LocationText()) continue;
            const engine::Rect label = rectOf(tile->LocationText()->GetTransform()->GetParent());
            const engine::Rect cell = rectOf(tile->GetTransform());
            EXPECT_GE(label.y, cell.y + cell.height / 4.f - 0.5f) << id << ": above its cell's rows";
            EXPECT_LE(label.yMax(), cell.yMax() - cell.height / 4.f + 0.5f) << id << ": below its cell's rows";
            for (const auto& [otherId, other] : HexagonalBoard::Current()->Grid()) {
                if (other == tile) continue;
                const engine::Rect r = rectOf(other->GetTransform());
                const engine::Rect middle{r.x, r.y + r.height / 4.f, r.width, r.height / 2.f};
                EXPECT_FALSE(label.Overlaps(middle)) << id << ": its name lies over the cell " << otherId;
            }
        }
        // A named place speaks on its own panel: what the place is, then what lies there.
        for (const QV_GridSlotTileData* slot : rules.AllTileSlots()) {
            if (slot->LocationName() == EGridTileLocationName::None || slot->HasPlacedTile()) continue;
            const std::string name(Orvo::EnumInfo<EGridTileLocationName>::GetName(slot->LocationName()));
            Mouse(SDL_MOUSEMOTION, TileCentre(slot->TileID()));
            ASSERT_TRUE(ui->WaitUntil(
                [&] {
                    engine::GameObject* panel =
                        HexagonalBoard::Current()->Grid().at(slot->TileID())->LocationTooltipPanel();
                    return panel && panel->IsActiveInHierarchy();
                },
                90))
                << name << ": its panel did not open";
            auto* panel = HexagonalBoard::Current()
                              ->Grid()
                              .at(slot->TileID())
                              ->LocationTooltipPanel()
                              ->GetComponent<UI::TooltipPanelView>();
            EXPECT_EQ(panel->GetGameObject()->GetName(), "LocationTooltip_" + name);
            EXPECT_EQ(
                panel->m_Body->GetText().rfind(LocalizationInterface::GetLocalizedText("Board/locinfo_" + name), 0), 0u)
                << panel->m_Body->GetText();
            ui->Wait(10);
            ui->Screenshot((dataDir / ("location-" + name + ".png")).string());
            Mouse(SDL_MOUSEMOTION, {2.f, 700.f});
            ui->Wait(10);
            break;
        }
        ui->Wait(30);
        ui->Screenshot((dataDir / ("map-" + std::to_string(static_cast<int>(map)) + ".png")).string());
    }
};

TEST_F(BoardGameTest, TheHumanPlacesAGreeneryACityAndAnOceanByClickingHighlightedCells)
{
    StartGame(3, 9);
    ASSERT_EQ(HexagonalBoard::Current()->Grid().size(), Rules().AllTileSlots().size());
    EXPECT_TRUE(Highlighted().empty());

    // Greenery: the legal cells glow, the others are veiled.
    const std::set<int> greenery = StartStandardProject("Greenery");
    ASSERT_FALSE(greenery.empty());
    for (int id : greenery) EXPECT_TRUE(Rules().GetGridElementByID(id)->IsAvailableForPlayer(1)) << id;
    const int dimmed = DimmedFreeCell(greenery);
    ASSERT_GE(dimmed, 0);
    ui->Screenshot((dataDir / "greenery-highlights.png").string());
    EXPECT_TRUE(HexagonalBoard::Current()->Grid().at(dimmed)->Graphic()->Dimmed);
    const int target = *greenery.begin();

    // Resting the pointer on a lit cell shows, beside it, what placing there gives.
    Mouse(SDL_MOUSEMOTION, TileCentre(target));
    ui->Wait(50);
    UI::PanelBonusTileToolTip* bonus = HexagonalBoard::Current()->Tooltips().BonusPanel();
    ASSERT_TRUE(bonus->GetGameObject()->IsActiveInHierarchy()) << "no bonus tooltip";
    EXPECT_FALSE(bonus->allBonusElements.empty());
    const engine::Rect panel = dynamic_cast<engine::RectTransform*>(bonus->GetTransform())->GetScreenRect();
    const engine::Rect cell =
        dynamic_cast<engine::RectTransform*>(HexagonalBoard::Current()->Grid().at(target)->GetTransform())
            ->GetScreenRect();
    EXPECT_FALSE(panel.Overlaps(cell)) << "the tooltip covers its cell";

    // A click on a dimmed cell does nothing.
    Click(TileName(dimmed));
    ui->Wait(30);
    EXPECT_EQ(Placed(dimmed), nullptr);
    EXPECT_EQ(Highlighted(), greenery) << "the placement still waits";

    // A press begun over the interface and released over a highlighted cell does nothing.
    engine::Vector2 button;
    ASSERT_TRUE(ui->PointOf("HUDPage/PlayerTray", button));
    Mouse(SDL_MOUSEMOTION, button);
    ui->Wait(1);
    Mouse(SDL_MOUSEBUTTONDOWN, button);
    ui->Wait(2);
    Mouse(SDL_MOUSEMOTION, TileCentre(target));
    ui->Wait(2);
    Mouse(SDL_MOUSEBUTTONUP, TileCentre(target));
    ui->Wait(30);
    EXPECT_EQ(Placed(target), nullptr) << "a press begun on the interface placed a tile";

    // A drag over the board pans it and places nothing.
    const engine::Vector2 before = TileCentre(target);
    ASSERT_TRUE(ui->Drag(TileName(target), 90.f, 0.f));
    ui->Wait(60);
    EXPECT_EQ(Placed(target), nullptr) << "a drag placed a tile";
    EXPECT_GT(TileCentre(target).x, before.x + 30.f) << "the drag did not pan the board";

    // A click on a highlighted cell places the greenery there, owned by the seat.
    Click(TileName(target));
    ASSERT_TRUE(ui->WaitUntil([&] { return Placed(target) != nullptr; }, 600)) << "no greenery placed";
    EXPECT_EQ(Placed(target)->TileType, EGridTileType::Greenery);
    EXPECT_EQ(Placed(target)->OwnerID, 1);
    ASSERT_TRUE(ui->WaitUntil([] { return Highlighted().empty(); }, 120));
    EXPECT_EQ(HexagonalBoard::Current()->Grid().at(target)->CurrentTileType(), EGridTileType::Greenery);

    // City: the view's highlights are the rules' city cells.
    const std::set<int> cities = StartStandardProject("City");
    std::set<int> legal;
    for (const QV_GridSlotTileData* slot : Rules().GetAvailableCitySlots(1)) legal.insert(slot->TileID());
    EXPECT_EQ(cities, legal);
    const int city = *cities.rbegin();
    Click(TileName(city));
    ASSERT_TRUE(ui->WaitUntil([&] { return Placed(city) != nullptr; }, 600)) << "no city placed";
    EXPECT_EQ(Placed(city)->TileType, EGridTileType::City);
    EXPECT_EQ(Placed(city)->OwnerID, 1);

    // The other seats play; on the next turn an ocean goes on a highlighted ocean area.
    ASSERT_TRUE(
        ui->WaitUntil([] { return MySeat()->NbActionsLeft() == 0 || Game()->GetCurrentPlayerLocalId() != 1; }, 600));
    if (Game()->GetCurrentPlayerLocalId() == 1) Click("Tab_Player_1/EndTurnButton");
    ASSERT_TRUE(ui->WaitUntil([] { return Game()->GetCurrentPlayerLocalId() != 1; }, 600));
    ASSERT_TRUE(WaitForMyAction()) << "the turn never came back";
    const std::set<int> oceans = StartStandardProject("Aquifer");
    for (int id : oceans) EXPECT_TRUE(Rules().GetGridElementByID(id)->IsOfType(EGridTileType::Ocean)) << id;
    const int ocean = *oceans.begin();
    Click(TileName(ocean));
    ASSERT_TRUE(ui->WaitUntil([&] { return Placed(ocean) != nullptr; }, 600)) << "no ocean placed";
    EXPECT_EQ(Placed(ocean)->TileType, EGridTileType::Ocean);
    EXPECT_EQ(HexagonalBoard::Current()->Grid().at(ocean)->CurrentTileType(), EGridTileType::Ocean);

    // Every tile the rules board holds shows on its cell.
    ui->Wait(10);
    for (const auto& [id, tile] : HexagonalBoard::Current()->Grid()) {
        const QV_GridTileData* placed = Placed(id);
        EXPECT_EQ(tile->HasSpawnedObject(), placed != nullptr) << id;
    }
    ui->Screenshot((dataDir / "board.png").string());
}

// The placement panel of a cell with lit cells on both sides in its row goes where it covers none of them (above
// or below), not beside the cell over its lit neighbours.
TEST_F(BoardGameTest, ACellsPlacementPanelCoversNoLitCellWhenAPlaceIsFree)
{
    StartGame(3, 9);
    const std::set<int> greenery = StartStandardProject("Greenery");
    auto rectOf = [](int id) {
        return dynamic_cast<engine::RectTransform*>(HexagonalBoard::Current()->Grid().at(id)->GetTransform())
            ->GetScreenRect();
    };
    auto sameRow = [&](int a, int b) { return std::abs(TileCentre(a).y - TileCentre(b).y) < 2.f; };
    // The lit cell with the most lit cells in its row on both sides.
    int target = -1, best = 0;
    for (int id : greenery) {
        int left = 0, right = 0;
        for (int other : greenery)
            if (other != id && sameRow(id, other)) (TileCentre(other).x < TileCentre(id).x ? left : right)++;
        if (std::min(left, right) > best) best = std::min(left, right), target = id;
    }
    ASSERT_GE(best, 2) << "no lit row around a cell";
    // Only that row stays lit.
    for (int id : greenery)
        if (!sameRow(id, target)) HexagonalBoard::Current()->UnhighlightTile(id);
    ui->Wait(2);
    Mouse(SDL_MOUSEMOTION, TileCentre(target));
    ui->Wait(50);
    UI::PanelBonusTileToolTip* bonus = HexagonalBoard::Current()->Tooltips().BonusPanel();
    ASSERT_TRUE(bonus->GetGameObject()->IsActiveInHierarchy()) << "no bonus tooltip";
    const engine::Rect panel = dynamic_cast<engine::RectTransform*>(bonus->GetTransform())->GetScreenRect();
    EXPECT_FALSE(panel.Overlaps(rectOf(target))) << "the panel covers its cell";
    for (int id : Highlighted()) {
        if (id == target) continue;
        // The hexagon's middle: its whole width, the middle half of its height.
        const engine::Rect cell = rectOf(id);
        const engine::Rect middle{cell.x, cell.y + cell.height / 4.f, cell.width, cell.height / 2.f};
        EXPECT_FALSE(panel.Overlaps(middle)) << "the panel covers the lit cell " << id;
    }
}

// A cell with a cost, for a seat that may pay money with heat: the click opens the payment page, which asks how
// much heat pays, and the placement charges what the player chose (two heat, the rest in money).
TEST_F(BoardGameTest, TheArrowsMoveACursorOverTheLitCellsAndEnterPlacesTheTileOnItsCell)
{
    StartGame(3, 9);
    auto key = [this](engine::KeyCode code) {
        engine::Input::SimulateKey(code, true);
        ui->Wait(1);
        engine::Input::SimulateKey(code, false);
        ui->Wait(1);
    };
    auto* cursor = HexagonalBoard::Current()->GetGameObject()->GetComponent<UI::BoardKeyCursor>();
    ASSERT_NE(cursor, nullptr);
    // Nothing lit: the arrows stay with the focus of the HUD's controls.
    key(engine::KeyCode::RightArrow);
    EXPECT_EQ(cursor->CursorTileID(), -1);
    EXPECT_FALSE(UI::PageShortcuts::ArrowsAndEnterClaimed());

    const std::set<int> lit = StartStandardProject("Greenery");
    ASSERT_GT(lit.size(), 2u);
    EXPECT_TRUE(UI::PageShortcuts::ArrowsAndEnterClaimed());
    key(engine::KeyCode::RightArrow);
    const int first = cursor->CursorTileID();
    ASSERT_TRUE(lit.count(first)) << "the first arrow takes a lit cell";
    key(engine::KeyCode::RightArrow);
    const int second = cursor->CursorTileID();
    ASSERT_TRUE(lit.count(second));
    ASSERT_NE(second, first) << "no lit cell to the right of the middle";
    EXPECT_GT(TileCentre(second).x, TileCentre(first).x) << "the arrow went another way";
    // The cursor's cell says what placing there gives, as under the pointer.
    ui->Wait(50);
    EXPECT_TRUE(HexagonalBoard::Current()->Tooltips().BonusPanel()->GetGameObject()->IsActiveInHierarchy());
    EXPECT_TRUE(HexagonalBoard::Current()->Grid().at(second)->IsOutlined()) << "the cursor's cell is not outlined";
    EXPECT_FALSE(HexagonalBoard::Current()->Grid().at(first)->IsOutlined()) << "the cell left keeps its outline";
    // A page over the HUD takes the keys back: the cursor goes and Enter places nothing.
    UI::HUD_HamburgerPage::ToggleHamburgerMenu();
    ASSERT_TRUE(ui->WaitUntil([] { return UI::UIManager::Instance()->IsPageInStack(EPage::HamburgerMenu); }, 60));
    ui->Wait(2);
    EXPECT_FALSE(UI::PageShortcuts::ArrowsAndEnterClaimed());
    EXPECT_EQ(cursor->CursorTileID(), -1);
    UI::HUD_HamburgerPage::ToggleHamburgerMenu();
    ASSERT_TRUE(ui->WaitUntil([] { return UI::PageShortcuts::ArrowsAndEnterClaimed(); }, 120));
    EXPECT_EQ(Placed(second), nullptr);

    key(engine::KeyCode::RightArrow);
    const int chosen = cursor->CursorTileID();
    ASSERT_TRUE(lit.count(chosen));
    key(engine::KeyCode::Return);
    ASSERT_TRUE(ui->WaitUntil([chosen] { return Placed(chosen) != nullptr; }, 600)) << "Enter placed no tile";
    EXPECT_EQ(Placed(chosen)->TileType, EGridTileType::Greenery);
    EXPECT_EQ(cursor->CursorTileID(), -1);
    EXPECT_FALSE(UI::PageShortcuts::ArrowsAndEnterClaimed()) << "the keys stay with the board after the placement";
}

TEST_F(BoardGameTest, ACostlyCellThatHeatMayPayAsksThePlayerHowMuchHeat)
{
    StartGame(3, 9);
    const std::set<int> greenery = StartStandardProject("Greenery");
    // A cell that gives neither heat nor money of its own, so that only the payment changes them.
    int target = -1;
    for (int id : greenery) {
        const QV_GridSlotTileData* cell = Rules().GetGridElementByID(id);
        const auto& bonuses = cell->Infos->Bonuses;
        const bool gives = std::find_if(bonuses.begin(), bonuses.end(), [](EBonusType b) {
                               return b == EBonusType::Heat || b == EBonusType::Temperature || b == EBonusType::Cost;
                           }) != bonuses.end();
        int oceans = 0;
        for (const QV_GridSlotTileData* other : Rules().AllTileSlots()) {
            const auto& a = cell->Infos->TilePosition;
            const auto& b = other->Infos->TilePosition;
            const int distance = (std::abs(a.x - b.x) + std::abs(a.y - b.y) + std::abs(a.z - b.z)) / 2;
            if (distance == 1 && other->HasPlacedTile() && other->PlacedTile()->TileType == EGridTileType::Ocean)
                ++oceans;
        }
        if (target < 0 && !gives && oceans == 0) target = id;
    }
    ASSERT_GE(target, 0);
    QV_GridSlotTileData* slot = Rules().GetGridElementByID(target);
    slot->Infos->Bonuses.push_back(EBonusType::Cost);
    slot->Infos->CostValue = 4;
    Me()->PassiveValues->CanPayWithHeat = true;
    // Set without renewing the seat's actions: the placement under way keeps the event it plays.
    (*Me()->ResourceBank)[EResourceType::Heat]->SetQuantityValue(5, true);
    const int money = (*Me()->ResourceBank)[EResourceType::MegaCredit]->Quantity();

    Click(TileName(target));
    ASSERT_TRUE(ui->WaitUntil([] { return UI::UIManager::Instance()->IsPageInStack(EPage::ResourcePayment); }, 120))
        << "the cost was paid without asking";
    EXPECT_EQ(Placed(target), nullptr) << "the tile waits for the payment";
    {
        auto* page = UI::UIManager::Instance()->GetPage<UI::ResourcePaymentPage>(EPage::ResourcePayment);
        EXPECT_TRUE(page->TitleImage()->GetGameObject()->GetActiveSelf()) << "the tile the cost is for";
        EXPECT_NE(page->TitleImage()->sprite, nullptr);
        EXPECT_FALSE(page->TitleText()->GetGameObject()->GetActiveSelf()) << "no title text was asked for";
        EXPECT_TRUE(page->DescriptionText()->GetGameObject()->GetActiveSelf());
        EXPECT_EQ(page->DescriptionText()->GetText(), LocalizationInterface::GetLocalizedText("Popup/heatPayment"));
        EXPECT_TRUE(UI::HUDPage::Current()->HasFunctionalitiesEnabled());
    }
    Click("Conversion_Heat/Up");
    Click("Conversion_Heat/Up");
    ui->Wait(5);
    ui->Screenshot((dataDir / "heat-payment.png").string());
    Click("ResourcePaymentPage/Window/ConfirmButton");
    ASSERT_TRUE(ui->WaitUntil([&] { return Placed(target) != nullptr; }, 600)) << "no greenery placed";
    ui->Wait(10);
    EXPECT_EQ((*Me()->ResourceBank)[EResourceType::Heat]->Quantity(), 3) << "two heat paid part of the cost";
    EXPECT_EQ((*Me()->ResourceBank)[EResourceType::MegaCredit]->Quantity(), money - 2) << "money paid the rest";
    EXPECT_FALSE(UI::UIManager::Instance()->IsPageInStack(EPage::ResourcePayment));
    auto* page = UI::UIManager::Instance()->GetPage<UI::ResourcePaymentPage>(EPage::ResourcePayment);
    EXPECT_EQ(page->TitleImage()->sprite, nullptr) << "the page forgets its title as it goes";
    EXPECT_EQ(page->DescriptionText()->GetText(), "");
}

// The same through the pages by the fixture script, on a map whose cells carry costs: the seat whose corporation
// may pay money with heat plants a greenery on a costly cell and pays one of its four with heat.
TEST_F(BoardGameTest, TheScriptedSeatPaysACostlyCellWithTheHeatItChoseOnThePaymentPage)
{
    const char* root = std::getenv("SOLWEND_TEST_ROOT");
    ASSERT_NE(root, nullptr);
    const auto steps = ScriptSteps(fs::path(root) / "tests/main/fixtures/solo_heat_cell.script", dataDir);
    ASSERT_EQ(steps.size(), 6u);
    // The set-up choices are the script's.
    UI::CardPagesPresenter::Register();
    WaitForMainMenu();
    std::string error;
    AppStartup::NewGameExpansions tolvane;
    tolvane.Map = EBoardType::Tolvane;
    ASSERT_TRUE(AppStartup::CreateNewLocalGame(1, 17, error, tolvane)) << error;
    ASSERT_TRUE(AppStartup::ResumeLatestLocalGame());
    constexpr int CostlyCell = 46;
    int money = 0, heat = 0;
    for (const auto& [name, text] : steps) {
        engine::UiScript script;
        ASSERT_TRUE(script.Parse(text)) << name << ": " << script.Error();
        ASSERT_TRUE(script.Run(*ui)) << name << ": " << script.Error();
        if (name == "corporation") {
            ASSERT_TRUE(ui->WaitUntil([] { return Me() && Me()->Corporation == ECorporationType::Ziduzu; }, 600));
        } else if (name == "greenery") {
            EXPECT_TRUE(Me()->PassiveValues->CanPayWithHeat);
            money = (*Me()->ResourceBank)[EResourceType::MegaCredit]->Quantity();
            heat = (*Me()->ResourceBank)[EResourceType::Heat]->Quantity();
            ASSERT_GE(heat, 1) << "the seat has heat to pay with";
            ASSERT_TRUE(HexagonalBoard::Current()->Grid().at(CostlyCell)->IsHighlighted())
                << "the costly cell is offered";
        } else if (name == "costly-cell") {
            EXPECT_TRUE(UI::UIManager::Instance()->IsPageInStack(EPage::ResourcePayment));
            EXPECT_EQ(Placed(CostlyCell), nullptr) << "the tile waits for the payment";
        } else if (name == "paid") {
            ASSERT_NE(Placed(CostlyCell), nullptr);
            EXPECT_EQ(Placed(CostlyCell)->TileType, EGridTileType::Greenery);
            EXPECT_EQ((*Me()->ResourceBank)[EResourceType::Heat]->Quantity(), heat - 1);
            EXPECT_EQ((*Me()->ResourceBank)[EResourceType::MegaCredit]->Quantity(), money - 3);
        }
    }
}

// A board tooltip does not outlive the moment it was about: the press that places a tile leaves none behind
// (the pointer resting on the placed cell), and one open when the turn passes closes, so none stays open over
// the other seats' turns.
TEST_F(BoardGameTest, ABoardTooltipClosesOnThePlacingPressAndWhenTheTurnPasses)
{
    StartGame(3, 9);
    auto boardTooltipOpen = [] {
        UI::TooltipTrigger* open = UI::TooltipTrigger::CurrentlyEnabledTooltip();
        return open && open->GetGameObject()->GetComponent<HexagonalBoardTile>() != nullptr;
    };
    const std::set<int> greenery = StartStandardProject("Greenery");
    ASSERT_FALSE(greenery.empty());
    const int target = *greenery.begin();
    Click(TileName(target));
    ASSERT_TRUE(ui->WaitUntil([&] { return Placed(target) != nullptr; }, 600)) << "no greenery placed";
    ui->Wait(60);
    EXPECT_FALSE(boardTooltipOpen()) << "the placing press left the cell's tooltip to open";

    // The pointer resting on another cell opens its tooltip; it closes when the turn passes.
    ASSERT_TRUE(WaitForMyAction());
    const int other = DimmedFreeCell({});
    ASSERT_GE(other, 0);
    Mouse(SDL_MOUSEMOTION, TileCentre(other));
    ui->Wait(50);
    ASSERT_TRUE(boardTooltipOpen()) << "no tooltip on the resting pointer";
    auto* end = ui->Find("Tab_Player_1/EndTurnButton");
    ASSERT_NE(end, nullptr);
    end->GetComponent<engine::Button>()->OnClick().Raise();
    if (ui->WaitFor("YesButton", 30)) ui->Find("YesButton")->GetComponent<engine::Button>()->OnClick().Raise();
    ASSERT_TRUE(ui->WaitUntil([] { return Game()->GetCurrentPlayerLocalId() != 1; }, 600));
    ui->Wait(5);
    EXPECT_FALSE(boardTooltipOpen()) << "the tooltip stayed open into another seat's turn";
    ui->Wait(120);
    EXPECT_FALSE(boardTooltipOpen()) << "the resting pointer opened it again";
}

// During a placement a cell that may be chosen is outlined under the pointer, opaque with a white ring, and gets
// its own look back when the pointer leaves; a cell that may not be chosen is never outlined, and once the tile is
// down no cell may be outlined any more.
TEST_F(BoardGameTest, ACellThatMayBeChosenIsOutlinedUnderThePointerAndOnlyDuringThePlacement)
{
    StartGame(3, 9);
    const std::set<int> greenery = StartStandardProject("Greenery");
    ASSERT_GE(greenery.size(), 2u);
    const int first = *greenery.begin(), second = *std::next(greenery.begin());
    const int dimmed = DimmedFreeCell(greenery);
    ASSERT_GE(dimmed, 0);
    HexagonalBoardTile* cell = HexagonalBoard::Current()->Grid().at(first);
    const float alpha = cell->Graphic()->Alpha;
    const engine::Color fill = cell->Graphic()->Color1;
    Mouse(SDL_MOUSEMOTION, TileCentre(first));
    ui->Wait(3);
    EXPECT_TRUE(cell->IsOutlined());
    EXPECT_EQ(cell->Graphic()->Alpha, 1.f);
    ui->Screenshot((dataDir / "outlined-cell.png").string());
    Mouse(SDL_MOUSEMOTION, TileCentre(second));
    ui->Wait(3);
    EXPECT_FALSE(cell->IsOutlined());
    EXPECT_EQ(cell->Graphic()->Alpha, alpha) << "the cell's own look is back";
    EXPECT_EQ(cell->Graphic()->Color1.r, fill.r);
    EXPECT_TRUE(HexagonalBoard::Current()->Grid().at(second)->IsOutlined());
    Mouse(SDL_MOUSEMOTION, TileCentre(dimmed));
    ui->Wait(3);
    EXPECT_FALSE(HexagonalBoard::Current()->Grid().at(dimmed)->IsOutlined()) << "a cell that may not be chosen";
    EXPECT_FALSE(HexagonalBoard::Current()->Grid().at(second)->IsOutlined());

    Click(TileName(second));
    ASSERT_TRUE(ui->WaitUntil([&] { return Placed(second) != nullptr; }, 600)) << "no greenery placed";
    ui->Wait(10);
    for (int id : greenery) {
        const auto* trigger =
            HexagonalBoard::Current()->Grid().at(id)->GetGameObject()->GetComponent<UI::TooltipTrigger>();
        EXPECT_FALSE(trigger->enableTileOutline) << id;
        EXPECT_FALSE(HexagonalBoard::Current()->Grid().at(id)->IsOutlined()) << id;
    }
    Mouse(SDL_MOUSEMOTION, TileCentre(first));
    ui->Wait(3);
    EXPECT_FALSE(cell->IsOutlined()) << "no placement, no outline";
}

// The solar phase's ocean is placed on the board by the seat that raises the oceans: the free ocean areas glow
// (the rest is veiled), a click on a dimmed cell or a drag answers nothing, and a click on a lit area puts the
// ocean there in the rules board.
TEST_F(BoardGameTest, TheSolarPhaseOceanGoesOnTheHighlightedAreaTheSeatClicks)
{
    WaitForMainMenu();
    auto settings = LocalSeats(1, 3);
    settings.UseDrovia = settings.UseDroviaSolarPhase = true;
    ASSERT_TRUE(ResumeNewLocalGame(settings));
    ASSERT_TRUE(WaitForMyAction());
    ASSERT_TRUE(Game()->UseDroviaSolarPhase());
    // Only the oceans can still rise, so the seat's choice raises them and an ocean must be placed.
    for (EGlobalParameter full :
         {EGlobalParameter::TemperatureLevel, EGlobalParameter::OxygenLevel, EGlobalParameter::DroviaScale})
        if (auto* parameter = Game()->GetGameData()->GetGlobalParameterData(full))
            parameter->Value = parameter->MaxValue;
    std::set<int> free;
    for (const QV_GridSlotTileData* slot : Rules().GetAvailableOceanSlots(false)) free.insert(slot->TileID());
    const std::size_t oceansBefore = Rules().GetTakenOceanSlots().size();

    Click("Tab_Player_1/EndTurnButton");
    if (ui->WaitFor("YesButton", 30)) Click("YesButton");
    ASSERT_TRUE(ui->WaitUntil([] { return UI::BoardPresenter::Instance().IsAskingOceanSlot(); }, 3000))
        << "no ocean slot asked";
    EXPECT_EQ(Highlighted(), free);
    engine::Text* prompt = HexagonalBoard::Current()->Prompt();
    EXPECT_TRUE(prompt->GetGameObject()->IsActiveInHierarchy()) << "nothing tells the seat to choose";
    EXPECT_EQ(prompt->GetText(), LocalizationInterface::GetLocalizedText("Board/ChooseOceanSlot"));
    const int dimmed = DimmedFreeCell(free);
    ASSERT_GE(dimmed, 0);
    EXPECT_TRUE(HexagonalBoard::Current()->Grid().at(dimmed)->Graphic()->Dimmed);
    ui->Screenshot((dataDir / "ocean-slot.png").string());
    Click(TileName(dimmed));
    const int target = *free.rbegin();
    ASSERT_TRUE(ui->Drag(TileName(target), 80.f, 0.f));
    ui->Wait(30);
    EXPECT_TRUE(UI::BoardPresenter::Instance().IsAskingOceanSlot()) << "a dimmed click or a drag answered";
    EXPECT_EQ(Placed(target), nullptr);

    Click(TileName(target));
    ASSERT_TRUE(ui->WaitUntil([&] { return Placed(target) != nullptr; }, 1200))
        << "the ocean was not placed where clicked";
    EXPECT_EQ(Placed(target)->TileType, EGridTileType::Ocean);
    EXPECT_EQ(Rules().GetTakenOceanSlots().size(), oceansBefore + 1);
    EXPECT_FALSE(UI::BoardPresenter::Instance().IsAskingOceanSlot());
    EXPECT_TRUE(Highlighted().empty());
    EXPECT_FALSE(prompt->GetGameObject()->IsActiveInHierarchy());
    ASSERT_TRUE(ui->WaitUntil(
        [&] { return HexagonalBoard::Current()->Grid().at(target)->CurrentTileType() == EGridTileType::Ocean; }, 600));
}

// Each map of the content renders completely: one cell a slot with its bonuses and names, drawn mid-game.
// The results read "YOU" on the seat of the person at the table, not on whichever seat moved last: the one human
// seat of a game against AIs; none when several people share the device. The longest corporation names show whole
// beside the label.
TEST_F(BoardGameTest, TheResultsMarkOnlyThePersonsOwnSeatAsYou)
{
    WaitForMainMenu();
    for (const auto& [humans, you] :
         {std::pair{1, std::vector<std::string>{"YOU", "", ""}}, std::pair{2, std::vector<std::string>{"", "", ""}}}) {
        SCOPED_TRACE(std::to_string(humans) + " people");
        ASSERT_TRUE(ResumeNewLocalGame(LocalSeats(3, 4, humans)));
        ASSERT_TRUE(WaitForMyAction()) << "seat 1 was never asked for an action";
        Game()->GetGameData()->GetPlayerBoardData(1)->Corporation = ECorporationType::DovidoruZadir;
        Game()->GetGameData()->GetPlayerBoardData(2)->Corporation = ECorporationType::ZuvavaVazizad;
        engine::Canvas* canvas = engine::UiFactory::CreateCanvas("Results");
        auto* page = UI::ResultPage::Build(canvas->GetTransform());
        page->ShowScores({PlayerScoreData(1), PlayerScoreData(2), PlayerScoreData(3)}, true);
        ui->Wait(5);
        std::vector<std::string> shown(3);
        for (std::size_t i = 0; i < page->Rows().size(); ++i) {
            const UI::PlayerResultTab* tab = page->Rows()[i]->PlayerTab;
            shown.at(std::size_t(page->Scores()[i].PlayerLocalId() - 1)) = tab->YouLabel->GetText();
            for (const engine::Text* name : {tab->PlayerNameOrCorpo, tab->CorporationName}) {
                std::string laidOut;
                for (const std::string& line : name->GetLaidOutCharacters()) laidOut += line;
                EXPECT_EQ(laidOut.find("\u2026"), std::string::npos) << "cut: " << name->GetText();
                EXPECT_FALSE(laidOut.empty()) << "row " << i;
            }
        }
        EXPECT_EQ(shown, you) << "seat " << Game()->GetCurrentPlayerLocalId() << " moves now";
        engine::Object::Destroy(canvas->GetGameObject());
        GameManager::Instance()->EndCurrentGame(static_cast<int>(EPage::MainMenuPage), nullptr);
        ASSERT_TRUE(ui->WaitUntil([] { return Game() == nullptr; }, 1200));
    }
}

// The results over a running game: the in-game page keeps only its option buttons, the seats are ranked densely,
// and the board button hands the board to the in-game page; coming back, the page opens on its scoreboard.
TEST_F(BoardGameTest, TheResultsOverAGameKeepOnlyTheOptionButtonsAndShowTheBoardOnDemand)
{
    StartGame(3, 9);
    auto record = [](int id, int score, int credits) {
        PlayerScoreData data(id);
        data.FinalScore = score;
        data.Credits = credits;
        return data;
    };
    UI::UIManager* pages = UI::UIManager::Instance();
    // The seat's request settled (it clears the stack as it opens).
    ui->Wait(60);
    pages->Push(EPage::ResultPage, true,
                UI::ResultPageParameters::Create({record(1, 60, 5), record(2, 75, 9), record(3, 75, 9)}, false));
    auto* page = dynamic_cast<UI::ResultPage*>(pages->GetPage(EPage::ResultPage));
    ASSERT_NE(page, nullptr);
    ui->Wait(5);
    ASSERT_TRUE(pages->IsPageInStack(EPage::ResultPage));
    UI::HUDPage* hud = UI::HUDPage::Current();
    EXPECT_TRUE(hud->IsHudElementShown(EHudPageElements::GameOptionsButtons));
    for (EHudPageElements hidden :
         {EHudPageElements::PlayerTray, EHudPageElements::PlayerTabs, EHudPageElements::GlobalParameters})
        EXPECT_FALSE(hud->IsHudElementShown(hidden)) << static_cast<int>(hidden);
    EXPECT_EQ(page->RankByPlayerLocalId(), (std::vector<std::pair<int, int>>{{2, 1}, {3, 1}, {1, 2}}));
    EXPECT_EQ(page->GetMyPlayerRank(), 3);
    ASSERT_NE(page->GetMatchScoreData(), nullptr);
    EXPECT_EQ(page->GetMatchScoreData()->FinalScore, 60);
    ASSERT_TRUE(ui->WaitUntil([page] { return page->State() == UI::EPlayerResultState::ScoreBoard; }, 1200))
        << "the race never ended";
    ASSERT_TRUE(page->ShowBoardButton->GetGameObject()->IsActiveInHierarchy());
    ui->Screenshot((dataDir / "results-over-game.png").string());

    Click("ResultPage/Window/ShowBoardButton");
    ASSERT_TRUE(ui->WaitUntil([pages] { return !pages->IsPageInStack(EPage::ResultPage); }, 120))
        << "the board stays covered";
    EXPECT_TRUE(hud->IsHudElementShown(EHudPageElements::PlayerTray));
    EXPECT_TRUE(hud->CheckGameStateToggle()->IsCheckGameStateToggleActive());
    Click("CheckGameStateToggle");
    ASSERT_TRUE(ui->WaitUntil([pages] { return pages->IsPageInStack(EPage::ResultPage); }, 120))
        << "the results never came back";
    ui->Wait(3);
    EXPECT_EQ(page->State(), UI::EPlayerResultState::ScoreBoard) << "the race runs once";
    EXPECT_EQ(page->Scores().size(), 3u);
}

TEST_F(BoardGameTest, TheOskarelMapRendersEachOfItsSlots) { ExpectMapRenders(EBoardType::Oskarel); }
TEST_F(BoardGameTest, TheTolvaneMapRendersEachOfItsSlots) { ExpectMapRenders(EBoardType::Tolvane); }
TEST_F(BoardGameTest, TheVantisMapRendersEachOfItsSlots) { ExpectMapRenders(EBoardType::Vantis); }

#if SOLWEND_DEVELOPER_TOOLS
TEST_F(BoardGameTest, TheDeveloperPagesFreeCameraStartsAtTheBoardsCameraAndTheBoardFollowsItsFlight)
{
    StartGame(2, 9);
    UI::PerspectiveCameraController* camera = HexagonalBoard::Current()->CameraController();
    ASSERT_NE(camera, nullptr);
    // The request state clears the pages over the HUD as it starts.
    ui->Wait(10);
    const HexVector3 before = camera->CameraPosition();
    Fennick::DebugModule::DebugPageCommands::StartFreeCam();
    ASSERT_TRUE(ui->WaitUntil([] { return UI::UIManager::Instance()->IsPageInStack(EPage::FreeCamPage); }, 60));
    auto* page = dynamic_cast<UI::FreeCamPage*>(UI::UIManager::Instance()->GetPage(EPage::FreeCamPage));
    ASSERT_NE(page, nullptr);
    ui->Wait(2);
    EXPECT_EQ(engine::Time::GetTimeScale(), 0.f) << "the game stands still";
    EXPECT_FLOAT_EQ(page->m_FreeCam->GetPosition().x, before.x) << "the flight starts where the board's camera is";
    EXPECT_FLOAT_EQ(page->m_FreeCam->GetPosition().z, before.z);
    // D flies right: the board's view goes along.
    engine::Input::SimulateKey(engine::KeyCode::D, true);
    ui->Wait(10);
    engine::Input::SimulateKey(engine::KeyCode::D, false);
    ui->Wait(2);
    EXPECT_GT(page->m_FreeCam->GetPosition().x, before.x);
    EXPECT_NE(camera->CameraPosition().x, before.x) << "the board's camera follows the free camera";
    // The arrows and C turn it: the board's view turns and rolls with it, and the cells move on the screen.
    HexagonalBoardTile* cell = nullptr;
    for (auto& [id, tile] : HexagonalBoard::Current()->Grid())
        if (!cell && tile && tile->Position().x != 0) cell = tile;
    ASSERT_NE(cell, nullptr);
    const auto cellAt = [&] {
        return dynamic_cast<engine::RectTransform*>(cell->GetTransform())->GetAnchoredPosition();
    };
    const engine::Vector2 unturned = cellAt();
    for (engine::KeyCode key : {engine::KeyCode::RightArrow, engine::KeyCode::UpArrow, engine::KeyCode::C})
        engine::Input::SimulateKey(key, true);
    ui->Wait(10);
    for (engine::KeyCode key : {engine::KeyCode::RightArrow, engine::KeyCode::UpArrow, engine::KeyCode::C})
        engine::Input::SimulateKey(key, false);
    ui->Wait(2);
    EXPECT_FLOAT_EQ(camera->PlanetRotation().x, page->Pitch());
    EXPECT_FLOAT_EQ(camera->PlanetRotation().y, page->Yaw());
    EXPECT_NE(camera->ViewRoll(), 0.f) << "the turn about the view axis rolls the view";
    EXPECT_FALSE(cellAt() == unturned) << "the cells moved on the screen as the view turned";
    UI::UIManager::Instance()->Pop(EPage::FreeCamPage);
    ui->Wait(2);
    EXPECT_EQ(engine::Time::GetTimeScale(), 0.f) << "hidden, the page leaves time frozen";
    EXPECT_FLOAT_EQ(camera->CameraPosition().x, before.x) << "hidden, the board is seen from its own camera again";
    EXPECT_EQ(camera->ViewRoll(), 0.f);
    // Shown again, the view is the free camera's where it was left.
    Fennick::DebugModule::DebugPageCommands::StartFreeCam();
    ASSERT_TRUE(ui->WaitUntil([page] { return page->IsActive(); }, 60));
    EXPECT_FLOAT_EQ(camera->CameraPosition().x, page->m_FreeCam->GetPosition().x);
    EXPECT_NE(camera->ViewRoll(), 0.f);
    engine::Object::Destroy(page->GetGameObject());
    ui->Wait(2);
    EXPECT_EQ(engine::Time::GetTimeScale(), 1.f) << "the game's time runs again";
    EXPECT_EQ(camera->ViewRoll(), 0.f) << "the board's view is unturned once the free camera goes";
    EXPECT_EQ(camera->PlanetRotation().x, 0.f);
}
#endif

}  // namespace
