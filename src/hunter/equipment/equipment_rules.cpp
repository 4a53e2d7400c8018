// The grid, and the procedures that add and remove an item.
#include "hunter/equipment/equipment_rules.h"

#include "hunter/host.h"
#include "hunter/records/hunter_info.h"

#include <algorithm>

namespace {

// Of scopes and ammunition a hunter may carry one for each weapon.
bool IsDuplicate(const SObjectDef& item, const SObjectDefList& carried)
{
    return item.GetInt("IsAmmo") == 0 && item.GetInt("ScopeType") == 0 &&
           std::ranges::any_of(carried, [&](const SObjectDef* other) {
               // Compares the "Name" values and not the names of the definitions, so two
               // definitions that share a "Name" count as the same item.
               return EqualsNoCase(other->GetValue("Name"), item.GetValue("Name"));
           });
}

} // namespace

SEquipmentRules::SEquipmentRules(Kind kind, SEquipmentState& state)
    : m_eKind(kind), m_rView(kind == Kind::Scope ? state.scope : state.inventory), m_rPending(state.pending)
{
}

const SObjectDefList& SEquipmentRules::GetCarried()
{
    // Static, because the caller gets a reference that has to outlast this call.
    static const SObjectDefList nothing;
    const SHunterInfo* hunter = HunterHost().GetCurrentHunter();
    return hunter ? hunter->GetCarried() : nothing;
}

void SEquipmentRules::PlaceCarriedItems()
{
    m_rView.grid.Arrange(GetCarried());
}

void SEquipmentRules::UpdateGridSize()
{
    PlaceCarriedItems();
    if (m_fnGridListener)
        m_fnGridListener(m_rView.grid.IsWide());
}

bool SEquipmentRules::CanCarry(const SObjectDef& item)
{
    return m_rView.grid.CanCarry(GetCarried(), item);
}

SObjectDef* SEquipmentRules::HitTestItem(SPoint offset)
{
    const SObjectDefList& carried = GetCarried();
    const auto found = std::ranges::find_if(
        carried, [&](const SObjectDef* item) { return m_rView.grid.GetItemRect(*item).Contains(offset); });
    SObjectDef* hit = found == carried.end() ? nullptr : *found;
    // A click beside the items counts too: it forgets the last clicked item and empties the text.
    m_rView.lastClicked = hit;
    m_rView.fittingsText = hit ? GetFittingsSuffix(*hit) : std::string();
    return hit;
}

SObjectDef* SEquipmentRules::GetClickedItem() const
{
    const SObjectDefList& carried = GetCarried();
    // The remembered item may have been deleted, so its address is only compared with those in the
    // list and is not followed. What comes back is a carried item or null.
    const auto found = std::ranges::find(carried, m_rView.lastClicked);
    return found == carried.end() ? nullptr : *found;
}

SAddResult SEquipmentRules::AddItemToHunter(std::string_view name, std::string_view weaponName,
                                            std::string_view weaponText)
{
    SHunterInfo* hunter = HunterHost().GetCurrentHunter();
    const SObjectDef* offered = name.empty() ? nullptr : GetCatalog().Find(name);
    if (!hunter || !offered)
        return {};

    SAddResult result;
    // After this refusal the code goes on to the ammunition page below, so a weapon without room
    // can still bring a jump. A duplicate returns at once and brings none.
    if (!CanCarry(*offered)) {
        HunterHost().ShowMessage(
            FormatText("You must have a %d x %d slot open.", offered->GetInt("SlotsX"), offered->GetInt("SlotsY")));
    } else if (IsDuplicate(*offered, hunter->GetCarried())) {
        HunterHost().ShowMessage("You already have that item.");
        return {};
    } else {
        // The hunter gets a copy of his own, so marking it with its weapon leaves the catalog's
        // item as it was.
        std::unique_ptr<SObjectDef> item = CopyItem(*offered);
        if (!weaponName.empty()) {
            item->Set(kOwnerKeys.name, weaponName);
            item->Set(kOwnerKeys.text, weaponText);
            m_rView.fittingsText = GetFittingsSuffix(*item);
        }
        hunter->AddItem(std::move(item));
        // Only after the item has joined the list, since the grid is laid out from what is
        // carried.
        UpdateGridSize();
        result.added = true;
    }

    if (!m_bNoJump && IsWeapon(*offered))
        result.jump = FindAmmoPage(GetCatalog(), *offered);
    return result;
}

bool SEquipmentRules::MayRemove(const SObjectDef* item)
{
    // Asked before anything is changed, so a refused removal leaves both the list and the weapons'
    // fittings alone.
    if (m_rView.grid.CanSpare(GetCarried(), item))
        return true;
    HunterHost().ShowMessage("You must remove some items first.");
    return false;
}

void SEquipmentRules::RemoveItemFromHunter(std::string_view name, std::string_view subName)
{
    SHunterInfo* hunter = HunterHost().GetCurrentHunter();
    const SObjectDef* offered = GetCatalog().Find(name);
    if (!hunter || !offered || !MayRemove(offered))
        return;

    // Fittings have to be unhooked from their weapons, and weapons take fittings along; anything
    // else simply goes.
    if (IsScope(*offered) || offered->GetInt("IsAmmo") != 0)
        RemoveFromWeapon(*hunter, name, subName);
    else if (IsWeapon(*offered))
        RemoveWeapon(*hunter, name, std::string(subName));
    else
        RemoveCarriedItem(*hunter, std::string(name), std::string(subName));
    UpdateGridSize();
}

// The names are copies, since they may be those of the item that is deleted.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void SEquipmentRules::RemoveCarriedItem(SHunterInfo& hunter, std::string name, std::string subName)
{
    // Looked up before the removal, while the clicked item still exists and its name can be read.
    const SObjectDef* clicked = GetClickedItem();
    if (clicked && clicked->GetName() == name)
        m_rView.fittingsText.clear();
    hunter.RemoveItem(name, subName);
    // If the clicked item was the one removed, the search fails and the pointer becomes null.
    m_rView.lastClicked = GetClickedItem();
}

void SEquipmentRules::RemoveWeapon(SHunterInfo& hunter, std::string_view name, std::string subName)
{
    const SObjectDefList& carried = hunter.GetCarried();
    const SObjectDef* weapon = carried.Find(name);
    if (!weapon)
        return;

    // A copy, so that the weapon's name and its fitting keys can be read throughout the removals
    // below.
    const SObjectDef fitted(weapon);
    for (const SFittingKeys& keys : {kScopeKeys, kAmmoKeys}) {
        const SObjectDef* fitting = FindFitting(fitted, carried, keys.name);
        // A fitting that two carried weapons use has a count of 2 and stays for the other one;
        // with a count of 1 it goes along. The weapon's name is passed so that its own fitting is
        // taken among several of the same name.
        if (fitting && CountFittedWeapons(fitting, carried, keys.name) <= 1)
            RemoveCarriedItem(hunter, fitting->GetName(), fitted.GetName());
    }
    RemoveCarriedItem(hunter, fitted.GetName(), std::move(subName));
}

void SEquipmentRules::RemoveFromWeapon(SHunterInfo& hunter, std::string_view name, std::string_view subName)
{
    // Takes null, since it is also asked about the clicked item, which may be none. An empty
    // subName accepts the fitting of any weapon.
    const auto isMeant = [&](const SObjectDef* item) {
        return item && EqualsNoCase(item->GetName(), name) &&
               (subName.empty() || EqualsNoCase(item->GetValue(kOwnerKeys.name), subName));
    };
    SObjectDefList& carried = hunter.GetCarried();
    const auto first = std::ranges::find_if(carried, isMeant);
    if (first == carried.end())
        return;

    // With the same ammunition carried for two weapons and no subName, the clicked one goes, even
    // if the other comes first in the list.
    const SObjectDef& item = isMeant(GetClickedItem()) ? *GetClickedItem() : **first;
    // The weapons forget the fitting while it still exists, because the next call deletes it.
    ClearFittingOnWeapons(item, carried, IsScope(item) ? kScopeKeys : kAmmoKeys);
    RemoveCarriedItem(hunter, item.GetName(), item.GetValue(kOwnerKeys.name).ToString());
}

void SEquipmentRules::RemoveFitting(std::string_view name, std::string_view subName)
{
    SHunterInfo* hunter = HunterHost().GetCurrentHunter();
    if (!hunter || !MayRemove(GetCatalog().Find(name)))
        return;
    // The last clicked pointer is not refreshed here, so it may be stale afterwards;
    // GetClickedItem allows for that.
    hunter->RemoveItem(name, subName);
    UpdateGridSize();
}

bool SEquipmentRules::Replace(std::string_view name, bool (*isOffered)(const SObjectDef&),
                              bool (*isOld)(const SObjectDef&))
{
    const SObjectDef* offered = name.empty() ? nullptr : GetCatalog().Find(name);
    const SObjectDefList& carried = GetCarried();
    const auto old = std::ranges::find_if(carried, [isOld](const SObjectDef* item) { return isOld(*item); });
    // All conditions are checked before the removal, so an unsuitable name does not cost the
    // hunter his old item.
    if (!offered || !isOffered(*offered) || old == carried.end())
        return false;
    // The old item goes first, since its slots may be needed and a weapon with the same "Name"
    // would be refused as a duplicate.
    RemoveItemFromHunter((*old)->GetName());
    AddItemToHunter(offered->GetName());
    return true;
}

bool SEquipmentRules::ReplaceWeapon(std::string_view name)
{
    // The two tests differ: the new weapon has to pass IsPlainWeapon, while the first carried item
    // that passes IsWeapon gives way.
    return Replace(name, IsPlainWeapon, IsWeapon);
}

bool SEquipmentRules::ReplaceScope(std::string_view name)
{
    return Replace(name, IsScope, IsScope);
}
