/*
 * Builds the script that lays out what is drawn over a hunt, from a fixed text and one section
 * made in code. Sections such as View, Start and Menu pull in shared parts by @Name. The part
 * CompassPoints is not in the text: it is written from the constants in rules.h, which also size
 * the painted strip, so that names and ticks stay in line. The text relies on the images of the
 * group SkinArt, which AddHeadsUpArt supplies.
 */
#include "core/text/text.h"
#include "sample/data/game_folder.h"
#include "sample/data/rules/rules.h"

namespace sample {
namespace {

// Later items cover earlier ones, so View draws the rendered frame first and the rest on top.
// Inside a group, positions count from its corner, and xr and yb are its far edges, which lets
// Marks serve both Start and Map. Frames lie one pixel outside what they hold: the map in Start
// fills 20 to 276 and its frame 19 to 277. Distances follow the pictures: a notice is 19 pixels
// high, so the rows step from yb -28 to yb -47. The group around the compass is 200 by 24, as
// kWindowWidth and kHeight are.
constexpr const char* kLayouts =
    R"lay(// What is drawn over a hunt. "$name" is a value that the game library keeps up to date.
// A quoted text that is not an item's first argument cannot hold a comma.

Loading {
    rect(0, 0, xr, yb, 13, 20, 13)
    cstring("Heading out", xc, yc -44, "Font:Titles", 0)
    framerect(xc -103, yc -6, xc 103, yc 8, 156, 130, 71)
    group(xc -100, yc -3, xc 100, yc 5)
        rectr(0, 0, $progress, yb, 242, 196, 90)
    endgroup
}

View {
    if($dedicated)
        rect(0, 0, xr, yb, 13, 20, 13)
        cstring("Dedicated server", xc, 40, "Font:Titles", 0)
        cstring($area, xc, 72, "Font:Label", 0)
        cstring($clock, xc, 90, "Font:Body", 0)
        cstring($timeLeft, xc, 108, "Font:Body", 0)
        group(xc -130, 140, xc 130, 350)
            @Standings
        endgroup
    endif
    if($dedicated == 0)
        renderframe(0, 0, xr, yb, $fov)
    endif

    if($inScope)
        imgscale("SkinArt:scope", xc, yc, yb, 0, 1)
        rect(0, 0, xc 1 -ys 0.5, yb, 0, 0, 0)
        rect(xc ys 0.498, 0, xr, yb, 0, 0, 0)
        line(0, yc, xr, yc, 0, 0, 0)
        line(xc, 0, xc, yb, 0, 0, 0)
        rect(0, yc -1, xc -ys 0.14, yc 2, 0, 0, 0)
        rect(xc ys 0.14, yc -1, xr, yc 2, 0, 0, 0)
        rect(xc -1, yc ys 0.14, xc 2, yb, 0, 0, 0)
        string($power, 12, yc -38, "Font:Label", 0)
        string(crange, 12, yc -20, "Font:Body", 0)
    endif

    if($inField)
        if($inScope == 0)
            img("SkinArt:aim", xc, yc, 1)
        endif

        img("SkinArt:plate", 8, 8)
        string($clock, 16, 12, "Font:Label", 0)
        rstring($date, 150, 13, "Font:Body", 0)
        string($bag, 16, 29, "Font:Body", 0)
        rstring($timeLeft, 150, 29, "Font:Label", 0)

        group(xc -100, 8, xc 100, 32)
            imgr("SkinArt:compass", $compass, 0)
            @CompassPoints
            img("SkinArt:needle", xc, 20, 1)
        endgroup

        framerect(xr -113, 8, xr -7, 114, 156, 130, 71)
        group(xr -112, 9, xr -8, 113)
            imgstretchr($mapPicture, $miniLeft, $miniTop, $miniRight, $miniBottom)
            mapicongame("SkinArt:map_carcass", "Carcass", 0, 0, xr, yb, $miniShare)
            mapicongame("SkinArt:map_hunter", "Hunter", 0, 0, xr, yb, $miniShare)
            if($showsDeer) mapicongame("SkinArt:map_deer", "Deer", 0, 0, xr, yb, $miniShare) endif
            imgdialr("SkinArt:map_heading", $miniX, $miniY, 7, cyaw, 1)
            imgr("SkinArt:map_player", $miniX, $miniY, 1)
        endgroup
        if($online)
            netgraph(xr -113, 118, xr -7, 138)
        endif

        group(xr -158, yb -50, xr -7, yb -7)
            img("SkinArt:plate", 0, 0)
            string($weapon, 8, 4, "Font:Label", 0)
            rstring($spare, 142, 22, "Font:Body", 0)
            if($loaded > 0) img("SkinArt:round", 8, 21) endif
            if($loaded > 1) img("SkinArt:round", 18, 21) endif
            if($loaded > 2) img("SkinArt:round", 28, 21) endif
            if($loaded > 3) img("SkinArt:round", 38, 21) endif
            if($loaded > 4) img("SkinArt:round", 48, 21) endif
            if($loaded > 5) img("SkinArt:round", 58, 21) endif
        endgroup
    endif

    font("Font:Arial", 0)
        if($hasNotice0) img("SkinArt:notice", 0, yb -28) string($notice0, 10, yb -26) endif
        if($hasNotice1) img("SkinArt:notice", 0, yb -47) string($notice1, 10, yb -45) endif
        if($hasNotice2) img("SkinArt:notice", 0, yb -66) string($notice2, 10, yb -64) endif
        if($hasNotice3) img("SkinArt:notice", 0, yb -85) string($notice3, 10, yb -83) endif
        if($hasNotice4) img("SkinArt:notice", 0, yb -104) string($notice4, 10, yb -102) endif
    endfont
}

Start {
    group(xc -280, yc -190, xc 280, yc 170)
        @Panel
        string("Click on the map to choose where to start.", 20, 44, "Font:Body", 0)
        makebutton(map, $mapPicture, $mapPicture)
        button(map, 20, 64)
        group(20, 64, 276, 320)
            @Marks
        endgroup
        framerect(19, 63, 277, 321, 156, 130, 71)
        img("SkinArt:map_start", 24, 333, 1)
        string("a marked start", 32, 325, "Font:Body", 0)
        img("SkinArt:map_player", 140, 333, 1)
        imgdial("SkinArt:map_heading", 140, 333, 7, 90, 1)
        string("you, and the way you face", 156, 325, "Font:Body", 0)
        if($showsDeer)
            img("SkinArt:map_deer", 24, 348, 1)
            string("the deer, on your map once you are out", 32, 340, "Font:Body", 0)
        endif
        textbutton(button, "Start Hunting", 400, 322, use)
    endgroup
}

Menu {
    group(xc -280, yc -190, xc 280, yc 170)
        @Panel
        group(20, 60, 280, 320)
            @Standings
        endgroup
        if($over == 0)
            textbutton(button, "Keep Hunting", 250, 322, menu)
        endif
        textbutton(button, "End the Hunt", 400, 322, exit)
    endgroup
}

Map {
    group(xc -128, yc -128, xc 128, yc 128)
        img($mapPicture, 0, 0)
        @Marks
    endgroup
    framerect(xc -129, yc -129, xc 129, yc 129, 156, 130, 71)
}

Chat {
    img("SkinArt:notice", 0, yb -128)
    string("Say:", 10, yb -126, "Font:Label", 0)
    edit(1, 42, yb -126, 440, yb -110, say, "", "Font:Arial", 0, 1)
}

// On the board at the camp.
Sign {
    imgstretch("SkinArt:board", 0, 0, xr, yb)
    cstring("DEER CAMP", xc, 12, "Font:Titles", 0)
    cstring($area, xc, 48, "Font:Master", 0)
    cstring($date, xc, 72, "Font:Master", 0)
    cstring($bag, xc, 96, "Font:Master", 0)
}

Picture {
    renderframe(0, 0, xr, yb, $fov)
    img("SkinArt:notice", 0, yb -28)
    string($area, 10, yb -26, "Font:Arial", 0)
    string($date, 170, yb -26, "Font:Arial", 0)
    string($clock, 250, yb -26, "Font:Arial", 0)
}

// Parts of the above, which "@Name" stands for.

Panel {
    makebuttonwithfont(button, 0, 0, 0, "SkinArt:button", "Font:Label", 0, "SkinArt:button_down", "Font:Label", 0,
                       "SkinArt:button_lit", "Font:Label", 0)
    img("SkinArt:panel", 0, 0)
    string($title, 20, 14, "Font:Titles", 0)
    group(296, 62, 548, 320)
        font("Font:Label", 0)
            rstring($key_forward, 34, 0) rstring($key_left, 52, 0) rstring($key_back, 70, 0) rstring($key_right, 88, 0)
            rstring($key_run, 88, 20)
            rstring($key_crouch, 88, 40)
            rstring($key_weapon, 88, 60)
            rstring($key_zoomin, 76, 80) rstring($key_zoomout, 88, 80)
            rstring($key_use, 88, 100)
            rstring($key_open, 88, 120)
            rstring($key_nextweapon, 88, 140)
            rstring($key_use2, 88, 160)
            rstring($key_map, 88, 180)
            rstring($key_snapshot, 88, 200)
            rstring($key_menu, 88, 220)
            if($online) rstring($key_chat, 88, 240) endif
        endfont
        font("Font:Body", 0)
            string("Walk; the mouse looks", 100, 0)
            string("Run", 100, 20)
            string("Crouch, to get closer", 100, 40)
            string("Aim, and again to stop", 100, 60)
            string("Zoom, as the wheel does", 100, 80)
            string("Fire", 100, 100)
            string("Reload", 100, 120)
            string("Next weapon", 100, 140)
            string("Call deer", 100, 160)
            string("Map", 100, 180)
            string("Take a picture", 100, 200)
            string("Pause, or end the hunt", 100, 220)
            if($online) string("Chat", 100, 240) endif
        endfont
    endgroup
}

Marks {
    mapiconmodel("SkinArt:map_start", "Player", 0, 0, xr, yb, 1)
    if($inField) mapicongame("SkinArt:map_camp", "Camp", 0, 0, xr, yb, 1) endif
    mapicongame("SkinArt:map_hunter", "Hunter", 0, 0, xr, yb, 1)
    if($showsDeer && $inField) mapicongame("SkinArt:map_deer", "Deer", 0, 0, xr, yb, 1) endif
    imgdialr("SkinArt:map_heading", $mapX, $mapY, 7, cyaw, 1)
    imgr("SkinArt:map_player", $mapX, $mapY, 1)
}

Standings {
    font("Font:Label", 0)
        string("Hunter", 0, 2) rstring("Deer", 196, 2) rstring("Score", 250, 2)
    endfont
    line(0, 20, 250, 20, 156, 130, 71)
    font("Font:Body", 0)
        string($name0, 0, 26) rstring($kills0, 196, 26) rstring($score0, 250, 26)
        string($name1, 0, 46) rstring($kills1, 196, 46) rstring($score1, 250, 46)
        string($name2, 0, 66) rstring($kills2, 196, 66) rstring($score2, 250, 66)
        string($name3, 0, 86) rstring($kills3, 196, 86) rstring($score3, 250, 86)
        string($name4, 0, 106) rstring($kills4, 196, 106) rstring($score4, 250, 106)
        string($name5, 0, 126) rstring($kills5, 196, 126) rstring($score5, 250, 126)
        string($name6, 0, 146) rstring($kills6, 196, 146) rstring($score6, 250, 146)
        string($name7, 0, 166) rstring($kills7, 196, 166) rstring($score7, 250, 166)
        string($name8, 0, 186) rstring($kills8, 196, 186) rstring($score8, 250, 186)
    endfont
}
)lay";

// Each name goes with the strip, where the game library puts it as "$compass".
std::string CompassPoints()
{
    using namespace compass;
    // The top of the letters, which the fonts' base line puts where the strip's ticks end.
    constexpr int kTop = 3;
    // The name must match the @CompassPoints in View, which sits between the strip and the needle,
    // so that the letters cover the bar and the needle covers both.
    std::string section = "CompassPoints {\n";
    // The strip runs from -50 to 410 degrees, so the loop goes from -45 to 405 and writes eleven
    // names. NW, N and NE come twice, N at 0 and at 360, because the window spans 100 degrees: a
    // heading of 0 shows -50 to 50, and one of 350 shows 300 to 400.
    for (int degrees = FirstStep(kPointStep); degrees <= kLastDegree; degrees += kPointStep) {
        // The remainder is 0 for N, E, S and W. The points between them leave 45, or -45 at the
        // first step, which also counts as true.
        const char* font = degrees % 90 ? "Font:font01" : "Font:Label";
        // North gives cstringr("N", $compass 100, 3, "Font:Label", 0). Terms side by side add up,
        // so the name stands 100 pixels into the window, its middle, and moves with $compass. The
        // 100 is StripX(0) = 2 * (0 + 50). PointAt adds 360 before it divides, so -45 becomes 315
        // and picks entry 7, NW; 405 gives 765 / 45 = 17, and 17 % 8 = 1 is NE.
        section += FormatText("    cstringr(\"%s\", $compass %d, %d, \"%s\", 0)\n", PointAt(degrees), StripX(degrees),
                              kTop, font);
    }
    return section + "}\n";
}

} // namespace

// A new control needs a line in both lists of Panel, the keys that end at 88 and the texts that
// start at 100, at the same height. The names after $key_ are actions bound in controls.cpp, such
// as "use". Panel also makes the button that Start and Menu use, so @Panel must come before their
// textbutton lines. The six checks of $loaded suit the largest Rounds in equipment.cpp, the
// LeverRifle's 6; a weapon that holds more needs more of them.
void AddHeadsUpLayouts(GameFolder& folder)
{
    // The raw text ends with a line break, so the added section starts on a line of its own. It
    // may come last although View uses it, just as Panel and Marks stand after the sections that
    // name them.
    folder.AddTextFile("Scripts\\HeadsUp.lay", kLayouts + CompassPoints());
}

} // namespace sample
