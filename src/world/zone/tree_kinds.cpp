/*
 * Fills the table of tree kinds that a tree's kind number indexes, sprite kinds first and model
 * kinds after them. Init sizes the table and must come before either loader, since both write into
 * its slots in the order of the zone's names. The loaders resolve a name on the search paths, load
 * it and store its measures, which Measure takes from a model's vertices and LoadSprites from the
 * texture's size.
 */
#include "world/zone/tree_kinds.h"

#include "models/model/model.h"
#include "world/models/model_store.h"
#include "world/session/search_paths.h"
#include "world/textures/texture_object.h"
#include "world/textures/texture_store.h"
#include "world/zone/zone_contents.h"

#include <algorithm>

namespace {

struct Measures {
    float height = 0.0f;
    float radius = 0.0f;
};

// Of the first frame's groups that have the flag, as the instance is drawn.
Measures Measure(const QFMHandle& instance, QFMGroupFlag flag)
{
    const QFMObject& model = *instance.GetModel();
    if (model.GetFrames().empty())
        return {};

    Measures measures;
    for (int group = 0; group < model.GetGroupCount(); ++group) {
        if (!(instance.GetGroupFlags(group) & flag))
            continue;
        for (int vertex : model.GetGroups()[group].usedVertices) {
            const SVector& position = model.GetFrames().front().positions[vertex];
            // Both maxima start at 0, so height counts from y = 0 and vertices below it add
            // nothing.
            measures.height = std::max(measures.height, position.y);
            measures.radius = std::max(measures.radius, std::hypot(position.x, position.z));
        }
    }
    const QFMGroupPose* marker = instance.GetGroupPose(instance.GetActiveGroup(), 0);
    // With a unit scale of 2 and a marker 4 long, the scale is 0.5 and a height of 100 becomes 50.
    // Without a usable marker the measures stay as they are.
    const float scale = marker && marker->length > 0.0f ? instance.GetUnitScale() / marker->length : 1.0f;
    return {measures.height * scale, measures.radius * scale};
}

void SetMeasures(STreeKind& kind, Measures shown, Measures collision)
{
    kind.height = shown.height;
    kind.radius = shown.radius;
    kind.collisionHeight = collision.height;
    kind.collisionRadius = collision.radius;
}

} // namespace

void STreeKinds::Init(const SZoneContents& zone)
{
    Clear();
    m_iSpriteCount = static_cast<int>(zone.spriteTreeNames.size());
    m_aKinds.resize(zone.spriteTreeNames.size() + zone.modelTreeNames.size());
}

void STreeKinds::LoadModels(const SZoneContents& zone, SCatalog* catalog, SModelStore& models)
{
    auto kind = m_aKinds.begin() + m_iSpriteCount;
    for (const std::string& name : zone.modelTreeNames) {
        // Loading the name as it stands refuses it, with the line, when it leads out of the game there too.
        const std::string path = FindOnSearchPaths(catalog, name, true);
        kind->model = models.LoadScenery(path.empty() ? name : path);
        if (kind->model)
            SetMeasures(*kind, Measure(*kind->model, kGroupShown), Measure(*kind->model, kGroupCollision));
        // The step is taken for a failed load too, or later models would land in the wrong kinds.
        ++kind;
    }
}

void STreeKinds::LoadSprites(const SZoneContents& zone, SCatalog* catalog, STextureStore& textures)
{
    auto kind = m_aKinds.begin();
    for (const std::string& name : zone.spriteTreeNames) {
        const std::string path = FindOnSearchPaths(catalog, name);
        const int16_t index = textures.LoadTexture(path.empty() ? name : FileTextureName(path));
        kind->textureIndex = std::max<int16_t>(index, 0);
        // Looks up the index as loaded: the clamped one would give a failed kind the measures of
        // texture 0.
        if (const SD3D6Lock* texture = textures.Find(index)) {
            const Measures size{IntToFloat(texture->GetHeight()), IntToFloat(texture->GetWidth())};
            SetMeasures(*kind, size, size);
        }
        ++kind;
    }
}
