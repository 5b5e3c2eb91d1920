// Whole AI-only games through the game flow: a 4-seat game of Hard AIs, the replay of its log, and the AI's time
// per decision.
#include <benchmark/benchmark.h>

#include <string>

#include "tools/solwend-sim/SimRunner.h"

namespace {

SimRunner& Runner()
{
    static SimRunner* runner = [] {
        SimOptions options;
        options.Players = 4;
        options.Levels = {EAILevel::Hard};
        options.Assets = SOLWEND_BENCH_ASSETS;
        options.Replay = false;
        auto* made = new SimRunner(options);
        std::string error;
        if (!made->Load(error)) std::fprintf(stderr, "bench: %s\n", error.c_str());
        return made;
    }();
    return *runner;
}

void BM_WholeGameFourHardAIs(benchmark::State& state)
{
    int seed = 1;
    int decisions = 0;
    double seconds = 0;
    for (auto _ : state) {
        std::string log;
        const SimGameResult result = Runner().PlayOnly(seed++, log);
        if (!result.Failure.empty()) {
            state.SkipWithError(result.Failure.c_str());
            return;
        }
        decisions += result.Decisions;
        seconds += result.Seconds;
    }
    state.counters["decisions"] = benchmark::Counter(decisions, benchmark::Counter::kAvgIterations);
    state.counters["ms_per_decision"] = decisions > 0 ? 1000.0 * seconds / decisions : 0.0;
}
BENCHMARK(BM_WholeGameFourHardAIs)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ReplayOfAWholeGame(benchmark::State& state)
{
    std::string log;
    const SimGameResult played = Runner().PlayOnly(7, log);
    if (!played.Failure.empty()) {
        state.SkipWithError(played.Failure.c_str());
        return;
    }
    for (auto _ : state) {
        const SimGameResult replay = Runner().ReplayLog(7, log);
        if (!replay.Failure.empty() || replay.Digest != played.Digest) {
            state.SkipWithError("replay diverged");
            return;
        }
    }
    state.counters["events"] = played.Events;
}
BENCHMARK(BM_ReplayOfAWholeGame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
