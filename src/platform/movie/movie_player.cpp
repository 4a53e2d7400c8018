/*
 * Plays a movie by drawing each picture once the clock reaches its start, beside a sound buffer
 * that was filled when the movie was opened. One decoded frame always waits ahead while there are
 * any left. Position comes from the clock while running and from a stored time while paused. Open
 * leaves the movie paused at 0, so Run has to follow, and Advance is then called repeatedly.
 */
#include "platform/movie/movie_player.h"

#include "platform/files/path.h"
#include "platform/movie/decoder.h"
#include "platform/sound/sound_device.h"
#include "platform/surface/surface.h"
#include "platform/system/clock.h"

namespace platform {
namespace {

// 44100 * 4 = 176,400 bytes.
constexpr int64_t kSoundBytesPerSecond = int64_t{Decoder::kSoundRate} * Decoder::kSoundFrameBytes;
// The sound is decoded whole when the movie is opened, so it has a limit.
constexpr size_t kMaxSoundBytes = kSoundBytesPerSecond * 10 * 60;

} // namespace

MoviePlayer::MoviePlayer() = default;
MoviePlayer::~MoviePlayer() = default;

int32_t MoviePlayer::Open(std::string_view path)
{
    m_sPath = path;
    m_bRunning = false;
    m_iEnd = m_iPausedAt = 0;
    m_pSound.reset();
    m_pPicture.reset();

    const std::string hostPath = ToHostPath(m_sPath);
    // Comes before the video because it sets m_iEnd, which decides the result below.
    LoadSound(hostPath);
    m_pVideo = std::make_unique<Decoder>(hostPath, Decoder::Kind::Video);
    const int32_t error = m_pVideo->Error();
    if (error == 0)
        m_pPicture = std::make_unique<Surface>(m_pVideo->PictureSize());
    m_bFramePending = error == 0 && m_pVideo->NextFrame();
    // A file with sound but no usable video still opens, and has no picture.
    return m_iEnd > 0 ? 0 : error;
}

void MoviePlayer::LoadSound(const std::string& hostPath)
{
    Decoder decoder(hostPath, Decoder::Kind::Sound);
    std::vector<uint8_t> samples;
    // The limit is checked before each frame, so the last one may run a little past it.
    while (decoder.Error() == 0 && samples.size() < kMaxSoundBytes && decoder.NextFrame())
        decoder.AppendSamples(samples);
    // 352,800 bytes make 2,000,000 microseconds. This holds even if no sound device opens, so a
    // silent movie keeps its length.
    m_iEnd = static_cast<int64_t>(samples.size()) * 1'000'000 / kSoundBytesPerSecond;

    const std::unique_ptr<SoundDevice> device = samples.empty() ? nullptr : SoundDevice::Open();
    if (device)
        device->CreateBuffer(WaveFormat::Pcm(Decoder::kSoundRate, 16, 2), samples.size(), kSoundStatic, m_pSound);
    if (std::span<uint8_t> bytes; m_pSound && m_pSound->Lock(bytes) == SoundResult::Ok) {
        std::ranges::copy(samples, bytes.begin());
        m_pSound->Unlock();
    }
}

int64_t MoviePlayer::Position() const
{
    return m_bRunning ? Microseconds() - m_iStartedAt : m_iPausedAt;
}

void MoviePlayer::Run()
{
    // Moves the start back by what has been played: resuming at 3 seconds sets it 3 seconds ago.
    // Calling Run while running changes nothing in the timing.
    m_iStartedAt = Microseconds() - Position();
    m_bRunning = true;
    if (m_pSound)
        m_pSound->Play();
}

void MoviePlayer::Pause()
{
    // Must be read before m_bRunning is cleared, or it would return the previous pause.
    m_iPausedAt = Position();
    m_bRunning = false;
    if (m_pSound)
        m_pSound->Stop();
}

int32_t MoviePlayer::Rewind()
{
    // Passes a copy, since Open assigns to m_sPath while reading its argument.
    return Open(std::string(m_sPath));
}

bool MoviePlayer::Advance()
{
    const int64_t position = Position();
    // After a delay this draws every overdue frame in turn, so the newest one stays in the
    // picture.
    while (m_bFramePending && m_pVideo->FrameStart() <= position) {
        // Pictures may outlast the sound, and the end moves along with them.
        m_iEnd = std::max(m_iEnd, m_pVideo->FrameEnd());
        m_pVideo->DrawFrame(m_pPicture->Lock(Access::Overwrite));
        m_bFramePending = m_pVideo->NextFrame();
    }
    // Stays true after the last frame until its time, or the sound's, has run out.
    return m_bFramePending || position < m_iEnd;
}

} // namespace platform
