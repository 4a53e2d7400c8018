/*
 * Sorts the catalog's items into pages by their "Category" and, for ammunition, by their
 * "AmmoType". One table ties each ammunition type to its page and to the way that page is narrowed
 * for a weapon. FindAmmoPage turns a weapon into a page and a filter, SItemFilter::Add merges that
 * filter into the one in force, and ListPage applies it. No state is kept here; the caller holds
 * the filter and passes it in.
 */
#include "hunter/equipment/item_pages.h"

#include "core/values/object_def.h"

namespace {

enum class Narrowing { None, ArrowsOnly, ByWeapon };

struct AmmoKind {
    std::string_view type;
    SItemPage page;
    Narrowing narrowing; // of the page that opens for a weapon that fires it
};

// Two types share the arrows page and differ in how it is narrowed: "Arrows" leaves every item of
// that type, "BowCross" only those made for the weapon.
constexpr AmmoKind kAmmoKinds[] = {
    {"Rifle", SItemPage::RifleAmmo, Narrowing::ByWeapon}, {"Shotgun", SItemPage::ShotgunAmmo, Narrowing::None},
    {"Muzzle", SItemPage::MuzzleAmmo, Narrowing::None},   {"Arrows", SItemPage::Arrows, Narrowing::ArrowsOnly},
    {"BowCross", SItemPage::Arrows, Narrowing::ByWeapon},
};

const AmmoKind* FindAmmoKind(std::string_view type)
{
    for (const AmmoKind& kind : kAmmoKinds) {
        if (EqualsNoCase(kind.type, type))
            return &kind;
    }
    return nullptr;
}

bool IsInCategory(const SObjectDef& item, std::string_view category)
{
    return EqualsNoCase(item.GetValue("Category"), category);
}

bool IsAmmoPage(SItemPage page)
{
    // Relies on the order of SItemPage, where the ammunition pages come last. A new page of
    // another sort must go before ShotgunAmmo.
    return page >= SItemPage::ShotgunAmmo;
}

// An item without a category is listed with the equipment, and as ammunition too if it has a type.
bool IsOnAmmoPage(const SObjectDef& item, SItemPage page, const SItemFilter& filter, std::string_view weapon)
{
    const AmmoKind* kind = FindAmmoKind(item.GetValue("AmmoType"));
    if (!kind || kind->page != page || !(IsInCategory(item, "Ammo") || IsInCategory(item, "")))
        return false;
    // Shotgun and muzzle ammunition is listed whatever the filter says.
    if (kind->narrowing == Narrowing::None)
        return true;
    // This filter takes precedence when both are on. The arrows page then shows "BowCross" items
    // for the weapon and no "Arrows" items.
    if (filter.byWeapon)
        return kind->narrowing == Narrowing::ByWeapon && EqualsNoCase(item.GetValue("SubAmmoType"), weapon);
    // With arrowsOnly a "BowCross" item is left out of the arrows page, while rifle ammunition is
    // not affected.
    return !filter.arrowsOnly || page != SItemPage::Arrows || kind->narrowing == Narrowing::ArrowsOnly;
}

} // namespace

void SItemFilter::Add(const SItemFilter& other)
{
    // Nothing is ever switched off here, and the weapon's name is replaced only by a filter that
    // narrows by weapon.
    arrowsOnly = arrowsOnly || other.arrowsOnly;
    if (other.byWeapon) {
        byWeapon = true;
        weaponName = other.weaponName;
    }
}

const char* GetPageTitle(SItemPage page)
{
    // In the order of SItemPage, which is the index: RifleAmmo is 4 and gives "Rifle Ammo". A new
    // page needs its title at the same place.
    constexpr const char* kTitles[] = {"Firearms",   "Scents / Calls", "Equipment", "Shotgun Ammo",
                                       "Rifle Ammo", "Muzzle Ammo",    "Arrows"};
    return kTitles[static_cast<int>(page)];
}

SItemPage GetPageOf(const SObjectDef& item)
{
    if (IsInCategory(item, "Weapons"))
        return SItemPage::Firearms;
    if (IsInCategory(item, "baits") || IsInCategory(item, "calls") || IsInCategory(item, "scents"))
        return SItemPage::ScentsAndCalls;
    const AmmoKind* kind = IsInCategory(item, "Ammo") ? FindAmmoKind(item.GetValue("AmmoType")) : nullptr;
    return kind ? kind->page : SItemPage::Equipment;
}

std::vector<const SObjectDef*> ListPage(const SObjectDefList& catalog, SItemPage page, const SItemFilter& filter)
{
    const SObjectDef* weapon = filter.byWeapon ? catalog.Find(filter.weaponName) : nullptr;
    const std::string_view weaponText = weapon ? weapon->GetValue("InventoryName").View() : "";

    std::vector<const SObjectDef*> items;
    for (const SObjectDef* item : catalog) {
        // Ammunition of a type that the table lacks appears on no page. GetPageOf counts it as
        // equipment, and the category test then drops it.
        const bool listed = IsAmmoPage(page) ? IsOnAmmoPage(*item, page, filter, weaponText)
                                             : GetPageOf(*item) == page && !IsInCategory(*item, "Ammo");
        if (listed)
            items.push_back(item);
    }
    return items;
}

SAmmoJump FindAmmoPage(const SObjectDefList& catalog, const SObjectDef& weapon)
{
    SAmmoJump jump;
    const SString& type = weapon.GetValue("UseAmmoType");
    if (type.IsEmpty())
        return jump;

    const AmmoKind* kind = FindAmmoKind(type);
    // Each item of the weapon's type becomes the selection until one also opens a page. Say a
    // rifle finds its type at 4, 7 and 9, and only 7 has its sub-type: the selection is 4, then 7,
    // and the search ends with the rifle page. If none had the sub-type, the selection would end
    // at 9, without a page.
    for (int index = 0; index < catalog.GetCount(); ++index) {
        const SObjectDef& item = *catalog.GetAt(index);
        if (item.GetValue("AmmoType") != type)
            continue;
        jump.selection = index;
        // Only rifle ammunition must also match the weapon's "InventoryName"; for the other known
        // types the first item of the type will do.
        if (!kind ||
            (kind->page == SItemPage::RifleAmmo && item.GetValue("SubAmmoType") != weapon.GetValue("InventoryName")))
            continue;

        jump.page = kind->page;
        jump.filter.arrowsOnly = kind->narrowing == Narrowing::ArrowsOnly;
        jump.filter.byWeapon = kind->narrowing == Narrowing::ByWeapon;
        if (jump.filter.byWeapon)
            jump.filter.weaponName = weapon.GetName();
        break;
    }
    return jump;
}
