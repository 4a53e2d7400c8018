// SEquipmentRules: what the current hunter is offered, and how items get into and out of what he
// carries. The inventory, equipment and scope screens each are one, over a state that they share.
// Refusals are shown through the host. Without a current hunter nothing is added or removed.
#pragma once

#include "core/values/object_def.h"
#include "hunter/equipment/fittings.h"
#include "hunter/equipment/item_grid.h"
#include "hunter/equipment/item_pages.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class SHunterInfo;

// A scope or ammunition that several weapons could take, waiting for the player to choose one.
struct SPendingFitting {
    enum class Kind { Scope, Ammo };

    Kind kind = Kind::Scope;
    int scopeType = 0;
    std::string scopeName; // of its definition
    std::string scopeText; // its "Name"
    std::string ammoName;
    std::string ammoText;
    std::string ammoType;
    std::string subAmmoType;
};

// What the three screens keep in common for the life of the program.
struct SEquipmentState {
    struct View {
        SItemGrid grid;
        std::vector<std::string> categories;     // in the order of their first appearance; never emptied
        std::string fittingsText;                // of the item that the player looked at last
        const SObjectDef* lastClicked = nullptr; // may be gone: only ever compared
    };

    View inventory; // also the equipment screen's
    View scope;
    SPendingFitting pending;
};

// What the screen has to do after an item was asked for.
struct SAddResult {
    bool added = false;
    bool chooseWeapon = false; // go to the scope screen: the fitting is pending
    SAmmoJump jump;
};

class SEquipmentRules {
public:
    enum class Kind { Inventory, Scope };

    // The state must outlive the rules.
    SEquipmentRules(Kind kind, SEquipmentState& state);

    // The catalog of offered items ----------------------------------------------------------------

    // Copies the game library's items. In a season hunt only the season's permits are offered, and the
    // scope screen also applies the primitive weapons rule.
    void BuildItemCatalog();
    void RemoveBaseDefinitions();
    void CollectCategories();
    // In a season's first periods, what is not "VSAllowForPrimative" is neither offered nor carried.
    void ApplyPrimitiveWeaponsRule();
    static bool IsPermitInRuleSet(const SObjectDef& ruleObject, std::string_view permitName);

    const SObjectDefList& GetCatalog() const { return m_pBorrowedCatalog ? *m_pBorrowedCatalog : m_lCatalog; }
    const std::vector<std::string>& GetCategories() const { return m_rView.categories; }

    // The grid ------------------------------------------------------------------------------------

    // Told after every UpdateGridSize, so that the screen can show the panel that fits.
    void SetGridListener(std::function<void(bool wide)> listener) { m_fnGridListener = std::move(listener); }
    const SItemGrid& GetGrid() const { return m_rView.grid; }
    // The second also tells the listener. Both size the grid and place the items.
    void PlaceCarriedItems();
    void UpdateGridSize();
    bool CanCarry(const SObjectDef& item);

    // The carried item at that offset from the grid's corner, or null. It becomes the last clicked one,
    // and its fittings the fittings text.
    SObjectDef* HitTestItem(SPoint offset);
    void ForgetClickedItem() { m_rView.lastClicked = nullptr; }
    const std::string& GetFittingsText() const { return m_rView.fittingsText; }
    void SetFittingsText(std::string_view text) { m_rView.fittingsText = text; }

    // Adding and removing, by the names of definitions ---------------------------------------------

    // The player's "Add": a scope or ammunition is fitted to a weapon, anything else just added.
    SAddResult AddOrFitItem(std::string_view name);
    // With a weapon's name and "Name", the new item is marked as that weapon's.
    SAddResult AddItemToHunter(std::string_view name, std::string_view weaponName = {},
                               std::string_view weaponText = {});
    // A weapon takes its fittings along. Of several fittings of that name, the one that goes is that
    // weapon's, or else the last clicked one, or else the first.
    void RemoveItemFromHunter(std::string_view name, std::string_view subName = {});
    // In place of the first that he carries. False when he has none, or the name is not of that kind.
    bool ReplaceWeapon(std::string_view name);
    bool ReplaceScope(std::string_view name);

    // The scope screen ----------------------------------------------------------------------------

    const SPendingFitting& GetPendingFitting() const { return m_rPending; }
    // The carried weapons that take it.
    std::vector<SObjectDef*> ListPendingWeapons() const;
    // In place of the weapon's old one. Without room for it there is no message.
    void AttachPendingFitting(std::string_view weaponName);
    // Just that item: no weapon forgets it, and it takes nothing along.
    void RemoveFitting(std::string_view name, std::string_view subName = {});

    // The sets of DefEquip.cfg --------------------------------------------------------------------

    // He joins the list and becomes the current and the last hunter. Given `items`, his equipment comes
    // from those and not from the catalog. He has no body or skin yet, and the file is not saved.
    SHunterInfo* CreateHunterWithEquipment(std::string_view hunterName, std::string_view setName,
                                           const SObjectDefList* items);
    // From then on, adding a weapon through these rules opens no ammunition page.
    void GiveDefaultEquipment();

protected:
    // The current hunter's; empty without one.
    static const SObjectDefList& GetCarried();

private:
    void RemoveUnlistedPermits();
    SObjectDef* GetClickedItem() const;

    bool MayRemove(const SObjectDef* item);
    void RemoveCarriedItem(SHunterInfo& hunter, std::string name, std::string subName);
    void RemoveWeapon(SHunterInfo& hunter, std::string_view name, std::string subName);
    void RemoveFromWeapon(SHunterInfo& hunter, std::string_view name, std::string_view subName);
    bool Replace(std::string_view name, bool (*isOffered)(const SObjectDef&), bool (*isOld)(const SObjectDef&));

    SAddResult FitScope(const SObjectDef& scope);
    SAddResult LoadAmmo(const SObjectDef& ammo);
    SAddResult Fit(const SObjectDef& fitting, SObjectDef& weapon);
    void Unfit(SObjectDef& weapon, const SFittingKeys& keys);
    static std::vector<SObjectDef*> ListWeaponsFor(const SObjectDef& fitting);

    void GiveSet(std::string_view setName);
    void GiveItem(const SObjectDef& item);

    Kind m_eKind;
    SEquipmentState::View& m_rView;
    SPendingFitting& m_rPending;
    SOwningObjectDefList m_lCatalog;
    const SObjectDefList* m_pBorrowedCatalog = nullptr;
    std::function<void(bool wide)> m_fnGridListener;
    bool m_bNoJump = false;
};
