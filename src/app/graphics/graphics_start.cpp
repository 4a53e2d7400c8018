// SGraphics: starting, restarting and stopping the display.
#include "actors/session/game_items.h"
#include "app/frame/main_frame.h"
#include "app/graphics/graphics.h"
#include "app/hub/game_objects.h"
#include "core/settings/config_data.h"
#include "display/device/draw_drivers.h"
#include "display/fonts/font.h"
#include "display/sprites/cursor.h"
#include "platform/system/message_box.h"
#include "platform/window/desktop.h"
#include "platform/window/window.h"
#include "world/device/parser_device.h"
#include "world/renderer/d3d6_parser.h"

#include <bit>

namespace {

// InitDisplay makes one complete attempt: it releases the old surfaces and device, creates a
// device, sets up a window or full screen, starts the renderer and restores what was released. A
// step that fails skips the later ones and ends in ReleaseDevice. StartDisplay fills in the mode
// and driver beforehand, and InitDisplayWithFallback repeats the attempt with other drivers.
constexpr int kTrueColourBits = 32;
constexpr int kHighColourBits = 16;

constexpr std::string_view kNoDirectDraw =
    "DirectDraw 7 isn't installed\nPlease Re-install Tolvaren 5\nPress OK to Terminate this application.";
constexpr std::string_view kNoAccelerator = "Could not initialize graphics hardware accelerator.\n"
                                            "You can attempt to correct this by:\n"
                                            "1.  Switching your desktop to 32-bit color depth.\n"
                                            "2.  Running the game in Full Screen mode.\n"
                                            "        (set gfx_fullscreen = 1 in your default.cfg file)\n"
                                            "3.  Rebooting your system.\n";
constexpr std::string_view kLowColourWindow = "Some graphics features will not work in 16-bit desktop windowed mode";
constexpr std::string_view kLowColourFullScreen =
    "Some graphics features will not work in fullscreen 16-bit colors depth";

using StoredGuid = decltype(CGraphicsData::gfx_driver_guid);

} // namespace

bool SGraphics::CheckDirectDraw7()
{
    // The probe is a temporary that is destroyed once the condition is evaluated, so the real
    // start creates its own device.
    if (SDXDraw().Create())
        return true;
    platform::ShowMessageBox(kNoDirectDraw);
    return false;
}

bool SGraphics::StartDisplay()
{
    const CConfigData& config = Hub().GetConfig();
    // Must precede the two calls that follow, since it sets windowed mode and the primary display
    // itself.
    ResetState();
    SetFullscreen(true, config.system.sys_fullscreen != 0);
    const auto driver = std::bit_cast<platform::Guid>(config.graphics.gfx_driver_guid);
    SelectDriver(config.graphics.m_iDefaultDriver ? nullptr : &driver);
    return InitDisplayWithFallback(kNoAccelerator);
}

bool SGraphics::InitDisplayWithFallback(std::string_view failure)
{
    if (InitDisplay())
        return true;

    CConfigData& config = Hub().GetConfig();
    for (const auto& driver : SDXDrawDrivers::Instance().GetDriverList()) {
        // The settings are written before the attempt because SetUpFullScreen and StartRenderer
        // read the colour depth from them, not from a parameter.
        config.graphics.gfx_driver_guid = std::bit_cast<StoredGuid>(driver->guid);
        config.graphics.gfx_bitdepth = kHighColourBits;
        config.system.sys_fullscreen = 1;
        SetFullscreen(true, true);
        SelectDriver(&driver->guid);
        if (InitDisplay())
            return true;
    }
    platform::ShowMessageBox(failure);
    // InitDisplay returns early when there is no main window, before it has released anything, so
    // the release is repeated here.
    ReleaseDevice();
    SelectDriver(nullptr);
    return false;
}

bool SGraphics::InitDisplay()
{
    CMainFrame* frame = Hub().GetMainFrame();
    if (!frame || !frame->GetWindow())
        return false;
    // Stays empty at full screen; SetUpWindowed fills it in.
    m_rcWindow = {};
    ReleaseUsersSurfaces();
    ReleaseDevice();
    frame->SetWindowedStyle(m_bFullScreen, m_Size);

    // A chosen driver that cannot be created gives way to the default one within the same attempt.
    const bool created = (m_oDriver && Create(*m_oDriver)) || Create();
    const bool started =
        created && (m_bFullScreen ? SetUpFullScreen(*frame) : SetUpWindowed(*frame)) && StartRenderer();
    if (started)
        RestoreUsersSurfaces();
    else
        ReleaseDevice();
    // Set last, so IsDeviceReady still answers false while the users restore their surfaces.
    m_bDeviceReady = started;
    return started;
}

bool SGraphics::SetUpWindowed(CMainFrame& frame)
{
    platform::Window& window = *frame.GetWindow();
    if (!SetMode(CooperativeMode::Normal, &window) || TestCooperativeLevel() != kResultOk)
        return false;
    frame.PlaceWindow(m_Size.width, m_Size.height);
    // Read after PlaceWindow, which may have moved the client area.
    m_rcWindow = SRect::At(window.ClientOrigin(), m_Size);
    if (!m_Surfaces.CreateWindowed(*this, window))
        return false;
    HandOverInterfaceSurfaces();
    return true;
}

bool SGraphics::SetUpFullScreen(CMainFrame& frame)
{
    if (!SetMode(CooperativeMode::Exclusive, frame.GetWindow()))
        return false;
    const int bits = Hub().GetConfig().graphics.gfx_bitdepth;
    const auto setMode = [this](int modeBits) { return SetDisplayMode(m_Size.width, m_Size.height, modeBits); };
    // If 32 bits is asked for and refused, 16 is tried. If 16 is refused, the setup fails at once,
    // as there is no step upwards.
    if (!setMode(bits) && !(bits == kTrueColourBits && setMode(kHighColourBits)))
        return false;
    frame.PlaceWindow(m_Size.width, m_Size.height);
    if (!m_Surfaces.CreateFullScreen(*this))
        return false;
    HandOverInterfaceSurfaces();
    return true;
}

// Runs at the end of either setup, when the surfaces exist but the renderer has not started.
void SGraphics::HandOverInterfaceSurfaces()
{
    if (m_pUsers)
        m_pUsers->HandOverSurfaces(m_Surfaces.GetAtlasDC(), m_Surfaces.GetBackgroundDC());
}

// The session container owns the renderer from the start, so ReleaseDevice alone deletes a refused one.
bool SGraphics::StartRenderer()
{
    const CGraphicsData& settings = Hub().GetConfig().graphics;
    Hub().SetParser(std::make_unique<SD3D6Parser>(Hub().GetRendererContext()));
    SParser& renderer = *Hub().GetRenderer();
    // The options are a member, so the address passed on stays valid after this method returns.
    m_RendererOptions = {.textureFilter = settings.gfx_filter};
    if (!renderer.SetSettings(&m_RendererOptions))
        return false;

    SParserDevice device{.display = this,
                         .frontSurface = GetPrimarySurface()->GetPixels(),
                         .renderTarget = GetBackSurface()->GetPixels(),
                         .deviceGuid = SDXDrawDrivers::Instance().GetSelectedDeviceGUID(),
                         .tryTransformAndLighting = settings.gfx_trytnlhal != 0};
    // In a window the desktop's depth decides, not the setting: with gfx_bitdepth at 32 on a
    // 16-bit desktop, 16 < 32 gives a 16-bit depth buffer without stencil. At full screen the
    // setting decides.
    if ((m_bFullScreen ? settings.gfx_bitdepth : platform::DesktopBitsPerPixel()) < kTrueColourBits) {
        device.depthBits = kHighColourBits;
        device.stencilBits = 0;
        // One flag serves both texts, so the player sees at most one of them, once, however often
        // the display restarts.
        if (!std::exchange(m_bWarnedOfLowColour, true))
            platform::ShowMessageBox(m_bFullScreen ? kLowColourFullScreen : kLowColourWindow);
    }
    return renderer.StartDevice(&device);
}

// InitDisplay calls this ahead of ReleaseDevice, while the old device still exists.
void SGraphics::ReleaseUsersSurfaces()
{
    m_Registry.ReleaseSurfaces();
    if (m_pUsers)
        m_pUsers->ReleaseSurfaces();
}

void SGraphics::RestoreUsersSurfaces()
{
    m_Registry.RestoreSurfaces(*this);
    m_Registry.RestoreContexts(*this);
    if (m_pUsers)
        m_pUsers->RestoreSurfaces(*this);
    // Not checked for null: this runs only after StartRenderer has succeeded, which leaves a
    // renderer in the hub.
    Hub().GetRenderer()->EvictManagedTextures();
    if (m_pCursor)
        m_pCursor->Build(this);
}

// May be called repeatedly: without a device it only forgets the cached world pass and clears the
// flags. Otherwise the renderer, the cursor's surfaces, the users' references and the display
// surfaces go first, and the device they were made on goes last. The cursor and the global font
// themselves stay for the next start.
void SGraphics::ReleaseDevice()
{
    m_WorldPassCache.Forget();
    m_bDeviceReady = false;
    m_bDisplayLost = false;
    if (!IsCreated())
        return;
    Hub().GetGameItems().ReleaseRenderer();
    if (m_pCursor)
        m_pCursor->ReleaseSurfaces();
    if (m_pUsers)
        m_pUsers->ForgetSurfaces();
    m_Surfaces.Release();
    if (m_pGlobalFont)
        m_pGlobalFont->ClearCaches();
    // Gives up exclusive mode while there is still a device to ask.
    SetMode(CooperativeMode::Normal, platform::Window::Main());
    Release();
}
