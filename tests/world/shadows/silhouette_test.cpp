/*
 * Draws the silhouettes of small built models into 16 x 16 textures and compares texels, projected
 * points and bounding boxes with expected ones. The fixture builds a model of two cards and gives
 * three casters the same handle and vertices, so a test changes the handle, a caster's span or its
 * attachments and then renders, projects or measures again. Drawing is tried both in one call and
 * split into starting and finishing, and the split way must end with the texels of the single
 * call.
 */
#include "world/shadows/silhouette.h"

#include "platform/gpu/texture.h"
#include "sample/authoring/model_builder.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/temp_folder.h"
#include "world/shadows/shadow_projection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

using authoring::Card;

constexpr int kSide = 16;
// An inner texel that no shadow reaches has full colour nibbles and a zero top nibble. The border
// differs from it and reads 0xFFFF.
constexpr uint32_t kNoShadow = 0x0FFF;

// With the identity for a shadow matrix, a vertex's x and y are its u and v.
class Silhouette : public testing::Test {
protected:
    void SetUp() override
    {
        authoring::ModelBuilder builder;
        // The cards reach from u = 0.1 to 0.4 and from 0.6 to 0.9. Of the 16 columns, 3 therefore
        // lies in the left card, 11 in the right one and 7 in the gap between them.
        builder.AddGroup("left", kGroupShown, Card({0.1f, 0, 0}, {0.3f, 0, 0}, {0, 1, 0}), "skin");
        builder.AddGroup("right", kGroupShown, Card({0.6f, 0, 0}, {0.3f, 0, 0}, {0, 1, 0}), "skin");
        model = std::make_unique<QFMObject>(builder.Build());
        Prepare();
    }

    // Must run again whenever the model's contents are replaced, because the handle, the vertices
    // and the casters are all derived from it.
    void Prepare()
    {
        model->RemapAxes(kRendererAxes, kRendererAxisScale);
        model->WeldAndComputeNormals();
        model->ComputeBounds();
        model->SetResourceTexture(0, 0);
        instance = model->CreateHandle();
        instance->ChooseFrames(false);
        vertices.clear();
        for (const SVector& position : model->GetFrames()[0].positions)
            vertices.push_back({position});
        // The casters only view the vertices, so they are assigned after the vector has its final
        // size. Growing it later would leave their spans dangling.
        casters.assign(3,
                       {.instance = instance.get(), .vertices = vertices, .shadowWidth = kSide, .shadowHeight = kSide});
    }

    // The built model, saved and loaded again, which gives its groups their detail levels.
    bool LoadWithDetailLevels(const authoring::ModelBuilder& builder)
    {
        const TempFolder folder;
        builder.SaveFmf("built.FMF");
        // After a failed load the handle and vertices are still those of the earlier model, so
        // callers assert the result before they go on.
        if (!model->Load("built.FMF", 10))
            return false;
        Prepare();
        return true;
    }

    bool Render(float depth, float ambient = 0.0f)
    {
        // The whole list of casters goes along with the first one, because attachments are indices
        // into it.
        return renderer.RenderShadowTexture(casters[0], casters, {work.get(), shadow.get()}, depth, {}, ambient);
    }
    uint32_t At(int x, int y) const { return shadow->Level(0).PixelAt({x, y}); }

    // Projects a caster into arrays of exactly the counted size.
    void Project(int index, const SMatrix& matrix = {})
    {
        // Counting comes first, since the projection writes through bare pointers and relies on
        // the arrays being large enough. The two bases start at 0 and are advanced past what was
        // written.
        int vertexCount = 0, triangleCount = 0;
        SSilhouetteRenderer::CountModelGeometry(casters[index], casters, vertexCount, triangleCount);
        points = std::vector<SPoint>(vertexCount);
        triangles = std::vector<SRasterTriangle>(triangleCount);
        int vertexBase = 0, triangleBase = 0;
        renderer.ProjectModelGeometry(casters[index], casters, points.data(), triangles.data(), vertexBase,
                                      triangleBase, matrix, 32, kSide);
        EXPECT_EQ(vertexBase, vertexCount);
        // The count of triangles is an upper limit, while that of vertices is exact. The array is
        // cut to the triangles really written, so that tests can compare its size.
        EXPECT_LE(triangleBase, triangleCount);
        triangles.resize(triangleBase);
    }

    // Members are destroyed in reverse order, so the handle goes before the model that created it.
    std::unique_ptr<QFMObject> model;
    std::unique_ptr<QFMHandle> instance;
    std::vector<STransformedVertex> vertices;
    std::vector<SD3D6ShadowCaster> casters;
    std::vector<SPoint> points;
    std::vector<SRasterTriangle> triangles;
    std::shared_ptr<platform::Texture> work =
        platform::Texture::Create(kSide, kSide, platform::PixelFormat::Argb4444, 1);
    std::shared_ptr<platform::Texture> shadow =
        platform::Texture::Create(kSide, kSide, platform::PixelFormat::Argb4444, 1);
    SSilhouetteRenderer renderer{2};
};

// The expected values fit a shade of depth - (row + 1) / 16, times 1 - ambient, with depth and
// ambient held to 0..1. At depth 0.5, row 1 has 0.5 - 2 / 16 = 6 / 16; of 15 colour steps that
// takes 5 whole ones, which leaves 0xA. Row 7 comes to 0 and shows no shadow.
TEST_F(Silhouette, FadesWithDistanceDepthAndAmbientLight)
{
    const struct {
        float depth, ambient;
        int row;
        uint32_t expected;
    } cases[] = {
        {1, 0, 1, 0x222}, // a shade of 14 / 16
        {1, 0, 8, 0x999},    {0.5f, 0, 1, 0xAAA},  {0.5f, 0, 7, kNoShadow}, {0, 0, 1, kNoShadow},
        {1, 0.5f, 1, 0x999}, {1, 3, 1, kNoShadow}, {9, -3, 1, 0x222},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Render(c.depth, c.ambient));
        // The index in the message comes from the element's address, so the loop has to go by
        // reference.
        EXPECT_EQ(At(3, c.row), c.expected) << "case " << &c - cases;
        EXPECT_EQ(At(7, c.row), kNoShadow);
        // The card begins at v = 0, yet row 0 belongs to the border and takes no shadow.
        EXPECT_EQ(At(3, 0), 0xFFFFu);
    }
}

TEST_F(Silhouette, OnlyDrawnGroupsCastAShadow)
{
    instance->SetGroupShown(0, false);
    Render(1);
    EXPECT_EQ(At(3, 1), kNoShadow);
    EXPECT_EQ(At(11, 1), 0x222u);

    // This group is still shown, so the missing texture alone must keep it from being drawn.
    instance->GetGroupStates()[1].texture = -1;
    Render(1);
    EXPECT_EQ(At(11, 1), kNoShadow);
}

TEST_F(Silhouette, PointsAreClampedShortOfTheLastSample)
{
    vertices[0].position = {-5, 0.25f, 0};
    vertices[1].position = {7, NAN, 0};
    vertices[2].position = {0.25f, 7, 0};
    // The expected points follow from four samples per texel, with 32 texels along y and 16 along
    // x: 0.5 * 31 * 4 = 62 and 0.5 * 15 * 4 = 30. The y of 7.25 stops at 122, two short of 31 * 4
    // = 124, while a negative coordinate and a NaN both end at 0.
    Project(0, SMatrix::Translation(0.25f, 0.25f, 0));
    EXPECT_EQ(points[0], (SPoint{0, 62}));
    EXPECT_EQ(points[1].y, 0);
    EXPECT_EQ(points[2], (SPoint{30, 122}));
}

TEST_F(Silhouette, AttachedCastersFollowWithTheirOwnVertices)
{
    // Of these, -1 and 77 are no casters and 1 is the caster itself, so only 0 and 2 are added.
    // Three casters of two cards, with two triangles to a card, make 12.
    casters[1].attached = {-1, 1, 0, 77, 2};
    Project(1);
    ASSERT_EQ(triangles.size(), 12u);
    // Triangle 8 is the first of the third caster, whose indices start after the vertices of the
    // two before it.
    EXPECT_EQ(triangles[8][0], triangles[0][0] + 2 * std::ssize(vertices));

    // Two that name each other come to an end.
    casters[0].attached = {2};
    casters[2].attached = {0};
    Project(0);
    // Sixteen triangles are four casters' worth, so the chain runs 0, 2, 0, 2 and then stops. The
    // limit is on its length, and a caster can be drawn more than once.
    EXPECT_EQ(triangles.size(), 16u);
}

TEST_F(Silhouette, AModelWithDetailLevelsUsesTheChosenOne)
{
    authoring::ModelBuilder builder;
    builder.AddGroup("ball", kGroupShown, authoring::Ellipsoid({0.5f, 0.5f, 0}, {0.4f, 0.4f, 0.4f}, 12), "skin");
    ASSERT_TRUE(LoadWithDetailLevels(builder));

    const auto& levels = model->GetGroups()[0].detailLevels;
    ASSERT_GT(levels.size(), 1u);
    for (int level = 0; level < std::ssize(levels); ++level) {
        instance->GetRenderState().detailLevels = {level};
        // The span ends with the last vertex this level needs, and still none of its faces may be
        // dropped.
        casters[0].vertices = std::span(vertices).first(levels[level].vertexExtent);
        Project(0);
        EXPECT_EQ(std::ssize(triangles), levels[level].mesh.FaceCount());
    }
    // Draws with what the loop left behind: the last level and its shortened span. Texel (7, 7) is
    // near the middle of the ball.
    Render(1);
    EXPECT_NE(At(7, 7), kNoShadow);
}

// With the groups' faces and at every detail level, also with vertices cut short of those used, the box is
// that of the drawn triangles' corners.
TEST_F(Silhouette, TheModelBoxIsThatOfTheDrawnTriangles)
{
    // The lambda captures by reference and so sees the caster, the handle and the spans as they
    // are at each call, also after another model is loaded.
    const auto expectBoxOfTriangles = [&](const std::string& label) {
        QFMBox box, corners;
        GetModelBounds(casters[0], casters, box);
        ForEachDrawnTriangle(*instance, [&](const SRasterTriangle& triangle) {
            for (const int32_t vertex : triangle) {
                // A corner beyond the span is left out by itself, and the triangle's other corners
                // still count.
                if (vertex < std::ssize(casters[0].vertices))
                    corners.Include(casters[0].vertices[vertex].position);
            }
        });
        // Without this, two empty boxes would agree and prove nothing.
        EXPECT_FALSE(box.IsEmpty()) << label;
        EXPECT_EQ(box.minimum, corners.minimum) << label;
        EXPECT_EQ(box.maximum, corners.maximum) << label;
    };
    expectBoxOfTriangles("cards");
    instance->SetGroupShown(0, false);
    expectBoxOfTriangles("right card");
    casters[0].vertices = std::span(vertices).first(vertices.size() - 1);
    expectBoxOfTriangles("right card cut short");

    authoring::ModelBuilder builder;
    builder.AddGroup("ball", kGroupShown, authoring::Ellipsoid({0.5f, 0.5f, 0}, {0.4f, 0.3f, 0.2f}, 12), "skin");
    builder.AddGroup("cone", kGroupShown, authoring::Ellipsoid({0.2f, 0.9f, 0.1f}, {0.1f, 0.5f, 0.3f}, 8), "skin");
    ASSERT_TRUE(LoadWithDetailLevels(builder));
    const auto& levels = model->GetGroups()[0].detailLevels;
    ASSERT_GT(levels.size(), 1u);
    for (int level = 0; level < std::ssize(levels); ++level) {
        for (const int cut : {0, 3}) {
            instance->GetRenderState().detailLevels = {level, 0};
            // The span is measured by the ball's level alone while the cone stays at level 0. The
            // lower limit of 0 keeps the cut from asking for a negative count.
            casters[0].vertices = std::span(vertices).first(std::max(0, levels[level].vertexExtent - cut));
            expectBoxOfTriangles("level " + std::to_string(level) + " cut " + std::to_string(cut));
        }
    }
}

// Whichever thread fills them, silhouettes started together end as those drawn one at a time: also two that
// share a work texture, and two into the same shadow texture, of which the later one stays.
TEST_F(Silhouette, SilhouettesStartedTogetherEndAsThoseDrawnOneByOne)
{
    const auto make = [] { return platform::Texture::Create(kSide, kSide, platform::PixelFormat::Argb4444, 1); };
    const std::shared_ptr<platform::Texture> works[] = {make(), make()};
    const std::shared_ptr<platform::Texture> shadows[] = {make(), make(), make()};
    const struct {
        int work, shadow;
        float ambient;
    } starts[] = {{0, 0, 0.0f}, {1, 1, 0.5f}, {0, 2, 0.25f}, {1, 1, 0.75f}, {1, 0, 0.1f}};

    std::vector<uint32_t> expected;
    // A shadow texture used twice must end with its later start: ambient 0.1 for texture 0, 0.75
    // for texture 1 and 0.25 for texture 2.
    for (const int shadow : {0, 1, 2}) {
        float ambient = 0.0f;
        for (const auto& start : starts)
            ambient = start.shadow == shadow ? start.ambient : ambient;
        SSilhouetteRenderer alone{2};
        ASSERT_TRUE(alone.RenderShadowTexture(casters[0], casters, {work.get(), this->shadow.get()}, 1, {}, ambient));
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                expected.push_back(At(x, y));
    }

    // The pause gives the other thread time to fill silhouettes before the finish is asked for;
    // without it the main thread arrives at once. The texels may not depend on which happens.
    for (const bool wait : {false, true}) {
        SSilhouetteRenderer together{2};
        together.ExpectShadowTextures(true);
        for (const auto& start : starts) {
            ASSERT_TRUE(together.StartShadowTexture(
                casters[0], casters, {works[start.work].get(), shadows[start.shadow].get()}, 1, {}, start.ambient));
        }
        if (wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // The texels may be read only after this, since started silhouettes can still be unfilled
        // until then.
        together.FinishShadowTextures();
        std::vector<uint32_t> texels;
        for (const auto& shadow : shadows)
            for (int y = 0; y < kSide; ++y)
                for (int x = 0; x < kSide; ++x)
                    texels.push_back(shadow->Level(0).PixelAt({x, y}));
        EXPECT_EQ(texels, expected) << (wait ? "with" : "without") << " a wait";
    }
}

// Many silhouettes of one size, each of its own shape, that the main thread and the rasteriser's thread fill
// side by side: each shadow texture ends as if drawn alone, and the shared work texture holds the last one.
TEST_F(Silhouette, SilhouettesFilledSideBySideEndAsThoseDrawnAlone)
{
    constexpr int kCount = 24;
    const std::vector<STransformedVertex> original = vertices;
    // Moves the first four vertices, by up to 0.46 to the side and 0.04 along y. The copy has the
    // same size and reuses the vector's storage, so the casters' spans stay valid.
    const auto shape = [&](int index) {
        vertices = original;
        for (STransformedVertex& vertex : std::span(vertices).first(4))
            vertex.position += SVector{0.02f * index, 0.01f * (index % 5), 0};
    };
    const auto texelsOf = [](const platform::Texture& texture) {
        std::vector<uint32_t> texels;
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                texels.push_back(texture.Level(0).PixelAt({x, y}));
        return texels;
    };
    std::vector<std::vector<uint32_t>> expected;
    for (int index = 0; index < kCount; ++index) {
        shape(index);
        SSilhouetteRenderer alone{2};
        ASSERT_TRUE(alone.RenderShadowTexture(casters[0], casters, {work.get(), shadow.get()}, 1, {}, 0.03f * index));
        expected.push_back(texelsOf(*shadow));
    }

    for (const bool wait : {false, true}) {
        std::vector<std::shared_ptr<platform::Texture>> shadows;
        SSilhouetteRenderer together{2};
        together.ExpectShadowTextures(true);
        for (int index = 0; index < kCount; ++index) {
            // Overwrites the vertices of the silhouette started just before, so a start must have
            // taken what it needs from them by the time it returns.
            shape(index);
            // The renderer gets bare pointers, so the list keeps each texture alive until the
            // finish. When it grows, only the shared pointers move.
            shadows.push_back(platform::Texture::Create(kSide, kSide, platform::PixelFormat::Argb4444, 1));
            ASSERT_TRUE(together.StartShadowTexture(casters[0], casters, {work.get(), shadows.back().get()}, 1, {},
                                                    0.03f * index));
        }
        if (wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        together.FinishShadowTextures();
        for (int index = 0; index < kCount; ++index)
            EXPECT_EQ(texelsOf(*shadows[index]), expected[index])
                << index << (wait ? " with" : " without") << " a wait";
        EXPECT_EQ(texelsOf(*work), expected.back());
    }
}

TEST_F(Silhouette, TheModelBoxHoldsTheDrawnVerticesOfEveryPart)
{
    const auto boxOf = [&](int index) {
        QFMBox box;
        GetModelBounds(casters[index], casters, box);
        return box;
    };
    const QFMBox whole = boxOf(0);
    std::vector<STransformedVertex> moved = vertices;
    for (STransformedVertex& vertex : moved)
        vertex.position += SVector{10, 0, -5};
    casters[1].vertices = moved;
    casters[0].attached = {1};
    const QFMBox both = boxOf(0);
    EXPECT_EQ(both.minimum, (SVector{whole.minimum.x, whole.minimum.y, whole.minimum.z - 5}));
    EXPECT_EQ(both.maximum, (SVector{whole.maximum.x + 10, whole.maximum.y, whole.maximum.z}));

    // Only the left card is drawn: it ends before the middle.
    instance->SetGroupShown(1, false);
    // One vertex more than the left card's half: it belongs to the hidden right card and must not
    // widen the box.
    casters[2].vertices = std::span(vertices).first(vertices.size() / 2 + 1);
    const QFMBox left = boxOf(2);
    EXPECT_EQ(left.minimum, whole.minimum);
    EXPECT_LT(left.maximum.x, (whole.minimum.x + whole.maximum.x) / 2);
    // The attached caster shares the handle, so its right card is hidden too and only its shifted
    // left card adds to the box.
    EXPECT_EQ(boxOf(0).maximum.x, left.maximum.x + 10);
}

TEST_F(Silhouette, DrawingItAgainAllocatesNothing)
{
    // The first drawing may allocate its buffers. Counting starts after it, so the second one, of
    // the same size, has to reuse them.
    Render(1);
    const AllocationCounter allocations;
    Render(1);
    EXPECT_EQ(allocations.Count(), 0u);
}

} // namespace
