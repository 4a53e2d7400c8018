/*
 * Turns the samples of a wave into a device buffer and passes playback calls on to it.
 * CreateBuffer gets the device from the owner, has it make the buffer, and lets Fill write the
 * samples between Lock and Unlock; Restore runs Fill again for a buffer that was lost. Results are
 * kept in m_error, which later decides whether GetStatus answers. The flags and the volume live
 * outside the device buffer, so they outlast Cleanup and serve the next CreateBuffer.
 */
#include "audio/device/sound_buffer.h"

#include "audio/device/audio_device.h"
#include "audio/device/sound_log.h"
#include "core/archive/archive.h"
#include "core/math/maths.h"
#include "platform/files/file.h"

#include <algorithm>

DEFINE_CLASS_RECORD(SDXSoundBuffer, SWave, 1);

// Defined here because the header only declares platform::SoundBuffer, and the unique_ptr needs
// the complete type to delete it.
SDXSoundBuffer::SDXSoundBuffer() = default;
SDXSoundBuffer::~SDXSoundBuffer() = default;

SDXSoundBuffer::SDXSoundBuffer(SDXSound* owner, std::string_view path, bool createNow, uint32_t flags)
    : SWave(path, createNow), m_pOwner(owner), m_uFlags(flags)
{
    // A constructor has no way to answer false; IsLoaded tells whether the creation worked.
    if (createNow)
        SDXSoundBuffer::CreateBuffer();
}

SDXSoundBuffer::SDXSoundBuffer(SDXSound* owner, const SWave& namedBy, bool createNow, uint32_t flags)
    : SDXSoundBuffer(owner, namedBy.GetFileName(), createNow, flags)
{
}

SDXSoundBuffer::SDXSoundBuffer(SDXSound* owner, int resourceId, bool createNow, uint32_t flags)
    : SWave(resourceId, GetProgramWaves(), createNow), m_pOwner(owner), m_uFlags(flags)
{
    if (createNow)
        SDXSoundBuffer::CreateBuffer();
}

void SDXSoundBuffer::Serialize(SArchive& archive)
{
    if (const platform::File* file = archive.IsLoading() ? archive.GetFile() : nullptr)
        LoadFile(file->Path(), false);
}

bool SDXSoundBuffer::CreateWithFlags(SDXSound* owner, uint32_t flags)
{
    // Owner and flags stay set even if the creation fails. On a buffer that is already loaded
    // CreateBuffer returns at once, so new flags take effect only after a Cleanup.
    m_pOwner = owner;
    m_uFlags = flags;
    return CreateBuffer();
}

bool SDXSoundBuffer::CreateBuffer()
{
    if (IsLoaded())
        return true;
    const platform::SoundDevice* device = m_pOwner ? m_pOwner->GetDevice() : nullptr;
    // The device is tested first, so without one the wave data is not even asked for.
    if (!device || !RequireData())
        return false;

    uint32_t flags = m_uFlags;
    // The entry's location outranks the flags: unless it is kInHardware, the hardware bit gives
    // way to the software bit. Only the local copy changes, m_uFlags keeps what the caller asked
    // for.
    if (m_entry.location != SSoundEntry::kInHardware)
        flags = (flags & ~platform::kSoundInHardware) | platform::kSoundInSoftware;
    // A buffer that could not be filled is released again, or IsLoaded would report one without
    // its samples.
    if (!m_error.Keep(device->CreateBuffer(*GetFormat(), GetDataSize(), flags, m_pBuffer)) || !Fill()) {
        Cleanup();
        return false;
    }
    // The volume may have been set before there was a buffer, or on an earlier one, so the new
    // buffer has to be told.
    if (flags & platform::kSoundControlVolume)
        SetVolume(m_iVolume);
    return true;
}

bool SDXSoundBuffer::Fill()
{
    std::span<uint8_t> bytes;
    if (!Lock(bytes))
        return false;
    const bool filled = TakeData(bytes) != 0;
    // Unlock stands first so that the lock is given back even when no samples were taken.
    return Unlock() && filled;
}

void SDXSoundBuffer::Cleanup()
{
    if (m_pBuffer)
        LogSound("[SDXSoundBuffer::Cleanup] : Releasing Sound Buffer - %s.\n", GetFileName().c_str());
    m_pBuffer.reset();
}

bool SDXSoundBuffer::Duplicate(SDXSoundBuffer& target) const
{
    if (!m_pBuffer || !m_pOwner)
        return false;
    target.CopyDescription(*this);
    target.m_pOwner = m_pOwner;
    target.m_uFlags = m_uFlags;
    target.m_iVolume = m_iVolume;
    target.m_entry = m_entry;
    // The copied entry describes the source; the target starts unused and marked as sharing, which
    // SGameSounds relies on when it looks for a buffer with samples of its own.
    target.m_entry.lastUsed = 0;
    target.m_entry.isDuplicate = true;
    target.SetErrorWindow(m_error.GetWindow());
    target.m_pBuffer = m_pBuffer->Duplicate();
    return true;
}

bool SDXSoundBuffer::CopyWaveData(SDXSoundBuffer& target)
{
    if (!m_pBuffer || !m_pOwner)
        return false;
    // Samples still held by the wave are handed over directly; otherwise they are read back from
    // the device buffer.
    if (HasData()) {
        target.SetData(*GetFormat(), GetData());
        return true;
    }
    // Only read, so there is nothing for an Unlock to make heard.
    std::span<uint8_t> bytes;
    if (!Lock(bytes))
        return false;
    target.SetData(m_pBuffer->Format(), bytes);
    return true;
}

bool SDXSoundBuffer::Play(uint32_t playFlags)
{
    if (!m_pBuffer)
        return false;
    // A lost buffer is refilled before it plays. Whether that worked is not looked at here: the
    // answer is that of the device's Play.
    if (m_pBuffer->Status() & platform::kStatusLost)
        Restore();
    return m_error.Keep(m_pBuffer->Play(playFlags));
}

bool SDXSoundBuffer::Restore()
{
    if (!m_pBuffer)
        return false;
    m_pBuffer->Restore();
    return Fill();
}

bool SDXSoundBuffer::Stop()
{
    if (!m_pBuffer)
        return false;
    m_pBuffer->Stop();
    // Also replaces an earlier failure in m_error, so GetStatus answers again.
    return Succeed();
}

bool SDXSoundBuffer::GetStatus(uint32_t& status)
{
    if (!m_pBuffer || m_error.GetResult() != platform::SoundResult::Ok)
        return false;
    status = m_pBuffer->Status();
    return true;
}

bool SDXSoundBuffer::IsPlaying()
{
    uint32_t status = 0;
    return GetStatus(status) && (status & platform::kStatusPlaying);
}

int SDXSoundBuffer::GetDuration() const
{
    const platform::WaveFormat* format = GetFormat();
    // The zero test guards the division below.
    if (!m_pBuffer || !format || format->averageBytesPerSecond == 0)
        return 0;
    // 88200 bytes at 44100 bytes per second give 2000. The factor 1000.0 makes this a
    // floating-point product, which a long wave cannot overflow as it could an integer one.
    return FloatToInt(GetDataSize() * 1000.0 / format->averageBytesPerSecond);
}

bool SDXSoundBuffer::SetCurrentPosition(uint32_t position)
{
    return m_pBuffer && m_error.Keep(m_pBuffer->SetPosition(position));
}

bool SDXSoundBuffer::GetCurrentPosition(uint32_t& playCursor)
{
    if (!m_pBuffer)
        return false;
    playCursor = m_pBuffer->Position();
    return Succeed();
}

bool SDXSoundBuffer::SetVolume(int volume)
{
    // Stored before the buffer is tested, so a volume given too early answers false but is still
    // applied by CreateBuffer.
    m_iVolume = volume;
    return m_pBuffer &&
           m_error.Keep(m_pBuffer->SetVolume(std::clamp(volume, platform::kVolumeSilent, platform::kVolumeFull)));
}

bool SDXSoundBuffer::GetVolume(int& volume) const
{
    if (m_pBuffer)
        volume = m_iVolume;
    return IsLoaded();
}

bool SDXSoundBuffer::SetPan(int pan)
{
    return m_pBuffer && m_error.Keep(m_pBuffer->SetPan(pan));
}

bool SDXSoundBuffer::GetPan(int& pan)
{
    return m_pBuffer && m_error.Keep(m_pBuffer->GetPan(pan));
}

bool SDXSoundBuffer::SetFrequency(uint32_t frequency)
{
    return m_pBuffer && m_error.Keep(m_pBuffer->SetFrequency(frequency));
}

bool SDXSoundBuffer::GetFrequency(uint32_t& frequency)
{
    return m_pBuffer && m_error.Keep(m_pBuffer->GetFrequency(frequency));
}

bool SDXSoundBuffer::GetFormat(platform::WaveFormat& format)
{
    if (!m_pBuffer)
        return false;
    format = m_pBuffer->Format();
    return Succeed();
}

bool SDXSoundBuffer::SetFormat(const platform::WaveFormat&)
{
    // The refusal is kept like any other failure, so GetStatus refuses too until some call
    // succeeds.
    return m_pBuffer && m_error.Keep(platform::SoundResult::InvalidCall);
}

bool SDXSoundBuffer::GetCaps(SSoundBufferCaps& caps)
{
    if (!m_pBuffer)
        return false;
    caps = {m_pBuffer->Flags(), static_cast<uint32_t>(m_pBuffer->Size())};
    return Succeed();
}

bool SDXSoundBuffer::Lock(std::span<uint8_t>& bytes)
{
    return m_pBuffer && m_error.Keep(m_pBuffer->Lock(bytes));
}

bool SDXSoundBuffer::Unlock()
{
    if (!m_pBuffer)
        return false;
    m_pBuffer->Unlock();
    return Succeed();
}
