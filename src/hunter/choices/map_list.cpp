/*
 * Builds the list of hunting areas by reading the header of each zone file in the maps folder,
 * then answers lookups by index, file or name. BuildMapList has to run before the lookups find
 * anything, and the pointers they use lead into its vector. The current choice is kept as a file
 * name in the hunter, and its index is searched for each time it is needed.
 */
#include "hunter/choices/map_list.h"

#include "actors/scene/actor_world.h"
#include "actors/session/game_items.h"
#include "core/archive/archive.h"
#include "core/utilities/calendar.h"
#include "hunter/host.h"
#include "hunter/records/hunter_info.h"
#include "platform/files/file.h"
#include "platform/files/folder.h"
#include "platform/files/path.h"
#include "world/zone/map_tq3.h"

#include <algorithm>

namespace {

constexpr std::string_view kTargetRangeFile = "Westbrookville_New_York_TR.ZON";
constexpr std::string_view kZoneExtension = ".zon";

// The description that the game library is given; the menus show the first.
constexpr std::size_t kHuntDescription = 1;

// The fallback stands in for a missing tag, not for an empty one. That is why DescribeMap tests
// the state for emptiness itself.
std::string GetTagValue(const SMapTQ3& zone, std::string_view name, std::string_view fallback = {})
{
    SMapTQ3Tag tag;
    return std::string(zone.GetTag(name, tag) ? tag.value.View() : fallback);
}

SMapSeasonalValue ParseSeasonalValue(std::string_view tagValue)
{
    std::vector<std::string_view> parts = SplitText(tagValue, ':');
    // Missing parts become empty and extra ones are dropped, so the three reads below stay within
    // the vector. The tag "Ridge":60:200 gives the text Ridge for days 60 to 200.
    parts.resize(3);

    SMapSeasonalValue value;
    // A zero leaves the default in place, which is day 1 here and day 365 for the end.
    if (const int day = ParseInt(parts[1]))
        value.firstDay = day;
    if (const int day = ParseInt(parts[2]))
        value.lastDay = day;

    std::string_view text = parts[0];
    if (text.starts_with('"'))
        text.remove_prefix(1);
    // Tested on what the first cut left, so a text that is one lone quote ends up empty and is not
    // cut twice.
    if (text.ends_with('"'))
        text.remove_suffix(1);
    value.text = text;
    return value;
}

SMapData DescribeMap(const std::string& fileName, const SMapTQ3& zone)
{
    SMapData map;
    map.file = fileName;
    map.name = GetTagValue(zone, "MapName", fileName);
    map.mapX = ParseInt(GetTagValue(zone, "MapX"));
    map.mapY = ParseInt(GetTagValue(zone, "MapY"));
    map.state = GetTagValue(zone, "MapState");
    if (map.state.empty())
        map.state = "(Unknown)";
    SMapList::ReadSeasonalValues(map.descriptions, "MapDesc", zone);
    SMapList::ReadSeasonalValues(map.shots, "MapShot", zone);
    return map;
}

// The first whose field is that text, in any case; null for an empty text.
const SMapData* FindMap(const SMapDataArray& maps, std::string SMapData::*field, std::string_view text)
{
    const auto found = std::ranges::find_if(maps, [&](const SMapData& map) { return EqualsNoCase(map.*field, text); });
    // An empty text finds nothing, even if some area has an empty field. The pointer leads into
    // the caller's vector, which GetCurrentMapIndex relies on.
    return text.empty() || found == maps.end() ? nullptr : &*found;
}

} // namespace

bool ReadZoneHeader(const std::string& folder, const std::string& fileName, SMapTQ3& zone)
{
    try {
        platform::File file(folder + fileName);
        SArchive archive(file, SArchive::Mode::Load);
        // Has to be set before Serialize, which then stops at the header and its tags.
        zone.SetHeaderOnly(true);
        zone.Serialize(archive);
        // Thrown so that a file which loads but is not recognised ends in the same message as one
        // that breaks off while loading.
        if (!zone.IsRecognised())
            throw SArchiveException(SArchiveException::Cause::BadSchema);
        return true;
    } catch (const platform::FileError&) {
        HunterHost().ShowMessage(FormatText("File error loading %s", platform::ShownPath(fileName).c_str()));
    } catch (const SArchiveException&) {
        HunterHost().ShowMessage(FormatText("%s not a valid map", platform::ShownPath(fileName).c_str()));
    }
    return false;
}

void SMapList::BuildMapList()
{
    m_aMaps.clear();
    const std::string folder = HunterHost().GetBasePath() + "\\maps\\";
    for (const platform::FileStatus& entry : platform::ListMatches(folder + '*' + std::string(kZoneExtension))) {
        SMapTQ3 zone;
        // A folder whose name ends in the extension is passed over before the read, and so without
        // a message.
        if (!entry.IsFolder() && ReadZoneHeader(folder, entry.name, zone))
            m_aMaps.push_back(DescribeMap(entry.name, zone));
    }
    // Stable, so the other areas keep the order in which they were listed. With the target range
    // present it has index 0, which is also what GetCurrentMapIndex answers when it finds no
    // match.
    std::ranges::stable_partition(m_aMaps,
                                  [](const SMapData& map) { return EqualsNoCase(map.file, kTargetRangeFile); });
}

void SMapList::ReadSeasonalValues(std::vector<SMapSeasonalValue>& values, std::string_view prefix, const SMapTQ3& zone)
{
    SMapTQ3Tag tag;
    // With MapDesc00, MapDesc01 and MapDesc03 present, the loop ends at the missing 02 and the
    // last is not read.
    for (int number = 0; zone.GetTag(std::string(prefix) + FormatText("%02d", number), tag); ++number)
        values.push_back(ParseSeasonalValue(tag.value));
}

const SMapData* SMapList::GetMapData(int index) const
{
    return index >= 0 && index < GetMapCount() ? &m_aMaps[index] : nullptr;
}

void SMapList::GetMapFile(int index, std::string& file) const
{
    if (const SMapData* map = GetMapData(index))
        file = map->file;
}

void SMapList::GetMapNameForFile(std::string_view file, std::string& name) const
{
    if (const SMapData* map = FindMap(m_aMaps, &SMapData::file, file))
        name = map->name;
}

void SMapList::GetMapFileForName(std::string_view name, std::string& file) const
{
    if (const SMapData* map = FindMap(m_aMaps, &SMapData::name, name))
        file = map->file;
}

int SMapList::GetCurrentMapIndex() const
{
    const SHunterInfo* hunter = HunterHost().GetCurrentHunter();
    const SMapData* map = hunter ? FindMap(m_aMaps, &SMapData::file, hunter->GetMapFile()) : nullptr;
    // The areas lie in one block, so the distance from the first is the index.
    return map ? static_cast<int>(map - m_aMaps.data()) : 0;
}

void SMapList::SetCurrentMap(int index) const
{
    const SMapData* map = GetMapData(index);
    if (!map) {
        HunterHost().ShowFatalMessage(
            "Invalid Resources. Array index out of bounds.\nSMainMenuScreen::SetCurrentMap()\n");
    } else if (SHunterInfo* hunter = HunterHost().GetCurrentHunter()) {
        hunter->SetMapFile(map->file);
        // An area with fewer than two descriptions clears the text, so that the one of the
        // previous area does not stay with the hunter.
        hunter->m_strMapDescription =
            map->descriptions.size() > kHuntDescription ? map->descriptions[kHuntDescription].text : std::string();
    }
}

std::string SMapList::GetSeasonalMapName() const
{
    const SMapData* map = GetMapData(GetCurrentMapIndex());
    // Cutting by length works because the files were listed by this extension: Ridge.zon gives
    // Ridge_autumn or Ridge_winter. With an empty list only the suffix is left.
    const std::string stem = map ? map->file.substr(0, map->file.size() - kZoneExtension.size()) : std::string();
    return stem + (IsWinterDate() ? "_winter" : "_autumn");
}

bool SMapList::IsWinterDate()
{
    // The date is that of the hunt world's calendar. Without a session the answer is false, and
    // the autumn picture is used.
    const SGameItems* items = HunterHost().GetGameItems();
    return items && GetDayOfYear(items->m_pHuntWorld->m_tCalendar) >= kFirstWinterDay;
}

std::string SMapList::GetMapRowText(int index) const
{
    const SMapData* map = GetMapData(index);
    if (!map)
        return {};
    // The name is empty when the zone has a MapName tag with nothing in it; a zone without the tag
    // already got its file name as its name.
    return map->name.empty() ? map->file : map->name + ", " + map->state;
}

std::string SMapList::GetMapDescription(int index) const
{
    const SMapData* map = GetMapData(index);
    return map && !map->descriptions.empty() ? map->descriptions.front().text : "(No description)";
}
