// The textures that every hunt needs, and the choice of a texture for each polygon's material.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class STextureStore;

class SGroundTextures {
public:
    void Load(STextureStore& textures, const std::vector<std::string>& materialNames);
    void LoadFlare(STextureStore& textures);
    // A random variant where the material has several. Never negative.
    int ChooseTexture(STextureStore& textures, uint16_t material) const;

    // Texture indices, each -1 when its texture is missing.
    int16_t GetBase() const { return m_iBase; }
    int16_t GetWater() const { return m_iWater; }
    int16_t GetNormalMap(bool winter) const { return winter ? m_iWinterNormalMap : m_iNormalMap; }
    int16_t GetFlare() const { return m_iFlare; }

private:
    struct Material {
        std::string name;
        int16_t listIndex; // -1 for a single texture
    };

    int16_t m_iBase = -1;
    int16_t m_iWater = -1;
    int16_t m_iNormalMap = -1;
    int16_t m_iWinterNormalMap = -1;
    int16_t m_iFlare = -1;
    std::vector<Material> m_aMaterials;
};
