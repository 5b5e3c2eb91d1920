// Relay dispatch and update passes: time per call, and heap allocations per call (expected 0).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "foundation/Relay.h"
#include "foundation/UpdateManager.h"

// Counting replacements of the global allocation functions; malloc and free pair up.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
std::atomic<long> g_Allocations{0};
}

void* operator new(std::size_t size)
{
    // Array new counts here too, since the default operator new[] calls this function. The count
    // is atomic, so allocations from several threads are not lost.
    ++g_Allocations;
    // malloc(0) may return null, which would look like exhausted memory, so a request for zero
    // bytes takes one.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

struct Counter {
    long n = 0;
    void Tick() { ++n; }
};

void BM_RelayDispatch(benchmark::State& state)
{
    std::vector<Counter> counters(static_cast<std::size_t>(state.range(0)));
    Orvo::Relays::Relay<> relay(1, 0);
    // The relay is given pointers into the vector, which has its full size by now and must not
    // grow afterwards.
    for (auto& c : counters) relay.AddListener({&c, &Counter::Tick});
    // Read after the listeners are added, so that the allocations of the setup stay out of the
    // figure.
    long before = g_Allocations;
    for (auto _ : state) relay.Dispatch();
    state.counters["allocs/dispatch"] = benchmark::Counter(double(g_Allocations - before) / double(state.iterations()));
}
BENCHMARK(BM_RelayDispatch)->Arg(1)->Arg(16)->Arg(256);

void BM_UpdatePass(benchmark::State& state)
{
    std::vector<Counter> counters(static_cast<std::size_t>(state.range(0)));
    Orvo::UpdateManager manager;
    int i = 0;
    // The last argument cycles through 0, 10, 20 and 30, so 16 counters fall four to each value.
    for (auto& c : counters) manager.Add({&c, &Counter::Tick}, Orvo::UpdateMode::DEFAULT, (i++ % 4) * 10);
    long before = g_Allocations;
    for (auto _ : state) manager.Process(Orvo::UpdateMode::DEFAULT);
    state.counters["allocs/pass"] = benchmark::Counter(double(g_Allocations - before) / double(state.iterations()));
}
BENCHMARK(BM_UpdatePass)->Arg(16)->Arg(256);

}  // namespace
