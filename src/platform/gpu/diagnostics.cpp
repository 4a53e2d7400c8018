#include "platform/gpu/diagnostics.h"

#include "platform/gpu/gl/context.h"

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

} // namespace platform
