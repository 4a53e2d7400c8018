/*
 * Shows and edits the input settings, and lists the commands with their inputs for one device at a
 * time. Switches and sliders are read on Apply, but a captured binding goes straight into the live
 * bindings, so ShowSettings takes a copy that DropChanges can put back. The scroll bar holds the
 * position of the list, and RefreshList fills the list from it and from the open page. A capture
 * runs inside the handling of a mouse press, while Draw makes the prompt blink.
 */
#include "screens/settings/tabs/controls_screen.h"

#include "app/hub/game_objects.h"
#include "app/screens/screen_manager.h"
#include "core/math/maths.h"
#include "core/settings/config_data.h"
#include "hunter/records/hunter_info.h"
#include "input/input_object.h"
#include "platform/system/clock.h"
#include "platform/window/window.h"
#include "screens/common/control_values.h"
#include "ui/controls/list_ctrl.h"
#include "ui/screen_bases/screen_fonts.h"

namespace {

using enum SControlsScreen::Control;

constexpr uint32_t kPromptShownTime = 750;
constexpr uint32_t kPromptHiddenTime = 300;

enum Column { kCommandColumn, kBindingColumn, kColumnCount };

SInputObjSettings& Bindings()
{
    return Hub().GetInput().GetSettings();
}

// All but Invert Y, which is stored the other way round.
std::array<std::pair<int, int32_t*>, 5> GetSwitches()
{
    // The pairs point into the live settings, so ShowSettings reads and ApplySettings writes
    // through the same table.
    CSystemData& system = Hub().GetConfig().system;
    return {{{kInvertX, &Bindings().inp_invertx},
             {kFreeLook, &Bindings().inp_aiming},
             {kWalkWobble, &system.sys_walkwobble},
             {kFootsteps, &system.sys_footsteps},
             {kUseJoystick, &Bindings().inp_joystick}}};
}

} // namespace

void SControlsScreen::CreateControls()
{
    SetCheckCaption(*this, kInvertX, "Invert X");
    SetCheckCaption(*this, kInvertY, "Invert Y");
    SetCheckCaption(*this, kFreeLook, "Freelook");
    SetCheckCaption(*this, kWalkWobble, "Wlk.Wobble");
    SetCheckCaption(*this, kFootsteps, "Footsteps");
    SetCheckCaption(*this, kUseJoystick, "Use Joystick");
    SetCheckCaption(*this, kKeyboardPage, "Keyboard");
    SetCheckCaption(*this, kMousePage, "Mouse");
    SetCheckCaption(*this, kJoystickPage, "Joystick");
    // Matches the page that m_eBindingPage starts with.
    ShowCheck(*this, kKeyboardPage, true);

    for (const int id : {kBindingList, kMouseLabel, kJoystickLabel, kSlopeLabel})
        if (SWindow* control = FindControl(id))
            control->SetFont(LoadGlobalFonts(*control));
    if (auto* list = FindControl<SListCtrl>(kBindingList))
        list->SetHeaderFont(list->GetAuxiliaryFont(kAuxiliaryFontCount - 1));
    if (auto* bar = FindControl<SScrollBar>(kBindingScrollBar))
        bar->SetChangeCallback([this](int) { RefreshList(); });
}

// The settings ---------------------------------------------------------------------------------------

void SControlsScreen::ShowSettings()
{
    const SInputValues& input = Bindings();
    for (const auto& [id, setting] : GetSwitches())
        ShowCheck(*this, id, *setting);
    ShowCheck(*this, kInvertY, !input.inp_inverty);
    ShowScrollPos(*this, kMouseSensitivity, input.inp_msensitivity);
    ShowScrollPos(*this, kJoystickSensitivity, input.inp_jsensitivity);
    ShowScrollPos(*this, kSlope, FloatToInt(input.inp_slope));
    // Follows the stored setting, so a fresh tick in Use Joystick has no effect here until it is
    // applied and the settings are shown again.
    EnableControl(*this, kJoystickPage, input.inp_joystick);
    ShowControls(*this, {kPrompt}, false);

    // Taken at each showing, so Cancel returns to the bindings as they were last shown here.
    BackUpBindings();
    RefreshList();
}

void SControlsScreen::ApplySettings()
{
    SInputObjSettings& input = Bindings();
    for (const auto& [id, setting] : GetSwitches())
        ReadCheck(*this, id, *setting);
    if (const auto* box = FindControl<SButton>(kInvertY))
        input.inp_inverty = !box->IsChecked();
    ReadScrollPos(*this, kMouseSensitivity, input.inp_msensitivity);
    ReadScrollPos(*this, kJoystickSensitivity, input.inp_jsensitivity);
    ReadScrollPos(*this, kSlope, input.inp_slope);
    // Comes last, as it hands over the settings that the lines above have just filled in.
    Hub().GetInput().Create(input);
}

void SControlsScreen::DropChanges()
{
    // The slot keys are derived from the bindings, so they are stored again once these are
    // restored.
    if (m_bChanged || Hub().GetScreenManager().GetCurrentScreen() == this) {
        RestoreBindings();
        StoreSlotKeys();
    }
}

void SControlsScreen::OnLeave()
{
    // A captured binding is live without Apply, so the input object and the slot keys are brought
    // up to date on leaving as well.
    Hub().GetInput().Create(Bindings());
    StoreSlotKeys();
    STabbedScreen::OnLeave();
}

bool SControlsScreen::IsChange(int id, int) const
{
    // Relies on the order of the ids: those from 7002 to 7015 count, and the slope, 7023, lies
    // outside that run.
    return (id >= kInvertX && id <= kJoystickSensitivity) || id == kSlope;
}

void SControlsScreen::OnClick(int id, int)
{
    // The page buttons follow the order of SBindingPage: 7009 - 7008 is 1, the mouse page.
    if (id >= kKeyboardPage && id <= kJoystickPage)
        SetPage(static_cast<SBindingPage>(id - kKeyboardPage));
    else if (id == kScrollUp || id == kScrollDown)
        ScrollBy(id == kScrollUp ? -1 : 1);
}

// The list -------------------------------------------------------------------------------------------

void SControlsScreen::RefreshList()
{
    const int count = Bindings().GetCommandCount();
    int top = 0;
    if (auto* bar = FindControl<SScrollBar>(kBindingScrollBar)) {
        // With 20 commands and 6 rows in view the top runs from 0 to 14; with 4 commands it stays
        // at 0. The range is set first, because the position is then cut to the new maximum.
        bar->SetRange(0, std::max(count - kRowsInView, 0));
        top = std::min(bar->GetPos(), bar->GetMax());
        bar->SetPos(top);
    }
    auto* list = FindControl<SListCtrl>(kBindingList);
    if (!list)
        return;
    list->SetColumnCount(kColumnCount);
    list->SetItemCount(count);
    list->SetTopIndex(top);
    for (int row = 0; row < count; ++row) {
        SInputObjCommand& command = *Bindings().GetCommand(row);
        // The placeholder is written into the command itself, not just into the list.
        if (command.displayText.IsEmpty())
            command.displayText = "????";
        list->SetItemText(row, kCommandColumn, command.displayText);
        list->SetItemText(row, kBindingColumn, GetBindingName(command, m_eBindingPage));
    }
}

void SControlsScreen::SetPage(SBindingPage page)
{
    m_eBindingPage = page;
    RefreshList();
}

void SControlsScreen::ScrollBy(int rows)
{
    // Goes through the bar, since RefreshList takes the top row from there and limits it to the
    // last full view.
    int top = 0;
    ReadScrollPos(*this, kBindingScrollBar, top);
    ShowScrollPos(*this, kBindingScrollBar, top + rows);
    RefreshList();
}

// Capturing ------------------------------------------------------------------------------------------

// A press on the list climbs to here after it has selected its row.
void SControlsScreen::OnLButtonDown(uint32_t flags, SPoint point)
{
    const auto* list = dynamic_cast<const SListCtrl*>(HitTest(point));
    STabbedScreen::OnLButtonDown(flags, point);
    // A selection without a command starts nothing, which also gives BindInput the valid index it
    // needs.
    if (list && list->GetId() == kBindingList && Bindings().GetCommand(list->GetCurSel()))
        CaptureBinding(list->GetCurSel());
}

void SControlsScreen::CaptureBinding(int command)
{
    // The click's release, which would do this, is among the messages that are dropped.
    if (platform::Window* window = GetOwner())
        window->CaptureMouse(false);

    // Starts the blinking before WaitForInput, which does not return until there is an input or
    // the wait is given up.
    ShowPrompt(true);
    if (const std::optional<int> code = WaitForInput(Hub().GetInput(), m_eBindingPage)) {
        BindInput(Bindings(), command, m_eBindingPage, *code);
        m_bChanged = true;
        // Assigned in both cases, so a capture on another page clears a flag that still waits for
        // its release.
        m_bDropNextRelease = m_eBindingPage == SBindingPage::Mouse;
        RefreshList();
    }
    ShowControls(*this, {kPrompt}, false);
    m_oPromptChangeTime.reset();
}

// The release of a captured mouse button would be a click on whatever is under the pointer.
int SControlsScreen::HandleMessage(const platform::Message& message)
{
    using enum platform::MessageId;
    const bool release = message.id == LButtonUp || message.id == RButtonUp || message.id == MButtonUp;
    // Only a release uses up the flag; other messages in between leave it set.
    if (release && std::exchange(m_bDropNextRelease, false))
        return 0;
    return STabbedScreen::HandleMessage(message);
}

void SControlsScreen::ShowPrompt(bool show)
{
    ShowControls(*this, {kPrompt}, show);
    m_oPromptChangeTime = platform::Ticks();
}

int SControlsScreen::Draw(SDC* target)
{
    const int result = STabbedScreen::Draw(target);
    // The time is set only during a capture. The prompt shows for 750 ticks and hides for 300, and
    // ShowPrompt restarts the count at each change.
    if (const SWindow* prompt = m_oPromptChangeTime ? FindControl(kPrompt) : nullptr) {
        if (platform::Ticks() - *m_oPromptChangeTime >= (prompt->IsVisible() ? kPromptShownTime : kPromptHiddenTime))
            ShowPrompt(!prompt->IsVisible());
    }
    return result;
}

// The bindings as a whole ----------------------------------------------------------------------------

void SControlsScreen::BackUpBindings()
{
    m_aBindingBackup.clear();
    // GetCommand gives null past the last command, which ends the loop.
    for (int index = 0; const SInputObjCommand* command = Bindings().GetCommand(index); ++index)
        m_aBindingBackup.push_back({command->mouseButton, command->key, command->joyButton});
}

void SControlsScreen::RestoreBindings()
{
    // Entries are matched by index alone, so no command may be added, removed or moved after the
    // backup.
    for (int index = 0; const SInputbackups& backup : m_aBindingBackup) {
        if (SInputObjCommand* command = Bindings().GetCommand(index++)) {
            command->mouseButton = backup.mouseButton;
            command->key = backup.key;
            command->joyButton = backup.joyButton;
        }
    }
}

// The hunt shows these names on the equipment slots.
void SControlsScreen::StoreSlotKeys() const
{
    SHunterInfo* hunter = Hub().GetCurrentHunter();
    if (!hunter)
        return;
    // The first command with "slotkey" in its name fills the first slot, the second the next;
    // further ones are ignored when the slots run out.
    auto slot = hunter->m_astrSlotKeys.begin();
    for (int index = 0; const SInputObjCommand* command = Bindings().GetCommand(index); ++index)
        if (slot != hunter->m_astrSlotKeys.end() && command->name.View().find("slotkey") != std::string_view::npos)
            *slot++ = GetBindingName(*command, m_eBindingPage).c_str();
}
