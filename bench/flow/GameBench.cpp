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
#include "model/CorvaneNetSerializer.h"
#include "model/QV_GameData.h"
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
        // The simulator's digest of the whole state after every event is its own check of a replay against the
        // game: not part of a game, and these games are not compared event by event (the replay benchmark turns
        // it on where it measures it).
        options.EventDigests = false;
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
    double cpuSeconds = 0;
    const long long copiesBefore = QV_GameData::SharedCopiesMade();
    for (auto _ : state) {
        std::string log;
        const SimGameResult result = runner.PlayOnly(seed++, log);
        if (!result.Failure.empty()) {
            state.SkipWithError(result.Failure.c_str());
            return;
        }
        decisions += result.Decisions;
        seconds += result.Seconds;
        cpuSeconds += result.CpuSeconds;
    }
    state.counters["cpu_ms_per_game"] = 1000.0 * cpuSeconds / static_cast<double>(state.iterations());
    state.counters["decisions"] = benchmark::Counter(decisions, benchmark::Counter::kAvgIterations);
    state.counters["ms_per_decision"] = decisions > 0 ? 1000.0 * seconds / decisions : 0.0;
    state.counters["copies_per_decision"] =
        decisions > 0 ? static_cast<double>(QV_GameData::SharedCopiesMade() - copiesBefore) / decisions : 0.0;
}
BENCHMARK(BM_WholeGameHardAIs)->ArgName("seats")->DenseRange(1, 5)->Unit(benchmark::kMillisecond)->Iterations(5);

// The replay of a 4-seat game's log until the reload is over, without the per-event digest, beside the decoding of
// the same bytes in the same run, both by the processor time of this thread (the wall clock of a loaded machine
// counts other programs' time): ms_replay, ms_decode and their ratio, with the wall-clock replay beside them. The
// replay with the simulator's per-event digest is apart (ms_with_digests, thread time); copies_per_event counts the
// whole-state copies the replay made.
void BM_ReplayOfAWholeGame(benchmark::State& state)
{
    SimRunner& runner = Runner({4, false});
    std::string log;
    const SimGameResult played = runner.PlayOnly(7, log);
    if (!played.Failure.empty()) {
        state.SkipWithError(played.Failure.c_str());
        return;
    }
    double reload = 0;
    double reloadWall = 0;
    double decode = 0;
    double withDigests = 0;
    long long copies = 0;
    const bool digests = state.range(0) != 0;
    for (auto _ : state) {
        const double decodeStart = SimThreadCpuSeconds();
        const auto base = CorvaneNetSerializer::DeserializeGameStateBase(log);
        decode += SimThreadCpuSeconds() - decodeStart;
        benchmark::DoNotOptimize(base.get());

        runner.SetEventDigests(false);
        const long long copiesBefore = QV_GameData::SharedCopiesMade();
        const SimGameResult replay = runner.ReplayLog(7, log);
        copies += QV_GameData::SharedCopiesMade() - copiesBefore;
        bool same = base && replay.Failure.empty() && replay.Digest == played.Digest;
        if (digests) {
            runner.SetEventDigests(true);
            const SimGameResult digested = runner.ReplayLog(7, log);
            same = same && digested.Digest == played.Digest;
            withDigests += digested.ReloadCpuSeconds;
        }
        if (!same) {
            state.SkipWithError("replay diverged");
            return;
        }
        reload += replay.ReloadCpuSeconds;
        reloadWall += replay.ReloadSeconds;
    }
    const double replays = static_cast<double>(state.iterations());
    state.counters["events"] = played.Events;
    state.counters["log_kB"] = static_cast<double>(log.size()) / 1000.0;
    state.counters["ms_replay"] = 1000.0 * reload / replays;
    state.counters["ms_replay_wall"] = 1000.0 * reloadWall / replays;
    state.counters["ms_decode"] = 1000.0 * decode / replays;
    state.counters["replay_per_decode"] = decode > 0 ? reload / decode : 0.0;
    if (digests) state.counters["ms_with_digests"] = 1000.0 * withDigests / replays;
    state.counters["copies_per_event"] =
        played.Events > 0 ? static_cast<double>(copies) / replays / played.Events : 0.0;
}
BENCHMARK(BM_ReplayOfAWholeGame)->ArgName("digests")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20);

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
