// Hunt: the values that its layouts show.
#include "actors/scene/actor_world.h"
#include "actors/session/client_info.h"
#include "display/device/draw_surface.h"
#include "display/drawing/drawing_context.h"
#include "models/instance/model_handle.h"
#include "sample/game/hunt/figure.h"
#include "sample/game/hunt/headings.h"
#include "sample/game/hunt/hunt.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

// Both are degrees. m_iView counts the steps, so 2 gives a view of 70 degrees before the weapon's
// magnification narrows it.
constexpr float kFieldOfView = 60, kViewStep = 5;
constexpr size_t kStandingRows = 9;
constexpr int kSkillWithoutMarks = 2; // from here on the map shows no deer
// The sign stands 6 m from the start, turned 21 degrees off the start's heading so that it is not
// straight ahead.
constexpr float kSignDistance = 6, kSignAside = -21;
constexpr platform::ColorRef kHitMarkColor = 0x3040F0;

} // namespace

// Sets the values that Display does not touch again, and brings the main layout up. What follows
// the test for a dedicated program needs a player at the screen.
void Hunt::Introduce()
{
    m_rHeadsUp.Set("area", m_Land.GetName());
    m_rHeadsUp.Set("mapPicture", "Maps:" + m_rSetup.conditions.mapPicture);
    m_rHeadsUp.Set("showsDeer", int{m_rSetup.conditions.skill < kSkillWithoutMarks});
    m_rHeadsUp.Set("online", int{m_pCompany->IsOnline()});
    m_rHeadsUp.Set("dedicated", int{m_rProgram.IsDedicated()});
    m_rHeadsUp.Show(Layout::View, true);
    // No sign is made past this point, which is why RaiseSign tests m_pSign before it moves it.
    if (m_rProgram.IsDedicated())
        return;
    if (m_Gear.IsLent())
        m_rHeadsUp.Notify("You came without a loaded weapon, so the camp lends you one.");

    m_pSign = m_rProgram.World().CreateActor();
    m_pSign->m_sName = "Camp";
    m_pSign->SetModelName("Model_Item:Sign");
    m_pSign->SetFlag(SActorFlag::PitchToSlope, false);
    // The "Sign" layout is drawn onto the texture of the model's "Board" group. A sign without a
    // model is left as it is.
    if (const QFMHandle* model = m_pSign->GetModel())
        m_rHeadsUp.DrawOnTexture(model->GetSkinTexture(model->FindGroup("Board"), 0), "Sign");
}

// It stands where the hunt begins.
void Hunt::RaiseSign()
{
    const Place start = m_Walker.GetPlace();
    // From a start that looks along 90, the sign lies towards 69 and is turned to 249, so it faces
    // the hunter who stands there.
    const float heading = start.heading + kSignAside;
    if (m_pSign)
        MoveActor(*m_pSign, m_Land.OnGround(start.position + Toward(heading) * kSignDistance), heading + 180);
}

void Hunt::Display()
{
    const bool inField = m_ePhase == Phase::Hunting || m_ePhase == Phase::Chatting;
    const std::optional<double> timeLeft = m_pCompany->GetTimeLeft();
    // Rounding up keeps "0:00" for the moment when the time is really out: 59.2 seconds show as
    // "1:00", and 125 as "2:05". A hunt without a limit shows an empty text.
    const int seconds = FloatToInt(std::ceil(timeLeft.value_or(0)));
    m_rHeadsUp.Set("timeLeft", timeLeft ? FormatText("%d:%02d left", seconds / 60, seconds % 60) : "");
    // The texts are made anew only when the game's time has changed; until then the kept ones
    // serve.
    if (const std::time_t now = m_Daylight.GetTime(); m_ShownTime.time != now)
        m_ShownTime = {now, FormatClock(now), FormatDate(now)};
    m_rHeadsUp.Set("clock", m_ShownTime.clock);
    m_rHeadsUp.Set("date", m_ShownTime.date);
    // Only a season has a limit to show, and its bag comes from the tally. Other hunts show the
    // hunter's own kills.
    m_rHeadsUp.Set("bag", m_rSetup.kind == HuntKind::Season
                              ? FormatText("Bag: %d of %d", m_Tally.GetBag(), m_Tally.GetBagLimit())
                              : FormatText("Bag: %d", m_Me.kills));
    m_rHeadsUp.Set("inField", int{inField && !m_rProgram.IsDedicated()});
    m_rHeadsUp.Set("over", int{IsOver()});
    m_rHeadsUp.Set("title", IsOver() ? m_strEnding : m_Land.GetName());
    m_rHeadsUp.SetPlace(m_Walker.GetPlace(), m_Land.GetSide());
    m_rHeadsUp.Show(Layout::Map, m_bMapShown);
    DisplayWeapon();
    DisplayStandings();
}

void Hunt::DisplayWeapon()
{
    const Weapon& weapon = m_Gear.GetWeapon();
    // A magnification divides the tangent of half the view, not the angle. With m_iView 0 and a
    // power of 4, tan 30 = 0.577 becomes 0.144, which gives a view of about 16.4 degrees.
    const float halfView = DegreesToRadians(kFieldOfView + kViewStep * IntToFloat(m_iView)) / 2;
    m_rHeadsUp.Set("fov", 2 * RadiansToDegrees(std::atan(std::tan(halfView) / m_Gear.GetMagnification())));
    m_rHeadsUp.Set("inScope", int{m_Gear.IsInScope()});
    m_rHeadsUp.Set("power", FormatText("%.1fx", m_Gear.GetMagnification()));
    m_rHeadsUp.Set("weapon", weapon.values->GetValue("ShortName"));
    m_rHeadsUp.Set("loaded", weapon.loaded);
    m_rHeadsUp.Set("spare", m_Gear.IsReloading() ? "reloading" : FormatText("%d more", weapon.spare));
}

void Hunt::DisplayStandings()
{
    struct RowNames {
        std::string name, kills, score;
    };
    // Made at the first call and kept, so that later calls format no names: "name0" to "name8",
    // and likewise for kills and score.
    static const auto names = [] {
        std::array<RowNames, kStandingRows> made;
        for (size_t row = 0; row < kStandingRows; ++row)
            made[row] = {FormatText("name%zu", row), FormatText("kills%zu", row), FormatText("score%zu", row)};
        return made;
    }();
    const std::vector<HunterState> hunters = GetStandings();
    for (size_t row = 0; row < kStandingRows; ++row) {
        // Rows past the last hunter are set to empty texts, or a hunter who has left would stay on
        // the screen. With three hunters, rows 3 to 8 are cleared; a tenth hunter has no row.
        const bool shown = row < hunters.size();
        m_rHeadsUp.Set(names[row].name, shown ? hunters[row].name : "");
        m_rHeadsUp.Set(names[row].kills, shown ? std::to_string(hunters[row].kills) : "");
        // The format alone would round 99.7 up to 100; with floor it shows 99, so no point appears
        // before it is earned.
        m_rHeadsUp.Set(names[row].score, shown ? FormatText("%.0f", std::floor(hunters[row].score)) : "");
    }
}

// The best first.
std::vector<HunterState> Hunt::GetStandings() const
{
    std::vector<HunterState> hunters = m_pCompany->GetOthers();
    // A dedicated program has no hunter of its own. Elsewhere m_Me goes in front, and as the sort
    // is stable, it stays ahead of others with the same score.
    if (!m_rProgram.IsDedicated())
        hunters.insert(hunters.begin(), m_Me);
    std::ranges::stable_sort(hunters, std::greater(), &HunterState::score);
    return hunters;
}

// Four diagonal strokes around the centre, which itself stays free. With the centre at 400, 300,
// the lower right one runs from 406, 306 to 413, 313. A time of 0 means that there is no mark to
// draw.
void Hunt::DrawHitMark(SDC& target) const
{
    constexpr int kInner = 6, kOuter = 13;
    if (m_fHitMarkTime == 0 || m_ePhase != Phase::Hunting || !target.GetSurface())
        return;
    const SPen pen{kHitMarkColor};
    const SPoint centre = target.GetSurface()->GetBounds().Center();
    for (const int x : {-1, 1}) {
        for (const int y : {-1, 1})
            target.Line(centre.x + x * kInner, centre.y + y * kInner, centre.x + x * kOuter, centre.y + y * kOuter,
                        &pen);
    }
}

} // namespace game
