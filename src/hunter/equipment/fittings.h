// Scopes and ammunition belong to one weapon each. The weapon names its fitting ("ScopeName",
// "AmmoName") and the fitting its weapon ("SubName"); each name has a text for the player beside it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

class SObjectDef;
class SObjectDefList;

struct SFittingKeys {
    const char* name;
    const char* text;
};

inline constexpr SFittingKeys kScopeKeys{"ScopeName", "ScopeNameText"};
inline constexpr SFittingKeys kAmmoKeys{"AmmoName", "AmmoNameText"};
inline constexpr SFittingKeys kOwnerKeys{"SubName", "SubNameText"};

// Its names and those of its values that are not empty. The copy does not refer to the game library.
std::unique_ptr<SObjectDef> CopyItem(const SObjectDef& item);

// "IsWeapon" is not 0.
bool IsWeapon(const SObjectDef& item);
// These three ask for exactly 1.
bool IsPlainWeapon(const SObjectDef& item);
bool IsScope(const SObjectDef& item);
bool IsAmmo(const SObjectDef& item);

bool TakesScope(const SObjectDef& weapon, int scopeType);
// An empty sub-type fits every weapon of the type; any other is the "InventoryName" of the one it fits.
bool TakesAmmo(const SObjectDef& weapon, std::string_view ammoType, std::string_view subAmmoType);

// Each names the other.
bool IsFittedTo(const SObjectDef& item, const SObjectDef& weapon, std::string_view key);
int CountFittedWeapons(const SObjectDef* item, const SObjectDefList& list, std::string_view key);
// The item of the list that is fitted to this weapon. Another weapon may have one of the same name.
SObjectDef* FindFitting(const SObjectDef& weapon, const SObjectDefList& list, std::string_view key);

// Makes `item` name `other` under those keys.
void SetFitting(SObjectDef& item, const SFittingKeys& keys, const SObjectDef& other);
void ClearFitting(SObjectDef& item, const SFittingKeys& keys);
void ClearFittingOnWeapons(const SObjectDef& item, SObjectDefList& list, const SFittingKeys& keys);
void ClearItemFittings(SObjectDef& item);

// " [text] " for its scope, its ammunition and its weapon, as far as it has them.
std::string GetFittingsSuffix(const SObjectDef& item);
