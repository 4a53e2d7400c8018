/*
 * Turns the trees of the visible cells into sprites in the draw lists or into models handed to the
 * object pass. Each collection first takes the frame's context and switches and works out a look
 * for each sprite kind, which the cells' trees then share. Trees of a sprite kind take a short
 * path straight to DrawSprite; the others are first given an appearance by distance and far kind.
 * The context's water level is replaced at each cell, so it is valid only for the trees of the
 * cell in hand.
 */
#include "world/passes/tree_pass.h"

#include "world/passes/draw_lists.h"
#include "world/passes/object_pass.h"
#include "world/session/parser_state.h"
#include "world/session/render_settings.h"
#include "world/session/renderer_context.h"
#include "world/textures/texture_object.h"
#include "world/textures/texture_store.h"
#include "world/zone/tree_density.h"
#include "world/zone/tree_kinds.h"
#include "world/zone/world_grid.h"

#include <ranges>

namespace {

using Kind = SD3D6DrawItem::Kind;

// The share of the height that is under water, from 0 to 1. A foot at 10, a height of 8 and water
// at 12 give 0.25. A height of 0 never reaches the division: such a tree is either not below the
// water or wholly under it.
float GetSubmersion(float foot, float height, std::optional<float> waterLevel)
{
    if (!waterLevel || foot >= *waterLevel)
        return 0.0f;
    return foot + height < *waterLevel ? 1.0f : (*waterLevel - foot) / height;
}

} // namespace

// From near to far: should the buffers fill up, it is the far trees that are left out.
void STreePass::Hunt_CollectTrees(std::span<const uint16_t> cells)
{
    const SStageTimer timer(m_Parts.context, SRenderStage::Trees);
    // Must precede the cells, which write their water level into it and read its view.
    m_Context = m_rObjects.MakeContext();
    m_Switches = m_Parts.context.GetSwitches();
    FindSpriteLooks();
    const bool dense = m_Parts.settings.hunt.treeDensity != 0;
    const Shown shown{dense, GetShownDensityClasses(m_Switches.spriteTrees, dense)};
    // Most cells of a frame have no trees, or one or two.
    const std::span<const SD3D6Cell> gridCells = m_Parts.grid.GetCells();
    for (const uint16_t cell : cells | std::views::reverse)
        if (!gridCells[cell].trees.empty())
            CollectCell(cell, shown);
}

void STreePass::FindSpriteLooks()
{
    const STreeKinds& kinds = m_Parts.treeKinds;
    // The kinds that a tree can be drawn as a sprite of: the game library can give a tree any kind.
    m_aLooks.resize(static_cast<std::size_t>(std::clamp(kinds.GetSpriteCount(), 0, kinds.GetCount())));
    // The size was clamped to the number of kinds, so Find is used here without a check for null.
    for (int index = 0; index < std::ssize(m_aLooks); ++index) {
        SpriteLook& look = m_aLooks[index];
        look.textureIndex = kinds.Find(index)->textureIndex;
        const SD3D6TextureItem* item = m_Parts.textures.FindItem(look.textureIndex);
        const SD3D6Lock* texture = item ? item->texture.get() : nullptr;
        // Set on every pass, because the looks outlive the frame and resize keeps old entries. The
        // other fields may be stale while this is false, so it has to be tested before they are
        // read.
        look.drawn = texture != nullptr;
        if (!texture)
            continue;
        look.translucent = texture->GetSortClass() == TextureSortClass::Alpha;
        look.scaleY = texture->GetScaleY();
        look.width = IntToFloat(texture->GetWidth());
        look.height = IntToFloat(texture->GetHeight());
        // Worked out once for a kind and phase, so that a tree's sway costs only a lookup.
        for (int phase = 0; phase < kSwayPhases; ++phase)
            look.sway[phase] = GetSway(*item, phase);
    }
}

// Inline, as is DrawSprite: a frame sees hundreds of cells and trees.
[[gnu::always_inline]] inline void STreePass::CollectCell(int cellIndex, const Shown& shown)
{
    const SD3D6Cell& cell = m_Parts.grid.GetCells()[cellIndex];
    // Both DrawModel and DrawSprite take the water level from the context, so it has to be set
    // before the first tree.
    m_Context.waterLevel = cell.GetWaterLevel();
    // Copies: a store of a sprite could otherwise be taken to change the cell or the looks.
    const std::span<SD3D6TreeInstance> trees = cell.trees;
    const std::span<const SpriteLook> looks = m_aLooks;
    for (int index = 0; index < std::ssize(trees); ++index) {
        SD3D6TreeInstance& tree = trees[index];
        // Most are sprites, of a kind whose texture is there.
        if (tree.kind >= 0 && tree.kind < std::ssize(looks)) {
            const SpriteLook& look = looks[tree.kind];
            // The phase comes from the tree's place in its cell plus the cell's number, so trees
            // that follow each other in a list don't sway in step, yet a tree keeps its phase from
            // frame to frame while the cell's list is unchanged.
            if (look.drawn && IsDensityClassShownIn(tree.serial, shown.spriteClasses))
                DrawSprite(tree, look, tree.GetSizeFactor() * look.scaleY, (index + cellIndex) % kSwayPhases);
            // A sprite kind ends here even if its texture is missing or its density class is
            // hidden; it doesn't fall back to a model.
            continue;
        }

        const Appearance appearance = ChooseModelAppearance(tree);
        // The density depends on how the tree will be drawn, not on its kind, so the appearance
        // has to be chosen first. A tree beyond the model distance can thus be thinned out by the
        // sprite setting.
        const int density = appearance.isModel ? m_Switches.modelTrees : m_Switches.spriteTrees;
        if (!appearance.kind || !IsDensityClassShown(tree.serial, density, shown.dense))
            continue;

        if (appearance.isModel)
            DrawModel(tree, appearance);
        else
            DrawSprite(tree, *appearance.look, appearance.scale, (index + cellIndex) % kSwayPhases);
    }
}

// An appearance without a kind means that the tree isn't drawn. `look` is set only for sprites and
// points into m_aLooks, so it must not be kept across FindSpriteLooks, which may resize that
// vector.
STreePass::Appearance STreePass::ChooseModelAppearance(const SD3D6TreeInstance& tree) const
{
    const STreeKinds& kinds = m_Parts.treeKinds;
    const STreeKind* kind = kinds.Find(tree.kind);
    if (!kind)
        return {};

    // Near enough for the model, at its own size. The billboard switch rules this out at any
    // distance.
    if (!m_Switches.billboard &&
        m_Context.view.position.Distance(tree.position) <= m_Parts.settings.GetTreeModelDistance())
        return {kind, nullptr, true, tree.GetSizeFactor()};

    // A sprite is drawn twice as tall as its texture, so this makes it as tall as the model.
    const STreeKind* farKind = kinds.Find(tree.farKind);
    // A height of zero would make the scale below a division by zero.
    if (!farKind || farKind->height == 0.0f)
        return {};
    const bool isModel = kinds.IsModelKind(tree.farKind);
    const SpriteLook* look = isModel ? nullptr : &m_aLooks[tree.farKind];
    if (look && !look->drawn)
        return {};
    // A kind 12 high with a far kind 8 high and a size factor of 1 gives 12 / 8 * 0.5 = 0.75.
    // DrawSprite then makes a texture 8 texels tall 2 * 8 * 0.75 = 12 high.
    return {farKind, look, isModel, kind->height / farKind->height * tree.GetSizeFactor() * 0.5f};
}

void STreePass::DrawModel(SD3D6TreeInstance& tree, const Appearance& appearance)
{
    QFMHandle* instance = appearance.kind->model.get();
    if (!instance)
        return;
    // The model belongs to the kind, so its trees share one instance; the tree has to be set anew
    // before each draw.
    instance->GetRenderState().tree = &tree;
    // Here tree.scale is passed as an angle; the size comes from the appearance.
    m_rObjects.Hunt_DrawObject(m_Context, {.model = instance,
                                           .flags = ActorDesc::Draw | ActorDesc::Traceable | ActorDesc::TreeModel,
                                           .position = tree.position,
                                           .angles = {0.0f, tree.scale, 0.0f},
                                           .scale = appearance.scale,
                                           .subKind = ActorDesc::Tree});
}

[[gnu::always_inline]] inline void STreePass::DrawSprite(const SD3D6TreeInstance& tree, const SpriteLook& look,
                                                         float scale, int swayPhase)
{
    // Null once the sprite buffer is full: the tree is left out.
    SD3D6Sprite* sprite = m_rLists.sprites.Take();
    if (!sprite)
        return;

    const int16_t textureIndex = look.textureIndex;
    const float halfWidth = look.width * scale;
    // The scale can carry a negative sign from the texture's scaleY. The height drops it, while
    // the half width keeps it.
    const float halfHeight = std::abs(look.height * scale);
    *sprite = SD3D6Sprite::Standing(tree.position, m_Context.view.right * halfWidth, 2.0f * halfHeight);
    // Has to follow the assignment above, which overwrites the whole sprite. The submersion
    // ignores the sway and uses the upright height.
    sprite->rise += look.sway[swayPhase];
    sprite->submersion = GetSubmersion(tree.position.y, 2.0f * halfHeight, m_Context.waterLevel);

    const bool translucent = look.translucent;
    if (translucent && sprite->submersion > 0.0f)
        sprite->lowerColor = 0x000000;

    // Only the blend list sorts by depth.
    const float key = translucent ? m_Context.view.GetDepthKey(tree.position + SVector{0.0f, halfHeight, 0.0f}) : 0.0f;
    // Both parts point to the same sprite record, so its fields must be final in meaning for
    // either part. The bias matters only for translucent sprites, whose parts are sorted
    // separately.
    const auto addPart = [&](Kind part, float bias) {
        const SD3D6DrawItem partItem{part, textureIndex, SDrawLists::kQuadVertices, sprite};
        if (translucent)
            m_rLists.AddBlendItem(partItem, key + bias);
        else
            m_rLists.AddBatchItem(partItem);
    };
    // A submersion of 0 adds just the upper part, 1 just the lower, and 0.25 both.
    if (sprite->submersion < 1.0f)
        addPart(Kind::SpriteUpper, 0.0f);
    if (sprite->submersion > 0.0f)
        addPart(Kind::SpriteLower, SDrawLists::kSpriteLowerBias);
}

// Blends two entries of the offset table by phase. The phase stays below kSwayPhases, so the
// weight never quite reaches 1. The offset's y becomes z in the world, so the sway is level and
// doesn't change a sprite's height.
SVector STreePass::GetSway(const SD3D6TextureItem& texture, int phase) const
{
    const SParserState::OffsetTable& offsets = m_Parts.state.offsetTable;
    const SVector sway = Lerp(offsets[texture.tree.oscillator2], offsets[texture.tree.oscillator1],
                              IntToFloat(phase) * (1.0f / kSwayPhases));
    return {sway.x, 0.0f, sway.y};
}
