/*
 * Tests reading and writing model files and the limits on their contents. Stream spells out one
 * small valid file by hand, and StreamFields changes single values in it, so that a bad file
 * differs from a good one in a known place. Reading and preparing are separate: Load restores what
 * the file holds, and Prepare must follow before positions are in the renderer's axes.
 */
#include "platform/files/file.h"
#include "tests/models/model_fixtures.h"
#include "tests/support/temp_folder.h"

namespace {

// The defaults describe a file with three vertices and a single frame and resource, so 3 is
// already out of range for a corner, and 1 for a frame or a resource.
struct StreamFields {
    int16_t corner = 2;
    int16_t faceGroup = 0;
    int16_t animationFrame = 0;
    float duration = 0.5f;
    int16_t skinResource = 0;
    int16_t groupTagCount = 0;
    int16_t resourceCount = 1;
};

std::string Stream(const StreamFields& f = {})
{
    // Strings carry their length as 16 bits in front, so a changed name needs its number changed
    // as well.
    RawBytes s;
    s.Text("QFMO").Shorts({1, 0}).Shorts({3, 1, f.resourceCount, 1, 1, 1, 1});
    s.Shorts({0, 1, f.corner, 0}).Floats({0, 0, 1, 0, 0.5f, 1}).Shorts({f.faceGroup, 0});
    s.Words({9}).Shorts({3}).Text("fur");
    s.Words({5, 6}).Shorts({4}).Text("rest").Text("\1").Floats({0, 0, 0, 1, 0, 0, 0, 2, 3});
    s.Words({1, 4}).Shorts({1, 4}).Text("idle").Shorts({f.animationFrame}).Floats({f.duration});
    s.Words({0x12, 8}).Shorts({4}).Text("body").Shorts({1, f.skinResource, 3}).Text("red").Shorts({f.groupTagCount});
    s.Text("\7").Shorts({3}).Text("key").Shorts({0});
    return s.Get();
}

TEST(ModelStream, ReadsAndWritesTheExactLayout)
{
    const TempFolder folder;
    folder.Write("in.fmf.qfm", Stream());
    QFMObject model;
    ASSERT_TRUE(model.Load("in.fmf.qfm", 1)) << model.GetLoadError();

    EXPECT_EQ(model.GetFaces()[0], (QFMFace{{0, 1, 2}, {{{0, 0}, {1, 0}, {0.5f, 1}}}, 0}));
    EXPECT_EQ(model.GetResources()[0].value, 9u);
    EXPECT_EQ(model.GetFrames()[0].positions[2], (SVector{0, 2, 3}));
    EXPECT_EQ(model.GetFrames()[0].poses, std::vector<QFMGroupPose>(1));
    EXPECT_EQ(model.GetAnimations()[0].startFlags, kAnimationPlaying);
    EXPECT_EQ(model.GetGroups()[0].flags, kGroupShown | kGroupCollision);
    EXPECT_EQ(model.GetTags()[0], (QFMTag{7, "key", ""}));

    ASSERT_TRUE(model.Save("out.qfm"));
    EXPECT_EQ(folder.Read("out.qfm"), Stream());
}

TEST(ModelStream, ASavedModelLoadsAndPreparesWhole)
{
    const TempFolder folder;
    const QFMData saved = MakeDeerData();
    ASSERT_TRUE(QFMObject(saved).Save("deer.qfm"));
    QFMObject model;
    ASSERT_TRUE(model.Load("deer.qfm", 1));
    Prepare(model);

    ASSERT_EQ(model.GetGroupCount(), 2);
    EXPECT_EQ(model.GetGroups()[0].skins, saved.groups[0].skins);
    EXPECT_EQ(model.GetGroups()[0].tags, saved.groups[0].tags);
    EXPECT_EQ(model.GetGroups()[1].name, "Normal");
    EXPECT_EQ(model.GetGroups()[1].faces, std::vector<int16_t>{1});
    EXPECT_EQ(model.GetFaces(), saved.faces);
    EXPECT_EQ(model.GetTags(), saved.tags);
    ASSERT_EQ(model.GetFrameCount(), 4);
    // Remapping takes (x, y, z) to (-y, z, x), so the corner (0, 1, 3) becomes (-1, 3, 0).
    EXPECT_EQ(model.GetFrames()[3].positions, (std::vector<SVector>{{0, 3, 0}, {0, 3, 1}, {-1, 3, 0}}));
    ASSERT_EQ(model.GetAnimationCount(), 2);
    EXPECT_EQ(model.GetAnimations()[0].frames, saved.animations[0].frames);
    EXPECT_EQ(model.GetAnimations()[0].totalDuration, 1.0f);
    EXPECT_EQ(model.GetAnimations()[1].totalDuration, 0.0f);
    EXPECT_FALSE(model.HasDetailLevels());
}

TEST(ModelStream, ToleratesAStrayFaceAndANegativeTagCount)
{
    const TempFolder folder;
    // Group 5 does not exist, so the face joins no group. The negative tag count reads as none,
    // which leaves the model's own tag to be read from the right place.
    folder.Write("odd.qfm", Stream({.faceGroup = 5, .groupTagCount = -3}));
    QFMObject model;
    ASSERT_TRUE(model.Load("odd.qfm", 1));
    Prepare(model);
    EXPECT_TRUE(model.GetGroups()[0].faces.empty());
    EXPECT_EQ(model.GetTags().size(), 1u);
}

TEST(ModelStream, ADamagedFileFailsAndLeavesNothingHalfRead)
{
    std::vector<std::string> files{
        "QFMX" + Stream().substr(4),    Stream({.corner = 3}),       Stream({.corner = -1}),
        Stream({.animationFrame = 1}),  Stream({.duration = 0.0f}),  Stream({.duration = -1.0f}),
        Stream({.duration = NAN}),      Stream({.skinResource = 1}), Stream({.resourceCount = -1}),
        Stream({.duration = INFINITY}),
    };
    for (std::size_t length = 0; length < Stream().size(); ++length)
        files.push_back(Stream().substr(0, length));

    const TempFolder folder;
    for (std::size_t i = 0; i < files.size(); ++i) {
        folder.Write("bad.qfm", files[i]);
        // Starts from a filled model, so that anything left over after the failed read would show
        // up in the counts.
        QFMObject model(MakeDeerData());
        EXPECT_FALSE(model.Load("bad.qfm", 1)) << i;
        EXPECT_NE(model.GetLoadError(), "") << i;
        EXPECT_EQ(model.GetFaceCount() + model.GetFrameCount(), 0) << i;
    }
}

TEST(ModelStream, AFileThatCannotBeReadOrWrittenChangesNothing)
{
    const TempFolder folder;
    QFMObject model(MakeDeerData());
    folder.Write("stream.FmF", Stream());
    EXPECT_FALSE(model.Load("missing.qfm", 1));
    // The bytes are valid, so it is the ending of the name that gets this file refused, even in
    // mixed case. Unlike a damaged file, it leaves the former model in place.
    EXPECT_FALSE(model.Load("stream.FmF", 1));
    EXPECT_EQ(model.GetFrameCount(), 4);

    // The former contents go in before the disk is full, and must outlast the failed save.
    folder.Write("deer.qfm", "former");
    const platform::ScopedFullDisk disk(10);
    EXPECT_FALSE(model.Save("deer.qfm"));
    EXPECT_EQ(folder.Read("deer.qfm"), "former");
}

TEST(ModelData, RefusesAGroupWhoseCornersOutgrowSixteenBits)
{
    // 11000 faces have 33000 corners, above the 32767 that int16_t can hold. Equal corners share
    // one render vertex, so the first model needs only 3; giving each face its own texture
    // coordinates makes all 33000 distinct.
    std::vector<QFMFace> faces(11000, {{0, 1, 2}});
    const std::vector<SVector> positions(3);
    EXPECT_NO_THROW(QFMObject(MakeModelData({0}, faces, {positions})));
    for (std::size_t i = 0; i < faces.size(); ++i)
        faces[i].texCoords.fill({static_cast<float>(i), 0});
    EXPECT_THROW(QFMObject(MakeModelData({0}, faces, {positions})), QFMError);
}

} // namespace
