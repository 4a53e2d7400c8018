/*
 * Turns a zone's sky records into the renderer's tracks and cloud planes, loading their textures
 * on the way. Objects that share a track number become keys of one track. Light numbers are given
 * out in a second pass, once all the keys are in.
 */
#include "world/renderer/renderer_parts.h"
#include "world/zone/sky_setup.h"

namespace {

// Straight down, turned by the three angles.
SVector GetLightDirection(const SVector& angles)
{
    // Angles of zero give (0, -1, 0). A quarter turn in x alone gives (0, 0, -1), and the z angle
    // turns that about the vertical axis.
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

void SetUpCelestialBodies(const SZoneContents& zone, SRendererParts& parts)
{
    SCelestialTracks& tracks = parts.tracks;
    for (const CelestialObject& object : zone.celestialObjects) {
        const SParserTrackKey key = MakeKey(object);
        const int track = tracks.FindNumber(key.trackNumber);
        tracks.AddKey(track, &key);
        // Only the object that opens a track supplies its textures; later ones with its number
        // just add keys.
        if (track != SCelestialTracks::kNewTrack)
            continue;
        for (const std::string& name : object.textureNames)
            tracks.Find(tracks.GetCount() - 1)->frameTextures.push_back(parts.textures.LoadFromSearchPaths(name));
    }

    int lightCount = 0;
    // Three tracks of which the first and last cast light get 0, -1 and 1, and the count is 2.
    for (int i = 0; i < tracks.GetCount(); ++i) {
        SParserTrack& track = *tracks.Find(i);
        track.lightNumber = track.flags & SParserTrackKey::CastsLight ? lightCount++ : -1;
    }
    parts.lights.SetTrackLightCount(lightCount);
}

void SetUpCloudPlanes(const SZoneContents& zone, SRendererParts& parts)
{
    // Without this a second call would add to the earlier planes.
    parts.sky.cloudPlanes.clear();
    for (const CloudPlane& plane : zone.cloudPlanes) {
        parts.sky.cloudPlanes.push_back(
            {plane.speed, parts.textures.LoadTexture(plane.textureName), plane.scaleU, plane.scaleV, plane.height});
    }
}
