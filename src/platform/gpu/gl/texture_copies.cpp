/*
 * Keeps OpenGL's copies of the device's textures up to date and brings their pixels back when
 * needed. Prepare creates the copy and uploads the stale levels through Expand, which turns texels
 * into 32-bit ARGB and marks key texels. After an upload the texture may let go of a level, but
 * only if Restored would rebuild each texel bit for bit; from then on OpenGL holds the pixels, and
 * they must be taken back before the copy is deleted or changes its keying. One pair of scratch
 * buffers serves all textures, so a view from Expand lasts only until the next use.
 */
#include "platform/gpu/gl/texture_copies.h"

#include "platform/gpu/texture.h"

#include <optional>
#include <span>

namespace platform {
namespace {

constexpr uint32_t kFaintestAlpha = 0x01000000;
constexpr uint8_t kCovered = 0xFF;

bool HasAlpha(PixelFormat format)
{
    return LayoutOf(format).alphaMask != 0;
}

uint32_t UsedBits(PixelFormat format)
{
    const PixelLayout layout = LayoutOf(format);
    return layout.redMask | layout.greenMask | layout.blueMask | layout.alphaMask;
}

// The bits of a texel that its format leaves unused: the top byte of X8R8G8B8, the top bit of X1R5G5B5.
uint32_t UnusedBits(PixelFormat format)
{
    // Shifting 1u by 32 is undefined, so four-byte formats get their mask directly; 16 bits give
    // 0xFFFF.
    const uint32_t allBits = BytesPerPixel(format) == 4 ? ~0u : (1u << LayoutOf(format).bits) - 1;
    return allBits & ~UsedBits(format);
}

// With coverage, a clear texel that is no key texel keeps a trace of alpha, lest it count as one.
void MarkKeyTexels(const ConstPixelView& source, uint32_t key, std::span<uint32_t> expanded,
                   std::span<uint8_t> coverage)
{
    const uint32_t usedBits = UsedBits(source.format);
    const int bytes = BytesPerPixel(source.format);

    const uint8_t* from = source.bits;
    for (size_t i = 0; i < expanded.size(); ++i, from += bytes) {
        // Unused bits do not count in the comparison: in X1R5G5B5 the texel 0x801F matches the key
        // 0x001F. Rows are walked as one run, so the view must have no padding between them.
        const bool isKey = ((LoadPixel(from, bytes) ^ key) & usedBits) == 0;
        if (isKey)
            expanded[i] = 0;
        else if (expanded[i] <= kColorBits)
            expanded[i] |= kFaintestAlpha;
        // An empty span means that the format has no alpha and needs no mask.
        if (!coverage.empty())
            coverage[i] = isKey ? 0 : kCovered;
    }
}

// What a keyed copy or a plain one gives back of a texel, with the unused bits its level had in common.
uint32_t Restored(uint32_t copied, PixelFormat format, const std::optional<uint32_t>& key, uint32_t unusedBits)
{
    // A keyed copy holds 0 for key texels alone, thanks to the trace of alpha. In a plain copy 0
    // is an ordinary texel, so callers pass no key.
    const uint32_t colors = key && copied == 0 ? *key : FromArgb(copied, format);
    return (colors & UsedBits(format)) | unusedBits;
}

} // namespace

TextureCopies& TextureCopies::Get()
{
    // Never destroyed, so it can still be reached while other static objects are torn down.
    static TextureCopies* const store = new TextureCopies;
    return *store;
}

ConstPixelView TextureCopies::Expand(const Texture& texture, int level, bool keyed)
{
    const ConstPixelView source = texture.Level(level).Read();
    // Upload takes a filled coverage as the order to write a mask, so what the last texture left
    // must go before the early return.
    m_aCoverage.clear();
    // These texels already have the uploaded form; the view returned is the texture's own memory
    // and m_aExpanded is left alone.
    if (source.format == PixelFormat::Argb8888 && !keyed)
        return source;

    const size_t count = static_cast<size_t>(source.size.width) * source.size.height;
    m_aExpanded.resize(count);
    if (keyed && HasAlpha(source.format))
        m_aCoverage.resize(count);
    const PixelView expanded{reinterpret_cast<uint8_t*>(m_aExpanded.data()),
                             source.size.width * ptrdiff_t{sizeof(uint32_t)}, source.size, PixelFormat::Argb8888};
    ConvertPixels(source, expanded);
    // Marking follows the conversion, which would overwrite it. A keyed copy demands that the
    // texture have a key.
    if (keyed)
        MarkKeyTexels(source, *texture.ColorKey(), m_aExpanded, m_aCoverage);
    return expanded.AsConst();
}

void TextureCopies::Upload(GlContext& context, Texture& texture, int level, bool keyed)
{
    const ConstPixelView colors = Expand(texture, level, keyed);
    context.WriteTexture(texture.m_nName, level, {}, colors);
    ++Counters().textureUploads;
    if (!m_aCoverage.empty())
        context.WriteMask(texture.m_nCoverageName, level, colors.size, m_aCoverage.data());
    if (texture.m_bKeepsPixels)
        return;
    // The unused bits are stored before the level is let go, since ReadBack cannot recover them
    // from OpenGL.
    if (const std::optional<uint32_t> unusedBits = ReadsBackExactly(texture, level, colors)) {
        texture.m_aUnusedBits.at(level) = *unusedBits;
        texture.LetGoOfLevel(level);
    }
}

// The unused bits of a format and the faint alpha of a clear texel in a keyed copy with alpha are lost
// on the way, and key texels come back as the key. Unused bits that every texel of the level has alike
// are put back on reading; the level reads back exactly when they are, and the bits are returned.
std::optional<uint32_t> TextureCopies::ReadsBackExactly(const Texture& texture, int level,
                                                        const ConstPixelView& colors) const
{
    const ConstPixelView source = texture.Level(level).Read();
    // The texels were uploaded as they are, so nothing was lost and no bits need putting back.
    if (colors.bits == source.bits)
        return 0;
    const std::optional<uint32_t> key = texture.m_bUploadedKeyed ? texture.ColorKey() : std::nullopt;
    const int bytes = BytesPerPixel(source.format);
    // The first texel proposes the unused bits for the whole level. If X8R8G8B8 texels all have
    // 0xFF on top, 0xFF000000 is returned; a single one with 0x00 there fails the comparison
    // below.
    const uint32_t unusedBits = LoadPixel(source.bits, bytes) & UnusedBits(source.format);
    const uint8_t* from = source.bits;
    // Still holds this level from the Expand call just before; ReadsBackExactly depends on that
    // order.
    for (const uint32_t copied : m_aExpanded) {
        if (Restored(copied, source.format, key, unusedBits) != LoadPixel(from, bytes))
            return std::nullopt;
        from += bytes;
    }
    return unusedBits;
}

void TextureCopies::ReadBack(Texture& texture, int level, const PixelView& into)
{
    // The whole level is read, so the view must have the level's size, with its rows packed.
    m_aExpanded.resize(static_cast<size_t>(into.size.width) * into.size.height);
    GlContext::Get()->ReadTexture(texture.m_nName, level, m_aExpanded.data());
    ++Counters().textureReadBacks;
    // How the copy was uploaded decides, not whether the texture has a key now.
    const std::optional<uint32_t> key = texture.m_bUploadedKeyed ? texture.ColorKey() : std::nullopt;
    const uint32_t unusedBits = texture.m_aUnusedBits.at(level);
    const int bytes = BytesPerPixel(into.format);
    uint8_t* to = into.bits;
    for (const uint32_t copied : m_aExpanded) {
        StorePixel(to, bytes, Restored(copied, into.format, key, unusedBits));
        to += bytes;
    }
}

PreparedTexture TextureCopies::Prepare(GlContext& context, Texture& texture, bool keyed)
{
    const Size size{texture.Width(), texture.Height()};
    if (!texture.m_nName) {
        texture.m_nName = context.CreateTexture(size, texture.LevelCount());
        texture.m_nStaleLevels = Texture::kAllLevels;
        m_resident.insert(&texture);
    }
    if (keyed != texture.m_bUploadedKeyed) {
        // Must precede the change of the flag, by which ReadBack tells whether a 0 stands for the
        // key.
        texture.TakeBackLevels();
        texture.m_bUploadedKeyed = keyed;
        texture.m_nStaleLevels = Texture::kAllLevels;
    }
    const bool covered = keyed && HasAlpha(texture.Format());
    // A new mask is empty, and masks are written only along with their level, so all levels go up
    // again.
    if (covered && !texture.m_nCoverageName) {
        texture.m_nCoverageName = context.CreateMaskTexture(size, texture.LevelCount());
        texture.m_nStaleLevels = Texture::kAllLevels;
    }
    // One bit for each level: a value of 5 uploads levels 0 and 2, and 0 skips the loop.
    for (int level = 0; texture.m_nStaleLevels && level < texture.LevelCount(); ++level) {
        if (texture.m_nStaleLevels & 1u << level)
            Upload(context, texture, level, keyed);
    }
    texture.m_nStaleLevels = 0;
    // A mask left from an earlier keyed use is not handed out for a plain one.
    return {texture.m_nName, covered ? texture.m_nCoverageName : 0};
}

void TextureCopies::PreLoad(GlContext& context, Texture& texture)
{
    // A copy that was last used unkeyed stays so, which saves taking back and uploading all its
    // levels just to preload it.
    Prepare(context, texture, texture.ColorKey() && (!texture.m_nName || texture.m_bUploadedKeyed));
}

void TextureCopies::Evict(Texture& texture)
{
    // OpenGL may hold the only pixels of a level, and Forget deletes them without reading them
    // back.
    if (m_resident.contains(&texture))
        texture.TakeBackLevels();
    Forget(texture);
}

void TextureCopies::Forget(Texture& texture)
{
    // Erasing succeeds only once, so a second call, or one for a texture without a copy, does
    // nothing.
    if (m_resident.erase(&texture)) {
        GlContext::Get()->DeleteTexture(texture.m_nName);
        GlContext::Get()->DeleteTexture(texture.m_nCoverageName);
        texture.m_nName = 0;
        texture.m_nCoverageName = 0;
    }
}

void TextureCopies::EvictManaged()
{
    for (auto next = m_resident.begin(); next != m_resident.end();) {
        // The iterator moves on first, because Evict erases the element it stood on.
        Texture& texture = **next++;
        if (texture.Pool() == TexturePool::Managed)
            Evict(texture);
    }
}

} // namespace platform
