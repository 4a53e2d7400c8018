/*
 * Tests SCursor, which draws the current frame of a sprite at the pointer and puts back what it
 * covered before. The fixture is itself the cursor's input, so a test sets the pointer and the
 * held state in its members, calls Update and compares the target with a sketch. An m in a frame
 * lets the background through. Time moves only when a test advances the clock.
 */
#include "display/sprites/cursor.h"

#include "display/device/display_loss.h"
#include "platform/gpu/back_surface.h"
#include "platform/gpu/device.h"
#include "platform/gpu/diagnostics.h"
#include "platform/system/clock.h"
#include "tests/support/display_test.h"

class Cursor : public DisplayTest, public SCursorInput {
protected:
    Cursor()
    {
        WriteSketchBmp("hand.bmp", "Wm|WW");
        WriteSketchBmp("dot.bmp", "Y");
        SSprite sprite;
        sprite.AddFrame(std::make_unique<SFrame>("dot.bmp", SSize{1, 1}));
        sprite.AddFrame(std::make_unique<SFrame>("hand.bmp", SSize{2, 2}, SPoint{1, 0}));
        sprite.SetCurrentFrame(1);
        EXPECT_TRUE(sprite.CreateSurface(&m_Display));
        // The sprite ends with this constructor, so the cursor can't go on using its frames and
        // must hold its own.
        m_Cursor.CopyFrom(sprite);
    }

    SPoint GetPointerPosition() const override { return m_ptPointer; }
    bool HoldsPointer() const override { return m_bHeld; }
    bool IsPointerOver() const override { return m_bOver; }

    std::string UpdateAt(SPoint pointer, SDXSurface& target)
    {
        m_ptPointer = pointer;
        m_Cursor.Update(&target);
        return Sketch(target);
    }

    // Members are built in this order, so the clock and the input state exist before the cursor,
    // which comes last and is destroyed first.
    platform::TestClock m_Clock{0, 0};
    SPoint m_ptPointer;
    bool m_bHeld = false;
    bool m_bOver = true;
    SCursor m_Cursor{this, &m_Display};
};

TEST_F(Cursor, PutsBackWhatItCovered)
{
    const auto screen = MakeSurface("RGBR|GBRG");
    // The hot spot (1, 0) puts the frame's left column at x = 1, and the B at x = 2 shows through
    // the m.
    EXPECT_EQ(UpdateAt({2, 0}, *screen), "RWBR|GWWG");
    // The old background has to be put back before the new one is saved. Otherwise the cursor
    // would save its own white pixels and leave them behind later.
    EXPECT_EQ(UpdateAt({2, 0}, *screen), "RWBR|GWWG");
    EXPECT_EQ(UpdateAt({0, 0}, *screen), "RGBR|WBRG");
    EXPECT_EQ(UpdateAt({4, 1}, *screen), "RGBR|GBRW");
    EXPECT_EQ(UpdateAt({40, 1}, *screen), "RGBR|GBRG");
    m_bHeld = true;
    EXPECT_EQ(UpdateAt({2, 0}, *screen), "RGBR|GBRG");
}

TEST_F(Cursor, PutsNothingOldOverANewerPictureAfterLeavingTheWindow)
{
    const auto screen = MakeSurface("RRR|RRR");
    UpdateAt({1, 0}, *screen);
    EXPECT_EQ(UpdateAt({40, 0}, *screen), "RRR|RRR");
    // The background was already put back when the pointer left. If it were put back again now,
    // red pixels would appear on the blue picture.
    screen->Clear(0x0000FF);
    EXPECT_EQ(UpdateAt({2, 0}, *screen), "BWB|BWW");
}

TEST_F(Cursor, LeavesTheFrameOnTheGraphicsCardWhileItIsHidden)
{
    SDXSurface back;
    ASSERT_TRUE(back.CreateSurface(&m_Display, 8, 8, kCaps3DDevice));
    const auto device = platform::Device::Create(*back.GetRenderTarget());
    ASSERT_TRUE(device);
    device->Clear({.color = 0x0000FF});

    // Clears the counters after the setup, so that only the update below is counted.
    platform::ResetGpuCounters();
    m_bHeld = true;
    m_ptPointer = {4, 4};
    m_Cursor.SetSaveBackground(false);
    m_Cursor.Update(&back);
    EXPECT_EQ(platform::GetGpuCounters().readBacks, 0u);
}

TEST_F(Cursor, IsTheSameAfterARestartAndAfterALoss)
{
    // Every call draws on a new surface. Saving is off meanwhile, so that pixels saved from an
    // earlier surface are not put back on this one.
    const auto frame = [&] {
        EXPECT_TRUE(m_Cursor.SetSaveBackground(false));
        const std::string shown = UpdateAt({1, 0}, *MakeSurface("BBB|BBB"));
        m_Cursor.SetSaveBackground(true);
        return shown;
    };
    EXPECT_EQ(frame(), "WBB|WWB");
    m_Cursor.ReleaseSurfaces();
    // Without its surfaces the cursor draws nothing, until Build has made them again.
    EXPECT_EQ(frame(), "BBB|BBB");
    ASSERT_TRUE(m_Display.Create() && m_Cursor.Build(&m_Display));
    EXPECT_EQ(frame(), "WBB|WWB");
    SDisplayLoss(m_Display).LoseAllSurfaces();
    ASSERT_TRUE(m_Cursor.RestoreSurface(&m_Display));
    EXPECT_EQ(frame(), "WBB|WWB");
}

TEST_F(Cursor, StepsAfterMoreThanATenthOfASecond)
{
    const auto screen = MakeSurface(3, 2);
    std::string frames;
    for (int update = 0; update < 7; ++update) {
        m_Clock.Advance(50);
        UpdateAt({1, 0}, *screen);
        frames += std::to_string(m_Cursor.GetCurrentFrameIndex());
        if (update == 4) {
            EXPECT_EQ(Sketch(*screen), ".Y.|...");
        }
    }
    // Updates come at 50, 100, 150 ms and so on, and a step needs more than 100 ms. The first step
    // is therefore at 150, the next at 300, where frame 0 gives way to frame 1 again.
    EXPECT_EQ(frames, "1100011");
}
