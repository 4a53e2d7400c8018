// The copies of textures that OpenGL draws with. They are all 32-bit, and are made on first use.
#pragma once

#include "platform/gpu/gl/context.h"

#include <optional>
#include <unordered_set>
#include <vector>

namespace platform {

class Texture;

struct PreparedTexture {
    GLuint colors = 0;
    // Only of a keyed copy with alpha: one byte a texel, 0 in the key texels and 255 elsewhere.
    GLuint coverage = 0;
};

class TextureCopies {
public:
    // It is never destroyed, so that textures can go at any time.
    static TextureCopies& Get();

    // The texture's copy, with every changed level sent. In a keyed copy the key texels are 0, so that
    // filtering takes no colour from them. Without alpha in the texture's format they alone have alpha 0;
    // with it, the coverage copy tells where they are.
    PreparedTexture Prepare(GlContext& context, Texture& texture, bool keyed);
    // Prepares it the way it was last drawn with, or by its colour key if it never was.
    void PreLoad(GlContext& context, Texture& texture);
    // Its copy goes, and the levels that lived only there come back into memory first.
    void Evict(Texture& texture);
    void EvictManaged();
    // Of a texture that goes.
    void Forget(Texture& texture);
    // The pixels of a level that lives only on the device, in the texture's format.
    void ReadBack(Texture& texture, int level, const PixelView& into);

private:
    ConstPixelView Expand(const Texture& texture, int level, bool keyed);
    void Upload(GlContext& context, Texture& texture, int level, bool keyed);
    std::optional<uint32_t> ReadsBackExactly(const Texture& texture, int level, const ConstPixelView& colors) const;

    std::unordered_set<Texture*> m_resident;
    std::vector<uint32_t> m_aExpanded;
    std::vector<uint8_t> m_aCoverage;
};

} // namespace platform
