/*
 * Runs a screen's actor world on the session renderer and turns mouse drags into the model's
 * orientation and the field of view. OnEnter rebuilds the world, starts a model-view session
 * unless one is running, and lets ShowWorld make the camera. From then until ClearWorld, m_pCamera
 * marks that there is a view, and updates and the scene's hash depend on it. The session's
 * settings are one object for all screens, refreshed at each update from the configuration and the
 * current screen's view settings.
 */
#include "ui/screen_bases/view_screen.h"

#include "actors/session/game_items.h"
#include "core/settings/config_data.h"
#include "core/values/object_def.h"
#include "models/instance/model_handle.h"
#include "platform/system/clock.h"
#include "platform/system/random.h"
#include "ui/host.h"
#include "ui/screen_bases/render_callbacks.h"
#include "ui/screen_bases/scene_description.h"
#include "world/renderer/parser.h"
#include "world/session/session_settings.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace {

constexpr int kActorCapacity = 32;
constexpr float kTurnPerPixel = 0.7f;
constexpr float kZoomPerPixel = 0.25f;
constexpr SVector kRotationStep{0.0f, 1.0f, 0.0f};
constexpr float kHalfTurn = 180.0f;
constexpr float kFullTurn = 360.0f;

// One for all screens, like the session that it describes.
SModelViewSettings g_sessionSettings;

// Read only when a session starts, so a change to these waits for the next start. The fields in
// TakeRunningSettings reach the session at every update.
void TakeStartSettings(const CGraphicsData& graphics)
{
    g_sessionSettings.viewRange = graphics.gfx_landpop;
    g_sessionSettings.textureQuality = graphics.gfx_texturequality;
    g_sessionSettings.animationQuality = graphics.gfx_animationquality;
    g_sessionSettings.depthBuffer16Bit = graphics.gfx_depthbuffer16bit;
    g_sessionSettings.bitDepth = graphics.gfx_bitdepth;
    g_sessionSettings.alphaSprites = graphics.gfx_alphasprites;
    g_sessionSettings.softSprites = graphics.gfx_softsprites;
}

void TakeRunningSettings(const CGraphicsData& graphics, const S3DViewSettings& view)
{
    g_sessionSettings.clearColor = view.clearColor;
    g_sessionSettings.clearSwitch = view.clearSwitch;
    g_sessionSettings.wireframe = graphics.gfx_wireframe;
}

// Both angles are from 0 to under 360, so a pitch above 180 looks the other way.
void LimitTurn(SVector& angles, const S3DViewSettings& view)
{
    // The limits apply to the angle as it stands from 0 to 360: a range of 90 around 180 keeps 90
    // to 270. The default range of 360 around 0 limits nothing.
    angles.y = std::max(std::min(angles.y, view.yawCentre + view.yawRange), view.yawCentre - view.yawRange);

    const float mostPitch = view.pitchCentre + view.pitchRange;
    // With centre 0 and range 30 the most is 30: a pitch of 50 becomes 30, 300 becomes 330, which
    // is 30 the other way, and 340 stays.
    if (angles.x > kHalfTurn)
        angles.x = std::max(angles.x, kFullTurn - mostPitch);
    else if (angles.x < kHalfTurn)
        angles.x = std::min(angles.x, mostPitch);
    // This matters only when the centre is larger than the range: centre 20 and range 10 raise a
    // pitch of 5 to 10.
    angles.x = std::max(angles.x, view.pitchCentre - view.pitchRange);
}

void SetOrientation(SActor& actor, const SVector& angles)
{
    actor.m_vOrientation = angles;
    actor.MarkMoved();
}

void DressGroup(const SActor& actor, std::string_view group, int texture)
{
    QFMHandle* model = actor.GetModel();
    // An actor without a model, or a model without this group, is left as it is. LoadModelTextures
    // relies on that, since it offers every texture to the model and to each child.
    if (const int index = model ? model->FindGroup(group) : -1; index >= 0)
        model->SetGroupTexture(index, texture);
}

} // namespace

S3DViewScreen::~S3DViewScreen()
{
    if (m_World.GetRenderer())
        ClearWorld();
}

bool S3DViewScreen::ReleaseSurface()
{
    m_World.ForgetRenderer();
    return SAppScreen::ReleaseSurface();
}

void S3DViewScreen::OnEnter()
{
    SUiHost& host = UiHost();
    const SGameItems* items = host.GetGameItems();
    SParser* renderer = host.GetSessionRenderer();
    ClearWorld();
    m_World.Init(renderer, host.GetSessionSound(), items ? items->m_sBasePath : SString(), kActorCapacity);

    const S3DViewSettings& view = GetViewSettings();
    // The default is brought into the screen's own range: with a most of 50, the 60 becomes 50.
    m_fFov = std::min(std::max(kDefaultFov, view.minFov), view.maxFov);

    if (renderer && renderer->GetSessionType() != SSessionType::ModelView) {
        renderer->EndRunningSession();
        SetupRenderer();
    }
    // Asked again, because SetupRenderer returns without starting a session when there is no
    // configuration. The screen then has no camera and its updates leave the world alone.
    if (renderer && renderer->GetSessionType() == SSessionType::ModelView)
        ShowWorld();
    SAppScreen::OnEnter();
}

void S3DViewScreen::ShowWorld()
{
    ++m_uSceneChanges;
    m_rView = GetViewSettings().viewRect;
    UiHost().SetViewport(m_rView);
    StartWorldView();
    if (GetViewSettings().mouseControl)
        ResetZoom();

    // The camera is an actor of this world, so the pointer is good only until ClearWorld, which
    // sets it back to null.
    m_pCamera = m_World.CreateActor(false);
    m_pCamera->m_sName = "Camera";
    m_World.SetCamera(m_pCamera);
    m_World.InsertAllActors();
    m_World.UpdateCamera(m_fFov);
    UiHost().SetWorldPass(true);
    ApplyViewSettings();
}

void S3DViewScreen::OnLeave()
{
    UiHost().SetWorldPass(false);
    ClearWorld();
    // The settings record outlasts the world, so a pointer left in it would lead to a deleted
    // actor.
    GetViewSettings().model = nullptr;
    m_eDragMode = DragMode::None;
    SAppScreen::OnLeave();
}

void S3DViewScreen::ClearWorld()
{
    ++m_uSceneChanges;
    // A display restart may have replaced the renderer that the world knows.
    m_World.m_pRenderer = UiHost().GetSessionRenderer();
    m_World.Clear();
    m_pCamera = nullptr;
}

void S3DViewScreen::OnUpdate()
{
    SAppScreen::OnUpdate();
    // Tested after the base's update, because that may have left this screen and cleared the
    // camera.
    if (!m_pCamera)
        return;

    if (S3DViewSettings& view = GetViewSettings(); view.autoRotateCount >= 1) {
        // Capped at 1, so that a single press is enough to stop the turning, however high the
        // count was set.
        view.autoRotateCount = 1;
        ApplyRotation();
    }
    if (GetViewSettings().autoRotateHook)
        AutoRotate();
    ApplyViewSettings();
    m_rView = GetViewSettings().viewRect;
    // The screen places the camera before the world takes it up with the current field of view.
    UpdateCamera(*m_pCamera);
    m_World.UpdateCamera(m_fFov);
}

void S3DViewScreen::ApplyRotation()
{
    SActor* model = GetViewSettings().model;
    if (!model)
        return;
    m_vBaseAngles = model->m_vOrientation;
    SVector angles = m_vBaseAngles + kRotationStep;
    // Brings the sum back into the circle: 359.5 plus 1 becomes 0.5. The step is made once per
    // update, so the speed follows the update rate.
    angles.NormalizeAngles();
    SetOrientation(*model, angles);
}

uint64_t S3DViewScreen::DescribeWorldPass() const
{
    // DescribeScene never returns 0, so this cannot be mistaken for a scene.
    if (!m_pCamera)
        return 0;
    // What the renderer is told beside the actors.
    uint64_t salt = m_uSceneChanges;
    // The rotation by 7 bits makes each value's position count. With a plain XOR, a clearSwitch of
    // 1 and a wireframe of 1 would cancel out and look like two zeros; rotated, they change the
    // salt by 1 << 7 ^ 1 = 129.
    for (const uint32_t part :
         {std::bit_cast<uint32_t>(m_fFov), g_sessionSettings.clearColor,
          static_cast<uint32_t>(g_sessionSettings.clearSwitch), static_cast<uint32_t>(g_sessionSettings.wireframe)})
        salt = (salt << 7 | salt >> 57) ^ part;
    SVector eye, angles;
    m_pCamera->GetPlacement(eye, angles);
    return DescribeScene(m_World, salt, {eye, PixelsPerUnit()});
}

float S3DViewScreen::PixelsPerUnit() const
{
    // The field of view spans one side of the view; the longer one gives the larger scale.
    const float side = static_cast<float>(std::max(m_rView.Width(), m_rView.Height()));
    // Written as a negation so that a NaN fails too. At 180 degrees the half angle would be 90,
    // where the tangent has no finite value. The 0 makes DescribeScene use its full number of
    // steps.
    if (!(m_fFov > 0.0f && m_fFov < kHalfTurn))
        return 0.0f;
    // Half the side over the tangent of half the angle: 800 pixels at 60 degrees give 400 / 0.577,
    // about 693.
    return side / 2.0f / std::tan(DegreesToRadians(m_fFov) / 2.0f);
}

// The renderer -----------------------------------------------------------------------------------

void S3DViewScreen::SetupRenderer()
{
    ++m_uSceneChanges;
    SParser* renderer = UiHost().GetSessionRenderer();
    const CConfigData* config = UiHost().GetConfig();
    if (!renderer || !config)
        return;
    renderer->SetActorDescCallback(RenderActorCallback);
    TakeStartSettings(config->graphics);
    TakeRunningSettings(config->graphics, GetViewSettings());
    renderer->SetDateRangeCallback(WeighDateRange);
    // The session goes on after this screen has gone, so it is given the address of an object that
    // lives as long as the program.
    renderer->StartSession(SSessionType::ModelView, &g_sessionSettings);
    // A hunt leaves the sequence at its area's fixed seed.
    platform::SeedRandom(static_cast<uint32_t>(platform::CalendarTime()));
}

void S3DViewScreen::ApplyViewSettings()
{
    SParser* renderer = UiHost().GetSessionRenderer();
    const CConfigData* config = UiHost().GetConfig();
    if (!renderer || !config)
        return;
    TakeRunningSettings(config->graphics, GetViewSettings());
    renderer->UpdateSession(&g_sessionSettings);
}

void S3DViewScreen::LoadModelTextures(const SObjectDef* definition)
{
    // Counted before the tests below: a needless count costs one more picture, while a missed one
    // could leave the old textures on show.
    ++m_uSceneChanges;
    const SActor* model = GetViewSettings().model;
    SParser* renderer = UiHost().GetSessionRenderer();
    if (!definition || !model || !model->GetModel() || !renderer)
        return;
    // No separator is put between the two parts, so the hunter path has to end with its own.
    const std::string folder =
        std::string(UiHost().GetGameItems()->m_sHunterPath.c_str()) + definition->GetValue("directory").c_str();

    for (int entry = 0; entry < definition->GetCount(); ++entry) {
        const std::string_view group = definition->GetName(entry);
        const std::string value = definition->GetValue(group).c_str();
        // A value with "--" in it goes to the renderer unchanged. Any other is a file: "face.tga"
        // in the directory "coat" becomes "file;", the hunter path, "coat", a backslash and
        // "face.tga".
        const bool isCatalogKey = value.find("--") != std::string::npos;
        const int texture = renderer->LoadTexture(isCatalogKey ? value : "file;" + folder + "\\" + value);
        // A texture that fails to load leaves the group with the one it has.
        if (texture < 0)
            continue;
        DressGroup(*model, group, texture);
        // Only the model's direct children are dressed, not what they carry in turn.
        if (const SActorList* children = model->GetChildren())
            for (const SActor* child : *children)
                DressGroup(*child, group, texture);
    }
}

bool S3DViewScreen::UseModelBackground() const
{
    const CConfigData* config = UiHost().GetConfig();
    return config && config->graphics.gfx_software;
}

// The mouse --------------------------------------------------------------------------------------

void S3DViewScreen::OnLButtonDown(uint32_t flags, SPoint point)
{
    // While one button is down, a press of the other is dropped and does not reach the base class
    // either.
    if (m_eDragMode != DragMode::None)
        return;
    S3DViewSettings& view = GetViewSettings();
    // Set even if no drag begins, because the release is passed to the base class only when the
    // mode is not None.
    m_eDragMode = DragMode::Idle;
    // No release raises the count again after a left press, so it is held at 0 here.
    view.autoRotateCount = std::max(view.autoRotateCount - 1, 0);
    if (!IsModal() && view.mouseControl && view.viewRect.Contains(point)) {
        m_eDragMode = DragMode::Turning;
        m_ptDragStart = point;
        if (view.model)
            m_vBaseAngles = view.model->m_vOrientation;
        view.autoRotateHook = false;
    }
    SAppScreen::OnLButtonDown(flags, point);
}

void S3DViewScreen::OnRButtonDown(uint32_t flags, SPoint point)
{
    if (m_eDragMode != DragMode::None)
        return;
    S3DViewSettings& view = GetViewSettings();
    m_eDragMode = DragMode::Idle;
    // May reach -1: a still model goes from 0 to -1 and back to 0 at the release, a turning one
    // from 1 to 0 and back to 1.
    --view.autoRotateCount;
    if (view.mouseControl && view.viewRect.Contains(point)) {
        m_eDragMode = DragMode::Zooming;
        m_ptDragStart = point;
        m_fStartFov = m_fFov;
    }
    SAppScreen::OnRButtonDown(flags, point);
}

void S3DViewScreen::OnMouseMove(uint32_t flags, SPoint point)
{
    const S3DViewSettings& view = GetViewSettings();
    // Outside the display the drag pauses but does not end.
    if (view.mouseControl && SRect::At({}, UiHost().GetDisplaySize()).Contains(point)) {
        if (m_eDragMode == DragMode::Turning) {
            Turn(view, point);
        } else if (m_eDragMode == DragMode::Zooming) {
            // Measured from where the drag began, so rounding does not add up: 40 pixels down
            // widen a field of 60 degrees to 70, and the model looks smaller.
            const float fov = m_fStartFov + static_cast<float>(point.y - m_ptDragStart.y) * kZoomPerPixel;
            m_fFov = std::max(std::min(fov, view.maxFov), view.minFov);
        }
    }
    SAppScreen::OnMouseMove(flags, point);
}

void S3DViewScreen::Turn(const S3DViewSettings& settings, SPoint point)
{
    if (!settings.model)
        return;
    // Start minus current point: 100 pixels to the right give a yaw of -70 degrees, which from 0
    // normalizes to 290. With a pitch centre and range of 0, vertical movement has no effect.
    const SPoint back = m_ptDragStart - point;
    SVector angles = m_vBaseAngles + SVector{static_cast<float>(back.y) * kTurnPerPixel,
                                             static_cast<float>(back.x) * kTurnPerPixel, 0.0f};
    angles.NormalizeAngles();
    LimitTurn(angles, settings);
    SetOrientation(*settings.model, angles);
}

void S3DViewScreen::OnLButtonUp(uint32_t flags, SPoint point)
{
    // A release without a press that this screen took is dropped.
    if (std::exchange(m_eDragMode, DragMode::None) != DragMode::None)
        SAppScreen::OnLButtonUp(flags, point);
}

void S3DViewScreen::OnRButtonUp(uint32_t flags, SPoint point)
{
    if (std::exchange(m_eDragMode, DragMode::None) == DragMode::None)
        return;
    ++GetViewSettings().autoRotateCount;
    SAppScreen::OnRButtonUp(flags, point);
}

void S3DViewScreen::OnLButtonDblClk(uint32_t flags, SPoint point)
{
    // The release that follows a double click finds None and so goes no further.
    m_eDragMode = DragMode::None;
    if (GetViewSettings().mouseControl)
        ResetZoom();
    SAppScreen::OnLButtonDblClk(flags, point);
}
