// Plays AI-only games headless, replays each game's event log and compares the final model.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <iostream>
#include <limits>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/FileRead.h"
#include "foundation/ArgumentParser.h"
#include "flow/TableNames.h"
#include "foundation/Log.h"
#include "tools/solwend-sim/SimRunner.h"

namespace {

using Orvo::ArgumentParser;

// The number is a threshold: RouteLog prints a line when its level is at least this. Warning (2)
// lets 2, 3 and 4 through, and Off (5) lies above the highest level it loops over. No name maps to
// 4.
const std::vector<std::pair<std::string, int>> kLogLevels{
    {"Off", 5}, {"Error", 3}, {"Warning", 2}, {"Info", 1}, {"Debug", 0}};
// The maps, levels and variants are also taken by their position in the list, as the developer runs give them.
const std::string kByPosition = ", or its position from 0";
// None is a real value so that the word can be typed in the list. Prepare tests for the other four
// only, so "Draft,None" still turns the draft on.
enum class Extra { Ondrel, Drovia, Hestrel, Draft, None };
const std::vector<std::pair<std::string, Extra>> kExtras{{"Ondrel", Extra::Ondrel},
                                                         {"Drovia", Extra::Drovia},
                                                         {"Hestrel", Extra::Hestrel},
                                                         {"Draft", Extra::Draft},
                                                         {"None", Extra::None}};

// A folder the tool may read: it must exist.
std::string FolderToRead(const std::string& text, std::filesystem::path& target)
{
    // With the error_code overload a path that can't be examined reads as "not a folder" instead
    // of throwing. An empty result means accepted, and target changes only then.
    std::error_code error;
    if (!std::filesystem::is_directory(text, error)) return "'" + text + "' is not a folder";
    target = text;
    return {};
}

// A folder the tool writes into: a folder that exists and is writable, or one that can be made (made at start).
std::string FolderToWrite(const std::string& text, std::filesystem::path& target)
{
    namespace fs = std::filesystem;
    std::error_code error;
    if (text.empty()) return "needs a folder";
    // Made absolute so that a relative name such as "out" has parents to climb through.
    fs::path existing = fs::absolute(text, error);
    // Climbs to the nearest ancestor that exists, since that is where the missing folders would be
    // made. For /tmp/a/b with only /tmp present it goes to /tmp/a, then /tmp. The root is its own
    // parent, which ends the loop there.
    while (!existing.empty() && !fs::exists(existing, error) && existing.has_parent_path() &&
           existing != existing.parent_path())
        existing = existing.parent_path();
    // If the climb stopped at a plain file, no folder can be made below it, so the message names
    // that file and not the text typed.
    if (!fs::is_directory(existing, error)) return "'" + existing.string() + "' is not a folder";
    if (::access(existing.c_str(), W_OK) != 0) return "'" + existing.string() + "' is not writable";
    // Keeps the path as typed, not the absolute ancestor that was checked. Nothing is created
    // here; Prepare does that once the whole command line has been accepted.
    target = text;
    return {};
}

// A record file holds one line of about a kilobyte per game: far more games than any run plays.
constexpr std::size_t kMaxRecordFileBytes = std::size_t{256} * 1024 * 1024;

// Reads every record of the files, and of the game-*.json files under the folders, into the statistics.
int Aggregate(const std::vector<std::string>& paths)
{
    // All paths are resolved before any file is read, so a mistyped path ends the run at once,
    // with no statistics printed. Bad contents are only counted later, and the remaining files are
    // still read.
    std::vector<std::filesystem::path> files;
    for (const std::string& path : paths) {
        std::error_code error;
        if (std::filesystem::is_directory(path, error)) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(path, error)) {
                const std::string name = entry.path().filename().string();
                // rfind with position 0 is a starts-with test: game-12.json is taken,
                // my-game-12.json is not. Without the filter, the event logs and summaries in the
                // same folder would be parsed as records.
                if (entry.is_regular_file() && name.rfind("game-", 0) == 0 && entry.path().extension() == ".json")
                    files.push_back(entry.path());
            }
        } else if (std::filesystem::is_regular_file(path, error)) {
            // A file named directly is read whatever it is called; the game-*.json pattern applies
            // only inside folders.
            files.emplace_back(path);
        } else if (std::filesystem::exists(path, error)) {
            std::cerr << "solwend-sim: " << path << " is not a regular file or folder\n";
            return 1;
        } else {
            std::cerr << "solwend-sim: no such file or folder: " << path << "\n";
            return 1;
        }
    }
    // Directory iteration has no fixed order, so sorting makes the order in which records are
    // added the same from run to run.
    std::sort(files.begin(), files.end());
    SimStats stats;
    int bad = 0;
    for (const auto& file : files) {
        std::string bytes, refused;
        // The size limit keeps a huge file given by mistake from being loaded whole into memory. A
        // refused file counts as bad and the loop goes on.
        if (!engine::ReadRegularFile(file, bytes, refused, kMaxRecordFileBytes)) {
            std::cerr << "solwend-sim: " << refused << "\n";
            ++bad;
            continue;
        }
        std::istringstream in(bytes);
        for (std::string line; std::getline(in, line);) {
            // Blank lines are skipped without counting as bad records.
            if (line.empty()) continue;
            SimGameRecord record;
            std::string error;
            // One unreadable line costs only itself: it is reported and counted, and the later
            // lines of the same file are still added.
            if (!SimRecordFromJson(line, record, error)) {
                std::cerr << "solwend-sim: " << file.string() << ": " << error << "\n";
                ++bad;
                continue;
            }
            stats.Add(record);
        }
    }
    stats.Print(std::cout);
    std::cout << stats.Passed() << " passed, " << stats.Failed() << " failed" << std::endl;
    // Bad files and lines aren't part of the failed count printed above, so they are tested
    // separately: ten passed records and one unreadable line print 0 failed but still give status
    // 1.
    return stats.Failed() == 0 && bad == 0 ? 0 : 1;
}

// What the command line asks for.
struct CommandLine {
    // Filled in two stages: the parser's callbacks write the raw choices, then Prepare folds
    // noReplay, extras and verbose into options and logLevel. PlayGames sees options alone, so a
    // new flag kept outside it needs a step in Prepare.
    SimOptions options;
    bool verbose = false;
    // The least severe log level printed; above FATAL prints nothing.
    int logLevel = 5;
    bool noReplay = false;
    std::string aggregate;
    std::vector<Extra> extras;
};

// The callbacks hold references into c, so c must outlive the parse. Defaults quoted in the help
// text are read while the options are being declared, so they must already be set in c by then.
void DeclareOptions(ArgumentParser& args, CommandLine& c)
{
    args.Int("--players|-Players", c.options.Players, 1, 5, "N", "seats (a solo game has 1)")
        .Option("--map|-Map", {"NAME"},
                "board (" + TableNames::Names(TableNames::Maps(), c.options.Map) + ")" + kByPosition,
                [&](const auto& values) { return TableNames::Match(values[0], TableNames::Maps(), c.options.Map); })
        .Option("--ai-level|-AILevel", {"NAME[,NAME...]"},
                "one level for every seat, or one per seat in seat order; default Medium (" +
                    TableNames::Names(TableNames::Levels()) + ")" + kByPosition,
                [&](const auto& values) {
                    // Writes the parsed levels into options and returns the problem as text, as
                    // the other callbacks do; an empty text means the value was accepted.
                    return TableNames::MatchList(values[0], TableNames::Levels(), c.options.Levels);
                })
        .Flag("--rotate-levels|-RotateLevels", c.options.RotateLevels,
              "shift the per-seat levels by the seed, so every level sits in every seat as often")
        .Flag("--shuffle-seats|-ShuffleSeats", c.options.ShuffleSeats,
              "draw the order of play with the seed, as the creation pages do; without it seat 1 plays first")
        .Int("--seed|-Seed", c.options.Seed, 0, std::numeric_limits<int>::max(), "S", "seed of the first game")
        .Int("--games|-Games", c.options.Games, 1, 1'000'000, "K", "games, with seeds S, S+1, ...")
        .Option(
            "--variant|-Variant", {"NAME"},
            "game variant (" + TableNames::Names(TableNames::Variants(), c.options.Variant) + ")" + kByPosition,
            [&](const auto& values) { return TableNames::Match(values[0], TableNames::Variants(), c.options.Variant); })
        .ChoiceList("--expansions|-Expansions", c.extras, kExtras, "expansions and the draft; default None")
        .Option(
            "--person-seats|-PersonSeats", {"N[,N...]"},
            "seats whose AI plays as a person can through the interface (in a solo game no milestone or award, in a "
            "tutorial game only its milestone and award, and every starting card of the beginner corporation): "
            "what solwend --autoplay-humans plays for its human seats",
            [&](const auto& values) {
                // Cleared first so that the list holds just the seats of this value and nothing
                // from an earlier one.
                c.options.PersonSeats.clear();
                for (const std::string& item : ArgumentParser::SplitList(values[0])) {
                    long long seat = 0;
                    // The range 1 to 5 matches the limit of --players, and it makes the narrowing
                    // cast to int below lossless. The first bad item ends the parse of the list
                    // with its message.
                    if (std::string problem = ArgumentParser::ParseInteger(item, 1, 5, seat); !problem.empty())
                        return problem;
                    c.options.PersonSeats.push_back(static_cast<int>(seat));
                }
                return std::string();
            })
        .Option("--assets|-Assets", {"DIR"}, "content folder (default " + c.options.Assets.string() + ")",
                [&](const auto& values) { return FolderToRead(values[0], c.options.Assets); })
        .Option("--log-dir|-LogDir", {"DIR"},
                "write each game's event log, its replay summary and its record game-S.json into DIR",
                [&](const auto& values) { return FolderToWrite(values[0], c.options.LogDir); })
        .Text("--graph|-Graph", c.options.GraphPath, "ASSET",
              "root state machine, relative to the content folder "
              "(default " +
                  c.options.GraphPath + ")")
        .Int("--stall-frames|-StallFrames", c.options.StallFrames, 1, 100'000'000, "N",
             "frames without a new event after which a game counts as stalled")
        .Flag("--no-replay|-NoReplay", c.noReplay, "skip replaying each game's event log")
        .Choice("--log-level|-LogLevel", c.logLevel, kLogLevels,
                "print the games' log lines of this level and above to the standard error; one game writes "
                "about 40 KB from Warning, 12 MB from Info, 16 MB from Debug")
        .Flag("--verbose|-Verbose", c.verbose, "the same as --log-level Info")
        .Text("--aggregate|-Aggregate", c.aggregate, "PATH[,PATH...]",
              "print the statistics of the game-*.json records in the folders or files given, and exit")
        .Notes(
            "Prints one line per game and the statistics. Exit status: 0 when every game passed; 1 when a game\n"
            "stalls, logs a FATAL line or replays to another state; 2 for bad arguments.\n"
            "Example: solwend-sim --players 3 --map tolvane --ai-level easy,medium,hard --games 5 --seed 7\n");
}

// The games' options from the command line, their log folder made; 0, or the exit status once the reason is said.
int Prepare(CommandLine& c)
{
    // Runs after parsing and before RouteLog and PlayGames, which rely on the values settled here.
    SimOptions& options = c.options;
    // PlayGames computes Seed + k for k up to Games - 1, and this keeps that sum from overflowing.
    // Subtracting from the maximum avoids an overflow in the check itself. With 5 games the
    // highest seed allowed is 2147483643, whose last game uses 2147483647.
    if (options.Seed > std::numeric_limits<int>::max() - (options.Games - 1)) {
        std::cerr << "solwend-sim: --seed " << options.Seed << " with --games " << options.Games << " goes past seed "
                  << std::numeric_limits<int>::max() << "\n";
        return 2;
    }
    options.Replay = !c.noReplay;
    for (Extra extra : c.extras) {
        // Or-ing means that an extra can only switch its option on: the order of the list and
        // repeated names make no difference, and an option already set stays set.
        options.Ondrel |= extra == Extra::Ondrel;
        options.Drovia |= extra == Extra::Drovia;
        options.Hestrel |= extra == Extra::Hestrel;
        options.Draft |= extra == Extra::Draft;
    }
    // Solo overrides any --players value. The seat count must be settled here because the table of
    // wins also runs up to it.
    if (options.Variant == EGameVariant::SoloMode) options.Players = 1;
    if (!options.LogDir.empty()) {
        // create_directories returns false for a folder that already exists, so success is judged
        // by the error code and not by the return value.
        std::error_code error;
        std::filesystem::create_directories(options.LogDir, error);
        if (error) {
            std::cerr << "solwend-sim: cannot make the folder " << options.LogDir.string() << ": " << error.message()
                      << "\n";
            return 1;
        }
    }
    // Taking the smaller threshold lets --verbose add lines but never remove them: Off (5) and
    // Error (3) become Info (1), while Debug (0) stays as it is.
    if (c.verbose) c.logLevel = std::min(c.logLevel, 1);
    return 0;
}

// The games' log lines of the level and above go to the standard error; the rest are not written.
void RouteLog(int logLevel)
{
    // Each of the five levels is set explicitly, so the result doesn't depend on earlier log
    // settings. With Error (3), levels 0 to 2 are disabled while 3 and 4 stay on.
    for (int level = 0; level < 5; ++level)
        Orvo::Log::SetDisabled(static_cast<Orvo::Log::Verbosity>(level), level < logLevel);
    // With Off there is nothing to print, so the engine's log gets no subscriber at all.
    if (logLevel >= 5) return;
    // Lines written to the engine's log directly carry only its own kinds.
    engine::Debug::LogMessageReceived().Subscribe(
        [logLevel](const std::string& text, const std::string&, engine::LogType type) {
            // Maps the engine's kinds to the same scale as the thresholds. Kinds other than Log
            // and Warning count as 3, so they appear at Error and at every more detailed level.
            const int level = type == engine::LogType::Log ? 1 : type == engine::LogType::Warning ? 2 : 3;
            if (level >= logLevel) std::cerr << text << "\n";
        });
}

// Plays the games one after the other: a line each, their records, the wins by seat and the statistics.
int PlayGames(const SimOptions& options)
{
    // One runner serves the whole run: it loads once, and a failed load ends the run before any
    // game is played.
    SimRunner runner(options);
    std::string error;
    if (!runner.Load(error)) {
        std::cerr << "solwend-sim: " << error << "\n";
        return 1;
    }
    int passed = 0;
    int failed = 0;
    bool unwritten = false;
    std::map<int, int> wins;
    SimStats stats;
    double seconds = 0;
    int decisions = 0;
    for (int k = 0; k < options.Games; ++k) {
        // The seed is the first seed plus the index, so game k of a long run can be played alone
        // with --seed S+k --games 1, provided the other options are the same.
        const SimGameResult result = runner.Play(options.Seed + k);
        std::cout << SimResultLine(result) << std::endl;
        const SimGameRecord record = SimRecordOf(result);
        // Failed games go into the statistics too, unlike the win and timing totals below, which
        // take passed games only.
        stats.Add(record);
        if (!options.LogDir.empty()) {
            const auto path = options.LogDir / ("game-" + std::to_string(result.Seed) + ".json");
            std::ofstream file(path);
            file << SimRecordJson(record) << "\n";
            // Failing to open the file leaves the stream in a failed state, so this one test
            // covers both opening and writing. The run continues, but the flag makes the exit
            // status 1.
            if (!file.flush()) {
                std::cerr << "solwend-sim: cannot write " << path.string() << "\n";
                unwritten = true;
            }
        }
        if (result.Failure.empty()) {
            ++passed;
            // A game can have several winners and each gets a full win, so the wins may add up to
            // more than the games passed.
            for (int seat : result.WinnerSeats) ++wins[seat];
            seconds += result.Seconds;
            decisions += result.Decisions;
        } else {
            ++failed;
        }
    }
    if (passed > 0) {
        std::cout << "wins by seat:";
        // Indexing the map creates a zero for a seat that never won, so every seat is listed. The
        // time that follows is an average over all decisions, not over games: 12 seconds and 3000
        // decisions give 4 ms.
        for (int seat = 1; seat <= options.Players; ++seat) std::cout << " " << seat << "=" << wins[seat];
        std::cout << "; " << (decisions > 0 ? 1000.0 * seconds / decisions : 0.0) << " ms per decision" << std::endl;
    }
    stats.Print(std::cout);
    std::cout << passed << " passed, " << failed << " failed" << std::endl;
    if (!options.LogDir.empty() && !unwritten)
        std::cerr << "solwend-sim: event logs and game records written to " << options.LogDir.string() << "\n";
    // Zero needs both: no failed game and every record written, so a script can't take a run with
    // missing records for a complete one.
    return failed == 0 && !unwritten ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    CommandLine c;
    // Must come before DeclareOptions, which quotes this folder as the default in the help text.
    c.options.Assets = SOLWEND_DEFAULT_ASSETS;
    ArgumentParser args("solwend-sim", "[options]  |  solwend-sim --aggregate PATH[,PATH...]");
    DeclareOptions(args, c);
    // A value here means that the run ends with that status; no value means carry on.
    if (auto exitCode = args.Parse(argc, argv)) return *exitCode;
    // Aggregating comes before Prepare, so it neither makes a log folder nor checks the seeds.
    if (!c.aggregate.empty()) return Aggregate(ArgumentParser::SplitList(c.aggregate));
    if (int status = Prepare(c)) return status;
    // Needs the threshold as Prepare left it, after --verbose, and comes before PlayGames so that
    // lines logged while loading are filtered too.
    RouteLog(c.logLevel);
    return PlayGames(c.options);
}
