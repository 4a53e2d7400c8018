// SToolTipCtrl shows a short text above the window on which the mouse has rested for half a second. It
// draws in Update, so that the tip lies over everything else. Made in code only.
#pragma once

#include "platform/surface/canvas.h"
#include "ui/windows/window.h"

#include <optional>

class SToolTipCtrl : public SWindow {
public:
    explicit SToolTipCtrl(platform::ColorRef background = platform::kWhite);

    int Update(SDC* target) override;
    bool DescribeDrawing(SDrawnState& state) const override;

    // With an empty rectangle, so that it is never hit.
    virtual bool CreateToolTip(SWindow* parent, uint32_t style = 0);

    // A window has one tip at most, which ends with the window.
    bool AddTip(SWindow* window, std::string_view text);
    bool SetTip(SWindow* window, std::string_view text);
    // False when it had none.
    bool RemoveTip(const SWindow* window);
    // Empty when it has none.
    std::string GetTip(const SWindow* window) const;

    void SetBackgroundColour(platform::ColorRef colour) { m_Brush = platform::Brush{colour, std::nullopt}; }
    // Without a brush there is no box behind the text.
    void SetBackgroundBrush(std::optional<platform::Brush> brush) { m_Brush = brush; }

private:
    struct Tip {
        const SWindow* GetWindow() const { return window.Get(); }

        SWindowRef window;
        std::string text;
    };

    void DrawTip(SDC& target, const SWindow& window, std::string_view text);

    std::vector<Tip> m_aTips;
    uint32_t m_uHoverStart = 0;
    const SWindow* m_pTipWindow = nullptr;
    std::optional<platform::Brush> m_Brush;
};
