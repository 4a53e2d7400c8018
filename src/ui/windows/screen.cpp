#include "ui/windows/screen.h"

#include "audio/device/sound_buffer.h"
#include "core/resources/resource_visitor.h"
#include "display/drawing/drawing_context.h"
#include "ui/windows/image_atlas.h"

#include <typeinfo>

DEFINE_CLASS_RECORD(SScreen, SWindow, 1);

namespace {

enum ScreenEntry { kBackgroundEntry, kClickSoundEntry, kHoverSoundEntry };

constexpr platform::ColorRef kPlaceholderBlue = 0xFF0000;

void PlayFromStart(SResource* entry)
{
    if (auto* sound = dynamic_cast<SDXSoundBuffer*>(entry)) {
        sound->SetCurrentPosition(0);
        sound->Play(0);
    }
}

void DrawPlaceholder(SDC& target, const SRect& rect)
{
    const SBrush frame{kPlaceholderBlue, std::nullopt};
    target.FrameRect(rect, &frame);
    target.FrameRect(rect.Inflated(-1, -1), &frame);
    target.Rectangle(rect.Inflated(-2, -2), nullptr, nullptr);
}

// Round the ring; back at `from` when there is no other tab stop.
SWindow* FindNextTabStop(const std::vector<SWindow*>& windows, size_t from, bool forward)
{
    const size_t step = forward ? 1 : windows.size() - 1;
    size_t index = from;
    do
        index = (index + step) % windows.size();
    while (index != from && !windows[index]->HasStyle(kStyleTabStop));
    return windows[index];
}

} // namespace

bool SScreen::CreateScreen(uint32_t style, const SRect& rect, int screenNumber)
{
    m_uStyle = style;
    m_rcWindow = rect;
    m_iScreenNumber = screenNumber;
    return true;
}

int SScreen::Accept(SResourceVisitor& visitor)
{
    return visitor.VisitScreen(*this);
}

void SScreen::OnResourcesLoaded()
{
    m_iBackgroundIndex = GetResourceCount() > kBackgroundEntry ? kBackgroundEntry : kNoEntry;
    if (GetResourceCount() > kHoverSoundEntry) {
        m_iClickSoundIndex = kClickSoundEntry;
        m_iHoverSoundIndex = kHoverSoundEntry;
    }
}

void SScreen::Unload()
{
    m_iBackgroundIndex = m_iClickSoundIndex = m_iHoverSoundIndex = kNoEntry;
    SWindow::Unload();
}

void SScreen::SetBackground(SHeldResource image)
{
    if (m_iBackgroundIndex == kNoEntry) {
        m_iBackgroundIndex = GetResourceCount();
        if (image)
            m_rcWindow = SRect::At(m_rcWindow.TopLeft(), {image->GetWidth(), image->GetHeight()});
    }
    ReplaceResource(m_iBackgroundIndex, std::move(image));
}

bool SScreen::PackImages(SDC* packer, int maxWidth, int maxHeight, SPoint& position)
{
    ImageAtlas().StartRows();
    if (!packer)
        return false;
    for (SWindow* child : GetChildren())
        child->PackImages(packer, maxWidth, maxHeight, position);
    if (SResource* background = GetBackground())
        background->SetPlacement(m_rcWindow);
    return true;
}

bool SScreen::DescribeDrawing(SDrawnState& state) const
{
    // A class that draws otherwise gives an answer of its own, or none.
    if (typeid(*this) != typeid(SScreen))
        return false;
    state.Add(m_iBackgroundIndex);
    state.Add(ImageAtlas().GetBackground());
    state.Add(ImageAtlas().GetSurface());
    return DescribeWindow(state);
}

void SScreen::DrawBackground(SDC& target)
{
    SResource* background = GetBackground();
    if (!background)
        DrawPlaceholder(target, m_rcWindow);
    else if (SDC* prepared = ImageAtlas().GetBackground())
        target.BltFromDC(m_rcWindow.TopLeft(), background, prepared);
    else
        target.DrawDIB(m_rcWindow.TopLeft(), background);
}

void SScreen::SetBackgroundDC(SDC* surface)
{
    ImageAtlas().SetBackground(surface);
}

void SScreen::SetSounds(SResource* click, SResource* hover)
{
    m_iClickSoundIndex = kClickSoundEntry;
    m_iHoverSoundIndex = kHoverSoundEntry;
    SetResource(kClickSoundEntry, click);
    SetResource(kHoverSoundEntry, hover);
}

void SScreen::PlayClickSound()
{
    PlayFromStart(GetResource(m_iClickSoundIndex));
}

void SScreen::PlayHoverSound()
{
    PlayFromStart(GetResource(m_iHoverSoundIndex));
}

int SScreen::OnNotify(int id, int code)
{
    if (code == kNotifyClick)
        if (const SWindow* control = FindChildById(id); control && control->IsEnabled() && control->HasClickSound())
            PlayClickSound();
    return SWindow::OnNotify(id, code);
}

void SScreen::NextFocus(bool forward, SWindow* target)
{
    const std::vector<SWindow*>& children = GetChildren();
    for (size_t i = 0; i < children.size(); ++i) {
        if (children[i] == target)
            return target->SetFocus();
        if (children[i] == WindowFramework().focus)
            return FindNextTabStop(children, i, forward)->SetFocus();
    }
}
