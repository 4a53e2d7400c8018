/*
 * Checks how Windows-style names reach files on a host that tells upper from lower case, and what
 * may be opened, replaced, locked or listed there. Each test that touches the disk builds its own
 * tree in a TempFolder, whose root is also the current folder, so relative names start there. The
 * tests write with the host's spelling and then ask with other spellings, backslashes or drive
 * letters. The game's folders are state of the whole process, so the test that sets them empties
 * them again.
 */
#include "platform/files/file.h"
#include "platform/files/folder.h"
#include "platform/files/folder_lock.h"
#include "platform/files/installation.h"
#include "platform/files/path.h"
#include "tests/support/temp_folder.h"

#include <gmock/gmock.h>

#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

using namespace platform;
using testing::ElementsAre;

namespace {

// Keeps the order of ListMatches, so that ElementsAre checks the sorting as well.
std::vector<std::string> Names(std::string_view pattern)
{
    std::vector<std::string> names;
    for (const FileStatus& status : ListMatches(pattern))
        names.push_back(status.name);
    return names;
}

// The result is empty when the file opens.
std::optional<FileError::Cause> OpeningError(std::string_view path)
{
    try {
        File file(path);
    } catch (const FileError& error) {
        return error.GetCause();
    }
    return {};
}

} // namespace

TEST(Paths, EverySpellingReachesTheStoredFile)
{
    TempFolder folder;
    folder.Write("Data/tq5.cat", "catalog");
    // The folder "none" doesn't exist, yet the ".." after it cancels it. The last spelling has its
    // first two characters, the drive, cut off and starts at the root.
    for (const std::string& path :
         {std::string("data\\TQ5.cat"), std::string(".//DATA\\\\tq5.CAT"), std::string("none\\..\\Data/tq5.cat"),
          folder.Path("dAtA/Tq5.Cat"), folder.Path("Data/tq5.cat").substr(2)})
        EXPECT_EQ(ReadFileAsText(path), "catalog") << path;
    EXPECT_EQ(FullPath("a\\..\\b/.\\c\\"), folder.Path("b/c/"));
    // Climbing above the root stays at the root.
    EXPECT_EQ(FullPath("\\..\\.."), "C:\\");
}

TEST(Paths, AnExactSpellingWinsAtEveryStepAndTheOthersFoldWhereTheyStart)
{
    TempFolder folder;
    folder.Write("Data/File.txt", "upper");
    folder.Write("data/file.txt", "lower");
    // "DATA" matches neither folder exactly and folds to "Data". From there the search stays in
    // that folder: "file.txt" then finds "File.txt", although the other folder holds the exact
    // spelling.
    const struct {
        const char* path;
        const char* text;
    } cases[] = {
        {"Data\\File.txt", "upper"}, {"data\\file.txt", "lower"}, {"data\\FILE.TXT", "lower"},
        {"DATA\\file.txt", "upper"}, {"Data\\file.txt", "upper"}, {"dATA\\missing\\..\\file.txt", "upper"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadFileAsText(c.path), c.text) << c.path;
    // Behind the first missing folder nothing can be looked up, so the rest keeps the spelling it
    // was asked with.
    EXPECT_EQ(ToHostPath("data\\none\\FILE.txt"), folder.HostPath("data/none/FILE.txt"));
}

TEST(Paths, NamesBeyondAsciiSurviveTheRoundTrip)
{
    TempFolder folder;
    folder.Write("\u72e9/J\u00c4GER.txt", "found");
    ASSERT_TRUE(SetCurrentFolder(folder.Path("\u72e9")));
    // The folder's character has no place in the code page, yet the name that CurrentFolder
    // returns must lead back to it. The file's letter arrives as one byte and in lower case.
    EXPECT_EQ(ReadFileAsText(CurrentFolder() + "\\j\xE4ger.txt"), "found");

    // This neighbour is "?" in the code page too, and sorts first.
    folder.Write("\u5c71/J\u00c4GER.txt", "another's");
    EXPECT_EQ(ReadFileAsText(CurrentFolder() + "\\j\xE4ger.txt"), "found");
}

TEST(Paths, NamesFromDataFilesStayInsideTheirFolders)
{
    TempFolder folder;
    const std::string game = folder.Path("Game");
    // What counts is where a name ends: "..\Game\Pine.stx" leaves the folder and comes back.
    // "Game2" only shares its first letters with "Game", so comparing the text alone would let it
    // in. The last name is given with its length of 9, or it would end at the zero byte.
    const struct {
        std::string name;
        bool inside;
    } cases[] = {
        {"Trees\\Pine.stx", true},
        {"Trees/../Pine.stx", true},
        {".\\", true},
        {folder.Path("GAME\\Sky\\Sun.stx"), true},
        {"..\\Game\\Pine.stx", true},
        {"..\\..\\etc\\passwd", false},
        {"Trees\\..\\..\\Pine.stx", false},
        {folder.Path("Game2\\Pine.stx"), false},
        {folder.Path("Game\\..\\Pine.stx"), false},
        {"C:\\etc\\passwd", false},
        {"c:Pine.stx", false},
        {"\\etc\\passwd", false},
        {"//etc/passwd", false},
        {"D:\\Pine.stx", false},
        {std::string("Pine\0.stx", 9), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StaysInside(game, c.name), c.inside) << c.name;
    EXPECT_FALSE(StaysInside("", "Pine.stx"));

    folder.Write("Disc/Trees/Pine.stx", "");
    const std::string folders[] = {game, folder.Path("Disc")};
    // The result joins the folder and the name as asked for, not as stored.
    EXPECT_EQ(FindInside(folders, "trees\\pine.stx"), folder.Path("Disc") + "\\trees\\pine.stx");
    // Neither folder has this file, so the answer is the path in the first one, where it could be.
    EXPECT_EQ(FindInside(folders, "Oak.qfm"), game + "\\Oak.qfm") << "the first that it stays inside";
    EXPECT_EQ(FindInside(folders, "..\\..\\Disc\\Trees\\Pine.stx"), "");
}

TEST(Paths, ANameCountsWhereverItClimbsAsLongAsItEndsInTheGamesFolders)
{
    TempFolder folder;
    folder.Write("Game/Home/profile.txt", "");
    folder.Write("Game/Trees/Pine.stx", "");
    folder.Write("Disc/Trees/Oak.qfm", "");
    ASSERT_TRUE(SetCurrentFolder(folder.Path("Game\\Home")));
    const std::string game = folder.Path("Game");
    const std::string disc[] = {folder.Path("Disc")};

    // Without a base folder, names start from the current one, here Game\Home.
    EXPECT_TRUE(LiesInGameFolders({}, "..\\..\\Game\\Home\\profile.txt"));
    EXPECT_FALSE(LiesInGameFolders({}, "..\\Trees\\Pine.stx")) << "until the program names the game's folders";
    EXPECT_TRUE(LiesInGameFolders(disc[0], "..\\Disc\\Trees\\Oak.qfm", disc));
    // The empty entry must not open up everything: the file in "Other" is still refused below.
    SetGameFolders({game, ""});
    EXPECT_TRUE(LiesInGameFolders({}, "..\\Trees\\Pine.stx"));
    EXPECT_TRUE(LiesInGameFolders(disc[0], "..\\Game\\Trees\\Pine.stx"));
    EXPECT_FALSE(LiesInGameFolders(game, "..\\Trees\\Pine.stx"));
    EXPECT_FALSE(LiesInGameFolders({}, folder.Path("Other\\Pine.stx")));
    EXPECT_FALSE(LiesInGameFolders({}, "c:Trees\\Pine.stx")) << "in whatever folder the program works in";
    EXPECT_FALSE(LiesInGameFolders(game, std::string("Trees\\Pine\0.stx", 15)));
    EXPECT_EQ(FindInside(disc, "..\\Game\\Trees\\Pine.stx"), disc[0] + "\\..\\Game\\Trees\\Pine.stx");

    std::string outsideLine;
    {
        testing::internal::CaptureStderr();
        // The quiet call comes first to show that it doesn't use up the one message that the next
        // call expects.
        EXPECT_EQ(FindInside(disc, "..\\..\\Pine.stx", Refusal::Quiet), "");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        testing::internal::CaptureStderr();
        EXPECT_EQ(FindInside(disc, "..\\..\\Pine.stx"), "");
        outsideLine = testing::internal::GetCapturedStderr();
        // A sound that a definition names may be asked for at every shot.
        testing::internal::CaptureStderr();
        // The extra ".\" makes another spelling of the same place, which must not bring a second
        // message.
        EXPECT_EQ(FindInside(disc, "..\\..\\.\\Pine.stx"), "");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "told once a run";
    }
    // Emptied before the last check, since the setting would otherwise last into other tests.
    SetGameFolders({});
    // The host path ends in a slash, so the first parent_path only removes that and the second
    // climbs above the temporary folder.
    EXPECT_EQ(outsideLine, "A file name leads outside the game's folders and is refused: " +
                               std::filesystem::path(folder.HostPath()).parent_path().parent_path().string() +
                               "/Pine.stx\n");
}

TEST(Paths, LinesNameFilesByTheHostsPaths)
{
    const struct {
        std::string_view path, shown;
    } cases[] = {
        {"C:\\Games\\Tolvaren\\Images\\a b.bmp", "/Games/Tolvaren/Images/a b.bmp"},
        {"c:\\Games\\..\\Sounds\\.\\x.wav", "/Sounds/x.wav"},
        {"\\tmp\\x.wav", "/tmp/x.wav"},
        {"Sounds\\Deer\\snort.wav", "Sounds/Deer/snort.wav"},
        {"hunter01.bad", "hunter01.bad"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShownPath(c.path), c.shown) << c.path;
}

TEST(Files, OnlyPlainFilesAreOpenedOrReplaced)
{
    TempFolder folder;
    folder.Write("folder/a", "");
    // Opening a pipe to read can wait for a writer without end, so it has to be refused before
    // that.
    ASSERT_EQ(mkfifo("pipe", 0600), 0);
    EXPECT_EQ(OpeningError("missing"), FileError::Cause::FileNotFound);
    EXPECT_EQ(OpeningError("D:\\etc\\passwd"), FileError::Cause::FileNotFound);
    // Cut at the zero byte, this name would reach the existing "folder/a".
    EXPECT_EQ(OpeningError(std::string_view("folder\\a\0b", 10)), FileError::Cause::FileNotFound);
    EXPECT_EQ(OpeningError("folder"), FileError::Cause::AccessDenied);
    EXPECT_EQ(OpeningError("pipe"), FileError::Cause::AccessDenied);
    EXPECT_THROW(SaveFile("pipe", "text"), FileError);
}

TEST(Files, SavingReplacesTheFileOfAnotherCase)
{
    TempFolder folder;
    folder.Write("hunter.cfg", "old");
    SaveFile("Hunter.cfg", "new", Privacy::OwnerOnly);
    // The new text goes in under the old spelling; a second entry would leave two files for one
    // name.
    EXPECT_THAT(Names("*"), ElementsAre("hunter.cfg"));
    EXPECT_EQ(folder.Read("hunter.cfg"), "new");

    struct stat status {};
    stat("hunter.cfg", &status);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST(Files, ASaveThatFailsHalfWayLeavesTheOldFileWhole)
{
    TempFolder folder;
    folder.Write("hunter.cfg", "old");
    // The limit of 4 is well below the 13 characters to be saved, so the write breaks off. The
    // listing afterwards shows that no partial file stays behind.
    ScopedFullDisk disk(4);
    EXPECT_THROW(SaveFile("hunter.cfg", "much too long"), FileError);
    EXPECT_EQ(folder.Read("hunter.cfg"), "old");
    EXPECT_THAT(Names("*"), ElementsAre("hunter.cfg"));
}

TEST(Files, ANewFileTakesOnlyAFreeName)
{
    TempFolder folder;
    folder.Write("Shots/Shot01.bmp", "kept");
    folder.Write("Shots/Shot02.bmp/inside", "");
    // The link leads nowhere, so a check that followed it would take the name for free.
    ASSERT_EQ(symlink("nowhere", "Shots/Shot03.bmp"), 0);
    for (const char* taken : {"shots\\shot01.BMP", "Shots\\Shot02.bmp", "Shots\\Shot03.bmp"})
        EXPECT_FALSE(File::CreateNew(taken)) << taken;
    EXPECT_EQ(folder.Read("Shots/Shot01.bmp"), "kept");

    std::optional<File> made = File::CreateNew("shots\\Shot04.bmp");
    ASSERT_TRUE(made);
    made->Write("new");
    made->Close();
    EXPECT_EQ(folder.Read("Shots/Shot04.bmp"), "new");
    // A taken name gives an empty result, but a missing folder throws. A caller that tries one
    // number after another can thus tell when to stop.
    EXPECT_THROW(File::CreateNew("missing\\Shot01.bmp"), FileError);
}

TEST(Folders, ALockKeepsOutEveryOtherUntilItGoes)
{
    TempFolder folder;
    folder.Write("Game/Home/hunter.cfg", "");
    const std::string game = folder.Path("Game");
    {
        const FolderLock first(game);
        EXPECT_FALSE(first.IsHeldElsewhere());
        // This second lock goes at the end of the statement, and the next check shows that its
        // going doesn't release the first.
        EXPECT_TRUE(FolderLock(game).IsHeldElsewhere());
        EXPECT_TRUE(FolderLock(folder.Path("game\\")).IsHeldElsewhere()) << "the same folder by another name";
        // A lock covers the folder itself and not those inside it.
        EXPECT_FALSE(FolderLock(folder.Path("Game\\Home")).IsHeldElsewhere());
    }
    EXPECT_FALSE(FolderLock(game).IsHeldElsewhere());
    EXPECT_FALSE(FolderLock(folder.Path("missing")).IsHeldElsewhere());
}

TEST(Folders, ListingsMatchAndSortWithoutCase)
{
    TempFolder folder;
    // "b" is written before "A", so the expected order can't come from the order of creation.
    for (const char* name : {"maps/b.ZON", "maps/A.zon", "maps/C.zon", "maps/a.zon.txt", "maps/readme"})
        folder.Write(name, "");
    EXPECT_THAT(Names("Maps\\*.zon"), ElementsAre("A.zon", "b.ZON", "C.zon"));
    // The pattern asks for two dots, which only "a.zon.txt" has. "*.*" on the other hand takes all
    // five, even "readme" without a dot.
    EXPECT_THAT(Names("Maps\\?.*.t*"), ElementsAre("a.zon.txt"));
    EXPECT_EQ(Names("Maps\\*.*").size(), 5u);
    EXPECT_THAT(Names("none\\*"), ElementsAre());
}

TEST(Installation, ReadsTheSettingsSectionAndDefaultsTheBasePath)
{
    TempFolder folder;
    // CDPath appears only in another section and in a comment, so its default applies. HunterPath
    // is there but empty, and that wins over the default. Section and key are found in any case,
    // and the carriage return is no part of a value.
    folder.Write("install.ini", "[Other]\nCDPath=wrong\n[settings]\r\n; CDPath=no\r\ncdinstall = 1\r\nHunterPath=\r\n");
    const Installation installation;
    EXPECT_EQ(installation.Number("CDInstall"), 1);
    EXPECT_EQ(installation.Text("CDPath", "C:\\"), "C:\\");
    EXPECT_EQ(installation.Text("HunterPath", "unused"), "");
    EXPECT_EQ(installation.Text("BasePath") + "\\", folder.Path());
}
