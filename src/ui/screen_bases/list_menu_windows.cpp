/*
 * Dresses, stacks and scrolls the controls of a list menu, looking each one up by its id in the
 * window at every call, so that nothing is kept here. The list control holds the entries, the
 * selection and the scroll position, and ShowListMenuRows copies a stretch of them to the rows.
 * FillListMenu comes before LayoutListMenu, which reads the number of entries to decide which rows
 * to show. A click changes the list first and then has it copied to the rows again. Sliding adds
 * an offset to the places that the layout has set.
 */
#include "ui/screen_bases/list_menu_windows.h"

#include "ui/controls/button.h"
#include "ui/controls/list_ctrl.h"
#include "ui/screen_bases/screen_fonts.h"

namespace {

constexpr SSize kLineSize{122, 18};
constexpr int kHalfWidth = 61;
constexpr int kListColumnWidth = 80;
constexpr int kCaptionIndent = 5;
constexpr int kOkCaptionIndent = 25;
// The top of the first row in the stack: the corner at 125, then 36 for the title, 4 for the
// separator, 18 for the subtitle and 6 above the rows. If one of those heights changes, this has
// to follow, or the scroll controls no longer line up with the rows.
constexpr int kRowsTop = 189;
constexpr int kScrollDownTop = 295;
// From the resting place to the bottom edge.
constexpr int kShiftDistance = 355;

struct ControlSize {
    int id;
    SSize size;
};

// The others have the size of a line.
constexpr ControlSize kControlSizes[] = {
    {kListMenuTitle, {kLineSize.width, 36}},          {kListMenuTopSeparator, {kLineSize.width, 4}},
    {kListMenuBottomSeparator, {kLineSize.width, 4}}, {kListMenuAboveRows, {kLineSize.width, 6}},
    {kListMenuBelowRows, {kLineSize.width, 6}},       {kListMenuButton3, {kHalfWidth, kLineSize.height}},
    {kListMenuOk, {kHalfWidth, kLineSize.height}},
};

// PlaceSideControls uses the corner, and GetListMenuControlRect just the size.
struct Panel {
    int id;
    SRect rect;
};

// A screen's content may have any of these.
constexpr Panel kOptionalPanels[] = {
    {20000, {25, 361, 148, 391}}, {20001, {25, 391, 148, 421}}, {20002, {59, 424, 117, 460}},
    {8070, {126, 388, 144, 406}}, {8080, {30, 388, 115, 443}},  {8090, {25, 382, 148, 455}},
};

constexpr int kSeparators[] = {kListMenuTopSeparator, kListMenuBottomSeparator, kListMenuAboveRows, kListMenuBelowRows};
constexpr int kScrollControls[] = {kListMenuScrollTrack, kListMenuScrollUp, kListMenuScrollDown};

constexpr int kHunterCreationScreen = 3;
constexpr int kHunterCreationPanels[] = {10101, 103, 10102, 10001, 10000, 200, 100, 15000, 15001};
constexpr int kNeverShownPanels[] = {106, 107, 108};

constexpr int RowId(int row)
{
    return kListMenuFirstRow + row * kListMenuIdStep;
}

// Every id that moves with the title.
template <class Visit>
void ForEachFollowerId(Visit visit)
{
    // Subtitle, rows and buttons have ids ten apart, so one loop meets them all. No id may come up
    // twice in this function, or OffsetListMenuControls would move that control twice.
    for (int id = kListMenuSubtitle; id <= kListMenuOk; id += kListMenuIdStep)
        visit(id);
    std::ranges::for_each(kSeparators, visit);
    std::ranges::for_each(kScrollControls, visit);
    std::ranges::for_each(kOptionalPanels, visit, &Panel::id);
}

void Show(SWindow& window, int id, bool visible)
{
    if (SWindow* control = window.FindChildById(id))
        control->SetVisible(visible);
}

void Offset(SWindow& window, int id, int dy)
{
    if (SWindow* control = window.FindChildById(id))
        control->SetRect(control->GetRect().Moved({0, dy}));
}

// Shows it there, and returns its bottom.
int Place(SWindow& window, int id, SPoint corner)
{
    const SRect rect = GetListMenuControlRect(id, corner.x, corner.y);
    if (SWindow* control = window.FindChildById(id)) {
        control->SetRect(rect);
        control->SetVisible(true);
    }
    // Also for a missing control, so that those below it keep their places.
    return rect.bottom;
}

void DressTitle(SWindow& window, std::string_view text)
{
    SWindow* title = window.FindChildById(kListMenuTitle);
    if (!title)
        return;
    title->SetCaption(text);
    // All three states get the font that the window holds for the pressed one, so the title does
    // not change under the mouse.
    for (const SCaptionState state : {SCaptionState::Normal, SCaptionState::Hover, SCaptionState::Pressed})
        title->SetStateFont(state, window.GetStateFont(SCaptionState::Pressed));
    title->SetStateFontSwitching(false);
}

void DressLine(SWindow& window, int id, std::string_view text, int indent = kCaptionIndent)
{
    SWindow* line = window.FindChildById(id);
    if (!line)
        return;
    line->SetCaption(text);
    CopyCaptionFonts(window, *line);
    line->SetCaptionFormat(kCaptionLeft);
    line->SetCaptionOffset({indent, line->GetCaptionOffset().y});
}

// From the title down, each control directly under the one before.
void StackControls(SWindow& window, int entryCount, bool hasFirstButton)
{
    int y = kListMenuCorner.y;
    // A hidden control leaves y alone, and the next one closes the gap. With three entries the
    // rows end at 189 + 3 * 18 = 243, and kListMenuBelowRows starts there.
    const auto stack = [&](int id, bool shown = true) {
        if (shown)
            y = Place(window, id, {kListMenuCorner.x, y});
        else
            Show(window, id, false);
    };

    for (const int id : {kListMenuTitle, kListMenuTopSeparator, kListMenuSubtitle, kListMenuAboveRows})
        stack(id);
    for (int row = 0; row < kListMenuRowCount; ++row)
        stack(RowId(row), row < entryCount);
    stack(kListMenuBelowRows);
    stack(kListMenuButton1, hasFirstButton);
    stack(kListMenuButton2);
    // OK shares a line with the third button. Its bottom is not taken over into y, so that button
    // lands at the same height, from x 25 to 86 beside 86 to 147.
    Place(window, kListMenuOk, {kListMenuCorner.x + kHalfWidth, y});
    stack(kListMenuButton3);
    stack(kListMenuBottomSeparator);
}

void PlaceSideControls(SWindow& window)
{
    // Place also makes these panels visible, so a caller that wants one hidden has to hide it
    // after the layout.
    for (const Panel& panel : kOptionalPanels)
        Place(window, panel.id, panel.rect.TopLeft());

    for (const int id : kScrollControls)
        if (SWindow* control = window.FindChildById(id))
            MoveWindowTop(*control, id == kListMenuScrollDown ? kScrollDownTop : kRowsTop);
}

// A list that fits the rows never scrolls.
int GetFirstShownEntry(const SListCtrl& list)
{
    return list.GetItemCount() > kListMenuRowCount ? list.GetTopIndex() : 0;
}

} // namespace

SListCtrl* FillListMenu(SWindow& window, const std::vector<std::string>& entries, int selected)
{
    auto* list = window.FindChild<SListCtrl>(kListMenuList);
    if (!list)
        return nullptr;
    const int count = static_cast<int>(entries.size());
    list->SetColumnCount(1);
    list->SetColumnWidth(0, kListColumnWidth);
    list->SetRowHeight(kLineSize.height);
    list->ShowHeader(false);
    list->SetItemCount(count);
    for (int row = 0; row < count; ++row)
        list->SetItemText(row, 0, entries[row]);
    // The list is shared, and its last user may have scrolled a longer one.
    list->SetTopIndex(std::clamp(list->GetTopIndex(), 0, std::max(count - kListMenuRowCount, 0)));
    list->SetCurSel(selected);

    // Eight entries are the first to need scrolling. With fewer the controls are hidden again, in
    // case a longer list had shown them.
    for (const int id : kScrollControls)
        Show(window, id, count > kListMenuRowCount);
    return list;
}

void LayoutListMenu(SWindow& window, bool shift, std::string_view title, std::string_view subtitle, SListCtrl* list,
                    std::string_view button1, std::string_view button2, std::string_view button3)
{
    // Comes first, because the dressing below takes its fonts from the window.
    LoadListMenuFonts(window);
    DressTitle(window, title);
    DressLine(window, kListMenuSubtitle, subtitle);
    // Empties the rows, since ShowListMenuRows leaves alone those that have no entry.
    for (int row = 0; row < kListMenuRowCount; ++row)
        DressLine(window, RowId(row), {});
    DressLine(window, kListMenuButton1, button1);
    DressLine(window, kListMenuButton2, button2);
    DressLine(window, kListMenuButton3, button3);
    DressLine(window, kListMenuOk, "OK", kOkCaptionIndent);

    StackControls(window, list ? list->GetItemCount() : 0, !button1.empty());
    PlaceSideControls(window);
    if (list) {
        list->SetOwnerDrawn(true);
        ShowListMenuRows(window, GetFirstShownEntry(*list), list);
    }
    // Comes last because it is relative. The layout above starts from the resting places each
    // time, so repeated calls do not add up.
    if (shift)
        OffsetListMenu(window, kShiftDistance);
}

void ShowListMenuRows(SWindow& window, int first, SListCtrl* list)
{
    if (!list || list->GetItemCount() == 0)
        return;
    // Stored in the list, where the next click reads it back through GetFirstShownEntry.
    list->SetTopIndex(first);
    for (int row = 0; row < kListMenuRowCount && first + row < list->GetItemCount(); ++row) {
        SWindow* line = window.FindChildById(RowId(row));
        if (!line)
            continue;
        // Font and check are set for selected and unselected rows alike, which clears the mark of
        // the previous selection. A selection that is scrolled out of view marks no row.
        const bool selected = first + row == list->GetCurSel();
        line->SetCaption(list->GetItemText(first + row, 0));
        line->SetStateFont(SCaptionState::Normal,
                           window.GetStateFont(selected ? SCaptionState::Pressed : SCaptionState::Normal));
        if (auto* button = dynamic_cast<SButton*>(line))
            button->SetCheck(selected);
    }
}

int GetListMenuRow(int id)
{
    // 1050 gives row 3. 1055 lies in the range but is no multiple of ten, so it gives -1.
    const bool isRow = id >= kListMenuFirstRow && id <= kListMenuLastRow && id % kListMenuIdStep == 0;
    return isRow ? (id - kListMenuFirstRow) / kListMenuIdStep : -1;
}

bool HandleListMenuClick(SWindow& window, int id)
{
    auto* list = window.FindChild<SListCtrl>(kListMenuList);
    if (!list)
        return false;
    int first = GetFirstShownEntry(*list);
    // The comparisons below count as 0 or 1, so scrolling stops at both ends. With ten entries the
    // last possible `first` is 3, as 3 + 7 is not less than 10. A click at the end still counts as
    // handled.
    if (const int row = GetListMenuRow(id); row >= 0)
        list->SetCurSel(first + row);
    else if (id == kListMenuScrollUp)
        first -= first > 0;
    else if (id == kListMenuScrollDown)
        first += first + kListMenuRowCount < list->GetItemCount();
    else
        return false;
    ShowListMenuRows(window, first, list);
    return true;
}

void ShowListMenuPanels(SWindow& window, int screenNumber)
{
    // Other screens hide them here, which undoes what the hunter-creation screen has shown.
    for (const int id : kHunterCreationPanels)
        Show(window, id, screenNumber == kHunterCreationScreen);
    for (const int id : kNeverShownPanels)
        Show(window, id, false);
}

void OffsetListMenu(SWindow& window, int dy)
{
    Offset(window, kListMenuTitle, dy);
    OffsetListMenuControls(window, dy);
}

void OffsetListMenuControls(SWindow& window, int dy)
{
    // Hidden controls move as well, and so are in step with the menu when they are shown later.
    ForEachFollowerId([&](int id) { Offset(window, id, dy); });
}

bool IsListMenuControl(int id)
{
    // The range brings in the title, which ForEachFollowerId leaves out. The list control, 500,
    // belongs to neither and does not slide.
    bool found = id >= kListMenuTitle && id <= kListMenuOk;
    ForEachFollowerId([&](int follower) { found |= follower == id; });
    return found;
}

SRect GetListMenuControlRect(int id, int x, int y)
{
    // An id in neither table gets a full line. OK is in the first one: at 86, 267 it reaches to
    // 147, 285.
    if (const auto known = std::ranges::find(kControlSizes, id, &ControlSize::id); known != std::end(kControlSizes))
        return SRect::At({x, y}, known->size);
    if (const auto panel = std::ranges::find(kOptionalPanels, id, &Panel::id); panel != std::end(kOptionalPanels))
        return SRect::At({x, y}, panel->rect.GetSize());
    return SRect::At({x, y}, kLineSize);
}

int GetListMenuHeight(const SWindow& window)
{
    const SWindow* top = window.FindChildById(kListMenuTopSeparator);
    const SWindow* bottom = window.FindChildById(kListMenuBottomSeparator);
    // The title is not counted. Three entries without a first button give 289 - 161 = 128, and the
    // same while the menu slides, as both separators move alike.
    return top && bottom ? bottom->GetRect().bottom - top->GetRect().top : 0;
}

void MoveWindowTop(SWindow& window, int top)
{
    // Measured from where the window stands now, so a second call with the same top changes
    // nothing.
    const SRect rect = window.GetRect();
    window.SetRect(rect.Moved({0, top - rect.top}));
}
