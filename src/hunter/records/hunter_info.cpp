/*
 * Gives a hunter his starting values and takes the changes made to his settings, texts and
 * trophies. Both constructors go through Reset, because most plain fields have no value of their
 * own before it runs. The numeric settings pass through ChangeSetting and the map and host texts
 * through ChangeText, which decide whether a change counts and mark him dirty. That mark is what
 * the hunter list looks for before a save.
 */
#include "hunter/records/hunter_info.h"

#include "core/utilities/calendar.h"
#include "hunter/host.h"
#include "platform/system/clock.h"

#include <algorithm>

DEFINE_CLASS_RECORD(SHunterInfo, SObject, 1);

namespace {

constexpr int kDefaultCoOpMinutes = 5;

} // namespace

SHunterInfo::SHunterInfo() : SHunterInfo("Name Here")
{
    // Set after the delegated constructor, since Reset clears this field. A hunter made with a
    // name therefore starts without a range map.
    m_strRangeMapFile = "target_range.ZON";
}

SHunterInfo::SHunterInfo(std::string_view name) : m_strName(name)
{
    Reset();
}

void SHunterInfo::Reset()
{
    m_tCreated = platform::CalendarTime();
    m_tHuntDate = m_tLastHuntDay = m_tChosenDay = 0;
    m_strMapFile.clear();
    m_strRangeMapFile.clear();
    m_strMapDescription.clear();

    m_iSkillLevel = m_iWeather = m_iVehicle = m_iTimeOfDay = 0;
    m_iSeason = kDefaultSeason;
    m_iDailyStartIndex = m_iSeasonStartIndex = m_iOnlineStartIndex = 0;
    m_iNumberOfBots = m_iCoOpBagLimit = 1;
    m_iCoOpTimeLimit = kDefaultCoOpMinutes;

    m_bPlaysAsDeer = false;
    m_iDeerScore = 0;
    m_iNextIdentUnique = 1;
    m_bNewTrophy = false;

    m_aSets = {};
    m_iCurrentSet = kNormalSet;
    m_bNeedsDefaultEquipment = true;

    m_bSeasonRunning = m_bLimitsSet = m_bScouting = false;
    m_iCurrentPeriod = m_iCurrentDay = m_iAddYear = 0;
    m_iSeasonNumber = 1;
    // Relies on the skill level having been zeroed above.
    m_iSeasonStartSkill = m_iSkillLevel;

    // Comes out clean even if he was dirty before, so a caller that wants the reset itself saved
    // has to mark him.
    m_bDirty = false;
}

void SHunterInfo::ChangeSetting(int32_t& setting, int value, int count)
{
    // With a count of 5, as for the weather, 0 to 4 are taken, while -1 and 5 change nothing and
    // leave the dirty flag alone. Setting the value he already has still marks him.
    if (value < 0 || value >= count)
        return;
    setting = value;
    SetDirty();
}

void SHunterInfo::SetSkillLevel(int skill)
{
    ChangeSetting(m_iSkillLevel, skill, kSkillCount);
}

void SHunterInfo::SetWeather(int weather)
{
    ChangeSetting(m_iWeather, weather, kWeatherCount);
}

void SHunterInfo::SetVehicle(int vehicle)
{
    ChangeSetting(m_iVehicle, vehicle, kVehicleCount);
}

void SHunterInfo::SetSeason(int season)
{
    ChangeSetting(m_iSeason, season, kSeasonCount);
}

void SHunterInfo::SetTimeOfDay(int timeOfDay)
{
    ChangeSetting(m_iTimeOfDay, timeOfDay, kTimeOfDayCount);
}

void SHunterInfo::ChangeText(std::string& field, std::string_view text)
{
    // An equal text is no change, so it causes no save.
    if (field == text)
        return;
    field = text;
    SetDirty();
}

void SHunterInfo::SetMapFile(std::string_view file)
{
    ChangeText(m_strMapFile, file);
}

void SHunterInfo::SetHostSettings(std::string_view serverName, std::string_view password)
{
    ChangeText(m_strHostName, serverName);
    ChangeText(m_strHostPassword, password);
}

void SHunterInfo::SetHuntDate(std::time_t date)
{
    if (m_tHuntDate == date)
        return;
    m_tHuntDate = date;
    SetDirty();
}

std::time_t SHunterInfo::GetHuntDate() const
{
    return MoveToCurrentYear(m_tHuntDate);
}

// Hands out the field itself, so a caller can write through the pointer, past the setters, and
// must then call SetDirty. All online types that get an index share one.
int32_t* SHunterInfo::FindStartIndex(SGameType type)
{
    switch (type) {
    case SGameType::Daily: return &m_iDailyStartIndex;
    case SGameType::Season: return &m_iSeasonStartIndex;
    default: return IsOnline(type) ? &m_iOnlineStartIndex : nullptr;
    }
}

void SHunterInfo::AddTrophy(std::unique_ptr<SObjectDef> trophy)
{
    if (!trophy)
        return;
    // The list owns the trophy from here and the parameter is empty, so the later steps use the
    // reference to the listed object.
    SObjectDef& added = *m_lTrophies.AddTail(std::move(trophy));
    m_bNewTrophy = true;
    SetDirty();
    if (HunterHost().GetGameType() == SGameType::Season)
        JudgeSeasonKill(added);
}

void SHunterInfo::DeleteTrophy(int index)
{
    // An index out of range gives null, and then nothing is deleted or marked.
    if (SObjectDef* trophy = GetTrophy(index)) {
        m_lTrophies.RemoveAndDelete(trophy);
        SetDirty();
    }
}

void SHunterInfo::AddText(std::string_view text)
{
    // Keeps each text from being added twice.
    if (std::ranges::find(m_astrTexts, text) != m_astrTexts.end())
        return;
    m_astrTexts.emplace_back(text);
    SetDirty();
}

int SHunterInfo::RemoveText(std::string_view text)
{
    std::erase(m_astrTexts, text);
    // Marks him even when no text matched.
    SetDirty();
    return GetTextCount();
}

std::string SHunterInfo::GetText(int index) const
{
    return index >= 0 && index < GetTextCount() ? m_astrTexts[index] : std::string();
}
