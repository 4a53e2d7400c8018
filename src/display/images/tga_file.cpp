/*
 * Reads true-colour TGA pictures, plain or run-length packed, into 32-bit image records, and
 * writes such records as plain 32-bit TGA. DecodeTGA is the common path of both readers: it checks
 * the header, steps over what precedes the pixels, checks the amount of data, and only then
 * allocates and unpacks. For writing, EncodeTGA builds the whole picture in memory, and an empty
 * result tells WriteTGA and WriteTGAFile that the record cannot be stored.
 */
#include "display/images/image_decoding.h"

#include "core/archive/archive.h"
#include "core/text/text.h"
#include "platform/files/file.h"
#include "platform/surface/pixel_format.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

constexpr uint8_t kColourMapped = 1;
constexpr uint8_t kTrueColour = 2;
constexpr uint8_t kGrey = 3;
constexpr uint8_t kRunLengthColourMapped = 9;
constexpr uint8_t kRunLengthTrueColour = 10;
constexpr uint8_t kRunLengthGrey = 11;
constexpr uint8_t kTopRowFirst = 0x20;
constexpr uint8_t kRepeatPacket = 0x80;
constexpr size_t kLongestPacket = 128;

struct TgaHeader {
    uint8_t identifierLength = 0;
    uint8_t colourMapType = 0;
    uint8_t imageType = 0;
    uint16_t colourMapFirst = 0;
    uint16_t colourMapLength = 0;
    uint8_t colourMapEntryBits = 0;
    uint16_t originX = 0;
    uint16_t originY = 0;
    uint16_t width = 0;
    uint16_t height = 0;
    uint8_t depth = 0;
    uint8_t descriptor = 0;

    void Serialize(SArchive& archive)
    {
        // The fields go one by one in file order, 18 bytes in all; the struct in memory is larger
        // because of padding, so it cannot be copied as a block.
        archive.Transfer(identifierLength, colourMapType, imageType, colourMapFirst, colourMapLength,
                         colourMapEntryBits, originX, originY, width, height, depth, descriptor);
    }

    // Throws SImageRefusal for a file of a kind that is not read.
    void CheckReadable() const
    {
        if (imageType == kColourMapped || imageType == kRunLengthColourMapped)
            throw SImageRefusal("a colour-mapped TGA is not read, only true colour");
        if (imageType == kGrey || imageType == kRunLengthGrey)
            throw SImageRefusal("a greyscale TGA is not read, only true colour");
        if (imageType != kTrueColour && imageType != kRunLengthTrueColour)
            throw SImageRefusal(FormatText("a TGA of image type %u is not read, only true colour", imageType));
        if (depth != 16 && depth != 24 && depth != 32)
            throw SImageRefusal(FormatText("a TGA of %u-bit pixels is not read, only of 16, 24 and 32 bits", depth));
        if (width == 0 || height == 0)
            throw SImageRefusal(FormatText("a TGA of %u x %u pixels has no picture", width, height));
        // Widened before multiplying, since 65535 x 65535 does not fit an int.
        if (size_t(width) * height > kMostImagePixels)
            throw SImageRefusal(FormatText("a TGA of %u x %u pixels is too large", width, height));
    }
};

uint32_t ReadPixel(SArchive& archive, int depth)
{
    uint32_t value = 0;
    // The bytes land in the low end of value, which relies on a little-endian machine; for 16 and
    // 24 bits the upper bytes stay zero.
    archive.ReadBytes(&value, size_t(depth / 8));
    // Each 5-bit channel moves to the top of its own byte: 0x7C00, full red, becomes 0xF80000. The
    // sixteenth bit is dropped.
    if (depth == 16)
        value = (value >> 10 & 31) << 19 | (value >> 5 & 31) << 11 | (value & 31) << 3;
    return depth == 32 ? value : value | platform::kOpaque;
}

void ReadPixels(SArchive& archive, const TgaHeader& header, uint8_t* out, size_t left)
{
    // A plain picture is handled as one packet that holds all the pixels.
    while (left > 0) {
        size_t count = left;
        bool repeat = false;
        if (header.imageType == kRunLengthTrueColour) {
            const auto packet = archive.Read<uint8_t>();
            repeat = packet & kRepeatPacket;
            // The low seven bits hold the count less one: 0x83 repeats one colour for 4 pixels.
            // Limiting it to what is left keeps a last packet that is too long from writing past
            // the buffer.
            count = std::min(left, size_t(packet & ~kRepeatPacket) + 1);
        }
        uint32_t colour = 0;
        for (size_t i = 0; i < count; ++i, out += sizeof colour) {
            // A repeat packet stores its colour once, other packets one for each pixel.
            if (i == 0 || !repeat)
                colour = ReadPixel(archive, header.depth);
            std::memcpy(out, &colour, sizeof colour);
        }
        left -= count;
    }
}

std::unique_ptr<SImageRecord> DecodeTGA(SArchive& archive, unsigned request)
{
    const auto header = archive.Read<TgaHeader>();
    header.CheckReadable();
    archive.Skip(header.identifierLength);
    if (header.colourMapType != 0)
        archive.Skip(size_t(header.colourMapLength) * (header.colourMapEntryBits / 8));

    const size_t pixels = size_t(header.width) * header.height;
    // A packet covers at most 128 pixels, so a packed file holds at least pixels / 128 colours.
    // For 1000 pixels of 24 bits that is 7 colours, 21 bytes. The check precedes Allocate, so that
    // a short file with a huge size in its header gets no buffer.
    const size_t fewestStored = header.imageType == kTrueColour ? pixels : pixels / kLongestPacket;
    archive.CheckCount(int64_t(fewestStored), header.depth / 8);

    auto image = std::make_unique<SImageRecord>();
    image->Allocate(header.width, header.height, 32);
    ReadPixels(archive, header, image->data.data(), pixels);
    // The rows are flipped when the stored order and the wanted one differ: top row first but
    // bottom-up requested, or the reverse.
    if (bool(header.descriptor & kTopRowFirst) == bool(request & kImageBottomUp))
        FlipImageRows(*image);
    return image;
}

bool IsWritable(const SImageRecord& image)
{
    // The header has only 16 bits for each side, so EncodeTGA could not store a longer one.
    return image.HasPixels() && image.bitCount == 32 && image.source != ImageSource::Unknown &&
           std::max(image.width, image.height) <= std::numeric_limits<uint16_t>::max();
}

} // namespace

std::unique_ptr<SImageRecord> ReadTGA(platform::File& file, unsigned request)
{
    return DecodeImage(file, request, DecodeTGA);
}

std::unique_ptr<SImageRecord> ReadTGA(std::span<const uint8_t> bytes, unsigned request)
{
    try {
        SArchive archive(bytes);
        return DecodeTGA(archive, request);
    } catch (const SArchiveException&) {
        return nullptr;
    } catch (const SImageRefusal&) {
        return nullptr;
    }
}

std::vector<uint8_t> EncodeTGA(const SImageRecord& image)
{
    std::vector<uint8_t> bytes;
    if (!IsWritable(image))
        return bytes;
    SArchive archive(bytes, SArchive::Mode::Store);
    // The fields not named stay zero, which means no identifier and no colour map, so the pixels
    // follow the header directly.
    archive.Write(TgaHeader{.imageType = kTrueColour,
                            .width = uint16_t(image.width),
                            .height = uint16_t(image.height),
                            .depth = 32,
                            .descriptor = kTopRowFirst});
    archive.WriteBytes(image.data.data(), image.Pitch() * size_t(image.height));
    archive.Close();
    return bytes;
}

bool WriteTGA(const SImageRecord& image, platform::File& file)
{
    const std::vector<uint8_t> bytes = EncodeTGA(image);
    file.Write(bytes.data(), bytes.size());
    return !bytes.empty();
}

bool WriteTGAFile(std::string_view path, const SImageRecord& image)
{
    try {
        platform::SafeFile file(path);
        if (!WriteTGA(image, file))
            return false;
        // Reached only after the whole picture was written; a refused image or a FileError leaves
        // without committing.
        file.Commit();
        return true;
    } catch (const platform::FileError&) {
        return false;
    }
}
