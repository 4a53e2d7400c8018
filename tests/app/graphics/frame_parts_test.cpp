/*
 * Compares a resting frame with one that differs in a single part, and checks which area must be
 * drawn again and whether the world pass must run again. The area is the union of what the changed
 * part covered before and covers now, cut to the target. The world pass joins in when its own
 * picture is touched.
 */
#include "app/graphics/frame_parts.h"

#include <gtest/gtest.h>

namespace {

constexpr SRect kBounds{0, 0, 640, 480};
constexpr SRect kReach{0, 20, 600, 460};
constexpr SRect kFigure{200, 100, 300, 400}; // what the last pass drew

TEST(FrameParts, AChangeIsDrawnAgainWhereItsPartCanHaveDrawn)
{
    const SFrameParts resting{.windows = 1, .scene = 7, .reach = kReach, .cursor = 3, .cursorArea = {10, 5, 30, 25}};
    const auto with = [&](auto change) {
        SFrameParts parts = resting;
        change(parts);
        return parts;
    };
    const struct {
        const char* name;
        SFrameParts now;
        // When true, the whole reach counts as the world pass's picture; when false, just the
        // figure it last drew.
        bool drawnOver;
        SFrameChange change;
    } cases[] = {
        {"nothing", resting, false, {{}, false}},
        {"the windows", with([](SFrameParts& p) { p.windows = 2; }), false, {kBounds, true}},
        {"the scene", with([](SFrameParts& p) { p.scene = 8; }), false, {kFigure, true}},
        {"the scene, drawn over", with([](SFrameParts& p) { p.scene = 8; }), true, {kReach, true}},
        {"the reach",
         with([](SFrameParts& p) {
             // Old and new reach together give {0, 0, 700, 460}, which the target cuts to a width
             // of 640.
             p.reach = {0, 0, 700, 300};
         }),
         true,
         {{0, 0, 640, 460}, true}},
        {"the cursor, off the figure",
         with([](SFrameParts& p) {
             p.cursorArea = {40, 5, 60, 25};
         }),
         false,
         {{10, 5, 60, 25}, false}},
        {"the cursor, onto the figure",
         with([](SFrameParts& p) {
             // Both cursor places give {10, 5, 210, 110}; the new one overlaps the figure, which
             // is then added whole.
             p.cursorArea = {190, 90, 210, 110};
         }),
         false,
         {{10, 5, 300, 400}, true}},
        {"the cursor, onto the reach drawn over",
         with([](SFrameParts& p) {
             p.cursorArea = {40, 15, 60, 35};
         }),
         true,
         {{0, 5, 600, 460}, true}},
        {"the cursor's image", with([](SFrameParts& p) { p.cursor = 4; }), false, {{10, 5, 30, 25}, false}},
        {"the cursor, off the target",
         with([](SFrameParts& p) {
             // The union {-40, -40, 30, 25} is cut to the target after it is formed, hence the
             // zeros.
             p.cursorArea = {-40, -40, -20, -20};
         }),
         false,
         {{0, 0, 30, 25}, false}},
    };
    for (const auto& c : cases) {
        const SFrameChange change = ChangeBetween(resting, c.now, kFigure, c.drawnOver, kBounds);
        EXPECT_EQ(change.area, c.change.area) << c.name;
        EXPECT_EQ(change.worldPass, c.change.worldPass) << c.name;
    }
}

} // namespace
