// SDIB: its bits, and where they come from. Surfaces and drawing are in dib_drawing.cpp.
#include "display/images/image_resource.h"

#include "core/archive/archive.h"
#include "core/resources/resource_visitor.h"
#include "display/device/draw_surface.h"
#include "display/device/palette.h"
#include "display/images/image_file.h"
#include "platform/files/file.h"
#include "platform/files/path.h"

#include <algorithm>

using platform::PixelFormat;

DEFINE_CLASS_RECORD(SDIB, SResource, 1);

namespace {

// AdoptBits takes rows as bottom first, so the readers must deliver them that way or the picture
// would stand on its head.
constexpr unsigned kImageRequest = kImageBottomUp | kImageKeep24Bits;

// The start of a bitmap resource. Its colour table and its rows follow.
struct InfoHeader {
    static constexpr uint32_t kSize = 40;

    uint32_t size = 0;
    int32_t width = 0;
    int32_t height = 0; // negative when the top row comes first
    uint16_t planes = 0;
    uint16_t bitCount = 0;
    uint32_t compression = 0;
    // Read only to bring the archive to the colour table: 20 bytes that complete the 40.
    std::array<uint32_t, 5> unused{};

    void Serialize(SArchive& archive) { archive.Transfer(size, width, height, planes, bitCount, compression, unused); }
};

PixelFormat FormatOfDepth(int bitCount)
{
    if (bitCount == 8)
        return PixelFormat::Indexed8;
    return bitCount == 24 ? PixelFormat::Rgb888 : PixelFormat::Argb8888;
}

ptrdiff_t PitchOf(int width, PixelFormat format)
{
    return static_cast<ptrdiff_t>(PaddedPitch(width, platform::BytesPerPixel(format)));
}

// The entries that a caller may have of a colour table, or none when it asked wrongly.
std::optional<std::span<const uint32_t>> TableRange(const platform::Palette& table, int first, int count)
{
    // A first entry past the end is not a wrong request: it gives an empty range. From 250, a
    // count of 10 gives the 6 entries that are left, while -1, the value for no transparent index,
    // gives nullopt.
    if (first < 0 || count < 1)
        return std::nullopt;
    const auto rest = std::span<const uint32_t>(table).subspan(std::min<size_t>(first, table.size()));
    return rest.first(std::min<size_t>(count, rest.size()));
}

} // namespace

SDIB::SDIB()
{
    SDIB::CreateBlank(1, 1);
}

SDIB::~SDIB() = default;

// Drops the view along with the storage, so no pointer into freed bits remains. Borrowed memory is
// only let go. The surface and the file name stay.
void SDIB::FreeBits()
{
    m_Pixels = {};
    m_aColorTable = {};
    m_aBits = std::vector<uint8_t>();
    m_iTransparentIndex = kNoTransparentIndex;
    m_uColorKey = platform::kMagenta;
    m_bFlip = false;
}

void SDIB::AdoptBits(std::vector<uint8_t> bits, SSize size, PixelFormat format)
{
    // The bits move in before the view takes their address. From then on m_aBits must not be
    // resized without a new view. The view points at the colour table too, so the table may be
    // filled before or after this call.
    m_aBits = std::move(bits);
    m_Pixels =
        platform::PixelView{m_aBits.data(), PitchOf(size.width, format), size, format, &m_aColorTable}.UpsideDown();
}

void SDIB::AdoptImage(SImageRecord& image)
{
    // True colour leaves the table all zero. The image gives up its data here and has no pixels
    // afterwards.
    m_aColorTable = image.hasPalette ? image.palette : platform::Palette{};
    AdoptBits(std::move(image.data), {image.width, image.height}, FormatOfDepth(image.bitCount));
}

// The pixels may be this bitmap's own.
void SDIB::CopyBits(const platform::ConstPixelView& pixels)
{
    const PixelFormat format = FormatOfDepth(platform::LayoutOf(pixels.format).bits);
    const ptrdiff_t pitch = PitchOf(pixels.size.width, format);
    // The copy is finished in a separate buffer before AdoptBits replaces m_aBits, because the
    // source may be m_aBits itself.
    std::vector<uint8_t> bits(static_cast<size_t>(pitch * pixels.size.height));
    platform::ConvertPixels(pixels, platform::PixelView{bits.data(), pitch, pixels.size, format}.UpsideDown());
    CopyColorTable(pixels);
    AdoptBits(std::move(bits), pixels.size, format);
}

void SDIB::CopyColorTable(const platform::ConstPixelView& pixels)
{
    if (pixels.format != PixelFormat::Indexed8) {
        m_aColorTable = {};
        return;
    }
    // Each entry is read before it is written at the same index, so the source palette may be
    // m_aColorTable itself. The mask keeps the spare byte zero.
    for (uint32_t index = 0; index < m_aColorTable.size(); ++index)
        m_aColorTable[index] = platform::ToArgb(index, pixels.format, pixels.palette) & platform::kColorBits;
}

bool SDIB::CreateBlank(int width, int height)
{
    // The old picture goes before the size is checked, so a refused size leaves the bitmap without
    // one. CreateFromPixels checks first and then keeps what it had.
    FreeSurface();
    FreeBits();
    const SSize size{width, height};
    if (!platform::Surface::IsValidSize(size))
        return false;
    AdoptBits(std::vector<uint8_t>(PitchOf(width, PixelFormat::Indexed8) * height), size, PixelFormat::Indexed8);
    CopyColorTable({.format = PixelFormat::Indexed8});
    return true;
}

bool SDIB::CreateFromPixels(const platform::ConstPixelView& pixels)
{
    if (!platform::Surface::IsValidSize(pixels.size))
        return false;
    // Copying comes before FreeSurface, so pixels that lie in this bitmap's own surface can still
    // be read.
    CopyBits(pixels);
    FreeSurface();
    m_strFileName.Empty();
    return true;
}

void SDIB::SetBits(const platform::PixelView& pixels)
{
    CopyColorTable(pixels.AsConst());
    // An empty m_aBits is what marks the bits as borrowed. The lender's memory must outlive their
    // use here, or TakeOwnershipOfBits must be called first. The lender's palette is needed only
    // during this call, since the view is pointed at the copy.
    m_aBits = std::vector<uint8_t>();
    m_Pixels = pixels;
    m_Pixels.palette = &m_aColorTable;
}

void SDIB::TakeOwnershipOfBits()
{
    // CopyBits leaves the transparent index, the colour key and the flip alone, so they survive
    // the trade.
    if (HasBits() && !OwnsBits())
        CopyBits(GetBits());
}

bool SDIB::LoadFromFile(platform::File& file)
{
    FreeBits();
    const std::unique_ptr<SImageRecord> image = ReadImage(file, kImageRequest);
    if (!image)
        return false;
    AdoptImage(*image);
    m_strFileName = platform::FullPath(file.Path());
    return true;
}

bool SDIB::LoadFile(std::string_view path)
{
    try {
        platform::File file(path);
        return LoadFromFile(file);
    } catch (const platform::FileError&) {
        // Leaves the bitmap as a failed read would: without bits.
        FreeBits();
        return false;
    }
}

bool SDIB::LoadBitmapResource(std::span<const uint8_t> resource)
{
    // 40 bytes of header and 256 colours of 4 bytes: the rows start at byte 1064.
    constexpr size_t kRowsOffset = InfoHeader::kSize + sizeof(platform::Palette);
    if (resource.size() < kRowsOffset)
        return false;
    SArchive archive(resource);
    const auto header = archive.Read<InfoHeader>();
    // The sign of the height only tells the row order, so -64 means 64 rows. INT32_MIN has no
    // positive counterpart, and std::abs would overflow on it.
    const SSize size{header.width, header.height == INT32_MIN ? 0 : std::abs(header.height)};
    if (header.size != InfoHeader::kSize || header.bitCount != 8 || header.compression != 0 ||
        !platform::Surface::IsValidSize(size))
        return false;
    const auto colors = archive.Read<platform::Palette>();
    const ptrdiff_t pitch = PitchOf(size.width, PixelFormat::Indexed8);
    // Rows are padded, so a picture of 5 by 3 needs 24 bytes here, not 15.
    if (archive.GetRemaining() < static_cast<size_t>(pitch * size.height))
        return false;

    const platform::ConstPixelView rows{&resource[kRowsOffset], pitch, size, PixelFormat::Indexed8, &colors};
    // Every check is past, so a refused resource has changed nothing. FreeBits resets the
    // transparent index, the colour key and the flip, which CreateFromPixels does not.
    FreeBits();
    // A positive height means that the bottom row comes first in memory, and the view is turned to
    // start at the top.
    return CreateFromPixels(header.height < 0 ? rows : rows.UpsideDown());
}

bool SDIB::LoadArchiveFile(SArchive& archive)
{
    platform::File* file = archive.GetFile();
    return file && LoadFromFile(*file);
}

bool SDIB::SaveArchiveFile(SArchive& archive) const
{
    platform::File* file = archive.GetFile();
    return file && SaveImage(*file);
}

// Without pixels for a bitmap that cannot be saved, which the writers refuse.
SImageRecord SDIB::MakeImageToSave() const
{
    SImageRecord image;
    if (HasBits() && GetBitCount() == 32) {
        image.Allocate(m_Pixels.size.width, m_Pixels.size.height, 32);
        // The TGA writers refuse an image of unknown source, so one made in memory has to name
        // one.
        image.source = ImageSource::Bmp;
        platform::ConvertPixels(GetBits(), {image.data.data(), static_cast<ptrdiff_t>(image.Pitch()), m_Pixels.size,
                                            PixelFormat::Argb8888});
    }
    return image;
}

bool SDIB::SaveImage(platform::File& file) const
{
    return WriteTGA(MakeImageToSave(), file);
}

void SDIB::Serialize(SArchive& archive)
{
    SResource::Serialize(archive);
    std::vector<uint8_t> file;
    if (archive.IsStoring()) {
        file = EncodeTGA(MakeImageToSave());
    } else {
        FreeSurface();
        // This must come before the transfer below, since FreeBits would reset the three values
        // just read. AdoptImage does not touch them.
        FreeBits();
        m_strFileName.Empty();
    }
    archive.Transfer(m_iTransparentIndex, m_uColorKey, m_bFlip);
    // A bitmap that cannot be saved stores an empty block, so the archive's layout stays the same.
    // On loading, such a block yields no image, and the bitmap keeps only its three settings.
    archive.TransferWithCount32(file);
    if (archive.IsLoading()) {
        if (const std::unique_ptr<SImageRecord> image = ReadTGA(file, kImageRequest))
            AdoptImage(*image);
    }
}

SResource* SDIB::Clone(SResource* target) const
{
    return CloneAs<SDIB>(target, [this](SDIB& copy) {
        // Clears whatever the copy held, even when this bitmap has no bits to give it. It also
        // resets the settings, so they are copied after it. Borrowed bits become the copy's own
        // through CopyBits.
        copy.FreeBits();
        copy.m_pSurface = m_pSurface ? m_pSurface->Duplicate(m_pSurface->GetName()) : nullptr;
        if (HasBits())
            copy.CopyBits(GetBits());
        copy.m_iTransparentIndex = m_iTransparentIndex;
        copy.m_uColorKey = m_uColorKey;
        copy.m_bFlip = m_bFlip;
        copy.m_strFileName = m_strFileName;
    });
}

int SDIB::Accept(SResourceVisitor& visitor)
{
    return visitor.VisitDIB(*this);
}

int SDIB::GetWidth() const
{
    // The surface is asked first, since the bits may have been given up once it was made.
    // GetBitCount asks the bits first.
    return m_pSurface ? m_pSurface->GetWidth() : m_Pixels.size.width;
}

int SDIB::GetHeight() const
{
    return m_pSurface ? m_pSurface->GetHeight() : m_Pixels.size.height;
}

int SDIB::GetBitCount() const
{
    if (HasBits())
        return platform::LayoutOf(m_Pixels.format).bits;
    if (!m_pSurface)
        return 0;
    return m_pSurface->IsAlphaSource() ? 32 : 24;
}

bool SDIB::GetPaletteEntries(int first, int count, SPaletteEntry* entries) const
{
    const auto colors = TableRange(m_aColorTable, first, count);
    if (!colors || !entries)
        return false;
    // The caller's array needs room for the entries that exist, at most 256 less first. A first
    // past the table writes nothing and still returns true.
    for (const uint32_t color : *colors) {
        const auto quad = std::bit_cast<SColorQuad>(color);
        *entries++ = {quad.red, quad.green, quad.blue};
    }
    return true;
}

bool SDIB::GetColorTable(int first, int count, SColorQuad* colors) const
{
    const auto range = TableRange(m_aColorTable, first, count);
    if (!range || !colors)
        return false;
    std::ranges::transform(*range, colors, [](uint32_t color) { return std::bit_cast<SColorQuad>(color); });
    return true;
}

uint32_t SDIB::GetPixel(int x, int y) const
{
    if (!m_Pixels.Bounds().Contains(SPoint{x, y}))
        return 0;
    const uint32_t pixel = platform::LoadPixel(m_Pixels.At(x, y), platform::BytesPerPixel(m_Pixels.format));
    if (m_Pixels.format == PixelFormat::Indexed8)
        return m_aColorTable[pixel] & platform::kColorBits;
    // A 32-bit pixel 0x80FF2010 comes back as 0x801020FF.
    return platform::SwapRedAndBlue(pixel);
}

platform::ColorRef SDIB::GetTransparentColor() const
{
    const auto entry = TableRange(m_aColorTable, m_iTransparentIndex, 1);
    // An index of -1 finds no range and one past the table an empty range; both give 0, which is
    // also the answer for black.
    return entry && !entry->empty() ? platform::SwapRedAndBlue(entry->front() & platform::kColorBits) : 0;
}

void SDIB::MapToPalette(const platform::Palette& palette)
{
    if (m_Pixels.format != PixelFormat::Indexed8)
        return;
    // The search runs once for each of the 256 old entries, not for each pixel. It needs the old
    // table, which is therefore replaced last.
    std::array<uint8_t, 256> nearest;
    std::ranges::transform(m_aColorTable, nearest.begin(),
                           [&](uint32_t color) { return platform::NearestIndex(palette, color); });
    for (int y = 0; y < m_Pixels.size.height; ++y) {
        // The span stops at the width and leaves the row padding alone. Borrowed pixels are
        // changed in the lender's memory.
        for (uint8_t& index : std::span(m_Pixels.Row(y), m_Pixels.size.width))
            index = nearest[index];
    }
    m_aColorTable = palette;
}

void SDIB::CopyRect8(SDIB* destination, int toX, int toY, int width, int height, int fromX, int fromY,
                     int transparentIndex) const
{
    const auto holds = [&](const SDIB& bitmap, int x, int y) {
        const platform::PixelView& pixels = bitmap.m_Pixels;
        // Subtracting from the size avoids the overflow that x + width could have. In a bitmap 10
        // wide, a width of 8 fits at x 2 and fails at 3. Nothing is clipped: a rectangle that does
        // not fit is not copied at all.
        return pixels.format == PixelFormat::Indexed8 && x >= 0 && y >= 0 && width <= pixels.size.width - x &&
               height <= pixels.size.height - y;
    };
    if (!destination || !holds(*this, fromX, fromY) || !holds(*destination, toX, toY))
        return;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint8_t index = *m_Pixels.At(fromX + x, fromY + y);
            // The index is a byte from 0 to 255, so the default of -1 never matches and every
            // pixel is copied.
            if (index != transparentIndex)
                *destination->m_Pixels.At(toX + x, toY + y) = index;
        }
    }
}
