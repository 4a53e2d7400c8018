// Small pictures written as text: one letter a pixel, rows separated by '|'.
//     . black   W white   R red   G green   B blue   Y yellow   m magenta, the usual key
#pragma once

#include "platform/surface/surface.h"

#include <memory>
#include <string>
#include <string_view>

// Any other colour shows as '?'. Alpha is ignored.
std::string Sketch(const platform::Surface& surface, const platform::Rect& area);
std::string Sketch(const platform::Surface& surface);

// Every pixel is opaque.
std::unique_ptr<platform::Surface> SurfaceFromSketch(std::string_view sketch,
                                                     platform::PixelFormat format = platform::kDisplayFormat);
// With 24 bits, or with a palette in which the first pixel's colour has index 0.
void WriteSketchBmp(std::string_view path, std::string_view sketch, bool indexed = false);
