#include "bench/ratio.h"
#include "tests/support/test_environment.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <thread>
#include <vector>

namespace {

struct Target {
    std::string what;
    std::string measured;
    std::string reference;
    std::string counter;
    std::optional<double> limit; // none for a figure that describes the machine
    bool quietOnly = false;
};

double LoadAverage()
{
    double load = 0;
    return getloadavg(&load, 1) == 1 ? load : 0;
}

std::vector<Target>& Targets()
{
    static std::vector<Target> targets;
    return targets;
}

class TargetReporter : public benchmark::ConsoleReporter {
public:
    TargetReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const std::string& arguments = run.run_name.args;
            if (!run.error_occurred)
                m_runs[run.run_name.function_name + (arguments.empty() ? "" : "/" + arguments)] = run;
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
            if (!figure || !target.limit)
                continue;
            if (target.quietOnly && !quiet)
                std::printf("%-84s %10.2f %10s\n", target.what.c_str(), *figure, "(busy)");
            else
                std::printf("%-84s %10.2f %10.2f%s\n", target.what.c_str(), *figure, *target.limit,
                            *figure > *target.limit ? "  MISSED" : "");
        }
    }

private:
    static double Seconds(const Run& run) { return run.real_accumulated_time / static_cast<double>(run.iterations); }

    std::optional<double> Figure(const Target& target) const
    {
        const auto measured = m_runs.find(target.measured);
        if (measured == m_runs.end())
            return {};
        if (!target.counter.empty())
            return measured->second.counters.at(target.counter).value;
        const auto reference = m_runs.find(target.reference);
        if (reference == m_runs.end())
            return {};
        return Seconds(measured->second) / Seconds(reference->second);
    }

    std::map<std::string, Run> m_runs;
};

} // namespace

bool bench::Ratio(std::string what, std::string measured, std::string reference, double limit)
{
    Targets().push_back({std::move(what), std::move(measured), std::move(reference), "", limit});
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
    Targets().push_back({std::move(what), std::move(measured), "", std::move(counter), std::nullopt});
    return true;
}

int main(int argc, char** argv)
{
    const double loadBefore = LoadAverage();
    PrepareTestEnvironment();
    benchmark::Initialize(&argc, argv);
    TargetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintTable(loadBefore, LoadAverage());
}
