// A font of the host, for the few texts that no bitmap font draws: diagnostic overlays, start-up
// dialogs and layouts that ask for one. Texts are in code page 1252.
#pragma once

#include "platform/geometry.h"
#include "platform/surface/pixel_format.h"

#include <memory>
#include <string_view>

namespace platform {

class Surface;

class NativeFont {
public:
    // The size is in tenths of a point, at 96 pixels an inch. The host stands in for a face that it lacks.
    NativeFont(std::string_view face, int tenthsOfPoint, bool bold = false);
    ~NativeFont();
    NativeFont(const NativeFont&) = delete;
    NativeFont& operator=(const NativeFont&) = delete;

    // What a canvas writes with until another font is selected.
    static const NativeFont& Default();
    // Reads the host's font settings and makes the default font, which the first text would otherwise wait
    // for. Any thread may do it, while another writes.
    static void Prepare();

    int LineHeight() const;
    // Of one line. An empty text is 0 wide and a line high.
    Size Measure(std::string_view text) const;

    // One line with its top-left corner at `at`. On a surface with a colour key the edges are not
    // smoothed: they would blend with the key and show as a fringe.
    void Draw(Surface& target, Point at, std::string_view text, ColorRef color, const Rect& clip) const;

private:
    class Face;
    std::unique_ptr<Face> m_pFace;
};

} // namespace platform
