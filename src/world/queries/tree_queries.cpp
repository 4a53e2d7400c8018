/*
 * Answers questions about single trees by going from the cell to the tree and on to the record of
 * its kind. Lookups end in null for a bad place, and the public queries turn that into a neutral
 * answer such as 0 or false. Show and SetKind write to the grid's own tree, so later queries see
 * the change.
 */
#include "world/queries/tree_queries.h"

#include "models/model/indexing.h"
#include "world/records/actor_desc.h"
#include "world/zone/tree_density.h"

namespace {

int16_t GetGroupTexture(const QFMHandle& instance, int group)
{
    return static_cast<int16_t>(instance.GetSkinTexture(group, instance.GetGroupSkin(group)));
}

} // namespace

SD3D6Cell* STreeQueries::FindCell(uint16_t cell) const
{
    const std::span<SD3D6Cell> cells = m_rGrid.GetCells();
    return ElementAt(cells, cell);
}

SD3D6TreeInstance* STreeQueries::Find(Place place) const
{
    SD3D6Cell* cell = FindCell(place.cell);
    return cell ? ElementAt(cell->trees, place.tree) : nullptr;
}

uint8_t STreeQueries::GetCount(uint16_t cell) const
{
    const SD3D6Cell* found = FindCell(cell);
    // Clamped before the cast: 300 trees are reported as 255, where a bare cast would give 44.
    return found ? static_cast<uint8_t>(std::min<std::size_t>(found->trees.size(), UINT8_MAX)) : 0;
}

bool STreeQueries::IsVisible(Place place, bool dense, int spriteDensity, int modelDensity) const
{
    const SD3D6TreeInstance* tree = Find(place);
    return tree && tree->kind >= 0 &&
           IsDensityClassShown(tree->serial, m_rKinds.IsModelKind(tree->kind) ? modelDensity : spriteDensity, dense);
}

int16_t STreeQueries::GetTexture(Place place) const
{
    const STreeKind* kind = FindKind(place);
    if (!kind)
        return kNoTextureIndex;
    return kind->model ? GetGroupTexture(*kind->model, kind->model->GetActiveGroup()) : kind->textureIndex;
}

bool STreeQueries::GetTextures(Place place, std::vector<int16_t>& textures) const
{
    const STreeKind* kind = FindKind(place);
    if (!kind)
        return false;
    // Find cannot return null here, since FindKind has just found the same tree.
    if (!m_rKinds.IsModelKind(Find(place)->kind)) {
        textures.push_back(kind->textureIndex);
        return true;
    }
    for (int group = 0; kind->model && group < kind->model->GetGroupCount(); ++group)
        textures.push_back(GetGroupTexture(*kind->model, group));
    return kind->model != nullptr;
}

bool STreeQueries::Show(Place place, bool show)
{
    SD3D6TreeInstance* tree = Find(place);
    if (!tree)
        return false;
    // The same step hides a kind and brings it back, and it leaves "no tree" as it is.
    const bool wasShown = tree->kind >= 0;
    // Kind 3 becomes -5 and -5 becomes 3 again; kind 0 becomes -2. The value -1 maps to itself, so
    // an empty place stays empty.
    if (show != wasShown)
        tree->kind = static_cast<int16_t>(-tree->kind - 2);
    return wasShown;
}

// A hidden tree that is given a kind is shown again, because the stored kind is then no longer
// negative.
void STreeQueries::SetKind(Place place, int16_t kind)
{
    constexpr uint8_t kLastChangeableTree = 4;

    SD3D6TreeInstance* tree = Find(place);
    if (!tree || kind < 0 || place.tree > kLastChangeableTree)
        return;
    tree->kind = kind;
    m_rGrid.ResetTreePlacement(*tree); // it was worked out from the former model's marker
}

const STreeKind* STreeQueries::FindKind(Place place) const
{
    const SD3D6TreeInstance* tree = Find(place);
    return tree ? m_rKinds.Find(tree->kind) : nullptr;
}

float STreeQueries::Measure(Place place, float STreeKind::*measure) const
{
    const STreeKind* kind = FindKind(place);
    // A kind was found, so the second lookup of the tree succeeds as well.
    return kind ? kind->*measure * Find(place)->GetSizeFactor() : 0.0f;
}
