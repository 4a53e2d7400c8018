/*
 * Asks the renderer about single trees, given by their cell and their number in it, and changes
 * their kind and visibility in a running hunt. Numbers follow the order in which the trees were
 * added, so the pines are 0 to 5 and the oak is 6. The fixture's kOak is that number, while
 * TestWorld::kOak is a kind.
 */
#include "tests/support/test_world.h"

#include <gtest/gtest.h>

namespace {

// Six pines and then an oak of a fifth of its size, all in one cell.
class TreeQueries : public testing::Test {
protected:
    static constexpr uint16_t kCell = 3 * TestWorld::kCells + 2;
    static constexpr uint8_t kOak = 6;

    TreeQueries()
    {
        for (int i = 0; i < kOak; ++i)
            world.zone.AddTree({17.0f + i, 30}, {.kind = TestWorld::kPine});
        // Equal limits fix the size, and 51 of 255 is a fifth: the trunk's 48 units become 9.6.
        world.zone.AddTree({20, 25}, {.minSize = 51, .maxSize = 51, .kind = TestWorld::kOak});
        EXPECT_TRUE(world.StartHunt());
    }

    TestWorld world;
    SD3D6Parser& renderer = *world.renderer;
    std::vector<int16_t> textures;
};

TEST_F(TreeQueries, TellPlaceSizeAndTextures)
{
    EXPECT_EQ(renderer.GetTreeCount(kCell), 7);
    float x = 0, z = 0;
    renderer.GetTreePosition(kCell, kOak, x, z);
    EXPECT_EQ(std::pair(x, z), std::pair(320.0f, 400.0f));
    EXPECT_FLOAT_EQ(renderer.GetTreeHeight(kCell, 0), 64);
    EXPECT_NEAR(renderer.GetTreeHeight(kCell, kOak), 3 * 16 / 5.0, 0.01); // of its trunk
    EXPECT_NEAR(renderer.GetTreeRadius(kCell, kOak), 0.5 * 16 / 5.0, 0.01);

    const auto nameOf = [&](int16_t texture) {
        // The last byte is held back from the call and stays 0, so the name is terminated whatever
        // its length.
        char name[300] = {};
        renderer.GetTextureName(texture, name, sizeof name - 1);
        return std::string(name);
    };
    ASSERT_EQ(renderer.GetTreeTextures(textures, kCell, 0), 1);
    EXPECT_EQ(textures[0], renderer.GetTreeTexture(kCell, 0));
    EXPECT_TRUE(nameOf(textures[0]).ends_with("Pine.stx"));
    ASSERT_EQ(renderer.GetTreeTextures(textures, kCell, kOak), 3); // its marker is a group too
    EXPECT_TRUE(nameOf(textures[1]).ends_with("Bark.stx"));
    EXPECT_TRUE(nameOf(textures[2]).ends_with("Leaves.stx"));
}

TEST_F(TreeQueries, DensitiesShowClassesOfSerials)
{
    // Each digit in shown is the number of a visible tree. Density 2 leaves the numbers that
    // divide by 4, and density 4 drops pine 3 alone. The oak is absent from all rows, where the
    // last argument is 1; with 0 it shows at density 1.
    const struct {
        int all, density;
        std::string shown;
    } cases[] = {{0, 0, "024"},   {1, 0, "012345"}, {1, 1, ""},      {0, 2, "04"}, {1, 3, "024"},
                 {0, 4, "01245"}, {0, 5, "012345"}, {0, 6, "01245"}, {1, -1, ""}};
    for (const auto& c : cases) {
        std::string shown;
        for (uint8_t tree = 0; tree <= kOak; ++tree) {
            if (renderer.IsTreeVisible(kCell, tree, c.all, c.density, 1))
                shown += static_cast<char>('0' + tree);
        }
        EXPECT_EQ(shown, c.shown) << c.all << ' ' << c.density;
    }
    EXPECT_TRUE(renderer.IsTreeVisible(kCell, kOak, 0, 1, 0));
}

TEST_F(TreeQueries, AHiddenTreeRemembersItsKind)
{
    // The answer tells whether the tree was visible before the call, so hiding it twice gives true
    // and then false.
    EXPECT_TRUE(renderer.ShowTree(kCell, kOak, false));
    EXPECT_FALSE(renderer.ShowTree(kCell, kOak, false));
    // While the tree is hidden its kind is kept as a negative number other than -1, which is the
    // answer for a tree that doesn't exist.
    EXPECT_EQ(renderer.GetTreeKind(kCell, kOak), -3);
    EXPECT_EQ(renderer.GetTreeHeight(kCell, kOak), 0);
    EXPECT_EQ(renderer.GetTreeTextures(textures, kCell, kOak), -1);
    EXPECT_FALSE(renderer.IsTreeVisible(kCell, kOak, 1, 0, 0));
    EXPECT_FALSE(renderer.ShowTree(kCell, kOak, true));
    EXPECT_EQ(renderer.GetTreeKind(kCell, kOak), TestWorld::kOak);
}

TEST_F(TreeQueries, WhatDoesNotExistGetsNoAnswerAndIsNotChanged)
{
    // A sprite tree doesn't take a model tree's kind, nor a negative one. The unknown 99 is
    // accepted, and the tree then has no texture.
    renderer.SetTreeKind(kCell, 5, TestWorld::kOak);
    renderer.SetTreeKind(kCell, 0, -3);
    renderer.SetTreeKind(kCell, 4, 99);
    EXPECT_EQ(renderer.GetTreeKind(kCell, 5), TestWorld::kPine);
    EXPECT_EQ(renderer.GetTreeKind(kCell, 0), TestWorld::kPine);
    EXPECT_EQ(renderer.GetTreeKind(kCell, 4), 99);
    EXPECT_EQ(renderer.GetTreeTexture(kCell, 4), -1);
    EXPECT_EQ(renderer.GetTreeKind(kCell, 7), -1);
    EXPECT_FALSE(renderer.ShowTree(60000, 0, true));

    renderer.SetCellFlag(kCell, 9);
    EXPECT_EQ(renderer.GetCellFlag(kCell), 9);
    EXPECT_EQ(renderer.GetCellFlag(0), 0);
    renderer.EndRunningSession();
    // 255 means that there is no such cell any more, while a cell whose flag wasn't set gives 0.
    EXPECT_EQ(renderer.GetCellFlag(kCell), 255);
    EXPECT_EQ(renderer.GetTreeCount(kCell), 0);
}

} // namespace
