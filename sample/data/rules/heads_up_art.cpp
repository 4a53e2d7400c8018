#include "sample/data/game_folder.h"
#include "sample/data/interface/look.h"
#include "sample/data/rules/rules.h"

namespace sample {
namespace {

using namespace look;

constexpr const char* kGroup = "SkinArt";

void AddBadge(GameFolder& folder, const char* name, const char* letter)
{
    folder.AddImage(kGroup, name, [letter] {
        Painter painter(13, 13);
        painter.Fill(kNight).Fill(painter.Bounds().Inset(1), kGold);
        return painter.Text({6.5f, 10}, letter, {10, true}, kNight, Align::Center).Finish();
    });
}

} // namespace

void AddHeadsUpArt(GameFolder& folder)
{
    AddBadge(folder, "map_truck", "T");
    AddBadge(folder, "map_atv", "A");
    AddBadge(folder, "map_boat", "B");
}

} // namespace sample
