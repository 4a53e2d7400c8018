// Makes the shadow of one caster: its silhouette in a texture of the pool, and a copy of the ground
// under it to lay that on. The shadow scheduler says who gets which slot, and when.
#pragma once

#include "world/shadows/shadow_pool.h"
#include "world/shadows/silhouette.h"

#include <optional>

class SRendererContext;
class STextureStore;
class SWorldGrid;
struct SParserState;
struct SRenderSettings;

// Gives the instance the decal that marks a model with a shadow, or takes it away.
void SetModelShadow(QFMHandle& instance, bool on);

// Returns where the number is kept: with the instance, or for a tree with the caster.
int16_t& SetShadowIndex(SD3D6ShadowCaster& caster, int index);

class SModelShadows {
public:
    // What the shadows are made from, and the pool and the textures that they are made into.
    struct Parts {
        SRendererContext& context;
        const SRenderSettings& settings;
        const SParserState& state;
        const SWorldGrid& grid;
        STextureStore& textures;
        SShadowPool& shadows;
    };

    explicit SModelShadows(const Parts& parts) : m_Parts(parts) {}

    void BeginHunt();
    void EndSession();
    // Null outside a hunt.
    const SSilhouetteRenderer* GetSilhouettes() const { return m_oSilhouettes ? &*m_oSilhouettes : nullptr; }

    // A slot whose texture cannot be made stays without one.
    void CreateShadowTextures();
    void FreeShadowMeshes();

    // The slot is left without a mesh when nothing is drawn of the model or no ground is in reach.
    void UpdateModelShadow(SD3D6ShadowCaster& caster, const SVector& light, SD3D6Lock* workTexture,
                           SD3D6ShadowSlot& slot, int slotIndex);
    // The same, but the slot's texture is complete only after FinishShadowTextures.
    void StartModelShadow(SD3D6ShadowCaster& caster, const SVector& light, SD3D6Lock* workTexture,
                          SD3D6ShadowSlot& slot, int slotIndex);
    void FinishShadowTextures();
    // Before a frame's StartModelShadow calls, and false after them.
    void ExpectShadowTextures(bool expect);
    bool RenderShadowTexture(const SD3D6ShadowCaster& caster, SD3D6Lock* workTexture, const SD3D6ShadowSlot& slot,
                             float depth, const SMatrix& shadowMatrix);
    bool StartShadowTexture(const SD3D6ShadowCaster& caster, SD3D6Lock* workTexture, const SD3D6ShadowSlot& slot,
                            float depth, const SMatrix& shadowMatrix);

private:
    void LoadSlot(SD3D6ShadowSlot& slot, std::string_view name, int size, std::string_view path);
    bool FindBoxes(SD3D6ShadowCaster& caster, const SVector& light);

    Parts m_Parts;
    std::optional<SSilhouetteRenderer> m_oSilhouettes;
};
