/*
 * Fills the background of a frame, either with one plain colour or with skyboxes, celestial bodies
 * and clouds, and sets the fog to match the skyboxes. The time of day picks one skybox or two that
 * overlap, and the same choice with its blend then drives both the drawing and the fog. The
 * backdrop is drawn in layers around a camera at the origin, with fog and lighting off, at a
 * distance taken from the far plane; afterwards the device gets its real camera back.
 */
#include "world/passes/sky_pass.h"

#include "platform/gpu/device.h"
#include "world/device/render_device.h"
#include "world/geometry/placement.h"
#include "world/passes/colors.h"
#include "world/passes/sky_shapes.h"
#include "world/scene/camera.h"
#include "world/scene/celestial_tracks.h"
#include "world/session/render_settings.h"
#include "world/session/renderer_context.h"
#include "world/textures/texture_object.h"
#include "world/textures/texture_store.h"
#include "world/zone/sky.h"

using platform::Primitive;
using platform::TextureArgument;
using platform::TextureOperation;

namespace {

constexpr int kSecondsPerMinute = 60;
constexpr uint8_t kSolid = 255;

// Both ends count: a skybox from minute 60 to 120 covers second 7200, and so does one that starts
// at 120.
bool Covers(const SSkybox& skybox, int seconds)
{
    return int64_t{skybox.startMinute} * kSecondsPerMinute <= seconds &&
           seconds <= int64_t{skybox.endMinute} * kSecondsPerMinute;
}

float Mix(float from, float to, float blend)
{
    return from + blend * (to - from);
}

uint32_t MixColors(uint32_t from, uint32_t to, float blend)
{
    // Each channel is mixed on its own, since mixing the packed number would carry from one into
    // the next. The top byte of the result is 0.
    const auto channel = [=](int shift) { return ToChannel(Mix(from >> shift & 0xFF, to >> shift & 0xFF, blend)); };
    return MakeColor(0, channel(16), channel(8), channel(0));
}

// A copy of the texture's block that lays it over what is there, with the given operations on the
// texture (the first argument) and the vertex colour (the second).
SD3DStateBlock MakeOverlay(const SD3D6Lock& texture, TextureOperation color, TextureOperation alpha)
{
    SD3DStateBlock block = texture.GetStateBlock();
    block.renderStates.alphaBlendEnable = true;
    block.renderStates.sourceBlend = platform::Blend::SourceAlpha;
    block.renderStates.destinationBlend = platform::Blend::InvSourceAlpha;

    SD3DStageStates& stage = block.FirstStage();
    stage.colorOperation = color;
    stage.alphaOperation = alpha;
    stage.colorArgument1 = stage.alphaArgument1 = TextureArgument::Texture;
    stage.colorArgument2 = stage.alphaArgument2 = TextureArgument::Diffuse;
    return block;
}

} // namespace

SSkyboxChoice Hunt_PickSkyboxes(std::span<const SSkybox> skyboxes, int seconds)
{
    // Just the first match and its direct neighbour in the list are looked at, so skyboxes that
    // are to fade into each other have to be listed one after the other. When none covers the
    // time, both pointers name the first skybox.
    const auto first = std::ranges::find_if(skyboxes, [=](const SSkybox& skybox) { return Covers(skybox, seconds); });
    if (first == skyboxes.end())
        return {skyboxes.data(), skyboxes.data()};
    const auto second = first + 1;
    if (second == skyboxes.end() || !Covers(*second, seconds))
        return {&*first, &*first};

    const double start = double{kSecondsPerMinute} * second->startMinute;
    const double overlap = double{kSecondsPerMinute} * first->endMinute - start;
    // With a first skybox ending at minute 400 and a second starting at 380, second 23400 gives
    // (23400 - 22800) / 1200 = 0.5. Skyboxes that merely touch have an overlap of 0, and the test
    // avoids that division.
    return {&*first, &*second, overlap > 0.0 ? static_cast<float>((seconds - start) / overlap) : 0.0f};
}

uint8_t GetMoonAlpha(int seconds)
{
    constexpr int kQuarterDay = 6 * 60 * 60;
    // The moon is solid at midnight, half faded at 3:00 (10800 * 255 / 21600 = 127) and gone at
    // 6:00. It stays away until noon, then comes back and is solid again from 18:00; the clamp
    // flattens both ends.
    const int shown = seconds < kQuarterDay ? kQuarterDay - seconds : seconds - 2 * kQuarterDay;
    return static_cast<uint8_t>(std::clamp(shown, 0, kQuarterDay) * kSolid / kQuarterDay);
}

const SSkybox* SSkyPass::Hunt_DrawSky()
{
    const SStageTimer timer(m_Parts.context, SRenderStage::Background);
    SD3D6Raster& raster = *m_Parts.device.GetRaster();
    const SSky& sky = m_Parts.sky;
    if (!m_Parts.settings.hunt.backgroundQuality || sky.skyboxes.empty()) {
        raster.ClearTarget(sky.solidColor);
        m_Parts.camera.RestoreDeviceCamera(); // only so does a map shot's height reach the device
        return nullptr;
    }

    const int seconds = m_Parts.context.GetSecondsAfterMidnight();
    const SSkyboxChoice choice = Hunt_PickSkyboxes(sky.skyboxes, seconds);

    // The sky is infinitely far: the camera turns in it, but stays at its centre.
    m_Parts.device.EnableFog(false);
    m_Parts.camera.PlaceDeviceCamera({}, m_Parts.camera.GetAngles());
    DrawBackdrop(choice, seconds);
    m_Parts.camera.RestoreDeviceCamera();
    if (sky.fogActive)
        SetFog(choice);
    return choice.first;
}

void SSkyPass::DrawBackdrop(const SSkyboxChoice& choice, int seconds)
{
    const SD3DStateOverride unlit(m_Parts.device.GetRaster()->GetStateCache(), {.lighting = false}, kLightingGroup);
    const float distance = m_Parts.camera.GetProjection().farPlane;
    // The first skybox is drawn solid and the second laid over it with the blend as its alpha, so
    // the two fade into each other without the target showing through.
    Hunt_DrawSkybox(*choice.first, distance, kSolid);
    if (choice.blend > 0.0f)
        Hunt_DrawSkybox(*choice.second, distance, ToChannel(choice.blend * kSolid));

    const SRendererSwitches switches = m_Parts.context.GetSwitches();
    if (switches.skySprites)
        Hunt_DrawCelestialBodies(distance, seconds);
    if (switches.cloudLayers)
        Hunt_DrawClouds(distance);
}

void SSkyPass::Hunt_DrawSkybox(const SSkybox& skybox, float distance, uint8_t alpha)
{
    SD3D6Raster& raster = *m_Parts.device.GetRaster();
    for (const SSkybox::Face face : kSkyboxDrawingOrder) {
        const SD3D6Lock& texture = *skybox.faces[face];
        // A solid face uses the texture's own states. A fading one takes its alpha from the
        // vertices alone, and the white vertices leave the texture's colour as it is.
        if (alpha == kSolid)
            m_Parts.device.ApplyTextureStateBlock(texture.GetStateBlock());
        else
            raster.GetStateCache().ApplyStateBlock(
                MakeOverlay(texture, TextureOperation::Modulate, TextureOperation::SelectArg2));
        raster.GetDevice()->DrawPrimitive(Primitive::TriangleStrip,
                                          MakeSkyboxFace(face, distance, WithAlpha(kWhiteVertex, alpha)));
    }
}

void SSkyPass::SetFog(const SSkyboxChoice& choice)
{
    SSky& sky = m_Parts.sky;
    // A held range belongs to the map shot and must not be overwritten; the colour still follows
    // the time of day.
    if (!sky.fogRangeHeld) {
        sky.fogNear = Mix(choice.first->fogNear, choice.second->fogNear, choice.blend);
        sky.fogFar = Mix(choice.first->fogFar, choice.second->fogFar, choice.blend);
    }
    m_Parts.device.SetFogColor(MixColors(choice.first->fogColor, choice.second->fogColor, choice.blend));
    m_Parts.device.SetFogRange(sky.fogNear * sky.fogScale, sky.fogFar * sky.fogScale);
    m_Parts.device.EnableFog(true);
}

void SSkyPass::Hunt_DrawCelestialBodies(float distance, int seconds)
{
    for (int track = 0; track < m_Parts.tracks.GetCount(); ++track)
        Hunt_DrawCelestialBody(distance, *m_Parts.tracks.Find(track), seconds);
}

void SSkyPass::Hunt_DrawCelestialBody(float distance, const SParserTrack& track, int seconds)
{
    constexpr float kMoonHalfSize = 64.0f;
    constexpr float kSunHalfSize = 128.0f;

    const SD3D6Lock* texture = m_Parts.textures.Find(track.currentTexture);
    if (!(track.flags & SParserTrackKey::Drawn) || !texture)
        return;

    const SParserTrackKey& key = track.currentKey;
    const bool isMoon = track.flags & SParserTrackKey::Moon;
    const auto [red, green, blue] = key.lightColor;
    const uint32_t color = MakeColorFromShares(isMoon ? GetMoonAlpha(seconds) : kSolid, red, green, blue);
    const SMatrix turn = BuildUprightBasis(-key.direction) * SMatrix::RotationZ(key.billboardAngle);

    m_Parts.device.ApplyTextureStateBlock(texture->GetStateBlock());
    m_Parts.device.GetDevice()->DrawPrimitive(
        Primitive::TriangleStrip, MakeBillboard(turn, isMoon ? kMoonHalfSize : kSunHalfSize, distance, color));
}

// Clouds are white: their textures give only the alpha. They drift by the frame, not by the clock.
void SSkyPass::Hunt_DrawClouds(float distance)
{
    constexpr float kDriftU = 0.01f;
    constexpr float kDriftV = 0.015f;

    SD3D6Raster& raster = *m_Parts.device.GetRaster();
    for (SD3D6CloudPlane& plane : m_Parts.sky.cloudPlanes) {
        const SD3D6Lock* texture = m_Parts.textures.Find(plane.textureIndex);
        if (!texture)
            continue;
        SD3DStateBlock block = MakeOverlay(*texture, TextureOperation::SelectArg2, TextureOperation::Modulate);
        // Lets every pixel through, however faint its alpha; without culling the disc shows from
        // either side.
        block.renderStates.alphaFunction = platform::Compare::Always;
        block.renderStates.cullMode = platform::CullMode::None;
        raster.GetStateCache().ApplyStateBlock(block);
        raster.GetDevice()->DrawIndexedPrimitive(Primitive::TriangleList, MakeCloudDisc(plane, distance),
                                                 GetCloudDiscIndices());
        // Moved after the drawing: at speed 1 a plane has shifted by one whole unit of U after 100
        // frames. A plane without a texture stands still.
        plane.offsetU += plane.speed * kDriftU;
        plane.offsetV += plane.speed * kDriftV;
    }
}
