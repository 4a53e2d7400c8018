/*
 * Keeps the deer in one list and places them in bands of up to three. Stock parks new deer beyond
 * the corner of the area; from there GatherAround settles them around a start, or RecallStragglers
 * picks them up at the beginning of a Live step. Live then moves the deer and spreads alarm, while
 * Answer turns a hunter's deed into wounds, flight or approach. Follow instead makes the list
 * match the states it is given. Deer are handed around as plain pointers, which hold until Stock
 * or Follow erases the deer, as a std::list does not move its elements.
 */
#include "sample/game/hunt/herd.h"

#include "sample/game/hunt/headings.h"

#include <algorithm>

namespace game {
namespace {

// The skill is the index, so it must be 0, 1 or 2. Doubled by kViewingDistance, these put the
// first band 32, 52 or 76 metres from the start.
constexpr float kWarinessBySkill[] = {16, 26, 38};

constexpr float kViewingDistance = 2; // times the wariness

// All in metres.
constexpr float kBandRadius = 4;
constexpr float kAlarmRadius = 20; // a deer that runs takes those this near along
constexpr float kNearestBand = 90, kFarthestBand = 230;
// A band returns at 210 metres, well inside the 330 at which it counts as left behind, so the next
// step does not pick it up again.
constexpr float kOutOfSight = 210, kLeftBehind = 330;
constexpr float kLongestShot = 450;

bool IsAnyWithin(std::span<const HunterState> hunters, const SVector& point, float distance)
{
    return std::ranges::any_of(
        hunters, [&](const HunterState& hunter) { return LevelDistance(hunter.position, point) < distance; });
}

template <class Predicate>
Deer* FindDeer(std::list<Deer>& deer, Predicate matches)
{
    const auto found = std::ranges::find_if(deer, matches);
    return found == deer.end() ? nullptr : &*found;
}

} // namespace

Herd::Herd(Program& program, const Land& land, Chance& chance, int skill)
    : m_Habitat{program, land, chance, kWarinessBySkill[skill]}
{
}

void Herd::Stock()
{
    Chance& chance = m_Habitat.chance;
    // Asked every step, so counted without a list.
    for (auto count = static_cast<size_t>(std::ranges::count_if(m_lDeer, &Deer::IsAlive)); count < kSize; ++count) {
        // The first of each band is a grown buck.
        const bool leads = count % kBandSize == 0;
        // Counting goes on from the living: with 16 alive, 16 and 17 are added and neither leads,
        // as only multiples of three do. A leader's age is 3 to 6, the others' 1 to 4.
        const DeerTraits traits{.buck = leads || chance.Happens(0.3f),
                                .age = static_cast<uint8_t>((leads ? 3 : 1) + chance.Below(4)),
                                .stock = static_cast<uint8_t>(chance.Below(UINT8_MAX + 1))};
        // Over 460 metres from any point of the area, whose coordinates start at 0, and so beyond
        // kLeftBehind: RecallStragglers can fetch the newcomers without anyone seeing them appear.
        Add({.traits = traits, .position = {-kLeftBehind, 0, -kLeftBehind}});
    }
    // New deer join at the back, so the carcass that has been in the list longest goes first.
    while (m_lDeer.size() > kMostDeer)
        m_lDeer.erase(std::ranges::find(m_lDeer, false, &Deer::IsAlive));
}

void Herd::Add(const DeerState& state)
{
    DeerState numbered = state;
    // Runs from 1 to 65535 and then starts over: 65535 % 65535 + 1 is 1, so 0 is never given out.
    // The number in the state passed in is ignored.
    m_uLastNumber = m_uLastNumber % UINT16_MAX + 1;
    numbered.number = m_uLastNumber;
    m_lDeer.emplace_back(m_Habitat, numbered);
}

float Herd::GatherAround(const Place& start)
{
    const SVector pasture = FindPastureInView(start);
    const std::vector<Deer*> living = GetLiving();
    for (size_t first = 0; first < living.size(); first += kBandSize) {
        // Spreads the bands evenly around the start: 18 living deer make six bands, 60 degrees
        // apart.
        const float heading = start.heading + 360 * IntToFloat(int(first)) / IntToFloat(int(living.size()));
        const SVector farOff = start.position + Toward(heading) * m_Habitat.chance.Between(kNearestBand, kFarthestBand);
        SettleBand(std::span(living).subspan(first, std::min(kBandSize, living.size() - first)),
                   first == 0 ? pasture : farOff);
    }
    return HeadingFrom(start.position, pasture);
}

// As nearly straight ahead as the land allows.
SVector Herd::FindPastureInView(const Place& start) const
{
    const Land& land = m_Habitat.land;
    const SVector eye = start.position + SVector{0, 1.7f, 0}, chest{0, 0.7f, 0};
    const float distance = kViewingDistance * m_Habitat.wariness;
    const auto isOpen = [&](const SVector& point) {
        const SVector spot = land.OnGround(point);
        // The footing must be the spot itself, or SettleBand would shift the deer away from the
        // place whose view was tested.
        return land.CanStandAt(spot, kDeerWades) && land.FindFooting(spot, kDeerWades) == spot &&
               land.IsInSight(eye, spot + chest);
    };
    // Widens in steps of 6 degrees to both sides, so the first hit is the one least far from
    // straight ahead. Centre and both edges must be open, as the band stands up to 4 metres from
    // its centre.
    for (float aside = 0; aside <= 180; aside += 6) {
        for (const float heading : {start.heading + aside, start.heading - aside}) {
            const SVector centre = start.position + Toward(heading) * distance;
            const SVector across = Toward(heading + 90) * kBandRadius;
            if (isOpen(centre) && isOpen(centre + across) && isOpen(centre - across))
                return centre;
        }
    }
    // Nothing suitable all round: straight ahead, untested. SettleBand still looks for footing
    // there.
    return start.position + Toward(start.heading) * distance;
}

void Herd::SettleBand(std::span<Deer* const> band, const SVector& centre)
{
    Chance& chance = m_Habitat.chance;
    const float turn = chance.Heading();
    for (size_t index = 0; index < band.size(); ++index) {
        // The first deer takes the centre, the next two stand 4 metres off it, 150 degrees apart
        // as seen from there.
        const SVector aside = index == 0 ? SVector{} : Toward(turn + 150 * IntToFloat(int(index))) * kBandRadius;
        band[index]->SettleAt(m_Habitat.land.FindFooting(centre + aside, kDeerWades), chance.Heading());
    }
}

void Herd::Live(std::span<const HunterState> hunters, float seconds)
{
    RecallStragglers(hunters);
    for (Deer& deer : m_lDeer) {
        const bool wasCalm = deer.IsCalm();
        deer.Live(hunters, seconds);
        // Only the step in which a deer loses its calm raises the alarm; one that was already
        // uneasy does not repeat it.
        if (!wasCalm || deer.IsCalm())
            continue;
        const SVector& position = deer.GetState().position;
        for (Deer& other : m_lDeer) {
            // The point to flee from lies 20 metres behind the runner, not at the runner, so that
            // the neighbours go its way instead of scattering from it.
            if (LevelDistance(other.GetState().position, position) < kAlarmRadius)
                other.Flee(position - Toward(deer.GetState().heading) * kAlarmRadius);
        }
    }
}

void Herd::BringBand(const Place& start, std::span<const HunterState> hunters)
{
    SettleBand(FindBandAwayFrom(hunters, kNearestBand), FindPastureInView(start));
}

void Herd::RecallStragglers(std::span<const HunterState> hunters)
{
    const std::vector<Deer*> band = FindBandAwayFrom(hunters, kLeftBehind);
    // Without hunters every calm deer counts as far away, and there would be nobody to draw below.
    if (hunters.empty() || band.empty())
        return;
    const HunterState& hunter = hunters[m_Habitat.chance.Below(static_cast<int>(hunters.size()))];
    const SVector centre = hunter.position + Toward(hunter.heading + m_Habitat.chance.Between(-100, 100)) * kOutOfSight;
    // The chosen hunter is 210 metres from the centre by construction; the metre less keeps
    // rounding from ruling the place out. If it fails, the band stays put and a later step draws
    // another.
    if (m_Habitat.land.CanStandAt(centre, kDeerWades) && !IsAnyWithin(hunters, centre, kOutOfSight - 1))
        SettleBand(band, centre);
}

std::vector<Deer*> Herd::FindBandAwayFrom(std::span<const HunterState> hunters, float distance)
{
    std::vector<Deer*> band;
    for (Deer& deer : m_lDeer) {
        // Takes the first calm ones in list order, which need not have stood together. The result
        // may be short or empty.
        if (band.size() < kBandSize && deer.IsCalm() && !IsAnyWithin(hunters, deer.GetState().position, distance))
            band.push_back(&deer);
    }
    return band;
}

void Herd::Answer(const HunterState& hunter, const Deed& deed)
{
    for (Deer& deer : m_lDeer) {
        const float distance = LevelDistance(deer.GetState().position, hunter.position);
        const bool hit = deer.GetState().number == deed.hit && distance < kLongestShot;
        if (hit)
            deer.Wound(hunter.number, deed.damage);
        // Fright goes before lure: with a fright of 100 and a lure of 150, a deer at 80 metres
        // flees and one at 120 comes. A deer that was hit flees at any distance.
        if (hit || distance < deed.fright)
            deer.Flee(hunter.position);
        else if (distance < deed.lure)
            deer.ComeTo(hunter.position);
    }
}

void Herd::Follow(std::span<const DeerState> states)
{
    // States without a deer's number remove it, so an empty span empties the herd.
    m_lDeer.remove_if(
        [&](const Deer& deer) { return std::ranges::count(states, deer.GetState().number, &DeerState::number) == 0; });
    for (const DeerState& state : states) {
        // Newcomers bypass Add, which would give them another number than the one they are looked
        // up by.
        if (Deer* deer = Find(state.number))
            deer->Follow(state);
        else
            m_lDeer.emplace_back(m_Habitat, state);
    }
}

void Herd::Show(float seconds)
{
    for (Deer& deer : m_lDeer)
        deer.Show(seconds);
}

std::vector<DeerState> Herd::GetStates() const
{
    std::vector<DeerState> states;
    std::ranges::transform(m_lDeer, std::back_inserter(states), &Deer::GetState);
    return states;
}

std::vector<Deer*> Herd::GetLiving()
{
    std::vector<Deer*> living;
    for (Deer& deer : m_lDeer) {
        if (deer.IsAlive())
            living.push_back(&deer);
    }
    return living;
}

Deer* Herd::Find(DeerNumber number)
{
    return FindDeer(m_lDeer, [=](const Deer& deer) { return deer.GetState().number == number; });
}

Deer* Herd::Find(const SActor* actor)
{
    // A null actor, as from a shot that met none, matches no deer, since the address of a
    // reference is never null.
    return FindDeer(m_lDeer, [=](const Deer& deer) { return &deer.GetActor() == actor; });
}

} // namespace game
