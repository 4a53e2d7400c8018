// Scaling between pixels and positions, for the slider and the scroll bar.
#pragma once

#include <cmath>
#include <cstdint>

// a * b / divisor, to the nearest whole number with halves away from zero. -1 when the divisor is 0.
inline int64_t MulDiv(int64_t a, int64_t b, int64_t divisor)
{
    // The extended mantissa holds the product of any two 32-bit distances exactly.
    return divisor == 0 ? -1 : std::llround(static_cast<long double>(a) * b / divisor);
}
