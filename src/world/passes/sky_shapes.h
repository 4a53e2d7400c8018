// The shapes that the sky is drawn on, around a camera at the origin.
#pragma once

#include "core/math/matrix.h"
#include "world/device/vertices.h"
#include "world/zone/sky.h"

#include <array>
#include <span>

// A skybox has no bottom.
inline constexpr SSkybox::Face kSkyboxDrawingOrder[] = {SSkybox::Top, SSkybox::Front, SSkybox::Right, SSkybox::Back,
                                                        SSkybox::Left};

// Both are triangle strips. The billboard stands along +z until it is turned.
std::array<STexturedVertex, 4> MakeSkyboxFace(SSkybox::Face face, float distance, uint32_t color);
std::array<SBillboardVertex, 4> MakeBillboard(const SMatrix& turn, float halfSize, float distance, uint32_t color);

// A level disc that fades out toward its rim: a centre, and an inner and an outer point on each spoke.
inline constexpr int kCloudSpokes = 8;
std::array<SD3D6LitVertex, 1 + 2 * kCloudSpokes> MakeCloudDisc(const SD3D6CloudPlane& plane, float radius);
std::span<const uint16_t> GetCloudDiscIndices();
