// What several kinds of layout item need in order to paint.
#pragma once

#include "display/device/draw_surface.h"
#include "ui/windows/font_selection.h"

#include <string>

class SLayout;

// Empty for a context without a surface.
SRect GetTargetBounds(const SDC& target);

// A script's colour as the key of a surface of any depth.
void SetColourKey(SDXSurface& surface, platform::ColorRef colour);

// Selects a font with a spacing for the length of a scope. Fonts are shared, so the spacing is put
// back. A null font changes nothing.
class SSpacedFont {
public:
    SSpacedFont(SDC& target, SFont* font, int spacing);
    ~SSpacedFont();
    SSpacedFont(const SSpacedFont&) = delete;
    SSpacedFont& operator=(const SSpacedFont&) = delete;

private:
    SFontSelection m_Selection;
    SFont* m_pFont;
    int m_iFormerSpacing;
};

// An item's hold on an image in the layout's cache. When a display restart has deleted the surface,
// it is looked up again.
class SLayoutImage {
public:
    // Items that share an image share its key: the last one to load it wins.
    void Load(SLayout& layout, std::string_view name, platform::ColorRef key);
    // Null when there is no such image.
    SDXSurface* Get(SLayout& layout);
    const std::string& GetName() const { return m_sName; }

private:
    void LookUp(SLayout& layout);

    std::string m_sName;
    platform::ColorRef m_uKey = kDefaultColorKey;
    SDXSurface* m_pSurface = nullptr;
    uint32_t m_uSerial = 0;
};
