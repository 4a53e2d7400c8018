// Which weapon gets a scope or ammunition, and how it takes the place of the old one.
#include "hunter/equipment/equipment_rules.h"
#include "hunter/host.h"
#include "hunter/records/hunter_info.h"

#include <algorithm>

namespace {

// Copies the pointers and not the items, in the list's order, so that a caller can change a
// carried weapon through the result. A pointer is good only while its item stays in the list.
template <class Predicate>
std::vector<SObjectDef*> ListItemsIf(const SObjectDefList& list, Predicate wanted)
{
    std::vector<SObjectDef*> items(list.begin(), list.end());
    std::erase_if(items, [&](const SObjectDef* item) { return !wanted(*item); });
    return items;
}

bool IsUnloaded(const SObjectDef* weapon)
{
    return weapon->GetValue(kAmmoKeys.name).IsEmpty();
}

// Nothing has been fitted at this point. What AttachPendingFitting needs to finish the job waits
// in m_rPending.
SAddResult ChooseWeapon()
{
    SAddResult result;
    result.chooseWeapon = true;
    return result;
}

SAddResult Refuse(std::string_view message)
{
    HunterHost().ShowMessage(message);
    return {};
}

} // namespace

std::vector<SObjectDef*> SEquipmentRules::ListWeaponsFor(const SObjectDef& fitting)
{
    return ListItemsIf(GetCarried(), [&](const SObjectDef& weapon) {
        // A scope needs a weapon whose "IsWeapon" is exactly 1, while ammunition accepts any value
        // but 0. One with 2 can therefore be loaded, but does not count here for a scope.
        return IsScope(fitting) ? IsPlainWeapon(weapon) && TakesScope(weapon, fitting.GetInt("ScopeType"))
                                : TakesAmmo(weapon, fitting.GetValue("AmmoType"), fitting.GetValue("SubAmmoType"));
    });
}

// A name that the catalog does not have gives an empty result without a message. The scope test
// comes first, so an item marked as both scope and ammunition is treated as a scope.
SAddResult SEquipmentRules::AddOrFitItem(std::string_view name)
{
    const SObjectDef* offered = GetCatalog().Find(name);
    if (!offered)
        return {};
    if (IsScope(*offered))
        return FitScope(*offered);
    return IsAmmo(*offered) ? LoadAmmo(*offered) : AddItemToHunter(name);
}

SAddResult SEquipmentRules::FitScope(const SObjectDef& scope)
{
    // Kind and type are noted before the weapons are counted, so they change even when the scope
    // is refused or fitted at once. The name and text follow only when the player has to choose.
    m_rPending.kind = SPendingFitting::Kind::Scope;
    m_rPending.scopeType = scope.GetInt("ScopeType");

    const std::vector<SObjectDef*> weapons = ListWeaponsFor(scope);
    if (weapons.empty())
        return Refuse("You don't have suitable weapon for this scope.");
    if (weapons.size() == 1)
        return Fit(scope, *weapons.back());

    m_rPending.scopeName = scope.GetName();
    m_rPending.scopeText = scope.GetValue("Name").View();
    return ChooseWeapon();
}

SAddResult SEquipmentRules::LoadAmmo(const SObjectDef& ammo)
{
    const SString& type = ammo.GetValue("AmmoType");
    m_rPending.kind = SPendingFitting::Kind::Ammo;
    m_rPending.ammoType = type.View();
    m_rPending.subAmmoType = ammo.GetValue("SubAmmoType").View();

    // How many of these are unloaded decides whether the player is asked. With three suitable
    // weapons, two of them unloaded, he chooses; with one or none unloaded, the ammunition is
    // fitted without a question. The empty list has to be dealt with first, because back() needs
    // an element.
    const std::vector<SObjectDef*> weapons = ListWeaponsFor(ammo);
    if (weapons.empty()) {
        return Refuse(type == "Rifle" || type == "Shotgun" ? "You don't have suitable sporting arm for this ammunition."
                                                           : "You don't have suitable weapon for this ammunition.");
    }
    // The last one gets it, even when another is the one that is not loaded.
    if (std::ranges::count_if(weapons, IsUnloaded) <= 1)
        return Fit(ammo, *weapons.back());

    m_rPending.ammoName = ammo.GetName();
    m_rPending.ammoText = ammo.GetValue("Name").View();
    return ChooseWeapon();
}

// The old one goes first, to make room, and stays removed if the new one is refused.
SAddResult SEquipmentRules::Fit(const SObjectDef& fitting, SObjectDef& weapon)
{
    const SFittingKeys& keys = IsScope(fitting) ? kScopeKeys : kAmmoKeys;
    Unfit(weapon, keys);
    const SString weaponText = weapon.GetValue("Name"); // a copy, since placing writes to the weapon
    SAddResult result = AddItemToHunter(fitting.GetName(), weapon.GetName(), weaponText);
    // The weapon names its new fitting only once that was really added. After a refusal its keys
    // stay as Unfit left them, empty, and do not name an item that the hunter lacks.
    if (result.added)
        SetFitting(weapon, keys, fitting);
    return result;
}

void SEquipmentRules::Unfit(SObjectDef& weapon, const SFittingKeys& keys)
{
    // Were it named like the weapon, removing it by name could take the weapon.
    const SObjectDef* old = FindFitting(weapon, GetCarried(), keys.name);
    if (old && !EqualsNoCase(old->GetName(), weapon.GetName())) {
        // Each screen has its own way to remove an item, so the kind of screen decides which one
        // runs. Both get the weapon's name too, since another weapon may have a fitting of the
        // same name.
        if (m_eKind == Kind::Scope)
            RemoveFitting(old->GetName(), weapon.GetName());
        else
            RemoveItemFromHunter(old->GetName(), weapon.GetName());
    }
    // Done even when no old item was found, so that the weapon does not go on naming something
    // that is not fitted to it.
    ClearFitting(weapon, keys);
}

std::vector<SObjectDef*> SEquipmentRules::ListPendingWeapons() const
{
    // Works from the types kept in m_rPending, so the fitting need not be looked up again.
    return ListItemsIf(GetCarried(), [this](const SObjectDef& weapon) {
        return m_rPending.kind == SPendingFitting::Kind::Scope
                   ? TakesScope(weapon, m_rPending.scopeType)
                   : TakesAmmo(weapon, m_rPending.ammoType, m_rPending.subAmmoType);
    });
}

void SEquipmentRules::AttachPendingFitting(std::string_view weaponName)
{
    const bool isScope = m_rPending.kind == SPendingFitting::Kind::Scope;
    const SObjectDef* fitting = GetCatalog().Find(isScope ? m_rPending.scopeName : m_rPending.ammoName);
    SObjectDef* weapon = GetCarried().Find(weaponName);
    // All lookups are checked before Unfit, so an unknown weapon or fitting leaves the old one in
    // place.
    if (weaponName.empty() || !GetCatalog().Find(weaponName) || !weapon || !fitting)
        return;

    const SFittingKeys& keys = isScope ? kScopeKeys : kAmmoKeys;
    // Must come before CanCarry, which would otherwise count the cells of the old fitting. If
    // there is still no room, the weapon ends up without a fitting.
    Unfit(*weapon, keys);
    if (!CanCarry(*fitting))
        return;

    // The owner's name is written into a copy, so the catalog's entry stays free of any weapon.
    std::unique_ptr<SObjectDef> item = CopyItem(*fitting);
    // Both directions are needed, because IsFittedTo accepts a pair only when each names the
    // other. They must be written before the item is moved into AddItem, which leaves this pointer
    // null.
    SetFitting(*item, kOwnerKeys, *weapon);
    SetFitting(*weapon, keys, *item);
    HunterHost().GetCurrentHunter()->AddItem(std::move(item));
    UpdateGridSize();
}
