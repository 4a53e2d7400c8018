// A fixture with a display device and a fresh working folder.
#pragma once

#include "display/device/draw_device.h"
#include "display/device/draw_surface.h"
#include "tests/support/sketch.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

class DisplayTest : public testing::Test {
protected:
    DisplayTest() { m_Display.Create(); }

    // Black.
    std::unique_ptr<SDXSurface> MakeSurface(int width, int height)
    {
        auto surface = std::make_unique<SDXSurface>();
        EXPECT_TRUE(surface->CreateSurface(&m_Display, width, height));
        return surface;
    }

    std::unique_ptr<SDXSurface> MakeSurface(std::string_view sketch)
    {
        const auto pixels = SurfaceFromSketch(sketch);
        auto surface = MakeSurface(pixels->Width(), pixels->Height());
        surface->GetPixels()->Blit(*pixels, SPoint{});
        return surface;
    }

    // What a new black surface shows after `draw` has drawn on it.
    template <class Draw>
    std::string Drawn(int width, int height, Draw draw)
    {
        const auto target = MakeSurface(width, height);
        draw(target.get());
        return Sketch(*target->GetPixels());
    }

    TempFolder m_Folder;
    SDXDraw m_Display;
};

inline std::string Sketch(const SDXSurface& surface)
{
    return surface.IsCreated() ? Sketch(*surface.GetPixels()) : "empty";
}
