// Cost of a frame over many active components, and of copying a template tree.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"

namespace {

struct Spinner : engine::MonoBehaviour {
    int Turns = 0;
    void Update() override { ++Turns; }
};

void BM_FrameWithComponents(benchmark::State& state)
{
    engine::HeadlessDriver driver;
    for (int i = 0; i < state.range(0); ++i) engine::GameObject::Create("S")->AddComponent<Spinner>();
    // One step runs before timing starts, so the new components' first frame is not measured.
    driver.Step();
    for (auto _ : state) driver.Step();
    // Counts component updates, not frames: 500 iterations over 1000 components make 500000 items,
    // so the rates of the three sizes can be compared.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithComponents)->Arg(100)->Arg(1000)->Arg(10000);

void BM_InstantiateAndDestroyTree(benchmark::State& state)
{
    engine::HeadlessDriver driver;
    engine::GameObject row("Row");
    row.AddComponent<Spinner>();
    // With the row's own, each copied tree carries eleven spinners.
    for (int i = 0; i < 10; ++i) engine::GameObject::Create("Cell", row.GetTransform())->AddComponent<Spinner>();
    for (auto _ : state) {
        engine::GameObject* copy = engine::Instantiate(row);
        engine::Object::Destroy(copy);
        // Stepping inside the loop puts a frame's cost into each measurement along with the copy
        // and the destroy.
        driver.Step();
    }
}
BENCHMARK(BM_InstantiateAndDestroyTree);

}  // namespace
