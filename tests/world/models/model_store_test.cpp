/*
 * Writes small models and textures to disk and loads them through the renderer, to check who
 * shares a model, where its textures are found and what preparing a model ahead changes.
 * PrepareModel works on another thread and shows no result of its own; the LoadModel that follows
 * hands out the model or reports the failure. A second renderer that only loads serves as the
 * measure for it. Models and textures belong to the session, so each test starts one before it
 * loads and may end it to see what is dropped.
 */
#include "models/model/model.h"
#include "sample/authoring/fmf_writer.h"
#include "sample/authoring/mesh_builder.h"
#include "sample/authoring/model_builder.h"
#include "sample/authoring/world_catalog.h"
#include "tests/support/log_lines.h"
#include "tests/support/test_world.h"
#include "world/renderer/renderer_parts.h"
#include "world/textures/texture_store.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

using namespace authoring;
using testing::EndsWith;

namespace {

// Inherits the test world, so that the tests use its renderer, folder and writers as their own.
class ModelStore : public testing::Test, protected TestWorld {
protected:
    // The name returned starts with kFileTexturePrefix; a caller that wants the bare path cuts
    // that off.
    std::string Write(std::string_view fileName)
    {
        return WriteTexture(fileName, Picture(16, 16, Rgba{10, 20, 30, 200}));
    }

    // A figure of a few hundred vertices, as a stream and as an imported file.
    std::string WriteFigure(std::string_view fileName, float height = 6.0f)
    {
        // The height sets the upper end of the rings, which lets a test tell one version of the
        // file from another by its bounds.
        std::vector<Ring> rings;
        // Seven rings from 0 up to the height: at a height of 6, ring 3 lies at 3. As a sine is
        // never below -1, the second value stays at 0.5 or more.
        for (int i = 0; i <= 6; ++i)
            rings.push_back({{0, height * IntToFloat(i) / 6, 0}, 1.5f + std::sin(IntToFloat(i)), 1});
        ModelBuilder figure;
        figure.AddGroup("body", kSolidGroup, Loft(rings, 14), "coat.stx");
        // The root joint rises with the phase, so the frames of this action do not all repeat one
        // pose.
        figure.AddAction("jump", 2, 1, [](Pose& pose, float phase) { pose[kRootJoint].offset.y = phase; });
        if (!EndsWithNoCase(fileName, ".fmf"))
            return WriteModel(fileName, figure);
        // An imported file is made from a stream written beside it: for Figure.fmf that is
        // Figure.fmf.qfm, and dropping the last four characters gives the path that is written and
        // returned.
        const std::string path = WriteModel(std::string(fileName) + ".qfm", figure);
        WriteFmf(MakeFmf(figure.Build(), {20, 100}), path.substr(0, path.size() - 4));
        return path.substr(0, path.size() - 4);
    }

    std::string NameOf(int texture)
    {
        // All zeros at first, so the result is an empty string if the renderer writes nothing.
        char name[260] = {};
        renderer->GetTextureName(static_cast<int16_t>(texture), name, sizeof name);
        return name;
    }
};

} // namespace

TEST_F(ModelStore, InstancesShareTheirModelUntilTheSessionEnds)
{
    ASSERT_TRUE(StartModelView());
    const auto first = renderer->LoadQFMModel("Test", "Crate");
    const auto second = renderer->LoadModelByKey("Test", "Crate", "qfm");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->GetModel(), second->GetModel());
    EXPECT_FALSE(renderer->LoadModelByKey("Test", "Crate", "other"));
    EXPECT_FALSE(renderer->LoadQFMModel("Test", "Barrel"));

    // The handles live on after the session but lose their model, so HasModel is asked here and
    // not the model itself.
    renderer->EndRunningSession();
    EXPECT_FALSE(first->HasModel());
    EXPECT_EQ(renderer->GetTexture(0), nullptr);
}

TEST_F(ModelStore, AModelsTexturesLieBesideItOrInTheCatalog)
{
    // On the left the name that the model gives its texture, on the right how the name of the
    // loaded texture must end. The files are written here, before the model that looks for them is
    // loaded.
    const std::pair<std::string_view, std::string> skins[] = {
        {"file;Hide.stx", Write("Deer\\Hide.stx")},
        {"SeasonalModels-Coat--24-0", Write("Deer\\Coat.stx")},
        {kGrass, "Grass.stx"},
    };
    ASSERT_TRUE(StartModelView());
    ModelBuilder deer;
    for (const auto& skin : skins)
        deer.AddGroup("part", kSolidGroup, Box({}, {1, 1, 1}), skin.first);

    const auto instance = renderer->LoadModel(WriteModel("Deer\\Deer.qfm", deer));
    ASSERT_TRUE(instance);
    // The groups were added in the order of the skins, so one index serves both.
    for (int group = 0; group < 3; ++group)
        EXPECT_THAT(NameOf(instance->GetGroupStates()[group].texture), EndsWith(skins[group].second));
}

namespace {

void ExpectSameMesh(const QFMRenderMesh& a, const QFMRenderMesh& b)
{
    EXPECT_EQ(a.renderVertices, b.renderVertices);
    EXPECT_EQ(a.cornerIndices, b.cornerIndices);
}

// The counts are asserted before each loop, because the loops index both models by the count of
// the first. A failed assertion leaves this function only; the calling test runs on.
void ExpectSameModel(const QFMObject& a, const QFMObject& b)
{
    ASSERT_EQ(a.GetVertexCount(), b.GetVertexCount());
    EXPECT_EQ(a.GetFaces(), b.GetFaces());
    ASSERT_EQ(a.GetFrameCount(), b.GetFrameCount());
    for (int i = 0; i < a.GetFrameCount(); ++i) {
        const QFMFrame &x = a.GetFrames()[i], &y = b.GetFrames()[i];
        EXPECT_EQ(x.positions, y.positions);
        EXPECT_EQ(x.normals, y.normals);
        EXPECT_EQ(x.poses, y.poses);
        EXPECT_EQ(x.bounds.minimum, y.bounds.minimum);
        EXPECT_EQ(x.bounds.maximum, y.bounds.maximum);
        EXPECT_EQ(x.collisionBounds.minimum, y.collisionBounds.minimum);
        EXPECT_EQ(x.collisionBounds.maximum, y.collisionBounds.maximum);
    }
    ASSERT_EQ(a.GetGroupCount(), b.GetGroupCount());
    for (int i = 0; i < a.GetGroupCount(); ++i) {
        const QFMGroup &x = a.GetGroups()[i], &y = b.GetGroups()[i];
        EXPECT_EQ(x.usedVertices, y.usedVertices);
        ExpectSameMesh(x.mesh, y.mesh);
        ASSERT_EQ(x.detailLevels.size(), y.detailLevels.size());
        for (std::size_t level = 0; level < x.detailLevels.size(); ++level) {
            EXPECT_EQ(x.detailLevels[level].vertexExtent, y.detailLevels[level].vertexExtent);
            ExpectSameMesh(x.detailLevels[level].mesh, y.detailLevels[level].mesh);
        }
    }
    ASSERT_EQ(a.GetResourceCount(), b.GetResourceCount());
    for (int i = 0; i < a.GetResourceCount(); ++i) {
        EXPECT_EQ(a.GetResources()[i].name, b.GetResources()[i].name);
        EXPECT_EQ(a.GetResources()[i].texture, b.GetResources()[i].texture);
    }
}

} // namespace

TEST_F(ModelStore, AModelPreparedAheadIsTheOneThatLoadingMakes)
{
    ASSERT_TRUE(StartModelView());
    // A renderer of its own, because a second load in the same one would return the shared model
    // and compare it with itself.
    const std::unique_ptr<SD3D6Parser> plain = MakeRenderer();
    for (const std::string_view file : {"Hunters\\Figure.qfm", "Hunters\\Figure.fmf"}) {
        SCOPED_TRACE(file);
        const std::string path = WriteFigure(file);
        const auto expected = plain->LoadModel(path);
        renderer->PrepareModel(path);
        renderer->PrepareModel(path); // once is enough
        const auto ahead = renderer->LoadModel(path);
        ASSERT_TRUE(expected && ahead);
        ASSERT_TRUE(expected->HasModel() && ahead->HasModel());
        // Keeps the comparison from passing on two models that are both empty.
        EXPECT_GE(ahead->GetModel()->GetVertexCount(), 100);
        ExpectSameModel(*expected->GetModel(), *ahead->GetModel());
        // Taken once, and then shared as any loaded model is.
        EXPECT_EQ(renderer->LoadModel(path)->GetModel(), ahead->GetModel());
    }
}

TEST_F(ModelStore, AModelPreparedAheadFailsOnlyWhenItIsLoadedAndAsLoadingFails)
{
    ASSERT_TRUE(StartModelView());
    const std::unique_ptr<SD3D6Parser> plain = MakeRenderer();
    // A file is refused once, so each way has a copy of its own: a texture where a model should be, as
    // an imported file and as a stream, and a model that is not there.
    for (const std::string_view file : {"Bad.fmf", "Bad.qfm", "None.fmf"}) {
        SCOPED_TRACE(file);
        const auto place = [&](std::string_view way) {
            const std::string name = std::string(way) + "\\" + std::string(file);
            // For None nothing is written and only the path is made, so that the file is truly
            // missing.
            return file.starts_with("None") ? folder.Path() + name : Write(name).substr(kFileTexturePrefix.size());
        };
        const std::string plainPath = place("Plain"), aheadPath = place("Ahead");
        std::vector<std::string> expected = LogLinesOf([&] { EXPECT_FALSE(plain->LoadModel(plainPath)); });
        // A missing file fails without a word, a bad one leaves at least one line in the log.
        EXPECT_EQ(expected.empty(), file.starts_with("None"));
        // The lines differ only in the folder's name. Each must contain it, since replace throws
        // when find comes back with npos.
        for (std::string& line : expected)
            line.replace(line.find("Plain"), 5, "Ahead");

        // The failure stays quiet here and comes out in the load below, with the same lines as
        // without preparing.
        EXPECT_THAT(LogLinesOf([&] { renderer->PrepareModel(aheadPath); }), testing::IsEmpty());
        EXPECT_EQ(LogLinesOf([&] { EXPECT_FALSE(renderer->LoadModel(aheadPath)); }), expected);
    }
}

TEST_F(ModelStore, AModelPreparedAheadButNotLoadedIsDroppedWithTheSession)
{
    ASSERT_TRUE(StartModelView());
    const std::string path = WriteFigure("Hunters\\Figure.fmf");
    renderer->PrepareModel(path);
    // Nothing waits for the thread before this, so the session may end while the file is still
    // being read.
    renderer->EndRunningSession();

    // The same path now holds a figure twice as high. Its bounds pass 10 only if this file is
    // read; the one prepared before ends near 6.
    WriteFigure("Hunters\\Figure.fmf", 12.0f);
    ASSERT_TRUE(StartModelView());
    const auto model = renderer->LoadModel(path);
    ASSERT_TRUE(model && model->HasModel());
    EXPECT_GT(model->GetModel()->GetFrames()[0].bounds.maximum.y, 10.0f);
}

TEST_F(ModelStore, AModelPreparedAheadIsReadAgainWhenItsFileChangedSince)
{
    ASSERT_TRUE(StartModelView());
    for (const std::string_view file : {"Hunters\\Changed.qfm", "Hunters\\Changed.fmf"}) {
        SCOPED_TRACE(file);
        const std::string path = WriteFigure(file);
        renderer->PrepareModel(path);
        // Time for the thread to have read the first one.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        // Had the thread not read the file until after this, the new height would show nothing
        // about noticing the change.
        WriteFigure(file, 12.0f);
        const auto model = renderer->LoadModel(path);
        ASSERT_TRUE(model && model->HasModel());
        EXPECT_GT(model->GetModel()->GetFrames()[0].bounds.maximum.y, 10.0f);
    }
}
