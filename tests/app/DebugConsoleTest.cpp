/*
 * Log messages are captured as they are written and wait until HandleThreadedLogMessages moves
 * them into the console's list, newest first. The tests call that method themselves, which lets
 * them look at the list before and after the move. Changes to the list are followed through the
 * three callbacks given to Bind. MakeItem is also tested alone, since it turns a raw message into
 * an item without needing a listening console.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "app/DebugConsole.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

using CorvaneNet::Foundation::Console;
using Orvo::Log;

namespace {

// Keeps the text of each item rather than a reference to it, since items move or leave the list
// after the callback.
struct Events {
    int reloads = 0;
    std::vector<std::pair<std::size_t, std::string>> inserted;
    std::vector<std::pair<std::size_t, std::string>> removed;
};

// The callbacks hold events by reference, so it must live as long as the console can call them.
void BindTo(Console& console, Events& events)
{
    console.Bind([&events] { ++events.reloads; },
                 [&events](std::size_t i, const Console::Item& item) {
                     events.inserted.emplace_back(i, item.CompleteLogString);
                 },
                 [&events](std::size_t i, const Console::Item& item) {
                     events.removed.emplace_back(i, item.CompleteLogString);
                 });
}

class DebugConsoleTest : public ::testing::Test {
protected:
    engine::HeadlessDriver driver{0.1};
};

TEST_F(DebugConsoleTest, TheListKeepsTheNewestUpToItsBound)
{
    Console console(3);
    Events events;
    BindTo(console, events);
    console.StartListening();
    for (const char* line : {"one", "two", "three", "four", "five"}) engine::Debug::Log(line);
    console.HandleThreadedLogMessages();
    ASSERT_EQ(console.Size(), 3u);
    EXPECT_EQ(console.ItemAtIndex(0).CompleteLogString, "five");
    EXPECT_EQ(console.ItemAtIndex(2).CompleteLogString, "three");
    EXPECT_EQ(events.inserted.size(), 5u);
    for (const auto& [index, line] : events.inserted) EXPECT_EQ(index, 0u) << line;
    // A new line goes in before the oldest is dropped. With a bound of 3, "four" makes the list
    // four long for a moment, so "one" is removed from index 3, and "five" then pushes out "two"
    // from the same place.
    EXPECT_EQ(events.removed, (std::vector<std::pair<std::size_t, std::string>>{{3, "one"}, {3, "two"}}));
    EXPECT_EQ(events.reloads, 0);

    console.Clear();
    EXPECT_EQ(console.Size(), 0u);
    // Clearing raises one reload and no removal for each item, so a view has to rebuild itself on
    // a reload.
    EXPECT_EQ(events.reloads, 1);
    EXPECT_EQ(events.inserted.size(), 5u);
    EXPECT_EQ(events.removed.size(), 2u);
}

TEST_F(DebugConsoleTest, AMessageFromAnotherThreadArrivesAtTheNextFrame)
{
    Console console(10);
    console.StartListening();
    std::thread worker([] { engine::Debug::LogWarning("from the pool"); });
    worker.join();
    // The worker has finished, yet the list is still empty: capturing a message does not touch the
    // list, whichever thread wrote it.
    EXPECT_EQ(console.Size(), 0u);
    console.HandleThreadedLogMessages();
    ASSERT_EQ(console.Size(), 1u);
    EXPECT_EQ(console.ItemAtIndex(0).CompleteLogString, "from the pool");
    EXPECT_EQ(console.ItemAtIndex(0).Verbosity, Log::Verbosity::WARNING);

    // Nothing is captured once the console stops listening.
    console.StopListening();
    engine::Debug::Log("after");
    console.HandleThreadedLogMessages();
    EXPECT_EQ(console.Size(), 1u);
}

TEST_F(DebugConsoleTest, AFrameworkLineIsSplitIntoModuleAndMessage)
{
    struct Case {
        const char* line;
        bool split;
        const char* module;
        const char* message;
    };
    // The split needs three bracketed parts: time, level and module. With only two the line stays
    // whole. In the message, brackets and spaces are dropped, so "hello [x] world" becomes
    // "helloxworld".
    for (const Case& c : {Case{"[12.345][INFO][Code] hello [x] world", true, "Code", "helloxworld"},
                          Case{"[INFO][Code] hello", false, "", ""}, Case{"plain text", false, "", ""}}) {
        Console::Item item = Console::MakeItem(c.line, "", engine::LogType::Log);
        EXPECT_EQ(item.CompleteLogString, c.line);
        // The level comes from the log type passed in, not from the text: a line marked INFO still
        // gets DEBUG.
        EXPECT_EQ(item.Verbosity, Log::Verbosity::DEBUG) << c.line;
        ASSERT_EQ(item.CorvLoggerModule.has_value(), c.split) << c.line;
        if (!c.split) continue;
        EXPECT_EQ(*item.CorvLoggerModule, c.module);
        EXPECT_EQ(*item.CorvLoggerMessage, c.message);
    }
}

TEST_F(DebugConsoleTest, TheLevelFollowsTheMessageKindAndTheStackTopSkipsTheLoggers)
{
    EXPECT_EQ(Console::MakeItem("x", "", engine::LogType::Exception).Verbosity, Log::Verbosity::ERROR);
    EXPECT_EQ(Console::MakeItem("x", "", engine::LogType::Assert).Verbosity, Log::Verbosity::ERROR);
    EXPECT_EQ(Console::MakeItem("x", "", engine::LogType::Error).Verbosity, Log::Verbosity::ERROR);
    EXPECT_EQ(Console::MakeItem("x", "", engine::LogType::Warning).Verbosity, Log::Verbosity::WARNING);
    // The trace mixes line ends, blank lines and two logger frames ahead of the game's own. The
    // first line that is neither blank nor a logger's is kept, without its line end.
    Console::Item item = Console::MakeItem(
        "x", "CorvLogger.Error\r\nsolwend(_ZN4Orvo3Log7MessageE+0x10)\n\nsolwend(_ZN4Game4TurnEv+0x2)\nmain\n",
        engine::LogType::Error);
    ASSERT_TRUE(item.TopOfStackTrace.has_value());
    EXPECT_EQ(*item.TopOfStackTrace, "solwend(_ZN4Game4TurnEv+0x2)");
    // When only logger lines are present there is no top at all, rather than an empty string.
    EXPECT_FALSE(Console::MakeItem("x", "CorvLogger.Error\n", engine::LogType::Error).TopOfStackTrace.has_value());
}

TEST_F(DebugConsoleTest, AnErrorOpensTheConsolePageAndWhatThatLogsIsDropped)
{
    Console console(10);
    int opened = 0;
    // Set before listening starts, and called during the move for the exception but not for the
    // plain line before it.
    console.ShowConsolePage = [&opened] {
        ++opened;
        // Opening the page logs on the main thread while the messages are being moved.
        engine::Debug::Log("console page opened");
    };
    console.StartListening();
    engine::Debug::Log("fine");
    engine::Debug::Write(engine::LogType::Exception, "it broke");
    console.HandleThreadedLogMessages();
    EXPECT_EQ(opened, 1);
    ASSERT_EQ(console.Size(), 2u);
    EXPECT_EQ(console.ItemAtIndex(0).CompleteLogString, "it broke");
    EXPECT_EQ(console.ItemAtIndex(0).Verbosity, Log::Verbosity::ERROR);
    // A second move shows that the line logged while opening the page was dropped and not merely
    // delayed; otherwise the size would now be 3.
    console.HandleThreadedLogMessages();
    EXPECT_EQ(console.Size(), 2u);
}

}  // namespace
