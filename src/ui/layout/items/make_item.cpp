/*
 * Makes the buttons, fonts, sprites and sliders that a script declares, and stores them by name in
 * the layout's resource set, where a lookup by that name finds them. Prepare does its work only
 * while the item is not yet prepared, and hands it to one method for each kind. A button of the
 * right class, a slider or a font that exists already is refilled in place, while an existing
 * sprite is left alone. Paint draws nothing; it only renews the colour key of a font's sheet.
 */
#include "ui/layout/items/make_item.h"

#include "core/files/file_system.h"
#include "display/fonts/font.h"
#include "display/images/image_resource.h"
#include "display/sprites/sprite.h"
#include "ui/controls/font_button.h"
#include "ui/controls/slider.h"
#include "ui/layout/catalog_name.h"
#include "ui/layout/items/alignment.h"
#include "ui/layout/layout.h"
#include "ui/layout/painting.h"

namespace {

// In the order of a button's resources.
constexpr SCaptionState kButtonStates[] = {SCaptionState::Normal, SCaptionState::Pressed, SCaptionState::Hover,
                                           SCaptionState::Disabled};
constexpr int kButtonStateCount = std::size(kButtonStates);

constexpr int kSliderTrack = 0;
constexpr int kSliderKnob = 1;

// A made font ignores any spacing up to this one.
constexpr int kLargestIgnoredSpacing = 10;

// From a font and its spacing.
SFont* GetSpacedFont(const SLayoutArguments& arguments, int fontSlot, int spacingSlot)
{
    SFont* font = arguments.Font(fontSlot);
    // The spacing is set on the font itself, so two states with the same font share the spacing
    // that was set last.
    if (font)
        font->SetSpacing(arguments.Pixels(spacingSlot));
    return font;
}

void SizeToFirstImage(SButton& button)
{
    // Resource 0 is the normal state's image. Without one, the button keeps its rectangle.
    if (const SResource* image = button.GetResource(0))
        button.SetRect({0, 0, image->GetWidth(), image->GetHeight()});
}

void AlignCaption(SButton& button, SScriptAlignment alignment)
{
    // The number comes straight from the script; one outside the three values leaves the caption
    // format as it was.
    switch (alignment) {
    case SScriptAlignment::Centre: button.SetCaptionFormat(kCaptionCenter); break;
    case SScriptAlignment::Left: button.SetCaptionFormat(kCaptionLeft); break;
    case SScriptAlignment::Right: button.SetCaptionFormat(kCaptionRight); break;
    }
}

} // namespace

void SLayoutItemMake::Prepare(SDC& target)
{
    // A repeated Prepare must not empty and refill a button that is in use.
    if (IsPrepared())
        return;
    const SLayoutArguments arguments = Arguments(target);
    // Every kind is read through this one slot, so the name has to stand in the same place for all
    // of them.
    m_sName = arguments.Text(ButtonSlot::Name);
    // Only MakeFont sets it again, so Paint has nothing to do for the other kinds.
    m_pKeyedFont = nullptr;
    switch (m_eKind) {
    case Kind::Button: MakeButton(arguments); break;
    case Kind::ButtonWithFont: MakeButtonWithFont(arguments); break;
    case Kind::FontButton: MakeFontButton(arguments); break;
    case Kind::Font: MakeFont(arguments); break;
    case Kind::Sprite: MakeSprite(arguments); break;
    case Kind::Slider: MakeSlider(arguments); break;
    }
}

// A font that reloads its sheet, as it does at a display restart, loses the key.
void SLayoutItemMake::Paint(SDC&)
{
    // Asked for at each paint, since a reload can take place between two of them. A sheet that
    // still has a key is left alone.
    SDXSurface* sheet = m_pKeyedFont ? m_pKeyedFont->GetGlyphSurface() : nullptr;
    if (sheet && !sheet->HasColorKey())
        SetColourKey(*sheet, m_uFontKey);
}

// Returns a button of exactly the class asked for, under the item's name. One of that class is
// emptied and used again; one of another class is discarded and a new one added. The casts rely on
// each class having its own kType.
template <class Button>
Button& SLayoutItemMake::GetBlankButton()
{
    SLayoutResSet& cache = *GetLayout()->GetResourceSet();
    SButton* button = GetLayout()->GetButton(m_sName, nullptr);
    if (button && button->GetType() == Button::kType) {
        // What an earlier script gave it is about to be purged, and would take the button along.
        button->GetChildResources().clear();
        for (const SCaptionState state : kButtonStates)
            button->SetStateFont(state, nullptr);
        return static_cast<Button&>(*button);
    }
    // The old button goes first, so that the name is free for the new one.
    if (button)
        cache.DiscardWindows(SControlList::Buttons, m_sName);
    return static_cast<Button&>(cache.AddWindow(SControlList::Buttons, m_sName, std::make_unique<Button>(), nullptr));
}

void SLayoutItemMake::MakeButton(const SLayoutArguments& arguments)
{
    // The normal and pressed images are the minimum. The test comes before GetBlankButton, so a
    // list that is too short does not empty an existing button.
    if (!arguments.Has(ButtonSlot::Pressed))
        return;
    SButton& button = GetBlankButton<SButton>();
    // Hover and disabled are optional, and the loop ends at the first image that is not given.
    for (int state = 0; state < kButtonStateCount && arguments.Has(ButtonSlot::Normal + state); ++state)
        button.SetResource(state, GetLayout()->GetBitmap(arguments.Text(ButtonSlot::Normal + state)), true);
    SizeToFirstImage(button);
}

void SLayoutItemMake::MakeButtonWithFont(const SLayoutArguments& arguments)
{
    using Slot = ButtonWithFontSlot;
    constexpr int kFewestStates = 2;
    // The last slot of the second state: if a state had three parts, this would be FirstState + 5.
    if (!arguments.Has(Slot::FirstState + kFewestStates * Slot::PartCount - 1))
        return;
    SButton& button = GetBlankButton<SButton>();
    AlignCaption(button, SScriptAlignment{arguments.WithoutBlock().Int(Slot::Alignment)});
    button.SetCaptionOffset(arguments.WithoutBlock().Point(Slot::CaptionX));
    // A state whose arguments stop short of its spacing is left out, and so are those after it.
    for (int state = 0, first = Slot::FirstState; state < kButtonStateCount && arguments.Has(first + Slot::Spacing);
         ++state, first += Slot::PartCount) {
        button.SetResource(state, GetLayout()->GetBitmap(arguments.Text(first + Slot::Image)));
        button.SetStateFont(kButtonStates[state], GetSpacedFont(arguments, first + Slot::Font, first + Slot::Spacing));
    }
    SizeToFirstImage(button);
}

void SLayoutItemMake::MakeFontButton(const SLayoutArguments& arguments)
{
    using Slot = FontButtonSlot;
    // One state is enough here, whereas a button with images and fonts needs two.
    if (!arguments.Has(Slot::FirstState + int{Slot::Spacing}))
        return;
    SFontButton& button = GetBlankButton<SFontButton>();
    // The fonts themselves are the button's resources here, in the places where the other buttons
    // have images.
    for (int state = 0, first = Slot::FirstState; state < kButtonStateCount && arguments.Has(first + Slot::Spacing);
         ++state, first += Slot::PartCount)
        button.SetResource(state, GetSpacedFont(arguments, first + Slot::Font, first + Slot::Spacing));
}

void SLayoutItemMake::MakeSlider(const SLayoutArguments& arguments)
{
    if (!arguments.Has(SliderSlot::Track))
        return;
    SLayout& layout = *GetLayout();
    // A slider that exists already is not emptied first, as both of its resources are set below
    // anyway.
    SWindow* slider = layout.GetSlider(m_sName, nullptr);
    if (!slider)
        slider =
            &layout.GetResourceSet()->AddWindow(SControlList::Sliders, m_sName, std::make_unique<SSlider>(), nullptr);

    slider->SetResource(kSliderKnob, layout.GetBitmap(arguments.Text(SliderSlot::Knob)), true);
    const std::string_view track = arguments.Text(SliderSlot::Track);
    // An empty track text sets null, which also takes away the track that a reused slider had.
    slider->SetResource(kSliderTrack, track.empty() ? nullptr : layout.GetBitmap(track), true);
}

void SLayoutItemMake::MakeFont(const SLayoutArguments& arguments)
{
    SLayout& layout = *GetLayout();
    const std::string path = ResolvePath(arguments.Text(FontSlot::Sheet));
    SFont* font = layout.GetFont(m_sName);
    m_uFontKey = arguments.Colour(FontSlot::Key, kDefaultColorKey);
    // Noted before the early return, so that Paint also looks after the key of a font that needs
    // no loading.
    m_pKeyedFont = font;
    // The same sheet is not loaded twice, and the columns and the spacing have no effect then.
    if (font && font->GetSheetPath() == path)
        return;

    // Owns the font only if it is new. A known font with another sheet is reloaded in place, so
    // pointers to it stay good.
    std::unique_ptr<SFont> made = font ? nullptr : std::make_unique<SFont>();
    m_pKeyedFont = font = font ? font : made.get();
    // The columns decide how the sheet is cut, so they come first.
    if (const int columns = arguments.Int(FontSlot::Columns); columns > 0)
        font->SetColumns(columns);
    font->SetSheetPath(path);
    font->LoadGlyphSheet(layout.GetGraphics());
    // 10 leaves the font's spacing as it is, and 11 is the first value that counts.
    if (const int spacing = arguments.Pixels(FontSlot::Spacing); spacing > kLargestIgnoredSpacing)
        font->SetSpacing(spacing);

    if (made) {
        // The move hands over ownership but does not move the font, so `font` can still be used
        // after it.
        layout.GetResourceSet()->AddResource(SResourceList::Fonts, m_sName, std::move(made));
        layout.OnResourceAdded(*font);
    }
}

void SLayoutItemMake::MakeSprite(const SLayoutArguments& arguments)
{
    SLayout& layout = *GetLayout();
    // A sprite of this name is kept, even if the script now lists other frames.
    if (!arguments.Has(SpriteSlot::FirstFrame) || layout.GetSprite(m_sName))
        return;

    auto sprite = std::make_unique<SSprite>();
    const SPoint hotSpot = arguments.Point(SpriteSlot::HotX);
    for (int frame = SpriteSlot::FirstFrame; arguments.Has(frame); ++frame) {
        const std::string path = ResolvePath(arguments.Text(frame));
        SDIB image;
        // The image is read here only for its size. One that cannot be loaded still gets a frame,
        // of size zero, so the frames after it keep their numbers.
        const SSize size = image.LoadFile(path) ? SSize{image.GetWidth(), image.GetHeight()} : SSize{};
        sprite->AddFrame(std::make_unique<SFrame>(path, size, hotSpot));
    }
    // Comes after all the frames are added. They carry resolved paths, so no directory is given.
    sprite->LoadFromDirectory({}, layout.GetGraphics());
    // `sprite` is empty after the move, so the layout is told through the new entry.
    const SLayoutRes& entry = layout.GetResourceSet()->AddResource(SResourceList::Sprites, m_sName, std::move(sprite));
    layout.OnResourceAdded(*entry.As<SSprite>());
}

// A text that is no catalogue name is taken as a path. A catalogue name is looked up as an image
// first and as a font second, and gives an empty path if there is no catalogue or no such item.
std::string SLayoutItemMake::ResolvePath(std::string_view text) const
{
    const std::optional<SCatalogName> parts = SCatalogName::From(text);
    if (!parts)
        return SFileSystem::JoinInside({}, text);
    // Drops everything from the first colon: "abc:2" is looked up as "abc". Without a colon, find
    // returns npos and the whole name stays.
    const std::string_view name = parts->name.substr(0, parts->name.find(':'));
    const SCatalog* catalog = GetLayout()->GetCatalog();
    for (const SResourceKind kind : {SResourceKind::Image, SResourceKind::Font}) {
        if (const SCatalogItem* item = catalog ? catalog->FindItem(kind, parts->group, name) : nullptr)
            return item->FindFilePath();
    }
    return {};
}
