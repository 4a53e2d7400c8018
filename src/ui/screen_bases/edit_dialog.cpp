/*
 * Runs a dialog with one line to type in below a list of output rows. Queued text waits until
 * Draw, which has a target to measure with, and is there wrapped into rows and added to the list.
 * A typed line goes on Return to OnEnterLine and then into the history, newest first, from which
 * the arrow keys and F3 fetch it back. Prepare measures the height of the input line and keeps the
 * target, so it has to run before the layout that relies on them.
 */
#include "ui/screen_bases/edit_dialog.h"

#include "core/resources/catalog.h"
#include "core/text/text.h"
#include "display/device/draw_surface.h"
#include "display/images/image_resource.h"
#include "ui/host.h"
#include "ui/windows/font_selection.h"

#include <utility>

using platform::Key;

namespace {

constexpr int kMargin = 4;
constexpr int kEditLeftMargin = 5;
constexpr int kEditRightMargin = 2;
constexpr int kWrapSlack = 2;

} // namespace

SEditDialog::SEditDialog()
{
    // OnLButtonUp compares the prompt with a single character of a row, so a longer one would
    // match no row.
    m_Edit.SetPrompt(">");
    m_Edit.SetParent(this);
    m_Output.SetNoBackground(true);
    m_Output.SetParent(this);
}

SEditDialog::~SEditDialog() = default;

void SEditDialog::Prepare(SDC* target)
{
    if (target) {
        m_iEditHeight = MeasureText(*target, kRowHeightSample).height;
        // SetRect has no target of its own and measures and draws with this one, which must
        // therefore outlive its use there.
        m_pDrawTarget = target;
    }
    m_Edit.SetFocus();
    m_Edit.SetText({});
}

int SEditDialog::DoModal(SDC* target)
{
    Prepare(target);
    // The rectangle stays the same. The call is for the layout, which needs the height that
    // Prepare has just measured.
    SetRect(GetRect());
    SetIdleCallback([](SDialog*, int32_t) { UiHost().IdleCallback(); });
    UiHost().RenderWithoutCursor();
    return SDialog::DoModal(target);
}

// Layout and drawing -----------------------------------------------------------------------------

void SEditDialog::SetRect(const SRect& rect)
{
    m_rcWindow = rect;
    // Without a parent only the rectangle is kept, and the controls are not placed until a later
    // SetRect.
    if (!m_pParent)
        return;
    PlaceControls();
    if (!m_bAutoGrow || !m_pDrawTarget)
        return;

    // The controls must have their places before the overflow is asked for, and are placed again
    // once the lower edge has moved down by it.
    int overflow = 0;
    m_Output.GetVisibleCount(&overflow, m_pDrawTarget);
    if (overflow > 0) {
        m_rcWindow.bottom += overflow;
        PlaceControls();
    }
    DrawHook(m_pDrawTarget);
}

void SEditDialog::PlaceControls()
{
    m_pInnerDialog->SetRect(m_rcWindow);
    // A window {0, 0, 300, 200} with an edit height of 16 gives the edit {5, 180, 298, 196} and
    // the output {4, 4, 296, 179}. The free row at 179 is where DrawBackground puts the separator.
    const SRect inner = m_rcWindow.Inflated(-kMargin, -kMargin);
    const int editTop = inner.bottom - m_iEditHeight;
    m_Edit.SetRect({m_rcWindow.left + kEditLeftMargin, editTop, m_rcWindow.right - kEditRightMargin, inner.bottom});
    m_Output.SetRect({inner.left, inner.top, inner.right, editTop - 1});
}

int SEditDialog::Draw(SDC* target)
{
    m_Edit.SetFocus();
    // The queue is emptied before the loop, so text queued meanwhile waits for the next Draw and
    // does not disturb the iteration.
    for (const std::string& text : std::exchange(m_Pending, {}))
        AddOutput(text, target);
    return SDialog::Draw(target);
}

void SEditDialog::DrawBackground(SDC& target)
{
    const SBrush frame{m_crFrame, std::nullopt};
    const SRect inner = m_rcWindow.Inflated(-1, -1);
    target.FrameRect(m_rcWindow, &frame);
    target.FrameRect(inner, &frame);

    if (SDXSurface* surface = target.GetSurface(); surface && m_pBackground) {
        TileBackground(*surface, inner);
    } else {
        const SBrush fill{m_crFill, std::nullopt};
        target.FillRect(inner, &fill);
    }
    if (m_bShowSeparator) {
        const int editTop = m_Edit.GetRect().top;
        target.FillRect({m_rcWindow.left, editTop - 1, m_rcWindow.right, editTop}, &frame);
    }
}

// From the bottom up, so that the picture stands on the lower edge however the dialog grows.
void SEditDialog::TileBackground(SDXSurface& target, const SRect& area) const
{
    const auto [width, height] = m_pBackground->GetBounds().GetSize();
    for (int bottom = area.bottom; bottom > area.top; bottom -= height) {
        for (int left = area.left; left < area.right - 1; left += width) {
            // Tiles are cut at the top and the right. In an area from 0 to 100, a picture 64 high
            // first fills 36 to 100; the next is cut to 0 to 36 and shows its rows 28 to 64.
            const SRect to = SRect{left, bottom - height, left + width, bottom}.Intersection(area);
            const SRect from{0, height - to.Height(), to.Width(), height};
            target.Blt(m_pBackground.get(), &to, &from, kBltKeyed);
        }
    }
}

void SEditDialog::SetBackground(std::string_view name)
{
    // The name outlives the surface, so that RestoreSurface can build the picture again after
    // ReleaseSurface.
    m_strBackground = std::string(name);
    RestoreSurface(nullptr);
}

bool SEditDialog::ReleaseSurface()
{
    m_pBackground.reset();
    return true;
}

bool SEditDialog::RestoreSurface(SDXDraw*)
{
    // Dropped first, so an empty name or an image that is not found leaves the plain fill.
    m_pBackground.reset();
    SCatalog* catalog = m_strBackground.empty() ? nullptr : UiHost().GetCatalog();
    if (!catalog)
        return true;

    const std::string_view name = m_strBackground;
    // "Group:Item" is split at the first colon. Without one the whole name is the group and the
    // item is empty.
    const size_t colon = name.find(':');
    const std::string_view item = colon == std::string_view::npos ? "" : name.substr(colon + 1);
    if (const auto image = catalog->Acquire<SDIB>(SResourceKind::Image, name.substr(0, colon), item))
        m_pBackground = image->CopyToNewSurface(UiHost().GetDisplay());
    return true;
}

// Output -----------------------------------------------------------------------------------------

void SEditDialog::QueueOutput(std::string_view text)
{
    m_Pending.emplace_back(text);
    // Past the limit the oldest text is lost, not the new one.
    if (std::ssize(m_Pending) > m_iPendingLimit)
        m_Pending.pop_front();
}

void SEditDialog::AddOutput(std::string_view text, SDC* target)
{
    if (text.empty())
        return;
    m_Output.SetCurSel(SListBox::kNoRow);
    // Output starts at the bottom.
    const int visible = m_Output.GetVisibleCount();
    while (m_Output.GetCount() < visible)
        m_Output.InsertString(0, {});

    std::vector<std::string_view> lines = SplitText(text, '\n');
    // A closing line break adds no row of its own: "a\n" gives one row, "a\n\n" gives "a" and a
    // blank one.
    if (lines.back().empty())
        lines.pop_back();
    std::vector<std::string> rows;
    for (const std::string_view line : lines)
        AddOutputLine(line, rows, target);

    for (const std::string& row : rows) {
        m_Output.AddString(row);
        if (m_Output.GetCount() > m_iOutputLimit)
            m_Output.DeleteString(0);
    }

    // The view follows new output only if it was near the end. With 10 rows visible and 3 added to
    // 30, the last page is 22: a view starting at 19 moves on to 22, while one at 12 stays for the
    // reader.
    const int top = m_Output.GetTopIndex();
    const int lastPage = m_Output.GetCount() - visible - 1;
    const bool scrolledBack = top < lastPage - std::ssize(rows);
    if (!scrolledBack)
        m_Output.SetTopIndex(std::max(lastPage, top - 1));
}

void SEditDialog::AddOutputLine(std::string_view line, std::vector<std::string>& rows, SDC* target)
{
    const int width = m_Output.GetRect().Width() - 2 * m_Output.GetTextMargin() - kWrapSlack;
    std::string row;
    for (const std::string_view word : SplitText(line, ' ')) {
        if (word.empty())
            continue;
        const std::string spaced = std::string(word) + ' ';
        // At 8 pixels a character and a width of 80, "one two " takes 64 and "three " would make
        // it 112, so a new row begins. The space after the word is measured too. Without a target
        // nothing is wrapped, and a word is never split.
        if (target && MeasureText(*target, row + spaced).width > width)
            rows.push_back(std::exchange(row, {}));
        row += spaced;
    }
    // Also for a line without words, which thus becomes one empty row.
    rows.push_back(std::move(row));
}

// Input ------------------------------------------------------------------------------------------

void SEditDialog::OnKeyDown(Key key, int, uint32_t)
{
    // Any other key ends the walk through the history; RecallHistory sets the position again for
    // these three.
    const int position = std::exchange(m_iHistoryPos, kNoHistoryEntry);
    switch (key) {
    case Key::Return: EnterLine(); break;
    // The upper limit is one past the oldest entry, where the line is blank: with 3 entries Up
    // stops at 3, and Down then shows entry 2.
    case Key::Up: RecallHistory(std::min(position + 1, static_cast<int>(m_History.size()))); break;
    case Key::Down: RecallHistory(std::max(position - 1, kNoHistoryEntry)); break;
    case Key::F3: RecallHistory(0); break;
    default: break;
    }
}

void SEditDialog::EnterLine()
{
    const std::string line(Trim(m_Edit.GetText()));
    // The handler also gets empty lines, and runs before the line enters the history. Text it puts
    // into the edit is lost, as the edit is cleared last.
    OnEnterLine(line);
    if (!line.empty()) {
        m_History.push_front(line);
        if (std::ssize(m_History) > m_iHistoryLimit)
            m_History.pop_back();
    }
    m_Edit.SetText({});
}

std::string SEditDialog::GetHistoryEntry(int index) const
{
    // Positions outside the history give an empty line, which is how both ends of the walk clear
    // the edit.
    return index >= 0 && index < std::ssize(m_History) ? m_History[index] : std::string();
}

void SEditDialog::RecallHistory(int position)
{
    m_iHistoryPos = position;
    ShowLine(GetHistoryEntry(position));
}

void SEditDialog::ShowLine(std::string_view text)
{
    m_Edit.SetText(text);
    m_Edit.SetCursorPos(static_cast<int>(text.size()) + 1);
}

void SEditDialog::OnLButtonUp(uint32_t flags, SPoint point)
{
    SWindow::OnLButtonUp(flags, point);
    if (!m_Output.GetRect().Contains(point))
        return;
    const std::string row = m_Output.GetString(m_Output.GetCurSel());
    // A click on the row ">map 2" puts "map 2" up for editing. The space that wrapping left at its
    // end is trimmed by EnterLine.
    if (!row.empty() && row.substr(0, 1) == m_Edit.GetPrompt())
        ShowLine(row.substr(1));
}
