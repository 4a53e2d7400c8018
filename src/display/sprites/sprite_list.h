// Borrowed sprites in the order of their layers, the highest first. Equal layers keep the order in
// which they came.
#pragma once

#include "core/archive/object.h"

#include <vector>

class SSprite;

class SSpriteList : public SObject {
public:
    // Loading appends new sprites, which the caller then owns: see RemoveAll.
    void Serialize(SArchive& archive) override;

    bool Insert(SSprite* sprite);
    // Returns the sprite, or null when it is not in the list.
    SSprite* Remove(SSprite* sprite);
    // After its layer has changed.
    bool Reorder(SSprite* sprite);
    void RemoveAll(bool deleteSprites = false);

    const std::vector<SSprite*>& GetSprites() const { return m_aSprites; }

private:
    std::vector<SSprite*> m_aSprites;
};
