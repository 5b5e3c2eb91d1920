// The Hestrel board of a real running game with the Hestrel expansion, driven by clicks: a trade started from the
// seat's ready fleet, paid on the payment page, and a Hestrel built on a tile's track through the standard project.
// Each completes its action once; the fleet tile and the payment page show the same discounted costs.
#include <gtest/gtest.h>

#include "tests/main/RunningGameFixture.h"

#include <filesystem>
#include <memory>
#include <string>

#include "actions/HestrelTradeCosts.h"
#include "actions/HestrelsUtils.h"
#include "model/QV_CardAction.h"
#include "actions/PlayerActionBank.h"
#include "engine/audio/AudioController.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/render/Startup.h"
#include "engine/render/UiDriver.h"
#include "engine/ui/Tween.h"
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
#include "model/QV_PlayerResourceDataBank.h"
#include "saves/LocalGameSave.h"
#include "saves/SaveManager.h"
#include "ui/board/hestrels/HestrelsBoardPage.h"
#include "ui/board/hestrels/HestrelsBoardPresenter.h"
#include "ui/board/hestrels/TradePaymentPage.h"
#include "ui/common/GenericPopup.h"
#include "ui/common/PresenterBridge.h"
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
        auto* saves = Fennick::SaveModule::SaveGameManager::Instance();
        ASSERT_NE(saves, nullptr);
        Fennick::SaveModule::LocalGameSettings settings;
        settings.GameSeed = seed;
        settings.UseHestrels = true;
        for (int seat = 1; seat <= seats; ++seat) {
            Fennick::SaveModule::LocalGameSavePlayerInfo info;
            info.PlayerLocalID = seat;
            info.SetAgentType(seat == 1 ? Fennick::SaveModule::EAgentType::Human : Fennick::SaveModule::EAgentType::AI);
            info.SetAILevel(seat == 1 ? EAILevel::None : EAILevel::Medium);
            settings.Seats.push_back(info);
        }
        auto save = saves->CreateLocalGame(settings);
        for (const auto& seat : settings.Seats) save->StartingPlayerOrder.push_back(seat.PlayerLocalID);
        ASSERT_TRUE(save->Save());
        ASSERT_TRUE(AppStartup::ResumeLatestLocalGame());
        ASSERT_TRUE(WaitForMyAction()) << "the human seat was never asked for an action";
        ASSERT_TRUE(Game()->GameData->HestrelsTiles && Game()->GameData->HestrelsTiles->Count() > 0);
    }
    static int Stock(EResourceType type) { return (*Me()->ResourceBank)[type]->Quantity(); }
    static UI::HestrelsBoardPage* Board()
    {
        return dynamic_cast<UI::HestrelsBoardPage*>(UI::UIManager::Instance()->GetPage(EPage::HestrelsBoard));
    }
    static bool BoardShown() { return UI::UIManager::Instance()->IsPageInStack(EPage::HestrelsBoard); }
    // The first tile widget whose button the mode lets the seat use.
    static UI::HestrelTileUI* FirstUsable()
    {
        for (UI::HestrelTileUI* tile : Board()->Tiles())
            if (tile->IsUsable()) return tile;
        return nullptr;
    }

};

TEST_F(HestrelBoardTest, ATradeFromTheReadyFleetAndABuildOnTheTrackEachCompleteOnce)
{
    StartHestrelGame(3, 11);
    Give(EResourceType::MegaCredit, 60);
    ui->Wait(5);

    // The plain board, opened from the board's button, shows the seat's ready fleet and the trade's costs.
    Click("HexagonalBoard/HestrelsButton");
    ASSERT_TRUE(ui->WaitUntil([] { return BoardShown(); }, 120)) << "no Hestrel board";
    EXPECT_EQ(Board()->Shown().BoardMode, UI::EHestrelsBoardMode::DisplayOnly);
    EXPECT_EQ(Board()->Shown().PlayerID, 1);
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
    ASSERT_TRUE(ui->WaitUntil([] { return Board()->Shown().BoardMode == UI::EHestrelsBoardMode::TradeWithHestrel; }, 120));
    UI::HestrelTileUI* target = FirstUsable();
    ASSERT_NE(target, nullptr) << "no tile to trade with";
    const EHestrelType traded = target->Type();
    Click(target->GetGameObject()->GetName() + "/UseButton");
    ASSERT_TRUE(ui->WaitUntil([] { return UI::UIManager::Instance()->IsPageInStack(EPage::TradePaymentPage); }, 120)) << "no payment page";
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
    if (auto* income = dynamic_cast<ModifyResourceQuantityAction*>(HestrelsUtils::GetTradeActionOfHestrel(*Game(), traded, 0)))
        if (income->Parameters.ResourceType == EResourceType::MegaCredit && !income->Parameters.IsProduction) incomeMoney = income->Parameters.Value;
    Click("TradePaymentPage/Window/TradeButton");
    if (ui->WaitFor("YesButton", 60)) Click("YesButton");
    QV_HestrelsTile* tile = (*Game()->GameData->HestrelsTiles)[traded];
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
    ASSERT_TRUE(ui->WaitUntil([] { return BoardShown() && Board()->Shown().BoardMode == UI::EHestrelsBoardMode::BuildHestrel; }, 300))
        << "no build board";
    ui->Wait(20);
    ui->Screenshot((dataDir / "hestrel-build.png").string());
    UI::HestrelTileUI* site = FirstUsable();
    ASSERT_NE(site, nullptr) << "no tile to build on";
    QV_HestrelsTile* built = (*Game()->GameData->HestrelsTiles)[site->Type()];
    const std::size_t markers = built->PlayerIDsHestrels().size();
    Click(site->GetGameObject()->GetName() + "/UseButton");
    if (ui->WaitFor("YesButton", 60)) Click("YesButton");
    ASSERT_TRUE(ui->WaitUntil([&] { return built->PlayerIDsHestrels().size() == markers + 1; }, 900)) << "no Hestrel built";
    EXPECT_EQ(built->CountOwnedHestrelsByPlayerID(1), 1);
    ui->Wait(30);
    EXPECT_EQ(built->PlayerIDsHestrels().size(), markers + 1) << "built once";
    EXPECT_EQ(MySeat()->NbActionsLeft(), before - 1) << "the build took one action";
    EXPECT_FALSE(UI::HestrelsBoardPresenter::Instance().IsAnimating());
}

}  // namespace
