// Writing ".stx" files.
#include "display/textures/texture.h"

#include "display/textures/texture_stream.h"
#include "platform/files/file.h"
#include "platform/files/path.h"

#include <limits>
#include <optional>

using namespace texture_stream;

namespace {

// Writes a texture as a stream whose level records say where the pixel layers lie, although the
// pixels come after them. FirstPixelPosition computes the size of the structure in advance, and
// PlaceLevel counts on from there. StructureWriter builds the structure in memory, WriteStream
// puts it and then the pixels into the file, and MoveToStream repeats the placing to point the
// texture's own levels into the new stream. They all have to go through formats and levels in the
// same order.
constexpr size_t kCountSize = sizeof(uint16_t);

// Each tag takes two length fields and its two texts: key "ab" with value "xyz" needs 9 bytes. The
// number of tags is stored elsewhere and is not included.
size_t TagBytes(const STexTagList& tags)
{
    size_t size = 0;
    for (const STexTag& tag : tags.GetTags())
        size += 2 * kCountSize + tag.key.size() + tag.value.size();
    return size;
}

// This must agree byte for byte with what the constructor of StructureWriter writes. A field added
// there but not here would shift every stored layer position.
size_t FirstPixelPosition(const STexture2& texture, std::span<STexFormat* const> formats)
{
    size_t position = kHeaderSize + texture.GetName().size() + TagBytes(texture);
    for (int i = 0; i < texture.GetRegionCount(); ++i) {
        const STexRegion& region = *texture.GetRegion(i);
        position += 3 * kCountSize + region.GetName().size() + region.GetPoints().size_bytes() + TagBytes(region);
    }
    for (const STexFormat* format : formats)
        position += format->ComputeStreamSize().recordSize;
    return position;
}

// The level's record when its layers begin at `position`, which moves on past them.
LevelRecord PlaceLevel(const STexMIP& mip, bool hasAlpha, size_t& position)
{
    // From position 1000, a level with 64 colour bytes and 16 pixels gets its colour at 1000 and
    // its alpha at 1064, and the next level starts at 1080. Without alpha, alphaPosition stays -1
    // and the next level starts at 1064.
    LevelRecord record{int16_t(mip.width), int16_t(mip.height), int16_t(mip.pitch), mip.flags, int32_t(position)};
    position += mip.ColourBytes();
    if (hasAlpha) {
        record.alphaPosition = int32_t(position);
        position += mip.PixelCount();
    }
    return record;
}

// Collects everything but the pixels, and notices what the reader would refuse.
class StructureWriter {
public:
    StructureWriter(const STexture2& texture, std::span<STexFormat* const> formats)
        : m_nPixelPosition(FirstPixelPosition(texture, formats))
    {
        m_oArchive.Write(kSignature, kVersion, kRevision,
                         Header{Count(formats.size()), texture.GetWidth(), texture.GetHeight(), texture.GetMIPDepth(),
                                Count(texture.GetName().size(), kLongestText), Count(texture.GetTags().size()),
                                Count(size_t(texture.GetRegionCount()))});
        m_oArchive.WriteBytes(texture.GetName().data(), texture.GetName().size());
        WriteTags(texture);
        for (int i = 0; i < texture.GetRegionCount(); ++i)
            WriteRegion(*texture.GetRegion(i));
        for (const STexFormat* format : formats)
            WriteFormat(*format);
        m_oArchive.Close();
    }

    // The constructor has moved m_nPixelPosition past the last layer, so by now it is the length
    // of the whole stream. Positions only grow, so if the end fits 32 bits, the positions before
    // it do too.
    bool Fits() const { return m_bFits && m_nPixelPosition <= size_t(std::numeric_limits<int32_t>::max()); }
    const std::vector<uint8_t>& Bytes() const { return m_aBytes; }

private:
    uint16_t Count(size_t count, size_t limit = kLargestCount)
    {
        // Once false, this stays false. Writing goes on with a truncated count, but those bytes do
        // not reach the file, because WriteStream asks Fits first.
        m_bFits &= count <= limit;
        return uint16_t(count);
    }

    void WriteText(std::string_view text)
    {
        m_oArchive.Write(Count(text.size(), kLongestText));
        m_oArchive.WriteBytes(text.data(), text.size());
    }

    void WriteTags(const STexTagList& tags)
    {
        for (const STexTag& tag : tags.GetTags()) {
            WriteText(tag.key);
            WriteText(tag.value);
        }
    }

    void WriteRegion(const STexRegion& region)
    {
        WriteText(region.GetName());
        m_oArchive.Write(Count(region.GetPoints().size()), Count(region.GetTags().size()));
        for (const STexRegion::Point& point : region.GetPoints())
            m_oArchive.Write(point.x, point.y);
        WriteTags(region);
    }

    void WriteFormat(const STexFormat& format)
    {
        WriteText(format.GetName());
        FormatRecord record{int16_t(format.GetWidth()), int16_t(format.GetHeight()), int16_t(format.GetMIPCount()),
                            format.GetDescriptor()};
        m_oArchive.Transfer(record);
        m_oArchive.Write(Count(format.GetTags().size()));
        WriteTags(format);
        for (const STexMIP& mip : format.GetLevels())
            m_oArchive.Write(PlaceLevel(mip, format.HasAlpha(), m_nPixelPosition));
    }

    // This must stay declared before the archive that is built on it, since members are
    // initialized in the order of their declaration.
    std::vector<uint8_t> m_aBytes;
    SArchive m_oArchive{m_aBytes, SArchive::Mode::Store};
    size_t m_nPixelPosition;
    bool m_bFits = true;
};

} // namespace

STexStreamSize STexFormat::ComputeStreamSize() const
{
    STexStreamSize size;
    size.recordSize = 2 * kCountSize + m_sName.size() + kDescriptorSize + sizeof(SImagePalette) + TagBytes(*this) +
                      m_aLevels.size() * kLevelRecordSize;
    // PlaceLevel serves only as a counter here; its record is dropped.
    for (const STexMIP& mip : m_aLevels)
        PlaceLevel(mip, HasAlpha(), size.pixelBytes);
    return size;
}

std::vector<STexFormat*> STexture2::ChooseFormatsToWrite() const
{
    std::vector<STexFormat*> formats;
    for (const auto& format : m_apFormats) {
        if (format->HasAllLayers())
            formats.push_back(format.get());
    }
    // The list can come back empty. The error has then been set, and the callers must stop.
    if (formats.empty())
        Fail("Texture has no formats");
    return formats;
}

bool STexture2::WriteStream(platform::File& file, std::span<STexFormat* const> formats) const
{
    const StructureWriter structure(*this, formats);
    if (!structure.Fits())
        return Fail("Texture is too large for an STexture2 stream");
    file.Write(structure.Bytes().data(), structure.Bytes().size());
    for (const STexFormat* format : formats) {
        for (const STexMIP& mip : format->GetLevels()) {
            file.Write(mip.colour.data(), mip.colour.size());
            if (format->HasAlpha())
                file.Write(mip.alpha.data(), mip.alpha.size());
        }
    }
    return true;
}

// Points the levels into the stream just written. Formats that were left out lie nowhere in it.
void STexture2::MoveToStream(std::string_view path, int64_t start, std::span<STexFormat* const> formats)
{
    SetPath(path);
    m_iStreamStart = start;
    size_t position = FirstPixelPosition(*this, formats);
    for (const auto& format : m_apFormats) {
        // This is the test of ChooseFormatsToWrite, so the same formats move the position on. The
        // others get the -1 of a fresh LevelRecord, which LoadStoredPixels takes as no stored
        // layer.
        const bool written = format->HasAllLayers();
        for (STexMIP& mip : format->GetLevels()) {
            const LevelRecord record = written ? PlaceLevel(mip, format->HasAlpha(), position) : LevelRecord();
            mip.colourPosition = record.colourPosition;
            mip.alphaPosition = record.alphaPosition;
        }
    }
}

bool STexture2::Save(std::string_view path)
{
    // The formats are chosen before the file is created, so a texture with nothing to write does
    // not get that far.
    const std::vector<STexFormat*> formats = ChooseFormatsToWrite();
    if (formats.empty())
        return false;
    std::optional<platform::SafeFile> file;
    try {
        file.emplace(path);
    } catch (const platform::FileError&) {
        return Fail("Unable to create Filename");
    }
    if (!WriteStream(*file, formats))
        return false;
    file->Commit();
    // The path and the positions change only after Commit; when an earlier step fails, they still
    // belong to the previous stream.
    MoveToStream(path, 0, formats);
    return true;
}

bool STexture2::Write(platform::File& file)
{
    const std::vector<STexFormat*> formats = ChooseFormatsToWrite();
    // The stream may begin in the middle of a file. Its start is noted before writing, because
    // layer positions count from there and not from the start of the file.
    const int64_t start = file.Position();
    if (formats.empty() || !WriteStream(file, formats))
        return false;
    MoveToStream(platform::FullPath(file.Path()), start, formats);
    return true;
}
