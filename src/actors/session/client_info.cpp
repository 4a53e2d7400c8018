/*
 * Keeps a player's display variables, ping average, flood limit and last orientation. Construction
 * and Reset both fill the variables from one table of defaults. AddSample writes into a ring and
 * marks the average stale, and GetSampleAverage recomputes it only then, so code that changes the
 * samples must set that mark too. RateLimit works apart from these, on a count and a window start
 * that it keeps between calls.
 */
#include "actors/session/client_info.h"

#include "platform/system/clock.h"

#include <algorithm>
#include <numeric>
#include <span>

DEFINE_CLASS_RECORD(SClientInfo, SObject, 1);

namespace {

constexpr int kVariableSlots = 32;
constexpr int kLayoutSlots = 16;

constexpr uint32_t kRateWindow = 2000;   // milliseconds
constexpr uint32_t kRatePenalty = 20000; // from the start of the window

constexpr int kSpikeWindow = 3;

// Each row carries its own index, so the order of rows does not matter. An index without a row,
// such as those of the mouse position, gets no default and keeps its value through a Reset.
constexpr struct {
    int index;
    const char* name;
    const char* value;
} kVariables[] = {
    {kClientMessageMode, "cl_msgmode", "0"},
    {kClientProgress, "cl_progress", "0"},
    {kClientCanCancel, "cl_cancancel", "0"},
    {kClientHud, "cl_hud", "0"},
    {kClientInventoryOffset, "cl_invoffset", "0"},
    {kClientInventoryText, "cl_invstring", ""},
    {kClientAmmoText, "cl_ammostring", ""},
    {kClientViewSize, "cl_viewsize", "0"},
    {kClientHudDepth, "cl_huddepth", "0"},
    {kClientFirstMessage, "cl_message1", ""},
    {kClientFirstMessage + 1, "cl_message2", ""},
    {kClientFirstMessage + 2, "cl_message3", ""},
    {kClientFirstMessage + 3, "cl_message4", ""},
    {kClientFirstMessage + 4, "cl_message5", ""},
    {kClientFirstChamber, "cl_chamber1", ""},
    {kClientFirstChamber + 1, "cl_chamber2", ""},
    {kClientFirstChamber + 2, "cl_chamber3", ""},
    {kClientFirstChamber + 3, "cl_chamber4", ""},
    // Scripts look these two up as they are spelled.
    {kClientFirstChamber + 4, "cl_chamger5", ""},
    {kClientFirstChamber + 5, "cl_chamger6", ""},
    {kClientFirstProgressMessage, "cl_progmsg1", ""},
    {kClientFirstProgressMessage + 1, "cl_progmsg2", ""},
    {kClientFirstProgressMessage + 2, "cl_progmsg3", ""},
    {kClientShowWind, "cl_showwind", "0"},
    {kClientShowCompass, "cl_showcomp", "0"},
    {kClientLightGunImage, "cl_lgunimage", "0"},
    {kClientScopeIndex, "cl_scopeindex", "0"},
    {kClientNetGraph, "cl_netgraph", "0"},
    {kClientFieldOfView, "cl_fov", "60"},
    {kClientThirdPersonFieldOfView, "cl_fov3", "60"},
};

void SetDefaultVariables(SDataCollection& variables)
{
    for (const auto& variable : kVariables)
        variables.SetAt(variable.index, variable.name, variable.value);
}

// A sample of more than twice the mean becomes the least one.
void CutSpikes(std::span<uint32_t> samples)
{
    // Samples 40, 50 and 300 have a mean of 130 and so a limit of 260: 300 becomes 40, the others
    // stay. The sum is 64 bits wide so that large samples cannot overflow it.
    const uint32_t least = std::ranges::min(samples);
    const uint64_t limit = std::accumulate(samples.begin(), samples.end(), uint64_t{0}) / samples.size() * 2;
    const auto isSpike = [limit](uint32_t sample) { return sample > limit; };
    // A zero means an empty slot or a ping that does not count. It would drag the mean down and
    // then be copied over real samples, so such a window is left alone.
    if (least > 0)
        std::ranges::replace_if(samples, isSpike, least);
}

} // namespace

SClientInfo::SClientInfo()
    : m_pVariables(std::make_unique<SDataCollection>(kVariableSlots, kVariableSlots)),
      m_pLayoutScripts(std::make_unique<SDataCollection>(kLayoutSlots, kLayoutSlots))
{
    SetDefaultVariables(*m_pVariables);
}

void SClientInfo::Reset()
{
    // The collections stay the same objects: the game library and the layouts point to them.
    SClientInfo fresh;
    // The new object's own collections are dropped here, and the moves must come before the
    // assignment, or this object's would be destroyed by it.
    fresh.m_pVariables = std::move(m_pVariables);
    fresh.m_pLayoutScripts = std::move(m_pLayoutScripts);
    fresh.m_sText = std::move(m_sText);
    *this = std::move(fresh);
    // The kept collection still holds the old values, so the defaults are written over them.
    SetDefaultVariables(*m_pVariables);
}

void SClientInfo::ClearSamples()
{
    // Zero marks an unused slot, which GetSampleAverage leaves out of its count.
    m_auSamples = {};
    m_iSampleIndex = 0;
    m_iSampleAverage = 0;
    m_uLastSample = 0;
    m_bAverageStale = true;
}

void SClientInfo::AddSample(uint32_t value)
{
    m_uLastSample = value;
    m_auSamples[m_iSampleIndex] = value;
    m_iSampleIndex = (m_iSampleIndex + 1) % kSampleCount;
    // The windows overlap and are changed in place, so a later window sees what an earlier one has
    // cut.
    for (int first = 0; first + kSpikeWindow - 1 <= m_iSampleIndex; ++first)
        CutSpikes(std::span(m_auSamples).subspan(first, kSpikeWindow));
    m_bAverageStale = true;
}

int32_t SClientInfo::GetSampleAverage()
{
    if (m_bAverageStale) {
        // Samples of 40 and 60 among eighteen zeros give 100 / 2 = 50, not 100 / 20 = 5.
        const auto count = kSampleCount - std::ranges::count(m_auSamples, 0u);
        const double sum = std::accumulate(m_auSamples.begin(), m_auSamples.end(), 0.0);
        // With nothing but zeros there is no division, and the average keeps its previous value.
        if (count > 0)
            m_iSampleAverage = FloatToInt(sum / static_cast<double>(count));
        m_bAverageStale = false;
    }
    return m_iSampleAverage;
}

bool SClientInfo::RateLimit(int limit)
{
    if (limit < 1 || m_iLimiterKey < 0)
        return false;
    const uint32_t now = platform::Ticks();
    // Unsigned subtraction gives the right age even when the tick counter has wrapped past zero
    // since the window began.
    const uint32_t age = now - m_uRateWindowStart;
    // Refused calls are counted as well, so going on calling does not bring the count back down.
    if (age < kRateWindow)
        return m_iRateCount++ > limit;
    // The window is over, but a count at the limit extends the refusal. For a window begun at tick
    // 1000, calls are refused up to 20999, and the one at 21000 opens a new window. Calls refused
    // here neither count nor prolong the wait.
    if (m_iRateCount >= limit) {
        if (age < kRatePenalty)
            return true;
        m_bRateFlag = false;
    }
    m_iRateCount = 0;
    m_uRateWindowStart = now;
    return false;
}

void SClientInfo::AddOrientation(const SOrientationHist& record)
{
    m_oOrientation = record;
    m_bHasOrientation = true;
    m_bOrientationMoving = record.vectors.back().IsNonZero();
}

void SClientInfo::ClearOrientations()
{
    m_oOrientation.reset();
    m_bHasOrientation = false;
}
