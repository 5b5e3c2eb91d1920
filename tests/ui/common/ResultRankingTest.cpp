// The result page's order: dense ranks by final score then recorded credits, and the winners of the race order
// by final score then the money on the boards.
#include <gtest/gtest.h>

#include <map>

#include "ui/common/ResultRanking.h"

namespace {

// The player number goes in through the constructor and is read back with PlayerLocalId(). The
// winner and equality flags are left as constructed until SetWinners runs.
PlayerScoreData Score(int player, int finalScore, int credits)
{
    PlayerScoreData score(player);
    score.FinalScore = finalScore;
    score.Credits = credits;
    return score;
}

// Credits split a tie on final score. In the first case the two players on 75 hold 20 and 10
// credits and take ranks 2 and 3, so 60 gets rank 4. With equal credits both take rank 2 and 60
// follows at rank 3, with no gap.
TEST(ResultRanking, RanksAreDenseAndShareOnlyEqualScoresWithEqualCredits)
{
    struct Case {
        const char* Name;
        std::vector<PlayerScoreData> Scores;
        std::vector<std::pair<int, int>> Ranks;  // (player, rank) in ranking order
    };
    const std::vector<Case> cases = {
        {"different credits",
         {Score(1, 75, 10), Score(2, 80, 5), Score(3, 60, 1), Score(4, 75, 20)},
         {{2, 1}, {4, 2}, {1, 3}, {3, 4}}},
        {"equal credits",
         {Score(1, 75, 10), Score(2, 80, 5), Score(3, 60, 1), Score(4, 75, 10)},
         {{2, 1}, {1, 2}, {4, 2}, {3, 3}}},
        {"all equal", {Score(1, 50, 3), Score(2, 50, 3)}, {{1, 1}, {2, 1}}},
        {"solo", {Score(1, 42, 7)}, {{1, 1}}},
        {"none", {}, {}},
    };
    for (Case c : cases) EXPECT_EQ(UI::ResultRanking::DenseRanks(c.Scores), c.Ranks) << c.Name;
}

// Equality depends on the final score alone, while winning needs the money too. With 70 points
// each and 9 against 4 money, player 2 is the sole winner, yet both are flagged equal.
TEST(ResultRanking, WinnersAreTheBestScoresWithTheMostMoney)
{
    struct Case {
        const char* Name;
        std::vector<PlayerScoreData> Scores;
        std::map<int, int> Money;
        std::vector<int> Order;
        std::vector<int> Winners;
        std::vector<int> Equal;
    };
    const std::vector<Case> cases = {
        {"same score, same money",
         {Score(1, 70, 0), Score(2, 70, 0), Score(3, 50, 0)},
         {{1, 9}, {2, 9}, {3, 30}},
         {1, 2, 3},
         {1, 2},
         {1, 2}},
        {"same score, richer wins", {Score(1, 70, 0), Score(2, 70, 0)}, {{1, 4}, {2, 9}}, {2, 1}, {2}, {1, 2}},
        {"clear winner",
         {Score(1, 40, 0), Score(2, 90, 0), Score(3, 60, 0)},
         {{1, 0}, {2, 0}, {3, 0}},
         {2, 3, 1},
         {2},
         {}},
        {"solo marks no winner", {Score(1, 40, 0)}, {{1, 5}}, {1}, {}, {}},
    };
    // The case is copied because SetWinners writes flags through pointers into its scores, and the
    // table itself is const.
    for (Case c : cases) {
        std::vector<PlayerScoreData*> order;
        for (PlayerScoreData& s : c.Scores) order.push_back(&s);
        auto money = [&c](int player) { return c.Money.at(player); };
        UI::ResultRanking::SortPlayers(order, money);
        UI::ResultRanking::SetWinners(order, money);
        std::vector<int> ids, winners, equal;
        for (const PlayerScoreData* s : order) {
            ids.push_back(s->PlayerLocalId());
            if (s->IsWinner) winners.push_back(s->PlayerLocalId());
        }
        // Equal is collected in the order the scores were given, not in ranking order. That is why
        // the richer-wins case expects {1, 2} here beside an order of {2, 1}.
        for (const PlayerScoreData& s : c.Scores)
            if (s.HasEquality) equal.push_back(s.PlayerLocalId());
        EXPECT_EQ(ids, c.Order) << c.Name;
        EXPECT_EQ(winners, c.Winners) << c.Name;
        EXPECT_EQ(equal, c.Equal) << c.Name;
    }
}

}  // namespace
