// The binary files of a game folder.
#include "audio/waves/wave.h"
#include "core/archive/archive.h"
#include "core/resources/catalog.h"
#include "core/text/text.h"
#include "display/images/image_file.h"
#include "fuzz/target.h"
#include "models/instance/model_handle.h"
#include "models/model/model.h"
#include "models/resources/mesh.h"
#include "platform/files/file.h"
#include "sample/authoring/image_writer.h"
#include "sample/authoring/model_builder.h"
#include "sample/authoring/texture_writer.h"
#include "sample/authoring/wave_writer.h"
#include "tests/support/test_world.h"
#include "world/zone/map_tq3.h"

#include <cstdlib>

namespace fuzz {
namespace {

using namespace authoring;

// The largest products are 7 * 30 = 210 and 7 * 7 = 49, so the casts to a byte lose nothing. The
// alpha runs from 0 to 49, and no two pixels share both red and green.
const Picture kPicture(8, 8, [](int x, int y) { return Rgba{uint8_t(x * 30), uint8_t(y * 30), 0, uint8_t(x * y)}; });

// Reads an object from the input through an archive. Only SArchiveException counts as a rejected
// input; anything else thrown leaves the function and reaches the caller. After a false the object
// may be half filled, so callers drop it.
template <class Object>
bool Loads(Object& object, Bytes input)
try {
    SArchive archive(input);
    object.Serialize(archive);
    // Closing stays inside the try, so an SArchiveException raised here counts as a rejection too.
    archive.Close();
    return true;
} catch (const SArchiveException&) {
    return false;
}

// One small catalog for each kind of entry that the game has.
void SeedCatalog(const std::string& game)
{
    const SCatalog whole(game + "Home\\TQ5.cat");
    for (SCatalogItem* item : whole.GetItemList()) {
        SCatalog single;
        // The inner call clears the resource object of the source item and its result goes to the
        // new item, so the loop strips `whole` as it goes.
        single.AddItem(std::make_unique<SCatalogItem>(item->GetKind(), item->GetGroup(), "", item->GetName()))
            .SetResourceObject(item->SetResourceObject(nullptr));
        // Screens and dialogs are saved under their own keys. Other entries take the name of their
        // kind, so two of one kind are saved under the same name.
        const bool isTree = item->GetKind() == SResourceKind::Screen || item->GetKind() == SResourceKind::Dialog;
        single.Save(isTree ? item->GetKey() : std::string(item->GetKindName()));
    }
}

void ReadCatalog(Bytes input)
{
    SCatalog catalog;
    if (!Loads(catalog, input))
        return;
    // Each item's resource is loaded too, not just its entry, and its reference is given back
    // before the next item is loaded.
    for (SCatalogItem* item : catalog.GetItemList())
        catalog.ReleaseResource(catalog.AddRefAndLoad(item));
}

void SeedImages(const std::string&)
{
    // The number of the depth becomes the file name. The commands below read 24.bmp, so this loop
    // must run before them.
    for (const BmpDepth depth : {BmpDepth::Indexed, BmpDepth::Colour, BmpDepth::ColourAndAlpha})
        WriteBmp(std::to_string(static_cast<int>(depth)) + ".bmp", kPicture, depth);
    WriteTga("picture.tga", kPicture);
    // Inks, as print programs store them, and in steps.
    if (std::system("convert 24.bmp picture.jpg && convert 24.bmp -colorspace CMYK inks.jpg && "
                    "convert 24.bmp -interlace JPEG steps.jpg") != 0)
        throw std::runtime_error("no JPEG seed");
}

void ReadImages(Bytes input)
{
    // Every reader gets every input, whatever its format, and a newly opened file, so none starts
    // where the one before it stopped.
    for (const auto read : std::initializer_list<decltype(&ReadBMP)>{ReadBMP, ReadTGA, ReadJPEG}) {
        platform::File file(AsFile(input, "image"));
        if (const auto image = read(file, 0))
            GetImageColours(*image);
    }
}

void SeedTextures(const std::string&)
{
    WriteTexture("plain", kPicture,
                 {.tags = {{"TXT-IsTree", "Yes"}}, .regions = {{"top", {{0, 0}, {4, 0}, {4, 4}}, {{"a", "b"}}}}});
    WriteTexture("several", kPicture, {.formats = {kFormatRgb565, kFormatArgb4444, kFormatRgb888}});
}

void ReadTexture(Bytes input)
{
    const std::string file = AsFile(input, "input.stx");
    // Both ways of loading are tried on the same file, each with a new object, so that nothing
    // left by the first load reaches the second.
    if (STexture2 texture; texture.Load(file, true))
        texture.Resize(8, 4);
    if (STexture2 texture; texture.Load(file, false))
        texture.LoadFormatPixels(0, nullptr);
}

void SeedWaves(const std::string& game)
{
    CopySeeds(game + "Sounds\\Interface\\ms-mouse*");
    WriteWave("stereo", std::vector(16, 0.5f), {8000, 8, 2});
    // Wide, float and extensible forms, which are converted to 16 bits as they are read.
    int number = 0;
    for (const char* form :
         {"-b 24 -e signed-integer -t wav", "-b 32 -e signed-integer -t wav", "-b 32 -e floating-point -t wav",
          "-b 64 -e floating-point -t wav", "-b 16 -c 3 -t wav", "-b 24 -t wavpcm"}) {
        // The names run from wide1 to wide6 and have no extension, so the form itself must name
        // the file type with -t. At 8000 samples a second, 0.001 seconds make 8 samples a channel.
        const std::string command =
            FormatText("sox -n -r 8000 %s wide%d synth 0.001 sine 440 2>/dev/null", form, ++number);
        if (std::system(command.c_str()) != 0)
            throw std::runtime_error("no wave seed");
    }
}

void ReadWave(Bytes input)
{
    SWave wave;
    std::array<uint8_t, 256> samples;
    // The flag comes from the input's length, so a given input takes the same path each time: 44
    // bytes pass true, 45 pass false.
    if (wave.LoadFile(AsFile(input, "input.wav"), input.size() % 2 == 0))
        wave.TakeData(samples);
}

ModelBuilder SmallModel()
{
    ModelBuilder model;
    model.AddMarker("Normal");
    model.AddGroup("body", kSolidGroup, Tube({}, {0, 1, 0}, 1, 1, 4), "file;a.stx");
    model.AddTag("DoShadows");
    // The root joint turns in proportion to the phase: 45 at phase 0.5, 90 at phase 1.
    model.AddCycle("turn", 2, 1, [](Pose& pose, float phase) { pose[kRootJoint].angles.y = 90 * phase; });
    return model;
}

// As the renderer prepares it and an actor plays it.
void ReadModel(const std::string& file)
{
    QFMObject model;
    if (!model.Load(file, 3))
        return;
    // The axes are remapped first, so that the normals and bounds are computed from the remapped
    // model.
    model.RemapAxes(kRendererAxes, kRendererAxisScale);
    model.WeldAndComputeNormals();
    model.ComputeBounds();
    // Declared after the model, the handle is destroyed before it.
    const std::unique_ptr<QFMHandle> handle = model.CreateHandle();
    handle->SetAnimated(1);
    // Animation 0 is asked for without checking that the input holds one.
    handle->PlayAnimation(0, 1, 1, 0, 0, 1);
    handle->AdvanceAnimation(2.7f);
    handle->ChooseFrames(true);
}

void SeedMesh(const std::string&)
{
    const uint32_t counts[] = {3, 1};
    const float vertices[] = {0, 0, 0, 1, 0, 0, 0, 1, 1};
    // Taking the array by reference keeps its size; by value it would decay to a pointer, and
    // sizeof would give the pointer's size.
    const auto raw = [](const auto& values) {
        return std::string(reinterpret_cast<const char*>(values), sizeof values);
    };
    // The tag takes 4 bytes, the two counts 8 and the three vertices 36, so the single zeroed face
    // starts at byte 48.
    platform::SaveFile("triangle", "D2MS" + raw(counts) + raw(vertices) + std::string(sizeof(SMesh::Face), '\0'));
}

void ReadMesh(Bytes input)
{
    SMesh mesh;
    mesh.SetFileName(AsFile(input, "input.msh"));
    mesh.LoadFromDirectory(".", {});
}

void SeedZone(const std::string&)
{
    // The ground climbs along x, from 1 at x = 0 to 3 at x = 8.
    ZoneBuilder zone = TestWorld::MakeZone(2, [](float x, float) { return 1 + x / 4; });
    zone.AddTree({10, 10}, {.kind = TestWorld::kPine});
    zone.AddTree({12, 4}, {.kind = TestWorld::kOak});
    zone.Contents().modelOutputs.push_back(
        {.name = TestWorld::kCrateKey, .position = {9, 3, 9}, .flags = SMapTQ3Model_Output::kPlaced});
    zone.Save("small");
}

// What the reader accepts, the renderer must be able to set up and draw.
void ReadZone(Bytes input)
{
    // Built on the first call and kept for all later inputs, so whatever one input leaves in it is
    // there for the next.
    static const auto world = std::make_unique<TestWorld>(SSize{32, 24});
    // This zone only filters the input and is then dropped; the session gets the zone by its path.
    if (SMapTQ3 zone; !Loads(zone, input))
        return;
    world->settings.mapPath = AsFile(input, "input.zon");
    if (world->renderer->StartSession(SSessionType::Hunt, &world->settings)) {
        world->Look({20, 90, 20}, -0.3f, 0.8f);
        world->DrawFrame();
    }
    // Called even when the session did not start, as the same renderer serves the next input.
    world->renderer->EndRunningSession();
}

// Runs while the program's statics are initialised. The chain stops at the first Add that returns
// false, leaving the targets after it unregistered. The last two share one model and one reader
// and differ in the file format.
const bool kAdded = Add({"catalog", SeedCatalog, ReadCatalog}) && Add({"image", SeedImages, ReadImages}) &&
                    Add({"texture", SeedTextures, ReadTexture}) && Add({"wave", SeedWaves, ReadWave}) &&
                    Add({"mesh", SeedMesh, ReadMesh}) && Add({"zone", SeedZone, ReadZone}) &&
                    Add({"model", [](auto&) { SmallModel().SaveStream("small"); },
                         [](Bytes input) { ReadModel(AsFile(input, "input.qfm")); }}) &&
                    Add({"fmf", [](auto&) { SmallModel().SaveFmf("small"); },
                         [](Bytes input) { ReadModel(AsFile(input, "input.fmf")); }});

} // namespace
} // namespace fuzz
