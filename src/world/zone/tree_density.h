// Thinning out a forest: a tree's serial puts it into one of four classes, and a density switch
// (APP_STREES, APP_PTREES) says which classes are there.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>

// The classes that the switch shows, one bit a class. Its value 0 leaves the choice to `dense`, which is
// gfx_treedensity.
constexpr unsigned GetShownDensityClasses(int densitySwitch, bool dense)
{
    constexpr unsigned kAll = 0b1111;
    // By the switch's value; the last also holds for all higher values.
    constexpr unsigned kShown[] = {0b0101, 0b0000, 0b0001, 0b0101, 0b0111, 0b1111, 0b0111};
    constexpr int kLast = std::size(kShown) - 1;

    if (densitySwitch == 0 && dense)
        return kAll;
    return densitySwitch >= 0 ? kShown[std::min(densitySwitch, kLast)] : 0;
}

constexpr bool IsDensityClassShownIn(uint8_t serial, unsigned shownClasses)
{
    constexpr unsigned kClassCount = 4;
    return (shownClasses >> serial % kClassCount & 1) != 0;
}

constexpr bool IsDensityClassShown(uint8_t serial, int densitySwitch, bool dense)
{
    return IsDensityClassShownIn(serial, GetShownDensityClasses(densitySwitch, dense));
}
