// SMultiMainScreen, the entry to online play: the player chooses how to reach the others, and then hosts a
// game or joins one. With the Internet choice he joins by typing the host's address.
#pragma once

#include "screens/common/screen_roles_for_screens.h"

#include "app/screens/screen_roles_for_app.h"
#include "screens/online/online_screen.h"

class SMultiMainScreen : public SOnlineScreen, public SJoinAddressRole, public SJoinChoiceRole {
public:
    enum Control : int {
        kHost = 3000,
        kJoin = 3001,
        kGameSpy = 4000,
        kLan = 4001,
        kInternet = 4002,
        kDescription = 5000,
    };
    // Of the dialog that asks for the host.
    enum AddressControl : int { kAddressEdit = 110, kPasswordEdit = 120 };

    SMultiMainScreen();

    void OnEnter() override;
    void OnLeave() override;
    std::string_view GetTitle() const override { return "Multiplayer Main"; }
    std::string_view GetScreenName() const override { return "Main"; }
    std::string_view GetToolTipGroup() const override { return "MultiMain"; }
    std::string_view GetAmbientSound() const override { return {}; }

    // kGameSpy, kLan or kInternet.
    int GetJoinMode() const { return m_iConnectionChoice; }
    bool IsLanSelected() const { return m_iConnectionChoice == kLan; }
    SScreenId GetJoinListScreen() const override;
    std::string GetJoinAddress() const override { return m_strLastAddress; }

private:
    void OnClick(int id) override;
    void Choose(int choice);
    void Host();
    void Join();
    bool FindGameByAddress();
    bool CheckInternetConnection();
    bool AskHostAddress();
    bool ApplyFoundSessionSettings();
    static void GetFoundSessionMapText(std::string& mapText);

    int m_iConnectionChoice = kLan;
    std::string m_strLastAddress;
};
