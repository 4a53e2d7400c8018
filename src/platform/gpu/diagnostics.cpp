/*
 * Holds the counters, the switches and the running draw hash for the whole process. They are plain
 * variables without a lock, so threads must not change them at the same time.
 */
#include "platform/gpu/diagnostics.h"

#include "platform/gpu/gl/context.h"

#include <bit>
#include <chrono>
#include <cstring>

namespace platform {
namespace {

GpuCounters counters;
bool discardDraws = false;
bool drawHashing = false;
uint64_t drawHash = 0;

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

void SetDrawHashing(bool on)
{
    drawHashing = on;
}

bool IsDrawHashing()
{
    return drawHashing;
}

void ResetDrawHash()
{
    drawHash = 0;
}

uint64_t GetDrawHash()
{
    return drawHash;
}

uint64_t HashBytes(std::span<const std::byte> bytes, uint64_t hash)
{
    constexpr uint64_t kMultiplier = 0x9E3779B97F4A7C15;
    // Each word is mixed into the result of those before it, so the order of the data matters.
    const auto mix = [&](uint64_t word) { hash = std::rotl((hash ^ word) * kMultiplier, 29); };
    size_t at = 0;
    for (; at + sizeof(uint64_t) <= bytes.size(); at += sizeof(uint64_t)) {
        uint64_t word;
        std::memcpy(&word, bytes.data() + at, sizeof(word));
        mix(word);
    }
    // The length fills the last word, and leftover bytes overwrite its first ones. Sixteen bytes
    // mix two words and then the number 16; eleven mix one word and then the last three bytes over
    // the length.
    uint64_t tail = bytes.size();
    if (at < bytes.size()) // an empty span may have no memory at all
        std::memcpy(&tail, bytes.data() + at, bytes.size() - at);
    mix(tail);
    return hash;
}

void AddToDrawHash(uint64_t value)
{
    drawHash = HashBytes(std::as_bytes(std::span(&value, 1)), drawHash);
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
    // Added on leaving the scope, by whichever way, so the counter must outlive the timer.
    m_rCounter += static_cast<uint64_t>(WallMicroseconds() - m_iStart);
}

} // namespace platform
