/*
 * A single buffer, g_pPlaying, holds the sound: PlayWaveFile refuses while it is playing,
 * otherwise replaces it, and StopWaveFile destroys it.
 */
#include "audio/waves/wave_player.h"

#include "audio/waves/wave.h"
#include "platform/sound/sound_device.h"

namespace {

std::unique_ptr<platform::SoundBuffer> g_pPlaying;

} // namespace

bool PlayWaveFile(std::string_view path)
{
    using platform::SoundResult;
    if (g_pPlaying && (g_pPlaying->Status() & platform::kStatusPlaying))
        return false;
    StopWaveFile();

    SWave wave(path, true);
    // The device is opened only for a wave that has data, so a missing sound ends here without
    // touching the output.
    const auto device = wave.HasData() ? platform::SoundDevice::Open() : nullptr;
    if (!device || device->CreateBuffer(*wave.GetFormat(), wave.GetDataSize(), 0, g_pPlaying) != SoundResult::Ok)
        return false;
    std::span<uint8_t> bytes;
    g_pPlaying->Lock(bytes);
    wave.TakeData(bytes);
    g_pPlaying->Unlock();
    return g_pPlaying->Play() == SoundResult::Ok;
}

void StopWaveFile()
{
    g_pPlaying.reset();
}
