/*
 * Turns mouse events into a pressed state, notices to the parent, and a choice of image and
 * caption font. Press and Release set the state according to the button's style, and a radio
 * button also clears its group among its siblings through a visitor. Draw does more than draw: it
 * finds out that the mouse has gone and resets the flags, so a button that is not drawn keeps its
 * old hover state.
 */
#include "ui/controls/button.h"

#include "core/archive/archive.h"
#include "core/resources/resource_visitor.h"
#include "ui/windows/dialog.h"
#include "ui/windows/font_selection.h"

#include <typeinfo>

DEFINE_CLASS_RECORD(SButton, SWindow, 1);

namespace {

constexpr int kDisabledImage = 3;
constexpr int kFullImageCount = 4;

// The entries in image-state mode.
enum StateImage { kStateNormal, kStateHover, kStateDisabled };

constexpr SPoint kTextInset{3, 3};
constexpr SPoint kCaptionInset{4, -3};

// Clears the buttons of one radio group.
class SButtonOff : public SResourceVisitor {
public:
    explicit SButtonOff(int32_t group) : m_iGroup(group) {}

    int VisitButton(SButton& button) override
    {
        // SetCheck(false) does not clear the group in turn, so the buttons do not call each other
        // in circles.
        if (button.GetGroup() == m_iGroup)
            button.SetCheck(false);
        return 0;
    }

private:
    int32_t m_iGroup;
};

// Plays the hover sound of a screen or a dialog, and then answers 1.
class Sounder : public SResourceVisitor {
public:
    int VisitScreen(SScreen& screen) override
    {
        screen.PlayHoverSound();
        return 1;
    }
    int VisitDialog(SDialog& dialog) override { return VisitScreen(dialog); }
};

} // namespace

void SButton::Serialize(SArchive& archive)
{
    SWindow::Serialize(archive);
    archive.Transfer(m_iGroup);
}

SResource* SButton::Clone(SResource* target) const
{
    // The cast below is unchecked, so a target of another class is refused first.
    if (target && !target->IsKindOf(SButton::kClassRecord))
        return nullptr;
    auto& copy = static_cast<SButton&>(*SWindow::Clone(target));
    copy.m_bPressed = m_bPressed;
    copy.m_iGroup = m_iGroup;
    copy.m_iNormalImage = m_iNormalImage;
    copy.m_iPressedImage = m_iPressedImage;
    copy.m_iHoverImage = m_iHoverImage;
    copy.m_bEntered = m_bEntered;
    copy.m_aStateFonts = m_aStateFonts;
    copy.m_ptCaptionOffset = m_ptCaptionOffset;
    copy.m_uCaptionFormat = m_uCaptionFormat;
    return &copy;
}

int SButton::Accept(SResourceVisitor& visitor)
{
    return visitor.VisitButton(*this);
}

bool SButton::CreateButton(std::string_view text, uint32_t style, const SRect& rect, SWindow* parent, int id)
{
    return Create(text, style, rect, parent, id);
}

// Unlike a press by the mouse, this sends the parent no notice. Only checking clears the group;
// unchecking leaves the siblings alone.
void SButton::SetCheck(bool check)
{
    m_bPressed = check;
    if (check)
        ClearGroup();
}

void SButton::ClearGroup()
{
    if (!HasStyle(kButtonRadio) || !m_pParent)
        return;
    SButtonOff off(GetGroup());
    for (SWindow* sibling : m_pParent->GetChildren())
        if (sibling != this)
            sibling->Accept(off);
}

void SButton::OnLButtonDown(uint32_t flags, SPoint point)
{
    SWindow::OnLButtonDown(flags, point);
    Press();
}

void SButton::OnRButtonDown(uint32_t flags, SPoint point)
{
    SWindow::OnRButtonDown(flags, point);
    Press();
}

void SButton::OnLButtonUp(uint32_t flags, SPoint point)
{
    // Released before the base class handles the event, so whatever that sets off finds the button
    // already up. On the way down the order is the other way round.
    Release();
    SWindow::OnLButtonUp(flags, point);
}

void SButton::OnRButtonUp(uint32_t flags, SPoint point)
{
    Release();
    SWindow::OnRButtonUp(flags, point);
}

void SButton::Press()
{
    if (!IsEnabled() || !m_bVisible)
        return;
    // A toggle that is down comes up, and in every other case the button goes down. The parent
    // hears only of going down.
    m_bPressed = !(HasStyle(kButtonToggle) && m_bPressed);
    if (m_bPressed)
        NotifyParent(kNotifyPressed);
    ClearGroup();
}

void SButton::Release()
{
    if (!HasStyle(kButtonToggle | kButtonRadio))
        m_bPressed = false;
}

void SButton::OnMouseEnter()
{
    // m_bEntered lets the sound and the notice through once per visit. Draw clears it when the
    // mouse is gone.
    if (m_bVisible && m_pParent && IsEnabled() && !m_bEntered) {
        // A layout is no screen, but knows the one that it lies on.
        if (Sounder sounder; m_pParent->Accept(sounder) != 1)
            m_pParent->PlayHoverSound();
        NotifyParent(kNotifyMouseEntered);
        m_bEntered = true;
    }
    SWindow::OnMouseEnter();
}

// A button is not told when the mouse leaves it. It finds out here.
int SButton::Draw(SDC* target)
{
    if (!m_bVisible || !target)
        return 0;

    if (HasStyle(kButtonImageState)) {
        // In this mode the button is only its image: caption and children are not drawn.
        if (IsEnabled() && !IsHot())
            m_bPressed = m_bEntered = false;
        DrawFace(*target, ChooseStateImage());
        return 0;
    }

    if (!IsHot()) {
        m_bEntered = false;
        // A button without any style comes up when the mouse leaves it while pressed, as the
        // release may then go to another window. Buttons with a style keep their state.
        if (m_uStyle == 0)
            m_bPressed = false;
    }
    DrawFace(*target, ChooseImage());
    DrawCaption(*target);
    DrawChildren(target);
    return 0;
}

bool SButton::DescribeDrawing(SDrawnState& state) const
{
    // A class that draws otherwise gives an answer of its own, or none.
    if (typeid(*this) != typeid(SButton))
        return false;
    // A new field that changes the picture has to be added here, or two different pictures would
    // be described as the same.
    for (const int value : {int{m_bPressed}, int{m_bEntered}, m_iNormalImage, m_iPressedImage, m_iHoverImage})
        state.Add(value);
    return DescribeWindow(state);
}

int SButton::ChooseImage() const
{
    // Disabled goes before pressed, and pressed before hover. A state whose image is missing falls
    // through to the next: a disabled button with only three images is drawn as if it were
    // enabled.
    const int count = GetResourceCount();
    if (!IsEnabled() && count > kDisabledImage)
        return kDisabledImage;
    if (m_bPressed && count > m_iPressedImage)
        return m_iPressedImage;
    if (IsHot() && count > m_iHoverImage)
        return m_iHoverImage;
    return m_iNormalImage;
}

int SButton::ChooseStateImage() const
{
    if (!IsEnabled())
        return GetResourceCount() > kStateDisabled ? kStateDisabled : kStateNormal;
    // Hover needs the full set of four images, although its own index is 1. With three images the
    // disabled one is used, but hovering shows the normal one.
    return IsHot() && GetResourceCount() >= kFullImageCount ? kStateHover : kStateNormal;
}

void SButton::DrawFace(SDC& target, int image)
{
    // Only when there is no image to draw does the button fall back to its background and its
    // text. That text is m_sText, not the caption that DrawCaption writes.
    if (DrawImage(&target, m_rcWindow, image))
        return;
    DrawBackground(target);
    const SPoint at = m_rcWindow.TopLeft() + kTextInset;
    target.TextOut(at.x, at.y, m_sText);
}

SFont* SButton::ChooseCaptionFont() const
{
    // The disabled font counts even without font switching. With switching, a state that has no
    // font gives null, and then DrawCaption writes nothing.
    if (SFont* disabled = GetStateFont(SCaptionState::Disabled); disabled && !IsEnabled())
        return disabled;
    if (m_bStateFontSwitching && m_bPressed)
        return GetStateFont(SCaptionState::Pressed);
    if (m_bStateFontSwitching && IsHot())
        return GetStateFont(SCaptionState::Hover);
    return GetStateFont(SCaptionState::Normal);
}

void SButton::DrawCaption(SDC& target)
{
    SFont* font = ChooseCaptionFont();
    if (!font || !m_bVisible || HasStyle(kButtonImageState) || m_sCaption.empty())
        return;
    // Only the left and top edges are shifted: a window at 100, 50 gives a text area from 104, 47
    // with the same right and bottom. The caption offset then moves the whole of it.
    SRect rect = m_rcWindow;
    rect.left += kCaptionInset.x;
    rect.top += kCaptionInset.y;
    // It has to be a named object, since a temporary would be gone before DrawText runs.
    const SFontSelection selection(target, font);
    target.DrawText(m_sCaption, rect.Moved(m_ptCaptionOffset), m_uCaptionFormat);
}
