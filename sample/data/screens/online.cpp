// Online play: the entry screen, the host's two forms, the two lists of games, and their dialogs.
#include "sample/data/interface/look.h"
#include "sample/data/interface/window_tree.h"
#include "sample/data/screens/screens.h"
#include "screens/online/game_list_screen.h"
#include "screens/online/multi_host_screen.h"
#include "screens/online/multi_main_screen.h"
#include "screens/online/server_info_dialog.h"
#include "screens/online/server_options_screen.h"
#include "ui/controls/button.h"
#include "ui/controls/list_ctrl.h"

#include <cmath>

namespace sample {
namespace {

// Every tree in this file, dialogs included, is registered under this one group, and they are told
// apart by name.
constexpr std::string_view kGroup = SOnlineScreen::kScreenGroup;

// In the menu column.
constexpr SRect kFirstButton{25, 125, 147, 161};
// The menu column is 122 wide. Back and Next share that width as two buttons of 58 with a gap of
// 6.
constexpr SRect kSecondButton{25, 165, 147, 201};
constexpr SRect kBackButton{25, 415, 83, 451};
constexpr SRect kNextButton{89, 415, 147, 451};

// A page's two columns, and the distance between its lines.
constexpr int kLeft = 204, kRight = 416, kEnd = 604;
constexpr int kLine = 24;
constexpr int kMarkHeight = 18;

// Radio buttons with the same number exclude one another. The host form needs two numbers, so that
// choosing the arms does not clear the chosen game.
enum RadioGroup { kFirstGroup = 1, kSecondGroup };

SRect Mark(int left, int top, int width)
{
    return SRect::At({left, top}, {width, kMarkHeight});
}

// A screen centres the caption that it gives a check or a radio button, and then shifts it. In a button of this
// width the caption begins right beside the mark.
SRect Captioned(int left, int top, std::string_view caption, int shift = 0)
{
    constexpr int kBesideMark = 22, kCaptionInset = 4;
    // This painter only measures text. Nothing is drawn on it, so the smallest size will do.
    Painter painter(1, 1);
    // This is (width + 4 - text) / 2 + shift = 22, solved for the width. A caption 60 wide with a
    // shift of 5 needs 2 * 17 - 4 + 60 = 90, and (90 + 4 - 60) / 2 + 5 gives 22 again. A negative
    // shift makes the button wider.
    int width = 2 * (kBesideMark - shift) - kCaptionInset;
    // Each letter is rounded to whole pixels before it is added, which can differ from rounding
    // the whole caption: three letters of 6.4 make 18, not 19.
    for (const char& letter : caption)
        width += static_cast<int>(std::lround(painter.TextWidth({&letter, 1}, look::kLabel)));
    return Mark(left, top, width);
}

void AddEntry(GameFolder& folder)
{
    using Screen = SMultiMainScreen;
    // The three radio buttons below are 128 wide with gaps of 8, and fill the page's columns
    // exactly: 204 to 332, 340 to 468 and 476 to 604.
    constexpr int kTop = 174;
    WindowTree::Screen(folder, kGroup, "Main")
        .Page("Hunt Online", {184, 125, 624, 325})
        .Label({kLeft, kTop}, "How do you reach the other players?")
        .Radio(Screen::kGameSpy, {kLeft, kTop + 24, kLeft + 128, kTop + 60}, kFirstGroup, {}, ButtonLook::Raised)
        .Radio(Screen::kLan, {kLeft + 136, kTop + 24, kEnd - 136, kTop + 60}, kFirstGroup, {}, ButtonLook::Raised)
        .Radio(Screen::kInternet, {kEnd - 128, kTop + 24, kEnd, kTop + 60}, kFirstGroup, {}, ButtonLook::Raised)
        .Well({kLeft, kTop + 76, kEnd, kTop + 132})
        .Text(Screen::kDescription, {kLeft + 8, kTop + 80, kEnd - 8, kTop + 128}, {},
              kTextCtrlCenter | kTextCtrlVCenter)
        .Button(Screen::kHost, kFirstButton)
        .Button(Screen::kJoin, kSecondButton)
        .Button(Screen::kBack, kBackButton)
        .Add();
}

// The form is built in several steps on one tree, and only the Add at the end hands it over.
// Controls must therefore be put in before that call.
void AddHostForm(GameFolder& folder)
{
    using Screen = SMultiHostScreen;
    constexpr int kField = 310, kTypes = 182, kRules = 290;
    // A field is 16 high and a mark 18, so starting one pixel lower centres the field on its mark.
    // The player limit passes 125 to reach 126, the top of its label.
    const auto number = [](int left, int top) { return SRect::At({left, top + 1}, {40, 16}); };

    WindowTree tree = WindowTree::Screen(folder, kGroup, "Host");
    tree.Page("Host a Game")
        .Label({kLeft, 70}, "Server name")
        .Edit(Screen::kServerName, {kField, 70, kEnd - 3, 86})
        .Label({kLeft, 98}, "Password")
        .Edit(Screen::kPassword, {kField, 98, kEnd - 3, 114})
        .Label({kLeft, 126}, "Most players")
        .Edit(Screen::kMaxPlayers, number(kField, 125));

    // Game and arms take different radio groups. The check box among the games is in neither, so
    // it can be ticked along with either game.
    tree.Caption({kLeft, kTypes - 20}, "Game")
        .Radio(Screen::kOpenHunt, Captioned(kLeft, kTypes, "Open Hunt"), kFirstGroup)
        .Radio(Screen::kCompetitive, Captioned(kLeft, kTypes + kLine, "Competitive"), kFirstGroup)
        .Check(Screen::kAmbientAnimals, Captioned(kLeft, kTypes + 2 * kLine, "Ambient Animal"))
        .Caption({kRight, kTypes - 20}, "Arms")
        .Radio(Screen::kMuzzle, Captioned(kRight, kTypes, "Muzzle"), kSecondGroup)
        .Radio(Screen::kArchery, Captioned(kRight, kTypes + kLine, "Archery"), kSecondGroup)
        .Radio(Screen::kAllArms, Captioned(kRight, kTypes + 2 * kLine, "All Sporting Arms"), kSecondGroup);

    // These lines are 28 apart, wider than the form's usual 24. The number fields start at 541 and
    // are 40 wide, which keeps them inside the right column's end at 604.
    constexpr int kLimitLine = 28, kLimitField = kEnd - 63;
    // The last figure given to Captioned is the shift that the screen applies to that caption. It
    // has to match the screen, or the caption will drift away from its mark.
    tree.Caption({kLeft, kRules - 20}, "Rules")
        .Check(Screen::kNoSwearing, Captioned(kLeft, kRules, "No Swearing", 5))
        .Check(Screen::kSafetyWarning, Captioned(kLeft, kRules + kLimitLine, "Safety Warning", 5))
        .Check(Screen::kEventLog, Captioned(kLeft, kRules + 2 * kLimitLine, "Keep Event Log", 5))
        .Check(Screen::kKickShooters, Captioned(kLeft, kRules + 3 * kLimitLine, "Kick Player Shooters", 12))
        .Check(Screen::kBanShooters, Captioned(kLeft, kRules + 4 * kLimitLine, "Ban Player Shooters", 10))
        .Caption({kRight, kRules - 20}, "Limits")
        .Check(Screen::kTimeLimitOn, Captioned(kRight, kRules, "Time Limit", -5))
        .Edit(Screen::kTimeLimit, number(kLimitField, kRules))
        .Check(Screen::kKillLimitOn, Captioned(kRight, kRules + kLimitLine, "Kill Limit", -5))
        .Edit(Screen::kKillLimit, number(kLimitField, kRules + kLimitLine))
        .Check(Screen::kFloodLimitOn, Captioned(kRight, kRules + 2 * kLimitLine, "Flood Limit", -5))
        .Edit(Screen::kFloodLimit, number(kLimitField, kRules + 2 * kLimitLine));

    // Add comes last, when all the controls are in the tree.
    tree.Button(Screen::kBack, kBackButton).Button(Screen::kNext, kNextButton).Add();
}

// The screen writes its numbers in the titles' font.
void AddOptionsForm(GameFolder& folder)
{
    using Screen = SServerOptionsScreen;
    constexpr int kTop = 90, kWidth = 170, kLimits = 210, kLimitLine = 40;
    const auto number = [](int line) { return SRect::At({kRight + 3, kLimits - 4 + line * kLimitLine}, {70, 26}); };

    // Here the captions are part of the buttons' own look, so all marks can share one width and
    // Captioned is not needed. The label for the most players starts 21 to the right, in line with
    // the captions above it, because it has no mark.
    WindowTree::Screen(folder, kGroup, "ServerOptions")
        .Page("Server Options", {184, 16, 624, 380})
        .Caption({kLeft, kTop - 20}, "Game")
        .Radio(Screen::kOpenHunt, Mark(kLeft, kTop, kWidth), kFirstGroup, "Open Hunt")
        .Radio(Screen::kCompetitive, Mark(kLeft, kTop + kLine, kWidth), kFirstGroup, "Competitive")
        .Radio(Screen::kHunterVersusDeer, Mark(kLeft, kTop + 2 * kLine, kWidth), kFirstGroup, "Hunter v. Deer")
        .Caption({kRight, kTop - 20}, "Rules")
        .Check(Screen::kNoSwearing, Mark(kRight, kTop, kWidth), "No swearing")
        .Check(Screen::kSafetyWarning, Mark(kRight, kTop + kLine, kWidth), "Safety warning")
        .Check(Screen::kEventLog, Mark(kRight, kTop + 2 * kLine, kWidth), "Keep event log")
        .Caption({kLeft, kLimits - 28}, "Limits")
        .Check(Screen::kTimeLimitOn, Mark(kLeft, kLimits, kWidth), "Time limit")
        .Edit(Screen::kTimeLimit, number(0))
        .Check(Screen::kKillLimitOn, Mark(kLeft, kLimits + kLimitLine, kWidth), "Kill limit")
        .Edit(Screen::kKillLimit, number(1))
        .Check(Screen::kFloodLimitOn, Mark(kLeft, kLimits + 2 * kLimitLine, kWidth), "Flood limit")
        .Edit(Screen::kFloodLimit, number(2))
        .Label({kLeft + 21, kLimits + 3 * kLimitLine + 2}, "Most players")
        .Edit(Screen::kMaxPlayers, number(3))
        .Button(Screen::kCancel, kBackButton, "Cancel")
        .Button(Screen::kOk, kNextButton, "OK")
        .Add();
}

// The screen keeps the list's rows 64 below its top, and 16 and 22 from its sides. Its heading, the columns'
// titles and the scroll bar stand in those margins.
void AddGameList(GameFolder& folder, std::string_view name, std::string heading)
{
    using Screen = SGameListScreen;
    // With those margins the rows begin at (196, 92) and end at 599 across. The well below, from
    // (194, 90) to 601, leaves 2 pixels around them. If this rectangle moves, the well, titles and
    // scroll bar must move with it.
    constexpr SRect kList{180, 28, 621, 380};
    constexpr int kTitles = 69;

    // Both lists of games have the same controls and ids, and differ only in the tree's name and
    // the heading.
    WindowTree tree = WindowTree::Screen(folder, kGroup, name);
    // The list goes into the tree ahead of the heading, the titles and the scroll bar, all of
    // which overlap its rectangle.
    tree.Make<SListCtrl>(Screen::kList, kList);
    tree.Page(std::move(heading))
        .Well({194, 90, 601, 382})
        .Caption({260, kTitles}, "Game", Align::Center)
        .Caption({390, kTitles}, "Server", Align::Center)
        .Button(Screen::kSortByPing, {462, kTitles - 4, 522, kTitles + 18}, {}, ButtonLook::Raised, kButtonToggle)
        .Caption({564, kTitles}, "Players", Align::Center)
        .ScrollBar(Screen::kScrollBar, {602, 90, 616, 382})
        .Button(Screen::kInformation, {274, 405, 396, 441})
        .Button(Screen::kRefresh, {412, 405, 534, 441})
        .Button(Screen::kBack, kBackButton)
        .Button(Screen::kNext, kNextButton)
        .Add();
}

void AddAddressDialog(GameFolder& folder)
{
    // A dialog's coordinates count from its own corner, so the page starts at 0. The two buttons
    // of 100 with a gap of 16 leave 72 at each side of the 360.
    WindowTree::Dialog(folder, kGroup, "IP_PASS", {360, 176})
        .Page("Join a Game", {0, 0, 360, 176})
        .Label({20, 58}, "Host's address")
        .Edit(SMultiMainScreen::kAddressEdit, {130, 58, 337, 74})
        .Label({20, 90}, "Password")
        .Edit(SMultiMainScreen::kPasswordEdit, {130, 90, 337, 106})
        .Button(kDialogOk, {72, 130, 172, 158}, "OK")
        .Button(kDialogCancel, {188, 130, 288, 158}, "Cancel")
        .Add();
}

void AddInfoDialog(GameFolder& folder)
{
    using Dialog = SServerInfoDlg;
    constexpr SSize kSize{400, 300};
    // The limits' values are 50 wide from 330, so they end at 380 and keep the same margin of 20
    // as the left side.
    constexpr int kFirst = 20, kValue = 124, kSecond = 210, kLimit = 330, kTop = 54, kRules = 166;
    WindowTree tree = WindowTree::Dialog(folder, kGroup, "ServerInfo", kSize);
    tree.Page("Server Information", SRect::At({}, kSize));

    const std::pair<int, const char*> facts[] = {{Dialog::kServerName, "Server name"},
                                                 {Dialog::kGameDate, "Game date"},
                                                 {Dialog::kMaxPlayers, "Most players"},
                                                 {Dialog::kPassword, "Password"}};
    // Each pair becomes one line with its label and an empty text for the value. The four tops are
    // 54, 78, 102 and 126, which leaves room above the rules at 166.
    for (int top = kTop; const auto& [id, label] : facts) {
        tree.Label({kFirst, top}, label).Text(id, {kValue, top, kSize.width - kFirst, top + 16}, {}, kTextCtrlNoWrap);
        top += kLine;
    }

    // They are always disabled. Without a look for that, they go on showing their ticks.
    const auto addTick = [&tree](int id, int left, int line, const std::string& label) {
        // A toggle shows its pressed picture while it is on, so that picture carries the tick. The
        // painter below copies the label's text, and does not depend on the string made for this
        // call.
        auto& tick = tree.Make<SButton>(id, Mark(left, kRules + line * kLine, 116), kButtonToggle);
        // Only two pictures are made, and their names end in on and off to keep them apart in the
        // folder.
        for (const ButtonState state : {ButtonState::Normal, ButtonState::Pressed})
            tree.Dress(tick, label + (state == ButtonState::Pressed ? " on" : " off"), tick.GetRect().GetSize(),
                       [=](Painter& painter) { PaintButton(painter, ButtonLook::Check, state, label); });
    };
    addTick(Dialog::kNoSwearing, kFirst, 0, "No swearing");
    addTick(Dialog::kSafetyWarning, kFirst, 1, "Safety warning");
    addTick(Dialog::kEventLog, kFirst, 2, "Event log");
    addTick(Dialog::kTimeLimitOn, kSecond, 0, "Time limit");
    addTick(Dialog::kKillLimitOn, kSecond, 1, "Kill limit");
    addTick(Dialog::kFloodLimitOn, kSecond, 2, "Flood limit");
    // The order of these ids must follow the lines given to the three limits above, since the
    // values are matched to their ticks by position alone. The 2 lowers the text to the caption
    // beside it.
    for (int line = 0; const int id : {Dialog::kTimeLimit, Dialog::kKillLimit, Dialog::kFloodLimit})
        tree.Text(id, Mark(kLimit, kRules + 2 + line++ * kLine, 50), {}, kTextCtrlNoWrap);

    tree.Button(kDialogOk, {150, 254, 250, 282}, "OK").Add();
}

} // namespace

// Join and Boneyard come from one function, so a change to its layout shows in both lists.
void AddOnlineScreens(GameFolder& folder)
{
    AddEntry(folder);
    AddHostForm(folder);
    AddOptionsForm(folder);
    AddGameList(folder, "Join", "Games on the LAN");
    AddGameList(folder, "Boneyard", "Games on the Internet");
    AddAddressDialog(folder);
    AddInfoDialog(folder);
}

} // namespace sample
