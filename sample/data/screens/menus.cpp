// The menus from the first start to the hunt: the main menu, the hunter's, and the hunt's settings.
#include "sample/data/interface/look.h"
#include "sample/data/interface/window_tree.h"
#include "sample/data/screens/screens.h"
#include "screens/hunter/create_player_screen.h"
#include "screens/menus/choice_menus.h"
#include "screens/menus/hunt_settings_screen.h"
#include "screens/menus/main_menu_screen.h"
#include "ui/controls/edit_box.h"

namespace sample {
namespace {

// The figure stands in the valley, with his card to the right. The view starts at 60 degrees across, so it
// reaches far to both sides of him: in a narrow one he would be tiny, or so near that he is distorted.
constexpr SRect kFigureView{0, 20, 596, 460};
constexpr SRect kCard{420, 125, 624, 335};
constexpr SRect kEditCard{420, 125, 624, 421};
constexpr SRect kSummary{434, 157, 610, 327};

// The model floats over the valley, with its description below.
constexpr SRect kAreaView{176, 0, 636, 400};
constexpr SRect kAreaCard{184, 382, 624, 455};

void PaintBarePanel(Painter& painter)
{
    PaintPanel(painter, painter.Bounds());
}

void PaintCard(Painter& painter)
{
    const float width = painter.Bounds().right;
    PaintBarePanel(painter);
    painter.Text({width / 2, 25}, "Hunter", look::kHeading, look::kGold, Align::Center)
        .Fill({14, 34, width - 14, 35}, look::kBrass.Times(0.8f));
}

void PaintBareWell(Painter& painter)
{
    PaintWell(painter.Fill(look::kPanel), painter.Bounds());
}

void AddMainMenu(GameFolder& folder)
{
    using Screen = SMainMenuScreen;
    WindowTree tree = WindowTree::Screen(folder, Screen::kScreenGroup, "Main");
    tree.Place(Screen::kViewControl, kFigureView)
        .Picture(Screen::kSummaryPanel, kCard, "Hunter card", PaintCard)
        .Text(Screen::kSummaryHeading, {176, 462, 420, 476}, "Drag to turn, right-drag to zoom", 0, "Small")
        .Text(Screen::kSummary, kSummary)
        .MenuButtons();
    AddEquipmentControls(tree);
    tree.Add();
}

// In list mode the name and the notes stand on the card. Edit mode lays a taller one, with wells, over it.
void AddHunterMenus(GameFolder& folder)
{
    using Screen = SCreatePlayerScreen;
    constexpr SRect kName{438, 185, 606, 201};
    constexpr SRect kNotes{438, 229, 606, 321};

    WindowTree tree = WindowTree::Screen(folder, kEditPlayerGroup, "Hunter");
    tree.Place(Screen::kViewControl, kFigureView)
        .Picture(SHunterChoiceMenu::kSummaryPanel, kCard, "Hunter card", PaintCard)
        .Text(SHunterChoiceMenu::kSummary, kSummary)
        .Picture(Screen::kNameWell, kEditCard, "Hunter form",
                 [=](Painter& painter) {
                     PaintCard(painter);
                     PaintWell(painter, ToBox(kName.Inflated(4, 3).Moved(-kEditCard.TopLeft())));
                 })
        .Picture(Screen::kNotesWell, kNotes.Inflated(4, 3), "Well", PaintBareWell)
        .Text(Screen::kNameLabel, {434, 166, 610, 181}, "Name")
        .Text(Screen::kNotesLabel, {434, 210, 610, 225}, "Notes")
        .Text(Screen::kBodyDescription, {434, 330, 610, 378});
    tree.Make<SEditBox>(Screen::kNameBox, kName, kStyleTabStop);
    tree.Make<SEditBox>(Screen::kNotesBox, kNotes, kStyleTabStop | kEditMultiline);
    tree.Button(Screen::kCancelButton, {434, 383, 518, 411})
        .Button(Screen::kDoneButton, {526, 383, 610, 411})
        .Button(Screen::kPreviousSkin, {420, 427, 519, 455}, "Previous Look")
        .Button(Screen::kNextSkin, {525, 427, 624, 455}, "Next Look")
        .ListMenu()
        .Add();
}

WindowTree AreaMenu(GameFolder& folder, std::string_view group)
{
    WindowTree tree = WindowTree::Screen(folder, group, "Area");
    tree.Panel(kAreaCard)
        .Place(SAreaViewScreen::kViewControl, kAreaView)
        .Text(SAreaViewScreen::kDescription, kAreaCard.Inflated(-14, -12))
        .ListMenu();
    return tree;
}

void AddHuntSettings(GameFolder& folder)
{
    using Screen = SMenuLocation1;
    // The screen and the list menu place all of these.
    const auto sized = [](int width, int height) { return SRect::At({0, kScreenSize.height}, {width, height}); };

    WindowTree tree = AreaMenu(folder, "HuntChoices");
    for (const int id : {Screen::kChooseLocation, Screen::kChooseSeason, Screen::kChooseWeather, Screen::kTimeOfDay,
                         Screen::kChooseVehicle})
        tree.Button(id, sized(122, 36));
    tree.Button(Screen::kBack, sized(58, 36))
        .Button(Screen::kHunt, sized(58, 36))
        .Picture(Screen::kDangerousAnimalsPanel, sized(123, 73), "Panel", PaintBarePanel)
        .Text(Screen::kDangerousAnimalsLabel, sized(85, 55), "Dangerous animals are about")
        .Check(Screen::kDangerousAnimals, sized(18, 18))
        .Add();
}

} // namespace

void AddMenuScreens(GameFolder& folder)
{
    AddMainMenu(folder);
    AddHunterMenus(folder);
    AddHuntSettings(folder);
    AreaMenu(folder, "ListMenu").Add();
}

} // namespace sample
