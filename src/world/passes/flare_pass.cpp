/*
 * Blends one tinted triangle over the view for each drawn celestial body that the camera faces and
 * that a trace finds unhidden. The frame's own camera supplies the view direction and the start of
 * the traces, while a fixed narrow camera is set on the raster for drawing the triangles. The
 * first is put back at the end, so the loop must not be left early.
 */
#include "world/passes/flare_pass.h"

#include "platform/gpu/device.h"
#include "world/device/render_device.h"
#include "world/passes/colors.h"
#include "world/queries/segment_tracer.h"
#include "world/scene/celestial_tracks.h"
#include "world/session/parser_state.h"
#include "world/textures/texture_object.h"
#include "world/textures/texture_store.h"
#include "world/zone/ground_textures.h"
#include "world/zone/world_grid.h"

namespace {

constexpr int32_t kAllThatHides = TraceTrees | TraceTreeSprites | TraceObjects | TraceMapObjects |
                                  TraceMaskedTriangles | TraceGround | TraceWater | HitWater | TraceSkipCamera;

// So narrow a view that one small triangle fills it.
constexpr SRasterCamera kFlareCamera{.fieldOfView = 0.5f, .nearPlane = 1.0f, .farPlane = 10.0f};

// From 0, for no flare, to 255.
float GetIntensity(const SParserTrackKey& key, const SParserEnvironment& environment, const SVector& forward)
{
    const float limit = key.flareAngle * environment.flareAngleScale;
    // Rounding can lift the dot product of two unit vectors just above 1. The angle would then be
    // negative, and a negative base with a fractional exponent makes pow return NaN.
    const float cosine = std::min(forward.Dot(-key.direction), 1.0f);
    // Linear in the cosine, not a true angle: a body 60 degrees off the view axis has cosine 0.5
    // and counts as 45.
    const float angle = (1.0f - cosine) * 90.0f;
    // Written as a negation so that NaN also ends here. A limit of zero never passes, which keeps
    // the division below sound.
    if (cosine <= 0.0f || !(angle < limit))
        return 0.0f;
    // With a limit of 45, an angle of 22.5 and an exponent of 2, the falloff is 0.25, which leaves
    // three quarters of the full intensity.
    const float falloff = std::pow(angle / limit, key.flareExponent * environment.flareExponentScale);
    return (1.0f - falloff) * key.flareIntensity * environment.flareIntensityScale * 255.0f;
}

void TintView(platform::Device& device, float intensity, const SRgb& color, const SRgb& scale)
{
    const uint32_t tint = MakeColorFromShares(ToChannel(intensity), scale.red * color.red, scale.green * color.green,
                                              scale.blue * color.blue);
    const SD3D6ColorVertex triangle[] = {{{-3, -1, 5}, tint}, {{0, 3, 5}, tint}, {{3, -1, 5}, tint}};
    device.DrawPrimitive(platform::Primitive::TriangleList, triangle);
}

} // namespace

void Hunt_DrawFlares(const SFlareParts& parts)
{
    const SD3D6Lock* texture = parts.textures.Find(parts.groundTextures.GetFlare());
    if (!texture)
        return;

    SD3D6Raster& raster = *parts.device.GetRaster();
    // A copy, because the raster's camera is replaced below while the traces still need the true
    // position and far plane.
    const SRasterCamera camera = raster.GetCamera();
    const SVector forward =
        SMatrix::ViewRotation(-camera.angles.x, camera.angles.y, -camera.angles.z).Transposed().GetRow(2);
    raster.SetCamera(kFlareCamera);
    raster.UpdateTransforms();
    parts.device.ApplyTextureStateBlock(texture->GetStateBlock());

    const SParserEnvironment& environment = parts.state.environment;
    for (int index = 0; index < parts.tracks.GetCount(); ++index) {
        const SParserTrack& track = *parts.tracks.Find(index);
        const SParserTrackKey& key = track.currentKey;
        const float intensity = track.flags & SParserTrackKey::Drawn ? GetIntensity(key, environment, forward) : 0.0f;
        if (!(intensity > 0.0f))
            continue;
        parts.grid.ClearCellMarks();
        const SVector body = camera.position - key.direction * camera.farPlane;
        if (parts.tracer.TraceSegment(body, camera.position, 0.0f, 0.0f, kAllThatHides))
            TintView(*raster.GetDevice(), intensity, key.flareColor, environment.flareColorScale);
    }

    raster.SetCamera(camera);
    raster.UpdateTransforms();
}
