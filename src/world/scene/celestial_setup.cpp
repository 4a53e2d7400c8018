/*
 * Turns a zone's celestial objects into tracks and its cloud planes into sky records, loading
 * their textures on the way. Each object becomes one key: the first with a given number opens the
 * track and supplies its flags and pictures, and later ones add only a key. Once the keys are in,
 * the tracks that cast light are numbered and the light table is sized to match.
 */
#include "world/scene/sky_setup.h"

#include "world/scene/celestial_tracks.h"
#include "world/scene/scene_lights.h"
#include "world/textures/texture_store.h"
#include "world/zone/sky.h"
#include "world/zone/zone_contents.h"

namespace {

// Straight down, turned by the three angles.
SVector GetLightDirection(const SVector& angles)
{
    // All angles at zero give (0, -1, 0); a quarter turn in x alone gives (0, 0, -1).
    const SSinCos a = SinCos(angles.x), b = SinCos(angles.y), c = SinCos(angles.z);
    const float along = -a.sine;
    const float across = -a.cosine * b.sine;
    return {across * c.cosine - along * c.sine, -a.cosine * b.cosine, across * c.sine + along * c.cosine};
}

SParserTrackKey MakeKey(const CelestialObject& object)
{
    return {.trackNumber = static_cast<uint8_t>(object.trackNumber + 1),
            .time = object.minute,
            .direction = GetLightDirection(object.angles),
            .lightColor = SRgb::FromBytes(object.lightColor[0], object.lightColor[1], object.lightColor[2]),
            .flareIntensity = object.flareIntensity,
            .flareAngle = object.flareAngle,
            .flareExponent = object.flareExponent,
            .flareColor = SRgb::FromBytes(object.flareColor[0], object.flareColor[1], object.flareColor[2]),
            .flags = object.flags};
}

} // namespace

void SetUpCelestialBodies(const SZoneContents& zone, SCelestialTracks& tracks, SSceneLights& lights,
                          STextureStore& textures)
{
    for (const CelestialObject& object : zone.celestialObjects) {
        const SParserTrackKey key = MakeKey(object);
        const int track = tracks.FindNumber(key.trackNumber);
        tracks.AddKey(track, &key);
        if (track != SCelestialTracks::kNewTrack)
            continue;
        // MakeKey leaves the key's frames unset, so the pictures go straight into the track, which
        // AddKey has just put last.
        for (const std::string& name : object.textureNames)
            tracks.Find(tracks.GetCount() - 1)->frameTextures.push_back(textures.LoadFromSearchPaths(name));
    }

    int lightCount = 0;
    for (int i = 0; i < tracks.GetCount(); ++i) {
        SParserTrack& track = *tracks.Find(i);
        // Numbers stay dense because they index the light table: casting, not casting, casting
        // gives 0, -1, 1.
        track.lightNumber = track.flags & SParserTrackKey::CastsLight ? lightCount++ : -1;
    }
    lights.SetTrackLightCount(lightCount);
}

void SetUpCloudPlanes(const SZoneContents& zone, STextureStore& textures, SSky& sky)
{
    // The planes of an earlier hunt would otherwise stay in front of the new ones.
    sky.cloudPlanes.clear();
    for (const CloudPlane& plane : zone.cloudPlanes) {
        sky.cloudPlanes.push_back(
            {plane.speed, textures.LoadTexture(plane.textureName), plane.scaleU, plane.scaleV, plane.height});
    }
}
