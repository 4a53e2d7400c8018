/*
 * Steps through a window's images by the clock, but only while Draw is called. The frame is
 * kNoFrame until there are images, and equals their count once an animation that does not loop has
 * ended.
 */
#include "ui/controls/animation.h"

#include "core/archive/archive.h"
#include "core/resources/resource_visitor.h"
#include "platform/system/clock.h"

DEFINE_CLASS_RECORD(SAnimation, SWindow, 1);

void SAnimation::Serialize(SArchive& archive)
{
    SWindow::Serialize(archive);
    archive.Transfer(m_bLoop);
    Reset();
}

int SAnimation::Accept(SResourceVisitor& visitor)
{
    return visitor.VisitAnimation(*this);
}

bool SAnimation::CreateAnimation(uint32_t style, const SRect& rect, SWindow* parent, int id)
{
    Reset();
    return Create(style, rect, parent, id);
}

void SAnimation::Reset()
{
    m_iFrame = GetResourceCount() > 0 ? 0 : kNoFrame;
    m_uLastFrameTick = platform::Ticks();
}

// When it was created or read, it had no frames yet to start with.
void SAnimation::OnResourcesLoaded()
{
    if (m_iFrame == kNoFrame)
        Reset();
}

void SAnimation::Advance()
{
    const uint32_t now = platform::Ticks();
    // Unsigned subtraction stays right when the tick counter wraps. However late the call is, it
    // moves on by one frame only.
    if (now - m_uLastFrameTick <= m_uFrameTime)
        return;
    m_uLastFrameTick = now;
    // Held at the count, so the frame does not grow further with each draw after the end.
    if (++m_iFrame >= GetResourceCount())
        m_iFrame = m_bLoop ? 0 : GetResourceCount();
}

int SAnimation::Draw(SDC* target)
{
    if (m_bVisible && m_iFrame != kNoFrame) {
        Advance();
        DrawImage(target, m_rcWindow, m_iFrame);
    }
    return 0;
}
