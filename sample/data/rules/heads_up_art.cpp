/*
 * Paints the small pictures of the heads-up display and builds the camp's sign. Painting
 * functions, or the closures that Dot and Badge return, go into two tables by name; AddHeadsUpArt
 * adds the images of one with an alpha channel and those of the other in the default depth.
 * PaintBoard serves twice, as a layout's image and as the texture of the model that MakeSign
 * builds.
 */
#include "core/math/maths.h"
#include "sample/data/game_folder.h"
#include "sample/data/interface/look.h"
#include "sample/data/models/models.h"
#include "sample/data/rules/rules.h"
#include "sample/data/texture_looks.h"
#include "sample/data/tools/noise.h"

namespace sample {
namespace {

using namespace look;
using authoring::BmpDepth;
using authoring::Picture;

// The layouts name these pictures as "SkinArt:plate" and so on, so a new name here must be
// followed in heads_up.cpp.
constexpr const char* kGroup = "SkinArt";
constexpr Color kBlaze = 0xFF7A1A, kSky = 0x6FD0FF;

Picture PaintPlate(int width, int height, float alpha)
{
    Painter painter(width, height);
    return painter.Fill(painter.Bounds(), kNight.WithAlpha(alpha), 5).Frame(painter.Bounds(), kBrass, 1, 5).Finish();
}

// The bar, with a tick at each step between two points. The points' names are the layout's.
Picture PaintCompass()
{
    using namespace compass;
    // StripX(410) makes the strip 920 pixels wide, with 100 before 0 degrees and 100 after 360,
    // half a window at each end.
    Painter painter(StripX(kLastDegree), kHeight);
    painter.Fill(kNight.WithAlpha(0.6f));
    for (int degrees = FirstStep(kTickStep); degrees <= kLastDegree; degrees += kTickStep) {
        const float x = IntToFloat(StripX(degrees));
        // Multiples of 45 stay free for the names that the layout writes there; 15 degrees gets a
        // tick at x 130.
        if (degrees % kPointStep != 0)
            painter.Fill({x, 6, x + 1, 14}, kFaded);
    }
    return painter.Finish();
}

Picture PaintRound()
{
    return Painter(8, 17)
        .Polygon({{2.5f, 7}, {2.8f, 2.5f}, {4, 0}, {5.2f, 2.5f}, {5.5f, 7}}, Color(0xC9713A))
        .Polygon({{1, 17}, {1, 8}, {2.5f, 6}, {5.5f, 6}, {7, 8}, {7, 17}}, {kGold, kBrass})
        .Finish();
}

// Clear where one looks through it.
Picture PaintScope()
{
    return Painter(960, 960)
        .Shade([](float u, float v) {
            const float out = std::hypot(u - 0.5f, v - 0.5f);
            // Distances are shares of the picture's side, so the clear circle reaches 456 of the
            // 960 pixels from the middle.
            return out < 0.475f ? Color() : Color(0x24282C).Times(Ease(0.498f, 0.477f, out));
        })
        .Finish();
}

Picture PaintButton(const Ink& face, const Color& rim)
{
    Painter painter(140, 26);
    return painter.Fill(face).Frame(painter.Bounds(), rim).Finish();
}

Picture PaintBoard()
{
    Painter painter(256, 128);
    // The noise varies ten times as fast down the board as across it, which draws it out into
    // level grain.
    painter.Shade([](float u, float v) { return Mix(0x2E1D10, 0x4A3019, 0.5f + 0.5f * Fractal(u * 3, v * 30, 3, 5)); });
    return painter.Frame(painter.Bounds().Inset(4), kBrass, 2, 6).Finish();
}

MakePicture Dot(int size, Color color)
{
    // Captures by value, since the picture may be painted after Dot has returned. Size 5 gives a
    // radius of 2.5 with 1.4 inside, a dark rim of 1.1.
    return [=] {
        const float radius = IntToFloat(size) / 2;
        return Painter(size, size)
            .Ellipse({radius, radius}, radius, radius, kNight)
            .Ellipse({radius, radius}, radius - 1.1f, radius - 1.1f, color)
            .Finish();
    };
}

MakePicture Badge(const char* letter)
{
    // Holds only the pointer, so the letter must outlive the closure, as a string literal does.
    return [letter] {
        Painter painter(13, 13);
        painter.Fill(kNight).Fill(painter.Bounds().Inset(1), kGold);
        return painter.Text({6.5f, 10}, letter, {10, true}, kNight, Align::Center).Finish();
    };
}

// The game library draws a layout on its board.
authoring::ModelBuilder MakeSign()
{
    using namespace authoring;
    // The posts start 0.4 below the origin, so that they stand in the ground.
    Mesh frame = authoring::Box({-0.56f, 0.92f, -0.03f}, {0.56f, 1.48f, 0});
    for (const float x : {-0.45f, 0.45f})
        frame += Tube({x, -0.4f, -0.07f}, {x, 1.56f, -0.07f}, 0.045f, 0.04f, 7);
    ModelBuilder model;
    model.AddMarker("Normal");
    model.AddGroup("Frame", kSolidGroup, frame, "file;Deadwood.stx");
    // The card lies 0.01 in front of the frame and leaves 0.02 of it at each side. Its 1.08 by
    // 0.54 keeps the two to one shape of the painted board.
    model.AddGroup("Board", kSolidGroup, Card({0.54f, 0.93f, 0.01f}, {-1.08f, 0, 0}, {0, 0.54f, 0}), "file;Board.stx");
    model.AddTag("DoShadows");
    return model;
}

} // namespace

void AddHeadsUpArt(GameFolder& folder)
{
    const std::pair<const char*, MakePicture> blended[] = {
        {"plate", [] { return PaintPlate(150, 42, 0.6f); }},
        {"panel", [] { return PaintPlate(560, 360, 0.86f); }},
        {"notice",
         [] {
             return Painter(470, 19)
                 .Shade([](float u, float) { return kNight.WithAlpha(0.65f * Ease(1, 0.7f, u)); })
                 .Finish();
         }},
        {"compass", PaintCompass},
        {"needle",
         [] {
             return Painter(10, 7).Polygon({{0, 7}, {5, 0}, {10, 7}}, kBlaze).Finish();
         }},
        {"round", PaintRound},
        {"aim", Dot(5, kWhite)},
        {"map_player", Dot(9, kWhite)},
        {"map_heading", Dot(5, kWhite)},
    };
    const std::pair<const char*, MakePicture> keyed[] = {
        {"scope", PaintScope},
        {"board", PaintBoard},
        {"button",
         [] {
             return PaintButton({kMoss, kPanel}, kBrass);
         }},
        {"button_lit",
         [] {
             return PaintButton({kMoss.Times(1.4f), kMoss}, kGold);
         }},
        {"button_down",
         [] {
             return PaintButton({kNight, kPanel}, kGold);
         }},
        {"map_deer", Dot(7, kBlaze)},
        {"map_carcass", Dot(7, 0xC01818)},
        {"map_hunter", Dot(7, kSky)},
        {"map_start", Dot(7, kGold)},
        {"map_camp", Badge("C")},
        {"map_truck", Badge("T")},
        {"map_atv", Badge("A")},
        {"map_boat", Badge("B")},
    };
    // These need alpha for colours that are partly see-through, such as the plate at 0.6.
    for (const auto& [name, paint] : blended)
        folder.AddImage(kGroup, name, paint, BmpDepth::ColourAndAlpha);
    for (const auto& [name, paint] : keyed)
        folder.AddImage(kGroup, name, paint);

    const authoring::TextureTags oneLevel = {{"TXT-TSMIPLevels", "1"}, {"TXT-FreezeSize", "Yes"}};
    // The file name must stay the one that MakeSign gives its group "Board".
    folder.AddTextureFile("Scenery\\Board.stx", tags::kMatte + oneLevel, PaintBoard);
    AddModel(folder, "Model_Item", "Sign", "QFM", "Scenery\\Sign.qfm", MakeSign);
}

} // namespace sample
