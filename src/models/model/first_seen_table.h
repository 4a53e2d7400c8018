// Numbers distinct values in the order of their first appearance, in constant time a value. The
// caller keeps the values; the table keeps only their numbers.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

// Floats that compare equal hash alike: adding 0 turns -0 into 0.
inline uint32_t HashFloat(uint32_t hash, float value)
{
    constexpr uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
    const uint64_t mixed = (uint64_t{hash} << 32 | std::bit_cast<uint32_t>(value + 0.0f)) * kGoldenRatio;
    return static_cast<uint32_t>(((mixed ^ mixed >> 32) * kGoldenRatio) >> 32);
}

class QFMFirstSeenTable {
public:
    // For at most `capacity` distinct values.
    explicit QFMFirstSeenTable(std::size_t capacity) : m_aSlots(std::bit_ceil(2 * capacity + 1)) {}

    // The number of the earlier value of this hash for which `isSame(number)` holds. Without one, the
    // value is entered under `newNumber`, which is returned.
    template <class IsSame>
    int FindOrAdd(uint32_t hash, int newNumber, IsSame isSame)
    {
        const std::size_t mask = m_aSlots.size() - 1;
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            Slot& slot = m_aSlots[i];
            if (slot.number < 0) {
                slot = {hash, newNumber};
                return newNumber;
            }
            if (slot.hash == hash && isSame(slot.number))
                return slot.number;
        }
    }

private:
    struct Slot {
        uint32_t hash = 0;
        int number = -1;
    };

    std::vector<Slot> m_aSlots;
};
