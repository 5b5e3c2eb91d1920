// The solwend program: starts the engine with its managers and runs the boot scene until asked to quit.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Startup.h"
#include "engine/ui/WidgetGallery.h"
#include "foundation/FoundationTypes.h"
#include "foundation/Log.h"
#include "foundation/ThreadManager.h"

namespace {

volatile std::sig_atomic_t g_QuitSignal = 0;
bool g_Gallery = false;

extern "C" void OnQuitSignal(int signal) { g_QuitSignal = signal; }

void PrintHelp() {
    std::printf(
        "Usage: solwend [options]\n"
        "\n"
        "  --help                  show this text and exit\n"
        "  --version               show the version and exit\n"
        "  -quit-after-frames N    quit after N frames (for tests and tools)\n"
        "  --widget-gallery        show the page of every widget kind (in the window, when there is a display)\n"
        "  --screenshot FILE.png   render the widget gallery offscreen to FILE.png, then after a scripted\n"
        "                          click, drag, scroll and typing to FILE-after.png, and exit\n"
        "\n"
        "The data folder is $SOLWEND_DATA_DIR, else $XDG_DATA_HOME/solwend, else ~/.local/share/solwend.\n"
        "SIGINT or SIGTERM quits cleanly.\n");
}

// The first scene: the application-level managers, which survive later scene loads.
void BuildBootScene(engine::Scene) {
    engine::GameObject* managers = engine::GameObject::Create("Application");
    managers->AddComponent("Orvo.UpdateManager");
    managers->AddComponent("Orvo.Log");
    if (g_Gallery) engine::BuildWidgetGallery();
}

}  // namespace

int main(int argc, char** argv) {
    long quitAfterFrames = -1;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            PrintHelp();
            return 0;
        }
        if (arg == "--version") {
            std::printf("solwend %s\n", engine::Application::GetVersion().c_str());
            return 0;
        }
        if (arg == "-quit-after-frames") {
            char* end = nullptr;
            long frames = i + 1 < argc ? std::strtol(argv[i + 1], &end, 10) : -1;
            if (i + 1 >= argc || end == argv[i + 1] || *end != '\0' || frames < 0) {
                std::fprintf(stderr, "solwend: -quit-after-frames needs a number of frames\n");
                return 2;
            }
            quitAfterFrames = frames;
            ++i;
        }
        if (arg == "--widget-gallery") g_Gallery = true;
        if (arg == "--screenshot") {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "solwend: --screenshot needs a file name\n");
                return 2;
            }
            return engine::RunScreenshot(argv[i + 1]);
        }
        // Other switches belong to later stages of the start-up, which read the command line themselves.
    }

    Orvo::ThreadManager::Initialize();
    engine::Engine::Initialize();
    Orvo::RegisterFoundationTypes();
    Orvo::Log::AndroidLogFilePath();  // rotates the previous run's file and starts the new one

    std::signal(SIGINT, OnQuitSignal);
    std::signal(SIGTERM, OnQuitSignal);
    long frames = 0;
    engine::Engine::AddHook(engine::LoopPhase::Poll, [&] {
        if (g_QuitSignal != 0 || (quitAfterFrames >= 0 && frames >= quitAfterFrames)) engine::Application::Quit(0);
        ++frames;
    });

    engine::StartPresentation("Solwend");
    engine::SceneManager::RegisterScene("Boot", BuildBootScene);
    engine::SceneManager::LoadScene("Boot");
    int exitCode = engine::Engine::Run();
    engine::Engine::Shutdown();
    engine::StopPresentation();
    return exitCode;
}
