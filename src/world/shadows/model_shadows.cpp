/*
 * Makes a caster's shadow as a silhouette in its slot's texture and a mesh of the ground it falls
 * on. StartModelShadow runs the steps in order, and they hand their results on through the caster:
 * the boxes, the projection, the texture, then the ground triangles. The silhouette renderer
 * exists only from BeginHunt to EndSession, and without it neither texture nor mesh is made.
 */
#include "world/shadows/model_shadows.h"

#include "core/text/text.h"
#include "world/session/parser_state.h"
#include "world/session/render_settings.h"
#include "world/session/renderer_context.h"
#include "world/session/search_paths.h"
#include "world/shadows/shadow_ground.h"
#include "world/shadows/shadow_pool.h"
#include "world/shadows/shadow_projection.h"
#include "world/textures/texture_object.h"
#include "world/textures/texture_store.h"
#include "world/zone/world_grid.h"

namespace {

// Gives the pool's textures their render states.
constexpr std::string_view kShadowTextureFile = "2D Art\\Overlays\\Generic_Shadow.stx";
constexpr float kLongestShadow = 600.0f;
// Room that a slot has from the start, so that a walking caster does not make its mesh grow.
constexpr std::size_t kUsualTriangleCount = 32;

platform::Texture* GetSurface(const SD3D6Lock* texture)
{
    return texture ? texture->GetSurface() : nullptr;
}

} // namespace

void SetModelShadow(QFMHandle& instance, bool on)
{
    // Goes from the last decal to the first, so that a removal cannot move one that is still to be
    // visited.
    for (int index = instance.GetDecalCount() - 1; index >= 0; --index) {
        if (instance.GetDecals()[index]->kind != QFMDecal::Kind::Shadow)
            continue;
        // One mark is enough, so an instance that has it already is left alone; switching off goes
        // on and removes them all.
        if (on)
            return;
        instance.RemoveDecal(index);
    }
    if (on)
        instance.AddDecal(std::make_unique<QFMDecal>(QFMDecal::Kind::Shadow));
}

int16_t& SetShadowIndex(SD3D6ShadowCaster& caster, int index)
{
    // A caster without an instance has nowhere else to keep the number. The returned reference
    // lives no longer than the caster or instance it points into.
    const bool keepsItself = caster.subKind == ActorDesc::Tree || !caster.instance;
    int16_t& place = keepsItself ? caster.treeSlot : caster.instance->GetRenderState().shadowSlot;
    return place = static_cast<int16_t>(index);
}

void SModelShadows::BeginHunt()
{
    // Replaces a renderer left from an earlier hunt, so the shadow quality is read afresh each
    // time.
    m_oSilhouettes.emplace(m_Parts.settings.hunt.shadowQuality);
}

void SModelShadows::EndSession()
{
    FreeShadowMeshes();
    m_oSilhouettes.reset();
}

void SModelShadows::CreateShadowTextures()
{
    const std::string path = FindOnSearchPaths(m_Parts.context.GetCatalog(), kShadowTextureFile);
    SShadowPool& pool = m_Parts.shadows;
    int index = 0;
    // The index runs on across the classes, because each end is a place in the whole pool: were
    // the ends 4 and 10, the second class would take slots 4 to 9.
    for (int sizeClass = 0; sizeClass < std::ssize(SShadowPool::kSizeClasses); ++sizeClass) {
        const auto [size, end] = SShadowPool::kSizeClasses[sizeClass];
        LoadSlot(pool.workSlots[sizeClass], "WORK", size, path);
        for (; index < end; ++index) {
            SD3D6ShadowSlot& slot = pool.slots[index];
            LoadSlot(slot, FormatText("S%03d", index), size, path);
            slot.sizeClass = slot.texture ? sizeClass : -1;
            // Must follow LoadSlot, which resets the whole slot and the mesh's room with it.
            slot.mesh.reserve(3 * kUsualTriangleCount);
        }
    }
}

void SModelShadows::LoadSlot(SD3D6ShadowSlot& slot, std::string_view name, int size, std::string_view path)
{
    slot = {};
    // For slot 7 at size 64 the name is the prefix, then "S007;000;64;64;", then the path.
    slot.textureIndex = m_Parts.textures.LoadTexture(
        std::string(kWorkTexturePrefix).append(name).append(FormatText(";000;%d;%d;", size, size)).append(path));
    slot.texture = m_Parts.textures.Find(slot.textureIndex);
    slot.size = slot.texture ? size : 0;
}

void SModelShadows::FreeShadowMeshes()
{
    for (SD3D6ShadowSlot& slot : m_Parts.shadows.slots) {
        // Slots in any other state keep both their state and their mesh.
        if (slot.state == SD3D6ShadowSlot::State::InUse) {
            slot.mesh.clear();
            slot.state = SD3D6ShadowSlot::State::Free;
        }
    }
}

void SModelShadows::UpdateModelShadow(SD3D6ShadowCaster& caster, const SVector& light, SD3D6Lock* workTexture,
                                      SD3D6ShadowSlot& slot, int slotIndex)
{
    StartModelShadow(caster, light, workTexture, slot, slotIndex);
    FinishShadowTextures();
}

void SModelShadows::StartModelShadow(SD3D6ShadowCaster& caster, const SVector& light, SD3D6Lock* workTexture,
                                     SD3D6ShadowSlot& slot, int slotIndex)
{
    // Emptied before anything can fail, so that a failed step leaves no mesh from an earlier
    // shadow.
    slot.mesh.clear();
    // The order matters: the depth and the matrix are read from the caster only once
    // SetShadowProjection has succeeded.
    if (FindBoxes(caster, light) && SetShadowProjection(caster, light) &&
        StartShadowTexture(caster, workTexture, slot, GetShadowDepth(caster), caster.shadowMatrix)) {
        caster.hits.reserve(kUsualTriangleCount);
        CollectShadowTriangles(m_Parts.grid, caster);
        BuildShadowMesh(m_Parts.grid, caster, slot);
    }
    // Done after a failure too, so the caster holds its slot even with an empty mesh. The attached
    // list is emptied last, since the steps above take the caster with its children; another call
    // needs it filled again.
    SetShadowIndex(caster, slotIndex);
    caster.attached.clear();
}

// The model's box, and that of the points where the light takes its corners. Leaves no hits.
bool SModelShadows::FindBoxes(SD3D6ShadowCaster& caster, const SVector& light)
{
    caster.modelBox = caster.groundBox = {};
    caster.hits.clear();
    GetModelBounds(caster, m_Parts.shadows.casters.GetRecords(), caster.modelBox);
    if (caster.modelBox.IsEmpty())
        return false;

    for (const SVector& corner : GetBoxCorners(caster.modelBox)) {
        // The reach is passed squared, 600 becoming 360000. A corner whose ray finds no ground
        // adds nothing to the box.
        if (TraceShadowToGround(m_Parts.grid, corner, light, kLongestShadow * kLongestShadow, caster))
            caster.groundBox.Include(caster.hits.front().point);
        // Cleared for each corner, so that front() is that corner's own hit and
        // CollectShadowTriangles starts with an empty list.
        caster.hits.clear();
    }
    return !caster.groundBox.IsEmpty();
}

void SModelShadows::ExpectShadowTextures(bool expect)
{
    if (m_oSilhouettes)
        m_oSilhouettes->ExpectShadowTextures(expect);
}

void SModelShadows::FinishShadowTextures()
{
    if (m_oSilhouettes)
        m_oSilhouettes->FinishShadowTextures();
}

bool SModelShadows::StartShadowTexture(const SD3D6ShadowCaster& caster, SD3D6Lock* workTexture,
                                       const SD3D6ShadowSlot& slot, float depth, const SMatrix& shadowMatrix)
{
    // False outside a hunt, which makes StartModelShadow skip the mesh too. A missing texture is
    // passed on as a null surface.
    return m_oSilhouettes &&
           m_oSilhouettes->StartShadowTexture(caster, m_Parts.shadows.casters.GetRecords(),
                                              {GetSurface(workTexture), GetSurface(slot.texture)}, depth, shadowMatrix,
                                              m_Parts.state.environment.ambientLevel);
}

bool SModelShadows::RenderShadowTexture(const SD3D6ShadowCaster& caster, SD3D6Lock* workTexture,
                                        const SD3D6ShadowSlot& slot, float depth, const SMatrix& shadowMatrix)
{
    // The depth and the matrix are the caller's, so this runs neither FindBoxes nor
    // SetShadowProjection.
    return m_oSilhouettes &&
           m_oSilhouettes->RenderShadowTexture(caster, m_Parts.shadows.casters.GetRecords(),
                                               {GetSurface(workTexture), GetSurface(slot.texture)}, depth, shadowMatrix,
                                               m_Parts.state.environment.ambientLevel);
}
