// The program's high-resolution clock.
#pragma once

#include <cstdint>
#include <optional>

// Seconds since the first call.
double GetTimeSeconds();

// Follows a fine counter, and falls back on the millisecond ticks when the counter leaps or is missing.
class SHighResolutionClock {
public:
    SHighResolutionClock(std::optional<int64_t> microseconds, uint32_t ticks);

    double Read(std::optional<int64_t> microseconds, uint32_t ticks);

private:
    double CheckLeap(double counted, double ticked);

    std::optional<int64_t> m_iCounterBase;
    uint32_t m_uStartTicks;
    double m_dTickOffset = 0.0;
    double m_dPrevious = 0.0;
};
