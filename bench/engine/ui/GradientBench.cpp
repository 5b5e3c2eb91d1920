// Drawing 100 rounded gradient panels into a command list, as a frame that builds its list does: the panels keep
// their triangles while they stay as they were, build their colours again when tinted, and everything when moved.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphics.h"

namespace {

void BM_GradientPanelsPopulate(benchmark::State& state)
{
    engine::HeadlessDriver driver;
    std::vector<engine::Image*> panels;
    for (int i = 0; i < 100; ++i) {
        engine::GameObject* o = engine::GameObject::Create("Panel");
        o->AddComponent<engine::RectTransform>();
        engine::Image* image = o->AddComponent<engine::Image>();
        image->shape = engine::Image::Shape::RoundedRectangle;
        image->cornerRadius = 14.f;
        image->gradient = engine::Image::Gradient::Vertical;
        image->gradientColor = engine::Color{0.1f, 0.2f, 0.4f, 1.f};
        panels.push_back(image);
    }
    const int change = static_cast<int>(state.range(0));  // 0 none, 1 tint, 2 position
    engine::DrawList list;
    long frame = 0;
    for (auto _ : state) {
        list.Clear();
        ++frame;
        const float shift = change == 2 ? static_cast<float>(frame % 2) : 0.f;
        const float alpha = change == 1 ? 0.5f + 0.5f * static_cast<float>(frame % 2) : 1.f;
        for (int i = 0; i < 100; ++i) {
            engine::Rect r{static_cast<float>(i % 10) * 120.f + shift, static_cast<float>(i / 10) * 70.f, 110.f, 60.f};
            panels[static_cast<std::size_t>(i)]->Populate({&list, r, 1.f, alpha});
        }
        benchmark::DoNotOptimize(list.Commands().data());
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_GradientPanelsPopulate)->ArgName("change")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
