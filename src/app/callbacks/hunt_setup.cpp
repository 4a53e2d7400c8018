// The callback that tells the game library who hunts, with what, and where.
#include "app/callbacks/callbacks.h"
#include "app/hub/game_objects.h"
#include "app/library/game_dll.h"
#include "core/settings/config_data.h"
#include "core/utilities/calendar.h"
#include "hunter/choices/hunt_settings.h"
#include "hunter/choices/map_list.h"
#include "hunter/records/hunter_info.h"
#include "input/input_object.h"

#include <algorithm>

namespace {

// The upper limit for the "ViewQuads" value; WriteIndexedValues brings the setting within 0 to
// this.
constexpr int kMostViewQuads = 50;
constexpr size_t kExtensionLength = 4;

// Appends one new definition for each carried item and leaves the hunter's own items untouched.
// The caller empties the list beforehand.
void CopyCarriedItems(const SHunterInfo& hunter, SObjectDefList& items)
{
    const SObjectDefList* objects = Hub().GetGameLibrary().GetObjectList();
    // The base for items that the library does not list, or for all of them while it has no object
    // list.
    const SObjectDef nothing;
    for (const SObjectDef* item : hunter.GetCarried()) {
        const SObjectDef* known = objects ? objects->Find(item->GetName()) : nullptr;
        items.AddTail(std::make_unique<SObjectDef>())->CopyDefDifferences(item, known ? known : &nothing);
    }
}

// These values have fixed indices in SClientConnect, so Fill writes them first, into the record
// that was just reset, before the ones that go by name alone.
void WriteIndexedValues(SHunterInfo& hunter, SObjectDef& values)
{
    const CConfigData& config = Hub().GetConfig();
    const int32_t* startIndex = hunter.FindStartIndex(Hub().GetGameType());
    const std::string& mapFile = hunter.GetMapFile();
    const auto setNumber = [&](SClientConnect::Value index, const char* name, int number) {
        values.SetAt(index, name, std::to_string(number));
    };

    values.SetAt(SClientConnect::kName, "Name", hunter.m_strName);
    setNumber(SClientConnect::kView, "View", config.graphics.gfx_viewportindex);
    // A setting of 80 is passed on as 50, and one of -3 as 0.
    setNumber(SClientConnect::kViewQuads, "ViewQuads", std::clamp(config.graphics.gfx_landpop, 0, kMostViewQuads));
    setNumber(SClientConnect::kAttentionSounds, "AttentionSounds", config.system.sys_attentionsound);
    setNumber(SClientConnect::kUsingLightGun, "UsingLightGun", Hub().GetInput().GetSettings().inp_lightgun);
    // Without a start index the entry is still written, as empty text.
    values.SetAt(SClientConnect::kStartIndex, "StartIndex", startIndex ? std::to_string(*startIndex) : "");
    // Cuts the last four characters, whatever they are: "lake.abc" becomes "lake". With a shorter
    // name the subtraction wraps round to a huge count, and substr then returns the name whole.
    values.SetAt(SClientConnect::kMapName, "MapName", mapFile.substr(0, mapFile.size() - kExtensionLength));
    values.SetAt(SClientConnect::kMapDesc, "MapDesc", hunter.m_strMapDescription);
}

void WriteStatistics(const SHunterInfo& hunter, SObjectDef& values)
{
    // The library sees one set of statistics: the season's during a season hunt, otherwise the
    // hunter's overall ones. StoreValues adds a season hunt's results to both.
    if (Hub().GetGameType() == SGameType::Season) {
        hunter.m_Season.m_HuntStats.WriteValues(&values);
        hunter.m_Season.m_SeasonStats.WriteValues(&values);
    } else {
        hunter.m_HuntStats.WriteValues(&values);
    }
    values.Set("LastHuntDay", GetDayOfYear(hunter.m_tLastHuntDay));
    values.Set("AddYear", hunter.m_iAddYear);
    values.Set("SeasonYearNum", hunter.m_Season.m_iYearNumber);
    values.Set("SeasonNum", hunter.m_iSeasonNumber);
}

void WritePlayer(const SHunterInfo& hunter, SObjectDef& values)
{
    const CConfigData& config = Hub().GetConfig();
    const bool tournament = Hub().GetGameType() == SGameType::Tournament;

    values.Set("SCRN_WIDTH", config.graphics.gfx_res.width);
    values.Set("SCRN_HEIGHT", config.graphics.gfx_res.height);
    for (int slot = 0; slot < SHunterInfo::kSlotKeyCount; ++slot)
        values.Set(FormatText("SLOTKEY%d", slot), hunter.m_astrSlotKeys[slot]);
    // A tournament passes the hunter's number less one: 4 gives 3, and both 1 and 0 give 0, as the
    // lower limit of 1 keeps the result from going negative. Other games use the system setting.
    values.Set("iNumBots", tournament ? std::max(hunter.m_iNumberOfBots, 1) - 1 : config.system.sys_numberbots);
    values.Set("iCoOpBagLimit", hunter.m_iCoOpBagLimit);
    values.Set("iCoOpTimeLimit", hunter.m_iCoOpTimeLimit);
    values.Set("bioNotes", hunter.m_Bio.m_strNotes);
    values.Set("TraceID", CbGetMachineId());
    // The racks and the deer score, like "NextIdentUnique" in WriteChoices, make a round trip:
    // StoreValues reads them back under the same names after the hunt.
    values.Set("LeftRack", hunter.m_strLeftRack);
    values.Set("RightRack", hunter.m_strRightRack);
    values.Set("PlayerDeerScore", hunter.m_iDeerScore);
}

void WriteChoices(const SHunterInfo& hunter, SObjectDef& values)
{
    SGameObjects& hub = Hub();
    const SHuntSettings& choices = hub.GetHuntSettings();
    const SMapList& maps = hub.GetMapList();

    values.Set("Weather", choices.GetWeather());
    values.Set("Vehicle", choices.GetVehicle());
    values.Set("MapPictureName", maps.GetSeasonalMapName());
    // With no map at the current index, "MapProperName" is not written at all.
    if (const SMapData* map = maps.GetMapData(maps.GetCurrentMapIndex()))
        values.Set("MapProperName", map->name);
    values.Set("ShowPTrees", hub.GetSwitches().modelTrees);
    values.Set("ShowSTrees", hub.GetSwitches().spriteTrees);
    values.Set("TreeDens", hub.GetConfig().graphics.gfx_treedensity);
    // A guest plays by the mode in the hunt settings, and everyone else by the hunter's own skill
    // level.
    values.Set("SkillLevel",
               hub.GetGameType() == SGameType::OnlineGuest ? choices.GetMPMode() : hunter.GetSkillLevel());
    values.Set("NextIdentUnique", hunter.m_iNextIdentUnique);
}

void Fill(SClientConnect& record, SHunterInfo& hunter)
{
    SObjectDef& values = record.m_Values;
    CopyCarriedItems(hunter, record.m_lItems);
    // Setting up a hunt also changes the hunter, which is why the reference is not const.
    hunter.m_bNewTrophy = false;

    WriteIndexedValues(hunter, values);
    values.CopyDefDifferences(&hunter.m_Body, &values);
    values.CopyDefDifferences(&hunter.m_Skin, &values);
    WriteStatistics(hunter, values);
    WritePlayer(hunter, values);
    WriteChoices(hunter, values);
}

} // namespace

bool CbGetClientConnect(SClientConnect** setUp)
{
    if (!setUp)
        return false;
    // There is one record, and the hub keeps it. Each call empties and refills it, so a pointer
    // handed out earlier shows the new contents too.
    SClientConnect& record = Hub().GetClientConnect();
    record.m_Values.Reset();
    record.m_lItems.DeleteAll();

    SHunterInfo* hunter = Hub().GetCurrentHunter();
    // Stands in when no hunter is chosen, so the library still gets a complete record. Only a null
    // target makes the call fail.
    SHunterInfo newcomer;
    Fill(record, hunter ? *hunter : newcomer);
    *setUp = &record;
    return true;
}
