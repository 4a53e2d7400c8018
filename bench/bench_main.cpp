/*
 * Collects targets that the benchmark files register before main starts, runs the benchmarks
 * through Google Benchmark, and prints how the measured figures stand against their limits. The
 * registering functions near the end append to the one list in Targets(). While the benchmarks
 * run, TargetReporter gathers times and counters under the benchmarks' names; once all have
 * finished, PrintTable looks up each target's figure by name and judges it. A missed limit is only
 * printed and does not change the exit status.
 */
#include "bench/ratio.h"
#include "bench/turns.h"
#include "tests/support/test_environment.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

namespace {

// Either `reference` or `counter` is filled in and the other left empty; Figure() takes that as
// the choice between a ratio of two times and a plain counter. Some of the registering functions
// fill the members by position, so their order matters.
struct Target {
    std::string what;
    std::string measured;
    std::string reference;
    std::string counter;
    std::optional<double> limit; // none for a figure that describes the machine
    bool quietOnly = false;
    bool cpuTime = false;
};

double LoadAverage()
{
    double load = 0;
    return getloadavg(&load, 1) == 1 ? load : 0;
}

// A local static is made at the first call. Other source files register targets while their own
// constants are initialised, in an order the language leaves open, so a plain global might not
// exist yet.
std::vector<Target>& Targets()
{
    static std::vector<Target> targets;
    return targets;
}

class TargetReporter : public benchmark::ConsoleReporter {
public:
    TargetReporter() : ConsoleReporter(OO_None) {}

    // A benchmark may run several times (repetitions), interleaved with the others. Each figure takes the median
    // of its runs' times, which a few runs that the machine's other work slowed or left alone do not move, and the
    // largest of its counters. The statistics of the repetitions are only printed.
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // The library also hands over the mean, median and deviation of the repetitions as
            // runs; if they were let in, a deviation would pass for a time.
            if (run.error_occurred || run.run_type != Run::RT_Iteration)
                continue;
            const std::string& arguments = run.run_name.args;
            // The key leaves out other parts of a run's name, such as the repeats or the real-time
            // mark, so a target can say DeviceFrame/200. A captured case is already in the
            // function's name, as in BlitWithSdl/keyed.
            Figures& figures = m_figures[run.run_name.function_name + (arguments.empty() ? "" : "/" + arguments)];
            const double iterations = static_cast<double>(run.iterations);
            figures.realSeconds.push_back(run.real_accumulated_time / iterations);
            figures.cpuSeconds.push_back(run.cpu_accumulated_time / iterations);
            for (const auto& [name, counter] : run.counters) {
                const auto [known, added] = figures.counters.try_emplace(name, counter.value);
                if (!added)
                    known->second = std::max(known->second, counter.value);
            }
        }
    }

    void PrintTable(double loadBefore, double loadAfter) const
    {
        std::printf("\n%-84s %10s\n", "where it ran", "");
        std::printf("%-84s %10.2f\n", "the load average over a minute, before the run", loadBefore);
        std::printf("%-84s %10.2f\n", "the load average over a minute, after the run", loadAfter);
        std::printf("%-84s %10u\n", "cores", std::thread::hardware_concurrency());
        for (const Target& target : Targets()) {
            const std::optional<double> figure = Figure(target);
            if (figure && !target.limit)
                std::printf("%-84s %10.0f\n", target.what.c_str(), *figure);
        }
        const bool quiet = loadBefore < bench::kQuietLoad && loadAfter < bench::kQuietLoad;
        std::printf("\n%-84s %10s %10s\n", "target", "measured", "at most");
        for (const Target& target : Targets()) {
            const std::optional<double> figure = Figure(target);
            if (!target.limit)
                continue;
            // A benchmark that ran without giving the counter (a probe of it failed) says so in its row.
            if (!figure) {
                if (!target.counter.empty() && m_figures.contains(target.measured))
                    std::printf("%-84s %10s %10.2f\n", target.what.c_str(), "(none)", *target.limit);
                continue;
            }
            // Only `quietOnly` targets lose their verdict to a busy machine. A figure equal to its
            // limit is not a miss, which a limit of 0 relies on.
            if (target.quietOnly && !quiet)
                std::printf("%-84s %10.2f %10s\n", target.what.c_str(), *figure, "(busy)");
            else
                std::printf("%-84s %10.2f %10.2f%s\n", target.what.c_str(), *figure, *target.limit,
                            *figure > *target.limit ? "  MISSED" : "");
        }
    }

private:
    struct Figures {
        std::vector<double> realSeconds; // one a run
        std::vector<double> cpuSeconds;
        std::map<std::string, double> counters;
    };

    std::optional<double> Figure(const Target& target) const
    {
        const auto measured = m_figures.find(target.measured);
        if (measured == m_figures.end())
            return {};
        if (!target.counter.empty()) {
            const auto counter = measured->second.counters.find(target.counter);
            if (counter == measured->second.counters.end())
                return {};
            return counter->second;
        }
        // If a filter ran only one of the two benchmarks, there is no ratio, and PrintTable leaves
        // the target out.
        const auto reference = m_figures.find(target.reference);
        if (reference == m_figures.end())
            return {};
        const auto seconds = [&](const Figures& figures) {
            return bench::Median(target.cpuTime ? figures.cpuSeconds : figures.realSeconds);
        };
        // Medians of 6 ms against 5 ms give 1.2; above 1, the measured benchmark is the slower
        // one.
        return seconds(measured->second) / seconds(reference->second);
    }

    std::map<std::string, Figures> m_figures;
};

} // namespace

// The result is always true: it lets a constant at namespace scope be initialised by the call,
// which is what registers the target before main.
bool bench::Ratio(std::string what, std::string measured, std::string reference, double limit)
{
    Targets().push_back({std::move(what), std::move(measured), std::move(reference), "", limit});
    return true;
}

bool bench::CpuRatio(std::string what, std::string measured, std::string reference, double limit)
{
    Targets().push_back({.what = std::move(what),
                         .measured = std::move(measured),
                         .reference = std::move(reference),
                         .limit = limit,
                         .cpuTime = true});
    return true;
}

bool bench::Bound(std::string what, std::string measured, std::string counter, double limit)
{
    Targets().push_back({std::move(what), std::move(measured), "", std::move(counter), limit});
    return true;
}

bool bench::QuietBound(std::string what, std::string measured, std::string counter, double limit)
{
    Targets().push_back({std::move(what), std::move(measured), "", std::move(counter), limit, true});
    return true;
}

bool bench::Describe(std::string what, std::string measured, std::string counter)
{
    // Without a limit the figure goes to the table about the machine and is not judged.
    Targets().push_back({std::move(what), std::move(measured), "", std::move(counter), std::nullopt});
    return true;
}

int main(int argc, char** argv)
{
    const double loadBefore = LoadAverage();
    PrepareTestEnvironment();
    // The repetitions of all benchmarks run in a shuffled order unless the command line says otherwise, so that a
    // change of the machine's load falls on both sides of a ratio alike.
    std::vector<char*> arguments(argv, argv + argc);
    std::string interleaving = "--benchmark_enable_random_interleaving=true";
    if (std::ranges::none_of(arguments, [](std::string_view argument) {
            return argument.starts_with("--benchmark_enable_random_interleaving");
        }))
        arguments.insert(arguments.begin() + 1, interleaving.data());
    // Counted before the closing null pointer is added: a command line with the program's name
    // alone gives 2 arguments in a vector of 3.
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    benchmark::Initialize(&count, arguments.data());
    TargetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintTable(loadBefore, LoadAverage());
}
