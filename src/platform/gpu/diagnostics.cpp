#include "platform/gpu/diagnostics.h"

#include "platform/gpu/gl/context.h"

#include <chrono>

namespace platform {
namespace {

GpuCounters counters;
bool discardDraws = false;

} // namespace

GpuCounters& Counters()
{
    return counters;
}

const GpuCounters& GetGpuCounters()
{
    return counters;
}

void ResetGpuCounters()
{
    counters = {};
}

void SetDiscardDraws(bool discard)
{
    discardDraws = discard;
}

bool AreDrawsDiscarded()
{
    return discardDraws;
}

namespace {

int64_t WallMicroseconds()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

WallTimer::WallTimer(uint64_t& counter) : m_rCounter(counter), m_iStart(WallMicroseconds()) {}

WallTimer::~WallTimer()
{
    m_rCounter += static_cast<uint64_t>(WallMicroseconds() - m_iStart);
}

} // namespace platform
