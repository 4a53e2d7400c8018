#include "app/graphics/world_pass_cache.h"

#include <gtest/gtest.h>

namespace {

constexpr uint32_t kScreen = 0x111111;
constexpr uint32_t kFigure = 0x00FF00;
constexpr platform::Rect kReach{10, 10, 30, 20};

uint32_t ColorAt(const platform::Surface& surface, platform::Point at)
{
    return surface.ColorAt(at) & 0xFFFFFF;
}

} // namespace

// Only the part of the target that the pass changed is kept, compared and put back: the screen may change
// elsewhere and the kept picture still serves. Another reach is another picture.
TEST(WorldPassCache, OnlyWhatLiesInThePassesReachDecides)
{
    platform::Surface target({40, 30});
    SWorldPassCache cache;
    const int screen = 0;
    target.Fill(kScreen);
    cache.SetScene(&screen, 7, kReach);
    cache.KeepBackground(target);
    constexpr platform::Rect kFigureArea{12, 12, 20, 18};
    target.Fill(kFigureArea, kFigure);
    cache.KeepResult(target, kFigureArea.Inflated(1, 1));

    const struct {
        platform::Rect changed;
        platform::Rect reach;
        bool reused;
    } cases[] = {
        {{0, 0, 5, 5}, kReach, true},
        {{25, 15, 26, 16}, kReach, true},
        {{20, 18, 21, 19}, kReach, false},
        {{0, 0, 5, 5}, {10, 10, 31, 20}, false},
    };
    for (const auto& c : cases) {
        target.Fill(kScreen);
        target.Fill(c.changed, 0x222222);
        cache.SetScene(&screen, 7, c.reach);
        EXPECT_EQ(cache.Reuse(target), c.reused) << &c - cases;
        EXPECT_EQ(ColorAt(target, {15, 15}), c.reused ? kFigure : kScreen) << &c - cases;
        EXPECT_EQ(ColorAt(target, {c.changed.left, c.changed.top}), 0x222222u) << &c - cases;
    }
}
