// For tests: other outputs than the host's, for the devices that are opened while one of these lives.
#pragma once

#include <memory>
#include <vector>

namespace platform {

class Mixer;

// An output whose time stands still until its sound is asked for.
class LoopbackOutput {
public:
    struct Frame {
        float left;
        float right;
    };

    explicit LoopbackOutput(int framesPerSecond = 22050);
    ~LoopbackOutput();
    LoopbackOutput(const LoopbackOutput&) = delete;
    LoopbackOutput& operator=(const LoopbackOutput&) = delete;

    // The next frames, with 1 for full scale.
    std::vector<Frame> Render(int frames);
    // The greatest magnitudes over the next frames, once changes of gain have faded in.
    Frame Peak(int frames = 256);

private:
    std::shared_ptr<Mixer> m_pMixer;
};

// A machine without a sound card.
class MissingOutput {
public:
    MissingOutput();
    ~MissingOutput();
    MissingOutput(const MissingOutput&) = delete;
    MissingOutput& operator=(const MissingOutput&) = delete;
};

} // namespace platform
