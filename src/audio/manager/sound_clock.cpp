/*
 * Turns a microsecond counter and millisecond ticks into seconds since the clock was made. Read
 * works out both times, and CheckLeap chooses between them by the step from the previous result. A
 * correction moves the counter's base or the tick offset, so it holds for later readings too.
 */
#include "audio/manager/sound_clock.h"

#include "platform/system/clock.h"

#include <cmath>

namespace {

constexpr double kMicrosecond = 1e-6;
constexpr double kMillisecond = 1e-3;
// A longer step of the counter is checked against the ticks.
constexpr double kLongestTrustedStep = 1.0;
constexpr double kToleratedDrift = 0.1;

} // namespace

double GetTimeSeconds()
{
    static SHighResolutionClock clock(platform::Microseconds(), platform::Ticks());
    return clock.Read(platform::Microseconds(), platform::Ticks());
}

SHighResolutionClock::SHighResolutionClock(std::optional<int64_t> microseconds, uint32_t ticks)
    : m_iCounterBase(microseconds), m_uStartTicks(ticks)
{
}

double SHighResolutionClock::Read(std::optional<int64_t> microseconds, uint32_t ticks)
{
    const double ticked = (ticks - m_uStartTicks) * kMillisecond + m_dTickOffset;
    if (microseconds && m_iCounterBase)
        m_dPrevious = CheckLeap(static_cast<double>(*microseconds - *m_iCounterBase) * kMicrosecond, ticked);
    else
        m_dPrevious = ticked;
    return m_dPrevious;
}

double SHighResolutionClock::CheckLeap(double counted, double ticked)
{
    if (counted - m_dPrevious <= kLongestTrustedStep)
        return counted;
    // Ticks that lie in the past have wrapped, and it is they that are corrected.
    if (ticked < m_dPrevious) {
        m_dTickOffset += counted - ticked;
        return counted;
    }
    // With 10.0 as the previous result, a count of 15.0 against ticks of 10.2 is a leap: the base
    // moves on by 4.8 seconds, and the next count continues from about 10.2.
    if (std::abs(counted - ticked) <= kToleratedDrift)
        return counted;
    *m_iCounterBase += static_cast<int64_t>((counted - ticked) / kMicrosecond);
    return ticked;
}
