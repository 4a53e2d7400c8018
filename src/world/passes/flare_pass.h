// The flare pass, with which a hunt frame ends: tints the whole view while the camera looks toward a
// bright body that nothing hides.
#pragma once

class SCelestialTracks;
class SGroundTextures;
class SRenderDevice;
class SSegmentTracer;
class STextureStore;
class SWorldGrid;
struct SParserState;

// What the flares read, and the device, the cell marks and the tracer that they use.
struct SFlareParts {
    SRenderDevice& device;
    const SParserState& state;
    const STextureStore& textures;
    const SGroundTextures& groundTextures;
    const SCelestialTracks& tracks;
    SWorldGrid& grid;
    SSegmentTracer& tracer;
};

void Hunt_DrawFlares(const SFlareParts& parts);
