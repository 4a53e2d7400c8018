/*
 * Tests the mesh and model resources: loading mesh files by name and folder, the figures derived
 * from them, and the archived form. The input is built by hand, so loading is not judged by the
 * code that stores. A mesh is given its file name first and gets its geometry from a later load
 * call, while the archive test creates its resources through the factory.
 */
#include "core/archive/archive.h"
#include "core/resources/resource_factory.h"
#include "models/resources/frame_model.h"
#include "models/resources/mesh.h"
#include "tests/models/model_fixtures.h"
#include "tests/support/temp_folder.h"

#include <filesystem>

namespace {

std::string MeshFile(const std::vector<SVector>& vertices)
{
    RawBytes s;
    s.Text("D2MS").Words({static_cast<uint32_t>(vertices.size()), 1});
    for (const SVector& vertex : vertices)
        s.Floats({vertex.x, vertex.y, vertex.z});
    return s.Text("face", 32).Get();
}

// Loads a resource of that kind, and checks that it stores the same bytes again.
std::unique_ptr<SResource> RoundTrip(SResourceKind kind, const RawBytes& stored)
{
    const std::vector<uint8_t> bytes(stored.Get().begin(), stored.Get().end());
    std::unique_ptr<SResource> resource = SResourceFactory::Create(kind);
    SArchive loading(bytes);
    resource->Serialize(loading);

    std::vector<uint8_t> written;
    SArchive storing(written, SArchive::Mode::Store);
    resource->Serialize(storing);
    // The archive is closed before the comparison, so that nothing it might still hold back is
    // missed.
    storing.Close();
    EXPECT_EQ(written, bytes);
    return resource;
}

TEST(Mesh, FindsItsRangeAndTheSmallestFootprint)
{
    const TempFolder folder;
    for (const float degrees : {0.0f, 44.0f}) {
        // Each vertex is lower than the one before, so the highest is also the first minimum.
        std::vector<SVector> square{{-1, -1, 9}, {1, -1, 7}, {1, 1, 5}, {-1, 1, 3}};
        // At 44 degrees a box along the axes would cover about twice the area of the square; only
        // a box turned with the square has its corners on the vertices.
        const auto [sine, cosine] = SinCosDegrees(-degrees);
        for (SVector& v : square)
            v = {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine, v.z};
        folder.Write("rock.msh", MeshFile(square));

        SMesh mesh;
        mesh.SetFileName("rock.msh");
        ASSERT_TRUE(mesh.LoadFromDirectory("", {}));
        EXPECT_EQ(mesh.GetZRange().minimum, 3);
        EXPECT_EQ(mesh.GetZRange().maximum, 9);
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(IsNear({mesh.GetFootprint()[i].x, mesh.GetFootprint()[i].y, square[i].z}, square[i]))
                << degrees;
    }
}

TEST(Mesh, TriesOnlyTheFirstPathAndKeepsItsGeometryOnFailure)
{
    const TempFolder folder;
    folder.Write("good/rock.msh", MeshFile({{1, 2, 3}}));
    // Holds two vertices instead of one, so taking over its geometry would be noticed at the end.
    folder.Write("foreign/rock.msh", "D3MS" + MeshFile({{}, {}}).substr(4));
    // Claims 4294967295 vertices and holds none, so the load has to fail on the missing data.
    folder.Write("huge/rock.msh", RawBytes().Text("D2MS").Words({0xFFFFFFFF, 0}).Get());
    SMesh mesh;
    mesh.SetFileName("rock.msh");

    EXPECT_FALSE(mesh.LoadFromSearchPaths({}, {}));
    // Only the first folder is tried, and the answer is true all the same, so it does not tell
    // whether geometry was read.
    EXPECT_TRUE(mesh.LoadFromSearchPaths({"missing", "good"}, {}));
    EXPECT_TRUE(mesh.GetVertices().empty());
    EXPECT_TRUE(mesh.LoadFromDirectory("good", {}));
    EXPECT_FALSE(mesh.LoadFromDirectory("foreign", {}));
    EXPECT_FALSE(mesh.LoadFromDirectory("huge", {}));
    EXPECT_EQ(mesh.GetVertices(), (std::vector<SVector>{{1, 2, 3}}));
}

TEST(Mesh, ReadsNoFileOutsideTheGame)
{
    const TempFolder folder;
    const std::filesystem::path game = std::filesystem::current_path();
    const std::string outsideName = game.filename().string() + "-outside";
    folder.Write("good/rock.msh", MeshFile({{1, 2, 3}}));
    std::filesystem::create_directories(game.parent_path() / outsideName);
    std::filesystem::copy_file(game / "good" / "rock.msh", game.parent_path() / outsideName / "rock.msh");
    SMesh mesh;
    // From good, two steps up lead to the parent of the game folder, and from there into the copy.
    // A real file lies there, so the refusal cannot come from a missing one.
    mesh.SetFileName("..\\..\\" + outsideName + "\\rock.msh");
    EXPECT_FALSE(mesh.LoadFromDirectory("good", {}));
    EXPECT_TRUE(mesh.GetVertices().empty());
    std::filesystem::remove_all(game.parent_path() / outsideName);
    mesh.SetFileName("..\\good\\rock.msh");
    EXPECT_TRUE(mesh.LoadFromDirectory("good", {})) << "a step up that stays in the game is taken";
}

TEST(ModelResources, KeepTheirArchiveForms)
{
    RawBytes mesh;
    mesh.Words({1, 10}).Text("\3two").Text("\5x.msh").Text("rgb").Words({11, 12, 13, 14, 15});
    EXPECT_EQ(dynamic_cast<SMesh&>(*RoundTrip(SResourceKind::Mesh, mesh)).GetFileName(), "x.msh");

    RawBytes model;
    // The names have a one-byte length in front, unlike SModelFrame, whose length 11 is the 16-bit
    // number before it.
    model.Words({1}).Text("\3hut").Text("rgb").Words({6, 7, 8, 9}).Shorts({1, -1, 1, 11}).Text("SModelFrame");
    model.Text("\3key").Text("\7QFM:Hut").Floats({2}).Words({4, 1, 2, 3});
    const std::unique_ptr<SResource> loaded = RoundTrip(SResourceKind::Model, model);
    const SModel& hut = dynamic_cast<SModel&>(*loaded);
    ASSERT_NE(hut.FindFrame("QFM:Hut"), nullptr);
    EXPECT_EQ(hut.FindFrame("QFM:Hut")->GetHandlerKey(), "key");
    // Frame names are matched with regard to case.
    EXPECT_EQ(hut.FindFrame("qfm:hut"), nullptr);
}

} // namespace
