// The pictures of the controls. Windows draw them with a colour key and without blending, so they
// are opaque, with hard edges.
#pragma once

#include "sample/data/tools/painter.h"

#include <string>

namespace sample {

// In the order in which a button keeps its images.
enum class ButtonState { Normal, Pressed, Hover, Disabled };

enum class ButtonLook {
    Raised, // stands by itself
    Row,    // a line of a list menu
    Check,  // a box to tick, with the label beside it
    Radio,
    Up, // arrows
    Down,
    Left,
    Right,
};

void PaintButton(Painter& painter, ButtonLook look, ButtonState state, const std::string& label);
// A ground for texts and controls. Over a backdrop, `opacity` lets some of that through.
void PaintPanel(Painter& painter, const Box& box, float opacity = 1);
// A sunken field.
void PaintWell(Painter& painter, const Box& box);
void PaintSeparator(Painter& painter);
void PaintSliderTrack(Painter& painter);
// With an arrow at each end. It runs along the picture's longer side.
void PaintScrollTrack(Painter& painter);

} // namespace sample
