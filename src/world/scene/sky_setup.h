// Makes a hunt's sky from the zone's celestial objects, cloud planes and tags.
#pragma once

#include <vector>

class SCelestialTracks;
class SRenderDevice;
class SRendererContext;
class SSceneLights;
class STextureStore;
struct SMapTQ3Tag;
struct SRenderSettings;
struct SSky;
struct SZoneContents;

// The tracks, with their textures and lights.
void SetUpCelestialBodies(const SZoneContents& zone, SCelestialTracks& tracks, SSceneLights& lights,
                          STextureStore& textures);
void SetUpCloudPlanes(const SZoneContents& zone, STextureStore& textures, SSky& sky);

// What the skyboxes are made from and into. The settings lose the fog and the backgrounds that cannot be had.
struct SSkyboxParts {
    SRendererContext& context;
    SRenderSettings& settings;
    SRenderDevice& device;
    STextureStore& textures;
    const std::vector<SMapTQ3Tag>& mapTags;
    SSky& sky;
};

// From the renderer's copy of the tags. Without all of its skyboxes the sky is a solid colour.
void SetUpSkyboxesAndFog(const SSkyboxParts& parts);
