/*
 * Builds a two-mesh model in code, turns it into a model file in memory and checks what the
 * importer makes of it. The fixture holds the file and an empty model; a test alters the file,
 * imports a copy and looks at groups, materials and detail levels. Body vertices come first and
 * hat vertices follow from 100, which many of the expected numbers rest on. The last test breaks
 * one rule of the layout at a time and expects a refusal.
 */
#include "sample/authoring/model_builder.h"
#include "tests/models/model_fixtures.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace authoring;

// A body of 100 vertices and a hat of 10, in three frames.
QFMData MakeHunter()
{
    // Seven rings of 14 points and two end points make the 100 vertices of the body; the hat has
    // two rings of 4 and two end points.
    std::vector<Ring> rings;
    for (int i = 0; i < 7; ++i)
        rings.push_back({{0, IntToFloat(i), 0}, 1.5f + std::sin(IntToFloat(i)), 1});
    ModelBuilder hunter;
    hunter.AddGroup("body", kSolidGroup, Loft(rings, 14), "coat.stx");
    hunter.AddGroup("hat", kGroupShown, Tube({0, 6, 0}, {0, 7, 0}, 1, 1, 4), "felt.stx");
    // The action adds two frames after the resting one and lifts the root by the phase, so the
    // last frame stands exactly 1 above the first.
    hunter.AddAction("jump", 2, 1, [](Pose& pose, float phase) { pose[kRootJoint].offset.y = phase; });
    return hunter.Build();
}

class FmfImport : public testing::Test {
protected:
    // The importer takes ownership of what it is given, so it gets a copy; the test can go on
    // changing its own file and import again.
    bool Import(int detailStep = 30) { return model.ImportFMF(std::make_unique<SFMFFile>(file), detailStep); }

    SFMFFile file = MakeFmf(MakeHunter(), {20, 100});
    QFMObject model;
};

TEST_F(FmfImport, TwoMeshesKeepTheirOwnTexturesAndDetailLevels)
{
    const TempFolder folder;
    WriteFmf(file, "hunter.fmf");
    ASSERT_TRUE(model.Load("hunter.fmf", 30)) << model.GetLoadError();
    Prepare(model);
    EXPECT_EQ(model.GetVertexCount(), 110);
    EXPECT_EQ(model.GetFrameCount(), 3);
    EXPECT_EQ(model.GetAnimations()[0].frames, (std::vector<int16_t>{1, 2}));
    EXPECT_TRUE(IsNear(model.GetFrames()[2].bounds.maximum - model.GetFrames()[0].bounds.maximum, {0, 1, 0}));

    const QFMGroup& body = model.GetGroups()[0];
    const QFMGroup& hat = model.GetGroups()[1];
    EXPECT_EQ(model.GetResources()[body.skins[0].resource].name, "coat.stx");
    EXPECT_EQ(model.GetResources()[hat.skins[0].resource].name, "felt.stx");
    EXPECT_EQ(hat.usedVertices.front(), 100);

    // Levels run from coarse to fine in steps of 30 down from 100. The next would be 10 vertices,
    // below the lower bound of 20 set in the fixture, so 40 is the coarsest. The hat has fewer
    // vertices than one step and keeps a single level, whose extent counts from the start of the
    // shared vertices: 100 + 10.
    std::vector<int> extents;
    for (const QFMDetailLevel& level : body.detailLevels)
        extents.push_back(level.vertexExtent);
    EXPECT_EQ(extents, (std::vector{40, 70, 100}));
    // A closed surface has twice as many faces as vertices, less four.
    EXPECT_EQ(body.detailLevels[0].mesh.FaceCount(), 76);
    ASSERT_EQ(hat.detailLevels.size(), 1u);
    EXPECT_EQ(hat.detailLevels[0].vertexExtent, 110);
}

TEST_F(FmfImport, MeshesShareAMaterialByNameAndAreNeverWelded)
{
    std::vector<SFMFMeshEntry>& meshes = file.GetChunk(0)->meshes;
    // Gives the hat a material with the body's name but another texture. The name decides, so both
    // groups use one resource.
    meshes[1].mesh.materials = {MakeMaterial("coat.stx", "ignored.stx")};
    ASSERT_TRUE(Import());
    EXPECT_EQ(model.GetResourceCount(), 1);
    EXPECT_EQ(model.GetGroups()[1].skins[0].resource, 0);

    // The top of the body and the bottom of the hat share their centre.
    QFMObject stream(MakeHunter());
    Prepare(stream);
    Prepare(model);
    EXPECT_LT(stream.GetVertexCount(), 110);
    EXPECT_EQ(model.GetFrames()[0].normals.size(), 110u);
}

TEST_F(FmfImport, TheLevelFallsWithDistanceAndAlwaysExists)
{
    ASSERT_TRUE(Import());
    // Three levels, 0 to 2: at or before the near distance the finest is used, past the far one
    // the coarsest. The last three rows are bounds in the wrong order, both bounds at zero, and a
    // distance that is not a number; each must still give a level that exists.
    const struct {
        float distance, nearDistance, farDistance;
        int level;
    } cases[] = {
        {0, 10, 100, 2}, {50, 10, 100, 1}, {1e6f, 10, 100, 0}, {0, 500, 100, 2}, {5, 0, 0, 0}, {NAN, 10, 100, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(model.ComputeDetailLevel({}, 45, {0, 0, c.distance}, 0, 0, false, c.nearDistance, c.farDistance),
                  c.level)
            << c.distance;
    }
    // At no distance at all the two arguments before the bounds, 30 and true, lower the level from
    // 2 to 1.
    EXPECT_EQ(model.ComputeDetailLevel({}, 45, {}, 0, 30, true, 10, 100), 1);

    model.FreeDetailLevels();
    // Freeing twice must do no harm, and asking for a level afterwards still answers 0.
    model.FreeDetailLevels();
    EXPECT_FALSE(model.HasDetailLevels());
    EXPECT_EQ(model.ComputeDetailLevel({}, 45, {}, 0, 0, false, 10, 100), 0);
}

TEST_F(FmfImport, OnlyAHugeMeshGetsAWiderStepThanItAsksFor)
{
    ASSERT_TRUE(Import(0));
    EXPECT_EQ(model.GetDetailStep(), 1);

    // At a step of 1 this would be 30,001 levels of 15,000 faces on average.
    constexpr uint32_t kCount = 30'000;
    SFMFMeshEntry huge = file.GetChunk(0)->meshes[0];
    huge.lowPercent = 0;
    // Each split adds one face, so the 30,000 splits agree with the face count set below; the
    // importer refuses a mesh where they do not.
    huge.progressive.splits.assign(kCount, {.faceDelta = 1});
    huge.mesh.vertexCount = huge.mesh.faceCount = kCount;
    huge.mesh.faces.assign(kCount, {});
    huge.mesh.faceRecords.assign(kCount, {});
    file.Clear();
    file.AddChunk({.type = SFMFChunk::Type::Meshes, .meshes = {huge}});
    ASSERT_TRUE(Import(1)) << model.GetLoadError();

    const std::vector<QFMDetailLevel>& levels = model.GetGroups()[0].detailLevels;
    // Fewer than 150 levels over 30,000 vertices means a step of more than 200 in place of the 1
    // asked for. The finest level must still hold all the faces.
    EXPECT_LT(levels.size(), 150u);
    EXPECT_EQ(levels.back().mesh.FaceCount(), int{kCount});
    EXPECT_EQ(model.ComputeDetailLevel({}, 45, {}, 0, 0, false, 10, 100), std::ssize(levels) - 1);
}

TEST_F(FmfImport, RefusesAFileThatBreaksTheLayout)
{
    // Static, so that the lambdas in the table can use it without a capture; with one they would
    // not convert to plain function pointers.
    static constexpr auto body = [](SFMFFile& f) -> SFMFMeshEntry& { return f.GetChunk(0)->meshes[0]; };
    // Several values sit just past a limit: vertex 100 is the first of the hat, a high bound of 10
    // lies under the low bound of 20, and frame 3 follows the last of frames 0 to 2.
    const struct {
        const char* what;
        void (*damage)(SFMFFile&);
    } cases[] = {
        {"no meshes", [](SFMFFile& f) { f.RemoveChunk(0); }},
        {"two mesh chunks", [](SFMFFile& f) { f.AddChunk(*f.GetChunk(0)); }},
        {"a frame list missing", [](SFMFFile& f) { f.RemoveList(1); }},
        {"no face records", [](SFMFFile& f) { body(f).mesh.faceRecords.clear(); }},
        {"no material", [](SFMFFile& f) { body(f).mesh.materials.clear(); }},
        {"a split missing", [](SFMFFile& f) { body(f).progressive.splits.pop_back(); }},
        {"a vertex of the next mesh", [](SFMFFile& f) { body(f).mesh.faces[0][0] = 100; }},
        {"a range upside down", [](SFMFFile& f) { body(f).highPercent = 10; }},
        {"a split with too many faces", [](SFMFFile& f) { body(f).progressive.splits.back().faceDelta = 999; }},
        {"a frame that is not there", [](SFMFFile& f) { f.GetChunk(1)->animations[0].keys[0].frame = 3; }},
    };
    const SFMFFile sound = file;
    for (const auto& c : cases) {
        // Starts each case from the undamaged file, so that a refusal is due to that one change.
        file = sound;
        c.damage(file);
        EXPECT_FALSE(Import()) << c.what;
        EXPECT_EQ(model.GetGroupCount(), 0) << c.what;
    }
}

} // namespace
