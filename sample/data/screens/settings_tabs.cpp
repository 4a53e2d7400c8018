// The five settings tabs. Their screens write the captions, and add the list buttons themselves.
#include "sample/data/interface/look.h"
#include "sample/data/interface/window_tree.h"
#include "sample/data/screens/screens.h"
#include "screens/settings/tabs/controls_screen.h"
#include "screens/settings/tabs/network_screen.h"
#include "screens/settings/tabs/preset_screen.h"
#include "screens/settings/tabs/sound_screen.h"
#include "screens/settings/tabs/video_screen.h"
#include "ui/controls/button.h"
#include "ui/controls/list_ctrl.h"

namespace sample {
namespace {

using namespace look;

// The left column holds the title, tabs and Cancel and Ok, and is 122 wide. The page's own
// controls keep between the other two edges.
constexpr int kColumnLeft = 25, kColumnRight = 147;
constexpr int kLeft = 204, kRight = 616;
// Marks are 20 high, so rows 22 apart leave 2 between them.
constexpr int kMarkRow = 22;
// Pictures are attached to a button in this order, one for each state, so the order must not
// change on its own.
constexpr ButtonState kStates[] = {ButtonState::Normal, ButtonState::Pressed, ButtonState::Hover,
                                   ButtonState::Disabled};

// The caption is at the left, and the chosen text in the field at the right.
void AddListButtonPattern(GameFolder& folder)
{
    constexpr SSize kSize{208, 44};
    auto button = std::make_unique<SButton>();
    // This is a pattern and not a control in a window, so it has no parent and its id is 0. The
    // folder takes it over at the end.
    button->Create(0, SRect::At({}, kSize), nullptr, 0);
    for (const ButtonState state : kStates) {
        // The image is named by the state's own number, and AddImage returns the key that the
        // button keeps for it. Size and state are captured by value, so the painter does not need
        // this function's variables later.
        button->AddResourceKey(folder.AddImage("Controls", "List" + std::to_string(static_cast<int>(state)), [=] {
            Painter painter(kSize.width, kSize.height);
            PaintButton(painter, ButtonLook::Raised, state, {});
            PaintWell(painter, {88, 10, 188, 35});
            return painter.Polygon({{195, 17}, {202, 22.5f}, {195, 28}}, kBrass).Finish();
        }));
    }
    folder.AddResource(SResourceKind::Button, "Common", "ButtonList", std::move(button));
}

// A button with one look, whatever the mouse does.
void AddPlate(WindowTree& tree, int id, const SRect& rect, ButtonLook look, ButtonState state, const char* name)
{
    // The window is disabled, so it does not answer to clicks, and it is dressed with one picture
    // only. In a row 122 wide and 24 high, the small arrow ends 7 from the right edge and points
    // at the middle.
    tree.Dress(tree.Make<SButton>(id, rect, kStyleDisabled), name, rect.GetSize(), [=](Painter& painter) {
        PaintButton(painter, look, state, {});
        if (look == ButtonLook::Row)
            painter.Polygon({{108, 7}, {115, 12}, {108, 17}}, kGold);
    });
}

// These screens put a caption far to the right, so the mark is indented to stay beside it. Group 0 is a check box.
void AddMark(WindowTree& tree, int id, SPoint at, int group = 0)
{
    // The window starts 16 to the left of the wanted place, and the mark is painted 16 inside it.
    // For a place at 204, the window runs from 188 to 324 and the mark still appears at 204. The
    // panel's colour fills the picture first, so the indent does not stand out.
    constexpr SSize kSize{136, 20};
    constexpr int kIndent = 16;
    const ButtonLook look = group ? ButtonLook::Radio : ButtonLook::Check;
    auto& button =
        tree.Make<SButton>(id, SRect::At(at - SPoint{kIndent, 0}, kSize), group ? kButtonRadio : kButtonToggle);
    // A check box passes 0 here too, so its group is set as plainly as a radio button's.
    button.SetGroup(group);
    for (const ButtonState state : kStates) {
        // The name depends only on the kind and the state, not on the id. That is enough because
        // all marks of a kind look the same; a mark with a look of its own would need another
        // name.
        const std::string name =
            (group ? "Indented radio" : "Indented check") + std::to_string(static_cast<int>(state));
        tree.Dress(button, name, kSize, [=](Painter& painter) {
            PaintButton(painter.Fill(kPanel).Place({kIndent, 0}), look, state, {});
        });
    }
}

// Builds what the tabs have in common and returns the tree unfinished. The caller puts in its own
// controls and must then call Add. The group serves as the screen's name as well.
WindowTree Tab(GameFolder& folder, std::string_view group, SSettingsTab own, int panelBottom)
{
    constexpr int kTabsTop = 186, kTabHeight = 24;
    // The strip supplies the ids that this tab's screen uses for the shared controls, so the same
    // layout works for each of them.
    const STabStrip& strip = GetTabStrip(own);
    WindowTree tree = WindowTree::Screen(folder, group, group);
    tree.Panel({182, 12, 632, panelBottom});

    // The Misc tab's screen writes no title.
    tree.Text(strip.title, {kColumnLeft, 126, kColumnRight, 148}, strip.name, kTextCtrlCenter, "Master");
    AddPlate(tree, strip.caption, {kColumnLeft, 152, kColumnRight, 180}, ButtonLook::Raised, ButtonState::Normal,
             "Plate");
    // Tabs follow one another without a gap. Five of them reach from 186 to 306, and a sixth would
    // run into Cancel and Ok at 316.
    for (int top = kTabsTop; const int id : strip.tabs) {
        const SRect rect{kColumnLeft, top, kColumnRight, top + kTabHeight};
        // The tab that is already open becomes a disabled plate with a fixed look, and only the
        // others are buttons.
        if (id == strip.GetTabId(own))
            AddPlate(tree, id, rect, ButtonLook::Row, ButtonState::Hover, "Own tab");
        else
            tree.Button(id, rect, {}, ButtonLook::Row);
        top = rect.bottom;
    }
    tree.Button(strip.cancel, {kColumnLeft, 316, 73, 344}).Button(strip.ok, {79, 316, kColumnRight, 344});
    return tree;
}

void AddPresetTab(GameFolder& folder)
{
    using enum SPresetScreen::Control;
    const std::pair<int, const char*> presets[] = {
        {kVeryHigh, "The longest view, with every effect."},
        {kHigh, "A far view, clouds and reflections."},
        {kMedium, "A nearer view, with fog and shadows."},
        {kLow, "The plainest picture, for a slow machine."},
    };
    WindowTree tree = Tab(folder, "PresetMenu", SSettingsTab::Preset, 262);
    tree.Caption({kLeft, 28}, "Graphics Quality");
    // The presets stand 36 apart, from 56 to 164, and share radio group 1, so only one can be
    // chosen. The text is 3 lower than its mark to lie level with it.
    for (int top = 56; const auto& [id, text] : presets) {
        AddMark(tree, id, {kLeft, top}, 1);
        tree.Label({340, top + 3}, text);
        top += 36;
    }
    tree.Label({kLeft, 212}, "A preset opens the Graphics tab, where you can adjust it.")
        .Label({kLeft, 230}, "Nothing changes until you press Ok.")
        .Button(kProfile, {530, 22, kRight, 46})
        .Add();
}

void AddGraphicsTab(GameFolder& folder)
{
    using enum SVideoScreen::Control;
    WindowTree tree = Tab(folder, "GraphicsMenu", SSettingsTab::Graphics, 468);
    // The four marks start at 360 and end at 452, inside the panel's 468. The space above them is
    // left to the list buttons that the screen adds.
    for (int top = 360; const int id : {kFastScopes, kSkySprites, kCloudLayers, kSpecular}) {
        AddMark(tree, id, {kLeft + 8, top});
        top += kMarkRow + 2;
    }
    tree.Label({516, 416}, "Click for the next choice,", Align::Center)
        .Label({516, 432}, "right-click for the one before.", Align::Center)
        .Add();
}

void AddSoundTab(GameFolder& folder)
{
    using enum SSoundScreen::Control;
    WindowTree tree = Tab(folder, "SoundMenu", SSettingsTab::Sound, 286);
    tree.Caption({kLeft, 40}, "Output").Caption({kLeft, 100}, "3D Sound").Caption({kLeft, 153}, "Switches");
    // Only the marks are placed here, at 150, 176 and 202.
    for (int top = 150; const int id : {kEnableSound, kEnableMusic, kHitMissVoice}) {
        AddMark(tree, id, {300, top});
        top += kMarkRow + 4;
    }
    tree.Label({kLeft, 238}, "Another driver, and switching the sound on or off,")
        .Label({kLeft, 254}, "take effect when the game next starts.")
        .Add();
}

void AddBindingList(WindowTree& tree, SPoint at)
{
    using enum SControlsScreen::Control;
    constexpr int kColumnWidth = 193, kRowPitch = 21, kBarWidth = 18;
    // One row more than the screen shows is needed for the columns' titles. Two columns of 193
    // make the list 386 wide, so from 207 it ends at 593, and the well around it at 596, just
    // short of the bar at 598.
    const SRect rect = SRect::At(at, {2 * kColumnWidth, (SControlsScreen::kRowsInView + 1) * kRowPitch});
    auto& list = tree.Make<SListCtrl>(kBindingList, rect);
    list.SetColumnCount(2);
    // The column moves on only in the second call, so a title and its width go to the same column.
    for (int column = 0; const char* title : {"Command", "Bound To"}) {
        list.SetColumnTitle(column, title);
        list.SetColumnWidth(column++, kColumnWidth);
    }
    // The two buttons lie on the bar's own arrows.
    const SRect bar{kRight - kBarWidth, rect.top - 3, kRight, rect.bottom + 3};
    // The bar reaches as high and as low as the well. Each arrow button is a square of 18, as wide
    // as the bar, and is added after it because it covers the bar's end.
    tree.Well(rect.Inflated(3, 3))
        .ScrollBar(kBindingScrollBar, bar)
        .Button(kScrollUp, {bar.left, bar.top, bar.right, bar.top + kBarWidth}, {}, ButtonLook::Up)
        .Button(kScrollDown, {bar.left, bar.bottom - kBarWidth, bar.right, bar.bottom}, {}, ButtonLook::Down);
}

void AddControlTab(GameFolder& folder)
{
    using enum SControlsScreen::Control;
    // A mark's window is 136 wide, so columns 140 apart do not overlap.
    constexpr int kPitch = 140;
    WindowTree tree = Tab(folder, "ControlMenu", SSettingsTab::Control, 468);
    tree.Caption({kLeft, 26}, "Moving and Looking");
    // The ids fill the columns downwards, two to a column. The fourth, kUseJoystick, has index 3:
    // column 1 and row 1, which is (344, 68).
    for (int index = 0; const int id : {kInvertX, kInvertY, kFreeLook, kUseJoystick, kWalkWobble, kFootsteps}) {
        AddMark(tree, id, {kLeft + index / 2 * kPitch, 46 + index % 2 * kMarkRow});
        ++index;
    }

    const struct {
        int label, bar;
        const char* text;
        int maximum;
    } scales[] = {{kMouseLabel, kMouseSensitivity, "Mouse sensitivity", 255},
                  {kJoystickLabel, kJoystickSensitivity, "Joystick sensitivity", 255},
                  {kSlopeLabel, kSlope, "Turn damping", 50}};
    // The scales start at 1, so a setting of 0 cannot be chosen here. They stand 26 apart, at 104,
    // 130 and 156.
    for (int top = 104; const auto& scale : scales) {
        tree.Text(scale.label, {kLeft, top, 340, top + 16}, scale.text, 0, {})
            .ScrollBar(scale.bar, {kLeft + kPitch, top, kRight, top + 16}, 1, scale.maximum);
        top += 26;
    }

    tree.Caption({kLeft, 196}, "Keys and Buttons");
    // The column is worked out from the id, so the three page ids must follow one another in this
    // order. They then stand at 204, 344 and 484.
    for (const int id : {kKeyboardPage, kMousePage, kJoystickPage})
        AddMark(tree, id, {kLeft + (id - kKeyboardPage) * kPitch, 216}, 1);
    AddBindingList(tree, {kLeft + 3, 249});
    tree.Label({410, 410}, "Click a command to give it another key or button.", Align::Center)
        .Text(kPrompt, {kLeft, 434, kRight, 452}, "Press it now, or Escape to leave it as it is.", kTextCtrlCenter,
              "Label")
        .Add();
}

void AddMiscTab(GameFolder& folder)
{
    using enum SNetworkScreen::Control;
    // The left edge of the second column. Shadows and snapshots stay to the left of it, and the
    // clock, bots and update to the right.
    constexpr int kMiddle = 416;
    WindowTree tree = Tab(folder, "NetworkMenu", SSettingsTab::Misc, 468);
    tree.Caption({kLeft, 24}, "Favorite Server").Edit(kFavouriteAddress, {kLeft + 3, 46, 390, 62});
    tree.Caption({kLeft, 76}, "Pointer");
    for (int hand = 0; const char* glove : {"Tan", "Orange", "Green"}) {
        // Each button runs from its own edge to the next, so three buttons need four edges. Their
        // widths follow the words: 52, 76 and 68.
        constexpr int kEdges[] = {kLeft, 256, 332, 400};
        tree.Radio(kFirstHand + hand, {kEdges[hand], 94, kEdges[hand + 1], 114}, 1, glove);
        ++hand;
    }
    tree.Caption({kLeft, 126}, "Shadows");
    AddMark(tree, kAnimalShadows, {kLeft, 144});
    AddMark(tree, kAmbientShadows, {kLeft, 144 + kMarkRow});
    tree.Text(kFirstLabel, {kLeft, 196, 262, 212}, "Quality", 0, {}).Button(kShadowQuality, {264, 191, 350, 215});
    tree.Caption({kLeft, 240}, "Automatic Snapshot");
    // The gloves already use group 1 on this tab, so the snapshots take 2 and the two choices stay
    // independent. The ids must be consecutive, because each row is worked out from the distance
    // to the first.
    for (const int id : {kSnapshotAllDeer, kSnapshotMaleDeer, kNoSnapshot})
        AddMark(tree, id, {kLeft, 258 + (id - kSnapshotAllDeer) * kMarkRow}, 2);

    tree.Caption({kMiddle, 24}, "Game Time")
        .ScrollBar(kTimeScale, {kMiddle, 43, kRight, 59})
        .Text(kTimeScaleText, {kMiddle, 62, kRight + 8, 76}, {}, 0, "Small")
        .Caption({kMiddle, 88}, "Computer Hunters")
        .ScrollBar(kBots, {kMiddle, 107, kRight - 24, 123})
        .Text(kBotsText, {kRight - 20, 108, kRight, 124}, {}, kTextCtrlCenter, "Label");

    // The progress runs from 0 to 100. The status below it is 64 high, which leaves room for
    // several lines of small text.
    tree.Button(kUpdateButton, {kMiddle, 140, kRight, 166})
        .Text(kFirstLabel + 1, {kMiddle, 173, 496, 189}, "Last update", 0, {})
        .Well({496, 171, kRight, 190})
        .Text(kLastUpdate, {497, 173, kRight - 1, 189}, {}, 0, {})
        .Slider(kUpdateProgress, {kMiddle, 196, kRight, 208}, 0, 100)
        .Text(kUpdateStatus, {kMiddle, 212, kRight, 276}, {}, 0, "Small");

    tree.Caption({kLeft, 340}, "Processor")
        .Text(kCpuCapabilities, {kLeft, 360, kRight, 376})
        .Text(kCpuSpeed, {kLeft, 378, kRight, 394})
        .Add();
}

} // namespace

void AddSettingsTabs(GameFolder& folder)
{
    // The pattern belongs to none of the trees. It is a shared resource, added once for all the
    // tabs.
    AddListButtonPattern(folder);
    AddPresetTab(folder);
    AddGraphicsTab(folder);
    AddSoundTab(folder);
    AddControlTab(folder);
    AddMiscTab(folder);
}

} // namespace sample
