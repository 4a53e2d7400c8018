/*
 * Drives two list controls as a user would: a control is placed on a test screen, clicked or
 * drawn, and then its state, its notifications and its pixels are read back. In the pixel strings
 * a letter stands for a colour and '?' for a colour that has no letter. Notifications pile up on
 * the screen until they are taken, so a test takes them right after the click they belong to.
 */
#include "tests/support/window_fixture.h"
#include "ui/controls/list_box.h"
#include "ui/controls/list_ctrl.h"

// Room for the header and three of its five rows.
class ListCtrl : public WindowTest {
protected:
    ListCtrl()
    {
        m_List.SetColumnCount(2);
        m_List.SetColumnSpacing(10);
        m_List.SetFont(m_pFont);
        // Three texts go into two columns; the third is dropped, and its cell reads as empty.
        for (const char* name : {"a", "b", "c", "d", "e"})
            m_List.AddItem({name, "x", "beyond the columns"});
    }

    SListCtrl& m_List = m_Screen.CreateChild<SListCtrl>({0, 0, 200, 100}, 1);
};

TEST_F(ListCtrl, KeepsCellsAndData)
{
    // Setting row 6 of a list that ends at row 4 makes it grow to seven rows.
    m_List.SetItem(6, {"g"});
    EXPECT_EQ(m_List.GetItemCount(), 7);
    EXPECT_EQ(m_List.GetItemText(6, 0), "g");
    for (const auto& [row, column] : {std::pair{6, 1}, {-1, 0}, {0, 2}})
        EXPECT_EQ(m_List.GetItemText(row, column), "");

    m_List.SetItemData(3, INTPTR_MIN);
    EXPECT_EQ(m_List.GetItemData(3), INTPTR_MIN);
    EXPECT_EQ(m_List.GetItemData(4), 0);

    m_List.SetColumnCount(0);
    EXPECT_THROW(m_List.AddItem({"a"}), std::logic_error);
}

TEST_F(ListCtrl, HitsOnlyTheInsideOfRowsThatFit)
{
    for (const auto& [y, row] : {std::pair{10, -1}, {21, -1}, {22, 0}, {41, -1}, {43, 1}, {82, 2}, {90, -1}})
        EXPECT_EQ(m_List.HitRow({999, y}), row) << y;
    m_List.ShowHeader(false);
    m_List.SetTopMargin(5);
    m_List.SetTopIndex(3);
    // With row 3 on top just rows 3 and 4 are left, so y 50 lies in the control but past its last
    // row.
    for (const auto& [y, row] : {std::pair{5, -1}, {6, 3}, {30, 4}, {50, -1}})
        EXPECT_EQ(m_List.HitRow({0, y}), row) << y;
}

TEST_F(ListCtrl, AClickSelectsAndIsReportedTwice)
{
    Click({5, 50});
    EXPECT_EQ(m_List.GetCurSel(), 1);
    EXPECT_EQ(m_Screen.TakeNotifications(), (Notifications{{1, 1}, {1, -2}, {1, -2}}));
    Click({5, 50}, host_events::Button::Right);
    EXPECT_EQ(m_Screen.TakeNotifications(), (Notifications{{1, -5}, {1, -5}}));
    // A point below the last row that fits clears the selection.
    Click({5, 95});
    EXPECT_EQ(m_List.GetCurSel(), SListCtrl::kNoRow);
}

TEST_F(ListCtrl, HighlightsTheSelectionColumnByColumnUnlessItsOwnerDraws)
{
    constexpr int kGlyphInk = 35;
    m_List.SetColumnTitle(1, "T");
    m_List.SetHeaderFont(MakeFont('R'));
    m_List.SetCurSel(1);
    DrawFrame();
    // Three visible rows of two one-letter cells make 6 glyphs; the header's glyph has another
    // colour.
    EXPECT_EQ(CountPixels('W'), 6 * kGlyphInk);
    // The highlight stops after x 48 and resumes at x 61, which leaves the 12 pixels between the
    // columns plain.
    EXPECT_EQ(Shown({47, 55, 63, 56}), "??............??");

    m_List.SetOwnerDrawn(true);
    DrawFrame();
    EXPECT_EQ(CountPixels('R', {60, 0, 110, 20}), kGlyphInk);
    EXPECT_EQ(CountPixels('.'), 640 * 480 - kGlyphInk);
}

using ListBox = WindowTest;

TEST_F(ListBox, ShowsAndSelectsRowsOfItsFontsHeight)
{
    auto& list = m_Screen.CreateChild<SListBox>({0, 0, 100, 20}, 1);
    list.SetFont(m_pFont);
    for (const char* text : {"b", "cc", "ddd", "eeee"})
        list.AddString(text);
    list.InsertString(0, "a");
    EXPECT_EQ(list.SetTopIndex(1), 1);
    // An index past the last row is refused and the top row stays.
    EXPECT_EQ(list.SetTopIndex(5), 1);
    DrawFrame();
    EXPECT_EQ(CountPixels('W'), 3 * 35);

    // Rows are 8 pixels high, so y 8 is in the second visible row; with row 1 on top that is row
    // 2.
    Press({50, 8});
    EXPECT_EQ(list.GetString(list.GetCurSel()), "cc");
    EXPECT_EQ(m_Screen.TakeNotifications(), Notifications{});
    DrawFrame();
    EXPECT_EQ(Shown({50, 7, 51, 11}), ".|.|?|?");

    EXPECT_EQ(list.SetCurSel(5), -1);
    EXPECT_EQ(list.SetCurSel(-1), 2);
}

TEST_F(ListBox, CountsTheRowsThatEndAboveItsBottom)
{
    // The overflow is how far the first row not counted reaches past the bottom: 3 * 8 - 20 = 4.
    // At height 24 the third row ends exactly on the bottom, so it is not counted and the overflow
    // is 0.
    const struct {
        int height, count, overflow;
    } cases[] = {{20, 2, 4}, {24, 2, 0}, {25, 3, 7}, {0, 0, 8}};
    SListBox list;
    list.SetFont(m_pFont);
    for (const auto& c : cases) {
        list.SetRect({0, 10, 100, 10 + c.height});
        int overflow = -1;
        EXPECT_EQ(list.GetVisibleCount(&overflow, &m_Target), c.count) << c.height;
        EXPECT_EQ(overflow, c.overflow) << c.height;
    }
}
