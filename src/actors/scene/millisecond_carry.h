// Cuts steps of time into whole milliseconds and carries the rest to the next step, so that timers
// keep pace at any frame rate.
#pragma once

#include "core/math/maths.h"

class SMillisecondCarry {
public:
    static constexpr float kPerSecond = 1000.0f;

    int32_t Take(float seconds)
    {
        const double total = m_dRest + seconds * kPerSecond;
        m_dRest = std::isfinite(total) ? total - std::trunc(total) : 0.0;
        return FloatToInt(total);
    }

private:
    double m_dRest = 0.0;
};
