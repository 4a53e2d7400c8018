/*
 * Draws the sorted blend list texture run by texture run, building each draw in one scratch
 * buffer. In a direct pass with water, the water triangles stamp OpenWater into the stencil buffer
 * and near items drawn after them stamp CoveredWater over it, while Flush gathers the screen area
 * of the water. A mirrored pass skips the water, fades its items and leaves that area as the last
 * direct pass set it.
 */
#include "world/passes/blended_pass.h"

#include "world/device/render_device.h"
#include "world/device/state_presets.h"
#include "world/passes/colors.h"
#include "world/passes/texture_runs.h"
#include "world/scene/scene_lights.h"
#include "world/session/render_settings.h"
#include "world/session/renderer_context.h"
#include "world/textures/texture_object.h"
#include "world/textures/texture_store.h"
#include "world/zone/sky.h"

namespace {

using Kind = SD3D6DrawItem::Kind;
using platform::Compare;

constexpr std::size_t kScratchVertices = 32768;
constexpr uint32_t kMirrorColor = 0x6FFFFFFF;

// The stencil test always passes, so the depth and alpha tests alone decide which pixels take the
// value.
void StampStencil(SD3DRenderStates& states, int32_t value)
{
    states.stencilEnable = true;
    states.stencilFunction = Compare::Always;
    states.stencilReference = value;
    states.stencilMask = states.stencilWriteMask = 0xFFFFFFFF;
    states.stencilFail = states.stencilDepthFail = platform::StencilOperation::Keep;
    states.stencilPass = platform::StencilOperation::Replace;
}

SD3DRenderStates DropClearTexels(const SRenderSettings& settings)
{
    return {
        .alphaFunction = Compare::Greater, .alphaReference = settings.hunt.nearTreeAlphaRef, .alphaTestEnable = true};
}

} // namespace

SBlendedPass::SBlendedPass(const Parts& parts) : m_Parts(parts), m_aScratch(kScratchVertices)
{
    m_Stream.SetBuffer(m_aScratch);
}

void SBlendedPass::Hunt_DrawBlended(const SDrawLists& lists, const SDrawSetting& setting)
{
    // Cleared before the early return, so that an area from an earlier frame does not survive a
    // frame with nothing to blend.
    if (!setting.mirrored)
        m_rOpenWaterArea = {};
    const std::span<const SD3D6DrawItem> items = lists.GetBlendList();
    if (items.empty())
        return;
    const SStageTimer timer(m_Parts.context, SRenderStage::DrawTranslucent);
    SFrameStatistics& statistics = m_Parts.context.GetFrameStatistics();
    m_Stream.SetTarget({m_Parts.device.GetDevice(), &statistics.translucentVertices, &statistics.translucentTriangles,
                        m_Parts.lights.GetLightVector()});
    m_Setting = setting;

    auto first = items.begin();
    // Keys ascend from far to near, so this skips everything at the reflection distance or beyond:
    // with 40, the keys -60 and -40 are passed over and -39.5 is the first drawn.
    if (setting.mirrored)
        first = std::ranges::upper_bound(items, -m_Parts.settings.GetReflectionDistance(), {}, &SD3D6DrawItem::key);
    ForEachTextureRun({first, items.end()}, m_Parts.textures, m_Parts.device,
                      [&](std::span<const SD3D6DrawItem> run, const SD3D6Lock& texture) {
                          DrawRun(run, texture, lists.waterLevel.has_value());
                      });
}

// The run is one draw, so the states that any of its items asks for hold for all of them.
void SBlendedPass::DrawRun(std::span<const SD3D6DrawItem> run, const SD3D6Lock& texture, bool waterVisible)
{
    const bool marksOpenWater = run.front().kind == Kind::WaterTriangle && !m_Setting.mirrored;
    if (marksOpenWater)
        ApplyWaterStates(texture);
    else
        m_Parts.device.ApplyTextureStateBlock(texture.GetStateBlock());
    m_Stream.SetRepeat(texture);

    const auto coversWater = [this](const SD3D6DrawItem& item) {
        // The item must be nearer than this distance: with 30, a key of -10 covers the water and
        // one of -50 does not.
        return item.key > -m_Parts.settings.hunt.distZWriteTransl && item.kind != Kind::WaterTriangle;
    };
    if (waterVisible && !m_Setting.mirrored && std::ranges::any_of(run, coversWater))
        ApplyCoverStates();
    // Goes on top of the cover states: it leaves the stencil group out, so cut-out sprites still
    // stamp the water they hide.
    if (m_Parts.settings.CutsOutTreeSprites() && std::ranges::count(run, Kind::SpriteUpper, &SD3D6DrawItem::kind) > 0)
        ApplyCutOutStates();

    for (const SD3D6DrawItem& item : run) {
        if (!m_Stream.HasRoomFor(item.vertexCount))
            Flush(marksOpenWater);
        Add(item);
    }
    Flush(marksOpenWater);
}

void SBlendedPass::Flush(bool marksOpenWater)
{
    // The pending area has to be read before the flush, which empties the stream.
    if (marksOpenWater)
        m_rOpenWaterArea = m_rOpenWaterArea.Union(m_Stream.GetPendingArea());
    m_Stream.Flush();
}

void SBlendedPass::ApplyWaterStates(const SD3D6Lock& texture)
{
    const SD3DStateBlock& own = texture.GetStateBlock();
    SD3DStateBlock block{.renderStates = own.renderStates, .material = own.material};
    // With the alpha test off, clear texels of the water mark it as well.
    block.renderStates.alphaTestEnable = false;
    StampStencil(block.renderStates, OpenWater);
    block.TakeFirstStage(0, own);
    // Without a skybox the water keeps its one texture stage.
    if (m_Parts.settings.hunt.waterEnvMap && m_Setting.skybox) {
        block.TakeFirstStage(1, m_Setting.skybox->faces[SSkybox::Front]->GetStateBlock());
        ApplyReflectionPreset(block);
    }
    m_Parts.device.GetRaster()->GetStateCache().ApplyStateBlock(block);
}

// Keeps the reflection from showing through what stands in front of the water.
void SBlendedPass::ApplyCoverStates()
{
    SD3DRenderStates states = DropClearTexels(m_Parts.settings);
    StampStencil(states, CoveredWater);
    m_Parts.device.GetRaster()->GetStateCache().ApplyRenderStates(states, kAlphaTestGroup | kStencilGroup);
}

// Sprites with hard edges, drawn as if they were opaque.
void SBlendedPass::ApplyCutOutStates()
{
    SD3DRenderStates states = DropClearTexels(m_Parts.settings);
    states.depthEnable = states.depthWriteEnable = true;
    states.depthFunction = Compare::Less;
    m_Parts.device.GetRaster()->GetStateCache().ApplyRenderStates(states, kAlphaTestGroup | kBlendGroup | kDepthGroup);
}

void SBlendedPass::Add(const SD3D6DrawItem& item)
{
    // Recolours the copies in the stream, so the list's own vertices keep their colours for other
    // passes.
    const auto dimInMirror = [this](std::span<SD3D6LitVertex> vertices) {
        for (SD3D6LitVertex& vertex : vertices)
            vertex.color = m_Setting.mirrored ? kMirrorColor : vertex.color;
    };

    switch (item.kind) {
    case Kind::SpriteUpper:
        m_Stream.AddSpriteUpper(*item.Get<SD3D6Sprite>(), WithAlpha(kWhiteVertex, GetSpriteAlpha(item.key)));
        break;
    case Kind::SpriteLower: {
        const SD3D6Sprite& sprite = *item.Get<SD3D6Sprite>();
        // Takes the bias off again to get the plain depth: -2050 minus -2000 is -50. With the bias
        // left in, the sprite would count as far away and fade too much.
        const uint8_t alpha = GetSpriteAlpha(item.key - SDrawLists::kSpriteLowerBias);
        m_Stream.AddSpriteLower(sprite, WithAlpha(sprite.upperColor, alpha), WithAlpha(sprite.lowerColor, alpha));
        break;
    }
    case Kind::Triangle:
    case Kind::TreeTriangle: dimInMirror(m_Stream.AddTriangles(item.GetVertices())); break;
    case Kind::Quads: dimInMirror(m_Stream.AddQuads(item.GetVertices())); break;
    case Kind::WaterTriangle:
        if (!m_Setting.mirrored)
            m_Stream.AddTriangles(item.GetVertices());
        break;
    default: break;
    }
}

// Sprites fade out over the last fifth of the view distance, and their reflections over all of it.
uint8_t SBlendedPass::GetSpriteAlpha(float key) const
{
    constexpr float kFadeStart = 0.8f;
    constexpr float kFadeRate = 5.0f;

    // At a view distance of 100, a key of -90 gives 0.9, then (0.9 - 0.8) * 5 = 0.5 and an alpha
    // of 127; in the mirror 0.9 stays and gives 25. Nearer than 80 the direct share turns
    // negative, and ToChannel holds the alpha at 255.
    float faded = key / -IntToFloat(m_Parts.settings.viewDistance);
    if (!m_Setting.mirrored)
        faded = (faded - kFadeStart) * kFadeRate;
    return ToChannel((1.0f - faded) * 255.0f);
}
