/*
 * Draws an animated sprite as the pointer and keeps the pixels beneath it, so that it can be taken
 * off the target again. Update runs the cycle: take the pointer position, put back the old
 * background, save the new one, draw, then advance the animation. The save surface is described by
 * m_pSavedFrame, m_rcSavedFrame and m_ptSaved, which change together when a background is saved; a
 * null m_pSavedFrame means there is nothing to put back. Until the sprite has a surface, Update
 * only moves and animates.
 */
#include "display/sprites/cursor.h"

#include "platform/system/clock.h"

#include <algorithm>
#include <utility>

namespace {

constexpr uint32_t kStepMilliseconds = 100;
// How far outside the client area the pointer may be and still be drawn.
constexpr int kMargin = 2;

// Where the frame lies when the cursor is at 0, 0.
SRect AroundHotSpot(const SFrame& frame)
{
    // A 32 x 32 frame with its hot spot at 5, 4 lies from -5, -4 to 27, 28.
    return SRect::At(-frame.GetHotSpot(), frame.GetArea().GetSize());
}

// Without an input the cursor counts as neither held nor away, so it can be shown at whatever
// position it was given.
bool IsHeldBy(const SCursorInput* input)
{
    return input && input->HoldsPointer();
}

bool IsAway(const SCursorInput* input)
{
    return input && !input->IsPointerOver();
}

} // namespace

SCursor::SCursor(const SCursorInput* input, SDXDraw* display) : m_pInput(input), m_pDisplay(display)
{
    SCursor::Init();
}

void SCursor::Init()
{
    SSprite::Init();
    m_State.caps = kCapsVideoMemory;
    m_pSaveSurface.reset();
    m_pSavedFrame = nullptr;
    m_bSaveBackground = true;
    m_ptSaved = {};
    m_uLastUpdate = 0;
    m_uLastStep = 0;
}

void SCursor::Clear()
{
    SSprite::Clear();
    m_pSaveSurface.reset();
}

void SCursor::CopyFrom(const SSprite& other)
{
    // Copying from itself would clear the very frames that are to be copied.
    if (&other == this)
        return;
    Clear();
    Init();
    const State& source = StateOf(other);
    SDXSurface* sourceSurface = other.GetSurface();
    m_State.position = source.position;
    m_State.layer = source.layer;
    m_State.currentFrame = source.currentFrame;
    m_State.size = sourceSurface ? sourceSurface->GetBounds().GetSize() : source.size;
    m_State.name = source.name;
    m_State.secondName = source.secondName;
    m_State.colorKey = source.colorKey;
    m_State.reservedColor = source.reservedColor;
    m_State.folder = source.folder;
    CopyFrames(other);

    // Unkeyed, so that the key's own pixels come along.
    if (BuildSurface(m_pDisplay) && sourceSurface)
        GetSurface()->BltAt(sourceSurface, {});
    // This comes after CopyFrames, because the size is taken from the frames.
    CreateSaveSurface();
}

bool SCursor::Build(SDXDraw* display)
{
    if (!SSprite::CreateSurface(display))
        return false;
    m_pDisplay = display;
    CreateSaveSurface();
    return true;
}

// The surface is as wide as the widest frame and as high as the highest, so that any frame's
// background fits: 32 x 16 and 16 x 32 need 32 x 32. Without frames the result is false and the
// surface object stays uncreated.
bool SCursor::CreateSaveSurface()
{
    m_pSaveSurface = std::make_unique<SDXSurface>("Cursor Save Surface");
    m_pSavedFrame = nullptr;
    SRect largest;
    for (const auto& frame : GetFrames())
        largest = largest.Union(SRect::At({}, frame->GetArea().GetSize()));
    if (SDXSurface* surface = GetSurface())
        surface->SetTransparentColor(kDefaultColorKey);
    return !largest.IsEmpty() && m_pSaveSurface->CreateSurface(m_pDisplay, largest.right, largest.bottom, m_State.caps);
}

void SCursor::ReleaseSurfaces()
{
    FreeSurface();
    m_pSaveSurface.reset();
}

bool SCursor::RestoreSurface(SDXDraw* display)
{
    const bool restored = SSprite::RestoreSurface(display);
    m_pSavedFrame = nullptr; // the saved pixels were lost as well
    // The save surface is restored first in this expression, so that a failure of the sprite's own
    // surface does not skip it.
    return (!m_pSaveSurface || m_pSaveSurface->Restore(display)) && restored;
}

bool SCursor::SetSaveBackground(bool save)
{
    // Hands back the previous setting, so a caller can reinstate it later.
    return std::exchange(m_bSaveBackground, save);
}

void SCursor::Update(SDXSurface* target, SPoint offset)
{
    if (m_pInput)
        SetPosition(m_pInput->GetPointerPosition());
    const SFrame* frame = GetCurrentFrame();
    // A new frame counts as a move, since its size and hot spot may differ.
    const bool moved = GetPosition() != m_ptSaved || frame != m_pSavedFrame;
    if (GetSurface() && target) {
        const bool shows = !IsHeldBy(m_pInput) && !IsAway(m_pInput) &&
                           target->GetBounds().Inflated(kMargin, kMargin).Contains(GetPosition());
        // Must come before SaveBackground, or the old cursor picture would be saved as part of the
        // background.
        if (m_bSaveBackground && (moved || !shows))
            RestoreBackground(target, frame, offset);
        if (shows) {
            if (moved || !m_bSaveBackground)
                SaveBackground(target, frame, offset);
            DrawCursor(target, frame, offset);
        } else {
            // It covers nothing. Saving all the same would fetch every frame of a hunt from the graphics
            // card, and what was saved before would be put back over a newer picture.
            m_pSavedFrame = nullptr;
        }
    }
    Animate();
    m_uLastUpdate = platform::Ticks();
}

void SCursor::RestoreCurrentBackground(SDXSurface* target, SPoint offset)
{
    RestoreBackground(target, GetCurrentFrame(), offset);
}

void SCursor::RestoreBackground(SDXSurface* target, const SFrame* /*frame*/, SPoint offset)
{
    if (!m_bSaveBackground || !m_pSaveSurface || !target || !m_pSavedFrame)
        return;
    // Uses the place and size noted when saving, as position and frame may have changed since.
    const SRect destination = m_rcSavedFrame.Moved(m_ptSaved + offset);
    const SRect source = SRect::At({}, destination.GetSize());
    target->Blt(m_pSaveSurface.get(), &destination, &source, kBltKeyed);
}

void SCursor::SaveBackground(SDXSurface* target, const SFrame* frame, SPoint offset)
{
    if (!m_pSaveSurface || !target || !frame)
        return;
    const SRect around = AroundHotSpot(*frame);
    for (const SPoint position : {GetPosition(), m_ptSaved}) {
        const SRect whole = around.Moved(position);
        const SRect visible = whole.Intersection(target->GetBounds());
        if (visible.IsEmpty())
            continue;
        const SRect from = visible.Moved(offset);
        // The clipped part keeps its place within the frame. With the frame's left edge at -5, the
        // visible part starts at 0 on the target and at 5 in the save surface, which is where
        // RestoreBackground expects it.
        const SRect to = visible.Moved(-whole.TopLeft());
        m_pSaveSurface->Blt(target, &to, &from, kBltKeyed);
        break;
    }
    m_pSavedFrame = frame;
    m_rcSavedFrame = around;
    m_ptSaved = GetPosition();
}

void SCursor::DrawCursor(SDXSurface* target, const SFrame* frame, SPoint offset)
{
    if (IsHeldBy(m_pInput) || IsAway(m_pInput) || !target || !frame)
        return;
    const SRect destination = AroundHotSpot(*frame).Moved(GetPosition() + offset);
    target->Blt(GetSurface(), &destination, &frame->GetArea(), kBltKeyed);
}

void SCursor::Animate()
{
    const uint32_t now = platform::Ticks();
    // The unsigned difference stays right when the tick counter wraps: from 0xFFFFFFF0 to 0x60 is
    // 112, enough for a step.
    if (now - m_uLastStep <= kStepMilliseconds)
        return;
    // Three frames run 0, 1, 2, 0. The count is checked first because there is no frame to select
    // when it is zero.
    if (GetFrameCount() > 0)
        SetCurrentFrame(GetCurrentFrameIndex() < GetFrameCount() - 1 ? GetCurrentFrameIndex() + 1 : 0);
    // Counting restarts from now, so a long pause advances one frame and does not cause a burst of
    // catching up.
    m_uLastStep = now;
}
