// Whether a kill in a season hunt was legal, and its entry on the day.
#include "actors/records/stat_field.h"
#include "hunter/records/hunter_info.h"

#include <algorithm>

namespace {

bool IsLicence(const SObjectDef* item)
{
    // Either kind of item will do for CheckKillLegal, whatever animal it is for.
    return item->IsDerivedFrom("GameTag") || item->IsDerivedFrom("Permit");
}

// The season's counters mind the case; the day's entry does not.
bool CountsAsBuck(const SObjectDef& trophy)
{
    return trophy.GetValue("Gender") == "Buck";
}

SVSHarvestRecord MakeHarvestRecord(const SObjectDef& trophy)
{
    return {
        .time = trophy.GetValue("Time").ToString(),
        .points = trophy.GetInt("Points"),
        .buck = EqualsNoCase(trophy.GetValue("Gender"), "Buck"),
        .score = trophy.GetFloat("Score"),
        .species = trophy.GetValue("Species").ToString(),
        .secondSpecies = trophy.GetValue("ASpecies").ToString(),
    };
}

} // namespace

void SHunterInfo::JudgeSeasonKill(SObjectDef& trophy)
{
    SVSHarvestRecord entry = MakeHarvestRecord(trophy);
    std::string reason = "none";
    // CheckKillLegal also counts the kill, so it runs once for each kill.
    entry.illegal = !CheckKillLegal(&trophy, reason);
    if (entry.illegal) {
        trophy.Set("Illegal", 1);
        trophy.Set("IllegalReason", reason);
    }
    // Illegal kills are entered too, with their flag set.
    RecordHarvest(entry);
}

// Returns how many of that sex have now been taken.
int SHunterInfo::CountKill(const SObjectDef& trophy)
{
    int32_t& taken = CountsAsBuck(trophy) ? m_Season.m_iBucksTaken : m_Season.m_iDoesTaken;
    taken = AddStat(taken, 1);
    return taken;
}

bool SHunterInfo::CheckKillLegal(const SObjectDef* trophy, std::string& reason)
{
    // Nothing is counted here and the caller's reason stays as it was.
    if (!trophy)
        return false;
    // Counted before the checks, so poached animals add to the season's totals as well.
    CountKill(*trophy);
    if (m_bScouting) {
        reason = "Poached on scouting trip";
        return false;
    }
    if (std::ranges::none_of(GetCarried(), IsLicence)) {
        reason = "No permit";
        return false;
    }
    return true;
}

// Asking also counts the kill, so the question cannot be repeated for the same trophy. Without a
// rule object there is no limit. Otherwise the limits of the matching permits add up: two buck
// permits of 1 and 2 allow three bucks, so the third passes and the fourth does not.
bool SHunterInfo::IsWithinBagLimit(const SObjectDef& trophy)
{
    const int taken = CountKill(trophy);
    const SObjectDef* rules = m_Season.FindRuleObject();
    if (!rules)
        return true;

    const std::string_view animal = CountsAsBuck(trophy) ? "buck" : "doe";
    // Wide enough that a sum of int limits does not overflow.
    int64_t allowed = 0;
    for (const SObjectDef* item : GetCarried()) {
        if (item->IsDerivedFrom("Permit") && MatchesRuleSet(*rules, item->GetName()) &&
            item->GetValue("animal00") == animal)
            allowed += item->GetInt("limit00");
    }
    return taken <= allowed;
}

void SHunterInfo::RecordHarvest(const SVSHarvestRecord& entry)
{
    SetDirty();
    SVSDayRecord& day = m_aPeriods[m_iCurrentPeriod].m_aDays[m_iCurrentDay];
    day.harvested = true;
    // A kill beyond the third still marks the day as harvested, but its details are not kept.
    if (day.harvestCount < SVSDayRecord::kMaxHarvests)
        day.harvests[day.harvestCount++] = entry;
}
