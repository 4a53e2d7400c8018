// The frame of a model-view session: no landscape, only the objects that a menu has linked in.
#pragma once

#include "world/queries/object_links.h"

#include <vector>

class SRenderDevice;
class SRendererContext;
class SSceneDrawer;
class SSceneLights;
struct SParserState;
struct SRenderSettings;

// What the frame reads, and what it changes.
struct SModelViewParts {
    SRendererContext& context;
    const SParserState& state;
    const SRenderSettings& settings;
    SRenderDevice& device;
    SSceneLights& lights;
    const std::vector<SParseQFMV>& sceneItems;
};

// Opens and closes the device's scene itself.
void QFMV_RenderFrame(const SModelViewParts& parts, SSceneDrawer& scene);
