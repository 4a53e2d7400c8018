/*
 * Writes a picture as a BMP or a TGA file. For a BMP, PackRows converts all the pixels first,
 * because the header needs the final size of the palette that this fills. Header, palette and rows
 * then go through one archive into the file. A TGA is left to WriteTGAFile, whose failure is
 * turned into an exception.
 */
#include "sample/authoring/image_writer.h"

#include "core/archive/archive.h"
#include "display/images/image_file.h"
#include "platform/files/file.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace authoring {
namespace {

constexpr uint32_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr size_t kPaletteSize = 256;

// Adds the colour when it is new.
uint32_t IndexOf(std::vector<uint32_t>& palette, uint32_t colour)
{
    // A colour that is not found gives the palette's size as its index. That reaches 256 only when
    // the palette is full and the colour is new, so the check must come before the push.
    const auto index = size_t(std::ranges::find(palette, colour) - palette.begin());
    if (index == kPaletteSize)
        throw std::invalid_argument("An indexed bitmap holds at most 256 colours");
    if (index == palette.size())
        palette.push_back(colour);
    return uint32_t(index);
}

SImageRecord PackRows(const Picture& picture, BmpDepth depth, std::vector<uint32_t>& palette)
{
    SImageRecord rows;
    rows.Allocate(picture.Width(), picture.Height(), int(depth));
    const size_t pixelBytes = size_t(depth) / 8;
    for (int y = 0; y < rows.height; ++y) {
        for (int x = 0; x < rows.width; ++x) {
            uint32_t pixel = picture.At(x, y).ToArgb();
            // The mask drops alpha, so pixels that differ only in alpha share a palette entry.
            if (depth == BmpDepth::Indexed)
                pixel = IndexOf(palette, pixel & 0xFFFFFF);
            // Copies the low bytes of a little-endian value: at 24 bits 0xFF112233 is stored as 33
            // 22 11, the blue, green, red order of a BMP, and an index takes one byte.
            std::memcpy(rows.Row(y) + size_t(x) * pixelBytes, &pixel, pixelBytes);
        }
    }
    // A BMP with a positive height stores its bottom row first.
    FlipImageRows(rows);
    return rows;
}

} // namespace

void WriteBmp(std::string_view path, const Picture& picture, BmpDepth depth)
{
    std::vector<uint32_t> palette;
    const SImageRecord rows = PackRows(picture, depth, palette);
    const auto pixelBytes = uint32_t(rows.data.size());
    // 54 without a palette, and 14 + 40 + 256 * 4 = 1078 with a full one.
    const auto pixelOffset = uint32_t(kFileHeaderSize + kInfoHeaderSize + std::span(palette).size_bytes());
    const uint16_t planes = 1;
    const uint32_t none = 0; // reserved, compression, resolutions, important colours

    platform::SafeFile file(path);
    SArchive archive(file, SArchive::Mode::Store);
    archive.Write('B', 'M', pixelOffset + pixelBytes, none, pixelOffset);
    archive.Write(kInfoHeaderSize, rows.width, rows.height, planes, uint16_t(depth), none, pixelBytes, none, none,
                  uint32_t(palette.size()), none);
    archive.TransferElements(palette, palette.size());
    archive.WriteBytes(rows.data.data(), rows.data.size());
    archive.Close();
    // Comes last, once the archive has handed everything over, so an exception on the way leaves
    // the file uncommitted.
    file.Commit();
}

void WriteTga(std::string_view path, const Picture& picture)
{
    if (!WriteTGAFile(path, picture.ToImage()))
        throw platform::FileError(platform::FileError::Cause::Generic, path);
}

} // namespace authoring
