// A hunt, from the moment its area is loaded until the player leaves it.
#pragma once

#include "sample/game/hunt/company.h"
#include "sample/game/hunt/season.h"
#include "sample/game/hunt/tally.h"
#include "sample/game/hunt/trophy.h"
#include "sample/game/hunt/walker.h"

class SDC;

namespace game {

class Hunt {
public:
    Hunt(Program& program, const Setup& setup, HeadsUp& headsUp, std::unique_ptr<Company> company, SeasonMemory season);
    ~Hunt();

    void Update(Controls& controls, float seconds);
    // East and north, as shares of the area's side.
    void ChooseStart(float east, float north);
    void Say(std::string_view line);
    void DrawHitMark(SDC& target) const;
    // What PostRender draws on, which may be smaller than the resolution that the player chose.
    void NoteDisplaySize(SSize size) { m_DisplaySize = size; }

    bool IsOver() const { return m_ePhase == Phase::Over; }
    // When it is time for the program to leave the hunt, whatever the player does.
    bool MustEnd() const;
    double GetGameSeconds() const { return m_Daylight.GetGameSeconds(); }
    SeasonMemory Remember() const;
    // Hands the rest of the statistics to the program. The trophies are there already.
    void Report();

private:
    enum class Phase { ChoosingStart, Hunting, InMenu, Chatting, Over };

    // hunt.cpp
    void Populate(SeasonMemory& season);
    void StartAt(const Place& place);
    void EnterPhase(Phase phase);
    void Handle(const Press& press);
    void HandleInTheField(const Press& press);
    void Step(const Controls& controls, float seconds);
    void Fire(const std::optional<Ray>& aim);
    Deed Strike(const Ray& ray);
    void Call();
    void ClaimKills();
    void SendTally();
    bool IsBagFull() const;

    // hunt_display.cpp
    void Introduce();
    void RaiseSign();
    void Display();
    void DisplayWeapon();
    void DisplayStandings();
    std::vector<HunterState> GetStandings() const;

    Program& m_rProgram;
    const Setup& m_rSetup;
    HeadsUp& m_rHeadsUp;
    Chance m_Chance;
    Land m_Land;
    Daylight m_Daylight;
    Herd m_Herd;
    Walker m_Walker;
    Gear m_Gear;
    Tally m_Tally;
    HunterState m_Me;
    Scene m_Scene;
    SSize m_DisplaySize{};
    std::unique_ptr<Company> m_pCompany; // last, as it may have actors of its own

    Phase m_ePhase = Phase::ChoosingStart;
    std::vector<Place> m_aStarts;
    size_t m_iStart = 0;
    SActor* m_pSign = nullptr;
    std::map<DeerNumber, Shot> m_Hits; // the player's last one on each deer that is not yet claimed
    int m_iView;                       // steps by which the view is wider than usual
    bool m_bMapShown = false;
    float m_fHitMarkTime = 0;
    float m_fTimeOver = 0;
    std::string m_strEnding;
    // The clock and the date as last shown: they change once a game second at the most, and frames come faster.
    struct ShownTime {
        std::optional<std::time_t> time;
        std::string clock, date;
    } m_ShownTime;
};

} // namespace game
