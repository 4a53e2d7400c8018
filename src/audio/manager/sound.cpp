/*
 * Sets up the sound device from the player's settings, turns references to sounds into files and
 * buffers, and moves the listener. Init comes first: it stores the catalog and the sound names
 * that the lookups use, then creates the device and, if 3D is enabled, the listener. Position,
 * velocity and orientation are sent as deferred changes, which take effect together when
 * CommitListener commits them. Update is the regular call, which commits when the interval has
 * passed and removes idle buffers.
 */
#include "audio/manager/sound.h"

#include "core/files/file_system.h"
#include "core/resources/catalog.h"
#include "core/settings/sound_data.h"
#include "core/values/data_collection.h"
#include "platform/files/folder.h"
#include "platform/system/clock.h"

#include <algorithm>

DEFINE_CLASS_RECORD(SSound, SDXSound, kNoSchema);

namespace {

using platform::Apply;

constexpr int kPrimaryBits = 16;
constexpr SVector kAhead{0.0f, 0.0f, 1.0f};
constexpr SVector kUp{0.0f, 1.0f, 0.0f};

// In milliseconds.
constexpr int kLongestCommitInterval = 500;
constexpr int kCommitIntervalPerResolution = 5;

constexpr std::string_view kKeyPrefix = "id;";
constexpr std::string_view kSoundKeyEnding = "--2-0";

// A colon any earlier belongs to a drive.
bool NamesAGroup(std::string_view reference)
{
    const size_t colon = reference.find(':');
    return colon != std::string_view::npos && colon >= 2;
}

// Understands three spellings: a group and a name with a colon between, a key behind "id;", and a
// bare key known by its ending, which is looked up whole.
const SCatalogItem* FindItem(const SCatalog& catalog, std::string_view reference)
{
    if (NamesAGroup(reference)) {
        const std::vector<std::string_view> parts = SplitText(reference, ':');
        return catalog.FindItem(SResourceKind::Sound, parts[0], parts[1]);
    }
    if (reference.starts_with(kKeyPrefix))
        return catalog.FindItemByKey(reference.substr(kKeyPrefix.size()));
    return reference.ends_with(kSoundKeyEnding) ? catalog.FindItemByKey(reference) : nullptr;
}

} // namespace

bool SSound::Init(SCatalog* catalog, CSoundData* settings, const SDataCollection* soundNames)
{
    // Taken before anything can fail, so the limits hold even if Init answers false.
    if (settings)
        TakeSettings(*settings);
    if (!catalog || !soundNames)
        return false;
    // Stored before the device is tried, so names can be resolved even where there is no sound.
    m_pCatalog = catalog;
    m_pSoundNames = soundNames;
    // Without settings sound counts as enabled.
    if (!EnumerateDrivers() || (settings && !settings->snd_enabled))
        return false;

    const platform::Guid driver = settings ? ChooseDriver(*settings) : platform::Guid{};
    const bool created = settings && settings->snd_8bitquality
                             ? Create(driver, Cooperation::Normal, true)
                             : CreateWithFormat(driver, true, kPrimaryRate, kPrimaryBits, true);
    if (!created)
        return false;

    if (m_b3DEnabled)
        CreateListener();
    SGameSoundLimits& limits = m_gameSounds.Limits();
    // Hardware first takes the limit from the device's capabilities, so this waits until the
    // device is created; software has a fixed 8.
    limits.buffers3D = limits.hardware3DFirst ? GetCapsValue(kMaxHw3DAll) : SGameSoundLimits::kSoftware3DBuffers;
    return true;
}

void SSound::TakeSettings(const CSoundData& settings)
{
    // Lets the next CommitListener through without waiting.
    m_uCommitInterval = 0;
    m_i3DResolution = settings.snd_3dresolution;
    m_b3DEnabled = settings.snd_3denabled != 0;
    SGameSoundLimits& limits = m_gameSounds.Limits();
    limits.hardware3DFirst = settings.snd_3dsoftware == 0;
    limits.copiesOfOneSound = settings.snd_maxsamebuffers;
    // From seconds to milliseconds: 30 becomes 30000, and 0 still means never.
    limits.idleRemovalTime = static_cast<uint32_t>(settings.snd_idleremovetime) * 1000;
}

platform::Guid SSound::ChooseDriver(CSoundData& settings) const
{
    // A module that no driver answers to is replaced in the settings themselves by the first
    // driver. With no drivers at all the empty Guid is returned.
    if (GetDriverGuidByModule(settings.snd_driver) == platform::Guid{} && !GetDrivers().empty())
        settings.snd_driver = GetDrivers().front().module;
    return GetDriverGuidByModule(settings.snd_driver);
}

void SSound::CreateListener()
{
    m_pListener = std::make_unique<SDXSound3DListener>(*this);
    m_pListener->SetOrientation(kAhead, kUp, Apply::Immediate);
    m_pListener->SetPosition(0.0f, 0.0f, 0.0f, Apply::Immediate);
}

void SSound::Update()
{
    CommitListener(false);
    RemoveIdleBuffers();
}

SString SSound::ResolveFileName(std::string_view reference) const
{
    const SCatalogItem* item = m_pCatalog ? FindItem(*m_pCatalog, reference) : nullptr;
    // An item of another kind is passed over as if it had not been found.
    if (item && item->GetKind() == SResourceKind::Sound)
        return item->FindFilePath();
    // A group or "id;" reference that failed gives an empty path rather than being tried as a file
    // name.
    if (NamesAGroup(reference) || reference.starts_with(kKeyPrefix))
        return {};
    // A name from a definition or a layout is played only from the game's folder.
    return SFileSystem::JoinInside({}, reference);
}

SDXSoundBuffer* SSound::AcquireGameBuffer(std::string_view reference, bool in3D)
{
    if (!GetDevice())
        return nullptr;
    const SString path = ResolveFileName(reference);
    if (!platform::Exists(path))
        return nullptr;
    // Where 3D is off or has no interface, the request quietly becomes a plain one.
    const bool has3D = m_b3DEnabled && m_pListener && m_pListener->HasInterface();
    return m_gameSounds.Acquire(path, in3D && has3D ? kSoundType3D : kSoundTypePlain);
}

SDXSoundBuffer* SSound::AcquireGameBufferByIndex(int number, bool in3D)
{
    // Numbers start at 1, so number 1 is name 0 and the count itself is still valid.
    if (!m_pSoundNames || number < 1 || number > m_pSoundNames->GetCount())
        return nullptr;
    return AcquireGameBuffer(m_pSoundNames->GetName(number - 1), in3D);
}

void SSound::SetListenerPosition(const SVector& position)
{
    // Kept here as well, so that GetDistanceToListener has a position when there is no listener.
    m_vListenerPosition = position;
    if (m_pListener)
        m_pListener->SetPosition(position.x, position.y, position.z, Apply::Deferred);
}

void SSound::SetListenerVelocity(const SVector& velocity)
{
    if (m_pListener)
        m_pListener->SetVelocity(velocity.x, velocity.y, velocity.z, Apply::Deferred);
}

void SSound::SetListenerOrientation(const SVector& front)
{
    m_vListenerOrientation = front;
    if (m_pListener)
        m_pListener->SetOrientation(front, kUp, Apply::Deferred);
}

bool SSound::CommitListener(bool force)
{
    const uint32_t now = platform::Ticks();
    // force skips the wait but not the need for a listener. The difference is unsigned, so a
    // wrapped clock does no harm.
    if (!m_pListener || (!force && now - m_uLastCommit < m_uCommitInterval))
        return false;
    m_uLastCommit = now;
    // A finer resolution commits more often: 20 gives 500 - 5 * 20 = 400 milliseconds, and from
    // 100 upwards the interval is 0, so each Update commits.
    m_uCommitInterval = std::max(kLongestCommitInterval - kCommitIntervalPerResolution * m_i3DResolution, 0);
    return m_pListener->CommitDeferredSettings();
}

float SSound::GetDistanceToListener(SDXSound3DBuffer& buffer) const
{
    SVector listener = m_vListenerPosition;
    // The listener's own position, where there is one, replaces the stored one.
    if (m_pListener)
        m_pListener->GetPosition(listener);
    SVector source;
    buffer.GetPosition(source);
    return listener.Distance(source);
}
