// Frames of a page of about 5,000 graphics (a header, a tray of labels and a scroll view of 500 rows), offscreen
// at 1280x720 on one core: nothing changed, one header label changed, one label inside a row changed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"

namespace {

using namespace engine;
using namespace engine::UiFactory;

// Labels that the benchmarks rename between frames; BuildBusyPage fills them in, and both stay
// null if the display could not be opened.
struct BusyPage {
    Text* counter = nullptr;
    Text* rowLabel = nullptr;
};

LayoutElement* Sized(Component* c, float w, float h)
{
    auto* e = c->GetGameObject()->AddComponent<LayoutElement>();
    e->preferredWidth = w;
    e->preferredHeight = h;
    return e;
}

// Each row adds ten graphics: its panel, an icon, a name, four numbers and three marks. At 500
// rows that is 5000, beside which the header and the tray's 20 labels weigh little.
BusyPage BuildBusyPage(int rows)
{
    BusyPage page;
    CreateEventSystem();
    Canvas* canvas = CreateCanvas("Busy Canvas");
    Transform* root = canvas->GetTransform();
    CreatePanel(root, "Background", Color::FromBytes(28, 32, 44), 0.f)->GetRectTransform()->Stretch();
    Image* header = CreatePanel(root, "Header", Color::FromBytes(40, 46, 60), 0.f);
    Place(header->GetRectTransform(), 0.f, 0.f, 1280.f, 56.f);
    page.counter = CreateText(header->GetTransform(), "Frame 0", 20, GetTheme().text, TextAnchor::MiddleLeft);
    Place(page.counter->GetRectTransform(), 20.f, 8.f, 300.f, 40.f);
    Image* tray = CreatePanel(root, "Tray", Color::FromBytes(40, 46, 60), 8.f);
    Place(tray->GetRectTransform(), 20.f, 76.f, 280.f, 624.f);
    auto* trayLayout = tray->GetGameObject()->AddComponent<VerticalLayoutGroup>();
    trayLayout->padding = {12, 12, 12, 12};
    trayLayout->spacing = 4.f;
    trayLayout->childForceExpandHeight = false;
    for (int i = 0; i < 20; ++i)
        Sized(CreateText(tray->GetTransform(), "Tray line " + std::to_string(i), 15), -1.f, 24.f);

    RectTransform* content = nullptr;
    ScrollRect* scroll = CreateScrollView(root, &content);
    // The tray ends at x = 300 and the list spans 320 to 1260; both end at y = 700, which leaves a
    // margin of 20 on the 1280x720 screen.
    Place(dynamic_cast<RectTransform*>(scroll->GetTransform()), 320.f, 76.f, 940.f, 624.f);
    for (int r = 0; r < rows; ++r) {
        Image* row = CreatePanel(content, "Row " + std::to_string(r), Color::FromBytes(52, 58, 76), 4.f);
        Sized(row, -1.f, 40.f);
        auto* h = row->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
        h->padding = {8, 8, 4, 4};
        h->spacing = 8.f;
        h->childForceExpandWidth = false;
        Transform* t = row->GetTransform();
        Sized(CreatePanel(t, "Icon", Color::FromBytes(86, 156, 255), 16.f), 32.f, 32.f);
        Text* name = CreateText(t, "Row " + std::to_string(r) + " name", 15, GetTheme().text, TextAnchor::MiddleLeft);
        Sized(name, 220.f, 32.f);
        // The label to rename is in the fourth row, so a page of fewer than four rows leaves
        // rowLabel null.
        if (r == 3) page.rowLabel = name;
        for (int k = 0; k < 4; ++k)
            Sized(CreateText(t, std::to_string(r * 7 + k), 13, GetTheme().muted, TextAnchor::MiddleCenter), 60.f, 32.f);
        for (int k = 0; k < 3; ++k) Sized(CreatePanel(t, "Mark", Color::FromBytes(120, 200, 140), 6.f), 24.f, 24.f);
    }
    return page;
}

// Sets up the engine, an offscreen display and the page for one benchmark, and closes them when it
// ends. A caller must test ok before it touches the page or steps the driver.
struct Fixture {
    HeadlessDriver driver;
    BusyPage page;
    bool ok = false;
    Fixture()
    {
        Input::Reset();
        if (!Display::OpenOffscreen(1280, 720)) return;
        InputSystem::Install();
        UiSystem::Install();
        Display::Install();
        page = BuildBusyPage(500);
        // These frames run before timing, so the page's first layout and drawing stay out of the
        // results.
        driver.Step(3);
        ok = true;
    }
    ~Fixture()
    {
        TweenManager::KillAll();
        Display::Close();
    }
    // Commands and repainted pixels describe the last frame only, so this is called after the
    // timed loop.
    void Report(benchmark::State& state)
    {
        std::vector<UiDrawItem> items;
        UiSystem::CollectGraphics(items);
        state.counters["commands"] = static_cast<double>(Display::LastDrawList().Size());
        state.counters["repaintedPixels"] = static_cast<double>(Display::LastRepaintedPixels());
        // Frames skipped whole: nothing the page draws changed.
        state.counters["stillFrames"] = static_cast<double>(Display::StillFrames());
    }
};

int CountGraphics()
{
    std::vector<Graphic*> all;
    FindObjectsOfType(all);
    return static_cast<int>(all.size());
}

void BM_BusyPageUnchanged(benchmark::State& state)
{
    Fixture f;
    if (!f.ok) return state.SkipWithError("no offscreen display");
    for (auto _ : state) f.driver.Step();
    f.Report(state);
    state.counters["graphics"] = CountGraphics();
}
BENCHMARK(BM_BusyPageUnchanged)->Unit(benchmark::kMillisecond);

void BM_BusyPageHeaderLabel(benchmark::State& state)
{
    Fixture f;
    if (!f.ok) return state.SkipWithError("no offscreen display");
    int n = 0;
    for (auto _ : state) {
        // The growing number makes each text differ from the one before, starting from the "Frame
        // 0" the page was built with, so no iteration is an unchanged frame.
        f.page.counter->SetText("Frame " + std::to_string(++n));
        f.driver.Step();
    }
    f.Report(state);
}
BENCHMARK(BM_BusyPageHeaderLabel)->Unit(benchmark::kMillisecond);

// A label inside the scrolled list: its row and the list's layout run again.
void BM_BusyPageRowLabel(benchmark::State& state)
{
    Fixture f;
    if (!f.ok) return state.SkipWithError("no offscreen display");
    int n = 0;
    for (auto _ : state) {
        f.page.rowLabel->SetText("Row 3 renamed " + std::to_string(++n));
        f.driver.Step();
    }
    f.Report(state);
}
BENCHMARK(BM_BusyPageRowLabel)->Unit(benchmark::kMillisecond);

// The same page drawn whole every frame, as a window does.
void BM_BusyPageFullRedraw(benchmark::State& state)
{
    Fixture f;
    if (!f.ok) return state.SkipWithError("no offscreen display");
    int n = 0;
    for (auto _ : state) {
        f.page.counter->SetText("Frame " + std::to_string(++n));
        // The label changes just as in BM_BusyPageHeaderLabel, so the gap between the two results
        // is what redrawing the whole page adds.
        Display::Invalidate();
        f.driver.Step();
    }
    f.Report(state);
}
BENCHMARK(BM_BusyPageFullRedraw)->Unit(benchmark::kMillisecond);

// What a repaint of part of the page costs against drawing it whole, for the share of the screen past which frames
// are drawn whole (FrameDamage::WholeShare): the frame's commands are drawn again into a centred rectangle of each
// share of the screen, and whole, by the thread's own time (the median of 15 of each, in ms).
void BM_BusyPageRepaintShare(benchmark::State& state)
{
    Fixture f;
    if (!f.ok) return state.SkipWithError("no offscreen display");
    Renderer& r = *Display::GetRenderer();
    // The loop below never steps the driver, so this list stays that of the last set-up frame and
    // every share is measured on the same commands.
    const DrawList& list = Display::LastDrawList();
    const Color bg = Display::BackgroundColor();
    const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    auto threadMs = [] {
        timespec t{};
        // Thread time leaves out periods when the thread is not running, which wall time would
        // include. Seconds and nanoseconds both become milliseconds: 1 s and 500000000 ns give
        // 1500.
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
    };
    // Takes a copy, so sorting leaves the caller's samples in order. Of 15 samples it returns the
    // eighth, which a few slow runs do not move; the list must not be empty.
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    for (auto _ : state) {
        std::vector<double> whole;
        for (int i = 0; i < 15; ++i) {
            const double begin = threadMs();
            // Clearing is timed with the drawing because Repaint is given the background colour as
            // well; without it the two figures would not cover the same work.
            r.Clear(bg);
            r.Execute(list);
            whole.push_back(threadMs() - begin);
        }
        state.counters["whole_ms"] = median(whole);
        for (int share = 10; share <= 90; share += 10) {
            // The share is one of area, so each side shrinks by its square root. For 40 the factor
            // is about 0.632, which gives a rectangle of about 810 by 455 at (235, 132), 40% of
            // the 1280x720 pixels.
            const float side = std::sqrt(static_cast<float>(share) / 100.f);
            const Rect damage{w * (1.f - side) / 2.f, h * (1.f - side) / 2.f, w * side, h * side};
            std::vector<double> part;
            for (int i = 0; i < 15; ++i) {
                const double begin = threadMs();
                r.Repaint(list, damage, bg);
                part.push_back(threadMs() - begin);
            }
            state.counters["share" + std::to_string(share) + "_ms"] = median(part);
        }
    }
}
// One iteration is enough, since its body already makes 150 timed draws, 15 whole and 15 for each
// of nine shares. The results are in the counters; the benchmark's own time is just the sum of the
// work.
BENCHMARK(BM_BusyPageRepaintShare)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
