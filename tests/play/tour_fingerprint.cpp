/*
 * Reduces a picture to the mean colour of each cell in a grid, keeps the result as text, and finds
 * the cells that have changed since. Take leaves out cells touched by moving areas, Write and Read
 * pass through Format and Parse, and Compare yields the list that Describe prints and SaveMarked
 * draws. Cells are matched by their top left corner alone, so both fingerprints must come from the
 * same grid.
 */
#include "tests/play/tour_fingerprint.h"

#include "core/text/text.h"
#include "platform/files/path.h"
#include "platform/surface/png.h"
#include "platform/surface/surface.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace tour {
namespace {

// The leading # makes Parse skip this line.
constexpr std::string_view kHeader = "# The mean colour of each 16 x 16 cell: left top rrggbb\n";
constexpr uint32_t kMovedFrame = 0xFF00FF;
constexpr uint32_t kMovingFrame = 0x00FFFF;
constexpr int kFrameWidth = 1;
// Red, green and blue; a pixel's top eight bits count neither in the means nor in the comparison.
constexpr int kChannelShifts[] = {16, 8, 0};

int Channel(uint32_t color, int shift)
{
    return static_cast<int>(color >> shift & 0xFF);
}

// The channel that differs most decides: 102030 against 132028 differs by 3, 0 and 8, which gives
// 8.
int LargestChange(uint32_t a, uint32_t b)
{
    int largest = 0;
    for (const int shift : kChannelShifts)
        largest = std::max(largest, std::abs(Channel(a, shift) - Channel(b, shift)));
    return largest;
}

uint32_t MeanColor(const platform::Surface& picture, const platform::Rect& cell)
{
    uint64_t sums[std::size(kChannelShifts)] = {};
    for (int y = cell.top; y < cell.bottom; ++y) {
        for (int x = cell.left; x < cell.right; ++x) {
            const uint32_t color = picture.ColorAt({x, y});
            for (size_t channel = 0; channel < std::size(kChannelShifts); ++channel)
                sums[channel] += static_cast<uint64_t>(Channel(color, kChannelShifts[channel]));
        }
    }
    // The cell must hold at least one pixel, or the division below fails. Take begins each cell
    // inside the picture, so its cells do.
    const auto count = static_cast<uint64_t>(cell.Width()) * static_cast<uint64_t>(cell.Height());
    uint32_t mean = 0;
    // Adding half the count rounds to the nearest value: over 256 pixels a sum of 383 gives 1 and
    // 384 gives 2.
    for (size_t channel = 0; channel < std::size(kChannelShifts); ++channel)
        mean |= static_cast<uint32_t>((sums[channel] + count / 2) / count) << kChannelShifts[channel];
    return mean;
}

void Frame(platform::Surface& surface, const platform::Rect& rect, uint32_t pixel)
{
    const platform::Rect sides[] = {
        {rect.left, rect.top, rect.right, rect.top + kFrameWidth},
        {rect.left, rect.bottom - kFrameWidth, rect.right, rect.bottom},
        {rect.left, rect.top, rect.left + kFrameWidth, rect.bottom},
        {rect.right - kFrameWidth, rect.top, rect.right, rect.bottom},
    };
    // Cells at the picture's edge and moving areas may reach past the surface, so each side is
    // clipped.
    for (const platform::Rect& side : sides)
        surface.Fill(side.Intersection(surface.Bounds()), pixel);
}

platform::Rect CellAt(platform::Point corner)
{
    return platform::Rect::At(corner, {kCellSize, kCellSize});
}

} // namespace

Fingerprint Take(const platform::Surface& picture, std::span<const platform::Rect> moving)
{
    Fingerprint fingerprint;
    for (int top = 0; top < picture.Height(); top += kCellSize) {
        for (int left = 0; left < picture.Width(); left += kCellSize) {
            // The last row and column may be cut short: with cells of 16, a picture 600 high ends
            // in a row of 8 lines from 592, and the mean covers just those.
            const platform::Rect cell = CellAt({left, top}).Intersection(picture.Bounds());
            // A single shared pixel is enough to drop the cell, since it would sway the mean.
            const bool moves = std::ranges::any_of(
                moving, [&](const platform::Rect& area) { return !cell.Intersection(area).IsEmpty(); });
            if (!moves)
                fingerprint.push_back({{left, top}, MeanColor(picture, cell)});
        }
    }
    return fingerprint;
}

std::string Format(const Fingerprint& fingerprint)
{
    std::string text(kHeader);
    // MeanColor sets only the low 24 bits, so this gives exactly the six digits that Parse
    // demands.
    for (const Cell& cell : fingerprint)
        text += FormatText("%d %d %06x\n", cell.corner.x, cell.corner.y, cell.color);
    return text;
}

Fingerprint Parse(std::string_view text)
{
    Fingerprint fingerprint;
    std::istringstream lines{std::string(text)};
    std::string line;
    // Skipped lines are counted too, so the number in the error is the line's place in the text.
    for (int number = 1; std::getline(lines, line); ++number) {
        if (line.empty() || line.starts_with('#'))
            continue;
        std::istringstream fields(line);
        Cell cell;
        std::string color;
        // The digits are checked first because stoul would accept a valid beginning such as 12 in
        // 12zz. The last condition allows blanks at the line's end but refuses a fourth field.
        if (!(fields >> cell.corner.x >> cell.corner.y >> color) || color.size() != 6 ||
            color.find_first_not_of("0123456789abcdef") != std::string::npos || !(fields >> std::ws).eof())
            throw std::runtime_error(FormatText("line %d is not \"left top rrggbb\": %s", number, line.c_str()));
        cell.color = static_cast<uint32_t>(std::stoul(color, nullptr, 16));
        fingerprint.push_back(cell);
    }
    return fingerprint;
}

// A file that cannot be opened gives no value, which is not the same as an empty fingerprint; a
// malformed one throws from Parse.
std::optional<Fingerprint> Read(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(text.str());
}

void Write(const std::string& path, const Fingerprint& fingerprint)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << Format(fingerprint);
    // Flushing before the test brings out errors still hidden by the buffer; a file that failed to
    // open ends here too.
    if (!file.flush())
        throw std::runtime_error("cannot write " + path);
}

std::vector<MovedCell> Compare(const Fingerprint& stored, const Fingerprint& now, int tolerance)
{
    std::map<std::pair<int, int>, uint32_t> storedColors;
    for (const Cell& cell : stored)
        storedColors[{cell.corner.x, cell.corner.y}] = cell.color;
    std::vector<MovedCell> moved;
    for (const Cell& cell : now) {
        const auto found = storedColors.find({cell.corner.x, cell.corner.y});
        // A cell with no stored colour is reported whatever the tolerance. Stored cells that are
        // missing from the new fingerprint, say under a moving area, are passed over.
        if (found == storedColors.end()) {
            moved.push_back({cell.corner, std::nullopt, cell.color});
            continue;
        }
        const int by = LargestChange(found->second, cell.color);
        // A change equal to the tolerance passes: at 3, a change of 3 is accepted and 4 is
        // reported.
        if (by > tolerance)
            moved.push_back({cell.corner, found->second, cell.color, by});
    }
    return moved;
}

std::string Describe(std::span<const MovedCell> moved)
{
    std::string text;
    for (const MovedCell& cell : moved) {
        text += cell.stored ? FormatText("%3d %3d: %06x -> %06x, by %d\n", cell.corner.x, cell.corner.y, *cell.stored,
                                         cell.now, cell.by)
                            : FormatText("%3d %3d: not recorded, now %06x\n", cell.corner.x, cell.corner.y, cell.now);
    }
    return text;
}

void SaveMarked(const platform::Surface& picture, std::span<const MovedCell> moved,
                std::span<const platform::Rect> moving, const std::string& path)
{
    platform::Surface marked(picture.Bounds().GetSize());
    marked.Blit(picture, platform::Point{});
    for (const platform::Rect& area : moving)
        Frame(marked, area, kMovingFrame);
    // Drawn last, so these frames stay visible where they cross those of the moving areas.
    for (const MovedCell& cell : moved)
        Frame(marked, CellAt(cell.corner), kMovedFrame);
    platform::SavePng(marked, platform::FromHostPath(path));
}

} // namespace tour
