// SImportTrophyRoomScreen lists the files of the trophy folder and shows the one that is chosen. The trophy
// is read, shown and dropped: it never becomes the hunter's.
#pragma once

#include "screens/trophies/trophy_view_screen.h"

class SImportTrophyRoomScreen : public STrophyViewScreen {
public:
    static constexpr std::string_view kScreenGroup = "ImportTrophyRoom";

    SImportTrophyRoomScreen();

    int Draw(SDC* target) override;
    int OnNotify(int id, int code) override;
    // Lists the folder anew, and shows no trophy.
    void OnEnter() override;
    std::string_view GetScreenGroup() const override { return kScreenGroup; }

    static int CountTrophyFiles();
    // When the chosen file is missing or invalid, what is on show stays.
    void ShowTrophyFile();
    void BuildTrophyFileMenu(bool shift);
    void ShowTrophyFileRows(int first);

private:
    SListCtrl* FillTrophyFileList(SWindow& content) const;
    void OnMenuClick(int id);

    std::string m_strChosenFile; // it lasts from one visit to the next
};
