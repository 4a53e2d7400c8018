// SGameRoomScreen, where a player can chat before an online hunt.
#pragma once

#include "app/dialogs/chat_dialog.h"
#include "screens/common/menu_screen.h"

class SGameRoomScreen : public SAppScreen {
public:
    // OnEnter reads only the rectangle of kChatArea; without that control the chat gets an empty
    // one.
    enum Control : int { kStart = 9300, kChatArea = 9301, kGameList = 9310, kInventory = 9320 };

    SGameRoomScreen();

    std::string_view GetTitle() const override { return "Game Room"; }
    std::string_view GetScreenGroup() const override { return "MultiPlayerScreen"; }
    std::string_view GetScreenName() const override { return "GameRoom"; }
    std::string_view GetMusic() const override { return kMenuMusic; }

    void OnEnter() override;
    void OnLeave() override;
    int OnNotify(int id, int code) override;

    SChatDialog& GetChatDialog() { return m_ChatDialog; }

private:
    // Lives as long as the screen and gets its colours once, in the constructor. Its parent and
    // rectangle are set anew at each entry.
    SChatDialog m_ChatDialog;
};
