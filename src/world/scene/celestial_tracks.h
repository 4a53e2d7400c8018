// The paths of the sun, the moon and their like through the day. The hunt's set-up makes them from
// the zone, the game library may edit them, and every frame evaluates them at the game's time.
#pragma once

#include "world/records/sky_records.h"

#include <cstdint>
#include <memory>
#include <vector>

class SRendererContext;

struct SParserTrack {
    uint8_t number = 0;
    int32_t flags = 0;                  // SParserTrackKey::Flag
    std::vector<int16_t> frameTextures; // the moon's phases, or the sun's one picture
    int16_t currentTexture = -1;
    int32_t lightNumber = -1; // in the back-end's table of track lights
    SParserTrackKey currentKey;
    std::vector<SParserTrackKey> keys; // at least one, in the order they were added
};

// The operations answer as their namesakes in SParser do.
class SCelestialTracks {
public:
    static constexpr int kNewTrack = -1;
    static constexpr int kCurrentKey = -1;
    static constexpr int kTrackDeleted = -2;

    explicit SCelestialTracks(const SRendererContext& context) : m_rContext(context) {}

    int GetCount() const { return static_cast<int>(m_apTracks.size()); }
    // Null out of range.
    SParserTrack* Find(int track) const;
    // The index of the track with that number, or kNewTrack.
    int FindNumber(uint8_t number) const;

    int AddKey(int track, const SParserTrackKey* key);
    int GetKeyCount(int track) const;
    SParserTrackKey* GetKey(int track, int key);
    int DeleteKey(int track, int key);
    int Delete(int track);
    void Clear() { m_apTracks.clear(); }
    void Evaluate(int track, int secondsAfterMidnight, SParserTrackKey* result);

    // The direction in which sunlight travels. Only a moon's evaluation looks for the sun, so a sky
    // without a moon keeps the last direction, even that of an earlier session.
    const SVector& GetLightDirection() const { return m_vLightDirection; }
    // -1 until a moon has been evaluated after ForgetSun.
    int GetSunTrack() const { return m_iSunTrack; }
    void ForgetSun() { m_iSunTrack = -1; }

private:
    void ShowMoonPhase(SParserTrack& moon, SParserTrackKey& result);
    void FindSun();

    const SRendererContext& m_rContext;
    std::vector<std::unique_ptr<SParserTrack>> m_apTracks;
    SVector m_vLightDirection{0.57735f, 0.57735f, 0.57735f};
    int m_iSunTrack = -1;
};
