// The batched pass: draws the opaque items, texture by texture, through the back-end's two vertex
// buffers in turn.
#pragma once

#include "world/passes/draw_context.h"
#include "world/passes/draw_setting.h"
#include "world/passes/triangle_stream.h"
#include "world/session/render_settings.h"

#include <array>

class SCamera;
class SGroundTextures;
class SModelShadows;
class SNearTreeLists;
class SRenderDevice;
class SRendererContext;
class SSceneLights;
class STextureStore;
class SWorldGrid;
struct SD3D6Corner;
struct SSky;

class SBatchedPass {
public:
    // What the pass reads, and what it changes.
    struct Parts {
        SRendererContext& context;
        SRenderDevice& device;
        const SRenderSettings& settings;
        const SCamera& camera;
        const SSceneLights& lights;
        const STextureStore& textures;
        const SWorldGrid& grid;
        const SGroundTextures& groundTextures;
        const SNearTreeLists& nearTrees;
        const SSky& sky;
        // Whose silhouettes may still be on their way into the shadow textures; null where there are none.
        SModelShadows* shadows = nullptr;
    };

    explicit SBatchedPass(const Parts& parts) : m_Parts(parts) {}

    // The items are sorted by texture. One that is larger than a vertex buffer is left out.
    void Hunt_DrawBatches(std::span<const SD3D6DrawItem> items, const SDrawSetting& setting);

private:
    void DrawRun(std::span<const SD3D6DrawItem> run, const SD3D6Lock& texture);
    const SD3D6Lock* FindNormalMap() const;
    void ApplyNormalMap(const SD3D6Lock& normalMap, const SD3D6Lock& ground);
    void StartDraw();
    void Add(const SD3D6DrawItem& item, bool normalMapped);
    void AddGround(const SD3D6CellPolygon& polygon, bool normalMapped);
    void KeepOrForgetBumpColors();
    uint32_t ComputeBumpColor(int vertex) const;
    uint32_t FadeInMirror(uint32_t color, const SVector& point) const;
    uint32_t ComputeMirroredGroundColor(int vertex) const;

    // Colours worked out for the ground's vertices, kept while what they come from holds: a vertex is a
    // corner of several triangles. Each change of that numbers the colours anew, so that those before need
    // not be cleared, which would run through the whole table.
    template <std::size_t kSize>
    class SVertexColors {
    public:
        void Forget(std::size_t vertexCount)
        {
            // Where the numbers come round, or a vertex's tag could reach into the next number's, the
            // table starts empty.
            m_iNumber += kStep;
            if (m_iNumber == 0 || vertexCount >= kStep) {
                m_aColors.fill({});
                m_iNumber = 0;
            }
        }

        template <class Compute>
        uint32_t Get(int vertex, const Compute& compute)
        {
            Known& known = m_aColors[static_cast<uint32_t>(vertex) % kSize];
            const uint32_t tag = m_iNumber + static_cast<uint32_t>(vertex) + 1;
            if (known.tag != tag)
                known = {tag, compute(vertex)};
            return known.color;
        }

    private:
        struct Known {
            uint32_t tag = 0; // the number in the high bits, and one more than the vertex's index
            uint32_t color = 0;
        };
        static constexpr uint32_t kStep = uint32_t{1} << 20; // above every vertex's tag on most ground
        std::array<Known, kSize> m_aColors;
        uint32_t m_iNumber = 0;
    };

    Parts m_Parts;
    STriangleStream m_Stream;
    int m_iBuffer = 0;
    // Of the running pass.
    SDrawSetting m_Setting;
    SFrameView m_View;
    const SD3D6Lock* m_pNormalMap = nullptr;
    // A ground vertex's bump colour stays while the light that it is worked out from does: within a pass,
    // and from one frame to the next while the sun (and, for the half vector, the eye) stands still.
    SVertexColors<4096> m_BumpColors;
    // In the mirror, the ground's colours stay for one pass: they fade by the distance from the eye.
    SVertexColors<2048> m_MirroredGroundColors;
    // What the colours held were worked out from, besides their vertices; compared bit for bit.
    struct BumpLight {
        uint32_t grid = 0; // its build
        SBumpLight kind = SBumpLight::Direction;
        SVector sunDirection;
        SVector sunPosition;
        SVector eye;
    };
    static_assert(sizeof(BumpLight) == 2 * sizeof(uint32_t) + 3 * sizeof(SVector), "no padding to compare");
    BumpLight m_BumpLight;
};
