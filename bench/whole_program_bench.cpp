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

// The walks, discarding and drawn, are taken in turns too: the host's speed drifts over a minute, and a figure
// that compares the two walks should compare walks of the same moment.
constexpr int kWalks = 3;

struct Round {
    Figures discarding, drawn;
};

std::vector<Round> MeasureWalks()
{
    std::vector<Round> rounds(kWalks);
    for (Round& round : rounds) {
        round.discarding = RunProbe("probe-walk", "discard");
        round.drawn = RunProbe("probe-walk");
    }
    return rounds;
}

std::optional<double> Ratio(std::optional<double> measured, std::optional<double> reference)
{
    if (!measured || !reference || *reference == 0)
        return std::nullopt;
    return *measured / *reference;
}

// A figure of each round that gave it.
template <class Figure>
std::vector<double> EachRound(const std::vector<Round>& rounds, const Figure& figure)
{
    std::vector<double> values;
    for (const Round& round : rounds)
        if (const std::optional<double> value = figure(round))
            values.push_back(*value);
    return values;
}

// A ratio is reported as its middle over the rounds; a count or a peak must hold in every round, so its largest is.
std::optional<double> Middle(std::vector<double> values)
{
    if (values.empty())
        return std::nullopt;
    std::ranges::sort(values);
    return values[values.size() / 2];
}

std::optional<double> Largest(const std::vector<double>& values)
{
    if (values.empty())
        return std::nullopt;
    return std::ranges::max(values);
}

void WholeProgram(benchmark::State& state)
{
    for (auto _ : state) {
        const auto [bare, start] = MeasureStarts();
        const std::vector<Round> walks = MeasureWalks();
        const Figures menu = RunProbe("probe-resting", "menu"), server = RunProbe("probe-resting", "server");
        const auto put = [&](const char* counter, std::optional<double> value) {
            if (value)
                state.counters[counter] = *value;
        };
        const auto drawn = [&](const char* key) {
            return EachRound(walks, [key](const Round& round) { return Get(round.drawn, key); });
        };
        const auto inMs = [](std::optional<double> seconds) { return Ratio(seconds, 0.001); };
        put("framesPerSecond",
            Middle(EachRound(walks, [](const Round& round) { return Ratio(1, Get(round.drawn, "meanSeconds")); })));
        put("ownPercent", Middle(EachRound(walks, [](const Round& round) {
                const std::optional<double> share =
                    Ratio(Get(round.discarding, "meanSeconds"), Get(round.drawn, "meanSeconds"));
                return share ? std::optional(100 * *share) : share;
            })));
        put("slowFrame", Middle(EachRound(walks, [](const Round& round) {
                return Ratio(Get(round.drawn, "slowSeconds"), Get(round.drawn, "medianSeconds"));
            })));
        put("allocations", Largest(drawn("allocations")));
        put("readBacks", Largest(drawn("readBacks")));
        put("start", Ratio(Get(start, "startSeconds"), Get(bare, "startSeconds")));
        put("startMs", inMs(Get(start, "startSeconds")));
        put("bareWindowMs", inMs(Get(bare, "startSeconds")));
        put("load", Middle(EachRound(walks, [&](const Round& round) {
                return Ratio(Get(round.drawn, "loadSeconds"), Get(bare, "startSeconds"));
            })));
        put("memory", Largest(EachRound(walks, [&](const Round& round) {
                return Ratio(Get(round.drawn, "peakMiB"), Get(bare, "peakMiB"));
            })));
        put("restingMenu", Get(menu, "restPercent"));
        put("restingServer", Get(server, "restPercent"));
        put("rasteriserThreads", Middle(drawn("rasteriserThreads")));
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
