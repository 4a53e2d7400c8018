// How long each stage of the main loop took, with the moving averages that the frame-rate overlay shows.
// The hub owns the table. Its entries from 6 on are the renderer's (SRenderStage).
#pragma once

#include <array>
#include <cstdint>
#include <span>

// The high-resolution clock. It wraps: compare two readings only by their difference.
int GetMilliseconds();

enum class SLoopStage { Total = 0, Input = 1, Library = 2, Screen = 3, Render = 4, Sound = 5 };

struct SStageTiming {
    const char* name = "";
    std::array<float, 4> samples{}; // passes a second
    int32_t nextSample = 0;
    int32_t milliseconds = 0;
    float average = 0.0f;
};

class SStageTimingTable {
public:
    static constexpr int kCapacity = 32;

    // Names the entries, and brings every named one into use.
    void Start();
    void SetCount(int count);
    // Those in use; none before Start.
    std::span<const SStageTiming> GetEntries() const { return {m_aEntries.data(), static_cast<size_t>(m_iCount)}; }

    void SetMilliseconds(int entry, int milliseconds) { m_aEntries.at(entry).milliseconds = milliseconds; }
    // Takes one sample of each entry in use.
    void EndPass();

private:
    std::array<SStageTiming, kCapacity> m_aEntries;
    int32_t m_iCount = 0;
};
