// SHuntSettings: the season, time of day, weather and vehicle of the next hunt, and the date that
// follows from them. The choices themselves are kept in the current hunter; without one a setter stores
// nothing and a getter answers a default. The program has one, which the menus reach through the main menu.
#pragma once

#include <ctime>

class SHuntSettings {
public:
    // The menus offer one weather fewer than a hunter can hold.
    static constexpr int kOfferedWeatherCount = 4;
    static constexpr int kMPModeCount = 3;

    int GetSeason() const;
    int GetTimeOfDay() const;
    int GetWeather() const;
    int GetVehicle() const;
    // The skill of an online hunt.
    int GetMPMode() const { return m_iMPMode; }

    // These three clamp. A season brings a new date.
    void SetSeason(int season);
    void SetWeather(int weather);
    void SetVehicle(int vehicle);
    // These two ignore a value out of range. A time of day brings a new date, except in a season hunt.
    void SetTimeOfDay(int timeOfDay);
    void SetMPMode(int mode);

    std::time_t GetHuntDate() const { return m_tHuntDate; }
    // A random day of the season. In a season hunt, which has its own calendar, nobody is told of it.
    void PickHuntDate();
    // That month and day, in the current year or a later one of its own. The hunter is not changed.
    void SetHuntDate(std::time_t date);

private:
    std::time_t m_tHuntDate = 0;
    int m_iMPMode = 0;
};
