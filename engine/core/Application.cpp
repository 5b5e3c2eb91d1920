/*
 * Keeps the process-wide application state in one function-local static, built on first use, and
 * works out where user data is stored. Quitting is only recorded here: Quit sets a flag and an
 * exit code that others poll, and ClearQuit resets both. Access is not locked.
 */
#include "engine/core/Application.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/core/Debug.h"

#ifndef SOLWEND_VERSION
#define SOLWEND_VERSION "0.0.0"
#endif

namespace engine {
namespace {
struct State {
    int TargetFrameRate = -1;
    std::string Version = SOLWEND_VERSION;
    bool Playing = false;
    bool QuitRequested = false;
    int ExitCode = 0;
};
State& S()
{
    static State s;
    return s;
}
}  // namespace

int Application::GetTargetFrameRate() { return S().TargetFrameRate; }
void Application::SetTargetFrameRate(int fps) { S().TargetFrameRate = fps <= 0 ? -1 : fps; }

std::string Application::GetPersistentDataPath()
{
    namespace fs = std::filesystem;
    fs::path path;
    // A variable that is set but empty counts as unset. SOLWEND_DATA_DIR is used as it stands,
    // while XDG_DATA_HOME=/data gives /data/solwend.
    if (const char* dir = std::getenv("SOLWEND_DATA_DIR"); dir && *dir) path = dir;
    else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) path = fs::path(xdg) / "solwend";
    else if (const char* home = std::getenv("HOME"); home && *home) path = fs::path(home) / ".local/share/solwend";
    else path = fs::current_path() / "solwend-data";
    std::error_code ec;
    // A folder made here holds the account's sign-in and games: only its owner may enter it. A folder that
    // already exists keeps the modes its owner gave it.
    if (!fs::is_directory(path, ec)) {
        fs::create_directories(path, ec);
        // Runs only after a successful creation; otherwise it would overwrite ec and the log would
        // lose the real reason.
        if (!ec) fs::permissions(path, fs::perms::owner_all, ec);
    }
    if (ec) Debug::LogError("Application: can't create the data folder " + path.string() + ": " + ec.message());
    // The path is returned even when the folder could not be made, so callers still have to handle
    // failing file access.
    return path.string();
}

std::string Application::GetVersion() { return S().Version; }
void Application::SetVersion(std::string version) { S().Version = std::move(version); }

bool Application::IsPlaying() { return S().Playing; }
void Application::Quit(int exitCode)
{
    // The first request wins: Quit(3) followed by Quit(0) keeps exit code 3.
    if (S().QuitRequested) return;
    S().QuitRequested = true;
    S().ExitCode = exitCode;
}
bool Application::IsQuitRequested() { return S().QuitRequested; }
int Application::GetExitCode() { return S().ExitCode; }

Event<>& Application::Quitting()
{
    static Event<> e;
    return e;
}

void Application::SetPlaying(bool playing) { S().Playing = playing; }
void Application::ClearQuit()
{
    S().QuitRequested = false;
    S().ExitCode = 0;
}

}  // namespace engine
