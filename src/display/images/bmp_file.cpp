/*
 * Reads uncompressed BMP pictures of 8, 24 or 32 bits into an image record. The header is read and
 * checked first, since the row sizes, the byte order and the allocation all rely on its values.
 * Masks and palette follow where the format has them, and then the rows, which the file stores
 * from the bottom up and the record takes in the order the request asks for. Files of other kinds
 * are refused with an SImageRefusal that says why. Offsets count from where the picture starts in
 * the archive.
 */
#include "display/images/image_decoding.h"

#include "core/archive/archive.h"
#include "core/text/text.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

// The file starts with the letter B, which is the low byte of the little-endian number.
constexpr uint16_t kSignature = 'B' | 'M' << 8;
constexpr size_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kUncompressed = 0;
constexpr uint32_t kRunLength8 = 1;
constexpr uint32_t kRunLength4 = 2;
constexpr uint32_t kBitFields = 3;
// The colour masks follow the first 40 bytes of the information header, in this order, whether the
// header holds them or not; the alpha mask is there only in a header that holds it.
enum MaskIndex { kRedMask, kGreenMask, kBlueMask, kAlphaMask, kMaskCount };
constexpr uint32_t kInfoHeaderWithAlphaMask = 56;
constexpr uint32_t kByteMask = 0xFF;
constexpr int kBytesPerPixel32 = 4;

// For each byte of a pixel in memory (blue, green, red, alpha), the byte of the file's pixel that holds it.
using ByteOrder = std::array<uint8_t, kBytesPerPixel32>;
constexpr ByteOrder kStoredOrder = {0, 1, 2, 3};

// The byte that a mask picks whole, or -1.
int PickedByte(uint32_t mask)
{
    for (int byte = 0; byte < kBytesPerPixel32; ++byte) {
        // 0x00FF0000 picks byte 2. An empty mask, or one that covers part of a byte or several
        // bytes, matches nothing.
        if (mask == kByteMask << (8 * byte))
            return byte;
    }
    return -1;
}

// Without an alpha mask, alpha is the byte that no colour takes, as in a file without masks.
std::optional<ByteOrder> OrderOfMasks(const std::array<uint32_t, kMaskCount>& masks)
{
    std::array<int, kMaskCount> picked{};
    std::ranges::transform(masks, picked.begin(), PickedByte);
    // With red, green and blue in bytes 3, 2 and 1 and no alpha mask, alpha gets byte 0 and the
    // order becomes {1, 2, 3, 0}.
    for (int byte = 0; byte < kBytesPerPixel32 && masks[kAlphaMask] == 0; ++byte) {
        if (std::ranges::count(picked, byte) == 0)
            picked[kAlphaMask] = byte;
    }
    // Four masks have to cover four bytes, so a mask that picked none, or two that picked the
    // same, leave some byte without a mask and fail here.
    for (int byte = 0; byte < kBytesPerPixel32; ++byte) {
        if (std::ranges::count(picked, byte) != 1)
            return std::nullopt;
    }
    return ByteOrder{uint8_t(picked[kBlueMask]), uint8_t(picked[kGreenMask]), uint8_t(picked[kRedMask]),
                     uint8_t(picked[kAlphaMask])};
}

struct BmpHeader {
    uint16_t signature = 0;
    uint32_t pixelOffset = 0;
    uint32_t infoSize = 0;
    int32_t width = 0;
    int32_t height = 0;
    uint16_t bitCount = 0;
    uint32_t compression = 0;
    uint32_t coloursUsed = 0;
    std::array<uint32_t, kMaskCount> masks{};

    // The bytes of the pixels alone, while Pitch includes the padding: a row of 5 pixels at 24
    // bits has 15 bytes and a pitch of 16. CheckReadable has to pass first, as a negative width
    // would become a huge size.
    size_t RowBytes() const { return size_t(width) * (bitCount / 8); }
    size_t Pitch() const { return PaddedPitch(width, bitCount / 8); }

    // Throws SImageRefusal for a file of a kind that is not read.
    void CheckReadable() const
    {
        if (signature != kSignature)
            throw SImageRefusal("it is not a BMP file");
        if (infoSize < kInfoHeaderSize)
            throw SImageRefusal(FormatText("a BMP with a header of %u bytes is not read", infoSize));
        // This comes before the test for an empty picture so that a negative height, which marks a
        // top-down file, gets its own message.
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

    // Throws SImageRefusal for masks that do not each pick a whole byte of their own.
    ByteOrder GetByteOrder() const
    {
        if (compression != kBitFields)
            return kStoredOrder;
        if (const std::optional<ByteOrder> order = OrderOfMasks(masks))
            return *order;
        throw SImageRefusal(FormatText("a BMP with the colour masks %08X %08X %08X and alpha mask %08X is not read, "
                                       "only masks that each pick a whole byte",
                                       masks[kRedMask], masks[kGreenMask], masks[kBlueMask], masks[kAlphaMask]));
    }
};

BmpHeader ReadHeader(SArchive& archive)
{
    BmpHeader header;
    // These values are not used, but reading them keeps the later fields at their places in the 14
    // and 40 bytes of the two headers.
    uint32_t fileSize, reserved, imageSize, resolutionX, resolutionY, coloursImportant;
    uint16_t planes;
    archive.Transfer(header.signature, fileSize, reserved, header.pixelOffset);
    archive.Transfer(header.infoSize, header.width, header.height, planes, header.bitCount, header.compression,
                     imageSize, resolutionX, resolutionY, header.coloursUsed, coloursImportant);
    return header;
}

void ReadMasks(SArchive& archive, size_t start, BmpHeader& header)
{
    archive.Seek(start + kFileHeaderSize + kInfoHeaderSize);
    archive.Transfer(header.masks[kRedMask], header.masks[kGreenMask], header.masks[kBlueMask]);
    if (header.infoSize >= kInfoHeaderWithAlphaMask)
        archive.Transfer(header.masks[kAlphaMask]);
}

void ReadPalette(SArchive& archive, const BmpHeader& header, SImagePalette& palette)
{
    // Zero colours used means a full palette. A larger number than the palette holds is cut down,
    // so the read cannot run past its end.
    const size_t count = header.coloursUsed ? std::min<size_t>(header.coloursUsed, palette.size()) : palette.size();
    archive.ReadBytes(palette.data(), count * sizeof palette[0]);
}

void WidenRow(std::span<const uint8_t> row, uint8_t* out)
{
    // A row has three bytes for each pixel, without padding, so the steps of three end exactly at
    // its end. The added alpha is opaque.
    for (size_t i = 0; i < row.size(); i += 3, out += 4) {
        std::copy_n(&row[i], 3, out);
        out[3] = 0xFF;
    }
}

void ReorderRow(std::span<const uint8_t> row, const ByteOrder& order, uint8_t* out)
{
    for (size_t i = 0; i < row.size(); i += kBytesPerPixel32, out += kBytesPerPixel32) {
        // With the order {1, 2, 3, 0}, a pixel stored as alpha, blue, green, red comes out as
        // blue, green, red, alpha.
        for (int byte = 0; byte < kBytesPerPixel32; ++byte)
            out[byte] = row[i + order[byte]];
    }
}

void ReadRows(SArchive& archive, const BmpHeader& header, const ByteOrder& order, bool bottomUp, SImageRecord& image)
{
    // Rows that are kept as they are stored come in one read, straight into the picture. The padding stays
    // zero, as the row by row read leaves it.
    if (bottomUp && image.bitCount == header.bitCount && (header.bitCount != 32 || order == kStoredOrder) &&
        image.Pitch() == header.Pitch()) {
        const size_t pitch = header.Pitch(), rowBytes = header.RowBytes();
        // The last row's padding is not asked for, since the file may end before it. Three rows of
        // 15 bytes with a pitch of 16 take 47 bytes.
        archive.ReadBytes(image.data.data(), pitch * size_t(image.height) - (pitch - rowBytes));
        // The single read also brought in the padding bytes between the rows, whatever the file
        // had there. The last row's padding was not read and needs no clearing.
        for (int i = 0; i < image.height - 1 && pitch > rowBytes; ++i)
            std::fill(image.Row(i) + rowBytes, image.Row(i) + pitch, uint8_t{0});
        return;
    }
    std::vector<uint8_t> row(header.RowBytes());
    for (int i = 0; i < image.height; ++i) {
        // Some writers leave out the padding of the last row.
        if (i > 0)
            archive.Skip(header.Pitch() - row.size());
        archive.ReadBytes(row.data(), row.size());
        // The file's first row is the bottom one, so for a top-down picture of 3 rows, rows 0, 1
        // and 2 go to 2, 1 and 0.
        uint8_t* out = image.Row(bottomUp ? i : image.height - 1 - i);
        // The bit counts differ only when 24 bits are widened to 32.
        if (image.bitCount != header.bitCount)
            WidenRow(row, out);
        else if (header.bitCount == 32 && order != kStoredOrder)
            ReorderRow(row, order, out);
        else
            std::ranges::copy(row, out);
    }
}

std::unique_ptr<SImageRecord> DecodeBMP(SArchive& archive, unsigned request)
{
    const size_t start = archive.GetPosition();
    BmpHeader header = ReadHeader(archive);
    header.CheckReadable();
    if (header.compression == kBitFields)
        ReadMasks(archive, start, header);
    // Masks that cannot be used are refused here, before any memory is taken for the picture.
    const ByteOrder order = header.GetByteOrder();

    auto image = std::make_unique<SImageRecord>();
    image->source = ImageSource::Bmp;
    if (header.bitCount == 8) {
        // The palette follows the information header, whose size varies, so its place comes from
        // the size in the file and not from the 40 bytes read.
        archive.Seek(start + kFileHeaderSize + header.infoSize);
        ReadPalette(archive, header, image->palette);
    }

    archive.Seek(start + header.pixelOffset);
    // The row count and row size go through this check before Allocate, because both come straight
    // from the file's header.
    archive.CheckCount(header.height, header.RowBytes());
    const bool widen = header.bitCount == 24 && !(request & kImageKeep24Bits);
    image->Allocate(header.width, header.height, widen ? 32 : header.bitCount);

    const bool bottomUp = request & kImageBottomUp;
    image->rowFlag = bottomUp;
    ReadRows(archive, header, order, bottomUp, *image);
    return image;
}

} // namespace

std::unique_ptr<SImageRecord> ReadBMP(platform::File& file, unsigned request)
{
    return DecodeImage(file, request, DecodeBMP);
}
