// Describes a screen or a dialog for the catalog, one line a control, in the game's one look:
//
//     WindowTree::Screen(folder, "MiscScreens", "Help")
//         .Page("Help")
//         .Text(kPageText, {200, 70, 610, 420})
//         .Button(kBack, {25, 415, 147, 451}, "Back")
//         .Add();
//
// Rectangles are left, top, right, bottom. What never changes is painted into the background; all
// the controls' images of one screen must fit the 800 x 600 atlas, where equal ones are shared.
#pragma once

#include "sample/data/game_folder.h"
#include "sample/data/interface/control_art.h"
#include "ui/windows/screen.h"

namespace sample {

using PaintOn = std::function<void(Painter&)>;

// The first two have the dark column with the emblem at the left, where the menus stand.
enum class Backdrop { Valley, Lodge, None };

class WindowTree {
public:
    // Where a screen's own content goes, beside the menu column.
    static constexpr SRect kPage{184, 16, 624, 464};

    static WindowTree Screen(GameFolder& folder, std::string_view group, std::string_view name,
                             Backdrop backdrop = Backdrop::Valley);
    // Its texts are drawn in the font of the screen under it.
    static WindowTree Dialog(GameFolder& folder, std::string_view group, std::string_view name, SSize size);

    // The background ---------------------------------------------------------------------------------

    WindowTree& Paint(PaintOn paint);
    // Opaque, as ticks and radio buttons need their ground.
    WindowTree& Panel(const SRect& rect);
    // A panel over kPage with a heading, which takes its top 44 pixels.
    WindowTree& Page(std::string heading, const SRect& rect = kPage);
    WindowTree& Well(const SRect& rect);
    // `at` is the top of a line 15 pixels high.
    WindowTree& Label(SPoint at, std::string text, Align align = Align::Left);
    WindowTree& Caption(SPoint at, std::string text, Align align = Align::Left); // bold and golden

    // Controls ---------------------------------------------------------------------------------------

    // The label is part of the pictures. Give none where the screen sets a caption.
    WindowTree& Button(int id, const SRect& rect, const std::string& label = {}, ButtonLook look = ButtonLook::Raised,
                       uint32_t style = 0);
    WindowTree& Check(int id, const SRect& rect, const std::string& label = {});
    WindowTree& Radio(int id, const SRect& rect, int group, const std::string& label = {},
                      ButtonLook look = ButtonLook::Radio);
    // The font is one of fonts.cpp; with none, the control takes what is selected or what its screen gives it.
    WindowTree& Text(int id, const SRect& rect, std::string_view text = {}, uint32_t style = 0,
                     std::string_view font = "Body");
    // These two paint a well under themselves.
    WindowTree& Edit(int id, const SRect& rect, uint32_t style = kStyleTabStop);
    WindowTree& List(int id, const SRect& rect);
    WindowTree& Slider(int id, const SRect& rect, int minimum, int maximum);
    // Upright when it is taller than wide.
    WindowTree& ScrollBar(int id, const SRect& rect, int minimum = 0, int maximum = 0);
    // A picture that a screen can move or hide. Pictures of one name and size are the same one.
    WindowTree& Picture(int id, const SRect& rect, const std::string& name, PaintOn paint);
    // Draws nothing: it only has a place, such as that of a 3D view.
    WindowTree& Place(int id, const SRect& rect);

    // The controls that the shared menu code expects: the large buttons, and the list menu.
    WindowTree& MenuButtons();
    WindowTree& ListMenu(const SRect& list = {});

    // For what none of the above makes.
    template <class Control>
    Control& Make(int id, const SRect& rect, uint32_t style = 0, std::string_view text = {})
    {
        return m_pRoot->CreateChild<Control>(rect, id, style, text);
    }
    // Gives the window its next image.
    void Dress(SWindow& window, const std::string& name, SSize size, PaintOn paint);

    // Hands the tree to the catalog.
    void Add();

private:
    WindowTree(GameFolder& folder, SResourceKind kind, std::string_view group, std::string_view name,
               std::unique_ptr<SScreen> root, SSize size);
    std::string ImageOwner() const;
    void GiveFont(SWindow& window, std::string_view font) const;

    GameFolder& m_rFolder;
    SResourceKind m_eKind;
    std::string m_sGroup;
    std::string m_sName;
    std::unique_ptr<SScreen> m_pRoot;
    std::vector<PaintOn> m_aBackground;
};

// The four images of a button, shared with the equal buttons of the same owner.
void DressButton(GameFolder& folder, SWindow& button, ButtonLook look, const std::string& label = {},
                 const std::string& owner = {});

constexpr Box ToBox(const SRect& rect)
{
    return {float(rect.left), float(rect.top), float(rect.right), float(rect.bottom)};
}

} // namespace sample
