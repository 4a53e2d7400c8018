// A world's life, and the models and textures that it finds for its actors.
#include "actors/scene/actor_world.h"

#include "models/instance/model_handle.h"
#include "platform/system/clock.h"
#include "world/renderer/parser.h"

#include <algorithm>
#include <utility>

DEFINE_CLASS_RECORD(SActorWorld, SObject, 1);

namespace {

constexpr std::string_view kDirectPrefix = "id;";
constexpr platform::LocalTime kFirstDate{.year = 1999, .month = 8, .day = 1};

// Cuts the text before the first colon off, with the run of colons after it.
std::string_view TakePart(std::string_view& text)
{
    const std::string_view part = text.substr(0, text.find(':'));
    // Skips the whole run of colons: "group::name" gives "group" and leaves "name". Without a
    // colon, or with nothing behind it, the search finds no position and the minimum empties the
    // text.
    text.remove_prefix(std::min(text.find_first_not_of(':', part.size()), text.size()));
    return part;
}

std::string MakeAbsolute(const std::string& path, const SString& folder)
{
    // Paths with a drive or a network prefix stay as they are. The length test must come first, as
    // the last test reads the second character.
    if (path.size() <= 1 || path.starts_with("//") || path.starts_with("\\\\") || path[1] == ':')
        return path;
    const bool hasSeparator = path.starts_with('\\') || path.starts_with('/');
    return folder.ToString() + (hasSeparator ? "" : "\\") + path;
}

} // namespace

SActorWorld::SActorWorld() : m_tCalendar(platform::FromLocalTime(kFirstDate))
{
    SActorWorld::ResetState();
}

SActorWorld::~SActorWorld()
{
    SActorWorld::Clear();
}

void SActorWorld::Reset()
{
    ResetState();
}

// Lets go of the actors without deleting them, so Clear calls it only after disposing of them. The
// table keeps its size, and the folder, the date and the pending deletions are left as they are.
void SActorWorld::ResetState()
{
    for (SActor* actor : m_apActors) {
        if (actor)
            actor->m_bInTable = false;
    }
    std::ranges::fill(m_apActors, nullptr);
    m_iActorCount = 0;
    m_iHighestIndex = kNoActor;
    m_pCamera = nullptr;
    m_bGridLinking = true;
    m_afTuning = {1.0f, 0.0f, 0.0f, 0.0f};
    m_iTraceTime = 0;
    m_iTraceCount = 0;
    m_fnOnMove = nullptr;
    m_pRenderer = nullptr;
    m_pSound = nullptr;
    m_iFollowerIndex = kNoActor;
    m_iLeaderIndex = kNoActor;
    m_iFollowDistance = 0;
    m_vCameraOffset = {};
    m_vCameraOffsetAngles = {};
    m_fFieldOfViewOffset = 0.0f;
    m_aTextureCache.clear();
}

void SActorWorld::Init(SParser* renderer, SSound* sound, std::string_view folder, int capacity)
{
    // Must come first, since clearing also resets the renderer and sound pointers set below.
    Clear();
    m_pRenderer = renderer;
    m_pSound = sound;
    m_sFolder = folder;
    // The capacity is no limit, as AddActor enlarges the table when needed.
    m_apActors.assign(std::max(capacity, 0), nullptr);
}

void SActorWorld::Clear()
{
    // The list is emptied before its actors are disposed of, so the loop runs over a copy that
    // nothing else can change.
    for (SActor* actor : std::exchange(m_apPendingDeletions, {}))
        Dispose(*actor);
    UnlinkAllFromGrid();
    // The externally owned ones go last: only while they are in the table do they hear of the others' end.
    for (const bool externallyOwned : {false, true}) {
        for (int index = 0; index <= m_iHighestIndex; ++index) {
            if (SActor* actor = m_apActors[index]; actor && actor->m_bExternallyOwned == externallyOwned)
                Dispose(*actor);
        }
    }
    ResetState();
}

// Whatever outlives the clearing must not be set down in this world's grid, nor point to it.
void SActorWorld::Dispose(SActor& actor)
{
    for (SActor* child : actor.m_apChildren) {
        if (child->m_pWorld == this && !child->m_bInTable)
            child->m_pWorld = nullptr;
    }
    if (actor.m_bExternallyOwned) {
        UnlinkActor(&actor);
        TakeOut(actor);
        actor.m_pWorld = nullptr;
        return;
    }
    // Must precede the deletion: a sound's destructor stops the buffer it still holds, and that
    // buffer may have been released already.
    actor.m_aSounds.ForgetBuffers();
    Destroy(actor);
}

void SActorWorld::ForgetRenderer()
{
    // Unlinking comes while the renderer pointer is still set. The cached texture indices were
    // given out by that renderer, so they go with it.
    UnlinkAllFromGrid();
    m_aTextureCache.clear();
    m_pRenderer = nullptr;
}

void SActorWorld::AttachActorsToRenderer()
{
    for (int index = 0; index <= m_iHighestIndex; ++index) {
        if (SActor* actor = m_apActors[index])
            actor->ReloadModel(m_pRenderer, false);
    }
}

std::unique_ptr<QFMHandle> SActorWorld::ResolveResource(std::string_view text)
{
    if (!m_pRenderer)
        return nullptr;
    if (text.starts_with(kDirectPrefix))
        return m_pRenderer->LoadModel(text.substr(kDirectPrefix.size()));

    std::string first(TakePart(text));
    std::string_view second = TakePart(text);
    std::string_view third = text;
    // The colon of a drive was taken for a separator, so it is put back: "C:\a.qfm" splits into
    // "C" and "\a.qfm" and is joined again, leaving no second part. A group name of a single
    // letter is therefore read as a drive.
    const bool isDriveLetter = first.size() == 1;
    if (isDriveLetter) {
        first.append(":").append(second);
        second = std::exchange(third, {});
    }

    if (first.empty())
        return nullptr;
    if (second.empty())
        return m_pRenderer->LoadModel(MakeAbsolute(first, m_sFolder));
    // The key is all the text that is left, with any further colons in it.
    return third.empty() ? m_pRenderer->LoadQFMModel(first, second) : m_pRenderer->LoadModelByKey(first, second, third);
}

int16_t SActorWorld::GetTextureIndex(std::string_view name)
{
    for (const SCacheTexture& texture : m_aTextureCache) {
        if (texture.name == name)
            return texture.index;
    }
    if (!m_pRenderer)
        return kNoTextureIndex;
    // Whatever index the renderer returns is kept, so it is asked once for a name until the cache
    // is cleared. Without a renderer nothing is stored.
    m_aTextureCache.push_back({name, m_pRenderer->LoadTexture(name)});
    return m_aTextureCache.back().index;
}

void SActorWorld::PostUpdate()
{
    // Deletion goes first, so that UpdateFollow finds an empty entry for an actor that has just
    // gone and ends the following.
    DeleteFlaggedActors();
    UpdateFollow();
}

void SActorWorld::SetFollow(int followerIndex, int leaderIndex, int distance)
{
    // Indices are kept instead of pointers, so a deleted actor is never dereferenced. A negative
    // index for either one turns following off.
    m_iFollowerIndex = followerIndex;
    m_iLeaderIndex = leaderIndex;
    m_iFollowDistance = distance;
}

void SActorWorld::UpdateFollow()
{
    if (m_iFollowerIndex < 0 || m_iLeaderIndex < 0)
        return;
    SActor* follower = GetActor(m_iFollowerIndex);
    const SActor* leader = GetActor(m_iLeaderIndex);
    if (!follower || !leader) {
        // Both are dropped, or an actor added later at the freed index would be drawn into the
        // following.
        m_iFollowerIndex = m_iLeaderIndex = kNoActor;
        return;
    }
    // The follower's own facing counts, not the leader's, so it ends up looking at the leader.
    // With the leader at (100, 0, 50), a facing of (0, 0, 1) and a distance of 20, it is put at
    // (100, 0, 30).
    const SVector facing = follower->m_vOrientation.AnglesToDirection();
    follower->m_vPosition = leader->m_vPosition - facing * IntToFloat(m_iFollowDistance);
}
