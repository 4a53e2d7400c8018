/*
 * Stores a frame's fields in an archive, reports its size as shown, and draws its image file into
 * the sheet that the sprite composes. The sprite sets the area and the double flag first; the file
 * name and the place in the sheet then follow from these. LoadImage reads the file and leaves the
 * drawing to DrawImage, which a caller with the image at hand can use directly.
 */
#include "display/sprites/frame.h"

#include "core/archive/archive.h"
#include "core/files/file_system.h"
#include "core/resources/resource_visitor.h"
#include "display/device/draw_surface.h"
#include "display/images/image_resource.h"

namespace {

constexpr uint32_t kSchemaWithHitRect = 2;
constexpr uint32_t kSchemaWithDouble = 3;

// Far beyond any picture, and small enough that sums of such numbers fit.
constexpr SRect kSaneRange = SRect{}.Inflated(1 << 24, 1 << 24);

bool IsSane(const SRect& rect)
{
    return kSaneRange.Contains(rect.TopLeft()) && kSaneRange.Contains(SPoint{rect.right, rect.bottom});
}

} // namespace

DEFINE_CLASS_RECORD(SFrame, SResource, kVersionableSchema | kSchemaWithDouble);

SFrame::SFrame(std::string_view fileName, SSize size, SPoint hotSpot)
    : m_Fields{.area = SRect::At({}, size), .hotSpot = hotSpot, .fileName = std::string(fileName)}
{
}

void SFrame::Serialize(SArchive& archive)
{
    // Writing uses the newest schema, reading the one in the file. Fields that an older file lacks
    // keep the values they had.
    const uint32_t schema = archive.IsStoring() ? kSchemaWithDouble : archive.GetObjectSchema();
    SResource::Serialize(archive);
    Fields& fields = m_Fields;
    if (schema >= 1)
        archive.Transfer(fields.fileName, fields.reserved, fields.area, fields.hotSpot);
    if (schema >= kSchemaWithHitRect)
        archive.Transfer(fields.hitRect);
    if (schema >= kSchemaWithDouble)
        archive.Transfer(fields.isDouble, fields.suffix);
    // Later sums and doublings of these numbers rely on this range, so a damaged file ends here.
    if (!IsSane(fields.area) || !IsSane(fields.hitRect) || !kSaneRange.Contains(fields.hotSpot))
        throw SArchiveException(SArchiveException::Cause::BadData, "a sprite's frame has an impossible size");
}

int SFrame::GetWidth() const
{
    return m_Fields.area.Width() * (m_Fields.isDouble ? 2 : 1);
}

int SFrame::GetHeight() const
{
    return m_Fields.area.Height() * (m_Fields.isDouble ? 2 : 1);
}

int SFrame::Accept(SResourceVisitor& visitor)
{
    return visitor.VisitFrame(*this);
}

std::string SFrame::GetStoredFileName() const
{
    if (!m_Fields.isDouble)
        return m_Fields.fileName;
    // In lower case the search also finds ".BMP": "Walk.BMP" with the suffix "_h" gives
    // "walk_h.bmp". A name without ".bmp" gets no suffix.
    std::string name = ToLower(m_Fields.fileName);
    if (const size_t extension = name.find(".bmp"); extension != std::string::npos)
        name.insert(extension, m_Fields.suffix);
    return name;
}

bool SFrame::LoadImage(SDXSurface* target, std::string_view folder) const
{
    SDIB image;
    if (!target || !image.LoadFile(SFileSystem::JoinInside(folder, GetStoredFileName())))
        return false;
    DrawImage(target, image);
    return true;
}

void SFrame::DrawImage(SDXSurface* target, SDIB& image) const
{
    image.DrawToSurfaceRop(target, m_Fields.area.left, m_Fields.area.top);
}
