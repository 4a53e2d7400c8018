// The virtual season's calendar and bag limits, and the statistics.
#include "sample/data/interface/look.h"
#include "sample/data/interface/window_tree.h"
#include "sample/data/screens/screens.h"
#include "screens/season/bag_limits_screen.h"
#include "screens/season/calendar_screen.h"
#include "screens/season/stats_screen.h"
#include "ui/controls/button.h"

namespace sample {
namespace {

using namespace look;

// The ids of the names, values and sliders are counted up from a first one by this number, so each
// needs six ids in a row.
constexpr int kSpeciesRows = 6;
constexpr int kDaysInPeriod = 4;
// The days stand 74 apart on the calendar, so pictures of this width leave 6 between them.
constexpr SSize kDaySize{68, 32};
// A caption is drawn to the right of its window's middle, and above it.
constexpr SSize kDayWindow{64, 36};

// Where the main menu's buttons come to rest.
SRect ColumnButton(int row)
{
    // Buttons are 36 high and 39 apart, which leaves 3 between them: row 0 starts at 131 and row 1
    // at 170.
    return SRect::At({25, 131 + 39 * row}, {122, 36});
}

// As wide as the column, where a single button takes the place of Back and Next.
constexpr SRect kBottomButton{25, 415, 147, 451};

// The picture's painter is moved into the stored function, which then owns it and can run after
// this call has returned. Each run starts on a fresh picture of the day's size.
void AddDayImage(GameFolder& folder, const std::string& name, PaintOn paint)
{
    folder.AddImage(SVSDayButton::kImageGroup, name, [paint = std::move(paint)] {
        Painter painter(kDaySize.width, kDaySize.height);
        paint(painter);
        return painter.Finish();
    });
}

void PaintUsedDay(Painter& painter, int day, const Color& color)
{
    // The well goes first as the background, then the caption, and last the slanting line that
    // strikes it out.
    PaintWell(painter, painter.Bounds());
    painter.Text({kDaySize.width / 2.0f, 20}, FormatText("Day %d", day), kLabel, color, Align::Center)
        .Line({{12, 22}, {kDaySize.width - 12, 10}}, color, 1.2f);
}

// A buck's head from the front.
void PaintHarvestDay(Painter& painter, const Color& color)
{
    PaintWell(painter, painter.Bounds());
    // From here on, points count from (34, 19). The head and antlers reach 13 to each side, 15 up
    // and 10 down, so they cover 21 to 47 across and 4 to 29 down, inside the 68 by 32 picture.
    painter.Place({kDaySize.width / 2.0f, 19})
        .Polygon({{-4, -2}, {4, -2}, {3.5f, 3}, {1.5f, 10}, {-1.5f, 10}, {-3.5f, 3}}, color);
    // One side is described and the other mirrored by the sign, so the two antlers stay alike.
    for (const float side : {-1.0f, 1.0f})
        painter.Polygon({{3 * side, -1}, {10 * side, -3}, {8 * side, 1}, {3 * side, 2}}, color)
            .Line({{2 * side, -2}, {6 * side, -6}, {12 * side, -9}, {13 * side, -15}}, color, 1.6f)
            .Line({{5 * side, -5}, {3.5f * side, -11}}, color, 1.3f)
            .Line({{9 * side, -7.5f}, {8 * side, -14}}, color, 1.3f);
}

void AddDayImages(GameFolder& folder)
{
    // The light multiplies the colour of the drawing alone. The well behind it is the same in all
    // three states.
    constexpr struct {
        const char* suffix;
        float light;
    } kStates[] = {{"nor", 0.85f}, {"foc", 1.05f}, {"push", 0.7f}};

    // A free day has a single picture, whatever the mouse does. The highlight is only a frame,
    // with nothing painted inside it.
    AddDayImage(folder, "vs day free",
                [](Painter& painter) { PaintButton(painter, ButtonLook::Raised, ButtonState::Normal, {}); });
    AddDayImage(folder, "vs highlight", [](Painter& painter) { painter.Frame(painter.Bounds(), kGold, 3); });
    // Each state gets one harvest picture and four used days. Three states make 15, and with the
    // two above the calendar has 17 pictures.
    for (const auto state : kStates) {
        AddDayImage(folder, FormatText("vs day deer %s", state.suffix),
                    [=](Painter& painter) { PaintHarvestDay(painter, kGold.Times(state.light)); });
        for (int day = 1; day <= kDaysInPeriod; ++day)
            AddDayImage(folder, FormatText("vs day%d used %s", day, state.suffix),
                        [=](Painter& painter) { PaintUsedDay(painter, day, kFaded.Times(state.light)); });
    }
}

void AddCalendar(GameFolder& folder)
{
    using Screen = SVSeasonScreen;
    constexpr const char* kPeriods[] = {"Early October", "Late October", "Early November", "Late November", "December"};
    // The text is this rectangle drawn in by 2 at the sides and 7 above and below: (202, 371) to
    // (606, 445).
    constexpr SRect kDetails{200, 364, 608, 452};

    WindowTree tree = WindowTree::Screen(folder, Screen::kScreenGroup, Screen::kScreenName);
    tree.Page({})
        .Text(Screen::kTitleLine, {200, 28, 608, 53}, {}, kTextCtrlNoWrap, "Titles")
        .Text(Screen::kSeasonLine, {200, 62, 608, 77}, {}, 0, "Label");

    // Periods count from 1, as ButtonForDay is given them, so the name is looked up one lower. The
    // rows start at 86 and end with the one at 238, whose windows reach 274, clear of the heading
    // at 284.
    for (int period = 1; period <= std::ssize(kPeriods); ++period) {
        const int top = 48 + 38 * period;
        tree.Label({200, top + 9}, kPeriods[period - 1]);
        // Days count from 0 here, though the pictures are numbered from 1. The windows get no
        // picture in this place. The last one starts at 540 and ends at 604.
        for (int day = 0; day < kDaysInPeriod; ++day)
            tree.Make<SButton>(Screen::ButtonForDay({period, day}), SRect::At({318 + 74 * day, top}, kDayWindow));
    }

    tree.Text(Screen::kHeading, {200, 284, 608, 299}, "Taken / bag limit", 0, {});
    for (int row = 0; row < kSpeciesRows; ++row) {
        const SPoint at{200 + 220 * (row % 2), 303 + 17 * (row / 2)};
        tree.Text(kFirstSpeciesName + row, SRect::At(at, {116, 15}))
            .Text(kFirstSpeciesValue + row, SRect::At(at + SPoint{118, 0}, {68, 15}), {}, 0, "Label");
    }

    // The first two are never shown together.
    tree.Well(kDetails)
        .Place(Screen::kDetails, kDetails.Inflated(-2, -7))
        .Button(Screen::kScoutingTrip, ColumnButton(0))
        .Button(Screen::kEndYear, ColumnButton(0))
        .Button(Screen::kEndSeason, ColumnButton(1))
        .Button(Screen::kBack, {25, 415, 83, 451})
        .Button(Screen::kNext, {89, 415, 147, 451})
        .Add();
}

void AddBagLimits(GameFolder& folder)
{
    using Screen = SVSBagLimits;
    WindowTree tree = WindowTree::Screen(folder, Screen::kScreenGroup, Screen::kScreenName);
    tree.Page("Bag Limits", {184, 100, 624, 380})
        .Label({200, 148}, "How many animals of each kind may be taken in a year?")
        .Label({200, 164}, "The limits hold until you end the season.");
    for (int row = 0; row < kSpeciesRows; ++row) {
        // Name, slider and value of one species share the row's number, which is what ties them
        // together. The six rows start at 196 to 341, and the last slider ends at 361, inside the
        // page's 380.
        const int top = 196 + 29 * row;
        tree.Text(kFirstSpeciesName + row, {200, top + 3, 356, top + 18}, {}, 0, "Label")
            .ScrollBar(Screen::kFirstSlider + row, {360, top, 576, top + 20})
            .Text(kFirstSpeciesValue + row, {580, top + 3, 608, top + 18}, {}, kTextCtrlRight, "Label");
    }
    tree.Button(Screen::kDone, kBottomButton).Add();
}

// The screen writes its pages at places of its own.
void AddStatistics(GameFolder& folder)
{
    using Screen = SStatsScreen;
    WindowTree tree = WindowTree::Screen(folder, Screen::kScreenGroup, "Statistics", Backdrop::Lodge);
    tree.Panel({182, 8, 630, 396});
    int row = 0;
    // The order of this list is the order on the screen, from 131 down to 287. Adding an id moves
    // those after it down by 39.
    for (const int id :
         {Screen::kHuntPage, Screen::kSeasonPage, Screen::kClearHuntStats, Screen::kClearRangeStats, Screen::kPrint})
        tree.Button(id, ColumnButton(row++));
    tree.Button(Screen::kOk, kBottomButton).Add();
}

} // namespace

// The calendar's pictures are added here by name, apart from the tree whose day windows they are
// sized for.
void AddSeasonScreens(GameFolder& folder)
{
    AddDayImages(folder);
    AddCalendar(folder);
    AddBagLimits(folder);
    AddStatistics(folder);
}

} // namespace sample
