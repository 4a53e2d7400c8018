#include "app/online/aim_dll.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

void Install(const TempFolder& folder, const char* module)
{
    std::filesystem::copy_file(module, folder.HostPath("advert.dll"));
}

void Count(void* counter)
{
    ++*static_cast<int*>(counter);
}

} // namespace

TEST(AimDll, IsInertUnlessAWholeLibraryStarts)
{
    const struct {
        const char* module;
        long starts;
        uint32_t status;
    } cases[] = {
        {nullptr, 1, AimDll::kLibraryMissing}, {GUN_LIBRARY, 1, AimDll::kLibraryMissing}, {ADVERT_LIBRARY, 0, 0}};
    for (const auto& c : cases) {
        const TempFolder folder;
        if (c.module)
            Install(folder, c.module);
        AimDll ads(c.starts, nullptr, 2, 3);
        EXPECT_FALSE(ads.isOkay());
        EXPECT_FALSE(ads.RetryConnect());
        EXPECT_EQ(ads.GetLoadStatus(), c.status);
    }
}

TEST(AimDll, ForwardsEachCallToItsEntry)
{
    const TempFolder folder;
    Install(folder, ADVERT_LIBRARY);
    AimDll ads(1, nullptr, 2, 3);
    ASSERT_TRUE(ads.isOkay());

    bool connected = false;
    unsigned long status = 0;
    const bool answers[] = {
        ads.Paint(nullptr, 4, 5),
        ads.OnClick(),
        ads.SetAdRecordedCallback(nullptr, &ads),
        ads.SetNetworkCallback(Count, nullptr),
        ads.SetBandwidthThrottle(6),
        ads.SetMinimumAdDisplayTime(7),
        ads.IsConnectOkay(connected) && connected,
        ads.RetryConnect(),
        ads.SetNetworkState(true) && !ads.SetNetworkState(false),
        ads.SetProxy("a", 8, "b"),
        ads.GetStatus(status, true) && status == 9,
        ads.UseDefaultAd("c", "d"),
        ads.debugTriggerEvent(10),
    };
    for (size_t i = 0; i < std::size(answers); ++i)
        EXPECT_TRUE(answers[i]) << "call " << i;
}

TEST(AimDll, CopiesEndTheirSessionOnce)
{
    const TempFolder folder;
    int shutdowns = 0;
    {
        AimDll copy(1, nullptr, 2, 3);
        {
            Install(folder, ADVERT_LIBRARY);
            AimDll first(1, nullptr, 2, 3);
            first.SetCallback(Count, &shutdowns);
            copy = first;
        }
        EXPECT_EQ(shutdowns, 0);
        EXPECT_TRUE(copy.OnClick());
        EXPECT_TRUE(copy.SetAdRecordedCallback(nullptr, nullptr)) << "the handle points at an object that is gone";
    }
    EXPECT_EQ(shutdowns, 1);
}
