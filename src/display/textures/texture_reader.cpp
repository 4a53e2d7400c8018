// Reading ".stx" files. Nothing in one is trusted: sizes must fit together and fit the file.
#include "display/textures/texture.h"

#include "core/files/try_file.h"
#include "core/text/text.h"
#include "core/utilities/diagnostics.h"
#include "display/textures/texture_stream.h"
#include "platform/files/file.h"
#include "platform/files/path.h"

#include <bit>
#include <limits>
#include <optional>

using namespace texture_stream;

namespace {

// Loads a texture in two passes: first the structure, which is checked as it comes in, then the
// pixels, which are found through the positions in the level records. STexture2::Load opens the
// file and Read runs both passes, or the first alone when no pixels are wanted. The pixels can
// also be loaded later, because the texture keeps its path and the start of its stream. Damage
// found by Require travels as SArchiveException up to Read, which logs it and fails.
constexpr const char* kDamaged = "Filename is a damaged STexture2 stream";
constexpr std::string_view kCutOrDamaged = "the texture stream is cut short or damaged";

void Require(bool condition)
{
    if (!condition)
        throw SArchiveException(SArchiveException::Cause::BadData);
}

// The limit of 32767 holds for 16-bit counts too, so a stored 40000 is refused although it fits
// its field. After the check the cast to int loses nothing.
int Count(int64_t stored)
{
    Require(stored >= 0 && size_t(stored) <= kLargestCount);
    return int(stored);
}

// A level without an area keeps no layers.
bool HasArea(const STexMIP& mip)
{
    return mip.width > 0 && mip.height > 0 && mip.pitch > 0;
}

// Reads everything after the header but the pixels. Damage raises SArchiveException.
class StructureReader {
public:
    StructureReader(SArchive& archive, size_t streamLength) : m_rArchive(archive), m_nStreamLength(streamLength) {}

    std::string ReadText(int64_t length)
    {
        // The length is checked before the string is made, so a damaged one cannot ask for more
        // than 8191 bytes.
        Require(length >= 0 && size_t(length) <= kLongestText);
        std::string text(size_t(length), '\0');
        m_rArchive.ReadBytes(text.data(), text.size());
        return text;
    }

    void ReadTags(STexTagList& tags, int count)
    {
        for (int i = 0; i < count; ++i) {
            // The key is read in a statement of its own because C++ does not fix the order in
            // which arguments are evaluated: with two ReadText calls inside AppendTag, key and
            // value could be swapped.
            const std::string key = ReadText();
            tags.AppendTag(key, ReadText());
        }
    }

    std::unique_ptr<STexRegion> ReadRegion()
    {
        auto region = std::make_unique<STexRegion>();
        region->SetName(ReadText());
        const int pointCount = ReadCount();
        const int tagCount = ReadCount();
        for (int i = 0; i < pointCount; ++i) {
            const auto [x, y] = m_rArchive.Read<std::array<float, 2>>();
            region->AddPoint(x, y);
        }
        ReadTags(*region, tagCount);
        return region;
    }

    std::unique_ptr<STexFormat> ReadFormat()
    {
        const std::string name = ReadText();
        const auto record = m_rArchive.Read<FormatRecord>();
        Require(record.descriptor.IsUsable());
        auto format = std::make_unique<STexFormat>(name, record.descriptor);
        ReadTags(*format, ReadCount());

        std::vector<STexMIP> levels;
        // The expected size of each level is worked out here, and ReadLevel compares it with the
        // stored one. A format of 100 x 30 goes on with 50 x 15, 25 x 7, 12 x 3, 6 x 1 and then 3
        // x 0, which has no area and claims no layers.
        int width = record.width;
        int height = record.height;
        for (int i = 0; i < Count(record.mipCount); ++i, width /= 2, height /= 2)
            levels.push_back(ReadLevel(record.descriptor, width, height));
        format->SetLevels(record.width, record.height, std::move(levels));
        return format;
    }

private:
    int ReadCount() { return Count(m_rArchive.Read<uint16_t>()); }
    std::string ReadText() { return ReadText(m_rArchive.Read<uint16_t>()); }

    STexMIP ReadLevel(const STexDescriptor& descriptor, int width, int height)
    {
        const auto record = m_rArchive.Read<LevelRecord>();
        STexMIP mip{record.width, record.height, record.pitch,          {},
                    {},           record.flags,  record.colourPosition, record.alphaPosition};
        Require(mip.width == width && mip.height == height && width >= 0 && height >= 0);
        if (width > 0 && height > 0) {
            Require(mip.pitch >= width * descriptor.layout.bytesPerPixel);
            ClaimLayer(mip.colourPosition, mip.ColourBytes());
            if (descriptor.hasAlpha)
                ClaimLayer(mip.alphaPosition, mip.PixelCount());
        }
        return mip;
    }

    // The sum counts too, or many layers could claim the same bytes and exhaust the memory.
    void ClaimLayer(int32_t position, size_t size)
    {
        // Zero or a negative position means that the stream holds no such layer; -1 is what a
        // LevelRecord starts with. LoadStoredPixels makes the same test.
        if (position <= 0)
            return;
        // In a stream of 1000 bytes, a layer of 600 bytes at position 100 passes both tests. A
        // second one at the same place still ends inside the stream, but brings the sum to 1200
        // and is refused.
        m_nClaimed += size;
        Require(size_t(position) + size <= m_nStreamLength && m_nClaimed <= m_nStreamLength);
    }

    SArchive& m_rArchive;
    size_t m_nStreamLength;
    size_t m_nClaimed = 0;
};

// What the reader says of a stream that it does not take: the error text, and the reason for the log.
struct Refusal {
    const char* error;
    std::string reason;
};

// Level 0 fits a 16-bit side, and every level of the chain is that size halved, so a chain ends by the
// level at which the longer side reaches one pixel.
std::optional<Refusal> CheckShape(const Header& header)
{
    constexpr int32_t kLargestSide = std::numeric_limits<int16_t>::max();
    if (header.width < 1 || header.width > kLargestSide || header.height < 1 || header.height > kLargestSide)
        return Refusal{kDamaged,
                       FormatText("a texture of %d x %d pixels is not read, only one of 1 to %d pixels a side",
                                  header.width, header.height, kLargestSide)};
    // The bit width is the number of sizes from the longer side down to one pixel: 256 x 64 may
    // have up to 9 levels, 256 to 1.
    const int levels = std::bit_width(uint32_t(std::max(header.width, header.height)));
    if (header.mipDepth < 1 || header.mipDepth > levels)
        return Refusal{kDamaged, FormatText("a texture of %d x %d pixels with %d MIP levels is not read, only one "
                                            "with 1 to %d",
                                            header.width, header.height, header.mipDepth, levels)};
    return std::nullopt;
}

std::optional<Refusal> CheckIdentity(SArchive& archive)
{
    // The length is tested first, so that a file of fewer than four bytes is refused as no texture
    // stream and not as a damaged one.
    if (archive.GetRemaining() < kSignature.size() || archive.Read<std::array<char, 4>>() != kSignature)
        return Refusal{"Filename is not an STexture2 stream", "it is not a texture stream"};
    if (const auto version = archive.Read<int32_t>(); version != kVersion)
        return Refusal{"Filename is not supported STexture2 version",
                       FormatText("a texture stream of version %d is not read, only of version %d", version, kVersion)};
    if (const auto revision = archive.Read<int32_t>(); revision != kRevision)
        return Refusal{
            "Filename is not supported STexture2 revision",
            FormatText("a texture stream of revision %d is not read, only of revision %d", revision, kRevision)};
    return std::nullopt;
}

} // namespace

bool STexture2::Load(std::string_view path, bool pixels)
{
    auto file = TryOpenFile(path);
    return file ? Read(*file, pixels) : Fail("Unable to open Filename");
}

bool STexture2::Read(platform::File& file, bool pixels)
{
    SetPath(platform::FullPath(file.Path()));
    try {
        if (!ReadStructure(file))
            return false;
    } catch (const SArchiveException&) {
        ReportRefusedFile(file.Path(), kCutOrDamaged);
        return Fail(kDamaged);
    }

    // An external format may change the texture's size, which leaves the later stored ones behind.
    for (int index = 0; pixels && index < GetFormatCount();) {
        if (!LoadFormatPixels(index, &file))
            return false;
        // The index stays where it is after a removal, because the next format has then moved into
        // this place.
        if (HasOwnShape(*m_apFormats[index]))
            ++index;
        else
            RemoveFormat(index);
    }
    return true;
}

bool STexture2::ReadStructure(platform::File& file)
{
    const int64_t start = file.Position();
    SArchive archive(file, SArchive::Mode::Load);
    // The length is taken before the signature is read, so it counts from the first byte of the
    // stream, as the stored positions do.
    StructureReader reader(archive, archive.GetRemaining());
    std::optional<Refusal> refusal = CheckIdentity(archive);
    Header header;
    if (!refusal) {
        header = archive.Read<Header>();
        refusal = CheckShape(header);
    }
    if (refusal) {
        ReportRefusedFile(file.Path(), refusal->reason);
        return Fail(refusal->error);
    }

    // Everything is read into a separate texture, and this one takes it over only when the whole
    // structure has passed. A refusal or an exception leaves its name, shape and formats as they
    // were.
    STexture2 read;
    read.SetName(reader.ReadText(header.nameLength));
    reader.ReadTags(read, Count(header.tagCount));
    for (int i = 0; i < Count(header.regionCount); ++i)
        read.AddRegion(reader.ReadRegion());
    for (int i = 0; i < Count(header.formatCount); ++i) {
        read.m_apFormats.push_back(reader.ReadFormat());
        read.m_apFormats.back()->SetErrorReporting(IsErrorReporting());
    }

    SetName(read.GetName());
    SetShape(int16_t(header.width), int16_t(header.height), int16_t(header.mipDepth));
    CopyTagsAndRegions(read);
    m_apFormats = std::move(read.m_apFormats);
    m_iStreamStart = start;
    return true;
}

bool STexture2::LoadFormatPixels(int index, platform::File* file)
{
    STexFormat* format = GetFormat(index);
    if (!format)
        return false;
    return format->IsExternal() ? LoadExternalPixels(index, file) : LoadStoredPixels(*format, file);
}

bool STexture2::LoadStoredPixels(STexFormat& format, platform::File* file)
{
    // Without a file the texture's own path is opened again and the method calls itself once. The
    // opened file lives until that inner call has returned.
    if (!file) {
        auto own = TryOpenFile(GetPath());
        return own ? LoadStoredPixels(format, &*own) : Fail("Unable to load from data source");
    }

    const auto readLayer = [&](int32_t position, size_t size, std::vector<uint8_t>& layer) {
        if (position <= 0)
            return true;
        layer.resize(size);
        file->Seek(m_iStreamStart + position);
        return file->Read(layer.data(), size) == size;
    };
    // Old layers go first: readLayer does not touch a layer that the stream lacks, so earlier
    // pixels would otherwise stay in it.
    format.FreeLayers();
    for (STexMIP& mip : format.GetLevels()) {
        if (!HasArea(mip))
            continue;
        // The file may have changed since its structure was read.
        if (!readLayer(mip.colourPosition, mip.ColourBytes(), mip.colour) ||
            (format.HasAlpha() && !readLayer(mip.alphaPosition, mip.PixelCount(), mip.alpha))) {
            // The layers read so far are dropped too, so a failure does not leave the format half
            // loaded.
            format.FreeLayers();
            ReportRefusedFile(file->Path(), kCutOrDamaged);
            return Fail(kDamaged);
        }
    }
    return true;
}
