#include <gtest/gtest.h>

#include <sstream>

#include "tools/solwend-sim/SimRunner.h"
#include "tools/solwend-sim/SimStats.h"

namespace {

using C = ECorporationType;
using L = EAILevel;

SimSeatRecord Seat(int seat, L level, C corporation, int score, bool winner)
{
    return SimSeatRecord{seat, level, corporation, score, winner};
}

SimGameRecord Game(int seed, int generations, std::vector<SimSeatRecord> seats)
{
    SimGameRecord game;
    game.Seed = seed;
    game.Passed = true;
    game.Generations = generations;
    game.Seats = std::move(seats);
    return game;
}

SimGameRecord Failed(int seed, std::string failure)
{
    SimGameRecord game;
    game.Seed = seed;
    game.Failure = std::move(failure);
    return game;
}

// Three passed games (one a two-way tie) and three failures.
SimStats Fixture()
{
    SimStats stats;
    SimSeatRecord firing = Seat(3, L::Hard, C::Vorastil, 70, true);
    firing.Powers = 1;
    firing.PowerFirings = 3;
    SimSeatRecord idle = Seat(2, L::Hard, C::Vorastil, 80, true);
    idle.Powers = 1;
    stats.Add(Game(1, 10, {Seat(1, L::Easy, C::Ferazil, 50, false), Seat(2, L::Medium, C::Ziduzu, 60, false), firing}));
    stats.Add(Game(2, 12, {Seat(1, L::Medium, C::Ferazil, 80, true), idle, Seat(3, L::Easy, C::Pellurin, 40, false)}));
    stats.Add(Game(3, 11, {Seat(1, L::Hard, C::Ziduzu, 90, true), Seat(2, L::Easy, C::Ferazil, 30, false),
                           Seat(3, L::Medium, C::Pellurin, 61, false)}));
    stats.Add(Failed(4, "stall in phase Action after 30 events"));
    stats.Add(Failed(5, "replay diverged: a != b"));
    stats.Add(Failed(6, "stall in phase Production after 99 events"));
    return stats;
}

TEST(SimStats, TalliesCorporationsLevelsSeatsAndWinningScores)
{
    const SimStats stats = Fixture();
    EXPECT_EQ(stats.Passed(), 3);
    EXPECT_EQ(stats.Failed(), 3);
    EXPECT_DOUBLE_EQ(stats.MeanSeats(), 3.0);

    struct Row {
        C corporation;
        int games;
        double wins;
        double meanScore;
    };
    for (const Row& row : {Row{C::Ferazil, 3, 0.5, 160.0 / 3}, Row{C::Ziduzu, 2, 1.0, 75.0},
                           Row{C::Vorastil, 2, 1.5, 75.0}, Row{C::Pellurin, 2, 0.0, 50.5}}) {
        SCOPED_TRACE(Orvo::EnumInfo<C>::GetName(row.corporation));
        const SimStats::Tally& tally = stats.ByCorporation().at(row.corporation);
        EXPECT_EQ(tally.Games, row.games);
        EXPECT_DOUBLE_EQ(tally.Wins, row.wins);
        EXPECT_DOUBLE_EQ(tally.WinRate(), row.wins / row.games);
        EXPECT_DOUBLE_EQ(tally.MeanScore(), row.meanScore);
    }
    EXPECT_EQ(stats.ByCorporation().size(), 4u);
    // Tied winners share one win, so every game hands out exactly one.
    double wins = 0;
    for (const auto& [level, tally] : stats.ByLevel()) wins += tally.Wins;
    EXPECT_DOUBLE_EQ(wins, 3.0);
    EXPECT_DOUBLE_EQ(stats.ByLevel().at(L::Hard).Wins, 2.5);
    EXPECT_DOUBLE_EQ(stats.ByLevel().at(L::Medium).Wins, 0.5);
    EXPECT_DOUBLE_EQ(stats.ByLevel().at(L::Easy).Wins, 0.0);
    EXPECT_DOUBLE_EQ(stats.ByLevel().at(L::Easy).MeanScore(), 40.0);
    EXPECT_DOUBLE_EQ(stats.BySeat().at(1).Wins, 1.5);

    EXPECT_DOUBLE_EQ(stats.MeanWinningScore(), 80.0);
    EXPECT_EQ(stats.MinWinningScore(), 70);
    EXPECT_EQ(stats.MaxWinningScore(), 90);
    EXPECT_DOUBLE_EQ(stats.MeanGenerations(), 11.0);
    EXPECT_EQ(stats.FailuresByKind().at("stall"), 2);
    EXPECT_EQ(stats.FailuresByKind().at("replay"), 1);

    std::ostringstream text;
    stats.Print(text);
    EXPECT_NE(text.str().find("corporations (fair win rate 0.333, flagged outside 0.223-0.500):\n"), std::string::npos)
        << text.str();
    // Flagged by the rate itself, whatever the interval: Vorastil over the band, Pellurin and Ferazil (0.167) under
    // it; Ziduzu's 0.5 lies on its upper edge.
    EXPECT_NE(text.str().find("  Vorastil: games 2, wins 1.5, win rate 0.750 [0.198, 0.973], mean score 75.0, powers fired 1.5 "
                              "per game, idle in 1  OVER\n"),
              std::string::npos);
    EXPECT_NE(text.str().find("  Pellurin: games 2, wins 0, win rate 0.000 [0.000, 0.658], mean score 50.5, powers fired 0.0 "
                              "per game, idle in 0  UNDER\n"),
              std::string::npos);
    EXPECT_NE(text.str().find("  Ziduzu: games 2, wins 1, win rate 0.500 [0.095, 0.905], mean score 75.0, powers fired 0.0 "
                              "per game, idle in 0\n"),
              std::string::npos);
    EXPECT_NE(text.str().find("  flagged: 3 of 4\n"), std::string::npos);
    EXPECT_NE(text.str().find("  Hard: seats 3, wins 2.5, win rate 0.833 [0.310, 0.982], mean score 80.0\n"), std::string::npos);
    // Seat 1 won 1.5 of its 3 games, seat 2 half a game (a tie): the spread is the best rate less the worst.
    EXPECT_NEAR(stats.SeatSpread(), 0.5 - 0.5 / 3, 1e-12);
    EXPECT_NE(text.str().find("  seat spread: 0.333\n"), std::string::npos);
    EXPECT_NE(text.str().find("winning score: mean 80.0, range 70-90; mean generations 11.0\n"), std::string::npos);
    EXPECT_NE(text.str().find("failures: replay 1, stall 2\n"), std::string::npos);
}

TEST(SimStats, WinRateIntervalIsWilsons)
{
    struct Row {
        int games;
        double wins;
        double low;
        double high;
    };
    for (const Row& row : {Row{100, 50, 0.4038, 0.5962}, Row{300, 75, 0.2044, 0.3020}, Row{10, 0, 0.0, 0.2775},
                           Row{10, 10, 0.7225, 1.0}, Row{0, 0, 0.0, 0.0}}) {
        SCOPED_TRACE(testing::Message() << row.wins << " of " << row.games);
        SimStats::Tally tally;
        tally.Games = row.games;
        tally.Wins = row.wins;
        EXPECT_NEAR(tally.WinRateLow(), row.low, 5e-4);
        EXPECT_NEAR(tally.WinRateHigh(), row.high, 5e-4);
    }
}

TEST(SimStats, LevelsArePrintedOnlyWhenSeveralTookPart)
{
    SimStats stats;
    stats.Add(Game(1, 9, {Seat(1, L::Hard, C::Ferazil, 50, true), Seat(2, L::Hard, C::Ziduzu, 40, false)}));
    std::ostringstream text;
    stats.Print(text);
    EXPECT_EQ(text.str().find("levels:"), std::string::npos) << text.str();
    EXPECT_EQ(text.str().find("failures:"), std::string::npos);
}

TEST(SimStats, RecordsRoundTripThroughJsonAndAggregateAlike)
{
    SimGameRecord game = Game(7, 13, {Seat(1, L::Easy, C::Beginner, 33, false),
                                      Seat(2, L::Hard, C::VivovIdidaInc, 71, true)});
    game.Seats[1].Powers = 2;
    game.Seats[1].PowerFirings = 5;
    SimGameRecord read;
    std::string error;
    ASSERT_TRUE(SimRecordFromJson(SimRecordJson(game), read, error)) << error;
    EXPECT_EQ(SimRecordJson(read), SimRecordJson(game));
    ASSERT_EQ(read.Seats.size(), 2u);
    EXPECT_EQ(read.Seats[1].Corporation, C::VivovIdidaInc);
    EXPECT_EQ(read.Seats[1].Level, L::Hard);
    EXPECT_EQ(read.Seats[1].Powers, 2);
    EXPECT_EQ(read.Seats[1].PowerFirings, 5);

    const SimGameRecord stall = Failed(8, "stall in phase Action after 30 events");
    ASSERT_TRUE(SimRecordFromJson(SimRecordJson(stall), read, error)) << error;
    EXPECT_FALSE(read.Passed);
    EXPECT_EQ(read.Failure, stall.Failure);

    for (const char* bad : {"", "[]", "{\"seed\": 1}", "not json",
                            R"({"seed":1,"passed":true,"failure":"","generations":1,"decisions":1,"seconds":1,)"
                            R"("seats":[{"seat":1,"level":"Expert","corporation":"Ferazil","score":1,"winner":true}]})",
                            R"({"seed":"1","passed":true,"failure":"","generations":1,"decisions":1,"seconds":1,)"
                            R"("seats":[]})"}) {
        SCOPED_TRACE(bad);
        error.clear();
        EXPECT_FALSE(SimRecordFromJson(bad, read, error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(SimStats, RotatedLevelsPutEveryLevelInEverySeatOnce)
{
    SimOptions options;
    options.Players = 3;
    options.Levels = {L::Easy, L::Medium, L::Hard};
    options.RotateLevels = true;
    const SimRunner runner(options);
    std::map<std::pair<int, L>, int> seen;
    for (int seed = 10; seed < 13; ++seed) {
        const std::vector<L> levels = runner.SeatLevels(seed);
        ASSERT_EQ(levels.size(), 3u);
        for (int seat = 0; seat < 3; ++seat) ++seen[{seat, levels[static_cast<std::size_t>(seat)]}];
    }
    EXPECT_EQ(seen.size(), 9u);

    options.RotateLevels = false;
    options.Players = 4;
    const SimRunner fixed(options);
    // Without rotation the last level fills the remaining seats.
    EXPECT_EQ(fixed.SeatLevels(11), (std::vector<L>{L::Easy, L::Medium, L::Hard, L::Hard}));
}

}  // namespace
