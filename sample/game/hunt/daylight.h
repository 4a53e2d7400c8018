// The hunt's clock, and what goes by it: the light, the haze, and the wind in the trees and on the water.
#pragma once

#include "sample/game/hunt/setup.h"

namespace game {

class Daylight {
public:
    Daylight(Program& program, const Conditions& conditions) : m_rProgram(program), m_Conditions(conditions) {}

    void Advance(float seconds);
    // Hands the moment to the renderer.
    void Apply() const;

    std::time_t GetTime() const { return m_Conditions.time + static_cast<std::time_t>(m_dGameSeconds); }
    void SetTime(std::time_t time) { m_dGameSeconds = static_cast<double>(time - m_Conditions.time); }
    double GetGameSeconds() const { return m_dGameSeconds; }
    double GetRealSeconds() const { return m_dRealSeconds; }
    bool HasNightFallen() const;

private:
    void ApplyLight(SParser& renderer) const;
    void ApplyWind(SParser& renderer) const;

    Program& m_rProgram;
    Conditions m_Conditions;
    double m_dGameSeconds = 0;
    double m_dRealSeconds = 0;
};

// "6:05 AM" and "10/21/2003".
std::string FormatClock(std::time_t time);
std::string FormatDate(std::time_t time);

} // namespace game
