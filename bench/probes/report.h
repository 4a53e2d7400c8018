// A probe is a process of its own, so that its start and its memory can be measured. It prints its
// figures as lines of "name value".
#pragma once

#include <chrono>
#include <cstdio>

#include <sys/resource.h>

// On a clock that all processes share, and that no test clock stops.
inline double WallSeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

inline void Report(const char* name, double value)
{
    std::printf("%s %f\n", name, value);
}

inline void ReportPeakMemory()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    Report("peakMiB", static_cast<double>(usage.ru_maxrss) / 1024);
}
