// Every screen and dialog on the sample data, each saved as a picture in build/tour/ and held to its fingerprint
// in tests/play/tour/, the mean colour of each 16 x 16 cell (tests/play/tour_fingerprint.h). A cell whose mean
// moves by more than kTolerance in a channel fails the tour, outside the areas of kMovingAreas, which change by
// design; the picture is then saved again as build/tour/NAME-moved.png, with the moved cells framed in magenta
// and the moving areas in cyan. A change that is meant records its pictures again, in the commit that makes it:
//     TOLVAREN_RECORD_TOUR=screen-01,dialog-About ./check tour      (a list of pictures, or all)
#include "app/dialogs/about_dialog.h"
#include "app/dialogs/progress_dialog.h"
#include "app/dialogs/transparant_dialog.h"
#include "app/graphics/graphics.h"
#include "app/update/update_dialog.h"
#include "app/update/update_settings.h"
#include "core/resources/catalog.h"
#include "platform/files/path.h"
#include "platform/network/interfaces.h"
#include "platform/surface/png.h"
#include "platform/surface/surface.h"
#include "screens/equipment/equipment_menu.h"
#include "screens/equipment/inventory_screen.h"
#include "screens/hunter/create_player_screen.h"
#include "screens/menus/hunt_settings_screen.h"
#include "screens/menus/main_menu_screen.h"
#include "screens/online/game_list_screen.h"
#include "screens/online/multi_main_screen.h"
#include "screens/online/server_info_dialog.h"
#include "screens/settings/advanced/progress_box.h"
#include "screens/trophies/trophy_room_screen.h"
#include "tests/play/hunting_test.h"
#include "tests/play/tour_fingerprint.h"
#include "tests/support/dedicated_server.h"
#include "tests/support/source_tree.h"
#include "ui/controls/list_ctrl.h"
#include "ui/screen_bases/list_menu_windows.h"
#include "ui/screen_bases/menu_buttons.h"

#include <cstdlib>
#include <set>

namespace {

constexpr uint32_t kAtlasGreen = 0x00FF00;
constexpr size_t kFewestColors = 50;
// Outside the moving areas every cell stays the same to the last bit from run to run, also under a full parallel
// check: the tolerance only allows for another machine's rasteriser. A lost part moves its cells by far more; the
// object view's compass dial moved most of its 27 cells by 10 to 85.
constexpr int kTolerance = 8;
constexpr const char* kRecordVariable = "TOLVAREN_RECORD_TOUR";

bool Rerecords(const std::string& name)
{
    const char* names = std::getenv(kRecordVariable);
    if (!names)
        return false;
    const std::string list = std::string(",") + names + ",";
    return list == ",all," || list.find("," + name + ",") != std::string::npos;
}

// What changes by design from one run or one change of timing to the next, picture by picture.
constexpr platform::Rect kFigure{216, 40, 384, 456};      // the hunter's figure sways as it stands
constexpr platform::Rect kHuntClock{8, 8, 158, 30};       // the time of day and the date of the heads-up
constexpr platform::Rect kServerDate{240, 164, 384, 186}; // a server starts on a day of its own choosing
constexpr platform::Rect kPing{452, 92, 528, 114};        // the ping, once the loopback has answered
constexpr struct {
    std::string_view picture;
    platform::Rect area;
} kMovingAreas[] = {
    {"screen-00", kFigure},
    {"screen-03", kFigure},
    {"screen-25", kFigure},
    {"screen-27", kFigure},
    {"dialog-About", kFigure},
    {"dialog-OK", kFigure},
    {"dialog-Progress", kFigure},
    {"dialog-Update", kFigure},
    {"dialog-YesNo", kFigure},
    {"screen-10", kHuntClock},
    {"road-2-hunt", kHuntClock},
    {"screen-08-a-game", kPing},
    {"dialog-ServerInfo", kPing},
    {"dialog-ServerInfo", kServerDate},
    {"dialog-Password", kPing},
    // The carets blink.
    {"dialog-Password", {209, 236, 213, 253}},
    {"dialog-IP_PASS", {269, 209, 273, 226}},
    {"dialog-Console", {12, 229, 18, 246}},
    {"screen-04", {212, 420, 218, 437}},
};

std::vector<platform::Rect> MovingAreas(std::string_view picture)
{
    std::vector<platform::Rect> areas;
    for (const auto& moving : kMovingAreas) {
        if (moving.picture == picture)
            areas.push_back(moving.area);
    }
    return areas;
}

class Tour : public HuntingTest {
protected:
    void Look(const std::string& name)
    {
        const platform::Surface& picture = game.Picture();
        std::filesystem::create_directories(SourceFile("build/tour"));
        platform::SavePng(picture, platform::FromHostPath(SourceFile("build/tour/" + name + ".png")));

        std::set<uint32_t> colors;
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x)
                colors.insert(picture.ColorAt({x, y}) & platform::kColorBits);
        }
        EXPECT_FALSE(colors.contains(platform::kMagenta)) << name;
        EXPECT_FALSE(colors.contains(kAtlasGreen)) << name;
        EXPECT_GE(colors.size(), kFewestColors) << name;
        CompareWithFingerprint(name, picture);
    }

    static void CompareWithFingerprint(const std::string& name, const platform::Surface& picture)
    {
        const std::vector<platform::Rect> moving = MovingAreas(name);
        const tour::Fingerprint now = tour::Take(picture, moving);
        const std::string stored = SourceFile("tests/play/tour/" + name + ".txt");
        const std::string marked = SourceFile("build/tour/" + name + "-moved.png");
        const std::string recordAgain = FormatText("%s=%s ./check tour", kRecordVariable, name.c_str());
        std::filesystem::remove(marked);
        if (Rerecords(name)) {
            tour::Write(stored, now);
            return;
        }
        const std::optional<tour::Fingerprint> before = tour::Read(stored);
        if (!before) {
            ADD_FAILURE() << name << " has no fingerprint in " << stored << "; record it: " << recordAgain;
            return;
        }
        const std::vector<tour::MovedCell> moved = tour::Compare(*before, now, kTolerance);
        if (moved.empty())
            return;
        tour::SaveMarked(picture, moved, moving, marked);
        ADD_FAILURE() << name << ": " << moved.size() << " cells of 16 x 16 moved by more than " << kTolerance
                      << " (left top: stored -> now), framed in magenta in " << marked << ":\n"
                      << tour::Describe(moved) << "If that is meant, record it again: " << recordAgain;
    }

    // So that the screens have something to show: an area, a trophy, and a season with its limits.
    void StartAsVeteran()
    {
        SHunterInfo& hunter = StartProgram();
        SetOut(SGameType::Daily);
        ShootDeer();
        game.Wait(1000);
        EndHunt();
        hunter.StartVirtualSeason();
        hunter.m_Season.m_strMapFile = hunter.GetMapFile();
        game.Open(SScreenId::BagLimits);
    }

    void ClickRow(int row) { game.Click(kListMenuFirstRow + row * kListMenuIdStep); }

    // Some screens show only what the way to them has prepared.
    void GoTo(SScreenId screen)
    {
        Hub().SetGameType(SGameType::Daily);
        game.Open(SScreenId::MainMenu);
        switch (screen) {
        case SScreenId::Hunt: SetOut(SGameType::Daily); break;
        case SScreenId::Scope:
            game.Open(SScreenId::Equipment);
            for (const auto& [category, row] : {std::pair{SMenuEquip::kFirearms, 1}, {SMenuEquip::kEquipment, 0}}) {
                if (game.ScreenNumber() == SScreenId::Inventory)
                    game.Click(kListMenuOk);
                game.Click(category);
                ClickRow(row);
                game.Click(SInventoryScreen::kAddButton);
            }
            break;
        case SScreenId::ImportedTrophies:
            game.Open(SScreenId::TrophyRoom);
            ClickRow(STrophyRoomScreen::kExport);
            Look("dialog-Exported");
            game.Answer(kDialogOk);
            ClickRow(STrophyRoomScreen::kViewExported);
            ClickRow(0);
            break;
        default: game.Open(screen);
        }
    }
};

TEST_F(Tour, EveryScreen)
{
    StartAsVeteran();
    for (int number = 0; number < kScreenCount; ++number) {
        const auto screen = static_cast<SScreenId>(number);
        GoTo(screen);
        EXPECT_EQ(game.ScreenNumber(), screen) << game.DialogText();
        EXPECT_EQ(game.DialogText(), "") << number;
        Look(FormatText("screen-%02d", number));
        if (screen == SScreenId::TrophyRoom) {
            ClickRow(STrophyRoomScreen::kScore);
            Look("screen-09-score-card");
        } else if (screen == SScreenId::Hunt) {
            EndHunt();
        }
    }
}

// Each as the player meets it, filled in by what opens it.
TEST_F(Tour, EveryDialog)
{
    const platform::ScopedNetworkState network{true};
    const DedicatedServer server;
    KeepToLoopback(game.folder, server.port);
    StartProgram();
    std::set<std::string> shown;
    const auto lookAtDialog = [&](const std::string& name) {
        ASSERT_TRUE(game.Dialog()) << name;
        Look("dialog-" + name);
        shown.insert(name);
    };

    game.Open(SScreenId::CreatePlayer);
    game.Click(kListMenuButton2);
    EXPECT_EQ(game.DialogText(), "You need at least one hunter");
    lookAtDialog("OK");
    game.Answer(kDialogOk);
    game.MakeHunter("Bob");
    game.Open(SScreenId::CreatePlayer);
    game.Click(kListMenuButton2);
    EXPECT_EQ(game.DialogText(), "Are you sure you wish to delete this hunter?");
    lookAtDialog("YesNo");
    game.Answer(kDialogCancel);

    game.Open(SScreenId::MultiMain);
    game.Click(SMultiMainScreen::kLan);
    game.Click(SMultiMainScreen::kJoin);
    const auto* games = game.Control<SListCtrl>(SGameListScreen::kList);
    ASSERT_TRUE(games);
    ASSERT_TRUE(game.AwaitInRealTime([games] { return games->GetItemCount() == 1; }));
    game.ClickAt(games->GetCellRect(0, SGameListScreen::kHostColumn).Center());
    Look("screen-08-a-game");
    game.Click(SGameListScreen::kInformation);
    EXPECT_EQ(game.Control(SServerInfoDlg::kServerName)->GetText(), "(I) Lodge");
    lookAtDialog("ServerInfo");
    game.Answer(kDialogOk);
    game.Click(SOnlineScreen::kNext);
    EXPECT_EQ(game.DialogText(), "Password protected, enter password");
    game.Type("antler");
    lookAtDialog("Password");
    game.Answer(kDialogCancel);

    game.Open(SScreenId::MultiMain);
    game.Click(SMultiMainScreen::kInternet);
    game.Click(SMultiMainScreen::kJoin);
    lookAtDialog("IP_PASS");
    game.Answer(kDialogCancel);

    // No screen opens the rest.
    game.Open(SScreenId::MainMenu);
    for (const SCatalogItem* item : Hub().GetCatalog()->GetItemList()) {
        if (item->GetKind() != SResourceKind::Dialog || shown.contains(item->GetName()))
            continue;
        game.Do([&] {
            STransparantDialog dialog(item->GetGroup(), item->GetName());
            dialog.SetParent(game.Screen());
            dialog.DoModal(&Hub().GetGraphics().GetFrameDC());
        });
        lookAtDialog(item->GetName());
        game.Press(SDL_SCANCODE_ESCAPE);
        ASSERT_FALSE(game.Dialog()) << item->GetName();
    }

    // The sample game names no site for updates.
    game.Do([&] {
        SUpdateDlg dialog;
        dialog.m_UpdateSettings = GetUpdateSettings();
        dialog.SetParent(game.Screen());
        dialog.StartTransfer();
        dialog.DoModal(&Hub().GetGraphics().GetFrameDC());
    });
    EXPECT_EQ(game.DialogText(), "Requesting Patch Information");
    EXPECT_TRUE(
        game.AwaitInRealTime([this] { return game.DialogText().starts_with("Tolvaren 5 patch not available."); }));
    lookAtDialog("Update");
    game.Answer(kDialogOk);

    // The speed test's boxes, of the first start and of the system profile, show only while it runs.
    constexpr int kHalfway = 50;
    game.Do([&] {
        SProgress progress;
        progress.SetProgress(kHalfway);
        Look("dialog-Progress");
    });
    game.Open(SScreenId::Profile);
    game.Do([&] {
        SDXProgress progress(game.Screen()->GetContentWindow());
        progress.SetProgress(kHalfway);
        Look("dialog-SpeedTest");
    });

    game.Open(SScreenId::MainMenu);
    game.Do([] { CAboutDlg().DoModal(); });
    Look("dialog-About");
    game.Press(SDL_SCANCODE_ESCAPE);

    game.Press(SDL_SCANCODE_F8);
    game.Type("help");
    game.Press(SDL_SCANCODE_RETURN);
    Look("dialog-Console");
}

TEST_F(Tour, FromTheFirstStartToATrophyByMouseAndKeysAlone)
{
    ASSERT_TRUE(game.Start());
    for (const int button : std::initializer_list<int>{SCreatePlayerScreen::kDoneButton, kListMenuOk, kMenuButtonNext,
                                                       kMenuButtonNext, SMenuLocation1::kHunt})
        game.Click(button);
    ASSERT_TRUE(game.StepUntil([] { return Library().GetState() == SGameState::Running; })) << game.DialogText();
    game.Step(2);
    Look("road-1-start-map");
    game.Press(SDL_SCANCODE_RETURN);
    game.Wait(500);
    Look("road-2-hunt");
    ShootDeer();
    game.Wait(1000);
    EndHunt();
    EXPECT_EQ(game.ScreenNumber(), SScreenId::TrophyRoom);

    ASSERT_TRUE(game.Restart());
    game.Click(SMainMenuScreen::kTrophyRoom);
    EXPECT_EQ(game.ScreenNumber(), SScreenId::TrophyRoom);
    EXPECT_EQ(Hub().GetCurrentHunter()->GetTrophyCount(), 1);
    Look("road-3-trophy");
}

} // namespace
