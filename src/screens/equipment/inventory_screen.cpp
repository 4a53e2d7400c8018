/*
 * Lists the catalog by page and lets the player add items to the hunter or remove them. The
 * equipment menu keeps the page, selection and filter, and OnEnter reads them from there. A change
 * of page caused by adding an item therefore goes through that menu as well: the choice is stored,
 * then the screen slides out and is entered again. The press handling is shared with the equipment
 * menu, which overrides OnCarriedItemPicked.
 */
#include "screens/equipment/inventory_screen.h"

#include "app/hub/game_objects.h"
#include "app/screens/screen_manager.h"
#include "screens/equipment/equipment_menu.h"
#include "screens/hunter/create_player_screen.h"

namespace {

constexpr int kFirstSelection = 2;

// The screen manager must already hold the equipment screen, and it must be an SMenuEquip: a cast
// to a reference throws std::bad_cast for another type.
SMenuEquip& EquipmentMenu()
{
    return dynamic_cast<SMenuEquip&>(*Hub().GetScreenManager().GetScreen(SScreenId::Equipment));
}

} // namespace

SInventoryScreen::SInventoryScreen() : SItemScreen(Kind::Inventory, kFirstSelection) {}

void SInventoryScreen::OnEnter()
{
    m_ePage = EquipmentMenu().GetChosenPage();
    OpenCatalog();
    // A selection made in the equipment menu comes first. Otherwise the first entry of the list is
    // taken, which needs the catalog open.
    if (const int chosen = EquipmentMenu().GetSelection(); chosen != kNoSelection) {
        m_iSelection = chosen;
        ListSelection();
    } else if (SelectByInventoryName(GetEntryText(0))) {
        ListSelection();
    }
    ShowSelection();
    SlideIn(SSlideMode::ListMenu);
}

void SInventoryScreen::FillItemList(bool shift)
{
    ShowEntries(shift, GetPageTitle(m_ePage), "",
                GetInventoryNames(ListPage(GetCatalog(), m_ePage, EquipmentMenu().GetFilter())), "Add", "Remove");
}

void SInventoryScreen::FillListWithCatalog()
{
    if (SScreen* content = GetContentWindow())
        FillListMenu(*content, GetInventoryNames(GetCatalog()), kNoSelection);
}

void SInventoryScreen::OnLButtonDown(uint32_t flags, SPoint point)
{
    // The base handles the press first, message boxes included; only then is it tested whether one
    // is open.
    SItemScreen::OnLButtonDown(flags, point);
    // A press on a message box comes here too.
    if (IsModal())
        return;
    if (const SObjectDef* item = HitTestItem(point)) {
        SelectByInventoryName(item->GetValue("InventoryName"));
        SelectPageOf(m_iSelection);
        // The selection and page are set before this call, since an override may leave the screen
        // and rely on them.
        OnCarriedItemPicked(*item);
    }
}

void SInventoryScreen::OnCarriedItemPicked(const SObjectDef& item)
{
    SelectRowByText(item.GetValue("InventoryName"));
}

int SInventoryScreen::OnNotify(int id, int code)
{
    // Done for every notification, not just for clicks.
    ForgetClickedItem();
    if (code != kNotifyClick)
        return 0;

    switch (id) {
    case kAddButton: AddSelectedItem(); break;
    case kRemoveButton:
        if (const SObjectDef* item = GetSelectedItem())
            RemoveItemFromHunter(item->GetName());
        break;
    case kPreviousItem: PreviousItemInCategory(); break;
    case kNextItem: NextItemInCategory(); break;
    case kPreviousCategory: StepCategory(-1); break;
    case kNextCategory: StepCategory(1); break;
    case kListMenuOk:
        // The hunter is saved before the screen closes. This case and the default return at once
        // and so skip RefreshInfo below.
        SCreatePlayerScreen::SaveHunterFile();
        CloseFor(SScreenId::Equipment);
        return 0;
    default: ClickList(id); return 0;
    }
    RefreshInfo();
    return 0;
}

void SInventoryScreen::AddSelectedItem()
{
    const SObjectDef* item = GetSelectedItem();
    if (!item)
        return;
    const SAddResult result = AddOrFitItem(item->GetName());
    // The item needs a weapon to be chosen for it, which the scope screen does, so any jump in the
    // result is ignored.
    if (result.chooseWeapon)
        return LeaveFor(SScreenId::Scope, SSlideMode::ListMenu);

    const SAmmoJump& jump = result.jump;
    // A jump may name a selection, a page or both. A selection without a page only moves the
    // selection on the present page.
    if (jump.selection != kNoSelection)
        m_iSelection = jump.selection;
    if (jump.page) {
        m_ePage = *jump.page;
        // The choice must be stored before leaving, because OnEnter reads it back when this same
        // screen opens again.
        EquipmentMenu().Choose(m_ePage, m_iSelection, jump.filter);
        LeaveFor(SScreenId::Inventory, SSlideMode::ListMenu);
    }
}

SHunterInfo* SInventoryScreen::CreateHunterWithEquipment(std::string_view hunterName, std::string_view setName,
                                                         const SObjectDefList* items)
{
    SHunterInfo* hunter = SEquipmentRules::CreateHunterWithEquipment(hunterName, setName, items);
    // The bodies are loaded before one is applied. Without a creation screen the hunter is
    // returned as the equipment rules made him.
    if (auto* creation = Hub().GetScreenManager().GetScreen<SCreatePlayerScreen>(SScreenId::CreatePlayer)) {
        creation->LoadBodies();
        creation->ApplyBodyToHunter(*hunter);
    }
    return hunter;
}
