/*
 * Checks how log lines are formatted, filtered and delivered to the engine's log, with the console
 * variables, thread identity and team flags behind that. Tests that look at output build a
 * LogCapture, log something, then read what its handler stored. Preferences outlive a single test,
 * so the capture's destructor puts them back. Setting a preference logs a line itself, which is
 * why tests change settings first, clear the captured lines next and make the calls under test
 * last.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "foundation/Log.h"
#include "foundation/ThreadManager.h"

using namespace Orvo;

namespace {

// Captures what reaches the engine's log while it lives, and restores the log preferences after.
struct LogCapture {
    // Filled together with types, so the same index in both describes one message.
    std::vector<std::string> lines;
    std::vector<engine::LogType> types;
    engine::EventToken token;
    LogCapture()
    {
        // Makes the constructing thread the main one, the thread whose lines can carry a
        // timestamp.
        ThreadManager::Initialize();
        // Without timestamps, tests can compare whole lines. Done before subscribing, so the "set
        // to" line this logs is not captured.
        Log::Preferences::Timestamp.SetRuntimeValue(false);
        token = engine::Debug::LogMessageReceivedThreaded().Subscribe(
            [this](const std::string& text, const std::string&, engine::LogType type) {
                lines.push_back(text);
                types.push_back(type);
            });
    }
    ~LogCapture()
    {
        // Goes first because the resets below log lines, and the handler writes into vectors that
        // are about to be destroyed.
        engine::Debug::LogMessageReceivedThreaded().Unsubscribe(token);
        Log::Preferences::Verbosity.ResetRuntimeValue();
        Log::Preferences::Timestamp.ResetRuntimeValue();
        Log::Preferences::EnabledLogTeams.ResetRuntimeValue();
        Log::Preferences::IgnoreKeywords.ResetRuntimeValue();
        // The keyword list is built from the preference by this call, so it has to follow the
        // reset.
        Log::SetupIgnoreKeywords();
    }
};

}  // namespace

// The prefix is the level, then the tag, then the context object's name. From WARNING up, a tag
// that has a team adds it to the level: AI gives [WARNING@CODE][AI] but [INFO][AI], while
// Performances has no team to add. The default tag and a null tag print nothing. A space precedes
// the message unless it is empty or opens with a bracket, as in [INFO][tight].
TEST(Log, LinePrefixes)
{
    // Needed for its setup alone: FormatMessage returns the text, and the timestamp must be off to
    // match the table.
    LogCapture cap;
    engine::Object ctx("Board");
    struct Case {
        Log::Verbosity v;
        const char* msg;
        const LogTag* tag;
        const engine::Object* ctx;
        const char* want;
    } cases[] = {
        {Log::Verbosity::INFO, "hello", &LogTags::Code, nullptr, "[INFO][Code] hello"},
        {Log::Verbosity::WARNING, "x", &LogTags::AI, nullptr, "[WARNING@CODE][AI] x"},
        {Log::Verbosity::WARNING, "x", &LogTags::Performances, nullptr, "[WARNING][Performances] x"},
        {Log::Verbosity::WARNING, "x", &LogTags::Default, nullptr, "[WARNING] x"},
        {Log::Verbosity::INFO, "[tight]", &LogTags::Default, nullptr, "[INFO][tight]"},
        {Log::Verbosity::INFO, "", &LogTags::Default, nullptr, "[INFO]"},
        {Log::Verbosity::ERROR, "boom", &LogTags::UI, &ctx, "[ERROR@UI][UI][Board] boom"},
        {Log::Verbosity::ERROR, "none", nullptr, nullptr, "[ERROR] none"},
        {Log::Verbosity::INFO, "x", &LogTags::AI, nullptr, "[INFO][AI] x"},
        {Log::Verbosity::DEBUG, "x", &LogTags::FX, &ctx, "[DEBUG][FX][Board] x"},
        {Log::Verbosity::FATAL, "x", &GameLogTags::PlayerResources, nullptr, "[FATAL@DESIGN][PlayerResources] x"},
        {Log::Verbosity::FATAL, "x", &LogTags::TeamCity, nullptr, "[FATAL][TeamCity] x"},
        {Log::Verbosity::WARNING, "x", &GameLogTags::GameState, nullptr, "[WARNING@CODE][GameState] x"},
    };
    for (const auto& c : cases) EXPECT_EQ(Log::FormatMessage(c.v, c.msg, c.tag, c.ctx), c.want) << c.want;
}

// A worker thread's line lacks the timestamp and also the context name: ctx is passed, yet the
// result is "[INFO] m", not "[INFO][Board] m".
TEST(Log, TimestampOnlyOnMainThread)
{
    LogCapture cap;
    Log::Preferences::Timestamp.SetRuntimeValue(true);
    std::string main = Log::FormatMessage(Log::Verbosity::INFO, "m", nullptr, nullptr);
    EXPECT_EQ(main.front(), '[');
    EXPECT_NE(main.find("][INFO] m"), std::string::npos) << main;
    engine::Object ctx("Board");
    std::string worker;
    // The join comes before worker is read, so the two threads never touch the string at once.
    std::thread([&] { worker = Log::FormatMessage(Log::Verbosity::INFO, "m", nullptr, &ctx); }).join();
    EXPECT_EQ(worker, "[INFO] m");
}

// Verbosity, a tag's own switch and the team mask can each drop a line, but errors pass a tag or
// team that is off. Of the first four calls, debug and info fall below WARNING and the last
// warning has a tag that is off, which leaves the error.
TEST(Log, Filters)
{
    LogCapture cap;
    Log::Preferences::Verbosity.SetRuntimeValue(Log::Verbosity::WARNING);
    cap.lines.clear();
    Log::Debug("d");
    Log::Info("i", LogTags::AI);
    Log::Error("err", LogTags::AnimEvent);  // tag off, but errors pass
    Log::Warning("w-off", LogTags::AnimEvent);
    ASSERT_EQ(cap.lines.size(), 1u);
    EXPECT_EQ(cap.lines[0], "[ERROR@ANIM][AnimEvent] err");

    Log::Preferences::Verbosity.SetRuntimeValue(Log::Verbosity::DEBUG);
    // Every team bit except CODE. AI belongs to CODE, so its warning is dropped while its error
    // still arrives.
    Log::Preferences::EnabledLogTeams.SetRuntimeValue(~LogTeam::CODE);
    cap.lines.clear();
    Log::Warning("dropped", LogTags::AI);
    Log::Error("kept", LogTags::AI);
    ASSERT_EQ(cap.lines.size(), 1u);
    EXPECT_EQ(cap.lines[0], "[ERROR@CODE][AI] kept");
}

// A lazy line makes its text only when its level, tag and team are on, and then reads as the plain call's line.
TEST(Log, LazyLinesMakeTextOnlyWhenOn)
{
    LogCapture cap;
    int made = 0;
    // Counts its own calls, which shows whether a lazy call built the text at all, not just
    // whether a line came out.
    auto text = [&made] {
        ++made;
        return std::string("built");
    };
    struct Case {
        const char* name;
        std::function<void()> setUp;
        std::function<void()> log;
        const char* want;  // null: no line and no text made
    } cases[] = {
        {"info on", [] {}, [&] { Log::InfoLazy(text, LogTags::AI); }, "[INFO][AI] built"},
        {"debug on", [] {}, [&] { Log::DebugLazy(text); }, "[DEBUG] built"},
        {"level below verbosity", [] { Log::Preferences::Verbosity.SetRuntimeValue(Log::Verbosity::WARNING); },
         [&] { Log::InfoLazy(text, LogTags::AI); }, nullptr},
        {"level disabled", [] { Log::SetDisabled(Log::Verbosity::DEBUG, true); }, [&] { Log::DebugLazy(text); },
         nullptr},
        {"tag off", [] {}, [&] { Log::InfoLazy(text, LogTags::AnimEvent); }, nullptr},
        {"team off", [] { Log::Preferences::EnabledLogTeams.SetRuntimeValue(~LogTeam::CODE); },
         [&] { Log::InfoLazy(text, LogTags::AI); }, nullptr},
        {"errors pass an off tag", [] {}, [&] { Log::Lazy(Log::Verbosity::ERROR, &LogTags::AnimEvent, text); },
         "[ERROR@ANIM][AnimEvent] built"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.setUp();
        // Comes after setUp, whose preference changes may log lines of their own.
        cap.lines.clear();
        made = 0;
        c.log();
        if (c.want) {
            ASSERT_EQ(cap.lines.size(), 1u);
            EXPECT_EQ(cap.lines[0], c.want);
            EXPECT_EQ(made, 1);
        } else {
            EXPECT_TRUE(cap.lines.empty());
            EXPECT_EQ(made, 0);
        }
        // Each case must start from the defaults. The disabled flag is not a preference and
        // LogCapture does not restore it, so it is cleared here too.
        Log::Preferences::Verbosity.ResetRuntimeValue();
        Log::Preferences::EnabledLogTeams.ResetRuntimeValue();
        Log::SetDisabled(Log::Verbosity::DEBUG, false);
    }
}

// Keywords are separated by semicolons and searched for in the finished line, prefix included.
// "[AI]" therefore drops "[INFO][AI] about ai", although the message itself has no such text.
TEST(Log, IgnoreKeywordsMatchWholeLine)
{
    LogCapture cap;
    Log::Preferences::IgnoreKeywords.SetRuntimeValue("[AI];secret");
    Log::SetupIgnoreKeywords();
    cap.lines.clear();
    Log::Info("about ai", LogTags::AI);
    Log::Info("a secret");
    Log::Info("plain");
    ASSERT_EQ(cap.lines.size(), 1u);
    EXPECT_EQ(cap.lines[0], "[INFO] plain");

    // The level name in the prefix counts as well: "[WARNING] w" is dropped and "[ERROR] e" stays.
    Log::Preferences::IgnoreKeywords.SetRuntimeValue("WARNING");
    Log::SetupIgnoreKeywords();
    cap.lines.clear();
    Log::Warning("w");
    Log::Error("e");
    ASSERT_EQ(cap.lines.size(), 1u);
    EXPECT_EQ(cap.lines[0], "[ERROR] e");

    // A trailing semicolon is not trimmed: it leaves an empty keyword at the end of the list.
    Log::Preferences::IgnoreKeywords.SetRuntimeValue("x;");
    Log::SetupIgnoreKeywords();
    EXPECT_EQ(Log::IgnoreKeywordList(), (std::vector<std::string>{"x", ""}));

    // Splits into "a", an empty keyword and "b". The logged word contains an a, so the first
    // keyword is already enough to drop the line.
    Log::Preferences::IgnoreKeywords.SetRuntimeValue("a;;b");
    Log::SetupIgnoreKeywords();
    EXPECT_EQ(Log::IgnoreKeywordList().size(), 3u);
    cap.lines.clear();
    Log::Info("anything");
    EXPECT_TRUE(cap.lines.empty());
}

TEST(ConsoleVariable, SetLogsEvenWhenUnchangedAndNames)
{
    LogCapture cap;
    cap.lines.clear();
    // LogCapture has already set this to false, so the value does not change, yet a line is
    // logged.
    Log::Preferences::Timestamp.SetRuntimeValue(false);
    ASSERT_EQ(cap.lines.size(), 1u);
    EXPECT_EQ(cap.lines[0], "[INFO][Code] Log.Timestamp set to False");
    // The namespace is cut at the last dot and an outer class at the plus sign. A type name with
    // neither, such as "Top", adds no prefix at all.
    EXPECT_EQ(PreferencesContainer::GetVarNameForType("Orvo.Log", "Verbosity"), "Log.Verbosity");
    EXPECT_EQ(PreferencesContainer::GetVarNameForType("Ns.Outer+Inner", "F"), "Inner.F");
    EXPECT_EQ(PreferencesContainer::GetVarNameForType("Top", "F"), "F");
    EXPECT_EQ(PreferencesContainer::GetVarName("Save", "ForceSaveError"), "Save.ForceSaveError");
    EXPECT_EQ(PreferencesContainer::GetVarName("", "F"), "F");
    EXPECT_EQ(LogTags::AI.Name(), "LogTags.CODE.AI");
}

// Empty inner fields are still printed, with nothing after the comma, so the record keeps its
// shape. The verbosity passed in picks both the prefix and the engine's log type.
TEST(Log, ExceptionRecord)
{
    LogCapture cap;
    cap.lines.clear();
    Log::ExceptionInfo e{"Board", "System.InvalidOperation", "bad move", "", "", "at Play()"};
    Log::LogException(e, LogTags::AI, nullptr, Log::Verbosity::WARNING);
    ASSERT_EQ(cap.lines.size(), 1u);
    EXPECT_EQ(cap.lines[0],
              "[WARNING@CODE][AI] Inner Exception : \n{\n\t{ \"Source\", Board},\n\t{ \"type\", "
              "System.InvalidOperation},\n\t{ \"message\", bad move },\n\t{ \"inner_type\",  },\n\t{ "
              "\"inner_message\",  },\n\t{ \"stack\", at Play() }\n}");
    EXPECT_EQ(cap.types[0], engine::LogType::Warning);
    cap.lines.clear();
    // With the defaults, the record has no tag and is logged as FATAL.
    Log::LogException(e);
    ASSERT_EQ(cap.lines.size(), 1u);
    EXPECT_EQ(cap.lines[0].rfind("[FATAL] Inner Exception : \n{", 0), 0u);
}

// Setting 5 twice and then resetting gives three lines, the last one naming the default 3. The
// callback handed to the constructor is run by neither call, so calls stays 0.
TEST(ConsoleVariable, ResetLogsDefaultAndCallbackNeverRuns)
{
    LogCapture cap;
    int calls = 0;
    ConsoleVariable<int> v(3, "Test.Count", "", [&](const int&) { ++calls; });
    cap.lines.clear();
    v.SetRuntimeValue(5);
    v.SetRuntimeValue(5);
    v.ResetRuntimeValue();
    EXPECT_EQ(cap.lines,
              (std::vector<std::string>{"[INFO][Code] Test.Count set to 5", "[INFO][Code] Test.Count set to 5",
                                        "[INFO][Code] Test.Count set to 3"}));
    EXPECT_EQ(v.Value(), 3);
    EXPECT_EQ(calls, 0);
    cap.lines.clear();
    // Enum values are logged by name. The line is itself at INFO, so it passes the verbosity just
    // set.
    Log::Preferences::Verbosity.SetRuntimeValue(Log::Verbosity::INFO);
    EXPECT_EQ(cap.lines, (std::vector<std::string>{"[INFO][Code] Log.Verbosity set to INFO"}));
}

TEST(ThreadManager, OnlyTheInitializingThreadIsMain)
{
    // Both start as true, so the checks for false pass only if the workers really stored their
    // answers.
    bool workerBefore = true, workerAfter = true;
    std::thread([&] { workerBefore = ThreadManager::IsInMainThread(); }).join();
    ThreadManager::Initialize();
    EXPECT_TRUE(ThreadManager::IsInMainThread());
    std::thread([&] { workerAfter = ThreadManager::IsInMainThread(); }).join();
    EXPECT_FALSE(workerBefore);
    EXPECT_FALSE(workerAfter);
}

// Teams are bit flags. Named bits are joined with commas, but a value with a bit that has no name
// prints as a number: CODE is 8, so ~CODE gives -9, and All has every bit set, which is -1.
TEST(LogTeam, TextForm)
{
    EXPECT_EQ(ToString(LogTeam::TECH_ART), "TECH_ART");
    EXPECT_EQ(ToString(LogTeam::CODE | LogTeam::UI), "CODE, UI");
    EXPECT_EQ(ToString(LogTeam::All), "-1");
    EXPECT_EQ(ToString(~LogTeam::CODE), "-9");
    EXPECT_EQ(ToString(LogTeam(64)), "64");
    EXPECT_EQ(LogTags::FX.WhoString(), "TECH_ART");
}
