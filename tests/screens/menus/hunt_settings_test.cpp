/*
 * Checks the screen where a hunt is set up and the single menus for season, weather, time, vehicle
 * and location. The tests open a page, pick a row and then read the result from the hunter, the
 * configuration, the library's properties or the area model on show. Clicking a row is a preview,
 * which Cancel must undo, while ChooseRow also accepts it. Which pages are offered and which
 * screen follows depend on the game type and on whether the hunter plays as a deer.
 */
#include "input/input_object.h"
#include "screens/menus/hunt_settings_screen.h"
#include "screens/menus/location_menu.h"
#include "tests/screens/menus/menu_test.h"

namespace {

using Settings = SMenuLocation1;
using Ids = std::vector<int>;

constexpr int kCancel = kListMenuButton3;
// These are skin numbers of the model's "Terrain" group, as Look() returns them, and not rows of
// the season page.
constexpr int kAutumn = 0;
constexpr int kWinter = 1;

class HuntSettings : public MenuTest {
protected:
    HuntSettings() : MenuTest(GameLibrary::Recording) {}

    void StartAt(SScreenId screen)
    {
        StartAtMainMenu();
        game.Open(screen);
    }
    // Beside the sample's three, and after them. They have no models of their own.
    void AddAreas(int count)
    {
        // The new areas are copies of one file under other names. Their model is then default.qfm,
        // which is written here as well.
        for (int i = 0; i < count; ++i)
            game.folder.Write(FormatText("Maps/Z%d.zon", i), game.folder.Read("Maps/Maple_Hollow.zon"));
        game.folder.Write("Maps/default.qfm", game.folder.Read("Maps/Maple_Hollow.qfm"));
    }
    const SActor& Area() const { return *game.Screen<SAreaViewScreen>()->GetAreaModel(); }
    // Having the right name is not enough: the model must also have been loaded.
    bool Shows(std::string_view file) const { return EndsWithNoCase(Area().m_sModelName, file) && Area().GetModel(); }
    int Look() const { return Area().GetModel()->GetGroupSkin(Area().GetModel()->FindGroup("Terrain")); }
    Ids OfferedPages() const
    {
        Ids ids;
        // The page buttons' ids lie ten apart. A button that is hidden or disabled counts as not
        // offered.
        for (int id = Settings::kChooseLocation; id <= Settings::kChooseVehicle; id += 10)
            if (IsShown(id) && game.Control(id)->IsEnabled())
                ids.push_back(id);
        return ids;
    }
};

TEST_F(HuntSettings, ThePagesSetTheHuntUp)
{
    StartAt(SScreenId::HuntSettings);
    game.SavePng("hunt-settings");
    game.Click(Settings::kChooseWeather);
    EXPECT_FALSE(IsShown(Settings::kDangerousAnimals));
    ChooseRow(2);
    // Weather 2 was accepted just before, yet the page opens on row 0. Leaving it with Cancel must
    // keep the 2, which is checked further down.
    game.Click(Settings::kChooseWeather);
    EXPECT_EQ(SelectedEntry(), 0) << "it always opens on Clear";
    game.Click(kCancel);
    game.Click(Settings::kChooseVehicle);
    ChooseRow(3);
    game.Click(Settings::kTimeOfDay);
    EXPECT_EQ(RowText(3), "Afternoon");
    // Row 3, "Afternoon", is what gives the start time 14:0 below.
    ChooseRow(3);
    game.Click(Settings::kChooseLocation);
    game.SavePng("hunt-settings-location");
    // The button was hidden on the weather page and can be used on this one. One click turns the
    // setting off, and the row chosen afterwards sets the area.
    game.Click(Settings::kDangerousAnimals);
    ChooseRow(2);

    EXPECT_EQ(Hunter().GetWeather(), 2);
    EXPECT_EQ(Hunter().GetVehicle(), 3);
    EXPECT_EQ(game.library.Property("HuntStartTime"), "14:0");
    EXPECT_EQ(Hunter().GetMapFile(), "Spruce_Ridge.zon");
    EXPECT_EQ(Hub().GetConfig().server.srv_dangerousanimals, 0);
    game.Click(Settings::kHunt);
    EXPECT_EQ(game.ScreenNumber(), SScreenId::Hunt);
}

TEST_F(HuntSettings, APreviewLastsOnlyIfItIsAccepted)
{
    StartAt(SScreenId::HuntSettings);
    const std::string description = TextOf(Settings::kDescription);
    game.Click(Settings::kChooseLocation);
    // A click on the row changes the model and the description at once, before anything is
    // accepted.
    ClickRow(1);
    EXPECT_TRUE(Shows("Maple_Hollow.qfm"));
    EXPECT_NE(TextOf(Settings::kDescription), description);
    game.Click(kCancel);
    EXPECT_TRUE(Shows("Heron_Lake.qfm"));
    EXPECT_EQ(TextOf(Settings::kDescription), description);

    // Cancel has to come first, while the hunt is still in autumn: it brings the autumn look back,
    // and Ok then keeps winter. Row 2 of the page gives look 1.
    for (const auto& [button, look] : {std::pair<int, int>{kCancel, kAutumn}, {kListMenuOk, kWinter}}) {
        game.Click(Settings::kChooseSeason);
        ClickRow(2);
        EXPECT_EQ(Look(), kWinter);
        game.Click(button);
        EXPECT_EQ(Look(), look);
    }
}

TEST_F(HuntSettings, OffersOnlyWhatIsThePlayersToChoose)
{
    // A guest may set one page as a hunter and none as a deer, while a host or a daily hunt offers
    // the area and more. Back leads to the equipment for a hunter, but past it for a deer.
    const struct {
        SGameType type;
        bool deer;
        Ids pages;
        SScreenId back;
    } cases[] = {
        {SGameType::Season, false, {6030, 6040}, SScreenId::Equipment},
        {SGameType::OnlineGuest, false, {6040}, SScreenId::Equipment},
        {SGameType::OnlineGuest, true, {}, SScreenId::LanGames},
        {SGameType::OnlineHost, true, {6000, 6010, 6020, 6030}, SScreenId::MultiHost},
        {SGameType::Daily, true, {6000, 6010, 6020, 6030}, SScreenId::MultiMain},
        {SGameType::Daily, false, {6000, 6010, 6020, 6030, 6040}, SScreenId::Equipment},
    };
    StartAtMainMenu();
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        // One program runs through all the cases, so both the type and the deer flag are set each
        // time.
        Hub().SetGameType(c.type);
        Hunter().m_bPlaysAsDeer = c.deer;
        game.Open(SScreenId::HuntSettings);
        EXPECT_EQ(OfferedPages(), c.pages);
        game.Click(Settings::kBack);
        EXPECT_EQ(game.ScreenNumber(), c.back);
    }
}

TEST_F(HuntSettings, ASeasonWithoutAnAreaAsksForOne)
{
    StartAtMainMenu();
    game.Click(SMainMenuScreen::kTypeOfHunt);
    ChooseRow(2);
    game.Click(SMainMenuScreen::kNext);
    // Cancelling the choice of an area gives the season up and returns to the main menu, so the
    // next click has to ask again.
    game.Click(kCancel);
    EXPECT_EQ(game.ScreenNumber(), SScreenId::MainMenu);

    game.Click(SMainMenuScreen::kNext);
    ChooseRow(1);
    EXPECT_EQ(game.ScreenNumber(), SScreenId::BagLimits) << "where the calendar sends a new season";
    EXPECT_EQ(Hunter().m_Season.m_strMapFile, "Maple_Hollow.zon");
    game.Open(SScreenId::HuntSettings);
    EXPECT_EQ(game.Screen<Settings>()->GetPage(), Settings::Page::Main);
}

TEST_F(HuntSettings, TheLastRowIsAnAreaHoweverManyThereAre)
{
    // The first number is how many areas there are, the second the index of the area in the last
    // of seven rows. The list opens on area 6, scrolled by 0, 1 and 2, so row 6 holds area 6, 7
    // and 8.
    for (const auto& [count, inLastRow] : {std::pair{7, 6}, {8, 7}, {10, 8}}) {
        SCOPED_TRACE(count);
        // The sample has three areas already. Each round writes the same names again and some
        // more, before the program is started.
        AddAreas(count - 3);
        StartAtMainMenu();
        MainMenu().SetCurrentMap(6);
        game.Open(SScreenId::HuntSettings);
        EXPECT_TRUE(Shows("default.qfm"));
        game.Click(Settings::kChooseLocation);
        EXPECT_EQ(IsShown(kListMenuScrollDown), count > 7);
        ChooseRow(6);
        EXPECT_EQ(MainMenu().GetCurrentMapIndex(), inLastRow);

        game.Click(Settings::kChooseLocation);
        // Two notches up must bring the first area back to the top row, whichever area was chosen
        // last.
        TurnWheel(1);
        TurnWheel(1);
        EXPECT_EQ(RowText(0), "Heron Lake, MN");
        game.Stop();
    }
}

TEST_F(HuntSettings, TheModelStopsTurningWhileItIsDraggedAndADoubleClickOnItResetsIt)
{
    StartAt(SScreenId::HuntSettings);
    const SPoint middle = game.Screen<Settings>()->GetViewSettings().viewRect.Center();
    host_events::MoveTo(middle);
    host_events::ButtonDown();
    game.Step();
    // Noted while the button is down, so that any turning during the three steps of the drag would
    // show.
    const float roll = Area().m_vOrientation.z;
    host_events::MoveTo(middle + SPoint{150, 0});
    game.Step(3);
    EXPECT_EQ(Area().m_vOrientation.z, roll);
    EXPECT_EQ(Area().m_vOrientation.y, 135.0f);
    host_events::ButtonUp();
    game.Step(3);
    EXPECT_GT(Area().m_vOrientation.z, roll);
    // The drag must turn the model alone and not set the screen's own slide going.
    EXPECT_FALSE(game.Screen()->GetSlide().IsBusy());

    // This point lies outside the model's view, so the angle stays at 135 as the drag left it. The
    // double click inside the view then sets it to 169.3.
    host_events::DoubleClick({400, 470});
    game.Settle();
    EXPECT_EQ(Area().m_vOrientation.y, 135.0f);
    host_events::DoubleClick(middle);
    game.Settle();
    EXPECT_FLOAT_EQ(Area().m_vOrientation.y, 169.3f);
}

TEST_F(HuntSettings, EachSingleMenuOpensOnItsValueAndReturnsHere)
{
    const struct {
        SScreenId screen;
        const char* picture;
        int (SHunterInfo::*get)() const;
    } cases[] = {
        {SScreenId::Season, "season-menu", &SHunterInfo::GetSeason},
        {SScreenId::Weather, "weather-menu", &SHunterInfo::GetWeather},
        {SScreenId::Time, "time-menu", &SHunterInfo::GetTimeOfDay},
        {SScreenId::Vehicle, "vehicle-menu", &SHunterInfo::GetVehicle},
    };
    StartAtMainMenu();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        game.Open(c.screen);
        // Row 3 is accepted and the menu opened again, so the selection must come from the stored
        // value. The weather menu differs here from the weather page of the hunt settings, which
        // opens on its first row.
        ChooseRow(3);
        game.Open(c.screen);
        EXPECT_EQ(SelectedEntry(), 3);
        game.SavePng(c.picture);
        // The last selection is cancelled, so the hunter must keep 3.
        ClickRow(0);
        game.Click(kCancel);
        EXPECT_EQ((Hunter().*c.get)(), 3);
        EXPECT_EQ(game.ScreenNumber(), SScreenId::HuntSettings);
    }
}

TEST_F(HuntSettings, TheLocationMenuOpensOnTheFirstAreaAndLeadsOnByTheKindOfHunt)
{
    StartAt(SScreenId::Location);
    ChooseRow(2);
    EXPECT_EQ(game.ScreenNumber(), SScreenId::HuntSettings);
    EXPECT_EQ(Hunter().GetMapFile(), "Spruce_Ridge.zon");

    Hub().SetGameType(SGameType::Season);
    game.Open(SScreenId::Location);
    // Spruce Ridge was chosen a moment ago for the other kind of hunt, but the menu opens on the
    // first area again.
    EXPECT_TRUE(Shows("Heron_Lake.qfm"));
    game.SavePng("location-menu");
    game.Click(kCancel);
    EXPECT_EQ(game.ScreenNumber(), SScreenId::MainMenu);
    game.Open(SScreenId::Location);
    ChooseRow(1);
    EXPECT_EQ(game.ScreenNumber(), SScreenId::BagLimits) << "where the calendar sends a new season";
    // In a season the area is stored with the season.
    EXPECT_EQ(Hunter().m_Season.m_strMapFile, "Maple_Hollow.zon");
}

TEST_F(HuntSettings, ALightGunIsCalibratedBeforeTheHunt)
{
    StartAt(SScreenId::HuntSettings);
    SInputObjSettings& input = Hub().GetInput().GetSettings();
    // All three settings are switched on together, and the hunt button then leads to the
    // calibration screen in place of the hunt.
    Hub().GetConfig().system.sys_fullscreen = input.inp_lightgun = input.inp_calibratelightgun = 1;
    game.Click(Settings::kHunt);
    EXPECT_EQ(game.ScreenNumber(), SScreenId::GunCalibrate);
}

} // namespace
