/*
 * Tests controls that show something and take no input of their own: an image that can be swapped,
 * wrapped text, an animation and tool tips. Each test draws into the frame and reads back letters
 * or counts pixels. Time passes only when the test clock is advanced, so the limits can be checked
 * to the millisecond.
 */
#include "tests/support/window_fixture.h"
#include "ui/controls/animation.h"
#include "ui/controls/button.h"
#include "ui/controls/multi_image.h"
#include "ui/controls/text_ctrl.h"
#include "ui/controls/tool_tip_ctrl.h"

using MultiImage = WindowTest;

TEST_F(MultiImage, SwapsImagesInTheAtlasAndSparesItsNeighbours)
{
    SCatalogItem& first = AddCatalogImage("Art", "first", "RmR");
    WriteSketchBmp("small.bmp", "mG");
    WriteSketchBmp("large.bmp", "BBBB");
    auto& images = m_Screen.CreateChild<SMultiImage>({}, 1);
    images.AddResourceKey(first.GetKey());
    for (const char* name : {"small.bmp", "large.bmp", "missing.bmp"})
        images.AddResourceName(name);
    // Sits right beside the widest image, which is 4 pixels wide, so an image drawn too far would
    // cover the Y.
    m_Screen.CreateChild<SButton>({4, 0, 5, 1}, 2).AddResource(MakeImage("Y"));
    m_Screen.LoadFromDirectory("", {});
    PackImages();

    // Index 4 does not exist and leaves the image before it showing, whereas index 3 names a file
    // that is missing and shows nothing. The m pixels are not drawn, so the black frame shows
    // through them.
    for (const auto& [index, shown] :
         {std::pair{0, "R.R.Y"}, {1, ".G..Y"}, {4, ".G..Y"}, {2, "BBBBY"}, {3, "....Y"}, {3, "....Y"}}) {
        images.SetImage(index);
        DrawFrame();
        EXPECT_EQ(Shown({0, 0, 5, 1}), shown) << index;
    }
    // Swapping the catalog image out has given back its reference.
    EXPECT_EQ(first.GetRefCount(), 0);
    // The missing file is complained of once, though it was chosen twice.
    EXPECT_EQ(m_Boxes.texts.size(), 1u);
}

using TextCtrl = WindowTest;

TEST_F(TextCtrl, AlignsByItsStyleAndScrollsByLines)
{
    const struct {
        uint32_t style;
        int firstLine;
        // Ten characters fit in 60 pixels, so the text breaks into "antlered", 48 wide, and "elk",
        // 18 wide. Centred, "elk" starts at (60 - 18) / 2 = 21. Right wins over centre and gives
        // 60 - 18 = 42, and (40 - 8) / 2 = 16 is the top. A first line past the end shows the text
        // from its start.
        SRect firstWord;
    } cases[] = {
        {0, 0, {0, 0, 48, 8}},
        {0, 1, {0, 0, 18, 8}},
        {0, 5, {0, 0, 48, 8}},
        {kTextCtrlCenter, 1, {21, 0, 39, 8}},
        {kTextCtrlCenter | kTextCtrlRight | kTextCtrlVCenter, 1, {42, 16, 60, 24}},
    };
    m_Screen.SetFont(m_pFont);
    auto& text = m_Screen.CreateChild<STextCtrl>({0, 0, 60, 40}, 1, 0, "antlered elk");
    for (const auto& c : cases) {
        text.SetStyle(c.style);
        text.SetFirstLine(c.firstLine);
        DrawFrame();
        const int ink = c.firstWord.Width() / kGlyphSize.width * 35;
        EXPECT_EQ(CountPixels('W', c.firstWord), ink) << "case " << &c - cases;
        // The same count over the full width shows that no other ink lies in that row.
        EXPECT_EQ(CountPixels('W', {0, c.firstWord.top, 60, c.firstWord.bottom}), ink);
    }
}

using Animation = WindowTest;

TEST_F(Animation, RunsFromItsLoadingOnceOrInALoop)
{
    // The animation that runs once goes first. It stays on the screen under the looping one, but
    // by then it draws nothing.
    for (const bool loop : {false, true}) {
        auto& animation = m_Screen.CreateChild<SAnimation>({}, 1);
        for (const char* colour : {"R", "G", "B"})
            animation.AddResourceKey(AddCatalogImage("Art", colour, colour).GetKey());
        animation.SetLoop(loop);
        animation.LoadFromDirectory("", {});
        std::string shown;
        // An image lasts 100 ms and gives way at 101. The frames fall at 100, 101, 202, 303 and
        // 5303 ms after loading, and at 303 the loop is back at R while the other has ended.
        for (const uint32_t wait : {100, 1, 101, 101, 5000}) {
            m_Clock.Advance(wait);
            DrawFrame();
            shown += ColourAt({});
        }
        EXPECT_EQ(shown, loop ? "RGBRG" : "RGB..");
    }
}

class ToolTips : public WindowTest {
protected:
    ToolTips()
    {
        m_Tips.CreateToolTip(&m_Screen);
        m_Tips.SetFont(m_pFont);
    }

    SWindow& AddTipped(SPoint corner)
    {
        SWindow& window = m_Screen.CreateChild<SWindow>(SRect::At(corner, {5, 5}), 1);
        m_Tips.AddTip(&window, "old");
        // Replaces the first text, and the box widths expected below fit only the four characters
        // of the new one.
        m_Tips.SetTip(&window, "tip!");
        return window;
    }

    // Draws once before the clock moves and once after, so the tips see where the mouse is before
    // the wait begins. Red is the colour given to the tips, so a red pixel means an open box.
    bool ShowsAfter(uint32_t milliseconds)
    {
        DrawFrame();
        m_Clock.Advance(milliseconds);
        DrawFrame();
        return CountPixels('R') > 0;
    }

    SToolTipCtrl m_Tips{0x0000FF};
};

TEST_F(ToolTips, WaitForTheMouseToRestOnOneWindow)
{
    SWindow& first = AddTipped({100, 100});
    SWindow& second = AddTipped({200, 100});
    MoveTo({101, 101});
    EXPECT_FALSE(ShowsAfter(500));
    // Moving to the other window starts the wait afresh: 500 ms there are not enough, and one more
    // is.
    MoveTo({201, 101});
    EXPECT_FALSE(ShowsAfter(500));
    EXPECT_TRUE(ShowsAfter(1));
    EXPECT_TRUE(m_Tips.RemoveTip(&second));
    EXPECT_FALSE(m_Tips.RemoveTip(&second));
    EXPECT_FALSE(ShowsAfter(501));

    const SWindow* gone = &first;
    m_Screen.RemoveChild(first);
    EXPECT_EQ(m_Tips.GetTip(gone), "");
}

TEST_F(ToolTips, LieAboveTheirWindowButOnTheSurface)
{
    const struct {
        // The box is 28 x 12, the text's 24 x 8 with 2 pixels on each side. Its usual top is 100 -
        // 12 - 2 = 86. At the edges it is pushed back into the frame, as with 640 - 28 = 612 on
        // the right.
        SPoint window, box;
    } cases[] = {{{100, 100}, {100, 86}}, {{100, 0}, {100, 0}}, {{630, 100}, {612, 86}}, {{-3, 100}, {0, 86}}};
    for (const auto& c : cases) {
        // The far corner of the window, which is inside the frame even for the window that starts
        // at x -3.
        MoveTo(AddTipped(c.window).GetRect().TopLeft() + SPoint{4, 4});
        ASSERT_TRUE(ShowsAfter(501));
        // Leaves out the outermost pixels. What remains has to be background or ink throughout,
        // with no gap.
        const SRect inside = SRect::At(c.box, {28, 12}).Inflated(-1, -1);
        EXPECT_EQ(CountPixels('R', inside) + CountPixels('W', inside), 26 * 10) << "case " << &c - cases;
    }
}
