/*
 * Checks what the program is given before it relies on it, and words the outcome for the terminal.
 * The option checks return a text, empty when the value is accepted, so that a parser's handler
 * can pass it straight on. The data folder is tested by writing to it, and the reporting functions
 * print to the standard error, which leaves the standard output to results. Nothing is kept
 * between calls; the environment and the file system are read afresh each time.
 */
#include "main/ProgramChecks.h"

#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string_view>

#include "engine/core/Application.h"
#include "engine/core/FileWrite.h"
#include "engine/render/Display.h"
#include "engine/render/Screenshot.h"

namespace program {

namespace {
bool EnvSet(const char* name)
{
    const char* value = std::getenv(name);
    // A variable set to an empty text counts as unset, so DISPLAY= is taken as no display.
    return value && *value;
}
}  // namespace

// These switches are only declared here, with their help; no value is checked or stored. The
// running program reads them later from the raw command line, as PrepareRun does for the tables.
void DeclareDeveloperSwitches(Orvo::ArgumentParser& args)
{
    // Read with their own lenient rules once the application has started (unparsable: 0, out of range: default).
    args.Passthrough("-TestAIvsAI", "",
                     "play AI-only games headless, one after another; print one line per game, write a report per "
                     "game to ../ResultsK.txt, then quit with 0")
        .Passthrough("-Players", "N",
                     "seats of each AI-only game, 2 to 5 (default 2); of the autoplayed game, 1 to 5 (default 4)")
        .Passthrough("-LoopGame", "N", "AI-only games after the first, at least 1 (default 1: two games)")
        .Passthrough("-AILevel", "N",
                     "level of every AI seat: 0 easy (default), 1 medium, 2 hard; the autoplay also takes Easy, "
                     "Medium, Hard, one per "
                     "seat in seat order (default Medium)")
        .Passthrough(
            "-Map", "N",
            "board of the AI-only games and the autoplay: 0 Oskarel (default), 1 Tolvane, 2 Vantis, or the name")
        .Passthrough("-MaxGen", "N",
                     "stop each AI-only game after generation N and report it (default: play to the end)")
        .Passthrough("-checksaves", "[DIR]",
                     "reload every saved game of DIR (default: the data folder's saved games) headless, print good, "
                     "damaged or skipped for each, then quit: 0 all good, 1 damaged or none, 2 no such folder");
}

std::string DataFolderNote()
{
    return "The data folder (Player.log, saves, settings) is $SOLWEND_DATA_DIR, else $XDG_DATA_HOME/solwend, else\n"
           "~/.local/share/solwend, else ./solwend-data when $HOME is unset; it must be a writable folder.\n"
           "Without a display ($DISPLAY or $WAYLAND_DISPLAY) the program runs offscreen, with no window.\n"
           "SIGINT (Ctrl+C) or SIGTERM quits cleanly. Exit status: 0 done, 1 failed, 2 bad arguments.\n";
}

std::string FrameCount(const std::string& text, long& frames)
{
    long long number = 0;
    // The ceiling is that of int although the result is a long: several callers cast the count to
    // int, and the cast then loses nothing. 0 is accepted.
    std::string problem = Orvo::ArgumentParser::ParseInteger(text, 0, std::numeric_limits<int>::max(), number);
    // Written only on success, so a refused text leaves the caller's default in place.
    if (problem.empty()) frames = static_cast<long>(number);
    return problem;
}

std::string ScriptFileProblem(const std::string& path)
{
    namespace fs = std::filesystem;
    // With an error code these calls don't throw; a path that cannot be examined reads as false
    // and is refused with a text.
    std::error_code ec;
    if (!fs::exists(path, ec)) return "'" + path + "' does not exist";
    if (!fs::is_regular_file(path, ec)) return "'" + path + "' is not a file";
    // Tested last, so that a missing file or a folder gets its own message rather than this one.
    if (::access(path.c_str(), R_OK) != 0) return "'" + path + "' is not readable";
    return {};
}

std::string ScreenshotPathProblem(const std::string& path)
{
    namespace fs = std::filesystem;
    const fs::path file(path);
    std::string extension = file.extension().string();
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // bytes outside ASCII can be. Shot.PNG passes as .png.
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (extension != ".png") return "'" + path + "' must end in .png (the images are PNG)";
    // A bare name such as shot.png has an empty parent path, which no folder test would accept; it
    // means the current folder.
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        return "'" + folder.string() + (fs::exists(folder, ec) ? "' is not a folder" : "' does not exist");
    }
    if (::access(folder.c_str(), W_OK) != 0) return "the folder '" + folder.string() + "' is not writable";
    // A folder can itself be named like a picture, for instance old.png, and would pass every
    // check above.
    if (fs::is_directory(file, ec)) return "'" + path + "' is a folder";
    return {};
}

int RunScreenshot(const std::string& path)
{
    const std::string after = engine::AfterPath(path);
    // The engine:: prefix matters: without it this function would call itself.
    if (engine::RunScreenshot(path) != 0) {
        std::fprintf(stderr, "solwend: could not write %s and %s\n", path.c_str(), after.c_str());
        return 1;
    }
    std::fprintf(stderr, "solwend: wrote %s and %s\n", path.c_str(), after.c_str());
    return 0;
}

// Why the data folder cannot be used, or an empty text when it can. Writability is what counts, whoever owns
// the folder, so a file is tried.
std::string DataFolderProblem()
{
    namespace fs = std::filesystem;
    const fs::path path = engine::Application::GetPersistentDataPath();  // made when missing
    std::error_code ec;
    // The path was to be made by the call above, so nothing standing here means that making it
    // failed, while something else standing here is a file in the way.
    if (!fs::is_directory(path, ec)) {
        return fs::exists(path, ec) ? path.string() + " is not a folder" : path.string() + " cannot be created";
    }
    // Made afresh: whatever stands at the name (a FIFO would hold the start-up, a link would be emptied) goes first.
    const fs::path probe = path / ".solwend-write-check";
    const int file = engine::CreateFreshFile(probe);
    if (file < 0) return path.string() + " is not writable";
    ::close(file);
    // The probe has served once it could be created; a failure to remove it is ignored.
    fs::remove(probe, ec);
    return {};
}

int ReportPicture(int status, const std::string& path)
{
    // Only 0 and 1 print. A status such as 2, for an unknown page, passes through silently to the
    // exit status.
    if (status == 0) std::fprintf(stderr, "solwend: wrote %s\n", path.c_str());
    if (status == 1) std::fprintf(stderr, "solwend: could not write %s\n", path.c_str());
    return status;
}

bool CheckDataFolder()
{
    // The text starts with the path and goes on as a clause, to fit after "the data folder" in the
    // message below.
    const std::string problem = DataFolderProblem();
    if (problem.empty()) return true;
    std::fprintf(stderr,
                 "solwend: the data folder %s; set SOLWEND_DATA_DIR to a folder you can write (see solwend --help)\n",
                 problem.c_str());
    return false;
}

void ReportPresentation(bool windowStarted, bool quitsByItself)
{
    std::fprintf(stderr, "solwend: writing the log to %s/Player.log\n",
                 engine::Application::GetPersistentDataPath().c_str());
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    // With these two drivers a window can start without anything to see, so windowStarted alone
    // doesn't settle it. The null test comes first because a string_view cannot be made from a
    // null pointer.
    const bool offscreenDriver =
        driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy");
    const bool noDisplay = !EnvSet("DISPLAY") && !EnvSet("WAYLAND_DISPLAY");
    if (windowStarted && !offscreenDriver && !engine::Display::IsOffscreen()) return;
    // A run with a frame limit ends without help, so it gets no advice to press Ctrl+C.
    if (quitsByItself) return;
    std::fprintf(
        stderr, "solwend: %s, so there is no window to see; press Ctrl+C to quit\n",
        noDisplay ? "no display ($DISPLAY and $WAYLAND_DISPLAY are unset): running offscreen" : "running offscreen");
}

}  // namespace program
