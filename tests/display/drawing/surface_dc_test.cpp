/*
 * Checks device contexts that draw on surfaces: offscreen contexts and their registration, images
 * taken from an atlas, shapes, and text. The fixture is itself the host, so offscreen contexts
 * enter and leave its list, and it hands out m_Display as the device. In the sketches '.' is
 * black, 'm' the magenta key and '?' a colour with no letter.
 */
#include "display/drawing/surface_dc.h"

#include "display/fonts/font.h"
#include "display/images/image_resource.h"
#include "tests/support/display_test.h"

class SurfaceDC : public DisplayTest, public SSurfaceDCHost {
protected:
    ~SurfaceDC() override { SSurfaceDC::SetHost(m_pFormerHost); }

    SDXDraw* GetDrawDevice() override { return &m_Display; }
    void RegisterSurfaceDC(SSurfaceDC* context) override { m_aContexts.push_back(context); }
    void UnregisterSurfaceDC(SSurfaceDC* context) override { std::erase(m_aContexts, context); }

    std::vector<SSurfaceDC*> m_aContexts;
    // The host is installed here, after the list above exists, so a context can register at once.
    // SetHost returns the host it replaces, which the destructor puts back.
    SSurfaceDCHost* m_pFormerHost = SSurfaceDC::SetHost(this);
};

TEST_F(SurfaceDC, OffscreenContextsAreListedAndRebuilt)
{
    const auto back = MakeSurface("BBB");
    SSurfaceDC frame(back.get());
    EXPECT_EQ(frame.CreateOffscreenDC(0, 1), nullptr);
    auto offscreen = frame.CreateOffscreenDC(2, 1);
    EXPECT_EQ(m_aContexts, std::vector{offscreen.get()});

    // Lent to another surface for a while, it still has its own afterwards.
    SDXSurface* own = offscreen->GetSurface();
    offscreen->SetSurface(back.get());
    offscreen->SetSurface(own);

    offscreen->ReleaseSurface();
    SSize size;
    EXPECT_FALSE(offscreen->Line(0, 0, 1, 1, nullptr));
    EXPECT_FALSE(offscreen->GetTextExtent("a", size));
    EXPECT_EQ(offscreen->CreateOffscreenDC(1, 1), nullptr);
    offscreen->RestoreSurface(&m_Display);
    offscreen->GetSurface()->Clear();
    // The end point is not drawn, so just pixel 1 turns black. Pixel 0 keeps the key from Clear
    // and lets the frame's blue show through, which leaves only the frame's last pixel black.
    EXPECT_TRUE(offscreen->Line(1, 0, 2, 0, nullptr));
    frame.DrawSurface(offscreen->GetSurface(), 1, 0);

    frame.ReleaseSurface();
    EXPECT_EQ(Sketch(*back), "BB.");
    offscreen.reset();
    EXPECT_TRUE(m_aContexts.empty());
}

TEST_F(SurfaceDC, APackedImageIsKeyedAndALooseOneIsNot)
{
    SDIB image;
    image.CreateFromPixels(SurfaceFromSketch("Rm")->Read());
    SSurfaceDC atlas(std::make_unique<SDXSurface>());
    ASSERT_TRUE(atlas.CreateSurface(4, 2));
    ASSERT_TRUE(atlas.DrawDIB({2, 1}, &image));

    SSurfaceDC frame(MakeSurface("BBBB"));
    EXPECT_TRUE(frame.BltFromDC({0, 0}, &image, &atlas));
    // The placement is the atlas cell at (2, 1) where the image was drawn. With it the magenta
    // pixel lets the frame through; before, that pixel was copied.
    image.SetPlacement({2, 1, 4, 2});
    EXPECT_TRUE(frame.BltFromDC({2, 0}, &image, &atlas));
    EXPECT_EQ(Sketch(*frame.GetSurface()), "RmRB");

    SResource other;
    EXPECT_FALSE(frame.DrawDIB({}, &other));
    EXPECT_FALSE(frame.BltFromDC({}, &image, nullptr));
}

TEST_F(SurfaceDC, DrawsShapesWithTheGivenOrTheDefaultTools)
{
    SSurfaceDC context(MakeSurface("GGGGGG|GGGGGG|GGGGGG"));
    const SBrush red{platform::Rgb(255, 0, 0)};
    const SBrush stripes{.pattern = {{0xAA}}};
    context.Rectangle({0, 0, 3, 3}, nullptr, &red);
    // 0xAA is 10101010 and counts from the surface's left edge, not the rectangle's, so columns 3,
    // 4 and 5 give 0, 1, 0. A 0 takes the first colour and a 1 the second, hence BmB.
    context.FillRect({3, 0, 6, 1}, &stripes, platform::Rgb(0, 0, 255), platform::kMagenta);
    context.FillRgn({{5, 2, 6, 3}}, &red);
    EXPECT_EQ(Sketch(*context.GetSurface()), "...BmB|.R.GGG|...GGR");

    context.HighlightRect({0, 0, 3, 3});
    EXPECT_EQ(context.GetSurface()->GetPixels()->ColorAt({0, 1}), 0xFF000000);
    EXPECT_EQ(context.GetSurface()->GetPixels()->ColorAt({1, 1}), 0xFFFF7F3F);
}

TEST_F(SurfaceDC, TextIsNativeUnlessABitmapFontIsSelected)
{
    SSurfaceDC frame(MakeSurface(1, 1));
    const auto context = frame.CreateOffscreenDC(40, 20);
    context->GetSurface()->Clear();
    const auto shows = [&](char color) { return Sketch(*context->GetSurface()).find(color) != std::string::npos; };

    SFont font;
    // This font has no sheet, so it draws nothing, yet it measures 15 a character.
    context->SelectSFont(&font);
    context->SetAttribute(platform::Rgb(255, 0, 0));
    context->TextOut(0, 0, "ab");
    SSize size;
    EXPECT_TRUE(context->GetTextExtent("ab", size));
    EXPECT_EQ(size.width, 30);
    EXPECT_FALSE(shows('R'));

    EXPECT_EQ(context->SelectSFont(nullptr), &font);
    context->DrawText("ab", SRect{0, 0, 40, 20}, platform::kTextCenter);
    // Without a bitmap font the call returns false but still fills in the size.
    EXPECT_FALSE(context->GetTextExtent("ab", size));
    EXPECT_LT(size.width, 30);
    EXPECT_TRUE(shows('R'));
    EXPECT_FALSE(shows('W') || shows('?'));
}
