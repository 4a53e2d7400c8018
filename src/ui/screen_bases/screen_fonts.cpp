/*
 * Gets fonts by name from the host's catalog and gives them to windows. The two sets of three
 * shared fonts live in slots of the host's shared screen state, so a later window gets the same
 * pointers as the first. Windows receive bare pointers, and a font that was not found reaches them
 * as null.
 */
#include "ui/screen_bases/screen_fonts.h"

#include "display/fonts/font.h"
#include "ui/host.h"
#include "ui/windows/window.h"

namespace {

using FontNames = std::array<std::string_view, 3>;
using FontSlots = std::array<SFont*, 3>;

constexpr FontNames kListMenuFonts{"font01", "font02", "font03"};
constexpr FontNames kGlobalFonts{"GlobalFont1", "GlobalFont2", "GlobalFont3"};
constexpr std::array kCaptionStates{SCaptionState::Normal, SCaptionState::Hover, SCaptionState::Pressed};

const FontSlots& LoadSharedFonts(const FontNames& names, FontSlots& slots)
{
    for (size_t i = 0; i < slots.size(); ++i) {
        // A slot left null by an absent catalog or font is tried again at the next call. release()
        // leaves the font to the slot, which holds a bare pointer.
        if (!slots[i])
            slots[i] = AcquireScreenFont(names[i]).release();
        if (slots[i])
            slots[i]->SetSpaceTrim(kMenuSpaceTrim);
    }
    return slots;
}

} // namespace

SResourceRef<SFont> AcquireScreenFont(std::string_view name)
{
    SUiHost& host = UiHost();
    SCatalog* catalog = host.GetCatalog();
    if (!catalog)
        return nullptr;
    SResourceRef<SFont> font = catalog->Acquire<SFont>(SResourceKind::Font, "Font", name, host.GetDisplay());
    if (font)
        host.RegisterWindow(font.get());
    return font;
}

SFont* LoadListMenuFonts(SWindow& window)
{
    const FontSlots& fonts = LoadSharedFonts(kListMenuFonts, UiHost().GetSharedScreenState().listMenuFonts);
    // The index pairs font and state: 0 normal, 1 hover, 2 pressed.
    for (size_t i = 0; i < fonts.size(); ++i)
        window.SetStateFont(kCaptionStates[i], fonts[i]);
    return fonts.front();
}

SFont* LoadGlobalFonts(SWindow& window)
{
    const FontSlots& fonts = LoadSharedFonts(kGlobalFonts, UiHost().GetSharedScreenState().globalFonts);
    for (size_t i = 0; i < fonts.size(); ++i)
        window.SetAuxiliaryFont(i, fonts[i]);
    return fonts.front();
}

void CopyCaptionFonts(const SWindow& from, SWindow& to)
{
    for (const SCaptionState state : kCaptionStates)
        to.SetStateFont(state, from.GetStateFont(state));
}
