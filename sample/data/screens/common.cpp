// What belongs to no one menu: the in-hunt screen, the message boxes and the tiled backgrounds.
#include "sample/data/interface/look.h"
#include "sample/data/interface/window_tree.h"
#include "sample/data/screens/screens.h"
#include "ui/windows/dialog.h"

#include <cmath>
#include <numbers>

namespace sample {
namespace {

constexpr int kTextId = 100;
constexpr int kEditId = 110;
constexpr int kTileSide = 64;

// Its text has room for six lines.
WindowTree MessageBox(GameFolder& folder, std::string_view name)
{
    WindowTree tree = WindowTree::Dialog(folder, "Generic", name, {400, 164});
    tree.Text(kTextId, {20, 24, 380, 114}, {}, kTextCtrlCenter);
    return tree;
}

// A twill, so faint that text reads well on it.
void AddCloth(GameFolder& folder, std::string_view name, Color color, float contrast)
{
    folder.AddImage("Interface", name, [=] {
        constexpr float kTurn = 2 * std::numbers::pi_v<float>;
        const auto weave = [=](float u, float v) {
            return color.Times(1 + contrast * std::sin(kTurn * 16 * (u + v)) * std::sin(kTurn * 8 * (u - v)));
        };
        return Painter(kTileSide, kTileSide).Shade(weave).Finish();
    });
}

} // namespace

void AddCommonScreens(GameFolder& folder)
{
    // The game library's layouts are all that a hunt shows.
    WindowTree::Screen(folder, "GameScreen", "HuntView", Backdrop::None).Add();

    MessageBox(folder, "OK").Button(kDialogOk, {150, 120, 250, 148}, "OK").Add();
    MessageBox(folder, "YesNo")
        .Button(kDialogOk, {92, 120, 192, 148}, "Yes")
        .Button(kDialogCancel, {208, 120, 308, 148}, "No")
        .Add();
    WindowTree::Dialog(folder, "Generic", "Password", {360, 156})
        .Text(kTextId, {20, 22, 340, 67}, {}, kTextCtrlCenter)
        .Edit(kEditId, {40, 75, 320, 91})
        .Button(kDialogOk, {72, 112, 172, 140}, "OK")
        .Button(kDialogCancel, {188, 112, 288, 140}, "Cancel")
        .Add();

    AddCloth(folder, "font background", look::kPanel, 0.1f);
    AddCloth(folder, "Screen rez bkgrnd", look::kMoss, 0.15f);
}

} // namespace sample
