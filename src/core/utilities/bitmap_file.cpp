#include "core/utilities/bitmap_file.h"

#include "core/archive/archive.h"

using platform::PixelFormat;

namespace {

constexpr uint32_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr int kRowAlignment = 4;

void WriteHeaders(SArchive& archive, const platform::PixelView& image)
{
    const bool isIndexed = image.format == PixelFormat::Indexed8;
    const uint32_t pixelOffset = kFileHeaderSize + kInfoHeaderSize + (isIndexed ? sizeof(platform::Palette) : 0);
    const auto imageSize = static_cast<uint32_t>(image.pitch * image.size.height);
    const uint32_t reserved = 0;
    archive.Write('B', 'M', pixelOffset + imageSize, reserved, pixelOffset);

    const uint16_t planes = 1;
    const auto bitCount = static_cast<uint16_t>(platform::LayoutOf(image.format).bits);
    const uint32_t noCompression = 0;
    const uint32_t resolutionAndColorCounts[4] = {};
    archive.Write(kInfoHeaderSize, image.size, planes, bitCount, noCompression, imageSize, resolutionAndColorCounts);

    for (uint32_t index = 0; isIndexed && index < std::tuple_size_v<platform::Palette>; ++index)
        archive.Write(platform::ToArgb(index, image.format, image.palette) & platform::kColorBits);
}

} // namespace

void WriteDCToBitmapFile(platform::File& file, const platform::ConstPixelView& pixels, const SRect& area)
{
    if (area.IsEmpty())
        return;
    const PixelFormat format = pixels.format == PixelFormat::Indexed8 ? PixelFormat::Indexed8 : PixelFormat::Rgb888;
    const std::ptrdiff_t rowBytes = std::ptrdiff_t{area.Width()} * platform::BytesPerPixel(format);
    const std::ptrdiff_t pitch = (rowBytes + kRowAlignment - 1) / kRowAlignment * kRowAlignment;
    std::vector<uint8_t> rows(pitch * area.Height());
    const platform::PixelView image{rows.data(), pitch, area.GetSize(), format, pixels.palette};

    // The file begins with the bottom row.
    if (const SRect visible = area.Intersection(pixels.Bounds()); !visible.IsEmpty())
        platform::ConvertPixels(pixels.Section(visible), image.UpsideDown().Section(visible.Moved(-area.TopLeft())));

    SArchive archive(file, SArchive::Mode::Store);
    WriteHeaders(archive, image);
    archive.WriteBytes(rows.data(), rows.size());
    archive.Close();
}
