// The developer cheats on a running custom game: each changes the model as its command says and marks the game's
// replay off; commands that do nothing leave the game unmarked.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Debug.h"
#include "extras/cheats/DebugAICheats.h"
#include "extras/cheats/DebugCardCheats.h"
#include "extras/cheats/DebugCheatTarget.h"
#include "extras/cheats/DebugGameCheats.h"
#include "model/QV_CardData.h"
#include "model/QV_GameData.h"
#include "model/QV_GlobalParameterGameData.h"
#include "model/QV_PlayerBoardData.h"
#include "model/QV_PlayerResourceDataBank.h"
#include "model/QV_TagDataBank.h"
#include "tests/extras/CustomGame.h"

namespace {

// Calls the static cheat commands against a two-seat game of AIs that has been stepped to its
// Action phase, then reads the result from the live model. The commands take a seat id and no
// game, so they act on the game the fixture's manager is running. Board and Parameter look up that
// game on each call; a reference taken from them must not be kept once the game is replaced.
// Marked tells whether a command has switched the current game's replay off.
class Cheats : public ::testing::Test {
protected:
    void SetUp() override
    {
        CustomGame::TwoSeats(9);
        ASSERT_TRUE(fixture.Start());
        ASSERT_TRUE(fixture.StepUntil(EPhase::Action));
    }
    QV_PlayerBoardData& Board(int id) { return *fixture.Game()->GetGameData()->GetPlayerBoardData(id); }
    QV_GlobalParameterGameData& Parameter(EGlobalParameter p)
    {
        return *fixture.Game()->GetGameData()->GetGlobalParameterData(p);
    }
    bool Marked() { return DebugCheatTarget::IsReplayDisabled(*fixture.Game()); }

    CustomGame fixture;
};

TEST_F(Cheats, ResourcesTagsAndGlobalParameters)
{
    EXPECT_FALSE(Marked());
    DebugGameCheats::AddResources(7, EResourceType::Steel, false, 5);  // no such seat
    EXPECT_FALSE(Marked());
    // A reference into the live bank: reading it again after a command shows the new amount, so
    // the old ones are copied first.
    auto& steel = *(*Board(1).ResourceBank)[EResourceType::Steel];
    const int stock = steel.Quantity(), production = steel.ProductionQuantity;
    // The flag chooses the amount that grows: false adds 5 to the stock, true adds 2 to the
    // production.
    DebugGameCheats::AddResources(1, EResourceType::Steel, false, 5);
    DebugGameCheats::AddResources(1, EResourceType::Steel, true, 2);
    EXPECT_EQ(steel.Quantity(), stock + 5);
    EXPECT_EQ(steel.ProductionQuantity, production + 2);
    EXPECT_TRUE(Marked());

    const int none = Board(2).TagBank->GetTagQuantity(ETagType::None, false);
    const int jovian = Board(2).TagBank->GetTagQuantity(ETagType::Jovian, false);
    DebugGameCheats::AddAllTags(2, 3);
    EXPECT_EQ(Board(2).TagBank->GetTagQuantity(ETagType::None, false), none + 3);
    EXPECT_EQ(Board(2).TagBank->GetTagQuantity(ETagType::Jovian, false), jovian + 3);

    auto& oxygen = Parameter(EGlobalParameter::OxygenLevel);
    // Going down has to be tried before going up, since a parameter at its maximum no longer
    // moves. Both steps overshoot the range and end on its bound.
    DebugGameCheats::ChangeGlobalParameter(EGlobalParameter::OxygenLevel, -50);
    EXPECT_EQ(oxygen.Value, oxygen.MinValue);
    DebugGameCheats::ChangeGlobalParameter(EGlobalParameter::OxygenLevel, 100);
    EXPECT_EQ(oxygen.Value, oxygen.MaxValue);
    DebugGameCheats::ChangeGlobalParameter(EGlobalParameter::OxygenLevel, -3);  // at its maximum: no move
    EXPECT_EQ(oxygen.Value, oxygen.MaxValue);
    DebugGameCheats::MaxOutGlobalParameters();
    for (EGlobalParameter p : {EGlobalParameter::OceanLevel, EGlobalParameter::TemperatureLevel})
        EXPECT_EQ(Parameter(p).Value, Parameter(p).MaxValue);
    EXPECT_EQ(DebugGameCheats::GetGlobalParameters().back(), EGlobalParameter::INVALID);
    EXPECT_EQ(DebugGameCheats::GetTags().front(), ETagType::None);
    EXPECT_EQ(DebugGameCheats::GetTags().back(), ETagType::Any);
}

TEST_F(Cheats, HandsAndDecks)
{
    // The end of the range is left out: 10 to 15 gives the five ids 10 to 14, and 12 to 12 gives
    // none.
    DebugCardCheats::AddCardFromTo(1, true, 10, 15);
    EXPECT_EQ(Board(1).HandCards, (std::vector<int>{10, 11, 12, 13, 14}));
    DebugCardCheats::AddCardFromTo(1, true, 12, 12);  // nothing added, but the hand is emptied
    EXPECT_TRUE(Board(1).HandCards.empty());

    std::vector<std::string> errors;
    const auto token = engine::Debug::LogMessageReceived().Subscribe(
        [&](const std::string& text, const std::string&, engine::LogType type) {
            if (type == engine::LogType::Error) errors.push_back(text);
        });
    // The hand is empty here, and replacing adds as many cards as the hand held, so zero are asked
    // for and one error is logged.
    DebugCardCheats::ReplaceCardsInHand(1, 20);
    // The handler refers to the local error list and must be gone before that list is.
    engine::Debug::LogMessageReceived().Unsubscribe(token);
    EXPECT_TRUE(Board(1).HandCards.empty());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Cannot add 0 cards to hand, please try a positive amount."), std::string::npos);

    DebugCardCheats::ClearPlayerHand(2);
    // Two copies go in and two of the new card come out: the size of the hand is kept.
    DebugCardCheats::AddCardToHandMultipleTimes(2, 30, 2);
    DebugCardCheats::ReplaceCardsInHand(2, 31);
    EXPECT_EQ(std::count(Board(2).HandCards.begin(), Board(2).HandCards.end(), 31), 2);

    // From the top: a tagged card, an untagged one, a tagged one; the pile: a tagged one.
    const QV_GameDataSet& dataSet = *fixture.Manager->DataSet;
    std::vector<int> tagged, untagged;
    for (const QV_ProjectCardData* card : dataSet.Cards.Cards()) {
        const bool jovian = std::find(card->Tags.begin(), card->Tags.end(), ETagType::Jovian) != card->Tags.end();
        (jovian ? tagged : untagged).push_back(card->CardId);
    }
    ASSERT_GE(tagged.size(), 3u);
    QV_GameData& data = *fixture.Game()->GetGameData();
    data.ActionCardsDeck = {tagged[1], untagged[0], tagged[0]};  // the top is the last entry
    data.DiscardedCards = {tagged[2]};
    // The Jovian card nearest the top, tagged[0], is the one kept. tagged[1] and the discarded
    // tagged[2] go, and the kept card ends up below untagged[0].
    DebugCardCheats::LeaveOnlyOneCardWithTagInActionAndDiscardedCardsDecks(ETagType::Jovian);
    EXPECT_EQ(data.ActionCardsDeck, (std::vector<int>{tagged[0], untagged[0]}));  // the untagged one on top
    EXPECT_TRUE(data.DiscardedCards.empty());
}

TEST_F(Cheats, TheMarkStaysWithTheGameItChanged)
{
    DebugGameCheats::AddResources(1, EResourceType::Steel, false, 1);
    // Without a mark on the first game, the check on the second would prove nothing.
    ASSERT_TRUE(Marked());
    // The next game often takes the freed game's address and, as custom games do, the same id: it starts unmarked.
    fixture.Manager->SetCurrentGame(nullptr);
    CustomGame::TwoSeats(10);
    ASSERT_TRUE(fixture.Start());
    ASSERT_TRUE(fixture.StepUntil(EPhase::Action));
    EXPECT_FALSE(Marked());
}

TEST_F(Cheats, ForcedCardsForAnAISeatSkipWhatIsNoNumber)
{
    DebugCardCheats::ClearPlayerHand(2);
    // The text is split at commas and spaces are ignored; 12 and 7 keep their order and the word
    // is dropped.
    DebugAICheats::AddCardToHandAndForceToPlayIt(2, " 12, word ,7 ");
    EXPECT_EQ(Board(2).HandCards, (std::vector<int>{12, 7}));
    EXPECT_EQ(DebugAICheats::ForcedCardsToPlayInOrder[2], (std::vector<int>{12, 7}));
    EXPECT_EQ(DebugAICheats::GetAIPlayerList(), (std::vector<int>{1, 2}));
}

}  // namespace
