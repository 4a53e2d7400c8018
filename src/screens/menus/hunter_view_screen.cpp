/*
 * Shows the current hunter as a 3D figure in a menu and turns his record into a title and a
 * summary text. Entering drops the figure of the last visit and sets up the view; the first
 * DressFigure after that makes a new one, and later calls in the visit change its models. The
 * figure is held in m_ViewSettings.model, which is null until then. Where it stands and how it is
 * turned come from the "HunterDisplay" definition, or from the constants below without it.
 */
#include "screens/menus/hunter_view_screen.h"

#include "app/hub/game_objects.h"
#include "app/library/game_dll.h"
#include "core/text/text.h"
#include "hunter/records/hunter_info.h"
#include "screens/menus/hunter_figure.h"
#include "screens/menus/menu_choices.h"
#include "screens/menus/view_lights.h"

namespace {

constexpr uint32_t kClearColor = 0x00FF00;
constexpr SVector kDefaultPlace{0.0f, 0.5f, 5.0f};
constexpr SVector kDefaultAngles{0.0f, 215.0f, 0.0f};

std::string_view GetGameTypeText(SGameType type)
{
    switch (type) {
    case SGameType::Daily: return "Daily Hunt";
    case SGameType::Season: return "Hunting Season";
    case SGameType::OnlineHost:
    case SGameType::OnlineGuest: return "Hunt Online";
    case SGameType::Tournament: return "Tournament Hunt";
    }
    // A type without a text gives an empty view, which ShowSummary prints as an empty last line.
    return {};
}

} // namespace

const SObjectDef* FindHunterDisplay()
{
    const SObjectDefList* objects = Hub().GetGameLibrary().GetObjectList();
    return objects ? objects->Find("HunterDisplay") : nullptr;
}

std::string GetHunterTitle(const SHunterInfo& hunter)
{
    // A deer named Buck with a score of 120 gives "Buck 120 pts"; for a person the name stands
    // alone.
    return hunter.m_bPlaysAsDeer ? FormatText("%s %d pts", hunter.m_strName.c_str(), hunter.m_iDeerScore)
                                 : hunter.m_strName;
}

void SHunterViewScreen::OnEnter()
{
    // The null makes the next DressFigure build a figure instead of reusing the pointer from the
    // last visit.
    m_ViewSettings.model = nullptr;
    m_ViewSettings.clearSwitch = 0;
    m_ViewSettings.clearColor = kClearColor;
    if (const SWindow* view = FindControl(kViewControl))
        m_ViewSettings.viewRect = view->GetRect();
    if (const SObjectDef* display = FindHunterDisplay()) {
        m_ViewSettings.minFov = display->GetFloat("MinFOV");
        m_ViewSettings.maxFov = display->GetFloat("MaxFOV");
    }
    SMenuScreen::OnEnter();
    LightHunterView();
}

void SHunterViewScreen::OnUpdate()
{
    UpdateHunterIdlePose(GetFigure(), ShowsDeer());
    SMenuScreen::OnUpdate();
}

bool SHunterViewScreen::ShowsDeer() const
{
    const SHunterInfo* hunter = Hub().GetCurrentHunter();
    return hunter && hunter->m_bPlaysAsDeer;
}

void SHunterViewScreen::ResetZoom()
{
    SActor* figure = GetFigure();
    if (!figure)
        return;
    figure->m_vPosition = kDefaultPlace;
    figure->m_vOrientation = kDefaultAngles;
    if (const SObjectDef* display = FindHunterDisplay()) {
        figure->m_vPosition = {0.0f, display->GetFloat("Height"), display->GetFloat("ViewDistance")};
        figure->m_vOrientation = {display->GetFloat("CP_Pitch"), display->GetFloat("CP_Yaw"),
                                  display->GetFloat("CP_Roll")};
    }
    figure->MarkMoved();
}

SActor* SHunterViewScreen::CreateFigure(int childCount)
{
    SActor* root = m_World.CreateActor();
    for (int i = 0; i < childCount; ++i)
        root->AttachChild(m_World.CreateActor());
    return root;
}

void SHunterViewScreen::DressFigure(const SObjectDef& body, const SObjectDef* skin)
{
    if (!GetFigure())
        m_ViewSettings.model = CreateFigure(2);
    // The view goes back to its first place only when the body's own model was loaded, so a failed
    // load keeps the zoom and angle. The skin is applied either way.
    if (AssembleHunterModel(GetFigure(), &body, Hub().GetCurrentHunter()))
        ResetZoom();
    LoadModelTextures(skin);
}

void SHunterViewScreen::ShowSummary(int controlId)
{
    SWindow* summary = FindControl(controlId);
    const SHunterInfo* hunter = Hub().GetCurrentHunter();
    if (!summary || !hunter)
        return;
    summary->SetVisible(true);
    summary->SetStyle(kTextCtrlCenter);
    // The game type's view is copied into a string because %s needs a terminated one; the copy
    // lives until SetText returns. The skill level must be an index of the choice's entries, since
    // at() throws for any other.
    summary->SetText(FormatText("\n%s\n%s\n\n%s\n%s", GetHunterTitle(*hunter).c_str(), hunter->m_Bio.m_strNotes.c_str(),
                                kSkillChoice.entries.at(hunter->GetSkillLevel()).c_str(),
                                std::string(GetGameTypeText(Hub().GetGameType())).c_str()));
}
