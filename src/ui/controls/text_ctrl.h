// STextCtrl, static text that wraps in its rectangle. Its first resource may be its font.
#pragma once

#include "ui/windows/window.h"

class STextCtrl : public SWindow {
    DECLARE_CLASS_RECORD;

    int Accept(SResourceVisitor& visitor) override;
    int Draw(SDC* target) override;
    bool DescribeDrawing(SDrawnState& state) const override;

    // Scrolls by wrapped lines, in a bitmap font. A line beyond the text shows it from the start.
    void SetFirstLine(int line) { m_iFirstLine = line; }
    int GetFirstLine() const { return m_iFirstLine; }
    // The platform::kText... bits that its style stands for.
    uint32_t GetTextFormat() const;

protected:
    bool AlwaysReloads() const override { return true; }
    void OnResourcesLoaded() override { TakeFontFromEntries(1); }

private:
    int m_iFirstLine = 0;
};
