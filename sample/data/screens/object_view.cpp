// The developer's object view, with everything that its test layout names.
#include "display/sprites/sprite.h"
#include "sample/data/interface/look.h"
#include "sample/data/interface/window_tree.h"
#include "sample/data/models/models.h"
#include "sample/data/screens/screens.h"
#include "screens/equipment/object_view_screen.h"
#include "ui/controls/button.h"

#include <numbers>

namespace sample {
namespace {

using namespace look;

// The outer ellipse in PaintDial has a radius of 38, so a picture 78 square, centred on 39, keeps
// one pixel clear on every side. Change these figures and the radii together.
constexpr SSize kDial{78, 78};
constexpr SPoint kDialCentre{39, 39};
constexpr int kDialFrames = 16;
constexpr SSize kButtonSize{58, 24};

// The painter is turned about the dial's centre first, so both needles can be described once,
// upright. Each frame adds a sixteenth of a turn: frame 4 stands at a quarter turn, and a frame 16
// would look like frame 0 again.
authoring::Picture PaintDial(int frame)
{
    Painter painter(kDial.width, kDial.height);
    painter
        .Place({kDialCentre.x, kDialCentre.y}, 1,
               2 * std::numbers::pi_v<float> * static_cast<float>(frame) / kDialFrames)
        .Ellipse({}, 38, 38, kBrass)
        .Ellipse({}, 35, 35, kNight)
        .Polygon({{0, -30}, {6, 0}, {-6, 0}}, kGold)
        .Polygon({{0, 30}, {6, 0}, {-6, 0}}, kFaded);
    return painter.Finish();
}

// Eight columns of glyphs from the space on.
authoring::Picture PaintGlyphSheet()
{
    constexpr int kColumns = 8, kRows = 12, kCell = 16;
    Painter painter(kColumns * kCell, kRows * kCell);
    // The first and last cells stay empty, because character 32 is the space and 127 has no glyph.
    // The letter A, 65, has index 33, so it falls in column 1 and row 4: its corner is (16, 64),
    // and its text is placed 12 lower, at 76.
    for (int index = 1; index < kColumns * kRows - 1; ++index) {
        const SPoint corner{index % kColumns * kCell, index / kColumns * kCell};
        painter.Text({static_cast<float>(corner.x), static_cast<float>(corner.y + 12)},
                     std::string(1, static_cast<char>(' ' + index)), {13, true}, kCream);
    }
    return painter.Finish();
}

void AddDials(GameFolder& folder)
{
    auto sprite = std::make_unique<SSprite>();
    for (int frame = 0; frame < kDialFrames; ++frame) {
        // The image and the path in its frame are both built from this name, compass000 to
        // compass015, so they cannot drift apart.
        const std::string name = FormatText("compass%03d", frame);
        // The frame number is captured by value, so each painter keeps its own even if it runs
        // after the loop has moved on.
        folder.AddImage("Compass1", name, [frame] { return PaintDial(frame); });
        sprite->AddFrame(std::make_unique<SFrame>("Images\\Compass1\\" + name + ".bmp", kDial, kDialCentre));
    }
    folder.AddResource(SResourceKind::Sprite, "compass", "compass1", std::move(sprite));
    folder.AddImage("cursor", "cursor", [] { return Painter(12, 12).Ellipse({6, 6}, 6, 6, kGold).Finish(); });
}

void AddButtons(GameFolder& folder)
{
    constexpr std::pair<const char*, ButtonState> kImages[] = {{"equip_12_7_nor", ButtonState::Normal},
                                                               {"equip_12_7_push", ButtonState::Pressed},
                                                               {"equip_12_7_foc", ButtonState::Hover}};
    for (const auto& [name, state] : kImages) {
        folder.AddImage("Test", name, [state] {
            Painter painter(kButtonSize.width, kButtonSize.height);
            PaintButton(painter, ButtonLook::Raised, state, "Made");
            return painter.Finish();
        });
    }
    auto button = std::make_unique<SButton>();
    // A pattern has no parent and no place of its own, so it is created at the origin with id 0.
    // Ownership passes to the folder below.
    button->Create(0, SRect::At({}, kButtonSize), nullptr, 0);
    DressButton(folder, *button, ButtonLook::Raised, "Stored");
    folder.AddResource(SResourceKind::Button, "test", "button1", std::move(button));
}

} // namespace

void AddObjectView(GameFolder& folder)
{
    using Screen = SObjectViewScreen;
    AddDials(folder);
    AddButtons(folder);
    folder.AddImage("Font", "Arial", PaintGlyphSheet);
    // The well is drawn 2 pixels larger than the view on each side, so that its edge surrounds the
    // view and is not covered by it.
    WindowTree::Screen(folder, Screen::kScreenGroup, "ObjectView", Backdrop::None)
        .Panel(SRect::At({}, kScreenSize))
        .Caption({130, 20}, "Object View")
        .Well(Screen::kViewRect.Inflated(2, 2))
        .Button(Screen::kBack, {48, 14, 118, 40}, "Back")
        .Add();
}

} // namespace sample
