/*
 * Steps through the trophies of one category and works out where the selected one stands among
 * them. Both directions share one circular search, and each trophy's category is read afresh from
 * its game type, so no list per category is kept.
 */
#include "hunter/trophies/trophy_selection.h"

#include "core/values/object_def.h"

#include <algorithm>

namespace {

// The first of the category after `from`, going round in that direction.
int FindTrophy(const SObjectDefList& trophies, STrophyCategory category, int from, int direction)
{
    const int count = trophies.GetCount();
    for (int step = 1; step <= count; ++step) {
        // Adding the count keeps the dividend from going negative: of 5 trophies, 0 backwards
        // gives 4, and -1 forwards gives 0. From a selected trophy the last step lands on it
        // again, so a lone match stays selected.
        const int index = (from + count + direction * step) % count;
        if (GetTrophyCategory(*trophies.GetAt(index)) == category)
            return index;
    }
    return STrophySelection::kNone;
}

} // namespace

STrophyCategory GetTrophyCategory(const SObjectDef& trophy)
{
    const std::string_view gameType = trophy.GetValue("GameType");
    if (gameType == "SeasonHunt")
        return STrophyCategory::Season;
    return gameType == "Multiplayer" ? STrophyCategory::Online : STrophyCategory::Daily;
}

void STrophySelection::Next(const SObjectDefList& trophies)
{
    if (!trophies.IsEmpty())
        index = FindTrophy(trophies, category, index, 1);
}

void STrophySelection::Previous(const SObjectDefList& trophies)
{
    // With nothing selected, the search starts from 0, because -1 would make the last step's index
    // negative.
    if (!trophies.IsEmpty())
        index = FindTrophy(trophies, category, std::max(index, 0), -1);
}

STrophySelection::Position STrophySelection::GetPosition(const SObjectDefList& trophies) const
{
    Position position;
    for (const SObjectDef* trophy : trophies) {
        if (GetTrophyCategory(*trophy) != category)
            continue;
        ++position.count;
        if (trophy == trophies.GetAt(index))
            position.number = position.count;
    }
    return position;
}
