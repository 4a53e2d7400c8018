#include "ui/controls/combo_box.h"

#include "core/archive/archive.h"
#include "core/resources/resource_visitor.h"
#include "display/drawing/drawing_context.h"
#include "display/fonts/font.h"
#include "ui/controls/edit_box.h"
#include "ui/controls/list_box.h"
#include "ui/windows/image_atlas.h"
#include "ui/windows/resource_loading.h"

DEFINE_CLASS_RECORD(SComboBox, SWindow, 1);

namespace {

constexpr int kButtonEntry = 0;
constexpr int kBackgroundEntry = 2;

constexpr int kButtonWidth = 20;
// What following the mouse takes a row to be, whatever the font.
constexpr int kTrackedRowHeight = 14;
constexpr platform::ColorRef kPlaceholderGreen = 0x00FF00;

SRect Below(const SRect& rect, int height)
{
    return {rect.left, rect.bottom, rect.right, rect.bottom + height};
}

template <class Part>
Part* FindOrMake(SWindow& comboBox)
{
    const std::vector<SWindow*>& children = comboBox.GetChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if ((*child)->IsKindOf(Part::kClassRecord))
            return static_cast<Part*>(*child);
    return &comboBox.AdoptChild(std::make_unique<Part>());
}

} // namespace

SComboBox::SComboBox()
{
    FindOrMakeParts();
}

void SComboBox::FindOrMakeParts()
{
    m_pEdit = FindOrMake<SEditBox>(*this);
    m_pList = FindOrMake<SListBox>(*this);
}

void SComboBox::Serialize(SArchive& archive)
{
    // A record brings its own two parts.
    if (archive.IsLoading()) {
        RemoveChild(*std::exchange(m_pEdit, nullptr));
        RemoveChild(*std::exchange(m_pList, nullptr));
    }
    SWindow::Serialize(archive);
    FindOrMakeParts();
    archive.Transfer(m_rcButton, m_bDropped);
}

int SComboBox::Accept(SResourceVisitor& visitor)
{
    return visitor.VisitComboBox(*this);
}

bool SComboBox::Create(std::string_view text, uint32_t style, const SRect& rect, SWindow* parent, int id)
{
    bool created = SWindow::Create({}, style, rect, parent, id);
    if (IsDropDown())
        m_bDropped = false;
    m_rcButton = m_rcWindow;
    m_rcButton.left = m_rcButton.right - kButtonWidth;

    const SRect whole = SRect::At({}, rect.GetSize());
    SRect editRect = whole;
    if (!m_bDropped)
        editRect.right -= kButtonWidth;
    created &= m_pEdit->Create(text, IsDropDown() ? style | kEditReadOnly : style, editRect, this, id);
    created &= m_pList->Create(style, Below(whole, whole.Height()), this, id);
    return created;
}

void SComboBox::AttachResource(std::string_view name, SHeldResource resource)
{
    if (!resource)
        return;
    if (resource->IsKindOf(SFont::kClassRecord)) {
        if (GetResourceCount() == 0)
            ShowWindowMessage("Please attach images before fonts");
        else
            AdoptResource(name, std::move(resource));
        return;
    }

    const SSize size{resource->GetWidth(), resource->GetHeight()};
    const int attached = m_pEdit->GetResourceCount() + GetResourceCount() + m_pList->GetResourceCount();
    if (attached == 0) {
        m_pList->AdoptResource(name, std::move(resource), true);
        SetListHeight(size.height);
        return;
    }
    if (attached == 1)
        m_rcButton = SRect::At({m_rcWindow.right - size.width, m_rcWindow.top}, size);
    AdoptResource(name, std::move(resource), attached == 2);
}

SFont* SComboBox::SetFont(SFont* font)
{
    m_pEdit->SetFont(font);
    m_pList->SetFont(font);
    return SWindow::SetFont(font);
}

const std::string& SComboBox::GetText() const
{
    return m_pEdit->GetText();
}

void SComboBox::SetText(std::string_view text)
{
    m_pEdit->SetText(text);
}

int SComboBox::AddString(std::string_view text)
{
    return m_pList->AddString(text);
}

int SComboBox::GetCount() const
{
    return m_pList->GetCount();
}

bool SComboBox::ResetContent()
{
    SetText({});
    m_pList->ResetContent();
    return true;
}

int SComboBox::SetCurSel(int row)
{
    if (m_pList->HasRow(row))
        SetText(GetLBText(row));
    return m_pList->SetCurSel(row);
}

int SComboBox::GetCurSel() const
{
    return m_pList->GetCurSel();
}

std::string SComboBox::GetLBText(int row) const
{
    return m_pList->GetString(row);
}

int SComboBox::SetDropped(bool dropped)
{
    if (std::exchange(m_bDropped, dropped) == dropped)
        return 0;
    const int change = (dropped ? 1 : -1) * m_pList->GetRect().Height();
    m_rcWindow.bottom += change;
    return change;
}

void SComboBox::SetListHeight(int height)
{
    m_pList->SetRect(Below(m_pEdit->GetRect(), height == -1 ? m_pList->GetRect().Height() : height));
}

void SComboBox::SetRect(const SRect& rect)
{
    SWindow::SetRect(rect);
    SRect editRect = rect;
    if (m_bDropped)
        editRect.bottom = rect.top + m_pEdit->GetRect().Height();
    m_pEdit->SetRect(editRect);
    SetListHeight(m_bDropped ? rect.bottom - editRect.bottom : m_pList->GetRect().Height());
    m_rcButton = SRect::At({rect.right - m_rcButton.Width(), rect.top}, m_rcButton.GetSize());
}

SWindow* SComboBox::HitTest(SPoint point)
{
    if (!m_bVisible)
        return nullptr;
    for (SWindow* child : GetChildren())
        if (SWindow* hit = child->HitTest(point); hit && hit != m_pEdit && hit != m_pList)
            return hit;
    return m_rcWindow.Contains(point) ? this : nullptr;
}

void SComboBox::OnMouseMove(uint32_t flags, SPoint point)
{
    const SRect list = m_pList->GetRect();
    if (m_pEdit->HitTest(point)) {
        m_pEdit->OnMouseMove(flags, point);
    } else if (IsDropDown() && list.Contains(point)) {
        if (const int row = (point.y - list.top) / kTrackedRowHeight; m_pList->HasRow(row))
            SetCurSel(row);
    }
}

void SComboBox::OnLButtonDown(uint32_t flags, SPoint point)
{
    if (!IsEnabled())
        return;
    WindowFramework().capture = this;
    SWindow::OnLButtonDown(flags, point);
    if (IsDropDown() && m_rcButton.Contains(point)) {
        SetDropped(!m_bDropped);
        m_bButtonPressed = true;
    }
    if (m_bDropped)
        BringToFront();
    if (m_pEdit->GetRect().Contains(point))
        m_pEdit->OnLButtonDown(flags, point);
}

void SComboBox::OnLButtonUp(uint32_t flags, SPoint point)
{
    if (m_pEdit->GetRect().Contains(point)) {
        m_pEdit->OnLButtonUp(flags, point);
    } else if (m_bDropped && m_pList->GetRect().Contains(point)) {
        if (m_pList->HasRow(GetCurSel())) {
            SetText(GetLBText(GetCurSel()));
            SetDropped(false);
        }
        NotifyParent(kNotifySelectionChanged);
    }
    m_bButtonPressed = false;
    WindowFramework().capture = nullptr;
}

// The edit box shows every key to its parent, so the key arrives here a second time, on its way up.
void SComboBox::OnKeyDown(platform::Key key, int repeatCount, uint32_t keyData)
{
    if (std::exchange(m_bKeyInEditBox, true))
        SWindow::OnKeyDown(key, repeatCount, keyData);
    else
        m_pEdit->OnKeyDown(key, repeatCount, keyData);
    m_bKeyInEditBox = false;
}

bool SComboBox::PassesKeysUp() const
{
    return IsEnabled() && m_pEdit->PassesKeysUp();
}

void SComboBox::OnChar(int character, int repeatCount, uint32_t keyData)
{
    m_pEdit->OnChar(character, repeatCount, keyData);
}

int SComboBox::Draw(SDC* target)
{
    if (!m_bVisible || !target)
        return 0;
    DrawBackground(*target);
    if (!HasFocus(true))
        SetDropped(false);
    DrawEditBox(target);

    if (IsDropDown() && !DrawImage(target, m_rcButton, kButtonEntry)) {
        const SBrush frame{kPlaceholderGreen, std::nullopt};
        target->FrameRect(m_rcButton, &frame);
    }
    if (m_bDropped)
        m_pList->Draw(target);
    return 0;
}

void SComboBox::DrawBackground(SDC& target)
{
    if (!ImageAtlas().GetSurface())
        return;
    if (!DrawImage(&target, m_rcWindow, kBackgroundEntry))
        m_pEdit->DrawBackground(target);
    if (m_bDropped)
        DrawImage(&target, m_pList->GetRect(), kButtonEntry);
}

void SComboBox::DrawEditBox(SDC* target)
{
    // To an edit box, the drop-down bits mean centred and right-aligned.
    m_pEdit->SetStyle(m_pEdit->GetStyle() & ~kComboDropDown);

    // It shows its caret only while it has the focus.
    const bool focused = HasFocus(true);
    if (focused)
        m_pEdit->SetFocus();
    m_pEdit->Draw(target);
    if (focused)
        SetFocus();
}
