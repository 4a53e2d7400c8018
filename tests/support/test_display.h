// A started display with the record that the renderer's device back-end is created from. It must
// outlive the back-end.
#pragma once

#include "display/device/draw_device.h"
#include "platform/gpu/back_surface.h"
#include "platform/guid.h"
#include "world/device/parser_device.h"

struct TestDisplay {
    explicit TestDisplay(SSize size = {640, 480}) : front(size), back(size) { draw.Create(); }

    SDXDraw draw;
    platform::Surface front;
    platform::BackSurface back;
    platform::Guid deviceGuid;
    SParserDevice record{&draw, &front, &back, &deviceGuid};
};
