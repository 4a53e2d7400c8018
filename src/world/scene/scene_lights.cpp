/*
 * Fills the raster's two light tables and copies them to the device. Device indexes run through
 * the scene's own lights first, the track lights next, and then a few spares that are kept off, so
 * a change in the first count moves the track lights. Set only changes a table entry;
 * Hunt_UpdateLights or QFMV_SetLights sends it with the next frame. Without a raster nothing is
 * sent, and the private methods rely on their callers for that check.
 */
#include "world/scene/scene_lights.h"

#include "platform/gpu/device.h"
#include "world/device/render_device.h"
#include "world/scene/celestial_tracks.h"
#include "world/session/renderer_context.h"
#include "world/zone/world_grid.h"

namespace {

constexpr float kDefaultRange = 10000.0f;
// The device lights after both tables that an earlier scene may have left on.
constexpr int kSpareLightCount = 5;

platform::Float3 ToFloat3(const SVector& vector)
{
    return {vector.x, vector.y, vector.z};
}

// Everything but the specular colour, which descriptions lack.
void Describe(platform::Light& light, const SLightDesc& description, float ambient)
{
    const SRgb& color = description.color;
    light.type = description.type == SLightDesc::Point ? platform::LightType::Point : platform::LightType::Directional;
    light.diffuse = {color.red, color.green, color.blue, description.alpha};
    light.ambient = {ambient, ambient, ambient, 0.0f};
    light.position = ToFloat3(description.position);
    light.direction = ToFloat3(description.direction);
    light.range = description.range;
}

void FillWithWhiteLights(SLightTable& table, int count, float ambient, platform::ColorValue specular)
{
    // A negative count is taken as none.
    table.Reset(std::max(count, 0));
    for (SLightDesc& entry : table) {
        entry.range = kDefaultRange;
        Describe(*entry.deviceLight, entry, ambient);
        // Must follow Describe, which writes the entry's own alpha.
        entry.deviceLight->diffuse.a = 0.0f;
        entry.deviceLight->specular = specular;
    }
}

platform::ColorValue ToColorValue(const std::array<uint8_t, 4>& bytes)
{
    const SRgb color = SRgb::FromBytes(bytes[0], bytes[1], bytes[2]);
    return {color.red, color.green, color.blue, bytes[3] * SRgb::kPerByteLevel};
}

} // namespace

void SSceneLights::SetCount(int count)
{
    SD3D6Raster* raster = m_rDevice.GetRaster();
    if (!raster)
        return;
    // The old count tells which lights to turn off, so this comes before the table is refilled.
    SwitchOff(0, GetCount());
    FillWithWhiteLights(raster->GetLights(), count, m_rEnvironment.ambientLevel, {1.0f, 1.0f, 1.0f, 1.0f});
    SendOwnLights();
}

int SSceneLights::GetCount() const
{
    return m_rDevice.GetRaster() ? m_rDevice.GetRaster()->GetLights().GetCount() : 0;
}

SLightDesc* SSceneLights::Find(int index)
{
    return m_rDevice.GetRaster() ? m_rDevice.GetRaster()->GetLights().Find(index) : nullptr;
}

void SSceneLights::Set(int index, const SLightDesc& light)
{
    SLightDesc* entry = Find(index);
    if (!entry)
        return;
    entry->type = light.type;
    entry->direction = light.direction;
    entry->range = light.range;
    entry->alpha = light.alpha;
    entry->color = light.color;
    Describe(*entry->deviceLight, light, m_rEnvironment.ambientLevel);
}

void SSceneLights::SetTrackLightCount(int count)
{
    SD3D6Raster* raster = m_rDevice.GetRaster();
    if (!raster)
        return;
    SwitchOff(GetCount(), raster->GetTrackLights().GetCount());
    FillWithWhiteLights(raster->GetTrackLights(), count, 0.0f, {});
}

void SSceneLights::Hunt_UpdateLights(SRendererContext& context, SCelestialTracks& tracks, const SWorldGrid& grid)
{
    SD3D6Raster* raster = m_rDevice.GetRaster();
    if (!raster)
        return;
    const SStageTimer timer(context, SRenderStage::Lights);
    const int seconds = context.GetSecondsAfterMidnight();

    SendOwnLights();
    // The sun's index is found anew each frame, by the evaluation of a moon.
    tracks.ForgetSun();
    for (int i = 0; i < tracks.GetCount(); ++i) {
        tracks.Evaluate(i, seconds, nullptr);
        // The sun's index is read after the evaluation, so the sun gets its specular colour only
        // if a moon with pictures stands before it in the table.
        UpdateTrackLight(*tracks.Find(i), i == tracks.GetSunTrack(), grid);
    }
    // With 2 own lights and 2 track lights, device indexes 4 to 8 go dark. They may still be on
    // from a time when the tables were longer.
    SwitchOff(GetCount() + raster->GetTrackLights().GetCount(), kSpareLightCount);
}

void SSceneLights::UpdateTrackLight(const SParserTrack& track, bool isSun, const SWorldGrid& grid)
{
    SLightDesc* entry = m_rDevice.GetRaster()->GetTrackLights().Find(track.lightNumber);
    // A track that casts no light has number -1. If it got past here, Send would receive
    // GetCount() - 1, which is the last of the scene's own lights.
    if (!entry)
        return;
    entry->color = m_rEnvironment.lightScale * track.currentKey.lightColor;
    entry->range = kDefaultRange;
    entry->direction = track.currentKey.direction;
    entry->type = m_rSettings.UsesPointLights() ? SLightDesc::Point : SLightDesc::Directional;
    // Steps back from the sky's centre against the direction of travel, so that the light shines
    // toward the centre.
    if (entry->type == SLightDesc::Point)
        entry->position = grid.GetSkyCentre() - entry->direction * m_rSettings.GetSunDistance();

    platform::Light& light = *entry->deviceLight;
    Describe(light, *entry, m_rEnvironment.ambientLevel);
    // Describe has just written the entry's range, so the device's own limit has to be set after
    // it. Specular is written for the other lights too, because a device light keeps its old value
    // from frame to frame.
    light.range = platform::kMaxLightRange;
    light.specular = isSun ? ToColorValue(m_rSettings.hunt.sunSpecular) : platform::ColorValue{};
    Send(GetCount() + track.lightNumber, *entry);
}

void SSceneLights::QFMV_SetLights()
{
    SD3D6Raster* raster = m_rDevice.GetRaster();
    if (!raster)
        return;
    SendOwnLights();
    // Track lights and spares follow each other, so one run covers both: with 3 own and 2 track
    // lights, indexes 3 to 9.
    SwitchOff(GetCount(), raster->GetTrackLights().GetCount() + kSpareLightCount);
}

void SSceneLights::SendOwnLights()
{
    // Without a raster the count is 0, so Find is not called for an entry that does not exist.
    for (int i = 0; i < GetCount(); ++i)
        Send(i, *Find(i));
}

void SSceneLights::Send(int deviceIndex, const SLightDesc& entry)
{
    m_rDevice.GetDevice()->SetLight(deviceIndex, *entry.deviceLight);
    m_rDevice.GetDevice()->EnableLight(deviceIndex, true);
}

void SSceneLights::SwitchOff(int firstDeviceIndex, int count)
{
    for (int i = 0; i < count; ++i)
        m_rDevice.GetDevice()->EnableLight(firstDeviceIndex + i, false);
}
