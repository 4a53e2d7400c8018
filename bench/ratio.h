// Speed and memory targets. Machines differ, so a target compares two benchmarks of one run, or
// bounds a counter that does not depend on the machine. The table is printed after the run. A benchmark that runs
// several times counts the median of its runs and the largest of its counters.
#pragma once

#include <string>

namespace bench {

// The time of the benchmark `measured` may be at most `limit` times that of `reference`. Names are
// as printed, arguments included. Returns true, to initialise a static beside the benchmarks:
//     const bool kTarget = bench::Ratio("keyed blit against SDL's", "KeyedBlit", "SdlKeyedBlit", 1.0);
bool Ratio(std::string what, std::string measured, std::string reference, double limit);

// The same on the CPU time of the thread that runs them, for benchmarks whose work is all on that thread: a loaded
// machine that takes the core away for a while does not stretch it.
bool CpuRatio(std::string what, std::string measured, std::string reference, double limit);

// The counter `counter` of the benchmark `measured` may be at most `limit`.
bool Bound(std::string what, std::string measured, std::string counter, double limit);

// The same, held only on a quiet machine: one whose load average before and after the run is below kQuietLoad.
// On a busy one the figure is printed without its bound.
inline constexpr double kQuietLoad = 2;
bool QuietBound(std::string what, std::string measured, std::string counter, double limit);

// The counter `counter` of the benchmark `measured`, printed with the machine's figures above the targets: what
// a run found of the machine that its figures depend on.
bool Describe(std::string what, std::string measured, std::string counter);

} // namespace bench
