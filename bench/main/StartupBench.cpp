// From the boot scene to an interactive main menu: the launcher, the modules (the rule data loads here), the
// splash and the background's opening, in computing time (the frames step a fake clock, so the splash and
// opening durations themselves do not count).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/audio/AudioController.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiSystem.h"
#include "foundation/FoundationTypes.h"
#include "foundation/ThreadManager.h"
#include "main/Startup.h"
#include "ui/common/UIManager.h"

namespace {

void BM_StartToInteractiveMainMenu(benchmark::State& state)
{
    const auto dataDir = std::filesystem::temp_directory_path() / "solwend-bench-startup";
    ::setenv("SOLWEND_DATA_DIR", dataDir.c_str(), 1);
    Orvo::ThreadManager::Initialize();
    Orvo::RegisterFoundationTypes();
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        engine::Input::Reset();
        state.ResumeTiming();
        {
            engine::HeadlessDriver driver;
            engine::InputSystem::Install();
            engine::UiSystem::Install();
            engine::AudioController::Initialize(std::make_unique<engine::NullAudioDevice>());
            AppStartup::RegisterAll();
            engine::SceneManager::RegisterScene("Boot", AppStartup::BuildBootScene);
            engine::SceneManager::LoadScene("Boot");
            bool ready = false;
            for (int frame = 0; frame < 900 && !ready; ++frame) {
                driver.Step();
                UI::UIManager* pages = UI::UIManager::Instance();
                ready = pages && pages->IsPageVisible(EPage::MainMenuPage);
            }
            if (!ready) state.SkipWithError("the main menu never showed");
            state.PauseTiming();
            engine::TweenManager::KillAll();
        }
        engine::AudioController::Shutdown();
        state.ResumeTiming();
    }
    std::filesystem::remove_all(dataDir);
}
BENCHMARK(BM_StartToInteractiveMainMenu)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
