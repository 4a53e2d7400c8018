// The creation screen's two figures, and its printed picture.
#include "screens/common/screen_print.h"
#include "screens/hunter/create_player_screen.h"
#include "screens/menus/hunter_figure.h"

namespace {

float GetPoseSpeed()
{
    const SObjectDef* display = FindHunterDisplay();
    return display ? display->GetFloat("TimeScale") : 1.0f;
}

} // namespace

void SCreatePlayerScreen::ShowBody()
{
    const SObjectDef* body = m_Bodies.GetBody();
    // Without a body the hunter figure is passed, and SwitchToFigure then returns false, so body
    // is not null below this test.
    if (!SwitchToFigure(body && HasDeerShape(*body) ? m_pDeerFigure : m_pHunterFigure))
        return;
    // A body that is only tried on is nobody's yet.
    AssembleHunterModel(GetFigure(), body, m_bEditMode ? nullptr : m_pShownHunter);
    RevealFigure();
    SetControlText(*this, kBodyDescription, body->GetValue("modeldesc"));
}

void SCreatePlayerScreen::BuildHunterFigure()
{
    if (!SwitchToFigure(m_pHunterFigure))
        return;
    // The body can be dereferenced here because SwitchToFigure returns true only when there is
    // one.
    BuildWholeHunter(*GetFigure(), *m_Bodies.GetBody(), GetPoseSpeed());
    RevealFigure();
}

void SCreatePlayerScreen::BuildDeerFigure()
{
    if (!SwitchToFigure(m_pDeerFigure))
        return;
    BuildWholeDeer(*GetFigure(), *m_Bodies.GetBody(), m_pShownHunter, GetPoseSpeed());
    RevealFigure();
}

// Both figures are hidden, and the chosen one stays so until RevealFigure, so that it is not seen
// half built. The displayed figure changes even when the result is false for want of a body; a
// null figure changes nothing.
bool SCreatePlayerScreen::SwitchToFigure(SActor* figure)
{
    if (!figure)
        return false;
    m_pHunterFigure->SetFlag(SActorFlag::Visible, false);
    m_pDeerFigure->SetFlag(SActorFlag::Visible, false);
    m_ViewSettings.model = figure;
    return m_Bodies.GetBody() != nullptr;
}

void SCreatePlayerScreen::RevealFigure()
{
    ResetZoom();
    LoadModelTextures(m_Bodies.GetSkin());
    // Made visible last, once the zoom is reset and the textures of the chosen skin have been
    // asked for.
    GetFigure()->SetFlag(SActorFlag::Visible, true);
}

bool SCreatePlayerScreen::ShowsDeer() const
{
    return GetFigure() == m_pDeerFigure;
}

void SCreatePlayerScreen::UpdateIdlePose()
{
    UpdateHunterIdlePose(GetFigure(), false);
}

std::string SCreatePlayerScreen::PrintScreen()
{
    return PrintScreenPicture("Tolvaren 5 Hunter");
}
