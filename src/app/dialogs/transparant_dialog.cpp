/*
 * Wraps a dialog borrowed from the catalog as the single content of a modal window. The
 * constructor acquires it and becomes its parent; callers then fill in its controls by number, and
 * DoModal centres it, draws the screen beneath, packs its images and runs the modal loop. Once
 * packed, the content and the shared image atlas refer to surfaces owned here, so the destructor
 * detaches both. With no content, texts go nowhere and DoModal returns kDialogCancel.
 */
#include "app/dialogs/transparant_dialog.h"

#include "display/drawing/surface_dc.h"
#include "ui/host.h"
#include "ui/screen_bases/screen_sounds.h"
#include "ui/windows/image_atlas.h"

STransparantDialog::STransparantDialog(std::string_view group, std::string_view name)
{
    SetIdleCallback([](SDialog*, int32_t) { UiHost().IdleCallback(); });
    if (SCatalog* catalog = UiHost().GetCatalog())
        m_pContent = catalog->Acquire<SDialog>(SResourceKind::Dialog, group, name);
    if (!m_pContent)
        return;
    m_pContent->SetParent(this);
    ShareInterfaceSounds(*m_pContent);
}

STransparantDialog::~STransparantDialog()
{
    // This body runs before the members are destroyed, so the surface still exists while the atlas
    // lets go of it.
    ImageAtlas().ForgetSurface(m_pAtlas.get());
    if (!m_pContent)
        return;
    // The content lives on in the catalog, and must keep neither the keys nor this dialog's surfaces.
    if (m_pContent->HasFocus())
        WindowFramework().focus = m_pParent;
    m_pContent->SetSurface(nullptr);
    m_pContent->SetBackgroundTarget(nullptr);
}

SWindow* STransparantDialog::FindControl(int id) const
{
    return m_pContent ? m_pContent->FindChildById(id) : nullptr;
}

void STransparantDialog::SetControlText(int id, std::string_view text)
{
    if (SWindow* control = FindControl(id))
        control->SetText(text);
}

std::string STransparantDialog::GetControlText(int id) const
{
    const SWindow* control = FindControl(id);
    return control ? control->GetText() : std::string();
}

int STransparantDialog::DoModal(SDC* target)
{
    if (!m_pContent) {
        SetParent(nullptr);
        return kDialogCancel;
    }
    CentreContent();
    DrawScreenBeneath();
    // The target makes the surfaces only when the atlas has none of its own. With neither, nothing
    // is packed and the loop still runs.
    if (SDC* maker = ImageAtlas().GetSurface() ? ImageAtlas().GetSurface() : target)
        PackContent(*maker);
    const int result = RunOverParent(target);

    WindowFramework().capture = nullptr;
    // The focus is handed on before SetParent(nullptr), while m_pParent still names the window
    // that gets it.
    if (HasFocus())
        WindowFramework().focus = m_pParent;
    SetParent(nullptr);
    // Drawn after the dialog has left its parent, so that the new picture no longer contains it.
    UiHost().DrawCurrentScreen();
    return result;
}

void STransparantDialog::CentreContent()
{
    if (!m_pContent)
        return;
    const SSize area = UiHost().GetDisplaySize();
    const SSize size = m_pContent->GetRect().GetSize();
    // Each half is truncated by itself: on 640 x 480, a dialog of 300 x 201 goes to (320 - 150,
    // 240 - 100) = (170, 140). One wider than the display gets a negative corner.
    m_pContent->SetRect(SRect::At({area.width / 2 - size.width / 2, area.height / 2 - size.height / 2}, size));
}

// One frame without the dialog and the cursor, for whatever the modal loop does not draw again.
void STransparantDialog::DrawScreenBeneath()
{
    SWindow* parent = SetParent(nullptr);
    UiHost().RenderWithoutCursor();
    // The parent has to be back before RunOverParent, which reads m_pParent.
    SetParent(parent);
}

// The background gets a keyed surface of its own, and the controls share another of the same size.
void STransparantDialog::PackContent(SDC& maker)
{
    const SResource* background = m_pContent->GetResource(0);
    if (!background)
        return;
    const int width = background->GetWidth();
    const int height = background->GetHeight();

    m_pBackgroundDC = maker.CreateOffscreenDC(width, height);
    m_pContent->SetBackgroundTarget(m_pBackgroundDC.get());
    // On a second run the assignment below destroys the previous surface, so the atlas must drop
    // it first.
    ImageAtlas().ForgetSurface(m_pAtlas.get());
    m_pAtlas = maker.CreateOffscreenDC(width, height);
    SetSurface(m_pAtlas.get());
    m_pContent->SetSurface(m_pAtlas.get());

    SPoint position;
    PackImages(m_pAtlas.get(), width, height, position);
}

int STransparantDialog::RunOverParent(SDC* target)
{
    // The parent may be deleted while the loop runs, so it is reached through this reference
    // afterwards and tested first. Its earlier modal state is put back rather than cleared,
    // because it may itself be a dialog in a modal loop.
    const SWindowRef parent(m_pParent);
    const bool parentWasModal = m_pParent && m_pParent->IsModal();
    if (m_pParent) {
        m_pParent->SetFont(UiHost().GetGlobalFont());
        m_pParent->SetModal(true);
    }
    SetVisible(true);
    SetFont(UiHost().GetGlobalFont());
    const int result = RunModalLoop(target, m_pContent.get());
    if (parent.Get())
        parent.Get()->SetModal(parentWasModal);
    return result;
}
