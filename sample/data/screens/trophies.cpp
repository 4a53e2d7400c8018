// The two trophy rooms, the forms of the score card and the wall of world records.
#include "sample/data/interface/look.h"
#include "sample/data/interface/window_tree.h"
#include "sample/data/screens/screens.h"
#include "screens/trophies/import_trophy_room_screen.h"
#include "screens/trophies/trophy_room_screen.h"
#include "screens/trophies/world_record_screen.h"

#include <cmath>

namespace sample {
namespace {

using namespace look;

// A medal on a ribbon, about 44 by 56 pixels.
void PaintRosette(Painter& painter, Spot middle)
{
    // The ribbon tails, the toothed rim and the dark disc are painted from back to front, so each
    // covers the inner edge of the one before it.
    constexpr Color kRibbon = 0x8E2A20;
    constexpr int kRays = 32;
    std::vector<Spot> rim;
    for (int ray = 0; ray < kRays; ++ray) {
        // Even rays reach 21 pixels and odd ones 17, so 32 corners make 16 teeth. Ray 0 gives {0,
        // 21}, the tooth that points straight down.
        const float angle = kTwoPi * static_cast<float>(ray) / kRays, radius = ray % 2 ? 17.0f : 21.0f;
        rim.push_back({radius * std::sin(angle), radius * std::cos(angle)});
    }
    // From here on coordinates count from the medal's middle. Place starts from the identity
    // matrix, so a placement the caller had made is replaced, not added to.
    painter.Place(middle);
    // The side mirrors x: the corner {13, 7} of one tail becomes {-13, 7} on the other.
    for (const float side : {-1.0f, 1.0f})
        painter.Polygon({{2 * side, 10}, {13 * side, 7}, {18 * side, 31}, {11 * side, 28}, {7 * side, 34}}, kRibbon);
    painter.Polygon(rim, {kGold, kBrass})
        .Ellipse({}, 15, 15, kNight)
        .Text({0, 4}, "QFTS", {10, true, kSans, 0.88f}, kGold, Align::Center)
        .Place();
}

// Both rooms share this layout, because the control ids come from their common STrophyViewScreen;
// only the group differs.
void AddRoom(GameFolder& folder, std::string_view group)
{
    using Room = STrophyViewScreen;
    // The badge is 56 by 68 pixels, the size of its rectangle below. With its middle at {28, 27}
    // the medal is centred across and spans from 6 to 61 down, which leaves the panel's edge free.
    const auto paintBadge = [](Painter& painter) {
        PaintPanel(painter, painter.Bounds());
        PaintRosette(painter, {28, 27});
    };
    WindowTree::Screen(folder, group, "Room", Backdrop::Lodge)
        .Panel({178, 304, 636, 476})
        .Paint([](Painter& painter) {
            // A rule one pixel high, 8 pixels in from both sides of the panel. It runs in the gap
            // between the upper lines, which end at 345, and the info area, which begins at 351.
            painter.Fill({186, 346, 628, 347}, kBrass.Times(0.8f));
        })
        // The view lies 20 pixels inside this frame, which comes first so as to cover no control.
        .Place(Room::kViewFrame, SRect{178, 0, 636, 304}.Inflated(20, 20))
        .ListMenu()
        .Button(Room::kNextTrophy, {25, 361, 147, 391})
        .Button(Room::kPreviousTrophy, {25, 391, 147, 421})
        .Button(Room::kDone, {59, 424, 117, 460})
        .Text(Room::kTitleLine, {184, 311, 630, 327})
        .Text(Room::kPositionLine, {188, 330, 330, 345}, {}, 0, "Small")
        .Text(Room::kRecordLabel, {337, 328, 477, 343}, {}, kTextCtrlCenter, "Label")
        .Text(Room::kGameName, {477, 330, 629, 345})
        // Set off to the right, or the left block's longest line would begin outside the panel.
        .Text(Room::kInfoArea, {239, 351, 651, 474})
        .Picture(Room::kRecordBadge, {580, 6, 636, 74}, "Record badge", paintBadge)
        .Add();
}

// The score card ---------------------------------------------------------------------------------

// The screen writes the values at fixed places, so the form is painted in the screen's coordinates.
constexpr float kLineHeight = 15;
// Irregular points start 60 pixels, or four lines, below the measures, so the shaded rows of the
// two tables line up. The longest left table has 18 rows and ends at 64 + 18 * 15 = 334, short of
// the scores at 348.
constexpr float kMeasuresTop = 64, kIrregularTop = 124, kScoresTop = 348;
constexpr float kLabelsLeft = 187, kLeftColumn = 399, kRightColumn = 437, kBothColumn = 474, kTableRight = 519;
constexpr float kIrregularLabels = 525, kIrregularLeft = 538, kIrregularRight = 577, kFormRight = 628;
constexpr Typeface kFormType{11, false, kSans, 0.95f};
constexpr Typeface kColumnType{10, true, kSans, 0.88f};

// The picture name also serves as the stem of the record book variant. The two counts set how many
// numbered rows the form gets, and more rows push the tables further down towards the scores.
struct Form {
    const char* picture;
    const char* heading;
    int typicalPoints;
    int irregularPoints;
};
constexpr Form kForms[] = {{"trophy_deer", "Deer Score Card", 8, 14}, {"trophy_elk", "Elk Score Card", 7, 7}};

// The corner is the upper left of the line, while Painter::Text wants the baseline, which is taken
// to lie 10 pixels lower.
void PaintLine(Painter& painter, Spot corner, std::string_view text, const Typeface& face, const Color& color)
{
    painter.Text({corner.x, corner.y + 10}, text, face, color);
}

// Every other line is shaded.
void PaintRows(Painter& painter, Spot corner, float right, const std::vector<std::string>& labels,
               const Typeface& face = kFormType)
{
    for (size_t row = 0; row < labels.size(); ++row) {
        // A band starts one pixel above its row and is as high as a line: row 0 at 64 is shaded
        // from 63 to 78, where row 1 begins. An empty label still takes up its row.
        const float top = corner.y + kLineHeight * static_cast<float>(row);
        if (row % 2 == 0)
            painter.Fill({corner.x - 3, top - 1, right, top + kLineHeight - 1}, kMoss.WithAlpha(0.45f));
        PaintLine(painter, {corner.x, top}, labels[row], face, kCream);
    }
}

// Counts from 1, as the labels do. An empty stem gives bare numbers, and a count of 0 adds
// nothing.
void AppendNumbered(std::vector<std::string>& labels, const std::string& stem, int count)
{
    for (int number = 1; number <= count; ++number)
        labels.push_back(stem + std::to_string(number));
}

// The left part of the card: measures above, totals below and three columns ruled through the
// measures. The order of the labels must match the places at which the screen writes its values.
void PaintMeasures(Painter& painter, const Form& form)
{
    std::vector<std::string> labels = {"Weight on the hoof (pounds)",
                                       "Number of points",
                                       "Tip to tip spread",
                                       "Inside spread of the main beams",
                                       "Length of all irregular points",
                                       "Length of the main beam"};
    // With the deer's 8 points the list has 6 + 8 + 4 = 18 rows. The elk's 7 move the
    // circumferences up by one line.
    AppendNumbered(labels, "Length of point ", form.typicalPoints);
    AppendNumbered(labels, "Circumference ", 4);
    PaintRows(painter, {kLabelsLeft, kMeasuresTop}, kTableRight, labels);
    // The empty label keeps a blank row, so that the total of irregular inches stays on the fifth
    // line.
    PaintRows(painter, {kLabelsLeft, kScoresTop}, kTableRight,
              {"Left total", "Right total", "Score, with the inside spread", "", "Total irregular inches",
               "Per cent of the score irregular", "Type of trophy"});
    painter.Fill({kLabelsLeft - 3, kScoresTop - 8, kTableRight, kScoresTop - 7}, kBrass);

    // Only the first entry names its type. The list takes its element type from that one, and the
    // plain braces after it are converted to it.
    for (const auto& [left, heading] :
         {std::pair{kLeftColumn, "Left"}, {kRightColumn, "Right"}, {kBothColumn, "Both"}}) {
        PaintLine(painter, {left, kMeasuresTop - 14}, heading, kColumnType, kCream);
        // The upright rule stands 4 pixels left of its column and stops at 340, where the brass
        // rule above the scores lies.
        painter.Fill({left - 4, kMeasuresTop - 14, left - 3, kScoresTop - 8}, kMoss.Times(1.3f));
    }
}

void PaintIrregularPoints(Painter& painter, const Form& form)
{
    std::vector<std::string> numbers;
    AppendNumbered(numbers, "", form.irregularPoints);
    // The type is smaller here because only 13 pixels lie between the labels at 525 and the left
    // column at 538, and the deer's numbers run to 14.
    PaintRows(painter, {kIrregularLabels, kIrregularTop}, kFormRight, numbers, {8, false, kSans, 0.85f});
    PaintLine(painter, {kIrregularLabels, kIrregularTop - 29}, "Irregular points", kFormType, kCream);
    PaintLine(painter, {kIrregularLeft, kIrregularTop - 14}, "Left", kColumnType, kCream);
    PaintLine(painter, {kIrregularRight, kIrregularTop - 14}, "Right", kColumnType, kCream);
}

// Paints on a sheet as large as the screen, so that every constant above can be a screen
// coordinate, and cuts the card out at the end.
authoring::Picture PaintForm(const Form& form, bool recordBook)
{
    Painter sheet(kScreenSize.width, kScreenSize.height);
    PaintPanel(sheet, ToBox({kScoreCardCorner.x, kScoreCardCorner.y, kScreenSize.width, kScreenSize.height}));
    sheet.Text({kLabelsLeft, 27}, form.heading, {17, true, kSerif, 0.92f}, kGold)
        .Text({335, 44}, "Hunter", kFormType, kCream, Align::Right)
        .Text({kLabelsLeft, 470}, "Lengths are in inches and eighths.", {10, false, kSans}, kFaded);
    PaintLine(sheet, {kIrregularLabels, kMeasuresTop - 14}, "Animal", kColumnType, kCream);
    PaintMeasures(sheet, form);
    PaintIrregularPoints(sheet, form);
    if (recordBook) {
        // The caption after it is placed in sheet coordinates again, which counts on PaintRosette
        // having put the origin back.
        PaintRosette(sheet, {575, 385});
        sheet.Text({575, 438}, "QFTS Trophy", kLabel, kGold, Align::Center);
    }
    // Shifting the sheet by the negative corner brings the card's upper left pixel to {0, 0}. What
    // lies left of the corner or above it falls outside the smaller picture.
    return Painter(kScreenSize.width - kScoreCardCorner.x, kScreenSize.height - kScoreCardCorner.y)
        .Paste(sheet, {-kScoreCardCorner.x, -kScoreCardCorner.y})
        .Finish();
}

// The world records ------------------------------------------------------------------------------

void AddWorldRecords(GameFolder& folder)
{
    constexpr const char* kSpecies[kRecordColumns] = {"Whitetail", "Other deer", "Blacktail"};
    constexpr const char* kTypes[] = {"class 2", "class 3"};

    WindowTree tree = WindowTree::Screen(folder, SWorldRecordScreen::kScreenGroup, "Wall", Backdrop::Lodge);
    tree.Panel({184, 10, 624, 46}).Paint([](Painter& painter) {
        painter.Text({404, 35}, "World Records", kHeading, kGold, Align::Center);
    });
    // Places run row by row: place 1 is "Other deer, class 2", and place kRecordColumns starts the
    // second row with "Whitetail, class 3". There are two types, so kRecordClasses must not exceed
    // twice kRecordColumns.
    for (int place = 0; place < kRecordClasses; ++place) {
        const SRect pick = SWorldRecordScreen::GetPickRect(place);
        // The plate follows the screen's own pick rectangle, so the two move together. It covers
        // the lowest 18 pixels, hangs 2 below and is a little wider on both sides.
        const SRect plate{pick.left - 13, pick.bottom - 18, pick.right + 14, pick.bottom + 2};
        tree.Panel(plate).Label({(plate.left + plate.right) / 2, plate.top + 2},
                                FormatText("%s, %s", kSpecies[place % kRecordColumns], kTypes[place / kRecordColumns]),
                                Align::Center);
    }
    tree.Panel({184, 384, 624, 464})
        .Text(SWorldRecordScreen::kSentence, {194, 393, 614, 456})
        .Button(SWorldRecordScreen::kDelete, {25, 376, 147, 412})
        .Button(SWorldRecordScreen::kBack, {25, 415, 147, 451})
        .Add();
}

} // namespace

void AddTrophyScreens(GameFolder& folder)
{
    AddRoom(folder, STrophyRoomScreen::kScreenGroup);
    AddRoom(folder, SImportTrophyRoomScreen::kScreenGroup);
    for (const Form& form : kForms) {
        // The callback keeps a reference to the form. That holds however late it is called,
        // because kForms lives as long as the program; an entry of a local list would not.
        folder.AddImage("Interface", form.picture, [&form] { return PaintForm(form, false); });
        folder.AddImage("Interface", std::string(form.picture) + "_qfts", [&form] { return PaintForm(form, true); });
    }
    AddWorldRecords(folder);
}

} // namespace sample
