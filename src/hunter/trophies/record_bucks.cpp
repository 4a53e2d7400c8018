/*
 * Picks a hunter's heaviest legal bucks by class and words the announcement of a record.
 * FindRecordBucks goes through the trophies once, drops those that IsRecordCandidate or the checks
 * on legality and gender refuse, and files the rest by GetRecordClass. Its result holds list
 * indices, so it fits only the list as it was then.
 */
#include "hunter/trophies/record_bucks.h"

#include "hunter/trophies/trophy_keys.h"

namespace {

constexpr int kFirstType = 2;
constexpr int kLastType = 3;

enum Column { kWhitetail, kOtherDeer, kBlacktail };

int GetRecordClass(const SObjectDef& trophy)
{
    const Column column = ValueContains(trophy, "Species", "White")   ? kWhitetail
                          : ValueContains(trophy, "Species", "Black") ? kBlacktail
                                                                      : kOtherDeer;
    // Needs a type of 2 or 3, or the index leaves the array. A blacktail of type 3 gives (3 - 2) *
    // 3 + 2 = 5, the last class.
    return (trophy.GetInt("Type") - kFirstType) * kRecordColumns + column;
}

} // namespace

bool IsRecordCandidate(const SObjectDef& trophy)
{
    const int type = trophy.GetInt("Type");
    return type >= kFirstType && type <= kLastType && trophy.GetValue("PlayerDeerName").IsEmpty();
}

SRecordBucks FindRecordBucks(const SObjectDefList& trophies)
{
    SRecordBucks records;
    for (int index = 0; index < trophies.GetCount(); ++index) {
        const SObjectDef& trophy = *trophies.GetAt(index);
        if (!IsRecordCandidate(trophy) || trophy.GetInt("Illegal") == 1 ||
            !EqualsNoCase(trophy.GetValue("Gender"), "Buck"))
            continue;
        SRecordBuck& record = records[GetRecordClass(trophy)];
        // A buck without a positive weight never enters, so a weight of 0 still marks an empty
        // class.
        if (const float weight = trophy.GetFloat("Weight"); weight > record.weight)
            record = {index, weight};
    }
    return records;
}

std::string GetRecordSentence(const SObjectDef& trophy)
{
    const auto text = [&](const char* key) { return trophy.GetValue(key).c_str(); };
    return FormatText("%s bagged this World Record buck at %s on %s at %s.  This buck scored %i and weighed %i.  "
                      "This buck was taken with a %s at %.2f yards.  This buck qualifies as a new World Record!",
                      text("HunterName"), text("Time"), text("Date"), text("Location"), trophy.GetInt("Score"),
                      trophy.GetInt("Weight"), text("Weapon"), GetShotYards(trophy));
}
