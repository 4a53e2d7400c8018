/*
 * Fits a light's view around a caster, so that its model box fills the texture from 0 to 1 in u
 * and v. GetModelBounds measures the drawn vertices for that box, and SetShadowProjection turns it
 * into the matrix and the clip planes. GetShadowDepth reads that matrix, so it must come after.
 */
#include "world/shadows/shadow_projection.h"

#include "world/geometry/group_choice.h"
#include "world/shadows/silhouette.h"

#include <algorithm>

namespace {

// The light looks at the caster from this far, and its shadow reaches about as far behind it.
constexpr float kEyeDistance = 256.0f;

// Where one coordinate through the matrix is 1 (side -1) or -1 (side 1).
SPlane GetClipPlane(const SMatrix& matrix, int coordinate, float side)
{
    // The plane is positive on the inner side: where the coordinate is 0.25, side -1 gives 0.75
    // and side 1 gives 1.25.
    const auto at = [&](int row) { return matrix.m[row][3] + side * matrix.m[row][coordinate]; };
    return {at(0), at(1), at(2), at(3)};
}

} // namespace

std::array<SVector, 8> GetBoxCorners(const QFMBox& box)
{
    std::array<SVector, 8> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const auto side = [&](int bit) { return i >> bit & 1 ? box.maximum : box.minimum; };
        corners[i] = {side(0).x, side(1).y, side(2).z};
    }
    return corners;
}

// The box grows by comparisons alone, so taking in the same point again changes nothing.
void GetModelBounds(const SD3D6ShadowCaster& caster, std::span<const SD3D6ShadowCaster> casters, QFMBox& box)
{
    ForEachShadowPart(caster, casters, [&](const SD3D6ShadowCaster& part) {
        if (!part.instance || !ChooseDrawnGroups(*part.instance))
            return;
        const std::size_t count = part.vertices.size();
        ForEachDrawnVertex(*part.instance, [&](int32_t vertex) {
            if (static_cast<std::size_t>(vertex) < count)
                box.Include(part.vertices[vertex].position);
        });
    });
}

bool SetShadowProjection(SD3D6ShadowCaster& caster, const SVector& light)
{
    constexpr float kSmallestExtent = 0.001f;

    caster.lightPitch = std::asin(std::clamp(light.y, -1.0f, 1.0f));
    caster.lightYaw = light.x == 0.0f && light.z == 0.0f ? 0.0f : -std::atan2(light.x, light.z);
    // Puts the eye at the caster's position less 256 times the light, then turns the view along
    // the light.
    const SMatrix view = SMatrix::ViewRotation(-caster.lightPitch, -caster.lightYaw, 0.0f) *
                         SMatrix::Translation(light * kEyeDistance - caster.position);

    QFMBox seen;
    for (const SVector& corner : GetBoxCorners(caster.modelBox))
        seen.Include(view.TransformPoint(corner));
    // The far side's depth is added to the range: for depths from 200 to 300 it is 400, so the box
    // takes 0 to 0.25 and 1 lies at 600, behind the caster.
    const SVector extent = seen.maximum - seen.minimum + SVector{0.0f, 0.0f, seen.maximum.z};
    // Refuses what is not a number too. The matrix and planes are still the former ones, but the
    // angles have changed.
    if (!(extent.x > kSmallestExtent && extent.y > kSmallestExtent && std::abs(extent.z) > kSmallestExtent))
        return false;

    const SMatrix matrix = SMatrix::Scaling({Reciprocal(extent.x), Reciprocal(extent.y), Reciprocal(extent.z)}) *
                           SMatrix::Translation(-seen.minimum) * view;
    caster.shadowMatrix = matrix;
    caster.clipPlanes = {GetClipPlane(matrix, 0, -1.0f), GetClipPlane(matrix, 0, 1.0f), GetClipPlane(matrix, 1, 1.0f),
                         GetClipPlane(matrix, 1, -1.0f), GetClipPlane(matrix, 2, 1.0f), GetClipPlane(matrix, 2, -1.0f)};
    return true;
}

float GetShadowDepth(const SD3D6ShadowCaster& caster)
{
    float depth = 0.0f;
    // The matrix is linear, so v is greatest at a corner.
    for (const SVector& corner : GetBoxCorners(caster.groundBox))
        depth = std::max(depth, caster.shadowMatrix.TransformPoint(corner).y);
    return std::min(depth, 1.0f);
}
