// Thinning out a forest: a tree's serial puts it into one of four classes, and a density switch
// (APP_STREES, APP_PTREES) says which classes are there.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>

// The switch's value 0 leaves the choice to `dense`, which is gfx_treedensity.
constexpr bool IsDensityClassShown(uint8_t serial, int densitySwitch, bool dense)
{
    constexpr unsigned kClassCount = 4;
    // One bit a class, by the switch's value; the last also holds for all higher values.
    constexpr unsigned kShown[] = {0b0101, 0b0000, 0b0001, 0b0101, 0b0111, 0b1111, 0b0111};
    constexpr int kLast = std::size(kShown) - 1;

    if (densitySwitch == 0 && dense)
        return true;
    return densitySwitch >= 0 && (kShown[std::min(densitySwitch, kLast)] >> serial % kClassCount & 1);
}
