// What the game library reads, and what the program expects to find beside it.
#pragma once

#include <iterator>

namespace sample {

class GameFolder;

// Everything below.
void AddRules(GameFolder& folder);

// "Scripts\Items.sss", and the sets of "Home\DefEquip.cfg".
void AddEquipment(GameFolder& folder);
// "Scripts\ToolTips.sss".
void AddToolTips(GameFolder& folder);
// "Home\defcmds.cfg", and "Home\default.cfg" for a player who has none yet.
void AddControls(GameFolder& folder);
// "Scripts\HeadsUp.lay".
void AddHeadsUpLayouts(GameFolder& folder);
// The images of the group "SkinArt", and the camp's sign.
void AddHeadsUpArt(GameFolder& folder);

// The heads-up's compass: a strip that the game library moves under a window of the layout, two pixels a
// degree, with north in the window's middle while the strip is not moved. The strip holds the bar and its
// ticks; the points' names are texts of the layout, which it draws only while they lie wholly in the window.
namespace compass {

inline constexpr int kPixelsPerDegree = 2;
inline constexpr int kWindowWidth = 200, kHeight = 24;
// Every heading finds the strip under the whole window.
inline constexpr int kFirstDegree = -kWindowWidth / kPixelsPerDegree / 2, kLastDegree = 360 - kFirstDegree;
inline constexpr int kPointStep = 45, kTickStep = 15;
inline constexpr const char* kPoints[] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};

// From the strip's left edge.
constexpr int StripX(int degrees)
{
    return kPixelsPerDegree * (degrees - kFirstDegree);
}

// The first multiple of the step on the strip.
constexpr int FirstStep(int step)
{
    return kFirstDegree / step * step;
}

constexpr const char* PointAt(int degrees)
{
    return kPoints[(degrees + 360) / kPointStep % std::size(kPoints)];
}

} // namespace compass

} // namespace sample
