/*
 * Shows the progress of an update in two controls of the screen that owns it, and leaves the
 * transfer itself to SUpdateEngine. The screen passes its timer events to OnTimer, which either
 * moves the engine a step on or ends the update when downloading is not possible. The engine
 * reports back through the overridden methods. The screen is held by reference and must outlive
 * this object.
 */
#include "screens/online/internet_update.h"

#include "app/graphics/graphics.h"
#include "app/hub/game_objects.h"
#include "core/settings/config_data.h"
#include "platform/network/download.h"
#include "platform/system/clock.h"
#include "screens/menus/main_menu_screen.h"
#include "ui/controls/slider.h"

namespace {

int ToKilobytes(int64_t bytes)
{
    // Rounds down, but never below 1: 500 bytes and 2047 bytes both show as 1.
    return static_cast<int>(std::max<int64_t>(bytes / 1024, 1));
}

} // namespace

SInternetUpdate::SInternetUpdate(SAppScreen& screen, int statusId, int progressId)
    : m_rScreen(screen), m_iStatusId(statusId), m_iProgressId(progressId)
{
}

void SInternetUpdate::OnTimer(int timerId)
{
    // Only this update's own timer, while an update runs and downloads are unavailable, gets past
    // here to the error. Everything else goes to the engine.
    if (timerId != kTimerId || !IsUpdating() || platform::Download::IsAvailable())
        return StepUpdate(timerId);
    CloseTransfer();
    SetStatusText("ERROR: Check your network connection");
    ShowError("Quillfen Update: Unable to Initialize Internet session.\nMake sure your network connection is working.");
}

void SInternetUpdate::SetStatusText(std::string_view text)
{
    SetControlText(m_rScreen, m_iStatusId, text);
}

void SInternetUpdate::SetUpdateTitle(std::string_view text)
{
    m_rScreen.SetText(text);
}

void SInternetUpdate::ShowProgress(int64_t received, std::optional<int64_t> length)
{
    const int receivedKb = ToKilobytes(received);
    // Comparing the optional with 0 is false both for no length and for a length of 0, so neither
    // is divided by. Multiplying first keeps the fraction: 512000 of 2048000 bytes gives 25, where
    // dividing first would give 0.
    SetProgressText(length ? FormatText("Recieved: %dKb of %dKb", receivedKb, ToKilobytes(*length))
                           : FormatText("Recieved: %dKb of ???", receivedKb),
                    length > 0 ? static_cast<int>(received * 100 / *length) : 0);
}

void SInternetUpdate::SetProgressText(std::string_view text, int percent)
{
    SetStatusText(text);
    if (auto* slider = m_rScreen.FindControl<SSlider>(m_iProgressId))
        slider->SetPos(percent);
}

void SInternetUpdate::OnPatchReady(const std::string& path)
{
    constexpr std::string_view kAdvice = "You need to exit of the game that patch to auto install. ";
    const platform::LocalTime today = platform::ToLocalTime(platform::CalendarTime());
    Hub().GetConfig().system.sys_lastupdate = FormatText("%i//%i//%i", today.month, today.day, today.year);
    SetStatusText(kAdvice);
    // Done before the message box opens, so the patch is already pending while the player reads.
    MainMenu().SetPendingUpdate(path, m_UpdateSettings.trust);
    Hub().GetGraphics().MessageBox(kAdvice, SMessageKind::Ok, &m_rScreen);
}
