// SFont: its description, its sheet and the metrics taken from it. Breaking lines is in font_layout.cpp,
// drawing in font_drawing.cpp.
#include "display/fonts/font.h"

#include "core/archive/archive.h"
#include "core/files/file_system.h"
#include "core/resources/resource_visitor.h"
#include "display/device/draw_surface.h"
#include "display/images/image_resource.h"
#include "platform/files/folder.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <typeindex>
#include <vector>

DEFINE_CLASS_RECORD(SFont, SResource, 1);

namespace {

constexpr int kFirstCharacter = ' ';
// How much of its cell a space leaves out.
constexpr double kSpaceTrim = 0.7;

bool FitsGrid(SSize sheet, int columns)
{
    return columns >= 1 && SFont::kGlyphCount % columns == 0 && sheet.width >= columns &&
           sheet.height >= SFont::kGlyphCount / columns;
}

// The sheets that fonts have read, kept so that fonts sharing one read it once: the screens' fonts name a few
// sheets many times, and a font reads its sheet once for its metrics and again for its surface. A kept sheet
// serves only while its file is the version it was read from, and only the last few are kept.
class SReadSheets {
public:
    using Blanks = std::array<int32_t, SFont::kGlyphCount>;
    // The trailing blanks depend on the image, on how it is cut into cells, and on who counts them.
    struct Grid {
        int columns = 0;
        SSize cell;
        std::type_index counter = typeid(SFont);

        friend bool operator==(const Grid&, const Grid&) = default;
    };

    // Null when the file is no picture. The image stays as it was read.
    std::shared_ptr<const SDIB> Read(const std::string& path, const platform::FileVersion& version)
    {
        {
            const std::lock_guard lock(m_Lock);
            const auto kept = std::ranges::find_if(
                m_aSheets, [&](const Sheet& sheet) { return sheet.path == path && sheet.version == version; });
            if (kept != m_aSheets.end()) {
                std::rotate(m_aSheets.begin(), kept, kept + 1);
                return m_aSheets.front().image;
            }
        }
        auto image = std::make_shared<SDIB>();
        if (!image->LoadFile(path))
            return nullptr;
        const std::lock_guard lock(m_Lock);
        std::erase_if(m_aSheets, [&](const Sheet& kept) { return kept.path == path; });
        m_aSheets.insert(m_aSheets.begin(), Sheet{path, version, image, {}});
        if (m_aSheets.size() > kKept)
            m_aSheets.pop_back();
        return image;
    }

    // Of a kept image only.
    std::optional<Blanks> FindBlanks(const SDIB* image, const Grid& grid)
    {
        const std::lock_guard lock(m_Lock);
        if (const Sheet* sheet = Find(image)) {
            for (const auto& [on, blanks] : sheet->blanks) {
                if (on == grid)
                    return blanks;
            }
        }
        return std::nullopt;
    }

    void Forget()
    {
        const std::lock_guard lock(m_Lock);
        m_aSheets = {};
    }

    void KeepBlanks(const SDIB* image, const Grid& grid, const Blanks& blanks)
    {
        const std::lock_guard lock(m_Lock);
        if (Sheet* sheet = Find(image))
            sheet->blanks.emplace_back(grid, blanks);
    }

private:
    static constexpr size_t kKept = 3;

    struct Sheet {
        std::string path;
        platform::FileVersion version;
        std::shared_ptr<const SDIB> image;
        std::vector<std::pair<Grid, Blanks>> blanks;
    };

    Sheet* Find(const SDIB* image)
    {
        const auto found = std::ranges::find(m_aSheets, image, [](const Sheet& sheet) { return sheet.image.get(); });
        return found == m_aSheets.end() ? nullptr : &*found;
    }

    std::mutex m_Lock;
    std::vector<Sheet> m_aSheets; // the last read first
};

SReadSheets& ReadSheets()
{
    static SReadSheets sheets;
    return sheets;
}

} // namespace

void SFont::ForgetReadSheets()
{
    ReadSheets().Forget();
}

SFont::SFont() = default;

SFont::SFont(std::string_view name, SDXDraw* display)
{
    SFont::LoadFont(name, display);
}

SFont::~SFont() = default;

void SFont::Init()
{
    FreeGlyphSheet();
    m_Fields = {};
}

// A font's stored form has no version.
void SFont::Serialize(SArchive& archive)
{
    archive.Transfer(m_Fields.sheetFileName, m_Fields.columns);
}

SResource* SFont::Clone(SResource* target) const
{
    return CloneAs<SFont>(target, [this](SFont& copy) {
        copy.FreeGlyphSheet();
        copy.m_Fields = m_Fields;
        if (m_pGlyphSurface)
            copy.m_pGlyphSurface = m_pGlyphSurface->Duplicate(m_pGlyphSurface->GetName());
    });
}

int SFont::Accept(SResourceVisitor& visitor)
{
    return visitor.VisitFont(*this);
}

bool SFont::LoadFromFile(platform::File& file)
{
    return ReadDescription(file);
}

bool SFont::LoadFont(std::string_view name, SDXDraw* display)
{
    return ReadDescription(std::string(name) + ".fnt") && LoadSheet({}, display);
}

bool SFont::LoadFromSearchPaths(const SStringArray& searchPaths, SLoadContext context)
{
    return std::ranges::any_of(searchPaths, [&](const SString& folder) { return LoadFromDirectory(folder, context); });
}

bool SFont::LoadFromDirectory(std::string_view directory, SLoadContext context)
{
    return LoadSheet(directory, context.GetDisplay());
}

bool SFont::LoadSheet(std::string_view directory, SDXDraw* display)
{
    if (m_Fields.sheetPath.empty()) {
        const bool isSheet = EndsWithNoCase(directory, "bmp") || m_Fields.sheetFileName.empty();
        m_Fields.sheetPath =
            isSheet ? std::string(directory) : SFileSystem::JoinInside(directory, m_Fields.sheetFileName);
    }
    if (LoadGlyphSheet(display))
        return true;
    m_Fields.sheetPath.clear();
    return false;
}

bool SFont::LoadGlyphSheet(SDXDraw* display)
{
    const std::optional<platform::FileVersion> version = platform::GetVersion(m_Fields.sheetPath);
    if (!version)
        return false;
    FreeGlyphSheet();
    const std::shared_ptr<const SDIB> sheet = ReadSheets().Read(m_Fields.sheetPath, *version);
    if (!sheet || !FitsGrid(sheet->GetBits().size, m_Fields.columns))
        return false;

    m_Fields.sheet = sheet->GetBits().size;
    m_Fields.gridCell = {m_Fields.sheet.width / m_Fields.columns,
                         m_Fields.sheet.height / (kGlyphCount / m_Fields.columns)};
    m_Fields.cell = m_Fields.gridCell;
    ComputeMetrics(sheet.get());
    // Drawing reads the image and changes nothing of it.
    m_pGlyphSurface = const_cast<SDIB&>(*sheet).CopyToNewSurface(display, m_Fields.sheetPath);
    return true;
}

bool SFont::ReleaseSurface()
{
    FreeGlyphSheet();
    return true;
}

void SFont::FreeGlyphSheet()
{
    ClearCaches();
    m_pGlyphSurface.reset();
}

void SFont::ClearCaches()
{
    m_TextCache.Clear();
    m_LineCache.Clear();
}

void SFont::SetSpaceTrim(int pixels)
{
    if (m_Fields.trailingBlanks[0] != pixels)
        ClearCaches();
    m_Fields.trailingBlanks[0] = pixels;
}

int SFont::CharIndex(char character) const
{
    const int glyph = static_cast<unsigned char>(character) - kFirstCharacter;
    return glyph >= 0 && glyph < kGlyphCount ? glyph : 0;
}

int SFont::GlyphX(int glyph) const
{
    return glyph % std::max(m_Fields.columns, 1) * m_Fields.gridCell.width;
}

int SFont::GlyphY(int glyph) const
{
    return glyph / std::max(m_Fields.columns, 1) * m_Fields.gridCell.height;
}

void SFont::ComputeMetrics(const SDIB* sheet)
{
    const SSize cell = m_Fields.gridCell;
    m_Fields.trailingBlanks[0] = static_cast<int>(kSpaceTrim * cell.width);
    m_Fields.glyphRects[0] = {0, 0, m_Fields.trailingBlanks[0], cell.height};
    const SReadSheets::Grid grid{m_Fields.columns, cell, typeid(*this)};
    const std::optional<SReadSheets::Blanks> kept = ReadSheets().FindBlanks(sheet, grid);
    for (int glyph = 1; glyph < kGlyphCount; ++glyph) {
        m_Fields.trailingBlanks[glyph] = kept ? (*kept)[glyph] : GlyphTrailingBlank(glyph, sheet);
        m_Fields.glyphRects[glyph] = SRect::At({GlyphX(glyph), GlyphY(glyph)}, cell);
    }
    if (!kept)
        ReadSheets().KeepBlanks(sheet, grid, m_Fields.trailingBlanks);
}

int SFont::GlyphTrailingBlank(int glyph, const SDIB* sheet) const
{
    if (!sheet || !sheet->HasBits())
        return 0;
    const bool hasAlpha = sheet->GetBitCount() == 32;
    const uint32_t background = sheet->GetPixel(0, 0);
    const SRect cell = SRect::At({GlyphX(glyph), GlyphY(glyph)}, m_Fields.gridCell);
    // Looking up each pixel's colour was most of the time that loading a font took. The stored bytes
    // tell as much: alpha is the top byte of a 32-bit pixel, and a pixel stored as the corner is matches it.
    const platform::ConstPixelView bits = sheet->GetBits();
    const int bytes = platform::BytesPerPixel(bits.format);
    const bool readsBytes = bits.Bounds().Contains(cell) && (!hasAlpha || bytes == 4);
    const auto isBlankPixel = [&](int x, int y) {
        if (readsBytes) {
            const uint8_t* at = bits.At(x, y);
            if (hasAlpha) {
                uint32_t pixel = 0;
                std::memcpy(&pixel, at, sizeof pixel);
                return pixel <= platform::kColorBits;
            }
            if (std::equal(at, at + bytes, bits.bits))
                return true;
        }
        const uint32_t pixel = sheet->GetPixel(x, y);
        return hasAlpha ? pixel <= platform::kColorBits : pixel == background;
    };
    // The blank columns are those right of the rightmost ink in any row, so each row is read from the right
    // only as far as the ink found so far. Sheets may have a rule along the bottom of their cells, so the
    // last row does not count.
    int ink = cell.left - 1;
    for (int y = cell.top; y < cell.bottom - 1 && ink < cell.right - 1; ++y) {
        if (readsBytes && hasAlpha) {
            // Alpha is the last byte of each pixel.
            const uint8_t* alpha = bits.At(0, y) + 3;
            for (int x = cell.right - 1; x > ink; --x) {
                if (alpha[size_t(x) * 4] != 0) {
                    ink = x;
                    break;
                }
            }
            continue;
        }
        for (int x = cell.right - 1; x > ink; --x) {
            if (!isBlankPixel(x, y)) {
                ink = x;
                break;
            }
        }
    }
    return cell.right - 1 - ink;
}
