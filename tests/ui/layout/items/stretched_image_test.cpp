/*
 * Checks a stretch that is kept between paints against a plain keyed Blt of the same source and
 * place. Equal pixels show that the kept picture is never stale, and the count of resamplings
 * shows that it is not worked out without need. The tests vary the source's pixels, its key, the
 * two rectangles and the way the pixels are written.
 */
#include "ui/layout/items/stretched_image.h"

#include "tests/support/display_test.h"

#include <functional>

namespace {

using StretchedImage = DisplayTest;

// Row by row from the top left, as full values rather than the letters of a sketch. The width is
// not part of the result, so compare only surfaces of the same size.
std::vector<uint32_t> PixelsOf(const SDXSurface& surface)
{
    std::vector<uint32_t> pixels;
    for (int y = 0; y < surface.GetHeight(); ++y) {
        for (int x = 0; x < surface.GetWidth(); ++x)
            pixels.push_back(surface.GetPixels()->PixelAt({x, y}));
    }
    return pixels;
}

// Each step draws the kept stretch and a plain one on white, and they must agree to the byte.
TEST_F(StretchedImage, IsWorkedOutAgainOnlyWhenItsSourceKeyOrPlaceChanged)
{
    const auto image = MakeSurface("RG|Bm");
    image->SetTransparentColor(0xFF00FF);
    SStretchedImage kept;
    const auto keptOn = MakeSurface(6, 6);
    const auto plainOn = MakeSurface(6, 6);
    // The steps build on each other: changes to the image stay, and resamplings is the total so
    // far. Setting a key that no pixel has still costs one, since the key itself is compared and
    // not its effect. At equal sizes nothing is resampled, so the total stays at 6 for the 2 x 2
    // place. A null picture leaves only the comparison with the plain stretch.
    const struct {
        const char* change;
        SRect shown, source;
        int resamplings;
        const char* picture;
    } steps[] = {
        {"", {1, 1, 5, 5}, {0, 0, 2, 2}, 1, "WWWWWW|WRRGGW|WRRGGW|WBBWWW|WBBWWW|WWWWWW"},
        {"nothing", {1, 1, 5, 5}, {0, 0, 2, 2}, 1, nullptr},
        {"a pixel", {1, 1, 5, 5}, {0, 0, 2, 2}, 2, "WWWWWW|WRRYYW|WRRYYW|WBBWWW|WBBWWW|WWWWWW"},
        {"the key", {1, 1, 5, 5}, {0, 0, 2, 2}, 3, "WWWWWW|WRRYYW|WRRYYW|WBBmmW|WBBmmW|WWWWWW"},
        {"a key it lacks", {1, 1, 5, 5}, {0, 0, 2, 2}, 4, "WWWWWW|WRRYYW|WRRYYW|WBBmmW|WBBmmW|WWWWWW"},
        {"nothing", {0, 0, 6, 2}, {0, 0, 2, 2}, 5, "RRRYYY|BBBmmm|WWWWWW|WWWWWW|WWWWWW|WWWWWW"},
        {"nothing", {0, 0, 6, 2}, {0, 1, 2, 2}, 6, nullptr},
        {"nothing", {0, 0, 2, 2}, {0, 0, 2, 2}, 6, "RYWWWW|BmWWWW|WWWWWW|WWWWWW|WWWWWW|WWWWWW"},
        {"a pixel of the key", {0, 0, 2, 2}, {0, 0, 2, 2}, 6, "WYWWWW|BmWWWW|WWWWWW|WWWWWW|WWWWWW|WWWWWW"},
        {"a pixel of the key", {1, 1, 5, 5}, {0, 0, 2, 2}, 7, nullptr},
    };
    for (const auto& step : steps) {
        if (std::string_view(step.change) == "a pixel")
            image->GetPixels()->Fill({1, 0, 2, 1}, 0xFFFF00);
        if (std::string_view(step.change) == "the key")
            image->ResetTransparentColor();
        if (std::string_view(step.change) == "a key it lacks")
            image->SetTransparentColor(0x00FFFF);
        // Cyan has been the key since an earlier step, so this pixel turns from red to
        // see-through.
        if (std::string_view(step.change) == "a pixel of the key")
            image->GetPixels()->Fill({0, 0, 1, 1}, 0x00FFFF);
        // Keyed pixels leave the target as it was, so without this the last step's picture would
        // show through.
        for (SDXSurface* target : {keptOn.get(), plainOn.get()})
            target->Clear(0xFFFFFF);
        kept.Paint(*keptOn, *image, step.shown, step.source);
        plainOn->Blt(image.get(), &step.shown, &step.source, kBltKeyed);
        EXPECT_EQ(kept.GetResamplings(), step.resamplings) << step.change;
        EXPECT_EQ(PixelsOf(*keptOn), PixelsOf(*plainOn)) << step.change;
        if (step.picture) {
            EXPECT_EQ(Sketch(*keptOn->GetPixels()), step.picture) << step.change;
        }
    }

    // A picture as large as a scope's is stretched each time.
    const auto large = MakeSurface(300, 300);
    kept.Paint(*keptOn, *large, {0, 0, 6, 6}, large->GetBounds());
    // Null rectangles stand for the whole of each surface, the same 300 x 300 to 6 x 6 as in the
    // paint above.
    plainOn->Blt(large.get(), nullptr, nullptr, kBltKeyed);
    EXPECT_EQ(kept.GetResamplings(), 7);
    EXPECT_EQ(PixelsOf(*keptOn), PixelsOf(*plainOn));
}

// A place that runs off the target's edges shows the part of the stretch that a plain one shows, kept or not.
TEST_F(StretchedImage, CutAtTheTargetsEdgesLikeAPlainStretch)
{
    const auto image = MakeSurface("RGBW|mRGB|BmRG");
    image->SetTransparentColor(0xFF00FF);
    // Between them the places leave the target on all four sides. The first is 8 x 6, twice the
    // full source: target column 0 is column 3 of the stretch and so source column 1. Fitting the
    // source into the visible part instead would start at source column 0.
    const SRect places[] = {{-3, -2, 5, 4}, {2, 3, 9, 11}, {-5, 1, 3, 2}, {1, -7, 4, 5}};
    const SRect sources[] = {{0, 0, 4, 3}, {1, 1, 3, 3}, {0, 1, 4, 2}};
    for (const SRect& shown : places) {
        for (const SRect& source : sources) {
            // A new one for each pair, so that the first pass has to work the stretch out and the
            // second can use what was kept.
            SStretchedImage kept;
            const auto keptOn = MakeSurface(6, 6);
            const auto plainOn = MakeSurface(6, 6);
            for (const char* pass : {"worked out", "kept"}) {
                for (SDXSurface* target : {keptOn.get(), plainOn.get()})
                    target->Clear(0xFFFFFF);
                kept.Paint(*keptOn, *image, shown, source);
                plainOn->Blt(image.get(), &shown, &source, kBltKeyed);
                EXPECT_EQ(PixelsOf(*keptOn), PixelsOf(*plainOn)) << pass << ", at " << shown.left << "," << shown.top
                                                                 << " from " << source.left << "," << source.top;
            }
            // Two passes cost one resampling. A pair of equal sizes would need none.
            EXPECT_EQ(kept.GetResamplings(), shown.GetSize() != source.GetSize() ? 1 : 0);
        }
    }
}

// Every way the source's pixels can change is seen, so the kept stretch is worked out again.
TEST_F(StretchedImage, SeesEveryChangeOfItsSource)
{
    const auto image = MakeSurface("RG|BW");
    const auto other = MakeSurface("YY|YY");
    const auto target = MakeSurface(4, 4);
    const SRect shown{0, 0, 4, 4};
    const SRect source{0, 0, 2, 2};
    SStretchedImage kept;
    // Each change acts on the image as the earlier ones left it. The count is what this change
    // adds, not a total.
    const struct {
        const char* change;
        std::function<void()> apply;
        int resamplings; // in the change, and after it
    } changes[] = {
        {"a lock",
         [&] {
             platform::PixelView pixels;
             // A failed ASSERT leaves only this lambda, and the checks after apply still run.
             ASSERT_TRUE(image->Lock(pixels));
             platform::StorePixel(pixels.bits, 4, 0x00FFFF);
             ASSERT_TRUE(image->Unlock());
         },
         1},
        {"a write after the lock",
         [&] {
             platform::PixelView pixels;
             ASSERT_TRUE(image->Lock(pixels));
             // Painting inside the lock resamples once, and the write that follows makes that
             // result stale. Noting the change only when the lock begins would miss it, hence two
             // resamplings. The write goes to the second pixel, 4 bytes on.
             kept.Paint(*target, *image, shown, source);
             platform::StorePixel(pixels.bits + 4, 4, 0xFF0000);
             ASSERT_TRUE(image->Unlock());
         },
         2},
        {"a blit into it",
         [&] {
             // Only the bottom right pixel of the image is covered, so even a small part must
             // count as a change.
             image->BltAt(other.get(), {1, 1});
         },
         1},
        {"a fill", [&] { image->Clear(0x0000FF); }, 1},
        {"text", [&] { image->TextOut(0, 0, "W"); }, 1},
        {"a loss and restore",
         [&] {
             // These calls go to the pixels directly and not through the surface, so the change
             // must be seen there as well.
             image->GetPixels()->Lose();
             image->GetPixels()->Restore();
         },
         1},
        {"a write",
         [&] {
             image->GetPixels()->Write(other->GetPixels()->Read(), {0, 0});
         },
         1},
    };
    // Fills the kept stretch, so that the first unchanged paint in the loop has something to
    // reuse.
    kept.Paint(*target, *image, shown, source);
    for (const auto& change : changes) {
        const int before = kept.GetResamplings();
        // An unchanged source must cost nothing, which also shows that the last change was fully
        // taken in.
        kept.Paint(*target, *image, shown, source);
        EXPECT_EQ(kept.GetResamplings(), before) << change.change;
        change.apply();
        kept.Paint(*target, *image, shown, source);
        EXPECT_EQ(kept.GetResamplings(), before + change.resamplings) << change.change;
        const auto plain = MakeSurface(4, 4);
        plain->Blt(image.get(), &shown, &source, kBltKeyed);
        EXPECT_EQ(PixelsOf(*target), PixelsOf(*plain)) << change.change;
    }
}

} // namespace
