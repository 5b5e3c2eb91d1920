/*
 * Checks the console from the text of a line to its completion lists. A line is split into values,
 * ExtractOptionals then takes out the options that a Command declares, and Check and GetValue work
 * on what is left. Completion runs over sorted dictionaries, a tree of dotted command names, and
 * generators that offer flags, booleans, enumeration members or asset names. The log is captured
 * throughout because many failures are told only by their message.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "LogLines.h"
#include "engine/core/Assets.h"
#include "engine/core/EngineFixture.h"
#include "foundation/AutoCompletion.h"
#include "foundation/ConsoleCommand.h"

using namespace Orvo;
using Params = ConsoleCommand::Parameters;
using V = std::vector<std::string>;

namespace {
enum class EQuality : std::int32_t { Low = 0, Medium = 1, High = 2 };
ORVO_ENUM(EQuality, Low, Medium, High)

V Values(const Params& p)
{
    V v;
    for (const std::string& s : p.Values()) v.push_back(s);
    return v;
}

// Declares one option of each kind: count has the default "1" and so takes a value, while v has
// none and is a bare flag.
ConsoleCommand::Command GiveCommand()
{
    ConsoleCommand::Command give("give", "gives items", nullptr, nullptr);
    give.KeyBasedDescriptions.emplace_back("count", "1");
    give.KeyBasedDescriptions.emplace_back("v");
    return give;
}

struct ConsoleTest : enginetest::EngineTest {
    LogLines log;
};
}  // namespace

TEST_F(ConsoleTest, InertConsoleGivesFixedResults)
{
    EXPECT_FALSE(ConsoleCommand::IsAllowed());
    auto* console = engine::GameObject::Create("Console")->AddComponent<ConsoleCommand>();
    EXPECT_TRUE(console->CreateVariable<int>("speed", 3, "the speed"));
    // The answer is the caller's fallback 8 and not the 3 given to CreateVariable, because the
    // console isn't allowed here.
    EXPECT_EQ(console->GetVariable<int>("speed", 8), 8);
    EXPECT_FALSE(console->RegisterVariableStateListener<int>("speed", nullptr, true));
    std::unique_ptr<Params> parsed = std::make_unique<Params>("x");
    std::string error = "untouched";
    // CheckCommand answers true yet empties the parsed pointer and leaves error as it was. A
    // caller must therefore look at the pointer before using it, whatever the result says.
    EXPECT_TRUE(console->CheckCommand(parsed, "give 3", error));
    EXPECT_EQ(parsed, nullptr);
    EXPECT_EQ(error, "untouched");
    EXPECT_FALSE(console->ConsoleIsDisplayed());
    EXPECT_EQ(console->PendingCommandCount(), 0);

    log.lines.clear();
    // Warnings reach the log even while the console itself does nothing.
    ConsoleCommand::WriteWarning("low memory");
    EXPECT_EQ(log.lines, (V{"[WARNING][Console] low memory"}));
}

TEST_F(ConsoleTest, LineSplitsIntoValuesWithQuoting)
{
    // Each line shows one splitting rule. Several spaces separate only once, and a quoted part
    // keeps its spaces. Two apostrophes inside single quotes stand for one, so 'it''s' reads it's.
    // A letter right after a closing quote carries on the same value, so 'a'b reads ab. Empty
    // quotes still make a value, and an apostrophe inside double quotes is plain text.
    struct Case {
        const char* line;
        V values;
    } cases[] = {
        {"say  hello   world", {"say", "hello", "world"}},
        {"say \"hello world\" 'x y'", {"say", "hello world", "x y"}},
        {"say 'it''s' 'a'b", {"say", "it's", "ab"}},
        {"say '' \"\"", {"say", "", ""}},
        {"say \"it's\"", {"say", "it's"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Values(Params(c.line)), c.values) << c.line;
    // The result is the place just behind the token: "ab" starts at 0 and ends at 2.
    EXPECT_EQ(Params::EndIndexOf("ab cd", 0), 2);
    // Place 6 lies beyond the five characters, which gives -1.
    EXPECT_EQ(Params::EndIndexOf("ab cd", 6), -1);
    // The third argument bounds the search: the token "cd" would end at 5, but the bound stops it
    // at 4.
    EXPECT_EQ(Params::EndIndexOf("ab cd", 3, 4), 4);
    // Starting at the very end yields no value at all, which differs from the empty value of a
    // pair of quotes.
    EXPECT_FALSE(Params::Extract("ab", 2).has_value());
}

TEST_F(ConsoleTest, FlagsAndOptionalParameters)
{
    const auto give = GiveCommand();
    // GiveCommand never adds help, so the command declares it by itself.
    ASSERT_NE(give.GetDescription("help"), nullptr);
    EXPECT_FALSE(give.GetDescription("help")->HasValue);
    EXPECT_EQ(give.GetDescription("Help"), nullptr);

    Params p("give -count 3 -v item");
    // "-count 3" leaves the values as a pair and -v leaves alone. As v takes no value, "item"
    // behind it stays an ordinary one.
    ASSERT_TRUE(p.ExtractOptionals(give));
    EXPECT_EQ(Values(p), (V{"give", "item"}));
    EXPECT_EQ(p.Flags(), (V{"v"}));
    EXPECT_TRUE(p.HasFlag("v"));
    int count = 0;
    EXPECT_TRUE(p.GetOptionalValue("count", count));
    EXPECT_EQ(count, 3);
    EXPECT_TRUE(p.HasOptional("count"));

    Params q("give item");
    ASSERT_TRUE(q.ExtractOptionals(give));
    // Without -count on the line the declared default is read, so count goes from 3 to 1.
    EXPECT_TRUE(q.GetOptionalValue("count", count));
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(q.HasOptional("count"));
    // The second argument makes a declared default count as present; without it only what was
    // typed counts.
    EXPECT_TRUE(q.HasOptional("count", true));

    Params negative("cmd -5");
    ASSERT_TRUE(negative.ExtractOptionals(give));
    // "-5" is kept as a value, since taking it for an undeclared flag would make negative numbers
    // impossible to pass.
    EXPECT_EQ(Values(negative), (V{"cmd", "-5"}));
    EXPECT_FALSE(Params::IsFlag("-"));
    EXPECT_TRUE(Params::IsFlag("-x"));

    // Three ways to fail: a flag the command doesn't declare, an option at the end of the line
    // with no value, and an option whose next word is itself a key. The last is refused, so -v is
    // never taken for the value of count.
    struct Bad {
        const char* line;
        const char* message;
    } bad[] = {
        {"give -z", "Flag -z isn't declared"},
        {"give -count", "Optional parameter value isn't specified"},
        {"give -count -v", "Optional parameter value shouldn't be a optional parameter key"},
    };
    for (const auto& b : bad) {
        // Cleared for each case, so that the count below belongs to this line alone.
        log.lines.clear();
        Params r(b.line);
        EXPECT_FALSE(r.ExtractOptionals(give)) << b.line;
        EXPECT_EQ(log.Count(b.message), 1) << b.line;
    }
}

TEST_F(ConsoleTest, CheckAndTypedValues)
{
    Params p("cmd a b c");
    // The number asked for leaves out the command name: a, b and c are three parameters, and one
    // is wanted. The two extra ones are logged and the check still passes.
    EXPECT_TRUE(p.Check(1));
    EXPECT_EQ(log.lines,
              (V{"[INFO] Warning: 2 additional parameters will be dropped:", "[INFO] \"b\"", "[INFO] \"c\""}));
    // Count includes the command name, and it is still 4 after the check.
    EXPECT_EQ(p.Count(), 4);
    log.lines.clear();
    EXPECT_FALSE(p.Check(5));
    EXPECT_TRUE(log.Has("[INFO] Error: not enough parameters for command. Expected 5 found 3"));
    // With no number given, the same three parameters pass.
    EXPECT_TRUE(p.Check());

    Params t("set 12 high x");
    int n = 0;
    EQuality q = EQuality::Low;
    // Place 0 is the command name, so the first parameter is at 1.
    EXPECT_TRUE(t.GetValue(1, n));
    EXPECT_EQ(n, 12);
    // Members are matched without regard to case: "high" gives High.
    EXPECT_TRUE(t.GetValue(2, q));
    EXPECT_EQ(q, EQuality::High);
    EXPECT_TRUE(t.IsValueType<int>(1));
    EXPECT_FALSE(t.IsValueType<int>(3));
    log.lines.clear();
    // Place 3 holds "x", which is no number, and place 9 is past the end. Both fail alike, with
    // the place in the message, and n drops from 12 to 0.
    EXPECT_FALSE(t.GetValue(3, n));
    EXPECT_FALSE(t.GetValue(9, n));
    EXPECT_EQ(n, 0);
    EXPECT_EQ(log.lines, (V{"[INFO] Error: invalid parameter (#3)", "[INFO] Error: invalid parameter (#9)"}));
    log.lines.clear();
    EXPECT_FALSE(t.GetOptionalValue("missing", n));
    // For a key neither typed nor declared the message shows an empty value.
    EXPECT_TRUE(log.Has("[INFO] Error: invalid optional parameter value (key: missing, value: )"));
}

TEST_F(ConsoleTest, EscapeReadsBackAsOneToken)
{
    // Text is quoted only when it needs it. Empty text gets quotes, or it would vanish from the
    // line. Double quotes are used unless the text itself holds one; then single quotes are, and
    // each apostrophe inside is doubled.
    struct Case {
        std::string raw, escaped;
    } cases[] = {
        {"plain", "plain"},
        {"", "\"\""},
        {"a b", "\"a b\""},
        {"it's done", "\"it's done\""},
        {"say \"hi\"", "'say \"hi\"'"},
        {"a\"b c'd", "'a\"b c''d'"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Params::Escape(c.raw), c.escaped);
        // The "x" takes the place of the command name, so the escaped text must come back whole as
        // value 1, with nothing split off.
        Params back("x " + c.escaped);
        ASSERT_EQ(back.Count(), 2) << c.raw;
        EXPECT_EQ(back.GetValue(1), c.raw);
    }
    // No text at all gives nothing, unlike empty text, which gives a pair of quotes.
    EXPECT_EQ(Params::Escape(std::nullopt), "");
    EXPECT_EQ(Params::EscapedIndexOf(std::nullopt, 0), -1);
    EXPECT_EQ(Params::EscapedIndexOf(std::string("plain"), 3), 3);
    // For empty text the place lies behind both quotes, at the end of the escaped form.
    EXPECT_EQ(Params::EscapedIndexOf(std::string(""), 0), 2);
    // 'a"b c''d': the d at raw position 6 sits at 8.
    EXPECT_EQ(Params::EscapedIndexOf(std::string("a\"b c'd"), 6), 8);
    // A place past the end is held to the length of the escaped text, here five with its quotes.
    EXPECT_EQ(Params::EscapedIndexOf(std::string("a b"), 99), 5);
}

TEST_F(ConsoleTest, CompletionWindows)
{
    ConsoleCommand::AutoCompleteDictionary<int> dict;
    for (const char* k : {"Banana", "apricot", "Apple"}) dict.Add(k, std::make_shared<int>(1));
    // Keys that differ only in case are the same key, so this second apple is refused.
    EXPECT_FALSE(dict.Add("APPLE", nullptr));
    auto ap = dict.AutoComplete("ap");
    // Entries come sorted without regard to case, whatever the order of adding.
    EXPECT_EQ(ap.Entries(), (V{"Apple", "apricot"}));
    // The common start is also compared without case and takes its letters from the first entry:
    // "Ap", not "ap".
    EXPECT_EQ(ap.CommonBase(), "Ap");
    EXPECT_FALSE(dict.AutoComplete("c").IsValid());
    EXPECT_EQ(dict.AutoComplete("c").Count(), 0);

    V walked;
    while (ap.MoveNext()) walked.push_back(ap.Current());
    EXPECT_EQ(walked, (V{"Apple", "apricot"}));
    // Once past the last entry, MoveNext keeps answering false until Reset or MoveTo.
    EXPECT_FALSE(ap.MoveNext());
    // MoveTo ignores case too, and Current then gives the entry as it was added.
    EXPECT_TRUE(ap.MoveTo("APRICOT"));
    EXPECT_EQ(ap.Current(), "apricot");
    // Banana is in the dictionary but not among the matches for "ap", and MoveTo looks only at
    // those.
    EXPECT_FALSE(ap.MoveTo("Banana"));
    ap.Reset();
    // Reset goes to before the first entry, so a MoveNext must come before Current is read.
    EXPECT_TRUE(ap.MoveNext());
    EXPECT_EQ(ap.Current(), "Apple");
    EXPECT_FALSE(ConsoleCommand::AUTO_COMPLETE_NO_RESULT().IsValid());
    EXPECT_EQ(ConsoleCommand::AUTO_COMPLETE_NO_RESULT().CommonBase(), "");
}

TEST_F(ConsoleTest, GroupedCommandTree)
{
    ConsoleCommand::AutoCompleteDictionaryWithGrouping<ConsoleCommand::Command, ConsoleCommand::Group> tree;
    auto leaf = [](const char* name) { return std::make_shared<ConsoleCommand::Command>(name, "", nullptr, nullptr); };
    EXPECT_TRUE(tree.Add("graphics.quality.level", leaf("graphics.quality.level")));
    EXPECT_TRUE(tree.Add("graphics.vsync", leaf("graphics.vsync")));
    EXPECT_TRUE(tree.Add("give", leaf("give")));
    EXPECT_FALSE(tree.Add("give", leaf("give")));

    // Completion shows one level at a time. The deeper leaf appears only as its group, whose key
    // keeps the closing dot.
    EXPECT_EQ(tree.AutoComplete("graphics.").Entries(), (V{"graphics.quality.", "graphics.vsync"}));
    EXPECT_EQ(tree.AutoComplete("g").Entries(), (V{"give", "graphics."}));
    EXPECT_EQ(tree.AutoComplete("graphics.quality.").Entries(), (V{"graphics.quality.level"}));
    EXPECT_FALSE(tree.AutoComplete("audio.x").IsValid());

    std::shared_ptr<ConsoleCommand::Command> found;
    EXPECT_TRUE(tree.TryGetValue("graphics.quality.level", found));
    EXPECT_EQ(found->Name, "graphics.quality.level");
    // A failed lookup clears found, which still held the leaf from before.
    EXPECT_FALSE(tree.TryGetValue("audio.volume", found));
    EXPECT_EQ(found, nullptr);
    // The group itself sits in the root level.
    using Level = ConsoleCommand::AutoCompleteDictionary<ConsoleCommand::Command>;
    // Asked through the type of a single level, the key finds the group and not a leaf, and found
    // holds it as a plain Command until the cast below.
    static_cast<const Level&>(tree).TryGetValue("graphics.", found);
    auto group = std::dynamic_pointer_cast<ConsoleCommand::Group>(found);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->GroupName(), "graphics.");
    EXPECT_EQ(group->ShortHelp, "(no description)");

    // The last leaf of a group takes the group with it.
    EXPECT_TRUE(tree.Remove("graphics.quality.level"));
    // The quality group held one leaf and is gone with it, while graphics lives on because of
    // vsync.
    EXPECT_EQ(tree.AutoComplete("graphics.").Entries(), (V{"graphics.vsync"}));
    EXPECT_TRUE(tree.Remove("graphics.vsync"));
    // Removing vsync empties graphics as well, so the empty prefix lists only what is left at the
    // root.
    EXPECT_EQ(tree.AutoComplete("").Entries(), (V{"give"}));
    EXPECT_FALSE(tree.Remove("audio.volume"));
}

TEST_F(ConsoleTest, FlagAndValueGenerators)
{
    const auto give = GiveCommand();
    // Flags keep their order of declaration, with the built-in help first; they aren't sorted.
    EXPECT_EQ(give.AutoCompleteFlags("-").Entries(), (V{"-help", "-count", "-v"}));
    EXPECT_EQ(give.AutoCompleteFlags("-c").Entries(), (V{"-count"}));

    Console::AutoCompletion completion;
    // A generator is kept under the number of a parameter or under the name of an option.
    completion.Add(std::make_shared<Console::BoolGenerator>(), 1)
        .Add(std::make_shared<Console::EnumGenerator<EQuality>>(), "quality");
    log.lines.clear();
    // Place 1 is already taken, so this second generator is reported in the log.
    completion.Add(std::make_shared<Console::BoolGenerator>(), 1);
    EXPECT_EQ(log.Count("already has a generator"), 1);
    ConsoleCommand::ConsoleAutoCompleteFunction fn = completion;
    // The function gets its key as text, so the number 1 is found as "1". Matching looks inside
    // the word: "ru" finds True, though no entry begins with it.
    EXPECT_EQ(fn("ru", "1").Entries(), (V{"True"}));
    EXPECT_EQ(fn("", "1").Entries(), (V{"True", "False"}));
    EXPECT_EQ(fn("i", "quality").Entries(), (V{"Medium", "High"}));
    // A key with no generator gives a list that isn't valid.
    EXPECT_FALSE(fn("x", "2").IsValid());
    Console::CustomGenerator custom([](const std::string& v, const std::string&) {
        return Console::detail::Filter({"alpha", "beta"}, v);
    });
    EXPECT_EQ(custom.Generate("ET", "1").Entries(), (V{"beta"}));
}

TEST_F(ConsoleTest, AssetNamesFromTheAssetsFolder)
{
    namespace fs = std::filesystem;
    fs::path root = fs::temp_directory_path() / ("solwend-console-" + std::to_string(::getpid()));
    fs::create_directories(root / "ui/pages");
    fs::create_directories(root / "maps");
    std::ofstream(root / "ui/pages/Options.asset") << "{}";
    std::ofstream(root / "ui/pages/Lobby.asset") << "{}";
    std::ofstream(root / "maps/Lobby.json") << "{}";
    engine::Assets::SetRoot(root.string());

    Console::AssetGenerator assets(".asset", {"UI/"});
    // The folder filter ignores case, so "UI/" lets ui/pages in, and the Lobby under maps is left
    // out. Names come without folder or extension.
    EXPECT_EQ(assets.Generate("", "1").Entries(), (V{"Lobby", "Options"}));
    EXPECT_EQ(assets.Generate("opt", "1").Entries(), (V{"Options"}));
    // With the empty filters and the last argument set, both Lobby files are found and given as
    // paths relative to the root.
    EXPECT_EQ(Console::AssetGenerator::FindFiles("lobby", "", {}, {}, true).Entries(),
              (V{"maps/Lobby.json", "ui/pages/Lobby.asset"}));
    EXPECT_EQ(assets.GetCompletePath("lobby"), "ui/pages/Lobby.asset");
    log.lines.clear();
    // GetCompletePath wants the whole name, in any case of letters. "Lob" would do for completion,
    // but here it gives an empty path.
    EXPECT_EQ(assets.GetCompletePath("Lob"), "");
    EXPECT_EQ(log.Count("The asset name \"Lob\" doesn't match with the assets list"), 1);
    // The two messages differ in the case of "the", so neither is counted for the other.
    EXPECT_EQ(log.Count("GetCompletePath: the asset name \"Lob\" doesn't match with the assets list"), 1);

    // The root must not go on pointing at a folder that is about to be deleted.
    engine::Assets::SetRoot({});
    fs::remove_all(root);
}
