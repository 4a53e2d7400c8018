// The view-model pass: draws what the hunter holds in front of the camera, after the world and with a
// field of view of its own.
#pragma once

class SCamera;
class SRenderDevice;
class SRendererContext;
class SSceneDrawer;
struct SParserState;
struct SSky;

// What the pass reads, and the device and the camera that it changes for a while.
struct SViewModelParts {
    const SRendererContext& context;
    const SParserState& state;
    SRenderDevice& device;
    SCamera& camera;
    const SSky& sky;
};

// Does nothing unless the camera sits at the hunter's eye. The depth buffer should be clear.
void Hunt_DrawViewModels(const SViewModelParts& parts, SSceneDrawer& scene);
