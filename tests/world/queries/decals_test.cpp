/*
 * Tests the cutting of flat decal meshes along edges, the renderer's store of ground decals and
 * the decals laid on models. The cutter tests work on a bare square, whose texture coordinates
 * equal its position so that any shift shows. The ground tests lay decals through a running hunt
 * and find them again as objects in the map cells. The model tests project a decal along a line
 * and inspect what the model then holds.
 */
#include "tests/support/test_world.h"
#include "tests/support/vector_match.h"
#include "world/queries/decal_cutter.h"
#include "world/records/particles.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace {

constexpr float kGround = 64.0f;

// A level square of 8 units whose texture coordinates are its x and z. The diagonal runs from (8, 0) to (0, 8).
SDecalCutter MakeSquare()
{
    const auto corner = [](float x, float z) { return SD3D6LitVertex{.position = {x, 0, z}, .u = x, .v = z}; };
    return SDecalCutter({corner(0, 0), corner(8, 0), corner(0, 8), corner(8, 8)});
}

// However it is cut, the pieces face one way and tile the square, and the picture stays in place.
void ExpectWholeSquare(const SDecalCutter& cutter, float tolerance)
{
    float area = 0;
    for (auto rest = cutter.GetIndices(); !rest.empty(); rest = rest.subspan(3)) {
        const auto at = [&](int corner) { return cutter.GetVertices()[rest[corner]].position; };
        // Half the cross product's y is the signed area of a level triangle, so a flipped piece
        // comes out negative instead of adding to the sum. The uncut square gives 32 + 32 = 64.
        const float piece = (at(1) - at(0)).Cross(at(2) - at(1)).y / 2;
        EXPECT_GE(piece, -tolerance);
        area += piece;
    }
    EXPECT_NEAR(area, 64, tolerance);
    for (const SD3D6LitVertex& vertex : cutter.GetVertices())
        EXPECT_TRUE(IsNear({vertex.u, 0, vertex.v}, {vertex.position.x, 0, vertex.position.z}, tolerance));
}

TEST(DecalCutter, SplitsByWhereTheEdgeEntersAndLeaves)
{
    // The edge runs from p to q, and their heights must reach the square for it to cut. Right
    // through at z = 2, it splits both triangles into a triangle and a four-sided rest, 3 + 3 = 6.
    // From (2, 2) outward it makes 4 pieces of one triangle and leaves the other, 5 in all. An
    // edge that ends inside without meeting any side cuts nothing.
    const struct {
        SVector p, q;
        std::size_t triangles;
    } cases[] = {
        {{-1, -1, -1}, {9, 1, 9}, 4}, // corner to corner, across the diagonal
        {{-1, -1, 2}, {9, 1, 2}, 6},  // right through
        {{2, -1, 9}, {2, 1, -1}, 6},  //
        {{-1, -1, 3}, {3, 1, -1}, 4}, // a corner off
        {{2, -1, 2}, {-1, 1, 2}, 5},  // from inside, over each edge
        {{2, -1, 2}, {2, 1, -1}, 5},  //
        {{2, -1, 2}, {4, 1, 4}, 5},   //
        {{0, -1, 0}, {2, 1, 2}, 4},   // from a corner inward
        {{1, -1, 1}, {2, 1, 2}, 2},   // wholly inside
        {{9, -1, -1}, {-1, 1, 9}, 2}, // along the diagonal
        {{-1, -1, 2}, {9, -1, 2}, 2}, // underneath
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        SDecalCutter cutter = MakeSquare();
        cutter.CutDecalMesh(c.p, c.q);
        EXPECT_EQ(cutter.GetIndices().size(), 3 * c.triangles);
        ExpectWholeSquare(cutter, 0.001f);
    }
}

TEST(DecalCutter, StopsBeforeEitherArrayOverflows)
{
    std::minstd_rand random;
    const auto anywhere = [&] { return SVector{random() % 1000 / 100.0f - 1, 0, random() % 1000 / 100.0f - 1}; };
    SDecalCutter manyTriangles = MakeSquare(), manyVertices = MakeSquare();
    for (int i = 0; i < 200; ++i) {
        // The random edges run up the number of triangles. The fixed one below lies wholly inside,
        // a case that makes no new triangles, so there the vertices are what is watched.
        manyTriangles.CutDecalMesh(anywhere(), anywhere());
        manyVertices.CutDecalMesh({1, 0, 1}, {2, 0, 2});
    }
    EXPECT_GE(manyTriangles.GetIndices().size(), 3u * 65);
    EXPECT_LE(std::ssize(manyTriangles.GetIndices()), SDecalCutter::kMaxIndices);
    EXPECT_LE(std::ssize(manyVertices.GetVertices()), SDecalCutter::kMaxVertices);
    // A cut refused for lack of room must leave the mesh whole and not half split. The tolerance
    // is wider than above because rounding adds up over many cuts.
    ExpectWholeSquare(manyTriangles, 0.05f);
}

class Decals : public testing::Test {
protected:
    Decals()
    {
        world.settings.overlayPersistence = 3;
        // Googletest's ASSERT macros cannot be used in a constructor, hence EXPECT.
        EXPECT_TRUE(world.StartHunt());
        texture = renderer.LoadTexture(world.WriteTexture("Track.stx", {32, 16, authoring::Rgba{}}));
    }

    // A slot of -1 lets the renderer take the next entry of its ring; other values name an entry
    // directly.
    void Lay(float x, float z, int32_t tag, int32_t slot = -1, bool mirror = false)
    {
        renderer.AddDecal(texture, x, z, 0.0f, 2.0f, mirror, 0, 0, 0, tag, slot);
    }

    std::vector<ActorDesc*> FindAll()
    {
        std::vector<ActorDesc*> found;
        renderer.GetObjectsInCells(0, 0, 255, found, true);
        return found;
    }

    // A multiset, so that a tag laid twice would be seen twice.
    std::multiset<int32_t> FindTags()
    {
        std::multiset<int32_t> tags;
        for (const ActorDesc* decal : FindAll())
            tags.insert(decal->decalTag);
        return tags;
    }

    // The cast is unchecked: pass only objects that are decals, such as those from FindAll.
    static const SParticleMesh& MeshOf(const ActorDesc* decal)
    {
        return *static_cast<SParticleMesh*>(decal->particleData);
    }

    // Must stay above the renderer reference, which is bound to this world's renderer when the
    // fixture is built.
    TestWorld world;
    SD3D6Parser& renderer = *world.renderer;
    int16_t texture = -1;
};

TEST_F(Decals, AQuadLiesJustAboveTheGroundAndCanBeMirrored)
{
    for (const bool mirror : {false, true}) {
        // Naming slot 0 both times replaces the first decal, so one is found in either round.
        Lay(256, 256, 1, 0, mirror);
        ASSERT_EQ(FindAll().size(), 1u);
        EXPECT_TRUE(IsNear(FindAll()[0]->position, {256, kGround + 0.2f, 256}));
        const SParticleMesh& mesh = MeshOf(FindAll()[0]);
        ASSERT_EQ(mesh.triangleCount, 2);
        EXPECT_TRUE(IsNear(mesh.vertices[0].position, {256 - 4, kGround + 0.2f, 256 + 8}));
        EXPECT_TRUE(IsNear(mesh.vertices[0].normal, {0, 1, 0}));
        // Mirroring swaps the sides of the picture, u2 going from 0.005 to 0.995, while v2 stays.
        EXPECT_EQ(std::pair(mesh.vertices[0].u2, mesh.vertices[0].v2), std::pair(mirror ? 0.995f : 0.005f, 0.005f));
    }

    // Over the border it keeps its place, and only its centre is pulled in.
    Lay(-2, 256, 1, 0);
    EXPECT_EQ(FindAll()[0]->position.x, 8);
    // The corner is still measured from the place asked for, -2 - 4 = -6, and not from the centre
    // at 8.
    EXPECT_TRUE(IsNear(MeshOf(FindAll()[0]).vertices[0].position, {-6, kGround + 0.2f, 256 + 8}));
}

TEST_F(Decals, OnTheHillAQuadFoldsAlongTheGroundsEdges)
{
    Lay(1536, 1340, 1);
    const SParticleMesh& mesh = MeshOf(FindAll()[0]);
    EXPECT_GT(mesh.triangleCount, 2);
    // Allows from 0.01 below the ground to 0.21 above it, which takes in the lift of 0.2.
    for (const SD3D6LitVertex& vertex : std::span(mesh.vertices, mesh.vertexCount))
        EXPECT_NEAR(vertex.position.y, renderer.GetGroundHeight(vertex.position.x, vertex.position.z) + 0.1f, 0.11f);
}

TEST_F(Decals, TheRingReusesItsOldestEntriesButSparesLeadingLastingOnes)
{
    for (const int32_t tag : {-1, 1, 2, 3, 4, 5})
        Lay(300.0f + 200.0f * tag, 300, tag);
    // The ring holds 3 entries. Tags -1, 1 and 2 fill it; 3 passes over the leading -1 and
    // replaces 1, then 4 replaces 2 and 5 replaces 3.
    EXPECT_EQ(FindTags(), (std::multiset{-1, 4, 5}));

    // Beyond the ring of 3 there are 32 entries reached by number, so 34 is the last that works.
    // Slot 35, slot -2 and textures that do not exist lay nothing and leave the others as they
    // were.
    Lay(300, 300, 6, 3 + 31);
    Lay(300, 300, 7, 3 + 32);
    Lay(300, 300, 8, -2);
    for (const int16_t missing : {-1, -5, 9999}) {
        texture = missing;
        Lay(300, 300, 9);
    }
    EXPECT_EQ(FindTags(), (std::multiset{-1, 4, 5, 6}));

    ASSERT_TRUE(world.StartModelView());
    // A texture that loads, so that the missing decal is down to the model view and not to the
    // texture.
    texture = renderer.LoadTexture(TestWorld::kGrass);
    Lay(0, 0, 1);
    EXPECT_TRUE(FindAll().empty());
}

TEST_F(Decals, AModelDecalCoversTheFacesTurnedToTheProjector)
{
    const auto crate = world.LoadModel();
    ActorDesc object{.model = crate.get(), .position = {300, kGround, 300}, .angles = {0, kHalfPi, 0}, .scale = 2.0f};
    // The middle of the crate's front: at scale 2 it is 32 units wide and high, so its side lies
    // 16 in front of its centre.
    const SVector centre = object.position + SVector{0, 16, -16};

    ASSERT_TRUE(renderer.AddModelDecal(&object, texture, centre - SVector{0, 0, 50}, centre, 4.0f, 0.0f));
    ASSERT_EQ(crate->GetDecalCount(), 1);
    const QFMDecal& decal = *crate->GetDecals()[0];
    EXPECT_EQ(decal.texture, texture);
    // One side of the box is two triangles; the faces turned away or sideways are left out.
    EXPECT_EQ(decal.faces.size(), 2u);
    EXPECT_EQ(decal.mesh.FaceCount(), 2);
    EXPECT_EQ(decal.mesh.renderVertices.size(), decal.vertexMap.size());
    for (const QFMRenderVertex& corner : decal.mesh.renderVertices) {
        // The side of 32 units is four squares wide. The turn has brought the model's +x side to the front.
        const SVector onModel = crate->GetFrameOnShow()->positions[decal.vertexMap[corner.vertex]];
        // Across the side, z from -0.5 to 0.5 gives u from 2.5 to -1.5, a span of four squares. At
        // the middle, z = 0 and y = 0.5, both u and v are 0.5.
        EXPECT_TRUE(IsNear({corner.u, corner.v, 0.5f}, {0.5f - 4 * onModel.z, 4 * onModel.y - 1.5f, onModel.x}));
    }

    // True means that the request was valid, not that a decal was laid: a projection that misses
    // the crate by passing beside it, or that has no length, succeeds and adds nothing. A bad
    // texture, a null object and a tree are refused.
    EXPECT_TRUE(
        renderer.AddModelDecal(&object, texture, centre + SVector{30, 0, -50}, centre + SVector{30, 0, 0}, 4, 0));
    EXPECT_TRUE(renderer.AddModelDecal(&object, texture, centre, centre, 4, 0));
    EXPECT_FALSE(renderer.AddModelDecal(&object, 9999, {}, centre, 4, 0));
    EXPECT_FALSE(renderer.AddModelDecal(nullptr, texture, {}, centre, 4, 0));
    object.subKind = ActorDesc::Tree;
    EXPECT_FALSE(renderer.AddModelDecal(&object, texture, {}, centre, 4, 0));
    EXPECT_EQ(crate->GetDecalCount(), 1);
}

TEST_F(Decals, AModelDecalReachesChildrenOfAModelThatTakesNoneToADepthOfThree)
{
    const auto base = world.LoadModel(), stacked = world.LoadModel();
    // These flags leave the base's box shown but without leave to take decals, so its count stays
    // 0 to the end.
    base->SetGroupFlags(base->FindGroup("box"), kGroupShown);
    ActorDesc* children[1];
    ActorDesc child{.model = stacked.get(),
                    .childCount = 1,
                    .parentTagIndex = static_cast<int16_t>(base->FindGroup("Top")),
                    .children = children};
    // The loop in the tree means that the search must end by its own depth limit.
    children[0] = &child; // stands on itself, without end
    ActorDesc object{.model = base.get(), .childCount = 1, .children = children};

    for (int level = 0; level < 6; ++level) {
        const SVector centre{0, 8.0f + 16.0f * level, -8};
        // All the upper levels share this one model, so earlier decals are cleared to let the
        // count speak for the level in hand.
        stacked->RemoveAllDecals();
        ASSERT_TRUE(renderer.AddModelDecal(&object, texture, centre - SVector{0, 0, 50}, centre, 2.0f, 1.0f));
        // Crates are 16 high, so level 0 hits the base and levels 1 to 3 the child at its three
        // depths. Levels 4 and 5 lie beyond the limit and get nothing, though the call still
        // returns true.
        EXPECT_EQ(stacked->GetDecalCount(), level >= 1 && level <= 3 ? 1 : 0) << level;
    }
    EXPECT_EQ(base->GetDecalCount(), 0);
}

} // namespace
