// tolvaren5-sample FOLDER: makes a game folder, or brings one up to date. The player's hunters,
// trophies, screenshots and settings are never touched.
#include "core/files/file_system.h"
#include "platform/files/folder.h"
#include "platform/files/path.h"
#include "program/registration.h"
#include "sample/data/game_folder.h"
#include "sample/data/interface/cursors.h"
#include "sample/data/interface/fonts.h"
#include "sample/data/landscape/landscape.h"
#include "sample/data/models/models.h"
#include "sample/data/rules/rules.h"
#include "sample/data/screens/screens.h"
#include "sample/data/sounds/sounds.h"
#include "sample/data/splash.h"

#include <cstdio>

namespace sample {
namespace {

constexpr const char* kInstallValues = R"([Settings]
; BasePath is this folder unless it is given here.
HunterPath=\Hunters\
CDInstall=0
; Where updates come from, and who must have signed them. See docs/updates.md.
UpdateHost=
UpdateFtpHost=
UpdateMirrorHost=
UpdatePublisher=
UpdateTrustAnchor=
)";

void Generate()
{
    GameFolder folder;
    AddLandscape(folder);
    AddSplash(folder);
    AddDeer(folder);
    AddHunters(folder);
    AddItems(folder);
    AddSounds(folder);
    AddFonts(folder);
    AddCursors(folder);
    AddScreens(folder);
    AddRules(folder);
    if (!platform::Exists("install.ini"))
        folder.AddTextFile("install.ini", kInstallValues);
    folder.Finish();
}

} // namespace
} // namespace sample

int main(int argc, char** argv)
try {
    if (argc != 2)
        throw std::invalid_argument("give one argument, the game folder");
    const std::string folder = platform::FromHostPath(argv[1]);
    SFileSystem::CreateDirectories(folder);
    if (!platform::SetCurrentFolder(folder))
        throw std::runtime_error(std::string("cannot make the folder ") + argv[1]);
    RegisterAllClasses();
    sample::Generate();
} catch (const std::exception& error) {
    std::fprintf(stderr, "tolvaren5-sample: %s\n", error.what());
    return 1;
}
