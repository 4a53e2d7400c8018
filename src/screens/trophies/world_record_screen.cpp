/*
 * Hangs the heads of the hunter's record bucks in a grid, and lets the player select and delete
 * them. A place number ties everything together: it indexes the records and the heads, and gives
 * both the click rectangle and the position in the world. OnEnter finds the records, mounts their
 * heads and then shows the selected one's sentence, and each of these steps needs the one before.
 * A deletion runs OnEnter again, because the trophy indices in the records hold only for the list
 * that they were found in.
 */
#include "screens/trophies/world_record_screen.h"

#include "core/values/object_def.h"
#include "screens/menus/hunter_view_screen.h"
#include "screens/trophies/trophy_view_screen.h"
#include "ui/screen_bases/screen_fonts.h"

namespace {

// In screen pixels, while the head positions below are in world units. The two grids are matched
// by hand, so a change to one needs a change to the other.
constexpr SRect kFirstPickRect{225, 95, 320, 195};
constexpr SSize kPickStep{130, 140};
constexpr SVector kFirstHeadPosition{-1.26f, 2.5f, 3.5f};
constexpr float kColumnStep = 1.25f;
constexpr float kRowStep = -1.3f;

constexpr float kLeastDeletableWeight = 1.0f;

SVector GetHeadPosition(int place)
{
    const int column = place % kRecordColumns, row = place / kRecordColumns;
    return kFirstHeadPosition +
           SVector{kColumnStep * static_cast<float>(column), kRowStep * static_cast<float>(row), 0.0f};
}

} // namespace

SRect SWorldRecordScreen::GetPickRect(int place)
{
    // The first place of the second row moves down by 140, to 235 through 335, and keeps its left
    // edge at 225.
    return kFirstPickRect.Moved(
        {kPickStep.width * (place % kRecordColumns), kPickStep.height * (place / kRecordColumns)});
}

SWorldRecordScreen::SWorldRecordScreen()
    : m_ViewSettings{.viewRect = kViewRect,
                     .clearSwitch = 0,
                     .clearColor = 0xFF00,
                     .yawCentre = 180.0f,
                     .yawRange = 45.0f,
                     .pitchRange = 40.0f}
{
}

std::string_view SWorldRecordScreen::GetMusic() const
{
    return kTrophyMusic;
}

S3DViewSettings& SWorldRecordScreen::GetViewSettings()
{
    // Without the display definition the limits from the last call stay.
    if (const SObjectDef* display = FindHunterDisplay()) {
        m_ViewSettings.minFov = display->GetFloat("MinFOV");
        m_ViewSettings.maxFov = display->GetFloat("MaxFOV");
    }
    return m_ViewSettings;
}

void SWorldRecordScreen::OnEnter()
{
    // The model still points at a head from the last entry, so it is cleared before the base class
    // enters.
    m_ViewSettings.model = nullptr;
    S3DViewScreen::OnEnter();
    DressControls();
    m_aRecords = FindRecordBucks(GetCurrentTrophies());
    for (int place = 0; place < kRecordClasses; ++place)
        m_apHeads[place] = MountHead(place);
    ShowRecordText();
}

void SWorldRecordScreen::DressControls()
{
    for (const auto& [id, caption] : {std::pair{kBack, "Back"}, {kDelete, "Delete"}}) {
        if (SWindow* button = FindControl(id)) {
            button->SetCaption(caption);
            button->SetCaptionFormat(kCaptionCenter);
        }
    }
    if (const SWindow* content = GetContentWindow()) {
        for (SWindow* child : content->GetChildren()) {
            SFont* plainFont = LoadListMenuFonts(*child);
            child->SetCaptionFormat(child->GetCaptionFormat() | kCaptionLeft);
            if (child->GetId() == kSentence)
                child->SetFont(plainFont);
        }
    }
}

const SObjectDef* SWorldRecordScreen::GetRecordTrophy(int place) const
{
    // A weight of 0 marks an empty place, whose index must not be used.
    const SRecordBuck& record = m_aRecords[place];
    return record.weight > 0.0f ? GetCurrentTrophies().GetAt(record.trophyIndex) : nullptr;
}

SActor* SWorldRecordScreen::MountHead(int place)
{
    const SObjectDef* trophy = GetRecordTrophy(place);
    if (!trophy)
        return nullptr;
    // A head has no arrows, so all of it stays in the world when the mount goes.
    STrophyMount mount(m_World);
    mount.Place(GetHeadPosition(place));
    // Null for an empty place, and also when the head could not be shown.
    return mount.ShowRecordHead(*trophy) ? &mount.GetAnimal() : nullptr;
}

void SWorldRecordScreen::ShowRecordText()
{
    const SObjectDef* trophy = GetRecordTrophy(m_iSelectedPlace);
    // An empty place only clears the sentence. The view keeps the model that it had.
    if (trophy)
        m_ViewSettings.model = m_apHeads[m_iSelectedPlace];
    SetControlText(*this, kSentence, trophy ? GetRecordSentence(*trophy) : "");
}

void SWorldRecordScreen::OnLButtonDown(uint32_t flags, SPoint point)
{
    // A press on a message box comes here too.
    for (int place = 0; place < kRecordClasses && !IsModal(); ++place) {
        if (GetPickRect(place).Contains(point)) {
            m_iSelectedPlace = place;
            ShowRecordText();
        }
    }
    // Called after the selection, so that a drag begun by this press turns the head just chosen.
    S3DViewScreen::OnLButtonDown(flags, point);
}

int SWorldRecordScreen::OnNotify(int id, int code)
{
    if (code == kNotifyClick && id == kBack)
        SwitchToScreen(SScreenId::TrophyRoom);
    else if (code == kNotifyClick && id == kDelete)
        DeleteRecordTrophy();
    return 0;
}

void SWorldRecordScreen::DeleteRecordTrophy()
{
    const SRecordBuck& record = m_aRecords[m_iSelectedPlace];
    // The weight is tested first, so the player is not asked about an empty place.
    if (record.weight >= kLeastDeletableWeight && DeleteTrophyIfConfirmed(record.trophyIndex, *this))
        OnEnter();
}
