#include "ui/controls/list_box.h"

#include "core/archive/archive.h"
#include "core/resources/resource_visitor.h"
#include "ui/windows/font_selection.h"

DEFINE_CLASS_RECORD(SListBox, SWindow, 1);

void SListBox::Serialize(SArchive& archive)
{
    SWindow::Serialize(archive);
    archive.Transfer(m_aItems);
}

int SListBox::Accept(SResourceVisitor& visitor)
{
    return visitor.VisitListBox(*this);
}

bool SListBox::InsertString(int index, std::string_view text)
{
    m_aItems.emplace(HasRow(index) ? m_aItems.begin() + index : m_aItems.end(), text);
    return true;
}

int SListBox::AddString(std::string_view text)
{
    m_aItems.emplace_back(text);
    return GetCount() - 1;
}

void SListBox::DeleteString(int row)
{
    if (HasRow(row))
        m_aItems.erase(m_aItems.begin() + row);
}

std::string SListBox::GetString(int row) const
{
    return HasRow(row) ? m_aItems[row] : std::string();
}

int SListBox::SetCurSel(int row)
{
    return row == kNoRow || HasRow(row) ? std::exchange(m_iSelection, row) : kNoRow;
}

int SListBox::SetTopIndex(int row)
{
    if (HasRow(row))
        m_iTopIndex = row;
    return m_iTopIndex;
}

int SListBox::HitItem(SPoint point) const
{
    const bool inColumn = point.x >= m_rcWindow.left && point.x < m_rcWindow.right && point.y >= m_rcWindow.top;
    if (!inColumn || m_iRowHeight <= 0)
        return kNoRow;
    const int row = m_iTopIndex + (point.y - m_rcWindow.top) / m_iRowHeight;
    return HasRow(row) ? row : kNoRow;
}

int SListBox::GetVisibleCount(int* overflow, SDC* measureOn)
{
    if (measureOn) {
        const SFontSelection font(*measureOn, m_pFont);
        m_iRowHeight = MeasureText(*measureOn, kRowHeightSample).height;
    }
    const int height = m_rcWindow.Height();
    const int count = m_iRowHeight > 0 ? std::max(height - 1, 0) / m_iRowHeight : 0;
    if (overflow)
        *overflow = m_iRowHeight > 0 ? (count + 1) * m_iRowHeight - height : 0;
    return count;
}

void SListBox::OnLButtonDown(uint32_t flags, SPoint point)
{
    if (m_pParent)
        m_pParent->OnLButtonDown(flags, point);
    SetCurSel(HitItem(point));
}

int SListBox::Draw(SDC* target)
{
    if (!m_bVisible || !target)
        return 0;
    if (!m_bNoBackground)
        DrawBackground(*target);

    const SFontSelection font(*target, m_pFont);
    m_iRowHeight = MeasureText(*target, kRowHeightSample).height;

    SRect row = m_rcWindow.Inflated(-(m_iTextMargin + 1), 0);
    for (int item = m_iTopIndex; item < GetCount(); ++item) {
        row.bottom = row.top + MeasureText(*target, m_aItems[item]).height;
        if (row.bottom > m_rcWindow.bottom)
            break;
        target->TextOut(row.left, row.top, m_aItems[item]);
        if (item == m_iSelection)
            target->HighlightRect(row);
        row.top = row.bottom;
    }
    return 0;
}

void SListBox::DrawBackground(SDC& target)
{
    DrawImage(&target, m_rcWindow, 0);
}
