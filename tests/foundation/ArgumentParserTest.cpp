/*
 * Runs an ArgumentParser over lists of arguments and checks the status it returns, the text it
 * prints and the variables it writes. Fixture binds the options to its own fields, so the effect
 * of a run can be read there. An empty status means the program may go on, 0 means help or the
 * version was printed, and 2 means an argument was refused. Fields and streams keep what a run
 * left in them, so each run gets a new Fixture.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "foundation/ArgumentParser.h"

using namespace Orvo;

namespace {

enum class Board { Oskarel, Tolvane, Vantis };

// A parser with one option of each kind, and what the last run printed.
struct Fixture {
    bool fast = false;
    int players = 4;
    std::string log;
    Board board = Board::Oskarel;
    std::vector<Board> boards{Board::Tolvane};
    std::string input;
    std::string second = "none";
    std::string pair;
    ArgumentParser args{"tool", "[options] INPUT [SECOND]"};
    std::ostringstream out;
    std::ostringstream err;

    Fixture()
    {
        const std::vector<std::pair<std::string, Board>> names{
            {"Oskarel", Board::Oskarel}, {"Tolvane", Board::Tolvane}, {"Vantis", Board::Vantis}};
        // The bar in "--players|-Players" separates two spellings of one option. The handler of
        // --pair stores both values and then returns an empty string, which means accepted; other
        // text would be the problem to report. The two passthrough switches have no target: an
        // empty value name means the switch stands alone, while "N" makes it take the next
        // argument.
        args.Version("1.2.3")
            .Flag("--fast", fast, "hurry")
            .Int("--players|-Players", players, 1, 5, "N", "seats")
            .Text("--log", log, "FILE", "log file")
            .Choice("--map", board, names, "board")
            .ChoiceList("--maps", boards, names, "boards")
            .Option("--pair", {"A", "B"}, "two values", [&](const auto& v) { return pair = v[0] + "+" + v[1], ""; })
            .Passthrough("-TestAIvsAI", "", "batch")
            .Passthrough("-LoopGame", "N", "restarts")
            .Positional("INPUT", input, true, "what to read")
            .Positional("SECOND", second, false, "what else");
    }
    std::optional<int> Run(std::vector<std::string> arguments)
    {
        // Parse takes the list in the form main receives it, with the program's name in front of
        // the real arguments.
        arguments.insert(arguments.begin(), "tool");
        return args.Parse(arguments, out, err);
    }
};

}  // namespace

TEST(ArgumentParserTest, AcceptedArgumentsReachTheirTargets)
{
    Fixture f;
    // Values come after "=" or as the next argument, and names match in any case. "oskarel,
    // Vantis" is one argument whose space after the comma is dropped. The "zz" after -LoopGame is
    // accepted although its value is shown as N, because passthrough values are not checked.
    EXPECT_EQ(f.Run({"in.txt", "--fast", "-Players", "2", "--log=run.log", "--map", "vANTIS", "--maps",
                     "oskarel, Vantis", "--pair", "x", "y", "-TestAIvsAI", "-LoopGame", "zz", "--", "-second"}),
              std::nullopt);
    EXPECT_TRUE(f.fast);
    EXPECT_EQ(f.players, 2);
    EXPECT_EQ(f.log, "run.log");
    EXPECT_EQ(f.board, Board::Vantis);
    EXPECT_EQ(f.boards, (std::vector<Board>{Board::Oskarel, Board::Vantis}));
    EXPECT_EQ(f.pair, "x+y");
    EXPECT_EQ(f.input, "in.txt");
    EXPECT_EQ(f.second, "-second");  // after "--" nothing is an option
    EXPECT_EQ(f.err.str(), "");
}

TEST(ArgumentParserTest, RefusedArgumentsAreNamedWithStatusTwoAndLeaveTargetsAlone)
{
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    // Messages use the spelling that was typed, so -Players is named as such. The twenty-digit
    // number is too large even for 64 bits, yet it is reported as out of range like 6, not as text
    // that is no number. An option cannot serve as the value of --log, and "," holds no name at
    // all. Option names keep their case, unlike the names given as values, so -testaivsai is
    // unknown.
    const Case cases[] = {
        {{"in", "--bogus"}, "tool: unknown option '--bogus' (tool --help lists the options)"},
        {{"in", "--players=3x"}, "tool: --players: '3x' is not a whole number (1 to 5)"},
        {{"in", "--players", ""}, "tool: --players: '' is not a whole number (1 to 5)"},
        {{"in", "-Players", "6"}, "tool: -Players: 6 is out of range (1 to 5)"},
        {{"in", "--players", "0"}, "tool: --players: 0 is out of range (1 to 5)"},
        {{"in", "--players", "99999999999999999999"}, "tool: --players: 99999999999999999999 is out of range (1 to 5)"},
        {{"in", "--players"}, "tool: --players needs a value: --players N"},
        {{"in", "--log", "--fast"}, "tool: --log needs a value: --log FILE"},
        {{"in", "--pair", "x"}, "tool: --pair needs a value: --pair A B"},
        {{"in", "--map", "Nowhere"}, "tool: --map: 'Nowhere' is not one of Oskarel, Tolvane, Vantis"},
        {{"in", "--maps", "Tolvane,Tolvan"}, "tool: --maps: 'Tolvan' is not one of Oskarel, Tolvane, Vantis"},
        {{"in", "--maps", ","}, "tool: --maps: needs at least one name"},
        {{"in", "--fast=yes"}, "tool: --fast takes no value after '='"},
        {{"in", "-testaivsai"}, "tool: unknown option '-testaivsai' (tool --help lists the options)"},
        {{"in", "two", "three"}, "tool: unexpected argument 'three' (tool --help lists the options)"},
        {{"--fast"}, "tool: missing INPUT (tool --help lists the options)"},
    };
    for (const Case& c : cases) {
        Fixture f;
        EXPECT_EQ(f.Run(c.arguments), 2) << c.message;
        // The whole error text is compared, so a refusal prints one line and nothing more.
        EXPECT_EQ(f.err.str(), c.message + "\n");
        // These are the starting values of Fixture. For "6", "0" and the oversized number this
        // shows that the range is checked before the target is written.
        EXPECT_EQ(f.players, 4) << c.message;
        EXPECT_EQ(f.boards, std::vector<Board>{Board::Tolvane}) << c.message;
    }
}

TEST(ArgumentParserTest, HelpListsEveryOptionWithRangesNamesAndDefaults)
{
    Fixture f;
    // The unknown option comes first and ends the run with 2 before -h is reached. In the next run
    // --help comes first, so neither --bogus nor the missing INPUT is complained about.
    EXPECT_EQ(f.Run({"--bogus", "-h"}), 2);  // arguments are read in order
    Fixture g;
    EXPECT_EQ(g.Run({"--help", "--bogus"}), 0);
    const std::string help = g.out.str();
    // The option was declared without a default, so the "default 4" in the help comes from the
    // value its target held beforehand.
    for (const char* want : {"Usage: tool [options] INPUT [SECOND]", "--players N, -Players N", "(1 to 5, default 4)",
                             "(Oskarel, Tolvane, Vantis; default Oskarel)", "--pair A B", "-LoopGame N", "SECOND",
                             "(optional)", "--version"})
        EXPECT_NE(help.find(want), std::string::npos) << want;
    Fixture v;
    EXPECT_EQ(v.Run({"--version"}), 0);
    EXPECT_EQ(v.out.str(), "tool 1.2.3\n");
}

TEST(ArgumentParserTest, LenientSwitchesTakeTheirValueAsIsAndMayEndTheLine)
{
    Fixture f;
    // -LoopGame takes "--fast" as its value, where --log refuses the same text.
    EXPECT_EQ(f.Run({"in", "-LoopGame", "--fast"}), std::nullopt);
    EXPECT_FALSE(f.fast);  // the switch's value, whatever it looks like
    Fixture g;
    // A passthrough switch may also end the line without its value, while --players in that place
    // is refused with status 2.
    EXPECT_EQ(g.Run({"in", "-LoopGame"}), std::nullopt);
}
