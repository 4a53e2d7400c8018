/*
 * Runs the hunt settings as one screen with several pages. A click sets the page or screen to come
 * and starts a slide out; when the slide is done, OnSlideDone either opens the page in m_ePage or
 * switches to m_eNextScreen. The table kButtons ties each main page button to its place, its page
 * and its choice, and most steps loop over it. List pages preview a picked entry on the area's
 * model, and closing one stores or drops it and then shows what is really set.
 */
#include "screens/menus/hunt_settings_screen.h"

#include "app/hub/game_objects.h"
#include "app/screens/screen_manager.h"
#include "core/settings/config_data.h"
#include "hunter/records/hunter_info.h"
#include "screens/common/online_game.h"
#include "screens/common/screen_roles_for_screens.h"
#include "screens/menus/location_menu.h"
#include "screens/menus/main_menu_screen.h"
#include "ui/controls/button.h"
#include "ui/screen_bases/screen_fonts.h"

namespace {

using Page = SMenuLocation1::Page;

constexpr int kViewMargin = 20;
constexpr float kModelDistance = 10.0f;

// An area from this one on opens the list that much further down.
constexpr int kFirstLateArea = 6;
constexpr int kLateAreaScroll = 2;

// One row of the main page. Back and Hunt open no list and so keep the default page, Main; a null
// choice marks the rows without an SMenuChoice, the location's among them.
struct MainPageButton {
    int id;
    std::string_view caption;
    SPoint corner;
    Page page = Page::Main;
    const SMenuChoice* choice = nullptr;
};

// The first leads the slide.
constexpr MainPageButton kButtons[] = {
    {SMenuLocation1::kChooseLocation, "Choose Location", {25, 131}, Page::Location},
    {SMenuLocation1::kChooseSeason, "Choose Season", {25, 170}, Page::Season, &kSeasonChoice},
    {SMenuLocation1::kChooseWeather, "Choose Weather", {25, 209}, Page::Weather, &kWeatherChoice},
    {SMenuLocation1::kTimeOfDay, "Time of Day", {25, 248}, Page::TimeOfDay, &kTimeChoice},
    {SMenuLocation1::kChooseVehicle, "Choose Vehicle", {25, 287}, Page::Vehicle, &kVehicleChoice},
    {SMenuLocation1::kBack, "Back", {25, 415}},
    {SMenuLocation1::kHunt, "Hunt", {89, 415}},
};

constexpr std::initializer_list<int> kDangerousAnimalsControls = {
    SMenuLocation1::kDangerousAnimals, SMenuLocation1::kDangerousAnimalsLabel, SMenuLocation1::kDangerousAnimalsPanel};

// Null for the main page and the location's.
const SMenuChoice* FindChoice(Page page)
{
    // Takes the first row with that page. Each Page value has a row, so the search finds one: for
    // Main it is Back, whose choice is null. A new Page needs a row here too, or the end of the
    // table would be dereferenced.
    return std::ranges::find(kButtons, page, &MainPageButton::page)->choice;
}

// A deer has no equipment to go back to.
SScreenId GetPreviousScreen()
{
    if (!HunterPlaysAsDeer())
        return SScreenId::Equipment;
    // From here on the hunter plays as a deer. A host goes back to MultiHost, a guest to the join
    // list that MultiMain names, and the others to MultiMain.
    if (Hub().GetGameType() == SGameType::OnlineHost)
        return SScreenId::MultiHost;
    if (Hub().GetGameType() != SGameType::OnlineGuest)
        return SScreenId::MultiMain;
    const auto* online = Hub().GetScreenManager().GetScreen<SJoinChoiceRole>(SScreenId::MultiMain);
    return online ? online->GetJoinListScreen() : SScreenId::MultiMain;
}

} // namespace

SMenuLocation1::SMenuLocation1() : SAreaViewScreen(kViewMargin, kModelDistance)
{
    // The name under which OpenLocationPage plays the voice.
    AddGenderedVoices(*this, "locactivate", GetLocationVoices(true), GetLocationVoices(false));
}

bool SMenuLocation1::LoadScreen()
{
    // Each group that a page later selects must be added here: the main page's, the location's and
    // one for each choice in the table.
    AddToolTipGroup(GetToolTipGroup());
    AddToolTipGroup(kLocationToolTipGroup);
    for (const MainPageButton& button : kButtons)
        if (button.choice)
            AddToolTipGroup(button.choice->toolTipGroup);
    return SAreaViewScreen::LoadScreen();
}

void SMenuLocation1::OnEnter()
{
    SAreaViewScreen::OnEnter();
    NoteVisit();
    // This value tells OnSlideDone to open a page here rather than switch screens. It is set again
    // at each entry, since the last visit left the screen it went to in it.
    m_eNextScreen = SScreenId::HuntSettings;
    DressControls();
    m_ePage = m_bCameFromMainMenu ? Page::Location : Page::Main;
    OpenPage();
    // Forgetting the shown area makes the next call load the model even if the index is the same
    // as on the last visit.
    m_iShownArea = kNoArea;
    ShowAreaModel(MainMenu().GetCurrentMapIndex());
}

void SMenuLocation1::DressControls()
{
    SScreen* content = GetContentWindow();
    if (!content)
        return;
    LoadListMenuFonts(*content);
    const auto dress = [&](int id, std::string_view caption) {
        if (SWindow* button = FindControl(id)) {
            CopyCaptionFonts(*content, *button);
            button->SetCaption(caption);
            // Only the horizontal offset is cleared; the vertical one stays as it was.
            button->SetCaptionOffset({0, button->GetCaptionOffset().y});
        }
    };
    for (const MainPageButton& button : kButtons)
        dress(button.id, button.caption);
    // The check box gets an empty caption, as its text is in the separate label control.
    dress(kDangerousAnimals, {});

    if (SWindow* description = FindControl(kDescription))
        description->SetFont(LoadGlobalFonts(*description));
    if (SWindow* label = FindControl(kDangerousAnimalsLabel))
        label->SetFont(LoadListMenuFonts(*label));
}

// The pages --------------------------------------------------------------------------------------

void SMenuLocation1::ShowControlGroup(ControlGroup group, bool show)
{
    if (group == ControlGroup::Buttons) {
        for (const MainPageButton& button : kButtons)
            OfferControls(*this, {button.id}, show);
    } else if (group == ControlGroup::ListMenu) {
        OfferControls(*this,
                      {kListMenuTopSeparator, kListMenuBottomSeparator, kListMenuAboveRows, kListMenuBelowRows,
                       kListMenuList, kListMenuScrollTrack, kListMenuScrollUp, kListMenuScrollDown},
                      show);
        // Walks the ids from the title to OK in equal steps, so these controls must keep evenly
        // spaced ids in that range.
        for (int id = kListMenuTitle; id <= kListMenuOk; id += kListMenuIdStep)
            OfferControls(*this, {id}, show);
    }
}

void SMenuLocation1::OpenPage()
{
    // An entry can come in mid-slide. Its end must not bring back the buttons of another page.
    RestoreButtons();
    // Both groups are switched before the page is filled. OpenMainPage relies on this: it hides
    // single buttons again that the game type rules out.
    ShowControlGroup(ControlGroup::Buttons, m_ePage == Page::Main);
    ShowControlGroup(ControlGroup::ListMenu, m_ePage != Page::Main);
    if (m_ePage == Page::Main)
        OpenMainPage();
    else if (m_ePage == Page::Location)
        OpenLocationPage();
    else
        OpenChoicePage();
    // After the list menu's layout, which shows them.
    OfferControls(*this, kDangerousAnimalsControls, m_ePage == Page::Location);
    SlideIn(m_ePage == Page::Main ? SSlideMode::Group : SSlideMode::ListMenu);
}

void SMenuLocation1::OpenMainPage()
{
    // The rules add up. An online guest who is no deer keeps Choose Vehicle, Back and Hunt, while
    // one who plays as a deer keeps just the last two. In a season the vehicle stays on offer even
    // to a deer.
    const SGameType type = Hub().GetGameType();
    // The season or the host decides these.
    if (type == SGameType::Season || type == SGameType::OnlineGuest)
        OfferControls(*this, {kChooseLocation, kChooseSeason, kChooseWeather}, false);
    if (type == SGameType::OnlineGuest)
        OfferControls(*this, {kTimeOfDay}, false);
    if (type != SGameType::Season && HunterPlaysAsDeer())
        OfferControls(*this, {kChooseVehicle}, false);

    SButtonSlide& slide = GetSlide();
    slide.ClearGroup();
    for (const MainPageButton& entry : kButtons) {
        if (SWindow* button = FindControl(entry.id)) {
            // Each button goes back to its place in the table before it joins the group, because
            // slides move it. Its size is kept.
            button->SetRect(SRect::At(entry.corner, button->GetRect().GetSize()));
            slide.AddGroupWindow(button);
        }
    }
    // Starts the group at x 25, with its y at the screen's height, which is the bottom edge.
    slide.MoveGroupTo(kButtons[0].corner.x, kScreenSize.height);
    SelectToolTipGroup(GetToolTipGroup());
}

void SMenuLocation1::OpenLocationPage()
{
    const int area = MainMenu().GetCurrentMapIndex();
    OpenAreaListMenu(*this, area);
    if (area >= kFirstLateArea)
        ScrollTo(std::min(kLateAreaScroll, MainMenu().GetMapCount() - kListMenuRowCount));
    // The box is loaded from the configuration each time the page opens, so a tick that was
    // cancelled does not linger.
    if (auto* check = FindControl<SButton>(kDangerousAnimals))
        check->SetCheck(Hub().GetConfig().server.srv_dangerousanimals != 0);
    HideToolTips();
    SelectToolTipGroup(kLocationToolTipGroup);
    // The exchange returns the old value and sets the flag in one step, so later openings stay
    // silent.
    if (!std::exchange(m_bAskedWhere, true))
        PlayVoice("locactivate", true);
}

void SMenuLocation1::OpenChoicePage()
{
    // Only the season, weather, time and vehicle pages come here, and each has a choice in the
    // table, so the pointer is not null.
    const SMenuChoice& choice = *FindChoice(m_ePage);
    // The weather is asked anew each time.
    OpenListMenu(*this, choice.title, choice.entries, m_ePage == Page::Weather ? 0 : choice.getEntry());
    SelectToolTipGroup(choice.toolTipGroup);
}

void SMenuLocation1::ScrollTo(int first)
{
    ScrollListMenuTo(*this, first);
}

// Clicks -----------------------------------------------------------------------------------------

int SMenuLocation1::OnNotify(int id, int code)
{
    if (code == kNotifyClick && m_ePage == Page::Main)
        OnMainPageClick(id);
    else if (code == kNotifyClick)
        OnListPageClick(id);
    return 0;
}

void SMenuLocation1::OnMainPageClick(int id)
{
    const auto button = std::ranges::find(kButtons, id, &MainPageButton::id);
    if (button == std::end(kButtons))
        return;
    // The page is set before the slide starts, and clicks during the slide already count as that
    // page's. For Back and Hunt it stays Main.
    m_ePage = button->page;
    LeaveFor(id == kHunt   ? SScreenId::Hunt
             : id == kBack ? GetPreviousScreen()
                           : SScreenId::HuntSettings,
             SSlideMode::Group);
}

void SMenuLocation1::OnListPageClick(int id)
{
    // Clicks that the list menu takes itself end here with a preview of the selected entry. OK and
    // the third button close the page, and other ids are ignored.
    if (ClickListMenu(*this, id))
        PreviewEntry(GetSelectedEntry(*this));
    else if (id == kListMenuOk || id == kListMenuButton3)
        CloseListPage(id == kListMenuOk);
}

void SMenuLocation1::PreviewEntry(int entry)
{
    if (m_ePage == Page::Season) {
        SetAreaSeason(IsWinterSeason(entry));
    } else if (m_ePage == Page::Location) {
        // A preview changes the model only. The current map stays as it is until AcceptLocation.
        ShowAreaModel(entry);
        if (!std::exchange(m_bPraisedArea, true))
            PlayVoice("good", true);
    }
}

void SMenuLocation1::CloseListPage(bool accepted)
{
    // The old page is needed below to know what to store, while Main is already in place for
    // OnSlideDone to open.
    const Page page = std::exchange(m_ePage, Page::Main);
    // A negative entry means that no row is selected; OK then stores nothing but still closes the
    // page.
    if (const int entry = GetSelectedEntry(*this); accepted && entry >= 0) {
        if (page == Page::Location)
            AcceptLocation(entry);
        else
            FindChoice(page)->setEntry(entry);
    }
    // What was only previewed gives way to what holds now.
    ShowAreaModel(MainMenu().GetCurrentMapIndex());
    SetAreaSeason(MainMenu().IsWinterDate());

    // Must come after AcceptLocation, which still reads the flag. Clearing it makes this detour
    // happen once; otherwise m_eNextScreen stays at HuntSettings and the main page opens next.
    if (std::exchange(m_bCameFromMainMenu, false))
        m_eNextScreen = accepted ? SScreenId::SeasonCalendar : SScreenId::MainMenu;
    SlideOut(SSlideMode::ListMenu);
}

void SMenuLocation1::AcceptLocation(int area)
{
    MainMenu().SetCurrentMap(area);
    if (const auto* check = FindControl<SButton>(kDangerousAnimals))
        Hub().GetConfig().server.srv_dangerousanimals = check->GetCheck();
    // Only a season that was waiting for its area gets one here. On an ordinary visit the current
    // map alone changes.
    if (m_bCameFromMainMenu)
        SetSeasonArea(area);
}

void SMenuLocation1::OnSlideDone()
{
    // The end of a slide in needs no action; only after a slide out is there somewhere to go.
    if (!HasSlidOut())
        return;
    if (m_eNextScreen == SScreenId::Hunt) {
        StartHunt();
    } else if (m_eNextScreen == SScreenId::HuntSettings) {
        ResumeTurning();
        OpenPage();
    } else {
        SwitchToScreen(m_eNextScreen);
    }
}

void SMenuLocation1::StartHunt()
{
    const SGameType type = Hub().GetGameType();
    // Set before either switch below, so it holds whether the hunt or the gun calibration comes
    // next.
    MainMenu().SetReturnMode(type == SGameType::Season ? SMainMenuScreen::ReturnMode::VirtualSeason
                                                       : SMainMenuScreen::ReturnMode::Normal);
    // Calibration goes before the hunt when it is needed. The one exception is an online host who
    // plays as a deer.
    if (Hub().NeedGunCalibration() && !(type == SGameType::OnlineHost && HunterPlaysAsDeer()))
        return SwitchToScreen(SScreenId::GunCalibrate);
    if (type == SGameType::Season)
        if (auto* calendar = Hub().GetScreenManager().GetScreen<SSeasonHuntRole>(SScreenId::SeasonCalendar))
            calendar->SetHuntStarted();
    SwitchToScreen(SScreenId::Hunt);
}

// The model --------------------------------------------------------------------------------------

void SMenuLocation1::ShowAreaModel(int index)
{
    // Stores the new index and compares the old one, so picking the same row again does not reload
    // the model.
    if (std::exchange(m_iShownArea, index) != index)
        LoadArea(index);
}

void SMenuLocation1::ResetZoom()
{
    if (m_bResetBlocked)
        return;
    SAreaViewScreen::ResetZoom();
    ResumeTurning();
}

void SMenuLocation1::ResumeTurning()
{
    // Turning is switched on only when there is a model to turn.
    if (GetAreaModel())
        m_ViewSettings.autoRotateHook = true;
}

void SMenuLocation1::OnLButtonUp(uint32_t flags, SPoint point)
{
    ResumeTurning();
    SAreaViewScreen::OnLButtonUp(flags, point);
}

void SMenuLocation1::OnLButtonDblClk(uint32_t flags, SPoint point)
{
    // The flag holds only during the base class's handler. If that calls ResetZoom for a double
    // click outside the view, the call does nothing.
    m_bResetBlocked = !m_ViewSettings.viewRect.Contains(point);
    SAreaViewScreen::OnLButtonDblClk(flags, point);
    m_bResetBlocked = false;
}

void SMenuLocation1::OnMouseWheel(uint32_t, int delta, SPoint)
{
    // Only the list of locations scrolls with the wheel; the other pages ignore it.
    if (m_ePage == Page::Location)
        ScrollListMenu(*this, delta);
}
