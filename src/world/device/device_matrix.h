// Between the engine's matrices and the 3D device's, which have the same layout.
#pragma once

#include "core/math/matrix.h"
#include "platform/gpu/device.h"

#include <bit>

constexpr platform::Matrix4 ToDeviceMatrix(const SMatrix& matrix)
{
    return std::bit_cast<platform::Matrix4>(matrix);
}

constexpr SMatrix FromDeviceMatrix(const platform::Matrix4& matrix)
{
    return std::bit_cast<SMatrix>(matrix);
}
