/*
 * Paints the pictures of buttons, panels, wells, separators and tracks onto the caller's Painter.
 * A button's look picks the ground, the label's place and the mark, and its state picks the
 * colours from tables. The scroll track is put together from the same well and arrow that serve
 * elsewhere. Nothing is kept here between calls, so the order of calls matters only for what
 * covers what.
 */
#include "sample/data/interface/control_art.h"

#include "sample/data/interface/look.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sample {
namespace {

using namespace look;

Color LabelColor(ButtonState state)
{
    // Indexed by ButtonState without a check, as are the two tables in PaintRaised. A state added
    // or moved in the enum needs the same change in all three.
    constexpr Color kColors[] = {kCream, kGold, kWhite, kFaded};
    return kColors[static_cast<int>(state)];
}

void PaintRaised(Painter& painter, const Box& box, ButtonState state)
{
    // Pressed runs from dark to lighter (0.42 to 0.7), the reverse of Normal (1 to 0.62), so the
    // face looks pushed in.
    constexpr Ink kFaces[] = {{kMoss, kMoss.Times(0.62f)},
                              {kMoss.Times(0.42f), kMoss.Times(0.7f)},
                              {kMoss.Times(1.45f), kMoss.Times(0.9f)},
                              kPanel};
    constexpr Color kRims[] = {kBrass.Times(0.8f), kGold, kGold.Times(0.9f), kMoss};
    painter.Fill(box, kNight)
        .Fill(box.Inset(1), kFaces[static_cast<int>(state)])
        .Frame(box, kRims[static_cast<int>(state)]);
}

// `quarterTurns` from pointing up, clockwise.
void PaintArrow(Painter& painter, const Box& box, int quarterTurns, const Color& color)
{
    // In a box of 18 by 20 the size is 18 * 0.28, about 5, so the arrow's base is about 10 pixels
    // wide. The last Place() ends the turned coordinates; without it, later drawing would land in
    // them.
    const float size = std::min(box.right - box.left, box.bottom - box.top) * 0.28f;
    painter
        .Place({(box.left + box.right) / 2, (box.top + box.bottom) / 2}, size,
               std::numbers::pi_v<float> / 2 * static_cast<float>(quarterTurns))
        .Polygon({{0, -0.75f}, {1, 0.65f}, {-1, 0.65f}}, color)
        .Place();
}

void PaintMark(Painter& painter, ButtonLook look, ButtonState state)
{
    // Rounded so that the 14 pixel box has its edges on whole pixels: a height of 18 gives a
    // middle of 9 and a box from 2 to 16.
    const float middle = std::round(painter.Bounds().bottom / 2);
    const Box box{1, middle - 7, 15, middle + 7};
    const float corner = look == ButtonLook::Radio ? 6.5f : 0;
    const Color rim = state == ButtonState::Hover ? kGold : state == ButtonState::Disabled ? kMoss : kBrass;
    painter.Fill(box, kNight, corner).Frame(box, rim, 1, corner);
    // Pressed doubles as the ticked state. The other three states show an empty mark.
    if (state == ButtonState::Pressed && look == ButtonLook::Radio)
        painter.Ellipse({8, middle}, 3.5f, 3.5f, kGold);
    else if (state == ButtonState::Pressed)
        painter.Line({{4.5f, middle}, {7, middle + 3}, {11.5f, middle - 3.5f}}, kGold, 2);
}

} // namespace

void PaintButton(Painter& painter, ButtonLook look, ButtonState state, const std::string& label)
{
    constexpr float kBesideMark = 21;
    const Box box = painter.Bounds();
    const float baseLine = std::round(box.bottom / 2) + 4;
    const auto paintArrowButton = [&](int quarterTurns) {
        PaintRaised(painter, box, state);
        PaintArrow(painter, box, quarterTurns, LabelColor(state));
    };

    switch (look) {
    case ButtonLook::Raised:
        PaintRaised(painter, box, state);
        painter.Text({box.right / 2, baseLine}, label, kLabel, LabelColor(state), Align::Center);
        break;
    case ButtonLook::Row:
        painter
            .Fill(state == ButtonState::Hover     ? kMoss
                  : state == ButtonState::Pressed ? Mix(kPanel, kMoss, 0.55f)
                                                  : kPanel)
            .Text({9, baseLine}, label, kLabel, LabelColor(state));
        break;
    case ButtonLook::Check:
    case ButtonLook::Radio:
        painter.Fill(kPanel).Text({kBesideMark, baseLine}, label, kBody, LabelColor(state));
        PaintMark(painter, look, state);
        break;
    // The turns go clockwise, but the enum goes Up, Down, Left, Right, so a turn can't be computed
    // from the look's value.
    case ButtonLook::Up: paintArrowButton(0); break;
    case ButtonLook::Right: paintArrowButton(1); break;
    case ButtonLook::Down: paintArrowButton(2); break;
    case ButtonLook::Left: paintArrowButton(3); break;
    }
}

void PaintPanel(Painter& painter, const Box& box, float opacity)
{
    // Only the ground takes the opacity; both frames stay solid.
    painter.Fill(box, kPanel.WithAlpha(opacity)).Frame(box, kNight).Frame(box.Inset(1), kBrass.Times(0.8f));
}

void PaintWell(Painter& painter, const Box& box)
{
    painter.Fill(box, kNight).Frame(box, {kMoss, kMoss.Times(1.5f)});
}

void PaintSeparator(Painter& painter)
{
    const Box box = painter.Bounds();
    const float middle = std::floor(box.bottom / 2);
    painter.Fill(kPanel).Fill({0, middle - 1, box.right, middle}, kBrass.Times(0.8f));
}

void PaintSliderTrack(Painter& painter)
{
    const Box box = painter.Bounds();
    const float middle = std::floor(box.bottom / 2);
    PaintWell(painter, {0, middle - 3, box.right, middle + 3});
}

void PaintScrollTrack(Painter& painter)
{
    const Box box = painter.Bounds();
    const float side = std::min(box.right, box.bottom);
    // A square picture counts as lying. WindowTree::ScrollBar makes the same test, and the two
    // must agree, or the pressed arrows would not match those painted here.
    const bool upright = box.bottom > box.right;
    PaintWell(painter, box);
    PaintArrow(painter, {0, 0, side, side}, upright ? 0 : 3, kBrass);
    PaintArrow(painter, {box.right - side, box.bottom - side, box.right, box.bottom}, upright ? 2 : 1, kBrass);
}

} // namespace sample
