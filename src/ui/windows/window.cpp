// The window's place in the tree, its drawing and its archive record.
#include "ui/windows/window.h"

#include "core/archive/archive.h"
#include "display/drawing/surface_dc.h"
#include "ui/windows/font_selection.h"

#include <functional>
#include <ranges>
#include <utility>

DEFINE_CLASS_RECORD(SWindow, SResource, 1);

namespace {

constexpr int32_t kVersionWithPackedFlag = 4;

} // namespace

SWindow::SWindow()
{
    m_iVersion = kVersion;
}

SWindow::~SWindow()
{
    if (m_pSelf)
        *m_pSelf = nullptr;
    SWindow* const parent = m_pParent;
    while (!m_aChildren.empty())
        RemoveChild(*m_aChildren.back());
    ReleaseOwnImageDC();
    SWindow::Unload();

    SWindowFramework& framework = WindowFramework();
    for (SWindow** role : {&framework.focus, &framework.capture, &framework.hot})
        if (*role == this)
            *role = parent;
}

bool SWindow::Create(std::string_view text, uint32_t style, const SRect& rect, SWindow* parent, int id)
{
    m_uStyle = style;
    m_rcWindow = parent ? rect.Moved(parent->GetRect().TopLeft()) : rect;
    m_sText = text;
    SetParent(parent);
    m_iId = id;
    m_bCreated = true;
    return true;
}

SWindow* SWindow::SetParent(SWindow* parent)
{
    if (m_pParent)
        std::erase(m_pParent->m_aChildren, this);
    if (parent)
        parent->AddChild(this);
    else
        m_bOwnedByParent = false;
    return std::exchange(m_pParent, parent);
}

void SWindow::AddChild(SWindow* child)
{
    m_aChildren.push_back(child);
}

std::unique_ptr<SWindow> SWindow::RemoveChild(SWindow& child)
{
    std::erase(m_aChildren, &child);
    if (child.m_pParent != this)
        return nullptr;
    std::unique_ptr<SWindow> owned(child.m_bOwnedByParent ? &child : nullptr);
    child.SetParent(nullptr);
    return owned;
}

void SWindow::BringToFront()
{
    SetParent(m_pParent);
}

void SWindow::SortChildren()
{
    std::ranges::stable_sort(m_aChildren, std::greater(),
                             [](const SWindow* child) { return std::max(child->GetRect().Height(), 0); });
}

SWindow* SWindow::FindChildById(int id) const
{
    if (const auto child = std::ranges::find(m_aChildren, id, &SWindow::GetId); child != m_aChildren.end())
        return *child;
    for (const SWindow* child : m_aChildren)
        if (SWindow* descendant = child->FindChildById(id))
            return descendant;
    return nullptr;
}

SWindow* SWindow::HitTest(SPoint point)
{
    if (!m_bVisible)
        return nullptr;
    for (SWindow* child : m_aChildren | std::views::reverse)
        if (SWindow* hit = child->HitTest(point))
            return hit;
    return GetRect().Contains(point) ? this : nullptr;
}

void SWindow::SetRect(const SRect& rect)
{
    const SPoint shift = rect.TopLeft() - m_rcWindow.TopLeft();
    for (SWindow* child : m_aChildren)
        child->SetRect(child->GetRect().Moved(shift));
    m_rcWindow = rect;
}

uint32_t SWindow::Enable(bool enable)
{
    SetStyleBits(kStyleDisabled, !enable);
    return m_uStyle;
}

void SWindow::SetFocus()
{
    WindowFramework().focus = this;
}

bool SWindow::HasFocus(bool selfOnly) const
{
    if (WindowFramework().focus == this)
        return true;
    return !selfOnly && std::ranges::any_of(m_aChildren, [](const SWindow* child) { return child->HasFocus(); });
}

SFont* SWindow::SetFont(SFont* font)
{
    return std::exchange(m_pFont, font);
}

int SWindow::Draw(SDC* target)
{
    if (!m_bVisible || !target)
        return 0;
    const SFontSelection font(*target, m_pFont);
    if (m_bDrawBackground)
        DrawBackground(*target);
    DrawOverlay(*target);
    DrawChildren(target);
    m_pDrawTarget = target;
    return 0;
}

bool SWindow::DescribeDrawing(SDrawnState&) const
{
    return false;
}

bool SWindow::DescribeWindow(SDrawnState& state) const
{
    const SWindowFramework& framework = WindowFramework();
    state.Add(this);
    state.Add(m_bVisible);
    if (!m_bVisible)
        return true;
    for (const int32_t side : {m_rcWindow.left, m_rcWindow.top, m_rcWindow.right, m_rcWindow.bottom})
        state.Add(side);
    state.Add(m_uStyle);
    state.Add(m_sText);
    state.Add(m_sCaption);
    state.Add(m_uCaptionFormat);
    state.Add(m_ptCaptionOffset.x);
    state.Add(m_ptCaptionOffset.y);
    state.Add(m_bDrawBackground);
    state.Add(m_bStateFontSwitching);
    state.Add(m_pFont);
    for (const SFont* font : m_aStateFonts)
        state.Add(font);
    for (const SFont* font : m_aAuxiliaryFonts)
        state.Add(font);
    state.Add(m_pOwnImageDC.get());
    state.Add(framework.focus == this);
    state.Add(framework.hot == this);
    state.Add(framework.capture == this);
    state.Add(m_aResources.size());
    for (const SResource* resource : m_aResources) {
        state.Add(resource);
        if (resource)
            for (const int32_t side : {resource->GetRect().left, resource->GetRect().top, resource->GetRect().right,
                                       resource->GetRect().bottom})
                state.Add(side);
    }
    state.Add(m_aChildren.size());
    return std::ranges::all_of(m_aChildren, [&state](const SWindow* child) { return child->DescribeDrawing(state); });
}

void SWindow::DrawChildren(SDC* target)
{
    ForEachChild([target](SWindow& child) { child.Draw(target); });
}

int SWindow::Update(SDC* target)
{
    if (m_bVisible)
        ForEachChild([target](SWindow& child) { child.Update(target); });
    return 0;
}

void SWindow::Serialize(SArchive& archive)
{
    SerializeWindow(archive);
}

int32_t SWindow::SerializeWindow(SArchive& archive)
{
    m_iVersion = kVersion;
    SResource::Serialize(archive);
    const int32_t version = std::exchange(m_iVersion, kVersion);

    archive.Transfer(m_rcWindow, m_uStyle, m_sText, m_iId);
    if (version >= kVersionWithPackedFlag)
        archive.Transfer(m_bPacked);
    SerializeChildren(archive);
    archive.Transfer(m_aResourceNames);
    if (archive.IsLoading())
        m_bCreated = true;
    return version;
}

void SWindow::SerializeChildren(SArchive& archive)
{
    const size_t count = archive.TransferCount(m_aChildren.size());
    if (archive.IsStoring()) {
        for (const SWindow* child : m_aChildren)
            archive.WriteObject(child);
        return;
    }
    for (size_t i = 0; i < count; ++i) {
        std::unique_ptr<SWindow> child = archive.ReadObject<SWindow>();
        if (!child)
            throw SArchiveException(SArchiveException::Cause::BadData, "a child window is null");
        AdoptChild(std::move(child));
    }
}

SWindowRef::SWindowRef(SWindow* window)
{
    if (!window)
        return;
    if (!window->m_pSelf)
        window->m_pSelf = std::make_shared<SWindow*>(window);
    m_pSlot = window->m_pSelf;
}
