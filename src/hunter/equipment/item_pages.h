// The pages into which the offered items fall, and the page that opens after a weapon was added.
#pragma once

#include <optional>
#include <string>
#include <vector>

class SObjectDef;
class SObjectDefList;

enum class SItemPage { Firearms, ScentsAndCalls, Equipment, ShotgunAmmo, RifleAmmo, MuzzleAmmo, Arrows };

// Narrows the pages of rifle ammunition and of arrows. The equipment screen holds the one in force.
struct SItemFilter {
    bool arrowsOnly = false;
    bool byWeapon = false;
    std::string weaponName; // of its definition

    // Switches on what is on in the other.
    void Add(const SItemFilter& other);
};

const char* GetPageTitle(SItemPage page);
SItemPage GetPageOf(const SObjectDef& item);
// In the catalog's order.
std::vector<const SObjectDef*> ListPage(const SObjectDefList& catalog, SItemPage page, const SItemFilter& filter);

struct SAmmoJump {
    int selection = -1;            // a catalog index to select, or -1. There may be one without a page
    std::optional<SItemPage> page; // the page to open, if any
    SItemFilter filter;            // to be added to the one in force
};

// Where the player finds ammunition for this weapon.
SAmmoJump FindAmmoPage(const SObjectDefList& catalog, const SObjectDef& weapon);
