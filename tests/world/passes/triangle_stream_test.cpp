/*
 * Builds small model meshes, adds them to a triangle stream that already holds one triangle, and
 * compares the pending indices and the vertex buffer with the mesh. The buffer and the texture's
 * repeat are set on the stream before anything is added. Faces refer to vertices by index, so the
 * model's indices must be shifted past the three vertices already there.
 */
#include "models/model/render_mesh_builder.h"
#include "world/device/vertices.h"
#include "world/passes/triangle_stream.h"
#include "world/textures/texture_object.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A model's faces are drawn clockwise from where the stream stands, with the texture's repeat on the
// second pair, whatever the number of faces.
TEST(TriangleStream, AddsAModelsFacesWoundAsDrawnAfterWhatIsPending)
{
    constexpr int kVertices = 13;
    std::vector<STransformedVertex> transformed;
    for (int i = 0; i < kVertices; ++i) {
        const float f = static_cast<float>(i);
        transformed.push_back({{f, 2.0f * f, -f}, {0.5f, f, 1.0f}});
    }
    SD3D6Lock texture(STextureSetup{});
    texture.GetStateBlock().stages[1].scaleU = 2.5f;
    texture.GetStateBlock().stages[1].scaleV = 0.3f;

    // The counts cover full groups of eight as well as fewer and left-over faces, so a loop that
    // takes several faces at a time is checked at its ends.
    for (const int faces : {1, 7, 8, 9, 16, 23, 41}) {
        QFMRenderMeshBuilder builder(faces);
        for (int face = 0; face < faces; ++face) {
            const float u = static_cast<float>(face % 3) * 0.25f;
            const auto corner = [&](int step, int start) { return int16_t((face * step + start) % kVertices); };
            // Corners are shared between faces but can differ in texture coordinates, so the
            // number of render vertices is taken from the finished mesh and not worked out from
            // the faces.
            builder.AddFace({.vertices = {corner(5, 0), corner(3, 1), corner(7, 2)},
                             .texCoords = {{{u, 0.0f}, {u, 1.0f}, {0.5f, u}}}});
        }
        const QFMRenderMesh mesh = builder.Finish();

        std::vector<SD3D6LitVertex> buffer(1000);
        STriangleStream stream;
        stream.SetBuffer(buffer);
        stream.SetRepeat(texture);
        stream.AddTriangle();
        constexpr uint32_t kColor = 0x80FF00FF;
        stream.AddModel({&mesh, transformed.data()}, kColor);

        const std::span<const uint16_t> indices = stream.GetPendingIndices();
        ASSERT_EQ(indices.size(), 3 + 3 * std::size_t(faces));
        constexpr int kFirst = 3;
        for (int face = 0; face < faces; ++face) {
            const int16_t* corners = &mesh.cornerIndices[3 * face];
            // The second and third corners change places, which turns the winding round: mesh
            // corners 0, 1, 2 become 3, 5, 4 in the stream.
            EXPECT_EQ(indices[3 + 3 * face], kFirst + corners[0]) << faces << ", face " << face;
            EXPECT_EQ(indices[4 + 3 * face], kFirst + corners[2]) << faces << ", face " << face;
            EXPECT_EQ(indices[5 + 3 * face], kFirst + corners[1]) << faces << ", face " << face;
        }
        for (std::size_t i = 0; i < mesh.renderVertices.size(); ++i) {
            const QFMRenderVertex& corner = mesh.renderVertices[i];
            const SD3D6LitVertex& added = buffer[kFirst + i];
            EXPECT_EQ(added.position, transformed[corner.vertex].position) << faces << ", vertex " << i;
            EXPECT_EQ(added.normal, transformed[corner.vertex].normal) << faces << ", vertex " << i;
            EXPECT_EQ(added.color, kColor);
            EXPECT_EQ(added.u, corner.u);
            EXPECT_EQ(added.v, corner.v);
            // The first pair is copied and the second is scaled by stage 1: a u of 0.25 gives a u2
            // of 0.625.
            EXPECT_EQ(added.u2, corner.u * 2.5f);
            EXPECT_EQ(added.v2, corner.v * 0.3f);
        }
        // The room left is exact: one face with 3 render vertices leaves 1000 - 3 - 3 = 994, and
        // 995 no longer fit.
        EXPECT_TRUE(stream.HasRoomFor(int(buffer.size() - kFirst - mesh.renderVertices.size())));
        EXPECT_FALSE(stream.HasRoomFor(int(buffer.size() - kFirst - mesh.renderVertices.size()) + 1));
    }
}

} // namespace
