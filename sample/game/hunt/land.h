// The hunting area, once the renderer has it: where one can stand and walk, and what a shot meets.
#pragma once

#include "sample/game/hunt/setup.h"

#include <map>
#include <optional>

namespace game {

// Brings the renderer's session up a step at a time, so that frames can be drawn in between.
class LandLoader {
public:
    // Reads the area's file. Throws SessionError.
    LandLoader(Program& program, const Conditions& conditions);

    // True once the display has been started anew, which takes the area with it.
    bool IsLost() const;
    // True once the last step has run.
    bool Step();
    int GetPercent() const;

private:
    Program& m_rProgram;
    SEngineSettings m_Settings;
    int m_iNextStep = 1;
};

// The deepest water that each wades, in metres: a hunter to the thigh, a deer only so far that its body
// stays above the surface.
inline constexpr float kHunterWades = 0.7f, kDeerWades = 0.4f;

struct Place {
    SVector position;
    float heading = 0;
};

struct Impact {
    SVector point;
    SActor* actor = nullptr;
    bool onGround = false;
};

// Opens the hunt's actor world, and clears it when it goes.
class Land {
public:
    static constexpr const char* kBlood = "Effects-Wound--24-0";
    static constexpr const char* kBulletHole = "Effects-BulletHole--24-0";

    explicit Land(Program& program);
    ~Land();

    // False once the display has been started anew, which takes the area with it.
    bool IsLoaded() const;
    // Metres along each edge.
    float GetSide() const;
    // As the area's tags give it when the hunt begins; they stay as they are while it lasts.
    const std::string& GetName() const { return m_strName; }
    // Never empty.
    std::vector<Place> GetStarts() const;

    SVector OnGround(SVector point) const;
    // Inside the area, and in no water deeper than one wades.
    bool CanStandAt(const SVector& point, float wades) const;
    // The nearest such place that is clear of trees.
    SVector FindFooting(const SVector& point, float wades) const;
    // Metres of water over the ground; 0 or less on dry land.
    float WaterDepthAt(const SVector& point) const;
    // Where a hunter's step ends that slides around trunks and stops at rocks and deep water.
    SVector Walk(const SVector& from, const SVector& step) const;

    bool IsInSight(const SVector& eye, const SVector& point) const;
    // Grass and bushes stop no shot.
    std::optional<Impact> Shoot(const SVector& from, const SVector& to) const;
    void MarkGround(const char* texture, const SVector& point, float turn) const;

private:
    SActorWorld& World() const { return m_rProgram.World(); }
    SVector AvoidTrunks(SVector point) const;
    bool HasTrunk(uint16_t cell, uint8_t tree) const;

    Program& m_rProgram;
    const std::string m_strName;
    mutable std::map<int16_t, bool> m_TrunkByTexture;
};

} // namespace game
