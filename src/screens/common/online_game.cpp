/*
 * Translates between an online game's texts and flags and the values that the hunt settings use,
 * by way of the small tables below. Names are split at a separator, and types, skills and seasons
 * are recognised by tags inside the text. The Adopt functions write what they find to the current
 * hunter, the map list and the hunt settings, while SendJoinProperties passes the target and the
 * hunter's name to the game library.
 */
#include "screens/common/online_game.h"

#include "app/hub/game_objects.h"
#include "app/library/game_dll.h"
#include "hunter/choices/hunt_settings.h"
#include "hunter/choices/map_list.h"
#include "hunter/records/hunter_info.h"

#include <algorithm>

namespace {

constexpr std::pair<SOnlineGameType, std::string_view> kGameTypes[] = {
    {SOnlineGameType::OpenHunt, "Open Hunt"},
    {SOnlineGameType::Competitive, "Competitive"},
    {SOnlineGameType::HunterVersusDeer, "Hunter v. Deer"},
};

constexpr std::pair<uint32_t, std::string_view> kArmsTypes[] = {
    {SSessionEntry::kMuzzleLoaders, "-PrimitiveArm-"},
    {SSessionEntry::kArchery, "-ArcheryArm-"},
    {SSessionEntry::kSportingArms, "-SportingArm-"},
};

// By the number of the skill, and of the season.
constexpr std::string_view kSkillTags[] = {"(I) ", "(II) ", "(III) "};
// The position in the table is the number that goes to the settings, so the order must not change.
constexpr std::string_view kSeasonTags[] = {"(EF)", "(LF)", "(EW)", "(LW)"};

bool Contains(std::string_view text, std::string_view wanted)
{
    return text.find(wanted) != std::string_view::npos;
}

} // namespace

std::string_view GetGameTypeName(SOnlineGameType type)
{
    for (const auto& [known, name] : kGameTypes)
        if (known == type)
            return name;
    return "Unknown";
}

std::optional<SOnlineGameType> FindGameType(std::string_view text)
{
    for (const auto& [type, name] : kGameTypes)
        if (Contains(text, name))
            return type;
    return std::nullopt;
}

std::string_view GetSkillTag(int skill)
{
    // Both -1 and 3 fall outside the table and give "(I) ".
    return kSkillTags[skill >= 0 && skill < std::ssize(kSkillTags) ? skill : 0];
}

std::string SplitHostText(std::string_view name)
{
    // When nothing is found, find returns npos and substr then takes the whole name.
    return std::string(name.substr(0, name.find(SSessionEntry::kNameSeparator)));
}

std::string SplitMapText(std::string_view name)
{
    const size_t separator = name.find(SSessionEntry::kNameSeparator);
    return separator == std::string_view::npos ? "???" : std::string(name.substr(separator + 1));
}

void GetArmsTypeNames(std::string& names, uint32_t armsMask)
{
    for (const auto& [flag, name] : kArmsTypes)
        if (armsMask & flag)
            names += name;
}

bool HunterHasArmsType(std::string_view names)
{
    const SHunterInfo* hunter = Hub().GetCurrentHunter();
    return hunter && std::ranges::any_of(hunter->GetCarried(), [names](const SObjectDef* item) {
               // The item's type is sought inside the names, not the reverse, so one string such
               // as "-ArcheryArm--SportingArm-" can stand for several kinds at once. Carried items
               // that are not weapons do not count.
               return item->GetInt("IsWeapon") != 0 && Contains(names, item->GetValue("Type"));
           });
}

std::optional<std::string> FindMissingArms(uint32_t armsMask)
{
    std::string names;
    GetArmsTypeNames(names, armsMask);
    return HunterHasArmsType(names) ? std::nullopt : std::optional(names);
}

bool HunterPlaysAsDeer()
{
    const SHunterInfo* hunter = Hub().GetCurrentHunter();
    return hunter && hunter->m_bPlaysAsDeer;
}

void SendJoinProperties(std::string_view target, std::string_view serverType)
{
    const SHunterInfo* hunter = Hub().GetCurrentHunter();
    SGameDLL& library = Hub().GetGameLibrary();
    library.SetProperty("Join", target);
    // Without a current hunter the property is still set, to an empty name, so that no earlier one
    // remains.
    library.SetProperty("Hunter", hunter ? hunter->m_strName : std::string());
    library.SetProperty("ServerType", serverType);
}

void AdoptMapAndSeason(std::string_view mapText)
{
    SHunterInfo* hunter = Hub().GetCurrentHunter();
    if (!hunter)
        return;
    const SMapList& maps = Hub().GetMapList();
    std::string file;
    // The area's name ends at the first comma: "Ridge, (LF)" is looked up as "Ridge". A text
    // without a comma is looked up whole.
    maps.GetMapFileForName(mapText.substr(0, mapText.find(',')), file);
    hunter->SetMapFile(file);
    // The hunter's map file is set first, and only then is the list asked for its current index.
    maps.SetCurrentMap(maps.GetCurrentMapIndex());

    // The first tag found decides and ends the search: "(LF)" stands at position 1, so the season
    // becomes 1. Without a hunter this point is not reached, and the season stays too.
    for (int season = 0; season < std::ssize(kSeasonTags); ++season)
        if (Contains(mapText, kSeasonTags[season]))
            return Hub().GetHuntSettings().SetSeason(season);
}

void AdoptSkillLevel(std::string_view hostText)
{
    // The tag's trailing space is trimmed, so "(II)" matches with or without one after it and sets
    // mode 1. The closing bracket keeps "(I)" from matching a text that begins with "(II)".
    for (int skill = 0; skill < std::ssize(kSkillTags); ++skill)
        if (hostText.starts_with(TrimRight(kSkillTags[skill])))
            Hub().GetHuntSettings().SetMPMode(skill);
}
