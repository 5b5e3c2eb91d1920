// Whole AI-only games through the game flow, with INFO and DEBUG lines off as in the simulator: whole games of Hard
// AIs for 1 to 5 seats, the replay of a 4-seat game's log, and the AI's time per decision with 5 seats and every
// expansion.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "foundation/Log.h"
#include "tools/solwend-sim/SimRunner.h"

namespace {

// The persistent data folder (and so the log file) goes to a temporary folder of its own, removed at exit, unless
// the caller gave one.
class DataFolder {
public:
    DataFolder()
    {
        if (std::getenv("SOLWEND_DATA_DIR")) return;
        std::error_code error;
        const std::filesystem::path base = std::filesystem::temp_directory_path(error);
        if (error) return;
        for (int attempt = 0; attempt < 100 && m_Path.empty(); ++attempt) {
            const std::filesystem::path candidate =
                base / ("solwend-bench-" + std::to_string(getpid()) + "-" + std::to_string(attempt));
            if (std::filesystem::create_directory(candidate, error)) m_Path = candidate;
        }
        if (!m_Path.empty()) setenv("SOLWEND_DATA_DIR", m_Path.c_str(), 1);
    }
    ~DataFolder()
    {
        std::error_code error;
        if (!m_Path.empty()) std::filesystem::remove_all(m_Path, error);
    }

private:
    std::filesystem::path m_Path;
};

DataFolder& BenchDataFolder()
{
    static DataFolder folder;
    return folder;
}

struct Setup {
    int Players = 4;
    bool EveryExpansion = false;
    bool operator<(const Setup& other) const
    {
        return Players != other.Players ? Players < other.Players : EveryExpansion < other.EveryExpansion;
    }
};

SimRunner& Runner(Setup setup)
{
    static std::map<Setup, std::unique_ptr<SimRunner>> runners;
    std::unique_ptr<SimRunner>& runner = runners[setup];
    if (!runner) {
        BenchDataFolder();
        Orvo::Log::SetDisabled(Orvo::Log::Verbosity::DEBUG, true);
        Orvo::Log::SetDisabled(Orvo::Log::Verbosity::INFO, true);
        SimOptions options;
        options.Players = setup.Players;
        options.Levels = {EAILevel::Hard};
        options.Assets = SOLWEND_BENCH_ASSETS;
        options.Replay = false;
        if (setup.Players == 1) options.Variant = EGameVariant::SoloMode;
        if (setup.EveryExpansion) {
            options.Ondrel = true;
            options.Drovia = true;
            options.Hestrel = true;
            options.Draft = true;
        }
        runner = std::make_unique<SimRunner>(options);
        std::string error;
        if (!runner->Load(error)) std::fprintf(stderr, "bench: %s\n", error.c_str());
    }
    return *runner;
}

double Percentile(std::vector<double> values, double fraction)
{
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

// One game per iteration, seeds 1, 2, ...; the time is the game's own, the decision counter is per game.
void BM_WholeGameHardAIs(benchmark::State& state)
{
    SimRunner& runner = Runner({static_cast<int>(state.range(0)), false});
    int seed = 1;
    int decisions = 0;
    double seconds = 0;
    for (auto _ : state) {
        std::string log;
        const SimGameResult result = runner.PlayOnly(seed++, log);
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
BENCHMARK(BM_WholeGameHardAIs)->ArgName("seats")->DenseRange(1, 5)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ReplayOfAWholeGame(benchmark::State& state)
{
    SimRunner& runner = Runner({4, false});
    std::string log;
    const SimGameResult played = runner.PlayOnly(7, log);
    if (!played.Failure.empty()) {
        state.SkipWithError(played.Failure.c_str());
        return;
    }
    double seconds = 0;
    for (auto _ : state) {
        const SimGameResult replay = runner.ReplayLog(7, log);
        if (!replay.Failure.empty() || replay.Digest != played.Digest) {
            state.SkipWithError("replay diverged");
            return;
        }
        seconds += replay.ReplaySeconds;
    }
    const double replays = static_cast<double>(state.iterations());
    state.counters["events"] = played.Events;
    state.counters["log_kB"] = static_cast<double>(log.size()) / 1000.0;
    state.counters["us_per_event"] = played.Events > 0 ? 1e6 * seconds / replays / played.Events : 0.0;
}
BENCHMARK(BM_ReplayOfAWholeGame)->Unit(benchmark::kMillisecond)->Iterations(20);

// The frames in which a seat chose an action, over whole games of 5 Hard AIs with every expansion and the draft.
void BM_AIDecisionFiveSeatsEveryExpansion(benchmark::State& state)
{
    SimRunner& runner = Runner({5, true});
    int seed = 1;
    std::vector<double> frames;
    for (auto _ : state) {
        std::string log;
        const SimGameResult result = runner.PlayOnly(seed++, log);
        if (!result.Failure.empty()) {
            state.SkipWithError(result.Failure.c_str());
            return;
        }
        frames.insert(frames.end(), result.DecisionFrameSeconds.begin(), result.DecisionFrameSeconds.end());
    }
    state.counters["decision_frames"] = static_cast<double>(frames.size());
    state.counters["p50_ms"] = 1000.0 * Percentile(frames, 0.50);
    state.counters["p99_ms"] = 1000.0 * Percentile(frames, 0.99);
    state.counters["max_ms"] = frames.empty() ? 0.0 : 1000.0 * *std::max_element(frames.begin(), frames.end());
}
BENCHMARK(BM_AIDecisionFiveSeatsEveryExpansion)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
