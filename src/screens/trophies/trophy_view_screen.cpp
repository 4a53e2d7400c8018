/*
 * Shows one trophy as a mounted 3D model next to its title and texts, for the rooms that derive
 * from it. OnEnter readies fonts, controls and text boxes and builds an empty mount in the world.
 * Display then writes the texts, puts the animal on the mount and points the view settings at it.
 * OnLeave and a new entry take both away again. The pose is shared state: the toggle's caption,
 * the staging of the view and the next Display all go by it.
 */
#include "screens/trophies/trophy_view_screen.h"

#include "app/graphics/graphics.h"
#include "app/hub/game_objects.h"
#include "display/fonts/font.h"
#include "hunter/records/hunter_info.h"
#include "hunter/trophies/trophy_texts.h"
#include "screens/menus/main_menu_screen.h"
#include "screens/menus/view_lights.h"
#include "ui/screen_bases/screen_fonts.h"
#include "ui/windows/dialog.h"

namespace {

constexpr std::string_view kMaleVoices[] = {"VoiceMale:vo-m-trophyroom03", "VoiceMale:vo-m-trophyroom06",
                                            "VoiceMale:vo-m-trophyroom08"};
constexpr std::string_view kFemaleVoices[] = {"VoiceFemale:vo-fm-trophyroom01", "VoiceFemale:vo-fm-trophyroom02",
                                              "VoiceFemale:vo-fm-trophyroom03"};
constexpr std::string_view kMaleDeleteVoices[] = {"VoiceMale:vo-m-delete-trophy03", "VoiceMale:vo-m-delete-trophy07",
                                                  "VoiceMale:vo-m-delete-trophy06"};
constexpr std::string_view kFemaleDeleteVoices[] = {
    "VoiceFemale:vo-fm-delete-trophy03", "VoiceFemale:vo-fm-delete-trophy02", "VoiceFemale:vo-fm-delete-trophy01"};

// Where the animal stands at first, and around which angle and how far the view lets it turn.
struct Staging {
    SVector position;
    float yawCentre;
    float yawRange;
};
// A smaller z is nearer to the viewer: the head is shown from 1.6 and the whole body from 2.9. The
// head's yaw is held to a range of 45 around 180, while the body has the full 360.
constexpr Staging kHeadStaging{{0.0f, 1.63f, 1.6f}, 180.0f, 45.0f};
constexpr Staging kBodyStaging{{0.0f, 1.25f, 2.9f}, 360.0f, 360.0f};

constexpr int kViewMargin = 20;
constexpr float kPitchRange = 40.0f;
constexpr uint32_t kClearColor = 0xFF;

constexpr float kDepthPerPixel = 0.1f;
// The starting depths of both stagings, 1.6 and 2.9, must lie between these two limits, because
// the drag clamps to them.
constexpr float kNearestDepth = 1.1f;
constexpr float kFarthestDepth = 10.0f;

// The right block of text begins this far before the middle of the info area.
constexpr int kRightBlockLead = 20;

const Staging& GetStaging(STrophyPose pose)
{
    return pose == STrophyPose::Head ? kHeadStaging : kBodyStaging;
}

} // namespace

// The hunter is looked for before the question, so without one the player is not asked and the
// answer is false. The index counts in the list that GetCurrentTrophies returns. After true, a
// caller must look up any positions or trophy pointers that it kept anew.
bool DeleteTrophyIfConfirmed(int index, SWindow& screen)
{
    SHunterInfo* hunter = Hub().GetCurrentHunter();
    if (!hunter ||
        Hub().GetGraphics().MessageBox("Really delete this trophy?", SMessageKind::YesNo, &screen) != kDialogOk)
        return false;
    hunter->DeleteTrophy(index);
    Hub().SaveHunterFile();
    return true;
}

// Returns a reference to the hunter's own list, not a copy, so a deletion shows in it at once. The
// static empty list gives callers something valid to refer to while there is no hunter.
const SObjectDefList& GetCurrentTrophies()
{
    static const SObjectDefList none;
    const SHunterInfo* hunter = Hub().GetCurrentHunter();
    return hunter ? hunter->m_lTrophies : none;
}

STrophyViewScreen::STrophyViewScreen(STrophyRoomKind room) : m_eRoom(room)
{
    m_ViewSettings.clearSwitch = 0;
    m_ViewSettings.clearColor = kClearColor;
    // With both limits equal the field of view cannot change. Zooming is done by moving the animal
    // instead, in ResetZoom and OnMouseMove.
    m_ViewSettings.minFov = m_ViewSettings.maxFov = kDefaultFov;
    m_ViewSettings.pitchRange = kPitchRange;
    AddDeleteVoices();
}

STrophyViewScreen::~STrophyViewScreen()
{
    // The body of a destructor runs before the members are destroyed, so both fonts are still held
    // while they are unregistered.
    Hub().GetGraphics().UnregisterWindow(m_pKeyFont.get());
    Hub().GetGraphics().UnregisterWindow(m_pTextFont.get());
}

void STrophyViewScreen::AddDeleteVoices()
{
    AddGenderedVoices(*this, "delete", kMaleDeleteVoices, kFemaleDeleteVoices);
}

SAppScreen::VoiceList STrophyViewScreen::GetVoiceList() const
{
    return s_bMaleHunter ? kMaleVoices : kFemaleVoices;
}

// Entering and leaving ---------------------------------------------------------------------------

void STrophyViewScreen::OnEnter()
{
    // The fonts come first, because DressControls hands out the key font and the text boxes take
    // the text font.
    LoadFonts();
    DressControls();
    for (GMultiFontTextBox& box : m_aInfoBoxes)
        ResetTextBox(box, m_pTextFont.get());
    ClearTexts();

    // The screen can be entered again without being left. A mount from the last entry therefore
    // goes before the base class enters, and the new one is built only after that.
    ForgetMount();
    S3DViewScreen::OnEnter();
    m_oMount.emplace(m_World);
    LightTrophyView();
}

void STrophyViewScreen::OnSlideDone()
{
    // LayoutMenu leaves this button without a caption, and it gets one only when the list has come
    // to rest outside.
    if (SWindow* ok = FindControl(kListMenuOk); ok && HasSlidOut())
        ok->SetCaption("OK");
    SMenuScreen::OnSlideDone();
}

void STrophyViewScreen::OnLeave()
{
    ForgetMount();
    S3DViewScreen::OnLeave();
    StopMusic();
}

void STrophyViewScreen::ForgetMount()
{
    // The settings point at the animal inside the mount, so the pointer is cleared before the
    // mount is destroyed.
    m_ViewSettings.model = nullptr;
    m_oRightDrag.reset();
    m_oMount.reset();
}

void STrophyViewScreen::LoadFonts()
{
    // Fonts are kept from one entry to the next. One that could not be had is still null and is
    // asked for again at the next entry.
    if (!m_pKeyFont)
        m_pKeyFont = AcquireScreenFont("Key");
    if (!m_pTextFont)
        m_pTextFont = AcquireScreenFont("fonttq5");
    if (m_pTextFont)
        m_pTextFont->SetSpacing(1);
}

void STrophyViewScreen::DressControls()
{
    if (SWindow* content = GetContentWindow())
        LoadListMenuFonts(*content);
    SetButtonCaption(*this, kDone, "Done");

    for (const int id : {kInfoArea, kTitleLine}) {
        if (SWindow* control = FindControl(id)) {
            control->SetFont(LoadGlobalFonts(*control));
            control->SetStyle(control->GetStyle() | kTextCtrlCenter);
        }
    }
    // Read after the loop above, so the style that the game name takes over already includes the
    // centring.
    const SWindow* title = FindControl(kTitleLine);
    if (SWindow* gameName = FindControl(kGameName); gameName && title) {
        gameName->SetStyle(title->GetStyle() | kTextCtrlRight);
        gameName->SetFont(m_pKeyFont.get());
    }
}

void STrophyViewScreen::LayoutMenu(bool shift, SListCtrl* list, std::string_view button1, std::string_view button2)
{
    if (SWindow* content = GetContentWindow())
        LayoutListMenu(*content, shift, "Trophy Room", GetToggleCaption(), list, button1, button2, "");
    if (SWindow* ok = FindControl(kListMenuOk))
        ok->SetCaption({});
}

void STrophyViewScreen::ResetTextBox(GMultiFontTextBox& box, SFont* font)
{
    // This drops the old font pointers too. Without a font the box stays blank and has none at
    // all.
    box = {};
    if (!font)
        return;
    box.m_Fonts.push_back(font);
    if (SFont* master = MainMenu().GetMasterFont(); master && Hub().GetGraphics().GetGlobalFont())
        box.m_Fonts.push_back(master);
}

// The trophy -------------------------------------------------------------------------------------

void STrophyViewScreen::Display(const SObjectDef& trophy)
{
    // The texts do not need the mount, so they are shown even when there is none.
    ShowTexts(trophy);
    if (!m_oMount)
        return;
    // The pose that Show returns replaces the one asked for, so that the caption and the staging
    // match what is on show. ResetZoom must come after this and after the model is set: it reads
    // the pose, and does nothing without a model.
    m_ePose = m_oMount->Show(trophy, m_ePose);
    m_ViewSettings.model = &m_oMount->GetAnimal();
    ResetZoom();
    Hub().GetGraphics().SetWorldPass(true);
}

void STrophyViewScreen::ClearTexts()
{
    for (const int id : {kInfoArea, kTitleLine, kGameName, kRecordLabel})
        SetControlText(*this, id, {});
    ShowControls(*this, {kRecordBadge}, false);
    for (GMultiFontTextBox& box : m_aInfoBoxes)
        box.Clear();
}

void STrophyViewScreen::ShowTexts(const SObjectDef& trophy)
{
    const STrophyTexts texts = DescribeTrophy(trophy, m_eRoom);
    const bool record = IsRecordBookTrophy(trophy);
    SetControlText(*this, kInfoArea, {});
    SetControlText(*this, kTitleLine, texts.title);
    SetControlText(*this, kGameName, trophy.GetValue("QFCGameName").ToString() + " ");
    SetControlText(*this, kRecordLabel, record ? "QFTS Trophy" : "");
    ShowControls(*this, {kRecordBadge}, record);

    const SWindow* infoArea = FindControl(kInfoArea);
    const SRect area = infoArea ? infoArea->GetRect() : SRect();
    // For an area from 100 to 500 this is 500 - 200 - 20 = 280, which is 20 before the middle at
    // 300.
    const int divide = area.right - area.Width() / 2 - kRightBlockLead;
    auto& [left, right] = m_aInfoBoxes;
    left.m_rcBox = {area.left, area.top, divide, area.bottom};
    left.SetText(texts.left);
    right.m_rcBox = {divide, area.top, area.right, area.bottom};
    right.SetText(texts.right);
    // The left block is the longer one, and its last lines may run on under the right one.
    left.m_rcBox = area;
}

void STrophyViewScreen::DrawInfoBoxes(SDC* target)
{
    for (const GMultiFontTextBox& box : m_aInfoBoxes)
        DrawTextBox(box, target);
}

std::string_view STrophyViewScreen::GetToggleCaption() const
{
    // The caption names the pose that a click would bring, not the one on show.
    return m_ePose == STrophyPose::Head ? "Show Body" : "Show Head";
}

void STrophyViewScreen::TogglePose()
{
    // The model stays as it is, but GetViewSettings uses the new pose's angles at once, so a
    // Display should follow.
    m_ePose = m_ePose == STrophyPose::Head ? STrophyPose::Body : STrophyPose::Head;
    if (SWindow* toggle = FindControl(kPoseToggle))
        toggle->SetCaption(GetToggleCaption());
}

void STrophyViewScreen::SetTrophyVisible(bool visible)
{
    if (m_oMount)
        m_oMount->GetAnimal().SetFlag(SActorFlag::Visible, visible);
}

// The view ---------------------------------------------------------------------------------------

S3DViewSettings& STrophyViewScreen::GetViewSettings()
{
    // Worked out at each call, since the pose may have changed. Without the frame control the last
    // rectangle stays in use.
    if (const SWindow* frame = FindControl(kViewFrame))
        m_ViewSettings.viewRect = frame->GetRect().Inflated(-kViewMargin, -kViewMargin);
    m_ViewSettings.yawCentre = GetStaging(m_ePose).yawCentre;
    m_ViewSettings.yawRange = GetStaging(m_ePose).yawRange;
    return m_ViewSettings;
}

void STrophyViewScreen::ResetZoom()
{
    // The model is set only while there is a mount, and ForgetMount clears both. Testing the model
    // therefore also covers the use of the mount.
    if (m_ViewSettings.model)
        m_oMount->Place(GetStaging(m_ePose).position);
}

void STrophyViewScreen::OnRButtonDown(uint32_t, SPoint point)
{
    // A press outside the view starts no drag, and ends one that was still going on.
    m_oRightDrag = GetViewSettings().viewRect.Contains(point) ? std::optional(point) : std::nullopt;
}

void STrophyViewScreen::OnRButtonUp(uint32_t, SPoint)
{
    m_oRightDrag.reset();
}

void STrophyViewScreen::OnMouseMove(uint32_t flags, SPoint point)
{
    S3DViewScreen::OnMouseMove(flags, point);
    if (!m_oRightDrag || !m_oMount)
        return;
    SActor& animal = m_oMount->GetAnimal();
    float& depth = animal.m_vPosition.z;
    // Screen y grows downwards, so moving the mouse up gives a positive step and sends the animal
    // away. Ten pixels up are 10 * 0.1 = 1.0, which takes a head from 1.6 to 2.6.
    const float step = static_cast<float>(m_oRightDrag->y - point.y) * kDepthPerPixel;
    // At a limit the drag point is not moved on. The animal then turns back only once the mouse
    // has come back past the point where the limit was reached.
    if ((step > 0.0f && depth < kFarthestDepth) || (step < 0.0f && depth > kNearestDepth)) {
        depth = std::clamp(depth + step, kNearestDepth, kFarthestDepth);
        // The depth was written straight into the position, so the actor has to be told that it
        // moved.
        animal.MarkMoved();
        m_oRightDrag = point;
    }
}
