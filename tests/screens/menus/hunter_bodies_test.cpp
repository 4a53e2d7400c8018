#include "screens/menus/hunter_bodies.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace {

constexpr std::string_view kBodies = R"(OBJECT Hunter
{
}
OBJECT HunterSkin
{
}
OBJECT Woodsman:Hunter
{
    SET skin00 Blaze
    SET skin01 Snow
}
OBJECT Doe:Hunter
{
    SET skin00 Brown
}
OBJECT Blaze:HunterSkin
{
}
OBJECT Snow:HunterSkin
{
}
OBJECT Brown:HunterSkin
{
}
)";

} // namespace

// The creation screen takes what the main menu has read: the same definitions, with a choice of its own.
TEST(HunterBodies, TheSecondOfTheSameFolderSharesTheFirstsDefinitions)
{
    const TempFolder folder;
    folder.Write("Hunters/bodies.sss", kBodies);
    folder.Write("Others/bodies.sss", kBodies);
    SHunterBodies menu, creation, elsewhere, unread;
    menu.Load(folder.Path("Hunters"));
    menu.Choose({1, 0});

    creation.Load(folder.Path("Hunters"), &menu);
    EXPECT_EQ(creation.GetChoice().body, 0);
    EXPECT_EQ(creation.GetBodyCount(), 2);
    creation.Choose({1, 0});
    EXPECT_EQ(creation.GetBody(), menu.GetBody()) << "read once";
    EXPECT_EQ(creation.GetSkin(), menu.GetSkin());
    creation.ChooseNextSkin();
    EXPECT_EQ(creation.GetChoice().body, 0);
    EXPECT_EQ(menu.GetChoice().body, 1);

    // Another folder, or one that nothing has read, is read for itself.
    elsewhere.Load(folder.Path("Others"), &menu);
    elsewhere.Choose({1, 0});
    EXPECT_NE(elsewhere.GetBody(), menu.GetBody());
    EXPECT_EQ(elsewhere.GetBody()->GetName(), "Doe");
    creation.Load(folder.Path("Hunters"), &unread);
    EXPECT_EQ(creation.GetBodyCount(), 2);
}
