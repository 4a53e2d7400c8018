/*
 * Plays through the equipment, inventory, scope, tournament and object view screens by clicks, and
 * reads the results from the hunter's carried list, the screens' texts and the saved files. Most
 * tests begin with StartWithNewHunter, which empties the carried list and lets the equipment
 * screen hand out the default set of five items. Later checks count on the order of that set,
 * since InGrid takes an index into the carried list. AddFrom may end in the inventory, on the
 * scope screen or under a message box, so what a test does next depends on the item.
 */
#include "app/graphics/graphics.h"
#include "app/library/game_dll.h"
#include "screens/equipment/co_op_menu.h"
#include "screens/equipment/equipment_menu.h"
#include "screens/equipment/object_view_screen.h"
#include "screens/equipment/scope_screen.h"
#include "tests/hunter/definitions.h"
#include "tests/screens/menus/menu_test.h"
#include "ui/controls/button.h"
#include "ui/controls/list_ctrl.h"
#include "ui/controls/scroll_bar.h"
#include "ui/screen_bases/menu_buttons.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

class EquipmentScreens : public MenuTest {
protected:
    // She carries nothing yet, as one who has just been created.
    void StartWithNewHunter()
    {
        StartAtMainMenu();
        // The empty list and the flag must be in place before the click, because the default set
        // is handed out on the way into the equipment screen.
        Hunter().GetCarried().DeleteAll();
        Hunter().m_bNeedsDefaultEquipment = true;
        game.Click(SMainMenuScreen::kNext);
        ASSERT_EQ(game.ScreenNumber(), SScreenId::Equipment);
    }
    void OfferMore(const std::string& definitions)
    {
        // Appends to what is there, so repeated calls add up. Both callers do it before
        // StartWithNewHunter.
        game.folder.Write("Scripts/Items.sss", game.folder.Read("Scripts/Items.sss") + definitions);
    }

    SItemScreen& Screen() const { return *game.Screen<SItemScreen>(); }
    // The internal name, such as BoltRifle, where the rows show the InventoryName, such as .30-06
    // Rifle. It is empty when nothing is selected.
    std::string Selected() const { return Screen().GetSelectedItem() ? Screen().GetSelectedItem()->GetName() : ""; }
    // Asks the list control itself and not the rows on the screen, so entries that are scrolled
    // out of sight count as well.
    std::vector<std::string> Entries() const
    {
        const auto& list = *game.Control<SListCtrl>(kListMenuList);
        std::vector<std::string> entries;
        for (int entry = 0; entry < list.GetItemCount(); ++entry)
            entries.push_back(list.GetItemText(entry, 0));
        return entries;
    }
    static std::string Carried() { return ListNames(Hunter().GetCarried()); }
    // The item's rectangle counts from the grid's origin, which has to be added to get a point on
    // the screen. In the default set index 0 is the rifle, 1 its scope, 2 its ammunition, 3 the
    // call and 4 the permit.
    SPoint InGrid(int carriedIndex) const
    {
        return Screen().GetGridOrigin() +
               Screen().GetGrid().GetItemRect(*Hunter().GetCarried().GetAt(carriedIndex)).Center();
    }
    // The page buttons are those of the equipment screen, so a test that is in the inventory goes
    // back with kListMenuOk before it calls this again.
    void AddFrom(int pageButton, int row)
    {
        game.Click(pageButton);
        ClickRow(row);
        game.Click(SInventoryScreen::kAddButton);
    }
};

TEST_F(EquipmentScreens, ANewHunterGetsTheDefaultSetOnce)
{
    StartWithNewHunter();
    EXPECT_EQ(Carried(), "BoltRifle Scope@BoltRifle BoltRifleAmmo@BoltRifle Call BuckPermit");
    EXPECT_EQ(Selected(), "BoltRifle");
    EXPECT_THAT(TextOf(SItemScreen::kInfoText), EndsWith("\n [3-9x Scope]  [.30-06 180 Grain] "));
    EXPECT_TRUE(Hub().GetGraphics().HasWorldPass());
    game.SavePng("equipment");

    // A right click takes the call out of the grid. It must stay away on the second entry: the
    // default set is given once and may not fill the list up again.
    game.ClickAt(InGrid(3), host_events::Button::Right);
    game.Click(kMenuButtonBack);
    ASSERT_EQ(game.ScreenNumber(), SScreenId::MainMenu);
    for (const int id : {10, 11, 100, 5200, 5201})
        EXPECT_FALSE(IsShown(id)) << id;
    game.Click(SMainMenuScreen::kNext);
    EXPECT_EQ(Carried(), "BoltRifle Scope@BoltRifle BoltRifleAmmo@BoltRifle BuckPermit");
}

TEST_F(EquipmentScreens, AHunterWhoWasEquippedForAnOnlineHuntIsNotToldThatHeHasItAll)
{
    StartAtMainMenu();
    // The carried list is not emptied here, so the default set meets what the hunter already has.
    // The count must be the set's five, and no box may complain of duplicates.
    Hunter().m_bNeedsDefaultEquipment = true;
    game.Click(SMainMenuScreen::kNext);
    EXPECT_EQ(game.DialogText(), "");
    EXPECT_EQ(Hunter().GetCarried().GetCount(), 5);
}

TEST_F(EquipmentScreens, NextFollowsTheKindOfHunt)
{
    StartAtMainMenu();
    // Spelling out the first std::pair gives the list its element type; the braced entries after
    // it are converted to that type.
    for (const auto& [type, next] : {std::pair{SGameType::Daily, SScreenId::HuntSettings},
                                     {SGameType::Tournament, SScreenId::HuntSettings},
                                     {SGameType::OnlineGuest, SScreenId::MultiMain}}) {
        Hub().SetGameType(type);
        game.Open(SScreenId::Equipment);
        game.Click(kMenuButtonNext);
        EXPECT_EQ(game.ScreenNumber(), next);
    }
}

TEST_F(EquipmentScreens, EveryPageOpensOnItsFirstItemAndEveryItemHasAModel)
{
    StartWithNewHunter();
    const char* const titles[] = {"Firearms",   "Scents / Calls", "Equipment", "Shotgun Ammo",
                                  "Rifle Ammo", "Muzzle Ammo",    "Arrows"};
    for (int page = 0; page < std::ssize(titles); ++page) {
        // The ids of the page buttons lie one step apart, so the titles must stand in the order of
        // the buttons: page 2 is kFirearms plus two steps, which is Equipment.
        game.Click(SMenuEquip::kFirearms + page * kMenuButtonIdStep);
        EXPECT_EQ(game.Control(kListMenuTitle)->GetCaption(), titles[page]);
        EXPECT_EQ(SelectedEntry(), 0);
        for (int row = 0; row < std::ssize(Entries()); ++row) {
            // Opening the page has already selected row 0. Leaving it unclicked makes the first
            // turn check the page's own choice.
            if (row > 0)
                ClickRow(row);
            EXPECT_EQ(Screen().GetSelectedItem()->GetValue("InventoryName").ToString(), RowText(row));
            EXPECT_TRUE(Screen().GetViewSettings().model->GetModel()) << Selected();
            game.SavePng("inventory-" + Selected());
        }
        game.Click(kListMenuOk);
    }
}

TEST_F(EquipmentScreens, AClickOnACarriedItemOpensItsPageAndRemoveTakesItsFittingsAlong)
{
    StartWithNewHunter();
    game.ClickAt(InGrid(3));
    ASSERT_EQ(game.ScreenNumber(), SScreenId::Inventory);
    EXPECT_EQ(RowText(SelectedEntry()), "Grunt Call");

    // The default set already holds the call, so adding it is refused. The box has to be answered
    // before the grid takes clicks again.
    game.Click(SInventoryScreen::kAddButton);
    EXPECT_EQ(game.DialogText(), "You already have that item.");
    game.SavePng("inventory-refusal");
    game.Answer(kDialogOk);

    game.ClickAt(InGrid(0));
    EXPECT_EQ(RowText(SelectedEntry()), ".30-06 Rifle");
    // The scope and the ammunition are fitted to the rifle and go with it, which leaves two of the
    // five items.
    game.Click(SInventoryScreen::kRemoveButton);
    EXPECT_EQ(Carried(), "Call BuckPermit");
}

TEST_F(EquipmentScreens, ANewRifleLeadsToItsOwnAmmunition)
{
    StartWithNewHunter();
    game.Click(SMenuEquip::kFirearms);
    // Row 1 holds the second rifle. The double click adds it and goes on to a page with only the
    // ammunition that fits it, one entry, where the unfiltered page at the end of the test has
    // two.
    host_events::DoubleClick(game.Control(kListMenuFirstRow + kListMenuIdStep)->GetRect().Center());
    game.Settle();
    ASSERT_EQ(game.ScreenNumber(), SScreenId::Inventory);
    EXPECT_THAT(Entries(), ElementsAre(".30-30 150 Grain"));
    game.Click(SInventoryScreen::kAddButton);
    EXPECT_THAT(Carried(), EndsWith(" LeverRifleAmmo@LeverRifle"));

    game.Click(kListMenuOk);
    game.Click(SMenuEquip::kRifleAmmo);
    EXPECT_EQ(Entries().size(), 2u) << "the filter ends at the equipment screen";
}

TEST_F(EquipmentScreens, AScopeGoesToTheChosenRifleAndIsThereAfterARestart)
{
    StartWithNewHunter();
    AddFrom(SMenuEquip::kFirearms, 1);
    // Adding the rifle led to its ammunition. Leaving that page without a choice is why no
    // LeverRifleAmmo appears in the carried list below.
    game.Click(kListMenuOk);
    AddFrom(SMenuEquip::kEquipment, 0);
    // Two carried rifles can take the scope, so the player has to be asked which one gets it.
    ASSERT_EQ(game.ScreenNumber(), SScreenId::Scope);
    EXPECT_EQ(game.Control(kListMenuSubtitle)->GetCaption(), "[3-9x Scope]");
    EXPECT_THAT(Entries(), ElementsAre(".30-06 Rifle", ".30-30 Rifle"));

    ClickRow(1);
    game.Click(SScopeScreen::kAttachButton);
    EXPECT_THAT(TextOf(SItemScreen::kInfoText), EndsWith("\n [3-9x Scope] "));
    game.SavePng("scope");
    game.Click(kListMenuOk);
    EXPECT_EQ(game.ScreenNumber(), SScreenId::Inventory);

    // The file is read before the stop and put back after it, so the new start sees what was on
    // disk by then and nothing that stopping might write.
    const std::string saved = game.folder.Read("Home/hunter.cfg");
    game.Stop();
    game.folder.Write("Home/hunter.cfg", saved);
    ASSERT_TRUE(game.Start());
    EXPECT_EQ(Carried(),
              "BoltRifle Scope@BoltRifle BoltRifleAmmo@BoltRifle Call BuckPermit LeverRifle Scope@LeverRifle");

    game.Open(SScreenId::Equipment);
    // Index 6 is the second rifle's scope: the default set takes 0 to 4 and the rifle 5. Both
    // scopes have the same name, so the removal must clear ScopeName on the rifle it was fitted to
    // and leave the other one alone.
    game.ClickAt(InGrid(6), host_events::Button::Right);
    EXPECT_EQ(Hunter().GetCarried().Find("LeverRifle")->GetValue("ScopeName"), "");
    EXPECT_EQ(Hunter().GetCarried().Find("BoltRifle")->GetValue("ScopeName"), "Scope");
}

TEST_F(EquipmentScreens, AWeaponThatIsNotListedTakesNoFitting)
{
    OfferMore("OBJECT FlatBow:Bow\n{\nSET Name Flatbow\nSET InventoryName Flatbow\n}\n");
    StartWithNewHunter();
    // With two bows carried, adding arrows cannot settle on one of them and has to ask.
    for (const char* bow : {"Bow", "FlatBow"})
        Screen().AddItemToHunter(bow);
    AddFrom(SMenuEquip::kArrows, 0);
    ASSERT_EQ(game.ScreenNumber(), SScreenId::Scope);
    EXPECT_EQ(game.Control(kListMenuTitle)->GetCaption(), "Ammo Add");

    // The selected item is still the rifle, which arrows do not fit. Attach must leave its
    // AmmoName alone; once a row is chosen, the arrows go to that bow.
    ASSERT_EQ(Selected(), "BoltRifle");
    game.Click(SScopeScreen::kAttachButton);
    EXPECT_EQ(Hunter().GetCarried().Find("BoltRifle")->GetValue("AmmoName"), "BoltRifleAmmo");
    ClickRow(0);
    game.Click(SScopeScreen::kAttachButton);
    EXPECT_THAT(Carried(), EndsWith(" Arrows@Bow"));
}

// Under the showcase, which the inventory's screens paint where the equipment screen places it.
TEST_F(EquipmentScreens, APackWidensTheGridOnEveryScreenAndTheGridStaysUnderTheShowcase)
{
    StartWithNewHunter();
    // Read while the equipment screen is up, and kept as a copy, so it still serves when the
    // inventory is shown instead.
    const SRect showcase = game.Control(SMenuEquip::kShowcase)->GetRect();
    const auto expectUnderShowcase = [&](int panel, const char* where) {
        const SRect rect = game.Control(panel)->GetRect();
        EXPECT_TRUE(rect.left >= showcase.left && rect.right <= showcase.right)
            << where << ": the grid spans " << rect.left << " to " << rect.right << ", the showcase " << showcase.left
            << " to " << showcase.right;
    };
    const SPoint standardOrigin = Screen().GetGridOrigin();
    expectUnderShowcase(SItemScreen::kStandardGrid, "standard");
    AddFrom(SMenuEquip::kEquipment, 1);
    game.SavePng("inventory-wide");
    // AddFrom ends in the inventory, so the first turn checks that screen. Its last step goes back
    // to the equipment screen for the second turn, and the names must keep this order.
    for (const char* screen : {"inventory", "equipment"}) {
        EXPECT_TRUE(IsShown(SItemScreen::kWideGrid) && !IsShown(SItemScreen::kStandardGrid));
        EXPECT_NE(Screen().GetGridOrigin(), standardOrigin);
        expectUnderShowcase(SItemScreen::kWideGrid, screen);
        // The string_view makes this compare the text; two plain char pointers would be compared
        // by address.
        if (screen == std::string_view("inventory"))
            game.Click(kListMenuOk);
    }
    game.SavePng("equipment-wide");
    // Index 5 is the pack, which was added after the five items of the default set. Without it the
    // standard grid has to come back.
    game.ClickAt(InGrid(5), host_events::Button::Right);
    EXPECT_TRUE(!IsShown(SItemScreen::kWideGrid) && IsShown(SItemScreen::kStandardGrid));
}

TEST_F(EquipmentScreens, ALongPageScrollsAndItemsWithoutPicturesAreCarriedAllTheSame)
{
    for (const std::string name : {"Rope", "Knife", "Lamp", "Flask"})
        OfferMore("OBJECT " + name + ":InvItem\n{\nSET Name " + name + "\nSET InventoryName " + name +
                  "\nSET Desc Long\nSET QDesc Short\nSET Icon button03\n}\n");
    StartWithNewHunter();
    game.Click(SMenuEquip::kEquipment);
    ASSERT_EQ(Entries().size(), 8u);
    // Eight entries do not fit on the page at once. After the wheel has moved the list, a click on
    // row 6 has to reach the last of the added items, so rows must count from the scrolled
    // position.
    TurnWheel(-1);
    TurnWheel(-1);
    ClickRow(6);
    EXPECT_EQ(Selected(), "Flask");
    EXPECT_THAT(TextOf(SItemScreen::kInfoText), HasSubstr("Flask: Short\n"));
    EXPECT_GT(Screen().GetViewSettings().model->m_vPosition.y, 100.0f) << "the scope's model is out of sight";
    game.Click(SInventoryScreen::kAddButton);
    EXPECT_THAT(Carried(), EndsWith(" Flask"));
    game.SavePng("inventory-long");

    game.Click(kListMenuScrollUp);
    EXPECT_EQ(RowText(0), "3-9x Scope");
    game.Click(kListMenuOk);
    game.Click(SMenuEquip::kFirearms);
    EXPECT_FALSE(IsShown(kListMenuScrollUp));
}

TEST_F(EquipmentScreens, BrowsingWrapsWithinACategoryAndAmongThem)
{
    StartWithNewHunter();
    game.Click(SMenuEquip::kFirearms);
    // Each step starts where the one before it ended, so the order matters. From BoltRifle, the
    // first firearm, going back wraps to Bow and going forward returns. The category before the
    // firearms is the one that opens on DeerTag, and the next category from there comes round to
    // BoltRifle again.
    const std::pair<int, const char*> steps[] = {
        {SInventoryScreen::kPreviousItem, "Bow"},         {SInventoryScreen::kNextItem, "BoltRifle"},
        {SInventoryScreen::kPreviousCategory, "DeerTag"}, {SInventoryScreen::kPreviousItem, "BuckPermit"},
        {SInventoryScreen::kNextCategory, "BoltRifle"},   {SInventoryScreen::kNextCategory, "Scope"},
    };
    for (const auto& [button, item] : steps) {
        game.Click(button);
        EXPECT_EQ(Selected(), item);
    }
}

TEST_F(EquipmentScreens, ATournamentGoesThroughItsOptions)
{
    StartAtMainMenu();
    Hub().SetGameType(SGameType::Tournament);
    game.Click(SMainMenuScreen::kNext);
    ASSERT_EQ(game.ScreenNumber(), SScreenId::CoOp);
    EXPECT_EQ(TextOf(SCoOpMenu::kTimeLimitText), "  5 minutes");

    // The bots' slider is clicked twice and the time's once. The test fixes no step for the time:
    // it reads the new value from the text and expects that number in the hunter and in the
    // library.
    for (const int id : {SCoOpMenu::kBotsSlider, SCoOpMenu::kBotsSlider, SCoOpMenu::kTimeLimitSlider})
        game.ClickAt(game.Control<SScrollBar>(id)->GetPartRect(SScrollBar::Part::IncreaseArrow).Center());
    EXPECT_EQ(TextOf(SCoOpMenu::kBotsText), "3");
    game.SavePng("tournament");
    const int minutes = ParseInt(TextOf(SCoOpMenu::kTimeLimitText));
    EXPECT_GT(minutes, 5);

    game.Click(SCoOpMenu::kNext);
    EXPECT_EQ(game.ScreenNumber(), SScreenId::Equipment);
    EXPECT_EQ(Hunter().m_iNumberOfBots, 3);
    EXPECT_EQ(Hunter().m_iCoOpTimeLimit, minutes);
    EXPECT_EQ(Hub().GetGameLibrary().GetPropertyInt("iCoOpTimeLimit"), minutes);
    // The bag limit was not touched and must reach the library all the same.
    EXPECT_EQ(Hub().GetGameLibrary().GetPropertyInt("iCoOpBagLimit"), 1);
}

TEST_F(EquipmentScreens, TheObjectViewWritesItsSettingsAtEveryEntry)
{
    StartAtMainMenu();
    for (int visit = 0; visit < 2; ++visit) {
        // Overwritten before each visit, so the second check cannot pass on what the first visit
        // wrote.
        game.folder.Write("Home/test.cfg", "old");
        game.Open(SScreenId::ObjectView);
        EXPECT_THAT(game.folder.Read("Home/test.cfg"), HasSubstr("sys_lasthunter"));
        auto& screen = *game.Screen<SObjectViewScreen>();
        // This holds on the second visit too: the world may not gather the actors of both.
        EXPECT_EQ(screen.GetWorld().GetActorCount(), 2);
        EXPECT_TRUE(screen.GetViewSettings().model->GetModel());
        game.SavePng("object-view");
        game.Click(SObjectViewScreen::kBack);
        EXPECT_EQ(game.ScreenNumber(), SScreenId::MainMenu);
    }
}

TEST_F(EquipmentScreens, AMessageBoxKeepsItsClicksFromTheScreenUnderIt)
{
    StartWithNewHunter();
    AddFrom(SMenuEquip::kScentsAndCalls, 1);
    ASSERT_EQ(game.DialogText(), "You already have that item.");
    // The box reaches just over the grid.
    const SPoint overTheRifle{InGrid(0).x, Screen().GetGridOrigin().y};
    // The point has the x of the rifle's centre and the y of the grid's top edge, the strip that
    // the box covers. A click that got through would select the rifle, but the call has to stay
    // selected.
    game.ClickAt(overTheRifle);
    game.Answer(kDialogOk);
    EXPECT_EQ(Selected(), "Call");

    // A file below Home/test.cfg makes that name a folder, so the settings cannot be written
    // there. The failure costs one message box, and the object view opens nevertheless.
    game.folder.Write("Home/test.cfg/in the way", "");
    game.Open(SScreenId::ObjectView);
    game.Answer(kDialogOk);
    EXPECT_EQ(game.ScreenNumber(), SScreenId::ObjectView);
}

} // namespace
