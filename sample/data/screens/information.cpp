// The credits, the help and the sponsor's pages; the game room, the gun calibration, the choice of a start
// and the calendar's mark.
#include "display/sprites/sprite.h"
#include "sample/data/interface/look.h"
#include "sample/data/interface/window_tree.h"
#include "sample/data/screens/screens.h"
#include "screens/info/credits_screen.h"
#include "screens/info/game_room_screen.h"
#include "screens/info/page_screens.h"
#include "screens/info/start_location_dialog.h"
#include "screens/settings/gun_calibrate_screen.h"
#include "ui/controls/button.h"

namespace sample {
namespace {

using namespace look;

// The middle is that of the two edges, (200 + 608) / 2, and has to move with them.
constexpr int kLeft = 200, kRight = 608, kMiddle = 404;
constexpr int kLineHeight = 16;

// Holds pointers to the texts and doesn't own them, which suits string literals. Without lines, a
// paragraph is just its heading.
struct Paragraph {
    const char* heading;
    std::vector<const char*> lines;
};

// Places a button in the menu column, counting rows from 0. They are 36 high with 6 between them:
// rows 0, 1 and 2 start at 140, 182 and 224.
constexpr SRect MenuButton(int row)
{
    return SRect::At({25, 140 + 42 * row}, {122, 36});
}

// Lays the paragraphs out downwards from a point, which is a copy, so the caller's own doesn't
// move. A paragraph takes 2 + 16 for each line + 32 pixels: with one line, the next heading is 50
// lower. Lines aren't wrapped, so each has to fit the page as it is written.
void AddParagraphs(WindowTree& tree, SPoint at, Align align, const std::vector<Paragraph>& paragraphs)
{
    for (const Paragraph& paragraph : paragraphs) {
        tree.Caption(at, paragraph.heading, align);
        at.y += 2;
        for (const char* line : paragraph.lines)
            tree.Label({at.x, at.y += kLineHeight}, line, align);
        at.y += 2 * kLineHeight;
    }
}

// Square, with its hot spot in the middle. It is painted in units of half its side.
void AddSprite(GameFolder& folder, const std::string& group, const std::string& name, int side, const PaintOn& paint)
{
    // The image and the sprite's frame are tied together by this path alone, so both have to use
    // the same string.
    const std::string file = "Images\\" + group + "\\" + name + ".bmp";
    // Captures by value, so the painter owns its copies of the side and of the paint function and
    // doesn't depend on the references passed in here.
    folder.AddImageFile(file, [=] {
        Painter painter(side, side);
        const float half = static_cast<float>(side) / 2;
        // Moves the origin to the middle and makes half a side the unit, so the picture reaches
        // from -1 to 1 each way. A radius of 0.98 on a side of 96 is about 47 pixels.
        paint(painter.Place({half, half}, half));
        return painter.Finish();
    });
    auto sprite = std::make_unique<SSprite>();
    // The hot spot is a whole number of pixels, so an even side puts it exactly in the middle: 48
    // for 96, 7 for 14.
    sprite->AddFrame(std::make_unique<SFrame>(file, SSize{side, side}, SPoint{side / 2, side / 2}));
    folder.AddResource(SResourceKind::Sprite, group, name, std::move(sprite));
}

void AddCredits(GameFolder& folder)
{
    using enum SCreditsScreen::Control;
    WindowTree tree = WindowTree::Screen(folder, "CreditsMenu", "Credits");
    tree.Page("Credits");
    // The headings come at 82, 132, 182, 232 and 282, and the last line at 316. That leaves room
    // above the closing words at 384; one more paragraph with a single line would still fit, at
    // 348.
    AddParagraphs(tree, {kMiddle, 82}, Align::Center,
                  {{"Tolvaren 5", {"A Quillfen game"}},
                   {"Programming and Design", {"The Quillfen team"}},
                   {"Land, Deer and Equipment", {"Grown from numbers, down to the last pine"}},
                   {"Music and Sounds", {"Played by the same numbers"}},
                   {"With Thanks", {"To the makers of the free software and lettering", "that this game stands on"}}});
    // The version is left empty here. About is a radio button with the look of a raised one, so it
    // matches the two plain buttons below it.
    tree.Text(kTitles, {kLeft, 384, kRight, 400}, "Hunt fairly, and leave the woods as you found them.",
              kTextCtrlCenter, {})
        .Text(kVersion, {kLeft, 430, kRight, 446}, {}, 0, {})
        .Radio(kAbout, MenuButton(0), 1, {}, ButtonLook::Raised)
        .Button(kSponsor, MenuButton(1))
        .Button(kOk, MenuButton(2))
        .Add();
}

void AddHelp(GameFolder& folder)
{
    const std::pair<const char*, const char*> keys[] = {{"W A S D", "Walk"},
                                                        {"Left Shift", "Run"},
                                                        {"C", "Crouch"},
                                                        {"Right button", "Raise the weapon"},
                                                        {"Left button", "Fire"},
                                                        {"R", "Reload"},
                                                        {"Z", "Call deer"},
                                                        {"Q", "Next weapon"},
                                                        {"M", "Map"},
                                                        {"Escape", "Hunt menu"},
                                                        {"F8", "Console"},
                                                        {"F12", "Screenshot"}};
    WindowTree tree = WindowTree::Screen(folder, "MiscScreens", "Help");
    tree.Page("Help");
    // With two, two and one lines, the headings are at 70, 136 and 202 and the last line is at
    // 220. The table of keys starts at a fixed 256, so longer paragraphs would run into it.
    AddParagraphs(tree, {kLeft, 70}, Align::Left,
                  {{"Before the Hunt",
                    {"Choose a hunter and a kind of hunt in the main menu. Then pack",
                     "your equipment, and pick an area, a season and a time of day."}},
                   {"In the Woods",
                    {"Deer flee from what they notice. Move slowly, stay low, and look",
                     "before you walk on. What you take is scored in the trophy room."}},
                   {"The Usual Controls", {"The mouse looks around. The Control tab of the settings has them all."}}});
    for (int index = 0; const auto& [key, action] : keys) {
        // Fills a column of six before the next one starts. The whole-number division has to come
        // before the multiplication: index 7, the Q key, gets 7 / 6 * 230 = 230 and 7 % 6 * 26 =
        // 26, so it stands at 430, 282. A thirteenth key would open a third column at 660, past
        // the page's right edge.
        const SPoint at{kLeft + index / 6 * 230, 256 + index % 6 * 26};
        tree.Caption(at, key).Label(at + SPoint{90, 0}, action);
        ++index;
    }
    tree.Button(SHelpScreen::kBack, MenuButton(0), "Back").Add();
}

void PaintSponsorBadge(Painter& painter)
{
    // The smaller ellipse covers all but a rim of 3 pixels of the brass one.
    painter.Ellipse({kMiddle, 138}, 58, 58, kBrass).Ellipse({kMiddle, 138}, 55, 55, {kMoss, kNight});
    // From here the points count from the badge's center, until the closing Place() without
    // arguments. The shapes are painted in order, so the dark one lies over the cream one.
    painter.Place({kMiddle, 138})
        .Ellipse({22, -24}, 8, 8, kGold)
        .Polygon({{-42, 26}, {-12, -28}, {6, 2}, {16, -10}, {42, 26}}, kCream)
        .Polygon({{-18, 26}, {-2, 2}, {14, 26}}, kBrass.Times(0.7f))
        .Place();
}

void AddSponsorPage(GameFolder& folder, std::string_view name, bool hasNext, const std::vector<Paragraph>& text)
{
    WindowTree tree = WindowTree::Screen(folder, "MiscScreens", name);
    tree.Page(std::string(SCreditsScreen::kSponsorName)).Paint(PaintSponsorBadge);
    // Starts 30 pixels below the badge, whose lower edge is at 138 + 58 = 196.
    AddParagraphs(tree, {kMiddle, 226}, Align::Center, text);
    tree.Button(SSponsorsScreen::kBack, MenuButton(0));
    // The last page has no Next, and so no control with that id.
    if (hasNext)
        tree.Button(SSponsorsScreen::kNext, MenuButton(1));
    tree.Add();
}

void AddSponsorPages(GameFolder& folder)
{
    AddSponsorPage(folder, "Sponsors1a", true,
                   {{"Outfitters to the Valley",
                     {"The little shop at the end of the forest road has sent",
                      "hunters out warm, dry and quiet for three generations."}},
                    {"Where to Find It", {"Only here: like the valley, it is made up."}}});
    AddSponsorPage(
        folder, "Sponsors1b", false,
        {{"Advice from Behind the Counter",
          {"Treat every weapon as if it were loaded.", "Be sure of your target, and of what lies beyond it.",
           "Wear orange: the deer won't mind, and others will see you.", "Tell somebody where you are going."}}});
}

void AddGameRoom(GameFolder& folder)
{
    using enum SGameRoomScreen::Control;
    WindowTree::Screen(folder, "MultiPlayerScreen", "GameRoom", Backdrop::Lodge)
        .Page("Game Room")
        .Label({kLeft, 64}, "Type a line, and press Enter.")
        .Place(kChatArea, {kLeft, 86, kRight, 438})
        .Button(kStart, MenuButton(0), "Start Hunt")
        .Button(kInventory, MenuButton(1), "Inventory")
        .Button(kGameList, MenuButton(2), "Game List")
        .Add();
}

// The screen tiles its own background, and moves the buttons into the display's corners.
void AddGunCalibration(GameFolder& folder)
{
    using enum SGunCalibrateScreen::Control;
    WindowTree::Screen(folder, "MiscScreens", "GunCalibrate", Backdrop::None)
        .Text(0, {24, 22, 380, 50}, "Gun Calibration", 0, "Titles")
        .Text(kInstructions, {24, 60, 380, 240})
        .Button(kCancel, {20, 430, 128, 460}, "Cancel")
        .Button(kDone, {512, 430, 620, 460}, "Done")
        .Add();
    AddSprite(folder, "MiscScreens", "CalTarget", 96, [](Painter& painter) {
        constexpr int kRings = 5;
        // From the largest ring to the smallest, as each covers the middle of the one before; the
        // other way round, only the outermost would be seen. The odd rings are red, so both the
        // rim and the center are.
        for (int ring = kRings; ring > 0; --ring) {
            // The cast keeps the division from being one of whole numbers, in which ring 4 of 5
            // would give 0. As it is, ring 4 has a radius of 0.784 and ring 1 of 0.196.
            const float radius = 0.98f * static_cast<float>(ring) / kRings;
            painter.Ellipse({}, radius, radius, ring % 2 ? Color(0xB5321F) : kCream);
        }
    });
    AddSprite(folder, "MiscScreens", "CalBulletHole", 14, [](Painter& painter) {
        painter.Ellipse({}, 0.95f, 0.95f, kFaded).Ellipse({}, 0.7f, 0.7f, Color(0x000000));
    });
}

void PaintMapGrid(Painter& painter)
{
    constexpr int kPitch = 32;
    const Box map = ToBox(SStartLocationDialog::kMapView);
    // Each pass draws one upright and one level line at the same offset, with the map's width as
    // the limit for both, so the grid counts on a view as high as it is wide. The first lines are
    // a whole step of 32 in from the edge, which the well already marks.
    for (float offset = kPitch; map.left + offset < map.right; offset += kPitch)
        painter.Fill({map.left + offset, map.top, map.left + offset + 1, map.bottom}, kPanel)
            .Fill({map.left, map.top + offset, map.right, map.top + offset + 1}, kPanel);
    painter.Text({(map.left + map.right) / 2, map.top + 14}, "N", kLabel, kBrass, Align::Center);
}

void AddStartLocation(GameFolder& folder)
{
    constexpr int kSide = 16;
    WindowTree::Dialog(folder, "Location", "StartLocation", {326, 346})
        .Caption({163, 12}, "Choose where to start", Align::Center)
        .Well(SStartLocationDialog::kMapView.Inflated(1, 1))
        .Paint(PaintMapGrid)
        .Button(kDialogOk, {55, 304, 155, 332}, "OK")
        .Button(kDialogCancel, {171, 304, 271, 332}, "Cancel")
        .Add();

    // A button that stands in no window: it is made without a parent and stored as a resource next
    // to the dialog. It has the dialog's group and name, but is of another kind.
    auto button = std::make_unique<SButton>();
    button->Create(kButtonRadio, {0, 0, kSide, kSide}, nullptr, 0);
    button->SetGroup(1);
    // The button gets its pictures in the order of this list, so the order matters as much as the
    // names.
    for (const auto& [name, color] : {std::pair{"Start", kMoss}, {"Chosen start", kGold}, {"Hot start", kBrass}}) {
        // The color is copied into the painter, since the loop's own name for it ends with the
        // pass. The dot is centered at 8, half of kSide, and a rim of 1.5 pixels of cream shows
        // around the ink.
        button->AddResourceKey(folder.AddImage("Location", name, [ink = color] {
            return Painter(kSide, kSide).Ellipse({8, 8}, 7.5f, 7.5f, kCream).Ellipse({8, 8}, 6, 6, ink).Finish();
        }));
    }
    // Gives the button away, so this has to come after the last use of it.
    folder.AddResource(SResourceKind::Button, "Location", "StartLocation", std::move(button));
}

} // namespace

void AddInformationScreens(GameFolder& folder)
{
    AddCredits(folder);
    AddHelp(folder);
    AddSponsorPages(folder);
    AddGameRoom(folder);
    AddGunCalibration(folder);
    AddStartLocation(folder);
    // Uses the same units as the other sprites: the strokes end 0.7 * 8 = 5.6 pixels from the
    // middle each way, which leaves a margin inside the 16 pixels.
    AddSprite(folder, "Misc", "CalenderX", 16, [](Painter& painter) {
        constexpr Color kRed = 0xB5321F;
        painter.Line({{-0.7f, -0.7f}, {0.7f, 0.7f}}, kRed, 0.35f).Line({{0.7f, -0.7f}, {-0.7f, 0.7f}}, kRed, 0.35f);
    });
}

} // namespace sample
