// SMatrix, and the conventions on which drawing, traces, decals and shadows must all agree.
//
// Matrices are for row vectors, with the translation in the last row. The product A * B applies
// B FIRST. Angles are radians.
#pragma once

#include "core/math/vector.h"

struct SMatrix {
    // m[row][column]. A new matrix is the identity.
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static constexpr SMatrix Identity() { return {}; }
    static SMatrix Translation(const SVector& offset);
    static SMatrix Translation(float x, float y, float z) { return Translation({x, y, z}); }
    static SMatrix Scaling(const SVector& factors);
    static SMatrix Scaling(float factor) { return Scaling({factor, factor, factor}); }

    // Takes +z to (0, sin t, cos t).
    static SMatrix RotationX(float t);
    // Takes +z to (-sin t, 0, cos t).
    static SMatrix RotationY(float t);
    // Takes +x to (cos t, -sin t, 0).
    static SMatrix RotationZ(float t);
    // RotationY(b) * RotationX(a) * RotationZ(c). An object passes (pitch, -yaw, -roll).
    static SMatrix ObjectRotation(float a, float b, float c);
    // RotationZ(c) * RotationX(a) * RotationY(b). The camera passes (-pitch, yaw, -roll).
    static SMatrix ViewRotation(float a, float b, float c);

    bool operator==(const SMatrix&) const = default;
    SMatrix operator*(const SMatrix& first) const;
    // For a pure rotation this is the inverse.
    [[nodiscard]] SMatrix Transposed() const;
    // The matrix must not be singular.
    [[nodiscard]] SMatrix Inverted() const;

    // Rows 0 to 2 are where the axes go, row 3 is the translation.
    constexpr SVector GetRow(int row) const { return {m[row][0], m[row][1], m[row][2]}; }
    constexpr void SetRow(int row, const SVector& v)
    {
        m[row][0] = v.x;
        m[row][1] = v.y;
        m[row][2] = v.z;
    }
    constexpr SVector GetTranslation() const { return GetRow(3); }
    constexpr void SetTranslation(const SVector& offset) { SetRow(3, offset); }

    constexpr SVector TransformDirection(const SVector& v) const
    {
        return GetRow(0) * v.x + GetRow(1) * v.y + GetRow(2) * v.z;
    }
    // Ignores the last column, so it is not for projections.
    constexpr SVector TransformPoint(const SVector& v) const { return TransformDirection(v) + GetTranslation(); }

    // The 16 values, row by row.
    const float* Data() const { return &m[0][0]; }
    float* Data() { return &m[0][0]; }

    void Serialize(SArchive& archive);
};
