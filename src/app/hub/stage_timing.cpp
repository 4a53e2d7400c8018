/*
 * Turns the time of each main loop stage into a rate and a moving average over four passes. Start
 * names the entries, SetMilliseconds stores the times during a pass, and EndPass then samples
 * every entry in use.
 */
#include "app/hub/stage_timing.h"

#include "audio/manager/sound_clock.h"

#include <algorithm>
#include <numeric>

namespace {

// The position is the entry's index, so the first six must keep the order of SLoopStage and the
// rest that of the renderer.
constexpr const char* kStageNames[] = {
    "Total",      "Messaging and Input", "Game and Client DLL", "Current Screen",     "Render",
    "Sound",      "***Render Frame***",  "--Draw Opaque",       "--Draw Translucent", "-Draw Frame",
    "-GenLights", "-GenBackground",      "-GenTreeShade",       "-GenTerrain",        "-GenActors",
    "-GenTrees",  "-GenShadows",
};
constexpr int kNamedStages = std::size(kStageNames);
constexpr float kLowestAverage = 0.1f;

} // namespace

int GetMilliseconds()
{
    // The step through 64 bits makes a large reading wrap, where a direct conversion to int would
    // be undefined.
    return static_cast<int>(static_cast<int64_t>(GetTimeSeconds() * 1000.0));
}

void SStageTimingTable::Start()
{
    for (int i = 0; i < kNamedStages; ++i)
        m_aEntries[i].name = kStageNames[i];
    m_iCount = std::max(m_iCount, kNamedStages);
}

void SStageTimingTable::SetCount(int count)
{
    m_iCount = std::clamp(count, 0, kCapacity);
}

void SStageTimingTable::EndPass()
{
    for (SStageTiming& entry : std::span(m_aEntries).first(m_iCount)) {
        // The added 1 avoids a division by zero: 19 ms gives 50 passes a second, and 0 ms gives
        // 1000.
        entry.samples[entry.nextSample] = 1000.0f / (static_cast<float>(std::max(entry.milliseconds, 0)) + 1.0f);
        entry.nextSample = (entry.nextSample + 1) % entry.samples.size();
        const float sum = std::accumulate(entry.samples.begin(), entry.samples.end(), 0.0f);
        entry.average = std::max(sum / entry.samples.size(), kLowestAverage);
    }
}
