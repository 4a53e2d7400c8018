// Makes a hunt's sky from the zone's celestial objects, cloud planes and tags.
#pragma once

struct SRendererParts;
struct SZoneContents;

// The tracks, with their textures and lights.
void SetUpCelestialBodies(const SZoneContents& zone, SRendererParts& parts);
void SetUpCloudPlanes(const SZoneContents& zone, SRendererParts& parts);
// From the renderer's copy of the tags. Without all of its skyboxes the sky is a solid colour.
void SetUpSkyboxesAndFog(SRendererParts& parts);
