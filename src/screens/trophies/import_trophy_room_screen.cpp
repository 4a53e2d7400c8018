/*
 * Browses a folder of trophy files. Entering the screen lists the files, a click on a row keeps
 * that file's name, and ShowTrophyFile imports the named file and passes its trophy to the base
 * class for display. Between calls the name is all that stays, so toggling the pose reads the file
 * again. OnNotify treats a click on any id it does not handle itself as a click in the menu.
 */
#include "screens/trophies/import_trophy_room_screen.h"

#include "hunter/trophies/trophy_folder.h"
#include "platform/system/message_box.h"
#include "screens/menus/list_menu_screen.h"
#include "ui/controls/list_ctrl.h"

SImportTrophyRoomScreen::SImportTrophyRoomScreen() : STrophyViewScreen(STrophyRoomKind::Imported) {}

void SImportTrophyRoomScreen::OnEnter()
{
    STrophyViewScreen::OnEnter();
    BuildTrophyFileMenu(true);
    ShowControls(*this, {kPositionLine, kStatistics, kNextTrophy, kPreviousTrophy}, false);
    // The line of "Delete" stays in the menu, blank.
    for (const int id : {kDelete, kNextTrophy, kPreviousTrophy})
        if (SWindow* button = FindControl(id))
            button->Enable(false);
    SlideIn(SSlideMode::ListMenu);
}

int SImportTrophyRoomScreen::CountTrophyFiles()
{
    return static_cast<int>(STrophyFolder().ListFiles().size());
}

void SImportTrophyRoomScreen::BuildTrophyFileMenu(bool shift)
{
    if (SWindow* content = GetContentWindow()) {
        LayoutMenu(shift, FillTrophyFileList(*content), "", "");
        ShowTrophyFileRows(0);
    }
}

SListCtrl* SImportTrophyRoomScreen::FillTrophyFileList(SWindow& content) const
{
    // The choice is held by name, not by row, because the folder can change between two visits.
    // With files a, b and c and "b" chosen, row 1 is selected; a name that is not in the folder
    // gives -1, no row.
    const std::vector<std::string> files = STrophyFolder().ListFiles();
    const auto chosen = std::ranges::find(files, m_strChosenFile);
    return FillListMenu(content, files, chosen == files.end() ? -1 : static_cast<int>(chosen - files.begin()));
}

void SImportTrophyRoomScreen::ShowTrophyFileRows(int first)
{
    ScrollListMenuTo(*this, first);
}

void SImportTrophyRoomScreen::ShowTrophyFile()
{
    const SImportedTrophy file = STrophyFolder().Import(m_strChosenFile);
    if (file.trophy)
        Display(*file.trophy);
    else if (file.invalid)
        platform::ShowMessageBox("Invalid Trophy File!\n");
}

int SImportTrophyRoomScreen::Draw(SDC* target)
{
    const int result = STrophyViewScreen::Draw(target);
    DrawInfoBoxes(target);
    return result;
}

int SImportTrophyRoomScreen::OnNotify(int id, int code)
{
    if (code != kNotifyClick)
        return 0;
    if (id == kPoseToggle) {
        TogglePose();
        ShowTrophyFile();
    } else if (id == kDone) {
        LeaveFor(SScreenId::TrophyRoom, SSlideMode::ListMenu);
    } else {
        OnMenuClick(id);
    }
    return 0;
}

void SImportTrophyRoomScreen::OnMenuClick(int id)
{
    const auto* list = FindControl<SListCtrl>(kListMenuList);
    if (!list || !ClickListMenu(*this, id))
        return;
    // Read only after ClickListMenu has accepted the click. A refused click returns above and
    // leaves the chosen file as it was.
    m_strChosenFile = list->GetItemText(list->GetCurSel(), 0);
    ShowTrophyFile();
}
