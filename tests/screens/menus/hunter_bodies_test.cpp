#include "screens/menus/hunter_bodies.h"
#include "tests/support/message_box_recorder.h"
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

// The second reads the files itself when they are no longer what the first read, or when the first's read
// showed a message, which the second's read then shows again.
TEST(HunterBodies, TheSecondReadsAgainWhatHasChangedOrWasFaulty)
{
    constexpr std::string_view kMoose = "OBJECT Moose:Hunter\n{\n    SET skin00 Brown\n}\n";
    const struct {
        const char* change;
        std::string_view file, bytes;
        int bodies;
    } cases[] = {
        {"a file changed", "bodies.sss", "", 3},
        {"a file added", "more.sss", kMoose, 3},
        {"an included file changed", "extra.cfg", kMoose, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        const TempFolder folder;
        folder.Write("Hunters/bodies.sss", std::string(kBodies) + "#include extra.cfg\n");
        folder.Write("Hunters/extra.cfg", "");
        SHunterBodies menu, creation;
        menu.Load(folder.Path("Hunters"));
        ASSERT_EQ(menu.GetBodyCount(), 2);
        const std::string bytes = c.bytes.empty() ? std::string(kBodies) + "#include extra.cfg\n" + std::string(kMoose)
                                                  : std::string(c.bytes);
        folder.Write("Hunters/" + std::string(c.file), bytes);
        creation.Load(folder.Path("Hunters"), &menu);
        EXPECT_EQ(creation.GetBodyCount(), c.bodies);
    }

    const TempFolder folder;
    folder.Write("Hunters/bodies.sss", std::string(kBodies) + "#include bodies.sss\n");
    const MessageBoxRecorder messages;
    SHunterBodies menu, creation;
    menu.Load(folder.Path("Hunters"));
    ASSERT_EQ(messages.texts.size(), 1u);
    creation.Load(folder.Path("Hunters"), &menu);
    ASSERT_EQ(messages.texts.size(), 2u);
    EXPECT_EQ(messages.texts[1], messages.texts[0]);
    EXPECT_EQ(creation.GetBodyCount(), 2);
}
