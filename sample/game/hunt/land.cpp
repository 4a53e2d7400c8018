/*
 * Loads a hunting area into the renderer and then answers questions about its ground, water, trees
 * and sight lines. LandLoader's constructor names the map and runs the first step of the session,
 * and its Step is called until it returns true. Land works on that finished session through the
 * actor world, which it opens and clears. Walking and placing combine CanStandAt for edges and
 * water with AvoidTrunks for trees, while sight and shots rest on the world's Trace. Points are in
 * the actor world's units and are scaled by kUnit where they go to or come from the renderer
 * directly.
 */
#include "sample/game/hunt/land.h"

#include "actors/scene/actor_world.h"
#include "core/settings/config_data.h"
#include "core/utilities/calendar.h"
#include "sample/game/hunt/headings.h"
#include "world/renderer/parser.h"

#include <algorithm>

namespace game {
namespace {

// Multiply by this on the way to the renderer, and divide what it gives back.
constexpr float kUnit = kRendererUnitsPerZoneUnit;
constexpr int kActorCapacity = 256;

constexpr float kMargin = 24; // the edge of the world stays in the haze
constexpr float kTrunkRadius = 0.8f;
// Walk traces at this height above the ground, so things that stay lower do not stop a step.
constexpr float kKneeHeight = 0.45f;
constexpr float kBodyRadius = 0.4f;
constexpr float kTallestBush = 4;
constexpr float kDecalScale = 0.8f;

// Trees and ground block sight and shots but are not among the solid things, since Walk deals with
// trunks through AvoidTrunks and with the ground through OnGround.
constexpr int32_t kSeenThings = TraceGround | TraceTrees | TraceTreeSprites;
constexpr int32_t kSolidThings = TraceObjects | TraceMapObjects | TraceTriangles | TraceSkipCamera;

float WeightOfDay(int firstDay, int lastDay, int day, float, float)
{
    // A range may run over the turn of the year. From day 300 to day 60, days 320 and 10 are
    // within and day 100 is not.
    const bool within = firstDay <= lastDay ? firstDay <= day && day <= lastDay : firstDay <= day || day <= lastDay;
    return within ? 1 : 0;
}

} // namespace

LandLoader::LandLoader(Program& program, const Conditions& conditions) : m_rProgram(program)
{
    SParser* renderer = program.Renderer();
    SEngineSettings* settings = nullptr;
    program.calls.getEngineSettings(&settings);
    if (!renderer || !program.calls.setMapName((conditions.mapFile + ".zon").c_str()))
        throw SessionError("There is no area to hunt in.");

    // A copy, because each later step is given these settings again, with the day of the year that
    // is set here.
    m_Settings = *settings;
    m_Settings.dayOfYear = GetDayOfYear(conditions.time);
    program.items.m_tGameTime = conditions.time;
    renderer->SetDateRangeCallback(WeightOfDay);
    // This is step 0, which is why m_iNextStep begins at 1.
    if (!renderer->InitSession(SSessionType::Hunt, &m_Settings, 0))
        throw SessionError(renderer->GetLastError());
}

bool LandLoader::IsLost() const
{
    return !m_rProgram.Renderer() || m_rProgram.Renderer()->GetSessionType() != SSessionType::Hunt;
}

// With ten steps in all, the calls run steps 1 to 9, and the one that runs step 9 returns true.
// False can also mean that the session is gone, so a caller that waits for true must ask IsLost as
// well.
bool LandLoader::Step()
{
    if (IsLost())
        return false;
    SParser* renderer = m_rProgram.Renderer();
    renderer->InitSession(SSessionType::Hunt, &m_Settings, m_iNextStep++);
    return m_iNextStep >= renderer->GetInitSessionSteps(SSessionType::Hunt);
}

int LandLoader::GetPercent() const
{
    const SParser* renderer = m_rProgram.Renderer();
    return renderer ? 100 * m_iNextStep / renderer->GetInitSessionSteps(SSessionType::Hunt) : 0;
}

Land::Land(Program& program) : m_rProgram(program), m_strName(program.items.GetMapDescription())
{
    // The world of the hunt and that of the view models share one renderer and one sound system.
    for (SActorWorld* world : {&World(), program.items.m_pViewModelWorld.get()})
        world->Init(program.Renderer(), program.items.m_pSound.get(), program.items.m_sBasePath, kActorCapacity);
    program.items.m_pViewModelWorld->m_bGridLinking = false;
}

Land::~Land()
{
    m_rProgram.items.m_pViewModelWorld->Clear();
    World().Clear();
}

bool Land::IsLoaded() const
{
    const SParser* renderer = World().GetRenderer();
    return renderer && renderer->IsReady() && renderer->GetSessionType() == SSessionType::Hunt;
}

float Land::GetSide() const
{
    const SParser& renderer = *World().GetRenderer();
    // The area is taken to be square: one grid dimension serves for both edges.
    return IntToFloat(renderer.GetGridHeight()) * renderer.GetZoneCellSize();
}

std::vector<Place> Land::GetStarts() const
{
    std::vector<Place> starts;
    SParser& renderer = *World().GetRenderer();
    for (int16_t index = 0; index < renderer.GetModelOutputCount(); ++index) {
        // Any mark whose name begins with "Player" is a start, whatever its case. Marks carry
        // radians, places degrees.
        if (const SMapTQ3Model_Output* mark = renderer.GetModelOutput(index); StartsWithNoCase(mark->name, "Player"))
            starts.push_back({mark->position, RadiansToDegrees(mark->rotationY)});
    }
    // Without a mark the hunt starts in the middle. The height of 0 is not that of the ground
    // there.
    if (starts.empty())
        starts.push_back({{GetSide() / 2, 0, GetSide() / 2}});
    return starts;
}

SVector Land::OnGround(SVector point) const
{
    point.y = static_cast<float>(World().GroundHeightAt(point));
    return point;
}

bool Land::CanStandAt(const SVector& point, float wades) const
{
    // Two opposite corners of a square around the point are enough to keep all of it on the map,
    // and so the point at least 24 from each edge.
    return World().IsOnMap(point.x - kMargin, point.z - kMargin) &&
           World().IsOnMap(point.x + kMargin, point.z + kMargin) && WaterDepthAt(point) < wades;
}

float Land::WaterDepthAt(const SVector& point) const
{
    SHeightPair heights;
    World().HeightRangeAt(point, heights);
    return static_cast<float>(heights.WaterDepth());
}

SVector Land::FindFooting(const SVector& point, float wades) const
{
    // A spiral that never comes by the same way twice.
    constexpr float kGoldenAngle = 137.5f, kSpacing = 2;
    constexpr int kMostTries = 20000;
    const float side = GetSide();
    // A point outside the area is first brought to its nearest edge.
    const SVector centre{std::min(std::max(point.x, 0.0f), side), 0, std::min(std::max(point.z, 0.0f), side)};
    for (int i = 0; i < kMostTries; ++i) {
        // The distance grows with the root of the try, which spreads the spots evenly: try 0 is
        // the centre itself, try 100 lies 20 away and the last about 283.
        const SVector spot = centre + Toward(kGoldenAngle * IntToFloat(i)) * (kSpacing * std::sqrt(IntToFloat(i)));
        // A spot whose second height lies above its ground is passed over. The trunks are dealt
        // with last and may shift the spot by up to their radius.
        if (CanStandAt(spot, wades) && World().SecondHeightAt(spot) <= World().GroundHeightAt(spot))
            return OnGround(AvoidTrunks(spot));
    }
    // After the last try the centre is returned without these tests.
    return OnGround(centre);
}

// Tries the whole step, then its x part, then its z part, and takes the first that is free; if
// none is, the hunter stays. The result is not set on the ground again.
SVector Land::Walk(const SVector& from, const SVector& step) const
{
    const SVector knee = OnGround(from) + SVector{0, kKneeHeight, 0};
    // Along an obstacle, one of the step's two parts still goes.
    for (const SVector& part : {step, SVector{step.x, 0, 0}, SVector{0, 0, step.z}}) {
        const SVector to = AvoidTrunks(from + part);
        // The trace goes a body's radius further than the step, so that the hunter stops short of
        // a rock: a step of 0.1 needs 0.5 free.
        const SVector reach = knee + part + part.Normalized() * kBodyRadius;
        if (part.IsNonZero() && CanStandAt(to, kHunterWades) && World().Trace(nullptr, reach, knee, 0, 0, kSolidThings))
            return to;
    }
    return from;
}

// Pushes a point that is too close to a trunk straight away from it, to exactly the trunk's
// radius: from 0.3 to 0.8. Looking up the cells at four corners also finds trunks that stand just
// over a cell's border. Later trees are measured from the point as already moved.
SVector Land::AvoidTrunks(SVector point) const
{
    const SParser& renderer = *World().GetRenderer();
    for (const float x : {-kTrunkRadius, kTrunkRadius}) {
        for (const float z : {-kTrunkRadius, kTrunkRadius}) {
            const auto cell = static_cast<uint16_t>(World().CellIndex(point + SVector{x, 0, z}));
            for (uint8_t tree = 0; tree < renderer.GetTreeCount(cell); ++tree) {
                // The foot takes the point's own height, so that the pushed point keeps it.
                SVector foot{0, point.y * kUnit, 0};
                renderer.GetTreePosition(cell, tree, foot.x, foot.z);
                foot /= kUnit;
                if (LevelDistance(foot, point) < kTrunkRadius && HasTrunk(cell, tree))
                    point = foot + Toward(HeadingFrom(foot, point)) * kTrunkRadius;
            }
        }
    }
    return point;
}

bool Land::HasTrunk(uint16_t cell, uint8_t tree) const
{
    const SParser& renderer = *World().GetRenderer();
    // Asked for each tree and not remembered, as it depends on the single tree and on the density
    // setting.
    if (!renderer.IsTreeVisible(cell, tree, m_rProgram.items.m_pConfig->graphics.gfx_treedensity, 0, 0))
        return false;

    // The answer is kept by texture, so names are searched once for each. It begins as true, and
    // one match with the "Undergrowth" list makes it false; without that list, each texture counts
    // as having a trunk.
    const auto [entry, isNew] = m_TrunkByTexture.try_emplace(renderer.GetTreeTexture(cell, tree), true);
    if (const SObjectDef* undergrowth = m_rProgram.objects.Find("Undergrowth"); isNew && undergrowth) {
        char name[256] = {};
        renderer.GetTextureName(entry->first, name, sizeof name - 1);
        for (int index = 0; index < undergrowth->GetCount(); ++index)
            entry->second &= FindNoCase(name, undergrowth->GetValue(index)) == std::string_view::npos;
    }
    return entry->second;
}

bool Land::IsInSight(const SVector& eye, const SVector& point) const
{
    // Trace returns true when nothing lies between the two points.
    return World().Trace(nullptr, point, eye, 0, 0, kSeenThings | kSolidThings);
}

// Traces towards the target and starts again behind each low tree sprite. The result is empty when
// the shot reaches its end unhindered or has passed 32 bushes. Water stops it too.
std::optional<Impact> Land::Shoot(const SVector& from, const SVector& to) const
{
    constexpr int kMostBushes = 32;
    // Without this small advance, the next trace would begin on the very sprite that was just hit.
    const SVector behind = (to - from).Normalized() * 0.1f;
    SVector origin = from;
    for (int bushes = 0; bushes < kMostBushes; ++bushes) {
        if (World().Trace(nullptr, to, origin, 0, 0, kSeenThings | kSolidThings | TraceWater))
            break;
        const SParserTraceResult& hit = *World().GetTraceResult();
        const SVector point = hit.point / kUnit;
        if (hit.kind != HitTreeSprite || hit.height > kTallestBush * kUnit) {
            // Only an object that is linked as an actor may be cast to one; other hits leave the
            // actor null.
            const bool isActor = (hit.kind & TraceObjects) && (hit.nodeFlags & LinkActor);
            return Impact{point, isActor ? static_cast<SActor*>(hit.hitObject) : nullptr, hit.kind == HitGround};
        }
        origin = point + behind;
    }
    return std::nullopt;
}

void Land::MarkGround(const char* texture, const SVector& point, float turn) const
{
    World().GetRenderer()->AddDecal(World().GetTextureIndex(texture), point.x * kUnit, point.z * kUnit,
                                    DegreesToRadians(turn), kDecalScale, false, 0, 0, 0, 0, -1);
}

} // namespace game
