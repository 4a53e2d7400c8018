#include "app/update/patch_files.h"
#include "tests/support/temp_folder.h"

#include <gmock/gmock.h>

TEST(PatchFiles, TheIndexGivesTheLocationsOfThisVersionAndInstallType)
{
    constexpr std::string_view kIndex = "// 5.0:0:comment\r\n"
                                        "5\r\n"
                                        "/5.0:0:skipped\r\n"
                                        "5.0:0:a/b/first\r\n"
                                        "5.0:1:other/install/type\n"
                                        "5.0.1:0:other/version\n"
                                        "::5.0:: +0x::a/b/second:ignored\n"
                                        "5.0:none:a/b/third";
    EXPECT_THAT(FindPatchLocations(kIndex, "5.0", 0), testing::ElementsAre("a/b/first", "a/b/second", "a/b/third"));
}

TEST(PatchFiles, OnlyAPlainNameIsAccepted)
{
    EXPECT_TRUE(IsPlainFileName("TQ5 patch_1.2-b.run"));
    for (const char* name :
         {"", "..", ".profile", "a..b", "..\\up", "Home\\hunter.cfg", "C:x", "~update.tmp", "a*", "a\n"})
        EXPECT_FALSE(IsPlainFileName(name)) << name;
}

TEST(PatchFiles, AKeptPatchReplacesNoOtherFile)
{
    const TempFolder folder;
    folder.Write("Hunter.cfg", "hunters");
    for (int download = 0; download < 2; ++download) {
        folder.Write("new", "a patch");
        EXPECT_THAT(KeepPatch("new", folder.Path(), "hunter.cfg"),
                    testing::Optional(testing::EndsWith("2-hunter.cfg")));
        EXPECT_FALSE(folder.Has("new"));
    }
    EXPECT_EQ(folder.Read("Hunter.cfg"), "hunters");
    EXPECT_EQ(folder.Read("2-hunter.cfg"), "a patch");
}
