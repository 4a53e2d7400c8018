/*
 * Prepare stores the sprite's name, position and key with what its kind needs, and Paint turns the
 * clock or an angle into a frame number. The sprite is looked up again by name at each paint, and
 * a dial's angle is evaluated there too.
 */
#include "ui/layout/items/sprite_item.h"

#include "core/math/maths.h"
#include "display/sprites/sprite.h"
#include "ui/layout/layout.h"
#include "ui/layout/painting.h"

namespace {

constexpr int kFullTurn = 360;
constexpr int kNoFrame = -1;
constexpr double kMillisecondsPerSecond = 1000.0;

// Into 0 to count - 1.
int Wrap(int64_t value, int count)
{
    // A remainder takes the sign of its dividend, so the count is added: -90 in 360 gives -90,
    // then 270.
    return static_cast<int>((value % count + count) % count);
}

} // namespace

void SLayoutItemSprite::Prepare(SDC& target)
{
    // Kept through later calls, so that preparing the item again does not restart the animation.
    if (!m_oStartTick)
        m_oStartTick = platform::Ticks();
    const SLayoutArguments arguments = Arguments(target);
    if (!arguments.Has(AnimationSlot::Y))
        return;
    m_sName = arguments.Text(AnimationSlot::Sprite);
    m_ptPosition = arguments.Point(AnimationSlot::X);
    if (m_eKind == Kind::Dial) {
        m_iFrameOffset = arguments.Int(DialSlot::FrameOffset);
    } else {
        m_fFramesPerSecond = arguments.Float(AnimationSlot::FramesPerSecond);
        m_bLoop = arguments.Flag(AnimationSlot::Loop, true);
    }
    static_assert(int{AnimationSlot::Key} == int{DialSlot::Key});
    m_uKey = arguments.Colour(AnimationSlot::Key, kDefaultColorKey);
}

void SLayoutItemSprite::Paint(SDC& target)
{
    SSprite* sprite = GetLayout()->GetSprite(m_sName);
    if (!sprite || !sprite->GetSurface() || sprite->GetFrameCount() == 0)
        return;
    const int index = m_eKind == Kind::Dial
                          ? ChooseDialFrame(Arguments(target).Int(DialSlot::Degrees), sprite->GetFrameCount())
                          : ChooseAnimationFrame(sprite->GetFrameCount());
    const SFrame* frame = sprite->GetFrame(index);
    if (!frame)
        return;

    const SLayoutPlace place = GetPlace(target);
    const SPoint position = place.origin + m_ptPosition;
    // The hot spot lands on the position: at (100, 50) with a hot spot of (8, 8) the frame's box
    // starts at (92, 42).
    if (!place.bounds.Contains(SRect::At(position - frame->GetHotSpot(), {frame->GetWidth(), frame->GetHeight()})))
        return;
    sprite->SetCurrentFrame(index);
    SetColourKey(*sprite->GetSurface(), m_uKey);
    sprite->DrawAt(target.GetSurface(), position.x, position.y);
}

int SLayoutItemSprite::ChooseAnimationFrame(int frameCount) const
{
    const double elapsed = platform::Ticks() - *m_oStartTick;
    // At 10 frames a second, 2500 ms give frame 25. Of 8 frames, a loop then shows 25 % 8 = 1, and
    // a single run stays on 7.
    const int frame = FloatToInt(elapsed * m_fFramesPerSecond / kMillisecondsPerSecond);
    if (frame < frameCount)
        return frame;
    return m_bLoop ? frame % frameCount : frameCount - 1;
}

int SLayoutItemSprite::ChooseDialFrame(int32_t degrees, int frameCount) const
{
    // Eight frames are 45 degrees apart. 350 degrees is 7 steps and 35 over, more than half a
    // step, so 8, which wraps to frame 0. More than 360 frames would make the step 0, and the
    // division below fail.
    const int step = kFullTurn / frameCount;
    if (step == 0)
        return kNoFrame;
    const int angle = Wrap(degrees, kFullTurn);
    const int nearest = angle / step + (angle % step > step / 2 ? 1 : 0);
    return Wrap(int64_t{nearest} + m_iFrameOffset, frameCount);
}

int32_t* SLayoutItemSprite::GetTimeCounter() const
{
    return &GetLayout()->GetProfile().spriteTime;
}
