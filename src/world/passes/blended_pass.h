// The blended pass: draws the translucent items from far to near, one draw for each change of texture.
// In a frame with water it also marks, in the stencil buffer, where the reflection may show.
#pragma once

#include "world/passes/draw_setting.h"
#include "world/passes/triangle_stream.h"

class SRenderDevice;
class SRendererContext;
class SSceneLights;
class STextureStore;
struct SRenderSettings;

class SBlendedPass {
public:
    // What the pass reads, and what it changes.
    struct Parts {
        SRendererContext& context;
        SRenderDevice& device;
        const SRenderSettings& settings;
        const SSceneLights& lights;
        const STextureStore& textures;
    };

    // What the pass leaves in the stencil buffer.
    enum Stencil : int32_t { OpenWater = 1, CoveredWater = 2 };

    explicit SBlendedPass(const Parts& parts);

    // The blend list is sorted.
    void Hunt_DrawBlended(const SDrawLists& lists, const SDrawSetting& setting);
    // Where the last pass that was not mirrored may have marked open water; the reflection shows nowhere else.
    const platform::Rect& GetOpenWaterArea() const { return m_rOpenWaterArea; }

private:
    void DrawRun(std::span<const SD3D6DrawItem> run, const SD3D6Lock& texture, bool waterVisible);
    void Flush(bool marksOpenWater);
    void ApplyWaterStates(const SD3D6Lock& texture);
    void ApplyCoverStates();
    void ApplyCutOutStates();
    void Add(const SD3D6DrawItem& item);
    uint8_t GetSpriteAlpha(float key) const;

    Parts m_Parts;
    STriangleStream m_Stream;
    std::vector<SD3D6LitVertex> m_aScratch;
    SDrawSetting m_Setting; // of the running pass
    platform::Rect m_rOpenWaterArea;
};
