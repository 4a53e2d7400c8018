/*
 * Checks how equipment is offered, carried, fitted to weapons and taken away again. Two rule
 * objects, one for the inventory and one for the scope screen, share one state and the host's
 * hunter: a fitting for which the first wants a choice of weapon waits there until the second
 * attaches it. The fixture fills the library and then builds both catalogues, so a test that
 * offers more items builds again. Expectations compare carried names in order, with a fitted item
 * as name@weapon, and the messages the host recorded.
 */
#include "hunter/equipment/equipment_rules.h"

#include "tests/hunter/definitions.h"
#include "tests/support/test_hunter_host.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class Equipment : public testing::Test, public TestHunterHost {
protected:
    Equipment()
    {
        // Comes first because TagA and TagB look it up as their base further down.
        Offer("Permit", "InvItem");
        Offer("Call", "InvItem", {{"Category", "Calls"}, {"VSAllowForPrimative", "1"}});
        for (const char* name : {"RifleA", "RifleB"}) {
            Offer(name, "InvWeapon",
                  {{"Category", "Weapons"},
                   {"IsWeapon", "1"},
                   {"UseScopeType", "1"},
                   {"UseAmmoType", "Rifle"},
                   {"SlotsX", "4"}});
        }
        Offer("Bow", "InvWeapon",
              {{"Category", "weapons"}, {"IsWeapon", "1"}, {"UseAmmoType", "Arrows"}, {"VSAllowForPrimative", "1"}});
        Offer("Scope", "InvItem", {{"ScopeType", "1"}});
        // Nine columns are one more than the grid has without a pack, so this one is refused
        // there.
        Offer("Telescope", "InvItem", {{"ScopeType", "1"}, {"SlotsX", "9"}, {"SlotsY", "1"}});
        OfferAmmo("Soft", "Rifle");
        OfferAmmo("Hard", "Rifle");
        // The third argument ties a round to one weapon: MatchB goes with RifleB and not with
        // RifleA, while Soft and Hard go with either.
        OfferAmmo("MatchB", "Rifle", "RifleB");
        OfferAmmo("Bolt", "BowCross", "Crossbow");
        OfferAmmo("Arrow", "Arrows");
        OfferAmmo("Odd", "Sling");
        for (const char* name : {"Pack", "Pannier"})
            Offer(name, "InvItem", {{"SlotsX", "2"}, {"SlotsY", "-3"}});
        Offer("Stand", "InvItem", {{"SlotsX", "8"}, {"SlotsY", "3"}});
        Offer("TagA", "Permit");
        Offer("TagB", "Permit");
        rules.BuildItemCatalog();
        scopeRules.BuildItemCatalog();
    }

    SObjectDef* Offer(const std::string& name, const char* base, DefValues values = {})
    {
        SObjectDef* item = objects.AddTail(MakeDef(name, values));
        item->Set("Name", "The " + name);
        // The two names differ so that a test can tell which is shown: carried lists use "Scope",
        // fitting texts "The Scope".
        item->Set("InventoryName", name);
        item->SetBaseName(base);
        item->SetBase(objects.Find(base));
        return item;
    }

    void OfferAmmo(const char* name, const char* type, const char* weapon = "")
    {
        Offer(name, "InvItem", {{"Category", "Ammo"}, {"IsAmmo", "1"}, {"AmmoType", type}, {"SubAmmoType", weapon}});
    }

    // A name alone is added; "fitting@weapon" goes by way of the scope screen.
    void Take(std::string_view names)
    {
        for (std::string_view name : SplitText(names, ' ')) {
            const std::vector<std::string_view> parts = SplitText(name, '@');
            // The notation is itself a check: a name with "@" must raise the choice of weapon, and
            // a plain name must not. A failed ASSERT leaves this helper, not the test that called
            // it.
            ASSERT_EQ(rules.AddOrFitItem(parts[0]).chooseWeapon, parts.size() > 1) << name;
            if (parts.size() > 1)
                scopeRules.AttachPendingFitting(parts[1]);
        }
    }

    // The last Soft needs no "@": with RifleA loaded no choice is asked for, and it goes to
    // RifleB.
    void TakeTwinRifles() { Take("RifleA RifleB Scope@RifleA Scope@RifleB Soft@RifleA Soft"); }

    std::string Carried() const { return ListNames(hunter->GetCarried()); }
    // The weapon must be carried, because the result of Find is dereferenced unchecked.
    std::string Fittings(const char* weapon) const { return GetFittingsSuffix(*hunter->GetCarried().Find(weapon)); }
    std::string Page(SItemPage page, const SItemFilter& filter = {}) const
    {
        return ListNames(ListPage(rules.GetCatalog(), page, filter));
    }
    // Hitting an item also marks it as the clicked one, which decides what a later removal by the
    // same name takes.
    SObjectDef* Click(int index)
    {
        return rules.HitTestItem(rules.GetGrid().GetItemRect(*hunter->GetCarried().GetAt(index)).Center());
    }

    // Stands before both rule objects, which receive it when they are constructed.
    SEquipmentState state;
    SEquipmentRules rules{SEquipmentRules::Kind::Inventory, state};
    SEquipmentRules scopeRules{SEquipmentRules::Kind::Scope, state};
};

} // namespace

TEST_F(Equipment, ItemsFallIntoPages)
{
    Offer("Ball", "InvItem", {{"AmmoType", "muzzle"}});
    rules.BuildItemCatalog();
    // The Bow says "weapons" in small letters and still adds no fourth category.
    EXPECT_THAT(rules.GetCategories(), ElementsAre("Weapons", "Calls", "Ammo"));

    EXPECT_EQ(Page(SItemPage::Firearms), "RifleA RifleB Bow");
    EXPECT_EQ(Page(SItemPage::ScentsAndCalls), "Call");
    // Ball has an ammunition type but no Ammo category, so it shows up here and on the muzzle page
    // too.
    EXPECT_EQ(Page(SItemPage::Equipment), "Scope Telescope Pack Pannier Stand TagA TagB Ball");
    EXPECT_EQ(Page(SItemPage::MuzzleAmmo, {true, true, "RifleB"}), "Ball");
    EXPECT_EQ(Page(SItemPage::RifleAmmo, {true, false, ""}), "Soft Hard MatchB");
    EXPECT_EQ(Page(SItemPage::RifleAmmo, {false, true, "RifleB"}), "MatchB");
    EXPECT_EQ(Page(SItemPage::Arrows), "Bolt Arrow");
    EXPECT_EQ(Page(SItemPage::Arrows, {true, false, ""}), "Arrow");
    EXPECT_EQ(Page(SItemPage::Arrows, {true, true, "Unknown"}), "");
    // A type that none of the ammunition pages serves falls to Equipment.
    EXPECT_EQ(GetPageOf(*objects.Find("Odd")), SItemPage::Equipment);
}

TEST_F(Equipment, AWeaponOpensThePageOfItsAmmunition)
{
    const auto selected = [this](const SAmmoJump& jump) { return rules.GetCatalog().GetAt(jump.selection)->GetName(); };

    const SAmmoJump rifle = rules.AddOrFitItem("RifleB").jump;
    EXPECT_EQ(selected(rifle), "MatchB");
    EXPECT_EQ(Page(rifle.page.value(), rifle.filter), "MatchB");

    // RifleA opens no page, and the selection stays where RifleB put it.
    const SAmmoJump unserved = rules.AddOrFitItem("RifleA").jump;
    EXPECT_EQ(selected(unserved), "MatchB");
    EXPECT_FALSE(unserved.page);
    EXPECT_FALSE(rules.AddOrFitItem("RifleB").jump.page) << "not for a duplicate";

    hunter->Reset();
    // Stand fills the plain grid of 8 x 3, so no cell is left for the Bow. The jump to its arrows
    // is given even though the Bow is refused.
    Take("Stand");
    const SAddResult refused = rules.AddOrFitItem("Bow");
    EXPECT_FALSE(refused.added);
    EXPECT_EQ(Page(refused.jump.page.value(), refused.jump.filter), "Arrow");
}

TEST_F(Equipment, EachRefusalHasItsMessage)
{
    // The second Call is a duplicate, and the first one's cell keeps Stand from its 8 x 3. The
    // last three known items lack a weapon. Unknown is dropped without a message, hence five texts
    // for six failures.
    Take("Call Call Stand Scope MatchB Arrow Unknown");
    EXPECT_EQ(Carried(), "Call");
    EXPECT_THAT(messages, ElementsAre("You already have that item.", "You must have a 8 x 3 slot open.",
                                      "You don't have suitable weapon for this scope.",
                                      "You don't have suitable sporting arm for this ammunition.",
                                      "You don't have suitable weapon for this ammunition."));
}

TEST_F(Equipment, PacksWidenTheGridAndStayWhileTheyAreNeeded)
{
    bool wide = false;
    rules.SetGridListener([&](bool now) { wide = now; });
    Take("Pack Pannier Stand RifleA Call Bow");
    EXPECT_EQ(Carried(), "Pack Pannier Stand RifleA Call Bow");
    // The plain 8 columns and 2 for each pack make 12. Stand takes columns 0 to 7, so RifleA
    // starts at column 8: 8 x 52 = 416, and its 4 columns end at 624.
    EXPECT_EQ(rules.GetGrid().GetSlots().GetColumns(), 12);
    EXPECT_TRUE(wide);
    EXPECT_EQ(rules.GetGrid().GetItemRect(*hunter->GetCarried().Find("RifleA")), (SRect{416, 0, 624, 48}));

    // Without Pack 10 columns remain. Stand needs 8 of them in all three rows, and RifleA's 4 do
    // not fit into the other 2.
    rules.RemoveItemFromHunter("Pack");
    EXPECT_THAT(messages, ElementsAre("You must remove some items first."));
    for (const char* name : {"Call", "Bow", "Stand", "Pack", "Pannier"})
        rules.RemoveItemFromHunter(name);
    EXPECT_EQ(Carried(), "RifleA");
    EXPECT_FALSE(wide);
}

TEST_F(Equipment, APackStaysWhenFreeCellsAreManyButTheRestWouldNotFit)
{
    // Without Pack the grid has 8 x 3 = 24 cells and the poles need 20, yet a row of 8 holds one
    // pole of 5. Three rows take three poles, so counting cells is not enough.
    for (const char* name : {"PoleA", "PoleB", "PoleC", "PoleD"})
        Offer(name, "InvItem", {{"SlotsX", "5"}});
    rules.BuildItemCatalog();
    Take("Pack PoleA PoleB PoleC PoleD");

    rules.RemoveItemFromHunter("Pack");
    EXPECT_EQ(Carried(), "Pack PoleA PoleB PoleC PoleD");
    EXPECT_THAT(messages, ElementsAre("You must remove some items first."));
    EXPECT_TRUE(rules.GetGrid().IsWide());
}

TEST_F(Equipment, WithTwoRiflesThePlayerChoosesWhichIsFitted)
{
    Take("RifleA RifleB Bow");
    EXPECT_TRUE(rules.AddOrFitItem("Scope").chooseWeapon);
    // The inventory rules left the fitting in the shared state, and the scope rules read it from
    // there.
    EXPECT_EQ(scopeRules.GetPendingFitting().scopeText, "The Scope");
    EXPECT_EQ(ListNames(scopeRules.ListPendingWeapons()), "RifleA RifleB");
    scopeRules.AttachPendingFitting("RifleB");
    EXPECT_EQ(Fittings("RifleA"), "");

    // Neither raises a choice: MatchB belongs to RifleB, and arrows suit the Bow alone.
    Take("MatchB Arrow");
    EXPECT_EQ(Fittings("RifleB"), " [The Scope]  [The MatchB] ");
    EXPECT_EQ(rules.GetFittingsText(), " [The Bow] ");

    Take("Soft");
    EXPECT_EQ(Carried(), "RifleA RifleB Bow Scope@RifleB Arrow@Bow Soft@RifleB") << "the last one, though loaded";
}

TEST_F(Equipment, ARifleNeverLosesItsFittingsToItsTwin)
{
    TakeTwinRifles();
    EXPECT_EQ(Carried(), "RifleA RifleB Scope@RifleA Scope@RifleB Soft@RifleA Soft@RifleB");

    // The new round and scope replace those of RifleB and go to the end of the list; RifleA keeps
    // its own.
    Take("Hard Scope@RifleB");
    EXPECT_EQ(Carried(), "RifleA RifleB Scope@RifleA Soft@RifleA Hard@RifleB Scope@RifleB");

    Take("Soft");
    // A weapon takes its fittings along when it goes, so the RifleB taken later comes back bare.
    rules.RemoveItemFromHunter("RifleB");
    EXPECT_EQ(Carried(), "RifleA Scope@RifleA Soft@RifleA");
    EXPECT_EQ(Fittings("RifleA"), " [The Scope]  [The Soft] ");

    Take("RifleB");
    EXPECT_EQ(Fittings("RifleB"), "");
    EXPECT_TRUE(messages.empty());
}

TEST_F(Equipment, TheClickedFittingIsTheOneThatGoes)
{
    TakeTwinRifles();
    hunter->GetStored().AddTail(MakeDef("Soft")); // so that the removed box is deleted

    // Index 5 is the Soft of RifleB. Index 4 has the same name and belongs to RifleA, so the name
    // alone could not tell them apart.
    const SObjectDef* clicked = Click(5);
    EXPECT_EQ(rules.GetFittingsText(), " [The RifleB] ");
    rules.RemoveItemFromHunter(clicked->GetName());
    EXPECT_EQ(Carried(), "RifleA RifleB Scope@RifleA Scope@RifleB Soft@RifleA");
    EXPECT_EQ(Fittings("RifleB"), " [The Scope] ");
    EXPECT_EQ(rules.GetFittingsText(), "");

    Click(3);
    rules.RemoveItemFromHunter("Soft");
    EXPECT_EQ(Carried(), "RifleA RifleB Scope@RifleA Scope@RifleB") << "a click on something else does not count";
    EXPECT_EQ(rules.HitTestItem({-1, 0}), nullptr);
}

TEST_F(Equipment, ARefusedFittingIsNotNamedAndTheOldOneStaysRemoved)
{
    // The old Scope comes off before room is sought for Telescope, and the refusal does not put it
    // back.
    Take("RifleA Scope Telescope");
    EXPECT_EQ(Carried() + Fittings("RifleA"), "RifleA");
    EXPECT_THAT(messages, ElementsAre("You must have a 9 x 1 slot open."));

    Take("Scope RifleB Telescope@RifleA");
    EXPECT_EQ(Carried() + Fittings("RifleA"), "RifleA RifleB");
    EXPECT_EQ(messages.size(), 1u) << "the scope screen refuses in silence";
}

TEST_F(Equipment, ReplacingTakesThePlaceOfTheFirstOfItsKind)
{
    EXPECT_FALSE(rules.ReplaceWeapon("Bow"));
    Take("Call RifleA Scope Soft");
    EXPECT_FALSE(rules.ReplaceScope("Bow"));
    // The Bow takes RifleA's place behind Call, and RifleA's Scope and Soft go with the rifle.
    EXPECT_TRUE(rules.ReplaceWeapon("Bow"));
    EXPECT_EQ(Carried(), "Call Bow");
}

TEST_F(Equipment, ASeasonOffersItsPermitsAndEarlyOnOnlyPrimitiveArms)
{
    objects.AddTail(MakeDef("Rules", {{"RuleSet00", "TagA"}}));
    hunter->m_Season.m_strRuleObject = "Rules";
    gameType = SGameType::Season;
    // Period 3 has no limit on arms, so building the scope catalogue leaves the hunter's things
    // alone. Period 2, further down, has one.
    hunter->SelectSeasonDay(3, 0);
    Take("Bow RifleA Scope Call");
    scopeRules.BuildItemCatalog();
    EXPECT_EQ(Carried(), "Bow RifleA Scope@RifleA Call");

    hunter->SelectSeasonDay(2, 0);
    rules.BuildItemCatalog();
    EXPECT_TRUE(rules.GetCatalog().Find("TagA") && !rules.GetCatalog().Find("TagB"));
    EXPECT_TRUE(rules.GetCatalog().Find("RifleA")) << "only the scope screen applies the rule";

    // Building this catalogue also takes from the hunter what the period forbids: RifleA goes and
    // its Scope with it.
    scopeRules.BuildItemCatalog();
    EXPECT_EQ(ListNames(scopeRules.GetCatalog()), "Bow Call");
    EXPECT_EQ(Carried(), "Bow Call");
}

TEST_F(Equipment, SetsAreGivenInOrderUpToTheFirstGap)
{
    // Item00 finds no weapon yet and is dropped, and Item03 is skipped without ending the set.
    // Item06 is missing, so the Call of Item07 is not given. Soft and the second Scope go to
    // RifleB, the last rifle, without a choice.
    folder.Write("DefEquip.cfg",
                 "OBJECT SinglePlayer\n{\nItem00 Scope\nItem01 RifleA\nItem02 RifleB\nItem03 Unknown\nItem04 Soft\n"
                 "Item05 Scope\nItem07 Call\n}\nOBJECT Multiplayer\n{\nItem00 Bow\nItem01 Arrow\n}\n");
    rules.GiveDefaultEquipment();
    EXPECT_EQ(Carried(), "RifleA RifleB Soft@RifleB Scope@RifleB");
    EXPECT_FALSE(hunter->m_bNeedsDefaultEquipment);
    EXPECT_FALSE(rules.AddOrFitItem("Bow").jump.page);

    // Its catalogue is never built, yet it must equip a new hunter from the library, leave that
    // library's text unchanged and make the newcomer the current hunter.
    SEquipmentRules unopened(SEquipmentRules::Kind::Inventory, state);
    const std::string library = objects.GetText();
    const SHunterInfo* guest = unopened.CreateHunterWithEquipment("Guest", "Multiplayer", &objects);
    EXPECT_TRUE(guest == hunter && guest == hunters.GetAt(1));
    EXPECT_EQ(Carried(), "Bow Arrow@Bow");
    EXPECT_EQ(config.system.sys_lasthunter, "Guest");
    EXPECT_TRUE(unopened.GetCatalog().IsEmpty());
    EXPECT_EQ(objects.GetText(), library);
    EXPECT_TRUE(messages.empty());
}
