// Preparing a model must stay close to linear in its vertices.
#include "bench/ratio.h"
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

void PrepareModel(benchmark::State& state)
{
    const QFMData ribbon = MakeRibbon(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        QFMObject model(ribbon);
        state.ResumeTiming();
        model.RemapAxes(kRendererAxes, kRendererAxisScale);
        model.WeldAndComputeNormals();
        model.ComputeBounds();
    }
}
BENCHMARK(PrepareModel)->Arg(3000)->Arg(30000)->Repetitions(5);

const bool kTarget =
    bench::CpuRatio("preparing a model with ten times the vertices", "PrepareModel/30000", "PrepareModel/3000", 15.0);

} // namespace
