// The solwend program: starts the engine with its managers and runs the boot scene until asked to quit.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Display.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Startup.h"
#include "engine/ui/WidgetGallery.h"
#include "foundation/ArgumentParser.h"
#include "foundation/FoundationTypes.h"
#include "foundation/Log.h"
#include "foundation/ThreadManager.h"
#include "main/ProgramChecks.h"

namespace {

volatile std::sig_atomic_t g_QuitSignal = 0;
bool g_Gallery = false;

extern "C" void OnQuitSignal(int signal) { g_QuitSignal = signal; }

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
    std::string screenshot;
    Orvo::ArgumentParser args("solwend", "[options]");
    args.Version(engine::Application::GetVersion())
        .Option("--quit-after-frames|-quit-after-frames", {"N"}, "quit after N frames (for tests and tools)",
                [&](const auto& values) { return program::FrameCount(values[0], quitAfterFrames); })
        .Flag("--widget-gallery", g_Gallery, "show the page of every widget kind")
        .Option("--screenshot", {"FILE.png"}, "render the widget gallery offscreen to FILE.png, then after a scripted "
                "click, drag, scroll and typing to FILE-after.png, and exit",
                [&](const auto& values) { return program::ScreenshotPathProblem(screenshot = values[0]); });
    program::DeclareDeveloperSwitches(args);
    args.Notes(program::DataFolderNote());
    if (auto exitCode = args.Parse(argc, argv)) return *exitCode;
    if (!screenshot.empty()) return program::RunScreenshot(screenshot);
    if (!program::CheckDataFolder()) return 1;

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

    program::ReportPresentation(engine::StartPresentation("Solwend"), quitAfterFrames >= 0);
    engine::SceneManager::RegisterScene("Boot", BuildBootScene);
    engine::SceneManager::LoadScene("Boot");
    int exitCode = engine::Engine::Run();
    engine::Engine::Shutdown();
    engine::StopPresentation();
    return exitCode;
}
