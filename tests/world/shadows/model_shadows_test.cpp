/*
 * Checks the shadows that models cast on the ground, from the slots' textures to the finished
 * mesh. Cast places a model, transforms its vertices and has UpdateModelShadow fill the first
 * slot; IsInShadow then finds a ground point in that slot's mesh and reads the texel drawn there.
 * Other tests call TraceShadowToGround directly, which follows a single ray and adds its landing
 * point to the caster's hits. A hunt must be started first, because that is what gives the slots
 * their textures.
 */
#include "models/model/model.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/test_world.h"
#include "tests/support/vector_match.h"
#include "world/queries/ground_triangle.h"
#include "world/renderer/renderer_parts.h"
#include "world/textures/texture_object.h"

#include <gtest/gtest.h>

namespace {

constexpr float kGround = 64.0f;
// The trace takes its reach squared; this stands for 600 units.
constexpr float kReachSquared = 600.0f * 600.0f;

class ModelShadows : public testing::Test {
protected:
    // Registers the model as the object pass does, and has its shadow made in the first slot.
    void Cast(QFMHandle& instance, const SVector& position, const SVector& light)
    {
        const ActorDesc object{.model = &instance, .position = position};
        // The frames must be chosen before the vertices are transformed, as the transform reads
        // the render state.
        instance.ChooseFrames(false);
        const SPlacement placement = PlaceModel({}, object, false);
        // A resize to the same count keeps the storage, which the check for allocations on a
        // repeated cast relies on.
        vertices.resize(instance.GetModel()->GetVertexCount());
        for (int i = 0; i < std::ssize(vertices); ++i)
            vertices[i] = TransformVertex(instance.GetRenderState(), i, placement);

        caster.instance = &instance;
        caster.vertices = vertices;
        caster.position = position;
        caster.shadowWidth = caster.shadowHeight = slot.size;
        // Tests pass light directions of any length, such as (1, -1, 2), so they are brought to
        // length 1 here.
        renderer.UpdateModelShadow(caster, light.Normalized(), pool.workSlots[0].texture, slot, 0);
    }

    bool IsInShadow(const SVector& point) const
    {
        // The mesh is a plain list of triangles, three corners each, so its size must be a
        // multiple of three. The first triangle under the point decides, and a point outside them
        // all counts as lit.
        for (std::span rest(slot.mesh); !rest.empty(); rest = rest.subspan(3)) {
            if (!IsOnTriangle(point, {rest[0].position, rest[1].position, rest[2].position}))
                continue;
            const auto at = [&](int i) {
                return SD3D6LitVertex{.position = rest[i].position, .u = rest[i].texCoord.u, .v = rest[i].texCoord.v};
            };
            // Starts with the position alone; the interpolation fills in u and v for that spot.
            SD3D6LitVertex seen{.position = point};
            InterpolateVertexAt(at(0), at(1), at(2), seen);
            const auto toTexel = [&](float value) {
                // A coordinate of exactly 1 would give texel 64 in a texture of 64, one past the
                // last, so it is held at 63.
                return std::clamp(FloatToInt(value * slot.size), 0, slot.size - 1);
            };
            // Lit texels are close to white. The low byte has to fall below 240 to count as
            // shadow, so a slightly dimmed one still passes as lit.
            return (slot.texture->GetSurface()->Level(0).ColorAt({toTexel(seen.u), toTexel(seen.v)}) & 0xFF) < 0xF0;
        }
        return false;
    }

    // The order matters: the references below are bound while the fixture is built, so the world
    // must exist first. They are used across several StartHunt calls, so the pool has to keep its
    // slots in place.
    TestWorld world;
    SD3D6Parser& renderer = *world.renderer;
    SShadowPool& pool = renderer.GetParts().shadows;
    SD3D6ShadowSlot& slot = pool.slots[0];
    SD3D6ShadowCaster caster;
    std::vector<STransformedVertex> vertices;
};

TEST_F(ModelShadows, EverySlotGetsATextureOfItsOwnOrNone)
{
    ASSERT_TRUE(world.StartHunt());
    for (const auto& [index, size] : {std::pair{7, 64}, {8, 32}, {24, 16}, {55, 16}}) {
        ASSERT_TRUE(pool.slots[index].texture) << index;
        EXPECT_EQ(pool.slots[index].texture->GetWidth(), size);
        EXPECT_NE(pool.slots[index].texture, pool.slots[index - 1].texture);
    }
    // The name is 19 characters long and the array holds 20, so the zero it was filled with ends
    // the string.
    char name[20] = {};
    renderer.GetTextureName(static_cast<int16_t>(pool.slots[5].textureIndex), name, sizeof name - 1);
    EXPECT_STREQ(name, "cmd;S005;000;64;64;");

    // Without a catalog the hunt still starts, but the slots lose the textures of the hunt before
    // and go back to their empty values.
    world.context.catalog = nullptr;
    ASSERT_TRUE(world.StartHunt());
    EXPECT_EQ(std::tuple(slot.textureIndex, slot.size, slot.sizeClass), std::tuple(-1, 0, -1));
    EXPECT_FALSE(pool.workSlots[0].texture);
}

TEST_F(ModelShadows, TheSwitchIsOneDecalAmongTheOthers)
{
    ASSERT_TRUE(world.StartHunt());
    const auto crate = world.LoadModel();
    EXPECT_TRUE(renderer.SetModelShadow(crate.get(), true));
    crate->AddDecal(std::make_unique<QFMDecal>());
    // Switching on twice must not add a second shadow: the count is 2 with the decal added by
    // hand. Switching off then takes the shadow's own decal and leaves the other.
    renderer.SetModelShadow(crate.get(), true);
    EXPECT_EQ(crate->GetDecalCount(), 2);
    renderer.SetModelShadow(crate.get(), false);
    ASSERT_EQ(crate->GetDecalCount(), 1);
    EXPECT_EQ(crate->GetDecals()[0]->kind, QFMDecal::Kind::Projected);
    EXPECT_FALSE(renderer.SetModelShadow(nullptr, true));
}

TEST_F(ModelShadows, ARayComesDownOnTheGroundOrAtItsReach)
{
    ASSERT_TRUE(world.StartHunt());
    const SVector start{768, kGround + 100, 768}; // over the corner of four cells
    // Each ray drops 100, so (1, -1, 1) lands 100 along both axes. The last two wouldn't land
    // within reach: one would come down 1000 away and the other never descends. Both are stopped
    // 600 away and put on the ground there.
    const struct {
        SVector direction, offset;
    } cases[] = {
        {{0, -1, 0}, {0, 0, 0}},          {{1, -1, 1}, {100, 0, 100}}, {{-3, -1, -2}, {-300, 0, -200}},
        {{-2, -1, 3.3f}, {-200, 0, 330}}, {{0, -1, -4}, {0, 0, -400}}, {{0, -1, 10}, {0, 0, 600}},
        {{-1, 0, 0}, {-600, 0, 0}},
    };
    for (const auto& c : cases) {
        // Hits pile up in the caster, so the list is emptied for hits[0] to belong to this ray.
        caster.hits.clear();
        ASSERT_TRUE(renderer.TraceShadowToGround(start, c.direction.Normalized(), kReachSquared, caster)) << &c - cases;
        EXPECT_TRUE(IsNear(caster.hits[0].point, SVector{768, kGround, 768} + c.offset)) << &c - cases;
    }

    const SVector inside{800, 100, 790}, down{0, -1, 0};
    EXPECT_TRUE(renderer.TraceShadowToGround(inside, down, kReachSquared, caster));
    // This ray lands half a unit from the one before, whose hit is still in the list, and is
    // refused. The other two refusals are a level ray of endless reach and a direction that is not
    // a number.
    EXPECT_FALSE(renderer.TraceShadowToGround(inside + SVector{0.5f, 0, 0}, down, kReachSquared, caster));
    EXPECT_FALSE(renderer.TraceShadowToGround({100, 100, 100}, {-1, 0, 0}, INFINITY, caster));
    EXPECT_FALSE(renderer.TraceShadowToGround(inside, {NAN, NAN, NAN}, kReachSquared, caster));
}

TEST_F(ModelShadows, ARayAlsoComesDownOnAStrip)
{
    SZoneContents& zone = world.zone.Contents();
    constexpr int kRow = TestWorld::kCells + 1;
    // A row holds one vertex more than it has cells, so kRow is the vertex next to 0 in the
    // following row.
    zone.polygons[0] = {.kind = SPolygonKind::Strip, .corners = {{0}, {kRow}, {1}, {kRow + 1}}};
    zone.cells[0].polygons = {0};
    ASSERT_TRUE(world.StartHunt());

    ASSERT_TRUE(renderer.TraceShadowToGround({100, 99, 100}, {0, -1, 0}, kReachSquared, caster));
    // These are places within the strip, not ground vertices. The point lies in the second
    // triangle, whose last two corners are swapped to keep the winding of the first.
    EXPECT_EQ(caster.hits[0].corners, (std::array{1, 3, 2}));
    EXPECT_TRUE(IsNear(caster.hits[0].point, {100, kGround, 100}));
}

// The crate is 16 units high and the light falls at 45 degrees.
TEST_F(ModelShadows, AShadowStartsAtTheFeetAndPointsAwayFromTheLight)
{
    ASSERT_TRUE(world.StartHunt());
    const auto crate = world.LoadModel();
    const SVector feet{512, kGround, 512};
    // Eight directions, starting at 10 degrees so that none runs along an axis.
    for (int degrees = 10; degrees < 360; degrees += 45) {
        SCOPED_TRACE(degrees);
        const SVector away = SVector{0, IntToFloat(degrees), 0}.AnglesToDirection();
        const SVector aside{away.z, 0, -away.x};
        // Taking 1 from the height of a level unit vector gives light that falls at 45 degrees, so
        // a shadow reaches 16 units beyond the crate: 18 from the feet is dark and 32 is lit.
        Cast(*crate, feet, away - SVector{0, 1, 0});
        EXPECT_TRUE(IsInShadow(feet + away * 9));
        EXPECT_TRUE(IsInShadow(feet + away * 18));
        for (const SVector& lit : {away * 32, away * -16, aside * 16, aside * -16})
            EXPECT_FALSE(IsInShadow(feet + lit)) << lit.Format();
    }
    EXPECT_EQ(crate->GetRenderState().shadowSlot, 0);
    // The mesh floats a quarter unit above the ground, so the two don't compete for the same
    // depth.
    EXPECT_EQ(slot.mesh[0].position.y, kGround + 0.25f);

    // Counted only after the loop has grown the buffers; one more cast, at another place and
    // angle, must make do with them.
    const AllocationCounter allocations;
    Cast(*crate, feet + SVector{60, 0, 30}, {1, -1, 2});
    EXPECT_EQ(allocations.Count(), 0u);
}

TEST_F(ModelShadows, WaterAFlatBoxAndAHiddenModelGetNoMesh)
{
    ASSERT_TRUE(world.StartHunt());
    const auto crate = world.LoadModel();
    const SVector bed = TestWorld::kLakeBed * 16.0f, feet{512, kGround, 512};
    Cast(*crate, bed + SVector{0, 32, 0}, {1, -1, 1});
    // Stops the test on an empty mesh, for which the loop below would pass without checking a
    // corner. The shadow has to lie on the lake bed, under the water's surface.
    ASSERT_FALSE(slot.mesh.empty());
    for (const SD3D6ShadowSlot::Corner& corner : slot.mesh)
        EXPECT_LT(corner.position.y, TestWorld::kWaterLevel * 16.0f);

    authoring::ModelBuilder sign;
    sign.AddMarker("Normal");
    sign.AddGroup("card", kGroupShown, authoring::Card({}, {1, 0, 0}, {0, 1, 0}), "file;Crate.stx");
    world.WriteModel("Models\\Sign.qfm", sign);
    const auto card = world.LoadModel("Models\\Sign.qfm");
    // Light that slants through the card gives a shadow. Light from straight above runs along its
    // plane and sees no area, so the mesh of the cast before must be emptied, not kept.
    Cast(*card, feet, {0, -1, 1});
    EXPECT_FALSE(slot.mesh.empty());
    Cast(*card, feet, {0, -1, 0});
    EXPECT_TRUE(slot.mesh.empty());

    crate->SetGroupShown(crate->FindGroup("box"), false);
    Cast(*crate, feet, {1, -1, 1});
    EXPECT_TRUE(slot.mesh.empty());
}

} // namespace
