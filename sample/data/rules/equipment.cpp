/*
 * Holds two script texts, the list of equipment and the sets a hunter starts with, and hands them
 * to the game folder. Objects in the texts name a parent after a colon, take over its values and
 * set again those that differ, so Bow turns the bFireArm 1 of InvWeapon into 0. The sets and the
 * camp's loan refer to items by object name, and icons and models are given as group and name, so
 * a renamed object or picture must be changed wherever it is mentioned.
 */
#include "sample/data/game_folder.h"
#include "sample/data/rules/rules.h"

namespace sample {
namespace {

// The pictures, the models and the sizes in slots are those of models/items.cpp.
constexpr const char* kItems = R"sss(// Whatever derives from one of these two is offered as equipment.
OBJECT InvItem
{
    SET Category Equipment
    SET SlotsX 1
    SET SlotsY 1
    SET VSAllowForPrimative 1
    SET ViewDistance 1.8
    SET Height 1.875
    SET Pitch 0
    SET Yaw 70
    SET MinFOV 15
    SET MaxFOV 28
}

// Range: the metres up to which a shot does all its damage. A deer has 100 points of energy, and a hit in
// the chest counts double. Cycle and Reload: seconds. Loudness: the metres at which deer take fright.
// Sight: the metres by which the model in view moves when it is raised.
OBJECT InvWeapon
{
    SET Category Weapons
    SET IsWeapon 1
    SET Type SportingArm
    SET bFireArm 1
    SET SlotsX 3
    SET SlotsY 1
    SET ViewDistance 1.8
    SET Height 1.875
    SET Pitch 0
    SET Yaw 70
    SET MinFOV 15
    SET MaxFOV 28
    SET Sound shot
    SET Loudness 110
    SET Reload 1.4
    SET SightX -0.15
    SET SightY 0.129
    SET SightZ -0.05
}

OBJECT Permit:InvItem
{
    SET Category Permits
}

OBJECT GameTag:InvItem
{
    SET Category Permits
}

OBJECT PlayerAttractant:InvItem
{
}

OBJECT BoltRifle:InvWeapon
{
    SET Name ".30-06 Bolt Action"
    SET InventoryName ".30-06 Rifle"
    SET ShortName ".30-06 Rifle"
    SET Desc "A flat-shooting rifle that holds four rounds. With a scope it reaches as far as you can see."
    SET Icon Icons:BoltRifle
    SET ItemModel Model_Item:BoltRifle
    SET ViewModel Model_View:BoltRifle
    SET UseAmmoType Rifle
    SET UseScopeType 1
    SET Rounds 4
    SET Damage 110
    SET Range 250
    SET Cycle 0.9
}

OBJECT LeverRifle:InvWeapon
{
    SET Name ".30-30 Lever Action"
    SET InventoryName ".30-30 Rifle"
    SET ShortName ".30-30 Rifle"
    SET Desc "Light and quick, with six rounds. Made for the timber: aim for the chest."
    SET Icon Icons:LeverRifle
    SET ItemModel Model_Item:LeverRifle
    SET ViewModel Model_View:LeverRifle
    SET UseAmmoType Rifle
    SET UseScopeType 1
    SET Rounds 6
    SET Damage 75
    SET Range 130
    SET Cycle 0.55
}

OBJECT Shotgun:InvWeapon
{
    SET Name "12 Gauge Pump"
    SET InventoryName "12 Gauge Pump"
    SET ShortName "12 Gauge Shotgun"
    SET Desc "Five heavy slugs. They hit hard, but only at close range."
    SET Icon Icons:Shotgun
    SET ItemModel Model_Item:Shotgun
    SET ViewModel Model_View:Shotgun
    SET UseAmmoType Shotgun
    SET Rounds 5
    SET Damage 120
    SET Range 60
    SET Cycle 0.7
}

OBJECT Muzzleloader:InvWeapon
{
    SET Name ".50 Muzzleloader"
    SET InventoryName ".50 Muzzleloader"
    SET ShortName ".50 Muzzleloader"
    SET Desc "One shot, and a long wait for the next. Allowed throughout the season."
    SET Icon Icons:Muzzleloader
    SET ItemModel Model_Item:Muzzleloader
    SET ViewModel Model_View:Muzzleloader
    SET Type PrimitiveArm
    SET UseAmmoType Muzzle
    SET VSAllowForPrimative 1
    SET Rounds 1
    SET Damage 110
    SET Range 90
    SET Cycle 0.55
    SET Reload 4
}

OBJECT Bow:InvWeapon
{
    SET Name "Longbow"
    SET InventoryName "Longbow"
    SET ShortName "Longbow"
    SET Desc "All but silent. Get within forty metres and aim for the chest. Allowed throughout the season."
    SET Icon Icons:Bow
    SET ItemModel Model_Item:Bow
    SET ViewModel Model_View:Bow
    SET Type ArcheryArm
    SET UseAmmoType Arrows
    SET VSAllowForPrimative 1
    SET bFireArm 0
    SET Sound bow
    SET SightX -0.09
    SET SightY 0.11
    SET SightZ 0
    SET Loudness 12
    SET Rounds 1
    SET Damage 65
    SET Range 40
    SET Cycle 0.55
}

OBJECT Scope:InvItem
{
    SET Name "3-9x Scope"
    SET InventoryName "3-9x Scope"
    SET Desc "Fits either rifle. Zoom in and out while you look through it."
    SET Icon Icons:Scope
    SET ItemModel Model_Item:Scope
    SET ScopeType 1
    SET VSAllowForPrimative 0
    SET LeastPower 3
    SET MostPower 9
}

OBJECT BoltRifleAmmo:InvItem
{
    SET Name ".30-06 180 Grain"
    SET InventoryName ".30-06 180 Grain"
    SET Desc "A box of twenty for the bolt action."
    SET Category Ammo
    SET Icon Icons:RifleAmmo
    SET ItemModel Model_Item:RifleAmmo
    SET IsAmmo 1
    SET AmmoType Rifle
    SET SubAmmoType ".30-06 Rifle"
    SET VSAllowForPrimative 0
    SET Rounds 20
}

OBJECT LeverRifleAmmo:InvItem
{
    SET Name ".30-30 150 Grain"
    SET InventoryName ".30-30 150 Grain"
    SET Desc "A box of twenty-four for the lever action."
    SET Category Ammo
    SET Icon Icons:RifleAmmo
    SET ItemModel Model_Item:RifleAmmo
    SET IsAmmo 1
    SET AmmoType Rifle
    SET SubAmmoType ".30-30 Rifle"
    SET VSAllowForPrimative 0
    SET Rounds 24
}

OBJECT ShotgunAmmo:InvItem
{
    SET Name "12 Gauge Slugs"
    SET InventoryName "12 Gauge Slugs"
    SET Desc "A box of fifteen."
    SET Category Ammo
    SET Icon Icons:ShotgunAmmo
    SET ItemModel Model_Item:ShotgunAmmo
    SET IsAmmo 1
    SET AmmoType Shotgun
    SET VSAllowForPrimative 0
    SET Rounds 15
}

OBJECT MuzzleAmmo:InvItem
{
    SET Name ".50 Ball and Powder"
    SET InventoryName ".50 Round Ball"
    SET Desc "Twelve measured loads."
    SET Category Ammo
    SET Icon Icons:MuzzleAmmo
    SET ItemModel Model_Item:MuzzleAmmo
    SET IsAmmo 1
    SET AmmoType Muzzle
    SET Rounds 12
}

OBJECT Arrows:InvItem
{
    SET Name "Broadhead Arrows"
    SET InventoryName "Broadheads"
    SET Desc "A quiver of twelve."
    SET Category Ammo
    SET Icon Icons:Arrows
    SET ItemModel Model_Item:Arrows
    SET SlotsX 2
    SET IsAmmo 1
    SET AmmoType Arrows
    SET Rounds 12
}

OBJECT Pack:InvItem
{
    SET Name "Day Pack"
    SET InventoryName "Day Pack"
    SET Desc "Makes room for another column of equipment."
    SET Icon Icons:Pack
    SET ItemModel Model_Item:Pack
    SET SlotsY -3
}

// Cover: the share that is taken off the distance at which deer notice you.
OBJECT Scent:PlayerAttractant
{
    SET Name "Cover Scent"
    SET InventoryName "Cover Scent"
    SET Desc "Deer let you come closer while you carry it."
    SET Category scents
    SET Icon Icons:Scent
    SET ItemModel Model_Item:Scent
    SET Cover 0.25
}

// Lure: the metres from which deer come to it.
OBJECT Call:PlayerAttractant
{
    SET Name "Grunt Call"
    SET InventoryName "Grunt Call"
    SET Desc "Calm deer within earshot come to see who is there."
    SET Category calls
    SET Icon Icons:Call
    SET ItemModel Model_Item:Call
    SET Lure 160
}

OBJECT BuckPermit:Permit
{
    SET Name "Buck Permit"
    SET InventoryName "Buck Permit"
    SET Desc "Carry a permit or a tag in the virtual season, or your kill counts as poached."
    SET Icon Icons:Permit
    SET ItemModel Model_Item:Permit
    SET animal00 buck
    SET limit00 3
    SET antlerlimit00 0
}

OBJECT DeerTag:GameTag
{
    SET Name "Deer Tag"
    SET InventoryName "Deer Tag"
    SET Desc "Carry a permit or a tag in the virtual season, or your kill counts as poached."
    SET Icon Icons:Tag
    SET ItemModel Model_Item:Tag
}

// What the camp lends to a hunter who comes without a loaded weapon.
OBJECT CampLoan
{
    SET Weapon LeverRifle
    SET AmmoName LeverRifleAmmo
}
)sss";

// A scope and ammunition go to the last weapon before them that can take them.
constexpr const char* kSets = R"(OBJECT SinglePlayer
{
    SET Item00 BoltRifle
    SET Item01 Scope
    SET Item02 BoltRifleAmmo
    SET Item03 Call
    SET Item04 BuckPermit
}

OBJECT Multiplayer:SinglePlayer
{
}
)";

} // namespace

// What fits together goes by equal values on both sides. A weapon's UseAmmoType must equal the
// AmmoType of its ammunition, and its UseScopeType the ScopeType of the scope. Both rifles use the
// type Rifle, so their boxes differ by SubAmmoType, which repeats the rifle's InventoryName and
// ShortName, such as ".30-06 Rifle"; a change to one needs the other. Descriptions repeat numbers
// too: the four rounds in the BoltRifle's Desc are its Rounds 4, and the forty metres in the Bow's
// are its Range 40.
void AddEquipment(GameFolder& folder)
{
    // The name and folder must stay, because Objects.sss includes this file by its bare name. By
    // the scale given in the text, an arrow's 65 leaves a deer 35 of its 100 points, but in the
    // chest it counts 130 and kills, while the BoltRifle's 110 is enough wherever it hits, up to
    // 250 metres. Values left out come from the parent: Arrows and MuzzleAmmo keep the
    // VSAllowForPrimative 1 of InvItem, and the other ammunition sets 0. The Pack's SlotsY of -3
    // stands for room given, not taken.
    folder.AddTextFile("Scripts\\Items.sss", kItems);
    // Order matters in a set. Scope comes after BoltRifle, which has UseScopeType 1; with
    // LeverRifle between the two, the scope would go to that rifle instead. SinglePlayer fills
    // seven slots, three for the rifle and one for each of the four other items. Multiplayer only
    // derives from it, so a change to SinglePlayer reaches both. No check for an existing file is
    // made here, unlike for default.cfg in AddControls.
    folder.AddTextFile("Home\\DefEquip.cfg", kSets);
}

} // namespace sample
