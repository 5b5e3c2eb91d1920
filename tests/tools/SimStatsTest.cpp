/*
 * Builds small sets of game records by hand and checks the statistics drawn from them, both as
 * numbers and as the printed report. The helpers make seats, passed games and failed games; a test
 * adds them to a SimStats, which tallies them by corporation, level, seat and place, and then
 * reads the tallies or searches the text from Print. Expected values are small enough to work out
 * by hand from the records. The last tests cover the JSON form of a record and the way levels are
 * dealt to seats.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "tools/solwend-sim/SimRunner.h"
#include "tools/solwend-sim/SimStats.h"

namespace {

using C = ECorporationType;
using L = EAILevel;

// Fills the first five fields in their declared order, so reordering them in SimSeatRecord would
// break this. The remaining fields, such as Powers and Position, keep their defaults until a test
// sets them.
SimSeatRecord Seat(int seat, L level, C corporation, int score, bool winner)
{
    return SimSeatRecord{seat, level, corporation, score, winner};
}

// Makes a passed game; the winners are whichever seats the caller marked, and nothing here checks
// them against the scores.
SimGameRecord Game(int seed, int generations, std::vector<SimSeatRecord> seats)
{
    SimGameRecord game;
    game.Seed = seed;
    game.Passed = true;
    game.Generations = generations;
    game.Seats = std::move(seats);
    return game;
}

// A failed game has no seats, so it adds nothing to the tallies. The first word of the failure
// text is its kind.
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
    // This seat fired its one power three times and the idle one below never did. Both play
    // Vorastil, so the report shows 3 / 2 = 1.5 firings per game and one idle game.
    SimSeatRecord firing = Seat(3, L::Hard, C::Vorastil, 70, true);
    firing.Powers = 1;
    firing.PowerFirings = 3;
    SimSeatRecord idle = Seat(2, L::Hard, C::Vorastil, 80, true);
    idle.Powers = 1;
    stats.Add(Game(1, 10, {Seat(1, L::Easy, C::Ferazil, 50, false), Seat(2, L::Medium, C::Ziduzu, 60, false), firing}));
    stats.Add(Game(2, 12, {Seat(1, L::Medium, C::Ferazil, 80, true), idle, Seat(3, L::Easy, C::Pellurin, 40, false)}));
    stats.Add(Game(3, 11,
                   {Seat(1, L::Hard, C::Ziduzu, 90, true), Seat(2, L::Easy, C::Ferazil, 30, false),
                    Seat(3, L::Medium, C::Pellurin, 61, false)}));
    // The two stalls differ in phase and event count but are counted together under "stall".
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
    // Nine seats over the three passed games; counting the failures as well would give 1.5.
    EXPECT_DOUBLE_EQ(stats.MeanSeats(), 3.0);

    struct Row {
        C corporation;
        int games;
        double wins;
        double meanScore;
    };
    // Ferazil scored 50, 80 and 30, hence 160 / 3, and its half win is its share of the tie in
    // game 2. Vorastil has the other half and all of game 1, so 1.5.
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
    // Hard won game 1 and game 3 outright and half of game 2. The other half went to Medium,
    // played by seat 1, which also won game 3 and so ends with 1.5.
    EXPECT_DOUBLE_EQ(stats.ByLevel().at(L::Hard).Wins, 2.5);
    EXPECT_DOUBLE_EQ(stats.ByLevel().at(L::Medium).Wins, 0.5);
    EXPECT_DOUBLE_EQ(stats.ByLevel().at(L::Easy).Wins, 0.0);
    EXPECT_DOUBLE_EQ(stats.ByLevel().at(L::Easy).MeanScore(), 40.0);
    EXPECT_DOUBLE_EQ(stats.BySeat().at(1).Wins, 1.5);

    // The winning scores are 70, 80 and 90, with 80 reached by both winners of the tied game.
    EXPECT_DOUBLE_EQ(stats.MeanWinningScore(), 80.0);
    EXPECT_EQ(stats.MinWinningScore(), 70);
    EXPECT_EQ(stats.MaxWinningScore(), 90);
    // (10 + 12 + 11) / 3; the failed games do not pull the mean down.
    EXPECT_DOUBLE_EQ(stats.MeanGenerations(), 11.0);
    EXPECT_EQ(stats.FailuresByKind().at("stall"), 2);
    EXPECT_EQ(stats.FailuresByKind().at("replay"), 1);

    std::ostringstream text;
    stats.Print(text);
    // With three seats the fair rate is 1 / 3, and the band runs from 0.67 to 1.50 times that:
    // 0.223 to 0.500.
    EXPECT_NE(text.str().find("corporations (fair win rate 0.333, flagged outside 0.223-0.500):\n"), std::string::npos)
        << text.str();
    // Flagged by the rate itself, whatever the interval: Vorastil over the band, Pellurin and Ferazil (0.167) under
    // it; Ziduzu's 0.5 lies on its upper edge.
    EXPECT_NE(
        text.str().find("  Vorastil: games 2, wins 1.5, win rate 0.750 [0.198, 0.973], mean score 75.0, 2.25x fair, "
                        "powers fired 1.5 per game, idle in 1  OVER\n"),
        std::string::npos);
    // The rate of 0 earns UNDER, but two games leave the interval reaching up to 0.658, across the
    // band, so no remark about the interval follows.
    EXPECT_NE(
        text.str().find("  Pellurin: games 2, wins 0, win rate 0.000 [0.000, 0.658], mean score 50.5, 0.00x fair, "
                        "powers fired 0.0 per game, idle in 0  UNDER\n"),
        std::string::npos);
    // The line break right after the idle count is part of the check: it shows that a rate exactly
    // on the edge gets no flag.
    EXPECT_NE(text.str().find("  Ziduzu: games 2, wins 1, win rate 0.500 [0.095, 0.905], mean score 75.0, 1.50x fair, "
                              "powers fired 0.0 per game, idle in 0\n"),
              std::string::npos);
    // The two counts answer different questions. Three rates lie outside the band, while every
    // interval from so few games still overlaps it.
    EXPECT_NE(text.str().find("  flagged: 3 of 4, interval wholly outside the band: 0\n"), std::string::npos);
    EXPECT_NE(text.str().find("  Hard: seats 3, wins 2.5, win rate 0.833 [0.310, 0.982], mean score 80.0\n"),
              std::string::npos);
    // Seat 1 won 1.5 of its 3 games, seat 2 half a game (a tie): the spread is the best rate less the worst.
    EXPECT_NEAR(stats.SeatSpread(), 0.5 - 0.5 / 3, 1e-12);
    // Against one win each, chi-square 0.5 on 2 degrees of freedom.
    EXPECT_NE(text.str().find("  seat spread: 0.333 (chance of a spread this uneven between even seats 0.779)\n"),
              std::string::npos);
    EXPECT_NE(text.str().find("winning score: mean 80.0, range 70-90; mean generations 11.0\n"), std::string::npos);
    // The kinds come out in alphabetical order, not in the order they were added: the stall was
    // first.
    EXPECT_NE(text.str().find("failures: replay 1, stall 2\n"), std::string::npos);
}

// Checks the 95% bounds, which stay within 0 and 1 even at the extremes. For 0 wins in 10 games
// the upper bound is 3.84 / (10 + 3.84) = 0.2775, and 10 of 10 mirrors it. No games at all gives 0
// for both, not a division by zero.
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
        // The expected bounds are given to four decimals, so the tolerance only has to cover their
        // rounding.
        EXPECT_NEAR(tally.WinRateLow(), row.low, 5e-4);
        EXPECT_NEAR(tally.WinRateHigh(), row.high, 5e-4);
    }
}

// A rate outside the band may be chance; only an interval wholly below or above it tells (3 seats: 0.223-0.500).
TEST(SimStats, AnIntervalIsOutsideTheBandOnlyWhenItLiesWhollyBeyondAnEdge)
{
    struct Row {
        int games;
        double wins;
        bool outside;
    };
    // 4 of 20 is a rate of 0.2, under the band, but its interval runs from about 0.08 to 0.42 and
    // so reaches into it. 30 of 40 starts at about 0.60, above the upper edge of 0.5. 7 of 10
    // starts at about 0.40 and does not count.
    for (const Row& row : {Row{40, 0, true}, Row{20, 4, false}, Row{40, 13, false}, Row{40, 30, true},
                           Row{10, 7, false}, Row{0, 0, false}}) {
        SCOPED_TRACE(testing::Message() << row.wins << " of " << row.games);
        SimStats::Tally tally;
        tally.Games = row.games;
        tally.Wins = row.wins;
        // A tally filled by hand needs its fair wins too, because the band is measured from them:
        // one win in three games for a table of three.
        tally.FairWins = row.games / 3.0;
        EXPECT_EQ(tally.IntervalOutsideBand(), row.outside);
    }

    // Thirty two-seat games that the second place always wins: both corporations' intervals lie beyond the band,
    // and the places spread by the whole game.
    SimStats stats;
    // For two seats the band is 0.335 to 0.750. No wins in 30 games puts the upper bound near
    // 0.11, and 30 wins put the lower bound near 0.89.
    for (int game = 0; game < 30; ++game) {
        SimGameRecord record =
            Game(game, 9, {Seat(1, L::Hard, C::Ziduzu, 40, false), Seat(2, L::Hard, C::Verdalis, 50, true)});
        // Places are tallied by Position, which the Seat helper leaves unset, so it has to be
        // given even where it equals the seat number.
        record.Seats[0].Position = 1;
        record.Seats[1].Position = 2;
        stats.Add(record);
    }
    // The second place's rate of 1 less the first place's rate of 0.
    EXPECT_DOUBLE_EQ(stats.PlaceSpread(), 1.0);
    std::ostringstream text;
    stats.Print(text);
    EXPECT_NE(text.str().find("0.00x fair, powers fired 0.0 per game, idle in 0  UNDER, interval outside the band\n"),
              std::string::npos)
        << text.str();
    EXPECT_NE(text.str().find("  flagged: 2 of 2, interval wholly outside the band: 2\n"), std::string::npos);
    EXPECT_NE(text.str().find("  place spread: 1.000\n"), std::string::npos);
}

TEST(SimStats, SeatEvennessIsTheChiSquareTestOfTheSeatsWins)
{
    // Seat 1 wins `first` of `games`, the other seats share the rest evenly.
    struct Row {
        int seats;
        int games;
        double first;
        // The chance that even seats would be at least this uneven. For 130 of 400 wins, 100 are
        // expected of each seat, so (30² + 3 × 10²) / 100 = 12. The last row gives about 281 on 4
        // degrees of freedom, which is 0 within the tolerance.
        double p;
    };
    // 4 seats, 400 games, 130 wins for seat 1: chi-square 12 on 3 degrees of freedom; 115 wins: 3 on 3. 2 seats,
    // 300 games, 165 wins: 3 on 1. Seats that win alike: 0 on any.
    for (const Row& row : {Row{4, 400, 130, 0.0074}, Row{4, 400, 115, 0.3916}, Row{2, 300, 165, 0.0833},
                           Row{3, 300, 100, 1.0}, Row{5, 500, 250, 0.0}}) {
        SCOPED_TRACE(testing::Message() << row.seats << " seats, seat 1 wins " << row.first << " of " << row.games);
        SimStats stats;
        const double rest = (row.games - row.first) / (row.seats - 1);
        for (int game = 0; game < row.games; ++game) {
            std::vector<SimSeatRecord> seats;
            // Every seat has the same level, corporation and score, so the seats differ in their
            // wins alone.
            for (int seat = 1; seat <= row.seats; ++seat) seats.push_back(Seat(seat, L::Hard, C::Ferazil, 50, false));
            SimGameRecord record = Game(game, 9, seats);
            // Seat 1 wins its count; the other wins go round the other seats alike.
            if (game < row.first) record.Seats[0].Winner = true;
            else
                record.Seats[static_cast<std::size_t>(1 + (game - static_cast<int>(row.first)) % (row.seats - 1))]
                    .Winner = true;
            stats.Add(record);
        }
        // The rest need not divide evenly: 250 wins over four seats are 62.5 each, and seat 2 gets
        // 63, hence the wide tolerance.
        EXPECT_NEAR(stats.BySeat().at(2).Wins, rest, 1.0);
        EXPECT_NEAR(stats.SeatEvennessP(), row.p, 5e-4);
    }
    // Without games there is nothing to hold against the seats, so the chance is 1.
    EXPECT_DOUBLE_EQ(SimStats().SeatEvennessP(), 1.0);
}

TEST(SimStats, WhatTheOrderOfPlayGaveEachSeatIsSummedAndPrinted)
{
    SimStats stats;
    for (int game = 0; game < 2; ++game) {
        SimGameRecord record =
            Game(game, 8, {Seat(1, L::Hard, C::Ferazil, 50, true), Seat(2, L::Hard, C::Ziduzu, 40, false)});
        // The two seats' openings, 5 and 3, add up to the game's 8 generations. Over both games
        // seat 1 opened 10 of 16, the 0.625 in the report.
        record.Seats[0].Opened = 5;
        record.Seats[0].FirstPlacement = game == 0;
        record.Seats[0].Milestones = 2;
        record.Seats[1].Opened = 3;
        record.Seats[1].FirstPlacement = game == 1;
        record.Seats[1].Awards = 1;
        // The seats take turns at playing first.
        record.Seats[0].Position = game == 0 ? 1 : 2;
        record.Seats[1].Position = game == 0 ? 2 : 1;
        stats.Add(record);
    }
    // Seat 1 won both games, once from each place: the places won alike.
    ASSERT_EQ(stats.ByPosition().size(), 2u);
    // Seat 1 held the first place in game 0 and seat 2 held it in game 1, so the place has two
    // games but only the win from game 0.
    EXPECT_EQ(stats.ByPosition().at(1).Games, 2);
    EXPECT_DOUBLE_EQ(stats.ByPosition().at(1).Wins, 1.0);
    EXPECT_DOUBLE_EQ(stats.ByPosition().at(2).Wins, 1.0);
    EXPECT_EQ(stats.OrderBySeat().at(1).Opened, 10);
    EXPECT_EQ(stats.OrderBySeat().at(2).FirstPlacements, 1);
    EXPECT_EQ(stats.OrderBySeat().at(1).Milestones, 4);
    EXPECT_EQ(stats.OrderBySeat().at(2).Awards, 2);
    // Seat 1's two wins against one expected of each seat give chi-square 2 on 1 degree of
    // freedom, the 0.157 looked for below.
    std::ostringstream text;
    stats.Print(text);
    // Counts of openings are shown as a share of generations, first placements as a share of games
    // and claims as a mean per game: 4 milestones over 2 games print as 2.00.
    EXPECT_NE(text.str().find("opened 0.625 of the generations, first placement in 0.500 of the games, per game 2.00 "
                              "milestones and 0.00 awards"),
              std::string::npos)
        << text.str();
    // Seat 1 won both games: a spread of 1 between two seats over two games is within chance.
    EXPECT_NE(text.str().find("seat spread: 1.000 (chance of a spread this uneven between even seats 0.157)"),
              std::string::npos)
        << text.str();
    EXPECT_NE(text.str().find("order of play (place in the first generation):\n  1: "), std::string::npos)
        << text.str();
}

// Pooled over seat counts, each game counts at its own fair share: a corporation of the 2-seat games winning half
// of them and one of the 5-seat games winning a fifth are both even, and so are the seats, though seats 1 and 2 sat
// in more games and won more of them.
TEST(SimStats, GamesOfDifferentSeatCountsAreJudgedEachAgainstItsOwnShare)
{
    SimStats stats;
    for (int game = 0; game < 4; ++game)
        stats.Add(
            Game(game, 10, {Seat(1, L::Hard, C::Ziduzu, 60, game < 2), Seat(2, L::Hard, C::Verdalis, 60, game >= 2)}));
    // Each of the five seats wins one game. Pellurin always sits in seat 1 and wins one of five,
    // while Ferazil fills the other four seats and wins four games against 5 × 4 / 5 = 4 expected.
    for (int game = 0; game < 5; ++game) {
        std::vector<SimSeatRecord> seats{Seat(1, L::Hard, C::Pellurin, 60, game == 0)};
        for (int seat = 2; seat <= 5; ++seat) seats.push_back(Seat(seat, L::Hard, C::Ferazil, 50, game == seat - 1));
        stats.Add(Game(10 + game, 10, seats));
    }
    // Mixed counts also change the heading of the report: no single fair rate holds for every
    // game, so the band is given as a multiple of it.
    ASSERT_TRUE(stats.MixedSeatCounts());
    for (C corporation : {C::Ziduzu, C::Verdalis, C::Pellurin, C::Ferazil}) {
        SCOPED_TRACE(Orvo::EnumInfo<C>::GetName(corporation));
        EXPECT_DOUBLE_EQ(stats.ByCorporation().at(corporation).FairRatio(), 1.0);
    }
    EXPECT_DOUBLE_EQ(stats.ByCorporation().at(C::Ziduzu).FairShare(), 0.5);
    EXPECT_DOUBLE_EQ(stats.ByCorporation().at(C::Pellurin).FairShare(), 0.2);
    // Four games at 1 / 2 and five at 1 / 5 make 3, which is also what seat 1 won: two of the
    // small games and one of the large.
    EXPECT_DOUBLE_EQ(stats.BySeat().at(1).FairWins, 3.0);
    // Every seat's wins equal its own fair wins, so chi-square is 0 although the raw win counts
    // differ between seats.
    EXPECT_DOUBLE_EQ(stats.SeatEvennessP(), 1.0);
    std::ostringstream text;
    stats.Print(text);
    EXPECT_NE(
        text.str().find("corporations (games of 2 to 5 seats: fair win rate by each game's seats, flagged outside "
                        "0.67-1.50x of it):\n"),
        std::string::npos)
        << text.str();
    EXPECT_NE(text.str().find("  flagged: 0 of 4, interval wholly outside the band: 0\n"), std::string::npos)
        << text.str();
}

TEST(SimStats, LevelsArePrintedOnlyWhenSeveralTookPart)
{
    SimStats stats;
    stats.Add(Game(1, 9, {Seat(1, L::Hard, C::Ferazil, 50, true), Seat(2, L::Hard, C::Ziduzu, 40, false)}));
    std::ostringstream text;
    stats.Print(text);
    // Both seats play Hard, so a table of levels would only repeat the totals; the failures line
    // is left out likewise when no game failed.
    EXPECT_EQ(text.str().find("levels:"), std::string::npos) << text.str();
    EXPECT_EQ(text.str().find("failures:"), std::string::npos);
}

TEST(SimStats, RecordsRoundTripThroughJsonAndAggregateAlike)
{
    SimGameRecord game =
        Game(7, 13, {Seat(1, L::Easy, C::Beginner, 33, false), Seat(2, L::Hard, C::VivovIdidaInc, 71, true)});
    // The extra fields get values other than their defaults, so one lost in writing or reading
    // would show.
    game.Seats[1].Powers = 2;
    game.Seats[1].PowerFirings = 5;
    game.Seats[0].Opened = 7;
    game.Seats[0].FirstPlacement = true;
    game.Seats[1].Milestones = 2;
    game.Seats[1].Awards = 1;
    game.Seats[1].Position = 1;
    SimGameRecord read;
    std::string error;
    ASSERT_TRUE(SimRecordFromJson(SimRecordJson(game), read, error)) << error;
    // Comparing the texts covers every field that is written, including those not checked by name
    // below.
    EXPECT_EQ(SimRecordJson(read), SimRecordJson(game));
    ASSERT_EQ(read.Seats.size(), 2u);
    EXPECT_EQ(read.Seats[1].Corporation, C::VivovIdidaInc);
    EXPECT_EQ(read.Seats[1].Level, L::Hard);
    EXPECT_EQ(read.Seats[1].Powers, 2);
    EXPECT_EQ(read.Seats[1].PowerFirings, 5);
    EXPECT_EQ(read.Seats[0].Opened, 7);
    EXPECT_TRUE(read.Seats[0].FirstPlacement);
    EXPECT_EQ(read.Seats[1].Milestones, 2);
    EXPECT_EQ(read.Seats[1].Awards, 1);
    EXPECT_EQ(read.Seats[1].Position, 1);
    // A record written before the order-of-play counts reads with none.
    ASSERT_TRUE(
        SimRecordFromJson(R"({"seed":1,"passed":true,"failure":"","generations":1,"decisions":1,"seconds":1,)"
                          R"("seats":[{"seat":1,"level":"Hard","corporation":"Ferazil","score":1,"winner":true}]})",
                          read, error))
        << error;
    // The same record object still held Opened 7 from the read before, so the 0 shows that old
    // values do not survive a new read.
    EXPECT_EQ(read.Seats[0].Opened, 0);
    EXPECT_EQ(read.Seats[0].Position, 0);

    // A failed game has no seats, and its record still has to be read back with its message whole.
    const SimGameRecord stall = Failed(8, "stall in phase Action after 30 events");
    ASSERT_TRUE(SimRecordFromJson(SimRecordJson(stall), read, error)) << error;
    EXPECT_FALSE(read.Passed);
    EXPECT_EQ(read.Failure, stall.Failure);

    // The last two are complete but for one fault each: a level name that does not exist, and a
    // seed given as a string instead of a number.
    for (const char* bad : {"", "[]", "{\"seed\": 1}", "not json",
                            R"({"seed":1,"passed":true,"failure":"","generations":1,"decisions":1,"seconds":1,)"
                            R"("seats":[{"seat":1,"level":"Expert","corporation":"Ferazil","score":1,"winner":true}]})",
                            R"({"seed":"1","passed":true,"failure":"","generations":1,"decisions":1,"seconds":1,)"
                            R"("seats":[]})"}) {
        SCOPED_TRACE(bad);
        // Cleared before each attempt, so a message found afterwards comes from this text and not
        // from the one before.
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
    // Three seeds in a row are one full turn of the rotation for three levels.
    for (int seed = 10; seed < 13; ++seed) {
        const std::vector<L> levels = runner.SeatLevels(seed);
        ASSERT_EQ(levels.size(), 3u);
        for (int seat = 0; seat < 3; ++seat) ++seen[{seat, levels[static_cast<std::size_t>(seat)]}];
    }
    // Nine entries are made in all, so nine different pairs of seat and level mean that no pair
    // came up twice.
    EXPECT_EQ(seen.size(), 9u);

    options.RotateLevels = false;
    options.Players = 4;
    const SimRunner fixed(options);
    // Without rotation the last level fills the remaining seats.
    EXPECT_EQ(fixed.SeatLevels(11), (std::vector<L>{L::Easy, L::Medium, L::Hard, L::Hard}));
}

}  // namespace
