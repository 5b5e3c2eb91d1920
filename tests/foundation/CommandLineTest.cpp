/*
 * Hands made-up argument lists to CommandLine and checks switch lookup, typed reads and the log
 * lines they leave, then the text of the TeamCity service messages. The argument list is shared by
 * the whole process, so the fixture saves it before each test and puts it back afterwards. Where a
 * test counts or matches log lines after earlier reads, it empties the captured lines first.
 */
#include <gtest/gtest.h>

#include "LogLines.h"
#include "foundation/CommandLine.h"

using namespace Orvo;

namespace {
struct CommandLineTest : ::testing::Test {
    void SetUp() override { saved = CommandLine::Arguments(); }
    void TearDown() override { CommandLine::SetArguments(saved); }
    std::vector<std::string> saved;
    LogLines log;
};
}  // namespace

TEST_F(CommandLineTest, ProcessArgumentsAreReadByDefault)
{
    ASSERT_FALSE(saved.empty());
    // The first argument is the program's path, which may carry folders, so only a part of it is
    // looked for.
    EXPECT_NE(saved[0].find("test_foundation"), std::string::npos);
}

TEST_F(CommandLineTest, DeveloperSwitchesReadTyped)
{
    // The first entry stands where the program name goes. Switches carry a dash in the list and
    // are asked for without it.
    CommandLine::SetArguments({"solwend", "-TestAIvsAI", "-AILevel", "2", "-Players", "4", "-Map", "1", "-MaxGen", "12",
                               "-LoopGame", "-checksaves"});
    EXPECT_TRUE(CommandLine::HasParameter("TestAIvsAI"));
    EXPECT_TRUE(CommandLine::HasParameter("checksaves"));   // last argument, no value
    EXPECT_FALSE(CommandLine::HasParameter("testaivsai"));  // case-sensitive
    int players = 0, map = -1, maxGen = 0, level = 0;
    EXPECT_TRUE(CommandLine::GetValue(players, "Players"));
    EXPECT_TRUE(CommandLine::GetValue(map, "Map"));
    EXPECT_TRUE(CommandLine::GetValue(maxGen, "MaxGen"));
    EXPECT_TRUE(CommandLine::GetValue(level, "AILevel"));
    EXPECT_EQ(players, 4);
    EXPECT_EQ(map, 1);
    EXPECT_EQ(maxGen, 12);
    EXPECT_EQ(level, 2);
    EXPECT_TRUE(log.Has("[INFO] Players: 4"));

    // A number switch followed by another switch fails to convert.
    int loop = 7;
    log.lines.clear();
    EXPECT_FALSE(CommandLine::GetValue(loop, "LoopGame"));
    // A failed read still writes its output: the 7 set above becomes 0, so a default placed there
    // beforehand is lost.
    EXPECT_EQ(loop, 0);
    EXPECT_EQ(log.Count("Error: invalid parameter (LoopGame)"), 1);
    // An absent switch gives the same false as a bad value, so the result alone doesn't tell them
    // apart.
    EXPECT_FALSE(CommandLine::GetValue(loop, "Absent"));
}

TEST_F(CommandLineTest, GetValuesStopsAtTheFirstBadOccurrence)
{
    CommandLine::SetArguments({"p", "-level", "3", "-level", "x", "-level", "5"});
    // Reading ends at "x", so the 5 behind it is never reached and just the 3 before it is kept.
    EXPECT_EQ(CommandLine::GetValues<int>("level"), (std::vector<int>{3}));
    EXPECT_EQ(log.Count("Error: invalid parameter (level)"), 1);
    std::vector<std::string> buffer{"stale"};
    // The buffer is emptied before it is filled, so "stale" goes. As strings all three values
    // convert, "x" included.
    CommandLine::GetValues<std::string>("level", &buffer);
    EXPECT_EQ(buffer, (std::vector<std::string>{"3", "x", "5"}));
    CommandLine::SetArguments({"p", "-Name", "a"});
    EXPECT_FALSE(CommandLine::HasParameter("name"));

    log.lines.clear();
    CommandLine::SetArguments({"prog", "-a", "b"});
    CommandLine::DebugPromptCommandLines();
    // The separator stands before every argument, the first one too, hence the comma right after
    // the colon.
    EXPECT_TRUE(log.Has("[INFO] Command Lines Arguments: , prog, -a, b"));
}

TEST_F(CommandLineTest, ServiceMessages)
{
    // A dash between spaces shrinks to one space, a dash inside a word becomes an underscore, and
    // square brackets get a bar in front.
    EXPECT_EQ(TeamCityUtilities::FormatMessage("a - b-c [x]"), "a b_c |[x|]");
    EXPECT_EQ(TeamCityUtilities::FormatMessage("it's\r\nok|"), "it|'s|r|nok|");
    // The statistic's key keeps its dash, while the test name t-1 below comes out as t_1.
    TeamCityUtilities::LogStat("Load-Time", 1.5);
    // A negative duration leaves the duration attribute out of the message.
    TeamCityUtilities::LogTestFinished("t-1", -1);
    TeamCityUtilities::LogTestFinished("t", 20);
    TeamCityUtilities::LogTestFailed("t", "bad [x]");
    EXPECT_TRUE(log.Has("##teamcity[buildStatisticValue key='Load-Time' value='1.5']"));
    EXPECT_TRUE(log.Has("##teamcity[testFinished name='t_1']"));
    EXPECT_TRUE(log.Has("##teamcity[testFinished name='t' duration='20']"));
    EXPECT_TRUE(log.Has("##teamcity[testFailed name='t' message='bad |[x|]']"));

    Assertion::Preferences::TeamCity_ActivateHardAssert();
    EXPECT_TRUE(Assertion::Preferences::HardAssert.Value());
    // HardAssert is static, so the runtime value set above would otherwise last into later tests.
    Assertion::Preferences::HardAssert.ResetRuntimeValue();
}
