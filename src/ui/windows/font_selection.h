// Selects a bitmap font into a drawing context for the length of a scope. A null font leaves the one
// that is selected, so that a window without a font draws in its parent's.
#pragma once

#include "display/drawing/drawing_context.h"

class SFontSelection {
public:
    SFontSelection(SDC& target, SFont* font)
        : m_pTarget(font ? &target : nullptr), m_pFormer(font ? target.SelectSFont(font) : nullptr)
    {
    }
    ~SFontSelection()
    {
        if (m_pTarget)
            m_pTarget->SelectSFont(m_pFormer);
    }
    SFontSelection(const SFontSelection&) = delete;
    SFontSelection& operator=(const SFontSelection&) = delete;

private:
    SDC* m_pTarget;
    SFont* m_pFormer;
};

// In whichever font is selected.
inline SSize MeasureText(SDC& target, std::string_view text)
{
    SSize size;
    target.GetTextExtent(text, size);
    return size;
}

// Its height is that of a row of any text.
inline constexpr std::string_view kRowHeightSample =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890{}[]!@#$%^&*()-_=+";
