// The tree pass: decides for each tree of the visible cells whether it is there, and whether as a model
// or as a swaying sprite, and puts it into the draw lists.
#pragma once

#include "world/passes/draw_context.h"
#include "world/session/renderer_context.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

class SDrawLists;
class SObjectPass;
class STextureStore;
class STreeKinds;
class SWorldGrid;
struct SD3D6Cell;
struct SD3D6Sprite;
struct SD3D6TextureItem;
struct SD3D6TreeInstance;
struct SParserState;
struct SRenderSettings;
struct STreeKind;

class STreePass {
public:
    // What the pass reads, and the grid whose trees keep their placement.
    struct Parts {
        SRendererContext& context;
        const SParserState& state;
        const SRenderSettings& settings;
        const STextureStore& textures;
        const STreeKinds& treeKinds;
        SWorldGrid& grid;
    };

    STreePass(const Parts& parts, SDrawLists& lists, SObjectPass& objects)
        : m_Parts(parts), m_rLists(lists), m_rObjects(objects)
    {
    }

    void Hunt_CollectTrees(std::span<const uint16_t> cells);

private:
    // Neighbours sway at different points between their texture's two oscillators.
    static constexpr int kSwayPhases = 5;

    // What the sprites of one kind share in a frame, found once a frame rather than once a tree: a
    // frame sees hundreds of trees of a few kinds.
    struct SpriteLook {
        int16_t textureIndex = -1;
        bool drawn = false; // false when the kind's texture is missing
        bool translucent = false;
        float scaleY = 0.0f;
        float width = 0.0f;
        float height = 0.0f;
        std::array<SVector, kSwayPhases> sway{}; // by phase
    };
    // How a tree appears in this frame.
    struct Appearance {
        const STreeKind* kind = nullptr;  // null when it does not
        const SpriteLook* look = nullptr; // of a sprite
        bool isModel = false;
        float scale = 0.0f;
    };

    // Which trees the switches show.
    struct Shown {
        bool dense = false;         // gfx_treedensity
        unsigned spriteClasses = 0; // the density classes of the sprite trees
    };

    void FindSpriteLooks();
    void CollectCell(int cellIndex, const Shown& shown);
    // Of a tree whose kind is no sprite kind: a model kind, or none.
    Appearance ChooseModelAppearance(const SD3D6TreeInstance& tree) const;
    void DrawModel(SD3D6TreeInstance& tree, const Appearance& appearance);
    void DrawSprite(const SD3D6TreeInstance& tree, const SpriteLook& look, float scale, int swayPhase);
    SVector GetSway(const SD3D6TextureItem& texture, int phase) const;

    Parts m_Parts;
    SDrawLists& m_rLists;
    SObjectPass& m_rObjects;
    // Of the running pass.
    SD3D6DrawContext m_Context;
    SRendererSwitches m_Switches;
    std::vector<SpriteLook> m_aLooks; // by sprite kind
};
