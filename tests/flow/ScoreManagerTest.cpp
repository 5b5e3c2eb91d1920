// Final scoring: awards with their ties, cities and greeneries, milestones, ranks, achievements.
#include <gtest/gtest.h>

#include "flow/QV_GameInfo.h"
#include "flow/ScoreManager.h"
#include "model/QV_GameData.h"
#include "model/QV_GridSlotTileData.h"
#include "model/QV_PlayerResourceDataBank.h"
#include "tests/flow/FlowGameTestUtil.h"

using namespace Fennick::CorvaneModule;

namespace {

// Builds a game with seats numbered from 1 and gives ScoreManager what it needs through Context.
// The member order matters: Info is constructed from DataSet, so DataSet must be declared before
// it. Context is filled with plain pointers into DataSet and Data, so the table has to outlive
// each ScoreManager made from it, and a moved or copied table would need its Context set again.
struct ScoringTable {
    explicit ScoringTable(int seats, EGameVariant variant = EGameVariant::BaseGame)
        : DataSet(MakeFlowDataSet()), Info(DataSet.get())
    {
        Info.SetGameVariant(variant);
        for (int i = 1; i <= seats; ++i) Info.CreatePlayer(std::nullopt, i, EAgentType::Human, EPresence::inGame, "");
        Info.SetNextPlayers(Info.GetPlayersLocalIDs());
        // Built after the variant is chosen, because the constructor is handed Info's settings.
        Data = std::make_unique<QV_GameData>(*DataSet, Info.Settings());
        Context.DataSet = DataSet.get();
        Context.Data = Data.get();
    }
    // Entry i goes to player i + 1, so {9, 4} gives player 1 nine heat and player 2 four. There
    // must not be more amounts than seats, since the board is dereferenced without a check.
    void Heat(const std::vector<int>& amounts)
    {
        for (std::size_t i = 0; i < amounts.size(); ++i) {
            Data->GetPlayerBoardData(static_cast<int>(i) + 1)
                ->ResourceBank->Heat()
                ->SetQuantityValue(amounts[i], false);
        }
    }
    // The tile id must exist on the board, because the looked-up element is used directly. The
    // owner is a local player id, counted from 1.
    void Place(int tileId, EGridTileType type, int owner)
    {
        Data->BoardData->GetGridElementByID(tileId)->PlaceTile(std::make_unique<QV_GridTileData>(type, owner));
    }
    int Award(ScoreManager& scores, int player) { return scores.GetAwardScore(EAwardType::Thermalist, player); }

    ScopedFakeBanks Banks;
    std::shared_ptr<QV_GameDataSet> DataSet;
    QV_GameInfo Info;
    std::unique_ptr<QV_GameData> Data;
    TestContext Context;
};

// Keeps each unlock, repeats included, so a test can tell one activation from two. The remaining
// answers are fixed and the setter stores nothing.
struct CountingAchievements : IScoreAchievements {
    std::vector<EAchievement> Unlocked;
    void ActivateAchievement(EAchievement achievement) override { Unlocked.push_back(achievement); }
    bool HasFullAwards(EBoardType) const override { return false; }
    void SetFullAwards(EBoardType) override {}
    bool IsTutorialActive() const override { return false; }
};

}  // namespace

TEST(FinalScoring, AwardPlacesWithTies)
{
    // Values[i] is the heat of player i + 1 and Points[i] the award points expected for that
    // player. The number of values also decides the number of seats, so both lists need the same
    // length.
    struct Case {
        std::vector<int> Values;
        std::vector<int> Points;
    } cases[] = {
        {{7, 7, 3}, {5, 5, 0}},  // a tie for first: both first, no second place
        {{9, 4, 4}, {5, 2, 2}},  // players tied for second all score second place
        {{9, 4}, {5, 0}},        // no second place with two players
        {{3, 3}, {5, 5}},
    };
    for (const Case& c : cases) {
        ScoringTable table(static_cast<int>(c.Values.size()));
        table.Heat(c.Values);
        // The award has to be bought before it pays out; otherwise the heat amounts would change
        // no score.
        table.Data->AwardsData->PurchaseAchievement(EAwardType::Thermalist, 1);
        ScoreManager scores(table.Context, &table.Info);
        const auto& list = scores.GetPlayerScores();
        for (std::size_t i = 0; i < c.Values.size(); ++i) {
            EXPECT_EQ(table.Award(scores, static_cast<int>(i) + 1), c.Points[i]) << "player " << i + 1;
            // With no tiles or milestones on the table, the final score is the rating plus the
            // award. For {9, 4, 4} that is the rating plus 5, 2 and 2.
            EXPECT_EQ(list[i].FinalScore,
                      table.Data->GetPlayerBoardData(static_cast<int>(i) + 1)->VovavedavuroRating + c.Points[i]);
        }
    }
}

TEST(FinalScoring, AnUnfundedAwardScoresNothingAndASoloGameListsNoAwards)
{
    ScoringTable table(1, EGameVariant::SoloMode);
    table.Heat({12});
    // The award is bought and the heat is there, so the empty list below is due to the solo
    // variant and not to missing funding.
    table.Data->AwardsData->PurchaseAchievement(EAwardType::Thermalist, 1);
    ScoreManager scores(table.Context, &table.Info);
    const PlayerScoreData& solo = scores.GetPlayerScores().front();
    EXPECT_TRUE(solo.AwardsScore.empty());
    EXPECT_EQ(solo.FinalScore, solo.VovavedavuroScore);

    // Two seats and no purchase: the entries are still listed, but each is worth 0.
    ScoringTable two(2);
    ScoreManager unfunded(two.Context, &two.Info);
    const PlayerScoreData& first = unfunded.GetPlayerScores().front();
    EXPECT_EQ(first.AwardsScore.size(), 16u) << "one entry per award type";
    for (const auto& [type, points] : first.AwardsScore) EXPECT_EQ(points, 0);
}

TEST(FinalScoring, CitiesCountAdjacentGreeneriesOfAnyOwnerAndMilestonesTheirValue)
{
    ScoringTable table(3);
    // The city on tile 10 has greeneries on 9 and 11, both owned by other players, and scores 2
    // for player 1. Player 1's own greenery on tile 3 is not next to the city, so it adds only its
    // own point.
    table.Place(10, EGridTileType::City, 1);
    table.Place(9, EGridTileType::Greenery, 2);
    table.Place(11, EGridTileType::Greenery, 3);
    table.Place(3, EGridTileType::Greenery, 1);
    table.Data->MilestonesData->PurchaseAchievement(EMilestoneType::Mayor, 1);
    ScoreManager scores(table.Context, &table.Info);
    const PlayerScoreData& first = scores.GetPlayerScores()[0];
    EXPECT_EQ(first.CitiesScore, 2);
    // Each pair is a tile id and the points that tile brings.
    EXPECT_EQ(scores.GetCitiesScore(1), (std::vector<std::pair<int, int>>{{10, 2}}));
    EXPECT_EQ(first.GreeneriesScore, 1);
    EXPECT_EQ(scores.GetGreeneriesScore(1), (std::vector<std::pair<int, int>>{{3, 1}}));
    ASSERT_EQ(first.MilestonesScore.size(), 1u);
    EXPECT_EQ(first.MilestonesScore[0].second, 5);
    EXPECT_EQ(first.FinalScore, first.VovavedavuroScore + 2 + 1 + 5);
    // Player 2 keeps the point for the greenery on tile 9 although it also counts for player 1's
    // city.
    EXPECT_EQ(scores.GetPlayerScores()[1].GreeneriesScore, 1);
}

TEST(FinalScoring, ScoresAreComputedOnceAndEqualScoresShareARank)
{
    ScoringTable table(3);
    const int ratings[] = {80, 80, 75};
    for (int i = 0; i < 3; ++i) table.Data->GetPlayerBoardData(i + 1)->VovavedavuroRating = ratings[i];
    // Three awards of first place for the first seat.
    table.Heat({9, 1, 1});
    for (EAwardType type : {EAwardType::Thermalist, EAwardType::Banker, EAwardType::Miner}) {
        table.Data->AwardsData->PurchaseAchievement(type, 1);
    }
    table.Data->GetPlayerBoardData(1)->ResourceBank->MegaCredits()->ProductionQuantity = 3;
    table.Data->GetPlayerBoardData(1)->ResourceBank->Steel()->SetQuantityValue(4, false);
    CountingAchievements sink;
    ScoreManager scores(table.Context, &table.Info, &sink);
    const auto* first = &scores.GetPlayerScores();
    // Comparing addresses shows that the second call hands back the stored list. The achievement
    // count below then shows that asking twice did not unlock it twice.
    EXPECT_EQ(first, &scores.GetPlayerScores());
    EXPECT_EQ(std::count(sink.Unlocked.begin(), sink.Unlocked.end(), IScoreAchievements::EAchievement::BiggestReward),
              1);

    // Without awards the ratings decide: 80, 80, 75.
    ScoringTable plain(3);
    for (int i = 0; i < 3; ++i) plain.Data->GetPlayerBoardData(i + 1)->VovavedavuroRating = ratings[i];
    for (int me : {1, 2, 3}) {
        // The rank is that of the current local player, so the id is set before the manager is
        // built and asked.
        plain.Info.SetCurrentPlayerLocalId(me);
        ScoreManager ranks(plain.Context, &plain.Info);
        // Ranks go on without a gap after a tie: 80, 80, 75 gives 1, 1, 2, not 1, 1, 3.
        EXPECT_EQ(ranks.GetMyRank(), me == 3 ? 2 : 1) << "player " << me;
    }
}
