// A frame's cost depends on what is in view, not on the size of the area. The device's own work is
// left out, as it would hide the passes'.
#include "bench/ratio.h"
#include "platform/gpu/diagnostics.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/test_world.h"

#include <benchmark/benchmark.h>

namespace {

constexpr float kCellSize = 8.0f;

float GetHeightOfPonds(float x, float z)
{
    return 5.0f + 3.0f * std::sin(x / 30.0f) * std::sin(z / 30.0f);
}

void PlantWood(authoring::ZoneBuilder& zone, int cells)
{
    for (int cell = 0; cell < cells * cells; ++cell) {
        const int column = cell % cells, row = cell / cells;
        zone.AddTree({(IntToFloat(column) + 0.5f) * kCellSize, (IntToFloat(row) + 0.5f) * kCellSize},
                     {.kind = (column + row) % 4 ? TestWorld::kPine : TestWorld::kOak});
    }
}

void HuntFrame(benchmark::State& state)
{
    const auto cells = static_cast<int>(state.range(0));
    TestWorld world;
    world.zone = TestWorld::MakeZone(cells, GetHeightOfPonds);
    PlantWood(world.zone, cells);
    world.settings.treeLod = 60;
    world.settings.shadowTolvaren = 1;
    if (!world.StartHunt())
        return state.SkipWithError("the hunt does not start");

    const auto instance = world.LoadModel();
    ActorDesc crate{.model = instance.get(), .flags = ActorDesc::Draw, .position = {4096, 0, 1500}};
    crate.position.y = world.renderer->GetGroundHeight(crate.position.x, crate.position.z);
    world.renderer->LinkObject(&crate, 0, crate.position.x, crate.position.z);
    world.Look({4096, 160, 1024});

    platform::SetDiscardDraws(true);
    for (int warmUp = 0; warmUp < 3; ++warmUp)
        world.DrawFrame();
    size_t allocations = 0;
    for (auto _ : state) {
        const AllocationCounter counter;
        world.DrawFrame();
        allocations += counter.Count();
    }
    platform::SetDiscardDraws(false);
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(HuntFrame)->Arg(64)->Arg(256)->Repetitions(9)->MinTime(0.2);

const bool kTargets =
    bench::CpuRatio("a hunt frame in an area 16 times as large", "HuntFrame/256", "HuntFrame/64", 1.2) &&
    bench::Bound("allocations of steady hunt frames", "HuntFrame/256", "allocations", 0);

} // namespace
