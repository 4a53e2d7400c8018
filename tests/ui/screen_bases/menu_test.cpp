/*
 * Lays out, clicks and slides the list menu and the menu buttons, and checks the exact positions
 * that result. The fixture builds bare controls with the ids that the layout functions look for,
 * and the slide moves these same windows. Lay fills and arranges the menu, Start begins a slide,
 * and Step advances the clock and returns true when the slide is over. Positions carry over
 * between steps, so a slide starts from where the last call left the windows.
 */
#include "tests/support/screen_fixture.h"
#include "ui/controls/button.h"
#include "ui/controls/list_ctrl.h"
#include "ui/screen_bases/button_slide.h"
#include "ui/screen_bases/list_menu_windows.h"
#include "ui/screen_bases/menu_buttons.h"
#include "ui/screen_bases/screen_fonts.h"

namespace {

class Menu : public HostedWindowTest {
protected:
    Menu()
    {
        AddCatalogFont("Font", "font01", 'G');
        AddCatalogFont("Font", "font02", 'B');
        AddCatalogFont("Font", "font03", 'Y');
        for (int id = kListMenuTitle; id <= kListMenuOk; id += kListMenuIdStep)
            m_Screen.CreateChild<SButton>({}, id, kButtonToggle);
        for (const int id : {10, 20, 300, 310, 510, 520, 530, 8080})
            m_Screen.CreateChild<SWindow>({150, 0, 160, 20}, id);
        m_Screen.CreateChild<SListCtrl>({}, kListMenuList);
        slide.SetWindow(&m_Screen);
    }

    // Fills the rows first, because the layout needs the result of FillListMenu. With shift the
    // menu is laid out 355 pixels lower, its title at 480 instead of 125, ready to slide in.
    void Lay(int count, int selected, std::string_view firstButton = "", bool shift = false)
    {
        std::vector<std::string> entries;
        for (int i = 0; i < count; ++i)
            entries.push_back(std::to_string(i));
        LayoutListMenu(m_Screen, shift, "Title", "", FillListMenu(m_Screen, entries, selected), firstButton, "",
                       "Cancel");
    }
    SWindow& Control(int id) { return *m_Screen.FindChildById(id); }
    int TopOf(int id) { return Control(id).GetRect().top; }

    // The visible rows' captions; the checked one in brackets.
    std::string Rows()
    {
        std::string rows;
        for (int id = kListMenuFirstRow; id <= kListMenuLastRow; id += kListMenuIdStep)
            if (const auto* row = m_Screen.FindChild<SButton>(id); row->IsVisible())
                rows += row->GetCheck() ? "[" + row->GetCaption() + "]" : row->GetCaption();
        return rows;
    }

    // Mode and phase have to be set before Start, which is also told whether the slide goes in.
    void Start(SSlideMode mode, SSlidePhase phase)
    {
        slide.SetMode(mode);
        slide.SetPhase(phase);
        slide.Start(phase == SSlidePhase::In);
    }
    bool Step(uint32_t milliseconds = 0)
    {
        m_Clock.Advance(milliseconds);
        return slide.Update();
    }

    SButtonSlide slide;
};

TEST_F(Menu, TheListMenuClosesUpUnderItsLastRow)
{
    // Rows are 18 high and begin at 189, so five entries end at 189 + 5 * 18 = 279. The second
    // button follows 6 lower at 285, or another 18 lower when the first button is shown. More than
    // seven entries do not lengthen the menu; they bring out the scroll buttons.
    const struct {
        int entries;
        const char* firstButton;
        int belowRows, secondButton, ok, bottom;
        const char* rows;
    } cases[] = {
        {7, "New", 315, 339, 357, 375, "0[1]23456"},
        {5, "", 279, 285, 303, 321, "0[1]234"},
        {0, "", 189, 195, 213, 231, ""},
        {9, "", 315, 321, 339, 357, "0[1]23456"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entries);
        Lay(c.entries, 1, c.firstButton);
        EXPECT_EQ(Rows(), c.rows);
        EXPECT_EQ(TopOf(kListMenuBelowRows), c.belowRows);
        EXPECT_EQ(Control(kListMenuButton1).IsVisible(), *c.firstButton != 0);
        EXPECT_EQ(TopOf(kListMenuButton2), c.secondButton);
        EXPECT_EQ(Control(kListMenuButton3).GetRect(), (SRect{25, c.ok, 86, c.ok + 18}));
        EXPECT_EQ(Control(kListMenuOk).GetRect(), (SRect{86, c.ok, 147, c.ok + 18}));
        EXPECT_EQ(GetListMenuHeight(m_Screen), c.bottom + 4 - 161);
        EXPECT_EQ(Control(kListMenuScrollDown).IsVisible(), c.entries > 7);
    }
    EXPECT_EQ(Control(kListMenuScrollDown).GetRect(), (SRect{150, 295, 160, 315}));
    EXPECT_EQ(Control(8080).GetRect(), (SRect{30, 388, 115, 443}));

    DrawFrame();
    EXPECT_GT(CountPixels('Y', Control(kListMenuTitle).GetRect()), 0);
    // 1020 is the first visible row and unchecked, 1030 the second and checked, so the two must
    // show different fonts.
    EXPECT_GT(CountPixels('G', Control(1020).GetRect()), 0);
    EXPECT_GT(CountPixels('Y', Control(1030).GetRect()), 0);
}

TEST_F(Menu, ClicksSelectAndScrollWithinTheList)
{
    Lay(9, 0);
    // Nine entries in seven rows leave two steps to scroll, so the third step down changes
    // nothing. The check belongs to the entry and not to the row: 1030 is the second row, which
    // shows entry 3 after two steps, and entry 3 keeps its check when the list scrolls back.
    const struct {
        int id;
        const char* rows;
    } clicks[] = {
        {kListMenuScrollUp, "[0]123456"}, {kListMenuScrollDown, "1234567"}, {kListMenuScrollDown, "2345678"},
        {kListMenuScrollDown, "2345678"}, {kListMenuLastRow, "234567[8]"},  {1030, "2[3]45678"},
        {kListMenuScrollUp, "12[3]4567"},
    };
    for (const auto& click : clicks) {
        EXPECT_TRUE(HandleListMenuClick(m_Screen, click.id));
        EXPECT_EQ(Rows(), click.rows);
    }
    // False tells the caller that the click was not for the list, so it has to deal with the
    // button itself.
    EXPECT_FALSE(HandleListMenuClick(m_Screen, kListMenuOk));
    // Filling the menu again also resets the scroll position, which was still one entry down.
    Lay(3, 2);
    EXPECT_EQ(Rows(), "01[2]");
}

TEST_F(Menu, SharedFontsAreLoadedOnceAndAMissingOneIsAskedForAgain)
{
    SWindow other;
    EXPECT_EQ(LoadListMenuFonts(m_Screen), LoadListMenuFonts(other));
    EXPECT_EQ(m_Host.fonts.size(), 3u);
    // A failed load must not be remembered, or the font added on the next line would never be
    // found.
    EXPECT_EQ(LoadGlobalFonts(other), nullptr);
    AddCatalogFont("Font", "GlobalFont1", 'R');
    EXPECT_NE(LoadGlobalFonts(other), nullptr);
    EXPECT_NE(other.GetAuxiliaryFont(0), nullptr);

    // The texts go to 1000, 1010 and 1020 in turn. An empty one hides its button.
    SetMenuButtonTexts(m_Screen, {"Hunter", "", "Type"});
    EXPECT_EQ(Control(1020).GetCaption(), "Type");
    EXPECT_EQ(Control(1020).GetStateFont(SCaptionState::Hover), other.GetStateFont(SCaptionState::Hover));
    EXPECT_FALSE(Control(1010).IsVisible());
}

TEST_F(Menu, TheListMenuSlidesAsOneAtAnyFrameRate)
{
    for (const uint32_t frameTime : {7u, 100u, 1000u}) {
        Lay(4, 0, "", true);
        ASSERT_EQ(TopOf(kListMenuTitle), 480);
        for (const SSlidePhase phase : {SSlidePhase::In, SSlidePhase::Out}) {
            Start(SSlideMode::ListMenu, phase);
            uint32_t taken = 0;
            // Counts only the steps that did not finish. At 7 milliseconds a frame, 43 steps make
            // 301 and the 44th reports the end, hence the allowed overshoot of less than one
            // frame. The cap of 5000 stops a slide that never ends.
            while (!Step(frameTime) && taken < 5000)
                taken += frameTime;
            EXPECT_TRUE(taken >= 300 && taken < 300 + frameTime) << taken;
            // Out is 355 below the resting place, because the title goes from 125 to 480. The
            // other controls shift by the same amount.
            const int drop = phase == SSlidePhase::In ? 0 : 355;
            EXPECT_EQ(TopOf(kListMenuTitle), 125 + drop);
            EXPECT_EQ(TopOf(8080), 388 + drop);
            EXPECT_EQ(TopOf(kListMenuScrollUp), 189 + drop);
        }
    }
}

TEST_F(Menu, ASlideThatCannotArriveEndsAllTheSame)
{
    Lay(4, 0, "", true);
    // Moves the menu away from where the slide expects it, so the usual end position is never met.
    // The slide must end by time nevertheless.
    OffsetListMenu(m_Screen, 50);
    Start(SSlideMode::ListMenu, SSlidePhase::In);
    EXPECT_FALSE(Step(300));
    EXPECT_TRUE(Step());

    m_Screen.SetRect({0, 0, 800, 600});
    Control(1000).SetRect(GetMenuButtonRect(1000, 25, 131));
    Control(1010).SetRect(GetMenuButtonRect(1010, 25, 170));
    // An excluded button keeps its place while the others go. The end stays at 480 even though the
    // screen is now 600 high.
    slide.AddExcludedId(1010);
    Start(SSlideMode::MenuButtons, SSlidePhase::Out);
    EXPECT_FALSE(Step(300));
    EXPECT_TRUE(Step());
    EXPECT_EQ(TopOf(1000), 480);
    EXPECT_EQ(TopOf(1010), 170);
}

TEST_F(Menu, AGroupKeepsItsShapeAndComesBackToItsPlace)
{
    const SRect leader{25, 180, 147, 216};
    const SRect follower{89, 415, 147, 451};
    slide.AddGroupWindow(&m_Screen.CreateChild<SWindow>(leader, 6000));
    slide.AddGroupWindow(&m_Screen.CreateChild<SWindow>(follower, 2010));
    // The first window added leads. Its top goes from 180 to 480, and the second window moves by
    // the same 300 pixels.
    slide.MoveGroupTo(25, 480);
    EXPECT_EQ(Control(2010).GetRect(), follower.Moved({0, 300}));

    Start(SSlideMode::Group, SSlidePhase::In);
    EXPECT_FALSE(Step(150));
    EXPECT_EQ(Control(2010).GetRect(), follower.Moved({0, 150}));
    EXPECT_FALSE(Step(150));
    EXPECT_TRUE(Step());
    EXPECT_EQ(Control(6000).GetRect(), leader);

    Start(SSlideMode::Group, SSlidePhase::Out);
    // One step far beyond the duration still stops exactly at 480.
    EXPECT_FALSE(Step(999));
    EXPECT_TRUE(Step());
    EXPECT_EQ(TopOf(6000), 480);
}

TEST_F(Menu, ASidewaysSlideSnapsToItsEnd)
{
    SWindow& button = Control(1000);
    // The low word is the resting position, 25, and the high word the starting one, -275, 300
    // pixels to the left.
    button.SetSlidePosition(static_cast<int32_t>(platform::PackWords(25, -275)));
    slide.SetDistance(300);
    Start(SSlideMode::MenuButtons, SSlidePhase::In);
    m_Clock.Advance(100);
    EXPECT_FALSE(slide.UpdateLinear());
    EXPECT_EQ(button.GetRect().left, -175);
    // After 292 milliseconds the button would stand at 17, eight pixels short. That is close
    // enough to snap to 25, and the slide ends in the same update.
    m_Clock.Advance(192);
    EXPECT_TRUE(slide.UpdateLinear());
    EXPECT_EQ(button.GetRect().left, 25);
}

} // namespace
