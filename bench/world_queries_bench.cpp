// A query must cost what lies along it, not what the area holds, and must not allocate.
#include "bench/ratio.h"
#include "bench/turns.h"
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

// Hills with a pine in every fourth cell, and points at the height of an eye over the part that is asked about.
class Area {
public:
    bool Start(int cells)
    {
        world.zone = TestWorld::MakeZone(cells, GetRollingHeight);
        for (int z = 0; z < cells; z += 2) {
            for (int x = 0; x < cells; x += 2)
                world.zone.AddTree({IntToFloat(x) * kCellSize + 3.0f, IntToFloat(z) * kCellSize + 5.0f}, {});
        }
        for (int i = 0; i < 1024; ++i) {
            const float x = std::fmod(IntToFloat(i) * 37.3f, kAskedCells * kCellSize);
            const float z = std::fmod(IntToFloat(i) * 61.7f, kAskedCells * kCellSize);
            m_aPoints.push_back(SVector{x, GetRollingHeight(x, z) + 2.0f, z} * kRendererUnitsPerZoneUnit);
        }
        return world.StartHunt();
    }

    // Asks about every point once, in the thread's CPU time.
    template <class Question>
    double TimeQuestions(Question ask, size_t& allocations)
    {
        const double start = bench::ThreadSeconds();
        const AllocationCounter counter;
        for (const SVector& point : m_aPoints)
            benchmark::DoNotOptimize(ask(*world.renderer, point));
        allocations += counter.Count();
        return bench::ThreadSeconds() - start;
    }

    TestWorld world;

private:
    std::vector<SVector> m_aPoints;
};

constexpr int kTurns = 51;
// Of all the points, for each area.
constexpr int kRoundsInATurn = 2;

// Both areas are asked in turns.
template <class Question>
void Measure(benchmark::State& state, Question ask)
{
    Area small, large;
    if (!small.Start(64) || !large.Start(256))
        return state.SkipWithError("the hunt does not start");

    size_t allocations = 0, ignored = 0;
    small.TimeQuestions(ask, ignored);
    large.TimeQuestions(ask, ignored);
    std::vector<double> ratios;
    for (auto _ : state) {
        for (int turn = 0; turn < kTurns; ++turn) {
            double smallSeconds = 0, largeSeconds = 0;
            for (int round = 0; round < kRoundsInATurn; ++round)
                smallSeconds += small.TimeQuestions(ask, allocations);
            for (int round = 0; round < kRoundsInATurn; ++round)
                largeSeconds += large.TimeQuestions(ask, allocations);
            ratios.push_back(largeSeconds / smallSeconds);
        }
    }
    state.counters = {{"largeAgainstSmall", bench::Median(ratios)}, {"allocations", static_cast<double>(allocations)}};
}

void GroundQueries(benchmark::State& state)
{
    Measure(state, [](SParser& renderer, const SVector& point) { return renderer.GetGroundHeight(point.x, point.z); });
}
BENCHMARK(GroundQueries)->Iterations(1)->Unit(benchmark::kSecond);

void Traces(benchmark::State& state)
{
    constexpr int32_t kFlags = TraceTrees | TraceTreeSprites | TraceObjects | TraceTriangles | TraceGround | TraceWater;
    Measure(state, [](SParser& renderer, const SVector& eye) {
        return renderer.TraceSegment(eye + kShot, eye, 0, 0, kFlags);
    });
}
BENCHMARK(Traces)->Iterations(1)->Unit(benchmark::kSecond);

const bool kTargets[] = {
    bench::Bound("a ground query on 256 x 256 cells against 64 x 64", "GroundQueries", "largeAgainstSmall", 1.3),
    bench::Bound("a trace on 256 x 256 cells against 64 x 64", "Traces", "largeAgainstSmall", 1.3),
    bench::Bound("allocations of ground queries", "GroundQueries", "allocations", 0),
    bench::Bound("allocations of traces", "Traces", "allocations", 0),
};

} // namespace
