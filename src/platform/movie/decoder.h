// One stream of an AVI file, frame by frame.
#pragma once

#include "platform/surface/pixel_format.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

class Decoder {
public:
    enum class Kind { Video, Sound };

    // What AppendSamples gives: 16 bits, stereo.
    static constexpr int kSoundRate = 44100;
    static constexpr int kSoundFrameBytes = 4;

    Decoder(const std::string& hostPath, Kind kind);
    ~Decoder();

    // Negative when the file has no such stream that can be decoded; nothing else may then be called.
    int Error() const { return m_iError; }
    Size PictureSize() const;

    // False at the end, and at damage.
    bool NextFrame();

    // Of the current frame, in microseconds from the stream's start.
    int64_t FrameStart() const;
    int64_t FrameEnd() const;
    void DrawFrame(const PixelView& target);
    void AppendSamples(std::vector<uint8_t>& samples);

private:
    struct State;

    int Open(const std::string& hostPath, Kind kind);
    bool SendPacket();

    std::unique_ptr<State> m_p;
    int m_iError;
};

} // namespace platform
