/*
 * Borrows the catalog's shared dialog, places it over the given parent with its images on a
 * private surface, and gives it back on destruction. Each SetProgress renders a frame itself, so
 * the box changes while the test holds up the main loop. Without the dialog, frames are still
 * rendered.
 */
#include "screens/settings/advanced/progress_box.h"

#include "app/graphics/graphics.h"
#include "app/hub/game_objects.h"
#include "ui/windows/dialog.h"

#include <algorithm>

namespace {

constexpr SRect kPlace{121, 93, 500, 303};
constexpr int kAtlasSide = 300;
constexpr int kTextId = 100;
constexpr int kProgressPerDot = 2;

} // namespace

SDXProgress::SDXProgress(SWindow* parent)
{
    if (SCatalog* catalog = Hub().GetCatalog())
        m_pDialog = catalog->Acquire<SDialog>(SResourceKind::Dialog, "Generic", "OK");
    if (!m_pDialog)
        return;
    // Kept for the destructor, since the dialog outlives this box and others expect its usual
    // place.
    m_rcFormer = m_pDialog->GetRect();
    m_pDialog->SetParent(parent);
    m_pDialog->SetRect(kPlace);

    m_pAtlas = Hub().GetGraphics().GetFrameDC().CreateOffscreenDC(kAtlasSide, kAtlasSide);
    SPoint position;
    m_pDialog->PackImages(m_pAtlas.get(), kAtlasSide, kAtlasSide, position);
    m_pDialog->SetSurface(m_pAtlas.get());
    SDXProgress::SetProgress(0);
}

// The message boxes use the same dialog.
SDXProgress::~SDXProgress()
{
    if (!m_pDialog)
        return;
    m_pDialog->SetParent(nullptr);
    // Must happen here, as m_pAtlas is destroyed after this body and the dialog would be left
    // pointing at it.
    m_pDialog->SetSurface(nullptr);
    m_pDialog->SetRect(m_rcFormer);
}

void SDXProgress::SetProgress(int position)
{
    // One dot for every two steps: 50 shows 25 dots. Negative positions count as 0, which keeps
    // the string's length valid.
    if (SWindow* text = m_pDialog ? m_pDialog->FindChildById(kTextId) : nullptr)
        text->SetText("Testing system speed\n" + std::string(std::max(position, 0) / kProgressPerDot, '.'));
    Hub().GetGraphics().RenderFrame();
}
