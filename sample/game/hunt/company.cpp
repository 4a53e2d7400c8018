/*
 * Decides how the deer and rivals fare in each step and when a hunt is over. Company moves the
 * herd and ends at nightfall; Tournament adds rivals who kill by chance and ends by Limits
 * instead. An ending is a sentence for the player, or empty while there is none.
 */
#include "sample/game/hunt/company.h"

#include "sample/game/hunt/trophy.h"

#include <algorithm>

namespace game {
namespace {

// As many as the tournament's options offer.
constexpr const char* kRivalNames[] = {"Ada", "Boone", "Cora", "Dell", "Elke", "Flint", "Greta", "Hale"};
constexpr float kMinutesToAKillBySkill[] = {9, 6, 4};

} // namespace

void Company::Update(float seconds)
{
    m_pScene->herd.Live({&m_pScene->me, 1}, seconds);
}

std::string Company::GetEnding() const
{
    return m_pScene->daylight.HasNightFallen() ? "Night has fallen." : "";
}

std::optional<double> Limits::GetTimeLeft(const Daylight& daylight) const
{
    if (minutes <= 0)
        return std::nullopt;
    // With 10 minutes and 590 s gone, 10 s are left; later it stays at 0.
    return std::max(60.0 * minutes - daylight.GetRealSeconds(), 0.0);
}

std::string Limits::GetEnding(const Daylight& daylight, std::span<const HunterState> hunters) const
{
    for (const HunterState& hunter : hunters) {
        // A bag limit of 0 or less means none. If two hunters reach it together, the first in the
        // span is named.
        if (kills > 0 && hunter.kills >= kills)
            return hunter.name + " has filled the bag.";
    }
    // The comparison can be exact because GetTimeLeft cuts off at 0.0. Without a time limit the
    // empty optional equals no number, so time never runs out.
    return GetTimeLeft(daylight) == 0.0 ? "Time is up." : "";
}

Tournament::Tournament(const Setup& setup)
    : m_Limits{setup.values.GetInt("iCoOpTimeLimit"), setup.values.GetInt("iCoOpBagLimit")},
      m_fKillRate(1 / (60 * kMinutesToAKillBySkill[setup.conditions.skill]))
{
    // The program hands over one less than the rivals chosen.
    const int rivals = setup.values.GetInt("iNumBots") + 1;
    // A setting of 3 gives 4 rivals; the list of names caps them at 8.
    for (const char* name : kRivalNames) {
        if (std::ssize(m_aRivals) < rivals)
            m_aRivals.push_back({.name = name});
    }
}

void Tournament::Update(float seconds)
{
    Company::Update(seconds);
    Chance& chance = m_pScene->chance;
    for (HunterState& rival : m_aRivals) {
        // At 9 minutes to a kill the rate is 1/540 a second, so a step of 0.1 s has a chance of 1
        // in 5400.
        if (!chance.Happens(m_fKillRate * seconds))
            continue;
        const DeerTraits traits{true, static_cast<uint8_t>(1 + chance.Below(5)),
                                static_cast<uint8_t>(chance.Below(256))};
        Credit(rival, traits);
        m_pScene->headsUp.Notify(rival.name + " took " + Describe(traits) + ".");
    }
}

std::string Tournament::GetEnding() const
{
    std::vector<HunterState> hunters = m_aRivals;
    hunters.push_back(m_pScene->me);
    return m_Limits.GetEnding(m_pScene->daylight, hunters);
}

void Credit(HunterState& hunter, const DeerTraits& traits)
{
    ++hunter.kills;
    hunter.score += ScoreOf(traits);
}

} // namespace game
