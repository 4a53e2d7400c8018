// Plays a movie file: its pictures when they are due, and its sound. There is no thread; the owner
// calls Advance on every pass of its loop and presents the picture.
#pragma once

#include "platform/geometry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class Decoder;
class SoundBuffer;
class Surface;

class MoviePlayer {
public:
    MoviePlayer();
    ~MoviePlayer();

    // 0, or a negative code for a file with nothing to play. It is then stopped at its start.
    int32_t Open(std::string_view path);

    // Null for a movie with sound only. Black until the first Advance.
    const Surface* Picture() const { return m_pPicture.get(); }

    void Run();
    // Keeps the position.
    void Pause();
    // Pauses, too. Fails like Open.
    int32_t Rewind();
    bool IsRunning() const { return m_bRunning; }

    // Brings the picture up to date. False once the movie has played to its end, or as far as it is whole.
    bool Advance();

private:
    int64_t Position() const;
    void LoadSound(const std::string& hostPath);

    std::string m_sPath;
    std::unique_ptr<Decoder> m_pVideo;
    std::unique_ptr<Surface> m_pPicture;
    std::unique_ptr<SoundBuffer> m_pSound; // null without a sound device
    bool m_bRunning = false;
    bool m_bFramePending = false;
    // In microseconds.
    int64_t m_iEnd = 0; // as far as it is known
    int64_t m_iPausedAt = 0;
    int64_t m_iStartedAt = 0; // the clock at position 0
};

} // namespace platform
