/*
 * Runs the screen that lists the areas beside a model of the selected one, and writes an accepted
 * area into the current hunter's season. Entering starts at area 0; each pick then changes the
 * model, and accepting makes the area the current map as well. The next screen depends on the game
 * type, and in a season also on whether the choice was accepted.
 */
#include "screens/menus/location_menu.h"

#include "app/hub/game_objects.h"
#include "hunter/records/hunter_info.h"
#include "screens/menus/main_menu_screen.h"
#include "ui/controls/multi_image.h"
#include "ui/screen_bases/screen_fonts.h"

namespace {

constexpr int kViewMargin = 10;
constexpr float kModelDistance = 9.0f;

// What the content may have beside the menu.
constexpr int kSidePanel = 101;
constexpr std::initializer_list<int> kHiddenPanels = {kSidePanel, 700, 710};
constexpr std::initializer_list<int> kSlidingPanels = {20000, 20001, 20002};

} // namespace

void SetSeasonArea(int area)
{
    if (SHunterInfo* hunter = Hub().GetCurrentHunter()) {
        // The file name is written straight into the hunter's record, which is then marked as
        // changed even if the area is the same as before.
        MainMenu().GetMapFile(area, hunter->m_Season.m_strMapFile);
        hunter->SetDirty();
    }
}

SMenuLocation2::SMenuLocation2() : SListMenuScreen(kViewMargin, kModelDistance) {}

void SMenuLocation2::OnEnter()
{
    SListMenuScreen::OnEnter();
    m_bPraisedArea = false;
    if (SWindow* description = FindControl(kDescription))
        description->SetFont(LoadListMenuFonts(*description));
    ShowControls(*this, kHiddenPanels, false);

    m_iShownArea = 0;
    ShowAreaModel();
    OpenAreaListMenu(*this, m_iShownArea);
    SlideIn(SSlideMode::ListMenu);
}

void SMenuLocation2::OnSlideDone()
{
    // These panels show only once the screen has slid out; the side panel, hidden by OnEnter,
    // comes back at the same moment.
    ShowControls(*this, kSlidingPanels, HasSlidOut());
    if (HasSlidOut()) {
        ShowControls(*this, {kSidePanel}, true);
        Hub().LoadHunterFile();
    }
    SListMenuScreen::OnSlideDone();
}

void SMenuLocation2::ResetZoom()
{
    SListMenuScreen::ResetZoom();
    if (GetAreaModel())
        m_ViewSettings.autoRotateCount = 1;
}

void SMenuLocation2::ShowAreaPicture()
{
    const SMapData* area = MainMenu().GetMapData(m_iShownArea);
    auto* view = FindControl<SMultiImage>(kViewControl);
    if (!area || !view)
        return;
    // The control's own picture stays, as its first.
    const int slot = std::min(view->GetImageCount(), 1);
    const std::string file = FindAreaFile(*area, ".bmp");
    // With 0 or 1 images the slot equals the count, so the file is appended. With 2 or more, slot
    // 1 is overwritten, so repeated calls do not pile up pictures.
    if (slot == view->GetImageCount())
        view->AddResourceName(file);
    else
        view->SetResourceName(slot, file);
    // The slot often has the same number as in the last call. Going through no image first makes
    // the second call a real change.
    view->SetImage(SMultiImage::kNoImage);
    view->SetImage(slot);
}

void SMenuLocation2::OnEntryPicked(int area)
{
    m_iShownArea = area;
    ShowAreaModel();
    // The exchange lets the voice play for the first pick of a visit only; OnEnter clears the
    // flag.
    if (!std::exchange(m_bPraisedArea, true))
        PlayVoice("good", true);
}

void SMenuLocation2::OnAccept(int area)
{
    MainMenu().SetCurrentMap(area);
    SetSeasonArea(area);
}

SScreenId SMenuLocation2::ChooseNextScreen(bool accepted) const
{
    // Outside a season, accepting and cancelling both lead to the hunt settings.
    if (Hub().GetGameType() != SGameType::Season)
        return SScreenId::HuntSettings;
    return accepted ? SScreenId::SeasonCalendar : SScreenId::MainMenu;
}
