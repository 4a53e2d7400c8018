#include "core/math/matrix.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

#include <bit>

namespace {

// Our rows are GLM's columns, so the memory and the order of products are the same.
glm::mat4 ToGlm(const SMatrix& matrix)
{
    return std::bit_cast<glm::mat4>(matrix);
}

SMatrix FromGlm(const glm::mat4& matrix)
{
    return std::bit_cast<SMatrix>(matrix);
}

// Turns axis `from` toward axis `toward`. Written out, so that the third axis stays exactly as it is.
SMatrix PlaneRotation(int from, int toward, float angle)
{
    const auto [sine, cosine] = SinCos(angle);
    SMatrix result;
    result.m[from][from] = cosine;
    result.m[from][toward] = sine;
    result.m[toward][from] = -sine;
    result.m[toward][toward] = cosine;
    return result;
}

enum Axis { X, Y, Z };

} // namespace

SMatrix SMatrix::Translation(const SVector& offset)
{
    return FromGlm(glm::translate(glm::mat4(1.0f), {offset.x, offset.y, offset.z}));
}

SMatrix SMatrix::Scaling(const SVector& factors)
{
    return FromGlm(glm::scale(glm::mat4(1.0f), {factors.x, factors.y, factors.z}));
}

SMatrix SMatrix::RotationX(float t)
{
    return PlaneRotation(Z, Y, t);
}

SMatrix SMatrix::RotationY(float t)
{
    return PlaneRotation(X, Z, t);
}

SMatrix SMatrix::RotationZ(float t)
{
    return PlaneRotation(Y, X, t);
}

SMatrix SMatrix::ObjectRotation(float a, float b, float c)
{
    return RotationY(b) * RotationX(a) * RotationZ(c);
}

SMatrix SMatrix::ViewRotation(float a, float b, float c)
{
    return RotationZ(c) * RotationX(a) * RotationY(b);
}

SMatrix SMatrix::operator*(const SMatrix& first) const
{
    return FromGlm(ToGlm(*this) * ToGlm(first));
}

SMatrix SMatrix::Transposed() const
{
    return FromGlm(glm::transpose(ToGlm(*this)));
}

SMatrix SMatrix::Inverted() const
{
    return FromGlm(glm::inverse(ToGlm(*this)));
}
