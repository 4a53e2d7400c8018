/*
 * Stores and loads one period of the season. Serialize passes a version number first and then each
 * day through TransferDay, which serves both directions and uses that version to skip fields an
 * older archive lacks.
 */
#include "hunter/records/season_period.h"

#include "core/archive/archive.h"
#include "hunter/records/hunter_info.h"
#include "platform/system/random.h"

#include <algorithm>

DEFINE_CLASS_RECORD(SHunterVS, SObject, 1);

namespace {

enum Version : int32_t { kVersionSpare = 2, kVersionScores = 3, kVersionCurrent = kVersionScores };

void TransferDay(SArchive& archive, SVSDayRecord& day, int32_t version)
{
    archive.Transfer(day.harvested, day.used, day.weather);
    archive.TransferTime(day.date);
    archive.Transfer(day.harvestCount);
    // Every entry is transferred, whatever harvestCount says, so a day has the same layout with no
    // kill or three.
    for (SVSHarvestRecord& harvest : day.harvests) {
        archive.Transfer(harvest.buck, harvest.points, harvest.time);
        if (version >= kVersionScores)
            archive.Transfer(harvest.score, harvest.species, harvest.illegal);
    }
    if (version >= kVersionSpare)
        archive.Transfer(day.spare);

    if (archive.IsLoading()) {
        // RecordHarvest uses this count as an array index.
        day.harvestCount = std::clamp(day.harvestCount, 0, SVSDayRecord::kMaxHarvests);
        day.weather = std::clamp(day.weather, 0, SHunterInfo::kWeatherCount - 1);
    }
}

} // namespace

SHunterVS::SHunterVS()
{
    for (SVSDayRecord& day : m_aDays)
        day.weather = platform::Random() % SHunterInfo::kWeatherCount;
}

void SHunterVS::Serialize(SArchive& archive)
{
    int32_t version = kVersionCurrent;
    archive.Transfer(version);
    for (SVSDayRecord& day : m_aDays)
        TransferDay(archive, day, version);
}
