/*
 * Moves a screen's controls a little at each update. Start stamps the clock; Update picks the step
 * for the mode, which turns the elapsed share of the duration into a place and tells whether
 * anything still had to move. Window, mode and phase must be set by then, since without a window
 * or a phase Update ends at once. UpdateLinear is a separate sideways path that shares the clock,
 * the duration and the rule for fixed ids.
 */
#include "ui/screen_bases/button_slide.h"

#include "platform/system/clock.h"
#include "ui/controls/mul_div.h"
#include "ui/screen_bases/app_screen.h"
#include "ui/screen_bases/list_menu_windows.h"
#include "ui/screen_bases/menu_buttons.h"

#include <cstdlib>

namespace {

constexpr int kSnapDistance = 10;

// A control that is not where the slide wants it keeps the slide going, but once the time is up only
// while it still moves: one that can never arrive must not leave the buttons disabled for good.
bool KeepsGoing(float progress, bool moved)
{
    return progress < 1.0f || moved;
}

} // namespace

void SButtonSlide::SetAnchor(SWindow* anchor)
{
    m_Anchor = anchor;
    // The top is a copy from this moment; clearing the anchor leaves the old value.
    if (anchor)
        m_iAnchorTop = anchor->GetRect().top;
}

void SButtonSlide::Start(bool in)
{
    // This only answers IsSlidingIn. The direction of the movement comes from the phase.
    m_bIn = in;
    m_dwStart = platform::Ticks();
    m_iMoved = 0;
}

bool SButtonSlide::Update()
{
    SWindow* content = m_Screen.Get();
    m_bBusy = false;
    if (!content || m_ePhase == SSlidePhase::None)
        return true;

    switch (m_eMode) {
    case SSlideMode::MenuButtons: m_bBusy = StepMenuButtons(*content, GetProgress()); break;
    case SSlideMode::ListMenu: m_bBusy = StepListMenu(*content, GetProgress()); break;
    case SSlideMode::Group: m_bBusy = StepGroup(GetProgress()); break;
    case SSlideMode::None: break;
    }
    return !m_bBusy;
}

float SButtonSlide::GetProgress() const
{
    // Unsigned subtraction holds when the tick count wraps: from 0xFFFFFF00 to 0x00000100 is 512
    // ms.
    const uint32_t elapsed = platform::Ticks() - m_dwStart;
    // The test for zero also keeps a duration of 0 from giving 0/0, which is not a number.
    return elapsed == 0 ? 0.0f : std::min(static_cast<float>(elapsed) / static_cast<float>(m_dwDuration), 1.0f);
}

// How far below its place a control is that travels that distance.
int SButtonSlide::GetDrop(int distance, float progress) const
{
    // With a distance of 200 at progress 0.25, a slide out is 50 down and a slide in 150.
    return static_cast<int>(static_cast<float>(distance) * (m_ePhase == SSlidePhase::Out ? progress : 1.0f - progress));
}

bool SButtonSlide::StepMenuButtons(SWindow& content, float progress)
{
    // One drop, reckoned from the first button, serves them all, so the buttons keep their spacing
    // on the way.
    const int drop = GetDrop(kScreenSize.height - GetMenuButtonSlideStart(kFirstMenuButton), progress);
    bool going = false;
    for (SWindow* button : content.GetChildren()) {
        const int id = button->GetId();
        if (IsFixed(id))
            continue;
        const SRect rect = button->GetRect();
        const int rest = GetMenuButtonSlideStart(id);
        if (m_ePhase == SSlidePhase::Out ? rect.top < content.GetRect().bottom : rect.top > rest) {
            button->SetRect(GetMenuButtonRect(id, rect.left, rest + drop));
            // `rect` was copied before the move, so this tells whether the present step changed
            // the place.
            going |= KeepsGoing(progress, rect.top != rest + drop);
        }
    }
    return going;
}

bool SButtonSlide::StepListMenu(SWindow& content, float progress)
{
    const SWindow* title = content.FindChildById(kListMenuTitle);
    if (!title)
        return false;
    const bool out = m_ePhase == SSlidePhase::Out;
    const int top = title->GetRect().top;
    const int bottom = content.GetRect().bottom;
    if (out ? top >= bottom : top <= kListMenuCorner.y)
        return false;

    // The step is the whole way due by now less what was done before, so lost fractions do not add
    // up: of 400 pixels, progress 0.25 and then 0.5 give 100 and 100.
    const int step = static_cast<int>(static_cast<float>(bottom - kListMenuCorner.y) * progress) - m_iMoved;
    if (step > 0)
        OffsetListMenu(content, out ? step : -step);
    m_iMoved += step;
    return KeepsGoing(progress, step > 0);
}

bool SButtonSlide::StepGroup(float progress)
{
    if (!m_iLeader || !m_Group[*m_iLeader].window.Get())
        return false;
    const GroupWindowInfo& leader = m_Group[*m_iLeader];
    const int top = leader.window.Get()->GetRect().top;
    // The place is tested before the move, so the step that arrives still counts as busy and the
    // next one ends the slide.
    if (m_ePhase == SSlidePhase::Out ? top >= kScreenSize.height : top == leader.rest.top)
        return false;

    MoveGroupTo(leader.rest.left, leader.rest.top + GetDrop(kScreenSize.height - leader.rest.top, progress));
    return true;
}

bool SButtonSlide::IsFixed(int id) const
{
    // In the modes Group and None every id is fixed, so UpdateLinear then moves nothing.
    const bool movable = (m_eMode == SSlideMode::MenuButtons && IsMenuButton(id)) ||
                         (m_eMode == SSlideMode::ListMenu && IsListMenuControl(id));
    return !movable || FindExcludedId(id) >= 0;
}

void SButtonSlide::RemoveExcludedId(int id)
{
    // Only the first match goes: an id that was added twice stays excluded until it is removed
    // twice.
    if (const int index = FindExcludedId(id); index >= 0)
        m_ExcludedIds.erase(m_ExcludedIds.begin() + index);
}

int SButtonSlide::FindExcludedId(int id) const
{
    const auto found = std::ranges::find(m_ExcludedIds, id);
    return found == m_ExcludedIds.end() ? -1 : static_cast<int>(found - m_ExcludedIds.begin());
}

void SButtonSlide::AddGroupWindow(SWindow* window, bool makeLeader)
{
    if (!window)
        return;
    // The index the new member is about to get. Unlike a pointer, it stays good when the vector
    // grows.
    if (makeLeader || !m_iLeader)
        m_iLeader = m_Group.size();
    GroupWindowInfo& member = m_Group.emplace_back(window, window->GetRect());
    // With the leader at (100, 200), a window at (120, 260) gets (20, 60), and stands at 540 when
    // the leader has reached 480.
    member.offset = member.rest.TopLeft() - m_Group[*m_iLeader].rest.TopLeft();
}

void SButtonSlide::MoveGroupTo(int x, int y)
{
    if (!m_Screen.Get())
        return;
    for (const GroupWindowInfo& member : m_Group)
        if (SWindow* window = member.window.Get())
            window->SetRect(SRect::At(SPoint{x, y} + member.offset, member.rest.GetSize()));
}

void SButtonSlide::ClearGroup()
{
    m_Group.clear();
    m_iLeader.reset();
}

bool SButtonSlide::UpdateLinear()
{
    const SWindow* content = m_Screen.Get();
    if (!content)
        return true;
    // Not capped at the distance, so children with further to go still arrive after the time is
    // up.
    const auto travelled = static_cast<int>(MulDiv(m_iDistance, platform::Ticks() - m_dwStart, m_dwDuration));

    bool arrived = true;
    for (SWindow* child : content->GetChildren())
        if (!IsFixed(child->GetId()) && child->GetSlidePosition() != 0)
            arrived &= StepSideways(*child, std::abs(travelled));
    if (arrived)
        m_iDistance = 0;
    return arrived;
}

// True when it has arrived.
bool SButtonSlide::StepSideways(SWindow& child, int travelled) const
{
    const auto [target, start] = platform::UnpackPoint(child.GetSlidePosition());
    // From 400 to 100, 150 travelled puts the left edge at 250; at 291 only 9 remain, and it snaps
    // to 100.
    const bool arrived = std::abs(target - start) - travelled <= kSnapDistance;
    const int left = arrived ? target : start + (target > start ? travelled : -travelled);

    const SRect rect = child.GetRect();
    child.SetRect(rect.Moved({left - rect.left, 0}));
    if (arrived)
        child.SetSlidePosition(0);
    return arrived;
}

SWindow* SButtonSlide::FindFirstShownChild() const
{
    const SWindow* content = m_Screen.Get();
    if (!content)
        return nullptr;
    const SRect area = content->GetRect();
    // The sides are not tested: a child beyond the left or right edge can be found too.
    for (SWindow* child : content->GetChildren())
        if (!IsFixed(child->GetId()) && child->GetRect().top >= area.top && child->GetRect().bottom <= area.bottom)
            return child;
    return nullptr;
}
