// The generator as a player's machine runs it: into an empty folder, and again over one that is played.
#include "tests/support/source_tree.h"
#include "tests/support/temp_folder.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>
#include <map>

namespace fs = std::filesystem;

namespace {

int Generate(const std::string& folder)
{
    const std::string line = "'" + BuiltFile("tolvaren5-sample") + "' '" + folder + "'";
    return std::system(line.c_str());
}

std::string Bytes(const fs::path& path)
{
    std::string bytes(fs::file_size(path), '\0');
    std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes));
    return bytes;
}

// Every file under the folder by its relative name, with its size.
std::map<std::string, uintmax_t> Files(const fs::path& folder)
{
    std::map<std::string, uintmax_t> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files.emplace(entry.path().lexically_relative(folder).string(), entry.file_size());
    return files;
}

// The names of the files whose bytes differ between the two folders, which hold the same names.
std::vector<std::string> Differing(const fs::path& one, const fs::path& other,
                                   const std::map<std::string, uintmax_t>& files)
{
    std::vector<std::string> differing;
    for (const auto& [name, size] : files)
        if (Bytes(one / name) != Bytes(other / name))
            differing.push_back(name);
    return differing;
}

// What a player has after a few hunts, and what the generator must leave as it finds it.
constexpr std::pair<const char*, const char*> kPlayersFiles[] = {
    {"Home/hunter.cfg", "the hunters, scrambled"},
    {"Home/default.cfg", "set gfx_res \"1024x768\"\nexec defcmds.cfg\n"},
    {"install.ini", "[Settings]\nHunterPath=\\Hunters\\\nBasePath=C:\\Games\\Tolvaren\n"},
    {"trophy/Trophy01.cfg", "a trophy that was exported"},
    {"Home/ScreenShots/ScreenShot0001.bmp", "a picture of a buck"},
    {"Home/Trophy.pdf", "a score card, printed"},
};

TEST(GameFolder, IsTheSameEachTimeAndARefreshKeepsThePlayersFiles)
{
    // The build made the tests' folder with this generator, into an empty folder.
    const fs::path built = fs::path(BuiltFile("../sample-folder")).lexically_normal();
    const TempFolder temp;
    const fs::path folder = temp.HostPath("game");
    ASSERT_EQ(Generate(folder), 0);
    const auto files = Files(built);
    ASSERT_EQ(Files(folder), files);
    EXPECT_THAT(Differing(built, folder, files), testing::IsEmpty());

    for (const auto& [name, bytes] : kPlayersFiles)
        temp.Write("game/" + std::string(name), bytes);
    fs::remove(folder / "Home/TQ5.cat");
    fs::remove_all(folder / "Scripts");
    const fs::path damaged = folder / "Images/Backgrounds/Generic OK.bmp";
    ASSERT_TRUE(fs::exists(damaged));
    std::ofstream(damaged, std::ios::trunc) << "cut";
    const auto before = fs::last_write_time(folder / "Home/hunter.cfg");

    ASSERT_EQ(Generate(folder), 0);
    auto refreshed = Files(folder);
    auto rest = files;
    for (const auto& [name, bytes] : kPlayersFiles) {
        EXPECT_EQ(Bytes(folder / name), bytes) << name;
        refreshed.erase(name);
        rest.erase(name);
    }
    EXPECT_EQ(fs::last_write_time(folder / "Home/hunter.cfg"), before);
    // All else is made again as it was.
    ASSERT_EQ(refreshed, rest);
    EXPECT_THAT(Differing(built, folder, rest), testing::IsEmpty());
}

} // namespace
