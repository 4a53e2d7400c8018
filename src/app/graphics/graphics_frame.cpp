// SGraphics: drawing and presenting frames.
#include "actors/scene/actor_world.h"
#include "actors/session/game_items.h"
#include "app/graphics/diagnostic_overlays.h"
#include "app/graphics/graphics.h"
#include "app/graphics/render_pass.h"
#include "app/hub/game_objects.h"
#include "app/library/game_dll.h"
#include "audio/manager/sound.h"
#include "display/sprites/cursor.h"
#include "input/input_object.h"
#include "platform/gpu/back_surface.h"
#include "platform/gpu/device.h"
#include "platform/gpu/diagnostics.h"
#include "platform/gpu/present.h"
#include "ui/app/app_screen.h"
#include "ui/app/view_screen.h"
#include "ui/layout/layout.h"
#include "ui/windows/drawn_state.h"
#include "ui/windows/font_selection.h"
#include "world/device/d3d6_raster.h"
#include "world/renderer/parser.h"
#include "world/session/renderer_context.h"

namespace {

// Where the world pass can change the target: the renderer draws only through the device, and the device
// only inside its viewport and scissor.
platform::Rect ReachOfWorldPass(SParser& renderer)
{
    SD3D6Raster* raster = renderer.GetRaster();
    const platform::Device* device = raster ? raster->GetDevice() : nullptr;
    if (!device)
        return {};
    const platform::Rect viewport = device->Viewport();
    return device->Scissor() ? viewport.Intersection(*device->Scissor()) : viewport;
}

// A picture that did not change is drawn anew all the same now and then, so that whatever a description
// missed shows at the latest after this many passes.
constexpr int kMostFramesSkipped = 15;

} // namespace

void SGraphics::RenderFrame()
{
    m_oShownFrame.reset();
    SLayout::DeletePending();
    if (m_bDeviceReady && PrepareDisplay())
        DrawFrame();
    if (const auto* screen = dynamic_cast<SAppScreen*>(m_pScreenWindow))
        m_ConsoleLayouts.AttachTo(screen->GetContentWindow());
}

bool SGraphics::RenderChangedFrame()
{
    SLayout::DeletePending();
    bool drawn = false;
    if (m_bDeviceReady && PrepareDisplay()) {
        const std::optional<uint64_t> frame = DescribeFrame();
        // A picture that anybody else put into the window since, a modal dialog's say, counts as a change.
        const bool shown = platform::GetGpuCounters().picturesSent == m_uShownPicture;
        drawn = !frame || frame != m_oShownFrame || !shown || ++m_nFramesSkipped >= kMostFramesSkipped;
        if (drawn) {
            DrawFrame();
            m_oShownFrame = frame;
            m_uShownPicture = platform::GetGpuCounters().picturesSent;
            m_nFramesSkipped = 0;
        } else {
            // Presenting is what paces the loop.
            platform::PresentAgain();
        }
    }
    if (const auto* screen = dynamic_cast<SAppScreen*>(m_pScreenWindow))
        m_ConsoleLayouts.AttachTo(screen->GetContentWindow());
    return drawn;
}

std::optional<uint64_t> SGraphics::DescribeFrame()
{
    SGameObjects& hub = Hub();
    const SAppSwitches& switches = hub.GetSwitches();
    if (!m_pScreenWindow || switches.fps || switches.input || switches.soundInfo)
        return std::nullopt;
    SDrawnState state;
    state.Add(m_pScreenWindow);
    state.Add(GetBackSurface());
    state.Add(GetGlobalFont());
    state.Add(m_rcWindow.left);
    state.Add(m_rcWindow.top);
    state.Add(m_rcWindow.right);
    state.Add(m_rcWindow.bottom);
    if (!m_pScreenWindow->DescribeDrawing(state))
        return std::nullopt;

    SParser* renderer = hub.GetRenderer();
    const bool worldPass = m_bWorldPass && renderer && renderer->IsReady();
    state.Add(worldPass);
    if (worldPass) {
        const auto* screen = dynamic_cast<const S3DViewScreen*>(m_pScreenWindow);
        const uint64_t scene = screen ? screen->DescribeWorldPass() : 0;
        if (scene == 0)
            return std::nullopt;
        const platform::Rect reach = ReachOfWorldPass(*renderer);
        for (const int side : {reach.left, reach.top, reach.right, reach.bottom})
            state.Add(side);
        state.Add(scene);
    }

    state.Add(m_pCursor.get());
    state.Add(m_bCursorEnabled);
    if (m_pCursor) {
        // A cursor of several frames steps through them as it is drawn.
        if (m_pCursor->GetFrameCount() > 1)
            return std::nullopt;
        const SPoint at = hub.GetInput().GetPointerPosition();
        state.Add(at.x);
        state.Add(at.y);
        state.Add(hub.GetInput().HoldsPointer());
        state.Add(m_pCursor->GetCurrentFrame());
        state.Add(m_pCursor->GetCurrentFrameIndex());
    }
    return state.Sum();
}

// False when this frame cannot be drawn.
bool SGraphics::PrepareDisplay()
{
    const SResultCode status = TestCooperativeLevel();
    if (status == (m_bFullScreen ? kDrawNoExclusiveMode : kDrawExclusiveModeAlreadySet)) {
        m_bDisplayLost = true;
        return false;
    }
    if (status == kDrawWrongMode) {
        m_oShownFrame.reset();
        return InitDisplay();
    }
    if (std::exchange(m_bDisplayLost, false)) {
        m_oShownFrame.reset();
        if (m_bFullScreen)
            RestoreLostSurfaces();
    }
    return true;
}

void SGraphics::RestoreLostSurfaces()
{
    m_WorldPassCache.Forget();
    RestoreAllSurfaces();
    if (m_pCursor)
        m_pCursor->RestoreSurface(this);
    m_Registry.RestoreSurfaces(*this);
    if (SParser* renderer = Hub().GetRenderer())
        renderer->EvictManagedTextures();
    if (m_pUsers)
        m_pUsers->RedrawScreen();
}

void SGraphics::DrawFrame()
{
    ++m_nDrawnFrames;
    m_FrameDC.SetSurface(GetBackSurface());
    const SFontSelection font(m_FrameDC, GetGlobalFont());
    if (m_pScreenWindow)
        m_pScreenWindow->Draw(&m_FrameDC);
    DrawWorldPass();
    if (m_pScreenWindow)
        m_pScreenWindow->Update(&m_FrameDC);
    DrawCursor(false);
    DrawDiagnostics();
    Present();
}

void SGraphics::DrawWorldPass()
{
    SParser* renderer = Hub().GetRenderer();
    if (!m_bWorldPass || !renderer || !renderer->IsReady())
        return;
    // While the screen's scene and what lies beneath it stay as they were, the last picture serves.
    const auto* screen = dynamic_cast<const S3DViewScreen*>(m_pScreenWindow);
    const platform::Rect reach = ReachOfWorldPass(*renderer);
    m_WorldPassCache.SetScene(m_pScreenWindow, screen ? screen->DescribeWorldPass() : 0, reach);
    platform::Surface* back = GetBackSurface() ? GetBackSurface()->GetPixels() : nullptr;
    if (back && m_WorldPassCache.Reuse(*back))
        return;
    if (back)
        m_WorldPassCache.KeepBackground(*back);
    if (const SRenderPass pass{*renderer, Hub().GetGameLibrary()})
        renderer->RenderFrame();
    if (back && ReachOfWorldPass(*renderer) == reach) {
        // What the pass drew is newer on one side than on the other, as nothing has fetched it since.
        const auto* drawn = dynamic_cast<const platform::BackSurface*>(back);
        m_WorldPassCache.KeepResult(*back, drawn ? drawn->UnsyncedArea() : reach);
    }
}

void SGraphics::DrawDiagnostics()
{
    SGameObjects& hub = Hub();
    const SAppSwitches& switches = hub.GetSwitches();
    if (switches.fps >= kTimingTopLeft && switches.fps <= kTimingBottomRight)
        DrawTimingOverlay(GetBackSurface(), switches.fps, hub.GetStageTimes().GetEntries(),
                          hub.GetRendererContext().GetFrameStatistics());
    if (switches.input) {
        const SMouseMovement& mouse = hub.GetInput().GetMouse().GetMovement();
        DrawMouseOverlay(GetBackSurface(), {mouse.x, mouse.y});
    }
    if (switches.soundInfo)
        DrawSoundOverlay(GetBackSurface(), hub.GetSound().GetDebugText());
}

void SGraphics::RenderWithoutCursor()
{
    if (!m_pCursor)
        return;
    m_bCursorEnabled = false;
    RenderFrame();
    m_bCursorEnabled = true;
}

void SGraphics::RenderWorld()
{
    if (SParser* renderer = Hub().GetRenderer()) {
        renderer->BeginFrame();
        renderer->RenderFrame();
        renderer->EndFrame();
    }
    Present();
}

void SGraphics::Present()
{
    if (m_bDeviceReady)
        m_Surfaces.Present(m_rcWindow);
}

void SGraphics::PresentWithCursor()
{
    m_FrameDC.SetSurface(GetBackSurface());
    if (Hub().GetGameLibrary().GetState() != SGameState::CursorHidden)
        DrawCursor(false);
    Present();
}

void SGraphics::IdleCallback()
{
    PresentWithCursor();
    Hub().GetGameLibrary().Update();
    Hub().GetGameItems().m_pHuntWorld->UpdateCamera(SActorWorld::kUnchanged);
    if (m_pScreenWindow)
        m_pScreenWindow->SetFont(GetGlobalFont());
}
