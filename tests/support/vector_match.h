// For EXPECT_TRUE: compares two points within a distance.
#pragma once

#include "core/math/vector.h"

#include <gtest/gtest.h>

inline testing::AssertionResult IsNear(const SVector& actual, const SVector& expected, float tolerance = 0.01f)
{
    if (actual.Distance(expected) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual.Format() << " is not " << expected.Format();
}
