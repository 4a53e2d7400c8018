#include "sample/game/hunt/daylight.h"

#include "core/settings/config_data.h"
#include "platform/system/clock.h"
#include "world/renderer/parser.h"

#include <algorithm>

namespace game {
namespace {

constexpr int kNightfallHour = 20;
constexpr int kSunTrack = 1;
constexpr float kFogCells = 20; // the view distance for which the skies' fog is made

// The sun and the moon each add this much. It peaks while the sun is low, or dawn would be too dark to hunt in.
constexpr float kNightAmbient = 0.14f, kTwilightAmbient = 0.27f, kNoonAmbient = 0.2f;

// The renderer's offset table. Entry 9 stands still.
constexpr int16_t kFirstLowPlant = 5, kStill = 9, kFirstWater = 10, kEndOfWater = 15;
constexpr float kTreeSway = 3.5f, kLowPlantSway = 0.9f; // renderer units
constexpr float kWaterSway = 0.03f;                     // of the texture

struct Weather {
    float light, sight, wind;
};
constexpr Weather kWeathers[] = {{1, 1, 0.7f}, {0.72f, 0.92f, 1}, {0.5f, 0.7f, 1.8f}, {0.8f, 0.85f, 1.4f}};

} // namespace

void Daylight::Advance(float seconds)
{
    m_dRealSeconds += seconds;
    m_dGameSeconds += seconds * m_Conditions.timeSpeed;
}

bool Daylight::HasNightFallen() const
{
    return platform::ToLocalTime(GetTime()).hour >= kNightfallHour;
}

void Daylight::Apply() const
{
    m_rProgram.items.m_tGameTime = GetTime();
    ApplyLight(*m_rProgram.Renderer());
    ApplyWind(*m_rProgram.Renderer());
}

void Daylight::ApplyLight(SParser& renderer) const
{
    const Weather& weather = kWeathers[m_Conditions.weather];
    const platform::LocalTime now = platform::ToLocalTime(GetTime());
    SParserTrackKey sun;
    renderer.EvaluateTrack(kSunTrack, (now.hour * 60 + now.minute) * 60 + now.second, &sun);
    const float height = -sun.direction.Normalized().y;

    SParserEnvironment& environment = *renderer.GetEnvironment();
    environment.ambientLevel = height < 0 ? std::lerp(kTwilightAmbient, kNightAmbient, std::min(-4 * height, 1.0f))
                                          : std::lerp(kTwilightAmbient, kNoonAmbient, height);
    environment.lightScale = {weather.light, weather.light, weather.light};
    environment.flareIntensityScale = weather.light * weather.light;
    // A hunt starts with a white light of its own, which would outshine the night.
    renderer.SetLight(0, {.color = {}});
    renderer.SetLightDirection(height > 0 ? sun.direction : SVector{0, -1, 0});
    renderer.SetFogScale(weather.sight * IntToFloat(m_rProgram.items.m_pConfig->graphics.gfx_landpop) / kFogCells);
}

void Daylight::ApplyWind(SParser& renderer) const
{
    const float wind = kWeathers[m_Conditions.weather].wind;
    for (int16_t entry = 0; entry < kEndOfWater; ++entry) {
        const double phase = m_dRealSeconds * (0.8 + 0.07 * entry) + entry;
        float reach = entry < kFirstLowPlant ? kTreeSway * wind : kLowPlantSway * wind;
        if (entry >= kStill)
            reach = entry >= kFirstWater ? kWaterSway : 0;
        renderer.SetTableEntry(entry, reach * static_cast<float>(std::sin(phase)),
                               reach * static_cast<float>(std::cos(0.7 * phase)), 0);
    }
}

std::string FormatClock(std::time_t time)
{
    const platform::LocalTime local = platform::ToLocalTime(time);
    return FormatText("%d:%02d %s", (local.hour + 11) % 12 + 1, local.minute, local.hour < 12 ? "AM" : "PM");
}

std::string FormatDate(std::time_t time)
{
    const platform::LocalTime local = platform::ToLocalTime(time);
    return FormatText("%d/%d/%d", local.month, local.day, local.year);
}

} // namespace game
