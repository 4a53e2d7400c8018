// A query must cost what lies along it, not what the area holds, and must not allocate.
#include "bench/ratio.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/test_world.h"

#include <benchmark/benchmark.h>

namespace {

// Every area is asked about the same part of it, which the smallest holds.
constexpr int kAskedCells = 48;
constexpr float kCellSize = 8.0f;
constexpr SVector kShot{900.0f, -20.0f, 1200.0f};

float GetRollingHeight(float x, float z)
{
    return 10.0f + 3.0f * std::sin(x / 30.0f) * std::cos(z / 40.0f);
}

// Hills with a pine in every fourth cell. `ask` gets points at the height of an eye.
template <class Question>
void Measure(benchmark::State& state, Question ask)
{
    const int cells = static_cast<int>(state.range(0));
    TestWorld world;
    world.zone = TestWorld::MakeZone(cells, GetRollingHeight);
    for (int z = 0; z < cells; z += 2) {
        for (int x = 0; x < cells; x += 2)
            world.zone.AddTree({IntToFloat(x) * kCellSize + 3.0f, IntToFloat(z) * kCellSize + 5.0f}, {});
    }
    if (!world.StartHunt())
        return state.SkipWithError("the hunt does not start");

    std::vector<SVector> points;
    for (int i = 0; i < 1024; ++i) {
        const float x = std::fmod(IntToFloat(i) * 37.3f, kAskedCells * kCellSize);
        const float z = std::fmod(IntToFloat(i) * 61.7f, kAskedCells * kCellSize);
        points.push_back(SVector{x, GetRollingHeight(x, z) + 2.0f, z} * kRendererUnitsPerZoneUnit);
    }

    std::size_t next = 0, allocationCount = 0;
    for (auto _ : state) {
        const AllocationCounter allocations;
        benchmark::DoNotOptimize(ask(*world.renderer, points[next++ % points.size()]));
        allocationCount += allocations.Count();
    }
    state.counters["allocations"] = static_cast<double>(allocationCount);
}

void GroundQuery(benchmark::State& state)
{
    Measure(state, [](SParser& renderer, const SVector& point) { return renderer.GetGroundHeight(point.x, point.z); });
}
BENCHMARK(GroundQuery)->Arg(64)->Arg(256)->Repetitions(9)->MinTime(0.1);

void Trace(benchmark::State& state)
{
    constexpr int32_t kFlags = TraceTrees | TraceTreeSprites | TraceObjects | TraceTriangles | TraceGround | TraceWater;
    Measure(state, [](SParser& renderer, const SVector& eye) {
        return renderer.TraceSegment(eye + kShot, eye, 0, 0, kFlags);
    });
}
BENCHMARK(Trace)->Arg(64)->Arg(256)->Repetitions(9)->MinTime(0.1);

const bool kTargets[] = {
    bench::CpuRatio("a ground query on 256 x 256 cells against 64 x 64", "GroundQuery/256", "GroundQuery/64", 1.3),
    bench::CpuRatio("a trace on 256 x 256 cells against 64 x 64", "Trace/256", "Trace/64", 1.3),
    bench::Bound("allocations of ground queries", "GroundQuery/256", "allocations", 0),
    bench::Bound("allocations of traces", "Trace/256", "allocations", 0),
};

} // namespace
