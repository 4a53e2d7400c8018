// The game folder that the build made, read as the program reads it: what its areas, textures and
// models must be for the renderer, the traces and the screens.
#include "core/resources/catalog.h"
#include "display/fonts/font.h"
#include "display/images/image_resource.h"
#include "display/textures/texture.h"
#include "models/model/model.h"
#include "platform/files/path.h"
#include "tests/models/model_fixtures.h"
#include "tests/support/running_game.h"
#include "tests/support/source_tree.h"
#include "ui/controls/button_text_list.h"
#include "ui/controls/list_ctrl.h"
#include "ui/controls/slider.h"
#include "ui/screen_bases/screen_fonts.h"
#include "ui/windows/window.h"
#include "world/device/state_block.h"
#include "world/records/sky_records.h"
#include "world/textures/texture_keys.h"
#include "world/zone/map_tq3.h"

#include <gmock/gmock.h>

#include <fstream>
#include <map>
#include <set>

namespace fs = std::filesystem;

namespace {

constexpr const char* kDeerModels[] = {"Animals/WTBuck01.qfm", "Animals/WTDoe01.qfm"};

const fs::path& Folder()
{
    static const fs::path folder = fs::path(BuiltFile("../sample-folder")).lexically_normal();
    return folder;
}

// As the program names it.
std::string PathOf(const fs::path& file)
{
    return platform::FromHostPath(file.string());
}

// Under the folder, with one of the extensions.
std::vector<fs::path> FilesOf(std::initializer_list<std::string_view> extensions)
{
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Folder())) {
        if (entry.is_regular_file() && std::ranges::find(extensions, entry.path().extension()) != extensions.end())
            files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

std::string NameOf(const fs::path& file)
{
    return file.lexically_relative(Folder()).string();
}

TEST(GameData, AreasLieAsTheTracesAndTheRendererNeedThem)
{
    const SCatalog catalog(PathOf(Folder() / "Home/TQ5.cat"));
    std::set<std::pair<int, int>> sizes;
    for (const fs::path& file : FilesOf({".zon"})) {
        SCOPED_TRACE(NameOf(file));
        SMapTQ3 map;
        ASSERT_TRUE(map.Load(PathOf(file))) << map.GetError();
        const SZoneContents& zone = map.GetContents();
        sizes.emplace(zone.gridWidth, zone.gridHeight);
        EXPECT_EQ(zone.origin.Format(), SVector().Format());
        EXPECT_EQ(zone.cellSize, 8);

        int notTriangles = 0, clockwise = 0, belowZero = 0;
        std::set<float> waterLevels;
        for (const SMapPolygon& polygon : zone.polygons) {
            if (polygon.kind != SPolygonKind::Triangles || polygon.corners.size() != 3) {
                ++notTriangles;
                continue;
            }
            SVector corner[3];
            for (int i = 0; i < 3; ++i)
                corner[i] = zone.vertices[polygon.corners[i].vertex].position;
            // x to the east and z to the north, seen from above.
            const SVector ab = corner[1] - corner[0], ac = corner[2] - corner[0];
            clockwise += ab.x * ac.z - ab.z * ac.x <= 0;
            for (const SVector& point : corner) {
                if (polygon.surface == SSurfaceKind::Water)
                    waterLevels.insert(point.y);
                else
                    belowZero += point.y <= 0;
            }
        }
        EXPECT_EQ(notTriangles, 0);
        EXPECT_EQ(clockwise, 0);
        EXPECT_EQ(belowZero, 0);
        EXPECT_EQ(waterLevels.size(), 1u);

        // The moon's track first, then the sun's; a track's first key gives its flags and textures.
        std::vector<const CelestialObject*> tracks;
        for (const CelestialObject& key : zone.celestialObjects)
            if (std::ranges::none_of(tracks, [&](auto* track) { return track->trackNumber == key.trackNumber; }))
                tracks.push_back(&key);
        ASSERT_EQ(tracks.size(), 2u);
        using enum SParserTrackKey::Flag;
        EXPECT_EQ(tracks[0]->flags, Drawn | Moon | CastsLight);
        EXPECT_FALSE(tracks[0]->textureNames.empty());
        EXPECT_EQ(tracks[1]->flags, Drawn | CastsLight);
        EXPECT_EQ(tracks[1]->textureNames.size(), 1u);

        // The menus read only the first chunk of tags.
        SMapTQ3 header;
        ASSERT_TRUE(header.LoadHeader(PathOf(file)));
        SMapTQ3Tag tag;
        for (const char* name : {"MapName", "MapState", "MapDesc00", "pop-Whitetail"})
            EXPECT_TRUE(header.GetTag(name, tag)) << name;

        ASSERT_TRUE(map.GetTag("MapBackgroundNum", tag));
        const int skies = ParseInt(tag.value.ToString());
        std::set<std::string> names;
        for (int sky = 0; sky < skies; ++sky) {
            ASSERT_TRUE(map.GetTag(FormatText("MapBackground%02d", sky), tag));
            const std::string name = tag.value.ToString().substr(0, tag.value.ToString().rfind('.'));
            names.insert(name);
            for (const std::string& item : {name, "f" + name})
                EXPECT_NE(catalog.FindItem(SResourceKind::TextureList, "SkyTextures", item), nullptr) << item;
            EXPECT_TRUE(fs::exists(Folder() / "Sky" / (name + "_front.stx"))) << name;
        }
        EXPECT_THAT(names, testing::ElementsAre("Dawn", "Day", "Dusk", "Night"));
    }
    EXPECT_EQ(sizes.size(), 3u) << "three areas";
    EXPECT_TRUE(sizes.contains({256, 256}));
}

// How a texture is drawn, as its tags make the renderer draw it.
struct Drawing {
    bool wraps = false;
    bool lit = true;
    bool depth = true; // tested and written
    bool blends = false;
    bool culls = true;
};

TEST(GameData, TexturesCarryTheirRenderState)
{
    const std::pair<const char*, Drawing> kTextures[] = {
        {"Textures/GroundTexture/TileFFFF_autumn.stx", {.wraps = true}},
        {"Textures/GroundTexture/JetBlack.stx", {.wraps = true}},
        {"Textures/GroundTexture/Water1.stx", {.wraps = true, .blends = true}},
        {"Textures/NMaps/Bump1.stx", {.wraps = true}},
        {"Textures/NMaps/Bump_Winter.stx", {.wraps = true}},
        {"Sky/Day_front.stx", {.lit = false, .depth = false, .culls = false}},
        {"Sky/Night_top.stx", {.lit = false, .depth = false, .culls = false}},
        {"Sky/Clouds.stx", {.wraps = true, .lit = false, .depth = false, .blends = true, .culls = false}},
        {"Sky/Sun.stx", {.lit = false, .depth = false, .blends = true, .culls = false}},
        {"Sky/Moon0.stx", {.lit = false, .depth = false, .blends = true, .culls = false}},
        {"2D Art/Overlays/Generic_Flare.stx", {.lit = false, .depth = false, .blends = true, .culls = false}},
    };
    for (const auto& [name, expected] : kTextures) {
        SCOPED_TRACE(name);
        STexture2 texture;
        ASSERT_TRUE(texture.Load(PathOf(Folder() / name), false));
        SD3DStateBlock block;
        ReadStateKeys(texture, block);
        const SD3DRenderStates& states = block.renderStates;
        EXPECT_EQ(block.FirstStage().address == platform::TextureAddress::Wrap, expected.wraps);
        EXPECT_EQ(states.lighting, expected.lit);
        EXPECT_EQ(states.depthEnable, expected.depth);
        EXPECT_EQ(states.depthWriteEnable, expected.depth);
        EXPECT_EQ(states.alphaBlendEnable, expected.blends);
        EXPECT_EQ(states.cullMode != platform::CullMode::None, expected.culls);
    }

    // Shadows darken what is under them, and are made only once.
    STexture2 shadow;
    ASSERT_TRUE(shadow.Load(PathOf(Folder() / "2D Art/Overlays/Generic_Shadow.stx"), false));
    SD3DStateBlock block;
    ReadStateKeys(shadow, block);
    EXPECT_TRUE(block.renderStates.alphaBlendEnable);
    EXPECT_EQ(block.renderStates.sourceBlend, platform::Blend::Zero);
    EXPECT_EQ(block.renderStates.destinationBlend, platform::Blend::SourceColor);
    EXPECT_FALSE(block.renderStates.lighting);
    EXPECT_FALSE(block.renderStates.depthWriteEnable);
    EXPECT_EQ(ReadSurfaceKeys(shadow).mipLevels, 1);

    // The renderer asks for these by name.
    const SCatalog catalog(PathOf(Folder() / "Home/TQ5.cat"));
    for (const char* key :
         {"GroundTexture-JetBlack--24-0", "GroundTexture-Water1--24-0", "NMaps-Bump1--24-0", "NMaps-Bump_Winter--24-0"})
        EXPECT_NE(catalog.FindItemByKey(key), nullptr) << key;

    // The renderer cuts a sprite tree out of its quad by the alpha layer.
    int trees = 0;
    for (const fs::path& file : FilesOf({".stx"})) {
        if (!NameOf(file).starts_with("Textures/Trees"))
            continue;
        ++trees;
        STexture2 tree;
        ASSERT_TRUE(tree.Load(PathOf(file), false)) << NameOf(file);
        ASSERT_GT(tree.GetFormatCount(), 0) << NameOf(file);
        for (int format = 0; format < tree.GetFormatCount(); ++format)
            EXPECT_TRUE(tree.GetFormat(format)->HasAlpha()) << NameOf(file);
    }
    EXPECT_GT(trees, 0);
}

// What the screens look for by name, in the models that they show.
const std::map<std::string, std::vector<std::string>> kNamedParts = {
    {"Animals/WTBuck01_T.qfm", {"body", "normal antlers left", "normal antlers right"}},
    {"Animals/WTDoe01_T.qfm", {"body"}},
    {"Animals/WTBuck01.qfm", {"body", "normal antlers left", "normal antlers right"}},
    {"Hunters/Woodsman/lower.fmf", {"stand", "idle1", "idle2", "idle3", "idle4"}},
    {"Hunters/Woodsman/upper.fmf", {"stand", "idle1", "idle2", "idle3", "idle4"}},
    {"Hunters/Huntress/lower.fmf", {"stand", "idle1", "idle2", "idle3", "idle4"}},
    {"Hunters/Huntress/upper.fmf", {"stand", "idle1", "idle2", "idle3", "idle4"}},
};

TEST(GameData, ModelsHaveTheirMarkerAndFitTheBatches)
{
    constexpr int kBatchCorners = 1861;
    const SCatalog catalog(PathOf(Folder() / "Home/TQ5.cat"));
    size_t named = 0;
    const std::vector<fs::path> files = FilesOf({".qfm", ".fmf"});
    EXPECT_GT(files.size(), 30u);
    for (const fs::path& file : files) {
        SCOPED_TRACE(NameOf(file));
        QFMObject model;
        ASSERT_TRUE(model.Load(PathOf(file), 3)) << model.GetLoadError();
        Prepare(model);
        const std::vector<QFMGroup>& groups = model.GetGroups();
        const auto find = [&](std::string_view name) {
            return std::ranges::find(groups, name, &QFMGroup::name) - groups.begin();
        };
        const auto normal = find("Normal");
        ASSERT_LT(normal, std::ssize(groups));
        EXPECT_TRUE(groups[normal].flags & kGroupMarker);
        // A mount is drawn smaller, so that the largest rack fits the trophy screens.
        if (!NameOf(file).ends_with("_T.qfm")) {
            EXPECT_NEAR(model.GetFrames()[0].poses[normal].length, 1.0f, 1e-3f);
        }
        // What the inventory shows of the items.
        if (NameOf(file).starts_with("Items") &&
            catalog.FindItem(SResourceKind::FileHandler, "Model_Item", file.stem().string())) {
            EXPECT_LT(find("Normal_Display"), std::ssize(groups));
        }
        if (const auto parts = kNamedParts.find(NameOf(file)); parts != kNamedParts.end()) {
            ++named;
            for (const std::string& part : parts->second)
                EXPECT_TRUE(find(part) < std::ssize(groups) ||
                            std::ranges::find(model.GetAnimations(), part, &QFMAnim::name) !=
                                model.GetAnimations().end())
                    << part;
        }
        for (const QFMGroup& group : groups)
            EXPECT_LE(std::ssize(group.mesh.renderVertices), kBatchCorners) << group.name;
    }
    EXPECT_EQ(named, kNamedParts.size());
}

// Deer are hit where they are drawn, carry the marks of the hits, and cast a shadow.
TEST(GameData, DeerAreSolidAndCastShadows)
{
    for (const char* name : kDeerModels) {
        SCOPED_TRACE(name);
        QFMObject model;
        ASSERT_TRUE(model.Load(PathOf(Folder() / name), 3)) << model.GetLoadError();
        EXPECT_NE(std::ranges::find(model.GetTags(), "DoShadows", &QFMTag::name), model.GetTags().end());
        const auto body = std::ranges::find(model.GetGroups(), "body", &QFMGroup::name);
        ASSERT_NE(body, model.GetGroups().end());
        constexpr uint32_t kSolid = kGroupShown | kGroupCollision | kGroupTriangleTest | kGroupTakesDecals;
        EXPECT_EQ(body->flags & kSolid, kSolid);
        for (const char* animation : {"walk", "run", "die"})
            EXPECT_NE(std::ranges::find(model.GetAnimations(), animation, &QFMAnim::name), model.GetAnimations().end())
                << animation;
    }
}

// A shot deer's legs give way under it: its hooves stay on the ground while it is still up, as they
// would not in a leap. Nothing of it rises on the way down, nor sinks deep into the ground, and it
// ends lying low.
TEST(GameData, AShotDeerSinksAndLiesStill)
{
    for (const char* name : kDeerModels) {
        SCOPED_TRACE(name);
        QFMObject model;
        ASSERT_TRUE(model.Load(PathOf(Folder() / name), 3)) << model.GetLoadError();
        Prepare(model);
        const QFMGroup& body = *std::ranges::find(model.GetGroups(), "body", &QFMGroup::name);
        const std::vector<QFMFrame>& frames = model.GetFrames();
        const auto height = [&](int frame, int16_t vertex) { return frames[frame].positions[vertex].y; };
        float ground = INFINITY, standing = 0;
        for (const int16_t vertex : body.usedVertices)
            ground = std::min(ground, height(0, vertex)), standing += height(0, vertex);
        standing /= static_cast<float>(body.usedVertices.size());
        const float step = 0.03f * standing;

        const QFMAnim& die = *std::ranges::find(model.GetAnimations(), "die", &QFMAnim::name);
        float middle = standing;
        for (const int16_t frame : die.frames) {
            SCOPED_TRACE(frame);
            float lowest = INFINITY, highestHoof = -INFINITY, mean = 0;
            for (const int16_t vertex : body.usedVertices) {
                lowest = std::min(lowest, height(frame, vertex));
                mean += height(frame, vertex);
                if (height(0, vertex) < ground + step)
                    highestHoof = std::max(highestHoof, height(frame, vertex));
            }
            mean /= static_cast<float>(body.usedVertices.size());
            if (mean > 0.75f * standing) {
                EXPECT_LT(highestHoof, ground + step) << "a hoof leaves the ground";
            }
            EXPECT_LT(mean, middle + step) << "it rises";
            EXPECT_GT(lowest, ground - 3 * step) << "it sinks into the ground";
            middle = std::min(middle, mean);
        }
        EXPECT_LT(middle, 0.3f * standing) << "it ends lying down";
    }
}

// Its legs come to lie loosely bent: each folds at the knee or the hock, so that it looks bent from
// any side, even where the trunk hides the upper leg.
TEST(GameData, ADeadDeerLiesWithItsLegsBent)
{
    // Heights at rest, in metres, of the rings of a leg: on the upper leg, at the joint, on the lower leg,
    // and the hoof's sole. A hind leg slants, and its rings with it.
    struct Leg {
        bool fore;
        float upper, joint, lower, near;
    };
    constexpr Leg kLegs[] = {{true, 0.55f, 0.4f, 0.3f, 0.02f}, {false, 0.57f, 0.44f, 0.33f, 0.04f}};
    constexpr float kMiddle = 0.02f, kHindOf = -0.2f, kSole = 0.005f;
    constexpr float kLeastBend = 65; // degrees
    for (const char* name : kDeerModels) {
        SCOPED_TRACE(name);
        QFMObject model;
        ASSERT_TRUE(model.Load(PathOf(Folder() / name), 3)) << model.GetLoadError();
        Prepare(model);
        const QFMGroup& body = *std::ranges::find(model.GetGroups(), "body", &QFMGroup::name);
        const std::vector<SVector>& rest = model.GetFrames()[0].positions;
        const QFMAnim& die = *std::ranges::find(model.GetAnimations(), "die", &QFMAnim::name);
        const std::vector<SVector>& lying = model.GetFrames()[die.frames.back()].positions;

        for (const Leg& leg : kLegs) {
            for (const bool right : {true, false}) {
                // Where the ring at that height lies in the end.
                const auto ring = [&](float height, float near) {
                    SVector sum;
                    int count = 0;
                    for (const int16_t vertex : body.usedVertices) {
                        const SVector at = rest[vertex];
                        if ((at.x > 0) == right && (at.z > kHindOf) == leg.fore && std::abs(at.x) > kMiddle &&
                            std::abs(at.y - height) < near)
                            sum += lying[vertex], ++count;
                    }
                    EXPECT_GT(count, 0) << height;
                    return sum / IntToFloat(std::max(count, 1));
                };
                const SVector upper = (ring(leg.joint, leg.near) - ring(leg.upper, leg.near)).Normalized();
                const SVector lower = (ring(0, kSole) - ring(leg.lower, leg.near)).Normalized();
                EXPECT_LT(upper.Dot(lower), std::cos(kLeastBend * kRadiansPerDegree))
                    << (leg.fore ? "a fore" : "a hind") << " leg lies nearly straight";
            }
        }
    }
}

// The program slides the menus' buttons in from below the screen, and places the list menus' rows.
TEST(GameData, ScreensAreWholeAndTheirMenusWaitBelowThem)
{
    const SCatalog catalog(PathOf(Folder() / "Home/TQ5.cat"));
    int screens = 0, menus = 0, listMenus = 0;
    for (const SCatalogItem* item : catalog.GetItemList()) {
        if (item->GetKind() != SResourceKind::Screen)
            continue;
        SCOPED_TRACE(item->GetGroup() + ":" + item->GetName());
        const auto* screen = dynamic_cast<const SWindow*>(item->GetResourceObject());
        ASSERT_NE(screen, nullptr);
        ++screens;
        EXPECT_EQ(screen->GetRect(), (SRect{0, 0, 640, 480}));
        const auto belowTheScreen = [&](int first, int last, int step) {
            for (int id = first; id <= last; id += step) {
                const SWindow* control = screen->FindChildById(id);
                EXPECT_TRUE(control && control->GetRect().top == 480) << id;
            }
        };
        const auto* list = screen->FindChild<SListCtrl>(500);
        if (list && screen->FindChildById(1020)) {
            ++listMenus;
            EXPECT_TRUE(list->GetRect().IsEmpty());
            belowTheScreen(1000, 1120, 10);
        } else if (screen->FindChildById(1000) && screen->FindChildById(2010)) {
            ++menus;
            belowTheScreen(1000, 1060, 10);
            belowTheScreen(2000, 2010, 10);
        }
        for (const SWindow* child : screen->GetChildren()) {
            if (const auto* slider = dynamic_cast<const SSlider*>(child)) {
                EXPECT_LT(slider->GetMin(), slider->GetMax()) << child->GetId();
            }
        }
    }
    EXPECT_GT(screens, 30);
    EXPECT_GT(menus, 0);
    EXPECT_GT(listMenus, 0);

    const auto screen = [&](std::string_view group, std::string_view name) {
        const SCatalogItem* item = catalog.FindItem(SResourceKind::Screen, group, name);
        return item ? dynamic_cast<const SWindow*>(item->GetResourceObject()) : nullptr;
    };
    ASSERT_NE(screen("tq4mainmenu", "Main"), nullptr);
    EXPECT_EQ(screen("tq4mainmenu", "Main")->FindChildById(500), nullptr);
    for (const char* list : {"Join", "Boneyard"}) {
        const SWindow* games = screen("MultiPlayerScreen", list);
        ASSERT_NE(games, nullptr) << list;
        ASSERT_NE(games->FindChildById(500), nullptr) << list;
        EXPECT_FALSE(games->FindChildById(500)->GetRect().IsEmpty()) << list;
    }
}

// The menus take a fixed number of pixels off the cell for a space, which must leave some.
TEST(GameData, MenuFontsLeaveRoomForASpace)
{
    const SCatalog catalog(PathOf(Folder() / "Home/TQ5.cat"));
    for (const char* name : {"font01", "font02", "font03", "GlobalFont1", "GlobalFont2", "GlobalFont3"}) {
        const SCatalogItem* item = catalog.FindItem(SResourceKind::Font, "Font", name);
        const auto* font = item ? dynamic_cast<const SFont*>(item->GetResourceObject()) : nullptr;
        ASSERT_NE(font, nullptr) << name;
        ASSERT_GT(font->GetColumns(), 0) << name;
        std::string sheet = font->GetSheetFileName();
        std::ranges::replace(sheet, '\\', '/');
        std::ifstream bitmap(Folder() / sheet, std::ios::binary);
        int32_t width = 0;
        bitmap.seekg(18).read(reinterpret_cast<char*>(&width), sizeof width);
        EXPECT_GT(width / font->GetColumns(), kMenuSpaceTrim) << name;
    }
}

// The sound manager plays only files in 3D, and only mono ones; a picture inside the catalog has 32 bits.
TEST(GameData, SoundsAreLooseAndMonoAndEmbeddedImagesHaveAlpha)
{
    const SCatalog catalog(PathOf(Folder() / "Home/TQ5.cat"));
    int sounds = 0;
    for (const SCatalogItem* item : catalog.GetItemList()) {
        SCOPED_TRACE(item->GetGroup() + ":" + item->GetName());
        if (item->GetKind() == SResourceKind::Sound) {
            ++sounds;
            EXPECT_EQ(item->GetResourceObject(), nullptr);
        }
        if (const auto* image = dynamic_cast<const SDIB*>(item->GetResourceObject())) {
            EXPECT_EQ(image->GetBitCount(), 32);
        }
    }
    EXPECT_GT(sounds, 10);

    for (const fs::path& file : FilesOf({".wav"})) {
        std::ifstream wave(file, std::ios::binary);
        wave.seekg(22);
        uint16_t channels = 0;
        wave.read(reinterpret_cast<char*>(&channels), sizeof channels);
        EXPECT_EQ(channels, 1) << NameOf(file);
    }
}

// Each screen draws its controls from one atlas, into which the screen manager packs their pictures when
// the screen is shown; a picture that does not fit is not drawn.
TEST(GameData, EveryScreensPicturesFitItsAtlas)
{
    RunningGame game;
    ASSERT_TRUE(game.Start());
    game.MakeHunter("Ann");
    // Except what the screens make from the list button's pattern: each of those has pictures of its own,
    // more than the Graphics tab's atlas holds, and the program draws them from the bitmaps instead.
    const std::function<int(const SWindow&)> countUnplaced = [&](const SWindow& window) {
        int unplaced = 0;
        for (int index = 0; index < window.GetResourceCount() && !dynamic_cast<const SButtonTextList*>(&window);
             ++index) {
            const auto* image = dynamic_cast<const SDIB*>(window.GetResource(index));
            unplaced += image && image->GetRect().IsEmpty();
        }
        for (const SWindow* child : window.GetChildren())
            unplaced += countUnplaced(*child);
        return unplaced;
    };
    int shown = 0;
    for (int number = 0; number < kScreenCount; ++number) {
        const auto screen = static_cast<SScreenId>(number);
        if (screen == SScreenId::Hunt)
            continue;
        game.Open(screen);
        if (game.ScreenNumber() != screen || game.Dialog())
            continue;
        ++shown;
        EXPECT_EQ(countUnplaced(*game.Screen()), 0) << number;
    }
    EXPECT_GT(shown, kScreenCount / 2);
}

} // namespace
