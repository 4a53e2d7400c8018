// The kinds of tree in a hunt: first those drawn as sprites, then those drawn as models.
#pragma once

#include "models/instance/model_handle.h"

#include <cstdint>
#include <memory>
#include <vector>

class SCatalog;
class SModelStore;
class STextureStore;
struct SZoneContents;

// All measures are 0 for a kind whose texture or model is missing.
struct STreeKind {
    int16_t textureIndex = -1;        // of a sprite kind
    std::unique_ptr<QFMHandle> model; // of a model kind; all its trees share the instance
    float height = 0.0f;              // of what is shown, at full size
    float radius = 0.0f;
    float collisionHeight = 0.0f;
    float collisionRadius = 0.0f;
};

class STreeKinds {
public:
    // The zone's kinds, none of them loaded yet.
    void Init(const SZoneContents& zone);
    void LoadModels(const SZoneContents& zone, SCatalog* catalog, SModelStore& models);
    void LoadSprites(const SZoneContents& zone, SCatalog* catalog, STextureStore& textures);
    void Clear() { *this = {}; }

    int GetCount() const { return static_cast<int>(m_aKinds.size()); }
    int GetSpriteCount() const { return m_iSpriteCount; }
    bool IsModelKind(int kind) const { return kind >= m_iSpriteCount; }
    // Null out of range, as for a hidden tree. The game library can give a tree any kind.
    const STreeKind* Find(int kind) const
    {
        return kind >= 0 && kind < static_cast<int>(m_aKinds.size()) ? &m_aKinds[kind] : nullptr;
    }

private:
    std::vector<STreeKind> m_aKinds;
    int m_iSpriteCount = 0;
};
