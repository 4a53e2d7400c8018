// SEditBox, the text entry control: one text with a caret, a mouse selection, a length limit, a prompt in
// front and the clipboard. Its parent sees every key. Its first resource may be its font, and its tag is
// the colour of its caret.
//
// The caret's position counts the characters before it. It may stand one past the end of the text, which
// is drawn like the end itself.
#pragma once

#include "core/resources/clipboard.h"
#include "ui/windows/window.h"

#include <limits>
#include <string>
#include <vector>

class SEditBox : public SWindow {
    DECLARE_CLASS_RECORD;

    // For GetLineCount: a box that is not multi-line then has one line, however long its text.
    static constexpr int kLinesByStyle = -1;

    SEditBox();

    void Serialize(SArchive& archive) override;
    int Accept(SResourceVisitor& visitor) override;
    int Draw(SDC* target) override;
    void SetText(std::string_view text) override;
    void OnMouseMove(uint32_t flags, SPoint point) override;
    void OnLButtonDown(uint32_t flags, SPoint point) override;
    void OnLButtonUp(uint32_t flags, SPoint point) override;
    // Delete acts as Backspace, and Tab goes to the tab stop before this one.
    void OnKeyDown(platform::Key key, int repeatCount, uint32_t keyData) override;
    // Copy, cut and paste take the whole text. A paste keeps to the limit and to the characters that
    // typing takes, and leaves the caret after the last character taken.
    void OnChar(int character, int repeatCount, uint32_t keyData) override;
    bool PassesKeysUp() const override { return IsEditable(); }
    // Neither disabled nor read-only.
    bool TakesText() const { return IsEditable(); }

    void SetCursorPos(int position);
    int GetCursorPos() const { return m_Caret.position; }
    // The smaller end first; equal when nothing is selected.
    std::pair<int, int> GetSelection() const { return std::minmax(m_iSelectionStart, m_iSelectionEnd); }
    // Limits typing and pasting, but not SetText.
    void SetLimitText(int maxLength) { m_iMaxLength = maxLength; }
    bool SetReadOnly(bool readOnly);
    // For a password: each character shows as a star, and none goes to the clipboard.
    void SetMasked(bool masked) { m_bMasked = masked; }
    void SetMultiline(bool multiline) { SetStyleBits(kEditMultiline, multiline); }
    bool IsMultiline() const { return HasStyle(kEditMultiline); }
    const std::string& GetPrompt() const { return m_sPrompt; }
    void SetPrompt(std::string_view prompt) { m_sPrompt = prompt; }
    void SetPromptOffset(SPoint offset) { m_ptPromptOffset = offset; }

    // Without a font of its own, the box measures on the target that it was last drawn on. The lines are
    // broken once for each change of the text, the box or the font, and kept.
    int GetLineCount(int mode = kLinesByStyle) const;
    std::string GetLine(int line) const;
    // Makes the box multi-line.
    SPoint GetCaretPoint();
    int HitChar(SPoint point) const;

protected:
    bool AlwaysReloads() const override { return true; }
    void OnResourcesLoaded() override { TakeFontFromEntries(1); }

private:
    struct Caret {
        int position = 1;
        bool visible = false;
        uint32_t lastToggle = 0;
    };

    // What the lines depend on besides the text.
    struct LayoutKey {
        bool masked = false;
        SRect rect;
        const SFont* font = nullptr;
        int spacing = 0;
        int spaceTrim = 0;
        SSize cell;
        const SDC* nativeTarget = nullptr; // measures the text when there is no font
        SSize nativeSample;

        bool operator==(const LayoutKey&) const = default;
    };

    // The shown text broken into lines, and where the caret stands among them.
    struct Layout {
        std::string text;
        LayoutKey key;
        int wrappedHeight = 0;
        std::vector<std::string> lines;
        // Where each line begins in the shown text; only with a font, which tells.
        std::vector<size_t> starts;
        int caretPosition = -1;
        SPoint caretPoint;
    };

    int GetLength() const { return static_cast<int>(m_sText.size()); }
    bool IsEditable() const { return !HasStyle(kStyleDisabled | kEditReadOnly); }
    void RestartBlink(bool visible);
    void ClampSelection();
    void SelectTo(SPoint point);
    void ApplyKey(platform::Key key);
    void EraseBeforeCaret();
    void EraseSelection();
    void Insert(char character);
    void UseClipboard(int character);
    std::string TakeAsTyped(std::string_view text) const;

    std::string GetShownText() const { return m_bMasked ? std::string(m_sText.size(), '*') : m_sText; }
    SFont* FindFont() const;
    SSize Measure(std::string_view text) const;
    SRect GetTextRect() const;
    int MeasureWrappedHeight(std::string_view text) const;
    std::string GetNativeLine(int line) const;
    LayoutKey GetLayoutKey() const;
    Layout& GetLayout() const;
    void BreakLines(Layout& layout) const;
    SPoint FindCaretPoint(const Layout& layout) const;
    std::string_view GetDrawnPart(std::string_view shown, uint32_t format) const;
    void DrawCaret(SDC& target);
    void DrawSelection(SDC& target);

    int m_iMaxLength = std::numeric_limits<int32_t>::max();
    bool m_bMasked = false;
    Caret m_Caret;
    int m_iSelectionStart = 0;
    int m_iSelectionEnd = 0;
    SPoint m_ptPromptOffset;
    std::string m_sPrompt;
    SClipboard m_Clipboard;
    mutable Layout m_Layout;
    mutable bool m_bLaidOut = false;
};
