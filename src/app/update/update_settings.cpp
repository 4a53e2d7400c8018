#include "app/update/update_settings.h"

#include "app/hub/game_objects.h"
#include "platform/files/installation.h"

namespace {

constexpr int kVersionBufferSize = 1024;

// The working folder is no longer the one that install.ini lies in.
std::string FromStartupFolder(const std::string& path)
{
    const bool absolute = path.starts_with('\\') || path.starts_with('/') || path.find(':') == 1;
    return path.empty() || absolute ? path : Hub().GetStartupFolder().ToString() + '\\' + path;
}

} // namespace

SUpdateSettings GetUpdateSettings()
{
    const platform::Installation& installation = Hub().GetInstallation();
    char version[kVersionBufferSize] = {};
    Hub().GetVersionString(version, kVersionBufferSize);
    return {
        .sources = {installation.Text("UpdateHost") + "/update",
                    installation.Text("UpdateFtpHost") + "/quillfen_upgrade",
                    installation.Text("UpdateMirrorHost") + "/quillfen_upgrade"},
        .productName = "Tolvaren 5",
        .shortName = "TQ5",
        .programVersion = version,
        .installType = installation.Number("CDInstall"),
        .webAddress = installation.Text("UpdateWebAddress", "the Quillfen web site"),
        .folder = Hub().GetBasePath().ToString(),
        .trust = {FromStartupFolder(installation.Text("UpdateTrustAnchor")), installation.Text("UpdatePublisher")},
    };
}
