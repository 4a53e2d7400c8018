/*
 * Runs the main menu: it brings back the last hunter, shows his figure and summary, and decides
 * where each button leads. The chosen body in m_Bodies ties the steps together: ResumeLastHunter
 * sets it to what the hunter wears, the figure is dressed from it, and "Next" asks it whether he
 * is a deer. Other screens can leave two things here for later: a return mode, which an entry with
 * a hunter uses up, and a pending program, which "Exit" starts.
 */
#include "screens/menus/main_menu_screen.h"

#include "actors/session/game_items.h"
#include "app/frame/main_frame.h"
#include "app/graphics/graphics.h"
#include "app/hub/game_objects.h"
#include "app/screens/screen_manager.h"
#include "core/settings/config_data.h"
#include "display/fonts/font.h"
#include "hunter/records/hunter_list.h"
#include "input/input_object.h"
#include "platform/window/window.h"
#include "screens/menus/hunt_settings_screen.h"
#include "ui/host.h"
#include "ui/screen_bases/menu_buttons.h"
#include "ui/screen_bases/screen_fonts.h"

#include <typeinfo>

namespace {

constexpr std::string_view kEntryVoices[] = {
    "VoiceMale:vo-m-startup01", "VoiceMale:vo-m-startup14", "VoiceMale:vo-m-startup11",
    "VoiceMale:vo-m-startup09", "VoiceMale:vo-m-startup04",
};

constexpr std::pair<int, SScreenId> kButtonTargets[] = {
    {SMainMenuScreen::kChooseHunter, SScreenId::CreatePlayer}, {SMainMenuScreen::kSkillLevel, SScreenId::Skill},
    {SMainMenuScreen::kTypeOfHunt, SScreenId::HuntType},       {SMainMenuScreen::kTrophyRoom, SScreenId::TrophyRoom},
    {SMainMenuScreen::kSettings, SScreenId::Presets},          {SMainMenuScreen::kAbout, SScreenId::Credits},
};

// The content is the equipment menu's too.
constexpr std::initializer_list<int> kEquipmentControls = {10, 11, 100, 5200, 5201};
constexpr std::initializer_list<int> kSummaryControls = {SMainMenuScreen::kSummaryPanel,
                                                         SMainMenuScreen::kSummaryHeading, SMainMenuScreen::kSummary};

// Only the main menu lets the window be closed.
void AllowClosing(bool allow)
{
    const CMainFrame* frame = Hub().GetMainFrame();
    // In full screen the window's close button is left as it is.
    if (frame && frame->GetWindow() && !Hub().GetGraphics().IsFullScreen())
        frame->GetWindow()->EnableClose(allow);
}

// For the heads-up display, which names the key of each inventory slot.
void NoteSlotKeys(SHunterInfo& hunter)
{
    const SInputObjSettings& bindings = Hub().GetInput().GetSettings();
    int slot = 0;
    // Slots are numbered by the order of the matching commands, not by a number in their names.
    // The loop ends after kSlotKeyCount matches; with fewer, the remaining entries keep their old
    // text.
    for (int index = 0; index < bindings.GetCommandCount() && slot < SHunterInfo::kSlotKeyCount; ++index) {
        const SInputObjCommand& binding = *bindings.GetCommand(index);
        if (std::string_view(binding.name).find("slotkey") == std::string_view::npos)
            continue;
        // A key goes before a mouse button, which is named only when the command has no key.
        const SString name = binding.key != kNoInput
                                 ? SInputObjSettings::GetKeyDisplayName(binding.key)
                                 : SInputObjSettings::GetMouseButtonDisplayName(binding.mouseButton);
        hunter.m_astrSlotKeys[slot++] = name.c_str();
    }
}

} // namespace

SMainMenuScreen& MainMenu()
{
    // The cast to a reference throws std::bad_cast if the screen under this id is of another
    // class.
    return dynamic_cast<SMainMenuScreen&>(*Hub().GetScreenManager().GetScreen(SScreenId::MainMenu));
}

SMainMenuScreen::SMainMenuScreen() = default;

bool SMainMenuScreen::DescribeDrawing(SDrawnState& state) const
{
    // A class that draws otherwise gives an answer of its own, or none.
    if (typeid(*this) != typeid(SMainMenuScreen))
        return false;
    // Reached only by an object of exactly this class; for a derived one the test above has
    // already answered false.
    return DescribeAppScreen(state);
}

SMainMenuScreen::~SMainMenuScreen()
{
    // The host was given the plain pointer, so the font is withdrawn before the member's own
    // destructor frees it.
    if (m_pMasterFont)
        UiHost().UnregisterWindow(m_pMasterFont.get());
}

bool SMainMenuScreen::LoadScreen()
{
    const bool loaded = SHunterViewScreen::LoadScreen();
    // The content holds the controls of two menus. Both sets start hidden, and OnEnter shows the
    // summary's.
    ShowControls(*this, kSummaryControls, false);
    ShowControls(*this, kEquipmentControls, false);
    LoadHunterDisplayDefs();
    CopyMasterFont();
    return loaded;
}

void SMainMenuScreen::LoadHunterDisplayDefs()
{
    m_Bodies.Load(Hub().GetGameItems().m_sHunterPath);
}

void SMainMenuScreen::CopyMasterFont()
{
    const SResourceRef<SFont> master = AcquireScreenFont("Master");
    if (!master)
        return;
    // The spacing is changed on a copy, so the "Master" font that other screens acquire keeps its
    // own.
    m_pMasterFont = std::make_unique<SFont>();
    master->Clone(m_pMasterFont.get());
    UiHost().RegisterWindow(m_pMasterFont.get());
    m_pMasterFont->SetSpacing(1);
}

SAppScreen::VoiceList SMainMenuScreen::GetVoiceList() const
{
    return kEntryVoices;
}

// Entering and leaving ---------------------------------------------------------------------------

void SMainMenuScreen::OnEnter()
{
    // Read before NoteVisit below marks the visit; the steps for a first visit depend on it.
    const bool firstVisit = !WasVisited();
    SHunterViewScreen::OnEnter();
    ShowControls(*this, kEquipmentControls, false);
    ShowControls(*this, {kViewControl}, false);
    ShowControls(*this, kSummaryControls, true);
    if (SWindow* heading = FindControl(kSummaryHeading))
        heading->SetStyle(kTextCtrlCenter);

    // The hunter comes first, because the summary reads the current hunter and the figure reads
    // the body chosen for him.
    SHunterInfo* hunter = ResumeLastHunter();
    if (firstVisit) {
        // Brings back the type that Exit stored. It has to be set before ShowSummary, which prints
        // it.
        Hub().SetGameType(static_cast<SGameType>(Hub().GetConfig().system.sys_lastgametype));
        BuildMapList();
    }
    ShowSummary(kSummary);
    PickHuntDate();
    SetCurrentMap(GetCurrentMapIndex());

    // The base's OnEnter has dropped the old figure, so each entry has to dress a new one.
    RefreshHunterModel();
    if (firstVisit)
        PreloadHunterModels();
    if (hunter) {
        SyncSightsAfterHunt(*hunter);
        NoteSlotKeys(*hunter);
    }

    AllowClosing(true);
    if (SScreen* content = GetContentWindow())
        SetMenuButtonTexts(*content, {"Choose Hunter", "Skill Level", "Type of Hunt", "Trophy Room", "Settings",
                                      "About", "", "Exit", "Next"});
    NoteVisit();
    SlideIn(SSlideMode::MenuButtons);
}

void SMainMenuScreen::OnLeave()
{
    SHunterViewScreen::OnLeave();
    ShowControls(*this, kSummaryControls, false);
    AllowClosing(false);
}

SHunterInfo* SMainMenuScreen::ResumeLastHunter()
{
    const SHunterInfoList& hunters = *Hub().LoadHunterFile();
    // A failed search leaves no current hunter, so the last one in the list takes over: of 3
    // hunters, the one at index 2.
    if (!SelectHunterByName(Hub().GetConfig().system.sys_lasthunter))
        Hub().SetCurrentHunter(hunters.GetAt(hunters.GetCount() - 1));

    SHunterInfo* hunter = Hub().GetCurrentHunter();
    // Without a choice from what he wears, the voice's sex and the deer flag keep their former
    // values.
    if (hunter && m_Bodies.ChooseAsWornBy(*hunter)) {
        s_bMaleHunter = IsMaleBody(*m_Bodies.GetBody());
        hunter->m_bPlaysAsDeer = HasDeerShape(*m_Bodies.GetBody());
    }
    return hunter;
}

SHunterInfo* SMainMenuScreen::SelectHunterByName(std::string_view name)
{
    const SHunterInfoList& hunters = *Hub().LoadHunterFile();
    // Of several hunters with the same name the first is found. The list keeps ownership of the
    // record, and the hub gets a plain pointer to it.
    const auto found = std::ranges::find(hunters, name, &SHunterInfo::m_strName);
    Hub().SetCurrentHunter(found == hunters.end() ? nullptr : found->get());
    return Hub().GetCurrentHunter();
}

void SMainMenuScreen::SyncSightsAfterHunt(SHunterInfo& hunter)
{
    // The exchange uses the mode up, so the sights are copied once for each hunt and not at every
    // entry. The set used in the hunt is named first, the one to be brought in line second.
    switch (std::exchange(m_eReturnMode, ReturnMode::None)) {
    case ReturnMode::Normal: hunter.SyncWeaponSights(SHunterInfo::kNormalSet, SHunterInfo::kSeasonSet); break;
    case ReturnMode::VirtualSeason: hunter.SyncWeaponSights(SHunterInfo::kSeasonSet, SHunterInfo::kNormalSet); break;
    case ReturnMode::None: break;
    }
}

// The figure -------------------------------------------------------------------------------------

void SMainMenuScreen::RefreshHunterModel()
{
    // Without a chosen body or a camera the figure stays as it is.
    if (m_Bodies.GetBody() && GetCamera())
        DressFigure(*m_Bodies.GetBody(), m_Bodies.GetSkin());
}

void SMainMenuScreen::PreloadHunterModels()
{
    // The loop below moves the chosen body and skin themselves, so the worn choice is kept here
    // and put back at the end. Two bodies with 3 and 2 skins make 5 dressings, and a sixth for the
    // worn one.
    const SHunterBodies::Choice worn = m_Bodies.GetChoice();
    for (int body = 0; body < m_Bodies.GetBodyCount(); ++body) {
        // The body must be chosen before its skins can be counted, since CountSkins takes no body
        // of its own.
        m_Bodies.Choose({body, 0});
        for (int skin = 0, count = m_Bodies.CountSkins(); skin < count; ++skin) {
            m_Bodies.Choose({body, skin});
            RefreshHunterModel();
        }
    }
    m_Bodies.Choose(worn);
    RefreshHunterModel();
}

// The buttons ------------------------------------------------------------------------------------

int SMainMenuScreen::OnNotify(int id, int code)
{
    if (code != kNotifyClick)
        return 0;
    if (id == kExit)
        Exit();
    else if (id == kNext)
        LeaveFor(PrepareNextScreen(), SSlideMode::MenuButtons);
    // The ids of "Exit" and "Next" are not in the table, so a click leads to one target at most.
    for (const auto& [button, screen] : kButtonTargets)
        if (id == button)
            LeaveFor(screen, SSlideMode::MenuButtons);
    return 0;
}

SScreenId SMainMenuScreen::PrepareNextScreen()
{
    const SGameType type = Hub().GetGameType();
    // The species decides here, while ResumeLastHunter sets the same flag by the body's shape.
    const bool asDeer = m_Bodies.GetBody() && IsDeerSpecies(*m_Bodies.GetBody());
    SHunterInfo* hunter = Hub().GetCurrentHunter();
    if (hunter)
        hunter->m_bPlaysAsDeer = asDeer;
    // A deer leaves before an inventory set is selected, so the hunter keeps the set he had.
    if (asDeer)
        return SScreenId::MultiMain;

    if (hunter)
        hunter->SelectInventorySet(type == SGameType::Season ? SHunterInfo::kSeasonSet : SHunterInfo::kNormalSet);
    // Daily and online hunts go to the equipment and a tournament to CoOp. Only a season gets past
    // this: a running one goes on at its calendar, and a new one begins with the hunt settings.
    if (type != SGameType::Season)
        return type == SGameType::Tournament ? SScreenId::CoOp : SScreenId::Equipment;
    if (hunter && hunter->m_bSeasonRunning)
        return SScreenId::SeasonCalendar;
    Hub().GetScreenManager().GetScreen<SMenuLocation1>(SScreenId::HuntSettings)->SetCameFromMainMenu();
    return SScreenId::HuntSettings;
}

void SMainMenuScreen::SetPendingUpdate(std::string path, platform::Trust trust)
{
    m_oPendingUpdate = {std::move(path), std::move(trust)};
}

void SMainMenuScreen::Exit()
{
    // The first entry after the next start reads this value back.
    Hub().GetConfig().system.sys_lastgametype = static_cast<int32_t>(Hub().GetGameType());
    Hub().SaveHunterFile();
    Hub().GetScreenManager().WaitForLock();
    // The program is taken out of the member before it starts, so a second call cannot start it
    // again. The hunters are saved by then, and this window is asked to close only afterwards.
    if (const std::optional<PendingUpdate> update = std::exchange(m_oPendingUpdate, std::nullopt))
        platform::StartSignedProgram(update->path, update->trust);
    if (CMainFrame* frame = Hub().GetMainFrame())
        frame->PostClose();
}
