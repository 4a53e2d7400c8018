/*
 * Keeps the pacing switch, and sleeps a loop until its next pass is due.
 */
#include "platform/window/pacing.h"

#include <algorithm>
#include <thread>

namespace platform {
namespace {

bool g_paced = true;

} // namespace

void SetPacing(bool paced)
{
    g_paced = paced;
}

bool IsPaced()
{
    return g_paced;
}

void FramePacer::Wait(int passesPerSecond)
{
    using namespace std::chrono;
    const nanoseconds period = nanoseconds(seconds(1)) / passesPerSecond;
    // A pass later than one period moves the schedule to now, without a sleep.
    m_due = std::max(m_due + period, steady_clock::now());
    std::this_thread::sleep_until(m_due);
}

} // namespace platform
