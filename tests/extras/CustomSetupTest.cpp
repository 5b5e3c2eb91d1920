// The custom set-up starts real games that hold what it names: chosen corporations and starting cards, the seats
// in order, and a drawn-corporation count that restarts with each game.
#include <gtest/gtest.h>

#include <algorithm>

#include "extras/debug/DebugExperimentalCheats.h"
#include "extras/debug/DebugInitGameCheats.h"
#include "flow/DeveloperSeats.h"
#include "flow/QV_AIAgent.h"
#include "flow/QV_GameInfo.h"
#include "model/QV_CardData.h"
#include "model/QV_GameData.h"
#include "model/QV_PlayerBoardData.h"
#include "tests/extras/CustomGame.h"
#include "tests/support/ScopedHook.h"
#include "ui/common/TestParameters.h"

namespace {

bool Holds(const QV_PlayerBoardData& board, int card)
{
    const auto has = [card](const std::vector<int>& list) {
        return std::find(list.begin(), list.end(), card) != list.end();
    };
    return has(board.HandCards) || has(board.UsedCards);
}

QV_CustomSetupData& TwoAISeats(const std::vector<ECorporationType>& corporations)
{
    QV_CustomSetupData& setup = DebugInitGameCheats::NewGameDataSet();
    setup.CustomPlayers.clear();
    for (int i = 0; i < 2; ++i) {
        QV_CustomPlayer player;
        player.AgentType = EAgentType::AI;
        player.AILevel = EAILevel::Easy;
        setup.CustomPlayers.push_back(player);
    }
    setup.InitialTopDeckCorporations = corporations;
    setup.ShufflePlayers = false;
    setup.GameSeed = 4;
    return setup;
}

TEST(CustomSetup, StartsAGameHoldingTheChosenCorporationsAndCards)
{
    CustomGame fixture;
    const auto cards = fixture.Manager->DataSet->Cards.Cards();
    ASSERT_GE(cards.size(), 3u);
    QV_CustomSetupData& setup = TwoAISeats({ECorporationType::Ziduzu, ECorporationType::Ferazil});
    setup.CustomPlayers[0].CardIDs = {cards[1]->CardId, cards[2]->CardId};
    setup.BoardType = EBoardType::Tolvane;

    EXPECT_FALSE(DebugInitGameCheats::StartGame());  // the switch is off
    EXPECT_FALSE(fixture.Game());
    DebugInitGameCheats::ToggleUseCustomGame(true);
    DebugInitGameCheats::StartGame();  // no save manager here: the game has no local save
    ASSERT_TRUE(fixture.Game());
    EXPECT_EQ(fixture.Game()->GameInfo->GameName, "DebugGame");
    EXPECT_EQ(fixture.Game()->GameInfo->GetPlayersLocalIDs(), (std::vector<int>{1, 2}));
    ASSERT_TRUE(fixture.StepUntil(EPhase::Action));

    QV_GameData& data = *fixture.Game()->GetGameData();
    EXPECT_EQ(fixture.Game()->GameInfo->BoardType, EBoardType::Tolvane);
    EXPECT_EQ(data.GetPlayerBoardData(1)->Corporation, ECorporationType::Ziduzu);
    EXPECT_EQ(data.GetPlayerBoardData(2)->Corporation, ECorporationType::Ferazil);
    EXPECT_TRUE(Holds(*data.GetPlayerBoardData(1), cards[1]->CardId));
    EXPECT_TRUE(Holds(*data.GetPlayerBoardData(1), cards[2]->CardId));
}

// Handing every seat to the AI takes effect in custom games only: there the human seats of the set-up are played
// by the AI (the game goes on by itself), or, with the test switch too, are test seats without an agent; a table
// made outside the custom set-up keeps its human seat.
TEST(CustomSetup, TheHandOverOfTheSeatsToTheAITakesEffectInCustomGamesOnly)
{
    CustomGame fixture;
    ScopedHook<bool> replaced(QV_GameInfo::s_DebugReplaceHumansByAI, false);
    ScopedHook<bool> testSeats(DeveloperSeats::ReplacedByTestAI, false);
    QV_CustomSetupData& setup = TwoAISeats({});
    for (auto& seat : setup.CustomPlayers) seat.AgentType = EAgentType::Human;
    DebugExperimentalCheats::ToggleIsHumanReplacedByAI(true);

    const auto humanSeatOfAPlainTable = [] {
        QV_GameInfo table(nullptr);
        auto* seat =
            table.CreatePlayer(std::nullopt, 1, EAgentType::Human, Fennick::CorvaneModule::EPresence::present, "ada");
        return seat && seat->Agent() && !dynamic_cast<QV_AIAgent*>(seat->Agent());
    };
    EXPECT_TRUE(humanSeatOfAPlainTable()) << "the custom set-up is off";

    DebugInitGameCheats::ToggleUseCustomGame(true);
    DebugInitGameCheats::StartGame();
    ASSERT_TRUE(fixture.Game());
    EXPECT_EQ(fixture.Game()->GameInfo->GetPlayerCountHuman(), 0);
    EXPECT_TRUE(fixture.Game()->GameInfo->IsPlayerAgentType<QV_AIAgent>(1));
    EXPECT_TRUE(fixture.StepUntil(EPhase::Action)) << "the AI plays the seats asked as human";

    TestParameters::SetIsHumanReplacedByTestAI(true);
    {
        QV_GameInfo table(nullptr);
        auto* seat =
            table.CreatePlayer(std::nullopt, 1, EAgentType::Human, Fennick::CorvaneModule::EPresence::present, "ada");
        ASSERT_NE(seat, nullptr);
        EXPECT_EQ(seat->Agent(), nullptr) << "a test seat has no agent";
    }
    TestParameters::SetIsHumanReplacedByTestAI(false);
    EXPECT_TRUE(DebugExperimentalCheats::IsHumanReplacedByAI()) << "clearing the test switch leaves the hand-over on";
    DebugInitGameCheats::ToggleUseCustomGame(false);
    EXPECT_TRUE(humanSeatOfAPlainTable());
}

TEST(CustomSetup, EachCustomGameCountsItsCorporationDrawsFromZero)
{
    CustomGame fixture;
    TwoAISeats({ECorporationType::Ziduzu, ECorporationType::Ferazil});
    DebugInitGameCheats::ToggleUseCustomGame(true);
    std::vector<int> counts;
    std::vector<ECorporationType> firstSeat;
    for (int game = 0; game < 2; ++game) {
        DebugInitGameCheats::StartGame();
        ASSERT_TRUE(fixture.StepUntil(EPhase::Action));
        counts.push_back(*fixture.Game()->GetModelContext()->GetCorporationDrawnCounter());
        firstSeat.push_back(fixture.Game()->GetGameData()->GetPlayerBoardData(1)->Corporation);
    }
    EXPECT_GT(counts[0], 0);
    EXPECT_EQ(counts[1], counts[0]);
    EXPECT_EQ(firstSeat, (std::vector<ECorporationType>{ECorporationType::Ziduzu, ECorporationType::Ziduzu}));
}

TEST(CustomSetup, TheStartingHandToggleAndItsSummary)
{
    CustomGame fixture;
    QV_CustomSetupData& setup = DebugInitGameCheats::NewGameDataSet();
    ASSERT_EQ(setup.CustomPlayers.size(), 1u);  // the default record has one seat
    const int card = fixture.Manager->DataSet->Cards.Cards().front()->CardId;
    const std::string id = std::to_string(card);
    EXPECT_EQ(DebugInitGameCheats::SetCardToPlayerSetup(2, card), "Player 1()");    // no second seat
    EXPECT_EQ(DebugInitGameCheats::SetCardToPlayerSetup(1, -12345), "Player 1()");  // no such card
    EXPECT_EQ(DebugInitGameCheats::SetCardToPlayerSetup(1, card), "Player 1(" + id + ")");
    EXPECT_EQ(DebugInitGameCheats::SetCardToPlayerSetup(1, card), "Player 1()");  // a second time removes it

    const std::string once = DebugInitGameCheats::AddTileCards(1);
    EXPECT_NE(once, "Player 1()");
    EXPECT_EQ(DebugInitGameCheats::AddTileCards(1), "Player 1()");  // and back

    // Reading the top-deck lists first makes the default record.
    DebugInitGameCheats::Clear();
    EXPECT_TRUE(DebugInitGameCheats::InitialTopDeckCards().empty());
    EXPECT_EQ(DebugInitGameCheats::CustomSetupData().TemperatureLevel, -30);
}

}  // namespace
