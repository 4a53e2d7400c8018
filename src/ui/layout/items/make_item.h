// SLayoutItemMake shows nothing. It builds a button, a slider, a font or a sprite from its arguments and
// enters it in the layout's cache, under a name that later items use like any other.
#pragma once

#include "ui/layout/layout_item.h"

class SButton;

class SLayoutItemMake : public SLayoutItem {
public:
    enum class Kind { Button, ButtonWithFont, FontButton, Font, Sprite, Slider };

    // The argument slots of each keyword. All start with the name that they make.
    struct ButtonSlot {
        enum : int { Name, Normal, Pressed, Hover, Disabled };
    };
    // Then two to four triples, one for each state in the order of ButtonSlot.
    struct ButtonWithFontSlot {
        enum : int { Name, Alignment, CaptionX, CaptionY, FirstState };
        enum StatePart : int { Image, Font, Spacing, PartCount };
    };
    // Then one to four pairs.
    struct FontButtonSlot {
        enum : int { Name, FirstState };
        enum StatePart : int { Font, Spacing, PartCount };
    };
    struct SliderSlot {
        enum : int { Name, Knob, Track };
    };
    struct FontSlot {
        enum : int { Name, Sheet, Key, Columns = Key + SLayoutArguments::kColourParts, Spacing };
    };
    // Three slots that nothing reads lie between the hot spot and the frames.
    struct SpriteSlot {
        enum : int { Name, HotX, HotY, FirstFrame = 6 };
    };

    explicit SLayoutItemMake(Kind kind) : m_eKind(kind) {}

    // Once until Reset, even for a keyword that ends in "r".
    void Prepare(SDC& target) override;

    virtual void MakeButton(const SLayoutArguments& arguments);
    virtual void MakeButtonWithFont(const SLayoutArguments& arguments);
    virtual void MakeFontButton(const SLayoutArguments& arguments);
    virtual void MakeFont(const SLayoutArguments& arguments);
    virtual void MakeSprite(const SLayoutArguments& arguments);
    virtual void MakeSlider(const SLayoutArguments& arguments);
    // The file of the catalog's image or font, or else the text itself. Empty for a name that the
    // catalog does not know.
    virtual std::string ResolvePath(std::string_view text) const;

protected:
    void Paint(SDC& target) override;

private:
    // The one of this name and class, without its former looks, or else a new one.
    template <class Button>
    Button& GetBlankButton();

    Kind m_eKind;
    std::string m_sName;
    SFont* m_pKeyedFont = nullptr;
    platform::ColorRef m_uFontKey = platform::kMagenta;
};
