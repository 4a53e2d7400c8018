// SAppLayout: its links to the program, and the player's view. Expressions have files of their own.
#include "ui/layout/game/app_layout.h"

#include "actors/scene/actor_world.h"
#include "actors/session/client_info.h"
#include "actors/session/game_items.h"
#include "display/fonts/font.h"
#include "display/sprites/sprite.h"
#include "input/input_object.h"
#include "ui/host.h"
#include "ui/layout/game/map_items.h"
#include "ui/layout/game/net_graph_item.h"
#include "ui/layout/game/render_item.h"
#include "ui/layout/game/session_view.h"
#include "ui/layout/keywords.h"
#include "ui/layout/layout_trace.h"
#include "world/records/trace_result.h"
#include "world/renderer/parser.h"

#include <array>

namespace {

using IconMode = SAppLayoutItemMapIcon::Mode;

// CreateAppItem looks its keyword up here. The four icon keywords make the same class and differ
// only in the mode passed to it.
constexpr SLayoutKeyword kGameKeywords[] = {
    {"renderframe", NewItem<SAppLayoutItemRender>},
    {"netgraph", NewItem<SAppLayoutItemNetGraph>},
    {"mapicongame", NewItem<SAppLayoutItemMapIcon, IconMode::HuntActors>},
    {"mapiconstatic", NewItem<SAppLayoutItemMapIcon, IconMode::StaticActors>},
    {"mapiconmodel", NewItem<SAppLayoutItemMapIcon, IconMode::ObjectsByName>},
    {"mapiconmodelflag", NewItem<SAppLayoutItemMapIcon, IconMode::ObjectsByFlag>},
    {"mapterrain", NewItem<SAppLayoutItemMapTerrain>},
};

constexpr uint32_t kRangeInterval = 250;
constexpr float kLongestRange = 1024.0f;
constexpr int32_t kRangeTraceFlags = TraceTrees | TraceTreeSprites | TraceObjects | TraceMapObjects |
                                     TraceMaskedTriangles | TraceGround | TraceWater | HitWater;
// An object that is linked with this flag stops the ray, but gives no reading.
constexpr uint8_t kLinkNoRange = 0x10;
// A hunter who is that high is in a tree stand, whose rail the ray must start beyond.
constexpr float kStandHeight = 5.0f;
constexpr float kStandClearance = 3.0f;

// Follows the line of sight from the eyes to the first thing it meets and returns the distance, or
// kNoRange. The caller must have checked that the eyes have a world, since that is the fallback
// when the topmost parent has none.
float MeasureRange(SActor& eyes)
{
    SVector start;
    SVector angles;
    eyes.GetPlacement(start, angles);
    const SVector direction = angles.AnglesToDirection();
    const SVector end = start + direction * kLongestRange;

    // The eyes may be attached to other actors. The height above ground is that of the topmost
    // one, and the trace is started with it.
    SActor* root = &eyes;
    while (root->GetParent())
        root = root->GetParent();
    SActorWorld& world = root->m_pWorld ? *root->m_pWorld : *eyes.m_pWorld;
    // With ground at 10 and the root at 16, 10 + 5 is below 16 and the start moves 3 along the
    // ray. The end was fixed before, so it stays 1024 from the eyes.
    if (world.GroundHeightAt(root) + kStandHeight < root->m_vPosition.y)
        start += direction * kStandClearance;

    // Trace takes the end before the start, and its true result is treated as a clear line with no
    // hit to read.
    const SParserTraceResult* hit =
        world.Trace(root, end, start, 0.0f, 0.0f, kRangeTraceFlags) ? nullptr : world.GetTraceResult();
    if (!hit || (hit->nodeFlags & kLinkNoRange))
        return SSharedLayoutState::kNoRange;
    // The hit point is in renderer units and the start in zone units, so the point is scaled
    // before the two are compared.
    return start.Distance(hit->point * (1.0f / kRendererUnitsPerZoneUnit));
}

} // namespace

SAppLayout::~SAppLayout()
{
    // Turns the keyboard back on, in case a script had switched it off and the layout goes before
    // switching it on again.
    SAppLayout::SetInputCapture(true);
    SetResourceSet(nullptr);
    ResetResourceSet(false);
    // Has to happen in this body: the base destructor runs after it, and the host must not be left
    // with pointers to resources that go with the layout.
    UnregisterUnusedResources();
}

SSharedLayoutState& SAppLayout::Shared()
{
    // One state for all layouts, created at the first call. A range or base coordinate set through
    // one layout is seen by the others.
    static SSharedLayoutState state;
    return state;
}

int SAppLayout::Draw(SDC* target)
{
    // Before the base draws, because the items evaluate their expressions during that call and
    // read the camera.
    UpdateClientView();
    m_Counters = {};
    return SLayout::Draw(target);
}

bool SAppLayout::EvaluatesAsTraced(const SLayoutTrace& trace, SDC& target)
{
    // The same preparation as in Draw; with an old camera the comparison would miss that the
    // player has moved.
    UpdateClientView();
    m_Counters = {};
    return trace.GivesTheSame(*this, target);
}

void SAppLayout::Initialize()
{
    SLayout::Initialize();
    std::array<char, kMapTagLength> text;
    // Both tags use the same buffer, so the first is parsed before the second is read. A tag that
    // is not found leaves its shared value unchanged.
    if (const auto latitude = ReadMapTag("BaseLat", text))
        Shared().baseLatitude = ParseFloat(*latitude);
    if (const auto longitude = ReadMapTag("BaseLong", text))
        Shared().baseLongitude = ParseFloat(*longitude);
}

std::unique_ptr<SLayoutItem> SAppLayout::CreateAppItem(std::string_view keyword)
{
    return CreateFromTable(kGameKeywords, keyword);
}

// The program -----------------------------------------------------------------------------------------

SCatalog* SAppLayout::GetCatalog()
{
    return UiHost().GetCatalog();
}

SDXDraw* SAppLayout::GetGraphics()
{
    return UiHost().GetDisplay();
}

void SAppLayout::ExecuteCommand(std::string_view line)
{
    UiHost().ExecuteLine(line);
}

void SAppLayout::SetInputCapture(bool enabled)
{
    if (SInputObj* input = UiHost().GetInput())
        input->GetKeyboard().SetEnabled(enabled);
}

void SAppLayout::RefreshBackground()
{
    UiHost().DrawCurrentScreen();
}

void SAppLayout::OnResourceAdded(SResource& resource)
{
    // The type decides which of the host's two registrations is used, and
    // UnregisterUnusedResources must pair with it: fonts as windows, sprites as resources. Other
    // types are not registered.
    if (dynamic_cast<SFont*>(&resource))
        UiHost().RegisterWindow(&resource);
    else if (dynamic_cast<SSprite*>(&resource))
        UiHost().RegisterResource(&resource);
}

void SAppLayout::ReleaseResources()
{
    // Comes before the base call, while the entries about to be released can still be listed.
    if (MayPurge())
        UnregisterUnusedResources();
    SLayout::ReleaseResources();
}

// The catalog's stay registered: they live on, and others may be using them.
void SAppLayout::UnregisterUnusedResources()
{
    // Both conditions are needed: an entry in use stays registered, and so does one whose object
    // the set does not own.
    const auto isAboutToGo = [](const SLayoutRes& entry) { return !entry.used && entry.OwnsObject(); };
    for (const SLayoutRes& entry : GetResourceSet()->GetList(SResourceList::Fonts)) {
        if (isAboutToGo(entry))
            UiHost().UnregisterWindow(entry.As<SResource>());
    }
    for (const SLayoutRes& entry : GetResourceSet()->GetList(SResourceList::Sprites)) {
        if (isAboutToGo(entry))
            UiHost().UnregisterResource(entry.As<SResource>());
    }
}

// The player's view -----------------------------------------------------------------------------------

void SAppLayout::UpdateClientView()
{
    SActor* hunter = GetClientActor();
    // While the hunter is not in the hunt world, the camera keeps its last placement. A client
    // actor must imply that the game items exist.
    if (hunter && UiHost().GetGameItems()->m_pHuntWorld->FindActorIndex(hunter) >= 0)
        hunter->GetPlacement(m_vCameraPosition, m_vCameraAngles);
}

float SAppLayout::GetTargetRange()
{
    SSharedLayoutState& shared = Shared();
    // An empty tick forces the first measurement. A result of kNoRange is kept for the interval as
    // well, so aiming at nothing does not cause a trace at each call.
    if (!shared.rangeTick || platform::Ticks() - *shared.rangeTick > kRangeInterval) {
        SActor* eyes = GetClient() ? GetClient()->m_pEyes : nullptr;
        shared.range = eyes && eyes->m_pWorld ? MeasureRange(*eyes) : SSharedLayoutState::kNoRange;
        shared.rangeTick = platform::Ticks();
    }
    return shared.range;
}

bool SAppLayout::IsThirdPerson() const
{
    // Without a client the answer is given before the game items are touched.
    if (!GetClient())
        return false;
    const SActorWorld& world = *UiHost().GetGameItems()->m_pHuntWorld;
    // A camera on any actor other than the client's own also counts as third person.
    return world.IsThirdPerson() || world.GetCamera() != GetClientActor();
}
