/*
 * Adds the pictures of sky, sun, moon and clouds to the game folder, and writes into a zone when
 * and where they appear. AddHeavens serves the folder as a whole, while PlaceHeavens works on one
 * zone. The two meet only in names, so a sky, file or list renamed in one must be renamed in the
 * other. Sun and moon both follow TowardSun, which keeps their lights in step over the day.
 */
#include "sample/authoring/zone_builder.h"
#include "sample/data/game_folder.h"
#include "sample/data/landscape/landscape.h"
#include "sample/data/landscape/sky_art.h"
#include "sample/data/texture_looks.h"
#include "sample/data/tools/noise.h"
#include "world/records/sky_records.h"

#include <cmath>
#include <numbers>

namespace sample {
namespace {

constexpr int kHour = 60, kNoon = 12 * kHour, kDay = 24 * kHour;
constexpr int kMoonPhases = 8;
constexpr const char* kSunFile = "Sky\\Sun.stx";

// Renderer units, for a view of 20 cells. The game library scales the fog to the player's view distance.
constexpr const char* kFogNear = "650";
constexpr const char* kFogFar = "2400";

// Where two overlap, the one fades into the next.
constexpr struct {
    const char* sky;
    // Minutes since midnight. Dawn lasts until 510 and Day begins at 405, so they share 105
    // minutes. Night has two entries, one for each end of the day.
    int from, to;
} kSkyHours[] = {
    {"Night", 0, 6 * kHour},
    {"Dawn", 5 * kHour, 8 * kHour + 30},
    {"Day", 6 * kHour + 45, 17 * kHour + 30},
    {"Dusk", 16 * kHour, 19 * kHour + 30},
    {"Night", 18 * kHour + 15, kDay},
};

std::string MoonFile(int phase)
{
    return "Sky\\Moon" + std::to_string(phase) + ".stx";
}

CelestialObject::Color Bytes(const Color& color)
{
    const auto bytes = authoring::Rgba::FromArgb(color.ToArgb());
    return {bytes.r, bytes.g, bytes.b};
}

void AddSky(GameFolder& folder, const Sky& sky)
{
    const auto [red, green, blue] = Bytes(sky.haze);
    const std::string haze = FormatText("%d %d %d", red, green, blue);
    const authoring::TextureTags fog = {{"FOG-ColorRGB", haze},
                                        {"FOG-WaterRGB", haze},
                                        {"FOG-RangeNear", kFogNear},
                                        {"FOG-RangeFar", kFogFar},
                                        {"TXT-FreezeSize", "Yes"}};
    std::vector<TextureVariant> faces;
    for (const std::string& file : authoring::SkyFaceFileNames(sky.name)) {
        // The count so far is the number of this face, so the file names must come in the order of
        // SkyFace. The callback holds the sky by reference, and the sky must live as long as the
        // callback may run.
        const auto face = static_cast<SkyFace>(faces.size());
        faces.push_back({file});
        folder.AddTextureFile(file, tags::kBackdrop + fog, [&sky, face] { return PaintSkyFace(sky, face); });
    }
    // With fog, the renderer asks for the second name.
    folder.AddTextureList("SkyTextures", sky.name, faces);
    folder.AddTextureList("SkyTextures", std::string("f") + sky.name, faces);
}

// It rises in the east a little before six, stands in the south at noon and sets after six.
SVector TowardSun(int minute)
{
    // Noon is a turn of 0 and gives (0, 0.88, -0.6), high in the south. Six in the morning is a
    // quarter turn earlier and gives (1, 0.08, 0), just up in the east.
    const float turn = 2 * std::numbers::pi_v<float> * static_cast<float>(minute - kNoon) / kDay;
    return {-std::sin(turn), 0.8f * std::cos(turn) + 0.08f, -0.6f * std::cos(turn)};
}

CelestialObject MoonAt(int minute)
{
    const SVector sun = TowardSun(minute);
    CelestialObject moon{.trackNumber = 0, .minute = static_cast<uint16_t>(minute)};
    // SunAt passes the reverse of the way to the sun. By the same reckoning the moon stands as
    // high as the sun is deep, and is up when the sun is down.
    moon.angles = authoring::CelestialAngles({sun.x, sun.y, -sun.z});
    // The bounds run downward: no light while the sun is above 0.1, and the full light once it is
    // below -0.2.
    moon.lightColor = Bytes(Color(0x3A4866).Times(Ease(0.1f, -0.2f, sun.y)));
    for (int phase = 0; phase < kMoonPhases; ++phase)
        moon.textureNames.push_back(MoonFile(phase));
    moon.flags = SParserTrackKey::Drawn | SParserTrackKey::Moon | SParserTrackKey::CastsLight;
    return moon;
}

CelestialObject SunAt(int minute)
{
    const SVector toward = TowardSun(minute);
    const Color light = Mix(0xFFA860, 0xFFF6E2, Ease(0.05f, 0.5f, toward.y));
    // Light starts while the sun is still a little under the horizon, where the moon has not yet
    // faded out. The flare dims by its intensity, so its colour is left undimmed.
    const float risen = Ease(-0.12f, 0.08f, toward.y);
    return {.trackNumber = 1,
            .minute = static_cast<uint16_t>(minute),
            .angles = authoring::CelestialAngles(toward * -1.0f),
            .lightColor = Bytes(light.Times(risen)),
            .textureNames = {kSunFile},
            .flareIntensity = 0.25f * risen,
            .flareAngle = 9,
            .flareExponent = 0.7f,
            .flareColor = Bytes(light),
            .flags = SParserTrackKey::Drawn | SParserTrackKey::CastsLight};
}

} // namespace

void AddHeavens(GameFolder& folder)
{
    using namespace tags;
    for (const Sky& sky : Skies())
        AddSky(folder, sky);

    // Adds to what is behind it, so it can brighten the sky but not darken it.
    const TextureTags glowing = kBackdrop + Blended("SrcAlpha", "One");
    folder.AddTextureFile(kSunFile, glowing, PaintSun);
    // Its own colour, and not that of its dim light.
    const TextureTags moonlike = kBackdrop + Blended() + TextureTags{{"TXT-TSColorOp", "SelectArg1"}};
    // Phase 4 of 8 is painted as 0.5. MoonAt lists the same files in the same order.
    for (int phase = 0; phase < kMoonPhases; ++phase)
        folder.AddTextureFile(MoonFile(phase), moonlike,
                              [phase] { return PaintMoon(static_cast<float>(phase) / kMoonPhases); });

    folder.AddTextureFile("Sky\\Clouds.stx", kBackdrop + Blended() + kWrapped, PaintCloudLayer);
    folder.AddTextureList("SkyTextures", "Clouds", {{"Sky\\Clouds.stx"}});

    const auto white = [] { return authoring::Picture(8, 8, {255, 255, 255}); };
    folder.AddTextureFile("2D Art\\Overlays\\Generic_Flare.stx", glowing, white);
    const TextureTags shadowlike = {{"TXT-TSMIPLevels", "1"}, {"TXT-RSZWrite", "No"}, {"TXT-RSZBias", "2"}};
    // This blend multiplies what lies below by the picture, and plain white leaves that as it was.
    folder.AddTextureFile("2D Art\\Overlays\\Generic_Shadow.stx",
                          Blended("Zero", "SrcColor") + kUnlit + kTwoSided + shadowlike, white);
}

void PlaceHeavens(authoring::ZoneBuilder& zone)
{
    for (const auto& hours : kSkyHours)
        zone.AddSkybox(hours.sky, hours.from, hours.to);

    // The renderer finds the sun only when it is the second light, after the moon.
    SZoneContents& contents = zone.Contents();
    for (const auto body : {MoonAt, SunAt}) {
        // Midnight is keyed at both ends, 0 and 1440, which makes 49 keys for each body. Both ends
        // give the same direction, so the day closes without a jump. The moon's keys all go in
        // before the sun's first.
        for (int minute = 0; minute <= kDay; minute += kHour / 2)
            contents.celestialObjects.push_back(body(minute));
    }
    contents.cloudPlanes.push_back(
        {0.004f, GameFolder::KeyOf(SResourceKind::TextureList, "SkyTextures", "Clouds"), 2, 2, 14});
}

} // namespace sample
