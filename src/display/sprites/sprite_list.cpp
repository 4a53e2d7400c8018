/*
 * Keeps the sprites sorted by placing each one on insertion, so a layer changed in the list breaks
 * the order until Reorder runs.
 */
#include "display/sprites/sprite_list.h"

#include "core/archive/archive.h"
#include "display/sprites/sprite.h"

#include <algorithm>

void SSpriteList::Serialize(SArchive& archive)
{
    if (archive.IsStoring()) {
        archive.TransferCount(m_aSprites.size());
        for (const SSprite* sprite : m_aSprites)
            archive.WriteObject(sprite);
        return;
    }
    // Entries are appended in their stored order, without a sort by layer; null ones are dropped.
    for (auto& sprite : archive.Read<std::vector<std::unique_ptr<SSprite>>>()) {
        if (sprite)
            m_aSprites.push_back(sprite.release());
    }
}

bool SSpriteList::Insert(SSprite* sprite)
{
    if (!sprite)
        return false;
    // Searching from the back finds the last sprite whose layer is not lower, and base() points
    // just behind it: a new 3 in 5, 3, 1 goes before the 1.
    const auto above = std::find_if(m_aSprites.rbegin(), m_aSprites.rend(),
                                    [&](const SSprite* other) { return other->GetLayer() >= sprite->GetLayer(); });
    m_aSprites.insert(above.base(), sprite);
    return true;
}

SSprite* SSpriteList::Remove(SSprite* sprite)
{
    const auto found = std::ranges::find(m_aSprites, sprite);
    if (found == m_aSprites.end())
        return nullptr;
    m_aSprites.erase(found);
    return sprite;
}

bool SSpriteList::Reorder(SSprite* sprite)
{
    // Remove gives null for a sprite that is not listed, and Insert refuses it.
    return Insert(Remove(sprite));
}

void SSpriteList::RemoveAll(bool deleteSprites)
{
    if (deleteSprites)
        std::ranges::for_each(m_aSprites, std::default_delete<SSprite>());
    m_aSprites.clear();
}
