// A hunter's world records: his heaviest legal buck in each of six classes.
#pragma once

#include <array>
#include <string>

class SObjectDef;
class SObjectDefList;

struct SRecordBuck {
    int trophyIndex = 0;
    float weight = 0.0f; // 0 while the class has no buck
};

// A row for each of the trophy types 2 and 3; in it the whitetail, any other deer, and the blacktail.
inline constexpr int kRecordColumns = 3;
inline constexpr int kRecordClasses = 2 * kRecordColumns;
using SRecordBucks = std::array<SRecordBuck, kRecordClasses>;

// Of one of the two types, and no player's own deer.
bool IsRecordCandidate(const SObjectDef& trophy);
// Of two that weigh the same, the earlier one holds the record.
SRecordBucks FindRecordBucks(const SObjectDefList& trophies);
std::string GetRecordSentence(const SObjectDef& trophy);
