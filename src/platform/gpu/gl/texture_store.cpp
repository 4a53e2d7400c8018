/*
 * Keeps an OpenGL texture for each texture that is drawn, and sends a level again only when its
 * bit in m_nStaleLevels is set. Prepare creates the texture and uploads stale levels, with Expand
 * turning each into 32-bit pixels and marking the colour key in alpha. The resident set holds
 * plain pointers, so a texture must be evicted before it is destroyed.
 */
#include "platform/gpu/gl/texture_store.h"

#include "platform/gpu/texture.h"

#include <span>

namespace platform {
namespace {

// An alpha of 1 out of 255, the least that still differs from a key texel's 0.
constexpr uint32_t kFaintestAlpha = 0x01000000;

// Compares the source pixels, not the converted ones, and only in bits that the format uses: in a
// 5-6-5 format, key 0xFFFFF81F matches pixel 0xF81F. Other texels that came out with alpha 0 are
// raised to 1, so that 0 marks the key alone. The source pointer never skips padding, so rows must
// be packed.
void MarkKeyTexels(const ConstPixelView& source, uint32_t key, std::span<uint32_t> expanded)
{
    const PixelLayout layout = LayoutOf(source.format);
    const uint32_t usedBits = layout.redMask | layout.greenMask | layout.blueMask | layout.alphaMask;
    const int bytes = BytesPerPixel(source.format);

    const uint8_t* from = source.bits;
    for (uint32_t& texel : expanded) {
        if (((LoadPixel(from, bytes) ^ key) & usedBits) == 0)
            texel &= kColorBits;
        else if (texel <= kColorBits)
            texel |= kFaintestAlpha;
        from += bytes;
    }
}

} // namespace

TextureStore& TextureStore::Get()
{
    static TextureStore* const store = new TextureStore;
    return *store;
}

// The result may point into m_aExpanded, which the next call overwrites, so it must be used before
// then. With keyed set, the texture must have a colour key.
ConstPixelView TextureStore::Expand(const Texture& texture, int level, bool keyed)
{
    const ConstPixelView source = texture.Level(level).Read();
    if (source.format == PixelFormat::Argb8888 && !keyed)
        return source;

    m_aExpanded.resize(static_cast<size_t>(source.size.width) * source.size.height);
    const PixelView expanded{reinterpret_cast<uint8_t*>(m_aExpanded.data()),
                             source.size.width * ptrdiff_t{sizeof(uint32_t)}, source.size, PixelFormat::Argb8888};
    ConvertPixels(source, expanded);
    if (keyed)
        MarkKeyTexels(source, *texture.ColorKey(), m_aExpanded);
    return expanded.AsConst();
}

GLuint TextureStore::Prepare(GlContext& context, Texture& texture, bool keyed)
{
    if (!texture.m_nName) {
        texture.m_nName = context.CreateTexture({texture.Width(), texture.Height()}, texture.LevelCount());
        texture.m_nStaleLevels = Texture::kAllLevels;
        m_resident.insert(&texture);
    }
    // One OpenGL texture serves both forms, so each switch between keyed and unkeyed drawing sends
    // every level again.
    if (keyed != texture.m_bUploadedKeyed) {
        texture.m_bUploadedKeyed = keyed;
        texture.m_nStaleLevels = Texture::kAllLevels;
    }
    // A mask of 0b101 on three levels sends levels 0 and 2; a mask of 0 skips the loop.
    for (int level = 0; texture.m_nStaleLevels && level < texture.LevelCount(); ++level) {
        if (texture.m_nStaleLevels & 1u << level) {
            context.WriteTexture(texture.m_nName, level, {}, Expand(texture, level, keyed));
            ++Counters().textureUploads;
        }
    }
    texture.m_nStaleLevels = 0;
    return texture.m_nName;
}

// A texture last uploaded without its key stays that way, which avoids sending all its levels
// twice.
void TextureStore::PreLoad(GlContext& context, Texture& texture)
{
    Prepare(context, texture, texture.ColorKey() && (!texture.m_nName || texture.m_bUploadedKeyed));
}

// Does nothing for a texture that is not resident. The zeroed name makes the next Prepare create
// it anew and send all levels.
void TextureStore::Evict(Texture& texture)
{
    if (m_resident.erase(&texture)) {
        GlContext::Get()->DeleteTexture(texture.m_nName);
        texture.m_nName = 0;
    }
}

void TextureStore::EvictManaged()
{
    for (auto next = m_resident.begin(); next != m_resident.end();) {
        // Steps on before Evict erases the element, which would invalidate an iterator still
        // pointing at it.
        Texture& texture = **next++;
        if (texture.Pool() == TexturePool::Managed)
            Evict(texture);
    }
}

} // namespace platform
