// One frame of a page of about 200 widgets, offscreen at 1280x720: input, layout, drawing and rendering.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/WidgetGallery.h"

namespace {

void BM_GalleryFrame(benchmark::State& state)
{
    engine::HeadlessDriver driver;
    engine::Input::Reset();
    if (!engine::Display::OpenOffscreen(1280, 720)) {
        state.SkipWithError("no offscreen display");
        return;
    }
    engine::InputSystem::Install();
    engine::UiSystem::Install();
    engine::Display::Install();
    engine::BuildWidgetGallery(static_cast<int>(state.range(0)));
    driver.Step(3);
    std::vector<engine::UiDrawItem> items;
    engine::UiSystem::CollectGraphics(items);
    float x = 0.f;
    for (auto _ : state) {
        // The pointer moves every frame, so raycasts and hover states are part of the cost.
        x = x > 1200.f ? 0.f : x + 7.f;
        engine::Input::SimulateMouseMove({x, 400.f});
        driver.Step();
    }
    state.counters["graphics"] = static_cast<double>(items.size());
    state.counters["commands"] = static_cast<double>(engine::Display::LastDrawList().Size());
    engine::TweenManager::KillAll();
    engine::Display::Close();
}
BENCHMARK(BM_GalleryFrame)->Arg(0)->Arg(20)->Unit(benchmark::kMillisecond);

// The engine's share: input, events, layout and the command list, with no rasterising.
void BM_GalleryInterfaceOnly(benchmark::State& state)
{
    engine::HeadlessDriver driver;
    engine::Input::Reset();
    engine::Screen::SetSize(1280, 720);
    engine::InputSystem::Install();
    engine::UiSystem::Install();
    engine::BuildWidgetGallery(0);
    driver.Step(3);
    engine::DrawList list;
    float x = 0.f;
    for (auto _ : state) {
        x = x > 1200.f ? 0.f : x + 7.f;
        engine::Input::SimulateMouseMove({x, 400.f});
        driver.Step();
        list.Clear();
        engine::UiSystem::BuildDrawList(list);
        benchmark::DoNotOptimize(list.Size());
    }
    engine::TweenManager::KillAll();
}
BENCHMARK(BM_GalleryInterfaceOnly)->Unit(benchmark::kMillisecond);

// The software rasteriser's share: the same commands drawn into the 1280x720 surface.
void BM_GalleryRasterOnly(benchmark::State& state)
{
    engine::HeadlessDriver driver;
    engine::Input::Reset();
    if (!engine::Display::OpenOffscreen(1280, 720)) {
        state.SkipWithError("no offscreen display");
        return;
    }
    engine::InputSystem::Install();
    engine::UiSystem::Install();
    engine::Display::Install();
    engine::BuildWidgetGallery(0);
    driver.Step(3);
    engine::DrawList list = engine::Display::LastDrawList();
    for (auto _ : state) {
        engine::Display::GetRenderer()->Clear(engine::Color::Black());
        engine::Display::GetRenderer()->Execute(list);
    }
    engine::TweenManager::KillAll();
    engine::Display::Close();
}
BENCHMARK(BM_GalleryRasterOnly)->Unit(benchmark::kMillisecond);

}  // namespace
