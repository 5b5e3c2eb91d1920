// The solwend program's options, each with its help line and what it sets.
#include "main/ProgramOptions.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/core/Application.h"
#include "main/ProgramChecks.h"
#include "main/Startup.h"
#include "ui/frontend/GameLauncher.h"

namespace program {
namespace {

// "1920x1080" into its two numbers; an empty text when it is that form.
std::string ParseSize(const std::string& text, int& width, int& height)
{
    char tail = 0;
    // Exactly two conversions must succeed; %c is there to catch anything after the height.
    // 1920x1080 converts 2 fields, 1920x1080p converts 3 and 1920 only 1, so the last two are
    // refused. The count is tested before the numbers, which may not have been read at all. The
    // limits are inclusive: 64x64 and 7680x4320 both pass.
    if (std::sscanf(text.c_str(), "%dx%d%c", &width, &height, &tail) != 2 || width < 64 || height < 64 ||
        width > 7680 || height > 4320)
        return "needs WIDTHxHEIGHT, from 64x64 to 7680x4320";
    return {};
}

// Reads a count (as --quit-after-frames takes it) into an int of the options.
Orvo::ArgumentParser::Handler CountInto(int& field)
{
    // The handler holds a reference to the field and writes to it when the option is parsed, long
    // after this function has returned. The field must therefore outlive the parsing, as a member
    // of the caller's Options does.
    return [&field](const std::vector<std::string>& values) {
        // FrameCount writes a long, so the count goes through a local one before it reaches the
        // int field.
        long count = 0;
        if (auto problem = program::FrameCount(values[0], count); !problem.empty()) return problem;
        field = static_cast<int>(count);
        // Spelled as a std::string because the lambda's return type is deduced: each return must
        // have the same type, and a bare {} or literal would not compile.
        return std::string();
    };
}

}  // namespace

// Declares each option in one chain of calls on args. Handlers and flags refer to options itself,
// not to a copy, so it must live until the command line has been parsed. A handler sees only its
// own values, and options may come in any order; rules that join two options, such as --online
// needing --autoplay-humans, are therefore left to PrepareRun.
void DeclareOptions(Orvo::ArgumentParser& args, Options& options)
{
    args.Version(engine::Application::GetVersion())
        .Option("--quit-after-frames|-quit-after-frames", {"N"}, "quit after N frames (for tests and tools)",
                [&](const auto& values) { return program::FrameCount(values[0], options.QuitAfterFrames); })
        .Flag("--widget-gallery", options.Gallery, "show the page of every widget kind")
        .Option("--screenshot", {"FILE.png"},
                "render the widget gallery offscreen to FILE.png, then after a scripted "
                "click, drag, scroll and typing to FILE-after.png, and exit",
                [&](const auto& values) { return program::ScreenshotPathProblem(options.Screenshot = values[0]); })
        .Option("--script", {"FILE"},
                "drive the interface offscreen with the commands in FILE, one a line, and exit "
                "with 0 when all of them succeeded: click TARGET, hover TARGET, drag TARGET DX DY, scroll TARGET N, "
                "type TEXT, "
                "key NAME, wait FRAMES, wait-for TARGET, expect TARGET, screenshot FILE, dump-tree FILE, check-text "
                "NAME (fails on "
                "the texts of the screen that cannot be read); TARGET is "
                "a name path (Canvas/Panel/Button) or a label in double quotes",
                [&](const auto& values) { return program::ScriptFileProblem(options.Script = values[0]); })
        .Flag("--list-pages", options.ListPages, "print the name of every page and pop-up, and exit")
        .Flag("--report-hits", options.ReportHits,
              "log, at each click or tap, the interface elements of each canvas under the pointer")
        .Option("--screenshot-page", {"NAME", "FILE.png"}, "render one page or pop-up offscreen to FILE.png, and exit",
                [&](const auto& values) {
                    // The name is taken unchecked. An unknown page shows only when ScreenshotPage
                    // looks for it, and ends the program with 2.
                    options.PageName = values[0];
                    // The path is stored and checked in one expression; the check reads the stored
                    // text.
                    return program::ScreenshotPathProblem(options.PagePath = values[1]);
                })
        .Option("--check-page", {"NAME"},
                "render one page or pop-up offscreen as --screenshot-page does and print each "
                "text on it that cannot be read (under the size floor, too faint against what is behind it, cut off, "
                "a text key); exit 0 when there is none, 3 when there are",
                [&](const auto& values) {
                    // RunRenderMode looks at this name before PageName: with both --check-page and
                    // --screenshot-page given, the check runs and no picture is made.
                    options.CheckPageName = values[0];
                    return std::string();
                })
        .Option("--screenshot-cards", {"DIR"},
                "render every authored card and corporation offscreen, small and big, to numbered PNG sheets in DIR, "
                "and exit",
                [&](const auto& values) {
                    options.CardsFolder = values[0];
                    // An empty folder must be refused here, because RunRenderMode takes an empty
                    // CardsFolder to mean that no card sheets were asked for.
                    return options.CardsFolder.empty() ? std::string("needs a folder") : std::string();
                })
        .Option("--screenshot-icons", {"FILE.png"},
                "render the sheet of every icon of the game offscreen to "
                "FILE.png (1920 wide unless --size gives the width), and exit",
                [&](const auto& values) { return program::ScreenshotPathProblem(options.IconSheetPath = values[0]); })
        .Option("--resume-log", {"FILE.log", "EVENTS"},
                "once the main menu shows, make a local save of the simulator's event log FILE.log (with its .json "
                "record beside it), keeping its first EVENTS events (0: all), and resume it",
                [&](const auto& values) {
                    long events = 0;
                    // Only the event count is checked here, 0 included, which stands for all
                    // events; the file name is handed on as given.
                    if (auto problem = program::FrameCount(values[1], events); !problem.empty()) return problem;
                    // This request goes straight to the start-up code during parsing. It leaves no
                    // trace in options, so neither RunRenderMode nor PrepareRun knows of it.
                    AppStartup::ResumeSimulatorLogAtStart(values[0], static_cast<int>(events));
                    return std::string();
                })
        .Option("--menu-seed", {"SEED"},
                "games created from the menus take this seed instead of a random one (for scripted runs)",
                [&](const auto& values) {
                    long seed = 0;
                    if (auto problem = program::FrameCount(values[0], seed); !problem.empty()) return problem;
                    // Sets a static member of the launcher rather than a field of options, so the
                    // seed holds for the whole process, whichever menu creates the game.
                    UI::GameLauncher::SeedOverride = static_cast<int>(seed);
                    return std::string();
                })
        .Option(
            "--new-game", {"SEATS", "SEED"},
            "once the main menu shows, start a new local game of SEATS seats (1 to 5; seat 1 is played here, the "
            "others by the AI) from the seed SEED on the map -Map names, with the rules of the expansions and the "
            "draft "
            "--expansions names (their cards stay out of the decks: a seed deals the same cards with or without them)",
            [&](const auto& values) {
                // Both numbers stay in locals until each check has passed. With "6 42" the seats
                // are refused and options keeps its earlier values, never half of a new game.
                long seats = 0, seed = 0;
                if (auto problem = program::FrameCount(values[0], seats); !problem.empty()) return problem;
                if (auto problem = program::FrameCount(values[1], seed); !problem.empty()) return problem;
                // FrameCount lets 0 through, so the lower bound is needed too: PrepareRun reads
                // NewGameSeats above 0 as the sign that a new game was asked for, and 0 would
                // silently start none.
                if (seats < 1 || seats > 5) return std::string("needs 1 to 5 seats");
                options.NewGameSeats = static_cast<int>(seats);
                options.NewGameSeed = static_cast<int>(seed);
                return std::string();
            })
        .Option("--analytics-url", {"URL"},
                "post usage analytics (only once the player has agreed in the options) to this https address "
                "instead of the setting's or $SOLWEND_ANALYTICS_URL",
                [&](const auto& values) {
                    // Each of the two analytics options passes its own half and std::nullopt for
                    // the other, so they can be given in either order or alone.
                    AppStartup::SetAnalyticsAddress(values[0], std::nullopt);
                    return values[0].rfind("https://", 0) == 0 ? std::string() : std::string("needs an https address");
                })
        .Option("--analytics-key", {"HEX"}, "the public key the analytics address is pinned to (hex of its DER form)",
                [&](const auto& values) {
                    // The key's form isn't examined here; a text that is no hex gets no message
                    // from this option.
                    AppStartup::SetAnalyticsAddress(std::nullopt, values[0]);
                    return std::string();
                })
        .Option("--autoplay-humans", {"SEED"},
                "play a new local game of seed SEED offscreen: every decision of the human seats (-Humans) made by "
                "clicks on the real pages, choosing what a Hard AI in that seat would choose; print \"digest HEX\" of "
                "the final state at the results page and exit (the table as solwend-sim makes it: -Players, -Map, "
                "-AILevel for the AI seats, -Variant, -Expansions)",
                [&](const auto& values) {
                    long seed = 0;
                    // The mode has a flag of its own because 0 is a valid seed, so the seed alone
                    // could not tell whether the option was given. RunProgram and StartEngine go
                    // by this flag.
                    options.AutoplayHumans = true;
                    if (auto problem = program::FrameCount(values[0], seed); !problem.empty()) return problem;
                    options.Table.Seed = static_cast<int>(seed);
                    return std::string();
                })
        .Option("--online|-Online", {"create|join|invite|accept|observe"},
                "with --autoplay-humans, play online: sign in from the main menu (--login, the password from "
                "$SOLWEND_AUTOPLAY_PASSWORD), then create a public game of -Players seats or join the one the server "
                "browser lists, or create a private two-seat game with a friend invited or accept the invitation; this "
                "client's seat is played through the interface, the others by their own clients; or observe the first "
                "game under way that the server lists, to its end",
                [&](const auto& values) {
                    // A role that is not empty is also how PrepareRun notices --online without
                    // --autoplay-humans and refuses it.
                    options.Table.OnlineRole = values[0];
                    // The role travels on as text, so this list and the one in the message below
                    // must change together when a role is added.
                    const bool known = values[0] == "create" || values[0] == "join" || values[0] == "invite" ||
                                       values[0] == "accept" || values[0] == "observe";
                    return known ? std::string() : std::string("needs create, join, invite, accept or observe");
                })
        .Option("--stall-after", {"N"},
                "with --online, decide nothing more after N decisions, so that this seat's clock runs out; once the "
                "server gives the seat to the robot, observe the game to its end",
                CountInto(options.Table.StallAfter))
        .Option("--forfeit-after", {"N"},
                "with --online, give the game up through the in-game menu after N decisions; the others play on with "
                "the robot in this seat, or the server aborts a game left with one player",
                CountInto(options.Table.ForfeitAfter))
        .Option("--leave-after", {"N"},
                "with --online, leave the game through the in-game menu (no forfeit) after N decisions, once this "
                "seat's moves are not all on the server, and end",
                CountInto(options.Table.LeaveAfter))
        .Flag("--ranked", options.Table.Ranked, "with --online create, make the game ranked on the creation page")
        .Flag("--again", options.Table.Again,
              "with --online, once the first game is given up or aborted, play the role again from the same session "
              "and end once the second game has started and loaded")
        .Flag("--until-started", options.Table.StopAtStart,
              "with --online, end once the online game has started and loaded")
        .Option("--login|-Login", {"NAME"}, "the account the online autoplay signs in with",
                [&](const auto& values) {
                    options.Table.OnlineLogin = values[0];
                    // Only an empty name is refused here; whether the account exists is not looked
                    // into.
                    return values[0].empty() ? std::string("needs a login name") : std::string();
                })
        .Option("--game-server", {"HOST:PORT"}, "the game server instead of the settings' or $SOLWEND_GAME_SERVER",
                [&](const auto& values) {
                    // The last colon divides host from port, so a host that contains colons itself
                    // stays whole. "host:7000" has its colon at 4 and gives "host" and 7000.
                    const auto colon = values[0].rfind(':');
                    // The port is read only when there is a colon, since npos + 1 would wrap round
                    // to 0 and read the number from the start of the text. With "host:" the
                    // pointer rests on the closing null and atoi gives 0.
                    const int port = colon == std::string::npos ? 0 : std::atoi(values[0].c_str() + colon + 1);
                    // Refuses a text without a colon, an empty host (":7000") and a port that is
                    // missing, zero or negative.
                    if (colon == std::string::npos || colon == 0 || port <= 0) return std::string("needs HOST:PORT");
                    // Host and port are stored together and only after the check, so the address
                    // never mixes a new host with an old port.
                    options.OnlineAddress.GameServerHost = values[0].substr(0, colon);
                    options.OnlineAddress.GameServerPort = port;
                    return std::string();
                })
        .Option("--game-server-key", {"HEX"}, "the public key the game server is pinned to (hex of its DER form)",
                [&](const auto& values) {
                    options.OnlineAddress.GameServerKey = values[0];
                    return std::string();
                })
        .Option("--web-api", {"URL"},
                "the web API the account signs in to, instead of the settings' or $SOLWEND_WEB_API",
                [&](const auto& values) {
                    // Kept in options until PrepareRun hands the whole OnlineAddress over in one
                    // call, unlike the analytics address, which is passed on at once.
                    options.OnlineAddress.WebApi = values[0];
                    return values[0].rfind("https://", 0) == 0 ? std::string() : std::string("needs an https address");
                })
        .Option("--web-api-key", {"HEX"}, "the public key the web API is pinned to (hex of its DER form)",
                [&](const auto& values) {
                    options.OnlineAddress.WebApiKey = values[0];
                    return std::string();
                })
        .Option("--humans|-Humans", {"SEAT[,SEAT...]"},
                "the seats the autoplay plays through the interface (default 1)",
                [&](const auto& values) { return Autoplay::ParseHumans(values[0], options.Table.Humans); })
        .Option("--variant|-Variant", {"NAME"},
                "the autoplayed game's variant (BaseGame, CorporateEra, SoloMode, Tutorial)",
                [&](const auto& values) { return Autoplay::ParseVariant(values[0], options.Table.Variant); })
        .Option("--expansions|-Expansions", {"NAME[,NAME...]"},
                "the expansions and the draft of the autoplayed game or of --new-game (Ondrel, Drovia, Hestrel, Draft, "
                "None)",
                [&](const auto& values) { return Autoplay::ParseExpansions(values[0], options.Table); })
        .Option("--autoplay-event-log", {"FILE"},
                "with --autoplay-humans, write the game's event log to FILE at the end, as solwend-sim -LogDir does",
                [&](const auto& values) {
                    options.Table.EventLogPath = values[0];
                    // The path is only tested for being empty; the file is not opened or created
                    // while the options are read.
                    return values[0].empty() ? std::string("needs a file") : std::string();
                })
        .Option(
            "--autoplay-screenshots", {"DIR"},
            "with --autoplay-humans, save pictures of the game in DIR: the menu, the creation page, the corporation "
            "choice, a turn in the middle of the game, a placement, the log and the results",
            [&](const auto& values) {
                options.Table.ScreenshotFolder = values[0];
                // Tested before the folder is made, so that an empty value gets this plain message
                // instead of the system's.
                if (values[0].empty()) return std::string("needs a folder");
                std::error_code error;
                // Missing parent folders are made as well, and a folder that already exists is no
                // error, so a second run can use the same one. The returned bool is ignored
                // because it is false for an existing folder too; only the error code tells of a
                // failure. The folder is made during parsing, before any game starts.
                std::filesystem::create_directories(values[0], error);
                return error ? "cannot make the folder: " + error.message() : std::string();
            })
        .Option("--monkey", {"SEED"},
                "from the main menu on, click, drag, scroll and press keys at random offscreen on whatever can be used "
                "(menus, options, games and their pages); exit 0 unless the program crashes, logs a FATAL line or "
                "waits with no page that can answer",
                [&](const auto& values) {
                    long seed = 0;
                    // As with the autoplay, the flag marks the mode because seed 0 is valid.
                    // PrepareRun refuses the two modes together, since RunProgram could drive only
                    // one of them.
                    options.Monkey = true;
                    if (auto problem = program::FrameCount(values[0], seed); !problem.empty()) return problem;
                    // Only the seed is set here; --frames fills its own field of the same struct,
                    // so it may come before or after --monkey.
                    options.MonkeyOptions.Seed = static_cast<int>(seed);
                    return std::string();
                })
        .Option("--frames", {"N"}, "the frames of --monkey (default 20000)",
                [&](const auto& values) { return program::FrameCount(values[0], options.MonkeyOptions.Frames); })
        .Option("--size", {"WxH"},
                "the size of --screenshot-page's picture, of --check-page's screen and of a --script's screen "
                "(1280x720 unless given)",
                [&](const auto& values) {
                    // Width always holds a number, so it cannot show whether the user chose it.
                    // The icon sheet needs to know: it is 1920 wide unless this is set, while the
                    // page modes take Width and Height as they stand. With --size 1280x720 the
                    // sheet is 1280 wide, and without --size it is 1920.
                    options.SizeGiven = true;
                    // ParseSize writes straight into the options, whose values serve as the
                    // defaults when --size is absent.
                    return ParseSize(values[0], options.Width, options.Height);
                });
}

}  // namespace program
