// The double-precision steps of model preparation, where small faces far from the origin would lose
// their direction in single precision.
#pragma once

#include "core/math/vector.h"

#include <array>

struct QFMPreciseVector {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    static QFMPreciseVector Between(const SVector& from, const SVector& to)
    {
        return {double{to.x} - from.x, double{to.y} - from.y, double{to.z} - from.z};
    }

    double Length() const { return std::sqrt(x * x + y * y + z * z); }
    SVector Rounded() const { return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)}; }
};

// Of length 1, or zero for a face without area.
inline QFMPreciseVector FaceNormal(const std::array<int16_t, 3>& corners, const std::vector<SVector>& positions)
{
    const auto a = QFMPreciseVector::Between(positions[corners[0]], positions[corners[1]]);
    const auto b = QFMPreciseVector::Between(positions[corners[1]], positions[corners[2]]);
    const QFMPreciseVector n{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    const double length = n.Length();
    return length == 0.0 ? n : QFMPreciseVector{n.x / length, n.y / length, n.z / length};
}
