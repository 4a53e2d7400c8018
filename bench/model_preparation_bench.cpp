// Preparing a model must stay close to linear in its vertices.
#include "bench/ratio.h"
#include "bench/turns.h"
#include "models/model/model.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kFrameCount = 8;

// A waving ribbon in which no faces share a vertex, as exporters write them: two thirds are twins.
QFMData MakeRibbon(int vertexCount)
{
    QFMData data;
    data.vertexCount = vertexCount;
    data.groups.push_back({.flags = kGroupShown | kGroupCollision});
    data.frames.resize(kFrameCount, {.visibility = {1}});
    for (int vertex = 0; vertex < vertexCount; ++vertex) {
        const int corner = vertex % 3;
        const int point = vertex / 3 + corner;
        const QFMTexCoord at{IntToFloat(point / 2), IntToFloat(point % 2)};
        if (corner == 0)
            data.faces.emplace_back();
        data.faces.back().vertices[corner] = static_cast<int16_t>(vertex);
        data.faces.back().texCoords[corner] = at;
        for (int frame = 0; frame < kFrameCount; ++frame)
            data.frames[frame].positions.push_back({at.u, at.v, std::sin(at.u + IntToFloat(frame))});
    }
    return data;
}

// In the thread's CPU time; making the model from its data is left out.
double TimePreparation(const QFMData& data)
{
    QFMObject model(data);
    const double start = bench::ThreadSeconds();
    model.RemapAxes(kRendererAxes, kRendererAxisScale);
    model.WeldAndComputeNormals();
    model.ComputeBounds();
    return bench::ThreadSeconds() - start;
}

constexpr int kTurns = 21;
constexpr int kSmallInATurn = 10;

// The small ribbon ten times and the large one once, in turns.
void PrepareModels(benchmark::State& state)
{
    const QFMData small = MakeRibbon(3000), large = MakeRibbon(30000);
    TimePreparation(small);
    TimePreparation(large);
    std::vector<double> ratios;
    for (auto _ : state) {
        for (int turn = 0; turn < kTurns; ++turn) {
            double smallSeconds = 0;
            for (int time = 0; time < kSmallInATurn; ++time)
                smallSeconds += TimePreparation(small);
            ratios.push_back(TimePreparation(large) / (smallSeconds / kSmallInATurn));
        }
    }
    state.counters = {{"largeAgainstSmall", bench::Median(ratios)}};
}
BENCHMARK(PrepareModels)->Iterations(1)->Unit(benchmark::kSecond);

const bool kTarget =
    bench::Bound("preparing a model with ten times the vertices", "PrepareModels", "largeAgainstSmall", 15.0);

} // namespace
