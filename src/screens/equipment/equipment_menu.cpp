/*
 * Runs the equipment step between the main menu and the next step of the hunt, which depends on
 * the game type. It holds the page, selection and filter that the inventory screen reads when it
 * opens: a page button or a picked item stores them first and then starts the slide. Entering this
 * screen clears the selection and the filter but keeps the chosen page.
 */
#include "screens/equipment/equipment_menu.h"

#include "app/hub/game_objects.h"
#include "hunter/records/hunter_info.h"
#include "screens/menus/main_menu_screen.h"
#include "ui/screen_bases/menu_buttons.h"

namespace {

constexpr int kFixedControl = 999;

// Which inventory page each button opens; OnNotify searches it after the buttons with fixed
// targets.
constexpr std::pair<int, SItemPage> kPageButtons[] = {
    {SMenuEquip::kFirearms, SItemPage::Firearms},   {SMenuEquip::kScentsAndCalls, SItemPage::ScentsAndCalls},
    {SMenuEquip::kEquipment, SItemPage::Equipment}, {SMenuEquip::kShotgunAmmo, SItemPage::ShotgunAmmo},
    {SMenuEquip::kRifleAmmo, SItemPage::RifleAmmo}, {SMenuEquip::kMuzzleAmmo, SItemPage::MuzzleAmmo},
    {SMenuEquip::kArrows, SItemPage::Arrows},
};

SScreenId GetNextStep(SGameType type)
{
    switch (type) {
    case SGameType::Daily:
    case SGameType::Season:
    case SGameType::Tournament: return SScreenId::HuntSettings;
    case SGameType::OnlineHost:
    case SGameType::OnlineGuest: return SScreenId::MultiMain;
    }
    // Reached only by a type that is none of those above; the cases all return.
    return SScreenId::MainMenu;
}

} // namespace

SMenuEquip::SMenuEquip()
{
    GetSlide().AddExcludedId(kFixedControl);
}

std::string_view SMenuEquip::GetTitle() const
{
    return SMainMenuScreen::kTitle;
}

std::string_view SMenuEquip::GetScreenGroup() const
{
    return SMainMenuScreen::kScreenGroup;
}

void SMenuEquip::ShowOwnControls(bool show)
{
    ShowControls(*this, {kMenuViewControl, kShowcase, kInfoText, kStandardGrid, kWideGrid}, show);
}

void SMenuEquip::OnEnter()
{
    m_eNextScreen = SScreenId::MainMenu;
    ShowOwnControls(true);
    // The selection and filter of the last visit to the inventory end here. The page survives in
    // m_eChosenPage and is the one shown unless a carried item below selects another.
    m_iSelection = kNoSelection;
    m_Filter = {};
    m_ePage = m_eChosenPage;

    OpenCatalog();
    if (const SHunterInfo* hunter = Hub().GetCurrentHunter(); hunter && hunter->m_bNeedsDefaultEquipment)
        GiveDefaultEquipment();
    // The first carried item is shown, and its page with it. This comes after the default
    // equipment is given, so that a newly equipped hunter has an item to show. With nothing
    // carried, or an item that the catalog lacks, the page stays as chosen.
    if (const SObjectDef* first = GetCarried().GetAt(0);
        first && SelectByInventoryName(first->GetValue("InventoryName")))
        SelectPageOf(m_iSelection);
    ShowSelection();

    NoteVisit();
    if (SScreen* content = GetContentWindow())
        SetMenuButtonTexts(*content, {"Firearm or Bow", "Scents / Calls", "Equipment", "Shotgun Ammo", "Rifle Ammo",
                                      "Muzzle Ammo", "Arrows", "Back", "Next"});
    SlideIn(SSlideMode::MenuButtons);
}

void SMenuEquip::OnLeave()
{
    // The content belongs to the main menu's group, so the controls that only this screen uses are
    // hidden again on the way out.
    ShowOwnControls(false);
    SInventoryScreen::OnLeave();
}

void SMenuEquip::Choose(SItemPage page, int selection, const SItemFilter& filter)
{
    m_eChosenPage = page;
    m_iSelection = selection;
    // Added to the filter, not put in its place, so successive choices accumulate until OnEnter
    // clears it. The default argument is an empty filter.
    m_Filter.Add(filter);
}

int SMenuEquip::OnNotify(int id, int code)
{
    if (code != kNotifyClick)
        return 0;
    if (id == kObjectView)
        SwitchToScreen(SScreenId::ObjectView);
    else if (id == kMenuButtonBack)
        LeaveFor(SScreenId::MainMenu, SSlideMode::MenuButtons);
    else if (id == kMenuButtonNext)
        LeaveFor(GetNextStep(Hub().GetGameType()), SSlideMode::MenuButtons);

    for (const auto& [button, page] : kPageButtons) {
        if (id == button) {
            // No selection is passed, so the inventory falls back on the first entry of its list.
            Choose(page, kNoSelection);
            LeaveFor(SScreenId::Inventory, SSlideMode::MenuButtons);
        }
    }
    return 0;
}

void SMenuEquip::OnCarriedItemPicked(const SObjectDef&)
{
    // The press has already selected the item and its page, so only the page needs to be copied
    // for the inventory to open there.
    m_eChosenPage = m_ePage;
    LeaveFor(SScreenId::Inventory, SSlideMode::MenuButtons);
}

void SMenuEquip::OnRButtonDown(uint32_t flags, SPoint point)
{
    // Here the right button turns the model too.
    S3DViewScreen::OnLButtonDown(flags, point);
    if (const SObjectDef* item = HitTestItem(point)) {
        RemoveItemFromHunter(std::string(item->GetName()));
        RefreshInfo();
    }
}
