#include "sample/data/interface/fonts.h"

#include "display/fonts/font.h"
#include "sample/data/game_folder.h"
#include "sample/data/interface/look.h"

#include <cmath>

namespace sample {
namespace {

using namespace look;

constexpr int kColumns = 16;
// A space is three tenths of a cell wide, but the menus take 30 pixels off the cell for it.
constexpr int kMenuCell = 34;

// Narrow enough for the longest label of the statistics, whose places are fixed.
constexpr Typeface kGlobalFace{12, false, kSans, 0.86f};

struct Font {
    const char* name;
    Typeface face;
    Color color;
    int cellWidth;
    int cellHeight;
};

constexpr Font kFonts[] = {
    {"font01", kLabel, kCream, kMenuCell, 15},
    {"font02", kLabel, kWhite, kMenuCell, 15},
    {"font03", kLabel, kGold, kMenuCell, 15},
    {"GlobalFont1", kGlobalFace, kCream, kMenuCell, 15},
    {"GlobalFont2", kGlobalFace, kWhite, kMenuCell, 15},
    {"GlobalFont3", kGlobalFace, kGold, kMenuCell, 15},
    {"Body", kBody, kCream, 14, 15},
    {"Label", kLabel, kGold, 14, 15},
    {"Small", {10, false, kSans, 0.95f}, kCream, 11, 12},
    {"gps", {10, true}, kWhite, 12, 12},
    {"Arial", kBody, kWhite, 14, 15},
    {"fonttq5", {10.5f, false, kSans, 0.76f}, kCream, 9, 14},
    {"Key", {10.5f, true, kSans, 0.74f}, kGold, 13, 14},
    // Also for keywords inside lines of "fonttq5", whose base line it must share.
    {"Master", {11, true, kSans, 0.88f}, kGold, 13, 14},
    {"Titles", kHeading, kGold, 23, 25},
};

// The font measures a glyph up to its last pixel that is not clear. A pixel that is all but clear, in
// the last column of the glyph's own advance, keeps the letters evenly spaced.
void AddGlyph(authoring::Picture& sheet, const Font& font, int index)
{
    const std::string text(1, static_cast<char>(' ' + index));
    Painter painter(font.cellWidth, font.cellHeight);
    const int advance =
        std::clamp(static_cast<int>(std::lround(painter.TextWidth(text, font.face))), 1, font.cellWidth);
    authoring::Picture glyph =
        painter.Text({0, std::round(font.face.size * 0.95f)}, text, font.face, font.color).Finish();
    glyph.Fill(advance, 0, font.cellWidth, font.cellHeight, authoring::kClear);
    glyph.At(advance - 1, 0).a |= 1;
    sheet.Paste(glyph, index % kColumns * font.cellWidth, index / kColumns * font.cellHeight);
}

authoring::Picture PaintSheet(const Font& font)
{
    authoring::Picture sheet(kColumns * font.cellWidth, SFont::kGlyphCount / kColumns * font.cellHeight,
                             authoring::kClear);
    for (int index = 1; index < SFont::kGlyphCount - 1; ++index) // neither the space nor the last shows
        AddGlyph(sheet, font, index);
    return sheet;
}

} // namespace

void AddFonts(GameFolder& folder)
{
    for (const Font& font : kFonts) {
        const std::string sheet = std::string("Fonts\\") + font.name + ".bmp";
        folder.AddImageFile(
            sheet, [&font] { return PaintSheet(font); }, authoring::BmpDepth::ColourAndAlpha);
        auto resource = std::make_unique<SFont>();
        resource->SetSheetFileName(sheet);
        resource->SetColumns(kColumns);
        folder.AddResource(SResourceKind::Font, "Font", font.name, std::move(resource));
    }
}

} // namespace sample
