// The camp sign, a layout that the sample game draws into the texture of its board.
#include "app/graphics/graphics.h"
#include "display/drawing/surface_dc.h"
#include "screens/hunt/game_screen.h"
#include "tests/play/hunting_test.h"
#include "ui/layout/game/app_layout.h"
#include "world/renderer/parser.h"

#include <cstring>

namespace {

// Compares the sign in three places: what its script would draw now, the surface it keeps, and the
// texture in the renderer.
class CampSign : public HuntingTest {
protected:
    static const STextureLayout& Sign()
    {
        const auto& layouts =
            Hub().GetScreenManager().GetScreen<SGameScreen>(SScreenId::Hunt)->GetLayouts().GetTextureLayouts();
        EXPECT_EQ(layouts.size(), 1u);
        return layouts.front();
    }

    static bool SamePixels(const platform::Surface& a, const platform::Surface& b)
    {
        const platform::ConstPixelView one = a.Read(), other = b.Read();
        if (one.size != other.size || one.format != other.format)
            return false;
        // Compared row by row over the pixels' own bytes, so that padding after a row cannot make
        // equal pictures differ.
        const size_t rowBytes = static_cast<size_t>(one.size.width) * platform::BytesPerPixel(one.format);
        for (int y = 0; y < one.size.height; ++y) {
            if (std::memcmp(one.Row(y), other.Row(y), rowBytes) != 0)
                return false;
        }
        return true;
    }

    // Its picture is what its script draws on a new surface, and its texture holds that picture.
    static void ExpectCurrent(const STextureLayout& sign)
    {
        // Given the sign's bounds and script but none of its state, so a picture that the sign
        // failed to renew shows up as a difference.
        SAppLayout fresh;
        fresh.SetRect(sign.surface->GetBounds());
        fresh.SetScript(sign.GetWindow().GetScript());
        SDXSurface drawn("Fresh");
        ASSERT_TRUE(drawn.CreateSurface(&Hub().GetGraphics(), sign.surface->GetWidth(), sign.surface->GetHeight()));
        SSurfaceDC context(&drawn);
        fresh.Draw(&context);
        EXPECT_TRUE(SamePixels(*drawn.GetPixels(), *sign.surface->GetPixels()));

        SParser& renderer = *Hub().GetRenderer();
        const auto texture = static_cast<int16_t>(sign.GetId());
        // The renderer may keep a texture in another pixel format, so it is not compared with the
        // surface directly. What it holds is read first, then the sign's surface is copied in and
        // read back the same way. The two agree if the texture held that picture already. Reading
        // after the copy alone would prove nothing.
        platform::Surface held(sign.surface->GetPixels()->GetSize()), copied(held.GetSize());
        ASSERT_TRUE(renderer.CopyTextureToSurface(texture, &held));
        renderer.CopySurfaceToTexture(sign.surface->GetPixels(), texture);
        ASSERT_TRUE(renderer.CopyTextureToSurface(texture, &copied));
        EXPECT_TRUE(SamePixels(held, copied));
    }
};

// It is drawn again when the bag changes with a kill, and not while nothing that it shows changes.
TEST_F(CampSign, ShowsTheBagAfterAKillAndIsNotDrawnWhileNothingChanges)
{
    StartProgram();
    ASSERT_NO_FATAL_FAILURE(SetOut(SGameType::Daily));
    const STextureLayout& sign = Sign();
    ASSERT_TRUE(sign.surface);
    game.Step(5);
    // An ASSERT inside a helper leaves just the helper, and this wrapper ends the test as well.
    ASSERT_NO_FATAL_FAILURE(ExpectCurrent(sign));
    EXPECT_EQ(Shown("bag"), "Bag: 0");
    const int passes = sign.picture.GetPasses();
    game.Step(10);
    EXPECT_EQ(sign.picture.GetPasses(), passes);

    ShootDeer();
    ASSERT_TRUE(game.StepUntil([] { return Shown("bag") == "Bag: 1"; }, 5000));
    // The bag's text changes before the sign need have been drawn again, so it gets a few more
    // passes.
    game.Step(5);
    EXPECT_GT(sign.picture.GetPasses(), passes);
    ASSERT_NO_FATAL_FAILURE(ExpectCurrent(sign));
}

} // namespace
