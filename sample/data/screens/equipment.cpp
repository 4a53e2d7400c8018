// Equipping the hunter: the inventory's screens, and a tournament's options.
#include "sample/data/interface/look.h"
#include "sample/data/interface/window_tree.h"
#include "sample/data/screens/screens.h"
#include "screens/equipment/co_op_menu.h"
#include "screens/equipment/equipment_menu.h"
#include "screens/equipment/scope_screen.h"
#include "ui/controls/multi_image.h"

#include <cmath>

namespace sample {
namespace {

using namespace look;

constexpr SSize kCell{52, 48};
// One column more makes the wide panel exactly one cell, or 52 pixels, wider than the standard
// one.
constexpr int kPackColumns = SItemGrid::kStandardColumns + 1;

// The inset counts twice, once for each side, so the cells keep the same margin for any number of
// columns.
constexpr int GridPanelWidth(int columns)
{
    return columns * kCell.width + 2 * SItemScreen::kGridInset.x;
}

// The model turns on a stage, with its description below that and the grid at the bottom. A pack's column
// makes the grid wider than the room beside the menu, and the showcase is as wide as that grid, over the
// menu column's edge; the standard grid lies in the middle under it.
constexpr int kRight = 637;
// Anchored at the right: the left edge follows from the wide grid's width. A larger cell or
// another column pushes it further left, over the menu column, and the stage and the description
// move along.
constexpr SRect kShowcase{kRight - GridPanelWidth(kPackColumns), 10, kRight, 302};
constexpr SRect kStage{kShowcase.left + 9, 19, kShowcase.right - 9, 227};
constexpr SRect kInfo{kShowcase.left + 11, 234, kShowcase.right - 11, 298};
constexpr int kGridTop = 308;

// Draws in the showcase's own coordinates, with its corner at 0, 0, so that it can paint a board
// as well as a part of a screen's background. The stage is given in screen coordinates and has to
// be moved back by the showcase's corner, which puts it at 9, 9.
void PaintShowcase(Painter& painter)
{
    const Box stage = ToBox(kStage.Moved(-kShowcase.TopLeft()));
    // A painter of the stage's size makes the gradient's 0 to 1 span the stage and not the whole
    // panel. The mix is 0 in the middle and 1.5 * 0.5 = 0.75 at the middle of each edge.
    Painter light(kStage.Width(), kStage.Height());
    light.Shade([](float u, float v) { return Mix(Color(0xA3AD8C), kMoss, 1.5f * std::hypot(u - 0.5f, v - 0.5f)); });
    PaintPanel(painter, painter.Bounds());
    painter.Paste(light, {stage.left, stage.top}).Frame(stage.Inset(-1), kNight);
}

// These are too large for the atlas, so each keeps its picture by itself.
void AddBoard(WindowTree& tree, int id, const SRect& rect, const std::string& name, PaintOn paint)
{
    auto& board = tree.Make<SMultiImage>(id, rect);
    board.SetPacked(true);
    tree.Dress(board, name, rect.GetSize(), std::move(paint));
}

// Takes the right edge and works out the left one, so panels of different widths can be lined up
// from the right.
void AddGridPanel(WindowTree& tree, int id, int right, int columns)
{
    const SSize size{GridPanelWidth(columns), SItemGrid::kRows * kCell.height + 2 * SItemScreen::kGridInset.y};
    AddBoard(tree, id, SRect::At({right - size.width, kGridTop}, size), "Grid",
             [](Painter& painter) { PaintPanel(painter, painter.Bounds()); });
}

void AddItemControls(WindowTree& tree, int viewControl)
{
    // The panels differ by one cell, 52 pixels, so the standard one ends 26 pixels further in, at
    // 637 - 26 = 611, and starts 26 pixels after the wide one.
    constexpr int kStandardRight =
        kShowcase.right - (GridPanelWidth(kPackColumns) - GridPanelWidth(SItemGrid::kStandardColumns)) / 2;
    // The view's id is a parameter because the main menu, which also gets these controls, already
    // has a view for its hunter. The text and the two grids keep the same ids in both places.
    tree.Place(viewControl, kStage).Text(SItemScreen::kInfoText, kInfo, {}, 0, {});
    AddGridPanel(tree, SItemScreen::kStandardGrid, kStandardRight, SItemGrid::kStandardColumns);
    AddGridPanel(tree, SItemScreen::kWideGrid, kShowcase.right, kPackColumns);
}

// Returns the tree before Add(), so that the inventory can still put its browsers on it. Here the
// showcase is part of the background, while the main menu gets it as a control with an id.
WindowTree ItemListScreen(GameFolder& folder, std::string_view name)
{
    WindowTree tree = WindowTree::Screen(folder, SItemScreen::kScreenGroup, name);
    tree.Paint([](Painter& painter) {
        // PaintShowcase fills the bounds of whatever painter it gets, so it needs one of the
        // showcase's size; given the screen's painter, its panel would cover everything.
        Painter showcase(kShowcase.Width(), kShowcase.Height());
        PaintShowcase(showcase);
        painter.Paste(showcase, {kShowcase.left, kShowcase.top});
    });
    AddItemControls(tree, SItemScreen::kViewControl);
    tree.ListMenu();
    return tree;
}

// The arrows sit at the two ends of the menu column, at 25 and at 147 - 22 = 125, and the label is
// centered between them at 86.
void AddBrowser(WindowTree& tree, int top, const std::string& label, int previous, int next)
{
    constexpr SSize kArrow{22, 20};
    tree.Button(previous, SRect::At({25, top}, kArrow), {}, ButtonLook::Left)
        .Label({86, top + 3}, label, Align::Center)
        .Button(next, SRect::At({147 - kArrow.width, top}, kArrow), {}, ButtonLook::Right);
}

void AddInventory(GameFolder& folder)
{
    using Screen = SInventoryScreen;
    folder.AddImage(SItemScreen::kScreenGroup, "button03", [] {
        Painter painter(kCell.width, kCell.height);
        // The well stops 2 pixels short of the cell on the right and at the bottom, so
        // neighbouring cells are kept apart by a strip of panel.
        PaintWell(painter.Fill(kPanel), {0, 0, kCell.width - 2, kCell.height - 2});
        return painter.Finish();
    });

    // The inventory takes the group's first.
    WindowTree tree = ItemListScreen(folder, "Inventory");
    AddBrowser(tree, 405, "Item", Screen::kPreviousItem, Screen::kNextItem);
    AddBrowser(tree, 431, "Category", Screen::kPreviousCategory, Screen::kNextCategory);
    tree.Add();
    ItemListScreen(folder, SScopeScreen::kScreenName).Add();
}

void AddTournamentOptions(GameFolder& folder)
{
    using Screen = SCoOpMenu;
    constexpr struct {
        int slider, text;
        const char *caption, *hint;
    } kOptions[] = {
        {Screen::kBotsSlider, Screen::kBotsText, "Rivals", "The hunters that you compete with."},
        {Screen::kBagLimitSlider, Screen::kBagLimitText, "Bag limit", "The deer that each hunter may take."},
        {Screen::kTimeLimitSlider, Screen::kTimeLimitText, "Time limit", "How long the tournament lasts."},
    };

    WindowTree tree = WindowTree::Screen(folder, Screen::kScreenGroup, Screen::kScreenName);
    tree.Page("Tournament", {184, 100, 624, 380});
    int top = 156;
    // The rows start at 156, 230 and 304. The last bar ends at 346, inside the page's 380; a
    // fourth row would start at 378 and run out of it.
    for (const auto& option : kOptions) {
        tree.Caption({200, top}, option.caption)
            .Label({608, top}, option.hint, Align::Right)
            .ScrollBar(option.slider, {200, top + 22, 516, top + 42})
            .Text(option.text, {524, top + 25, 608, top + 40}, {}, kTextCtrlRight, "Label");
        top += 74;
    }
    tree.Button(Screen::kBack, {25, 415, 83, 451}).Button(Screen::kNext, {89, 415, 147, 451}).Add();
}

} // namespace

// Adds to the caller's tree and leaves Add() to the caller. The board is made before the view and
// the text that stand on it.
void AddEquipmentControls(WindowTree& mainMenu)
{
    AddBoard(mainMenu, SMenuEquip::kShowcase, kShowcase, "Showcase", PaintShowcase);
    AddItemControls(mainMenu, SMenuEquip::kMenuViewControl);
}

void AddEquipmentScreens(GameFolder& folder)
{
    AddInventory(folder);
    AddTournamentOptions(folder);
}

} // namespace sample
