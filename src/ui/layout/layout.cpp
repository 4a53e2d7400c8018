// SLayout: its life and its pass over the items. Parsing is in layout_parser.cpp, the cache's look-ups
// are in layout_lookups.cpp, and the mouse and the keys in layout_input.cpp.
#include "ui/layout/layout.h"

#include "ui/controls/tool_tip_ctrl.h"
#include "ui/layout/layout_group.h"

DEFINE_CLASS_RECORD(SLayout, SWindow, kNoSchema);

namespace {

std::vector<std::unique_ptr<SLayout>>& PendingLayouts()
{
    // Never destroyed: by then the catalog that a forgotten layout points into would be gone.
    static auto& layouts = *new std::vector<std::unique_ptr<SLayout>>;
    return layouts;
}

} // namespace

SLayout::SLayout(platform::ColorRef toolTipColour) : m_pToolTip(std::make_unique<SToolTipCtrl>(toolTipColour))
{
    m_pToolTip->CreateToolTip(this);
}

SLayout::~SLayout()
{
    DeleteBlocks();
}

void SLayout::DeleteLater(std::unique_ptr<SLayout> layout)
{
    if (!layout)
        return;
    // The focus goes to the parent while the layout still has one; SetParent below cuts that link.
    if (layout->HasFocus())
        WindowFramework().focus = layout->GetParent();
    layout->SetVisible(false);
    layout->SetParent(nullptr);
    PendingLayouts().push_back(std::move(layout));
}

void SLayout::DeletePending()
{
    // A layout with a handler still running stays in the list for a later call.
    std::erase_if(PendingLayouts(), [](const auto& layout) { return layout->m_iRunningHandlers == 0; });
}

void SLayout::SetScript(std::string_view script)
{
    m_sScript = std::string(script); // it may be a text of one of the items
    DeleteBlocks();
    // What the old script cached is only marked as unused here. Unlike Clear, this leaves the
    // purge to the end of a pass, when the new items have been drawn.
    ResetResourceSet(false);
    m_OwnResourceSet.SetCatalog(GetCatalog());
    Parse();
    SetInputCapture(true);
}

void SLayout::Clear()
{
    DeleteBlocks();
    ResetResourceSet(false);
    ReleaseResources();
}

void SLayout::DeleteBlocks()
{
    // The set's bindings to the items go first, while the items still exist.
    m_pResourceSet->UnbindItemsOf(*this);
    m_aBlocks.clear();
    NoteItemsChanged();
}

bool SLayout::IsStill() const
{
    return std::ranges::all_of(m_aBlocks, [](const auto& block) { return block->IsStill(); });
}

void SLayout::ResetBlocks()
{
    for (const auto& block : m_aBlocks)
        block->Reset();
}

SLayoutResSet* SLayout::SetResourceSet(SLayoutResSet* set)
{
    // The former set must forget this layout's items before the pointer moves on. The reset then
    // makes the items prepare themselves again with the new set.
    m_pResourceSet->UnbindItemsOf(*this);
    ResetBlocks();
    return std::exchange(m_pResourceSet, set ? set : &m_OwnResourceSet);
}

void SLayout::ResetResourceSet(bool used)
{
    if (!HasOwnResourceSet())
        return;
    m_OwnResourceSet.MarkAll(used);
    // Items that stayed prepared would not ask again for what they show, though it is now marked
    // as unused.
    if (!used)
        ResetBlocks();
}

void SLayout::ReleaseResources()
{
    if (MayPurge())
        m_OwnResourceSet.Purge();
}

bool SLayout::ReleaseSurface()
{
    m_pResourceSet->DeleteSurfaces();
    return true;
}

void SLayout::DetachChildren()
{
    ForEachChild([](SWindow& child) { child.SetParent(nullptr); });
}

void SLayout::SetToolTipColour(platform::ColorRef colour)
{
    m_pToolTip->SetBackgroundColour(colour);
}

int SLayout::Draw(SDC* target)
{
    if (!m_bVisible || !target)
        return 0;
    DrawPass(*target);
    // A pass that makes controls does not paint them through DrawInto, so the background is
    // refreshed and a second pass follows. The flag stops a Draw that RefreshBackground itself
    // calls from refreshing again.
    if (m_iNewControls > 0 && !m_bRefreshing) {
        m_bRefreshing = true;
        RefreshBackground();
        m_bRefreshing = false;
        DrawPass(*target);
    }
    return 0;
}

void SLayout::DrawPass(SDC& target)
{
    m_Profile = {};
    m_iNewControls = 0;
    const SScopeTime time(m_Profile.passTime);
    if (!m_bInitialized)
        Initialize();
    for (const auto& block : m_aBlocks)
        block->Draw(target);
    // Only after all blocks are drawn, when the items have fetched what they need.
    if (!m_pResourceSet->IsClean())
        ReleaseResources();
}

void SLayout::DrawInto(SWindow& control, SDC& target)
{
    // The first new control of a pass also holds back the controls that come after it, until the
    // pass that follows sets the count back to 0.
    if (m_iNewControls == 0)
        control.Draw(&target);
}
