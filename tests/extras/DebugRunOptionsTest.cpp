// The developer switches keep their lenient rules: exact names, a missing value leaves the default, text that is
// no number counts as 0, a value out of range falls back to the default and a later switch wins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "extras/debug/DebugRunOptions.h"

using Fennick::DebugModule::DebugRunOptions;

namespace {

// Each test hands a short argument list to the helper, which puts a program name in front and
// passes the whole to DebugRunOptions::Read; the test then compares the fields of the result.
// Every call yields its own options, so no test depends on another. The defaults pinned by the
// first test are the values the table expects in every field that a row leaves alone.
DebugRunOptions Read(std::vector<std::string> tail)
{
    // The parameter is a copy, so the insertion leaves a table row as it was, and its front is
    // still the switch when the label is built.
    tail.insert(tail.begin(), "solwend");
    return DebugRunOptions::Read(tail);
}

TEST(DebugRunOptions, NoSwitchesAskForNoRun)
{
    const DebugRunOptions options = Read({});
    EXPECT_FALSE(options.WantsUnattendedRun());
    EXPECT_EQ(options.NumberOfPlayers, 2);
    EXPECT_EQ(options.NumberOfGames, 1);
    EXPECT_EQ(options.AILevel_Enum, EAILevel::Easy);
    EXPECT_EQ(options.Map_Enum, EBoardType::Oskarel);
    EXPECT_EQ(options.MaxGeneration, 0);
}

TEST(DebugRunOptions, ValuesFollowTheirRanges)
{
    struct Case {
        std::vector<std::string> args;
        int players, games;
        EAILevel level;
        EBoardType map;
    };
    // Out of range means the default, not the nearest bound: "-Players 6" gives 2, not 5. "four"
    // counts as 0, which is also out of range, so it gives 2 as well.
    const Case cases[] = {
        {{"-Players", "5"}, 5, 1, EAILevel::Easy, EBoardType::Oskarel},
        {{"-Players", "6"}, 2, 1, EAILevel::Easy, EBoardType::Oskarel},
        {{"-Players", "four"}, 2, 1, EAILevel::Easy, EBoardType::Oskarel},
        {{"-Players"}, 2, 1, EAILevel::Easy, EBoardType::Oskarel},  // last argument: ignored
        {{"-Players", "3", "-Players", "4"}, 4, 1, EAILevel::Easy, EBoardType::Oskarel},
        {{"-AILevel", "3"}, 2, 1, EAILevel::Easy, EBoardType::Oskarel},
        {{"-AILevel", "-1"}, 2, 1, EAILevel::Easy, EBoardType::Oskarel},
        {{"-AILevel", "2"}, 2, 1, EAILevel::Hard, EBoardType::Oskarel},
        {{"-Map", "2"}, 2, 1, EAILevel::Easy, EBoardType::Vantis},
        {{"-Map", "7"}, 2, 1, EAILevel::Easy, EBoardType::Oskarel},
        {{"-LoopGame", "0"}, 2, 1, EAILevel::Easy, EBoardType::Oskarel},
        {{"-LoopGame", "3"}, 2, 3, EAILevel::Easy, EBoardType::Oskarel},
        {{"-players", "4", "--Players", "4"}, 2, 1, EAILevel::Easy, EBoardType::Oskarel},  // exact names only
    };
    for (const Case& c : cases) {
        const DebugRunOptions options = Read(c.args);
        // The row with a lone "-Players" has no second element, hence the size check.
        const std::string label = c.args.front() + (c.args.size() > 1 ? " " + c.args[1] : "");
        EXPECT_EQ(options.NumberOfPlayers, c.players) << label;
        EXPECT_EQ(options.NumberOfGames, c.games) << label;
        EXPECT_EQ(options.AILevel_Enum, c.level) << label;
        EXPECT_EQ(options.Map_Enum, c.map) << label;
    }
}

TEST(DebugRunOptions, TheSaveCheckTakesAnOptionalFolderAndGoesBeforeTheBatch)
{
    const DebugRunOptions both = Read({"-TestAIvsAI", "-checksaves", "/tmp/saves", "-MaxGen", "3"});
    EXPECT_TRUE(both.AIvsAIOn);
    EXPECT_TRUE(both.CheckSaves);
    EXPECT_EQ(both.savesToCheckPath, "/tmp/saves");
    EXPECT_EQ(both.MaxGeneration, 3);

    // The word after -checksaves is a switch here, so it must not be taken as the folder; if it
    // were, the player count would stay at 2.
    const DebugRunOptions own = Read({"-checksaves", "-Players", "3"});
    EXPECT_TRUE(own.CheckSaves);
    EXPECT_TRUE(own.savesToCheckPath.empty());  // the data folder's saves
    EXPECT_EQ(own.NumberOfPlayers, 3);
    EXPECT_TRUE(Read({"-checksaves"}).CheckSaves);
}

}  // namespace
