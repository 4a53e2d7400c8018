// Files that a layout or a definition names in the game's folders outside the folder that the program works
// in, through the real program: they load, and a name that leads out of the game reaches nothing.
#include "audio/manager/sound.h"
#include "platform/files/path.h"
#include "platform/surface/surface.h"
#include "tests/support/log_lines.h"
#include "tests/support/running_game.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <set>

namespace {

using testing::HasSubstr;

constexpr std::string_view kRefusal = "is refused";

std::vector<uint32_t> PixelsOf(const platform::Surface& picture, const SRect& area)
{
    std::vector<uint32_t> pixels;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            pixels.push_back(picture.ColorAt({x, y}) & platform::kColorBits);
    return pixels;
}

long ChangedPixels(const std::vector<uint32_t>& before, const std::vector<uint32_t>& after)
{
    long changed = 0;
    for (std::size_t i = 0; i < std::min(before.size(), after.size()); ++i)
        changed += before[i] != after[i];
    return changed;
}

class GameFolders : public testing::Test {
protected:
    GameFolders() { std::filesystem::create_directories(m_Outside); }
    ~GameFolders() override { std::filesystem::remove_all(m_Outside); }

    // A copy of a file of the game, beside the game's folder.
    std::string OutsideCopy(std::string_view file) const
    {
        const std::filesystem::path copy = m_Outside / std::filesystem::path(file).filename();
        std::filesystem::copy_file(game.folder.HostPath(file), copy, std::filesystem::copy_options::overwrite_existing);
        return platform::FromHostPath(copy.string());
    }
    // Up out of the working folder and the game, and into the folder beside it.
    std::string ClimbingOut(std::string_view file) const
    {
        return "..\\..\\" + m_Outside.filename().string() + "\\" + std::filesystem::path(file).filename().string();
    }
    bool ReachedOutside(const std::vector<std::string>& hostPaths) const
    {
        return std::ranges::any_of(hostPaths,
                                   [&](const std::string& path) { return path.starts_with(m_Outside.string()); });
    }

    RunningGame game;

private:
    std::filesystem::path m_Outside{std::filesystem::path(game.folder.HostPath()).parent_path().string() + "-outside"};
};

TEST_F(GameFolders, TheObjectViewDrawsItsSpriteDial)
{
    ASSERT_TRUE(game.Start());
    game.MakeHunter();
    const auto lines = LogLinesOf([&] {
        game.Open(SScreenId::ObjectView);
        game.Step(2);
    });
    game.SavePng("object-view-dial");
    EXPECT_THAT(lines, testing::Not(testing::Contains(HasSubstr(kRefusal))));
    // The dial "TestSprite" at (xr - 150, 300), a compass of 78 x 78 pixels around its hot spot; without
    // its frames the area shows only the screen's background.
    const platform::Surface& picture = game.Picture();
    const SPoint centre{picture.Width() - 150, 300};
    std::set<uint32_t> colours;
    for (int y = centre.y - 30; y < centre.y + 30; ++y)
        for (int x = centre.x - 30; x < centre.x + 30; ++x)
            colours.insert(picture.ColorAt({x, y}) & platform::kColorBits);
    EXPECT_GT(colours.size(), 8u);
}

TEST_F(GameFolders, AConsoleLayoutDrawsSpritesAndImagesNamedInTheGameFolder)
{
    game.folder.Write("Home/test.scr", "makesprite(plain, 0, 0, 0, 0, 0, \"..\\Images\\Compass1\\compass004.bmp\")\r\n"
                                       "makesprite(listed, 0, 0, 0, 0, 0, \"Compass1:compass004\")\r\n"
                                       "dial(plain, 20, 310, 0)\r\n"
                                       "dial(listed, 320, 335, 0)\r\n"
                                       "img(\"..\\Images\\Compass1\\compass004.bmp\", 560, 330)\r\n");
    ASSERT_TRUE(game.Start());
    game.MakeHunter();
    game.Open(SScreenId::ObjectView);
    game.Step(2);
    // Where the screen shows only its background.
    const SRect areas[] = {{20, 310, 80, 370}, {320, 335, 380, 395}, {560, 330, 620, 390}};
    std::vector<std::vector<uint32_t>> before;
    for (const SRect& area : areas)
        before.push_back(PixelsOf(game.Picture(), area));
    const auto lines = LogLinesOf([&] {
        game.Console("layout 1 7 test.scr");
        game.Step(2);
    });
    game.SavePng("console-layout-files");
    EXPECT_THAT(lines, testing::Not(testing::Contains(HasSubstr(kRefusal))));
    for (std::size_t i = 0; i < std::size(areas); ++i)
        EXPECT_GT(ChangedPixels(before[i], PixelsOf(game.Picture(), areas[i])), 400) << i;
}

TEST_F(GameFolders, SoundsAndLayoutFilesLoadInsideTheGameAndNothingOutsideIsReached)
{
    ASSERT_TRUE(game.Start());
    const std::string_view sound = "Sounds/Deer/snort.wav";
    const std::string_view image = "Images/Compass1/compass004.bmp";
    // The three that lead out name the same file, which the log tells once a run.
    const struct {
        std::string name;
        bool loads;
        int told;
    } cases[] = {
        {"..\\Sounds\\Deer\\snort.wav", true, 0},
        {"Sounds\\..\\..\\Sounds\\Deer\\snort.wav", true, 0},
        {game.folder.Path("Sounds\\Deer\\snort.wav"), true, 0},
        {ClimbingOut(sound), false, 1},
        {OutsideCopy(sound), false, 0},
        {OutsideCopy(sound).substr(2), false, 0}, // rooted
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> reached;
        int id = SSound::kNoSound;
        const auto lines = LogLinesOf([&] {
            const platform::ScopedPathRecord record;
            id = Hub().GetSound().RegisterSound(c.name);
            reached = record.GetHostPaths();
        });
        EXPECT_EQ(id != SSound::kNoSound, c.loads);
        EXPECT_FALSE(ReachedOutside(reached));
        EXPECT_EQ(std::ranges::count_if(
                      lines, [](const std::string& line) { return line.find(kRefusal) != std::string::npos; }),
                  c.told);
    }
    // A name with a drive has a colon, so a layout takes it for a catalog name, which no entry has.
    const struct {
        std::string name;
        bool told;
    } files[] = {{"..\\Images\\Compass1\\compass004.bmp", false},
                 {ClimbingOut(image), true},
                 {OutsideCopy(image).substr(2), false}, // refused too, but the same file
                 {OutsideCopy(image), false}};
    for (const auto& [name, told] : files) {
        SCOPED_TRACE(name);
        game.folder.Write("Home/test.scr", "img(\"" + name + "\", 300, 100)\r\nmakesprite(s, 0, 0, 0, 0, 0, \"" + name +
                                               "\")\r\ndial(s, 100, 100, 0)\r\n");
        std::vector<std::string> reached;
        const auto lines = LogLinesOf([&] {
            const platform::ScopedPathRecord record;
            game.Console("layout 1 7 test.scr");
            game.Step(2);
            game.Console("layout 0 7");
            game.Step(1);
            reached = record.GetHostPaths();
        });
        EXPECT_FALSE(ReachedOutside(reached));
        EXPECT_EQ(std::ranges::any_of(lines,
                                      [](const std::string& line) { return line.find(kRefusal) != std::string::npos; }),
                  told);
        for (const std::string& line : lines)
            EXPECT_EQ(line.find("C:\\"), std::string::npos) << line;
    }
}

TEST_F(GameFolders, ARefusedPictureIsNamedByTheHostsPath)
{
    const std::string_view picture = "Images/Backgrounds/EditPlayer Hunter.bmp";
    game.folder.Write(picture, "BM and then nothing that a picture has");
    const auto lines = LogLinesOf([&] {
        ASSERT_TRUE(game.Start());
        game.Open(SScreenId::CreatePlayer);
    });
    EXPECT_THAT(lines, testing::Contains(testing::StartsWith(game.folder.HostPath(picture) + " is not used: ")));
    for (const std::string& line : lines)
        EXPECT_EQ(line.find("C:\\"), std::string::npos) << line;
}

} // namespace
