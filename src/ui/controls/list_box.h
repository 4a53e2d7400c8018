// SListBox, one column of texts in rows as high as its font. A press selects a row and reports nothing:
// the owner reads the selection. Its first resource is its background; a font among them becomes its own.
#pragma once

#include "ui/windows/window.h"

class SListBox : public SWindow {
    DECLARE_CLASS_RECORD;

    static constexpr int kNoRow = -1;

    void Serialize(SArchive& archive) override;
    int Accept(SResourceVisitor& visitor) override;
    int Draw(SDC* target) override;
    void OnLButtonDown(uint32_t flags, SPoint point) override;
    void DrawBackground(SDC& target) override;

    // An index outside the list appends.
    bool InsertString(int index, std::string_view text);
    // Returns its row.
    int AddString(std::string_view text);
    void DeleteString(int row);
    void ResetContent() { m_aItems.clear(); }
    int GetCount() const { return static_cast<int>(m_aItems.size()); }
    bool HasRow(int row) const { return row >= 0 && row < GetCount(); }
    // Empty for a row that does not exist.
    std::string GetString(int row) const;

    // Returns the former selection; or -1, changing nothing, for what is neither a row nor kNoRow.
    int SetCurSel(int row);
    int GetCurSel() const { return m_iSelection; }
    // Ignores a row that does not exist. Returns the top index.
    int SetTopIndex(int row);
    int GetTopIndex() const { return m_iTopIndex; }

    void SetNoBackground(bool none) { m_bNoBackground = none; }
    // On the left and on the right.
    void SetTextMargin(int pixels) { m_iTextMargin = pixels; }
    int GetTextMargin() const { return m_iTextMargin; }
    // As last measured.
    int GetRowHeight() const { return m_iRowHeight; }

    int HitItem(SPoint point) const;
    // The rows that end above the window's bottom. `overflow` is how far the next one reaches below it.
    int GetVisibleCount(int* overflow = nullptr, SDC* measureOn = nullptr);

protected:
    bool AlwaysReloads() const override { return true; }
    void OnResourcesLoaded() override { TakeFontFromEntries(GetResourceCount()); }

private:
    std::vector<std::string> m_aItems;
    int m_iSelection = kNoRow;
    int m_iTopIndex = 0;
    bool m_bNoBackground = false;
    int m_iTextMargin = 0;
    int m_iRowHeight = 16;
};
