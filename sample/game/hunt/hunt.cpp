// Hunt: the course of play. What it shows of itself is in hunt_display.cpp.
#include "sample/game/hunt/hunt.h"

#include "actors/scene/actor_world.h"
#include "core/settings/config_data.h"
#include "input/input_object.h"
#include "platform/system/clock.h"
#include "sample/game/hunt/headings.h"
#include "sample/game/hunt/sounds.h"

#include <algorithm>

namespace game {
namespace {

constexpr int kNarrowestView = -2, kWidestView = 4;
constexpr float kDeerAside = 4; // degrees: the first deer are in view, but not in the sights
constexpr float kShotLength = 400;
constexpr float kHipSpread = 0.5f, kRecoil = 0.6f; // degrees
constexpr float kChestFactor = 2;
constexpr float kHitMarkTime = 0.35f;
// Seconds for which the last standings stay.
constexpr float kLingerTime = 30, kDedicatedLingerTime = 2;

} // namespace

// Members are initialised in the order the class declares them, not in the order written here. The
// scene therefore has to stay below the members it is made of, and m_Me above m_pCompany, because
// it asks the company for the own number before the pointer is moved away.
Hunt::Hunt(Program& program, const Setup& setup, HeadsUp& headsUp, std::unique_ptr<Company> company,
           SeasonMemory season)
    : m_rProgram(program), m_rSetup(setup), m_rHeadsUp(headsUp),
      m_Chance(static_cast<uint32_t>(platform::CalendarTime())), m_Land(program), m_Daylight(program, setup.conditions),
      m_Herd(program, m_Land, m_Chance, setup.conditions.skill), m_Walker(program, m_Land),
      m_Gear(program, setup.items), m_Tally(setup),
      m_Me(setup.GetHunter(company->GetOwnNumber())), m_Scene{m_Land, m_Daylight, m_Herd, headsUp, m_Chance, m_Me},
      m_pCompany(std::move(company)), m_aStarts(m_Land.GetStarts()),
      m_iView(std::clamp(setup.values.GetInt("View"), kNarrowestView, kWidestView))
{
    m_pCompany->Enter(m_Scene);
    // The hunter's number shifts the chosen start, so that hunters with the same setting spread
    // out: index 2 and number 3 with five starts give start 0. Populate may still replace this
    // with the season's camp.
    m_iStart = (static_cast<size_t>(std::max(setup.values.GetInt("StartIndex"), 0)) + m_Me.number) % m_aStarts.size();
    // Has to come before StartAt, which settles the deer that are added here.
    Populate(season);
    Introduce();
    StartAt(m_aStarts[m_iStart]);
    m_Daylight.Apply();
    // A dedicated program ignores presses, so nothing could ever lead it out of choosing a start.
    EnterPhase(program.IsDedicated() ? Phase::Hunting : Phase::ChoosingStart);
    Display();
    StartAmbience(program);
}

Hunt::~Hunt()
{
    m_rProgram.calls.setInputCapture(false);
}

void Hunt::Populate(SeasonMemory& season)
{
    // Emptied, the memory has neither camp nor deer, and the rest of the method begins afresh
    // without further cases.
    if (m_rSetup.kind != HuntKind::Season)
        season = {};
    // The camp only makes sense on the map it was pitched on. There it becomes one more start,
    // selected at once; Cycle still reaches the others.
    if (season.camp && EqualsNoCase(season.mapFile, m_rSetup.conditions.mapFile)) {
        m_iStart = m_aStarts.size();
        m_aStarts.push_back(*season.camp);
    }
    const int years = m_rSetup.values.GetInt("AddYear");
    season.PassYears(years);
    for (const DeerState& state : season.deer.value_or(std::vector<DeerState>()))
        m_Herd.Add(state);
    // A remembered herd that is empty differs from none at all: the first has been shot out and
    // stays so until a year passes, the second is stocked right away.
    if (m_pCompany->KeepsHerd() && (!season.deer || years > 0))
        m_Herd.Stock();
}

SeasonMemory Hunt::Remember() const
{
    std::vector<DeerState> deer = m_Herd.GetStates();
    // Wounded deer that still bleed are left out along with the dead, so they do not come back in
    // the next hunt of the season.
    std::erase_if(deer, [](const DeerState& state) { return state.doing == DeerState::Doing::Dead || state.bleeding; });
    return {m_rSetup.conditions.mapFile, m_Walker.GetPlace(), deer};
}

void Hunt::Report()
{
    // A score equal to that of the first in the standings is enough, so a tie counts too, but not
    // one at zero. Leaving before the end does not count.
    if (m_rSetup.kind == HuntKind::Tournament)
        m_Tally.CountTournament(IsOver() && m_Me.score > 0 && GetStandings().front().score == m_Me.score);
    SendTally();
}

void Hunt::SendTally()
{
    if (!m_rProgram.IsDedicated())
        m_Tally.Report(m_rProgram, m_Daylight.GetGameSeconds(), m_Daylight.GetRealSeconds(), m_iView);
}

// The start ---------------------------------------------------------------------------------------

void Hunt::ChooseStart(float east, float north)
{
    if (m_ePhase != Phase::ChoosingStart || !m_Land.IsLoaded())
        return;
    const SVector point = SVector{east, 0, north} * m_Land.GetSide();
    // Faces the middle of the area: on a side of 1000 metres, shares of 0.25 and 0.5 give a point
    // 250 east and 500 north, looking at 500, 500. m_iStart stays, so Cycle goes on from the last
    // listed start.
    StartAt({point, HeadingFrom(point, SVector{0.5f, 0, 0.5f} * m_Land.GetSide())});
}

void Hunt::StartAt(const Place& place)
{
    // The walker is placed first because the herd gathers around where it actually stands.
    m_Walker.PutAt(place);
    // Once others hunt them, the deer stay where they are.
    if (m_pCompany->KeepsHerd() && (!m_pCompany->IsOnline() || m_pCompany->GetOthers().empty()))
        m_Walker.Turn({0, TurnBetween(place.heading, m_Herd.GatherAround(m_Walker.GetPlace())) + kDeerAside, 0});
    RaiseSign();
}

// Each step ---------------------------------------------------------------------------------------

void Hunt::Update(Controls& controls, float seconds)
{
    if (!m_Land.IsLoaded())
        return;
    // Presses come before the step, so a change of phase already decides whether and how this step
    // runs.
    for (const Press& press : controls.TakePresses())
        Handle(press);

    // Alone, everything but hunting pauses the world. Online it goes on for the others, and this
    // hunter merely stands there with empty controls.
    if (m_ePhase == Phase::Hunting || m_pCompany->IsOnline())
        Step(m_ePhase == Phase::Hunting ? controls : Controls(), seconds);
    // Nothing leads out of Over, so the company is asked for an ending only until it gives one.
    // From then on the time runs that MustEnd compares.
    if (IsOver()) {
        m_fTimeOver += seconds;
    } else if (m_strEnding = m_pCompany->GetEnding(); !m_strEnding.empty()) {
        m_rHeadsUp.Notify(m_strEnding);
        EnterPhase(Phase::Over);
    }

    m_Herd.Show(seconds);
    m_Gear.Update(seconds);
    m_Daylight.Apply();
    MoveListener(m_rProgram);
    m_fHitMarkTime = std::max(m_fHitMarkTime - seconds, 0.0f);
    m_rHeadsUp.Update(seconds);
    Display();
}

void Hunt::Step(const Controls& controls, float seconds)
{
    const SInputObj& input = *m_rProgram.calls.getInputObject();
    // In the scope the program slows the mouse by itself.
    const float slowing = m_Gear.GetMagnification() / (m_Gear.IsInScope() ? 3 : 1);
    // A scope of 6 gives a slowing of 2, as the program's own share of 3 is taken out; without the
    // scope the whole magnification counts.
    m_Walker.Turn(controls.GetTurn(input, m_Gear.IsInScope() ? seconds / 4 : seconds) / slowing);
    if (input.IsMouseAcquired() && input.GetMouse().GetMovement().wheel != 0)
        m_Gear.Zoom(input.GetMouse().GetMovement().wheel > 0 ? 1 : -1);
    m_Walker.Walk(controls, m_Gear.IsAiming(), seconds);

    const bool present = m_ePhase != Phase::ChoosingStart && !m_rProgram.IsDedicated();
    m_Me.position = m_Walker.GetPlace().position;
    m_Me.heading = m_Walker.GetPlace().heading;
    m_Me.walking = m_Walker.IsWalking();
    // Cover takes its share off the presence, 0.4 leaving 0.6, but a tenth always remains. Whoever
    // is still choosing a start, or is no player at all, has none.
    m_Me.presence = present ? m_Walker.GetPresence() * std::max(1 - m_Gear.GetBest("Cover"), 0.1f) : 0;

    m_Daylight.Advance(seconds);
    // In a season the killed stay missing; elsewhere each step fills the herd up again.
    if (m_pCompany->KeepsHerd() && m_rSetup.kind != HuntKind::Season)
        m_Herd.Stock();
    m_pCompany->Update(seconds);
    // After the company's update, so that a death which it brings is claimed in the same step.
    ClaimKills();
}

bool Hunt::MustEnd() const
{
    return !m_Land.IsLoaded() || m_fTimeOver > (m_rProgram.IsDedicated() ? kDedicatedLingerTime : kLingerTime);
}

void Hunt::EnterPhase(Phase phase)
{
    m_ePhase = phase;
    // Leaving the hunt closes the map, but entering it never opens one.
    m_bMapShown &= phase == Phase::Hunting;
    m_Gear.SetAiming(false);
    m_Gear.Show(phase != Phase::ChoosingStart);
    if (m_rProgram.IsDedicated())
        return;
    m_rHeadsUp.Show(Layout::Start, phase == Phase::ChoosingStart);
    m_rHeadsUp.Show(Layout::Menu, phase == Phase::InMenu || phase == Phase::Over);
    m_rHeadsUp.Show(Layout::Chat, phase == Phase::Chatting);
    m_rProgram.calls.setInputCapture(phase == Phase::Hunting);
}

// The player's actions -----------------------------------------------------------------------------

void Hunt::Handle(const Press& press)
{
    if (m_rProgram.IsDedicated())
        return;
    const Action action = press.action;
    if (m_ePhase == Phase::Hunting) {
        HandleInTheField(press);
    } else if (m_ePhase == Phase::InMenu && action == Action::Menu) {
        // The menu does not remember where it was opened. Opened while choosing a start, it too
        // closes into the hunt, at the place shown last.
        EnterPhase(Phase::Hunting);
    } else if (m_ePhase == Phase::ChoosingStart && action == Action::Cycle) {
        m_iStart = (m_iStart + 1) % m_aStarts.size();
        StartAt(m_aStarts[m_iStart]);
    } else if (m_ePhase == Phase::ChoosingStart && (action == Action::Use || action == Action::Weapon)) {
        EnterPhase(Phase::Hunting);
    } else if (m_ePhase == Phase::ChoosingStart && action == Action::Menu) {
        EnterPhase(Phase::InMenu);
    }
}

void Hunt::HandleInTheField(const Press& press)
{
    using enum Action;
    switch (press.action) {
    case Use:
    case ClickLeft:
    // A press may bring its own ray; without one Fire uses the walker's view.
    case GunShot: return Fire(press.ray);
    case Use2: return Call();
    case Weapon:
    case ClickRight: return m_Gear.SetAiming(!m_Gear.IsAiming());
    case Lower:
    case RemoveActiveItem: return m_Gear.SetAiming(false);
    case Open: return m_Gear.Reload();
    case Close: return m_Gear.StopReloading();
    case NextWeapon: return m_Gear.TakeNextWeapon();
    case ZoomIn: return m_Gear.Zoom(1);
    case ZoomOut: return m_Gear.Zoom(-1);
    case Jump: return m_Walker.Jump();
    case Crouch: return m_Walker.ToggleCrouch();
    case ViewDecrease: m_iView = std::max(m_iView - 1, kNarrowestView); return;
    case ViewIncrease: m_iView = std::min(m_iView + 1, kWidestView); return;
    case Map: m_bMapShown = !m_bMapShown; return;
    case Menu: return EnterPhase(Phase::InMenu);
    // Chatting ends through Say, not through a press, as Handle has no case for that phase.
    case Chat: return m_pCompany->IsOnline() ? EnterPhase(Phase::Chatting) : void();
    case Snapshot:
        // The display size is zero until NoteDisplaySize has been called, and the configured
        // resolution stands in for it.
        PlaySound(m_rProgram, "Item:is-cameraclick01");
        // A window that the desktop cuts is smaller than the resolution, and the picture is of the window.
        return m_rHeadsUp.TakePicture(
            m_DisplaySize.width > 0 ? m_DisplaySize : m_rProgram.items.m_pConfig->graphics.gfx_res, "Picture");
    default: return;
    }
}

void Hunt::Say(std::string_view line)
{
    // A blank line sends nothing but still closes the chat below.
    if (!Trim(line).empty())
        m_pCompany->Say(line);
    if (m_ePhase == Phase::Chatting)
        EnterPhase(Phase::Hunting);
}

void Hunt::Call()
{
    // Capped to what a deed may carry. Zero means that no item has a lure.
    const float lure = std::min(m_Gear.GetBest("Lure"), Deed::kMostReach);
    if (lure == 0)
        return m_rHeadsUp.Notify("You brought no call.");
    PlaySound(m_rProgram, "Deer:grunt");
    m_pCompany->Tell({.lure = lure});
}

void Hunt::Fire(const std::optional<Ray>& aim)
{
    // Checked before the trigger is pulled, so that a refused shot costs no round.
    if (IsBagFull())
        return m_rHeadsUp.Notify("Your bag is full for this year.");
    if (!m_Gear.PullTrigger())
        return;
    Ray ray = aim.value_or(m_Walker.GetView());
    // Half a degree each way at the most, about 0.9 metres at 100 metres. A ray that came with the
    // press is taken as it is, even from the hip.
    if (!aim && !m_Gear.IsAiming())
        ray.angles += SVector{m_Chance.Between(-1, 1), m_Chance.Between(-1, 1), 0} * kHipSpread;
    m_Tally.CountShot();
    m_pCompany->Tell(Strike(ray));
    // The ray is already settled, so the recoil moves only the view for the next shot.
    m_Walker.Turn({kRecoil, 0, 0});
}

Deed Hunt::Strike(const Ray& ray)
{
    const Weapon& weapon = m_Gear.GetWeapon();
    // Set before anything is struck: a miss, the ground or a carcass still returns a deed that
    // frightens.
    Deed deed{.fright = std::clamp(weapon.values->GetFloat("Loudness"), 0.0f, Deed::kMostReach)};
    const auto impact = m_Land.Shoot(ray.origin, ray.origin + ray.angles.AnglesToDirection() * kShotLength);
    if (impact && impact->onGround)
        m_Land.MarkGround(Land::kBulletHole, impact->point, m_Chance.Heading());
    Deer* deer = impact ? m_Herd.Find(impact->actor) : nullptr;
    if (!deer || !deer->IsAlive())
        return deed;

    const float distance = ray.origin.Distance(impact->point);
    // The chest doubles the damage, 30 becoming 60, before the clamp to what a deed may carry.
    // Nothing is taken from the deer here; that happens when the deed reaches Herd::Answer.
    const float damage = weapon.GetDamage(distance) * (deer->IsChestAt(impact->point) ? kChestFactor : 1);
    deed.hit = deer->GetState().number;
    deed.damage = std::clamp(damage, 0.0f, Deed::kMostDamage);
    deer->MarkWound(ray.origin, impact->point);
    // A later hit on the same deer replaces the earlier one, so trophy and message give the
    // distance of the last shot.
    m_Hits[deed.hit] = {weapon, distance};
    m_Tally.CountHit(distance);
    m_fHitMarkTime = kHitMarkTime;
    return deed;
}

// A deer belongs to whoever hit it last.
void Hunt::ClaimKills()
{
    std::erase_if(m_Hits, [this](const auto& hit) {
        const auto& [number, shot] = hit;
        const Deer* deer = m_Herd.Find(number);
        // True drops the entry. A living deer keeps its entry, as it may still die of the wound;
        // one that is gone, or that died as another hunter's, is forgotten without a claim.
        if (!deer || deer->IsAlive() || deer->GetState().shooter != m_Me.number)
            return !deer || !deer->IsAlive();

        const DeerTraits& traits = deer->GetState().traits;
        m_Tally.CountKill(traits, shot.distance);
        // The figures first: the program saves the hunter as soon as it has the trophy.
        SendTally();
        SOwningObjectDefList trophies;
        trophies.AddTail(MakeTrophy(*deer, shot, m_rSetup, m_Land.GetName(), m_Daylight.GetTime()));
        m_rProgram.calls.addTrophies(&trophies);
        Credit(m_Me, traits);

        // Rounded down first, because the format alone would show 149.9 as 150.
        const std::string score = traits.buck ? FormatText(", score %.0f", std::floor(ScoreOf(traits))) : "";
        m_rHeadsUp.Notify(FormatText("You took %s at %d yards: %.0f pounds%s.", Describe(traits).c_str(),
                                     FloatToInt(shot.distance * kYardsPerMetre), traits.GetPounds(), score.c_str()));
        PlaySound(m_rProgram, "Interface:ms-confirm01");
        return true;
    });
}

bool Hunt::IsBagFull() const
{
    return m_rSetup.kind == HuntKind::Season && m_Tally.GetBag() >= m_Tally.GetBagLimit();
}

} // namespace game
