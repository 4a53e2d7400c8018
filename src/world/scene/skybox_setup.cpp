/*
 * Loads the skyboxes that the map tags name and derives the fog from tags on their face textures.
 * SetUpSkyboxesAndFog has every box loaded before any fog is read, because a missing foggy item
 * turns the fog setting off for all of them. Loading is all or nothing: one missing face leaves
 * the sky with a solid colour and no fog. The first box alone decides whether fog starts, and
 * changes to the settings stay in the caller's copy.
 */
#include "core/resources/catalog.h"
#include "display/textures/texture_handler.h"
#include "world/device/render_device.h"
#include "world/scene/sky_setup.h"
#include "world/session/render_settings.h"
#include "world/session/renderer_context.h"
#include "world/textures/texture_object.h"
#include "world/textures/texture_store.h"
#include "world/zone/map_tq3.h"
#include "world/zone/sky.h"

#include <optional>

namespace {

constexpr int kMinutesPerDay = 1440;
constexpr int kBrokenCatalogExitCode = 3;

// "red green blue" as 0x00RRGGBB.
uint32_t ParseColor(std::string_view text)
{
    std::vector<std::string_view> channels = SplitText(text, ' ');
    // Exactly three channels keep the top byte clear, so further words are dropped. "255 128 0"
    // gives 0x00FF8000, and a channel of 256 wraps to 0.
    channels.resize(3);
    uint32_t color = 0;
    for (std::string_view channel : channels)
        color = color << 8 | static_cast<uint8_t>(ParseInt(channel));
    return color;
}

int GetIntegerTag(const SSkyboxParts& parts, std::string_view name, int fallback)
{
    const SMapTQ3Tag* tag = FindMapTag(parts.mapTags, name);
    return tag ? ParseInt(tag->value) : fallback;
}

// Each sky is in the catalog twice: plain, and with an "f" in front for faces whose horizon fades into
// the fog. Without the second, fog would end in a hard edge, so the session goes without.
const SCatalogItem* FindSkyItem(const SCatalog& catalog, std::string_view name, SEngineSettings& settings)
{
    if (settings.fog) {
        if (const SCatalogItem* foggy =
                catalog.FindItem(SResourceKind::Any, SSkybox::kCatalogGroup, "f" + std::string(name)))
            return foggy;
        // Later faces then no longer ask for foggy items, and LoadSkyboxes sees the fog as
        // unwanted.
        settings.fog = 0;
    }
    return catalog.FindItem(SResourceKind::Any, SSkybox::kCatalogGroup, name);
}

std::string GetFaceTextureName(const SCatalog& catalog, const STextureHandler& handler, const std::string& face)
{
    for (int i = 0; i < handler.GetCount(); ++i) {
        const std::string path = handler.GetFilePath(i);
        // A partial match is enough, from the path's second character on, and the first path that
        // has one wins.
        if (path.find(face, 1) == std::string::npos)
            continue;
        // Loading the name as it stands refuses it, with the line, when it leads out of the game there too.
        const std::string found = catalog.FindFile(path, true);
        return FileTextureName(found.empty() ? path : found);
    }
    return face;
}

// `background` is a file name such as "Day.stx", which stands for "Day_front" and so on in the item "Day".
SD3D6Lock* LoadFace(const SSkyboxParts& parts, std::string_view background, std::string_view suffix)
{
    constexpr std::size_t kExtensionLength = 4;
    // Cutting more than the text holds would be undefined, hence the min.
    background.remove_suffix(std::min(kExtensionLength, background.size()));
    const std::string face = std::string(background).append(suffix);
    const std::size_t underscore = face.find('_');
    // "Day_front" has its first underscore at 3, so the item is "Day". The first underscore
    // counts, so "Big_Day.stx" looks in the item "Big". If nothing stands before the underscore,
    // the suffix itself names the item.
    const std::string_view itemName = underscore > 0 ? std::string_view(face).substr(0, underscore) : suffix;

    const SCatalog* catalog = parts.context.GetCatalog();
    const SCatalogItem* item = catalog ? FindSkyItem(*catalog, itemName, parts.settings.hunt) : nullptr;
    if (!item)
        return nullptr;
    // The item was looked up under any resource kind, so its object need not be a texture handler.
    const auto* handler = dynamic_cast<const STextureHandler*>(item->GetResourceObject());
    if (!handler) {
        parts.context.ReportFatalError("Error encountered while loading skyboxes.", kBrokenCatalogExitCode);
        return nullptr;
    }
    return parts.textures.Find(parts.textures.LoadTexture(GetFaceTextureName(*catalog, *handler, face), 0, false));
}

// The last tag of exactly that name on any face.
std::optional<std::string_view> FindFaceTag(const SSkybox& skybox, std::string_view name)
{
    std::optional<std::string_view> value;
    // Faces need no null check, because LoadSkybox returns no box with a face missing. The view
    // found here points into a face's tag, so it must be used while that tag exists.
    for (const SD3D6Lock* face : skybox.faces) {
        for (const STexTag& tag : face->GetTags()) {
            if (tag.key == name)
                value = tag.value;
        }
    }
    return value;
}

void ReadFog(SSkybox& skybox, bool fogWanted)
{
    // The water colour is taken whether or not there is fog.
    if (const auto water = FindFaceTag(skybox, "FOG-WaterRGB"))
        skybox.waterColor = ParseColor(*water);

    const auto color = FindFaceTag(skybox, "FOG-ColorRGB");
    const auto fogNear = FindFaceTag(skybox, "FOG-RangeNear");
    const auto fogFar = FindFaceTag(skybox, "FOG-RangeFar");
    // One missing tag means no fog for this box, and its fog fields then keep their defaults.
    skybox.hasFog = fogWanted && color && fogNear && fogFar;
    if (skybox.hasFog) {
        skybox.fogColor = ParseColor(*color);
        skybox.fogNear = ParseFloat(*fogNear);
        skybox.fogFar = ParseFloat(*fogFar);
    }
}

std::optional<SSkybox> LoadSkybox(const SSkyboxParts& parts, int number)
{
    // Box 0 reads MapBackground00, MapBackground00Start and MapBackground00End.
    const SMapTQ3Tag* background = FindMapTag(parts.mapTags, FormatText("MapBackground%02d", number));
    if (!background)
        return std::nullopt;

    SSkybox skybox;
    for (int face = 0; face < SSkybox::FaceCount; ++face) {
        skybox.faces[face] = LoadFace(parts, background->value, SSkybox::kFaceSuffixes[face]);
        if (!skybox.faces[face])
            return std::nullopt;
    }
    skybox.startMinute = GetIntegerTag(parts, FormatText("MapBackground%02dStart", number), 0);
    skybox.endMinute = GetIntegerTag(parts, FormatText("MapBackground%02dEnd", number), kMinutesPerDay);
    // A box that runs past midnight ends on the next day: 1200 to 300 becomes 1200 to 1740, and
    // equal times cover a full day. The min keeps the addition from overflowing.
    if (skybox.startMinute >= skybox.endMinute)
        skybox.endMinute = std::min(skybox.endMinute, INT32_MAX - kMinutesPerDay) + kMinutesPerDay;
    return skybox;
}

// All of them or none.
bool LoadSkyboxes(const SSkyboxParts& parts)
{
    std::vector<SSkybox> skyboxes;
    const int count = GetIntegerTag(parts, "MapBackgroundNum", 0);
    // A count of 0, which a missing tag also gives, is a success without boxes.
    for (int number = 0; number < count; ++number) {
        const std::optional<SSkybox> skybox = LoadSkybox(parts, number);
        if (!skybox)
            return false;
        skyboxes.push_back(*skybox);
    }
    // Only now is the fog setting final, since any face loaded above may have cleared it.
    for (SSkybox& skybox : skyboxes)
        ReadFog(skybox, parts.settings.hunt.fog != 0);
    parts.sky.skyboxes = std::move(skyboxes);
    return true;
}

void StartFog(const SSkyboxParts& parts, const SSkybox& first)
{
    SSky& sky = parts.sky;
    sky.fogNear = first.fogNear;
    sky.fogFar = first.fogFar;
    // The mode that the device returns decides, not the one asked for.
    sky.fogActive = parts.device.SelectFogMode(static_cast<SFogMode>(parts.settings.hunt.fog)) != SFogMode::Off;
    if (sky.fogActive) {
        parts.device.SetFogColor(first.fogColor);
        // The scale moves only the near distance: a scale of 0.5 and a near of 100 start the fog
        // at 50.
        parts.device.SetFogRange(sky.fogScale * sky.fogNear, sky.fogFar);
    }
}

} // namespace

void SetUpSkyboxesAndFog(const SSkyboxParts& parts)
{
    SEngineSettings& settings = parts.settings.hunt;
    SSky& sky = parts.sky;
    // Comes before loading, so that the plain items are picked when the device has no fog.
    if (!parts.device.CanFog())
        settings.fog = 0;
    sky.skyboxes.clear();
    sky.fogActive = false;

    if (!LoadSkyboxes(parts))
        settings.backgroundQuality = 0;
    // Needs the first box, so it must run before the boxes may be cleared below.
    if (!sky.skyboxes.empty() && sky.skyboxes.front().hasFog)
        StartFog(parts, sky.skyboxes.front());
    // Called with false as well, so that fog from an earlier session goes off.
    parts.device.EnableFog(sky.fogActive);

    // A player who turned the skyboxes off still gets their fog.
    if (settings.backgroundQuality == 0)
        sky.skyboxes.clear();
    const SMapTQ3Tag* solidColor = FindMapTag(parts.mapTags, "SolidColorRGB");
    sky.solidColor = solidColor ? ParseColor(solidColor->value) : SSky::kDefaultColor;
}
