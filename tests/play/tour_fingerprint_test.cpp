// The tour's fingerprints see a part that a picture loses, and let be what moves by design.
#include "tests/play/tour_fingerprint.h"

#include "platform/surface/surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace {

constexpr uint32_t kNight = 0x1A2517;
constexpr uint32_t kBrass = 0x9A7B3C;
constexpr int kTolerance = 8;
constexpr platform::Rect kPart{20, 20, 28, 28};  // a quarter of the cell at 16 16
constexpr platform::Rect kMoving{40, 0, 70, 16}; // where the sway may take the swaying part
constexpr platform::Rect kSwaying{44, 2, 50, 10};

TEST(TourFingerprint, SeesALostPartButNotWhatMovesByDesign)
{
    platform::Surface picture({70, 40}); // cut-off cells on the right and at the bottom
    picture.Fill(kNight);
    picture.Fill(kPart, kBrass);
    picture.Fill(kSwaying, kBrass);
    const tour::Fingerprint stored = tour::Parse(tour::Format(tour::Take(picture, std::span(&kMoving, 1))));

    picture.Fill(kPart, kNight);
    picture.Fill(kSwaying, kNight);
    picture.Fill(kSwaying.Moved({12, 4}), kBrass);
    const tour::Fingerprint now = tour::Take(picture, std::span(&kMoving, 1));
    const std::vector<tour::MovedCell> moved = tour::Compare(stored, now, kTolerance);

    ASSERT_EQ(moved.size(), 1u) << tour::Describe(moved);
    EXPECT_EQ(moved[0].corner, (platform::Point{16, 16}));
    EXPECT_EQ(moved[0].stored, 0x3A3B20u); // a quarter brass
    EXPECT_EQ(moved[0].now, kNight);
    EXPECT_EQ(moved[0].by, 0x3A - 0x1A);
    const std::vector<tour::MovedCell> unmasked = tour::Compare(stored, tour::Take(picture, {}), kTolerance);
    EXPECT_EQ(std::ranges::count_if(unmasked, [](const tour::MovedCell& cell) { return !cell.stored; }), 3)
        << "the cells of the moving area, which were not recorded";
}

TEST(TourFingerprint, ABadLineIsNamed)
{
    const char* const lines[] = {"0 0 12345g", "0 0 12345", "0 0", "0 0 123456 7", "a 0 123456"};
    for (const char* line : lines) {
        try {
            tour::Parse(std::string("# a comment\n16 0 000000\n") + line + "\n");
            ADD_FAILURE() << line;
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), (std::string("line 3 is not \"left top rrggbb\": ") + line).c_str());
        }
    }
}

} // namespace
