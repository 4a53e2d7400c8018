/*
 * Runs the list, scroll bar and buttons that the game list screens share, and leaves to the
 * derived class what a click means for a game. The derived class calls PrepareControls on entering
 * and ShowRows whenever its games change. Clicks arrive in OnClick, which looks up the selected
 * row and passes it to the virtual methods. The list control itself holds the selection and the
 * scroll position, so both are read back from it and checked against the present number of rows.
 */
#include "screens/online/game_list_screen.h"

#include "app/dialogs/input_box.h"
#include "app/graphics/graphics.h"
#include "app/hub/game_objects.h"
#include "app/library/game_dll.h"
#include "display/fonts/font.h"
#include "platform/surface/canvas.h"
#include "screens/common/control_values.h"
#include "screens/online/server_info_dialog.h"
#include "ui/controls/list_ctrl.h"
#include "ui/controls/scroll_bar.h"

namespace {

using Screen = SGameListScreen;

constexpr SButtonLabel kLabels[] = {
    {Screen::kBack, "Back"},       {Screen::kNext, "Next"},       {Screen::kInformation, "Information"},
    {Screen::kRefresh, "Refresh"}, {Screen::kSortByPing, "Ping"},
};

// In pixels and in the order of Column. FitToColumn measures against the same widths that LayOut
// gives the list.
constexpr int kColumnWidths[Screen::kColumnCount] = {128, 129, 70, 70};
constexpr int kColumnSpacing = 2;
constexpr SRect kMargins{16, 64, 22, 0};
constexpr int kRowHeight = 23;

void LayOut(SListCtrl& list)
{
    list.SetColumnCount(Screen::kColumnCount);
    for (int column = 0; column < Screen::kColumnCount; ++column) {
        list.SetColumnWidth(column, kColumnWidths[column]);
        list.SetColumnFormat(column, platform::kTextCenter | platform::kTextVCenter);
    }
    list.SetColumnSpacing(kColumnSpacing);
    list.SetLeftMargin(kMargins.left);
    list.SetTopMargin(kMargins.top);
    list.SetRightMargin(kMargins.right);
    list.SetRowHeight(kRowHeight);
    list.ShowHeader(false);
}

// A cell has room for one line, and a longer text would be wrapped.
std::string FitToColumn(std::string_view text, int column)
{
    const SFont* font = Hub().GetGraphics().GetGlobalFont();
    const auto fits = [&](std::string_view line) {
        // The text must be narrower than the column: in the first one 127 pixels fit and 128 do
        // not. Without a font nothing can be measured, and every text counts as fitting.
        return !font || font->GetTextExtent(line).width < kColumnWidths[column];
    };
    if (fits(text))
        return std::string(text);
    std::string start;
    // Each character is tried together with the dots, so the result fits with them. If not even
    // one character does, "..." alone remains.
    while (start.size() < text.size() && fits(start + text[start.size()] + "..."))
        start += text[start.size()];
    return start + "...";
}

} // namespace

void SGameListScreen::PrepareControls()
{
    LabelButtons(kLabels);
    if (auto* list = FindControl<SListCtrl>(kList)) {
        LayOut(*list);
        list->SetCurSel(SListCtrl::kNoRow);
    }
    // ScrollTo moves the list and not the bar, so the callback does not set itself off again.
    if (auto* bar = FindControl<SScrollBar>(kScrollBar))
        bar->SetChangeCallback([this](int row) { ScrollTo(row); });
    EnableRowButtons();
}

bool SGameListScreen::ShowRows(std::span<const Row> rows)
{
    auto* list = FindControl<SListCtrl>(kList);
    if (!list)
        return false;
    list->SetColumnCount(kColumnCount);
    list->SetItemCount(0);
    for (const Row& row : rows) {
        // The count before AddItem is the index that the new row will have.
        list->SetItemData(list->GetItemCount(), reinterpret_cast<intptr_t>(row.data));
        list->AddItem({FitToColumn(row.type, kTypeColumn), FitToColumn(row.host, kHostColumn), row.ping, row.players});
    }
    // The selection is kept by row number and not by game: after a reorder the same row may hold
    // another game. A number past the last row becomes kNoRow.
    list->SetCurSel(GetSelectedRow());
    EnableRowButtons();

    // The highest row that may stand at the top. 15 rows give 3, so a list scrolled to 8 goes back
    // to 3; 12 rows or fewer give 0.
    const int lastTopRow = std::max(list->GetItemCount() - kRowsInView, 0);
    ScrollTo(std::min(list->GetTopIndex(), lastTopRow));
    if (auto* bar = FindControl<SScrollBar>(kScrollBar)) {
        bar->SetRange(0, lastTopRow);
        bar->SetPos(list->GetTopIndex());
    }
    return true;
}

void SGameListScreen::ScrollTo(int row)
{
    if (auto* list = FindControl<SListCtrl>(kList))
        list->SetTopIndex(row);
}

int SGameListScreen::GetSelectedRow() const
{
    const auto* list = FindControl<SListCtrl>(kList);
    // With no selection the list gives -1, which passes the comparison and is returned as it is.
    return list && list->GetCurSel() < list->GetItemCount() ? list->GetCurSel() : SListCtrl::kNoRow;
}

void SGameListScreen::EnableRowButtons()
{
    // The two ids come from different declarations, and the braces make both int, as the list in
    // the loop needs a single type.
    for (const int id : {int{kNext}, int{kInformation}})
        EnableControl(*this, id, GetSelectedRow() >= 0);
}

void SGameListScreen::OnOtherNotify(int, int code)
{
    if (code == kNotifySelectionChanged)
        EnableRowButtons();
}

void SGameListScreen::OnClick(int id)
{
    const int row = GetSelectedRow();
    switch (id) {
    case kBack: GoBack(); break;
    case kNext: row >= 0 ? JoinGame(row) : JoinNothing(); break;
    case kRefresh: Refresh(); break;
    case kInformation:
        if (row >= 0)
            ShowInformation(row);
        break;
    case kSortByPing:
        // The flag must be set before Reorder, which reads it when it builds the rows.
        m_bSortByPing = IsControlChecked(*this, id);
        Reorder();
        break;
    default: break;
    }
}

bool SGameListScreen::AskForPassword(bool required)
{
    std::string password;
    if (required) {
        SInputBox box("Password protected, enter password", SInputBox::Echo::Masked);
        box.SetParent(this);
        // Cancelling leaves before SetProperty, so the library keeps the password it had.
        if (!box.Ask(password, &Hub().GetGraphics().GetFrameDC()))
            return false;
    }
    Hub().GetGameLibrary().SetProperty("Password", password);
    return true;
}

void SGameListScreen::RunInfoDialog(SServerInfoDlg& dialog)
{
    dialog.SetParent(this);
    dialog.FillInfo();
    dialog.DoModal(&Hub().GetGraphics().GetFrameDC());
}
