// SLayoutItemMake shows nothing. It builds a button, a slider, a font or a sprite from its arguments and
// enters it in the layout's cache, under a name that later items use like any other.
#pragma once

#include "ui/layout/layout_item.h"

class SButton;

class SLayoutItemMake : public SLayoutItem {
public:
    enum class Kind { Button, ButtonWithFont, FontButton, Font, Sprite, Slider };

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
