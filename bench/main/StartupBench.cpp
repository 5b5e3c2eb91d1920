// From launch to the first picture and to an interactive main menu, as a player starts the program for the first
// time: each run is a process of its own (forked before anything of the program has run, so no cache of an earlier
// run helps it), with a fresh data folder, through the program's own start and frame loop (paced to its frame
// rate) drawing into SDL's offscreen window at 1280x720. The splash is ended as soon as it shows, as a player who
// skips it at once; the first run's tutorial offer over the menu counts as the interactive menu.
//   first_picture_ms / first_picture_cpu_ms: to the end of the first frame drawn with the splash on the screen
//   menu_ms / menu_cpu_ms: to the end of the first frame in which the main menu (or the offer over it) is shown
//   whole and takes input
// by the wall clock from the process's start and by the processor time of the process (all its threads). The
// benchmark's own time is menu_ms.
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/render/Display.h"
#include "extras/tutorial/TutorialPages.h"
#include "foundation/CommandLine.h"
#include "main/ProgramChecks.h"
#include "main/ProgramModes.h"
#include "ui/common/UIManager.h"
#include "ui/frontend/SplashPage.h"

namespace {

struct StartFigures {
    double FirstPicture = 0, FirstPictureCpu = 0, Menu = 0, MenuCpu = 0;
    bool Reached = false;
};

double ProcessCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// The top page is shown whole (its opening over) and takes input: the main menu, or the first run's tutorial
// offer over it.
bool MenuIsInteractive(UI::UIManager& pages)
{
    const auto& stack = pages.GetStack();
    if (stack.empty()) return false;
    const EPage top = stack.back();
    const bool menu =
        top == EPage::MainMenuPage || (top == EPage::GenericPopup && UI::FirstTimeUserExperience::IsAskingTuto &&
                                       pages.IsPageInStack(EPage::MainMenuPage));
    const Orvo::UIPageBase* page = pages.GetPage(top);
    return menu && page && page->GetPageState() == Orvo::UIPageBase::PageState::VISIBLE;
}

// The child's whole life: the program's start, measured from its first instruction here.
[[noreturn]] void RunStartInChild(int out, const std::filesystem::path& dataDir)
{
    using clock = std::chrono::steady_clock;
    const auto launched = clock::now();
    const double cpuAtLaunch = ProcessCpuSeconds();
    StartFigures figures;
    auto since = [&] { return std::chrono::duration<double>(clock::now() - launched).count(); };
    ::setenv("SOLWEND_DATA_DIR", dataDir.c_str(), 1);
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    bool pictured = false;
    engine::Engine::AddHook(engine::LoopPhase::EndOfFrame, [&] {
        UI::UIManager* pages = UI::UIManager::Instance();
        if (!pages) return;
        if (!pictured && engine::Display::IsOpen() && pages->IsPageVisible(EPage::SplashPage)) {
            pictured = true;
            figures.FirstPicture = since();
            figures.FirstPictureCpu = ProcessCpuSeconds() - cpuAtLaunch;
        }
        if (auto* splash = dynamic_cast<UI::SplashPage*>(pages->GetPage(EPage::SplashPage));
            splash && pages->IsPageVisible(EPage::SplashPage))
            splash->CompleteIntro();
        if (MenuIsInteractive(*pages)) {
            figures.Menu = since();
            figures.MenuCpu = ProcessCpuSeconds() - cpuAtLaunch;
            figures.Reached = pictured;
            engine::Application::Quit(0);
        } else if (since() > 60.0) {
            engine::Application::Quit(1);
        }
    });
    static char name[] = "solwend";
    static char* argv[] = {name, nullptr};
    Orvo::CommandLine::SetArguments(1, argv);
    program::Options options;
    if (program::CheckDataFolder()) program::RunProgram(options);
    const ssize_t written = ::write(out, &figures, sizeof figures);
    std::_Exit(written == static_cast<ssize_t>(sizeof figures) ? 0 : 1);
}

void BM_StartToInteractiveMainMenu(benchmark::State& state)
{
    const auto dataDir = std::filesystem::temp_directory_path() / ("solwend-bench-startup-" + std::to_string(getpid()));
    StartFigures sum;
    for (auto _ : state) {
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        int channel[2];
        if (::pipe(channel) != 0) {
            state.SkipWithError("no pipe");
            break;
        }
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(channel[0]);
            RunStartInChild(channel[1], dataDir);
        }
        ::close(channel[1]);
        StartFigures figures;
        const bool read = child > 0 && ::read(channel[0], &figures, sizeof figures) == sizeof figures;
        ::close(channel[0]);
        int status = 0;
        if (child > 0) ::waitpid(child, &status, 0);
        if (!read || !figures.Reached) {
            state.SkipWithError("the start never reached an interactive main menu");
            break;
        }
        state.SetIterationTime(figures.Menu);
        sum.FirstPicture += figures.FirstPicture;
        sum.FirstPictureCpu += figures.FirstPictureCpu;
        sum.Menu += figures.Menu;
        sum.MenuCpu += figures.MenuCpu;
    }
    std::filesystem::remove_all(dataDir);
    const double runs = state.iterations() > 0 ? static_cast<double>(state.iterations()) : 1.0;
    state.counters["first_picture_ms"] = 1000.0 * sum.FirstPicture / runs;
    state.counters["first_picture_cpu_ms"] = 1000.0 * sum.FirstPictureCpu / runs;
    state.counters["menu_ms"] = 1000.0 * sum.Menu / runs;
    state.counters["menu_cpu_ms"] = 1000.0 * sum.MenuCpu / runs;
}
BENCHMARK(BM_StartToInteractiveMainMenu)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace
