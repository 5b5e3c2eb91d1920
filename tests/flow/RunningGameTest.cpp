// The running game: its services and live data, the hestrel set-up, the solar steps, saves and quitting.
#include <gtest/gtest.h>

#include "app/LocalGameSave.h"
#include "flow/GameFlow.h"
#include "flow/GameManager.h"
#include "model/OnlineSynchronizationService.h"
#include "model/QV_HestrelsTilesGameData.h"
#include "tests/app/SaveTestSupport.h"
#include "tests/flow/RunningGameFixture.h"

using namespace Fennick::CorvaneModule;

namespace {

std::vector<SeatSpec> Seats(int count) { return std::vector<SeatSpec>(static_cast<std::size_t>(count)); }

std::vector<EHestrelType> InPlay(const QV_Game& game)
{
    std::vector<EHestrelType> types;
    if (!game.GameData->HestrelsTiles) return types;
    for (const auto& tile : game.GameData->HestrelsTiles->Tiles) types.push_back(tile->HestrelTileType());
    return types;
}

}  // namespace

TEST(RunningGame, TheServicesAndTheLiveDataFollowTheSettings)
{
    FlowRunningGame game(Seats(3), EGameVariant::CorporateEra);
    game.Info.SetNextPlayers({2, 3, 1});
    game.Start();
    EXPECT_EQ(game.Game.GetRequestedPlayerToPlay()->PlayerID, 2);
    EXPECT_TRUE(game.Game.GetOnlineSynchronization()->IsSynchronized());
    EXPECT_EQ(game.Game.GetCurrentGame(), &game.Game);
    EXPECT_EQ(FlowGameOf(&game.Game), &game.Game);
    RandomGeneratorService seeded(4711);
    EXPECT_EQ(game.Game.GetRandomGeneratorService()->SynchronizedRandom.Next(), seeded.SynchronizedRandom.Next());
    ASSERT_EQ(game.Game.GameData->PlayerBoardData.size(), 3u);
    EXPECT_EQ(game.Board(1)->VovavedavuroRating, 20);
    EXPECT_EQ(game.Board(1)->ResourceBank->MegaCredits()->ProductionQuantity, 0) << "the variant's initial production";
    EXPECT_TRUE(game.Board(1)->m_TradeFleetsAvailable.empty()) << "no fleets without hestrels";
}

TEST(RunningGame, HestrelTilesInPlayBySeatCountAndTheSoloChoice)
{
    const std::pair<int, int> counts[] = {{2, 5}, {3, 5}, {4, 6}, {5, 7}};
    for (const auto& [seats, tiles] : counts) {
        FlowRunningGame game(Seats(seats));
        game.Info.UseHestrels = true;
        game.Start();
        EXPECT_EQ(InPlay(game.Game).size(), static_cast<std::size_t>(tiles)) << seats << " seats";
        EXPECT_EQ(game.Board(1)->m_TradeFleetsAvailable.size(), 1u);

        // The same seed deals the same tiles.
        FlowRunningGame again(Seats(seats));
        again.Info.UseHestrels = true;
        again.Start();
        EXPECT_EQ(InPlay(again.Game), InPlay(game.Game));
    }
    FlowRunningGame solo(Seats(1), EGameVariant::SoloMode);
    solo.Info.UseHestrels = true;
    solo.Start();
    EXPECT_TRUE(InPlay(solo.Game).empty());
    EXPECT_EQ(solo.Game.AvailableHestrelsTiles().size(), 4u);
}

TEST(RunningGame, TheSolarPhaseCompletesWhenEveryExpansionStepHas)
{
    FlowRunningGame game(Seats(2));
    int completed = 0;
    auto token = QV_Game::OnSolarPhaseComplete().Subscribe([&] { ++completed; });
    game.Game.CompleteSolarPhaseStep(EGameExtension::Drovia, false);
    EXPECT_EQ(completed, 0);
    game.Game.CompleteSolarPhaseStep(EGameExtension::Drovia, true);
    EXPECT_EQ(completed, 1);
    QV_Game::OnSolarPhaseComplete().Unsubscribe(token);
}

TEST(RunningGame, ConversionCostsAndRatesReadThePlayersDiscountsAndBonuses)
{
    FlowRunningGame game(Seats(2));
    game.Start();
    EXPECT_EQ(game.Game.GetPlayerConversionCost(1, EResourceType::Plant), 8);
    game.Board(1)->PassiveValues->IncreaseConversionDiscount(EResourceType::Plant, 1);
    EXPECT_EQ(game.Game.GetPlayerConversionCost(*game.Seat(1), EResourceType::Plant), 7);
    EXPECT_EQ(game.Game.GetPlayerResourceToMegaCreditValue(2, EResourceType::Titanium, 2), 6);
}

// Saves and quitting ------------------------------------------------------------------------------------------

struct QuitTest : savetest::SaveTest {};

TEST_F(QuitTest, ANewOfflineGameGetsOneLocalSaveAndAForfeitDeletesIt)
{
    FlowRunningGame game(Seats(2));
    game.Game.InitializeServices();
    game.Game.Begin();
    ASSERT_TRUE(game.Info.LocalGameSave);
    const std::string name = game.Info.LocalGameSave->SaveFileName;
    EXPECT_EQ(Fennick::SaveModule::SaveGameManager::Instance()->GetLocalGames().size(), 1u);

    int left = 0;
    game.Game.OnGameLeft.Subscribe([&] { ++left; });
    game.Game.QuitGame(true, 36, nullptr);
    EXPECT_EQ(left, 1);
    EXPECT_TRUE(Fennick::SaveModule::SaveGameManager::Instance()->GetLocalGames().empty());
    EXPECT_FALSE(std::filesystem::exists(Saves() / name));
}

TEST_F(QuitTest, APlainQuitKeepsTheSaveAndAResumedGameGetsNoSecondOne)
{
    FlowRunningGame game(Seats(2));
    game.Game.InitializeServices();
    game.Game.Begin();
    auto save = game.Info.LocalGameSave;
    game.Game.QuitGame(false, 36, nullptr);
    EXPECT_EQ(Fennick::SaveModule::SaveGameManager::Instance()->GetLocalGames().size(), 1u);

    FlowRunningGame resumed(Seats(2));
    resumed.Info.LocalGameSave = save;
    resumed.Game.InitializeServices();
    resumed.Game.Begin();
    EXPECT_EQ(resumed.Info.LocalGameSave, save);
    EXPECT_EQ(Fennick::SaveModule::SaveGameManager::Instance()->GetLocalGames().size(), 1u);
}
