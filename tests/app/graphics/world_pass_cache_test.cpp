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

// Only the part of the target that the pass can change is kept, compared and put back: the screen may
// change elsewhere and the kept picture still serves.
TEST(WorldPassCache, OnlyWhatLiesInThePassesReachDecides)
{
    platform::Surface target({40, 30});
    SWorldPassCache cache;
    const int screen = 0;
    target.Fill(kScreen);
    cache.SetScene(&screen, 7, kReach);
    cache.KeepBackground(target);
    target.Fill({12, 12, 20, 18}, kFigure);
    cache.KeepResult(target);

    const struct {
        platform::Rect changed;
        platform::Rect reach;
        bool reused;
    } cases[] = {
        {{0, 0, 5, 5}, kReach, true},
        {{29, 19, 31, 21}, kReach, false},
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
