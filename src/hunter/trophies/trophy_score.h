// Turns the measurements that the game library left in a trophy into the texts and verdicts of the
// trophy screens. Lengths are shown in inches and eighths, always cut down, never rounded.
#pragma once

#include <string>

class SObjectDef;

// The two rooms word a few texts differently.
enum class STrophyRoomKind { Own, Imported };

// Both sides and the inside spread, as "156 7/8".
std::string GetTrophyScoreText(const SObjectDef& trophy);
// "18 4/8", or just "18".
std::string FormatEighths(float inches, STrophyRoomKind room);
// "Typical", "Semi Non Typical" or "Non Typical"; empty when the share of irregular points is no number.
const char* GetTrophyTypeText(const SObjectDef& trophy);
// Such a one is labelled "QFTS Trophy".
bool IsRecordBookTrophy(const SObjectDef& trophy);
// The skill, or the online mode, as a line that begins with three blanks.
std::string GetSkillText(const SObjectDef& trophy, STrophyRoomKind room);

// From 0 to the limit, both included. A limit that is not above 0 comes back as it is.
float RandomUpTo(double limit);
