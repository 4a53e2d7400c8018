// The settings screens outside the tabs. Their captions are all in the pictures.
#include "sample/data/interface/look.h"
#include "sample/data/interface/window_tree.h"
#include "sample/data/screens/screens.h"
#include "screens/settings/advanced/game_options_screen.h"
#include "screens/settings/advanced/performance_screen.h"
#include "screens/settings/advanced/profile_screen.h"
#include "screens/settings/advanced/video_screen2.h"

namespace sample {
namespace {

// The edges of the area beside the button column, which ends at 147. The rows of the screens below
// are laid out between them.
constexpr int kLeft = 215, kRight = 593;
// Three of the screens put Apply here, 100 by 28 pixels and flush with the right edge. Game
// Options doesn't use it: its Apply belongs to the display mode alone and sits beside that choice.
constexpr SRect kApplyRect{493, 420, kRight, 448};

// Builds what these screens share and returns the tree unfinished: the caller lays its own
// controls on it and ends with Add(). The heading is separate from the screen's name, so Video2
// can be headed "More Graphics".
WindowTree SettingsPage(GameFolder& folder, std::string_view name, const char* heading)
{
    using enum SSettingsScreen::SharedControl;
    const std::pair<int, const char*> links[] = {{kPerformanceButton, "Performance"},
                                                 {kGraphicsButton, "Graphics"},
                                                 {kSoundButton, "Sound"},
                                                 {kControlsButton, "Controls"},
                                                 {kNetworkButton, "Network"}};
    WindowTree tree = WindowTree::Screen(folder, "SettingsScreen", name);
    // Each button is 28 high and the next starts 34 further down, so the tops run 140, 174, 208,
    // 242 and 276. The last ends at 304, 20 pixels above Cancel and Ok; a sixth link would reach
    // from 310 to 338 and run into them.
    for (int top = 140; const auto& [id, label] : links) {
        tree.Button(id, {25, top, 147, top + 28}, label);
        top += 34;
    }
    // Two buttons of 58 pixels with 6 between them fill the column's width, from 25 to 147.
    tree.Page(heading).Button(kCancel, {25, 324, 83, 352}, "Cancel").Button(kOk, {89, 324, 147, 352}, "Ok");
    return tree;
}

// Between its step buttons.
void AddSteppedSlider(WindowTree& tree, int id, int top, const char* label, int minimum, int maximum)
{
    // The step buttons take the ids on either side of the slider's, so both neighbours of a
    // slider's id have to be free on its screen. With a side of 18 and a gap of 6, the slider runs
    // from 320 + 18 + 6 = 344 to 593 - 18 - 6 = 569, and the label has the 105 pixels from 215 to
    // 320.
    constexpr int kSide = 18, kStart = 320;
    tree.Label({kLeft, top + 2}, label)
        .Button(id - 1, SRect::At({kStart, top}, {kSide, kSide}), {}, ButtonLook::Left)
        .Slider(id, {kStart + kSide + 6, top, kRight - kSide - 6, top + kSide}, minimum, maximum)
        .Button(id + 1, SRect::At({kRight - kSide, top}, {kSide, kSide}), {}, ButtonLook::Right);
}

void AddPerformanceScreen(GameFolder& folder)
{
    using enum SPerformanceScreen::Control;
    WindowTree tree = SettingsPage(folder, "Performance", "Performance");
    // The weather pair shares the number 1 and the tree pair shares 2. A further choice on this
    // screen needs a number of its own.
    tree.Caption({kLeft, 76}, "Weather Effects")
        .Radio(kWeatherOn, {kLeft, 96, 315, 116}, 1, "3D")
        .Radio(kWeatherOff, {320, 96, 420, 116}, 1, "Off")
        .Caption({kLeft, 136}, "Trees")
        .Radio(kSparseTrees, {kLeft, 156, 315, 176}, 2, "Sparse")
        .Radio(kDenseTrees, {320, 156, 420, 176}, 2, "Moderate")
        .Check(kSpritePerspective, {kLeft, 182, 420, 202}, "Correct them for perspective")
        .Caption({kLeft, 226}, "View");
    AddSteppedSlider(tree, kViewDistance, 250, "Distance", 1, 30);
    AddSteppedSlider(tree, kModeSlider, 282, "Resolution", 0, 5);
    tree.Text(kModeText, {320, 306, kRight, 322}, "As on the Graphics tab", kTextCtrlCenter)
        .Button(kApply, kApplyRect, "Apply")
        .Add();
}

// Its choices are buttons that never stay pressed: a marker with the look of a set radio button covers one.
void AddVideo2Screen(GameFolder& folder)
{
    using Screen = SVideoScreen2;
    constexpr SSize kChoiceSize{80, 18}, kMarkerSize{17, 18};
    WindowTree tree = SettingsPage(folder, "Video2", "More Graphics");
    tree.Label({kLeft, 74}, "The gamma acts at once, until the game ends.")
        .Label({kLeft, 90}, "The two choices wait for Apply.")
        .Caption({kLeft, 126}, "Animation Quality")
        .Caption({kLeft, 185}, "16-Bit Depth Buffer")
        .Caption({kLeft, 246}, "Gamma");
    // The first element is spelled out as a std::pair because the list's type is deduced from it;
    // the braces after it then convert to that type. The labels decay to const char*, so their
    // different lengths don't matter.
    for (const auto& [choice, label] : {std::pair{Screen::kLowChoice, "Low"},
                                        {Screen::kHighChoice, "High"},
                                        {Screen::kShallowChoice, "On"},
                                        {Screen::kDeepChoice, "Off"}})
        tree.Button(choice.button, SRect::At(choice.markerPlace, kChoiceSize), label, ButtonLook::Radio);
    // One marker for each pair, laid at first on Low and on On. The loop comes after the buttons,
    // whose places it shares: a marker is 17 by 18 pixels and covers just the round part at the
    // left of the 80-pixel button.
    for (const Screen::Choice& choice : {Screen::kLowChoice, Screen::kShallowChoice})
        tree.Picture(choice.marker, SRect::At(choice.markerPlace, kMarkerSize), "Marker",
                     [](Painter& painter) { PaintButton(painter, ButtonLook::Radio, ButtonState::Pressed, {}); });

    // In tenths, so the three sliders span 0.1 to 5.0 and can't reach zero.
    constexpr int kLeastTenths = 1, kMostTenths = 50;
    AddSteppedSlider(tree, Screen::kRedSlider, 270, "Red", kLeastTenths, kMostTenths);
    AddSteppedSlider(tree, Screen::kGreenSlider, 298, "Green", kLeastTenths, kMostTenths);
    AddSteppedSlider(tree, Screen::kBlueSlider, 326, "Blue", kLeastTenths, kMostTenths);
    tree.Button(Screen::kReset, {493, 356, kRight, 384}, "Reset")
        .Button(Screen::kBack, {kLeft, 420, 315, 448}, "Back")
        .Button(Screen::kApply, kApplyRect, "Apply")
        .Add();
}

void AddProfileScreen(GameFolder& folder)
{
    using enum SProfileScreen::Control;
    // Indexed by profile number less one. A text too many doesn't compile, but one too few leaves
    // a null pointer at the end, so the list has to grow along with kProfileCount.
    constexpr const char* kMachines[SProfileScreen::kProfileCount] = {
        "A slow machine", "A medium machine", "A fast machine", "A medium machine with acceleration",
        "A fast machine with acceleration"};
    WindowTree tree = SettingsPage(folder, "Profile", "System Profile");
    // Profiles count from 1 and are listed from the highest down: profile 5, the fast machine with
    // acceleration, is at 74, and profile 1, the slow one, at 178. The last row ends at 198, above
    // the well at 220.
    for (int profile = SProfileScreen::kProfileCount, top = 74; profile > 0; --profile, top += 26)
        tree.Radio(SProfileScreen::GetProfileButton(profile), {kLeft, top, 475, top + 20}, 1, kMachines[profile - 1]);
    tree.Well({kLeft, 220, kRight, 360})
        .Text(kDescription, {kLeft + 10, 230, kRight - 10, 354})
        .Button(kSpeedTest, {493, 74, kRight, 102}, "Speed Test")
        .Button(kRevert, {493, 110, kRight, 138}, "Revert")
        .Button(kDefaultBindings, {kLeft, 420, 335, 448}, "Default Keys")
        .Button(kApply, kApplyRect, "Apply")
        .Add();
}

void AddGameOptionsScreen(GameFolder& folder)
{
    using enum SGameOptionsScreen::Control;
    // The tree is a temporary here. It lives to the end of the full statement, so the whole screen
    // has to stay one chain that closes with Add().
    SettingsPage(folder, "GameOptions", "Game Options")
        .Caption({kLeft, 76}, "Display")
        .Radio(kWindowed, {kLeft, 100, 325, 120}, 1, "Windowed")
        .Radio(kFullScreen, {335, 100, 445, 120}, 1, "Full Screen")
        .Button(kApplyDisplayMode, {473, 96, kRight, 124}, "Apply")
        .Caption({kLeft, 156}, "Internet")
        .Label({kLeft, 182}, "Last update:")
        .Text(kLastUpdateText, {295, 182, 460, 198})
        .Text(kStatusText, {kLeft, 208, kRight, 230})
        .Button(kCheckConnection, {473, 176, kRight, 204}, "Check Connection")
        .Caption({kLeft, 236}, "Hunters and Trophies")
        .Button(kBackUp, {kLeft, 260, 335, 288}, "Back Up")
        .Button(kRestore, {345, 260, 465, 288}, "Restore")
        .Add();
}

} // namespace

void AddAdvancedSettingsScreens(GameFolder& folder)
{
    AddPerformanceScreen(folder);
    AddVideo2Screen(folder);
    AddProfileScreen(folder);
    AddGameOptionsScreen(folder);
}

} // namespace sample
