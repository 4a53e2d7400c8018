/*
 * Gives callers access by index or name to the renderer's models, textures, map tags and outputs.
 * Model and texture requests go to their stores in m_pParts, while the lists of tags and outputs
 * are read here through small helpers that check ranges and copy text into fixed buffers. Pointers
 * handed out for outputs lead into the renderer's own lists and last only as long as those do.
 */
#include "world/renderer/d3d6_parser.h"
#include "world/renderer/renderer_parts.h"
#include "world/textures/texture_object.h"

#include <algorithm>

namespace {

// Pads with zeros; a text that fills the buffer gets no terminator.
void CopyText(std::string_view text, char* buffer, int length)
{
    // copy returns how many characters it wrote, and the fill starts there: "abc" in a buffer of 8
    // leaves 5 zeros, while 8 characters in a buffer of 4 are cut to 4 and leave nothing to fill.
    // A null buffer or a length of 0 or less writes nothing.
    if (buffer && length > 0)
        std::fill(buffer + text.copy(buffer, length), buffer + length, '\0');
}

template <class T>
int16_t CountOf(const std::vector<T>& list)
{
    // The size is capped before the cast: 40000 entries are reported as 32767, where a plain cast
    // would give -25536.
    return static_cast<int16_t>(std::min<std::size_t>(list.size(), INT16_MAX));
}

template <class T>
T* FindEntry(std::vector<T>& list, int index)
{
    // std::ssize is signed, so a negative index is compared as it is and refused. The pointer is
    // good only until the list is cleared or reallocated.
    return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
}

platform::Surface* GetTopLevel(const SD3D6Lock* texture)
{
    // Null covers both a texture that was not found and one that has no surface, so the copy
    // methods need a single test.
    return texture && texture->GetSurface() ? &texture->GetSurface()->Level(0) : nullptr;
}

} // namespace

// Models and textures ----------------------------------------------------------------------------

std::unique_ptr<QFMHandle> SD3D6Parser::LoadModel(std::string_view path)
{
    return m_pParts->models.LoadModel(path);
}

int16_t SD3D6Parser::GetModelResourceIndex(std::string_view name)
{
    return m_pParts->models.GetModelResourceIndex(name);
}

bool SD3D6Parser::IsModelResourceLoaded(int16_t index) const
{
    return m_pParts->models.IsModelResourceLoaded(index);
}

int16_t SD3D6Parser::FindModelResource(std::string_view name) const
{
    return m_pParts->models.FindModelResource(name);
}

int16_t SD3D6Parser::LoadTexture(std::string_view name, int32_t argument, bool inherit)
{
    return m_pParts->textures.LoadTexture(name, argument, inherit);
}

int16_t SD3D6Parser::CreateWorkTexture(std::string_view description, int32_t argument, bool inherit)
{
    return m_pParts->textures.CreateWorkTexture(description, argument, inherit);
}

bool SD3D6Parser::GetTextureName(int16_t index, char* buffer, int16_t length) const
{
    const SD3D6TextureItem* item = m_pParts->textures.FindItem(index);
    // The result tells only whether the item exists: it is true even if the buffer is null and no
    // name was copied.
    if (item)
        CopyText(item->name.text, buffer, length);
    return item != nullptr;
}

SD3D6Lock* SD3D6Parser::GetTexture(int16_t index)
{
    return m_pParts->textures.Find(index);
}

bool SD3D6Parser::CopySurfaceToTexture(platform::Surface* surface, int16_t texture)
{
    // Only level 0 is copied to here; any smaller levels are not refreshed by this method.
    platform::Surface* level = GetTopLevel(GetTexture(texture));
    if (!surface || !level)
        return false;
    level->Blit(*surface, SPoint{});
    return true;
}

bool SD3D6Parser::CopyTextureToSurface(int16_t texture, platform::Surface* surface)
{
    const platform::Surface* level = GetTopLevel(GetTexture(texture));
    if (!surface || !level)
        return false;
    surface->Blit(*level, SPoint{});
    return true;
}

// The map's tags and outputs ---------------------------------------------------------------------

bool SD3D6Parser::GetMapTagValue(std::string_view name, int* type, char* buffer, int length) const
{
    const SMapTQ3Tag* tag = FindMapTag(m_pParts->mapTags, name);
    // Both outputs are required, and a refusal leaves them untouched. GetMapTagTextAt differs:
    // there each output may be null and is then skipped.
    if (!tag || !type || !buffer)
        return false;
    CopyText(tag->value, buffer, length);
    *type = tag->type;
    return true;
}

bool SD3D6Parser::GetMapTag(std::string_view name, SMapTQ3Tag& tag) const
{
    const SMapTQ3Tag* found = FindMapTag(m_pParts->mapTags, name);
    if (found)
        tag = *found;
    return found != nullptr;
}

int16_t SD3D6Parser::GetMapTagCount() const
{
    return CountOf(m_pParts->mapTags);
}

bool SD3D6Parser::GetMapTagTextAt(int16_t index, int* type, char* name, int nameLength, char* value,
                                  int valueLength) const
{
    const SMapTQ3Tag* tag = FindEntry(m_pParts->mapTags, index);
    if (!tag)
        return false;
    CopyText(tag->name, name, nameLength);
    CopyText(tag->value, value, valueLength);
    if (type)
        *type = tag->type;
    return true;
}

bool SD3D6Parser::GetMapTagAt(int16_t index, SMapTQ3Tag& tag) const
{
    const SMapTQ3Tag* found = FindEntry(m_pParts->mapTags, index);
    if (found)
        tag = *found;
    return found != nullptr;
}

int16_t SD3D6Parser::GetModelOutputCount() const
{
    // The outputs were taken over from the zone in Hunt_Init, so they stay available after the
    // reader is dropped.
    return CountOf(m_pParts->mapObjects.GetOutputs());
}

SMapTQ3Model_Output* SD3D6Parser::GetModelOutput(int16_t index)
{
    return FindEntry(m_pParts->mapObjects.GetOutputs(), index);
}

int16_t SD3D6Parser::GetSoundOutputCount() const
{
    // Sound outputs stay in the zone reader, which exists only during a hunt's set-up. Once the
    // DropZone step has run the count is 0, so they must be fetched before it.
    return m_pParts->zone ? CountOf(m_pParts->zone->GetContents().soundOutputs) : int16_t{0};
}

SMapTQ3Sound_Output* SD3D6Parser::GetSoundOutput(int16_t index)
{
    // The pointer leads into the reader's list and dies with it at DropZone.
    return m_pParts->zone ? FindEntry(m_pParts->zone->GetContents().soundOutputs, index) : nullptr;
}
