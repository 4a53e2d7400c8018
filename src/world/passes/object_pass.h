// The object pass: puts models and particle systems, with all that is attached to them, into the draw
// lists, and registers the shadow casters among them.
#pragma once

#include "world/passes/draw_context.h"

#include <cstdint>
#include <span>

class SCamera;
class SDrawLists;
class SRendererContext;
class SSceneLights;
class STextureStore;
class SWorldGrid;
struct ActorDesc;
struct SParserState;
struct SRenderSettings;
struct SShadowPool;

class SObjectPass {
public:
    // What the pass reads, and the pool in which it registers the casters.
    struct Parts {
        SRendererContext& context;
        const SParserState& state;
        const SRenderSettings& settings;
        const SCamera& camera;
        const STextureStore& textures;
        const SSceneLights& lights;
        const SWorldGrid& grid;
        SShadowPool& shadows;
    };

    enum Option : uint32_t { NoShadow = 0x1 }; // of the object itself: its children still cast theirs

    SObjectPass(const Parts& parts, SDrawLists& lists) : m_Parts(parts), m_rLists(lists) {}

    // For an object without a parent, seen by the renderer's camera.
    SD3D6DrawContext MakeContext() const;

    // All that is linked to those cells.
    void Hunt_CollectObjects(std::span<const uint16_t> cells);
    // One entry of a cell's list, or of the model view's scene.
    void DrawLinkedObject(SD3D6DrawContext& context, void* object, uint8_t linkFlags);
    // Leaves the context as it was, but for its root position.
    void Hunt_DrawObject(SD3D6DrawContext& context, const ActorDesc& object, int depth = 0, uint32_t options = 0);

private:
    void NoticeLodSwitch();
    void DrawModel(SD3D6DrawContext& context, const ActorDesc& object, int depth, uint32_t options);
    void CollectModel(SD3D6DrawContext& context, const ActorDesc& object, const SPlacement& placement, int depth,
                      uint32_t options);
    bool CastsShadow(const SD3D6DrawContext& context, const ActorDesc& object, int depth) const;
    bool RegisterCaster(SD3D6DrawContext& context, const ActorDesc& object, int depth,
                        std::span<const SD3D6TransformedVertex> vertices);

    Parts m_Parts;
    SDrawLists& m_rLists;
    bool m_bLodSwitch = false; // APP_LOD at the last pass
};
