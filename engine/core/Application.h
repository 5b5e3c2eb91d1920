// The running application: frame rate, data folder, version, platform and quitting.
#pragma once

#include <string>

#include "engine/core/Event.h"

namespace engine {

enum class RuntimePlatform {
    OSXEditor = 0,
    OSXPlayer = 1,
    WindowsPlayer = 2,
    WindowsEditor = 7,
    IPhonePlayer = 8,
    Android = 11,
    LinuxPlayer = 13,
    LinuxEditor = 16,
};

class Application {
public:
    // Frames per second the loop aims at; -1 is the platform default (60 here).
    static int GetTargetFrameRate();
    static void SetTargetFrameRate(int fps);

    // $SOLWEND_DATA_DIR, else $XDG_DATA_HOME/solwend, else ~/.local/share/solwend; created on first use.
    static std::string GetPersistentDataPath();
    static std::string GetVersion();
    static void SetVersion(std::string version);
    static std::string GetProductName() { return "Solwend"; }
    static RuntimePlatform GetPlatform() { return RuntimePlatform::LinuxPlayer; }
    static bool IsMobilePlatform() { return false; }
    static bool IsEditor() { return false; }

    // True while the frame loop runs (from Engine::Initialize until the quit is carried out).
    static bool IsPlaying();
    // Asks the loop to stop at the end of the current frame; OnApplicationQuit is sent first.
    static void Quit(int exitCode = 0);
    static bool IsQuitRequested();
    static int GetExitCode();

    // Raised once when the quit is carried out, after OnApplicationQuit.
    static Event<>& Quitting();

private:
    friend class Engine;
    static void SetPlaying(bool playing);
    static void ClearQuit();
};

}  // namespace engine
