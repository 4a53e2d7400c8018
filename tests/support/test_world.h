// A real renderer on the real device, with a small area and a catalog in a temporary folder:
//
//     TestWorld world;
//     world.zone.AddTree({20, 30}, {.kind = TestWorld::kPine});
//     ASSERT_TRUE(world.StartHunt());
//     world.Look({320, 100, 64});
//     world.DrawFrame();
//
// The zone, the settings, the catalog and the folder can be changed at will before a session starts.
#pragma once

#include "core/resources/catalog.h"
#include "display/device/draw_device.h"
#include "models/instance/model_handle.h"
#include "platform/gpu/back_surface.h"
#include "platform/guid.h"
#include "sample/authoring/model_builder.h"
#include "sample/authoring/texture_writer.h"
#include "sample/authoring/zone_builder.h"
#include "tests/support/temp_folder.h"
#include "world/device/parser_device.h"
#include "world/renderer/d3d6_parser.h"
#include "world/session/renderer_context.h"

#include <map>
#include <memory>
#include <string>

// The program around a renderer, as plain values.
class TestRendererContext : public SRendererContext {
public:
    SCatalog* GetCatalog() override { return catalog; }
    platform::LocalTime GetGameTime() const override { return gameTime; }
    SVector GetCameraOffset() const override { return cameraOffset; }
    SRendererSwitches GetSwitches() const override { return switches; }
    void SetStageTime(SRenderStage stage, int milliseconds) override
    {
        stageTimes[static_cast<int>(stage)] = milliseconds;
    }
    SFrameStatistics& GetFrameStatistics() override { return statistics; }
    void ReportFatalError(std::string_view message, int exitCode) override
    {
        fatalErrors[std::string(message)] = exitCode;
    }

    SCatalog* catalog = nullptr;
    platform::LocalTime gameTime{.year = 2010, .month = 10, .day = 15, .hour = 12, .dayOfWeek = 5, .dayOfYear = 287};
    SVector cameraOffset;
    SRendererSwitches switches;
    int stageTimes[32] = {};
    SFrameStatistics statistics;
    std::map<std::string, int> fatalErrors;
};

class TestWorld {
public:
    // The usual area, in zone units: level, but for a hill and a round lake with a level bed.
    static constexpr int kCells = 16; // of 8 units, which are 128 of the renderer's
    static constexpr float kGroundLevel = 4.0f;
    static constexpr float kWaterLevel = 3.0f;
    static constexpr SVector kLakeBed{96.0f, 1.0f, 32.0f};  // level for 12 units around; the shore is at 20
    static constexpr SVector kHillTop{96.0f, 12.0f, 96.0f}; // its foot is 24 units away

    // Tree kinds; the usual area has no trees. The pine is a solid triangle on a clear picture of 32 x 64.
    static constexpr uint16_t kPine = 0;
    static constexpr uint16_t kOak = 1; // a model, 6 units tall, with a trunk of radius 0.5 that can be hit

    static constexpr std::string_view kGrass = "GroundTexture-Grass--24-0";
    static constexpr std::string_view kWater = "GroundTexture-Water1--24-0";
    // A solid red cube of one unit that stands on its origin and has a marker "Top". Also in the catalog,
    // as group "Test", name "Crate", and for a zone's model outputs as kCrateKey, aligned to the ground.
    static constexpr std::string_view kCrateFile = "Models\\Crate.qfm";
    static constexpr std::string_view kCrateKey = "MapObjects-Crate--19-0";

    // A square area of grass with water below kWaterLevel, the tree kinds, skies for night and day
    // (6:00 to 20:00), a moon, a sun that crosses from +x to -x, and clouds.
    static authoring::ZoneBuilder MakeZone(int cells, const authoring::ZoneBuilder::HeightAt& heightAt);
    static float GetUsualHeight(float x, float z);

    explicit TestWorld(SSize picture = {320, 240});

    // Both end a running session first.
    bool StartHunt();
    bool StartModelView();
    // One more, started as `renderer` was: for those who take ownership of their renderer.
    std::unique_ptr<SD3D6Parser> MakeRenderer();

    // Renderer units and radians.
    void Look(const SVector& position, float pitch = 0.0f, float yaw = 0.0f);
    void DrawFrame();
    // 0x00RRGGBB.
    uint32_t ColorAt(SPoint pixel) const { return target.ColorAt(pixel) & platform::kColorBits; }

    // These make the folders on the way, and return the name under which the renderer loads the file.
    std::string WriteTexture(std::string_view fileName, const authoring::Picture& picture,
                             const authoring::TextureTags& tags = {});
    std::string WriteModel(std::string_view fileName, const authoring::ModelBuilder& model);
    // As an actor does: on its marker "Normal", at the renderer's scale.
    std::unique_ptr<QFMHandle> LoadModel(std::string_view fileName = kCrateFile);

    TempFolder folder;
    SCatalog catalog;
    TestRendererContext context;
    SDXDraw display;
    platform::BackSurface target;
    SParserOptions options{.textureFilter = STextureFilter::Trilinear};
    SParserDevice device;

    authoring::ZoneBuilder zone = MakeZone(kCells, GetUsualHeight);
    SEngineSettings settings;
    SModelViewSettings modelViewSettings{.viewRange = 25, .clearColor = 0x203040, .clearSwitch = 1};
    std::unique_ptr<SD3D6Parser> renderer;

private:
    void WriteGround();
    void WriteSky();
    void WriteTreesAndModels();
    std::string MakeRoomFor(std::string_view fileName) const;

    platform::Guid m_DeviceGuid;
};
