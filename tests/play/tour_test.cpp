// Every screen and dialog on the sample data, each saved as a picture in build/tour/.
#include "app/dialogs/about_dialog.h"
#include "app/dialogs/transparant_dialog.h"
#include "app/graphics/graphics.h"
#include "core/resources/catalog.h"
#include "platform/files/path.h"
#include "platform/surface/png.h"
#include "platform/surface/surface.h"
#include "screens/equipment/equipment_menu.h"
#include "screens/equipment/inventory_screen.h"
#include "screens/hunter/create_player_screen.h"
#include "screens/menus/hunt_settings_screen.h"
#include "screens/menus/main_menu_screen.h"
#include "screens/trophies/trophy_room_screen.h"
#include "tests/play/hunting_test.h"
#include "tests/support/source_tree.h"
#include "ui/app/list_menu.h"
#include "ui/app/menu_buttons.h"

#include <set>

namespace {

constexpr uint32_t kAtlasGreen = 0x00FF00;
constexpr size_t kFewestColors = 50;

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

TEST_F(Tour, EveryDialog)
{
    StartProgram();
    game.Open(SScreenId::MainMenu);
    int shown = 0;
    for (const SCatalogItem* item : Hub().GetCatalog()->GetItemList()) {
        if (item->GetKind() != SResourceKind::Dialog)
            continue;
        game.Do([&] {
            STransparantDialog dialog(item->GetGroup(), item->GetName());
            dialog.SetParent(game.Screen());
            dialog.DoModal(&Hub().GetGraphics().GetFrameDC());
        });
        ASSERT_TRUE(game.Dialog()) << item->GetName();
        Look("dialog-" + item->GetName());
        game.Press(SDL_SCANCODE_ESCAPE);
        ASSERT_FALSE(game.Dialog()) << item->GetName();
        ++shown;
    }
    EXPECT_GT(shown, 0);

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
