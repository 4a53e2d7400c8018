/*
 * Keeps the link between a weapon and its scope or ammunition as names stored in the items
 * themselves. SetFitting and ClearFitting write one side only, so a caller that joins two items
 * has to see to both. IsFittedTo checks both sides, and the functions that find, count or clear
 * fittings in a list rely on it. Nothing is remembered here between calls.
 */
#include "hunter/equipment/fittings.h"

#include "core/values/object_def.h"

#include <algorithm>

namespace {

// In the order in which the player is shown them.
constexpr SFittingKeys kAllKeys[] = {kScopeKeys, kAmmoKeys, kOwnerKeys};

} // namespace

std::unique_ptr<SObjectDef> CopyItem(const SObjectDef& item)
{
    auto copy = std::make_unique<SObjectDef>();
    copy->CopyDefDifferences(&item, copy.get());
    return copy;
}

bool IsWeapon(const SObjectDef& item)
{
    return item.GetInt("IsWeapon") != 0;
}

bool IsPlainWeapon(const SObjectDef& item)
{
    return item.GetInt("IsWeapon") == 1;
}

bool IsScope(const SObjectDef& item)
{
    return item.GetInt("ScopeType") == 1;
}

bool IsAmmo(const SObjectDef& item)
{
    return item.GetInt("IsAmmo") == 1;
}

bool TakesScope(const SObjectDef& weapon, int scopeType)
{
    // IsScope lets only a "ScopeType" of 1 through, so for a scope that FitScope offers this asks
    // for a "UseScopeType" of 1.
    return IsWeapon(weapon) && weapon.GetInt("UseScopeType") == scopeType;
}

bool TakesAmmo(const SObjectDef& weapon, std::string_view ammoType, std::string_view subAmmoType)
{
    return IsWeapon(weapon) && EqualsNoCase(weapon.GetValue("UseAmmoType"), ammoType) &&
           (subAmmoType.empty() || EqualsNoCase(weapon.GetValue("InventoryName"), subAmmoType));
}

bool IsFittedTo(const SObjectDef& item, const SObjectDef& weapon, std::string_view key)
{
    // The weapon's side alone would not do: two rifles may name the same ammunition, and only the
    // owner's name tells whose item this is.
    return weapon.GetValue(key) == item.GetName() && item.GetValue(kOwnerKeys.name) == weapon.GetName();
}

int CountFittedWeapons(const SObjectDef* item, const SObjectDefList& list, std::string_view key)
{
    const auto hasIt = [&](const SObjectDef* weapon) { return IsWeapon(*weapon) && IsFittedTo(*item, *weapon, key); };
    // The null test has to come before the count, since hasIt dereferences the item.
    return item ? static_cast<int>(std::ranges::count_if(list, hasIt)) : 0;
}

SObjectDef* FindFitting(const SObjectDef& weapon, const SObjectDefList& list, std::string_view key)
{
    for (SObjectDef* item : list) {
        // Leaves out the weapon itself, which would match if it were its own fitting by name.
        if (item != &weapon && IsFittedTo(*item, weapon, key))
            return item;
    }
    return nullptr;
}

void SetFitting(SObjectDef& item, const SFittingKeys& keys, const SObjectDef& other)
{
    item.Set(keys.name, other.GetName());
    item.Set(keys.text, other.GetValue("Name"));
}

void ClearFitting(SObjectDef& item, const SFittingKeys& keys)
{
    item.Set(keys.name, "");
    item.Set(keys.text, "");
}

void ClearFittingOnWeapons(const SObjectDef& item, SObjectDefList& list, const SFittingKeys& keys)
{
    for (SObjectDef* weapon : list) {
        // Changes the weapons only. The item goes on naming its owner until its own keys are
        // cleared.
        if (IsWeapon(*weapon) && IsFittedTo(item, *weapon, keys.name))
            ClearFitting(*weapon, keys);
    }
}

void ClearItemFittings(SObjectDef& item)
{
    for (const SFittingKeys& keys : kAllKeys)
        ClearFitting(item, keys);
}

std::string GetFittingsSuffix(const SObjectDef& item)
{
    std::string suffix;
    for (const SFittingKeys& keys : kAllKeys) {
        // The name decides whether a part appears, and the text is what appears. A scope text "4x"
        // and an ammunition text "Slug" give " [4x]  [Slug] ".
        if (!item.GetValue(keys.name).IsEmpty())
            suffix += FormatText(" [%s] ", item.GetValue(keys.text).c_str());
    }
    return suffix;
}
