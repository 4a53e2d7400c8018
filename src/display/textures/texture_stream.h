// The layout of a ".stx" file, shared by its reader and its writer. All numbers are little-endian.
//
//     header, the texture's name, its tags
//     each region: name, point count, tag count, points, tags
//     each format: name, descriptor, palette, tag count, tags, a record for each level
//     each format, each level: the colour layer, then the alpha layer if the format has alpha
//
// Counts and text lengths outside the header have 16 bits. A tag is two texts.
#pragma once

#include "core/archive/archive.h"
#include "display/textures/tex_format.h"

namespace texture_stream {

constexpr std::array<char, 4> kSignature = {'S', 'T', 'E', 'X'};
constexpr int32_t kVersion = 1;
constexpr int32_t kRevision = 0;

constexpr size_t kLargestCount = 32767;
constexpr size_t kLongestText = 8191;

constexpr size_t kHeaderSize = 40;
constexpr size_t kDescriptorSize = 88;
constexpr size_t kLevelRecordSize = 36;

// After the signature, the version and the revision.
struct Header {
    int32_t formatCount = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t mipDepth = 0;
    int32_t nameLength = 0;
    int32_t tagCount = 0;
    int32_t regionCount = 0;

    void Serialize(SArchive& archive)
    {
        archive.Transfer(formatCount, width, height, mipDepth, nameLength, tagCount, regionCount);
    }
};

// The descriptor and the palette.
struct FormatRecord {
    int16_t width = 0;
    int16_t height = 0;
    int16_t mipCount = 0;
    STexDescriptor descriptor;

    void Serialize(SArchive& archive)
    {
        STexLayout& layout = descriptor.layout;
        bool noAlpha = !descriptor.hasAlpha;
        archive.TransferAs<int32_t>(width, height, layout.colourDepth, layout.alphaBits, layout.bytesPerPixel, mipCount,
                                    noAlpha);
        descriptor.hasAlpha = !noAlpha;
        for (const auto field : {&STexChannel::bits, &STexChannel::shift, &STexChannel::mask})
            archive.TransferAs<int32_t>(layout.blue.*field, layout.green.*field, layout.red.*field,
                                        layout.alpha.*field);
        archive.TransferAs<int32_t>(descriptor.colourKey, descriptor.paletteFirst, descriptor.paletteLast);
        archive.TransferBytes(descriptor.palette.data(), sizeof descriptor.palette);
    }
};

struct LevelRecord {
    int16_t width = 0;
    int16_t height = 0;
    int16_t pitch = 0;
    STexMIPFlags flags;
    // From the first byte of the stream.
    int32_t colourPosition = -1;
    int32_t alphaPosition = -1;

    void Serialize(SArchive& archive)
    {
        archive.TransferAs<int32_t>(width, height, pitch);
        archive.Transfer(flags.GenRGB, flags.GenAlpha, flags.LockRGB, flags.LockAlpha, colourPosition, alphaPosition);
    }
};

} // namespace texture_stream
