/*
 * Works the tabbed settings screens through their own buttons. Changes gather while the player
 * moves between tabs; Ok on any of them stores the lot and Cancel drops it, which the tests
 * confirm in the configuration, after a restart or in the next hunt. Some tests first put unusual
 * values or display drivers in place, before the tab that reads them is opened.
 */
#include "app/graphics/graphics.h"
#include "display/device/draw_drivers.h"
#include "platform/surface/surface.h"
#include "screens/settings/mode_text.h"
#include "screens/settings/tabs/network_screen.h"
#include "screens/settings/tabs/preset_screen.h"
#include "screens/settings/tabs/sound_screen.h"
#include "screens/settings/tabs/video_screen.h"
#include "tests/screens/settings/settings_fixture.h"
#include "ui/controls/scroll_bar.h"
#include "ui/screen_bases/list_menu_windows.h"

namespace {

using enum SSettingsTab;
using testing::ElementsAre;
using testing::HasSubstr;
using Video = SVideoScreen;
using Network = SNetworkScreen;
using SettingsTabs = SettingsTest;

TEST(ModeText, ListsEachUsableSizeOnce)
{
    // The two colour depths of 800 x 600 merge into one entry, while the 512 x 384 and the 8-bit
    // mode are left out.
    EXPECT_THAT(ListResolutions({"800 x 600 x 16", "800 x 600 x 32", "512 x 384 x 16", "640 x 480 x 8"}),
                ElementsAre("800 x 600"));
    // With nothing usable the list still offers 640 x 480, so it is not empty.
    EXPECT_THAT(ListResolutions({"320 x 200 x 32", "rubbish"}), ElementsAre("640 x 480"));
}

TEST_F(SettingsTabs, EveryTabLeadsToEveryOtherAfterItsDeadTime)
{
    game.Open(SScreenId::Presets);
    // Clicked without a wait, so it falls into the dead time and must do nothing.
    game.Click(Strip().cancel);
    ASSERT_EQ(game.ScreenNumber(), SScreenId::Presets);

    for (const SSettingsTab from : {Preset, Graphics, Sound, Control, Misc}) {
        OpenTab(from);
        game.SavePng("settings_" + std::string(Strip().name));
        for (const SSettingsTab to : {Preset, Graphics, Sound, Control, Misc}) {
            // Each pair starts from its own tab again, because the click before has led away. A
            // tab's own button is tried as well and must stay where it is.
            OpenTab(from);
            game.Click(Strip().GetTabId(to));
            EXPECT_EQ(game.ScreenNumber(), GetTabStrip(to).screen);
        }
    }
}

TEST_F(SettingsTabs, APresetReachesTheSettingsFileAndTheMenuStillDraws)
{
    constexpr SPoint kOnTheColumn{5, 5};
    game.Open(SScreenId::MainMenu);
    // Taken before the settings change, to compare with the menu drawn after Ok.
    const auto column = game.Picture().ColorAt(kOnTheColumn);

    OpenTab(Preset);
    EXPECT_TRUE(IsChecked(SPresetScreen::kHigh));
    Click(SPresetScreen::kLow);
    ASSERT_EQ(game.ScreenNumber(), SScreenId::Video);
    EXPECT_EQ(Choice(Video::kViewDistance), "Very Near");
    // The Video tab already shows the preset, but the configuration keeps its old 20 until Ok.
    EXPECT_EQ(Config().graphics.gfx_landpop, 20);
    GoTo(Preset);
    EXPECT_TRUE(IsChecked(SPresetScreen::kLow));
    Ok();

    EXPECT_EQ(game.ScreenNumber(), SScreenId::MainMenu);
    EXPECT_EQ(game.Picture().ColorAt(kOnTheColumn), column);
    game.SavePng("settings_menu_after_restart");
    // The values below have to come from the settings file, since the restart drops what was in
    // memory.
    ASSERT_TRUE(game.Restart());
    EXPECT_EQ(Config().cfg_sysprofile, 0);
    EXPECT_EQ(Config().graphics.gfx_landpop, 10);
    EXPECT_EQ(Config().graphics.gfx_shadowtolvaren, 0);
}

TEST_F(SettingsTabs, ThePlayersOwnChoicesOutlastAPreset)
{
    OpenTab(Preset);
    Click(SPresetScreen::kLow);
    Ok();
    OpenTab(Misc);
    // Switched on after the preset has turned it off. Ok on the Sound tab afterwards must not
    // apply the preset a second time.
    Click(Network::kAnimalShadows);
    Ok();
    OpenTab(Sound);
    Ok();
    EXPECT_EQ(Config().graphics.gfx_shadowtolvaren, 1);

    OpenTab(Preset);
    Click(SPresetScreen::kVeryHigh);
    // One choice is changed on top of the preset. The view distance of 25 comes from the preset,
    // the tree setting of 0 from this click.
    Click(Video::kTreeLod);
    Ok();
    EXPECT_EQ(Config().cfg_sysprofile, 0);
    EXPECT_EQ(Config().graphics.gfx_landpop, 25);
    EXPECT_EQ(Config().graphics.gfx_treelod, 0);
    // The switches are a copy of the configuration and show the new tree setting only once it is
    // taken over.
    Hub().CacheAppSwitches();
    EXPECT_EQ(Hub().GetSwitches().billboard, 1);
}

TEST_F(SettingsTabs, ChangesWaitOnTheirTabsUntilOkOrCancel)
{
    // Neither 22 nor 60 is a value the tab stores itself. Both are shown as "Far", and Ok replaces
    // them with 20 and 50.
    Config().graphics.gfx_landpop = 22;
    Config().graphics.gfx_treelod = 60;
    // The cancelled round comes first. The second round starts from "Software" again, which shows
    // that nothing of the first was kept.
    for (const bool accept : {false, true}) {
        OpenTab(Sound);
        EXPECT_EQ(Choice(SSoundScreen::kSoundType), "Software");
        Click(SSoundScreen::kSoundType);
        Click(SSoundScreen::kEnableMusic);
        GoTo(Graphics);
        EXPECT_EQ(Choice(Video::kViewDistance) + Choice(Video::kTreeLod), "FarFar");
        Click(Video::kFastScopes);
        GoTo(Sound);
        // The change is still there on returning to the tab, although nothing has been stored yet.
        EXPECT_EQ(Choice(SSoundScreen::kSoundType), "Hardware");
        GoTo(Misc);
        accept ? Ok() : Cancel();

        EXPECT_EQ(Config().sound.snd_3dsoftware, !accept);
        EXPECT_EQ(Config().sound.snd_music, !accept);
        EXPECT_EQ(Config().graphics.gfx_fastscopes, accept);
    }
    EXPECT_EQ(Config().graphics.gfx_landpop, 20);
    EXPECT_EQ(Config().graphics.gfx_treepop, 20);
    EXPECT_EQ(Config().graphics.gfx_treelod, 50);
}

TEST_F(SettingsTabs, TheNextHuntUsesAnotherResolution)
{
    OpenTab(Graphics);
    // Each click moves to the next entry, so this ends because the list offers 800 x 600.
    while (Choice(Video::kResolution) != "800 x 600")
        Click(Video::kResolution);
    Click(Video::kDisplay);
    EXPECT_EQ(Choice(Video::kResolution), "800 x 600");
    Ok();
    EXPECT_TRUE(Hub().GetGraphics().IsFullScreen());
    // The menus keep their own size in full screen. The chosen resolution takes effect when the
    // hunt opens.
    EXPECT_EQ(Hub().GetGraphics().GetSize(), kScreenSize);

    game.Open(SScreenId::Hunt);
    EXPECT_EQ(game.Picture().GetSize(), (SSize{800, 600}));
}

TEST_F(SettingsTabs, TheModeListsFollowTheDriverEitherWayRound)
{
    // Three copies of a real driver, of which the first stays as it is. The other two get a name,
    // an id and one mode each, 700 x 500 and 1400 x 500, and cannot render in a window.
    std::vector<platform::DisplayDriver> drivers(3, platform::EnumerateDisplayDrivers().front());
    for (int index = 1; index < 3; ++index) {
        drivers[index].name = "card" + std::to_string(index);
        drivers[index].description = "Card " + std::to_string(index);
        drivers[index].guid = platform::Guid{.data1 = static_cast<uint32_t>(index)};
        drivers[index].devices.front().capabilities.hardwareRasterization = true;
        drivers[index].modes = {{700 * index, 500, 16}};
        drivers[index].canRenderWindowed = false;
    }
    // Has to come before the tab opens, so that its lists are filled from these drivers.
    SDXDrawDrivers::Instance().Enumerate(drivers);

    OpenTab(Graphics);
    // The right button steps backwards, from the first driver round to the last.
    game.ClickAt(game.Control(Video::kHardware)->GetRect().Center(), host_events::Button::Right);
    EXPECT_EQ(Choice(Video::kHardware), "Card 2");
    EXPECT_EQ(Choice(Video::kResolution), "1400 x 500");
    // The lists shrink to what the driver can do: no window, and one colour depth.
    EXPECT_THAT(game.Control<SButtonTextList>(Video::kDisplay)->GetStrings(), ElementsAre("Full Screen"));
    EXPECT_THAT(game.Control<SButtonTextList>(Video::kColourDepth)->GetStrings(), ElementsAre("16"));
    Ok();
    // The driver is stored by its id, whose first part is 2 here.
    EXPECT_EQ(Config().graphics.gfx_driver_guid[0], 2);
    EXPECT_EQ(Config().graphics.m_iDefaultDriver, 0);

    OpenTab(Graphics);
    EXPECT_EQ(Choice(Video::kHardware), "Card 2");
    // The left button steps forwards, so the last driver leads round to the first, with its own
    // modes.
    Click(Video::kHardware);
    EXPECT_EQ(Choice(Video::kResolution), "640 x 480");
    Ok();
    EXPECT_EQ(Config().graphics.m_iDefaultDriver, 1);
}

TEST_F(SettingsTabs, TheMiscTabAppliesEachOfItsSettings)
{
    // A cursor name that fits none of the hands; the tab shows the first hand for it.
    Config().graphics.gfx_cursor = "Pointer7";
    Config().graphics.gfx_shadowquality = 9;
    OpenTab(Misc);
    EXPECT_TRUE(IsChecked(Network::kFirstHand));
    EXPECT_THAT(Text(Network::kCpuSpeed), HasSubstr(" Mhz, Manufacturer: \""));

    // The click puts the focus on the address field, so that the typed text lands there.
    Click(Network::kFavouriteAddress);
    game.Type("10.0.0.7");
    for (const int id : {Network::kLastHand, Network::kShadowQuality, Network::kNetSpeed, Network::kCpuMode,
                         Network::kSnapshotMaleDeer})
        Click(id);
    // The sliders are moved by their arrows, found by position, since a click on the control's
    // centre would not hit them.
    for (const int id : {Network::kTimeScale, Network::kBots})
        game.ClickAt(game.Control<SScrollBar>(id)->GetPartRect(SScrollBar::Part::IncreaseArrow).Center());
    EXPECT_EQ(Text(Network::kTimeScaleText), "1 Real Minute = 7 game minute(s)");
    EXPECT_EQ(Text(Network::kBotsText), "5");
    game.SavePng("settings_Misc_changed");
    Ok();

    // Read back by name as text, which also checks that each setting can be reached under its
    // name.
    const std::pair<const char*, const char*> expected[] = {{"srv_favoriteip", "10.0.0.7"}, {"gfx_cursor", "HuntHand2"},
                                                            {"gfx_shadowquality", "0"},     {"sys_connection", "1"},
                                                            {"sys_enhancedcpu", "1"},       {"sys_autosnapdeer", "2"},
                                                            {"sys_timescale", "7"},         {"sys_numberbots", "5"}};
    for (const auto& [name, wanted] : expected) {
        SString value;
        Config().GetSetting(name, value);
        EXPECT_EQ(value.View(), wanted) << name;
    }
}

TEST_F(SettingsTabs, TheSettingsMenuLeadsToTheTabs)
{
    // The rows are a fixed step apart in their ids, so three steps from the first give the fourth.
    const std::pair<int, SScreenId> cases[] = {{kListMenuFirstRow, SScreenId::Presets},
                                               {kListMenuFirstRow + 3 * kListMenuIdStep, SScreenId::Network},
                                               {kListMenuOk, SScreenId::MainMenu}};
    for (const auto& [id, screen] : cases) {
        // Opened anew for each case, because the click before has left the menu.
        game.Open(SScreenId::Settings);
        game.SavePng("settings_list_menu");
        game.Click(id);
        EXPECT_EQ(game.ScreenNumber(), screen);
    }
}

} // namespace
