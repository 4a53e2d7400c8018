/*
 * Checks how linked actors become draw items and pixels: models with attached children, decals,
 * particle systems and translucent sorting. A test builds a model or particle records, links an
 * actor, then calls Draw for a new frame's items of one kind or DrawAndRead for the centre colour;
 * Items reads the last frame again without drawing. Most expected positions come from GetMiddle
 * and assume 16 world units to one model unit. Linked actors stay in the scene, so tests that loop
 * hide, turn or leave behind earlier ones before reading the next result.
 */
#include "models/model/model.h"
#include "tests/world/passes/frame_fixture.h"
#include "world/records/particles.h"

using namespace authoring;

namespace {

// Starts in the model view rather than a hunt; tests that need the world's cells or actor
// callbacks call StartHunt themselves.
class Objects : public FrameFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(world.StartModelView());
        // A crate's middle lies 8 above its position, so from this height the centre pixel falls
        // on a crate standing at the origin.
        world.Look({0, 8, -100});
    }

    // The middle of the box around what the item draws.
    static SVector GetMiddle(const SD3D6DrawItem& item)
    {
        const SD3D6ModelBatch& batch = *item.Get<SD3D6ModelBatch>();
        QFMBox box;
        // The batch's vertices are indexed through the mesh's render vertices, so the box covers
        // just the corners this item draws, already in world space.
        for (const QFMRenderVertex& corner : batch.mesh->renderVertices)
            box.Include(batch.vertices[corner.vertex].position);
        return (box.minimum + box.maximum) / 2;
    }

    static ModelBuilder MakeModel(const Mesh& mesh, std::string_view texture = "file;Crate.stx")
    {
        ModelBuilder model;
        model.AddMarker("Normal");
        model.AddGroup("body", kSolidGroup, mesh, texture);
        return model;
    }

    // The actor keeps the bare records pointer, so the caller's array must outlive every frame
    // that draws the system. The texture's name takes the object count before the new actor is
    // added, which gives each system a file of its own.
    ActorDesc& LinkParticles(ActorDesc::ParticleKind kind, void* records, int16_t count, const TextureTags& tags)
    {
        const std::string name = WritePlainTexture(FormatText("Puff%zu.stx", objects.size()), kRed, tags);
        return Link(objects.emplace_back(ActorDesc{.particleData = records,
                                                   .flags = ActorDesc::Draw,
                                                   .textureIndex = renderer.LoadTexture(name),
                                                   .particleCount = count,
                                                   .position = {10, 0, 0},
                                                   .kind = ActorDesc::Kind::Particles,
                                                   .subKind = kind}));
    }
};

TEST_F(Objects, WhatLiesOnTheCentrePickRayIsDrawnAtTheCentreAndHit)
{
    ASSERT_TRUE(world.StartHunt());
    for (const auto& [pitch, yaw] : {std::pair{0.5f, 0.9f}, {-0.4f, 2.5f}, {0.2f, -2.0f}}) {
        world.Look({700, 400, 1000}, pitch, yaw);
        SVector origin, direction;
        renderer.ScreenToWorldRay(kCentre, origin, direction);
        // The crate is lowered by 8 so that its middle, not its foot, lies on the ray.
        ActorDesc& crate = Link(MakeObject(origin + direction * 300 - SVector{0, 8, 0}));
        crate.owner = &crate;

        EXPECT_EQ(DrawAndRead(), kRed) << yaw;
        EXPECT_NE(world.ColorAt(kCentre + SPoint{16, 0}), kRed);
        EXPECT_NE(world.ColorAt(kCentre + SPoint{0, 16}), kRed);
        // The frame leaves its visible cells marked and traces skip marked cells, so without this
        // the trace would pass over the crate.
        renderer.ClearCellMarks();
        // The trace runs back towards the eye from 200 units behind the crate, and returns false
        // because something blocks it.
        EXPECT_FALSE(renderer.TraceSegment(origin + direction * 500, origin, 0, 0, TraceObjects | TraceTriangles));
        EXPECT_EQ(renderer.GetTraceResult()->hitObject, &crate);
    }
}

TEST_F(Objects, AChildOnATagIsDrawnWhereGetTagTransformSays)
{
    ModelBuilder post = MakeModel(Box({-0.1f, 0, -0.1f}, {0.1f, 1, 0.1f}), "file;Post.stx");
    post.AddMarker("Hook", {2, 3, 0}, kRootJoint, {1, 0, 0});
    WritePlainTexture("Models\\Post.stx", 0x00FF00, kUnlit);
    world.WriteModel("Models\\Post.qfm", post);
    ActorDesc& parent = Link(MakeObject({20, 0, 30}, "Models\\Post.qfm"));
    ActorDesc& child = MakeObject({0, 0, 16});
    child.parentTagIndex = static_cast<int16_t>(parent.model->FindGroup("Hook"));
    Attach(parent, child);

    // A quarter turn takes the hook's +x to -z, and the child stands one unit out along the hook.
    parent.angles.y = kHalfPi;
    parent.scale = 2;
    // The parent's scale reaches the child's offset and size too. Up: 3 * 16 * 2 = 96 for the hook
    // plus 8 * 2 = 16 to the crate's middle, 112. Along -z: 2 * 16 * 2 = 64 for the hook plus 16 *
    // 2 = 32 for the child, 96.
    EXPECT_TRUE(IsNear(GetMiddle(Draw(Kind::ModelGroup).back()), {20, 112, 30 - 96}));

    parent.angles = {0.3f, 1.0f, -0.5f};
    child.angles = {-0.7f, 0.2f, 0.4f};
    child.attachmentFraction = 0.5f;
    SMatrix matrix;
    // The parent is resolved first, without a parent of its own, and the same matrix then goes
    // into the child's call. Swapping the two would leave the child without its parent's
    // placement.
    renderer.GetTagTransform(nullptr, &parent, matrix, true);
    renderer.GetTagTransform(&parent, &child, matrix, true);
    // Half a model unit up is 8 world units, the crate's middle.
    const SVector middle = matrix.TransformPoint({0, 0.5f, 0});
    LookAt(middle, middle + SVector{0, 300, -300});
    EXPECT_EQ(DrawAndRead(), kRed);
    EXPECT_TRUE(IsNear(GetMiddle(Items(Kind::ModelGroup).back()), middle));
}

TEST_F(Objects, AChildSitsOnAFaceOrElseOnItsParentsMarker)
{
    world.WriteModel("Models\\Wall.qfm", MakeModel(Card({0, 0, 0}, {4, 0, 0}, {0, 4, 0})));
    ActorDesc& wall = Link(MakeObject({100, 0, 0}, "Models\\Wall.qfm"));
    ActorDesc& child = MakeObject({0, 0, 10});
    Attach(wall, child);
    // With no face chosen the child hangs on the "Normal" marker at the wall's origin, keeping its
    // own z of 10.
    EXPECT_TRUE(IsNear(GetMiddle(Draw(Kind::ModelGroup).back()), {100, 8, 10}));

    const QFMObject& model = *wall.model->GetModel();
    child.faceIndex = model.GetGroups()[wall.model->FindGroup("body")].faces[0];
    child.faceWeightA = 0.5f;
    child.faceWeightB = 0.25f;
    const auto corner = [&](int i) {
        return model.GetFrames()[0].positions[model.GetFaces()[child.faceIndex].vertices[i]];
    };
    // Weight B gives corner 0 its 0.25; weight A halves the remaining 0.75, so corners 1 and 2 get
    // 0.375 each. The factor 16 turns model units into world units.
    const SVector seat = (corner(0) * 0.25f + (corner(1) + corner(2)) * 0.375f) * 16;
    // The wall faces -z.
    EXPECT_TRUE(IsNear(GetMiddle(Draw(Kind::ModelGroup).back()), seat + SVector{100, 8, -10}));

    // An index beyond the model's faces falls back to the marker, as if no face were set.
    child.faceIndex = 9999;
    EXPECT_TRUE(IsNear(GetMiddle(Draw(Kind::ModelGroup).back()), {100, 8, 10}));
}

TEST_F(Objects, ChildrenEndBelowTheFourthLevelAndOutlastAHiddenParent)
{
    ActorDesc& loop = Link(MakeObject());
    // An actor that is its own child would recurse forever; the depth limit stops it after four
    // drawn levels.
    Attach(loop, loop);
    EXPECT_EQ(Draw(Kind::ModelGroup).size(), 4u);

    Attach(loop, MakeObject({0, 30, 0}));
    loop.position.x = 50;
    // Hiding the group removes the parent's own item, but its transform must still carry the
    // child: 30 + 8 gives the height 38.
    loop.model->SetGroupShown(loop.model->FindGroup("box"), false);
    ASSERT_EQ(Draw(Kind::ModelGroup).size(), 1u);
    EXPECT_TRUE(IsNear(GetMiddle(Items(Kind::ModelGroup)[0]), {50, 38, 0}));
}

TEST_F(Objects, FramesAreBlendedUnlessTheQualityIsLow)
{
    // The body is an empty mesh, so the cabin is the item the frame draws first.
    ModelBuilder lift = MakeModel({});
    const int joint = lift.AddJoint(kRootJoint, {});
    lift.AddGroup("cabin", kSolidGroup, Box({-1, -1, -1}, {1, 1, 1}).BoundTo(joint), "file;Crate.stx");
    lift.AddCycle("rise", 2, 2.0f, [=](Pose& pose, float phase) { pose[joint].offset.y = 2 * phase; });
    world.WriteModel("Models\\Lift.qfm", lift);
    QFMHandle& instance = *Link(MakeObject({}, "Models\\Lift.qfm")).model;
    instance.SetAnimated(1);
    instance.PlayAnimation(0, 1.0f, kPlayLoop);
    instance.AdvanceAnimation(0.25f);
    // A height of 4 is 0.25 model units, which 2 * phase reaches at phase 0.125: 0.25 seconds into
    // a 2 second cycle, between its two frames.
    EXPECT_TRUE(IsNear(GetMiddle(Draw(Kind::ModelGroup)[0]), {0, 4, 0}));

    world.modelViewSettings.animationQuality = 0;
    renderer.UpdateSession(&world.modelViewSettings);
    // Without blending the cabin stays at the first frame's height.
    EXPECT_TRUE(IsNear(GetMiddle(Draw(Kind::ModelGroup)[0]), {0, 0, 0}));
}

TEST_F(Objects, OneInstanceIsDrawnAtTwoDetailLevelsInOneFrame)
{
    MakeModel(Ellipsoid({}, {1, 1, 1}, 16)).SaveFmf(world.folder.Path("Models\\Ball.fmf"));
    ActorDesc& near = Link(MakeObject({}, "Models\\Ball.fmf"));
    // The copy shares the first actor's model, so one instance must serve two detail levels in the
    // same frame.
    ActorDesc& far = Link(objects.emplace_back(near));
    far.position.z = 2000;

    const auto items = Draw(Kind::ModelGroup);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_GT(items[0].vertexCount, items[1].vertexCount);
    // The far item must have kept its own vertices, not those of the near draw.
    EXPECT_LT(GetMiddle(items[1]).Distance(far.position), 4.0f);
}

TEST_F(Objects, OpaqueAndTranslucentFacesShowTheSameSide)
{
    WritePlainTexture("Models\\Glass.stx", kRed, kTranslucent);
    for (const std::string texture : {"Crate", "Glass"}) {
        const std::string fileName = "Models\\" + texture + "Card.qfm";
        world.WriteModel(fileName, MakeModel(Card({-1, 0, 0}, {2, 0, 0}, {0, 1, 0}), "file;" + texture + ".stx"));
        ActorDesc& card = Link(MakeObject({}, fileName));
        EXPECT_EQ(DrawAndRead(), kRed) << texture;
        card.angles.y = kPi;
        EXPECT_EQ(DrawAndRead(), world.modelViewSettings.clearColor) << texture;
    }
    // Both triangles of the glass card are still listed although its back is turned, so the hidden
    // side is dropped when the list is drawn, not when it is built.
    EXPECT_EQ(Items(Kind::Triangle).size(), 2u);
}

TEST_F(Objects, DecalsAreDrawnOnlyInPlaceOfTheModel)
{
    constexpr uint32_t kBlue = 0x0000FF;
    ActorDesc& carrier = Link(MakeObject({0, 500, 0}));
    for (const TextureTags& tags : {kUnlit, kTranslucent}) {
        ActorDesc& crate = MakeObject();
        const int16_t texture =
            renderer.LoadTexture(WritePlainTexture(FormatText("%zu.stx", tags.size()), kBlue, tags));
        renderer.SetModelShadow(crate.model, true);
        // The decal's segment is given while the crate still stands at the origin with no parent,
        // so this must come before the move below.
        ASSERT_TRUE(renderer.AddModelDecal(&crate, texture, {0, 8, -100}, {0, 8, -8}, 8, 0));
        // The carrier at 500 cancels this out, so the attached crate appears at the origin again.
        // The decal must follow it there through the parent's transform.
        crate.position.y = -500;
        Attach(carrier, crate);

        EXPECT_EQ(DrawAndRead(), kRed);
        crate.flags = ActorDesc::DecalsOnly;
        EXPECT_EQ(DrawAndRead(), kBlue);
        EXPECT_EQ(world.ColorAt(kCentre + SPoint{15, 15}), kBlue);
        EXPECT_EQ(world.ColorAt(kCentre - SPoint{15, 15}), kBlue);
    }
}

TEST_F(Objects, ParticleQuadsTurnWithTheirOwnerTheirAnglesOrTheCamera)
{
    SParticle plain[] = {{{0, 5, 0}, 2}, {{0, 50, 0}, 1}};
    STumblingParticle tumbling{{kHalfPi, 0, 0}, {0, 5, 0}, 2};
    const struct {
        ActorDesc::ParticleKind kind;
        void* records;
        SVector firstCorner;
    } cases[] = {
        {ActorDesc::OrientedQuads, plain, {10, 7, -2}},
        {ActorDesc::TumblingQuads, &tumbling, {12, 5, -2}},
        {ActorDesc::FacingQuads, plain, {8, 7, 0}},
    };
    // The camera looks along -z, so its right is -x, which tells facing quads from the other
    // kinds.
    world.Look({0, 0, 100}, 0, kPi);
    for (const auto& c : cases) {
        ActorDesc& system = LinkParticles(c.kind, c.records, 1, kUnlit);
        system.angles.y = kHalfPi;
        system.color = 0x80112233;
        const SD3D6LitVertex first = Draw(Kind::Quads).back().GetVertices()[0];
        // The first corner is 2 right and 2 up of the centre {10, 5, 0}. The actor's quarter turn
        // takes right to -z, giving {10, 7, -2}; the tumbling particle's own pitch takes up to -z
        // and ignores the actor's turn, giving {12, 5, -2}; facing the camera, right is -x, giving
        // {8, 7, 0}.
        EXPECT_TRUE(IsNear(first.position, c.firstCorner)) << c.kind;
        EXPECT_EQ(first.color, system.color);
        // Clearing the Draw flag hides this system, so it adds nothing to the later counts.
        system.flags = 0;
    }

    LinkParticles(ActorDesc::FacingQuads, plain, 2, kUnlit);
    LinkParticles(ActorDesc::FacingQuads, plain, 2, kTranslucent);
    world.DrawFrame();
    EXPECT_EQ(lists.GetBatchList().size(), 1u);
    // An opaque system is one batch, while translucent quads are listed one by one so that each
    // can be sorted.
    EXPECT_EQ(lists.GetBlendList().size(), 2u);
}

TEST_F(Objects, ParticleSpritesNeedATranslucentTexture)
{
    SParticle particle{{-10, 0, 0}, 8};
    // The particle's -10 undoes the system's x of 10, which puts the sprite in front of the
    // camera.
    LinkParticles(ActorDesc::UprightSprites, &particle, 1, kUnlit);
    EXPECT_TRUE(Draw(Kind::SpriteUpper).empty());
    LinkParticles(ActorDesc::UprightSprites, &particle, 1, kTranslucent);
    EXPECT_EQ(DrawAndRead(), kRed);
    EXPECT_TRUE(IsNear(Items(Kind::SpriteUpper).at(0).Get<SD3D6Sprite>()->rise, {0, 16, 0}));
}

TEST_F(Objects, AParticleMeshIsDrawnWhateverItsParticleCount)
{
    const SD3D6LitVertex vertices[] = {MakeLitVertex({0, 30, 0}, {}, 0, 0), MakeLitVertex({20, 0, 0}, {}, 0, 0),
                                       MakeLitVertex({-20, 0, 0}, {}, 0, 0)};
    const int16_t indices[] = {0, 2, 1};
    SParticleMesh mesh{3, 1, vertices, indices};
    for (const TextureTags& tags : {kUnlit, kTranslucent}) {
        // The mesh brings its own vertex and triangle counts, so even a negative particle count
        // must not keep it from being drawn.
        ActorDesc& decal = LinkParticles(ActorDesc::Mesh, &mesh, -1, tags);
        EXPECT_EQ(DrawAndRead(), kRed);
        decal.flags = 0;
    }
}

TEST_F(Objects, TranslucentThingsAreSortedFromFarToNearEvenAmongBrokenOnes)
{
    std::vector<SParticle> particles;
    // Every third particle has a NaN depth, which compares false with everything and could upset a
    // plain sort.
    for (int i = 0; i < 200; ++i)
        particles.push_back({{IntToFloat(i), 0, i % 3 ? IntToFloat(i % 7) : NAN}, 1});
    LinkParticles(ActorDesc::FacingQuads, particles.data(), 200, kTranslucent);

    std::vector<std::pair<float, float>> order;
    for (const SD3D6DrawItem& item : Draw(Kind::Quads)) {
        const SVector& corner = item.GetVertices()[0].position;
        // The camera looks along +z, so a greater z is farther and its negative sorts first. Equal
        // depths must keep the order of the records, whose x rises with i.
        if (!std::isnan(corner.z))
            order.emplace_back(-corner.z, corner.x);
    }
    // Of 200 particles, 67 have an index divisible by 3 and so a NaN depth; 133 remain.
    EXPECT_EQ(order.size(), 133u);
    EXPECT_TRUE(std::ranges::is_sorted(order));
}

TEST_F(Objects, WhatDoesNotFitIsLeftOutAndTheRestIsDrawn)
{
    std::vector<SParticle> swarm(8000, {{0, 500, 0}, 1});
    ActorDesc& oversized = LinkParticles(ActorDesc::FacingQuads, swarm.data(), 466, kUnlit);
    ActorDesc& crate = Link(MakeObject());
    // Sharing the texture puts the crate next to the oversized system in the opaque drawing, where
    // leaving one out must not lose the other.
    crate.model->SetGroupTexture(crate.model->FindGroup("box"), oversized.textureIndex);
    EXPECT_EQ(DrawAndRead(), kRed);
    // Just the crate's box counts: six sides of two triangles.
    EXPECT_EQ(world.context.statistics.opaqueTriangles, 12);

    for (int i = 0; i < 3; ++i)
        LinkParticles(ActorDesc::UprightSprites, swarm.data(), 8000, kTranslucent);
    LinkParticles(ActorDesc::FacingQuads, swarm.data(), 8000, kTranslucent);
    for (int i = 0; i < 4000; ++i)
        Link(crate);
    EXPECT_EQ(DrawAndRead(), kRed);
    // The 24000 sprites asked for fill the list exactly to its capacity and no further.
    EXPECT_EQ(lists.sprites.GetCount(), lists.sprites.GetCapacity());
}

TEST_F(Objects, AllActorsAreAskedForOnceWhenTheLodSwitchGoesOn)
{
    // The callback is a lambda without captures, so the counter has to be static, and is reset
    // because it outlives the test.
    static int asked;
    asked = 0;
    ASSERT_TRUE(world.StartHunt());
    renderer.SetActorDescCallback([](void*, uint8_t) -> ActorDesc* {
        ++asked;
        return nullptr;
    });
    // The address merely serves as a handle, which the callback ignores. The object lies behind
    // the camera, so ordinary drawing has no reason to ask for it.
    renderer.LinkObject(&asked, LinkResolved, 100, 100);
    world.Look({1000, 100, 1000});
    world.DrawFrame();
    EXPECT_EQ(asked, 0);
    world.context.switches.lod = 1;
    world.DrawFrame();
    // The second frame with the switch still on must not ask again.
    world.DrawFrame();
    EXPECT_EQ(asked, 1);
}

} // namespace
