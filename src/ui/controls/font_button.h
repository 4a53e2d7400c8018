// SFontButton, a button that is only its caption. Its resources are fonts, one for each look.
#pragma once

#include "ui/controls/button.h"

class SFontButton : public SButton {
    DECLARE_CLASS_RECORD;

    static constexpr int32_t kType = 28;

    SFontButton() { m_iType = kType; }

    bool DrawImage(SDC* target, const SRect& rect, int index) override;
    // As large as the caption in the first font.
    SRect GetRect() const override;
    void DrawCaption(SDC&) override {}
};
