// How a game screen changes the size of the display: to the hunt's resolution, and back.
#include "ui/screen_bases/app_screen.h"

#include "core/settings/config_data.h"
#include "input/devices/light_gun.h"
#include "input/input_object.h"
#include "platform/window/desktop.h"
#include "platform/window/window.h"
#include "ui/host.h"

namespace {

// The largest client area that leaves room for the window's frame.
SSize GetRoomForWindow(bool fullScreen)
{
    const SSize room = fullScreen ? platform::DesktopSize() : platform::WorkArea().GetSize();
    const platform::Window* window = platform::Window::Main();
    const SPoint frame = window ? window->FrameInset() : SPoint{};
    // The side inset x comes off twice, the top inset y once, and x once more for the lower edge:
    // an inset of {8, 31} in a 1920x1040 work area leaves 1904x1001.
    return {room.width - 2 * frame.x, room.height - frame.y - frame.x};
}

SSize ChooseDisplaySize(SUiHost& host, const CConfigData& config)
{
    const SSize wanted = host.GetPropertyInt("ServerDedicated") ? kScreenSize : config.graphics.gfx_res;
    // With `sys_fullscreen` on, the wanted size passes unclipped. Otherwise width and height are
    // cut separately, so the proportions can change: 1920x1080 with room for 1904x1001 becomes
    // 1904x1001.
    if (config.system.sys_fullscreen)
        return wanted;
    const SSize room = GetRoomForWindow(host.IsFullScreen());
    return {std::min(wanted.width, room.width), std::min(wanted.height, room.height)};
}

SDXActLabsGS* GetLightGun()
{
    const SInputObj* input = UiHost().GetInput();
    return input ? input->GetLightGun() : nullptr;
}

} // namespace

void SAppScreen::FitToDisplay()
{
    CConfigData* config = UiHost().GetConfig();
    if (!config)
        return;
    // This overwrites the setting itself, and has to come before ChooseDisplaySize reads
    // `gfx_res`.
    if (config->graphics.gfx_software)
        config->graphics.gfx_res = kScreenSize;
    const SSize saved = UiHost().GetDisplaySize();
    m_iSavedWidth = saved.width;
    m_iSavedHeight = saved.height;
    ResizeDisplay(ChooseDisplaySize(UiHost(), *config));

    if (SDXActLabsGS* gun = GetLightGun()) {
        const platform::Window* window = platform::Window::Main();
        // The gun's range is the whole screen, not the display size just chosen, which may be
        // smaller.
        const SSize screen = window ? window->ScreenSize() : platform::DesktopSize();
        gun->UnlockResolution();
        gun->SetResolutionRange(screen.width, screen.height);
    }
}

void SAppScreen::RestoreSize640x480()
{
    if (SDXActLabsGS* gun = GetLightGun())
        gun->UnlockResolution();
    ResizeDisplay(kScreenSize);
}

void SAppScreen::ResizeDisplay(SSize size)
{
    SUiHost& host = UiHost();
    if (size == host.GetDisplaySize())
        return;
    SetRect(SRect::At({}, size));
    if (m_pContent)
        m_pContent->SetRect(SRect::At({}, size));
    // InitDisplay is given no size, so the host must hold the new one first.
    host.SetDisplaySize(size);
    host.InitDisplay();
}
