#include "sample/data/game_folder.h"
#include "sample/data/rules/rules.h"

namespace sample {
namespace {

// One line a tip: the screen's tool-tip group with the control's id right behind it, and the text.
//     SET MainMenu1001 "Choose a hunter"
constexpr const char* kToolTips = R"(OBJECT ToolTips
{
    // The main menu and the hunt's set-up

    // The hunter

    // Equipment

    // Trophies

    // The virtual season

    // Settings

    // Online play
}
)";

} // namespace

void AddToolTips(GameFolder& folder)
{
    folder.AddTextFile("Scripts\\ToolTips.sss", kToolTips);
}

} // namespace sample
