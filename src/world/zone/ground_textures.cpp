/*
 * Loads the fixed ground textures and remembers for each material the variant list that its
 * texture came from, so that a polygon can later draw a variant without a lookup by name.
 */
#include "world/zone/ground_textures.h"

#include "world/textures/texture_object.h"
#include "world/textures/texture_store.h"

#include <algorithm>

namespace {

int16_t LoadNormalMap(STextureStore& textures, std::string_view name)
{
    const int16_t index = textures.LoadTexture(name);
    if (SD3D6Lock* texture = textures.Find(index))
        texture->GenerateNormalMap();
    return index;
}

} // namespace

void SGroundTextures::Load(STextureStore& textures, const std::vector<std::string>& materialNames)
{
    m_iBase = textures.LoadTexture("GroundTexture-JetBlack--24-0");
    m_iWater = textures.LoadTexture("GroundTexture-Water1--24-0");
    m_iNormalMap = LoadNormalMap(textures, "NMaps-Bump1--24-0");
    m_iWinterNormalMap = LoadNormalMap(textures, "NMaps-Bump_Winter--24-0");

    m_aMaterials.clear();
    for (const std::string& name : materialNames) {
        const int16_t index = textures.LoadTexture(name);
        // A material that fails to load takes over the water texture's list, if it has one, so the
        // water must be loaded first.
        const SD3D6TextureItem* item = textures.FindItem(index >= 0 ? index : m_iWater);
        m_aMaterials.push_back({name, item ? item->listIndex : int16_t{-1}});
    }
}

void SGroundTextures::LoadFlare(STextureStore& textures)
{
    m_iFlare = textures.LoadFromSearchPaths("2D Art\\Overlays\\Generic_Flare.stx");
}

int SGroundTextures::ChooseTexture(STextureStore& textures, uint16_t material) const
{
    // The material must be less than the number of names given to Load.
    const auto& [name, listIndex] = m_aMaterials[material];
    // A failed load's -1 becomes texture 0.
    return std::max<int>(listIndex >= 0 ? textures.PickVariant(listIndex) : textures.LoadTexture(name), 0);
}
