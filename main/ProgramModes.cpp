// The solwend program's modes: each one-shot render, and the running program with its frame loop.
#include "main/ProgramModes.h"

#include <csignal>
#include <cstdlib>
#include <cstdio>
#include <string>

#include "engine/audio/AudioController.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Display.h"
#include "engine/render/Startup.h"
#include "engine/render/UiScript.h"
#include "engine/ui/WidgetGallery.h"
#include "extras/debug/DebugRunOptions.h"
#include "foundation/CommandLine.h"
#include "foundation/FoundationTypes.h"
#include "foundation/Log.h"
#include "foundation/LogEcho.h"
#include "foundation/ThreadManager.h"
#include "main/CardSheets.h"
#include "main/OnlineSide.h"
#include "main/PageScreenshot.h"
#include "main/ProgramChecks.h"
#include "main/Startup.h"
#include "online/services/WebRequest.h"
#include "ui/frontend/MainMenuPage.h"

namespace program {
namespace {

volatile std::sig_atomic_t g_QuitSignal = 0;
bool g_Gallery = false;
double g_ScriptClock = 0.0;
double g_ScriptStep = 1.0 / 60.0;

extern "C" void OnQuitSignal(int signal) { g_QuitSignal = signal; }

// Scripts run on a fixed step of a sixtieth of a second (the autoplay on a longer one), as fast as the machine goes.
void ScriptFrame()
{
    g_ScriptClock += g_ScriptStep;
    engine::Engine::RunFrame();
}

// The first scene: the launcher that brings the application up, or the widget gallery.
void BuildBootScene(engine::Scene scene)
{
    if (!g_Gallery) {
        AppStartup::BuildBootScene(scene);
        return;
    }
    engine::GameObject* managers = engine::GameObject::Create("Application");
    managers->AddComponent("Orvo.UpdateManager");
    managers->AddComponent("Orvo.Log");
    engine::BuildWidgetGallery();
}

int Refuse(const std::string& problem)
{
    std::fprintf(stderr, "solwend: %s\n", problem.c_str());
    return 2;
}

// What the running program was asked to be: its options that only make sense together, checked. An empty text when
// they can be run.
std::string PrepareRun(Options& options)
{
    Autoplay::TableOptions& table = options.Table;
    if (options.NewGameSeats > 0) {
        // The new game's map is the developer switch -Map, as for the autoplay's tables.
        if (std::string problem = Autoplay::ReadSharedSwitches(Orvo::CommandLine::Arguments(), table); !problem.empty())
            return problem;
        AppStartup::StartNewGameAtStart(options.NewGameSeats, options.NewGameSeed,
                                        {table.Ondrel, table.Drovia, table.Hestrel, table.Draft, table.Map});
    }
    if (options.AutoplayHumans && options.Monkey) return "--autoplay-humans and --monkey cannot be given together";
    AppStartup::SetOnlineAddress(options.OnlineAddress);
    AppStartup::SetReportHits(options.ReportHits);
    if (!options.AutoplayHumans && !table.OnlineRole.empty()) return "--online is an option of --autoplay-humans";
    if (!options.AutoplayHumans) return {};
    std::string problem = Autoplay::ReadSharedSwitches(Orvo::CommandLine::Arguments(), table);
    return problem.empty() ? Autoplay::Normalize(table) : problem;
}

// Brings the engine up for the run: the clock of a driven run, the log, the quit signals and frame count, the
// presentation (a window, offscreen, or none for the unattended runs). False when the offscreen screen failed.
bool StartEngine(const Options& options, bool driven, bool unattended)
{
    // Their standard output is their results, one line per game or save.
    if (unattended || options.AutoplayHumans || options.Monkey) Orvo::SetLogEchoToStandardOutput(false);
    Orvo::ThreadManager::Initialize();
    // The autoplay's waits on the game's timers (answer delays, callouts) take fewer frames.
    if (options.AutoplayHumans) g_ScriptStep = 1.0 / 8.0;
    if (driven || unattended) engine::Time::SetClockSource([] { return g_ScriptClock; });
    // The first-run and rating prompts are for people: a driven run's menu offers none.
    if (driven || unattended) UI::MainMenuPage::OffersStartupPopups = false;
    engine::Engine::Initialize();
    Orvo::RegisterFoundationTypes();
    Orvo::Log::AndroidLogFilePath();  // rotates the previous run's file and starts the new one

    std::signal(SIGINT, OnQuitSignal);
    std::signal(SIGTERM, OnQuitSignal);
    const long quitAfterFrames = options.QuitAfterFrames;
    engine::Engine::AddHook(engine::LoopPhase::Poll, [quitAfterFrames, frames = 0L]() mutable {
        if (g_QuitSignal != 0 || (quitAfterFrames >= 0 && frames >= quitAfterFrames)) engine::Application::Quit(0);
        ++frames;
    });

    if (unattended) {
        std::fprintf(stderr, "solwend: writing the log to %s/Player.log\n",
                     engine::Application::GetPersistentDataPath().c_str());
    } else if (!driven) {
        ReportPresentation(engine::StartPresentation("Solwend"), quitAfterFrames >= 0);
    } else if (!engine::StartOffscreenPresentation(options.Width, options.Height)) {
        return false;
    }
    return true;
}

// Runs a driven mode to its end, then one more frame for the quit to take effect.
int RunDriven(int exitCode)
{
    engine::Application::Quit(exitCode);
    ScriptFrame();
    return exitCode;
}

}  // namespace

std::optional<int> RunRenderMode(const Options& options)
{
    if (!options.Screenshot.empty()) return RunScreenshot(options.Screenshot);
    if (options.ListPages) {
        AppStartup::ListPages();
        return 0;
    }
    if (options.CardsFolder.empty() && options.IconSheetPath.empty() && options.CheckPageName.empty() &&
        options.PageName.empty())
        return std::nullopt;
    Orvo::RegisterFoundationTypes();
    if (!options.CardsFolder.empty()) return AppStartup::ScreenshotCards(options.CardsFolder);
    if (!options.IconSheetPath.empty())
        return ReportPicture(
            AppStartup::ScreenshotIcons(options.IconSheetPath, options.SizeGiven ? options.Width : 1920),
            options.IconSheetPath);
    if (!options.CheckPageName.empty())
        return AppStartup::CheckPageText(options.CheckPageName, options.Width, options.Height);
    return ReportPicture(AppStartup::ScreenshotPage(options.PageName, options.PagePath, options.Width, options.Height),
                         options.PagePath);
}

int RunProgram(Options& options)
{
    if (std::string problem = PrepareRun(options); !problem.empty()) return Refuse(problem);
    g_Gallery = options.Gallery;
    const bool driven = !options.Script.empty() || options.AutoplayHumans || options.Monkey;
    // The unattended developer runs play headless, frame after frame as fast as the machine goes.
    const bool unattended =
        Fennick::DebugModule::DebugRunOptions::Read(Orvo::CommandLine::Arguments()).WantsUnattendedRun();
    if (!StartEngine(options, driven, unattended)) return 1;
    AppStartup::RegisterAll();
    engine::SceneManager::RegisterScene("Boot", BuildBootScene);
    engine::SceneManager::LoadScene("Boot");
    int exitCode = 0;
    if (unattended) {
        do {
            ScriptFrame();
        } while (!engine::Application::IsQuitRequested());
        exitCode = engine::Application::GetExitCode();
    } else if (options.AutoplayHumans) {
        exitCode = RunDriven(Autoplay::RunHumans(options.Table, ScriptFrame));
    } else if (options.Monkey) {
        exitCode = RunDriven(Autoplay::RunMonkey(options.MonkeyOptions, ScriptFrame));
    } else if (!options.Script.empty()) {
        exitCode = RunDriven(engine::RunScriptFile(options.Script, ScriptFrame));
    } else {
        exitCode = engine::Engine::Run();
    }
    // The web requests still running give up before the exit-time clean-up of the TLS library runs under them.
    const int stillRunning = CorvaneNet::Network::WebRequest::CancelPending(3.0);
    if (stillRunning > 0)
        Orvo::Log::Warning(std::to_string(stillRunning) +
                           " web request(s) did not stop in time: the program ends without its exit-time clean-up");
    engine::Engine::Shutdown();
    // Once no object is left to play or stop a sound, the sounds and the mixer close here, not among the static
    // destructors after the program's end.
    engine::AudioController::Shutdown();
    engine::StopPresentation();
    if (stillRunning > 0) {
        std::fflush(nullptr);
        std::_Exit(exitCode);
    }
    return exitCode;
}

}  // namespace program
