// Logs whose events pay with what their seat does not hold, replayed by the log tool: each kind of paying event is
// refused by name, and the honest log it was made from replays cleanly.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "actions/PlayerAction.h"
#include "model/CorvaneNetSerializer.h"
#include "model/GameEvents.h"
#include "model/GameStateBase.h"
#include "model/QV_RulesTypes.h"
#include "tools/solwend-sim/SimRunner.h"

namespace {

// Gives a path without an extension; the tests add .settings and .log to it. The process id keeps
// test processes that run at the same time from writing to each other's files.
std::string TempBase(const std::string& name)
{
    const char* dir = std::getenv("SOLWEND_DATA_DIR");
    return std::string(dir ? dir : "/tmp") + "/" + name + "." + std::to_string(::getpid());
}

// Runs the log tool on one log and returns its exit code, or -1 when it did not exit normally, so
// a crash cannot pass for a refusal, which is 1. The output is replaced on every call, not added
// to.
int RunLogState(const std::string& logPath, std::string& output)
{
    // Standard error is folded into standard output, so a message is found whichever stream the
    // tool writes it to.
    const std::string command = std::string(SOLWEND_LOG_TOOL) + " --state " + logPath + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    output.clear();
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
    // The pipe is read to its end first, so the tool can finish writing before its exit status is
    // collected.
    const int status = ::pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Calls the visitor on every action event of the log, sub-events included, until it returns true.
bool VisitActions(const std::vector<GameActionEventPtr>& events, const std::function<bool(GameActionEvent&)>& visit)
{
    for (const GameActionEventPtr& event : events) {
        if (!event) continue;
        // The event itself is visited before its sub-events. A true result climbs through every
        // level of the recursion and ends the whole walk, not just the current list.
        if (visit(*event)) return true;
        if (event->SubActionEvents && VisitActions(*event->SubActionEvents, visit)) return true;
    }
    return false;
}

// Walks the action events of a whole log and passes over its other kinds of event. A log without
// events counts as not found.
bool VisitLog(GameStateBase& log, const std::function<bool(GameActionEvent&)>& visit)
{
    if (!log.Events) return false;
    // The list shares the events with the log and does not copy them, so what a visitor changes is
    // in the log when it is serialized afterwards.
    std::vector<GameActionEventPtr> actions;
    for (const auto& event : *log.Events)
        if (auto action = std::dynamic_pointer_cast<GameActionEvent>(event)) actions.push_back(action);
    return VisitActions(actions, visit);
}

ResourceInformation Spend(EResourceType type, int quantity)
{
    return ResourceInformation(static_cast<std::int32_t>(type), false, quantity);
}

}  // namespace

// Plays one honest game, then for each case reads its log again, swaps the payment of matching
// events and replays the result. Both the exit code and the wording of the refusal have to fit.
TEST(ForgedPayment, EachPayingEventKindIsRefusedOnReplayByName)
{
    SimOptions options;
    const char* root = std::getenv("SOLWEND_TEST_ROOT");
    options.Assets = std::filesystem::path(root ? root : ".") / "assets";
    options.Players = 3;
    options.Map = EBoardType::Vantis;
    options.Levels = {EAILevel::Hard};
    // Needed for the trade case below, which looks for a TradeWithHestrel event in the log.
    options.Hestrel = true;
    // The game played from this seed has to contain an event of each kind in the cases; another
    // seed or other options may give a game that lacks one.
    const int seed = 103;
    SimRunner runner(options);
    std::string error;
    ASSERT_TRUE(runner.Load(error)) << error;
    std::string honest;
    const SimGameResult played = runner.PlayOnly(seed, honest);
    ASSERT_TRUE(played.Failure.empty()) << played.Failure;

    const std::string base = TempBase("forged");
    // The settings are written once, since each log replayed below comes from this same game. The
    // unnamed stream closes at the end of the statement, so the file is complete before the tool
    // starts.
    std::ofstream(base + ".settings") << SimSettingsJson(options, seed) << "\n";
    // Every replay overwrites the same log file; truncating it keeps the tail of a longer earlier
    // log from staying behind.
    const auto replay = [&](const std::string& bytes, std::string& output) {
        std::ofstream(base + ".log", std::ios::binary | std::ios::trunc) << bytes;
        return RunLogState(base + ".log", output);
    };
    std::string output;
    // The honest log must replay with exit code 0 first, otherwise a later 1 could not be put down
    // to the forged payment.
    ASSERT_EQ(replay(honest, output), 0) << output;

    const auto is = [](EActionType type) {
        return [type](const GameActionEvent& event) { return event.ActionType == static_cast<std::int32_t>(type); };
    };
    struct Case {
        const char* Name;
        std::function<bool(const GameActionEvent&)> Matches;
        // Replaces the event's whole payment, with a quantity far above what a seat holds in play,
        // such as 500 steel.
        std::vector<ResourceInformation> Payment;
        bool EveryOne;  // forge every match: only some of them pay at all
        // Part of the message expected in the output; it ties the refusal to the kind of event
        // that was forged.
        const char* Refusal;
    };
    const Case cases[] = {
        {"milestone paid with heat never held",
         is(EActionType::Milestone),
         {Spend(EResourceType::Heat, 40)},
         false,
         "Refused the claim of milestone"},
        {"award paid with heat never held",
         is(EActionType::Award),
         {Spend(EResourceType::Heat, 40)},
         false,
         "Refused the funding of award"},
        {"trade paid with credits never held",
         is(EActionType::TradeWithHestrel),
         {Spend(EResourceType::MegaCredit, 100000)},
         false,
         "Refused the trade with Hestrel tile"},
        {"costly slot paid with credits never held",
         is(EActionType::PlaceTile),
         {Spend(EResourceType::MegaCredit, 100000)},
         true,
         "Refused the placement on costly slot"},
        {"card paid with steel never held",
         is(EActionType::PlayCard),
         {Spend(EResourceType::Steel, 500)},
         false,
         "Refused the play of card"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::string readError;
        // Read afresh from the honest bytes for each case, so the forgeries of one case do not
        // carry over into the next.
        auto log = CorvaneNetSerializer::DeserializeGameStateBase(honest, &readError);
        ASSERT_TRUE(log) << readError;
        int forged = 0;
        VisitLog(*log, [&](GameActionEvent& event) {
            if (!c.Matches(event)) return false;
            event.ResourcesToSpend = c.Payment;
            ++forged;
            // True stops the walk after the first forged event; with EveryOne set it returns false
            // and goes on to the end of the log.
            return !c.EveryOne;
        });
        // With nothing forged the log would still be the honest one, and the expected refusal
        // would fail for a misleading reason.
        ASSERT_GT(forged, 0) << "the game has no such event";
        std::string bytes;
        ASSERT_TRUE(CorvaneNetSerializer::Serialize(bytes, *log));
        EXPECT_EQ(replay(bytes, output), 1) << output;
        EXPECT_NE(output.find(c.Refusal), std::string::npos) << output;
    }
    std::remove((base + ".log").c_str());
    std::remove((base + ".settings").c_str());
}

// An AI that buys a city standard project with money for the project but not for a costly slot keeps to the slots it
// can still pay for: its game replays without a refused event (this five-seat game once tried the slot anyway).
TEST(ForgedPayment, AnHonestAIGameRefusesNothingOnReplay)
{
    SimOptions options;
    const char* root = std::getenv("SOLWEND_TEST_ROOT");
    options.Assets = std::filesystem::path(root ? root : ".") / "assets";
    options.Players = 5;
    options.Map = EBoardType::Tolvane;
    options.Levels = {EAILevel::Hard};
    options.ShuffleSeats = true;
    // Seed and options together make the five-seat game described above; changing either plays a
    // different one.
    const int seed = 714011;
    SimRunner runner(options);
    std::string error;
    ASSERT_TRUE(runner.Load(error)) << error;
    std::string honest;
    const SimGameResult played = runner.PlayOnly(seed, honest);
    ASSERT_TRUE(played.Failure.empty()) << played.Failure;
    const std::string base = TempBase("honest");
    // Written from the same options that played the game, shuffled seats included, so that the
    // replay starts from the same table.
    std::ofstream(base + ".settings") << SimSettingsJson(options, seed) << "\n";
    std::ofstream(base + ".log", std::ios::binary | std::ios::trunc) << honest;
    std::string output;
    EXPECT_EQ(RunLogState(base + ".log", output), 0) << output;
    // Checked besides the exit code, so a refusal that is only printed fails the test too.
    EXPECT_EQ(output.find("Refused"), std::string::npos) << output;
    std::remove((base + ".log").c_str());
    std::remove((base + ".settings").c_str());
}
