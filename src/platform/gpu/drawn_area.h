// Where triangles land on the target, worked out on the processor, so that later work can be kept to
// that part of it. For the device only.
#pragma once

#include "platform/geometry.h"
#include "platform/gpu/device.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace platform {

// The transforms applied one after the other, the first first.
Matrix4 ChainTransforms(const Matrix4& first, const Matrix4& second, const Matrix4& third);

// Each vertex starts with its position; `toClip` takes it to the device's clip space, where depth runs
// from 0 to w. Without indices the vertices are taken in order. The answer holds every pixel that the
// triangles can touch, with a pixel to spare, inside the viewport; a triangle that reaches
// behind the viewer without meeting the near plane gives the whole viewport.
Rect DrawnArea(const Matrix4& toClip, const Rect& viewport, Primitive primitive, std::span<const std::byte> vertices,
               size_t stride, std::span<const uint16_t> indices);

} // namespace platform
