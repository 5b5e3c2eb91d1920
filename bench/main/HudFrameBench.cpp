// In-game frame times with the HUD: a new 5-seat local game (one human, four AIs) drawn offscreen at
// 1280x720 with the game log open, from the human's first action request on: the human ends the turn and the
// AI seats play theirs for at most a minute of play, with every animation played. Each frame (the engine's
// whole step: flow, HUD, board and drawing) is timed; the figures are the median, the 99th percentile and the
// slowest frame, in ms, over every frame, then apart over the frames in which an AI seat was asked for an action
// or sent one (its decision runs inside such a frame) and over the others (the HUD's own frames). The cpu_ figures
// time the same frames by the thread's own processor time, which a loaded machine's other work does not inflate;
// cpu_still_ counts the HUD's frames that repainted nothing (nothing on the screen changed), and cpu_skipped_ those of
// them that were skipped whole (nothing the interface draws had changed: no list was built), lists_patched the frames
// whose list was the last one with a few graphics drawn anew in place; shapes_rasterised and
// fonts_opened count the pictures and fonts made in the timed frames (a cache that lets go of what it needs again).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioController.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/render/Startup.h"
#include "engine/render/UiDriver.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiSystem.h"
#include "flow/GameFlow.h"
#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "flow/QV_Player.h"
#include "flow/RequestInputState.h"
#include "model/GameActionEvent.h"
#include "foundation/FoundationTypes.h"
#include "foundation/ThreadManager.h"
#include "main/LocalGameLauncher.h"
#include "main/Startup.h"
#include "saves/SaveManager.h"
#include "ui/common/GenericPopup.h"
#include "ui/common/HumanAgentPages.h"
#include "ui/common/PresenterBridge.h"
#include "ui/common/UIManager.h"
#include "ui/hud/HUDPage.h"

namespace {

QV_Game* Game() { return GameManager::Instance() ? GameManager::Instance()->Game() : nullptr; }

// The human seat is asked for an action and the flow waits on it.
bool HumanAsked()
{
    QV_Game* game = Game();
    UI::HUDPage* hud = UI::HUDPage::Current();
    QV_Player* me = game ? game->GameInfo->GetPlayerWithLocalId(1) : nullptr;
    UI::HUD_PlayerTab* tab = hud && hud->PlayerTabs() ? hud->PlayerTabs()->GetHudPlayer(1) : nullptr;
    return tab && me && tab->EndTurnPanel()->IsEnabled() && hud->HasFunctionalitiesEnabled() &&
           game->GetCurrentPlayerLocalId() == 1 && me->NbActionsLeft() > 0 && !game->GetGameFlow()->IsPaused;
}

double ThreadMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double Percentile(std::vector<double> sorted, double p)
{
    if (sorted.empty()) return 0.0;
    const auto index = static_cast<std::size_t>(p * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[std::min(index, sorted.size() - 1)];
}

// Starts a 5-seat local game drawn offscreen at the size and waits for the human's first action request.
struct HudGame {
    std::filesystem::path dataDir;
    std::unique_ptr<engine::HeadlessDriver> driver;
    std::unique_ptr<engine::UiDriver> ui;
    std::string error;

    bool Start(int width, int height)
    {
        dataDir = std::filesystem::temp_directory_path() / "solwend-bench-hud";
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        ::setenv("SOLWEND_DATA_DIR", dataDir.c_str(), 1);
        Fennick::SaveModule::SaveManager::ForgetHeldFiles();
        engine::Input::Reset();
        Orvo::ThreadManager::Initialize();
        driver = std::make_unique<engine::HeadlessDriver>();
        if (!engine::StartOffscreenPresentation(width, height)) {
            error = "no offscreen presentation";
            return false;
        }
        engine::AudioController::Initialize(std::make_unique<engine::NullAudioDevice>());
        Orvo::RegisterFoundationTypes();
        UI::GenericPopup::ClearQueue();
        AppStartup::RegisterAll();
        engine::SceneManager::RegisterScene("Boot", AppStartup::BuildBootScene);
        engine::SceneManager::LoadScene("Boot");
        ui = std::make_unique<engine::UiDriver>([this] { driver->Step(); });
        // The set-up choices (corporation, research) are made by the human seat's AI: the figures are the HUD's.
        UI::PresenterBridge::RegisterView<UI::IHumanAgentCardPages>(nullptr);
        const bool started = ui->WaitUntil(
                                 [] {
                                     UI::UIManager* pages = UI::UIManager::Instance();
                                     return pages && pages->IsPageInStack(EPage::MainMenuPage);
                                 },
                                 900) &&
                             AppStartup::CreateNewLocalGame(5, 9, error) && AppStartup::ResumeLatestLocalGame() &&
                             ui->WaitUntil(HumanAsked, 20000);
        if (!started) error = "the game never reached the human's turn " + error;
        return started;
    }

    // The human ends the turn and the log window is opened over the tabs.
    void EndTurnWithLogOpen()
    {
        ui->Click("Tab_Player_1/EndTurnButton");
        ui->Wait(3);
        if (UI::UIManager::Instance()->IsPageInStack(EPage::GenericPopup)) ui->Click("YesButton");
        if (!UI::UIManager::Instance()->IsPageInStack(EPage::PlayerLoggerMenu))
            ui->Click("HUDPage/GameOptionsButtons/LogButton");
    }

    ~HudGame()
    {
        if (QV_Game* game = Game(); game && game->GetGameFlow()) game->GetGameFlow()->Stop();
        ui.reset();
        UI::PresenterBridge::Uninstall();
        engine::TweenManager::KillAll();
        engine::Display::Close();
        driver.reset();
        engine::AudioController::Shutdown();
        engine::Input::Reset();
        Fennick::SaveModule::SaveManager::ForgetHeldFiles();
        std::filesystem::remove_all(dataDir);
    }
};

void Report(benchmark::State& state, std::vector<double>& list, const std::string& prefix)
{
    std::sort(list.begin(), list.end());
    state.counters[prefix + "frames"] = static_cast<double>(list.size());
    state.counters[prefix + "p50_ms"] = Percentile(list, 0.50);
    state.counters[prefix + "p99_ms"] = Percentile(list, 0.99);
    state.counters[prefix + "max_ms"] = list.empty() ? 0.0 : list.back();
    // Frames over the HUD's budget of 4 ms.
    state.counters[prefix + "over_4ms"] =
        static_cast<double>(list.end() - std::upper_bound(list.begin(), list.end(), 4.0));
}

void BM_HudFrameFiveSeats(benchmark::State& state)
{
    HudGame hud;
    const bool started = hud.Start(1280, 720);
    auto& driver = hud.driver;
    std::vector<double> frames, decisionFrames, hudFrames, cpuFrames, cpuHudFrames, cpuStillFrames, cpuSkippedFrames;
    if (!started) {
        state.SkipWithError(hud.error.c_str());
    } else {
        for (auto _ : state) {
            // The human ends the turn; then the next minute of play (3600 frames) or the frames until the human
            // is asked again, whichever is shorter, are timed.
            frames.clear();
            decisionFrames.clear();
            hudFrames.clear();
            cpuFrames.clear();
            cpuHudFrames.clear();
            cpuStillFrames.clear();
            cpuSkippedFrames.clear();
            hud.EndTurnWithLogOpen();
            // Shapes rasterised and fonts opened in the timed frames: pictures a cache let go and made again.
            const long shapesBefore =
                engine::Display::GetRenderer() ? engine::Display::GetRenderer()->RasterisedMeshCount() : 0;
            const long fontsBefore = engine::FontLibrary::OpenedCount();
            const long patchedBefore = engine::UiSystem::PatchedLists();
            // An AI seat asked for an action chooses it in the frame it is asked, or sends one.
            bool decided = false;
            auto isAI = [](int player) {
                QV_Game* game = Game();
                QV_Player* seat = game ? game->GameInfo->GetPlayerWithLocalId(player) : nullptr;
                return seat && seat->IsAI();
            };
            FlowEvents& events = Game()->GameFlowEvents();
            const auto asked = events.InputRequested<GameActionEvent>().Subscribe([&](const InputRequestedArgs& args) {
                if (isAI(args.PlayerID)) decided = true;
            });
            const auto token =
                events.PlayerInputSent<GameActionEvent>().Subscribe([&](const std::shared_ptr<GameActionEvent>& event) {
                    if (event && isAI(event->PlayerLocalID)) decided = true;
                });
            for (int frame = 0; frame < 3600 && !HumanAsked(); ++frame) {
                decided = false;
                const double cpuBegin = ThreadMs();
                const auto begin = std::chrono::steady_clock::now();
                driver->Step();
                const double ms =
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
                const double cpu = ThreadMs() - cpuBegin;
                frames.push_back(ms);
                (decided ? decisionFrames : hudFrames).push_back(ms);
                cpuFrames.push_back(cpu);
                if (!decided) cpuHudFrames.push_back(cpu);
                // Frames that repainted nothing: nothing on the screen changed.
                if (!decided && engine::Display::LastRepaintedPixels() == 0) cpuStillFrames.push_back(cpu);
                if (!decided && engine::Display::LastFrameWasStill()) cpuSkippedFrames.push_back(cpu);
            }
            events.PlayerInputSent<GameActionEvent>().Unsubscribe(token);
            events.InputRequested<GameActionEvent>().Unsubscribe(asked);
            if (const engine::Renderer* renderer = engine::Display::GetRenderer()) {
                state.counters["shapes_rasterised"] =
                    static_cast<double>(renderer->RasterisedMeshCount() - shapesBefore);
                state.counters["fonts_opened"] = static_cast<double>(engine::FontLibrary::OpenedCount() - fontsBefore);
            }
            state.counters["lists_patched"] = static_cast<double>(engine::UiSystem::PatchedLists() - patchedBefore);
        }
    }
    Report(state, frames, "");
    Report(state, hudFrames, "hud_");
    Report(state, decisionFrames, "ai_");
    Report(state, cpuFrames, "cpu_");
    Report(state, cpuHudFrames, "cpu_hud_");
    Report(state, cpuStillFrames, "cpu_still_");
    Report(state, cpuSkippedFrames, "cpu_skipped_");
}
BENCHMARK(BM_HudFrameFiveSeats)->Unit(benchmark::kMillisecond)->Iterations(1);

// A whole redraw of the HUD of the same game at 1920x1080 with the log open: each frame is stepped, then the
// whole screen is drawn again from the frame's commands; only that drawing is timed, by the thread's own time.
void BM_WholeRedrawFullHd(benchmark::State& state)
{
    HudGame hud;
    if (!hud.Start(1920, 1080)) {
        state.SkipWithError(hud.error.c_str());
        return;
    }
    hud.EndTurnWithLogOpen();
    std::vector<double> cpuFrames;
    for (auto _ : state) {
        for (int frame = 0; frame < 240 && !HumanAsked(); ++frame) {
            hud.driver->Step();
            engine::Display::Invalidate();
            const double begin = ThreadMs();
            engine::Display::RenderFrame();
            cpuFrames.push_back(ThreadMs() - begin);
        }
    }
    Report(state, cpuFrames, "cpu_");
}
BENCHMARK(BM_WholeRedrawFullHd)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
