/*
 * Starts and ends sessions, from good zones and from damaged ones, and looks at what the renderer
 * then holds: heights, settings, tags, placed objects, trees and textures. Session inherits from
 * TestWorld, so the zone, settings, device, catalog and renderer are its own members. A test
 * changes these first and then calls StartHunt, or Step to go through the start-up piece by piece.
 * Parts opens the renderer's inner state where its operations don't tell enough.
 */
#include "platform/files/path.h"
#include "platform/gpu/device.h"
#include "sample/authoring/world_catalog.h"
#include "sample/authoring/zone_writer.h"
#include "tests/support/log_lines.h"
#include "tests/support/test_world.h"
#include "world/renderer/renderer_parts.h"
#include "world/textures/texture_object.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <random>

using namespace authoring;
using testing::HasSubstr;

namespace {

constexpr uint8_t kPlaced = SMapTQ3Model_Output::kPlaced;

class Session : public testing::Test, protected TestWorld {
protected:
    SRendererParts& Parts() { return renderer->GetParts(); }
    bool Step(int step) { return renderer->InitSession(SSessionType::Hunt, &settings, step); }
};

} // namespace

TEST_F(Session, AHuntComesUpStepByStep)
{
    // The callback captures nothing, so it needs a static count, which is reset because it
    // outlives the test.
    static int progressCalls;
    progressCalls = 0;
    renderer->SetProgressCallback([](int, int, int) { ++progressCalls; });
    zone.Contents().modelOutputs = {{"Player1", {5, 6, 7}}};
    zone.Contents().soundOutputs = {{"Brook"}};
    zone.Contents().zones = {{"Bedding"}};
    // The steps are called directly here, so the zone has to be on disk before step 0.
    zone.Save(settings.mapPath);
    ASSERT_EQ(renderer->GetInitSessionSteps(SSessionType::Hunt), 5);

    ASSERT_TRUE(Step(0));
    EXPECT_EQ(std::tuple(renderer->GetGridWidth(), renderer->GetZoneCellSize(), options.dayOfYear),
              std::tuple(16, 8.0f, 288));
    EXPECT_EQ(renderer->GetModelOutput(0)->name, "Player1");
    EXPECT_EQ(Parts().zones.size(), 1u);

    ASSERT_TRUE(Step(1));
    const SZoneContents& read = Parts().zone->GetContents();
    EXPECT_TRUE(read.polygons.empty() && read.cells.empty() && read.vertices.empty() && read.heights.empty())
        << "the grid holds the ground now";
    ASSERT_TRUE(Step(2));
    // Progress is reported more often than once for each polygon.
    EXPECT_GT(progressCalls, std::ssize(zone.Contents().polygons));
    EXPECT_EQ(renderer->GetSoundOutput(0)->name, "Brook");

    ASSERT_TRUE(Step(3));
    // Step 3 drops the sound outputs, which were still there after step 2, and keeps the model
    // outputs.
    EXPECT_EQ(std::pair(renderer->GetSoundOutputCount(), renderer->GetModelOutputCount()),
              (std::pair<int16_t, int16_t>(0, 1)));
    EXPECT_FALSE(renderer->IsReady());
    ASSERT_TRUE(Step(4));
    EXPECT_TRUE(renderer->IsReady());

    renderer->EndRunningSession();
    EXPECT_EQ(renderer->GetSessionType(), SSessionType::None);
    // Nothing of the zone may be left, and out of an empty world the lookups answer with null or
    // 0.
    EXPECT_FALSE(renderer->IsReady() || Parts().grid.IsLoaded() || renderer->GetModelOutput(0) ||
                 renderer->GetTrackCount() || renderer->GetMapTagCount() || renderer->GetTexture(0));
}

TEST_F(Session, HeightsAreThoseOfTheWrittenTriangles)
{
    ASSERT_TRUE(StartHunt());
    // Steps of 5.3 and 4.9 don't fit into the cell size of 8, so the points fall at changing
    // places inside the cells, up to the far border at 16 * 8 = 128.
    for (float z = 0.7f; z < 128; z += 5.3f) {
        for (float x = 0.3f; x < 128; x += 4.9f) {
            const float ground = zone.GetGroundHeight(x, z);
            ASSERT_NEAR(renderer->GetGroundHeight(x * 16, z * 16), ground * 16, 0.01) << x << " " << z;
        }
    }
    EXPECT_NEAR(renderer->GetSurfaceHeight(kLakeBed.x * 16 + 5, kLakeBed.z * 16 + 9), kWaterLevel * 16, 0.01);
}

TEST_F(Session, ADamagedZoneFailsTheFirstStepAndLeavesAnEmptyWorld)
{
    // Far beyond the number of vertices in the zone, so the polygon can't be resolved.
    zone.Contents().polygons[7].corners[1].vertex = 1 << 30;
    EXPECT_FALSE(StartHunt());
    EXPECT_FALSE(renderer->IsReady());
    EXPECT_THAT(renderer->GetLastError(), HasSubstr("Test.zon is damaged"));

    // A caller that goes on after the failed step must get through the others, and a frame must
    // draw, with nothing loaded.
    for (int step = 1; step < 5; ++step)
        EXPECT_TRUE(Step(step));
    DrawFrame();

    // The failure doesn't stick: the same renderer starts a good zone afterwards, of another size.
    zone = MakeZone(4, GetUsualHeight);
    EXPECT_TRUE(StartHunt());
}

TEST_F(Session, WhateverDamageTheReaderLetsThroughDoesNoHarm)
{
    zone = MakeZone(3, [](float x, float) { return 1 + x / 4; });
    zone.AddTree({9, 9}, {.kind = kPine});
    zone.AddTree({12, 12}, {.kind = kOak});
    zone.Contents().modelOutputs = {{.name = kCrateKey, .position = {9, 4, 9}, .flags = kPlaced}};
    const std::vector<uint8_t> sound = EncodeZone(zone.Contents());

    // The generator has its default seed, so a failing round comes back in the next run.
    std::minstd_rand random;
    for (int round = 0; round < 60; ++round) {
        std::string bytes(sound.begin(), sound.end());
        // Overwrites two bytes at three random places and keeps the file's length. Read as
        // little-endian 16-bit numbers, the pairs are 32767 in odd rounds and -511 in even ones.
        // The offset stays below the size minus 2, so both bytes fall inside.
        for (int i = 0; i < 3; ++i)
            bytes.replace(random() % (bytes.size() - 2), 2, round % 2 ? "\xFF\x7F" : "\x01\xFE");
        folder.Write("Test.zon", bytes);
        // Some damage is refused and some gets through. What gets through is put to work with a
        // decal, a frame, a trace with all flags and a height. There is nothing to compare: the
        // test passes if it reaches the end.
        if (renderer->StartSession(SSessionType::Hunt, &settings)) {
            renderer->AddDecal(0, 190, 190, 1, 40, false, 0, 0, 0, 0, -1);
            Look({200, 120, -100});
            DrawFrame();
            renderer->ClearCellMarks();
            renderer->TraceSegment({250, 0, 250}, {130, 120, 130}, 1, 9, ~0);
            renderer->GetSurfaceHeight(150, 170);
        }
        // Also called after a refused start, which must be harmless.
        renderer->EndRunningSession();
    }
}

TEST_F(Session, SessionsRunWithoutADeviceOrACatalog)
{
    // Set before the device is started, so the sessions below run with neither models from the
    // catalog nor a raster.
    context.catalog = nullptr;
    device.display = nullptr;
    EXPECT_FALSE(renderer->StartDevice(&device));
    EXPECT_EQ(renderer->GetRaster(), nullptr);
    // The viewport is accepted even though there is nothing to draw on.
    EXPECT_TRUE(renderer->SetViewport({0, 0, 9, 9}, {0, 0, 5, 5}));

    zone.AddTree({20, 20}, {.kind = kPine});
    ASSERT_TRUE(StartHunt());
    DrawFrame();
    ASSERT_TRUE(StartModelView());
    DrawFrame();
}

TEST_F(Session, ViewRangeSetsTheFarPlane)
{
    // At 25 the plane is 5760 / 25 = 230.4 units away for each step of the setting. The other two
    // results are what 5 and 50 would give at that rate, so 3 is raised and INT32_MAX is lowered
    // to a limit.
    for (const auto& [landPop, farPlane] : {std::pair(3, 1152.0f), {25, 5760.0f}, {INT32_MAX, 11520.0f}}) {
        settings.landPop = landPop;
        ASSERT_TRUE(StartHunt());
        EXPECT_EQ(Parts().camera.GetProjection().farPlane, farPlane);
    }
    // The model view must set this back to 0 and not take over the light of the hunt before it.
    renderer->GetEnvironment()->ambientLevel = 1;
    ASSERT_TRUE(StartModelView());
    EXPECT_EQ(std::tuple(Parts().camera.GetProjection().farPlane, options.dayOfYear, renderer->GetLightCount(),
                         renderer->GetEnvironment()->ambientLevel),
              std::tuple(23 * 128.0f, 1, 1, 0.0f));

    // The colour changes in the running session, while the view range keeps the 25 it started
    // with.
    const SModelViewSettings changed{.viewRange = 9, .clearColor = 0xABCDEF};
    renderer->UpdateSession(&changed);
    EXPECT_EQ(std::pair(Parts().settings.modelView.viewRange, Parts().settings.modelView.clearColor),
              std::pair(25, 0xABCDEFu));
}

TEST_F(Session, MapTagsAreHandedOutByExactNameOrByIndex)
{
    ASSERT_TRUE(StartHunt());
    int type = -1;
    // The filler shows how far a call writes. With room for 4 the value fills the space without a
    // terminator, and the fifth character stays: "Test#".
    char text[6] = "#####";
    EXPECT_FALSE(renderer->GetMapTagValue("mapname", &type, text, 4));
    // The type is required here, while GetMapTagTextAt accepts null for what the caller doesn't
    // want.
    EXPECT_FALSE(renderer->GetMapTagValue("MapName", nullptr, text, 4));
    EXPECT_TRUE(renderer->GetMapTagValue("MapName", &type, text, 4));
    EXPECT_STREQ(text, "Test#");
    EXPECT_EQ(type, 0);

    EXPECT_TRUE(renderer->GetMapTagTextAt(1, nullptr, nullptr, 99, text, 5));
    // A value shorter than its space is filled up with zeros to the full 5 bytes.
    EXPECT_EQ(std::string_view(text, 5), std::string_view("3\0\0\0\0", 5));
    SMapTQ3Tag tag;
    // Valid indices run from 0 to the count minus 1.
    EXPECT_FALSE(renderer->GetMapTagAt(renderer->GetMapTagCount(), tag) || renderer->GetMapTagAt(-1, tag));
}

TEST_F(Session, MapObjectsAreLinkedAndLeanWithTheGround)
{
    // The ground rises 1 for every 2 along x, so its normal points along (-0.5, 1, 0).
    zone = MakeZone(4, [](float x, float) { return 10 + x / 2; });
    const std::string hollow = AddMapModel(catalog, "Hollow", "Gone.qfm", false);
    // Three objects come out of these six entries. The one with flags 0x7F isn't placed, and
    // Gone.qfm doesn't exist, neither behind the catalog's item nor as a name of its own.
    zone.Contents().modelOutputs = {{kCrateKey, {12, 16, 12}, 1, 1, 0, 2, 0, kPlaced},
                                    {kCrateKey, {20, 20, 12}, 0, 0, kHalfPi, 1, 0, kPlaced},
                                    {.name = kCrateKey, .flags = 0x7F},
                                    {.name = hollow, .flags = kPlaced}};
    zone.Contents().secondModelOutputs = {{kCrateFile, {4, 12, 28}, 0.1f, 0.3f, 0.2f, 1, 0, kPlaced},
                                          {.name = "Gone.qfm", .flags = kPlaced}};
    ASSERT_TRUE(StartHunt());

    const auto& objects = Parts().mapObjects.GetObjects();
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_EQ(objects[0].model, objects[1].model);
    // Zone units times 16: (12, 16, 12) becomes (192, 256, 192).
    EXPECT_EQ(std::pair(objects[0].position, objects[0].scale), std::pair(SVector{192, 256, 192}, 2.0f));
    // The second and third angle change places: 0.1, 0.3, 0.2 in the zone becomes 0.1, 0.2, 0.3 in
    // the object.
    EXPECT_EQ(objects[2].angles, (SVector{0.1f, 0.2f, 0.3f}));
    for (const ActorDesc* object : {&objects[0], &objects[1]}) {
        SMatrix placement;
        renderer->GetTagTransform(nullptr, object, placement, false);
        // Row 1 is the object's up axis. It must follow the ground's normal whatever angles the
        // entry gave.
        EXPECT_LT(placement.GetRow(1).Normalized().Distance(SVector{-0.5f, 1, 0}.Normalized()), 1e-3f);
    }
    std::vector<ActorDesc*> found;
    // The second list's crate is at x = 4, z = 28, and with cells of 8 that is column 0, row 3.
    EXPECT_EQ(renderer->GetObjectsInCells(0, 3, 0, found, true), 1);

    EXPECT_TRUE(renderer->IsModelResourceLoaded(renderer->FindModelResource(kCrateKey)));
    EXPECT_EQ(renderer->FindModelResource(hollow), -1);
    // Both crates from the catalog share one model, so the item is held once.
    EXPECT_EQ(catalog.FindItemByKey(kCrateKey)->GetRefCount(), 1);
    // Destroying the renderer without ending the session must give back what it holds. The catalog
    // belongs to the test world and can still be asked.
    renderer.reset();
    for (const SCatalogItem* item : catalog.GetItemList())
        EXPECT_EQ(item->GetRefCount(), 0) << item->GetKey();
}

TEST_F(Session, TreesAreMeasuredAndListedAtTheVerticesThatTheyReach)
{
    // Sprite names are numbered first and model names after them: the pine is 0, Gone.stx 1, the
    // oak 2 and Gone.qfm 3. A kind whose file isn't found keeps its number with all sizes 0, or
    // the kinds behind it would shift.
    zone.Contents().spriteTreeNames.push_back("Gone.stx");
    zone.Contents().modelTreeNames.push_back("Gone.qfm");
    zone.AddTree({17, 16}, {.kind = 2});
    zone.AddTree({14, 16}, {.minSize = 100, .maxSize = 100, .kind = 0});
    zone.AddTree({16, 15}, {.kind = 3});
    ASSERT_TRUE(StartHunt());

    const float expected[4][4] = {{64, 32, 64, 32}, {}, {96, 24 * std::sqrt(2.0f), 48, 8}, {}};
    for (int i = 0; i < 4; ++i) {
        const STreeKind& kind = *Parts().treeKinds.Find(i);
        EXPECT_THAT((std::array{kind.height, kind.radius, kind.collisionHeight, kind.collisionRadius}),
                    testing::Pointwise(testing::FloatNear(0.01f), expected[i]));
    }
    // A row has 17 vertices for its 16 cells, so this is row 2, column 2, at (256, 256). The oak
    // is 16 units away and its radius is about 34. The tree of kind 3 is as near, but has no
    // radius and isn't listed.
    const auto near = Parts().nearTrees.GetTrees(2 * (kCells + 1) + 2);
    ASSERT_EQ(near.size(), 1u) << "the small pine is 25 tall and 32 away";
    EXPECT_EQ(near[0]->position, (SVector{272, 64, 256}));
}

// Files of the game copied to a folder beside it, which a zone must not reach by any name.
class OutsideFolder {
public:
    explicit OutsideFolder(const TempFolder& game)
        : m_HostPath(std::filesystem::path(game.HostPath()).parent_path().string() + "-outside")
    {
        std::filesystem::create_directories(m_HostPath);
        // The copies lie side by side without their subfolders, so a bare file name is enough to
        // reach them.
        for (const char* file : {"Trees/Pine.stx", "Trees/Oak.qfm", "Models/Crate.qfm", "Sky/Sun.stx"})
            std::filesystem::copy_file(game.HostPath(file), m_HostPath / std::filesystem::path(file).filename());
    }
    // The folder is not inside the game's temporary one and has to be removed separately.
    ~OutsideFolder() { std::filesystem::remove_all(m_HostPath); }

    std::string HostPath() const { return m_HostPath.string(); }
    std::string FullName(std::string_view file) const
    {
        return platform::FromHostPath(m_HostPath.string()) + "\\" + std::string(file);
    }
    // Up from `folder` to the root, and down again.
    std::string ClimbingName(std::string_view folder, std::string_view file) const
    {
        std::string name;
        for (const char step : platform::FullPath(folder).substr(2))
            name += step == '\\' ? "..\\" : "";
        return name + FullName(file).substr(3);
    }

private:
    std::filesystem::path m_HostPath;
};

TEST_F(Session, NamesThatLeadOutOfTheGameReachNoFileAndAreLogged)
{
    const OutsideFolder outside(folder);
    const std::string top = catalog.SearchPaths()[0].ToString();
    const auto both = [&](std::string_view file) {
        // Three ways to the same file: climbing up from the search path, the full name with its
        // drive, and the full name without it.
        return std::vector{outside.ClimbingName(top, file), outside.FullName(file), outside.FullName(file).substr(2)};
    };
    SZoneContents& contents = zone.Contents();
    // Names with and without the "file;" prefix are both tried for trees, which makes six sprite
    // kinds from three names.
    for (const std::string& name : both("Pine.stx")) {
        contents.spriteTreeNames.push_back(name);
        contents.spriteTreeNames.push_back("file;" + name);
        contents.cloudPlanes.push_back({.textureName = "file;" + name});
    }
    for (const std::string& name : both("Oak.qfm"))
        contents.modelTreeNames.push_back(name);
    for (const std::string& name : both("Crate.qfm"))
        contents.secondModelOutputs.push_back({.name = name, .flags = kPlaced});
    contents.celestialObjects.push_back(
        {.trackNumber = 2, .textureNames = both("Sun.stx"), .flags = SParserTrackKey::Drawn});

    std::vector<std::string> reached;
    // The log goes to the error stream, which is captured so that the refusals can be read below.
    testing::internal::CaptureStderr();
    {
        // Records the host paths that are reached while it lives, so they are copied out before
        // the scope ends.
        const platform::ScopedPathRecord record;
        ASSERT_TRUE(StartHunt());
        DrawFrame();
        reached = record.GetHostPaths();
    }
    const std::string log = testing::internal::GetCapturedStderr();

    // With an empty record the loop below would pass without checking anything.
    ASSERT_FALSE(reached.empty());
    for (const std::string& path : reached)
        EXPECT_FALSE(path.starts_with(outside.HostPath())) << path;
    for (const char* file : {"Pine.stx", "Oak.qfm", "Crate.qfm", "Sun.stx"})
        EXPECT_THAT(log, HasSubstr("A file name leads outside the game's folders and is refused: " +
                                   outside.HostPath() + "/" + file));
    // Kind 0 is the pine, 1 to 6 are the refused sprites, 7 is the oak and 8 to 10 are the refused
    // models. Refused names keep their numbers, with a height of 0.
    for (int kind : {1, 2, 3, 4, 5, 6, 8, 9, 10}) // after the game's pine, and after its oak
        EXPECT_EQ(Parts().treeKinds.Find(kind)->height, 0.0f) << kind;
    EXPECT_TRUE(Parts().mapObjects.GetObjects().empty());
}

TEST_F(Session, NamesThatClimbInsideTheGameLoadAndOnlyRefusedOnesAreLogged)
{
    // As the program does, in a folder of its own inside the game, which is the search path.
    folder.Write("Home/profile.txt", "");
    ASSERT_TRUE(platform::SetCurrentFolder(folder.Path("Home")));
    SZoneContents& contents = zone.Contents();
    // The first name is found on the search path. The second starts in Home, the working folder,
    // and climbs back into the game, which is allowed.
    contents.modelTreeNames = {"Trees\\..\\Trees\\Oak.qfm", "..\\Trees\\Oak.qfm"};
    contents.spriteTreeNames = {"Trees\\..\\Trees\\Pine.stx"};
    // Found only on the search path, where the second climbs out of the game.
    contents.secondModelOutputs = {{.name = "Models\\..\\Models\\Crate.qfm", .flags = kPlaced},
                                   {.name = "..\\Models\\Crate.qfm", .flags = kPlaced}};
    contents.celestialObjects.push_back(
        {.trackNumber = 2, .textureNames = {"Sky\\..\\Sky\\Sun.stx"}, .flags = SParserTrackKey::Drawn});

    const auto lines = LogLinesOf([&] { ASSERT_TRUE(StartHunt()); });
    const STreeKinds& kinds = Parts().treeKinds;
    EXPECT_GT(kinds.Find(0)->height, 0.0f) << "the pine";
    EXPECT_GT(kinds.Find(1)->height, 0.0f) << "the oak on the search path";
    EXPECT_GT(kinds.Find(2)->height, 0.0f) << "the oak in the working folder";
    // The crate whose name climbs out of the search path isn't placed, and it is the one line in
    // the log.
    EXPECT_EQ(Parts().mapObjects.GetObjects().size(), 1u);
    EXPECT_THAT(lines, testing::ElementsAre(
                           HasSubstr("is refused: " + platform::ShownPath(folder.Path("..\\Models\\Crate.qfm")))));
}

TEST_F(Session, TheFilterIsLoweredToTheDeviceAndLimitsTheTextures)
{
    const bool anisotropic = renderer->GetRaster()->GetDevice()->Capabilities().anisotropicFiltering;
    options.textureFilter = STextureFilter::Anisotropic;
    ASSERT_TRUE(renderer->StartDevice(&device));
    // What the device can't do is written back to the options, so they show the filter really in
    // use.
    EXPECT_EQ(options.textureFilter, anisotropic ? STextureFilter::Anisotropic : STextureFilter::Trilinear);

    options.textureFilter = STextureFilter::Bilinear;
    ASSERT_TRUE(renderer->StartDevice(&device));
    // Loaded after the device was started with the bilinear filter, so the texture's first stage
    // shows that choice: linear within a level, but no blending between levels.
    const SD3DStageStates& stage =
        renderer->GetTexture(renderer->LoadTexture("file;Trees\\Bark.stx"))->GetStateBlock().FirstStage();
    EXPECT_EQ(std::pair(stage.mipFilter, stage.magFilter),
              std::pair(platform::MipFilter::Point, platform::MagFilter::Linear));

    EXPECT_TRUE(renderer->IsTextureFormatSupported({}));
    EXPECT_FALSE(renderer->IsTextureFormatSupported(platform::LayoutOf(platform::PixelFormat::Rgb888)));
    // A layout of 5, 6 and 5 bits whose alpha bit 0x8000 lies inside the red mask 0xF800.
    EXPECT_FALSE(renderer->IsTextureFormatSupported({16, 0xF800, 0x7E0, 0x1F, 0x8000}));
}

TEST_F(Session, TracingWritesTheDebugLog)
{
    ASSERT_TRUE(StartHunt());
    // Without tracing a whole start must leave no log file behind.
    EXPECT_FALSE(folder.Has("Debug.log"));
    renderer->SetTracing(true);
    ASSERT_TRUE(StartHunt());
    EXPECT_THAT(folder.Read("Debug.log"), HasSubstr("[SD3D6Parser::Hunt_SizeBuffers] Finished"));
    EXPECT_THAT(folder.Read("Debug.log"), HasSubstr("[SD3D6Parser::Hunt_Init] Loading Map:" + folder.HostPath()));
}

TEST_F(Session, OffsetTableHasTwentyFiveEntries)
{
    float a = 0, b = 0, c = 0;
    // 24 is the last valid index. Success answers 141, and a refused index comes back as it was
    // given.
    EXPECT_EQ(renderer->SetTableEntry(24, 1, 2, 3), 141);
    EXPECT_EQ(renderer->SetTableEntry(25, 4, 5, 6), 25);
    EXPECT_EQ(renderer->GetTableEntry(24, a, b, c), 141);
    EXPECT_EQ(renderer->GetTableEntry(-1, a, b, c), -1);
    // The refused calls for 25 and -1 changed neither the last entry nor the three variables.
    EXPECT_EQ((SVector{a, b, c}), (SVector{1, 2, 3}));
}
