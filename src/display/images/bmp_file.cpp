#include "display/images/image_decoding.h"

#include "core/archive/archive.h"
#include "core/text/text.h"

#include <algorithm>

namespace {

constexpr uint16_t kSignature = 'B' | 'M' << 8;
constexpr size_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kUncompressed = 0;
constexpr uint32_t kRunLength8 = 1;
constexpr uint32_t kRunLength4 = 2;
constexpr uint32_t kBitFields = 3;

struct BmpHeader {
    uint16_t signature = 0;
    uint32_t pixelOffset = 0;
    uint32_t infoSize = 0;
    int32_t width = 0;
    int32_t height = 0;
    uint16_t bitCount = 0;
    uint32_t compression = 0;
    uint32_t coloursUsed = 0;

    size_t RowBytes() const { return size_t(width) * (bitCount / 8); }
    size_t Pitch() const { return PaddedPitch(width, bitCount / 8); }

    // Throws SImageRefusal for a file of a kind that is not read.
    void CheckReadable() const
    {
        if (signature != kSignature)
            throw SImageRefusal("it is not a BMP file");
        if (infoSize < kInfoHeaderSize)
            throw SImageRefusal(FormatText("a BMP with a header of %u bytes is not read", infoSize));
        if (height < 0)
            throw SImageRefusal("a top-down BMP is not read, only one whose rows run from the bottom");
        if (width <= 0 || height == 0)
            throw SImageRefusal(FormatText("a BMP of %d x %d pixels has no picture", width, height));
        if (bitCount != 8 && bitCount != 24 && bitCount != 32)
            throw SImageRefusal(FormatText("a BMP of %u-bit pixels is not read, only of 8, 24 and 32 bits", bitCount));
        if (compression == kRunLength8 || compression == kRunLength4)
            throw SImageRefusal("a run-length compressed BMP is not read");
        if (compression != kUncompressed && (compression != kBitFields || bitCount != 32))
            throw SImageRefusal(FormatText("a BMP compressed by method %u is not read", compression));
    }
};

BmpHeader ReadHeader(SArchive& archive)
{
    BmpHeader header;
    uint32_t fileSize, reserved, imageSize, resolutionX, resolutionY, coloursImportant;
    uint16_t planes;
    archive.Transfer(header.signature, fileSize, reserved, header.pixelOffset);
    archive.Transfer(header.infoSize, header.width, header.height, planes, header.bitCount, header.compression,
                     imageSize, resolutionX, resolutionY, header.coloursUsed, coloursImportant);
    return header;
}

void ReadPalette(SArchive& archive, const BmpHeader& header, SImagePalette& palette)
{
    const size_t count = header.coloursUsed ? std::min<size_t>(header.coloursUsed, palette.size()) : palette.size();
    archive.ReadBytes(palette.data(), count * sizeof palette[0]);
}

void WidenRow(std::span<const uint8_t> row, uint8_t* out)
{
    for (size_t i = 0; i < row.size(); i += 3, out += 4) {
        std::copy_n(&row[i], 3, out);
        out[3] = 0xFF;
    }
}

void ReadRows(SArchive& archive, const BmpHeader& header, bool bottomUp, SImageRecord& image)
{
    std::vector<uint8_t> row(header.RowBytes());
    for (int i = 0; i < image.height; ++i) {
        // Some writers leave out the padding of the last row.
        if (i > 0)
            archive.Skip(header.Pitch() - row.size());
        archive.ReadBytes(row.data(), row.size());
        uint8_t* out = image.Row(bottomUp ? i : image.height - 1 - i);
        if (image.bitCount == header.bitCount)
            std::ranges::copy(row, out);
        else
            WidenRow(row, out);
    }
}

std::unique_ptr<SImageRecord> DecodeBMP(SArchive& archive, unsigned request)
{
    const size_t start = archive.GetPosition();
    const BmpHeader header = ReadHeader(archive);
    header.CheckReadable();

    auto image = std::make_unique<SImageRecord>();
    image->source = ImageSource::Bmp;
    if (header.bitCount == 8) {
        archive.Seek(start + kFileHeaderSize + header.infoSize);
        ReadPalette(archive, header, image->palette);
    }

    archive.Seek(start + header.pixelOffset);
    archive.CheckCount(header.height, header.RowBytes());
    const bool widen = header.bitCount == 24 && !(request & kImageKeep24Bits);
    image->Allocate(header.width, header.height, widen ? 32 : header.bitCount);

    const bool bottomUp = request & kImageBottomUp;
    image->rowFlag = bottomUp;
    ReadRows(archive, header, bottomUp, *image);
    return image;
}

} // namespace

std::unique_ptr<SImageRecord> ReadBMP(platform::File& file, unsigned request)
{
    return DecodeImage(file, request, DecodeBMP);
}
