/*
 * Writes a small set of textures and models into the temporary folder, enters them in the catalog
 * and starts a renderer on them. The constructor does this once, while the zone stays in memory
 * until StartHunt saves it to the map path and opens a session on that file. After that, Look
 * places the camera and DrawFrame draws into the target, from which a test reads pixels. Pictures
 * are plain colours or simple shapes, so the expected pixels are easy to tell.
 */
#include "tests/support/test_world.h"

#include "core/files/file_system.h"
#include "sample/authoring/world_catalog.h"

#include <algorithm>
#include <stdexcept>

using namespace authoring;

namespace {

// Refers to the entry "Thin" of group "Clouds", which WriteGround adds; the two must agree.
constexpr std::string_view kClouds = "Clouds-Thin--24-0";
constexpr std::string_view kPineFile = "Trees\\Pine.stx";
constexpr std::string_view kOakFile = "Trees\\Oak.qfm";
constexpr std::string_view kSunFile = "Sky\\Sun.stx";
constexpr std::string_view kMoonFile = "Sky\\Moon.stx";
constexpr int kSide = 32;

// Joins the lists in order and keeps duplicates. The left one is taken by value, so the shared
// constants stay as they are.
TextureTags operator+(TextureTags tags, const TextureTags& more)
{
    tags.insert(tags.end(), more.begin(), more.end());
    return tags;
}

const TextureTags kWrapped = {{"TXT-TSAddress", "Wrap"}};
const TextureTags kBackdrop = {{"TXT-Light", "No"}, {"TXT-RSZTest", "No"}, {"TXT-RSZWrite", "No"}};
const TextureTags kBlended = {{"TXT-SortType", "Alpha"},
                              {"TXT-RSAlphaBlend", "Yes"},
                              {"TXT-RSSrcBlend", "SrcAlpha"},
                              {"TXT-RSDstBlend", "InvSrcAlpha"}};
const TextureTags kTwoSided = {{"TXT-RSCull", "None"}};

Picture Plain(Rgba color)
{
    return {kSide, kSide, color};
}

Picture Chequered(Rgba even, Rgba odd)
{
    // Squares of 8 pixels, four to a side: (8, 0) gives 1 and is odd, (8, 8) gives 2 and is even.
    return {kSide, kSide, [=](int x, int y) { return (x / 8 + y / 8) % 2 ? odd : even; }};
}

Picture Disc(Rgba color, float radius)
{
    return {kSide, kSide, [=](int x, int y) {
                // 15.5 is the middle of pixels 0 to 31. A radius of 14 fills columns 2 to 29 at
                // the widest and leaves a clear rim.
                const bool inside = std::hypot(x - 15.5f, y - 15.5f) < radius;
                // Clear pixels keep the disc's colour, so filtering across the edge doesn't mix in
                // another one.
                return Rgba{color.r, color.g, color.b, inside ? color.a : uint8_t{0}};
            }};
}

float WeighByDate(int firstDay, int lastDay, int day, float weight, float)
{
    // Both end days count. The weight is passed on whole or not at all, with no fading near the
    // ends.
    return day >= firstDay && day <= lastDay ? weight : 0.0f;
}

void AddSunAndMoon(SZoneContents& zone)
{
    constexpr int32_t kShining = SParserTrackKey::Drawn | SParserTrackKey::CastsLight;
    zone.celestialObjects.push_back({.angles = CelestialAngles({0.0f, -0.4f, 1.0f}),
                                     .lightColor = {30, 30, 50},
                                     .textureNames = {std::string(kMoonFile)},
                                     .flags = kShining | SParserTrackKey::Moon});

    // The direction is the one in which the light travels: at 7 it points to -x, so the sun stands
    // at +x. At 4 and 21 it points upwards, with the sun below the horizon, and the colour is
    // black.
    const struct {
        uint16_t hour;
        SVector direction;
        CelestialObject::Color color;
    } sunKeys[] = {
        {4, {-1.0f, 0.3f, 0.0f}, {0, 0, 0}},         {7, {-1.0f, -0.2f, -0.2f}, {255, 170, 110}},
        {12, {0.0f, -1.0f, -0.8f}, {255, 250, 235}}, {18, {1.0f, -0.2f, -0.2f}, {255, 150, 90}},
        {21, {1.0f, 0.3f, 0.0f}, {0, 0, 0}},
    };
    for (const auto& key : sunKeys) {
        zone.celestialObjects.push_back({.trackNumber = 1,
                                         .minute = static_cast<uint16_t>(key.hour * 60),
                                         .angles = CelestialAngles(key.direction),
                                         .lightColor = key.color,
                                         .textureNames = {std::string(kSunFile)},
                                         .flareIntensity = 0.5f,
                                         .flareAngle = 10.0f,
                                         .flareExponent = 1.0f,
                                         .flareColor = key.color,
                                         .flags = kShining});
    }
}

} // namespace

float TestWorld::GetUsualHeight(float x, float z)
{
    // Full depth up to 12 units from the centre, none from 24. At 20 units the factor is 1/3 and
    // the height 4 - 1 = 3, the water level, which puts the shore there.
    const float lake = std::clamp(2.0f - std::hypot(x - kLakeBed.x, z - kLakeBed.z) / 12.0f, 0.0f, 1.0f);
    // A cone: 12 units from the top the factor is 0.5 and the height 4 + 4 = 8. The centres of
    // hill and lake are 64 units apart, more than their reaches of 24 each, so the two never add
    // up.
    const float hill = std::max(1.0f - std::hypot(x - kHillTop.x, z - kHillTop.z) / 24.0f, 0.0f);
    return kGroundLevel + lake * (kLakeBed.y - kGroundLevel) + hill * (kHillTop.y - kGroundLevel);
}

ZoneBuilder TestWorld::MakeZone(int cells, const ZoneBuilder::HeightAt& heightAt)
{
    ZoneBuilder area(cells, cells);
    area.SetTag("MapName", "Test Meadow");
    // The material is added once, when the lambda is made, and then returned for any position.
    area.AddGround(heightAt, [grass = area.AddMaterial(kGrass)](SVector) { return grass; });
    area.AddWater(kWaterLevel, area.AddMaterial(kWater));
    // In minutes. The skies overlap from 6:00 to 7:00 and from 18:00 to 20:00.
    area.AddSkybox("Night", 0, 7 * 60);
    area.AddSkybox("Day", 6 * 60, 20 * 60);
    area.AddSkybox("Night", 18 * 60, 24 * 60);

    SZoneContents& contents = area.Contents();
    // These two lists must stay in step with kPine, which is 0, and kOak, which is 1.
    contents.spriteTreeNames = {std::string(kPineFile)};
    contents.modelTreeNames = {std::string(kOakFile)};
    contents.cloudPlanes = {
        {.speed = 0.1f, .textureName = std::string(kClouds), .scaleU = 4, .scaleV = 4, .height = 20}};
    AddSunAndMoon(contents);
    return area;
}

TestWorld::TestWorld(SSize picture) : target(picture)
{
    // Lets the catalog find files by names relative to the folder, such as "Ground\Grass.stx".
    catalog.SearchPaths().push_back(folder.Path());
    context.catalog = &catalog;
    WriteGround();
    WriteSky();
    WriteTreesAndModels();

    settings.mapPath = folder.Path("Test.zon");
    settings.textureQuality = 2;
    // The clock counts days from 0 and the settings from 1: 15 October 2010 is 287 there and 288
    // here.
    settings.dayOfYear = context.gameTime.dayOfYear + 1;

    display.Create();
    // Front surface and render target are the same, so ColorAt reads what the renderer drew. The
    // record must be filled before MakeRenderer starts a device from it.
    device = {.display = &display, .frontSurface = &target, .renderTarget = &target, .deviceGuid = &m_DeviceGuid};
    renderer = MakeRenderer();
}

// Each renderer gets the same context, options and device record by address, so the world must
// outlive those it gives away.
std::unique_ptr<SD3D6Parser> TestWorld::MakeRenderer()
{
    auto made = std::make_unique<SD3D6Parser>(context);
    made->SetSettings(&options);
    if (!made->StartDevice(&device))
        throw std::runtime_error("the 3D device does not start");
    made->SetViewport(target.Bounds(), target.Bounds());
    made->SetDateRangeCallback(WeighByDate);
    return made;
}

void TestWorld::WriteGround()
{
    const struct {
        const char* group;
        std::string name;
        Picture picture;
        TextureTags tags;
    } lists[] = {
        {"GroundTexture", "JetBlack", Plain({}), kWrapped},
        {"GroundTexture", "Grass", Chequered({70, 140, 50}, {60, 120, 45}), kWrapped},
        {"GroundTexture", "Water1", Chequered({40, 80, 170}, {45, 90, 180}), kWrapped + kBlended},
        {"NMaps", "Bump1", Chequered({100, 100, 100}, {160, 160, 160}), kWrapped},
        {"NMaps", "Bump_Winter", Plain({128, 128, 128}), kWrapped},
        {"Clouds", "Thin", Disc({255, 255, 255, 160}, 8), kWrapped + kBackdrop + kBlended},
    };
    for (const auto& list : lists) {
        // The file goes into the folder, but the catalog gets the relative name and relies on the
        // search path.
        const std::string fileName = "Ground\\" + list.name + ".stx";
        WriteTexture(fileName, list.picture, list.tags);
        AddTextureList(catalog, list.group, list.name, {{fileName}});
    }

    // Zero and SrcColor multiply what is already drawn by the texture: 200 under a grey of 128
    // becomes about 100. The plain white picture thus leaves the ground as it was.
    const TextureTags multiplied = {
        {"TXT-RSAlphaBlend", "Yes"}, {"TXT-RSSrcBlend", "Zero"}, {"TXT-RSDstBlend", "SrcColor"},
        {"TXT-TSMIPLevels", "1"},    {"TXT-Light", "No"},        {"TXT-RSZWrite", "No"}};
    WriteTexture("2D Art\\Overlays\\Generic_Shadow.stx", Plain({255, 255, 255}), multiplied);
}

void TestWorld::WriteSky()
{
    const std::pair<const char*, Rgba> skies[] = {{"Day", {150, 190, 240}}, {"Night", {10, 10, 40}}};
    for (const auto& [name, color] : skies) {
        // The fog has the sky's own colour, "150 190 240" by day, so distant ground fades into the
        // sky without an edge.
        const TextureTags fog = {{"FOG-ColorRGB", FormatText("%d %d %d", color.r, color.g, color.b)},
                                 {"FOG-RangeNear", "2000"},
                                 {"FOG-RangeFar", "5000"},
                                 {"FOG-WaterRGB", "40 80 170"}};
        for (const std::string& fileName : SkyFaceFileNames(name))
            WriteTexture(fileName, Plain(color), kBackdrop + fog);
        AddSky(catalog, name);
    }
    WriteTexture(kSunFile, Disc({255, 255, 200}, 14), kBackdrop + kBlended);
    WriteTexture(kMoonFile, Disc({230, 230, 230}, 14), kBackdrop + kBlended);
    WriteTexture("2D Art\\Overlays\\Generic_Flare.stx", Plain({255, 255, 255}), kBackdrop + kBlended + kTwoSided);
}

void TestWorld::WriteTreesAndModels()
{
    const Picture pine(kSide, 2 * kSide, [](int x, int y) {
        // The triangle widens downwards: row 0 is clear, row 3 has two solid pixels, and row 63 is
        // solid across all 32.
        return Rgba{20, 80, 40, std::abs(x - 15.5f) < y / 4.0f ? uint8_t{255} : uint8_t{0}};
    });
    WriteTexture(kPineFile, pine, kBlended + kTwoSided + TextureTags{{"TXT-IsTree", "Yes"}});

    WriteTexture("Trees\\Bark.stx", Plain({110, 80, 50}));
    WriteTexture("Trees\\Leaves.stx", Plain({40, 110, 30}));
    ModelBuilder oak;
    oak.AddMarker("Normal");
    // The trunk reaches from 0 to 3 and the crown from 3 to 6, which makes the 6 units of kOak.
    // Only the trunk is in a solid group. Textures are named without a folder, as they lie beside
    // the model.
    oak.AddGroup("trunk", kSolidGroup, Tube({}, {0, 3, 0}, 0.5f, 0.5f, 8), "file;Bark.stx");
    oak.AddGroup("crown", kGroupShown, Box({-1.5f, 3, -1.5f}, {1.5f, 6, 1.5f}), "file;Leaves.stx");
    WriteModel(kOakFile, oak);

    WriteTexture("Models\\Crate.stx", Plain({220, 30, 30}));
    ModelBuilder crate;
    crate.AddMarker("Normal");
    // At the height of the box's upper face, so things attached here stand on the crate.
    crate.AddMarker("Top", {0, 1, 0});
    crate.AddGroup("box", kSolidGroup, Box({-0.5f, 0, -0.5f}, {0.5f, 1, 0.5f}), "file;Crate.stx");
    WriteModel(kCrateFile, crate);
    AddModelFile(catalog, "Test", "Crate", kCrateFile);
    // The entry above serves lookups by group and name; this one serves the zone's model outputs
    // through kCrateKey.
    AddMapModel(catalog, "Crate", kCrateFile, true);
}

bool TestWorld::StartHunt()
{
    renderer->EndRunningSession();
    // Saved at each start, so changes made to the zone since the last hunt take effect. The old
    // session ends first, as it was started from the same path.
    zone.Save(settings.mapPath);
    return renderer->StartSession(SSessionType::Hunt, &settings);
}

bool TestWorld::StartModelView()
{
    renderer->EndRunningSession();
    return renderer->StartSession(SSessionType::ModelView, &modelViewSettings);
}

void TestWorld::Look(const SVector& position, float pitch, float yaw)
{
    renderer->SetCameraPosition(position.x, position.y, position.z);
    renderer->SetCameraAngles(pitch, yaw, 0.0f);
    // Comes after both setters, so that the transforms are computed from the new position and
    // angles together.
    renderer->UpdateTransforms();
}

void TestWorld::DrawFrame()
{
    renderer->BeginFrame();
    renderer->RenderFrame();
    renderer->EndFrame();
}

std::string TestWorld::MakeRoomFor(std::string_view fileName) const
{
    // Path() without a name ends in a backslash, so the name can be appended directly. It isn't
    // passed to Path, which expects slashes, while names here have backslashes.
    const std::string path = folder.Path() + std::string(fileName);
    SFileSystem::CreateDirectories(SFileSystem::GetDirectory(path));
    return path;
}

std::string TestWorld::WriteTexture(std::string_view fileName, const Picture& picture, const TextureTags& tags)
{
    const std::string path = MakeRoomFor(fileName);
    // Needs the namespace, as the member of the same name would hide the free function.
    authoring::WriteTexture(path, picture, {.tags = tags});
    return "file;" + path;
}

std::string TestWorld::WriteModel(std::string_view fileName, const ModelBuilder& model)
{
    // Unlike WriteTexture, this returns the path without the "file;" prefix.
    const std::string path = MakeRoomFor(fileName);
    model.SaveStream(path);
    return path;
}

std::unique_ptr<QFMHandle> TestWorld::LoadModel(std::string_view fileName)
{
    std::unique_ptr<QFMHandle> instance = renderer->LoadModel(folder.Path() + std::string(fileName));
    // A model that fails to load comes back as null for the caller to check. Otherwise it is
    // scaled from zone units to the renderer's, where 8 are 128, so the crate of one unit becomes
    // 16 high.
    if (instance)
        instance->SelectGroup("Normal", kRendererUnitsPerZoneUnit);
    return instance;
}
