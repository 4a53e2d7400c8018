#include "ui/controls/list_ctrl.h"

#include "core/archive/archive.h"
#include "core/resources/resource_visitor.h"
#include "ui/windows/font_selection.h"

#include <stdexcept>

DEFINE_CLASS_RECORD(SColumn, SObject, 1);
DEFINE_CLASS_RECORD(SListCtrl, SWindow, 1);

namespace {

template <class T>
bool HasIndex(const std::vector<T>& values, int index)
{
    return index >= 0 && index < std::ssize(values);
}

template <class T, class Value>
void SetGrowing(std::vector<T>& values, int index, Value value)
{
    if (index < 0)
        return;
    if (index >= std::ssize(values))
        values.resize(static_cast<size_t>(index) + 1);
    values[index] = value;
}

} // namespace

void SColumn::Serialize(SArchive& archive)
{
    archive.Transfer(title, width, cells);
}

void SListCtrl::Serialize(SArchive& archive)
{
    SWindow::Serialize(archive);
    archive.Transfer(m_aColumns);
    if (std::erase(m_aColumns, nullptr) > 0)
        throw SArchiveException(SArchiveException::Cause::BadData, "a list's column is null");
}

int SListCtrl::Accept(SResourceVisitor& visitor)
{
    return visitor.VisitListCtrl(*this);
}

SColumn* SListCtrl::FindColumn(int column) const
{
    return HasIndex(m_aColumns, column) ? m_aColumns[column].get() : nullptr;
}

void SListCtrl::SetColumnCount(int count)
{
    m_aColumns.resize(std::max(count, 0));
    for (std::unique_ptr<SColumn>& column : m_aColumns)
        if (!column)
            column = std::make_unique<SColumn>();
}

void SListCtrl::SetColumnWidth(int column, int width)
{
    if (SColumn* found = FindColumn(column))
        found->width = static_cast<int16_t>(width);
}

int SListCtrl::GetColumnWidth(int column) const
{
    const SColumn* found = FindColumn(column);
    return found ? found->width : 0;
}

void SListCtrl::SetColumnTitle(int column, std::string_view title)
{
    if (SColumn* found = FindColumn(column))
        found->title = title;
}

std::string SListCtrl::GetColumnTitle(int column) const
{
    const SColumn* found = FindColumn(column);
    return found ? found->title : std::string();
}

void SListCtrl::SetColumnFormat(int column, uint32_t format)
{
    if (SColumn* found = FindColumn(column))
        found->format = format;
}

int SListCtrl::GetItemCount() const
{
    return m_aColumns.empty() ? 0 : static_cast<int>(m_aColumns.front()->cells.size());
}

void SListCtrl::SetItemCount(int count)
{
    for (const std::unique_ptr<SColumn>& column : m_aColumns)
        column->cells.resize(std::max(count, 0));
}

void SListCtrl::SetItem(int row, const SStringArray& texts)
{
    if (m_aColumns.empty())
        throw std::logic_error("A list control needs columns before it can have rows");
    for (int column = 0; column < std::ssize(texts); ++column)
        SetItemText(row, column, texts[column]);
}

void SListCtrl::SetItemText(int row, int column, std::string_view text)
{
    if (SColumn* found = FindColumn(column))
        SetGrowing(found->cells, row, text);
}

std::string SListCtrl::GetItemText(int row, int column) const
{
    const SColumn* found = FindColumn(column);
    return found && HasIndex(found->cells, row) ? found->cells[row] : std::string();
}

void SListCtrl::SetItemData(int row, intptr_t data)
{
    SetGrowing(m_aItemData, row, data);
}

intptr_t SListCtrl::GetItemData(int row) const
{
    return HasIndex(m_aItemData, row) ? m_aItemData[row] : 0;
}

void SListCtrl::SetCurSel(int row)
{
    if (std::exchange(m_iSelection, row) != row)
        NotifyParent(kNotifySelectionChanged);
}

SRect SListCtrl::GetInnerRect() const
{
    return {m_rcWindow.left + m_rcMargins.left, m_rcWindow.top + m_rcMargins.top, m_rcWindow.right - m_rcMargins.right,
            m_rcWindow.bottom - m_rcMargins.bottom};
}

SRect SListCtrl::GetCellRect(int row, int column) const
{
    SPoint corner = GetInnerRect().TopLeft();
    for (int before = 0; before < column; ++before)
        corner.x += GetColumnWidth(before) + m_iColumnSpacing;
    const int rowsAbove = row - GetFirstRow() + (m_bHeaderShown ? 1 : 0);
    corner.y += rowsAbove * (m_iRowHeight + m_iRowGap);
    return SRect::At(corner, {GetColumnWidth(column), m_iRowHeight});
}

bool SListCtrl::IsRowInView(int row) const
{
    return row >= GetFirstRow() && GetCellRect(row, 0).bottom <= GetInnerRect().bottom;
}

int SListCtrl::HitRow(SPoint point) const
{
    for (int row = GetFirstRow(); row < GetItemCount() && IsRowInView(row); ++row)
        if (const SRect cell = GetCellRect(row, 0); point.y > cell.top && point.y < cell.bottom)
            return row;
    return kNoRow;
}

void SListCtrl::OnLButtonDown(uint32_t flags, SPoint point)
{
    SelectAt(point, kNotifyClick);
    SWindow::OnLButtonDown(flags, point);
}

void SListCtrl::OnRButtonDown(uint32_t flags, SPoint point)
{
    SelectAt(point, kNotifyRightClick);
    SWindow::OnRButtonDown(flags, point);
}

void SListCtrl::SelectAt(SPoint point, int code)
{
    if (!IsEnabled())
        return;
    SetCurSel(HitRow(point));
    NotifyParent(code);
}

int SListCtrl::Draw(SDC* target)
{
    if (!m_bVisible || !target)
        return 0;
    DrawBackground(*target);
    const SFontSelection font(*target, m_pFont);
    for (int column = 0; column < GetColumnCount(); ++column)
        DrawColumn(*target, column);
    return 0;
}

void SListCtrl::DrawBackground(SDC& target)
{
    DrawImage(&target, m_rcWindow, 0);
}

void SListCtrl::DrawColumn(SDC& target, int column)
{
    const SColumn& content = *m_aColumns[column];
    if (m_bHeaderShown) {
        const SFontSelection font(target, m_pHeaderFont);
        target.DrawText(content.title, GetCellRect(GetFirstRow() - 1, column), platform::kTextCenter);
    }
    if (m_bOwnerDrawn)
        return;
    for (int row = GetFirstRow(); HasIndex(content.cells, row) && IsRowInView(row); ++row) {
        const SRect cell = GetCellRect(row, column);
        target.DrawText(content.cells[row], cell, content.format);
        if (row == m_iSelection)
            target.HighlightRect(cell);
    }
}
