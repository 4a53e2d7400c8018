// The callbacks that fill the record with which a hunt's renderer session starts.
#include "actors/scene/actor_world.h"
#include "actors/session/game_items.h"
#include "app/callbacks/callbacks.h"
#include "app/hub/game_objects.h"
#include "core/settings/config_data.h"
#include "core/utilities/calendar.h"
#include "hunter/records/hunter_info.h"

namespace {

// The longest name that the host's folders hold.
constexpr size_t kLongestFileName = 255;

// Pairs of member pointers, each naming a field of the record and the setting it is filled from.
// Both sides must be int32_t, or the row does not compile; settings that need a conversion are
// handled in CopyGraphicsSettings instead. A new plain setting needs only a row here.
constexpr struct {
    int32_t SEngineSettings::*target;
    int32_t CGraphicsData::*source;
} kCopiedSettings[] = {
    {&SEngineSettings::landPop, &CGraphicsData::gfx_landpop},
    {&SEngineSettings::textureQuality, &CGraphicsData::gfx_texturequality},
    {&SEngineSettings::treeDensity, &CGraphicsData::gfx_treedensity},
    {&SEngineSettings::overlayPersistence, &CGraphicsData::gfx_overlaypersistence},
    {&SEngineSettings::backgroundQuality, &CGraphicsData::gfx_backgroundquality},
    {&SEngineSettings::animationQuality, &CGraphicsData::gfx_animationquality},
    {&SEngineSettings::wBuffering, &CGraphicsData::gfx_wbuffering},
    {&SEngineSettings::depthBuffer16Bit, &CGraphicsData::gfx_depthbuffer16bit},
    {&SEngineSettings::colorKeying, &CGraphicsData::gfx_colorkeying},
    {&SEngineSettings::bitDepth, &CGraphicsData::gfx_bitdepth},
    {&SEngineSettings::alphaSprites, &CGraphicsData::gfx_alphasprites},
    {&SEngineSettings::softSprites, &CGraphicsData::gfx_softsprites},
    {&SEngineSettings::spritePerspective, &CGraphicsData::gfx_spriteperspective},
    {&SEngineSettings::fog, &CGraphicsData::gfx_fog},
    {&SEngineSettings::wireframe, &CGraphicsData::gfx_wireframe},
    {&SEngineSettings::texDetail, &CGraphicsData::gfx_texdetail},
    {&SEngineSettings::softwareLight, &CGraphicsData::gfx_softwarelight},
    {&SEngineSettings::fastScopes, &CGraphicsData::gfx_fastscopes},
    {&SEngineSettings::shadowAmbient, &CGraphicsData::gfx_shadowambient},
    {&SEngineSettings::shadowTolvaren, &CGraphicsData::gfx_shadowtolvaren},
    {&SEngineSettings::shadowTree, &CGraphicsData::gfx_shadowtree},
    {&SEngineSettings::treeLodFactor, &CGraphicsData::gfx_treelodfactor},
    {&SEngineSettings::reflection, &CGraphicsData::gfx_reflection},
    {&SEngineSettings::lodDelta, &CGraphicsData::gfx_loddelta},
    {&SEngineSettings::nearTreeAlphaRef, &CGraphicsData::gfx_neartreealpharef},
    {&SEngineSettings::normalMaps, &CGraphicsData::gfx_normalmaps},
    {&SEngineSettings::localViewer, &CGraphicsData::gfx_localviewer},
    {&SEngineSettings::shadowDist, &CGraphicsData::gfx_shadowdist},
    {&SEngineSettings::shadowRayDist, &CGraphicsData::gfx_shadowraydist},
    {&SEngineSettings::maxFrameShadows, &CGraphicsData::gfx_maxframeshadows},
    {&SEngineSettings::alphaMirrorPerc, &CGraphicsData::gfx_alphamirrorperc},
    {&SEngineSettings::minAlphaWaterRefl, &CGraphicsData::gfx_minalphawaterrefl},
    {&SEngineSettings::terrainBumpType, &CGraphicsData::gfx_terrainbumptype},
    {&SEngineSettings::terrainMirrorAlpha, &CGraphicsData::gfx_terrainmirroralpha},
    {&SEngineSettings::opaqueMirrorAlpha, &CGraphicsData::gfx_opaquemirroralpha},
    {&SEngineSettings::sunCorrValue, &CGraphicsData::gfx_suncorrvalue},
    {&SEngineSettings::sunDist, &CGraphicsData::gfx_sundist},
    {&SEngineSettings::minSxTDotNormal, &CGraphicsData::gfx_minsxtdotnormal},
    {&SEngineSettings::fsaa, &CGraphicsData::gfx_fsaa},
    {&SEngineSettings::useTreeNormals, &CGraphicsData::gfx_usetreenormals},
    {&SEngineSettings::lightsType, &CGraphicsData::gfx_lightstype},
    {&SEngineSettings::defSpecular, &CGraphicsData::gfx_defspecular},
    {&SEngineSettings::defMatPower, &CGraphicsData::gfx_defmatpower},
    {&SEngineSettings::treeBNoAlphaBlend, &CGraphicsData::gfx_treebnoalphablend},
    {&SEngineSettings::waterEnvMap, &CGraphicsData::gfx_waterenvmap},
    {&SEngineSettings::unnamedSetting, &CGraphicsData::m_iProfileValue},
};

void CopyGraphicsSettings(SEngineSettings& settings, const CGraphicsData& graphics)
{
    // Writes through the member pointers, so each row overwrites whatever the record held from an
    // earlier call.
    for (const auto& row : kCopiedSettings)
        settings.*row.target = graphics.*row.source;
    // Narrowed to 16 bits, so only values from -32768 to 32767 come through unchanged.
    settings.shadowQuality = static_cast<int16_t>(graphics.gfx_shadowquality);
    settings.treeLod = static_cast<int16_t>(graphics.gfx_treelod);
    settings.minLodDist = static_cast<float>(graphics.gfx_minloddist);
    settings.maxLodDist = static_cast<float>(graphics.gfx_maxloddist);
    settings.distZWriteTransl = static_cast<float>(graphics.gfx_distzwritetransl);
    // Any value other than zero turns it on.
    settings.cloudsRefl = graphics.gfx_cloudsrefl != 0;
    settings.sunSpecular = graphics.gfx_sunspecular;
}

// The name can come from an online game's host.
bool SetMapPath(std::string_view fileName)
{
    // The name must be a plain file name, because it is appended to the Maps folder. Separators, a
    // drive's colon and ".." could lead out of that folder. So "lake.map" passes and "..\lake.map"
    // does not; "a..b" is refused too, although it would stay inside. A refusal leaves the path as
    // it was, and the caller decides what that means.
    if (fileName.empty() || fileName.size() > kLongestFileName ||
        fileName.find_first_of("\\/:") != std::string_view::npos || fileName.find("..") != std::string_view::npos)
        return false;
    Hub().GetEngineSettings().mapPath = Hub().GetBasePath() + "\\Maps\\" + fileName;
    return true;
}

} // namespace

bool CbGetEngineSettings(SEngineSettings** settings)
{
    if (!settings)
        return false;
    SGameObjects& hub = Hub();
    // Can be null; the path and the day of the year are both chosen by it.
    const SHunterInfo* hunter = hub.GetCurrentHunter();
    // The hub's own record, the same one that SetMapPath writes to. The caller receives a pointer
    // to it rather than a copy, so a later call changes what an earlier caller sees.
    SEngineSettings& record = hub.GetEngineSettings();
    // A hunter's map replaces a path set earlier through CbSetMapName. If the hunter's name is
    // refused, the path is emptied, so that the map of an earlier hunt is not loaded in its place.
    // Without a hunter the path stays as it was last set.
    if (hunter && !SetMapPath(hunter->GetMapFile()))
        record.mapPath.Empty();
    // Copied anew on each call, so changes to the configuration reach the next session.
    CopyGraphicsSettings(record, hub.GetConfig().graphics);

    // False without a hunter, which is what allows the next line to dereference it.
    const bool seasonDay = hunter && hub.GetGameType() == SGameType::Season;
    // A season hunt takes the day that was chosen for the hunter; otherwise the hunt world's
    // calendar decides.
    record.dayOfYear = GetDayOfYear(seasonDay ? hunter->m_tChosenDay : hub.GetGameItems().m_pHuntWorld->m_tCalendar);
    *settings = &record;
    return true;
}

bool CbSetMapName(const char* fileName)
{
    // Returns false for an empty or refused name and then keeps the previous path, unlike
    // CbGetEngineSettings, which clears it.
    return SetMapPath(TextOrEmpty(fileName));
}
