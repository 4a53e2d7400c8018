/*
 * Keeps a pool of buffers, in which one sound may have several copies so that it can overlap
 * itself. Acquire turns the path into a Key, lets FindCopies survey the copies, and then hands out
 * an idle one, rewinds a playing one, or has MakePlain or Make3D add another. The pool keeps
 * ownership; callers get plain pointers, which last until RemoveIdle, a failed 3D reuse or Clear
 * deletes the buffer. Among the plain copies that share samples one is not marked as a duplicate,
 * and that mark is passed on when its holder leaves.
 */
#include "audio/manager/game_sounds.h"

#include "audio/device/audio_device.h"
#include "core/text/text.h"
#include "platform/sound/sound_buffer.h"
#include "platform/system/clock.h"

#include <algorithm>

namespace {

constexpr size_t kExtensionLength = 4; // with its dot

// No pan control, as DirectSound does not allow it together with 3D control.
constexpr uint32_t k3DFlags = platform::kSoundMuteAtMaxDistance | platform::kSoundControlVolume |
                              platform::kSoundControlFrequency | platform::kSoundControl3D | platform::kSoundStatic;

bool Is3D(const std::unique_ptr<SDXSoundBuffer>& buffer)
{
    return buffer->GetType() == kSoundType3D;
}

// From the device itself: a buffer whose last call failed answers no status, yet it may well play.
uint32_t GetDeviceStatus(const SDXSoundBuffer& buffer)
{
    platform::SoundBuffer* device = buffer.GetDeviceBuffer();
    return device ? device->Status() : 0;
}

bool IsSounding(const SDXSoundBuffer& buffer)
{
    return GetDeviceStatus(buffer) & platform::kStatusPlaying;
}

bool CanPlayIn3D(std::string_view path)
{
    // The wave is made just for its format and size; the check itself creates no buffer. A file
    // whose format is not known counts as unfit.
    const SWave wave(path, false);
    return wave.GetFormat() && platform::SoundDevice::CheckBuffer(*wave.GetFormat(), wave.GetDataSize(), k3DFlags) ==
                                   platform::SoundResult::Ok;
}

} // namespace

uint8_t HashSoundName(std::string_view name)
{
    return HashNoCase(name);
}

// Reversed, so that the sounds of one folder differ at their first characters.
struct SGameSounds::Key {
    // "Sounds\Deer.wav" becomes "reed\sdnuos". A path shorter than the extension gives an empty
    // name instead of a wrapped length.
    explicit Key(std::string_view path) : name(path.substr(0, path.size() - std::min(path.size(), kExtensionLength)))
    {
        name.MakeReverse();
        name.MakeLower();
        tag = HashSoundName(name);
    }

    bool Names(const SDXSoundBuffer& buffer) const
    {
        // The one-byte tag turns most other sounds away cheaply; equal tags can still belong to
        // different names, so the name decides.
        return buffer.Entry().nameTag == tag && buffer.Entry().name == name;
    }

    SString name;
    uint8_t tag;
};

struct SGameSounds::Copies {
    SDXSoundBuffer* source = nullptr; // of either type, with samples of its own
    SDXSoundBuffer* idle = nullptr;
    SDXSoundBuffer* furthest = nullptr; // plain, and not looping
    // Of the requested type. Counting ends at the first idle copy, so the number is complete only
    // when idle is null.
    int count = 0;
};

SDXSoundBuffer* SGameSounds::Acquire(std::string_view path, SSoundType type)
{
    const Key key(path);
    const Copies copies = FindCopies(key, type);
    if (copies.idle)
        return copies.idle;
    // With a limit of 4 and four copies playing, a fifth request takes over the one nearest its
    // end. For 3D furthest stays null, so the request gets nothing.
    if (copies.count >= m_limits.copiesOfOneSound) {
        if (copies.furthest)
            copies.furthest->SetCurrentPosition(0);
        return copies.furthest;
    }

    SDXSoundBuffer* buffer = type == kSoundType3D ? Make3D(path, copies.source) : MakePlain(path, copies.source);
    // The second attempt asks for a plain buffer, so this recurses once at most.
    if (!buffer)
        return type == kSoundType3D ? Acquire(path, kSoundTypePlain) : nullptr;
    SSoundEntry& entry = buffer->Entry();
    // Replaces the whole entry, so a reused 3D buffer loses its old name, priority and location.
    // Only the sharing mark survives, as MakePlain has just set it. The fresh time keeps
    // RemoveIdle from taking the new buffer for one long unused.
    entry = {.isDuplicate = entry.isDuplicate,
             .type = type,
             .lastUsed = platform::Ticks(),
             .name = key.name,
             .nameTag = key.tag};
    return buffer;
}

SGameSounds::Copies SGameSounds::FindCopies(const Key& key, SSoundType type) const
{
    Copies copies;
    uint32_t furthestPosition = 0;
    for (const auto& buffer : m_aBuffers) {
        if (!key.Names(*buffer))
            continue;
        // Looked at before the type, because a 3D buffer can supply the samples for a plain one
        // and the other way round.
        if (!buffer->Entry().isDuplicate)
            copies.source = buffer.get();
        if (buffer->GetType() != type)
            continue;

        ++copies.count;
        const uint32_t status = GetDeviceStatus(*buffer);
        // A copy without a device buffer has status 0 and ends the loop here, so the position
        // below is read from a buffer that exists. A copy handed out but not yet played is idle
        // too, and may be handed out again.
        if (!(status & platform::kStatusPlaying)) {
            copies.idle = buffer.get();
            break;
        }
        const uint32_t position = buffer->GetDeviceBuffer()->Position();
        // With >= a copy still at position 0 qualifies, and of equals the later one wins: 500,
        // 1200, 1200 picks the third.
        if (type == kSoundTypePlain && !(status & platform::kStatusLooping) && position >= furthestPosition) {
            copies.furthest = buffer.get();
            furthestPosition = position;
        }
    }
    return copies;
}

SDXSoundBuffer* SGameSounds::MakePlain(std::string_view path, SDXSoundBuffer* source)
{
    std::unique_ptr<SDXSoundBuffer> buffer;
    // Only a plain source is shared; from a 3D one the samples are copied into a buffer of its
    // own.
    if (source && source->GetType() == kSoundTypePlain) {
        buffer = std::make_unique<SDXSoundBuffer>();
        source->Duplicate(*buffer);
    } else {
        buffer = std::make_unique<SDXSoundBuffer>(&m_rDevice, path, false);
        if (source)
            source->CopyWaveData(*buffer);
        buffer->CreateBuffer();
    }
    // Covers both ways, whatever Duplicate or CreateBuffer met. The returned pointer survives
    // growth of the list, which moves the owning pointers and not the buffers.
    return buffer->IsLoaded() ? m_aBuffers.emplace_back(std::move(buffer)).get() : nullptr;
}

SDXSoundBuffer* SGameSounds::Make3D(std::string_view path, SDXSoundBuffer* source)
{
    // This limit counts the 3D buffers of all sounds together, unlike copiesOfOneSound.
    if (std::ranges::count_if(m_aBuffers, Is3D) >= m_limits.buffers3D) {
        SDXSound3DBuffer* reused = TakeOverIdle3D(path);
        if (!reused || CreateFor3D(*reused))
            return reused;
        // The old sound is gone from it by now, so a buffer that cannot be set up for the new one
        // leaves the pool.
        Discard(Unlist(reused));
        return nullptr;
    }

    auto buffer = std::make_unique<SDXSound3DBuffer>(&m_rDevice, path, false);
    if (source)
        source->CopyWaveData(*buffer);
    if (CreateFor3D(*buffer))
        return m_aBuffers.emplace_back(std::move(buffer)).get();
    Discard(std::move(buffer));
    return nullptr;
}

// A sound that could not play in 3D takes over nothing: the buffer would be lost for no gain, and
// whoever played it last may still hold it.
SDXSound3DBuffer* SGameSounds::TakeOverIdle3D(std::string_view path) const
{
    const auto idle =
        std::ranges::find_if(m_aBuffers, [](const auto& buffer) { return Is3D(buffer) && !IsSounding(*buffer); });
    auto* buffer = idle == m_aBuffers.end() ? nullptr : dynamic_cast<SDXSound3DBuffer*>(idle->get());
    if (!buffer || !CanPlayIn3D(path))
        return nullptr;
    buffer->Cleanup3D();
    buffer->LoadFile(path, false);
    return buffer;
}

bool SGameSounds::CreateFor3D(SDXSound3DBuffer& buffer)
{
    // Hardware is tried first only while the limits say so. Once software has worked where
    // hardware failed, later sounds go straight to software; if both fail, the setting stays.
    if (!m_limits.hardware3DFirst || !buffer.CreateWithFlags(&m_rDevice, k3DFlags | platform::kSoundInHardware)) {
        if (!buffer.CreateWithFlags(&m_rDevice, k3DFlags | platform::kSoundInSoftware))
            return false;
        m_limits.hardware3DFirst = false;
    }
    return buffer.Setup3D();
}

void SGameSounds::Stop(std::string_view path)
{
    const Key key(path);
    // Only the first in list order, of either type; further copies play on.
    const auto first = std::ranges::find_if(m_aBuffers, [&](const auto& buffer) { return key.Names(*buffer); });
    if (first != m_aBuffers.end()) {
        (*first)->Stop();
        (*first)->SetCurrentPosition(0);
    }
}

void SGameSounds::RemoveIdle()
{
    if (m_limits.idleRemovalTime == 0)
        return;
    const uint32_t now = platform::Ticks();
    // Gathered first and removed afterwards, because Unlist erases from the list being walked and
    // a removal callback may change it as well.
    std::vector<const SDXSoundBuffer*> idle;
    for (const auto& buffer : m_aBuffers) {
        SSoundEntry& entry = buffer->Entry();
        // Being heard renews the time, so idleness is measured from the last call that found the
        // buffer sounding.
        if (IsSounding(*buffer) || entry.priority == SSoundEntry::kNeverRemoved)
            entry.lastUsed = now;
        else if (now - entry.lastUsed > m_limits.idleRemovalTime)
            idle.push_back(buffer.get());
    }
    for (; !idle.empty(); idle.pop_back())
        Discard(Unlist(idle.back()));
}

// Makes the first remaining plain duplicate of the sound its source. Without one FindCopies would
// find no samples to share, and the next copy would be built from the file.
void SGameSounds::PassSamplesOn(const SDXSoundBuffer& leaving)
{
    if (leaving.GetType() != kSoundTypePlain || leaving.Entry().isDuplicate)
        return;
    for (const auto& buffer : m_aBuffers) {
        SSoundEntry& entry = buffer->Entry();
        if (entry.isDuplicate && entry.type == kSoundTypePlain && entry.name == leaving.Entry().name) {
            entry.isDuplicate = false;
            return;
        }
    }
}

// Null for a buffer that a removal callback has taken away meanwhile.
std::unique_ptr<SDXSoundBuffer> SGameSounds::Unlist(const SDXSoundBuffer* buffer)
{
    const auto place = std::ranges::find(m_aBuffers, buffer, &std::unique_ptr<SDXSoundBuffer>::get);
    if (place == m_aBuffers.end())
        return nullptr;
    // Taken out before the erase, which would otherwise delete the buffer before the callback
    // could see it.
    std::unique_ptr<SDXSoundBuffer> owned = std::move(*place);
    m_aBuffers.erase(place);
    PassSamplesOn(*owned);
    return owned;
}

// Takes the buffer by value, so it is deleted on return, after the callback had its chance to drop
// pointers to it.
void SGameSounds::Discard(std::unique_ptr<SDXSoundBuffer> buffer) const
{
    if (buffer && m_fnOnRemoval)
        m_fnOnRemoval(buffer.get());
}

std::string SGameSounds::GetBaseName(const SDXSoundBuffer& buffer)
{
    const std::string_view key = buffer.Entry().name;
    // The key is reversed, so the file's name comes before the first separator: "reed\sdnuos" is
    // cut to "reed" and turned round to "deer". Without a separator the whole key is taken. The
    // lower case remains.
    const std::string_view reversed = key.substr(0, key.find_first_of("/\\"));
    return {reversed.rbegin(), reversed.rend()};
}
