// Starting, stepping and reading an instance's animations.
#include "models/instance/model_handle.h"
#include "models/model/indexing.h"
#include "models/model/model.h"

#include <numeric>
#include <utility>

namespace {

// Saturates, so that an animation that loops for hours does not count itself back to "not yet run".
void AddLoops(QFMAnimHandle& state, double loops)
{
    using Limits = std::numeric_limits<int16_t>;
    // The sum is a double and is limited before the cast, so 32767 plus 1 stays 32767 and a very
    // large count cannot overflow the conversion.
    state.loopCount = static_cast<int16_t>(std::clamp<double>(state.loopCount + loops, Limits::min(), Limits::max()));
}

// A step stays within one cycle, so a walk passes each entry about once. The limit is for a frame
// time that steps against the direction of play have driven too far for a duration to change it.
int WalkLimit(const QFMAnim& animation)
{
    // Five entries allow ten steps. No entries allow none, so the walks then never index the empty
    // durations.
    return 2 * animation.FrameCount();
}

void WalkForward(QFMAnimHandle& state, const QFMAnim& animation)
{
    // A time equal to the duration already belongs to the next entry, which also carries the walk
    // past entries of zero length.
    for (int left = WalkLimit(animation); left > 0 && state.frameTime >= animation.durations[state.framePosition];
         --left) {
        state.frameTime -= animation.durations[state.framePosition];
        // Passing the last entry counts a loop even when the animation does not loop;
        // AdvanceAnimation relies on that count to stop it.
        if (++state.framePosition == animation.FrameCount()) {
            state.framePosition = 0;
            AddLoops(state, 1);
        }
    }
}

// The mirror of WalkForward: it runs while the frame time is negative, and stepping back from
// position 0 leads to the last entry and counts a loop.
void WalkBackward(QFMAnimHandle& state, const QFMAnim& animation)
{
    for (int left = WalkLimit(animation); left > 0 && state.frameTime < 0.0f; --left) {
        state.frameTime += animation.durations[state.framePosition];
        if (--state.framePosition < 0) {
            state.framePosition = static_cast<int16_t>(animation.FrameCount() - 1);
            AddLoops(state, 1);
        }
    }
}

} // namespace

bool QFMHandle::SetAnimated(int value)
{
    if (m_pModel)
        m_bAnimated = value == 1;
    return HasModel();
}

// The result can still be out of range, for instance -1 when the instance has no animations, so
// callers must look it up with a range check.
int QFMHandle::ResolveAnimation(int animation) const
{
    return animation == kCurrentAnimation ? m_iCurrentAnimation : animation;
}

const QFMAnimHandle* QFMHandle::GetAnimationState(int animation) const
{
    return ElementAt(m_aAnimations, ResolveAnimation(animation));
}

// The constructor makes one state for each of the model's animations, in the same order. A state
// that is found therefore proves both that there is a model and that the index fits its list.
const QFMAnim* QFMHandle::AnimationAt(int animation) const
{
    return GetAnimationState(animation) ? &m_pModel->GetAnimations()[ResolveAnimation(animation)] : nullptr;
}

// The gate for everything that controls playback. Queries such as GetAnimationTime use
// GetAnimationState instead and so also answer while animation is off.
const QFMAnimHandle* QFMHandle::ControlledState(int animation) const
{
    return IsAnimated() ? GetAnimationState(animation) : nullptr;
}

QFMAnimHandle* QFMHandle::ControlledState(int animation)
{
    // as_const picks the const overload; without it this function would call itself without end.
    // Casting the const away is allowed because this object is not const here.
    return const_cast<QFMAnimHandle*>(std::as_const(*this).ControlledState(animation));
}

int QFMHandle::FindAnimation(std::string_view name) const
{
    // The states are emptied when the instance leaves its model, so a list with entries also means
    // that m_pModel can be used.
    return m_aAnimations.empty() ? -1 : IndexOfName(m_pModel->GetAnimations(), name);
}

int QFMHandle::GetAnimationFrameCount(int animation) const
{
    const QFMAnim* found = AnimationAt(animation);
    return found ? found->FrameCount() : -1;
}

// The position counts within the animation's own list, and the answer is an index into the model's
// frames: with the list 4, 5, 9, position 2 gives 9.
int QFMHandle::GetAnimationFrame(int animation, int position) const
{
    const QFMAnim* found = AnimationAt(animation);
    return found && IsIndexOf(found->frames, position) ? found->frames[position] : -1;
}

float QFMHandle::GetFrameDuration(int animation, int position) const
{
    const QFMAnim* found = AnimationAt(animation);
    return found && IsIndexOf(found->durations, position) ? found->durations[position] : -1.0f;
}

float QFMHandle::GetAnimationLength(int animation) const
{
    const QFMAnim* found = AnimationAt(animation);
    return found ? found->totalDuration : -1.0f;
}

float QFMHandle::GetAnimationTime(int animation) const
{
    const QFMAnimHandle* state = GetAnimationState(animation);
    return state ? state->timePosition : -1.0f;
}

int QFMHandle::GetLoopCount(int animation) const
{
    const QFMAnimHandle* state = GetAnimationState(animation);
    return state ? state->loopCount : -1;
}

int QFMHandle::GetFramePosition(int animation) const
{
    const QFMAnimHandle* state = GetAnimationState(animation);
    return state ? state->framePosition : -1;
}

// Makes the animation current and playing, forward from its start at speed 1.
QFMAnimHandle* QFMHandle::Restart(int animation)
{
    QFMAnimHandle* state = ControlledState(animation);
    // The assignment puts each field that it does not name back to its default, including speed,
    // play flags, times and loop count. Callers must therefore set those after this call, not
    // before.
    if (state) {
        *state = {.stateFlags = state->stateFlags | kAnimationPlaying, .secondWord = state->secondWord};
        m_iCurrentAnimation = ResolveAnimation(animation);
    }
    return state;
}

void QFMHandle::PlayAnimation(int animation, float speed, uint8_t playFlags, float eventValue, int eventA, int eventB)
{
    QFMAnimHandle* state = Restart(animation);
    if (!state)
        return;
    state->speed = speed;
    // This acts on the current animation, which Restart has just made the one being played.
    SetPlayback(playFlags, eventValue, eventA, eventB);
    // Backward play starts on the last entry. From position 0 the first step back would wrap and
    // count a loop, which ends an animation that does not loop.
    if (playFlags & kPlayReverse)
        state->framePosition = static_cast<int16_t>(GetAnimationFrameCount(animation) - 1);
}

void QFMHandle::PlayAnimationAtTime(int animation, float seconds)
{
    QFMAnimHandle* state = Restart(animation);
    if (!state)
        return;
    const QFMAnim& played = *AnimationAt(animation);
    // Only the part within one cycle matters: 5 seconds into an animation of 2 seconds is 1. A
    // total of zero gives NaN, and the animation then simply plays from its start.
    float left = std::fmod(seconds, played.totalDuration);
    if (std::isnan(left))
        return;
    state->timePosition = left;
    // Takes off whole entries until the rest fits into one. With durations of 0.5, 0.5 and 1 and 1
    // second left, it arrives at position 2 with a frame time of 0.
    for (int position = 0; position < played.FrameCount(); ++position) {
        if (left < played.durations[position]) {
            state->framePosition = static_cast<int16_t>(position);
            state->frameTime = left;
            return;
        }
        left -= played.durations[position];
    }
}

void QFMHandle::PlayAnimationAtFrame(int animation, int position)
{
    const int count = GetAnimationFrameCount(animation);
    // An empty animation is turned away before Restart, which avoids a division by zero below and
    // leaves the current animation alone.
    QFMAnimHandle* state = count > 0 ? Restart(animation) : nullptr;
    if (!state)
        return;
    // Wraps in both directions. With 4 entries, 6 becomes 2, and -1 becomes 3, since the remainder
    // of a negative number is negative until count is added.
    state->framePosition = static_cast<int16_t>((position % count + count) % count);
    const auto durations = AnimationAt(animation)->durations.begin();
    // The time is the sum of the entries before this one. The frame time stays 0 from Restart, so
    // the entry begins at its start.
    state->timePosition = std::accumulate(durations, durations + state->framePosition, 0.0f);
}

void QFMHandle::SetAnimationSpeed(int animation, float speed)
{
    if (QFMAnimHandle* state = ControlledState(animation))
        state->speed = speed;
}

float QFMHandle::GetAnimationSpeed(int animation) const
{
    const QFMAnimHandle* state = ControlledState(animation);
    return state ? state->speed : 1.0f;
}

// Changes one flag and keeps the rest. While animation is off GetPlayFlags answers 0, but
// SetPlayFlags then stores nothing, so the real flags are not lost.
void QFMHandle::SetPlayFlag(int animation, uint8_t flag, bool on)
{
    const uint8_t flags = GetPlayFlags(animation);
    SetPlayFlags(animation, static_cast<uint8_t>(on ? flags | flag : flags & ~flag));
}

void QFMHandle::SetPlayFlags(int animation, uint8_t playFlags)
{
    if (QFMAnimHandle* state = ControlledState(animation))
        state->playFlags = playFlags;
}

uint8_t QFMHandle::GetPlayFlags(int animation) const
{
    const QFMAnimHandle* state = ControlledState(animation);
    return state ? state->playFlags : 0;
}

void QFMHandle::SetPlayback(uint8_t playFlags, float eventValue, int eventA, int eventB)
{
    if (QFMAnimHandle* state = ControlledState(kCurrentAnimation)) {
        state->playFlags = playFlags;
        state->finished = false;
        state->eventValue = eventValue;
        state->eventA = static_cast<int16_t>(eventA);
        state->eventB = static_cast<int16_t>(eventB);
    }
}

bool QFMHandle::IsAnimationPlaying() const
{
    const QFMAnimHandle* state = ControlledState(kCurrentAnimation);
    return state && (state->stateFlags & kAnimationPlaying);
}

void QFMHandle::StopAnimation()
{
    // Only the playing flag goes; position and times stay, so the same frame remains on show.
    if (QFMAnimHandle* state = ControlledState(kCurrentAnimation))
        state->stateFlags &= ~kAnimationPlaying;
}

bool QFMHandle::HasAnimationFinished() const
{
    const QFMAnimHandle* state = ControlledState(kCurrentAnimation);
    return state && state->finished && !IsAnimationPlaying();
}

void QFMHandle::AdvanceAnimation(float seconds)
{
    if (!IsAnimationPlaying())
        return;
    // Neither pointer can be null here, because IsAnimationPlaying has already found the current
    // state.
    QFMAnimHandle& state = *ControlledState(kCurrentAnimation);
    const QFMAnim& animation = *AnimationAt(kCurrentAnimation);
    const double cycles = double{seconds} * state.speed / animation.totalDuration;
    // Also true of every step of an animation without frames.
    if (!std::isfinite(cycles))
        return;

    double wholeCycles = 0.0;
    // Splits the step into whole cycles and a rest. At speed 1, 5 seconds of an animation of 2
    // seconds are 2.5 cycles: 2 loops are counted at once and 1 second is left to walk.
    const auto step = static_cast<float>(std::modf(cycles, &wholeCycles) * animation.totalDuration);
    AddLoops(state, wholeCycles);
    state.timePosition = std::fmod(state.timePosition + step, animation.totalDuration);

    const bool reverse = state.playFlags & kPlayReverse;
    state.frameTime += reverse ? -step : step;
    if (reverse)
        WalkBackward(state, animation);
    else
        WalkForward(state, animation);

    // By now the walk may have wrapped to the other end, so the position is put back to the end
    // that was reached: with 8 entries played forward, from 0 to 7.
    if (!(state.playFlags & kPlayLoop) && state.loopCount > 0) {
        StopAnimation();
        state.framePosition = static_cast<int16_t>(reverse ? 0 : animation.FrameCount() - 1);
    }
}

const QFMFrame* QFMHandle::GetFrameAfterShow() const
{
    const QFMAnimHandle* state = IsAnimated() ? GetAnimationState(kCurrentAnimation) : nullptr;
    const QFMAnim* animation = state ? AnimationAt(kCurrentAnimation) : nullptr;
    if (!animation)
        return nullptr;
    // With 4 entries and position 3, a loop goes on to 0; otherwise next stays 4 and the answer is
    // null.
    int next = state->framePosition + 1;
    if (next == animation->FrameCount() && (state->playFlags & kPlayLoop))
        next = 0;
    return next < animation->FrameCount() ? &m_pModel->GetFrames()[animation->frames[next]] : nullptr;
}

bool QFMHandle::ChooseFrames(bool blend)
{
    QFMRenderState& render = m_oRenderState;
    render.frame = GetFrameOnShow();
    // Cleared before any return, so that no blend from an earlier call remains.
    render.nextFrame = nullptr;
    render.blend = 0.0f;
    if (!render.frame)
        return false;
    if (!blend || !IsAnimated())
        return true;

    // A frame on show while animation is on proves that the current state, its animation and its
    // position are all valid, so they are used without checks.
    const QFMAnimHandle& state = *GetAnimationState(kCurrentAnimation);
    const QFMAnim& animation = *AnimationAt(kCurrentAnimation);
    // This can be null at the end of an animation. IsBlended is then false, whatever value blend
    // gets.
    render.nextFrame = GetFrameAfterShow();
    // Played backwards, the frame time can lie outside its entry, which would overshoot both frames.
    if (const float duration = animation.durations[state.framePosition]; duration > 0.0f)
        render.blend = std::clamp(state.frameTime / duration, 0.0f, 1.0f);
    return true;
}
