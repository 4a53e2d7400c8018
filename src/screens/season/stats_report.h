// A hunter's statistics as rows of text, for the statistics screen and its printout.
#pragma once

#include <string>
#include <vector>

class SHunterInfo;
class SHuntStats;
class SVSStats;

struct SStatRow {
    const char* label;
    std::string value;
};

using SStatRows = std::vector<SStatRow>;

// The printout leaves out the tournaments, the bears and the elk.
enum class SStatsMedium { Screen, Paper };

SStatRows ListDates(const SHunterInfo& hunter);
SStatRows ListHuntStats(const SHuntStats& stats, SStatsMedium medium);
SStatRows ListRangeStats(const SHuntStats& stats, SStatsMedium medium);

SStatRows ListSeasonTotals(const SVSStats& stats);
SStatRows ListDeerStats(const SVSStats& stats);
SStatRows ListElkStats(const SVSStats& stats);
SStatRows ListBoarStats(const SVSStats& stats);

// Raises his heaviest buck and doe and his farthest kill to those of his trophies.
void TakeRecordsFromTrophies(SHunterInfo& hunter);
