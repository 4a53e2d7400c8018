/*
 * Plants trees in a small test zone, starts a hunt and checks how they are drawn: as sprites or
 * models, swaying, split by water, thinned out by switches and faded with distance. Zone and world
 * settings are changed before StartHunt, which builds the trees from them; the switches and the
 * camera can change between frames. Tree places are given in map squares of 16 units, so square 32
 * lies at 512.
 */
#include "platform/files/file.h"
#include "tests/world/passes/frame_fixture.h"

namespace {

class Trees : public FrameFixture {
protected:
    // Draws a new frame and gives its first upper sprite; at(0) throws if there is none. Use the
    // reference before the next frame is drawn.
    const SD3D6Sprite& DrawSprite() { return *Draw(Kind::SpriteUpper).at(0).Get<SD3D6Sprite>(); }
};

TEST_F(Trees, ASpriteKeepsItsSizeAtEveryTextureQualityAndFacesTheCamera)
{
    world.zone.AddTree({32, 32}, {.kind = TestWorld::kPine});
    for (const int quality : {0, 2}) {
        world.settings.textureQuality = quality;
        ASSERT_TRUE(world.StartHunt());
        world.Look({100, 100, 512}, 0.3f, kHalfPi);
        const SD3D6Sprite& sprite = DrawSprite();
        // The camera looks along +x, so its right is toward -z. The sprite is 64 wide and 128 high
        // at both qualities, and it stays upright although the view is pitched by 0.3.
        EXPECT_TRUE(IsNear(sprite.rightBase, {512, kGround, 512 - 32}));
        EXPECT_TRUE(IsNear(sprite.leftBase, {512, kGround, 512 + 32}));
        EXPECT_TRUE(IsNear(sprite.rise, {0, 128, 0}));
    }
}

TEST_F(Trees, NeighboursSwayAtDifferentPointsBetweenTheOscillators)
{
    WritePlainTexture("Trees\\Pine.stx", kRed, {kUnlit[0], {"TREE-Oscillator1", "3"}, {"TREE-Oscillator2", "4"}});
    for (int tree = 0; tree < 6; ++tree)
        world.zone.AddTree({12, 36}, {.kind = TestWorld::kPine}); // cell 65
    ASSERT_TRUE(world.StartHunt());
    renderer.SetTableEntry(3, 15, -10, 99);
    renderer.SetTableEntry(4, 5, 0, 99);
    world.Look({192, 100, 100});
    world.DrawFrame();

    const auto sprites = lists.sprites.GetRecords();
    ASSERT_EQ(sprites.size(), 6u);
    EXPECT_TRUE(IsNear(sprites[0].rise, {5, 64, 0}));
    // Sprite 0 follows entry 4 alone. Sprite 2 is 0.4 of the way to entry 3: 5 + 0.4 * 10 = 9 and
    // 0 - 0.4 * 10 = -4. Sprite 5 equals sprite 0, so the pattern repeats after five trees.
    EXPECT_TRUE(IsNear(sprites[2].rise, {9, 64, -4}));
    EXPECT_TRUE(IsNear(sprites[5].rise, sprites[0].rise));
    EXPECT_EQ(world.ColorAt(kCentre), kRed);

    // The oscillators move from frame to frame.
    renderer.SetTableEntry(4, -5, 10, 99);
    world.DrawFrame();
    EXPECT_TRUE(IsNear(lists.sprites.GetRecords()[0].rise, {-5, 64, 10}));
}

TEST_F(Trees, TheWaterSplitsASpriteAndIsBlendedBetweenItsParts)
{
    const struct {
        uint8_t size;
        float submersion;
        std::vector<Kind> order;
    } cases[] = {
        {255, 0.25f, {Kind::SpriteLower, Kind::WaterTriangle, Kind::SpriteUpper}},
        {30, 1.0f, {Kind::SpriteLower, Kind::WaterTriangle}},
        {0, 1.0f, {Kind::SpriteLower, Kind::WaterTriangle}},
    };
    for (const auto& c : cases) {
        // A fresh zone drops the tree of the case before, so record 0 is the one under test.
        world.zone = TestWorld::MakeZone(TestWorld::kCells, TestWorld::GetUsualHeight);
        world.zone.AddTree({96, 32}, {.minSize = c.size, .maxSize = c.size, .kind = TestWorld::kPine});
        ASSERT_TRUE(world.StartHunt());
        world.Look({1536, 100, 100});
        world.DrawFrame();

        std::vector<Kind> order;
        for (const SD3D6DrawItem& item : lists.GetBlendList()) {
            // Runs of the same kind are folded into one entry, since the number of water triangles
            // does not matter here.
            if (order.empty() || order.back() != item.kind)
                order.push_back(item.kind);
        }
        EXPECT_EQ(order, c.order);
        EXPECT_FLOAT_EQ(lists.sprites.GetRecords()[0].submersion, c.submersion);
        EXPECT_EQ(lists.sprites.GetRecords()[0].lowerColor, 0u);
    }
}

TEST_F(Trees, ASpriteOnDryGroundBelowZeroIsNotUnderWater)
{
    world.zone.AddTree({12, 36}, {.kind = TestWorld::kPine}); // cell 65
    ASSERT_TRUE(world.StartHunt());
    // Moved after the start, when the tree already has its place. Height below zero alone must not
    // count as water.
    parts.grid.GetCells()[65].trees[0].position.y = -20.0f;
    world.Look({192, 100, 100});
    EXPECT_EQ(DrawSprite().submersion, 0.0f);
}

TEST_F(Trees, TheSwitchesThinThemOut)
{
    for (int tree = 0; tree < 4; ++tree) {
        world.zone.AddTree({32, 32}, {.kind = TestWorld::kPine});
        world.zone.AddTree({32, 32}, {.kind = TestWorld::kOak});
    }
    world.settings.treeLod = 100;
    world.settings.treeDensity = 0;
    ASSERT_TRUE(world.StartHunt());
    world.Look({512, 100, 100});

    // Four pines and four oaks are planted. The switches let through one fewer than their value: 2
    // gives 1 of four and 5 gives all four, while the defaults here leave 2 of each. The last case
    // turns the oaks into sprites as well, hence 8.
    const struct {
        SRendererSwitches switches;
        size_t sprites, models;
    } cases[] = {
        {{}, 2, 2},
        {{.modelTrees = 5, .spriteTrees = 1}, 0, 4},
        {{.modelTrees = 2, .spriteTrees = 4}, 3, 1},
        {{.modelTrees = 1, .spriteTrees = 5, .billboard = 1}, 8, 0},
    };
    for (const auto& c : cases) {
        world.context.switches = c.switches;
        EXPECT_EQ(Draw(Kind::SpriteUpper).size(), c.sprites);
        // A tree's model is drawn as two groups.
        EXPECT_EQ(Items(Kind::ModelGroup).size(), 2 * c.models);
    }
}

TEST_F(Trees, AFarModelBecomesASpriteOfItsHeightOrNothing)
{
    world.zone.AddTree({32, 100}, {.kind = TestWorld::kOak, .farKind = TestWorld::kPine});
    world.settings.treeLod = 50;
    ASSERT_TRUE(world.StartHunt());
    // The tree stands at 100 * 16 = 1600, and a treeLod of 50 sets the change at 50 * 16 = 800
    // units. The two views stand one unit to either side of it.
    world.Look({512, kGround, 1600 - 799});
    EXPECT_FALSE(Draw(Kind::ModelGroup).empty());
    world.Look({512, kGround, 1600 - 801});
    EXPECT_TRUE(IsNear(DrawSprite().rise, {0, 96, 0}));
    EXPECT_TRUE(Items(Kind::ModelGroup).empty());

    // An unreadable sprite image must not stop the hunt from starting; the far tree is then left
    // out.
    platform::SaveFile(world.folder.Path("Trees\\Pine.stx"), "damaged");
    ASSERT_TRUE(world.StartHunt());
    world.DrawFrame();
    EXPECT_EQ(lists.sprites.GetCount(), 0u);
}

TEST_F(Trees, ModelsOfOneKindKeepTheirOwnPlaces)
{
    WritePlainTexture("Trees\\Leaves.stx", kRed, kUnlit);
    world.zone.AddTree({20, 60}, {.kind = TestWorld::kOak});
    world.zone.AddTree({40, 60}, {.kind = TestWorld::kOak, .minScale = 1, .maxScale = 1});
    world.settings.treeLod = 100;
    world.settings.useTreeNormals = 0;
    ASSERT_TRUE(world.StartHunt());
    // The trees stand at x = 320 and 640. The view between them must miss both, which fails if one
    // tree's transformed vertices are used for the other.
    for (const float x : {320.0f, 640.0f, 480.0f}) {
        LookAt({x, kGround + 72, 960}, {480, 100, 300});
        EXPECT_EQ(DrawAndRead() == kRed, x != 480.0f) << x;
    }
    for (const STransformedVertex& vertex : lists.transformedVertices.GetRecords())
        ASSERT_EQ(vertex.normal, (SVector{0, 1, 0}));
}

TEST_F(Trees, SpritesFadeOutTowardTheViewDistanceUnlessTheyAreCutOut)
{
    WritePlainTexture("Trees\\Pine.stx", kRed, kTranslucent);
    world.zone.AddTree({32, 100}, {.kind = TestWorld::kPine});
    // Against black the red channel shows the sprite's opacity directly: 127 is half faded.
    world.zone.SetTag("SolidColorRGB", "0 0 0");
    world.settings.backgroundQuality = 0;
    const auto redAt = [&](float distance) {
        parts.settings.viewDistance = 1000;
        world.Look({512, kGround + 32, 1600 - distance});
        return static_cast<int>(DrawAndRead(kCentre - SPoint{0, 3}) >> 16);
    };

    ASSERT_TRUE(world.StartHunt());
    EXPECT_EQ(redAt(700), 255);
    EXPECT_NEAR(redAt(900), 127, 1);
    EXPECT_EQ(redAt(1050), 0);

    // Cut-out sprites keep full colour up to the view distance and then vanish at once.
    world.settings.treeBNoAlphaBlend = 1;
    ASSERT_TRUE(world.StartHunt());
    EXPECT_EQ(redAt(900), 255);
    EXPECT_EQ(redAt(1050), 0);
}

} // namespace
