/*
 * Shows one area at a time as a model in a 3D view. OnEnter forgets the old actor and sets the
 * view's rectangle, LoadArea then creates an actor or reuses the present one, and ResetZoom and
 * SpinArea turn it. They share the actor through m_ViewSettings.model, which is null until
 * LoadArea has created one, so the methods that turn it test it first.
 */
#include "screens/menus/area_view_screen.h"

#include "app/hub/game_objects.h"
#include "core/files/file_system.h"
#include "models/instance/model_handle.h"
#include "screens/menus/main_menu_screen.h"
#include "screens/menus/view_lights.h"

namespace {

constexpr uint32_t kClearColor = 0x0000FF;
constexpr float kModelX = 0.2f;
constexpr float kModelY = 2.2f;
constexpr SVector kFirstAngles{41.6f, 169.3f, 8.0f};
constexpr SVector kSpinStep{0.0f, 0.0f, 1.0f};
constexpr int kAutumnSkin = 0;
constexpr int kWinterSkin = 1;

constexpr std::string_view kMaleVoices[] = {"VoiceMale:where should I hunt03", "VoiceMale:vo-m1-cl-placeb",
                                            "VoiceMale:vo-m1-cl-todayb"};
constexpr std::string_view kFemaleVoices[] = {"VoiceFemale:where should I hunt fm03"};

} // namespace

SAreaViewScreen::SAreaViewScreen(int margin, float distance) : m_iMargin(margin), m_fDistance(distance)
{
    m_ViewSettings.clearSwitch = 0;
    m_ViewSettings.clearColor = kClearColor;
    // Equal limits leave the field of view no room to change.
    m_ViewSettings.minFov = m_ViewSettings.maxFov = kDefaultFov;
    m_ViewSettings.yawCentre = 180.0f;
    m_ViewSettings.yawRange = 45.0f;
    m_ViewSettings.pitchCentre = 10.0f;
    m_ViewSettings.pitchRange = 40.0f;
    SAppScreen::AddVoice("good_male", "VoiceMale:this area looks good03");
    SAppScreen::AddVoice("good_female", "VoiceFemale:this area looks good fm01");
}

SAppScreen::VoiceList SAreaViewScreen::GetLocationVoices(bool male)
{
    return male ? VoiceList(kMaleVoices) : VoiceList(kFemaleVoices);
}

std::string SAreaViewScreen::FindAreaFile(const SMapData& area, std::string_view extension)
{
    const std::string folder = std::string(Hub().GetBasePath().c_str()) + "\\maps\\";
    const std::string own = (folder + SFileSystem::GetBaseName(area.file)).append(extension);
    // The area's own file is used only if it exists; the default's path is returned without such a
    // test.
    return SFileSystem::Exists(own) ? own : (folder + "default").append(extension);
}

void SAreaViewScreen::OnEnter()
{
    // Otherwise LoadArea would take the old pointer for a live actor and create none.
    m_ViewSettings.model = nullptr;
    // A negative inflation shrinks: a margin of 5 makes a control 200 pixels wide a view of 190.
    if (const SWindow* view = FindControl(kViewControl))
        m_ViewSettings.viewRect = view->GetRect().Inflated(-m_iMargin, -m_iMargin);
    SMenuScreen::OnEnter();
    LightObjectView();
}

void SAreaViewScreen::LoadArea(int index)
{
    const SMapData* area = MainMenu().GetMapData(index);
    if (!area || !GetCamera())
        return;
    if (!GetAreaModel())
        m_ViewSettings.model = m_World.CreateActor();
    GetAreaModel()->m_vPosition = {kModelX, kModelY, m_fDistance};
    // The name comes before the season, because SetAreaSeason sets a skin on the model the actor
    // has at that moment.
    GetAreaModel()->SetModelName(FindAreaFile(*area, ".qfm"));
    SetAreaSeason(MainMenu().IsWinterDate());
    ResetZoom();
    MainMenu().ShowMapDescription(FindControl(kDescription), index);
}

void SAreaViewScreen::SetAreaSeason(bool winter, SActor* actor)
{
    if (!actor)
        actor = GetAreaModel();
    if (QFMHandle* model = actor ? actor->GetModel() : nullptr)
        model->SetGroupSkin(model->FindGroup("Terrain"), winter ? kWinterSkin : kAutumnSkin);
}

void SAreaViewScreen::ResetZoom()
{
    if (SActor* model = GetAreaModel()) {
        model->m_vOrientation = kFirstAngles;
        model->MarkMoved();
    }
}

void SAreaViewScreen::SpinArea()
{
    if (SActor* model = GetAreaModel()) {
        model->m_vOrientation += kSpinStep;
        // Keeps the angles from growing without end as the steps add up.
        model->m_vOrientation.NormalizeAngles();
        model->MarkMoved();
    }
}
