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
#include "main/PageScreenshot.h"
#include "main/ProgramChecks.h"
#include "main/Startup.h"

namespace {

volatile std::sig_atomic_t g_QuitSignal = 0;
bool g_Gallery = false;

extern "C" void OnQuitSignal(int signal) { g_QuitSignal = signal; }

// The first scene: the launcher that brings the application up, or the widget gallery.
void BuildBootScene(engine::Scene scene) {
    if (!g_Gallery) {
        AppStartup::BuildBootScene(scene);
        return;
    }
    engine::GameObject* managers = engine::GameObject::Create("Application");
    managers->AddComponent("Orvo.UpdateManager");
    managers->AddComponent("Orvo.Log");
    engine::BuildWidgetGallery();
}

// "1920x1080" into its two numbers; an empty text when it is that form.
std::string ParseSize(const std::string& text, int& width, int& height) {
    char tail = 0;
    if (std::sscanf(text.c_str(), "%dx%d%c", &width, &height, &tail) != 2 || width < 64 || height < 64 || width > 7680 ||
        height > 4320)
        return "needs WIDTHxHEIGHT, from 64x64 to 7680x4320";
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    long quitAfterFrames = -1;
    std::string screenshot;
    std::string pageName, pagePath;
    bool listPages = false;
    int width = 1280, height = 720;
    Orvo::ArgumentParser args("solwend", "[options]");
    args.Version(engine::Application::GetVersion())
        .Option("--quit-after-frames|-quit-after-frames", {"N"}, "quit after N frames (for tests and tools)",
                [&](const auto& values) { return program::FrameCount(values[0], quitAfterFrames); })
        .Flag("--widget-gallery", g_Gallery, "show the page of every widget kind")
        .Option("--screenshot", {"FILE.png"}, "render the widget gallery offscreen to FILE.png, then after a scripted "
                "click, drag, scroll and typing to FILE-after.png, and exit",
                [&](const auto& values) { return program::ScreenshotPathProblem(screenshot = values[0]); })
        .Flag("--list-pages", listPages, "print the name of every page and pop-up, and exit")
        .Option("--screenshot-page", {"NAME", "FILE.png"}, "render one page or pop-up offscreen to FILE.png, and exit",
                [&](const auto& values) {
                    pageName = values[0];
                    return program::ScreenshotPathProblem(pagePath = values[1]);
                })
        .Option("--resume-log", {"FILE.log", "EVENTS"},
                "once the main menu shows, make a local save of the simulator's event log FILE.log (with its .json "
                "record beside it), keeping its first EVENTS events (0: all), and resume it",
                [&](const auto& values) {
                    long events = 0;
                    if (auto problem = program::FrameCount(values[1], events); !problem.empty()) return problem;
                    AppStartup::ResumeSimulatorLogAtStart(values[0], static_cast<int>(events));
                    return std::string();
                })
        .Option("--size", {"WxH"}, "the size of --screenshot-page's picture (1280x720 unless given)",
                [&](const auto& values) { return ParseSize(values[0], width, height); });
    program::DeclareDeveloperSwitches(args);
    args.Notes(program::DataFolderNote());
    if (auto exitCode = args.Parse(argc, argv)) return *exitCode;
    if (!screenshot.empty()) return program::RunScreenshot(screenshot);
    if (listPages) {
        AppStartup::ListPages();
        return 0;
    }
    if (!pageName.empty()) {
        Orvo::RegisterFoundationTypes();
        return program::ReportPicture(AppStartup::ScreenshotPage(pageName, pagePath, width, height), pagePath);
    }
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
    AppStartup::RegisterAll();
    engine::SceneManager::RegisterScene("Boot", BuildBootScene);
    engine::SceneManager::LoadScene("Boot");
    int exitCode = engine::Engine::Run();
    engine::Engine::Shutdown();
    engine::StopPresentation();
    return exitCode;
}
