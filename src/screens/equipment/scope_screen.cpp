/*
 * Lists the weapons that could take the pending fitting and attaches it to the chosen one. OnEnter
 * opens the catalog, marks the selected row, shows its item and then slides in. Attaching leaves
 * the screen open; OK and Cancel both lead back to the inventory.
 */
#include "screens/equipment/scope_screen.h"

#include "screens/hunter/create_player_screen.h"

void SScopeScreen::OnEnter()
{
    OpenCatalog();
    ListSelection();
    ShowSelection();
    SlideIn(SSlideMode::ListMenu);
}

void SScopeScreen::FillWeaponList(bool shift)
{
    const SPendingFitting& pending = GetPendingFitting();
    const bool scope = pending.kind == SPendingFitting::Kind::Scope;
    // A pending scope with the text "X" gives the title "Scope Attach" and the subtitle "[X]".
    ShowEntries(shift, scope ? "Scope Attach" : "Ammo Add", '[' + (scope ? pending.scopeText : pending.ammoText) + ']',
                GetInventoryNames(ListPendingWeapons()), "Attach", "Cancel");
}

void SScopeScreen::OnLButtonDown(uint32_t flags, SPoint point)
{
    SItemScreen::OnLButtonDown(flags, point);
    if (!IsModal() && HitTestItem(point))
        RefreshInfo();
}

int SScopeScreen::OnNotify(int id, int code)
{
    if (code != kNotifyClick)
        return 0;
    switch (id) {
    case kAttachButton: AttachToSelection(); break;
    // OK saves the hunter and then closes as Cancel does; Cancel itself writes nothing.
    case kListMenuOk: SCreatePlayerScreen::SaveHunterFile(); [[fallthrough]];
    case kCancelButton: CloseFor(SScreenId::Inventory); break;
    default: ClickList(id); break;
    }
    return 0;
}

// The selection is kept from the last visit, so it may be a weapon that cannot take this fitting.
void SScopeScreen::AttachToSelection()
{
    const SObjectDef* selected = GetSelectedItem();
    const auto isSelected = [&](const SObjectDef* weapon) { return weapon->GetName() == selected->GetName(); };
    // The null test has to come first, because isSelected reads the selected item's name.
    if (selected && std::ranges::any_of(ListPendingWeapons(), isSelected))
        AttachPendingFitting(selected->GetName());
    RefreshInfo();
}
