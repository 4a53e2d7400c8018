// SFont: drawing. A text is put together once on a surface of its own and blitted from there.
#include "display/device/draw_surface.h"
#include "display/fonts/font.h"

namespace {

// What a rectangle without a width is measured in.
constexpr int kUnboundedWidth = 1024;

} // namespace

// Filled with its key, whose alpha is 0: the background is transparent to a keyed blit and to a blend.
std::unique_ptr<SDXSurface> SFont::MakeCacheSurface(std::string_view name, SSize size, const SDXSurface& target) const
{
    // The sheet must be loaded, because its format and alpha setting are copied here; both callers
    // check that first. The width is rounded up to a multiple of four, so 45 pixels become 48.
    auto surface = std::make_unique<SDXSurface>(name);
    if (!platform::Surface::IsValidSize(size) ||
        !surface->CreateSurface(target.GetDevice(), (size.width + 3) / 4 * 4, size.height, kCapsSystemMemory, nullptr,
                                false, m_pGlyphSurface->GetDescription().format))
        return nullptr;
    surface->SetAlphaSource(m_pGlyphSurface->IsAlphaSource());
    surface->SetTransparentColor(m_Fields.cacheKey);
    surface->Clear();
    return surface;
}

void SFont::DrawGlyphs(SPoint pen, std::string_view text, SDXSurface& target, bool spaceTakesSpacing)
{
    // The pen has 64 bits so that a long text cannot overflow it. Only glyphs that overlap the
    // target horizontally are drawn, so the cast to int below keeps the value.
    int64_t x = pen.x;
    for (const char character : text) {
        const int glyph = CharIndex(character);
        const SRect& source = m_Fields.glyphRects[glyph];
        if (x > -source.Width() && x < target.GetWidth()) {
            const SRect destination = platform::PlacedAt({static_cast<int>(x), pen.y}, source.Width(), LineHeight());
            target.Blt(m_pGlyphSurface.get(), &destination, &source, kBltKeyed);
        }
        x += Advance(character);
        // Advance has already added the spacing, so it is taken back here. With a cell of 15, a
        // space trim of 10 and a spacing of 2, a space moves the pen by 5 instead of 7.
        if (character == ' ' && !spaceTakesSpacing)
            x -= m_Fields.spacing;
    }
}

void SFont::TextOut(int x, int y, std::string_view text, int count, SDXSurface* target, bool direct)
{
    const std::string_view shown = FirstCharacters(text, count);
    if (shown.empty() || !m_pGlyphSurface || !target)
        return;
    if (direct) {
        DrawGlyphs({x, y}, shown, *target, true);
        return;
    }

    // Find compares the whole text, not the shown part, so the count has to be in the key to tell
    // two beginnings of one text apart.
    auto& cache = m_LineCache.Find({STextCache::Hash(shown), count, m_Fields.spacing}, text);
    if (!cache) {
        cache = MakeCacheSurface("[SFont::TextOut] Cache", GetTextExtent(shown), *target);
        if (!cache)
            return;
        DrawGlyphs({}, shown, *cache, false);
    }
    target->Overlay(cache.get(), {x, y});
}

void SFont::DrawLines(std::string_view text, const SRect& rect, uint32_t format, SDXSurface& cache)
{
    Words words = SplitWords(text);
    Line line;
    for (int number = 0; NextLine(number, words, rect, format, line); ++number) {
        if ((format & platform::kTextWordBreak) && rect.Height() < number * m_Fields.cell.height)
            break;
        const SPoint at = line.position - rect.TopLeft();
        TextOut(at.x, at.y, line.text, -1, &cache, true);
    }
}

void SFont::DrawText(std::string_view text, SRect& rect, uint32_t format, SDXSurface* target)
{
    if (format & platform::kTextCalcRect) {
        if (rect.left == rect.right)
            rect.right = rect.left + kUnboundedWidth;
        if (text.empty())
            rect = {};
        else
            CalcRect(text, rect, format);
        return;
    }
    if (text.empty() || !m_pGlyphSurface || !target)
        return;

    // The key has the rectangle's size but not its position, so a text that only moves keeps its
    // picture. DrawLines therefore works relative to the rectangle's corner.
    const STextCache::Key key{STextCache::Hash(text), static_cast<int32_t>(format), m_Fields.spacing, rect.GetSize()};
    auto& cache = m_TextCache.Find(key, text);
    if (!cache) {
        cache = MakeCacheSurface("[SFont::DrawText] Cache", rect.GetSize(), *target);
        if (!cache)
            return;
        DrawLines(text, rect, format, *cache);
    }
    target->Overlay(cache.get(), rect.TopLeft());
}

void SFont::DrawText(std::string_view text, const SRect& rect, uint32_t format, SDXSurface* target)
{
    // The fitted rectangle of kTextCalcRect ends up in this copy and is dropped.
    SRect box = rect;
    DrawText(text, box, format, target);
}
