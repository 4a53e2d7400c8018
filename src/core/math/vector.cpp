/*
 * Converts between directions and angle triples, and turns vectors through SMatrix, so that the
 * signs and order of rotations are settled in one place, Rotate.
 */
#include "core/math/vector.h"

#include "core/math/matrix.h"
#include "core/text/text.h"

#include <numbers>

namespace {

// In double precision, so that right angles come out whole.
float ArcTangentDegrees(double opposite, double adjacent)
{
    // atan2 answers from -180 to 180, so -90 becomes 270.
    const double degrees = std::atan2(opposite, adjacent) * (180.0 / std::numbers::pi);
    return static_cast<float>(degrees < 0.0 ? degrees + 360.0 : degrees);
}

} // namespace

SVector SVector::TransformBy(const SMatrix& matrix) const
{
    return matrix.TransformPoint(*this);
}

void SVector::WrapAngles180()
{
    // One turn at most is taken: 270 becomes -90, 180 stays, and 725 becomes only 365.
    for (float* angle : {&x, &y, &z}) {
        if (*angle > 180.0f)
            *angle -= 360.0f;
    }
}

SVector SVector::AnglesToDirection() const
{
    const SSinCos pitch = SinCosDegrees(x);
    const SSinCos yaw = SinCosDegrees(y);
    return {yaw.sine * pitch.cosine, pitch.sine, yaw.cosine * pitch.cosine};
}

SVector SVector::GetAngles() const
{
    // A vertical vector has no yaw, so 0 is chosen. The zero vector lands here too and gets pitch
    // 270.
    if (x == 0.0f && z == 0.0f)
        return {y > 0.0f ? 90.0f : 270.0f, 0.0f, 0.0f};
    SVector angles{ArcTangentDegrees(y, std::hypot(double{x}, double{z})), ArcTangentDegrees(x, z), 0.0f};
    angles.NormalizeAngles();
    return angles;
}

void SVector::Rotate(const SVector& angles)
{
    const SVector radians = angles * kRadiansPerDegree;
    *this = SMatrix::ObjectRotation(radians.x, -radians.y, -radians.z).TransformDirection(*this);
}

void SVector::RotateLocal(const SVector& angles)
{
    // Undoing the yaw first brings the vector over the z axis, where a pitch about x is a pitch
    // about its own horizontal axis. The length is put back because two rotations may round it.
    const float length = Length();
    const float yaw = GetAngles().y;
    Rotate({0.0f, -yaw, 0.0f});
    Rotate({angles.x, yaw + angles.y, 0.0f});
    SetLength(length);
}

std::string SVector::Format() const
{
    return FormatText("[%10.05f, %10.05f, %10.05f]", x, y, z);
}
