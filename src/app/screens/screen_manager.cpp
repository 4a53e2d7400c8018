/*
 * Keeps one slot per screen number, filled on demand, and carries out the change from one screen
 * to another. SetScreen calls LeaveCurrentScreen, which makes the new screen and leaves the old,
 * and then ActivateCurrentScreen, which enters and draws the new one. Entering needs an atlas:
 * until one is supplied, SetScreen changes only the current number, and a later
 * ActivateCurrentScreen does the rest. Windows reach the atlas and background through static
 * pointers, which must be cleared before those surfaces go.
 */
#include "app/screens/screen_manager.h"

#include "app/graphics/graphics.h"
#include "app/hub/game_objects.h"
#include "display/device/draw_surface.h"
#include "display/drawing/surface_dc.h"
#include "input/input_object.h"
#include "platform/system/message_box.h"

namespace {

using enum SScreenId;

constexpr SScreenId kReadyAtStart[] = {MainMenu, CreatePlayer, Inventory, MultiMain, TrophyRoom};
constexpr SScreenId kPreloaded[] = {CreatePlayer,  TrophyRoom, Performance, Network,      Controls,
                                    Sound,         Video,      Presets,     Profile,      MultiHost,
                                    InternetGames, LanGames,   GameRoom,    ServerOptions};

constexpr SRect kScreenRect = SRect::At({}, kScreenSize);
constexpr uint32_t kAtlasKey = 0xFF00FF;
// So that whatever is drawn from a part of the atlas that nothing was packed into stands out.
constexpr uint32_t kUnusedAtlasColour = 0x00FF00;

bool IsScreen(SScreenId number)
{
    // The cast turns a negative number into a very large one, so a single comparison checks both
    // ends.
    return static_cast<uint32_t>(number) < kScreenCount;
}

} // namespace

SScreenManager::~SScreenManager()
{
    DeleteAllScreens();
    // The pointers set here are static members of the window classes and would otherwise outlive
    // this manager.
    ForgetSurfaces();
}

void SScreenManager::Init(platform::Window* owner, bool dedicated)
{
    WindowFramework().catalog = Hub().GetCatalog();
    // Must come before the first GetScreen, which passes the stored owner on to each screen it
    // makes.
    m_pOwner = owner;
    platform::DebugTrace("1.3");
    if (!dedicated) {
        for (SScreenId number : kReadyAtStart)
            GetScreen(number);
    }
    // Made for a dedicated server too, which skips the menu screens above.
    GetScreen(Hunt);
}

void SScreenManager::PreloadScreens(platform::Window* owner)
{
    const std::lock_guard lock(m_Lock);
    for (SScreenId number : kPreloaded) {
        // Some of these, such as TrophyRoom, may already exist from Init, and replacing one would
        // leave earlier pointers to it dangling.
        if (!m_apScreens[static_cast<size_t>(number)])
            CreateScreen(number, owner);
    }
}

void SScreenManager::WaitForLock()
{
    // Taking the lock and dropping it at once is the whole wait: it blocks while another thread is
    // inside PreloadScreens or DeleteAllScreens.
    const std::lock_guard lock(m_Lock);
}

void SScreenManager::DeleteAllScreens()
{
    const std::lock_guard lock(m_Lock);
    // The current number is reset before the first screen is destroyed. No OnLeave is called on
    // this path.
    m_eCurrent = None;
    for (std::unique_ptr<SAppScreen>& screen : m_apScreens)
        screen.reset();
}

void SScreenManager::CreateScreen(SScreenId number, platform::Window* owner)
{
    const auto factory = std::ranges::find(m_aFactories, number, &SScreenFactory::number);
    if (factory == m_aFactories.end()) {
        platform::ShowMessageBox("Unrecognized screen encountered!");
        return;
    }
    std::unique_ptr<SAppScreen> screen = factory->create();
    screen->LoadScreen();
    screen->CreateScreen(kScreenRect, owner);
    // The slot is filled last, so FindScreen gives null while the screen is still loading, and an
    // exception on the way leaves the slot as it was.
    m_apScreens[static_cast<size_t>(number)] = std::move(screen);
}

SAppScreen* SScreenManager::GetScreen(SScreenId number)
{
    if (!IsScreen(number))
        return nullptr;
    // A reference, so that the return below reads what CreateScreen has just stored. It is still
    // null if no factory matched.
    const std::unique_ptr<SAppScreen>& slot = m_apScreens[static_cast<size_t>(number)];
    if (!slot)
        CreateScreen(number, m_pOwner);
    return slot.get();
}

SAppScreen* SScreenManager::FindScreen(SScreenId number) const
{
    return IsScreen(number) ? m_apScreens[static_cast<size_t>(number)].get() : nullptr;
}

SAppScreen* SScreenManager::GetCurrentScreen() const
{
    return IsScreen(m_eCurrent) ? m_apScreens[static_cast<size_t>(m_eCurrent)].get() : nullptr;
}

void SScreenManager::SetScreen(SScreenId number)
{
    // Called for its message box, which relies on the factory table having no entry for such a
    // number.
    if (!IsScreen(number))
        return CreateScreen(number, m_pOwner);
    LeaveCurrentScreen(number);
    ActivateCurrentScreen();
}

void SScreenManager::LeaveCurrentScreen(SScreenId number)
{
    // The new screen is made while the old one is still current, so the old one's OnLeave can
    // already find it, and GetCurrentNumber still gives the old number there.
    GetScreen(number);
    if (SAppScreen* screen = GetCurrentScreen())
        screen->OnLeave();
    m_eCurrent = number;
}

int SScreenManager::HandleMessage(const platform::Message& message)
{
    SAppScreen* screen = GetCurrentScreen();
    return screen ? screen->HandleMessage(message) : 0;
}

void SScreenManager::SendMousePosition()
{
    if (SAppScreen* screen = GetCurrentScreen())
        screen->OnMouseMove(0, GetCursorClientPos());
}

SRect SScreenManager::GetCurrentRect() const
{
    const SAppScreen* screen = GetCurrentScreen();
    return screen ? screen->GetRect() : kScreenRect;
}

bool SScreenManager::RenewBackground(SSurfaceDC* background)
{
    if (background)
        m_pBackground = background;
    // Having no background surface is not a failure; the screens are then drawn without one.
    if (!m_pBackground)
        return true;
    const SRect rect = GetCurrentRect();
    // The surface is sized to the current screen, so it is renewed at each activation.
    // PrepareSurfaces has to draw the background again afterwards.
    m_pBackground->SetSurface(Hub().GetGraphics().NewBackgroundSurface());
    return m_pBackground->CreateSurface(rect.Width(), rect.Height());
}

bool SScreenManager::SetSurfaces(SSurfaceDC* atlas, SSurfaceDC* background)
{
    if (atlas)
        m_pAtlas = atlas;
    // The atlas is required, unlike the background.
    if (!m_pAtlas || !m_pAtlas->CreateSurface(kAtlasSize.width, kAtlasSize.height))
        return false;
    // The colour key belongs to the surface, so it is set once CreateSurface has succeeded, and
    // again at every call.
    m_pAtlas->GetSurface()->SetTransparentColor(kAtlasKey);
    if (!RenewBackground(background))
        return false;

    SWindow::SetImageDC(m_pAtlas);
    SScreen::SetBackgroundDC(m_pBackground);
    Hub().GetGraphics().SetScreenWindow(GetCurrentScreen());
    return true;
}

void SScreenManager::ForgetSurfaces()
{
    m_pAtlas = m_pBackground = nullptr;
    SWindow::SetImageDC(nullptr);
    SScreen::SetBackgroundDC(nullptr);
}

bool SScreenManager::ActivateCurrentScreen(SSurfaceDC* atlas, SSurfaceDC* background)
{
    if (atlas)
        m_pAtlas = atlas;
    SAppScreen* screen = GetCurrentScreen();
    // False here means that the screen was not entered: its OnEnter has not run.
    if (!m_pAtlas || !RenewBackground(background))
        return false;
    Hub().GetGraphics().SetScreenWindow(screen);
    if (!screen)
        return true;

    // Another screen may share the content.
    if (SScreen* content = screen->GetContentWindow())
        content->SetParent(screen);
    // Taken before OnEnter and put back after it, so that any move or resize made in OnEnter does
    // not last.
    const SRect rect = screen->GetRect();
    screen->OnEnter();
    screen->SetRect(rect);
    // This looks up the current screen afresh. If OnEnter called SetScreen, the newer screen is
    // the one drawn, not the one entered here.
    return DrawCurrentScreen();
}

bool SScreenManager::DrawCurrentScreen()
{
    SAppScreen* screen = GetCurrentScreen();
    // Nothing to draw counts as success.
    if (!screen || !m_pAtlas)
        return true;
    PrepareSurfaces(*screen);
    const SRect rect = screen->GetRect();
    // Shifts the screen until its right edge meets the display's. Were the display 800 wide, a
    // screen from 0 to 300 would move by 500, to 500 to 800; one that already touches the edge
    // moves by 0.
    screen->SetRect(rect.Moved({kScreenSize.width - rect.right, 0}));
    return true;
}

void SScreenManager::PrepareSurfaces(SAppScreen& screen)
{
    // Callers make sure that there is an atlas. Clearing it first removes the previous screen's
    // images.
    m_pAtlas->GetSurface()->Clear(kUnusedAtlasColour);
    SPoint position;
    screen.PackImages(m_pAtlas, kAtlasSize.width, kAtlasSize.height, position);
    SWindow::SetImageDC(m_pAtlas);

    const SScreen* content = screen.GetContentWindow();
    // Content without a background leaves the background surface as it is.
    if (SResource* background = content ? content->GetBackground() : nullptr; background && m_pBackground)
        m_pBackground->DrawDIB(screen.GetRect().TopLeft(), background);
    SScreen::SetBackgroundDC(m_pBackground);
}

void SScreenManager::ReleaseScreenSurfaces()
{
    // Only the surfaces are let go. The screens stay in their slots for RestoreScreenSurfaces.
    for (const std::unique_ptr<SAppScreen>& screen : m_apScreens) {
        if (screen)
            screen->ReleaseSurface();
    }
}

void SScreenManager::RestoreScreenSurfaces(SDXDraw* display)
{
    for (const std::unique_ptr<SAppScreen>& screen : m_apScreens) {
        if (screen)
            screen->CreateSurface(display);
    }
    // Only the current screen is prepared, as the atlas holds one screen's images at a time.
    // OnEnter is not called again, so the screen carries on where it was.
    if (SAppScreen* screen = GetCurrentScreen(); screen && m_pAtlas)
        PrepareSurfaces(*screen);
}
