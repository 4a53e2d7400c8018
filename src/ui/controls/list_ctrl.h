// SListCtrl, a table of texts with an optional header, rows of one height and a value for each row. Its
// first resource is its background. Only the columns and their cells are stored.
//
// A column that does not exist reads as empty and ignores what is written to it.
#pragma once

#include "ui/windows/window.h"

struct SColumn : SObject {
    DECLARE_CLASS_RECORD;

    void Serialize(SArchive& archive) override;

    std::string title;
    int16_t width = 50;
    std::vector<std::string> cells;
    uint32_t format = 1; // centred; not stored
};

class SListCtrl : public SWindow {
    DECLARE_CLASS_RECORD;

    static constexpr int kNoRow = -1;

    void Serialize(SArchive& archive) override;
    int Accept(SResourceVisitor& visitor) override;
    int Draw(SDC* target) override;
    // A press reports a click, and the release another.
    void OnLButtonDown(uint32_t flags, SPoint point) override;
    void OnRButtonDown(uint32_t flags, SPoint point) override;
    void DrawBackground(SDC& target) override;

    void SetColumnCount(int count);
    int GetColumnCount() const { return static_cast<int>(m_aColumns.size()); }
    void SetColumnWidth(int column, int width);
    int GetColumnWidth(int column) const;
    void SetColumnTitle(int column, std::string_view title);
    std::string GetColumnTitle(int column) const;
    // The platform::kText... bits.
    void SetColumnFormat(int column, uint32_t format);

    // The first column's number of cells.
    int GetItemCount() const;
    void SetItemCount(int count);
    // One text for each column. Both throw std::logic_error for a list without columns.
    void AddItem(const SStringArray& texts) { SetItem(GetItemCount(), texts); }
    void SetItem(int row, const SStringArray& texts);
    void SetItemText(int row, int column, std::string_view text);
    std::string GetItemText(int row, int column) const;
    void SetItemData(int row, intptr_t data);
    // 0 for a row without one.
    intptr_t GetItemData(int row) const;

    // Any row is accepted. A change is reported to the parent.
    void SetCurSel(int row);
    int GetCurSel() const { return m_iSelection; }
    void SetTopIndex(int row) { m_iTopIndex = row; }
    int GetTopIndex() const { return m_iTopIndex; }

    void SetColumnSpacing(int pixels) { m_iColumnSpacing = pixels; }
    int GetColumnSpacing() const { return m_iColumnSpacing; }
    void SetLeftMargin(int pixels) { m_rcMargins.left = pixels; }
    void SetTopMargin(int pixels) { m_rcMargins.top = pixels; }
    void SetRightMargin(int pixels) { m_rcMargins.right = pixels; }
    const SRect& GetMargins() const { return m_rcMargins; }
    void SetRowHeight(int pixels) { m_iRowHeight = pixels; }
    int GetRowHeight() const { return m_iRowHeight; }
    void SetRowGap(int pixels) { m_iRowGap = pixels; }
    int GetRowGap() const { return m_iRowGap; }
    void ShowHeader(bool show) { m_bHeaderShown = show; }
    bool IsHeaderShown() const { return m_bHeaderShown; }
    // Returns the former one.
    SFont* SetHeaderFont(SFont* font) { return std::exchange(m_pHeaderFont, font); }
    // The control then draws neither cells nor the selection: its screen does, or shows the rows elsewhere.
    void SetOwnerDrawn(bool ownerDrawn) { m_bOwnerDrawn = ownerDrawn; }
    bool IsOwnerDrawn() const { return m_bOwnerDrawn; }

    // The window without its margins.
    SRect GetInnerRect() const;
    // Where the cell lies with the present top index, whether or not it is in view.
    SRect GetCellRect(int row, int column) const;
    bool IsRowInView(int row) const;
    // By the point's y alone. The edges of a row belong to none.
    int HitRow(SPoint point) const;

private:
    SColumn* FindColumn(int column) const;
    int GetFirstRow() const { return std::max(m_iTopIndex, 0); }
    void DrawColumn(SDC& target, int column);
    void SelectAt(SPoint point, int code);

    std::vector<std::unique_ptr<SColumn>> m_aColumns;
    std::vector<intptr_t> m_aItemData;
    int m_iColumnSpacing = 0;
    int m_iRowGap = 1;
    SRect m_rcMargins;
    int m_iRowHeight = 20;
    int m_iTopIndex = 0;
    int m_iSelection = kNoRow;
    bool m_bHeaderShown = true;
    SFont* m_pHeaderFont = nullptr;
    bool m_bOwnerDrawn = false;
};
