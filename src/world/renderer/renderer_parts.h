// Everything that the renderer's set-up, queries and passes share. SD3D6Parser owns it, and it lives
// as long as the renderer; between sessions the parts are merely empty. Only the renderer itself sees it
// whole: each query and pass is handed the parts that it reads and those that it changes.
#pragma once

#include "world/device/render_device.h"
#include "world/models/model_store.h"
#include "world/queries/object_links.h"
#include "world/scene/camera.h"
#include "world/scene/celestial_tracks.h"
#include "world/scene/scene_lights.h"
#include "world/session/parser_state.h"
#include "world/session/render_settings.h"
#include "world/session/renderer_context.h"
#include "world/shadows/shadow_pool.h"
#include "world/textures/texture_store.h"
#include "world/zone/ground_textures.h"
#include "world/zone/map_objects.h"
#include "world/zone/map_tq3.h"
#include "world/zone/near_trees.h"
#include "world/zone/sky.h"
#include "world/zone/tree_kinds.h"
#include "world/zone/world_grid.h"

#include <memory>
#include <vector>

struct SRendererParts {
    SRendererParts(SRendererContext& rendererContext, SParserState& parserState)
        : context(rendererContext), state(parserState)
    {
    }

    SRendererContext& context;
    SParserState& state;

    SRenderSettings settings;
    SRenderDevice device;
    SCamera camera{device};
    SCelestialTracks tracks{context};
    SSceneLights lights{device, state.environment, settings};
    STextureStore textures{context, state, settings, device};
    SModelStore models{context, settings, textures};

    // A hunt's world.
    std::unique_ptr<SMapTQ3> zone; // from set-up step 0 to step 3
    std::vector<SMapTQ3Tag> mapTags;
    std::vector<SParserZone> zones;
    SWorldGrid grid;
    SGroundTextures groundTextures;
    STreeKinds treeKinds;
    SNearTreeLists nearTrees;
    SMapObjects mapObjects;
    SSky sky;
    SShadowPool shadows;

    // The model view's.
    std::vector<SParseQFMV> sceneItems;
};
