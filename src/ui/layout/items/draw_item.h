// SLayoutItemDraw, the texts and the shapes of a layout script.
#pragma once

#include "ui/layout/layout_item.h"

class SLayoutItemDraw : public SLayoutItem {
public:
    enum class Kind {
        LeftText,
        CentredText,
        RightText,
        MiddleText, // centred on both axes
        BoxedText,
        TypedText, // boxed, and appears character by character
        Rect,
        Frame,
        Grid,
        Line,
    };

    // The argument slots of each keyword. "cstring", "rstring" and "istring" are "string"'s.
    struct StringSlot {
        enum : int { Text, X, Y, Font, Spacing };
    };
    struct BoxedStringSlot {
        enum : int { Text, Left, Top, Right, Bottom, Font, Spacing };
    };
    struct TypedStringSlot {
        enum : int { Text, Left, Top, Right, Bottom, Speed, Loop, Font, Spacing };
    };
    // Of "rect", "framerect" and "line". Their colour counts only as their last arguments.
    struct ShapeSlot {
        enum : int { Left, Top, Right, Bottom, Colour, End = Colour + SLayoutArguments::kColourParts };
    };
    struct GridSlot {
        enum : int { Left, Top, Right, Bottom, StepX, StepY, Colour };
    };

    explicit SLayoutItemDraw(Kind kind) : m_eKind(kind) {}

    void Prepare(SDC& target) override;
    // A typed text shows more of itself as time goes by.
    bool IsStill() const override { return m_eKind != Kind::TypedText; }

protected:
    void Paint(SDC& target) override;
    int32_t* GetTimeCounter() const override;

private:
    bool IsText() const { return m_eKind <= Kind::TypedText; }
    bool IsBoxed() const { return m_eKind == Kind::BoxedText || m_eKind == Kind::TypedText; }
    void PrepareText(const SLayoutArguments& arguments, const SDC& target);
    void PrepareShape(const SLayoutArguments& arguments);
    void PaintText(SDC& target, const SRect& rect, const SRect& bounds);
    std::string_view AdvanceTyping(std::string_view text);
    SPoint Align(SPoint anchor, SSize size) const;
    void PaintGridLines(SDC& target, const SRect& rect) const;

    Kind m_eKind;
    SRect m_rcItem; // of a one-line text, only the corner
    SFont* m_pFont = nullptr;
    int32_t m_iSpacing = 0;
    int32_t m_iSpeed = 0; // characters a second; 0 shows them all
    bool m_bLoop = true;
    uint32_t m_uStartTick = 0;
    SSize m_Step;
    platform::ColorRef m_uColour = platform::kBlack;
};
