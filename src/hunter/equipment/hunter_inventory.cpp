// A hunter's two inventory sets. What he may carry is decided in equipment_rules.h.
#include "hunter/equipment/fittings.h"
#include "hunter/records/hunter_info.h"

#include <algorithm>

namespace {

// Several items can share a name, so the predicate tells them apart. The first match in the list's
// order wins.
template <class Predicate>
SObjectDef* FindItem(const SObjectDefList& list, std::string_view exactName, Predicate accepts)
{
    const auto found = std::ranges::find_if(
        list, [&](const SObjectDef* item) { return item->GetName() == exactName && accepts(*item); });
    return found == list.end() ? nullptr : *found;
}

void MoveItem(SObjectDef* item, SObjectDefList& from, SObjectDefList& to)
{
    // The item itself is neither copied nor deleted, so pointers to it stay good after the move.
    from.Remove(item);
    to.AddTail(item);
}

bool IsSet(int set)
{
    return set == SHunterInfo::kNormalSet || set == SHunterInfo::kSeasonSet;
}

} // namespace

void SHunterInfo::SelectInventorySet(int set)
{
    // Any unknown number selects the normal set, which keeps m_iCurrentSet usable as an index.
    m_iCurrentSet = set == kSeasonSet ? kSeasonSet : kNormalSet;
}

void SHunterInfo::AddItem(std::unique_ptr<SObjectDef> item)
{
    if (!item)
        return;
    SetDirty();
    // An item that the hunter has in store is brought back with the new values, and the object
    // passed in is dropped. Only an item without a stored namesake enters as a new object.
    if (SObjectDef* stored = FindItem(GetStored(), item->GetName(), [](const SObjectDef&) { return true; })) {
        stored->CopyDefDifferences(item.get(), stored);
        MoveItem(stored, GetStored(), GetCarried());
    } else if (IsWeapon(*GetCarried().AddTail(std::move(item)))) {
        // A weapon that is new to this set takes its sights from its twin in the other one. It has
        // to be in the list already, because CopyWeaponSights looks for it there.
        SyncWeaponSights(m_iCurrentSet == kNormalSet ? kSeasonSet : kNormalSet, m_iCurrentSet);
    }
}

void SHunterInfo::RemoveItem(std::string_view name, std::string_view subName)
{
    SetDirty();
    SObjectDef* item = FindItem(GetCarried(), name, [subName](const SObjectDef& candidate) {
        // Without a weapon's name the first item of that name goes; with one, only the item that
        // belongs to this weapon.
        return subName.empty() || EqualsNoCase(candidate.GetValue(kOwnerKeys.name), subName);
    });
    if (!item)
        return;
    // Keeps fittings from piling up in store. If two rifles have the same ammunition, the first
    // one removed is stored and the second is deleted.
    if (!subName.empty() && GetStored().Find(name)) {
        GetCarried().RemoveAndDelete(item);
    } else {
        // A stored item must not name a weapon, or it would come back still claiming its former
        // owner.
        ClearItemFittings(*item);
        MoveItem(item, GetCarried(), GetStored());
    }
}

void SHunterInfo::SyncWeaponSights(int fromSet, int toSet)
{
    // Both numbers index m_aSets below, so anything but the two known sets is turned away.
    if (fromSet == toSet || !IsSet(fromSet) || !IsSet(toSet))
        return;
    for (const SObjectDefList* list : {&m_aSets[fromSet].carried, &m_aSets[fromSet].stored}) {
        for (const SObjectDef* item : *list) {
            if (!IsWeapon(*item))
                continue;
            // The twin may be carried in one set and stored in the other, so both lists are
            // searched.
            CopyWeaponSights(item, &m_aSets[toSet].carried);
            CopyWeaponSights(item, &m_aSets[toSet].stored);
            SetDirty();
        }
    }
}

void SHunterInfo::CopyWeaponSights(const SObjectDef* weapon, SObjectDefList* list)
{
    SObjectDef* twin = weapon && list ? FindItem(*list, weapon->GetName(), IsWeapon) : nullptr;
    if (!twin)
        return;
    for (const char* key : {"Sights", "OrigSights"})
        twin->Set(key, weapon->GetValue(key));
}

void SHunterInfo::InitSeasonInventory()
{
    // A season set that carries something is left alone, and the selection then stays as it was.
    if (!m_aSets[kSeasonSet].carried.IsEmpty())
        return;
    // AddItem puts things into the selected set, so this must come before the loop. The season set
    // remains selected afterwards.
    SelectInventorySet(kSeasonSet);
    // Each set owns its items, hence the copies.
    for (const SObjectDef* item : m_aSets[kNormalSet].carried)
        AddItem(CopyItem(*item));
}

bool SHunterInfo::HasWeapon() const
{
    // Goes by the definition that the item derives from, not by its "IsWeapon" value.
    return std::ranges::any_of(GetCarried(), [](const SObjectDef* item) { return item->IsDerivedFrom("InvWeapon"); });
}
