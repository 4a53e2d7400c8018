// Scalar maths. Angles are radians unless a name says degrees.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

inline constexpr float kPi = 3.14159265f;
inline constexpr float kTwoPi = 2.0f * kPi;
inline constexpr float kHalfPi = 0.5f * kPi;
inline constexpr float kRadiansPerDegree = 0.017453292f;
inline constexpr float kDegreesPerRadian = 57.29578f;

constexpr float DegreesToRadians(float degrees)
{
    return degrees * kRadiansPerDegree;
}

constexpr float RadiansToDegrees(float radians)
{
    return radians * kDegreesPerRadian;
}

struct SSinCos {
    float sine;
    float cosine;
};

inline SSinCos SinCos(float radians)
{
    return {std::sin(radians), std::cos(radians)};
}

inline SSinCos SinCosDegrees(float degrees)
{
    return SinCos(DegreesToRadians(degrees));
}

// Into [0, 360). An angle that is infinite or not a number becomes 0.
inline float NormalizeDegrees(float degrees)
{
    if (!std::isfinite(degrees))
        return 0.0f;
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f)
        wrapped += 360.0f;
    // A tiny negative angle rounds up to 360; adding 0 turns -0 into 0.
    return wrapped == 360.0f ? 0.0f : wrapped + 0.0f;
}

inline float SquareRoot(float value)
{
    return std::sqrt(value);
}

constexpr float Reciprocal(float value)
{
    return 1.0f / value;
}

// Truncates and saturates; NaN gives 0. Unlike a cast, it is defined for every value.
constexpr int32_t FloatToInt(double value)
{
    using Limits = std::numeric_limits<int32_t>;
    if (value >= Limits::max())
        return Limits::max();
    if (value <= Limits::min())
        return Limits::min();
    return value == value ? static_cast<int32_t>(value) : 0;
}

constexpr float IntToFloat(int32_t value)
{
    return static_cast<float>(value);
}
