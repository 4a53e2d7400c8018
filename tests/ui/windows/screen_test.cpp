/*
 * Draws a screen and clicks its controls through the window fixture, then reads the outcome from
 * pixels, reference counts and playing buffers. Background images and sounds are both entries of
 * the window, so loading, replacing and unloading them must balance the catalog's counts.
 */
#include "tests/support/window_fixture.h"

#include "audio/device/audio_device.h"
#include "audio/device/sound_buffer.h"
#include "sample/authoring/wave_writer.h"
#include "ui/controls/button_text_list.h"

using Screen = WindowTest;

TEST_F(Screen, DrawsItsBackgroundFromThePreparedSurfaceOrElseAFrame)
{
    SScreen screen;
    screen.CreateScreen(0, {0, 0, 6, 6}, 0);
    SetRoot(screen);
    DrawFrame();
    // The screen is 6 by 6, so column 6 stays untouched. Row 1 is solid and row 2 has two pixels
    // at either end, which makes the frame two pixels thick.
    EXPECT_EQ(Shown({0, 1, 7, 3}), "BBBBBB.|BB..BB.");

    SCatalogItem& item = AddCatalogImage("Art", "sky", "RR");
    screen.SetBackground(m_Catalog.Acquire<SResource>(SResourceKind::Image, "Art", "sky"));
    EXPECT_EQ(screen.GetRect(), (SRect{0, 0, 2, 1}));
    PackImages();
    DrawFrame();
    EXPECT_EQ(Shown({0, 0, 3, 1}), "RR.");

    SSurfaceDC prepared(MakeSurface("GYB"));
    SScreen::SetBackgroundDC(&prepared);
    DrawFrame();
    // The prepared surface is three pixels wide, but the screen took the image's width of two, so
    // the B is cut off.
    EXPECT_EQ(Shown({0, 0, 3, 1}), "GY.");
    SScreen::SetBackgroundDC(nullptr);

    screen.SetBackground(CloneResource(*MakeImage("B")));
    EXPECT_EQ(item.GetRefCount(), 0);
    EXPECT_EQ(screen.GetResourceCount(), 1);
}

TEST_F(Screen, ImagesInThePlacesOfTheSoundsAreNotPlayed)
{
    const std::string key = AddCatalogImage("Art", "sky", "RR").GetKey();
    for (int entry = 0; entry < 3; ++entry)
        m_Screen.AddResourceKey(key);
    m_Screen.LoadFromDirectory("", {});
    Click(m_Screen.CreateChild<SButton>({0, 0, 20, 20}, 1));
    EXPECT_EQ(m_Screen.TakeNotifications().size(), 3u);
    m_Screen.Unload();
    EXPECT_EQ(m_Catalog.FindItemByKey(key)->GetRefCount(), 0);
}

TEST_F(Screen, PlaysTheSoundsOfItsControls)
{
    SDXSound device;
    ASSERT_TRUE(device.Create({}, SDXSound::Cooperation::Normal, false));
    // The wave has to outlast the clicks, because a buffer that had finished would look like one
    // that was not started.
    WriteWave("long.wav", std::vector<float>(22050 * 30));
    SDXSoundBuffer click(&device, "long.wav", true);
    SDXSoundBuffer hover(&device, "long.wav", true);
    m_Screen.SetSounds(&click, &hover);
    const auto heard = [&] {
        const std::string sounds = std::string(hover.IsPlaying() ? "hover " : "") + (click.IsPlaying() ? "click" : "");
        click.Stop();
        hover.Stop();
        return sounds;
    };

    auto& button = m_Screen.CreateChild<SButton>({0, 0, 20, 20}, 1);
    Click(button);
    EXPECT_EQ(heard(), "hover click");
    Click(button, host_events::Button::Right);
    EXPECT_EQ(heard(), "");
    button.SetClickSound(false);
    Click(button);
    EXPECT_EQ(heard(), "");

    // Entering a new control starts the hover sound again, and this control, unlike the plain
    // button, also clicks for the right button.
    Click(m_Screen.CreateChild<SButtonTextList>({30, 0, 50, 20}, 2), host_events::Button::Right);
    EXPECT_EQ(heard(), "hover click");
}
