/*
 * Adds a painted hand for each glove colour, as an image file and as a sprite of one frame that
 * names that file. The sprite enters the catalog at once, while the picture is painted later, when
 * the folder does its work.
 */
#include "sample/data/interface/cursors.h"

#include "display/sprites/sprite.h"
#include "sample/data/game_folder.h"
#include "sample/data/interface/look.h"

namespace sample {
namespace {

constexpr SSize kSize{24, 26};
// Matches the top of the outline in PaintHand, at {8.5, 1}. If the hand is redrawn, this point
// must move with it.
constexpr SPoint kFingertip{8, 1};
constexpr Color kGloves[] = {0xEBD9B4, 0xFF7A1F, 0x8FA35C};

authoring::Picture PaintHand(const Color& glove)
{
    const std::vector<Spot> outline = {{7, 2},        {8.5f, 1},     {10, 2},     {10.5f, 9}, {13.5f, 8.5f},
                                       {14, 10},      {17, 9.5f},    {17.5f, 11}, {20, 11},   {21, 13},
                                       {20.5f, 19},   {18.5f, 24},   {9, 24},     {6, 20},    {2, 14.5f},
                                       {2.5f, 12.5f}, {4.5f, 12.5f}, {7, 15},     {7, 2}};
    Painter painter(kSize.width, kSize.height);
    // The polygon covers the inner half of the 2.2 pixel line, which leaves a dark rim about one
    // pixel wide.
    painter.Line(outline, look::kNight, 2.2f).Polygon(outline, {glove, glove.Times(0.8f)});
    for (const float x : {10.5f, 14.0f, 17.5f})
        painter.Line({{x, 10.5f}, {x, 14}}, glove.Times(0.5f), 1);
    return painter.Finish();
}

} // namespace

void AddCursors(GameFolder& folder)
{
    int number = 0;
    for (const Color& glove : kGloves) {
        const std::string name = "HuntHand" + std::to_string(number++), file = "Images\\Cursor\\" + name + ".bmp";
        // Runs after this loop has ended. The reference still holds then, because it points into
        // kGloves, which is static.
        folder.AddImageFile(file, [&glove] { return PaintHand(glove); });
        auto sprite = std::make_unique<SSprite>();
        sprite->AddFrame(std::make_unique<SFrame>(file, kSize, kFingertip));
        folder.AddResource(SResourceKind::Sprite, "Cursor", name, std::move(sprite));
    }
}

} // namespace sample
