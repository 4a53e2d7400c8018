// The callbacks that bring a hunt's outcome back to the hunter.
#include "app/callbacks/callbacks.h"
#include "app/hub/game_objects.h"
#include "app/library/game_dll.h"
#include "app/library/item_pairing.h"
#include "core/settings/config_data.h"
#include "hunter/records/hunter_file.h"
#include "hunter/records/hunter_info.h"

namespace {

// A result with zero here has not been taken over by any item of the hunter. StoreItems clears the
// mark, UpdateItems sets it, and a result still at zero after both passes is a new find.
constexpr const char* kSavedKey = "Saved";

// Returns the hunter's copy.
const SObjectDef& GiveTrophy(SHunterInfo& hunter, const SObjectDef& source)
{
    auto trophy = std::make_unique<SObjectDef>();
    // Taken before the move below, after which the pointer is empty.
    const SObjectDef& copy = *trophy;
    trophy->CopyDefDifferences(&source, trophy.get());
    // Replaces the name that came with the copy, so it has to follow it. The number is the count
    // before this trophy is added: a hunter with 12 trophies gets "Trophy000000012".
    trophy->SetName(FormatText("Trophy%09d", hunter.GetTrophyCount()));
    hunter.AddTrophy(std::move(trophy));
    return copy;
}

// From the results that are not saved yet, and marks those that it uses.
void UpdateItems(const SObjectDefList& owned, const SObjectDefList& results)
{
    SObjectDefList unsaved;
    for (SObjectDef* result : results) {
        if (result->GetInt(kSavedKey) == 0)
            unsaved.AddTail(result);
    }
    // Runs parallel to the owned items: entry i is the result that belongs to item i, or null when
    // there is none.
    const std::vector<SObjectDef*> sources = PairItems(owned, unsaved);
    for (int i = 0; i < owned.GetCount(); ++i) {
        if (SObjectDef* source = sources[i]) {
            owned.GetAt(i)->CopyDefDifferences(source, owned.GetAt(i));
            source->Set(kSavedKey, 1);
        }
    }
}

void StoreFoundItem(SHunterInfo& hunter, const SObjectDef& result)
{
    // The library's definition of that name is laid down first and the result over it, so the
    // result has the last word.
    SObjectDef* item = hunter.GetStored().AddTail(std::make_unique<SObjectDef>());
    if (const SObjectDefList* objects = Hub().GetGameLibrary().GetObjectList())
        item->CopyDefDifferences(objects->Find(result.GetName()), item);
    item->CopyDefDifferences(&result, item);
}

void StoreItems(SHunterInfo& hunter, const SObjectDefList& results)
{
    // A mark left from before would hide a result from both passes and from the finds.
    for (SObjectDef* result : results)
        result->Set(kSavedKey, 0);
    // Carried items choose first, and what they use is no longer offered to the stored ones. Of
    // three results, one paired with a carried item, one with a stored item and one with neither,
    // only the third is added as a find.
    UpdateItems(hunter.GetCarried(), results);
    UpdateItems(hunter.GetStored(), results);
    for (const SObjectDef* result : results) {
        if (result->GetInt(kSavedKey) == 0)
            StoreFoundItem(hunter, *result);
        // Tested for each result, paired or not.
        if (result->GetName().find("Trophy") != std::string::npos)
            GiveTrophy(hunter, *result);
    }
}

void StoreValues(SHunterInfo& hunter, const SObjectDef& values)
{
    // The view setting is replaced only when the results hold one. The values further down are
    // taken over in any case.
    if (values.FindName("View") >= 0)
        Hub().GetConfig().graphics.gfx_viewportindex = values.GetInt("View");

    hunter.m_HuntStats.AddValues(&values);
    // A season hunt counts twice, in the hunter's overall statistics and in those of the season.
    if (Hub().GetGameType() == SGameType::Season) {
        hunter.m_Season.m_HuntStats.AddValues(&values);
        hunter.m_Season.m_SeasonStats.AddValues(&values);
    }
    hunter.m_strLeftRack = values.GetValue("LeftRack");
    hunter.m_strRightRack = values.GetValue("RightRack");
    hunter.m_iDeerScore = values.GetInt("PlayerDeerScore");
    hunter.m_iNextIdentUnique = values.GetInt("NextIdentUnique");
    // WriteStatistics hands this number to the library, so it starts from zero again once the
    // results are in.
    hunter.m_iAddYear = 0;
}

} // namespace

bool CbStoreHuntResults(SClientConnect* results)
{
    SHunterInfo* hunter = Hub().GetCurrentHunter();
    if (!results || !hunter)
        return false;
    StoreItems(*hunter, results->m_lItems);
    StoreValues(*hunter, results->m_Values);
    hunter->SetDirty();
    return true;
}

bool CbAddTrophies(const SObjectDefList* trophies)
{
    SHunterInfo* hunter = Hub().GetCurrentHunter();
    if (!trophies || !hunter)
        return false;
    for (const SObjectDef* trophy : *trophies) {
        // An illegal trophy is given too, but not counted: three trophies with one illegal among
        // them raise both counts by two.
        if (GiveTrophy(*hunter, *trophy).GetInt("Illegal") == 0) {
            ++hunter->m_HuntStats.m_iTrophyCountA;
            ++hunter->m_HuntStats.m_iTrophyCountB;
        }
    }
    // At once: a program that dies before the trophy room must not cost the player his trophy. Without
    // a box, which would stop the hunt: a failed save leaves the hunter dirty, and the hunt's end tries
    // again and tells.
    Hub().SaveHunterFile(SaveFailure::Kept);
    return true;
}

SObjectDef* CbFindHunterObject(const char* name)
{
    SHunterInfo* hunter = Hub().GetCurrentHunter();
    if (!hunter)
        return nullptr;
    // An item that is carried hides a stored one of the same name.
    SObjectDef* carried = hunter->GetCarried().Find(TextOrEmpty(name));
    return carried ? carried : hunter->GetStored().Find(TextOrEmpty(name));
}
