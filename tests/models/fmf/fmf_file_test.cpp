/*
 * Builds a small model file byte by byte and checks reading, writing back, changing detail,
 * sorting and importing it. The builder functions lay out the fields in the order in which the
 * reader takes them, so the expected values in the tests depend on their order and numbers. Each
 * test starts from the same file, read afresh by the fixture. The last two tests cut or damage the
 * bytes to see that nothing half-read or out of range gets through.
 */
#include "sample/authoring/fmf_writer.h"
#include "tests/models/model_fixtures.h"
#include "tests/support/temp_folder.h"

namespace {

// Four vertices and two faces, with every optional part. The last split adds the second face and moves
// a corner of the first.
void PutMeshChunk(RawBytes& s)
{
    s.Words({1, 0, 1}).Words({kGroupShown}).Floats({75, 100}).Text("quad", 32).Words({4, 0});
    s.Words({0, 0}).Shorts({0, 0, 0, 0}).Words({0, 0}).Shorts({0, 0, 0, 0}).Words({0, 0}).Shorts({1, 1, 3, 0});
    s.Words({0, 0}).Shorts({1, 1, 1, 4});
    s.Words({4}).Words({0, 3, 2, 3}).Words({0, 9, 2, 3}).Words({0, 4, 0, 1}).Words({77, 10, 5, 5});
    s.Text("quad", 32).Text("quad", 256).Words({4, 2, 2, 4, 2, 2, 0x3F});
    // The first two numbers of each extra block multiply to its length: 1 * 1 for "a", 1 * 2 for
    // "bb", 3 * 1 for "ccc" and 2 * 2 for "dddd". A change to one needs the same change to the
    // other.
    s.Words({1, 1, 0}).Words({1, 2, 0}).Words({3, 1, 0}).Words({2, 2, 0}).Text("a");
    s.Floats({0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0}).Words({0, 1, 3}).Words({1, 2, 3});
    s.Text("plain", 308).Words({0}).Text("plain.stx", 512).Text("flagged", 308).Words({1}).Text("flagged.stx", 512);
    s.Floats({0, 0, 1, 0, 1, 0.75f, 0, 1}).Floats({0, 0, 1, 0, 1, 0});
    s.Words({1, 0, 0, 1, 3, 1, 0, 0}).Words({0, 0, 1, 2, 3, 0, 0, 0});
    s.Text("bb").Text("ccc").Text("dddd");
    // The first two lists start with their length. In the last two, the leading number says how
    // many entries belong to the first half: {1, 31, 32} splits into 31 and 32, and {0, 41, 42}
    // leaves both in the first half with the second empty.
    s.Words({1, 11}).Words({2, 21, 22}).Words({1, 31, 32}).Words({0, 41, 42});
}

std::string QuadFile()
{
    RawBytes s;
    // The last two numbers are the counts of chunks and lists that follow, 4 and 3, and must be
    // kept in step with them.
    s.Text("SFMF").Words({8, 9, 4, 3});
    PutMeshChunk(s);
    s.Words({7, 0, 0}).Words({3, 0, 2, 5, 6});
    s.Words({4, 0, 1, 4}).Text("idle").Words({1, 0x10000}).Floats({0.5f});
    s.Words({4}).Text("quad").Words({1001, 1, 1}).Words({4}).Text("rest").Words({3}).Floats({0.25f});
    s.Words({2, 0, 4}).Floats({0, 0, 5, 1, 0, 5, 1, 1, 5, 0, 1, 5});
    s.Words({5}).Text("other").Words({1003, 0, 0});
    s.Words({4}).Text("last").Words({1002, 0, 0});
    return s.Get();
}

class FmfFile : public testing::Test {
protected:
    void SetUp() override
    {
        folder.Write("quad.fmf", QuadFile());
        ASSERT_TRUE(file.Read("quad.fmf")) << file.GetReadError();
    }

    // Gives the mesh inside the file, not a copy, so sorting or a change of level shows in later
    // calls.
    IMESH& Mesh() { return file.GetChunk(0)->meshes[0].mesh; }

    const TempFolder folder;
    SFMFFile file;
};

TEST_F(FmfFile, ReadsEveryOptionalPartAndIsWrittenBackExactly)
{
    EXPECT_EQ(Mesh().extraBlocks[2].data, std::vector<uint8_t>(3, 'c'));
    EXPECT_EQ(Mesh().materials[1].GetTextureName(), "flagged.stx");
    EXPECT_EQ(Mesh().materialLists[0].second, std::vector<uint32_t>{32});
    EXPECT_TRUE(Mesh().materialLists[1].second.empty());
    EXPECT_EQ(file.FindChunkByType(SFMFChunk::Type::Animations), 3);
    EXPECT_EQ(file.GetList(0)->GetTotalTime(), 0.25f);
    EXPECT_EQ(file.FindList("last"), 2);
    EXPECT_EQ(file.FindList("LAST"), -1);

    // Comparing whole files catches any field that the reader drops or the writer puts elsewhere,
    // including those no check above names.
    const std::vector<uint8_t> written = authoring::EncodeFmf(file);
    EXPECT_EQ(std::string(written.begin(), written.end()), QuadFile());
}

TEST_F(FmfFile, UnknownChunksAndListsHaveNoDataWhateverTheyCount)
{
    // One chunk and two lists of unknown kinds claim 99 items with no bytes behind them. A reader
    // that believed those counts would run past the end.
    RawBytes s;
    s.Text("SFMF")
        .Words({0, 0, 1, 2})
        .Words({7, 0, 99})
        .Words({0, 1003, 99, 99})
        .Words({1})
        .Text("x")
        .Words({1001, 0, 0});
    folder.Write("more.fmf", s.Get());
    ASSERT_TRUE(file.Read("more.fmf"));
    // A second read adds to what is loaded: the three lists of the first file keep 0 to 2, so "x"
    // is number 4.
    EXPECT_EQ(file.FindList("x"), 4);
    // Returns how many lists remain, or -1 for an index past the end. Removing number 3 moves "x"
    // down into its place.
    EXPECT_EQ(file.RemoveList(3), 4);
    EXPECT_EQ(file.RemoveList(4), -1);
    EXPECT_EQ(file.FindList("x"), 3);
}

TEST_F(FmfFile, CoarseningAndRefiningUndoEachOther)
{
    // A copy, because the level changes below rewrite the mesh in place.
    const IMESH full = Mesh();
    SFMFFile::SetMeshLevel(*file.GetChunk(0), 0, 3);
    EXPECT_EQ((std::array{Mesh().vertexCount, Mesh().faceCount, Mesh().textureVertexCount, Mesh().vectorCount}),
              (std::array{3u, 1u, 3u, 1u}));
    // Undoing the last split puts the moved corner back: the full face is {0, 1, 3}, the coarse
    // one {0, 1, 2}.
    EXPECT_EQ(Mesh().faces[0], (IMESH::Face{0, 1, 2}));
    EXPECT_EQ(Mesh().faceRecords[0], (IMESH::FaceRecord{1, 0, {0, 1, 2}, {0, 0, 0}}));

    SFMFFile::SetMeshLevel(*file.GetChunk(0), 0, 0);
    // A level above the vertex count is held at the full 4 vertices, and going through 0 first
    // undoes and redoes all splits.
    SFMFFile::SetMeshLevel(*file.GetChunk(0), 0, 12);
    EXPECT_EQ(Mesh().vertexCount, 4u);
    EXPECT_EQ(Mesh().faceCount, 2u);
    EXPECT_EQ(Mesh().faces, full.faces);
    EXPECT_EQ(Mesh().faceRecords, full.faceRecords);
}

TEST_F(FmfFile, SortingByMaterialKeepsRecordsTogetherAndDropsHigherMaterials)
{
    // The limit is exclusive: 2 keeps materials 0 and 1, and the face of material 0, stored
    // second, moves to the front with its record. With a limit of 1, just {21, 22} is left of the
    // variable lists.
    Mesh().SortFacesByMaterial(2);
    EXPECT_EQ(Mesh().faces, (std::vector<IMESH::Face>{{1, 2, 3}, {0, 1, 3}}));
    EXPECT_EQ(Mesh().faceRecords[1].material, 1u);
    Mesh().SortListsByMaterial(1);
    EXPECT_EQ(Mesh().variableLists, (std::vector<std::vector<uint32_t>>{{21, 22}}));
    EXPECT_EQ(Mesh().materialLists[0].first, (std::vector<uint32_t>{41, 42}));
}

TEST_F(FmfFile, ImportsWithFacesReversedAndTexturesFlipped)
{
    QFMObject model;
    // The name is matched without regard to case, and a step of 0 is raised to 1.
    ASSERT_TRUE(model.Load("QUAD.FMF", 0)) << model.GetLoadError();
    EXPECT_EQ(model.GetDetailStep(), 1);
    // Face {1, 2, 3} becomes {1, 3, 2}, and the texture height 0.75 becomes 1 - 0.75 = 0.25.
    EXPECT_EQ(model.GetFaces()[1], (QFMFace{{1, 3, 2}, {{{1, 1}, {0, 0}, {1, 0.25f}}}, 0}));
    EXPECT_EQ(model.GetFrames()[0].positions[2], (SVector{1, 1, 5}));
    EXPECT_EQ(model.GetAnimations()[0].frames, std::vector<int16_t>{0});
    // The import leaves the kept file's frame list without items; the positions are now in the
    // model's frames.
    EXPECT_TRUE(model.GetImportedFile()->GetList(0)->items.empty());

    const QFMGroup& group = model.GetGroups()[0];
    EXPECT_EQ(group.skins, (std::vector<QFMSkin>{{"flagged", 1}}));
    ASSERT_EQ(group.detailLevels.size(), 2u);
    const QFMDetailLevel& coarse = group.detailLevels[0];
    EXPECT_EQ(coarse.vertexExtent, 3);
    EXPECT_EQ(coarse.mesh.renderVertices, (std::vector<QFMRenderVertex>{{0, 0, 1}, {1, 1, 1}, {2, 1, 0.25f}}));
    EXPECT_EQ(coarse.mesh.cornerIndices, (std::vector<int16_t>{0, 2, 1}));
}

TEST_F(FmfFile, ACutFileAddsNothing)
{
    const std::string whole = QuadFile();
    for (std::size_t length = 0; length < whole.size(); length += 3) {
        folder.Write("cut.fmf", whole.substr(0, length));
        EXPECT_FALSE(file.Read("cut.fmf")) << length;
    }
    // The chunks are those of the whole file read in SetUp: no failed read may leave a part of its
    // own behind.
    EXPECT_EQ(file.GetChunks().size(), 4u);
}

TEST_F(FmfFile, NoDamagedByteLetsAnIndexOutOfRange)
{
    const std::string whole = QuadFile();
    for (std::size_t at = 0; at < whole.size(); ++at) {
        std::string damaged = whole;
        // Inverts each byte in turn. Refusing the file is a fine outcome; a model that does load
        // must survive preparation and keep its detail levels within its vertices.
        damaged[at] = static_cast<char>(~damaged[at]);
        folder.Write("bad.fmf", damaged);
        QFMObject model;
        if (!model.Load("bad.fmf", 1))
            continue;
        Prepare(model);
        for (const QFMDetailLevel& level : model.GetGroups()[0].detailLevels)
            EXPECT_LE(level.vertexExtent, model.GetVertexCount()) << at;
    }
}

} // namespace
