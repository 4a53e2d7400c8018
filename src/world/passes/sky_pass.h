// The sky pass, with which a hunt frame starts: the skyboxes of the time of day, the sun and the moon,
// the clouds, and the fog for the rest of the frame.
#pragma once

#include <cstdint>
#include <span>

class SCamera;
class SCelestialTracks;
class SRenderDevice;
class SRendererContext;
class STextureStore;
struct SD3D6CloudPlane;
struct SParserTrack;
struct SRenderSettings;
struct SSky;
struct SSkybox;

// Where two neighbours' times overlap, the second fades in over the first.
struct SSkyboxChoice {
    const SSkybox* first = nullptr;
    const SSkybox* second = nullptr;
    float blend = 0.0f;
};

// There must be at least one skybox. At a time that none covers, the first is drawn.
SSkyboxChoice Hunt_PickSkyboxes(std::span<const SSkybox> skyboxes, int secondsAfterMidnight);
// The moon fades out from midnight to six, and in again from noon to six.
uint8_t GetMoonAlpha(int secondsAfterMidnight);

class SSkyPass {
public:
    // What the pass reads, and what it changes.
    struct Parts {
        SRendererContext& context;
        SRenderDevice& device;
        const SRenderSettings& settings;
        SCamera& camera;
        const STextureStore& textures;
        const SCelestialTracks& tracks;
        SSky& sky;
    };

    explicit SSkyPass(const Parts& parts) : m_Parts(parts) {}

    // Answers the skybox that it drew first; null for a sky of one colour.
    const SSkybox* Hunt_DrawSky();

private:
    void DrawBackdrop(const SSkyboxChoice& choice, int seconds);
    void Hunt_DrawSkybox(const SSkybox& skybox, float distance, uint8_t alpha);
    void SetFog(const SSkyboxChoice& choice);
    void Hunt_DrawCelestialBodies(float distance, int seconds);
    void Hunt_DrawCelestialBody(float distance, const SParserTrack& track, int seconds);
    void Hunt_DrawClouds(float distance);

    Parts m_Parts;
};
