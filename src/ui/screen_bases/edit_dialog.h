// SEditDialog, the base of the console and the chat box: output that scrolls like a terminal's, above a
// line with a prompt. It remembers the entered lines, and leaves acting on them to OnEnterLine. History
// and output last from one DoModal to the next. No key ends it.
#pragma once

#include "platform/surface/pixel_format.h"
#include "ui/controls/edit_box.h"
#include "ui/controls/list_box.h"
#include "ui/windows/dialog.h"

#include <deque>

class SEditDialog : public SDialog {
public:
    SEditDialog();
    ~SEditDialog() override;

    bool RestoreSurface(SDXDraw* display) override;
    bool ReleaseSurface() override;
    // Takes the focus, and prints what was queued.
    int Draw(SDC* target) override;
    // Lays the two controls out, provided that the dialog has a parent.
    void SetRect(const SRect& rect) override;
    // A click on a row that begins with the prompt recalls it.
    void OnLButtonUp(uint32_t flags, SPoint point) override;
    // Enter enters the line, Up and Down walk the history, and F3 recalls the last line.
    void OnKeyDown(platform::Key key, int repeatCount, uint32_t keyData) override;
    void DrawBackground(SDC& target) override;
    // The game keeps running meanwhile.
    int DoModal(SDC* target) override;

    // Measures the line's height on the target, if any; then empties the line and gives it the focus.
    virtual void Prepare(SDC* target);
    virtual void SetFillColour(platform::ColorRef colour) { m_crFill = colour; }
    virtual void SetFrameColour(platform::ColorRef colour) { m_crFrame = colour; }
    virtual void SetShowSeparator(bool show) { m_bShowSeparator = show; }
    // A lowered limit removes nothing at once.
    virtual void SetHistoryLimit(int lines) { m_iHistoryLimit = lines; }
    virtual void SetOutputLimit(int rows) { m_iOutputLimit = rows; }
    // The dialog then grows downward to a whole number of rows.
    virtual void SetAutoGrow(bool grow) { m_bAutoGrow = grow; }
    // A catalog image, "Group:name", which is tiled in place of the fill colour.
    virtual void SetBackground(std::string_view name);
    // 0 is the newest. Empty out of range.
    virtual std::string GetHistoryEntry(int index) const;
    // For the next Draw. Only the last 50 texts wait.
    virtual void QueueOutput(std::string_view text);
    // Wraps between words when there is a target to measure on.
    virtual void AddOutput(std::string_view text, SDC* target);
    // Trimmed, and also when it is empty.
    virtual void OnEnterLine(std::string_view /*line*/) {}
    // Appends the rows into which one line wraps.
    virtual void AddOutputLine(std::string_view line, std::vector<std::string>& rows, SDC* target);

    SEditBox& GetEditBox() { return m_Edit; }
    // A plain dialog whose rectangle follows this one's. It is neither a child nor drawn.
    const SDialog& GetInnerDialog() const { return *m_pInnerDialog; }
    SListBox& GetOutput() { return m_Output; }

private:
    static constexpr int kNoHistoryEntry = -1;

    void PlaceControls();
    void TileBackground(SDXSurface& target, const SRect& area) const;
    void EnterLine();
    void RecallHistory(int position);
    void ShowLine(std::string_view text);

    std::unique_ptr<SDialog> m_pInnerDialog = std::make_unique<SDialog>();
    SEditBox m_Edit;
    SListBox m_Output;
    std::unique_ptr<SDXSurface> m_pBackground;
    std::string m_strBackground;
    platform::ColorRef m_crFrame = platform::kBlack;
    platform::ColorRef m_crFill = platform::kWhite;
    bool m_bShowSeparator = true;
    int m_iHistoryLimit = 32;
    int m_iOutputLimit = 50;
    const int m_iPendingLimit = 50;
    std::deque<std::string> m_History; // newest first
    int m_iHistoryPos = kNoHistoryEntry;
    std::deque<std::string> m_Pending; // oldest first
    int m_iEditHeight = 15;
    bool m_bAutoGrow = false;
};
