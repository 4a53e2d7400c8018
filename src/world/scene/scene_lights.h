// The lights of a scene, kept in the back-end's two tables: the scene's own, which callers set, and
// one for each celestial track that casts light. Without a back-end there are none.
#pragma once

#include "world/records/light_desc.h"

class SCelestialTracks;
class SRenderDevice;
class SRendererContext;
class SWorldGrid;
struct SParserEnvironment;
struct SParserTrack;
struct SRenderSettings;

class SSceneLights {
public:
    SSceneLights(SRenderDevice& device, const SParserEnvironment& environment, const SRenderSettings& settings)
        : m_rDevice(device), m_rEnvironment(environment), m_rSettings(settings)
    {
    }

    void SetCount(int count);
    int GetCount() const;
    SLightDesc* Find(int index);
    // The device sees the change with the next frame.
    void Set(int index, const SLightDesc& light);
    void SetTrackLightCount(int count);

    // The first step of a hunt frame: moves the tracks to the game's time and sends all lights.
    void Hunt_UpdateLights(SRendererContext& context, SCelestialTracks& tracks, const SWorldGrid& grid);
    // The first step of a model view's: only the scene's own lights shine.
    void QFMV_SetLights();

    // Toward the light, as the game library gives it: the normal of sprites and particles.
    const SVector& GetLightVector() const { return m_vLightVector; }
    void SetLightVector(const SVector& vector) { m_vLightVector = vector; }

private:
    void UpdateTrackLight(const SParserTrack& track, bool isSun, const SWorldGrid& grid);
    void SendOwnLights();
    void Send(int deviceIndex, const SLightDesc& entry);
    void SwitchOff(int firstDeviceIndex, int count);

    SRenderDevice& m_rDevice;
    const SParserEnvironment& m_rEnvironment;
    const SRenderSettings& m_rSettings;
    SVector m_vLightVector{0.0f, 1.0f, 0.0f};
};
