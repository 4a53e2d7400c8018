/*
 * Paints a dialog box into a picture as large as the window's and shows it over what was there
 * before. The constructor keeps a copy of the last presented picture and draws the frame and title
 * on a second one. The drawing methods change only that second picture, so nothing appears until
 * Present is called. The destructor presents the kept copy, which takes the box away. Callers give
 * positions relative to the corner below the title bar, and ToWindow converts them.
 */
#include "app/dialogs/system_dialog.h"

#include "platform/gpu/present.h"
#include "platform/window/window.h"

using platform::Brush;
using platform::Rgb;

namespace {

constexpr int kFontSize = 90; // tenths of a point
constexpr int kBorder = 3;
constexpr int kTitleHeight = 20;
constexpr int kTitleIndent = 5;
constexpr int kBarInset = 2;
constexpr int kPercent = 100;

constexpr Brush kFace{Rgb(212, 208, 200), std::nullopt};
constexpr Brush kLight{platform::kWhite, std::nullopt};
constexpr Brush kShade{Rgb(96, 96, 96), std::nullopt};
constexpr Brush kAccent{Rgb(40, 74, 40), std::nullopt};
constexpr Brush kAntler{Rgb(240, 222, 176), std::nullopt};
constexpr platform::ColorRef kDisabledText = Rgb(140, 140, 140);

constexpr uint32_t kOneLine = platform::kTextSingleLine | platform::kTextVCenter;

// A buck's head: the left half, which the right half mirrors.
constexpr int kIconCell = 2;
// Sixteen rows of two pixels, and across, twice eight columns of two pixels. A change to the rows
// below has to keep to this.
constexpr int kIconSide = 32;
constexpr std::string_view kIconRows[] = {
    "        ", "  #  #  ", "  #  #  ", "  ## # #", "   ###  ", "    ##  ", "     ## ", "  ##  ##",
    "   #####", "     ###", "     # #", "     ###", "      ##", "      ##", "       #", "        ",
};

// Without a main window, its initial size serves instead.
SSize GetPictureSize()
{
    const platform::Window* window = platform::Window::Main();
    return window ? window->PictureSize() : platform::Window::kInitialSize;
}

} // namespace

SSystemDialog::SSystemDialog(std::string_view title, SSize size)
    : m_Beneath(GetPictureSize()), m_Picture(m_Beneath.GetSize()), m_Font("Sans", kFontSize), m_Canvas(m_Picture)
{
    // Before anything has been presented there is no picture to copy.
    if (const platform::Surface* shown = platform::LastPresentedPicture())
        m_Beneath.Blit(*shown, m_Beneath.Bounds(), shown->Bounds());
    m_Picture.Blit(m_Beneath, SPoint{});
    // The origin lies below the title bar, yet box and title are centred together. For a height of
    // 72 it is 26 above the centre, so the title starts 46 above and the box ends 46 below.
    m_ptOrigin = m_Picture.Bounds().Center() - SPoint{size.width / 2, (size.height - kTitleHeight) / 2};
    m_Canvas.SelectFont(&m_Font);
    m_Canvas.SetTransparentBackground(true);

    DrawBevel(SRect{0, -kTitleHeight, size.width, size.height}.Inflated(kBorder, kBorder), false);
    SRect bar = ToWindow({0, -kTitleHeight, size.width, 0});
    m_Canvas.FillRect(bar, kAccent);
    // Moved only after the bar is filled, so that the indent affects the title's text alone.
    bar.left += kTitleIndent;
    m_Canvas.SetTextColor(platform::kWhite);
    m_Canvas.DrawText(title, bar, kOneLine);
}

SSystemDialog::~SSystemDialog()
{
    platform::Present(m_Beneath);
}

void SSystemDialog::DrawLabel(std::string_view text, const SRect& rect)
{
    SRect area = ToWindow(rect);
    // The canvas is shared by all the drawing methods, so each one that writes text sets its
    // colour first.
    m_Canvas.SetTextColor(platform::kBlack);
    m_Canvas.DrawText(text, area, platform::kTextWordBreak);
}

void SSystemDialog::DrawButton(std::string_view text, const SRect& rect, bool enabled, bool pressed)
{
    DrawBevel(rect, pressed);
    // The flag counts as 0 or 1: a pressed button's text moves one pixel right and down.
    SRect area = ToWindow(rect).Moved({pressed, pressed});
    m_Canvas.SetTextColor(enabled ? platform::kBlack : kDisabledText);
    m_Canvas.DrawText(text, area, kOneLine | platform::kTextCenter);
}

void SSystemDialog::DrawProgressBar(const SRect& rect, int percent)
{
    DrawBevel(rect, true);
    SRect done = ToWindow(rect).Inflated(-kBarInset, -kBarInset);
    // Multiplied before it is divided, as integer division first would lose everything below 100.
    // A bar 312 wide has 308 inside its insets, and 50 percent fills 154. A value outside 0 to 100
    // is brought to the nearer limit.
    done.right = done.left + done.Width() * std::clamp(percent, 0, kPercent) / kPercent;
    m_Canvas.FillRect(done, kAccent);
}

void SSystemDialog::DrawIcon(SPoint corner)
{
    const SRect icon = ToWindow(SRect::At(corner, {kIconSide, kIconSide}));
    m_Canvas.FillRect(icon, kAccent);
    int y = icon.top;
    for (const std::string_view row : kIconRows) {
        // Each cell is painted twice, counted from the left edge and from the right. Column 0
        // lands on both outer edges, and the two halves meet at column 7.
        for (int column = 0; column < std::ssize(row); ++column)
            if (row[column] != ' ')
                for (const int x : {icon.left + column * kIconCell, icon.right - (column + 1) * kIconCell})
                    m_Canvas.FillRect(SRect::At({x, y}, {kIconCell, kIconCell}), kAntler);
        y += kIconCell;
    }
}

bool SSystemDialog::Present() const
{
    return platform::Present(m_Picture);
}

void SSystemDialog::DrawBevel(const SRect& rect, bool sunken)
{
    const SRect area = ToWindow(rect);
    // Three fills, each covering part of the one before. The first stays visible along the right
    // and bottom edges, the second along the left and top, and the face fills the rest. Swapping
    // the two edge colours makes the box look sunken.
    m_Canvas.FillRect(area, sunken ? kLight : kShade);
    m_Canvas.FillRect({area.left, area.top, area.right - 1, area.bottom - 1}, sunken ? kShade : kLight);
    m_Canvas.FillRect(area.Inflated(-1, -1), kFace);
}
