// A picture's fingerprint: the mean colour of each 16 x 16 cell. The tour keeps one of every picture as text in
// tests/play/tour/, one cell a line, so that a screen which loses or gains a part fails the tour, and a change
// made on purpose is recorded in its own commit as a diff of the cells it moved.
#pragma once

#include "platform/geometry.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Surface;
}

namespace tour {

constexpr int kCellSize = 16;

struct Cell {
    platform::Point corner;
    uint32_t color = 0; // 0xRRGGBB, each channel the rounded mean of the cell's pixels
};

using Fingerprint = std::vector<Cell>;

// Every cell that touches none of the areas that move by design; at the right and bottom edges a cell may be
// cut short.
Fingerprint Take(const platform::Surface& picture, std::span<const platform::Rect> moving);

// A line a cell, "left top rrggbb", under a line of comment.
std::string Format(const Fingerprint& fingerprint);
// Throws std::runtime_error, naming the line, for a line that is not a cell.
Fingerprint Parse(std::string_view text);

// Null when the file does not exist.
std::optional<Fingerprint> Read(const std::string& path);
void Write(const std::string& path, const Fingerprint& fingerprint);

struct MovedCell {
    platform::Point corner;
    std::optional<uint32_t> stored; // none when the cell was not recorded
    uint32_t now = 0;
    int by = 0; // the largest change of one channel
};

// The cells of `now` that are missing from `stored` or differ from it by more than `tolerance` in a channel.
// Stored cells that `now` lacks, as where a moving area has grown, are let be.
std::vector<MovedCell> Compare(const Fingerprint& stored, const Fingerprint& now, int tolerance);

// One line a cell, "left top: stored -> now, by N".
std::string Describe(std::span<const MovedCell> moved);

// The picture, with the moved cells framed in magenta and the moving areas in cyan.
void SaveMarked(const platform::Surface& picture, std::span<const MovedCell> moved,
                std::span<const platform::Rect> moving, const std::string& path);

} // namespace tour
