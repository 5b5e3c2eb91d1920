// Pools, pooled lists, the seeded shuffle and the stable merge sort: time per call.
#include <benchmark/benchmark.h>

#include <numeric>
#include <vector>

#include "foundation/AList.h"
#include "foundation/ListExtension.h"
#include "foundation/ListExtensions.h"
#include "foundation/PoolManager.h"
#include "foundation/SeededRandom.h"

namespace {

struct Item : Orvo::IObject {
    int value = 0;
    void Reset() override { value = 0; }
};

void BM_PoolAcquireRelease(benchmark::State& state)
{
    // Reserved ahead of the timed loop, which holds one item at a time.
    Orvo::PoolManager::Reserve<Item>(4);
    for (auto _ : state) {
        Item* item = Orvo::PoolManager::Acquire<Item>();
        benchmark::DoNotOptimize(item);
        Orvo::PoolManager::Release(item);
    }
}
BENCHMARK(BM_PoolAcquireRelease);

void BM_BestFitListAcquire(benchmark::State& state)
{
    Orvo::PoolManager::SetSwitches(true, true, 0);
    for (int c : {4, 8, 16, 32, 64, 128}) {
        // Of these six capacities, 32 is the smallest that holds the 20 asked for in the loop.
        auto* l = new Orvo::AList<int>(c);
        l->Release();
    }
    for (auto _ : state) {
        Orvo::AList<int>* list = Orvo::PoolManager::AcquireListWithCapacity<int>(20);
        list->push_back(1);
        list->Release();
    }
}
BENCHMARK(BM_BestFitListAcquire);

void BM_ShuffleDeck(benchmark::State& state)
{
    std::vector<int> deck(static_cast<std::size_t>(state.range(0)));
    std::iota(deck.begin(), deck.end(), 0);
    QVD::SeededRandom random(42);
    // The deck is not put back in order: each pass shuffles what the last one left, and the
    // generator runs on from its seed.
    for (auto _ : state) {
        QVD::ListExtension::ShuffleRandom(deck, random);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ShuffleDeck)->Arg(200)->Arg(2000);

void BM_MergeSort(benchmark::State& state)
{
    std::vector<int> source(static_cast<std::size_t>(state.range(0)));
    QVD::SeededRandom random(7);
    // The range is narrower than 1024 values, so the larger run is bound to contain duplicates,
    // for which the comparison returns 0.
    for (int& v : source) v = random.Next(0, 1000);
    for (auto _ : state) {
        // Sorting in place would hand every later pass sorted input, so each one starts from a
        // fresh copy, whose cost is part of the time.
        std::vector<int> copy = source;
        // A negative result puts a first, as 3 - 7 = -4 does; values this small cannot overflow
        // the subtraction.
        Orvo::ListExtensions::MergeSort(copy, [](int a, int b) { return a - b; });
        benchmark::DoNotOptimize(copy.data());
    }
}
BENCHMARK(BM_MergeSort)->Arg(64)->Arg(1024);

}  // namespace
