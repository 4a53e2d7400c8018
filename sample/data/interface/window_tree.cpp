/*
 * Builds a screen or a dialog as a root window with child controls, and gathers what lies behind
 * them as a list of paint functions. Each control method creates a child and gives it the keys of
 * its images or its font. Add joins the layers into one background image and hands the root to the
 * folder. Painting happens later, in the folder's work, so the paint functions must own what they
 * use.
 */
#include "sample/data/interface/window_tree.h"

#include "sample/data/interface/look.h"
#include "sample/data/interface/scenery.h"
#include "ui/controls/button.h"
#include "ui/controls/edit_box.h"
#include "ui/controls/list_ctrl.h"
#include "ui/controls/multi_image.h"
#include "ui/controls/scroll_bar.h"
#include "ui/controls/slider.h"
#include "ui/controls/text_ctrl.h"
#include "ui/windows/dialog.h"

#include <utility>

namespace sample {
namespace {

using namespace look;

constexpr float kColumnWidth = 172;
constexpr float kBaseLine = 11;
constexpr int kMenuLeft = 25, kMenuRight = 147, kRowHeight = 18, kKnobWidth = 10;

MakePicture Painted(SSize size, PaintOn paint)
{
    // Holds the size and the paint function by value, as the caller's arguments are gone by the
    // time the folder runs this.
    return [size, paint = std::move(paint)] {
        Painter painter(size.width, size.height);
        paint(painter);
        return painter.Finish();
    };
}

std::string AddControlImage(GameFolder& folder, const std::string& name, SSize size, PaintOn paint)
{
    // The name becomes a file's, and a part of a key.
    std::string plain;
    // The unsigned type matters: std::isalnum is undefined for negative values. A percent sign
    // becomes "_25", and the underscore itself becomes "_5f", so two different names can't end up
    // the same.
    for (const unsigned char c : name)
        plain += std::isalnum(c) || c == ' ' ? std::string(1, static_cast<char>(c)) : FormatText("_%02x", c);
    // An image that is already there wins, and a second paint function under its name is dropped.
    // So the name must tell apart whatever the picture shows; the size is added here, the rest is
    // up to the caller.
    return folder.AddImage("Controls", FormatText("%s %dx%d", plain.c_str(), size.width, size.height),
                           Painted(size, std::move(paint)));
}

void PaintMenuColumn(Painter& painter)
{
    // The ground is not quite solid, so the backdrop must already be painted for it to shine
    // through.
    painter.Fill({0, 0, kColumnWidth, kScreenHeight}, {kNight.WithAlpha(0.8f), kNight.WithAlpha(0.92f)})
        .Fill({kColumnWidth, 0, kColumnWidth + 1, kScreenHeight}, kBrass.Times(0.8f));
    PaintEmblem(painter, {kColumnWidth / 2, 72});
}

PaintOn Lettering(SPoint at, std::string text, Typeface face, Color color, Align align)
{
    // `at` is the top of the line, while the painter wants the base line, 11 pixels further down.
    return [at, text = std::move(text), face, color, align](Painter& painter) {
        painter.Text({float(at.x), float(at.y) + kBaseLine}, text, face, color, align);
    };
}

PaintOn ButtonPicture(ButtonLook look, ButtonState state, const std::string& label = {})
{
    // Copies the label, which must last until the picture is painted.
    return [=](Painter& painter) { PaintButton(painter, look, state, label); };
}

} // namespace

void DressButton(GameFolder& folder, SWindow& button, ButtonLook look, const std::string& label,
                 const std::string& owner)
{
    // The order is the one in which a button keeps its images, so it must not change. A raised
    // button of 122 by 36 labelled "Back" gets "Button02 Back 122x36" for Hover, with nothing
    // before it on a screen.
    for (const ButtonState state :
         {ButtonState::Normal, ButtonState::Pressed, ButtonState::Hover, ButtonState::Disabled}) {
        const std::string name =
            FormatText("Button%d%d %s", static_cast<int>(look), static_cast<int>(state), label.c_str());
        button.AddResourceKey(
            AddControlImage(folder, owner + name, button.GetRect().GetSize(), ButtonPicture(look, state, label)));
    }
}

WindowTree::WindowTree(GameFolder& folder, SResourceKind kind, std::string_view group, std::string_view name,
                       std::unique_ptr<SScreen> root, SSize size)
    : m_rFolder(folder), m_eKind(kind), m_sGroup(group), m_sName(name), m_pRoot(std::move(root))
{
    // Add sizes the background by this rectangle.
    m_pRoot->CreateScreen(0, SRect::At({}, size), 0);
}

WindowTree WindowTree::Screen(GameFolder& folder, std::string_view group, std::string_view name, Backdrop backdrop)
{
    WindowTree tree(folder, SResourceKind::Screen, group, name, std::make_unique<SScreen>(),
                    {kScreenWidth, kScreenHeight});
    switch (backdrop) {
    // The lambda is needed because PaintValley has a second parameter, whose default a plain
    // function pointer would lose. The menu column goes on top of the backdrop.
    case Backdrop::Valley: tree.Paint([](Painter& painter) { PaintValley(painter); }).Paint(PaintMenuColumn); break;
    case Backdrop::Lodge: tree.Paint(PaintLodgeWall).Paint(PaintMenuColumn); break;
    case Backdrop::None: break;
    }
    return tree;
}

WindowTree WindowTree::Dialog(GameFolder& folder, std::string_view group, std::string_view name, SSize size)
{
    WindowTree tree(folder, SResourceKind::Dialog, group, name, std::make_unique<SDialog>(), size);
    // The panel is the first layer, so that whatever is painted later lies on it.
    tree.Panel(SRect::At({}, size));
    return tree;
}

WindowTree& WindowTree::Paint(PaintOn paint)
{
    // Layers are painted in the order of the calls, so a panel must come before the texts and
    // wells on it. They run when this object may be gone, so none may capture `this`.
    m_aBackground.push_back(std::move(paint));
    return *this;
}

WindowTree& WindowTree::Panel(const SRect& rect)
{
    return Paint([=](Painter& painter) { PaintPanel(painter, ToBox(rect)); });
}

WindowTree& WindowTree::Page(std::string heading, const SRect& rect)
{
    // With kPage the rule runs from x 200 to 608 at y 54, and the heading's base line is at 16 +
    // 18 + 11 = 45.
    const Box rule = ToBox({rect.left + 16, rect.top + 38, rect.right - 16, rect.top + 39});
    return Panel(rect)
        .Paint(Lettering(rect.TopLeft() + SPoint{16, 18}, std::move(heading), kHeading, kGold, Align::Left))
        .Paint([=](Painter& painter) { painter.Fill(rule, kBrass.Times(0.8f)); });
}

WindowTree& WindowTree::Well(const SRect& rect)
{
    return Paint([=](Painter& painter) { PaintWell(painter, ToBox(rect)); });
}

WindowTree& WindowTree::Label(SPoint at, std::string text, Align align)
{
    return Paint(Lettering(at, std::move(text), kBody, kCream, align));
}

WindowTree& WindowTree::Caption(SPoint at, std::string text, Align align)
{
    return Paint(Lettering(at, std::move(text), kLabel, kGold, align));
}

WindowTree& WindowTree::Button(int id, const SRect& rect, const std::string& label, ButtonLook look, uint32_t style)
{
    DressButton(m_rFolder, Make<SButton>(id, rect, style), look, label, ImageOwner());
    return *this;
}

WindowTree& WindowTree::Check(int id, const SRect& rect, const std::string& label)
{
    return Button(id, rect, label, ButtonLook::Check, kButtonToggle);
}

WindowTree& WindowTree::Radio(int id, const SRect& rect, int group, const std::string& label, ButtonLook look)
{
    auto& button = Make<SButton>(id, rect, kButtonRadio);
    // The group is set on the control alone and is not part of the image's name, so equal buttons
    // of different groups share their pictures.
    button.SetGroup(group);
    DressButton(m_rFolder, button, look, label, ImageOwner());
    return *this;
}

WindowTree& WindowTree::Text(int id, const SRect& rect, std::string_view text, uint32_t style, std::string_view font)
{
    GiveFont(Make<STextCtrl>(id, rect, style, text), font);
    return *this;
}

WindowTree& WindowTree::Edit(int id, const SRect& rect, uint32_t style)
{
    GiveFont(Make<SEditBox>(id, rect, style), "Body");
    // The well belongs to the background: it stays where it is if the control is moved, and a
    // panel added after this call would cover it.
    return Well(rect.Inflated(3, 3));
}

WindowTree& WindowTree::List(int id, const SRect& rect)
{
    Make<SListCtrl>(id, rect);
    // An empty rectangle, the default in ListMenu, still makes the control but paints no well.
    return rect.IsEmpty() ? *this : Well(rect.Inflated(3, 3));
}

WindowTree& WindowTree::Slider(int id, const SRect& rect, int minimum, int maximum)
{
    auto& slider = Make<SSlider>(id, rect);
    slider.SetMin(minimum);
    slider.SetMax(maximum);
    // The track comes first, then the knob. A scroll bar's knob is also called "Knob", so the two
    // must keep the same picture: at equal size, the first one added serves both.
    Dress(slider, "Slider", rect.GetSize(), PaintSliderTrack);
    Dress(slider, "Knob", {kKnobWidth, rect.Height()}, ButtonPicture(ButtonLook::Raised, ButtonState::Hover));
    return *this;
}

WindowTree& WindowTree::ScrollBar(int id, const SRect& rect, int minimum, int maximum)
{
    // The same test as in PaintScrollTrack, where a square also counts as lying.
    const bool upright = rect.Height() > rect.Width();
    const int side = std::min(rect.Width(), rect.Height());
    auto& bar = Make<SScrollBar>(id, rect, upright ? kScrollBarVertical : 0);
    bar.SetRange(minimum, maximum);
    Dress(bar, "ScrollBar", rect.GetSize(), PaintScrollTrack);
    Dress(bar, "Knob", upright ? SSize{side, kKnobWidth} : SSize{kKnobWidth, side},
          ButtonPicture(ButtonLook::Raised, ButtonState::Hover));
    // The track's picture already has both arrows at rest, so only their pressed pictures are
    // added here: first the one for down or right, then the one for up or left.
    Dress(bar, upright ? "Down" : "Right", {side, side},
          ButtonPicture(upright ? ButtonLook::Down : ButtonLook::Right, ButtonState::Pressed));
    Dress(bar, upright ? "Up" : "Left", {side, side},
          ButtonPicture(upright ? ButtonLook::Up : ButtonLook::Left, ButtonState::Pressed));
    return *this;
}

WindowTree& WindowTree::Picture(int id, const SRect& rect, const std::string& name, PaintOn paint)
{
    Dress(Make<SMultiImage>(id, rect), name, rect.GetSize(), std::move(paint));
    return *this;
}

WindowTree& WindowTree::Place(int id, const SRect& rect)
{
    // Gets neither a text, a font nor an image.
    Make<STextCtrl>(id, rect);
    return *this;
}

// They wait below the screen until they slide in.
WindowTree& WindowTree::MenuButtons()
{
    constexpr int kHeight = 36, kSmallWidth = 58;
    // Seven buttons, 1000 to 1060. With equal sizes and no label they share one set of four
    // images.
    for (int id = 1000; id <= 1060; id += 10)
        Button(id, {kMenuLeft, kScreenHeight, kMenuRight, kScreenHeight + kHeight});
    // The two small buttons span 25 to 83 and 89 to 147, which leaves 6 pixels between them.
    return Button(2000, SRect::At({kMenuLeft, kScreenHeight}, {kSmallWidth, kHeight}))
        .Button(2010, SRect::At({kMenuRight - kSmallWidth, kScreenHeight}, {kSmallWidth, kHeight}));
}

// The menu code places these; here only their sizes count, and the left edges of the scroll controls.
WindowTree& WindowTree::ListMenu(const SRect& list)
{
    const auto line = [](int height, int width = kMenuRight - kMenuLeft) {
        return SRect::At({kMenuLeft, kScreenHeight}, {width, height});
    };
    const auto scroller = [](int height) { return SRect::At({kMenuRight + 2, kScreenHeight}, {18, height}); };

    List(500, list);
    // The lines of 4 and 6 pixels may share a name, because the size tells their images apart.
    Picture(10, line(4), "Separator", PaintSeparator).Picture(20, line(4), "Separator", PaintSeparator);
    Picture(300, line(6), "Separator", PaintSeparator).Picture(310, line(6), "Separator", PaintSeparator);
    // The title and the subtitle are made directly, as they get a single image each instead of the
    // four that DressButton gives.
    auto& title = Make<SButton>(1000, line(2 * kRowHeight));
    Dress(title, "Title", title.GetRect().GetSize(), ButtonPicture(ButtonLook::Raised, ButtonState::Normal));
    auto& subtitle = Make<SButton>(1010, line(kRowHeight));
    Dress(subtitle, "Subtitle", subtitle.GetRect().GetSize(), ButtonPicture(ButtonLook::Row, ButtonState::Normal));
    // Seven rows in one radio group. The scroller below is 7 * kRowHeight high to match, so a
    // change in their number concerns both.
    for (int id = 1020; id <= 1080; id += 10)
        Radio(id, line(kRowHeight), 1, {}, ButtonLook::Row);
    Button(1090, line(kRowHeight), {}, ButtonLook::Row).Button(1100, line(kRowHeight), {}, ButtonLook::Row);
    // Each is 61 wide, half of a full row's 122, so two fit side by side.
    Button(1110, line(kRowHeight, 61), {}, ButtonLook::Row).Button(1120, line(kRowHeight, 61), {}, ButtonLook::Row);
    return Picture(510, scroller(7 * kRowHeight), "Scroller",
                   [](Painter& painter) { PaintWell(painter, painter.Bounds()); })
        .Button(520, scroller(20), {}, ButtonLook::Up)
        .Button(530, scroller(20), {}, ButtonLook::Down);
}

void WindowTree::Dress(SWindow& window, const std::string& name, SSize size, PaintOn paint)
{
    // Keys add up in the order of the calls, and the control tells its images apart by that order.
    window.AddResourceKey(AddControlImage(m_rFolder, ImageOwner() + name, size, std::move(paint)));
}

// An image remembers one place in one atlas. A dialog shows over a screen, so it shares none of its images.
std::string WindowTree::ImageOwner() const
{
    // Screens have no owner, so equal controls on different screens share their images. A dialog's
    // group and name set its images apart from those of screens and other dialogs.
    return m_eKind == SResourceKind::Dialog ? m_sGroup + " " + m_sName + " " : "";
}

// Only a screen gives its controls' fonts a surface to draw from.
void WindowTree::GiveFont(SWindow& window, std::string_view font) const
{
    // KeyOf also gives a key for a font that was never added, so a misspelt name goes unnoticed
    // here.
    if (m_eKind == SResourceKind::Screen && !font.empty())
        window.AddResourceKey(GameFolder::KeyOf(SResourceKind::Font, "Font", font));
}

void WindowTree::Add()
{
    if (!m_aBackground.empty()) {
        // Copies the layers, because the picture is painted after this object may be gone.
        const auto paintAll = [layers = m_aBackground](Painter& painter) {
            for (const PaintOn& layer : layers)
                layer(painter);
        };
        m_pRoot->AddResourceKey(m_rFolder.AddImage("Backgrounds", m_sGroup + " " + m_sName,
                                                   Painted(m_pRoot->GetRect().GetSize(), paintAll)));
    }
    // Moves the root out, so this must be the last call on the tree: the methods that create
    // controls would find a null pointer afterwards. The background's key and size need the root
    // too, which is why they come first.
    m_rFolder.AddResource(m_eKind, m_sGroup, m_sName, std::move(m_pRoot));
}

} // namespace sample
