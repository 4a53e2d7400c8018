/*
 * Builds small models in code, takes them through the .qfm and the .fmf format, and expects the
 * same geometry, groups and motion from both. The two progressive mesh tests save nothing: they
 * hand the builder's result to MakeFmf and work on the file object in memory, one lowering its
 * level step by step, the other importing it into a model.
 */
#include "models/instance/model_handle.h"
#include "sample/authoring/model_builder.h"
#include "tests/models/model_fixtures.h"
#include "tests/support/temp_folder.h"

#include <algorithm>

namespace {

using namespace authoring;

// Every shape here is convex and lies around the origin.
TEST(ModelBuilder, ShapesFaceOutwardsInBothFormats)
{
    const Mesh shapes[] = {
        Box({-1, -2, -3}, {1, 2, 3}),
        Ellipsoid({}, {1, 2, 3}, 10),
        Tube({0, -1, 0}, {0, 2, 0}, 1, 0, 6),
        Tube({-1, 0, 0}, {1, 0, 0}, 1, 1, 6).Mirrored(),
    };
    const TempFolder folder;
    for (const Mesh& shape : shapes) {
        ModelBuilder builder;
        builder.AddGroup("shape", kSolidGroup, shape, "skin");
        builder.SaveStream("shape.qfm");
        builder.SaveFmf("shape.fmf");
        for (const char* path : {"shape.qfm", "shape.fmf"}) {
            QFMObject model;
            ASSERT_TRUE(model.Load(path, 3)) << model.GetLoadError();
            Prepare(model);
            ASSERT_EQ(model.GetVertexCount(), std::ssize(shape.vertices)) << path;
            // On a convex shape around the origin, an outward normal makes an acute angle with its
            // vertex's position, so the dot product is positive. A normal turned inwards would
            // make it negative.
            const QFMFrame& frame = model.GetFrames()[0];
            for (int i = 0; i < model.GetVertexCount(); ++i)
                EXPECT_GT(frame.normals[i].Dot(frame.positions[i]), 0) << path << " " << &shape - shapes;
        }
    }
}

TEST(ModelBuilder, MarkersFollowTheirJointsInBothFormats)
{
    ModelBuilder builder;
    const int shoulder = builder.AddJoint(kRootJoint, {1, 2, 0});
    const int elbow = builder.AddJoint(shoulder, {1, 2, 1});
    builder.AddMarker("hand", {1, 2, 2}, elbow);
    builder.AddGroup("arm", kSolidGroup, Tube({1, 2, 0}, {1, 2, 1}, 0.1f, 0.1f, 4).BoundTo(shoulder), "skin");
    builder.AddAction("raise", 3, 1, [&](Pose& pose, float phase) {
        pose[shoulder].angles.y = 90 * phase;
        pose[elbow].angles.x = 90 * phase;
    });

    const TempFolder folder;
    builder.SaveStream("arm.qfm");
    builder.SaveFmf("arm.fmf", {0, 100});
    for (const char* path : {"arm.qfm", "arm.fmf"}) {
        QFMObject model;
        ASSERT_TRUE(model.Load(path, 1)) << model.GetLoadError();
        Prepare(model);
        const auto arm = model.CreateHandle();
        const int hand = arm->FindGroup("hand");
        // Group poses hold points negated: the marker at (1, 2, 2) reads as (-1, -2, -2), and the
        // second point lies one unit further along z.
        EXPECT_EQ(*arm->GetGroupPose(hand), (QFMGroupPose{{-1, -2, -2}, {-1, -2, -3}, {}, 1})) << path;

        arm->SetAnimated(1);
        arm->PlayAnimation(arm->FindAnimation("raise"), 1, 0);
        arm->AdvanceAnimation(5);
        // With both joints at 90 degrees, the shoulder's turn about y swings the elbow from (1, 2,
        // 1) to (2, 2, 0). The elbow's turn about x moves the hand's unit offset from z to y,
        // which gives (2, 3, 0), with pointB one further up.
        EXPECT_TRUE(IsNear(-arm->GetGroupPose(hand)->pointA, {2, 3, 0})) << path;
        EXPECT_TRUE(IsNear(-arm->GetGroupPose(hand)->pointB, {2, 4, 0})) << path;
    }
}

TEST(ProgressiveMesh, EveryLevelUsesOnlyItsOwnShareOfTheArrays)
{
    ModelBuilder builder;
    builder.AddGroup("bush", 0, Ellipsoid({}, {1, 2, 3}, 12) + Card({}, {1, 0, 0}, {0, 1, 0}).TwoSided(), "leaf");
    SFMFFile file = MakeFmf(builder.Build());
    SFMFMeshEntry& entry = file.GetChunk(0)->meshes[0];
    const IMESH& mesh = entry.mesh;
    // mesh refers into entry, so each SetLevel shows here. The level falls by one vertex at a
    // time, and the loop stops at zero before it could ask for less.
    while (mesh.vertexCount > 0) {
        for (uint32_t face = 0; face < mesh.faceCount; ++face) {
            ASSERT_LT(std::ranges::max(mesh.faces[face]), mesh.vertexCount);
            ASSERT_LT(std::ranges::max(mesh.faceRecords[face].textureVertices), mesh.textureVertexCount);
        }
        entry.SetLevel(mesh.vertexCount - 1);
    }
    EXPECT_EQ(mesh.faceCount + mesh.textureVertexCount, 0u);
}

TEST(ProgressiveMesh, NoLevelTearsAFacetedShape)
{
    ModelBuilder builder;
    builder.AddGroup("crate", 0, Box({}, {1, 1, 1}), "wood");
    QFMObject model;
    ASSERT_TRUE(model.ImportFMF(std::make_unique<SFMFFile>(MakeFmf(builder.Build(), {10, 100})), 1));
    // Six sides of two triangles each: the first level must still have them all.
    EXPECT_EQ(model.GetGroups()[0].detailLevels.front().mesh.FaceCount(), 12);
}

} // namespace
