// The whole program against a bare OpenGL window, its own share of a frame, and what it costs at rest. See probes/.
#include "bench/probes/report.h"
#include "bench/ratio.h"
#include "tests/support/source_tree.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace {

using Figures = std::map<std::string, double>;

Figures RunProbe(const std::string& name, const std::string& argument = {})
{
    const double start = WallSeconds();
    FILE* output = popen(("'" + BuiltFile(name) + "' " + argument).c_str(), "r");
    Figures figures;
    char key[32];
    for (double value = 0; output && std::fscanf(output, "%31s %lf", key, &value) == 2;)
        figures[key] = value;
    const int status = output ? pclose(output) : -1;
    // A probe that crashed or printed nothing is named, and the bench goes on with the figures it has: those that
    // need the missing ones are left out of the table.
    const std::string called = name + (argument.empty() ? "" : " " + argument);
    if (status != 0)
        std::fprintf(stderr, "probe %s failed (status %d)\n", called.c_str(), status);
    if (figures.empty())
        std::fprintf(stderr, "probe %s printed nothing\n", called.c_str());
    if (figures.contains("shownAt"))
        figures["startSeconds"] = figures.at("shownAt") - start - figures["folderSeconds"];
    return figures;
}

// Starts are compared like with like: as many of the program's as of the bare window's, middle against middle,
// taken in turns so that a change in the machine's load falls on both.
constexpr int kStarts = 7;

Figures MiddleStart(std::vector<Figures>& runs)
{
    std::erase_if(runs, [](const Figures& run) { return !run.contains("startSeconds"); });
    if (runs.empty())
        return {};
    std::ranges::sort(runs, {}, [](const Figures& run) { return run.at("startSeconds"); });
    return runs[runs.size() / 2];
}

// A figure of a probe, if it printed it.
std::optional<double> Get(const Figures& figures, const std::string& key)
{
    const auto found = figures.find(key);
    return found == figures.end() ? std::nullopt : std::optional(found->second);
}

// The middle bare window and the middle start of the program.
std::pair<Figures, Figures> MeasureStarts()
{
    std::vector<Figures> bare, program;
    for (int run = 0; run < kStarts; ++run) {
        bare.push_back(RunProbe("probe-bare-window"));
        program.push_back(RunProbe("probe-start"));
    }
    return {MiddleStart(bare), MiddleStart(program)};
}

void WholeProgram(benchmark::State& state)
{
    for (auto _ : state) {
        const auto [bare, start] = MeasureStarts();
        const Figures discarding = RunProbe("probe-walk", "discard"), whole = RunProbe("probe-walk"),
                      menu = RunProbe("probe-resting", "menu"), server = RunProbe("probe-resting", "server");
        const auto set = [&](const char* counter, const auto& formula, const auto&... figures) {
            if ((figures && ...))
                state.counters[counter] = formula(*figures...);
        };
        const auto same = [](double value) { return value; };
        const auto ratio = [](double measured, double reference) { return measured / reference; };
        set(
            "framesPerSecond", [](double mean) { return 1 / mean; }, Get(whole, "meanSeconds"));
        set(
            "ownPercent", [](double own, double all) { return 100 * own / all; }, Get(discarding, "meanSeconds"),
            Get(whole, "meanSeconds"));
        set("slowFrame", ratio, Get(whole, "slowSeconds"), Get(whole, "medianSeconds"));
        set("allocations", same, Get(whole, "allocations"));
        set("readBacks", same, Get(whole, "readBacks"));
        set("start", ratio, Get(start, "startSeconds"), Get(bare, "startSeconds"));
        set(
            "startMs", [](double seconds) { return 1000 * seconds; }, Get(start, "startSeconds"));
        set(
            "bareWindowMs", [](double seconds) { return 1000 * seconds; }, Get(bare, "startSeconds"));
        set("load", ratio, Get(whole, "loadSeconds"), Get(bare, "startSeconds"));
        set("memory", ratio, Get(whole, "peakMiB"), Get(bare, "peakMiB"));
        set("restingMenu", same, Get(menu, "restPercent"));
        set("restingServer", same, Get(server, "restPercent"));
        set("rasteriserThreads", same, Get(whole, "rasteriserThreads"));
    }
}
BENCHMARK(WholeProgram)->Iterations(1)->Unit(benchmark::kSecond);

const bool kTargets =
    bench::Describe("the rasteriser's threads", "WholeProgram", "rasteriserThreads") &&
    bench::Bound("the program's own time in a frame, in percent of the whole", "WholeProgram", "ownPercent", 8) &&
    // A faster rasteriser leaves a larger share to the program, so a quiet machine is the harder test.
    bench::QuietBound("the same on a quiet machine", "WholeProgram", "ownPercent", 6) &&
    bench::Bound("the slowest frame in a hundred against the median", "WholeProgram", "slowFrame", 1.5) &&
    bench::Bound("allocations of the world passes in the sample hunt", "WholeProgram", "allocations", 0) &&
    bench::Bound("read-backs of the back surface in a frame", "WholeProgram", "readBacks", 2) &&
    // The start opens the sound output and reads the fonts on threads of their own, which a busy machine
    // keeps waiting for a core.
    bench::Bound("start to the first menu against a bare window", "WholeProgram", "start", 3) &&
    bench::QuietBound("the same on a quiet machine", "WholeProgram", "start", 2.5) &&
    bench::Bound("loading the large area against a bare window", "WholeProgram", "load", 15) &&
    // The peak comes at the end of loading or in the walk, not in between: the zone's freed pages go back to the
    // system once the world is built, and a texture's level that moves to the device gives back its own.
    bench::Bound("peak memory in the hunt against a bare window", "WholeProgram", "memory", 3) &&
    bench::Bound("the main menu at rest, in percent of a core over ten seconds", "WholeProgram", "restingMenu", 15) &&
    bench::Bound("a dedicated server at rest, in percent of a core over ten seconds", "WholeProgram", "restingServer",
                 2);

} // namespace
