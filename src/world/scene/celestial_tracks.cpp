/*
 * Stores tracks of timed keys and computes from them where a body stands, and how it shines, at a
 * given second of the day. Evaluate interpolates between the two nearest keys, writes the result
 * to the caller's key or to the track's current one, and picks the texture to show. Evaluating a
 * moon goes on to look for the sun, which updates the shared light direction and sun index. Tracks
 * are addressed by index, so deleting one shifts those behind it.
 */
#include "world/scene/celestial_tracks.h"

#include "world/session/renderer_context.h"

#include <algorithm>

namespace {

// Zones list the moon first and the sun second.
constexpr int kSunLightNumber = 1;

int GetSeconds(const SParserTrackKey& key)
{
    return key.time * 60;
}

// The frame pointer refers to the caller's array, so a stored copy must not keep it.
SParserTrackKey WithoutFrames(SParserTrackKey key)
{
    key.frameCount = 0;
    key.frameTextures = nullptr;
    return key;
}

float Mix(float from, float to, float fraction)
{
    return from + fraction * (to - from);
}

SRgb Mix(const SRgb& from, const SRgb& to, float fraction)
{
    return {Mix(from.red, to.red, fraction), Mix(from.green, to.green, fraction), Mix(from.blue, to.blue, fraction)};
}

// The keys are in no order. There is no wrap across midnight: the first and the last one hold.
SParserTrackKey Interpolate(const std::vector<SParserTrackKey>& keys, int seconds)
{
    const SParserTrackKey* before = nullptr;
    const SParserTrackKey* after = nullptr;
    for (const SParserTrackKey& key : keys) {
        if (GetSeconds(key) <= seconds && (!before || key.time > before->time))
            before = &key;
        if (GetSeconds(key) >= seconds && (!after || key.time < after->time))
            after = &key;
    }
    // Relies on there being at least one key, so that one of the pointers is set. Ahead of the
    // first key, the later end serves as both; past the last key, the earlier end does.
    const SParserTrackKey& from = before ? *before : *after;
    const SParserTrackKey& to = after ? *after : *before;
    const int span = GetSeconds(to) - GetSeconds(from);
    // Keys at minutes 360 and 720, asked at second 32400, give 10800 / 21600 = 0.5. A time right
    // on a key has a span of 0, which must not become a divisor.
    const float fraction = span > 0 ? IntToFloat(seconds - GetSeconds(from)) / IntToFloat(span) : 0.0f;

    // Whatever is not mixed below, such as the track number, comes from the earlier key.
    SParserTrackKey key = from;
    key.direction = Lerp(from.direction, to.direction, fraction).Normalized();
    key.lightColor = Mix(from.lightColor, to.lightColor, fraction);
    key.flareIntensity = Mix(from.flareIntensity, to.flareIntensity, fraction);
    key.flareAngle = Mix(from.flareAngle, to.flareAngle, fraction);
    key.flareExponent = Mix(from.flareExponent, to.flareExponent, fraction);
    key.flareColor = Mix(from.flareColor, to.flareColor, fraction);
    return key;
}

// Days since the new moon, from 0 to 29, by the rule of thumb for the 19-year cycle.
int GetMoonAge(const platform::LocalTime& date)
{
    int yearInCycle = date.year % 100 % 19;
    if (yearInCycle > 9)
        yearInCycle -= 19;
    // A yearInCycle of 5 gives 55 % 30 = 25; in this century, day 15 of month 6 then makes 15 + 6
    // + 25 - 8 = 38, so an age of 8.
    const int epact = yearInCycle * 11 % 30;
    const int month = date.month < 3 ? date.month + 2 : date.month;
    const int age = date.day + month + epact - (date.year < 2000 ? 4 : 8);
    // The sum can be negative, and % keeps the sign: -13 must become 17.
    return (age % 30 + 30) % 30;
}

} // namespace

SParserTrack* SCelestialTracks::Find(int track) const
{
    return track >= 0 && track < GetCount() ? m_apTracks[track].get() : nullptr;
}

int SCelestialTracks::FindNumber(uint8_t number) const
{
    const auto found = std::ranges::find(m_apTracks, number, &SParserTrack::number);
    return found != m_apTracks.end() ? static_cast<int>(found - m_apTracks.begin()) : kNewTrack;
}

// Answers with the key count after adding to a track, but with the track count after opening one;
// -1 means that nothing was added.
int SCelestialTracks::AddKey(int track, const SParserTrackKey* key)
{
    if (!key || (track != kNewTrack && !Find(track)))
        return -1;
    if (track != kNewTrack) {
        Find(track)->keys.push_back(WithoutFrames(*key));
        return GetKeyCount(track);
    }

    SParserTrack& added = *m_apTracks.emplace_back(std::make_unique<SParserTrack>());
    added.number = key->trackNumber;
    added.flags = key->flags;
    if (key->frameTextures)
        added.frameTextures.assign(key->frameTextures, key->frameTextures + key->frameCount);
    // Gives a new track a usable direction and colour before its first evaluation.
    added.currentKey = WithoutFrames(*key);
    added.keys = {added.currentKey};
    return GetCount();
}

int SCelestialTracks::GetKeyCount(int track) const
{
    return Find(track) ? static_cast<int>(Find(track)->keys.size()) : -1;
}

SParserTrackKey* SCelestialTracks::GetKey(int track, int key)
{
    if (!Find(track) || key < kCurrentKey || key >= GetKeyCount(track))
        return nullptr;
    // A pointer to a stored key goes stale as soon as keys are added to the track or deleted from
    // it.
    return key == kCurrentKey ? &Find(track)->currentKey : &Find(track)->keys[key];
}

int SCelestialTracks::DeleteKey(int track, int key)
{
    // An unknown track has a key count of -1, so this test catches it too.
    if (key < 0 || key >= GetKeyCount(track))
        return -1;
    std::vector<SParserTrackKey>& keys = Find(track)->keys;
    // Interpolate needs at least one key, so the last key takes its track with it.
    if (keys.size() == 1) {
        Delete(track);
        return kTrackDeleted;
    }
    keys.erase(keys.begin() + key);
    return GetKeyCount(track);
}

int SCelestialTracks::Delete(int track)
{
    if (!Find(track))
        return -1;
    m_apTracks.erase(m_apTracks.begin() + track);
    return GetCount();
}

void SCelestialTracks::Evaluate(int track, int secondsAfterMidnight, SParserTrackKey* result)
{
    SParserTrack* body = Find(track);
    if (!body)
        return;

    // With a result given, the current key stays as it was, but the current texture still changes,
    // and a moon still updates the sun.
    SParserTrackKey& key = result ? *result : body->currentKey;
    key = Interpolate(body->keys, secondsAfterMidnight);
    key.time = static_cast<uint16_t>(secondsAfterMidnight);
    key.frameCount = static_cast<uint8_t>(body->frameTextures.size());
    // Points into the track's own list, so it holds only until that list changes or the track is
    // deleted.
    key.frameTextures = body->frameTextures.data();
    key.flags = body->flags;
    if (body->frameTextures.empty())
        return;

    body->currentTexture = body->frameTextures.front();
    if (body->flags & SParserTrackKey::Moon)
        ShowMoonPhase(*body, key);
}

// Picks the phase's picture and turns its lit side toward the sun.
void SCelestialTracks::ShowMoonPhase(SParserTrack& moon, SParserTrackKey& result)
{
    constexpr float kPhasesPerDay = 0.0344828f;
    constexpr int kLastWaxingFrame = 14;
    constexpr float kQuarterTurn = 1.57075f, kHalfTurn = 3.14159f;

    const int frameCount = static_cast<int>(moon.frameTextures.size());
    const float phase = IntToFloat(GetMoonAge(m_rContext.GetGameTime())) * kPhasesPerDay;
    // With 30 frames, age 8 gives about 8.28, hence frame 8. Age 29 gives a phase just over 1,
    // which would index past the end without the min.
    const int frame = std::min(FloatToInt(IntToFloat(frameCount) * phase), frameCount - 1);
    moon.currentTexture = moon.frameTextures[frame];

    // When the sun stands behind the moon in the table, its current key is still that of its
    // previous evaluation.
    FindSun();
    const SVector apart = moon.currentKey.direction - m_vLightDirection;
    result.billboardAngle = std::atan2(apart.x, apart.y) + kQuarterTurn + (frame > kLastWaxingFrame ? kHalfTurn : 0.0f);
}

void SCelestialTracks::FindSun()
{
    // The sun is known by its light number and by having exactly one picture. Without a match only
    // the index is reset; the last direction stays.
    const auto sun = std::ranges::find_if(m_apTracks, [](const auto& track) {
        return track->lightNumber == kSunLightNumber && track->frameTextures.size() == 1;
    });
    if (sun == m_apTracks.end()) {
        ForgetSun();
        return;
    }
    m_iSunTrack = static_cast<int>(sun - m_apTracks.begin());
    m_vLightDirection = (*sun)->currentKey.direction.Normalized();
}
