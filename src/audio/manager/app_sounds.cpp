// The sound manager's interface sounds.
#include "audio/manager/sound.h"

#include "platform/files/folder.h"

#include <algorithm>

// Gives a sound file an id without creating its device buffer, which is left to LoadAppSound. A
// path that is already registered, in whatever case, answers its existing id.
int SSound::RegisterSound(std::string_view reference)
{
    const SString path = ResolveFileName(reference);
    for (const auto& buffer : m_aAppBuffers) {
        if (EqualsNoCase(buffer->Entry().name, path))
            return buffer->Entry().appId;
    }
    if (!platform::Exists(path))
        return kNoSound;

    auto buffer = std::make_unique<SDXSoundBuffer>(this, path, false);
    SSoundEntry& entry = buffer->Entry();
    // Ids start at 1, which leaves 0 for LoadAppSound to report failure. They stay unique because
    // unloading frees device buffers but keeps the list entries.
    entry.appId = static_cast<int>(m_aAppBuffers.size()) + 1;
    entry.name = path;
    entry.nameTag = HashSoundName(path);
    // Keeps the list in ascending priority, a newcomer going behind its equals: 20 added to 10,
    // 20, 30 lands before the 30. An id is therefore no index, and FindAppBuffer has to search.
    const auto place = std::ranges::find_if(
        m_aAppBuffers, [&](const auto& other) { return other->Entry().priority > entry.priority; });
    m_aAppBuffers.insert(place, std::move(buffer));
    // The entry reference is still good, since the move handed over the pointer and not the
    // buffer.
    return entry.appId;
}

int SSound::RegisterGroupSound(std::string_view group, std::string_view name)
{
    return RegisterSound(SString(group) + ':' + name);
}

SDXSoundBuffer* SSound::FindAppBuffer(int id) const
{
    const auto found =
        std::ranges::find_if(m_aAppBuffers, [&](const auto& buffer) { return buffer->Entry().appId == id; });
    return found == m_aAppBuffers.end() ? nullptr : found->get();
}

int SSound::LoadAppSound(int id)
{
    SDXSoundBuffer* buffer = FindAppBuffer(id);
    return buffer && buffer->CreateBuffer() ? id : 0;
}

bool SSound::UnloadAppSound(int id)
{
    SDXSoundBuffer* buffer = FindAppBuffer(id);
    if (buffer)
        buffer->Cleanup();
    // True for a known id, even if its buffer was not loaded.
    return buffer != nullptr;
}

// The sounds stay registered and can be loaded again under the same ids. With no ids given, all
// are unloaded.
void SSound::UnloadAppSoundsExcept(std::span<const int> ids)
{
    for (const auto& buffer : m_aAppBuffers) {
        if (std::ranges::find(ids, buffer->Entry().appId) == ids.end())
            buffer->Cleanup();
    }
}

bool SSound::PlayAppSound(int id, uint32_t playFlags, bool restart, int volume, int pan)
{
    SDXSoundBuffer* buffer = FindAppBuffer(id);
    if (!buffer || !GetDevice())
        return false;
    // 0 means leave the volume, and below the pan, as it is; to set an actual 0, use
    // SetAppSoundVolume or SetAppSoundPan.
    if (volume != 0)
        buffer->SetVolume(volume);
    if (pan != 0)
        buffer->SetPan(pan);
    if (restart) {
        buffer->Stop();
        buffer->SetCurrentPosition(0);
    }
    // Does not load the sound: without an earlier LoadAppSound this answers false.
    return buffer->Play(playFlags);
}

bool SSound::StopAppSound(int id)
{
    SDXSoundBuffer* buffer = FindAppBuffer(id);
    return buffer && GetDevice() && buffer->Stop();
}

bool SSound::IsAppSoundPlaying(int id)
{
    SDXSoundBuffer* buffer = FindAppBuffer(id);
    return buffer && buffer->IsPlaying();
}

bool SSound::SetAppSoundVolume(int id, int volume)
{
    SDXSoundBuffer* buffer = FindAppBuffer(id);
    return buffer && buffer->SetVolume(volume);
}

bool SSound::SetAppSoundPan(int id, int pan)
{
    SDXSoundBuffer* buffer = FindAppBuffer(id);
    return buffer && buffer->SetPan(pan);
}

bool SSound::SetAppSoundFrequency(int id, uint32_t frequency)
{
    SDXSoundBuffer* buffer = FindAppBuffer(id);
    return buffer && buffer->SetFrequency(frequency);
}

int SSound::GetAppSoundDuration(int id) const
{
    const SDXSoundBuffer* buffer = FindAppBuffer(id);
    return buffer ? buffer->GetDuration() : 0;
}
