/*
 * Tests the steps that prepare a model for use: welding with normals, the bounds, the render
 * vertices and the pose of a marker group. Each test builds a tiny model in memory and calls only
 * the step it judges. The axis remapping is left out, so expected positions stay in the
 * coordinates they were written in.
 */
#include "core/math/matrix.h"
#include "tests/models/model_fixtures.h"

namespace {

using Indices = std::vector<int16_t>;

TEST(ModelPreparation, WeldsOnlyVerticesThatCoincideInEveryFrame)
{
    // 2 is 0 but for the sign of zero; 3 leaves 1 in the second frame; 5 is 4; 6 and 7 equal nothing.
    const std::vector<SVector> first{{0, 0, 0}, {1, 0, 0}, {-0.0f, 0, 0}, {1, 0, 0},
                                     {0, 1, 0}, {0, 1, 0}, {NAN, 0, 0},   {NAN, 0, 0}};
    std::vector<SVector> second = first;
    second[3].z = 1;
    QFMObject model(MakeModelData({0}, {{{2, 3, 5}}, {{0, 1, 4}}}, {first, second}));
    model.WeldAndComputeNormals();

    // Old vertices 0 to 7 become 0, 1, 0, 2, 3, 3, 4 and 5: the survivors close up in their old
    // order, so the face 2, 3, 5 turns into 0, 2, 3. The positions of each frame must close up the
    // same way, or the indices would point at the wrong corners.
    EXPECT_EQ(model.GetVertexCount(), 6);
    EXPECT_EQ(model.GetFaces()[0].vertices, (std::array<int16_t, 3>{0, 2, 3}));
    EXPECT_EQ(model.GetFaces()[1].vertices, (std::array<int16_t, 3>{0, 1, 3}));
    EXPECT_EQ(model.GetFrames()[1].positions[2], (SVector{1, 0, 1}));
    EXPECT_EQ(model.GetFrames()[1].positions[3], (SVector{0, 1, 0}));
}

TEST(ModelPreparation, NormalsWeighFacesEquallyAndIgnoreThoseWithoutArea)
{
    QFMObject model(MakeModelData({0}, {{{0, 1, 2}}, {{0, 3, 1}}, {{0, 1, 4}}},
                                  {{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 50}, {2, 0, 0}}}));
    model.WeldAndComputeNormals();
    const std::vector<SVector>& normals = model.GetFrames()[0].normals;
    // The second face has 50 times the area of the first. Weighting by area would pull this normal
    // almost onto y, while equal weight gives an even mix of y and z. Vertex 4 is used only by the
    // face without area and so keeps a zero normal.
    EXPECT_TRUE(IsNear(normals[0], SVector{0, 1, 1}.Normalized()));
    EXPECT_EQ(normals[2], (SVector{0, 0, 1}));
    EXPECT_EQ(normals[4], SVector{});
}

TEST(ModelPreparation, GroupFlagsDecideWhichBoxesGrow)
{
    const struct {
        uint32_t flags;
        bool inBounds, inCollisionBounds;
    } cases[] = {
        {0, true, false},
        {kGroupCollision, true, true},
        {kGroupCollision | kGroupOutsideCollisionBounds, true, false},
        {kGroupCollision | kGroupMarker, false, false},
    };
    const QFMBox filled{{-1, -5, 0}, {3, 2, 4}};
    for (const auto& c : cases) {
        // The corner at 99 belongs to no face, so it must not stretch either box.
        QFMObject model(MakeModelData({c.flags}, {{{0, 1, 2}}}, {{{3, 2, 4}, {-1, 0, 0}, {0, -5, 1}, {99, 99, 99}}}));
        model.ComputeBounds();
        const QFMFrame& frame = model.GetFrames()[0];
        EXPECT_EQ(frame.bounds.minimum, (c.inBounds ? filled : QFMBox{}).minimum) << c.flags;
        EXPECT_EQ(frame.bounds.maximum, (c.inBounds ? filled : QFMBox{}).maximum) << c.flags;
        EXPECT_EQ(frame.collisionBounds.maximum, (c.inCollisionBounds ? filled : QFMBox{}).maximum) << c.flags;
    }
}

TEST(ModelPreparation, RenderVerticesAreDistinctAndInOrderOfAppearance)
{
    QFMObject model(
        MakeModelData({0}, {{{4, 1, 2}, {{{0, 0}, {1, 0}, {0, 1}}}}, {{2, 1, 4}, {{{-0.0f, 1}, {1, 0.5f}, {0, 0}}}}},
                      {std::vector<SVector>(5)}));
    model.ComputeBounds();
    const QFMGroup& group = model.GetGroups()[0];
    EXPECT_EQ(group.usedVertices, (Indices{1, 2, 4}));
    // Six corners give four render vertices: vertex 1 appears twice because its second texture
    // coordinate is 0 in one face and 0.5 in the other, while -0 and 0 count as equal. The used
    // vertices above are sorted by index instead.
    EXPECT_EQ(group.mesh.renderVertices, (std::vector<QFMRenderVertex>{{4, 0, 0}, {1, 1, 0}, {2, 0, 1}, {1, 1, 0.5f}}));
    EXPECT_EQ(group.mesh.cornerIndices, (Indices{0, 1, 2, 2, 3, 0}));
}

// The transform with which the renderer draws an instance by its active group.
TEST(MarkerPose, BringsTheMarkerToTheOriginAlongZAndFacingUp)
{
    for (const SVector& turn :
         {SVector{}, {0.4f, 0, 0}, {0, 2.5f, 0}, {0, 0, -1}, {-0.7f, -2, 2.8f}, {kHalfPi, 1, 0}}) {
        const SMatrix placement = SMatrix::Translation(5, -6, 7) * SMatrix::ObjectRotation(turn.x, turn.y, turn.z);
        std::vector<SVector> corners;
        for (const SVector& corner : {SVector{1, 0, 0}, {0, 0, 0}, {0, 0, 2}})
            corners.push_back(placement.TransformPoint(corner));
        QFMObject model(MakeModelData({kGroupMarkerTriangle}, {{{0, 1, 2}}}, {corners}));
        model.ComputeBounds();

        const QFMGroupPose& pose = model.GetFrames()[0].poses[0];
        // Read from right to left: move the near end of the axis to the origin, undo the turn,
        // then scale. The axis is 2 long, so the factor is 8; the corner at distance 1 lands at 8
        // and the far end at 16.
        const SMatrix drawn = SMatrix::Scaling(16 / pose.length) *
                              SMatrix::ObjectRotation(-pose.angles.x, pose.angles.y, pose.angles.z).Transposed() *
                              SMatrix::Translation(pose.pointA);
        EXPECT_TRUE(IsNear(drawn.TransformPoint(corners[0]), {8, 0, 0})) << turn.Format();
        EXPECT_TRUE(IsNear(drawn.TransformPoint(corners[1]), {0, 0, 0})) << turn.Format();
        EXPECT_TRUE(IsNear(drawn.TransformPoint(-pose.pointB), {0, 0, 16})) << turn.Format();
    }
}

TEST(MarkerPose, AQuadRunsAlongItsSharedEdgeAndABrokenMarkerHasNoPose)
{
    // Vertex 4 lies where vertex 1 does, yet edges are matched by index, so two faces that meet
    // only in place share no edge.
    const std::vector<SVector> positions{{1, 1, 0}, {0, 1, 0}, {0, 1, 3}, {-1, 1, 0}, {0, 1, 0}};
    // The points are stored negated: the axis runs from vertex 1 to vertex 2, in whichever order
    // the first face lists them.
    const QFMGroupPose alongZ{{0, -1, 0}, {0, -1, -3}, {}, 3};
    const struct {
        const char* what;
        uint32_t flags;
        std::vector<QFMFace> faces;
        QFMGroupPose pose;
    } cases[] = {
        {"near end first", kGroupMarker, {{{0, 1, 2}}, {{2, 1, 3}}}, alongZ},
        {"far end first", kGroupMarker, {{{2, 0, 1}}, {{2, 1, 3}}}, alongZ},
        {"one shared corner", kGroupMarker, {{{0, 1, 2}}, {{2, 4, 3}}}, {}},
        {"three faces", kGroupMarker, {{{0, 1, 2}}, {{2, 1, 3}}, {{0, 1, 3}}}, {}},
        {"no face", kGroupMarkerTriangle, {}, {}},
        {"edge of no length", kGroupMarkerTriangle, {{{0, 1, 4}}}, {}},
    };
    for (const auto& c : cases) {
        QFMObject model(MakeModelData({c.flags}, c.faces, {positions}));
        model.ComputeBounds();
        EXPECT_EQ(model.GetFrames()[0].poses[0], c.pose) << c.what;
    }
}

} // namespace
