// SSeasonInfo: a hunter's running or last virtual season. Between two of its hunts it keeps the game
// library's world and deer, as bytes that only the library understands.
#pragma once

#include "actors/records/hunt_stats.h"
#include "actors/records/season_stats.h"

#include <array>
#include <ctime>
#include <string>
#include <vector>

class SObjectDef;

class SSeasonInfo : public SObject {
    DECLARE_CLASS_RECORD;

    SSeasonInfo();

    void Serialize(SArchive& archive) override;
    // As a new record, except that the map file becomes empty and the spare counters stay.
    void Reset();

    void SetSeasonDate(std::time_t date) { m_tSeasonDate = date; }
    // Moved into the current year.
    std::time_t GetSeasonDate() const;

    // The game library's definition that lists the season's permits, or null.
    const SObjectDef* FindRuleObject() const;

    // Takes the library's world, which is then cleared, and its deer. A block that cannot be written
    // keeps its former bytes, and the answer is false.
    bool SaveWorld();
    // Hands both back. False when the library could not read one.
    bool RestoreWorld() const;

    std::time_t m_tSeasonDate;
    std::string m_strRuleObject;
    int32_t m_iTimeHunted = 0;
    int32_t m_iBucksTaken = 0;
    int32_t m_iDoesTaken = 0;
    std::array<int32_t, 4> m_aiSpareCounters{};
    std::vector<uint8_t> m_aWorldData;
    std::vector<uint8_t> m_aDeerData;
    SHuntStats m_HuntStats;
    SVSStats m_SeasonStats;
    std::string m_strMapFile = "empty";
    int32_t m_iYearNumber = 1;
};

// True when the rule object lists that permit, exactly so, before its first empty "RuleSet" value.
bool MatchesRuleSet(const SObjectDef& ruleObject, std::string_view permitName);
