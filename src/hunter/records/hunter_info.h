// SHunterInfo: one hunter, with his settings, equipment, trophies, statistics and virtual season. The
// hunter list owns him, and he owns every definition in his lists.
//
// The operations mark him as changed, so that the next save writes the file. Whoever writes to a
// stored field directly calls SetDirty. The season's operations are in season/, the inventory's in
// equipment/hunter_inventory.cpp.
#pragma once

#include "core/values/object_def.h"
#include "hunter/game_type.h"
#include "hunter/records/hunter_bio.h"
#include "hunter/records/season_info.h"
#include "hunter/records/season_period.h"

#include <array>
#include <ctime>
#include <span>
#include <string>
#include <vector>

class SHunterInfo : public SObject {
    DECLARE_CLASS_RECORD;

    // Each setting runs from 0 to its count less one.
    static constexpr int kSkillCount = 3;
    static constexpr int kWeatherCount = 5;
    static constexpr int kVehicleCount = 4;
    static constexpr int kSeasonCount = 4;
    static constexpr int kTimeOfDayCount = 5;
    static constexpr int kDefaultSeason = 1;

    // The inventory sets: one for the virtual season, and one for every other hunt.
    static constexpr int kNormalSet = 0;
    static constexpr int kSeasonSet = 1;

    static constexpr int kPeriodCount = 6;
    static constexpr int kScoutingPeriod = 0;
    static constexpr int kScoutingDay = 3;

    static constexpr int kSlotKeyCount = 6;

    struct InventorySet {
        SOwningObjectDefList carried;
        SOwningObjectDefList stored; // his, but left at home
    };

    SHunterInfo();
    explicit SHunterInfo(std::string_view name);

    // Loading also brings the items up to date with the game library's, and sets the weather to 0.
    void Serialize(SArchive& archive) override;
    // Settings, flags, counters, dates, maps and equipment as a new hunter's. Who he is and what he has
    // achieved stay.
    void Reset();

    bool IsDirty() const { return m_bDirty; }
    void SetDirty(bool dirty = true) { m_bDirty = dirty; }

    // The next hunt. A setting out of its range is ignored ----------------------------------------

    int GetSkillLevel() const { return m_iSkillLevel; }
    int GetWeather() const { return m_iWeather; }
    int GetVehicle() const { return m_iVehicle; }
    int GetSeason() const { return m_iSeason; }
    int GetTimeOfDay() const { return m_iTimeOfDay; }
    void SetSkillLevel(int skill);
    void SetWeather(int weather);
    void SetVehicle(int vehicle);
    void SetSeason(int season);
    void SetTimeOfDay(int timeOfDay);

    const std::string& GetMapFile() const { return m_strMapFile; }
    void SetMapFile(std::string_view file);
    void SetHostSettings(std::string_view serverName, std::string_view password);
    void SetHuntDate(std::time_t date);
    // Moved into the current year.
    std::time_t GetHuntDate() const;
    // His start location for that kind of hunt; null for a tournament, which has none.
    int32_t* FindStartIndex(SGameType type);

    // Inventory -----------------------------------------------------------------------------------

    // Any value but kSeasonSet selects the normal set. The choice is not stored.
    void SelectInventorySet(int set);
    int GetInventorySet() const { return m_iCurrentSet; }
    // Of the selected set.
    SObjectDefList& GetCarried() { return m_aSets[m_iCurrentSet].carried; }
    SObjectDefList& GetStored() { return m_aSets[m_iCurrentSet].stored; }
    const SObjectDefList& GetCarried() const { return m_aSets[m_iCurrentSet].carried; }
    const SObjectDefList& GetStored() const { return m_aSets[m_iCurrentSet].stored; }

    // A stored item of the same name is taken along instead, with the new one's values.
    void AddItem(std::unique_ptr<SObjectDef> item);
    // Stores the first carried item of exactly that name. With a sub-name it is the one fitted to that
    // weapon, and it is deleted when another of its kind is stored already.
    void RemoveItem(std::string_view name, std::string_view subName = {});
    void SyncWeaponSights(int fromSet, int toSet);
    static void CopyWeaponSights(const SObjectDef* weapon, SObjectDefList* list);
    // When he carries nothing in the season: selects that set and gives it what he normally carries.
    void InitSeasonInventory();
    bool HasWeapon() const;

    // Trophies ------------------------------------------------------------------------------------

    // In a season hunt the kill is also judged and entered on the current day. Null is ignored.
    void AddTrophy(std::unique_ptr<SObjectDef> trophy);
    // Null out of range.
    SObjectDef* GetTrophy(int index) const { return m_lTrophies.GetAt(index); }
    void DeleteTrophy(int index);
    int GetTrophyCount() const { return m_lTrophies.GetCount(); }

    // Both count the kill in the season. The reason changes only for an illegal one.
    bool CheckKillLegal(const SObjectDef* trophy, std::string& reason);
    bool IsWithinBagLimit(const SObjectDef& trophy);
    // The current day lists its first three.
    void RecordHarvest(const SVSHarvestRecord& entry);

    // The virtual season --------------------------------------------------------------------------

    // Draws the calendar.
    void StartVirtualSeason();
    // Different values below the bound, ascending; nothing when there are not that many.
    static void PickRandomDays(std::span<int> values, int bound);
    // Makes it the current day and sets up its hunt. Nothing for a day that does not exist.
    void SelectSeasonDay(int period, int day);
    int GetCurrentPeriod() const { return m_iCurrentPeriod; }
    int GetCurrentDay() const { return m_iCurrentDay; }
    // Uses up the current day and every earlier one.
    void MarkPlayedDays();
    void SaveSeasonProgress(int timeHunted);
    void EndVirtualYear();
    void EndVirtualSeason();
    void ResetSeason();
    void WriteVSPopulationLog() const;

    // A set of texts, compared exactly ------------------------------------------------------------

    void AddText(std::string_view text);
    // Returns the number of texts that are left.
    int RemoveText(std::string_view text);
    int GetTextCount() const { return static_cast<int>(m_astrTexts.size()); }
    // Empty out of range.
    std::string GetText(int index) const;

    // Fields. Reset gives the first values ---------------------------------------------------------

    std::time_t m_tCreated;
    std::string m_strName;
    std::string m_strRangeMapFile;
    std::string m_strHostName;
    std::string m_strHostPassword;
    std::string m_strMapDescription; // not stored
    std::time_t m_tLastHuntDay;
    int32_t m_iAddYear; // virtual years that have passed since his last hunt

    bool m_bPlaysAsDeer;
    std::string m_strLeftRack;
    std::string m_strRightRack;
    int32_t m_iDeerScore;
    std::array<std::string, kSlotKeyCount> m_astrSlotKeys; // the keys' display names; not stored

    int32_t m_iNumberOfBots;
    int32_t m_iCoOpBagLimit;
    int32_t m_iCoOpTimeLimit; // minutes
    bool m_bNeedsDefaultEquipment;
    bool m_bNewTrophy; // not stored
    int32_t m_iSeasonNumber;
    int32_t m_iNextIdentUnique; // the game library's

    SObjectDef m_Body;
    SObjectDef m_Skin;
    SHunterBio m_Bio;
    SSeasonInfo m_Season;
    SOwningObjectDefList m_lSeasonHistory; // the statistics of each ended season
    SOwningObjectDefList m_lJournal;       // "Page" and "Entry"
    SOwningObjectDefList m_lTrophies;
    std::array<InventorySet, 2> m_aSets;
    SHuntStats m_HuntStats;

    std::array<SHunterVS, kPeriodCount> m_aPeriods;
    bool m_bSeasonRunning;
    bool m_bLimitsSet; // the player has chosen the bag limits
    bool m_bScouting;  // not stored
    int32_t m_iSeasonStartSkill;
    std::time_t m_tChosenDay; // not stored

private:
    void TransferSettings(SArchive& archive, int32_t version);
    void TransferBelongings(SArchive& archive, int32_t version);
    void DropImpossibleSettings();
    void RelinkItems();
    void ChangeSetting(int32_t& setting, int value, int count);
    void ChangeText(std::string& field, std::string_view text);
    void JudgeSeasonKill(SObjectDef& trophy);
    int CountKill(const SObjectDef& trophy);

    std::string m_strMapFile;
    std::time_t m_tHuntDate;
    int32_t m_iDailyStartIndex;
    int32_t m_iSeasonStartIndex;
    int32_t m_iOnlineStartIndex;
    int32_t m_iSkillLevel;
    int32_t m_iWeather;
    int32_t m_iVehicle;
    int32_t m_iTimeOfDay;
    int32_t m_iSeason;
    int m_iCurrentSet;
    int m_iCurrentPeriod;
    int m_iCurrentDay;
    std::vector<std::string> m_astrTexts;
    bool m_bDirty;
};
