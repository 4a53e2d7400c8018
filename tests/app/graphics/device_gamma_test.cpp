/*
 * Sets gamma curves and reads the ramp back from the platform to see what the display got. The
 * ramp holds red, green and blue in turn, 256 entries each, so a change to green must leave the
 * other two neutral. Values out of range and a ramp file that is too short must change nothing.
 */
#include "app/graphics/device_gamma.h"
#include "platform/files/file.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr size_t kGreen = 256;
constexpr size_t kBlue = 512;

bool IsNeutral(size_t first, size_t end)
{
    for (size_t i = first; i < end; ++i)
        if (platform::GetGammaRamp()[i] != i % 256 * 257)
            return false;
    return true;
}

TEST(DeviceGamma, EachColourHasItsOwnCurveUntilTheEnd)
{
    CDeviceGamma& gamma = CDeviceGamma::GetInstance();
    ASSERT_TRUE(gamma.SetGamma(1.0f));
    EXPECT_TRUE(IsNeutral(0, 768));

    const struct {
        // Entry 64 is (64/255)^(1/gamma) * 65535 with the fraction cut off: for 2.0, 0.50098 *
        // 65535 = 32831.67 gives 32831.
        float gamma;
        uint16_t at64;
    } cases[] = {{2.0f, 32831}, {0.5f, 4128}, {0.1f, 0}, {5.0f, 49705}};
    for (const auto& c : cases) {
        ASSERT_TRUE(gamma.SetGreenGamma(c.gamma));
        const platform::GammaRamp& ramp = platform::GetGammaRamp();
        EXPECT_EQ(ramp[kGreen], 0);
        EXPECT_EQ(ramp[kGreen + 64], c.at64) << c.gamma;
        EXPECT_EQ(ramp[kGreen + 255], 65535) << c.gamma;
        EXPECT_TRUE(IsNeutral(0, kGreen) && IsNeutral(kBlue, 768));
    }
    // The first two lie just beyond 0.1 and 5.0, which were taken above; the 5.0 set last must
    // stand.
    for (float refused : {0.09f, 5.01f, NAN})
        EXPECT_FALSE(gamma.SetGreenGamma(refused));
    EXPECT_EQ(gamma.GetGreenGamma(), 5.0f);

    CDeviceGamma::DeleteInstance();
    EXPECT_TRUE(IsNeutral(0, 768));
    EXPECT_FALSE(CDeviceGamma(false).SetRedGamma(2.0f));
}

TEST(DeviceGamma, ARampFileIsTakenWholeOrNotAtAll)
{
    const TempFolder folder;
    CDeviceGamma gamma(true);
    gamma.SetBlueGamma(2.0f);
    const platform::GammaRamp saved = gamma.GetRamp();
    gamma.SaveRamp(folder.Path("ramp"));
    // The length is given because the text starts with a zero byte. Red is still neutral: 0, 257,
    // 514, two equal bytes each.
    EXPECT_EQ(folder.Read("ramp").substr(0, 6), std::string("\0\0\1\1\2\2", 6));

    gamma.SetGamma(0.5f);
    EXPECT_TRUE(gamma.LoadRamp(folder.Path("ramp")));
    EXPECT_EQ(platform::GetGammaRamp(), saved);

    folder.Write("short", "too short");
    EXPECT_THROW(gamma.LoadRamp(folder.Path("short")), platform::FileError);
    EXPECT_EQ(gamma.GetRamp(), saved);
}

} // namespace
