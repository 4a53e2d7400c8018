/*
 * Runs the choosing, making, editing and deleting of hunters on top of the shared list menu.
 * OnEnter sets up the whole screen from the hub's current hunter, and saving and deleting call it
 * again to refresh. Clicks pass from OnNotify to OnClick, which sets m_bEditingExisting before
 * edit mode begins; SaveHunter later goes by that flag when it either changes m_pShownHunter or
 * adds a new entry. m_Bodies holds the body and skin on display, taken from a hunter or stepped
 * through by the player.
 */
#include "screens/hunter/create_player_screen.h"

#include "actors/session/game_items.h"
#include "app/graphics/graphics.h"
#include "app/hub/game_objects.h"
#include "app/screens/screen_manager.h"
#include "core/settings/config_data.h"
#include "hunter/records/hunter_list.h"
#include "screens/menus/hunter_figure.h"
#include "screens/menus/list_menu_screen.h"
#include "screens/menus/main_menu_screen.h"
#include "ui/controls/edit_box.h"
#include "ui/controls/list_ctrl.h"
#include "ui/screen_bases/screen_fonts.h"
#include "ui/windows/dialog.h"
#include "world/renderer/parser.h"

namespace {

// The shared list menu's subtitle and first two buttons serve as this screen's commands, so
// OnClick must catch these ids before the rest go to OnRowClick.
constexpr int kNewHunter = kListMenuSubtitle;
constexpr int kEdit = kListMenuButton1;
constexpr int kDelete = kListMenuButton2;

constexpr int kMaxNameLength = 15;
constexpr int kMaxNotesLength = 108;

constexpr std::string_view kCreateMale[] = {"VoiceMale:vo-m-createHunter03", "VoiceMale:vo-m-createHunter06"};
constexpr std::string_view kCreateFemale[] = {"VoiceFemale:vo-fm-createHunter02", "VoiceFemale:vo-fm-createHunter01"};
constexpr std::string_view kDeleteMale[] = {"VoiceMale:vo-m-delete-hunter03", "VoiceMale:vo-m-delete-hunter07",
                                            "VoiceMale:vo-m-delete-hunter04", "VoiceMale:vo-m-delete-hunter11"};
constexpr std::string_view kDeleteFemale[] = {"VoiceFemale:vo-fm-delete-hunter04", "VoiceFemale:vo-fm-delete-hunter03",
                                              "VoiceFemale:vo-fm-delete-hunter02", "VoiceFemale:vo-fm-delete-hunter01"};

SHunterInfoList& Hunters()
{
    return *Hub().LoadHunterFile();
}

void RememberAsLastHunter(const SHunterInfo* hunter)
{
    // Without a hunter the setting keeps the name it had.
    if (hunter)
        Hub().GetConfig().system.sys_lasthunter = hunter->m_strName.c_str();
}

// A deer starts afresh, with its body's racks.
void TakeSpecies(SHunterInfo& hunter, const SObjectDef* body)
{
    // Being a deer implies that body is not null, which is why the two rack lines may dereference
    // it. This runs on every save, so an edited deer's score goes back to 0 as well.
    hunter.m_bPlaysAsDeer = body && IsDeerSpecies(*body);
    hunter.m_strLeftRack = hunter.m_bPlaysAsDeer ? body->GetValue("DefaultRackLeft").c_str() : "";
    hunter.m_strRightRack = hunter.m_bPlaysAsDeer ? body->GetValue("DefaultRackRight").c_str() : "";
    hunter.m_iDeerScore = 0;
}

} // namespace

SCreatePlayerScreen::SCreatePlayerScreen()
{
    AddGenderedVoices(*this, "create", kCreateMale, kCreateFemale);
    AddGenderedVoices(*this, "delete", kDeleteMale, kDeleteFemale);
}

std::string_view SCreatePlayerScreen::GetScreenGroup() const
{
    return kEditPlayerGroup;
}

bool SCreatePlayerScreen::LoadScreen()
{
    // The bodies have to be loaded before PrepareBodyModels can choose among them. Both steps run
    // even if the base class reports a failure, which is handed on to the caller.
    const bool loaded = SHunterViewScreen::LoadScreen();
    LoadBodies();
    PrepareBodyModels();
    return loaded;
}

void SCreatePlayerScreen::PrepareBodyModels()
{
    SParser* renderer = Hub().GetRenderer();
    if (!renderer)
        return;
    // The entry's own choice, made here and then undone.
    const SHunterBodies::Choice chosen = m_Bodies.GetChoice();
    // Makes the same choice as OnEnter does, so that the models read ahead are those shown first.
    // A change to one belongs in the other too.
    if (const SHunterInfo* hunter = Hub().GetCurrentHunter())
        m_Bodies.ChooseAsWornBy(*hunter);
    else
        m_Bodies.Choose({});
    if (const SObjectDef* body = m_Bodies.GetBody()) {
        for (const std::string& path : GetAssembledModelPaths(*body))
            renderer->PrepareModel(path);
    }
    m_Bodies.Choose(chosen);
}

// The main menu is made first, and has read the same files.
void SCreatePlayerScreen::LoadBodies()
{
    // The cast gives null both for a screen that is not found and for one of another type, and
    // Load is then told that there are no bodies to take over.
    const auto* menu = dynamic_cast<const SMainMenuScreen*>(Hub().GetScreenManager().FindScreen(SScreenId::MainMenu));
    m_Bodies.Load(Hub().GetGameItems().m_sHunterPath, menu ? &menu->GetBodies() : nullptr);
}

void SCreatePlayerScreen::ApplyBodyToHunter(SHunterInfo& hunter)
{
    if (!m_Bodies.GetBody())
        return;
    s_bMaleHunter = IsMaleBody(*m_Bodies.GetBody());
    const SHunterBodies::Choice shown = m_Bodies.GetChoice();
    // Dress works from the current choice, so the first skin is chosen just for that call. With
    // body 3 and skin 2 on display, the choice goes from {3, 2} to {3, 0} and back to {3, 2}.
    m_Bodies.Choose({shown.body, 0});
    m_Bodies.Dress(hunter);
    m_Bodies.Choose(shown);
}

bool SCreatePlayerScreen::SaveHunterFile()
{
    return Hub().SaveHunterFile();
}

// Entering and leaving ---------------------------------------------------------------------------

// It also runs after every change to the list.
void SCreatePlayerScreen::OnEnter()
{
    SHunterViewScreen::OnEnter();
    m_pHunterFigure = CreateFigure(1);
    m_pDeerFigure = CreateFigure(2);

    // Settled before the rest, as the list marks this hunter's row. m_bEditingExisting has to be
    // false by the time EnterEditMode runs, which would otherwise read the name of a hunter who
    // may be null.
    m_pShownHunter = Hub().GetCurrentHunter();
    m_bMustCreate = !m_pShownHunter;
    m_bEditingExisting = false;
    if (m_pShownHunter)
        m_Bodies.ChooseAsWornBy(*m_pShownHunter);
    else
        m_Bodies.Choose({});

    DressControls();
    ShowHunterList();
    if (m_bMustCreate) {
        EnterEditMode();
    } else {
        LeaveEditMode();
        ShowNameAndNotes();
    }
    // Comes after the mode is set, because m_bEditMode decides whether ShowBody passes on the
    // shown hunter.
    ShowBody();
    SlideIn(SSlideMode::ListMenu);
}

void SCreatePlayerScreen::OnLeave()
{
    m_pHunterFigure = m_pDeerFigure = nullptr;
    m_pShownHunter = nullptr;
    m_bMustCreate = false;
    SHunterViewScreen::OnLeave();
    // UpdateFromSelection also stores the name of a hunter whose row was only looked at. This puts
    // back the name of the one who is really current.
    RememberAsLastHunter(Hub().GetCurrentHunter());
}

void SCreatePlayerScreen::DressControls()
{
    SScreen* content = GetContentWindow();
    if (!content)
        return;
    ShowControls(*this, {kViewControl}, false);
    LoadListMenuFonts(*content);
    for (const auto& [id, caption] : {std::pair{kCancelButton, "Cancel"}, {kDoneButton, "Done"}}) {
        if (SWindow* button = FindControl(id)) {
            CopyCaptionFonts(*content, *button);
            button->SetCaption(caption);
            button->SetCaptionFormat(kCaptionCenter);
        }
    }

    SFont* font = LoadGlobalFonts(*content);
    for (const int id : {kBodyDescription, kNameBox, kNotesBox, kNameLabel, kNotesLabel})
        if (SWindow* control = FindControl(id))
            control->SetFont(font);
    for (const auto& [id, limit] : {std::pair{kNameBox, kMaxNameLength}, {kNotesBox, kMaxNotesLength}}) {
        if (auto* box = FindControl<SEditBox>(id)) {
            box->SetLimitText(limit);
            box->SetTag(static_cast<int32_t>(platform::kWhite));
        }
    }
}

// Clicks -----------------------------------------------------------------------------------------

int SCreatePlayerScreen::OnNotify(int id, int code)
{
    if (code == kNotifyEditChanged && id == kNameBox)
        TrimNameLeadingBlanks();
    else if (code == kNotifyClick)
        OnClick(id);
    return 0;
}

void SCreatePlayerScreen::OnClick(int id)
{
    switch (id) {
    case kNewHunter:
        PlayVoice("create", true);
        m_bEditingExisting = false;
        EnterEditMode();
        return ShowBody();
    // With no hunter shown, Edit acts as for a new one, so that EnterEditMode does not dereference
    // a null hunter.
    case kEdit: m_bEditingExisting = m_pShownHunter != nullptr; return EnterEditMode();
    case kDelete: return DeleteHunter();
    case kDoneButton:
    case kListMenuOk: return OnAccept();
    case kCancelButton:
    case kListMenuButton3: return OnCancel();
    case kPreviousSkin: m_Bodies.ChoosePreviousSkin(); return ShowBody();
    case kNextSkin: m_Bodies.ChooseNextSkin(); return ShowBody();
    default: return OnRowClick(id);
    }
}

void SCreatePlayerScreen::OnRowClick(int id)
{
    // A row click must not change the shown hunter during editing, since SaveHunter would then
    // write the typed text into another one. The rows are only shown again from the same top
    // index.
    if (m_bEditMode && GetListMenuRow(id) >= 0) {
        // The press has moved the rows' check.
        if (const auto* list = FindControl<SListCtrl>(kListMenuList))
            ShowHunterRows(list->GetTopIndex());
    } else if (ClickListMenu(*this, id)) {
        // Goes first, as it chooses the body that ShowBody then puts on display.
        UpdateFromSelection();
        ShowBody();
    }
}

void SCreatePlayerScreen::OnAccept()
{
    if (m_bEditMode) {
        // After a refusal all stays as it was typed and chosen.
        if (SaveHunter())
            OnEnter();
        return;
    }
    // In list mode a row click has only shown the hunter; accepting is what makes him the current
    // one.
    if (SHunterInfo* hunter = GetSelectedHunter())
        Hub().SetCurrentHunter(hunter);
    UpdateFromSelection();
    LeaveFor(SScreenId::MainMenu, SSlideMode::ListMenu);
}

void SCreatePlayerScreen::OnCancel()
{
    if (m_bMustCreate)
        return;
    // Cancelling in edit mode leaves the screen altogether instead of going back to the list. What
    // was typed is dropped, as only SaveHunter writes it into a hunter.
    LeaveEditMode();
    LeaveFor(SScreenId::MainMenu, SSlideMode::ListMenu);
}

void SCreatePlayerScreen::OnMouseWheel(uint32_t, int delta, SPoint)
{
    ScrollListMenu(*this, delta);
}

// The list ---------------------------------------------------------------------------------------

void SCreatePlayerScreen::ShowHunterList()
{
    SScreen* content = GetContentWindow();
    if (!content)
        return;
    // One name for each hunter, in the order of the hunter list, because GetSelectedHunter uses
    // the entry's number as an index into that list. Sorting or filtering here would select the
    // wrong hunter.
    std::vector<std::string> names;
    for (const auto& hunter : Hunters())
        names.push_back(hunter->m_strName);
    SListCtrl* list = FillListMenu(*content, names, Hunters().IndexOf(m_pShownHunter));
    LayoutListMenu(*content, true, "Choose Hunter", "New Hunter", list, "Edit", "Delete", "Cancel");
    ShowListMenuPanels(*content, static_cast<int>(SScreenId::CreatePlayer));
    ShowHunterRows(0);
}

void SCreatePlayerScreen::ShowHunterRows(int first)
{
    ScrollListMenuTo(*this, first);
}

// By position, since two names may differ only in case.
SHunterInfo* SCreatePlayerScreen::GetSelectedHunter() const
{
    return Hunters().GetAt(GetSelectedEntry(*this));
}

void SCreatePlayerScreen::UpdateFromSelection()
{
    // With no row selected the current hunter is shown instead, so the result is null only when
    // there is neither.
    m_pShownHunter = GetSelectedHunter() ? GetSelectedHunter() : Hub().GetCurrentHunter();
    if (!m_pShownHunter)
        return;
    ShowNameAndNotes();
    m_Bodies.ChooseAsWornBy(*m_pShownHunter);
    RememberAsLastHunter(m_pShownHunter);
    // At a first start the main menu has yet to look for the areas.
    if (MainMenu().GetMapCount() > 0)
        MainMenu().SetCurrentMap(MainMenu().GetCurrentMapIndex());
}

void SCreatePlayerScreen::ShowNameAndNotes()
{
    SetControlText(*this, kNameBox, GetHunterTitle(*m_pShownHunter));
    SetControlText(*this, kNotesBox, m_pShownHunter->m_Bio.m_strNotes);
}

void SCreatePlayerScreen::DeleteHunter()
{
    SHunterInfoList& hunters = Hunters();
    const SHunterInfo* hunter = GetSelectedHunter();
    if (!Hub().GetCurrentHunter() || !hunter)
        return;
    SGraphics& graphics = Hub().GetGraphics();
    // The last hunter cannot be deleted, which also ensures that a successor can be found below.
    if (hunters.GetCount() == 1) {
        graphics.MessageBox("You need at least one hunter", SMessageKind::Ok, this);
        return;
    }
    if (graphics.MessageBox("Are you sure you wish to delete this hunter?", SMessageKind::YesNo, this) != kDialogOk)
        return;

    // The next hunter takes over, and after the last comes the first: of 3 hunters, deleting the
    // one at index 2 gives (2 + 1) % 3 = 0. With two or more in the list this is never the one
    // being deleted.
    if (hunter == Hub().GetCurrentHunter())
        Hub().SetCurrentHunter(hunters.GetAt((hunters.IndexOf(hunter) + 1) % hunters.GetCount()));
    // The shown hunter may be the one to go even when he is not the current one, so the pointer is
    // moved off him before he is destroyed. The local hunter must not be used after the removal
    // either.
    m_pShownHunter = Hub().GetCurrentHunter();
    hunters.RemoveAndDelete(hunter);
    hunters.SetDirty();
    SaveHunterFile();
    // Fills the list again before UpdateFromSelection reads the selection, as the old row numbers
    // no longer fit the shortened hunter list.
    OnEnter();
    UpdateFromSelection();
    PlayVoice("delete", true);
}

// Edit mode --------------------------------------------------------------------------------------

void SCreatePlayerScreen::EnterEditMode()
{
    // Set before UpdateEditControls, which reads it to show the controls and unlock the boxes.
    m_bEditMode = true;
    UpdateEditControls();
    // The caller has to settle m_bEditingExisting beforehand; when it is true, m_pShownHunter must
    // not be null.
    SetControlText(*this, kNameBox, m_bEditingExisting ? m_pShownHunter->m_strName : "Name Here");
    SetControlText(*this, kNotesBox, m_bEditingExisting ? m_pShownHunter->m_Bio.m_strNotes : "");
    if (auto* box = FindControl<SEditBox>(kNameBox)) {
        box->SetFocus();
        // Position 16 lies beyond the end of any name within the limit of 15.
        box->SetCursorPos(kMaxNameLength + 1);
    }
}

void SCreatePlayerScreen::LeaveEditMode()
{
    m_bEditMode = false;
    UpdateEditControls();
}

void SCreatePlayerScreen::UpdateEditControls()
{
    ShowControls(*this,
                 {kNameWell, kNotesWell, kPreviousSkin, kNextSkin, kNameLabel, kNotesLabel, kCancelButton, kDoneButton,
                  kBodyDescription},
                 m_bEditMode);
    // In list mode the two boxes stay in view as read-only, for there they show the selected
    // hunter's name and notes.
    for (const int id : {kNameBox, kNotesBox})
        if (auto* box = FindControl<SEditBox>(id))
            box->SetReadOnly(!m_bEditMode);
}

std::string SCreatePlayerScreen::GetTypedText(int id) const
{
    const SWindow* box = FindControl(id);
    return box ? box->GetText() : "";
}

void SCreatePlayerScreen::TrimNameLeadingBlanks()
{
    auto* box = FindControl<SEditBox>(kNameBox);
    if (!box || !box->HasFocus() || !box->GetText().starts_with(' '))
        return;
    std::string name = box->GetText();
    // Two blanks before "Ann" leave "Ann". For a name of blanks alone the search gives npos, and
    // the erase then empties it. Either way the text no longer starts with a blank, so a further
    // change notice would end at the test above.
    name.erase(0, name.find_first_not_of(' '));
    box->SetText(name);
    box->SetCursorPos(0);
}

bool SCreatePlayerScreen::IsNameTaken()
{
    const std::string name = GetTypedText(kNameBox);
    // A hunter under edit may keep his own name, so he is left out by address. For a new hunter
    // nobody is left out.
    const SHunterInfo* edited = m_bEditingExisting ? m_pShownHunter : nullptr;
    const bool taken = std::ranges::any_of(
        Hunters(), [&](const auto& hunter) { return hunter.get() != edited && hunter->m_strName == name; });
    if (taken)
        Hub().GetGraphics().MessageBox("There is already a hunter with this name.", SMessageKind::Ok, this);
    return taken;
}

bool SCreatePlayerScreen::SaveHunter()
{
    // Both tests come before AddTail, so that a refusal leaves no half-made entry in the list. An
    // empty name is refused without a message, and the taken one is reported by IsNameTaken.
    if (GetTypedText(kNameBox).empty() || IsNameTaken())
        return false;

    // The list takes ownership of a new hunter, and the reference is used to fill him in where he
    // stands.
    SHunterInfo& hunter = m_bEditingExisting ? *m_pShownHunter : *Hunters().AddTail(std::make_unique<SHunterInfo>());
    hunter.m_strName = GetTypedText(kNameBox);
    hunter.m_Bio.m_strNotes = GetTypedText(kNotesBox);
    TakeSpecies(hunter, m_Bodies.GetBody());
    m_Bodies.Dress(hunter);
    s_bMaleHunter = m_Bodies.GetBody() && IsMaleBody(*m_Bodies.GetBody());

    RememberAsLastHunter(&hunter);
    // SaveHunterFile writes only when something has changed, so the mark has to be set before it
    // is called.
    Hunters().SetDirty();
    Hub().SetCurrentHunter(&hunter);
    SaveHunterFile();
    return true;
}
