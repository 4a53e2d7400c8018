// A hunter's stored form, in all its versions.
#include "core/archive/archive.h"
#include "hunter/host.h"
#include "hunter/records/hunter_info.h"

namespace {

// Each is named for what it added. A field that a file does not have keeps a new hunter's value.
enum Version : int32_t {
    // These numbers are in stored files, so they must not change. A new field needs the next
    // number, a new kVersionCurrent and its own version test in the transfer functions.
    kVersionFirst = 1,
    kVersionHuntSettings = 2, // and the sixth period
    kVersionCreated = 3,
    kVersionWeather = 4,
    kVersionRacks = 5,
    kVersionPlaysAsDeer = 6,
    kVersionDefaultEquipment = 7,
    kVersionCoOp = 8,
    kVersionCurrent = kVersionCoOp,
};

void KeepInRange(int32_t& setting, int count, int fallback = 0)
{
    // Valid values run from 0 to count - 1. With a count of 3, both -1 and 3 become the fallback.
    if (setting < 0 || setting >= count)
        setting = fallback;
}

} // namespace

void SHunterInfo::Serialize(SArchive& archive)
{
    // Transfer works in both directions: saving writes the current version, and loading replaces
    // it with the file's.
    int32_t version = kVersionCurrent;
    archive.Transfer(version);
    // No file has a version below 1, so nothing more is read and the hunter stays as he was.
    if (version < kVersionFirst)
        return;
    TransferSettings(archive, version);
    TransferBelongings(archive, version);

    if (archive.IsLoading()) {
        // The stored weather is read only to get past it to the fields that follow; a loaded
        // hunter starts with 0.
        m_iWeather = 0;
        DropImpossibleSettings();
        RelinkItems();
    }
}

void SHunterInfo::TransferSettings(SArchive& archive, int32_t version)
{
    // The order of the transfers is the file format, for saving and loading alike. Moving or
    // inserting a field would shift everything after it in existing files.
    archive.Transfer(m_strName, m_strMapFile, m_strRangeMapFile, m_strHostName, m_strHostPassword);
    archive.TransferTime(m_tHuntDate);
    archive.TransferTime(m_tLastHuntDay);
    archive.Transfer(m_iAddYear, m_iDailyStartIndex, m_iSeasonStartIndex, m_iOnlineStartIndex, m_iSkillLevel);
    archive.Transfer(m_bSeasonRunning, m_bLimitsSet, m_iSeasonNumber, m_iNextIdentUnique);

    // From here on the blocks follow the versions in rising order, and a file ends with the last
    // one it knows. Saving always uses the current version and so writes them all.
    if (version >= kVersionHuntSettings)
        archive.Transfer(m_iSeasonStartSkill, m_iVehicle, m_iTimeOfDay, m_iSeason);
    if (version >= kVersionCreated)
        archive.TransferTime(m_tCreated);
    if (version >= kVersionWeather)
        archive.Transfer(m_iWeather);
    if (version >= kVersionRacks)
        archive.Transfer(m_strLeftRack, m_strRightRack, m_iDeerScore);
    if (version >= kVersionPlaysAsDeer)
        archive.Transfer(m_bPlaysAsDeer);
    if (version >= kVersionDefaultEquipment)
        archive.Transfer(m_bNeedsDefaultEquipment);
    if (version >= kVersionCoOp)
        archive.Transfer(m_iNumberOfBots, m_iCoOpBagLimit, m_iCoOpTimeLimit);
}

void SHunterInfo::TransferBelongings(SArchive& archive, int32_t version)
{
    archive.Transfer(m_Skin, m_Body, m_Bio, m_Season, m_lTrophies);
    // Both sets are transferred, whichever is selected, each with its carried items before its
    // stored ones.
    for (InventorySet& set : m_aSets)
        archive.Transfer(set.carried, set.stored);
    archive.Transfer(m_lJournal, m_lSeasonHistory, m_astrTexts, m_HuntStats);

    // A version 1 file has one period fewer. Reading them all would run past its end, so the last
    // period keeps a new hunter's values.
    const int periodCount = version >= kVersionHuntSettings ? kPeriodCount : kPeriodCount - 1;
    for (SHunterVS& period : std::span(m_aPeriods).first(periodCount))
        archive.Transfer(period);
}

// The menus use the settings as indices.
void SHunterInfo::DropImpossibleSettings()
{
    KeepInRange(m_iSkillLevel, kSkillCount);
    KeepInRange(m_iSeasonStartSkill, kSkillCount);
    KeepInRange(m_iVehicle, kVehicleCount);
    KeepInRange(m_iTimeOfDay, kTimeOfDayCount);
    // The season alone falls back to a default of its own; the other settings fall back to 0.
    KeepInRange(m_iSeason, kSeasonCount, kDefaultSeason);
}

// The library's values win, so that a new version of an item reaches those who own it.
void SHunterInfo::RelinkItems()
{
    // HunterHost throws without a host, so its presence is checked first. A hunter loaded without
    // a host or library keeps the values from the file.
    const SObjectDefList* library = HasHunterHost() ? HunterHost().GetObjectList() : nullptr;
    if (!library)
        return;
    for (InventorySet& set : m_aSets) {
        // Items are matched to the library by name, in store as well as carried and in both sets.
        for (const SObjectDefList* list : {&set.carried, &set.stored}) {
            for (SObjectDef* item : *list)
                item->CopyDefDifferences(library->Find(item->GetName()), item);
        }
    }
}
