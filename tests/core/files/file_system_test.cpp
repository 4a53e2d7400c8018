/*
 * Runs the file helpers on real files in a TempFolder and then looks at what is left on disk. The
 * folder is created first in these tests, because relative names such as data are resolved inside
 * it. Many checks concern failure: what a refused or interrupted operation must leave untouched.
 */
#include "core/files/file_system.h"

#include "platform/files/file.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

using PathList = SFileSystem::PathList;

TEST(FileSystem, SplitsPaths)
{
    // Only the last dot of the file name splits off an extension, and neither a leading nor a
    // closing dot does; the dot in the folder v1.2 is ignored.
    const struct {
        const char *path, *drive, *folder, *bareFolder, *baseName, *extension;
    } cases[] = {
        {"C:\\x\\y\\a.b.cfg", "C:\\", "C:\\x\\y\\", "\\x\\y\\", "a.b", "cfg"},
        {"a.cfg", "", "", "", "a", "cfg"},
        {".cfg", "", "", "", ".cfg", ""},
        {"a.", "", "", "", "a.", ""},
        {"d:v1.2\\name", "d:", "d:v1.2\\", "v1.2\\", "name", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(SFileSystem::GetDrive(c.path), c.drive);
        EXPECT_EQ(SFileSystem::GetDirectory(c.path, true), c.folder);
        EXPECT_EQ(SFileSystem::GetDirectory(c.path, false), c.bareFolder);
        EXPECT_EQ(SFileSystem::GetBaseName(c.path), c.baseName);
        EXPECT_EQ(SFileSystem::GetExtension(c.path), c.extension);
        EXPECT_EQ(SFileSystem::JoinPath(c.folder, SFileSystem::GetFileName(c.path)), c.path);
    }
}

TEST(FileSystem, TheScramblersKeyRestartsWithEachBlock)
{
    TempFolder folder;
    // Nine zero bytes make the key itself visible: blocks of 4 give abca, abca and a. A second
    // pass with the same key brings the zeros back.
    folder.Write("data", std::string(9, '\0'));
    EXPECT_TRUE(SFileSystem::ScrambleFile("data", "abc", 4));
    EXPECT_EQ(folder.Read("data"), "abcaabcaa");
    EXPECT_TRUE(SFileSystem::ScrambleFile("data", "", 4));
    EXPECT_TRUE(SFileSystem::ScrambleFile("data", "abc", 4));
    EXPECT_EQ(folder.Read("data"), std::string(9, '\0'));

    folder.Write("empty", "");
    EXPECT_TRUE(SFileSystem::ScrambleFile("empty", "abc"));
    EXPECT_FALSE(SFileSystem::ScrambleFile("absent", "abc"));
    EXPECT_FALSE(folder.Has("absent"));
}

TEST(FileSystem, AFullDiskLeavesNothingHalfDone)
{
    TempFolder folder;
    const std::string contents(25000, 'x');
    folder.Write("data", contents);
    // The 25000 bytes are written before the space is cut to 15000, so neither operation has room
    // to finish. The listing must show neither a partial copy nor a leftover temporary file.
    platform::ScopedFullDisk fullDisk(15000);
    EXPECT_FALSE(SFileSystem::CopyFile("data", "copy"));
    EXPECT_FALSE(SFileSystem::ScrambleFile("data", "key"));
    EXPECT_EQ(SFileSystem::ListFiles("*.*", SFileSystem::kEverything), PathList{folder.Path("data")});
    EXPECT_EQ(folder.Read("data"), contents);
}

TEST(FileSystem, CopiesAndMovesNeverReplace)
{
    TempFolder folder;
    // Both files have 10 bytes and differ in the last, so blocks of 4 must be compared down to the
    // short third one. The five bytes in to/a.txt equal the start of a.txt, so length has to count
    // too.
    folder.Write("a.txt", "0123456789");
    folder.Write("b.txt", "012345678x");
    folder.Write("to/a.txt", "01234");
    EXPECT_FALSE(SFileSystem::CopyFile("a.txt", "B.TXT"));
    EXPECT_FALSE(SFileSystem::MoveFile("a.txt", "B.TXT"));
    EXPECT_FALSE(SFileSystem::CopyFile("absent", "c.dat"));
    EXPECT_TRUE(SFileSystem::CopyFile("a.txt", "c.dat", 3));
    EXPECT_TRUE(SFileSystem::CompareFiles("a.txt", "c.dat", 4));
    EXPECT_FALSE(SFileSystem::CompareFiles("a.txt", "b.txt", 4));
    EXPECT_FALSE(SFileSystem::CompareFiles("to\\a.txt", "a.txt", 5));

    // The target already has an a.txt. With false the copying ends there; with true it goes on to
    // b.txt but still reports the failure.
    EXPECT_FALSE(SFileSystem::CopyFiles("*.txt", "to", false));
    EXPECT_FALSE(folder.Has("to/b.txt"));
    EXPECT_FALSE(SFileSystem::CopyFiles("*.txt", "to", true));
    EXPECT_TRUE(SFileSystem::MoveDirectory("to", "moved"));
    EXPECT_EQ(folder.Read("moved/b.txt"), "012345678x");
}

TEST(FileSystem, SearchesFilterAndDescend)
{
    TempFolder folder;
    for (const char* name : {"B.cfg", "a.cfg", ".hidden.cfg", "x.txt", "sub/deep/d.cfg", "sub/c.cfg"})
        folder.Write(name, "12345");
    // The link leads back to the parent of sub; a search that followed it would list files twice
    // and might never end. The tree size of 10 is c.cfg and d.cfg at 5 bytes each.
    std::filesystem::create_directory_symlink("..", "sub/up");

    EXPECT_EQ(SFileSystem::FindFiles("*.CFG", SFileSystem::kPlainFiles, true),
              (PathList{folder.Path("a.cfg"), folder.Path("B.cfg"), folder.Path("sub\\c.cfg"),
                        folder.Path("sub\\deep\\d.cfg")}));
    EXPECT_EQ(SFileSystem::ListFolders("sub", false), (PathList{"deep", "up"}));
    EXPECT_EQ(SFileSystem::GetTreeSize("sub", "*.*", true), 10);

    SFileSystem search;
    PathList names;
    std::string name;
    for (bool found = search.FindNext(name, "*.cfg"); found; found = search.FindNext(name))
        names.push_back(name);
    EXPECT_EQ(names, (PathList{"", "a.cfg", "B.cfg"}));

    EXPECT_TRUE(SFileSystem::DeleteFiles("*.cfg"));
    EXPECT_EQ(SFileSystem::ListFiles("*.*"), PathList{folder.Path("x.txt")});
}

TEST(FileSystem, RemovesATreeAndNothingOutsideIt)
{
    TempFolder folder;
    folder.Write("keep/file", "x");
    EXPECT_TRUE(SFileSystem::CreateDirectories(folder.Path("tree\\a\\b")));
    EXPECT_FALSE(SFileSystem::CreateDirectories("tree\\a\\b\\"));
    folder.Write("tree/a/.hidden", "x");
    // Removal has to delete the link itself and not descend through it, or keep/file would be
    // lost.
    std::filesystem::create_directory_symlink("../keep", "tree/link");

    EXPECT_FALSE(SFileSystem::RemoveTree("", true));
    EXPECT_FALSE(SFileSystem::RemoveTree("tree", false));
    EXPECT_TRUE(SFileSystem::RemoveTree("tree", true));
    EXPECT_FALSE(folder.Has("tree"));
    EXPECT_TRUE(folder.Has("keep/file"));
}

TEST(FileSystem, ProbesFoldersAndTheOneDrive)
{
    TempFolder folder;
    EXPECT_FALSE(SFileSystem::IsReadOnlyFolder(folder.Path()));
    EXPECT_TRUE(SFileSystem::IsReadOnlyFolder("absent"));
    // The read-only probe must leave no trial file behind.
    EXPECT_EQ(SFileSystem::ListFiles("*.*", SFileSystem::kEverything), PathList());

    EXPECT_EQ(SFileSystem::GetDrives(), PathList{"c:\\"});
    EXPECT_GT(SFileSystem::GetTotalSpace("c:\\"), 0);
    EXPECT_EQ(SFileSystem::GetFreeSpace("d:\\"), -1);
}
