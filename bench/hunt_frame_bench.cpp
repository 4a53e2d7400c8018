// A frame's cost depends on what is in view, not on the size of the area. The device's own work is
// left out, as it would hide the passes'.
#include "bench/ratio.h"
#include "bench/turns.h"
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

// A hunt in a wooded area of that many cells a side, looking over a crate, with the device's draws left out.
class Hunt {
public:
    bool Start(int cells)
    {
        world.zone = TestWorld::MakeZone(cells, GetHeightOfPonds);
        PlantWood(world.zone, cells);
        world.settings.treeLod = 60;
        world.settings.shadowTolvaren = 1;
        if (!world.StartHunt())
            return false;
        m_pCrate = world.LoadModel();
        m_Crate = {.model = m_pCrate.get(), .flags = ActorDesc::Draw, .position = {4096, 0, 1500}};
        m_Crate.position.y = world.renderer->GetGroundHeight(m_Crate.position.x, m_Crate.position.z);
        world.renderer->LinkObject(&m_Crate, 0, m_Crate.position.x, m_Crate.position.z);
        world.Look({4096, 160, 1024});
        return true;
    }

    // In the thread's CPU time.
    double TimeFrames(int count, size_t& allocations)
    {
        const double start = bench::ThreadSeconds();
        for (int frame = 0; frame < count; ++frame) {
            const AllocationCounter counter;
            world.DrawFrame();
            allocations += counter.Count();
        }
        return bench::ThreadSeconds() - start;
    }

    TestWorld world;

private:
    std::unique_ptr<QFMHandle> m_pCrate;
    ActorDesc m_Crate;
};

constexpr int kTurns = 31;
constexpr int kFramesInATurn = 100;

// Both areas are drawn in turns of a hundred frames each.
void HuntFrames(benchmark::State& state)
{
    Hunt small, large;
    if (!small.Start(64) || !large.Start(256))
        return state.SkipWithError("the hunt does not start");

    platform::SetDiscardDraws(true);
    size_t allocations = 0, ignored = 0;
    small.TimeFrames(3, ignored);
    large.TimeFrames(3, ignored);
    std::vector<double> ratios;
    for (auto _ : state) {
        for (int turn = 0; turn < kTurns; ++turn) {
            const double smallSeconds = small.TimeFrames(kFramesInATurn, allocations);
            ratios.push_back(large.TimeFrames(kFramesInATurn, allocations) / smallSeconds);
        }
    }
    platform::SetDiscardDraws(false);
    state.counters = {{"largeAgainstSmall", bench::Median(ratios)}, {"allocations", static_cast<double>(allocations)}};
}
BENCHMARK(HuntFrames)->Iterations(1)->Unit(benchmark::kSecond);

const bool kTargets =
    bench::Bound("a hunt frame in an area 16 times as large", "HuntFrames", "largeAgainstSmall", 1.2) &&
    bench::Bound("allocations of steady hunt frames", "HuntFrames", "allocations", 0);

} // namespace
