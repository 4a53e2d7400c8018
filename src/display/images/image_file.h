// Pictures in memory, and the BMP, TGA and JPEG files they come from. Bitmaps, glyph sheets, sprite
// frames and textures all load through these readers. An image belongs to whoever asked for it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace platform {
class File;
}

// 256 colours as 0xXXRRGGBB: in memory blue, green, red and a spare byte, like a BMP colour table.
using SImagePalette = std::array<uint32_t, 256>;

enum class ImageSource : uint8_t { Unknown = 0, Bmp = 1, Jpeg = 3 };

// Rows of images, bitmaps and most texture levels take a multiple of 4 bytes.
constexpr size_t PaddedPitch(int width, int bytesPerPixel)
{
    return (size_t(width) * size_t(bytesPerPixel) + 3) & ~size_t(3);
}

// A pixel is blue, green, red, alpha (32 bits), blue, green, red (24) or a palette index (8).
struct SImageRecord {
    int width = -1;
    int height = -1;
    // Bit 0: a BMP kept its bottom-up order, or a TGA was reversed. FlipImageRows toggles it.
    int rowFlag = 0;
    std::vector<uint8_t> data;
    bool hasPalette = false;
    SImagePalette palette{};
    ImageSource source = ImageSource::Unknown;
    int bitCount = 32;

    size_t Pitch() const { return PaddedPitch(width, bitCount / 8); }
    uint8_t* Row(int y) { return data.data() + size_t(y) * Pitch(); }
    const uint8_t* Row(int y) const { return data.data() + size_t(y) * Pitch(); }
    bool HasPixels() const { return width > 0 && height > 0 && data.size() >= Pitch() * size_t(height); }
    // The pixel as 0xAARRGGBB; opaque unless the image has 32 bits.
    uint32_t ColourAt(int x, int y) const;
    // Gives the image a size, a depth and zeroed pixels.
    void Allocate(int newWidth, int newHeight, int newBitCount);
};

// Request bits of the readers. Without any, rows come top first and true colour comes in 32 bits.
constexpr unsigned kImageBottomUp = 2;
constexpr unsigned kImageKeep24Bits = 4;

// Every reader gives null for a file that it cannot read, whatever the reason, and none throws. The log
// says why, unless the file does not open.
std::unique_ptr<SImageRecord> LoadImageFile(std::string_view path, unsigned request = 0);
// Picks the reader by the end of the file's name: ".bmp", ".tga", ".jpg", ".jif" or "jpeg".
std::unique_ptr<SImageRecord> ReadImage(platform::File& file, unsigned request = 0);
std::unique_ptr<SImageRecord> ReadBMP(platform::File& file, unsigned request = 0);
std::unique_ptr<SImageRecord> ReadTGA(platform::File& file, unsigned request = 0);
std::unique_ptr<SImageRecord> ReadJPEG(platform::File& file, unsigned request = 0);

// Write a 32-bit image of a known source, its first row as the top. Other images are refused.
bool WriteTGAFile(std::string_view path, const SImageRecord& image);
bool WriteTGA(const SImageRecord& image, platform::File& file);

// A TGA file in memory, as the catalog holds them. An image that is refused gives no bytes.
std::unique_ptr<SImageRecord> ReadTGA(std::span<const uint8_t> bytes, unsigned request = 0);
std::vector<uint8_t> EncodeTGA(const SImageRecord& image);

void InitImageRecord(SImageRecord& image);
void FreeImageData(SImageRecord& image);
void FlipImageRows(SImageRecord& image);

// The whole picture as colours without row padding, rows in the image's own order.
std::vector<uint32_t> GetImageColours(const SImageRecord& image);

// Resamples with the named filters of display/images/resample.h. The image keeps its depth; an
// 8-bit one is matched to its palette entries from firstIndex to lastIndex.
bool ResizeImage(SImageRecord& image, int width, int height, std::string_view horizontalFilter,
                 std::string_view verticalFilter, int firstIndex = 0, int lastIndex = 255);
