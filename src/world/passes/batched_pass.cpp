/*
 * Draws a sorted list of opaque items, one texture run at a time, by writing their vertices into a
 * stream that is flushed as draws. Hunt_DrawBatches first fixes what holds for the whole pass: the
 * setting, the view, the normal map and the caches of ground colours. DrawRun then sets the states
 * of a run and hands its items to Add. The caches must be refreshed before the first run, since
 * AddGround takes whatever they hold for a vertex.
 */
#include "world/passes/batched_pass.h"

#include "models/model/model_data.h"
#include "world/device/render_device.h"
#include "world/device/state_presets.h"
#include "world/passes/colors.h"
#include "world/passes/terrain_shading.h"
#include "world/passes/texture_runs.h"
#include "world/scene/camera.h"
#include "world/scene/scene_lights.h"
#include "world/session/render_settings.h"
#include "world/session/renderer_context.h"
#include "world/shadows/model_shadows.h"
#include "world/textures/normal_maths.h"
#include "world/textures/texture_object.h"
#include "world/textures/texture_store.h"
#include "world/zone/ground_textures.h"
#include "world/zone/near_trees.h"
#include "world/zone/sky.h"
#include "world/zone/world_grid.h"

#include <cstring>

using Kind = SD3D6DrawItem::Kind;

void SBatchedPass::Hunt_DrawBatches(std::span<const SD3D6DrawItem> items, const SDrawSetting& setting)
{
    if (items.empty())
        return;
    const SStageTimer timer(m_Parts.context, SRenderStage::DrawOpaque);
    SFrameStatistics& statistics = m_Parts.context.GetFrameStatistics();
    m_Stream.SetTarget({m_Parts.device.GetDevice(), &statistics.opaqueVertices, &statistics.opaqueTriangles,
                        m_Parts.lights.GetLightVector()});
    m_Setting = setting;
    m_View = SFrameView(m_Parts.camera);
    m_pNormalMap = FindNormalMap();
    // A pass without a normal map leaves the bump colours and m_BumpLight alone, so a mirrored
    // pass between two direct ones does not cost the second its cached colours.
    if (m_pNormalMap)
        KeepOrForgetBumpColors();
    // These colours depend on the camera through FadeInMirror, so none may outlive the pass that
    // made them.
    if (m_Setting.mirrored)
        m_MirroredGroundColors.Forget(m_Parts.grid.GetVertices().size());

    // The shadows are drawn late in the list, so the silhouettes are finished only then.
    const auto finishShadows = [this](const SD3D6DrawItem& first) {
        if (first.kind == Kind::ShadowTriangle && m_Parts.shadows)
            m_Parts.shadows->FinishShadowTextures();
    };
    ForEachTextureRun(
        items, m_Parts.textures, m_Parts.device,
        [this](std::span<const SD3D6DrawItem> run, const SD3D6Lock& texture) { DrawRun(run, texture); }, finishShadows);
}

void SBatchedPass::DrawRun(std::span<const SD3D6DrawItem> run, const SD3D6Lock& texture)
{
    const bool normalMapped = m_pNormalMap && run.front().kind == Kind::GroundPolygon;
    if (normalMapped)
        ApplyNormalMap(*m_pNormalMap, texture);
    else
        m_Parts.device.ApplyTextureStateBlock(texture.GetStateBlock());
    m_Stream.SetRepeat(texture);

    // A shadow multiplies the ground, which has its fog already.
    const bool withoutFog = m_Parts.sky.fogActive && run.front().kind == Kind::ShadowTriangle;
    if (withoutFog)
        m_Parts.device.EnableFog(false);

    StartDraw();
    for (const SD3D6DrawItem& item : run) {
        // Even the empty buffer that StartDraw provides could not hold such an item.
        if (item.vertexCount > SD3D6Raster::kVertexBufferSize)
            continue;
        if (!m_Stream.HasRoomFor(item.vertexCount))
            StartDraw();
        Add(item, normalMapped);
    }
    // Sends what is still pending. This has to come before the fog is switched back on, or the
    // last shadows would be drawn with it.
    m_Stream.Flush();

    if (withoutFog)
        m_Parts.device.EnableFog(true);
}

// Null when the ground is drawn without one.
const SD3D6Lock* SBatchedPass::FindNormalMap() const
{
    // A mirrored pass goes without the normal map, which sends AddGround to the mirrored colours.
    if (!m_Parts.settings.terrainBump || m_Setting.mirrored)
        return nullptr;
    return m_Parts.textures.Find(m_Parts.groundTextures.GetNormalMap(IsWinter(m_Parts.context.GetGameTime())));
}

void SBatchedPass::ApplyNormalMap(const SD3D6Lock& normalMap, const SD3D6Lock& ground)
{
    // Starts from the ground's render states, then puts the normal map in stage 0 and the ground's
    // texture in stage 1. The preset goes last, over both stages once they are in place.
    SD3DStateBlock block{.renderStates = ground.GetStateBlock().renderStates};
    block.TakeFirstStage(0, normalMap.GetStateBlock());
    block.TakeFirstStage(1, ground.GetStateBlock());
    ApplyNormalMapPreset(block);
    m_Parts.device.GetRaster()->GetStateCache().ApplyStateBlock(block);
}

void SBatchedPass::StartDraw()
{
    // What is pending lies in the current buffer, so it is drawn before the stream moves on.
    m_Stream.Flush();
    // With two buffers the index runs 0, 1, 0, 1, so no draw refills the buffer that the draw
    // before it used.
    m_iBuffer = (m_iBuffer + 1) % SD3D6Raster::kVertexBufferCount;
    m_Stream.SetBuffer(m_Parts.device.GetRaster()->GetVertexBuffer(m_iBuffer));
}

// Inline, as is AddGround: a frame adds over a thousand items.
[[gnu::always_inline]] inline void SBatchedPass::Add(const SD3D6DrawItem& item, bool normalMapped)
{
    switch (item.kind) {
    case Kind::GroundPolygon: AddGround(*item.Get<SD3D6CellPolygon>(), normalMapped); break;
    case Kind::ModelGroup: {
        const SD3D6ModelBatch& batch = *item.Get<SD3D6ModelBatch>();
        uint32_t color = kWhiteVertex;
        // One colour serves the whole group, faded by the distance of its first render vertex; a
        // mesh without render vertices has none to measure and stays white.
        if (m_Setting.mirrored && !batch.mesh->renderVertices.empty()) {
            const SVector& first = batch.vertices[batch.mesh->renderVertices.front().vertex].position;
            // The setting supplies the alpha and the mask fills the other channels: 0x80000000
            // becomes 0x80FFFFFF before the fade.
            color = FadeInMirror(m_Parts.settings.GetOpaqueMirrorAlpha() | ~kOpaqueAlpha, first);
        }
        m_Stream.AddModel(batch, color);
        break;
    }
    case Kind::ParticleMesh: m_Stream.AddParticleMesh(*item.Get<SParticleMesh>()); break;
    case Kind::SpriteUpper: {
        const SD3D6Sprite& sprite = *item.Get<SD3D6Sprite>();
        m_Stream.AddSpriteUpper(sprite,
                                m_Setting.mirrored ? FadeInMirror(kWhiteVertex, sprite.leftBase) : kWhiteVertex);
        break;
    }
    case Kind::SpriteLower: {
        const SD3D6Sprite& sprite = *item.Get<SD3D6Sprite>();
        const uint32_t color = m_Setting.mirrored ? FadeInMirror(kWhiteVertex, sprite.leftBase) : kWhiteVertex;
        m_Stream.AddSpriteLower(sprite, color, color);
        break;
    }
    case Kind::Quads: m_Stream.AddQuads(item.GetVertices()); break;
    case Kind::ShadowTriangle:
        if (!m_Setting.mirrored)
            m_Stream.AddTriangles(item.GetVertices());
        break;
    default: break;
    }
}

// Far things turn the colour of the fog, which above the water merges with the hazy sky. Their mirror
// images would stand out on the water in that colour, so the fog takes them away instead.
uint32_t SBatchedPass::FadeInMirror(uint32_t color, const SVector& point) const
{
    const float clearness = m_Parts.sky.GetClearness(-m_View.GetDepthKey(point));
    // Scales just the alpha: 0x80FFFFFF at a clearness of 0.5 goes from 128 to 64 and becomes
    // 0x40FFFFFF.
    return WithAlpha(color, ToChannel(IntToFloat(static_cast<int>(color >> 24)) * clearness));
}

[[gnu::always_inline]] inline void SBatchedPass::AddGround(const SD3D6CellPolygon& polygon, bool normalMapped)
{
    const std::span<const SD3D6Vertex> vertices = m_Parts.grid.GetVertices();
    const std::span<const SD3D6NearTrees> shades = m_Parts.nearTrees.GetVertices();
    const SD3D6Corner* corners = m_Parts.grid.GetCorners(polygon).data();
    // Made in place, in the draw's own buffer; the three written out, as the compiler would keep a loop.
    const std::span<SD3D6LitVertex, 3> triangle = m_Stream.AddTriangle();
    const auto make = [&](const SD3D6Corner& corner) __attribute__((always_inline))
    {
        const auto& [position, normal] = vertices[corner.vertex];
        if (normalMapped) {
            SD3D6LitVertex vertex = MakeLitVertex(position, normal, corner.u, corner.v);
            const uint32_t bump =
                m_BumpColors.Get(corner.vertex, [this](int vertex) { return ComputeBumpColor(vertex); });
            // The shade travels in the alpha, beside the light's direction. It is read afresh for
            // each corner, so a changed shade does not make the cached bump colours stale.
            vertex.color = WithAlpha(bump, shades[corner.vertex].shade);
            return vertex;
        }
        // Outside the mirror the colour is just the shade as an opaque grey, so 0x80 gives
        // 0xFF808080, and needs no cache.
        const uint32_t color =
            m_Setting.mirrored ? m_MirroredGroundColors.Get(
                                     corner.vertex, [this](int vertex) { return ComputeMirroredGroundColor(vertex); })
                               : kOpaqueAlpha | MakeGrey(0, shades[corner.vertex].shade);
        return m_Stream.MakeVertex(position, normal, color, corner.u, corner.v);
    };
    static_assert(SDrawLists::kTriangleVertices == 3);
    triangle[0] = make(corners[0]);
    triangle[1] = make(corners[1]);
    triangle[2] = make(corners[2]);
}

void SBatchedPass::KeepOrForgetBumpColors()
{
    const SBumpLight kind = m_Parts.settings.GetBumpLight();
    BumpLight light{.grid = m_Parts.grid.GetBuild(), .kind = kind, .sunDirection = m_Setting.sunDirection};
    // Positions that this kind of light does not use keep their defaults and compare equal, so
    // with a plain direction a moving camera does not throw the colours away.
    if (kind != SBumpLight::Direction)
        light.sunPosition = m_Setting.sunPosition;
    if (kind == SBumpLight::HalfVector)
        light.eye = m_Parts.camera.GetPosition();
    // Equal bits mean equal results. Values that are equal but differ in bits, such as 0.0 and
    // -0.0, merely cost a recomputation.
    if (std::memcmp(&light, &m_BumpLight, sizeof(light)) == 0)
        return;
    // ComputeBumpColor takes the kind of light from here, so it must be stored before a colour is
    // asked for.
    m_BumpLight = light;
    m_BumpColors.Forget(m_Parts.grid.GetVertices().size());
}

// The shade and the fade of the mirror, which hold for the pass.
uint32_t SBatchedPass::ComputeMirroredGroundColor(int vertex) const
{
    // The grey has an alpha of 0, so the setting's alpha bits come through the OR unchanged.
    const uint32_t color =
        m_Parts.settings.GetTerrainMirrorAlpha() | MakeGrey(0, m_Parts.nearTrees.GetVertices()[vertex].shade);
    return FadeInMirror(color, m_Parts.grid.GetVertices()[vertex].position);
}

// The way to the light in the vertex's texture space, packed as the normal map's normals are.
uint32_t SBatchedPass::ComputeBumpColor(int vertex) const
{
    const SVector& position = m_Parts.grid.GetVertices()[vertex].position;
    SVector light;
    switch (m_BumpLight.kind) {
    case SBumpLight::Direction: light = m_Setting.sunDirection; break;
    case SBumpLight::Position: light = (m_Setting.sunPosition - position).Normalized(); break;
    case SBumpLight::HalfVector:
        light = ((m_Setting.sunPosition - position) + (m_Parts.camera.GetPosition() - position)).Normalized();
        break;
    }
    const SD3D6VertexBasis& basis = m_Parts.grid.GetBases()[vertex];
    // The dot products with the three basis vectors turn the world direction into texture space.
    // AddGround replaces the alpha with the shade.
    return PackNormal({light.Dot(basis.tangent), light.Dot(basis.binormal), light.Dot(basis.normal)}, 0.0f);
}
