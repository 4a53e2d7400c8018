// SComboBox, an edit box with a list box under it: choosing a row puts its text into the edit box. A
// drop-down box has a button that opens the list, and cannot be typed into. The combo box takes the
// mouse and the focus for both of its children.
//
// Its first resource is the button's face and its third the background; a font among them serves all three.
#pragma once

#include "ui/windows/window.h"

class SEditBox;
class SListBox;

class SComboBox : public SWindow {
    DECLARE_CLASS_RECORD;

    SComboBox();

    void Serialize(SArchive& archive) override;
    int Accept(SResourceVisitor& visitor) override;
    using SWindow::Create;
    bool Create(std::string_view text, uint32_t style, const SRect& rect, SWindow* parent, int id) override;
    SFont* SetFont(SFont* font) override;
    int Draw(SDC* target) override;
    void SetRect(const SRect& rect) override;
    const std::string& GetText() const override;
    void SetText(std::string_view text) override;
    SWindow* HitTest(SPoint point) override;
    void OnMouseMove(uint32_t flags, SPoint point) override;
    void OnLButtonDown(uint32_t flags, SPoint point) override;
    void OnLButtonUp(uint32_t flags, SPoint point) override;
    void OnKeyDown(platform::Key key, int repeatCount, uint32_t keyData) override;
    void OnChar(int character, int repeatCount, uint32_t keyData) override;
    // Through its edit box, which a drop-down box cannot be typed into.
    bool PassesKeysUp() const override;
    void DrawBackground(SDC& target) override;

    // Returns its row.
    int AddString(std::string_view text);
    int GetCount() const;
    bool ResetContent();
    // As the list box's, and the row's text becomes the edit text.
    int SetCurSel(int row);
    int GetCurSel() const;
    std::string GetLBText(int row) const;

    // The window grows by the list while it is open. Returns the change in height.
    int SetDropped(bool dropped);
    bool IsDropped() const { return m_bDropped; }
    // From a press on the drop button to the release.
    bool IsButtonPressed() const { return m_bButtonPressed; }
    // Puts the list right under the edit box. -1 keeps its height.
    void SetListHeight(int height);
    // For building one: first the list's image, then the button's and the others, and the fonts last.
    void AttachResource(std::string_view name, SHeldResource resource);

    SEditBox& GetEditBox() const { return *m_pEdit; }
    SListBox& GetListBox() const { return *m_pList; }
    const SRect& GetButtonRect() const { return m_rcButton; }

protected:
    bool AlwaysReloads() const override { return true; }
    void OnResourcesLoaded() override { TakeFontFromEntries(GetResourceCount()); }

private:
    bool IsDropDown() const { return HasStyle(kComboDropDown); }
    void FindOrMakeParts();
    void DrawEditBox(SDC* target);

    SListBox* m_pList = nullptr; // both are children
    SEditBox* m_pEdit = nullptr;
    SRect m_rcButton;
    bool m_bDropped = false;
    bool m_bButtonPressed = false;
    bool m_bKeyInEditBox = false;
};
