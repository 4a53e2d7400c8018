/*
 * Keeps a season's figures, moving them between the fields, the library's named values and the
 * archive. Two tables drive the named values; the harvest table also sets the archive's order. The
 * figures kept per species lie outside the tables, under numbered keys built on demand. A report
 * passes through AddValues, which takes in the limits and trophies with ReadLimits before it adds
 * to the trophy totals.
 */
#include "actors/records/season_stats.h"

#include "actors/records/stat_field.h"
#include "core/archive/archive.h"

DEFINE_CLASS_RECORD(SVSStats, SObject, 1);

namespace {

constexpr int32_t kVersion = 5;

// This table serves the named values only; Serialize lists the same five fields itself, in another
// order, so rows may move here without changing the stored form.
constexpr SStatField<SVSStats> kSeasonFields[] = {
    {"VSS_Season", &SVSStats::m_iSeason, SStatRule::Latest},
    {"VSS_NumYears", &SVSStats::m_iYears},
    {"VSS_NumHunts", &SVSStats::m_iHunts},
    {"VSS_HuntRealTime", &SVSStats::m_iHuntRealTime},
    {"VSS_YearStarted", &SVSStats::m_iYearStarted, SStatRule::Latest},
};

// In the order in which they are stored.
constexpr SStatField<SVSStats> kHarvestFields[] = {
    {"VSS_NumBucks", &SVSStats::m_iBucks},
    {"VSS_NumDoes", &SVSStats::m_iDoes},
    {"VSS_BucksScore", &SVSStats::m_fBucksScore},
    {"VSS_BucksWeight", &SVSStats::m_fBucksWeight},
    {"VSS_DoeWeight", &SVSStats::m_fDoeWeight},
    {"VSS_HighestBuckScore", &SVSStats::m_fHighestBuckScore, SStatRule::Greatest},
    {"VSS_NumDeerThrophies", &SVSStats::m_iDeerTrophies},
    {"VSS_BucksAge", &SVSStats::m_fBucksAge},
    {"VSS_DoeAge", &SVSStats::m_fDoeAge},
    {"VSS_NumBulls", &SVSStats::m_iBulls},
    {"VSS_NumCows", &SVSStats::m_iCows},
    {"VSS_BullsScore", &SVSStats::m_fBullsScore},
    {"VSS_BullsWeight", &SVSStats::m_fBullsWeight},
    {"VSS_CowsWeight", &SVSStats::m_fCowsWeight},
    {"VSS_HighestBullScore", &SVSStats::m_fHighestBullScore, SStatRule::Greatest},
    {"VSS_NumElkThrophies", &SVSStats::m_iElkTrophies},
    {"VSS_BullsAge", &SVSStats::m_fBullsAge},
    {"VSS_CowsAge", &SVSStats::m_fCowsAge},
    {"VSS_NumBoars", &SVSStats::m_iBoars},
    {"VSS_NumSows", &SVSStats::m_iSows},
    {"VSS_BoarsScore", &SVSStats::m_fBoarsScore},
    {"VSS_BoarsWeight", &SVSStats::m_fBoarsWeight},
    {"VSS_SowsScore", &SVSStats::m_fSowsScore},
    {"VSS_SowsWeight", &SVSStats::m_fSowsWeight},
    {"VSS_HighestBoarScore", &SVSStats::m_fHighestBoarScore, SStatRule::Greatest},
    {"VSS_HighestSowScore", &SVSStats::m_fHighestSowScore, SStatRule::Greatest},
    {"VSS_NumBoarsThrophies", &SVSStats::m_iBoarTrophies},
    {"VSS_BoarsAge", &SVSStats::m_fBoarsAge},
    {"VSS_SowsAge", &SVSStats::m_fSowsAge},
    {"VSS_NumBears", &SVSStats::m_iBears},
    {"VSS_BearsScore", &SVSStats::m_fBearsScore},
    {"VSS_BearsWeight", &SVSStats::m_fBearsWeight},
    {"VSS_HighestBearScore", &SVSStats::m_fHighestBearScore, SStatRule::Greatest},
    {"VSS_NumBearsThrophies", &SVSStats::m_iBearTrophies},
    {"VSS_BearsAge", &SVSStats::m_fBearsAge},
};

// Species count from 0 and are padded to two digits: "VSS_BagLimits00" to "VSS_BagLimits17".
std::string GetBagLimitKey(int species)
{
    return FormatText("VSS_BagLimits%02d", species);
}

std::string GetTrophiesKey(int species)
{
    return FormatText("VSS_SpeciesTrophies%02d", species);
}

} // namespace

void SVSStats::Serialize(SArchive& archive)
{
    int32_t version = kVersion;
    archive.Transfer(version, m_iSeason, m_iYears, m_iYearStarted, m_iHunts, m_iHuntRealTime);
    archive.Transfer(m_aiBagLimits, m_aiSpeciesTrophies, m_aiSpeciesTrophyTotals);
    // Each row's member type decides whether an integer or a float is transferred. Moving, adding
    // or removing a row shifts everything stored after it, and no version check here makes up for
    // that.
    for (const auto& field : kHarvestFields)
        std::visit([&](auto member) { archive.Transfer(this->*member); }, field.member);
}

void SVSStats::WriteValues(SDataCollection* values) const
{
    if (!values)
        return;
    values->Set("VSS_AgeDeers", int{m_bAgeDeer});
    for (const auto& field : kSeasonFields)
        field.Write(*this, *values);
    // The per-species trophies go out as last reported; their totals have no key and live only in
    // the archive.
    for (int species = 0; species < kSpeciesCount; ++species)
        values->Set(GetBagLimitKey(species), m_aiBagLimits[species]);
    for (int species = 0; species < kSpeciesCount; ++species)
        values->Set(GetTrophiesKey(species), m_aiSpeciesTrophies[species]);
    for (const auto& field : kHarvestFields)
        field.Write(*this, *values);
}

void SVSStats::AddValues(const SDataCollection* values)
{
    if (!values)
        return;
    for (const auto& field : kSeasonFields)
        field.Add(*this, *values);
    // This has to come before the loop below, which adds the trophies just read. With a total of 5
    // and a report of 2, the trophies become 2 and the total 7.
    ReadLimits(values);
    for (int species = 0; species < kSpeciesCount; ++species)
        m_aiSpeciesTrophyTotals[species] = AddStat(m_aiSpeciesTrophyTotals[species], m_aiSpeciesTrophies[species]);
    for (const auto& field : kHarvestFields)
        field.Add(*this, *values);
}

// Callable by itself to take over limits without counting a hunt: the totals are not touched.
void SVSStats::ReadLimits(const SDataCollection* values)
{
    if (!values)
        return;
    for (int species = 0; species < kSpeciesCount; ++species) {
        m_aiBagLimits[species] = values->GetInt(GetBagLimitKey(species));
        m_aiSpeciesTrophies[species] = values->GetInt(GetTrophiesKey(species));
    }
}

void SVSStats::Clear()
{
    // Assigning a fresh record would reset this flag, so it is carried across. The bag limits
    // return to their default of 3.
    const bool ageDeer = m_bAgeDeer;
    *this = SVSStats();
    m_bAgeDeer = ageDeer;
}
