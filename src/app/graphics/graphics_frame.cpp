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
#include "ui/layout/layout.h"
#include "ui/screen_bases/app_screen.h"
#include "ui/screen_bases/view_screen.h"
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

// Whether all that changed lies inside the area.
bool KeptTo(const platform::Rect& area, const platform::Rect& changed)
{
    return changed.IsEmpty() || area.Contains(changed);
}

// A picture is drawn anew whole all the same now and then, whether it was skipped or drawn in part, so that
// whatever a description missed shows at the latest after this many passes.
constexpr int kMostPassesInPart = 15;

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
        const std::optional<SFrameParts> frame = DescribeFrame();
        // A picture that anybody else put into the window since, a modal dialog's say, counts as a change.
        const bool shown = platform::GetGpuCounters().picturesSent == m_uShownPicture;
        const bool renewed = ++m_nPassesInPart >= kMostPassesInPart;
        drawn = !frame || frame != m_oShownFrame || !shown || renewed;
        if (drawn) {
            // What a description could have missed is drawn whole now and then, and so is anything after
            // drawing of another kind.
            const SRect bounds = GetBackSurface() ? GetBackSurface()->GetBounds() : SRect{};
            const bool partly = frame && m_oShownFrame && shown && !renewed;
            const SFrameChange change =
                partly ? ChangeBetween(*m_oShownFrame, *frame, m_rWorldPassDrawn, m_bDrawnOverWorldPass, bounds)
                       : SFrameChange{bounds, true};
            if (change.area == bounds || !DrawFrameInside(change, frame->cursorArea)) {
                DrawFrame();
                m_nPassesInPart = 0;
            }
            m_oShownFrame = frame;
            m_uShownPicture = platform::GetGpuCounters().picturesSent;
        } else {
            // Presenting is what paces the loop.
            platform::PresentAgain();
        }
    }
    if (const auto* screen = dynamic_cast<SAppScreen*>(m_pScreenWindow))
        m_ConsoleLayouts.AttachTo(screen->GetContentWindow());
    return drawn;
}

std::optional<SFrameParts> SGraphics::DescribeFrame()
{
    SGameObjects& hub = Hub();
    const SAppSwitches& switches = hub.GetSwitches();
    if (!m_pScreenWindow || switches.fps || switches.input || switches.soundInfo)
        return std::nullopt;
    SDrawnState windows;
    windows.Add(m_pScreenWindow);
    windows.Add(GetBackSurface());
    windows.Add(GetGlobalFont());
    windows.Add(m_rcWindow.left);
    windows.Add(m_rcWindow.top);
    windows.Add(m_rcWindow.right);
    windows.Add(m_rcWindow.bottom);
    if (!m_pScreenWindow->DescribeDrawing(windows))
        return std::nullopt;

    SFrameParts parts;
    SParser* renderer = hub.GetRenderer();
    const bool worldPass = m_bWorldPass && renderer && renderer->IsReady();
    windows.Add(worldPass);
    if (worldPass) {
        const auto* screen = dynamic_cast<const S3DViewScreen*>(m_pScreenWindow);
        parts.scene = screen ? screen->DescribeWorldPass() : 0;
        if (parts.scene == 0)
            return std::nullopt;
        parts.reach = ReachOfWorldPass(*renderer);
    }

    windows.Add(m_pCursor.get());
    windows.Add(m_bCursorEnabled);
    if (m_pCursor) {
        // A cursor of several frames steps through them as it is drawn.
        if (m_pCursor->GetFrameCount() > 1)
            return std::nullopt;
        const SPoint at = hub.GetInput().GetPointerPosition();
        const bool hidden = hub.GetInput().HoldsPointer() || !hub.GetInput().IsPointerOver();
        SDrawnState cursor;
        cursor.Add(at.x);
        cursor.Add(at.y);
        cursor.Add(hidden);
        cursor.Add(m_pCursor->GetCurrentFrame());
        cursor.Add(m_pCursor->GetCurrentFrameIndex());
        parts.cursor = cursor.Sum();
        if (const SFrame* image = m_pCursor->GetCurrentFrame(); image && m_bCursorEnabled && !hidden)
            parts.cursorArea = SRect::At(at - image->GetHotSpot(), image->GetArea().GetSize());
    }
    parts.windows = windows.Sum();
    return parts;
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
    UpdateWindows();
    DrawCursor(false);
    DrawDiagnostics();
    Present();
}

bool SGraphics::DrawFrameInside(const SFrameChange& change, const SRect& cursorArea)
{
    SDXSurface* surface = GetBackSurface();
    const auto* back = dynamic_cast<const platform::BackSurface*>(surface ? surface->GetPixels() : nullptr);
    if (!back || !back->ChangedSincePresent().IsEmpty())
        return false;
    // The change counted on this, as the pass before drew.
    const bool drawnOverBefore = m_bDrawnOverWorldPass;
    ++m_nDrawnFrames;
    ++m_nFramesDrawnInside;
    m_FrameDC.SetSurface(surface);
    const SFontSelection font(m_FrameDC, GetGlobalFont());
    // Every window draws, and what falls outside the area is left alone.
    m_Surfaces.ClipBack(change.area);
    if (m_pScreenWindow)
        m_pScreenWindow->Draw(&m_FrameDC);
    m_Surfaces.ResetBackClipList();
    const bool drawnInside = KeptTo(change.area, back->ChangedSincePresent());
    SRect area = change.area;
    // The pass draws as in a whole frame, and all it changes counts.
    if (drawnInside && change.worldPass) {
        DrawWorldPass();
        area = area.Union(m_rWorldPassDrawn);
    }
    // The cursor comes last, over whatever changed under it.
    if (!area.Intersection(cursorArea).IsEmpty())
        area = area.Union(cursorArea);
    m_Surfaces.ClipBack(area);
    UpdateWindows();
    DrawCursor(false);
    m_Surfaces.ResetBackClipList();
    if (!drawnInside || !KeptTo(area, back->ChangedSincePresent()) || (m_bDrawnOverWorldPass && !drawnOverBefore)) {
        // Something drew past the clip, or over the pass where that was not expected: the frame is to be
        // drawn whole, which takes what went before.
        --m_nDrawnFrames;
        ++m_nFramesDrawnTwice;
        return false;
    }
    Present();
    return true;
}

void SGraphics::UpdateWindows()
{
    const auto* back =
        GetBackSurface() ? dynamic_cast<const platform::BackSurface*>(GetBackSurface()->GetPixels()) : nullptr;
    const uint64_t changes = back ? back->ChangeCount() : 0;
    if (m_pScreenWindow)
        m_pScreenWindow->Update(&m_FrameDC);
    m_bDrawnOverWorldPass = !back || back->ChangeCount() != changes;
}

void SGraphics::DrawWorldPass()
{
    SParser* renderer = Hub().GetRenderer();
    if (!m_bWorldPass || !renderer || !renderer->IsReady()) {
        m_rWorldPassDrawn = {};
        return;
    }
    // While the screen's scene and what lies beneath it stay as they were, the last picture serves.
    const auto* screen = dynamic_cast<const S3DViewScreen*>(m_pScreenWindow);
    const platform::Rect reach = ReachOfWorldPass(*renderer);
    m_WorldPassCache.SetScene(m_pScreenWindow, screen ? screen->DescribeWorldPass() : 0, reach);
    platform::Surface* back = GetBackSurface() ? GetBackSurface()->GetPixels() : nullptr;
    // The picture taken again is the one that the last pass drew, and covers what that covered.
    if (back && m_WorldPassCache.Reuse(*back)) {
        m_rWorldPassDrawn = m_rLastWorldPass;
        return;
    }
    if (back)
        m_WorldPassCache.KeepBackground(*back);
    if (const SRenderPass pass{*renderer, Hub().GetGameLibrary()})
        renderer->RenderFrame();
    // What the pass drew is newer on one side than on the other, as nothing has fetched it since.
    const auto* drawn = dynamic_cast<const platform::BackSurface*>(back);
    const platform::Rect after = ReachOfWorldPass(*renderer);
    m_rLastWorldPass = drawn ? drawn->UnsyncedArea().Intersection(reach.Union(after)) : reach.Union(after);
    m_rWorldPassDrawn = m_rLastWorldPass;
    if (back && after == reach)
        m_WorldPassCache.KeepResult(*back, drawn ? drawn->UnsyncedArea() : reach);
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
