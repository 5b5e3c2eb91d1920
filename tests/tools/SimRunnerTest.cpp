// The simulator's replay comparison by event digests and the game settings it writes beside each log.
#include <gtest/gtest.h>

#include "saves/LocalSoloGameSave.h"
#include "tools/solwend-sim/SimRunner.h"

// Events are compared in order and the message counts them from 1, so a difference at index 1 is
// reported as event 2.
TEST(SimRunner, TheFirstEventWhoseDigestDiffersIsNamed)
{
    const std::vector<SimEventDigest> played{
        {"StartingCardEvent", 1, 0x11}, {"GameActionEvent", 2, 0x22}, {"PlayerChange", 2, 0x33}};
    struct Case {
        std::vector<SimEventDigest> Replayed;
        std::string Expected;
    };
    // The second case changes only the digest, the third only the event's name while keeping 0x22,
    // so either is enough to differ. In the last one the two shared events agree, so the first
    // missing one, event 3, is named with both lengths.
    const Case cases[] = {
        {played, ""},
        {{played[0], {"GameActionEvent", 2, 0x23}, played[2]},
         "event 2 (GameActionEvent of seat 2): played 0000000000000022, replayed GameActionEvent 0000000000000023"},
        {{played[0], {"PlayerChange", 2, 0x22}, played[2]},
         "event 2 (GameActionEvent of seat 2): played 0000000000000022, replayed PlayerChange 0000000000000022"},
        {{played[0], played[1]}, "event 3: played 3 events, replayed 2"},
    };
    for (const Case& c : cases) EXPECT_EQ(FirstDivergence(played, c.Replayed), c.Expected);
}

TEST(SimRunner, GameSettingsRoundTripAndMalformedOnesAreRefused)
{
    SimOptions options;
    options.Players = 3;
    options.Map = EBoardType::Tolvane;
    options.Levels = {EAILevel::Hard, EAILevel::Easy};
    options.RotateLevels = true;
    options.Variant = EGameVariant::CorporateEra;
    options.Drovia = true;
    options.Draft = true;
    const std::string text = SimSettingsJson(options, 17);

    SimOptions read;
    int seed = 0;
    std::string error;
    ASSERT_TRUE(SimSettingsFromJson(text, read, seed, error)) << error;
    EXPECT_EQ(seed, 17);
    // Writing the options again and comparing the texts covers every setting the JSON holds
    // without listing them.
    EXPECT_EQ(SimSettingsJson(read, seed), text);

    // In turn: not an object, an object without its keys, nine players, and a map name that does
    // not exist.
    for (const char* bad : {"[]", "{}", R"({"seed":1,"players":9,"map":"Oskarel","levels":[],"rotateLevels":false,
        "variant":"BaseGame","ondrel":false,"drovia":false,"hestrel":false,"draft":false})",
                            R"({"seed":1,"players":2,"map":"Nowhere","levels":[],"rotateLevels":false,
        "variant":"BaseGame","ondrel":false,"drovia":false,"hestrel":false,"draft":false})"}) {
        SimOptions untouched;
        EXPECT_FALSE(SimSettingsFromJson(bad, untouched, seed, error)) << bad;
        // A refused text must not leave its values half applied: the third one gives 9 players,
        // yet the options keep their default.
        EXPECT_EQ(untouched.Players, SimOptions().Players);
    }
}

TEST(SimRunner, EqualScoresAreBrokenByCreditsAsTheGameRanksThem)
{
    using Score = Fennick::SaveModule::PlayerScoreData;
    auto score = [](int seat, int points, int credits, bool marked = false) {
        Score data(seat);
        data.FinalScore = points;
        data.Credits = credits;
        data.IsWinner = marked;
        return data;
    };
    struct Case {
        std::vector<Score> Scores;
        std::vector<int> Winners;
    };
    // In the second case all have 60 points and seat 2 wins with 9 credits. In the last, seat 2 is
    // already marked as winner and stays so with 50 points against 60.
    const Case cases[] = {
        {{score(1, 60, 3), score(2, 61, 0), score(3, 59, 40)}, {2}},
        {{score(1, 60, 3), score(2, 60, 9), score(3, 60, 4)}, {2}},      // the tie goes to the most credits
        {{score(1, 60, 9), score(2, 60, 9), score(3, 58, 20)}, {1, 2}},  // equal in both: shared
        {{score(1, 60, 3), score(2, 50, 0, true)}, {2}},                 // a ranking already made stands
    };
    for (const Case& c : cases) EXPECT_EQ(SimWinnerSeats(c.Scores), c.Winners);
}
