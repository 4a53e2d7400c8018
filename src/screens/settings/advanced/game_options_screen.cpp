/*
 * Switches between window and full screen, checks the Internet connection, and copies the hunter
 * file to and from a backup. Clicks arrive through OnClick, which hands each button to one method.
 * Backup and restore share ReadForCopy, which loads the whole source and refuses to copy a file
 * onto itself, and both turn a FileError into a message box. A restore also checks the contents
 * before it overwrites anything, and then has the hub load the hunters again.
 */
#include "screens/settings/advanced/game_options_screen.h"

#include "app/graphics/graphics.h"
#include "app/hub/game_objects.h"
#include "core/settings/config_data.h"
#include "core/text/text.h"
#include "hunter/records/hunter_file.h"
#include "input/input_object.h"
#include "platform/files/file.h"
#include "platform/files/folder.h"
#include "platform/files/path.h"
#include "platform/network/interfaces.h"
#include "platform/window/desktop.h"
#include "screens/common/control_values.h"

namespace {

using platform::FileError;

// Offered in both boxes, so a backup made without editing the name is found by a restore without
// editing it.
constexpr const char* kUsualBackupName = "hunter.bak";

// Throws FileError.
std::vector<uint8_t> ReadForCopy(std::string_view source, std::string_view destination)
{
    // Read before the paths are compared, so a source that cannot be read is reported with its own
    // cause.
    std::vector<uint8_t> bytes = platform::ReadFile(source);
    // Both names are expanded to full host paths first, so two spellings of one place, such as a
    // bare name and its full path, count as the same file.
    if (platform::ToHostPath(platform::FullPath(source)) == platform::ToHostPath(platform::FullPath(destination)))
        throw FileError(FileError::Cause::AccessDenied, destination);
    return bytes;
}

// CheckConnection deals with None before calling this, so the default text serves the connections
// that have no case of their own.
std::string_view GetConnectionQuestion(platform::Connection connection)
{
    switch (connection) {
    case platform::Connection::Lan:
        return "You are connected to the internet via a LAN. If this is correct, press 'Yes' otherwise, press 'No'";
    case platform::Connection::Modem:
        return "You are connected to the internet via a modem. If this is correct, press 'Yes' otherwise, press 'No'";
    case platform::Connection::Proxy:
        return "You are connected to the internet via a proxy service. If this is correct, press 'Yes' otherwise, "
               "press 'No'";
    default:
        return "You must be connected to the internet. \t\t\tIf you are connected now, click 'YES'. \t\t\tIf you are "
               "not connected or are unsure, click 'NO'";
    }
}

} // namespace

void SGameOptionsScreen::OnEnter()
{
    const CConfigData& config = GetConfigData();
    CheckControl(config.system.sys_fullscreen ? kFullScreen : kWindowed, true);
    SetControlText(*this, kLastUpdateText, "Never");
    SetControlText(*this, kStatusText, {});
    // Only the desktop's own driver can draw into a window.
    EnableControl(*this, kWindowed, config.graphics.m_iDefaultDriver);
}

void SGameOptionsScreen::OnClick(int id)
{
    switch (id) {
    case kApplyDisplayMode: ApplyDisplayMode(); break;
    case kCheckConnection: CheckConnection(); break;
    case kBackUp: BackupHunterFile(); break;
    case kRestore: RestoreHunterFile(); break;
    default: break;
    }
}

void SGameOptionsScreen::ApplyDisplayMode()
{
    // A reference into the configuration: assigning to it below is what changes the stored mode.
    int32_t& setting = GetConfigData().system.sys_fullscreen;
    const bool fullScreen = IsControlChecked(*this, kFullScreen);
    // Must compare before the setting is overwritten. A change of mode copies inp_lightgun into
    // inp_calibratelightgun; choosing the present mode again leaves that value alone.
    if (SInputValues& input = Hub().GetInput().GetSettings(); fullScreen != (setting != 0))
        input.inp_calibratelightgun = input.inp_lightgun;
    // A desktop no taller than the game's screen has no room to spare for a window, so full screen
    // is stored there even when Windowed is checked.
    setting = fullScreen || platform::DesktopSize().height <= kScreenSize.height;
    // Reads sys_fullscreen back from the configuration, so the new mode has to be stored by now.
    RestartDisplay();
    SwitchToScreen(SScreenId::Network);
}

void SGameOptionsScreen::CheckConnection()
{
    const platform::Connection connection = platform::FindConnection();
    if (connection == platform::Connection::None)
        ShowMessage("You must be connected to the internet to update your game!");
    else
        Hub().GetGraphics().MessageBox(GetConnectionQuestion(connection), SMessageKind::YesNo, this);
}

void SGameOptionsScreen::BackupHunterFile()
{
    // Holds the proposed name going in and the player's choice coming out. Cancelling the box ends
    // the backup without a message.
    std::string name = kUsualBackupName;
    if (!Hub().GetGraphics().InputBox("Backing up to this file:", name, this))
        return;
    std::string failure;
    try {
        // ReadForCopy finishes before SaveFile starts, so when the source cannot be read an
        // earlier backup of that name is not touched.
        platform::SaveFile(name, ReadForCopy(kHunterFileName, name), platform::Privacy::OwnerOnly);
        return;
    } catch (const FileError& error) {
        failure = FormatText("Error %d backing up trophy room!", static_cast<int>(error.GetCause()));
    }
    // Reached after a failure alone, since success has returned above. A missing hunter file gets
    // a plain explanation in place of the error number.
    ShowMessage(platform::Exists(kHunterFileName) ? failure : "No hunter file has been created yet!");
}

void SGameOptionsScreen::RestoreHunterFile()
{
    std::string name = kUsualBackupName;
    if (!Hub().GetGraphics().InputBox("Restoring from this file:", name, this))
        return;
    std::string failure;
    try {
        // The bytes that are checked are the same ones that are saved, with no second read
        // between.
        const std::vector<uint8_t> bytes = ReadForCopy(name, kHunterFileName);
        // A slip of the name must not cost the player his hunters.
        if (!IsHunterFile(bytes, GetScrambleKey(Hub().GetInstallation())))
            throw FileError(FileError::Cause::InvalidFile, name);
        platform::SaveFile(kHunterFileName, bytes, platform::Privacy::OwnerOnly);
    } catch (const FileError& error) {
        failure = FormatText("Error %d restoring trophy room!", static_cast<int>(error.GetCause()));
    }
    // An empty text stands for success, as each caught error fills it. The hunters are loaded
    // again just in that case.
    if (failure.empty())
        Hub().LoadHunterFile(true);
    else
        ShowMessage(platform::Exists(name) ? failure : FormatText("%s not found.", name.c_str()));
}
