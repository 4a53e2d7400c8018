/*
 * Checks how the platform layer deals with the window, the pointer, the desktop's sizes and the
 * clipboard. The window tests share the one window that Window::Open hands out, so a picture size
 * or a mode set by one test is still there for the next. Input is fed through host_events, and
 * takes effect when DispatchAll has run. The expected numbers rest on a desktop of 1024 x 768,
 * which the full-screen test asserts first.
 */
#include "platform/window/clipboard.h"
#include "platform/window/desktop.h"
#include "platform/window/pointer.h"
#include "platform/window/window.h"
#include "tests/support/host_events.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <gmock/gmock.h>

namespace platform {
namespace {

class WindowTest : public testing::Test {
protected:
    void SetUp() override { host_events::Reset(); }
    void TearDown() override { host_events::Reset(); }

    // The fixture borrows the window and does not close it.
    Window& window = *Window::Open();
};

TEST_F(WindowTest, HasACoreContextWithoutADisplayAndKeepsItAcrossModeChanges)
{
    ASSERT_TRUE(window.HasContext());
    EXPECT_FALSE(HasDisplay());
    const SDL_GLContext context = SDL_GL_GetCurrentContext();
    window.Show();
    window.SetPictureSize({800, 600});
    window.SetFullScreen(true);
    window.Swap();
    EXPECT_EQ(Window::Open(), &window);
    EXPECT_EQ(SDL_GL_GetCurrentContext(), context);

    // Fetched through SDL, which needs a current context, so that the test links no GL function
    // itself.
    const auto getInteger = reinterpret_cast<void (*)(GLenum, GLint*)>(SDL_GL_GetProcAddress("glGetIntegerv"));
    GLint major = 0, minor = 0, profile = 0;
    getInteger(GL_MAJOR_VERSION, &major);
    getInteger(GL_MINOR_VERSION, &minor);
    getInteger(GL_CONTEXT_PROFILE_MASK, &profile);
    // Version 3.3 gives 33, the least accepted, and 4.1 gives 41.
    EXPECT_GE(major * 10 + minor, 33);
    EXPECT_EQ(profile, GL_CONTEXT_CORE_PROFILE_BIT);
}

TEST_F(WindowTest, FullScreenKeepsThePicturesShapeAndMapsTheMouseBack)
{
    ASSERT_EQ(DesktopSize(), (Size{1024, 768}));
    window.Show();
    window.SetPictureSize({512, 256});
    window.SetFullScreen(true);
    EXPECT_EQ(window.DrawableSize(), DesktopSize());
    // 512 x 256 fits twice across 1024 and three times down 768. The smaller factor wins, so the
    // picture is 1024 x 512, and the 256 rows left over make bands of 128 above and below.
    EXPECT_EQ(window.PictureRect(), (Rect{0, 128, 1024, 640}));
    EXPECT_EQ(window.ScreenSize(), (Size{512, 256}));
    EXPECT_EQ(window.ToPicture({0, 128}), (Point{0, 0}));
    EXPECT_EQ(window.ToPicture({1023, 639}), (Point{511, 255}));
    // One row above the picture gives -1, rounded down and not toward zero, so the band is not
    // taken for the picture's first row.
    EXPECT_EQ(window.ToPicture({100, 127}), (Point{50, -1}));

    window.SetPictureSize({640, 480});
    for (const Point point : {Point{0, 0}, Point{333, 217}, Point{639, 479}}) {
        host_events::MoveTo(point);
        host_events::DispatchAll();
        EXPECT_EQ(CursorPosition(), point);
    }

    // Alt+Tab takes the focus away, and the window may not take it back from the background.
    host_events::SetFocus(false);
    host_events::DispatchAll();
    EXPECT_FALSE(window.BringToFront());
    host_events::SetFocus(true);
    host_events::DispatchAll();
    EXPECT_TRUE(window.BringToFront());

    window.SetFullScreen(false);
    EXPECT_EQ(window.PictureRect(), (Rect{0, 0, 640, 480}));
}

// A joystick moves the pointer into the picture, where the cursor shows, also on a host that does not let a
// program move the host's pointer, and so says nothing of its coming back.
TEST_F(WindowTest, TheProgramsOwnMoveBringsThePointerBackOverTheWindow)
{
    window.Show();
    window.SetPictureSize({640, 480});
    host_events::MoveTo({300, 479});
    host_events::LeaveWindow();
    host_events::DispatchAll();
    ASSERT_FALSE(IsCursorOverWindow());

    MoveCursor({-10, -20});
    // Drops whatever events the move has queued, so that the answer below cannot come from the
    // host.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    host_events::DispatchAll();
    EXPECT_TRUE(IsCursorOverWindow());
    EXPECT_EQ(CursorPosition(), (Point{290, 459}));
}

TEST_F(WindowTest, APictureTooLargeForTheDesktopIsShownSmaller)
{
    window.SetPictureSize({2048, 1024});
    EXPECT_EQ(window.DrawableSize(), (Size{1024, 512}));
    // The picture is shown at half its size, and a pixel stands for its centre: 512.5 * 2 = 1025
    // and 256.5 * 2 = 513.
    EXPECT_EQ(window.ToPicture({512, 256}), (Point{1025, 513}));
}

TEST_F(WindowTest, SwappingPacesTheLoop)
{
    constexpr int kSwaps = 6;
    SetPacing(true);
    const auto start = std::chrono::steady_clock::now();
    // One swap more than is counted, since the first may return without waiting.
    for (int i = 0; i <= kSwaps; ++i)
        window.Swap();
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
    SetPacing(false);
    // The 2 Hz allow for an inexact rate: at 60 Hz, six swaps must take 6 / 62 of a second, about
    // 97 ms.
    EXPECT_GE(taken.count(), kSwaps / (RefreshRate() + 2.0));
}

TEST(Desktop, AlwaysOffersTheStandardSizesOnce)
{
    EXPECT_THAT(HostSizes(), testing::ElementsAre(Size{640, 480}, Size{800, 600}, Size{1024, 768}));
}

TEST(Clipboard, ConvertsTheCodePageAtTheEdge)
{
    ASSERT_TRUE(SetClipboardText("caf\xE9"));
    char* native = SDL_GetClipboardText();
    EXPECT_STREQ(native, "caf\xC3\xA9");
    SDL_free(native);
    EXPECT_EQ(GetClipboardText(), "caf\xE9");
    SetClipboardText("");
    // Empty text reads back as no text at all.
    EXPECT_EQ(GetClipboardText(), std::nullopt);
}

} // namespace
} // namespace platform
