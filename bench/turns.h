// Two cases timed in turns inside one process: a change of the machine's load falls on both alike, where two
// benchmarks, each run at a time of its own, would each see a load of their own. A figure is the median of the
// turns' ratios.
#pragma once

#include <algorithm>
#include <ctime>
#include <vector>

namespace bench {

// The CPU time of the calling thread, which a loaded machine that takes the core away for a while does not
// stretch.
inline double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

inline double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    const auto middle = values.begin() + std::ssize(values) / 2;
    std::ranges::nth_element(values, middle);
    return *middle;
}

} // namespace bench
