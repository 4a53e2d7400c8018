/*
 * Fills the lock from a texture and a format, and empties it again.
 */
#include "display/textures/tex_lock.h"

#include "display/textures/texture.h"

void STexLock::Clear()
{
    ClearTagsAndRegions();
}

void STexLock::CopyInfo(const STexture2& texture, const STexFormat& format)
{
    SetShape(format.GetWidth(), format.GetHeight(), format.GetMIPCount());
    m_oDescriptor = format.GetDescriptor();
    CopyTagsAndRegions(texture);
    for (const STexTag& tag : format.GetTags()) {
        // The texture's tags are in the list by now, so they win; a key that the format repeats is
        // added once.
        if (!HasTag(tag.key))
            AppendTag(tag.key, tag.value);
    }
}
