#include "screens/info/game_room_screen.h"

#include "app/graphics/graphics.h"
#include "app/hub/game_objects.h"
#include "hunter/records/hunter_info.h"
#include "ui/windows/font_selection.h"
#include "ui/windows/notifications.h"

namespace {

// The global font is light.
constexpr platform::ColorRef kChatFill = platform::Rgb(13, 20, 13);
constexpr platform::ColorRef kChatFrame = platform::Rgb(51, 71, 42);

} // namespace

SGameRoomScreen::SGameRoomScreen()
{
    m_ChatDialog.SetFillColour(kChatFill);
    m_ChatDialog.SetFrameColour(kChatFrame);
    // Without a whole number of rows, the newest line would be out of view.
    m_ChatDialog.SetAutoGrow(true);
}

void SGameRoomScreen::OnEnter()
{
    SGraphics& graphics = Hub().GetGraphics();
    const SFontSelection font(graphics.GetFrameDC(), graphics.GetGlobalFont());
    m_ChatDialog.SetParent(this);
    m_ChatDialog.Prepare(&graphics.GetFrameDC());
    const SWindow* area = FindControl(kChatArea);
    m_ChatDialog.SetRect(area ? area->GetRect() : SRect{});
    if (const SHunterInfo* hunter = Hub().GetCurrentHunter())
        m_ChatDialog.SetPlayerName(hunter->m_strName);
}

// The chat line would go on taking the next screen's keys.
void SGameRoomScreen::OnLeave()
{
    if (m_ChatDialog.HasFocus())
        WindowFramework().focus = nullptr;
    SAppScreen::OnLeave();
}

int SGameRoomScreen::OnNotify(int id, int code)
{
    switch (code == kNotifyClick ? id : 0) {
    case kStart: SwitchToScreen(Hub().NeedGunCalibration() ? SScreenId::GunCalibrate : SScreenId::Hunt); break;
    case kGameList: SwitchToScreen(SScreenId::InternetGames); break;
    case kInventory: SwitchToScreen(SScreenId::Inventory); break;
    default: break;
    }
    return 0;
}
