/*
 * Drives a hunter record through its setters and inventory calls, and judges the outcome by the
 * dirty flag and by the carried and stored lists. Removing an item leaves a record in the stored
 * list, and adding one of the same name later takes values back from it. The inventory tests
 * depend on that exchange, so the order of adding, removing and switching sets is what they test.
 */
#include "hunter/records/hunter_info.h"

#include "tests/hunter/definitions.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

std::unique_ptr<SObjectDef> MakeRifle(const char* sights)
{
    return MakeDef("Rifle", {{"IsWeapon", "1"}, {"Sights", sights}}, "InvWeapon");
}

} // namespace

TEST(HunterInfo, SettingsIgnoreWhatIsOutOfRange)
{
    const struct {
        void (SHunterInfo::*set)(int);
        int (SHunterInfo::*get)() const;
        int highest;
    } cases[] = {
        {&SHunterInfo::SetSkillLevel, &SHunterInfo::GetSkillLevel, 2},
        {&SHunterInfo::SetWeather, &SHunterInfo::GetWeather, 4},
        {&SHunterInfo::SetVehicle, &SHunterInfo::GetVehicle, 3},
        {&SHunterInfo::SetSeason, &SHunterInfo::GetSeason, 3},
        {&SHunterInfo::SetTimeOfDay, &SHunterInfo::GetTimeOfDay, 4},
    };
    for (const auto& c : cases) {
        // A new hunter per setting starts with a clear flag. For the skill level, -1 and 3 must
        // leave it clear, and then 2 must be taken.
        SHunterInfo hunter;
        (hunter.*c.set)(-1);
        (hunter.*c.set)(c.highest + 1);
        EXPECT_FALSE(hunter.IsDirty());
        (hunter.*c.set)(c.highest);
        EXPECT_EQ((hunter.*c.get)(), c.highest);
        EXPECT_TRUE(hunter.IsDirty());
    }
}

TEST(HunterInfo, WhatMarksHimAsChanged)
{
    const std::pair<std::function<void(SHunterInfo&)>, bool> cases[] = {
        {[](SHunterInfo& h) { h.SetMapFile("lake.zon"); }, false},
        {[](SHunterInfo& h) { h.SetMapFile("LAKE.zon"); }, true},
        {[](SHunterInfo& h) { h.SetHostSettings("", ""); }, false},
        {[](SHunterInfo& h) { h.SetHostSettings("", "secret"); }, true},
        {[](SHunterInfo& h) { h.SetHuntDate(0); }, false},
        {[](SHunterInfo& h) { h.SetVehicle(h.GetVehicle()); }, true},
        {[](SHunterInfo& h) { h.SelectInventorySet(1); }, false},
        {[](SHunterInfo& h) { h.RemoveItem("NotCarried"); }, true},
        {[](SHunterInfo& h) { h.AddTrophy(nullptr); }, false},
        {[](SHunterInfo& h) { h.DeleteTrophy(0); }, false},
        {[](SHunterInfo& h) { h.AddText("seen"); }, false},
        {[](SHunterInfo& h) { EXPECT_EQ(h.RemoveText("SEEN"), 1); }, true},
    };
    for (const auto& c : cases) {
        SHunterInfo hunter;
        hunter.SetMapFile("lake.zon");
        hunter.AddText("seen");
        // The two calls above may set the flag themselves, so it is cleared to leave only the
        // effect of the case's own call.
        hunter.SetDirty(false);
        c.first(hunter);
        EXPECT_EQ(hunter.IsDirty(), c.second) << "case " << &c - cases;
    }
}

TEST(HunterInfo, AStoredItemComesBackWithWhatItRemembers)
{
    SHunterInfo hunter;
    hunter.AddItem(MakeDef("Rifle", {{"Sights", "zeroed"}, {"Weight", "7"}, {"ScopeName", "Scope"}}, "InvWeapon"));
    hunter.RemoveItem("rifle");
    EXPECT_TRUE(hunter.HasWeapon()) << "names are matched exactly";
    hunter.RemoveItem("Rifle");
    EXPECT_FALSE(hunter.HasWeapon());

    hunter.AddItem(MakeDef("Rifle", {{"Weight", "8"}}));
    EXPECT_TRUE(hunter.GetStored().IsEmpty());
    const SObjectDef* rifle = hunter.GetCarried().GetAt(0);
    // Joined, the three values show where each came from: the sights from the stored rifle, the
    // weight 8 from the new one, and no scope name, although the first rifle had one.
    EXPECT_EQ(ValueOf(rifle, "Sights") + ValueOf(rifle, "Weight") + ValueOf(rifle, "ScopeName"), "zeroed8");
}

TEST(HunterInfo, OfSeveralFittedItemsOnlyOneIsStored)
{
    SHunterInfo hunter;
    for (const char* weapon : {"A", "B", "C"})
        hunter.AddItem(MakeDef("Shells", {{"SubName", weapon}}));
    // The fitted weapon is matched without regard to case, unlike the item's own name, so "b"
    // takes the shells of B.
    hunter.RemoveItem("Shells", "b");
    hunter.RemoveItem("Shells", "C");
    EXPECT_EQ(ListNames(hunter.GetCarried()), "Shells@A");
    EXPECT_EQ(ListNames(hunter.GetStored()), "Shells");
}

TEST(HunterInfo, SightsFollowAWeaponFromSetToSet)
{
    SHunterInfo hunter;
    hunter.AddItem(MakeDef("Spare"));
    hunter.RemoveItem("Spare");
    hunter.SelectInventorySet(SHunterInfo::kSeasonSet);
    hunter.AddItem(MakeRifle("season"));
    hunter.RemoveItem("Rifle");

    hunter.SelectInventorySet(SHunterInfo::kNormalSet);
    hunter.AddItem(MakeRifle("factory"));
    // The stored rifle of the season set lends its sights to one added to the normal set, in place
    // of "factory".
    EXPECT_EQ(ValueOf(hunter.GetCarried().GetAt(0), "Sights"), "season");

    hunter.GetCarried().GetAt(0)->Set("Sights", "range");
    hunter.InitSeasonInventory();
    EXPECT_EQ(hunter.GetInventorySet(), SHunterInfo::kSeasonSet);
    EXPECT_EQ(ListNames(hunter.GetCarried()), "Rifle");
    EXPECT_EQ(ValueOf(hunter.GetCarried().GetAt(0), "Sights"), "range");

    hunter.SelectInventorySet(7);
    hunter.InitSeasonInventory();
    // The unknown set 7 leaves him in the normal set, and the second call does not move him to the
    // season set as the first did.
    EXPECT_EQ(hunter.GetInventorySet(), SHunterInfo::kNormalSet) << "the season's set is filled only once";
}
