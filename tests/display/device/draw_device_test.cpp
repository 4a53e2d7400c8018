/*
 * Drives SDXDraw through creation, mode setting and release, and SDXDrawDrivers through
 * enumeration and selection. Failure checks look at the return value together with the last result
 * and error text it leaves behind. One driver test uses what the host reports; the other uses two
 * made-up cards whose devices and modes are chosen so that enumeration must drop some. Calls
 * within a test build on each other, as a selection starts from the one before.
 */
#include "display/device/draw_device.h"

#include "display/device/draw_drivers.h"
#include "platform/window/window.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

constexpr platform::Guid kSecondCard{2};

// The GUID is the name's first letter, so data1 alone tells which device is selected: 'O' for
// Other, 'R' for RGB Emulation.
platform::DeviceInfo Device(const char* name, bool hardware, bool renders32Bit = true)
{
    return {.name = name,
            .guid = {static_cast<uint32_t>(name[0])},
            .capabilities = {.hardwareRasterization = hardware, .renders32Bit = renders32Bit}};
}

std::vector<platform::DisplayDriver> TwoCards()
{
    const std::vector<platform::DisplayMode> modes = {
        {640, 480, 8}, {800, 600, 16}, {640, 480, 16}, {640, 480, 24}, {640, 480, 32}};
    return {
        {.description = "First",
         .name = "display",
         .modes = modes,
         .devices = {Device("Other", true, false), Device("RGB Emulation", false)}},
        {.description = "Second",
         .name = "second",
         .guid = kSecondCard,
         .canRenderWindowed = false,
         .modes = modes,
         .devices = {Device("RGB Emulation", false)}},
    };
}

} // namespace

TEST(DrawDevice, ReportsFailuresByTheConvention)
{
    SDXDraw display;
    EXPECT_FALSE(display.SetDisplayMode(640, 480, 32));
    EXPECT_FALSE(display.Create(kSecondCard));
    EXPECT_EQ(display.GetLastErrorText(), "");

    ASSERT_TRUE(display.Create());
    EXPECT_TRUE(display.SetMode(CooperativeMode{2}, nullptr));
    EXPECT_FALSE(display.SetDisplayMode(640, 480, 24));
    EXPECT_EQ(display.GetLastResult(), kDrawInvalidMode);
    EXPECT_EQ(display.GetLastErrorText(), "[SDXDraw::SetDisplayMode] : DDERR_INVALIDMODE\n");
    EXPECT_EQ(display.GetOperation(), "");
    EXPECT_EQ(GetDDErrorName(kResultOk), "UNIDENTIFIED\n");

    // Release also clears the recorded error and leaves the cooperative mode at Exclusive.
    display.Release();
    EXPECT_EQ(display.GetLastResult(), kResultOk);
    EXPECT_EQ(display.GetMode(), CooperativeMode::Exclusive);
}

TEST(DrawDevice, FullScreenModeSizesThePicture)
{
    platform::Window* window = platform::Window::Open();
    SDXDraw display;
    ASSERT_TRUE(display.Create() && display.SetMode(CooperativeMode::Exclusive, window));
    EXPECT_TRUE(display.SetDisplayMode(800, 600, 16));
    EXPECT_TRUE(window->IsFullScreen());
    EXPECT_EQ(window->PictureSize(), (SSize{800, 600}));
    // The test holds a plain pointer and does not close the window, so it undoes the full-screen
    // state and the size for whoever opens it next.
    window->SetFullScreen(false);
    window->SetPictureSize(platform::Window::kInitialSize);
}

TEST(DrawDrivers, FindsTheHostsDevice)
{
    SDXDrawDrivers drivers;
    ASSERT_EQ(drivers.Enumerate(), kResultOk);
    EXPECT_NE(drivers.GetSelectedDeviceGUID(), nullptr);
    EXPECT_TRUE(drivers.Select("display", "Direct3D HAL", "1024 x 768 x 32"));
}

TEST(DrawDrivers, KeepsUsableDevicesAndModesAndSelectsAmongThem)
{
    SDXDrawDrivers drivers;
    ASSERT_EQ(drivers.Enumerate(TwoCards()), kResultOk);
    // Other has hardware rasterization but cannot render 32 bits, and the default choice passes
    // over it.
    EXPECT_EQ(drivers.GetSelectedDeviceName("display"), "RGB Emulation");
    EXPECT_TRUE(drivers.GetDriverList()[1]->devices.empty());
    EXPECT_EQ(drivers.GetDriverGUIDPointer("display"), nullptr);
    EXPECT_EQ(drivers.GetDriverGUID("second"), kSecondCard);
    EXPECT_FALSE(drivers.CanRenderWindowed("SECOND"));
    EXPECT_TRUE(drivers.CanRenderWindowed("third"));

    // An unknown driver keeps the selected one, and a missing mode still selects the device.
    EXPECT_FALSE(drivers.Select("third", "Other", "640 x 480 x 32"));
    EXPECT_EQ(drivers.GetSelectedDeviceGUID()->data1, uint32_t{'O'});
    SStringArray modes;
    drivers.GetModeList("display", modes);
    // The 8 and 24 bit modes are gone, and so is 640 x 480 x 32 while Other, which cannot render
    // 32 bits, is selected. The rest keep their order.
    EXPECT_THAT(modes, ElementsAre("800 x 600 x 16", "640 x 480 x 16"));
    EXPECT_FALSE(drivers.Select("second", "", ""));
    EXPECT_EQ(drivers.GetSelectedDeviceGUID(), nullptr);

    EXPECT_EQ(drivers.Enumerate(TwoCards(), [](int) { return -1; }), SDXDrawDrivers::kNoUsableDevices);
    // A card that lists no devices gives a code of its own, apart from the one for a callback that
    // answers -1.
    EXPECT_EQ(drivers.Enumerate(std::vector<platform::DisplayDriver>(1)), SDXDrawDrivers::kNoDevices);
}
