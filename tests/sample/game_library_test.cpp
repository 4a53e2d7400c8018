// The game library as the program meets it in the menus: what it has named and defined by the end of
// its set-up, and the answers that it owes in every state.
#include "actors/session/game_items.h"
#include "app/library/game_dll.h"
#include "core/values/object_def.h"
#include "tests/support/running_game.h"

#include <gmock/gmock.h>

#include <set>

namespace {

bool DerivesFrom(const SObjectDef& definition, std::string_view root)
{
    for (const SObjectDef* base = definition.GetBase(); base; base = base->GetBase())
        if (base->GetName() == root)
            return true;
    return false;
}

// The inventory's page for an item: weapons, calls and scents, equipment, and the four kinds of ammunition.
int PageOf(const SObjectDef& item)
{
    const std::string category = item.GetValue("Category").ToString();
    if (EqualsNoCase(category, "weapons"))
        return 0;
    if (EqualsNoCase(category, "baits") || EqualsNoCase(category, "calls") || EqualsNoCase(category, "scents"))
        return 1;
    if (!EqualsNoCase(category, "ammo"))
        return 2;
    const std::string ammunition = item.GetValue("AmmoType").ToString();
    constexpr std::pair<const char*, int> kAmmunitionPages[] = {
        {"Shotgun", 3}, {"Rifle", 4}, {"Muzzle", 5}, {"Arrows", 6}, {"BowCross", 6}};
    for (const auto& [type, page] : kAmmunitionPages)
        if (EqualsNoCase(ammunition, type))
            return page;
    return 2;
}

TEST(GameLibrary, HasNamedItsActionsAndDefinedItsObjectsWhenTheMenusOpen)
{
    RunningGame game;
    ASSERT_TRUE(game.Start());

    // The default keys are for these, and the inventory drops what is in the hands with the last.
    const SDataCollection& actions = *Hub().GetGameItems().m_pActions;
    for (const char* name :
         {"forward", "back",  "right",  "left",    "run",     "jump",    "crouch", "shift",
          "tright",  "tleft", "lup",    "ldown",   "use",     "use2",    "weapon", "lower",
          "open",    "close", "zoomin", "zoomout", "viewdec", "viewinc", "cycle",  "removeactiveitem"})
        EXPECT_GE(actions.FindName(name), 0) << name;
    // The console's own line for the end of a hunt must not go to the library.
    EXPECT_LT(actions.FindName("exit"), 0);
    // The program finds the mouse's actions by their kinds, and the two axes' by these names.
    for (const char* kind : {"4", "5", "7", "8"})
        EXPECT_GE(actions.FindValue(kind), 0) << kind;
    for (const char* axis : {"2", "3"}) {
        const std::string name = actions.GetValue(axis).ToString();
        EXPECT_FALSE(name.empty()) << axis;
        EXPECT_GE(actions.FindName(name), 0) << axis;
    }

    const SObjectDefList* objects = Hub().GetGameLibrary().GetObjectList();
    ASSERT_NE(objects, nullptr);
    for (const char* root : {"HunterDisplay", "AnimalSpecies", "ToolTips", "InvWeapon", "InvItem", "Permit", "GameTag"})
        ASSERT_NE(objects->Find(root), nullptr) << root;
    for (const char* root : {"HunterDisplay", "AnimalSpecies", "ToolTips", "InvWeapon", "InvItem"})
        EXPECT_EQ(objects->Find(root)->GetBase(), nullptr) << root;
    for (const char* view : {"MinFOV", "MaxFOV"})
        EXPECT_GT(objects->Find("HunterDisplay")->GetFloat(view), 0) << view;

    // The screens find permits and tags by their direct base, and show every item through a scope of view.
    std::map<std::string, int> bases;
    std::set<int> pages;
    int rifles = 0, scopes = 0;
    for (const SObjectDef* definition : *objects) {
        ++bases[definition->GetBaseName()];
        if (!DerivesFrom(*definition, "InvItem") && !DerivesFrom(*definition, "InvWeapon"))
            continue;
        for (const char* view : {"MinFOV", "MaxFOV"})
            EXPECT_GT(definition->GetFloat(view), 0) << definition->GetName() << " " << view;
        // What the hunter's own item has fitted to it would be overwritten by the library's.
        for (const char* own : {"SubName", "SubNameText", "ScopeName", "ScopeNameText", "AmmoName", "AmmoNameText"})
            EXPECT_LT(definition->FindName(own), 0) << definition->GetName() << " " << own;
        if (definition->GetValue("Name").IsEmpty())
            continue;
        pages.insert(PageOf(*definition));
        rifles += DerivesFrom(*definition, "InvWeapon") && definition->GetValue("UseAmmoType") == "Rifle";
        scopes += definition->GetInt("ScopeType") > 0;
    }
    EXPECT_GT(bases["Permit"], 0);
    EXPECT_GT(bases["GameTag"], 0);
    EXPECT_THAT(pages, testing::ElementsAre(0, 1, 2, 3, 4, 5, 6));
    EXPECT_GE(rifles, 2);
    EXPECT_GE(scopes, 1);
    EXPECT_NE(objects->Find("Pack"), nullptr);
}

TEST(GameLibrary, BracketsRenderPassesInTheMenusAndReadsPropertiesInAnyCase)
{
    RunningGame game;
    ASSERT_TRUE(game.Start());
    SGameDLL& library = Hub().GetGameLibrary();
    ASSERT_EQ(library.GetState(), SGameState::Idle);
    EXPECT_TRUE(library.TrySessionCommand(SSessionCommand::RenderPass, 1));
    EXPECT_TRUE(library.TrySessionCommand(SSessionCommand::RenderPass, 0));

    // A dedicated server sets its password in small letters, and its animals by a name of its own.
    library.SetProperty("password", "antler");
    EXPECT_EQ(library.GetPropertyText("Password"), "antler");
    library.SetProperty("DangerousAnimals", "1");
    EXPECT_EQ(library.GetPropertyText("ServerDangerousAnimals"), "1");
    EXPECT_EQ(library.GetProperty("NoSuchProperty"), nullptr);
}

} // namespace
