// The simulator's replay comparison by event digests and the game settings it writes beside each log.
#include <gtest/gtest.h>

#include "tools/solwend-sim/SimRunner.h"

TEST(SimRunner, TheFirstEventWhoseDigestDiffersIsNamed)
{
    const std::vector<SimEventDigest> played{{"StartingCardEvent", 1, 0x11}, {"GameActionEvent", 2, 0x22}, {"PlayerChange", 2, 0x33}};
    struct Case {
        std::vector<SimEventDigest> Replayed;
        std::string Expected;
    };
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
    EXPECT_EQ(SimSettingsJson(read, seed), text);

    for (const char* bad : {"[]", "{}", R"({"seed":1,"players":9,"map":"Oskarel","levels":[],"rotateLevels":false,
        "variant":"BaseGame","ondrel":false,"drovia":false,"hestrel":false,"draft":false})",
                            R"({"seed":1,"players":2,"map":"Nowhere","levels":[],"rotateLevels":false,
        "variant":"BaseGame","ondrel":false,"drovia":false,"hestrel":false,"draft":false})"}) {
        SimOptions untouched;
        EXPECT_FALSE(SimSettingsFromJson(bad, untouched, seed, error)) << bad;
        EXPECT_EQ(untouched.Players, SimOptions().Players);
    }
}
