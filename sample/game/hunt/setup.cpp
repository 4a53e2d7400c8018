/*
 * Gathers the choices for a hunt from the program's properties and from the client's record, which
 * also lists what is carried. Small numbers are forced into their ranges here, and again when
 * conditions come from an archive, so later code can rely on them.
 */
#include "sample/game/hunt/setup.h"

#include "actors/scene/actor_world.h"
#include "core/archive/archive.h"
#include "platform/system/clock.h"

#include <algorithm>

namespace game {
namespace {

constexpr int kMostSkill = 2, kLastWeather = 3, kMostTimeSpeed = 255;

HuntKind KindNamed(std::string_view name)
{
    if (name == "SeasonHunt")
        return HuntKind::Season;
    if (name == "QuickHuntCompetitive")
        return HuntKind::Tournament;
    // Any other name, even an empty one, makes a daily hunt.
    return name == "Multiplayer" ? HuntKind::Online : HuntKind::Daily;
}

// "Date" is month/day/year, and "HuntStartTime" hour:minute.
std::time_t ReadStartTime(const Program& program)
{
    const std::string dateText = program.properties.GetText("Date");
    const std::string timeText = program.properties.GetText("HuntStartTime");
    // The world's calendar fills in what the texts lack: a date without exactly three parts, such
    // as "11/5", leaves its day, month and year, and a time without exactly two leaves its hour
    // and minute.
    platform::LocalTime start = platform::ToLocalTime(program.World().m_tCalendar);
    if (const auto date = SplitText(dateText, '/'); date.size() == 3) {
        start.month = ParseInt(date[0]);
        start.day = ParseInt(date[1]);
        start.year = ParseInt(date[2]);
    }
    if (const auto time = SplitText(timeText, ':'); time.size() == 2) {
        start.hour = ParseInt(time[0]);
        start.minute = ParseInt(time[1]);
    }
    return platform::FromLocalTime(start);
}

uint8_t Clamped(int value, int most)
{
    // The clamp must come before the cast, which alone would turn 300 into 44 and -1 into 255.
    return static_cast<uint8_t>(std::clamp(value, 0, most));
}

} // namespace

void Conditions::Serialize(SArchive& archive)
{
    archive.Transfer(mapFile, mapPicture, weather, skill, timeSpeed);
    archive.TransferTime(time);
    // Values too high are lowered, not refused. The time speed needs no such step, as its range is
    // that of its byte.
    skill = Clamped(skill, kMostSkill);
    weather = Clamped(weather, kLastWeather);
}

Setup::Setup(Program& program) : kindName(program.properties.GetText("GameType"))
{
    SClientConnect* record = nullptr;
    program.calls.getClientConnect(&record);
    values.CopyFrom(record->m_Values);
    for (const SObjectDef* carried : record->m_lItems) {
        // Each item is built on the program's definition of that name, and then takes over the
        // values of the carried one.
        SObjectDef* item = items.AddTail(std::make_unique<SObjectDef>(program.objects.Find(carried->GetName())));
        item->CopyFrom(*carried);
    }

    kind = KindNamed(kindName);
    hunterName = values.GetValue("Name");
    conditions = {.mapFile = values.GetValue("MapName").ToString(),
                  .mapPicture = values.GetValue("MapPictureName").ToString(),
                  .time = ReadStartTime(program),
                  .weather = Clamped(values.GetInt("Weather"), kLastWeather),
                  .skill = Clamped(values.GetInt("SkillLevel"), kMostSkill),
                  .timeSpeed = Clamped(program.properties.GetInt("GameTimeSpeed"), kMostTimeSpeed)};
}

// The position, presence, kills and score keep their defaults. The name is cleaned as in
// HunterState::Serialize, so it reads the same here as after a transfer.
HunterState Setup::GetHunter(HunterNumber number) const
{
    return {
        .number = number, .name = CleanText(hunterName, HunterState::kLongestName), .male = values.GetInt("Male") != 0};
}

} // namespace game
