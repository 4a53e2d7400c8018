// SVector: a position, a direction or an angle triple.
//
// An angle triple is in degrees: x the pitch, y the yaw, z the roll. Yaw 0 looks along +z and yaw 90
// along +x; pitch 90 looks straight up, along +y.
#pragma once

#include "core/math/maths.h"

#include <string>
#include <vector>

class SArchive;
struct SMatrix;

struct SVector {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    // Exact, component by component.
    constexpr bool operator==(const SVector&) const = default;
    constexpr bool IsNonZero() const { return x != 0.0f || y != 0.0f || z != 0.0f; }

    constexpr SVector operator+(const SVector& v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr SVector operator-(const SVector& v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr SVector operator-() const { return {-x, -y, -z}; }
    constexpr SVector operator*(float scale) const { return {x * scale, y * scale, z * scale}; }
    constexpr SVector operator/(float divisor) const { return *this * Reciprocal(divisor); }
    constexpr SVector& operator+=(const SVector& v) { return *this = *this + v; }
    constexpr SVector& operator-=(const SVector& v) { return *this = *this - v; }
    constexpr SVector& operator*=(float scale) { return *this = *this * scale; }
    constexpr SVector& operator/=(float divisor) { return *this = *this / divisor; }
    constexpr void Negate() { *this = -*this; }

    constexpr float Dot(const SVector& v) const { return x * v.x + y * v.y + z * v.z; }
    [[nodiscard]] constexpr SVector Cross(const SVector& v) const
    {
        return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
    }
    constexpr void CrossInPlace(const SVector& v) { *this = Cross(v); }

    constexpr float LengthSquared() const { return Dot(*this); }
    float Length() const { return SquareRoot(LengthSquared()); }
    constexpr float DistanceSquared(const SVector& point) const { return (*this - point).LengthSquared(); }
    float Distance(const SVector& point) const { return (*this - point).Length(); }

    // The zero vector stays zero.
    [[nodiscard]] SVector Normalized() const
    {
        const float length = Length();
        return length == 0.0f ? SVector{} : SVector{x / length, y / length, z / length};
    }
    void Normalize() { *this = Normalized(); }
    void SetLength(float length) { *this = Normalized() * length; }

    // As a point: the matrix's translation applies.
    [[nodiscard]] SVector TransformBy(const SMatrix& matrix) const;
    void TransformInPlace(const SMatrix& matrix) { *this = TransformBy(matrix); }

    // As an angle triple -------------------------------------------------------------------------

    constexpr void ToRadians() { *this *= kRadiansPerDegree; }
    constexpr void ToDegrees() { *this *= kDegreesPerRadian; }
    // Each component into [0, 360).
    void NormalizeAngles() { *this = {NormalizeDegrees(x), NormalizeDegrees(y), NormalizeDegrees(z)}; }
    // Takes 360 from each component above 180.
    void WrapAngles180();
    // Of length 1; the roll plays no part.
    [[nodiscard]] SVector AnglesToDirection() const;

    // As a direction -----------------------------------------------------------------------------

    // (pitch, yaw, 0), each in [0, 360).
    [[nodiscard]] SVector GetAngles() const;
    // One angle of GetAngles, in radians.
    float GetPitch() const { return DegreesToRadians(GetAngles().x); }
    float GetYaw() const { return DegreesToRadians(GetAngles().y); }
    float GetRoll() const { return DegreesToRadians(GetAngles().z); }
    // Points the vector along an angle triple and keeps its length.
    void SetDirection(const SVector& angles) { *this = angles.AnglesToDirection() * Length(); }

    // By an angle triple, as an object turns: first the roll, then the pitch, then the yaw.
    void Rotate(const SVector& angles);
    // By a pitch about the vector's own horizontal axis, then by a yaw.
    void RotateLocal(const SVector& angles);
    void RotateX(float radians) { Rotate({RadiansToDegrees(radians), 0.0f, 0.0f}); }
    void RotateY(float radians) { Rotate({0.0f, RadiansToDegrees(radians), 0.0f}); }
    void RotateZ(float radians) { Rotate({0.0f, 0.0f, RadiansToDegrees(radians)}); }

    std::string Format() const;
    void Serialize(SArchive& archive);
};

constexpr SVector operator*(float scale, const SVector& v)
{
    return v * scale;
}

// `from` at 0, `to` at 1.
constexpr SVector Lerp(const SVector& from, const SVector& to, float fraction)
{
    return from + (to - from) * fraction;
}

using SVectorArray = std::vector<SVector>;
