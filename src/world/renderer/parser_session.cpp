/*
 * Starts, updates and ends the renderer's two kinds of session. A hunt is set up in numbered steps
 * that the caller runs in order: the map file is read, the ground, textures and trees are built
 * from it, objects, shading and sky are added, the reader is dropped, and the renderer is marked
 * ready. The model view needs a single step. Both kinds share the parts in m_pParts and the flags
 * in m_State, and ClearWorld empties the scene's parts at the end of a session and before each new
 * hunt.
 */
#include "platform/files/path.h"
#include "platform/system/memory.h"
#include "platform/system/message_box.h"
#include "world/renderer/d3d6_parser.h"
#include "world/renderer/frame_passes.h"
#include "world/renderer/renderer_parts.h"
#include "world/renderer/world_queries.h"
#include "world/scene/sky_setup.h"
#include "world/zone/tree_placement.h"

#include <utility>

namespace {

// The values are the step numbers that InitSession receives, and their order is the order of work.
// HuntStepCount must stay last, since it is returned as the number of steps, now 5.
enum HuntStep { LoadZone, BuildWorld, DressWorld, DropZone, MakeReady, HuntStepCount };

constexpr float kStartingFov = 60.0f;

// Of a view range that is not measured on a grid.
int32_t GetNominalViewDistance(int32_t cells)
{
    // Two cells are taken off the range, so 42 cells give 40 nominal cell sizes. A range below 2
    // would give a negative distance.
    return FloatToInt((cells - 2.0) * SRenderSettings::kNominalCellSize);
}

} // namespace

int SD3D6Parser::GetInitSessionSteps(SSessionType type) const
{
    return type == SSessionType::Hunt ? HuntStepCount : 1;
}

int SD3D6Parser::GetEndSessionSteps(SSessionType) const
{
    return 1;
}

bool SD3D6Parser::InitSession(SSessionType type, SSessionSettings settings, int step)
{
    // The type is recorded at each step and before any work, so EndSession still clears up after a
    // hunt whose map failed to load. Of all the steps only LoadZone can return false.
    m_State.sessionType = type;
    if (type == SSessionType::Hunt)
        return InitHuntSession(settings.hunt, step);
    if (type == SSessionType::ModelView && step == 0)
        InitModelViewSession(settings.modelView);
    return true;
}

// Only values that may change while a session runs are copied; the rest, such as the view range,
// keep what set-up took. Settings that are null or belong to the other type change nothing, and
// the result is still true.
bool SD3D6Parser::UpdateSession(SSessionSettings settings)
{
    if (m_State.sessionType == SSessionType::Hunt && settings.hunt)
        m_pParts->settings.hunt.wireframe = settings.hunt->wireframe;
    if (m_State.sessionType == SSessionType::ModelView && settings.modelView) {
        SModelViewSettings& kept = m_pParts->settings.modelView;
        kept.clearColor = settings.modelView->clearColor;
        kept.clearSwitch = settings.modelView->clearSwitch;
        kept.animationQuality = settings.modelView->animationQuality;
        kept.wireframe = settings.modelView->wireframe;
    }
    return true;
}

bool SD3D6Parser::EndSession(int)
{
    // With no session open there is nothing to undo. A repeated call ends here too, because the
    // first one left the type at None.
    if (m_State.sessionType != SSessionType::Hunt && m_State.sessionType != SSessionType::ModelView)
        return true;
    // The world goes before the model and texture stores, because its parts were built from what
    // those stores hold.
    ClearWorld();
    m_pParts->models.Clear();
    m_pParts->textures.Clear();
    m_State.ready = false;
    m_State.sessionType = SSessionType::None;
    return true;
}

// All that belongs to one session's scene, from what borrows to what is borrowed.
void SD3D6Parser::ClearWorld()
{
    // Queries and passes end first, while the parts that they work on are still filled.
    m_pQueries->EndSession();
    m_pPasses->EndSession();

    SRendererParts& parts = *m_pParts;
    parts.sceneItems.clear();
    parts.nearTrees.Clear();
    parts.grid.Clear();
    parts.mapObjects.Clear();
    parts.treeKinds.Clear();
    parts.groundTextures = {};
    parts.sky.Clear();
    parts.tracks.Clear();
    parts.lights.SetTrackLightCount(0);
    parts.mapTags.clear();
    parts.zones.clear();
    parts.zone.reset();
    // The switch was set by a tag of the map that is going, and must not carry over to the next
    // session.
    parts.textures.SetNoWinter(false);
    m_State.gridWidth = m_State.gridHeight = 0;
    m_State.zoneCellSize = 0.0f;
}

void SD3D6Parser::SetDayOfYear(int day)
{
    if (m_State.options)
        m_State.options->dayOfYear = day;
}

// The model view ---------------------------------------------------------------------------------

void SD3D6Parser::InitModelViewSession(const SModelViewSettings* settings)
{
    m_State.TraceLine("[SD3D6Parser::InitSession] QFMVLevel 0 Start");
    m_State.ready = false;
    // Without new settings the model view runs on those kept from before.
    if (settings)
        m_pParts->settings.TakeModelViewSettings(*settings);
    const SModelViewSettings& kept = m_pParts->settings.modelView;
    SetDayOfYear(kept.dayOfYear);
    // The far plane follows the model view's own range, whereas QFMV_Init derives viewDistance
    // from the hunt's.
    SetProjection(kStartingFov, kStartingFov, 1.0f, IntToFloat(GetNominalViewDistance(kept.viewRange)));

    QFMV_Init();
    if (SD3D6Raster* raster = GetRaster())
        raster->GetStateCache().SetModelViewStates();
    EvictManagedTextures();
    m_State.ready = true;
    m_State.TraceLine("[SD3D6Parser::InitSession] QFMVLevel 0 End");
}

// The texture switches and the view range are those of the last hunt.
void SD3D6Parser::QFMV_Init()
{
    const STracedOperation traced(m_State, "QFMV_Init");
    SRenderSettings& settings = m_pParts->settings;
    // The device adapts the settings first, so that the view distance below is worked out from the
    // range it leaves.
    m_pParts->device.AdaptSettings(settings);
    m_State.environment = {};
    SetLightCount(1);
    m_pPasses->BeginModelView();
    settings.viewDistance = GetNominalViewDistance(settings.viewRange);
}

// The hunt ---------------------------------------------------------------------------------------

bool SD3D6Parser::InitHuntSession(const SEngineSettings* settings, int step)
{
    SRenderSettings& kept = m_pParts->settings;
    // A step number outside the enum does nothing and returns true.
    switch (step) {
    case LoadZone:
        m_State.ready = false;
        // A hunt may start without EndSession having been called, so whatever an earlier scene
        // left is removed here.
        ClearWorld();
        // With null settings TakeHuntSettings is handed its own hunt member, so it has to cope
        // with an argument that aliases what it writes.
        kept.TakeHuntSettings(settings ? *settings : kept.hunt);
        SetDayOfYear(kept.hunt.dayOfYear);
        Hunt_SizeBuffers();
        return Hunt_Init();
    case BuildWorld:
        Hunt_BuildWorld();
        // The range is measured in cells of this map's grid, and a tenth is taken off: 50 cells of
        // size 4 give 200 and then 180. The far plane is set to the same distance, while the near
        // plane stays as it was.
        kept.viewDistance = FloatToInt(FloatToInt(IntToFloat(kept.viewRange) * m_pParts->grid.GetCellSize()) * 0.9);
        SetProjection(kStartingFov, kStartingFov, m_pParts->camera.GetProjection().nearPlane,
                      IntToFloat(kept.viewDistance));
        break;
    case DressWorld: Hunt_DressWorld(); break;
    case DropZone:
        // From here on PlaceTrees does nothing and the sound outputs are gone. What the hunt still
        // needs was moved or copied into other parts before.
        m_pParts->zone.reset();
        platform::ReturnFreedMemory();
        break;
    case MakeReady:
        EvictManagedTextures();
        m_State.ready = true;
        break;
    }
    return true;
}

void SD3D6Parser::Hunt_SizeBuffers()
{
    const STracedOperation traced(m_State, "Hunt_SizeBuffers");
    m_pQueries->BeginHunt();
    m_pPasses->BeginHunt();
}

bool SD3D6Parser::Hunt_Init()
{
    SRendererParts& parts = *m_pParts;
    m_State.Trace("Hunt_Init", "Starting...");
    parts.lights.SetLightVector({0.0f, 1.0f, 0.0f});
    SetLightCount(1);

    const SString& path = parts.settings.hunt.mapPath;
    m_State.TraceLine("[SD3D6Parser::Hunt_Init] Loading Map:" + platform::ShownPath(path.ToString()));
    // The reader stays local until the map has loaded. On failure it is destroyed, the renderer's
    // zone remains empty, and the error text has already been copied to m_strLastError.
    auto reader = std::make_unique<SMapTQ3>();
    if (!reader->Load(path)) {
        m_strLastError = reader->GetError();
        platform::Trace(m_strLastError);
        return false;
    }

    SZoneContents& zone = reader->GetContents();
    parts.grid.Init(zone);
    m_State.gridWidth = zone.gridWidth;
    m_State.gridHeight = zone.gridHeight;
    m_State.zoneCellSize = zone.cellSize;
    parts.mapObjects.TakeOutputs(zone);
    // The list is moved out, since the reader will not outlive set-up.
    parts.zones = std::exchange(zone.zones, {});
    // The tag counts by its presence, whatever its value. It is looked up before Hunt_BuildWorld
    // loads the textures and while the tags are still in the zone.
    parts.textures.SetNoWinter(FindMapTag(zone.tags, "NoWinter") != nullptr);
    parts.device.AdaptSettings(parts.settings);
    parts.zone = std::move(reader);
    return true;
}

// Textures are picked and trees planted with the program's random numbers, so the order matters.
void SD3D6Parser::Hunt_BuildWorld()
{
    SRendererParts& parts = *m_pParts;
    SZoneContents noZone;
    // If there is no map the loaders below get empty contents, so they need no test of their own.
    SZoneContents& zone = parts.zone ? parts.zone->GetContents() : noZone;

    parts.sky.Clear();
    parts.textures.Clear();
    parts.groundTextures.Load(parts.textures, zone.materialNames);
    m_State.ReportProgress();
    parts.groundTextures.LoadFlare(parts.textures);
    m_State.ReportProgress();
    if (parts.zone) {
        // The grid asks for a texture by material number through this callback, so the ground
        // textures have to be loaded already.
        parts.grid.Build(zone, parts.settings.GetMinBasisAgreement(), [&parts](uint16_t material) {
            const int texture = parts.groundTextures.ChooseTexture(parts.textures, material);
            parts.state.ReportProgress();
            return texture;
        });
        // The grid has its own copy of the ground, and nothing asks the reader for its one again.
        zone.polygons = {};
        // The trees are left in place here, because PlaceTrees still reads them.
        zone.cells = {};
        zone.vertices = {};
        zone.heights = {};
    }
    m_State.ReportProgress();

    m_State.environment = {};
    SetUpCelestialBodies(zone, parts.tracks, parts.lights, parts.textures);
    m_State.ReportProgress();
    SetUpCloudPlanes(zone, parts.textures, parts.sky);
    // The tags leave the zone only after the celestial bodies and clouds have been set up from it.
    // Hunt_DressWorld reads them from their new home for the skyboxes and fog.
    parts.mapTags = std::exchange(zone.tags, {});
    m_State.ReportProgress();

    // Planting asks for ground heights, so the grid must have been built by now.
    PlaceTrees();
    zone.trees = {};
    // The grid holds the zone's ground and trees now: the pages of the reader's copies go back at once.
    platform::ReturnFreedMemory();
    m_State.ReportProgress();
    parts.mapObjects.RequestResources(parts.models);
    m_State.ReportProgress();
    // The kinds are initialised before their models and sprites are loaded for them.
    parts.treeKinds.Init(zone);
    parts.treeKinds.LoadModels(zone, m_rContext.GetCatalog(), parts.models);
    m_State.ReportProgress();
    parts.treeKinds.LoadSprites(zone, m_rContext.GetCatalog(), parts.textures);
    CreateShadowTextures();
}

// In a hunt's set-up the near-tree lists are still empty, as ClearWorld left them, so they are not
// built here but in Hunt_DressWorld, once the tree kinds are loaded. Called again while the zone
// exists, this method rebuilds them itself.
void SD3D6Parser::PlaceTrees()
{
    SRendererParts& parts = *m_pParts;
    if (!parts.zone)
        return;
    PlantTrees(parts.zone->GetContents(), parts.grid, [this](float x, float z) { return GetGroundHeight(x, z); });
    // Lists that were built already would point at the former trees.
    if (!parts.nearTrees.GetVertices().empty())
        parts.nearTrees.Build(parts.grid, parts.treeKinds);
}

void SD3D6Parser::Hunt_DressWorld()
{
    SRendererParts& parts = *m_pParts;
    // Map objects reach the renderer only through these two callbacks: one gives the ground
    // height, the other links a placed object to the cell under its position, with flags 0. Both
    // capture this and are used during Place.
    const SMapObjectSite site{
        .groundHeight = [this](double x, double z) { return GetGroundHeight(x, z); },
        .link = [this](ActorDesc& object) { LinkObject(&object, 0, object.position.x, object.position.z); }};
    parts.mapObjects.Place(site, m_State, m_rContext.GetCatalog(), parts.models);
    parts.nearTrees.Build(parts.grid, parts.treeKinds);
    m_State.ReportProgress();
    m_pPasses->ShadeTerrain();
    m_State.ReportProgress();
    SetUpSkyboxesAndFog({parts.context, parts.settings, parts.device, parts.textures, parts.mapTags, parts.sky});
    m_State.ReportProgress();
    if (SD3D6Raster* raster = GetRaster())
        raster->GetStateCache().SetHuntStates(parts.settings.hunt.localViewer != 0);
}
